#include "data/values/Type_ArrayDemiJourOfTDateTime.h"
#include "core/serial/FSComplet.h"
#include "net/testing/Binaire.h"
#include <gtest/gtest.h>
#include <cmath>
#include <cstring>

namespace kol {
namespace {

using enum TypeDemiJournee;

QByteArray Double(double d)
{
  QByteArray o(8, '\0');
  std::memcpy(o.data(), &d, 8);
  return o;
}

QByteArray Entier(int32_t n)
{
  QByteArray o(4, '\0');
  std::memcpy(o.data(), &n, 4);
  return o;
}

TEST(ArrayDemiJourOfTDateTime, EnsemblesDeDates)
{
  TypeEnsembleDateTime e;
  EXPECT_TRUE(e.Ajouter(TDateTime(45300)));
  EXPECT_TRUE(e.Ajouter(TDateTime(45100.5)));
  EXPECT_FALSE(e.Ajouter(TDateTime(45300)));
  EXPECT_FALSE(e.Ajouter(TDateTime(std::nan(""))));
  ASSERT_EQ(e.Nombre(), 2);
  EXPECT_EQ(e.Date(0).Valeur, 45100.5);
  EXPECT_FALSE(e.Retirer(TDateTime(1)));
  EXPECT_TRUE(e.Retirer(TDateTime(45100.5)));
  EXPECT_EQ(e.Nombre(), 1);

  TArrayDemiJourOfTDateTime a;
  a.AjouterOuRetirerDate(ApresMidi, true, TDateTime(45000));
  a.AjouterOuRetirerDate(Matin, false, TDateTime(45000));
  EXPECT_EQ(a.Dates(Matin).Nombre(), 0);
  EXPECT_EQ(a.Dates(ApresMidi).Nombre(), 1);
  TArrayDemiJourOfTDateTime b;
  b.Copier(a);
  EXPECT_TRUE(a == b);
}

// The written form: per half-day the count then the dates; read back the same.
TEST(ArrayDemiJourOfTDateTime, FormeEcriteEtRelue)
{
  TArrayDemiJourOfTDateTime a;
  a.AjouterOuRetirerDate(Matin, true, TDateTime(45002));
  a.AjouterOuRetirerDate(Matin, true, TDateTime(45001));
  a.AjouterOuRetirerDate(ApresMidi, true, TDateTime(45003.5));
  essai::Binaire f;
  a.Serialiser(f.get(), TFSComplet::Classe());
  EXPECT_EQ(f.Octets(), Entier(2) + Double(45001) + Double(45002) + Entier(1) + Double(45003.5));
  f.Relire();
  TArrayDemiJourOfTDateTime b;
  b.AjouterOuRetirerDate(ApresMidi, true, TDateTime(1)); // emptied by the reading
  b.Deserialiser(f.get(), TFSComplet::Classe());
  EXPECT_TRUE(a == b);
  EXPECT_TRUE(f.Fini());
}

TEST(ArrayDemiJourOfTDateTime, LecturesRefusees)
{
  const QByteArray cas[] = {
      Entier(-1),
      Entier(0x7FFFFFFF) + Double(1), // a count the bytes cannot hold
      Entier(2) + Double(1),          // one date short
      Entier(1) + Double(std::nan("")) + Entier(0),
  };
  for (const QByteArray& octets : cas) {
    essai::Binaire f;
    f->Write(octets.constData(), int32_t(octets.size()));
    f.Relire();
    TArrayDemiJourOfTDateTime a;
    EXPECT_ANY_THROW(a.Deserialiser(f.get(), TFSComplet::Classe())) << octets.toHex().toStdString();
  }
}

} // namespace
} // namespace kol
