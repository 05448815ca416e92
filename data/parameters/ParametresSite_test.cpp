#include "data/parameters/ParametresSite.h"
#include "data/testing/CycleParametres.h"
#include <gtest/gtest.h>

namespace kol {
namespace {

using data_test::TCasModification;
using data_test::TexteValeurs;
using data_test::Valeurs;
using P = TParametresBase;

TEST(ParametresSite, ValeursSelonLesPlaces)
{
  const struct {
    uint32_t Places;
    uint32_t Pauses[3];
    uint32_t Maximum;
  } cas[] = {{0, {1, 1, 1}, 3}, {1, {1, 1, 1}, 3}, {2, {1, 1, 1}, 1}, {3, {1, 1, 2}, 2},
             {4, {1, 2, 3}, 3}, {5, {1, 2, 4}, 3}, {10, {1, 5, 9}, 3}};
  for (const auto& c : cas) {
    SCOPED_TRACE(c.Places);
    TParametresSite p;
    data_test::TPersistanceParametresEnregistree persistance(&p);
    p.ModifierPauseActive(2, true);
    persistance.Modifications.clear();
    p.InitialiserSelonPlaces(c.Places);
    EXPECT_TRUE(persistance.Modifications.empty());
    EXPECT_EQ(p.ActivationSites(), TypeGenreActivation::Aucune);
    for (int32_t i = 1; i <= 3; ++i) {
      EXPECT_FALSE(p.PauseActive(i));
      EXPECT_EQ(p.PositionPause(i), c.Pauses[i - 1]);
    }
    EXPECT_EQ(p.MaximumTransitions(0), c.Maximum);
    EXPECT_EQ(p.MaximumTransitions(1), c.Maximum);
  }
  EXPECT_EQ(data_test::Etat(TParametresSite()), [] {
    TParametresSite p;
    p.InitialiserSelonPlaces(0);
    return data_test::Etat(p);
  }());
}

TEST(ParametresSite, Modifications)
{
  const TCasModification<TParametresSite> cas[] = {
      {"activation", [](TParametresSite& p) { p.ModifierActivationSites(TypeGenreActivation::SurPauses); }, 0, {""}},
      {"pause 3 active", [](TParametresSite& p) { p.ModifierPauseActive(3, true); }, 1, {"PAU", "ACT"}},
      {"position pause 2", [](TParametresSite& p) { p.ModifierPositionPause(2, 7); }, 2, {"PAU", "POS"}},
      {"maximum genre 1", [](TParametresSite& p) { p.ModifierMaximumTransitions(1, 5); }, 3, {"GRES", "MAX"}},
  };
  const std::vector<std::string> valeurs[] = {{"|Cardinal|2"},
                                              {"PAU|Cardinal|3", "ACT|Booleen|True"},
                                              {"PAU|Cardinal|2", "POS|Cardinal|7"},
                                              {"GRES|Cardinal|1", "MAX|Cardinal|5"}};
  for (std::size_t i = 0; i < std::size(cas); ++i) {
    TParametresSite a, b;
    const auto m = data_test::VerifierCycle(cas[i], a, b, [](const auto& x) { return data_test::Etat(x); });
    EXPECT_EQ(TexteValeurs(m), valeurs[i]) << cas[i].Nom;
  }
  TParametresSite p;
  EXPECT_THROW(p.ModifierPauseActive(4, true), EModificationParametresIncorrecte);
  EXPECT_THROW(p.ModifierMaximumTransitions(2, 1), EModificationParametresIncorrecte);
  EXPECT_THROW(p.PositionPause(0), EModificationParametresIncorrecte);
}

TEST(ParametresSite, ValeursRecues)
{
  TParametresSite p;
  data_test::TPersistanceParametresEnregistree persistance(&p);
  const auto avant = data_test::Etat(p);
  // Pauses and genres the block does not have are left aside, whatever follows.
  p.AppliquerModification(2, Valeurs({P::ParametreCardinal(QStringLiteral("PAU"), 4)}));
  p.AppliquerModification(
      1, Valeurs({P::ParametreCardinal(QStringLiteral("PAU"), 0), P::ParametreBooleen(QStringLiteral("ACT"), true)}));
  p.AppliquerModification(
      3, Valeurs({P::ParametreCardinal(QStringLiteral("GRES"), 2), P::ParametreCardinal(QStringLiteral("MAX"), 9)}));
  EXPECT_EQ(data_test::Etat(p), avant);
  EXPECT_EQ(persistance.AvantModifications, 0);

  const data_test::TCasRefus refus[] = {
      {"inconnue", 4, {}, "Propriété 4 inconnue dans une modification des paramètres TParametresSite"},
      {"activation hors genres", 0, Valeurs({P::ParametreCardinal(QString(), 3)}),
       "Valeur \"\" hors limites dans la modification 0 des paramètres TParametresSite"},
      {"pause absente", 1, Valeurs({P::ParametreBooleen(QStringLiteral("ACT"), true)}),
       "Valeur \"PAU\" absente de la modification 1 des paramètres TParametresSite"},
      {"valeur absente", 2, Valeurs({P::ParametreCardinal(QStringLiteral("PAU"), 1)}),
       "Valeur \"POS\" absente de la modification 2 des paramètres TParametresSite"},
      {"genre de type", 3,
       Valeurs({P::ParametreInteger(QStringLiteral("GRES"), 0), P::ParametreCardinal(QStringLiteral("MAX"), 1)}),
       "Valeur \"GRES\" de type incorrect dans la modification 3 des paramètres TParametresSite"},
  };
  for (const auto& c : refus) data_test::VerifierRefus(c, p, [](const auto& x) { return data_test::Etat(x); });
}

} // namespace
} // namespace kol
