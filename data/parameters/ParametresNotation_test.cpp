#include "data/parameters/ParametresNotation.h"
#include "data/parameters/ModificationParametres.h"
#include "data/testing/CycleParametres.h"
#include <gtest/gtest.h>
#include <tuple>

namespace kol {
namespace {

using namespace data_test;

auto Etat(const TParametresNotation& p)
{
  return std::make_tuple(p.GenreSorvandelParDefaut(), p.EcartSorvandelHaut(), p.EcartSorvandelBas(),
                         p.AfficherMoyenneGenerale(), p.ResultatAfficherRegroupement(), p.NotationParDefaut(),
                         p.BaremeServiceNotation(), p.TaillesMaxAppreciation(), p.AfficherMoyenneAnnuelleDesServices(),
                         p.AfficherMoyenneGeneraleSuiviPluriannuel(), p.AfficherAbbreviationNiveauDAcquisition());
}

TEST(ParametresNotation, DefautsEtLibelles)
{
  TParametresNotation p;
  p.ModifierBaremeServiceNotation(2560);
  p.ModifierNotationParDefaut(TypeGenreNotation::Semestrielle);
  p.InitialiserValeursParDefaut();
  EXPECT_TRUE(Etat(p) == Etat(TParametresNotation()));
  EXPECT_EQ(p.GenreSorvandelParDefaut(), TypeGenreSorvandel::SurLEtablissement);
  EXPECT_EQ(p.BaremeServiceNotation(), 5120u);
  EXPECT_EQ(p.NotationParDefaut(), TypeGenreNotation::Trimestrielle);
  EXPECT_EQ(p.TailleMaxAppreciation(TypeGenreAppreciation::GA_BilanAnnuel_Generale), 255u);
  EXPECT_TRUE(p.AfficherMoyenneGenerale());
  EXPECT_TRUE(p.AfficherMoyenneGeneraleSuiviPluriannuel());

  const struct {
    uint8_t valeur;
    const char16_t* libelle;
  } libelles[] = {{0, u"Indéterminée"},
                  {1, u"Trimestrielle"},
                  {2, u"Semestrielle"},
                  {3, u"Continue"},
                  {4, u"Multiple"},
                  {0x83, u"Continue"},
                  {5, u""},
                  {0xFF, u""}};
  for (const auto& l : libelles)
    EXPECT_EQ(LibelleGenreNotation(TypeGenreNotation(l.valeur)), QString::fromUtf16(l.libelle)) << int(l.valeur);
}

TEST(ParametresNotation, TaillesMaxAppreciation)
{
  TParametresNotation a, b;
  TPersistanceParametresEnregistree envoi(&a);
  a.ModifierTaillesMaxAppreciation(a.TaillesMaxAppreciation());
  EXPECT_TRUE(envoi.Modifications.empty());
  EXPECT_EQ(envoi.AvantModifications, 0);
  auto tailles = a.TaillesMaxAppreciation();
  tailles[1] = 500;
  tailles[5] = 100;
  a.ModifierTaillesMaxAppreciation(tailles);
  ASSERT_EQ(envoi.Modifications.size(), 1u);
  EXPECT_EQ(envoi.Modifications[0].Numero, 7);
  ASSERT_EQ(envoi.Modifications[0].Valeurs.size(), 2u);
  EXPECT_EQ(envoi.Modifications[0].Valeurs[0]->GetNom(), QStringLiteral("App1"));
  EXPECT_EQ(envoi.Modifications[0].Valeurs[1]->GetNom(), QStringLiteral("App5"));
  // Applied over the receiver's own lengths: the others stay.
  b.ModifierTaillesMaxAppreciation({1, 2, 3, 4, 5, 6, 7});
  envoi.Rejouer(b);
  EXPECT_EQ(b.TaillesMaxAppreciation(), (TParametresNotation::TypeTaillesMaxAppreciation{1, 500, 3, 4, 5, 100, 7}));
}

TEST(ParametresNotation, CycleDesModifications)
{
  using C = TCasModification<TParametresNotation>;
  const QStringList v{QString()};
  const C cas[] = {
      {"GenreSorvandel", [](auto& p) { p.ModifierGenreSorvandelParDefaut(TypeGenreSorvandel::SurUnNiveau); }, 0, v},
      {"EcartHaut", [](auto& p) { p.ModifierEcartSorvandelHaut(3); }, 1, v},
      {"EcartBas", [](auto& p) { p.ModifierEcartSorvandelBas(4); }, 2, v},
      {"MoyenneGenerale", [](auto& p) { p.ModifierAfficherMoyenneGenerale(false); }, 3, v},
      {"Regroupement", [](auto& p) { p.ModifierResultatAfficherRegroupement(true); }, 4, v},
      {"NotationParDefaut", [](auto& p) { p.ModifierNotationParDefaut(TypeGenreNotation::Multiple); }, 5, v},
      {"Bareme", [](auto& p) { p.ModifierBaremeServiceNotation(2560); }, 6, v},
      {"Tailles",
       [](auto& p) {
         p.ModifierTaillesMaxAppreciation({255, 255, 300, 255, 255, 255, 255});
       },
       7,
       {"App2"}},
      {"MoyenneAnnuelle", [](auto& p) { p.ModifierAfficherMoyenneAnnuelleDesServices(true); }, 8, v},
      {"SuiviPluriannuel", [](auto& p) { p.ModifierAfficherMoyenneGeneraleSuiviPluriannuel(false); }, 9, v},
      {"Abbreviation", [](auto& p) { p.ModifierAfficherAbbreviationNiveauDAcquisition(true); }, 10, v},
  };
  for (const C& c : cas) {
    TParametresNotation a, b;
    VerifierCycle(c, a, b, [](const TParametresNotation& p) { return Etat(p); });
  }
}

TEST(ParametresNotation, ModificationsRecuesIncorrectes)
{
  using P = TParametresBase;
  const TCasRefus cas[] = {
      {"inconnue", 11, {}},
      {"sorvandel 3", 0, Valeurs({P::ParametreCardinal({}, 3)})},
      {"notation 5", 5, Valeurs({P::ParametreCardinal({}, 5)})},
      {"notation 256", 5, Valeurs({P::ParametreCardinal({}, 0x101)})},
      {"booleen de type", 3, Valeurs({P::ParametreCardinal({}, 1)})},
      {"taille de type", 7, Valeurs({P::ParametreInteger("App0", 10)})},
      {"absente", 6, Valeurs({P::ParametreCardinal("Bareme", 10)})},
  };
  for (const auto& c : cas) {
    TParametresNotation p;
    VerifierRefus(c, p, [](const TParametresNotation& x) { return Etat(x); });
  }
  // The high bit travels with a known kind.
  TParametresNotation p;
  p.AppliquerModification(5, Valeurs({P::ParametreCardinal({}, 0x82)}));
  EXPECT_EQ(uint8_t(p.NotationParDefaut()), 0x82);
}

} // namespace
} // namespace kol
