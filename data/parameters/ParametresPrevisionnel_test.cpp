#include "data/parameters/ParametresPrevisionnel.h"
#include "data/testing/ModificationsEssai.h"
#include "core/serial/Parametres.h"
#include "core/testing/Essais.h"
#include <gtest/gtest.h>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

using namespace kol;
using data_test::DictionnaireDe;
using data_test::TexteValeurs;
using data_test::TPersistanceParametresEnregistree;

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

// Each setter: nothing for the stored value; otherwise the notice, the value stored and one modification sent.
TEST(ParametresPrevisionnel, CycleDesModificateurs)
{
  TParametresPrevisionnel p;
  TPersistanceParametresEnregistree persistance(&p);
  const struct {
    const char* Nom;
    std::function<void(TParametresPrevisionnel&)> Meme, Autre;
    std::function<bool(const TParametresPrevisionnel&)> Stocke;
    int32_t Numero;
    std::string Envoi;
  } cas[] = {
      {"AffecterServicesSansDiscipline", [](auto& x) { x.ModifierAffecterServicesSansDiscipline(false); },
       [](auto& x) { x.ModifierAffecterServicesSansDiscipline(true); },
       [](const auto& x) { return x.AffecterServicesSansDiscipline(); }, 1, "|Booleen|True"},
      {"TenirCompteIndisposRepartition", [](auto& x) { x.ModifierTenirCompteIndisposRepartition(true); },
       [](auto& x) { x.ModifierTenirCompteIndisposRepartition(false); },
       [](const auto& x) { return !x.TenirCompteIndisposRepartition(); }, 2, "|Booleen|False"},
      {"TotalDGH", [](auto& x) { x.ModifierTotalDGH(0); }, [](auto& x) { x.ModifierTotalDGH(0.75); },
       [](const auto& x) { return x.TotalDGH() == TypeDuree{0.75}; }, 3, "|Real|0.75"},
      {"TotalHS", [](auto& x) { x.ModifierTotalHS(0); }, [](auto& x) { x.ModifierTotalHS(2.5); },
       [](const auto& x) { return x.TotalHS().FValeur == 2.5; }, 4, "|Real|2.5"},
      {"NombreElevesParClasseParDefaut", [](auto& x) { x.ModifierNombreElevesParClasseParDefaut(30); },
       [](auto& x) { x.ModifierNombreElevesParClasseParDefaut(4000000000u); },
       [](const auto& x) { return x.NombreElevesParClasseParDefaut() == 4000000000u; }, 5, "|Cardinal|4000000000"},
      {"NombreElevesParGroupeParDefaut", [](auto& x) { x.ModifierNombreElevesParGroupeParDefaut(15); },
       [](auto& x) { x.ModifierNombreElevesParGroupeParDefaut(12); },
       [](const auto& x) { return x.NombreElevesParGroupeParDefaut() == 12; }, 6, "|Cardinal|12"},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(c.Nom);
    persistance.Modifications.clear();
    persistance.AvantModifications = 0;
    c.Meme(p);
    EXPECT_EQ(persistance.AvantModifications, 0);
    EXPECT_TRUE(persistance.Modifications.empty());
    c.Autre(p);
    EXPECT_TRUE(c.Stocke(p));
    EXPECT_EQ(persistance.AvantModifications, 1);
    ASSERT_EQ(persistance.Modifications.size(), 1u);
    EXPECT_EQ(persistance.Modifications[0].Numero, c.Numero);
    EXPECT_EQ(TexteValeurs(persistance.Modifications[0]), std::vector<std::string>{c.Envoi});
    c.Autre(p); // now the stored value
    EXPECT_EQ(persistance.Modifications.size(), 1u);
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
  p.AppliquerModification(
      0, DictionnaireDe({TParametresBase::ParametreDateTime(QStringLiteral("DATERECUP"), TDateTime(46000))}));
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
  TParametresPrevisionnel p, temoin;
  TPersistanceParametresEnregistree persistance(&p);
  const auto booleen = TParametresBase::ParametreBooleen(QString(), true);
  const auto cardinal = TParametresBase::ParametreCardinal(QString(), 8);
  const struct {
    int32_t Numero;
    TDictionnaireParametres Valeurs;
    const char* Erreur;
  } cas[] = {
      {7, DictionnaireDe({booleen}), "Modification de paramètres : propriété 7 inconnue"},
      {-1, {}, "Modification de paramètres : propriété -1 inconnue"},
      {1, {}, "Nom de paramètres inconnu"},
      {1, DictionnaireDe({cardinal}), "Modification de paramètres : type incorrect pour la valeur \"\""},
      {1, DictionnaireDe({TParametresBase::ParametreBooleen(QStringLiteral("X"), true)}), "Nom de paramètres inconnu"},
      {3, DictionnaireDe({TParametresBase::ParametreInteger(QString(), 3)}),
       "Modification de paramètres : type incorrect pour la valeur \"\""},
      {4, DictionnaireDe({TParametresBase::ParametreReal(QString(), std::nan(""))}),
       "Modification de paramètres : valeur \"\" hors limites"},
      {5, DictionnaireDe({booleen}), "Modification de paramètres : type incorrect pour la valeur \"\""},
      {0, DictionnaireDe({TParametresBase::ParametreCardinal(QStringLiteral("COLSMASQ"), 8)}),
       "Modification de paramètres : valeur \"COLSMASQ\" hors limites"},
      {0,
       DictionnaireDe({TParametresBase::ParametreBooleen(QStringLiteral("CALCLASSE"), true),
                       TParametresBase::ParametreString(QStringLiteral("DATERECUP"), QStringLiteral("hier"))}),
       "Modification de paramètres : type incorrect pour la valeur \"DATERECUP\""},
      {0, DictionnaireDe({TParametresBase::ParametreDateTime(QStringLiteral("DATERECUP"), TDateTime(std::nan("")))}),
       "Modification de paramètres : valeur \"DATERECUP\" hors limites"},
  };
  for (const auto& c : cas) {
    EXPECT_EQ(essai::ClasseEtMessage([&] { p.AppliquerModification(c.Numero, c.Valeurs); }),
              std::string("EExceptionLectureFichier|") + c.Erreur)
        << c.Erreur;
    AttendreMemeEtat(p, temoin);
  }
  EXPECT_EQ(persistance.AvantModifications, 0);
  EXPECT_TRUE(persistance.Modifications.empty());
}
