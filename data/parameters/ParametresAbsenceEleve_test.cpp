#include "data/parameters/ParametresAbsenceEleve.h"
#include "data/testing/CycleParametres.h"
#include <gtest/gtest.h>
#include <memory>

namespace kol {
namespace {

using namespace data_test;
using PA = TParametresAbsenceEleve;

TEST(ParametresAbsenceEleve, Defauts)
{
  PA p;
  p.ModifierDureeRetardDefaut(12);
  p.ModifierSMSTypeRetardDeMotifInconnu(4);
  p.ModifierDemiJourneeBruteBulletin(false);
  p.InitialiserValeursParDefaut();
  EXPECT_TRUE(p.DemiJourneeBruteBulletin());
  EXPECT_FALSE(p.ReglementAbsenceAuto());
  EXPECT_EQ(p.ModelesMotifInconnu(), TypeModelesMotifInconnu{});
  EXPECT_EQ(p.DureeRetardDefaut(), 5u);
  EXPECT_FALSE(p.SaisieAbsOuverteAutorisee());
  // The product does not count internship absences apart: the reader answers True whatever is stored.
  EXPECT_FALSE(p.PriseEnCompteAbsSaisieDElevesEnStageDansCalculDJStockee());
  EXPECT_TRUE(p.PriseEnCompteAbsSaisieDElevesEnStageDansCalculDJ());
}

// The wire vocabulary of the block.
TEST(ParametresAbsenceEleve, Vocabulaire)
{
  const QStringList v{QString()};
  VerifierVocabulaire<PA>(
      {
          {{"DemiJourneeBruteBulletin", [](PA& p) { p.ModifierDemiJourneeBruteBulletin(false); }, 0, v},
           {"|Booleen|False"}},
          {{"ReglementAbsenceAuto", [](PA& p) { p.ModifierReglementAbsenceAuto(true); }, 1, v}, {"|Booleen|True"}},
          {{"ModelesMotifInconnu",
            [](PA& p) {
              p.ModifierModelesMotifInconnu({7, 0, 9, 0xFFFFFFFFu});
            },
            2,
            {"LTA", "STA", "STR"}},
           {"LTA|Cardinal|7", "STA|Cardinal|9", "STR|Cardinal|4294967295"}},
          {{"SMS de retard seul", [](PA& p) { p.ModifierSMSTypeRetardDeMotifInconnu(3); }, 2, {"STR"}},
           {"STR|Cardinal|3"}},
          {{"Lettre de retard seule", [](PA& p) { p.ModifierLettreTypeRetardDeMotifInconnu(8); }, 2, {"LTR"}},
           {"LTR|Cardinal|8"}},
          {{"PriseEnCompteCoursCalculDansDJ", [](PA& p) { p.ModifierPriseEnCompteCoursCalculDansDJ(true); }, 3, v},
           {"|Booleen|True"}},
          {{"SaisieAbsOuverteAutorisee", [](PA& p) { p.ModifierSaisieAbsOuverteAutorisee(true); }, 4, v},
           {"|Booleen|True"}},
          {{"DureeRetardDefaut", [](PA& p) { p.ModifierDureeRetardDefaut(15); }, 5, v}, {"|Cardinal|15"}},
          {{"AutorisationProfASupprimerAbsenceVS", [](PA& p) { p.ModifierAutorisationProfASupprimerAbsenceVS(true); },
            6, v},
           {"|Booleen|True"}},
          {{"SaisieAbsDElevesEnStageAutorise", [](PA& p) { p.ModifierSaisieAbsDElevesEnStageAutorise(true); }, 7, v},
           {"|Booleen|True"}},
          {{"PriseEnCompteAbsSaisieDElevesEnStageDansCalculDJ",
            [](PA& p) { p.ModifierPriseEnCompteAbsSaisieDElevesEnStageDansCalculDJ(true); }, 8, v},
           {"|Booleen|True"}},
      },
      [] { return std::make_unique<PA>(); });
}

TEST(ParametresAbsenceEleve, ModelesPartiels)
{
  PA p;
  p.ModifierModelesMotifInconnu({1, 2, 3, 4});
  TPersistanceParametresEnregistree envoi(&p);
  // the same four: nothing
  p.ModifierModelesMotifInconnu({1, 2, 3, 4});
  EXPECT_EQ(envoi.AvantModifications, 0);
  p.AppliquerModification(2, Valeurs({TParametresBase::ParametreCardinal("LTR", 20)}));
  EXPECT_EQ(p.ModelesMotifInconnu(), (TypeModelesMotifInconnu{1, 20, 3, 4}));
  ASSERT_EQ(envoi.Modifications.size(), 1u);
  EXPECT_EQ(TexteValeurs(envoi.Modifications[0]), std::vector<std::string>{"LTR|Cardinal|20"});
}

TEST(ParametresAbsenceEleve, ModificationsRecuesIncorrectes)
{
  using B = TParametresBase;
  const TCasRefus cas[] = {
      {"propriete inconnue", 9, Valeurs({B::ParametreBooleen({}, true)}),
       "Propriété 9 inconnue dans une modification des paramètres TParametresAbsenceEleve"},
      {"valeur absente", 0, {}, "Valeur \"\" absente de la modification 0 des paramètres TParametresAbsenceEleve"},
      {"duree d'un autre type", 5, Valeurs({B::ParametreInteger({}, 5)})},
      {"modele d'un autre type", 2, Valeurs({B::ParametreCardinal("LTA", 1), B::ParametreInteger("STR", 2)}),
       "Valeur \"STR\" de type incorrect dans la modification 2 des paramètres TParametresAbsenceEleve"},
  };
  PA p;
  for (const auto& c : cas) VerifierRefus(c, p, [](const PA& x) { return data_test::Etat(x); });
}

} // namespace
} // namespace kol
