#include "data/parameters/ParametresPrevisionnel.h"
#include "core/serial/Parametres.h"
#include "data/parameters/ModificationParametres.h"
#include "data/testing/CycleParametres.h"
#include <gtest/gtest.h>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

using namespace kol;
using data_test::Etat;
using data_test::TexteValeurs;
using data_test::TPersistanceParametresEnregistree;
using data_test::Valeurs;

namespace {

using TOptions = TypeOptionsColService;
constexpr auto Pond = TypeOptionColService::ColServicePond;
constexpr auto ME = TypeOptionColService::ColServiceME;
constexpr auto GEP = TypeOptionColService::ColServiceHeuresGEP;

void AttendreMemeEtat(const TParametresPrevisionnel& a, const TParametresPrevisionnel& b)
{
  EXPECT_EQ(a.Preferences(), b.Preferences());
  EXPECT_EQ(a.AffecterServicesSansDiscipline(), b.AffecterServicesSansDiscipline());
  EXPECT_EQ(a.TenirCompteIndisposRepartition(), b.TenirCompteIndisposRepartition());
  EXPECT_EQ(a.TotalDGH().FValeur, b.TotalDGH().FValeur);
  EXPECT_EQ(a.TotalHS().FValeur, b.TotalHS().FValeur);
  EXPECT_EQ(a.NombreElevesParClasseParDefaut(), b.NombreElevesParClasseParDefaut());
  EXPECT_EQ(a.NombreElevesParGroupeParDefaut(), b.NombreElevesParGroupeParDefaut());
}

} // namespace

TEST(ParametresPrevisionnel, ValeursParDefaut)
{
  TParametresPrevisionnel p;
  TPersistanceParametresEnregistree persistance(&p);
  auto verifier = [&] {
    EXPECT_EQ(p.NombreElevesParClasseParDefaut(), 30u);
    EXPECT_EQ(p.NombreElevesParGroupeParDefaut(), 15u);
    EXPECT_TRUE(p.TenirCompteIndisposRepartition());
    EXPECT_FALSE(p.AffecterServicesSansDiscipline());
    EXPECT_EQ(p.TotalDGH().FValeur, 0.0);
    EXPECT_EQ(p.TotalHS().FValeur, 0.0);
    EXPECT_EQ(p.Preferences(), TypePreferencesPrev{});
    EXPECT_TRUE(p.Preferences().ColsMasquees.EstVide());
  };
  verifier();
  p.ModifierNombreElevesParClasseParDefaut(28);
  p.ModifierPreferences({true, {ME}, TDateTime(45000)});
  p.ModifierTotalHS(1.5);
  persistance.Modifications.clear();
  p.InitialiserValeursParDefaut();
  verifier();
  EXPECT_TRUE(persistance.Modifications.empty());
}

TEST(ParametresPrevisionnel, OptionsDeColonnesEnCardinal)
{
  const TOptions pondEtGep{Pond, GEP};
  EXPECT_EQ(TMethodesOptionsColService::CardinalEnEnsemble(5), pondEtGep);
  EXPECT_EQ(TMethodesOptionsColService::EnsembleEnCardinal(pondEtGep), 5u);
  EXPECT_EQ(TMethodesOptionsColService::EnsembleEnCardinal({}), 0u);
  // Only the low byte, unmasked.
  EXPECT_EQ(TMethodesOptionsColService::CardinalEnEnsemble(0x1FF).Octets[0], 0xFF);
}

