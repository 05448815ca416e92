// The inputs kept for the fuzz targets of the holidays file, of the modification readers and of the identity images,
// replayed: each ends read or refused as a whole, and the valid ones are read.
#include "data/testing/ParametresFuzz.h"
#include "core/testing/Essais.h"
#include <gtest/gtest.h>

namespace kol {
namespace {

TEST(LecturesFuzz, Vacances)
{
  const auto entrees = essai::EntreesFuzz("lire_vacances");
  ASSERT_FALSE(entrees.empty());
  for (const essai::TypeEntreeFuzz& f : entrees) {
    SCOPED_TRACE(f.Nom.toStdString());
    const QByteArray& octets = f.Octets;
    bool refuse = false;
    const auto periodes = data_test::LireVacancesDepuisOctets(reinterpret_cast<const uint8_t*>(octets.constData()),
                                                              size_t(octets.size()), refuse);
    if (f.Nom.startsWith(QLatin1String("valide"))) {
      EXPECT_FALSE(refuse);
      EXPECT_FALSE(periodes.empty());
    }
  }
}

TEST(LecturesFuzz, ModificationsDeParametres)
{
  const auto entrees = essai::EntreesFuzz("appliquer_parametres");
  ASSERT_FALSE(entrees.empty());
  for (const essai::TypeEntreeFuzz& f : entrees) {
    SCOPED_TRACE(f.Nom.toStdString());
    const QByteArray& octets = f.Octets;
    data_test::AppliquerModificationsDepuisOctets(reinterpret_cast<const uint8_t*>(octets.constData()),
                                                  size_t(octets.size()));
  }
}

TEST(LecturesFuzz, ModificationsDeLaConfiguration)
{
  const auto entrees = essai::EntreesFuzz("appliquer_configuration");
  ASSERT_FALSE(entrees.empty());
  for (const essai::TypeEntreeFuzz& f : entrees) {
    SCOPED_TRACE(f.Nom.toStdString());
    const QByteArray& octets = f.Octets;
    data_test::AppliquerModificationsConfigurationDepuisOctets(reinterpret_cast<const uint8_t*>(octets.constData()),
                                                               size_t(octets.size()));
  }
}

TEST(LecturesFuzz, ImagesDIdentite)
{
  const auto entrees = essai::EntreesFuzz("lire_image_identite");
  ASSERT_FALSE(entrees.empty());
  for (const essai::TypeEntreeFuzz& f : entrees) {
    SCOPED_TRACE(f.Nom.toStdString());
    const QByteArray& octets = f.Octets;
    data_test::AppliquerImageIdentiteDepuisOctets(reinterpret_cast<const uint8_t*>(octets.constData()),
                                                  size_t(octets.size()));
    QImage image;
    EXPECT_EQ(LireImageIdentite(octets, image), f.Nom.startsWith(QLatin1String("valide")));
  }
}

} // namespace
} // namespace kol
