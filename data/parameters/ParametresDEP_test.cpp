#include "data/parameters/ParametresDEP.h"
#include "data/testing/CycleParametres.h"
#include <gtest/gtest.h>
#include <cmath>
#include <memory>

namespace kol {
namespace {

using namespace data_test;
using PD = TParametresDEP;
using enum TypeDemiJournee;

TEST(ParametresDEP, DefautsSansLesJoursFermes)
{
  PD p;
  EXPECT_EQ(p.SeuilDEP(), 2.0 / 24);
  EXPECT_EQ(p.NbDemiJourneesOuvrees(), 0);
  p.ModifierSeuilDEP(0.25);
  p.ModifierNbDemiJourneesOuvrees(300);
  p.ModifierJourFermeture(ApresMidi, Date(2024, 11, 11), true);
  p.InitialiserValeursParDefaut();
  EXPECT_EQ(p.SeuilDEP(), 2.0 / 24);
  EXPECT_EQ(p.NbDemiJourneesOuvrees(), 0);
  // the closing days stay
  EXPECT_TRUE(p.JoursFermeture().Dates(ApresMidi).Contient(Date(2024, 11, 11)));
}

TEST(ParametresDEP, Vocabulaire)
{
  const QStringList v{QString()};
  const double jour = Date(2025, 5, 2).Valeur;
  VerifierVocabulaire<PD>(
      {
          {{"SeuilDEP", [](PD& p) { p.ModifierSeuilDEP(0.125); }, 1, v}, {"|Real|0.125"}},
          {{"NbDemiJourneesOuvrees", [](PD& p) { p.ModifierNbDemiJourneesOuvrees(-2); }, 3, v}, {"|Integer|-2"}},
      },
      [] { return std::make_unique<PD>(); });

  // A closing day: always announced and sent, even when the day is not there to remove.
  PD a, b;
  TPersistanceParametresEnregistree envoi(&a);
  a.ModifierJourFermeture(ApresMidi, TDateTime(jour), false);
  EXPECT_EQ(envoi.AvantModifications, 1);
  ASSERT_EQ(envoi.Modifications.size(), 1u);
  EXPECT_EQ(envoi.Modifications[0].Numero, 2);
  EXPECT_EQ(TexteValeurs(envoi.Modifications[0]),
            (std::vector<std::string>{"DJ|Cardinal|1", "JO|DateTime|45779", "OA|Booleen|False"}));
  a.ModifierJourFermeture(Matin, TDateTime(jour), true);
  a.ModifierJourFermeture(ApresMidi, TDateTime(jour + 1), true);
  a.ModifierJourFermeture(Matin, TDateTime(jour - 3), true);
  a.ModifierJourFermeture(Matin, TDateTime(jour), false);
  EXPECT_EQ(envoi.Modifications.size(), 5u);

  TPersistanceParametresEnregistree reception(&b);
  reception.Locale = true;
  envoi.Rejouer(b);
  EXPECT_TRUE(data_test::Etat(a) == data_test::Etat(b));
  EXPECT_TRUE(reception.Modifications.empty());
  EXPECT_EQ(b.JoursFermeture().Dates(Matin).Nombre(), 1);
  EXPECT_EQ(b.JoursFermeture().Dates(Matin).Date(0).Valeur, jour - 3);
}

TEST(ParametresDEP, CopieDesJoursSansEnvoi)
{
  TArrayDemiJourOfTDateTime jours;
  jours.AjouterOuRetirerDate(Matin, true, Date(2025, 1, 6));
  PD p;
  TPersistanceParametresEnregistree envoi(&p);
  p.CopierJoursFermeture(jours);
  EXPECT_TRUE(p.JoursFermeture() == jours);
  EXPECT_EQ(envoi.AvantModifications, 0);
  EXPECT_TRUE(envoi.Modifications.empty());
}

TEST(ParametresDEP, ModificationsRecuesIncorrectes)
{
  using B = TParametresBase;
  const auto jour = B::ParametreDateTime("JO", Date(2025, 1, 6));
  const auto ajout = B::ParametreBooleen("OA", true);
  const TCasRefus cas[] = {
      {"propriete 0", 0, Valeurs({B::ParametreReal({}, 1)}),
       "Propriété 0 inconnue dans une modification des paramètres TParametresDEP"},
      {"seuil NaN", 1, Valeurs({B::ParametreReal({}, std::nan(""))})},
      {"demi-journee absente", 2, Valeurs({jour, ajout}),
       "Valeur \"DJ\" absente de la modification 2 des paramètres TParametresDEP"},
      {"demi-journee hors limites", 2, Valeurs({jour, ajout, B::ParametreCardinal("DJ", 2)}),
       "Valeur \"DJ\" hors limites dans la modification 2 des paramètres TParametresDEP"},
      {"jour absent", 2, Valeurs({ajout, B::ParametreCardinal("DJ", 0)})},
      {"jour hors du calendrier", 2,
       Valeurs({B::ParametreDateTime("JO", TDateTime(1e300)), ajout, B::ParametreCardinal("DJ", 0)})},
      {"ajout absent", 2, Valeurs({jour, B::ParametreCardinal("DJ", 0)})},
  };
  PD p;
  for (const auto& c : cas) VerifierRefus(c, p, [](const PD& x) { return data_test::Etat(x); });
}

} // namespace
} // namespace kol