// Each setter: nothing for the stored value; otherwise the notice, the value stored and one modification sent, which
// replayed gives the same state.
TEST(ParametresPrevisionnel, CycleDesModificateurs)
{
  using C = data_test::TCasModification<TParametresPrevisionnel>;
  const QStringList v{QString()};
  const struct {
    C Cycle;
    std::function<void(TParametresPrevisionnel&)> Meme;
    std::function<bool(const TParametresPrevisionnel&)> Stocke;
    std::vector<std::string> Envoi;
  } cas[] = {
      {{"AffecterServicesSansDiscipline", [](auto& x) { x.ModifierAffecterServicesSansDiscipline(true); }, 1, v},
       [](auto& x) { x.ModifierAffecterServicesSansDiscipline(false); },
       [](const auto& x) { return x.AffecterServicesSansDiscipline(); },
       {"|Booleen|True"}},
      {{"TenirCompteIndisposRepartition", [](auto& x) { x.ModifierTenirCompteIndisposRepartition(false); }, 2, v},
       [](auto& x) { x.ModifierTenirCompteIndisposRepartition(true); },
       [](const auto& x) { return !x.TenirCompteIndisposRepartition(); },
       {"|Booleen|False"}},
      {{"TotalDGH", [](auto& x) { x.ModifierTotalDGH(0.75); }, 3, v},
       [](auto& x) { x.ModifierTotalDGH(0); },
       [](const auto& x) { return x.TotalDGH() == TypeDuree{0.75}; },
       {"|Real|0.75"}},
      {{"TotalHS", [](auto& x) { x.ModifierTotalHS(2.5); }, 4, v},
       [](auto& x) { x.ModifierTotalHS(0); },
       [](const auto& x) { return x.TotalHS().FValeur == 2.5; },
       {"|Real|2.5"}},
      {{"NombreElevesParClasseParDefaut", [](auto& x) { x.ModifierNombreElevesParClasseParDefaut(4000000000u); }, 5, v},
       [](auto& x) { x.ModifierNombreElevesParClasseParDefaut(30); },
       [](const auto& x) { return x.NombreElevesParClasseParDefaut() == 4000000000u; },
       {"|Cardinal|4000000000"}},
      {{"NombreElevesParGroupeParDefaut", [](auto& x) { x.ModifierNombreElevesParGroupeParDefaut(12); }, 6, v},
       [](auto& x) { x.ModifierNombreElevesParGroupeParDefaut(15); },
       [](const auto& x) { return x.NombreElevesParGroupeParDefaut() == 12; },
       {"|Cardinal|12"}},
      {{"Preferences",
        [](auto& x) {
          x.ModifierPreferences({true, {}, TDateTime(45000)});
        },
        0,
        {"CALCLASSE", "DATERECUP"}},
       [](auto& x) { x.ModifierPreferences({}); },
       [](const auto& x) {
         return x.Preferences() == TypePreferencesPrev{true, {}, TDateTime(45000)};
       },
       {"CALCLASSE|Booleen|True", "DATERECUP|DateTime|45000"}},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(c.Cycle.Nom);
    TParametresPrevisionnel a, b;
    {
      TPersistanceParametresEnregistree persistance(&a);
      c.Meme(a);
      EXPECT_EQ(persistance.AvantModifications, 0);
      EXPECT_TRUE(persistance.Modifications.empty());
    }
    EXPECT_EQ(
        TexteValeurs(data_test::VerifierCycle(c.Cycle, a, b, [](const TParametresPrevisionnel& p) { return Etat(p); })),
        c.Envoi);
    EXPECT_TRUE(c.Stocke(a));
  }
}

TEST(ParametresPrevisionnel, PreferencesChampParChamp)
{
  TParametresPrevisionnel p;
  TPersistanceParametresEnregistree persistance(&p);
  p.ModifierPreferences({});
  EXPECT_TRUE(persistance.Modifications.empty());

  p.ModifierPreferences({false, {Pond, GEP}, TDateTime()});
  ASSERT_EQ(persistance.Modifications.size(), 1u);
  EXPECT_EQ(persistance.Modifications[0].Numero, 0);
  EXPECT_EQ(TexteValeurs(persistance.Modifications[0]), std::vector<std::string>{"COLSMASQ|Cardinal|5"});

  p.ModifierPreferences({true, {ME}, TDateTime(45000.5)});
  ASSERT_EQ(persistance.Modifications.size(), 2u);
  EXPECT_EQ(TexteValeurs(persistance.Modifications[1]),
            (std::vector<std::string>{"CALCLASSE|Booleen|True", "COLSMASQ|Cardinal|2", "DATERECUP|DateTime|45000.5"}));

  // A received preferences modification holding only the date keeps the other two.
  p.AppliquerModification(0,
                          Valeurs({TParametresBase::ParametreDateTime(QStringLiteral("DATERECUP"), TDateTime(46000))}));
  EXPECT_EQ(p.Preferences(), (TypePreferencesPrev{true, {ME}, TDateTime(46000)}));
}

