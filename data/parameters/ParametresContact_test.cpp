#include "data/parameters/ParametresContact.h"
#include "data/testing/CycleParametres.h"
#include <gtest/gtest.h>

namespace kol {
namespace {

using namespace data_test;

TEST(ParametresContact, DefautsEtCycle)
{
  TParametresContact a, b;
  EXPECT_EQ(a.IndicatifTelephonique(), "+33");
  const TCasModification<TParametresContact> cas{
      "Indicatif", [](auto& p) { p.ModifierIndicatifTelephoniqueParametre("+32"); }, 0, {QString()}};
  VerifierCycle(cas, a, b, [](const TParametresContact& p) { return p.IndicatifTelephonique(); });
  a.InitialiserValeursParDefaut();
  EXPECT_EQ(a.IndicatifTelephonique(), "+33");
}

TEST(ParametresContact, EnvoisEtModificationsRecues)
{
  TParametresContact p;
  TPersistanceParametresEnregistree envoi(&p);
  // an exact comparison: another case is a change
  p.ModifierIndicatifTelephoniqueParametre("+33");
  EXPECT_TRUE(envoi.Modifications.empty());
  EXPECT_EQ(envoi.AvantModifications, 0);
  envoi.Locale = true;
  p.ModifierIndicatifTelephoniqueParametre("+590");
  EXPECT_EQ(p.IndicatifTelephonique(), "+590");
  EXPECT_TRUE(envoi.Modifications.empty()) << "stored without sending while replaying";
  envoi.Locale = false;

  // other property numbers are not this block's: ignored
  p.AppliquerModification(1, Valeurs({TParametresBase::ParametreString({}, "+1")}));
  p.AppliquerModification(-1, Valeurs({}));
  EXPECT_EQ(p.IndicatifTelephonique(), "+590");
  EXPECT_THROW(p.AppliquerModification(0, Valeurs({TParametresBase::ParametreCardinal({}, 33)})),
               EModificationParametresIncorrecte);
  EXPECT_THROW(p.AppliquerModification(0, Valeurs({})), EModificationParametresIncorrecte);
  EXPECT_EQ(p.IndicatifTelephonique(), "+590");
  EXPECT_TRUE(envoi.Modifications.empty());
}

} // namespace
} // namespace kol
