// The inputs kept for the users-base file reader's fuzz target, replayed: each is read or refused whole, and the
// valid ones are read.
#include "core/testing/Essais.h"
#include "data/testing/BaseUtilisateursFuzz.h"
#include <gtest/gtest.h>

TEST(LecturesFuzz, BaseUtilisateurs)
{
  const auto entrees = kol::essai::EntreesFuzz("lire_base_utilisateurs");
  ASSERT_FALSE(entrees.empty());
  for (const kol::essai::TypeEntreeFuzz& f : entrees) {
    SCOPED_TRACE(f.Nom.toStdString());
    const bool lu = kol::data_test::LireBaseUtilisateursDepuisOctets(
        reinterpret_cast<const uint8_t*>(f.Octets.constData()), size_t(f.Octets.size()));
    if (f.Nom.startsWith(QLatin1String("valide"))) {
      EXPECT_TRUE(lu);
    }
  }
}

// The same inputs, as a users base received by a client whose live base they replace.
TEST(LecturesFuzz, SynchronisationBaseUtilisateurs)
{
  for (const kol::essai::TypeEntreeFuzz& f : kol::essai::EntreesFuzz("lire_base_utilisateurs")) {
    SCOPED_TRACE(f.Nom.toStdString());
    const bool prise = kol::data_test::SynchroniserBaseUtilisateursDepuisOctets(
        reinterpret_cast<const uint8_t*>(f.Octets.constData()), size_t(f.Octets.size()));
    if (f.Nom.startsWith(QLatin1String("valide"))) {
      EXPECT_TRUE(prise);
    }
  }
}