// Modifications recorded on one block and applied to another give the same state, and the other sends nothing back.
TEST(ParametresPrevisionnel, RejouerSansEcho)
{
  TParametresPrevisionnel source, cible;
  TPersistanceParametresEnregistree envoyees(&source), recues(&cible);
  recues.Locale = true;
  source.ModifierPreferences({true, {Pond, ME, GEP}, TDateTime(45123.25)});
  source.ModifierAffecterServicesSansDiscipline(true);
  source.ModifierTenirCompteIndisposRepartition(false);
  source.ModifierTotalDGH(812.5 / 24);
  source.ModifierTotalHS(-1.0 / 3);
  source.ModifierNombreElevesParClasseParDefaut(0);
  source.ModifierNombreElevesParGroupeParDefaut(0xFFFFFFFFu);
  source.ModifierPreferences({false, {ME}, TDateTime(45123.25)});
  ASSERT_EQ(envoyees.Modifications.size(), 8u);

  envoyees.Rejouer(cible);
  AttendreMemeEtat(source, cible);
  EXPECT_TRUE(recues.Modifications.empty());
  EXPECT_EQ(recues.AvantModifications, 8);

  // A command applied again changes nothing and announces nothing.
  cible.AppliquerModification(envoyees.Modifications.back().Numero, envoyees.Dictionnaire(7));
  cible.AppliquerModification(envoyees.Modifications[3].Numero, envoyees.Dictionnaire(3));
  EXPECT_EQ(recues.AvantModifications, 8);
}

TEST(ParametresPrevisionnel, ValeursRecuesRefusees)
{
  using P = TParametresBase;
  const auto booleen = P::ParametreBooleen(QString(), true);
  const auto cardinal = P::ParametreCardinal(QString(), 8);
  const data_test::TCasRefus cas[] = {
      {"inconnue 7", 7, Valeurs({booleen}),
       "Propriété 7 inconnue dans une modification des paramètres TParametresPrevisionnel"},
      {"inconnue -1", -1, {}, "Propriété -1 inconnue dans une modification des paramètres TParametresPrevisionnel"},
      {"absente", 1, {}, "Valeur \"\" absente de la modification 1 des paramètres TParametresPrevisionnel"},
      {"booleen de type", 1, Valeurs({cardinal}),
       "Valeur \"\" de type incorrect dans la modification 1 des paramètres TParametresPrevisionnel"},
      {"nommee", 1, Valeurs({P::ParametreBooleen(QStringLiteral("X"), true)}),
       "Valeur \"\" absente de la modification 1 des paramètres TParametresPrevisionnel"},
      {"reel de type", 3, Valeurs({P::ParametreInteger(QString(), 3)}),
       "Valeur \"\" de type incorrect dans la modification 3 des paramètres TParametresPrevisionnel"},
      {"reel NaN", 4, Valeurs({P::ParametreReal(QString(), std::nan(""))}),
       "Valeur \"\" hors limites dans la modification 4 des paramètres TParametresPrevisionnel"},
      {"cardinal de type", 5, Valeurs({booleen}),
       "Valeur \"\" de type incorrect dans la modification 5 des paramètres TParametresPrevisionnel"},
      {"colonne inconnue", 0, Valeurs({P::ParametreCardinal(QStringLiteral("COLSMASQ"), 8)}),
       "Valeur \"COLSMASQ\" hors limites dans la modification 0 des paramètres TParametresPrevisionnel"},
      {"date de type", 0,
       Valeurs({P::ParametreBooleen(QStringLiteral("CALCLASSE"), true),
                P::ParametreString(QStringLiteral("DATERECUP"), QStringLiteral("hier"))}),
       "Valeur \"DATERECUP\" de type incorrect dans la modification 0 des paramètres TParametresPrevisionnel"},
      {"date NaN", 0, Valeurs({P::ParametreDateTime(QStringLiteral("DATERECUP"), TDateTime(std::nan("")))}),
       "Valeur \"DATERECUP\" hors limites dans la modification 0 des paramètres TParametresPrevisionnel"},
  };
  TParametresPrevisionnel p;
  for (const auto& c : cas) data_test::VerifierRefus(c, p, [](const TParametresPrevisionnel& x) { return Etat(x); });
  AttendreMemeEtat(p, TParametresPrevisionnel());
}
