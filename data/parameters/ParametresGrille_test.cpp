#include "data/parameters/ParametresGrille.h"
#include "core/serial/Parametres.h"
#include "core/values/Calendrier.h"
#include "data/parameters/ModificationParametres.h"
#include "data/testing/CycleParametres.h"
#include <gtest/gtest.h>
#include <tuple>

namespace kol {
namespace {

using namespace data_test;

auto Etat(const TParametresGrille& g)
{
  return std::make_tuple(g.PlacesParSequence(), g.SequencesParJour(), g.DureeSequence(), g.PremierJourSemaine(),
                         g.JoursOuvres(), g.DemiPension(), g.JourneeContinue(), g.JoursConcernesDemiPension(),
                         g.InterClasseActive(1), g.InterClasseActive(2), g.InterClassePlace(1), g.InterClassePlace(2),
                         g.JoursLibres(), g.AvecHeuresPleinesApresMidi(), g.GrilleImposeeparZRT(),
                         g.PlaceDemiJourneeAbsence(), g.PlacesParJour(), g.PlacesParSemaine(), g.MotsPlacesSemaine());
}

TEST(ParametresGrille, Defauts)
{
  TParametresGrille g;
  EXPECT_EQ(g.SequencesParJour(), 10u);
  EXPECT_EQ(g.PlacesParSequence(), 2u);
  EXPECT_EQ(g.PlacesParJour(), 20u);
  EXPECT_EQ(g.DureePlaceEnMinutes(), 30);
  EXPECT_EQ(g.DureeSequenceEnMinutes(), 60);
  EXPECT_EQ(g.NombreJoursOuvres(), 6u);
  EXPECT_EQ(g.PremierJourSemaine(), 2u);
  EXPECT_EQ(g.PlacesParSemaine(), 120u);
  EXPECT_EQ(g.PlacesParSemaineComplete(), 140u);
  EXPECT_EQ(g.MotsPlacesSemaine(), 4u);
  EXPECT_EQ(g.DemiPension().Debut, 8u);
  EXPECT_EQ(g.DemiPension().Fin, 10u);
  EXPECT_EQ(g.PlaceDemiJourneeAbsence(), 10u);
  for (const auto& s : g.DemiPension().Services) {
    EXPECT_EQ(s.Debut, 8u);
    EXPECT_EQ(s.Fin, 9u);
  }
  // Wednesday and Saturday afternoons.
  for (uint32_t j = 0; j < 7; ++j) {
    EXPECT_FALSE(g.JoursLibres()[TypeDemiJournee::Matin][j]);
    EXPECT_EQ(g.JoursLibres()[TypeDemiJournee::ApresMidi][j], j == 2 || j == 5) << j;
    EXPECT_EQ(g.JoursConcernesDemiPension()[j], j < 6) << j;
  }
  EXPECT_EQ(g.InterClassePlace(1), 255);
  EXPECT_EQ(CodePaysDistribution(), QStringLiteral("fr"));
  EXPECT_EQ(ParametresSelonPaysParDefaut().QuotiteProfesseurParDefautDef.DureeEnEntierArrondi(24), 18);
}

// Places of a day and of the week, and the 32-bit words of a bit set over the week's places.
TEST(ParametresGrille, PlacesDeLaSemaine)
{
  struct Cas {
    std::array<bool, 7> jours;
    uint32_t sequences, parSequence;
    uint32_t parJour, parSemaine, dernierMot, mots;
  };
  const Cas cas[] = {
      {{true, true, true, true, true, true, false}, 10, 2, 20, 120, 3, 4},
      {{true, true, true, true, true, false, false}, 16, 2, 32, 160, 5, 6},
      {{true, false, false, false, false, false, false}, 8, 4, 32, 32, 1, 2},
      {{true, true, true, true, true, true, true}, 9, 1, 9, 63, 1, 2},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.parSemaine);
    TParametresGrille g;
    TypeDefinitionGrille d = DefinitionGrilleParDefaut();
    d.JoursOuvres = c.jours;
    d.SequencesParJour = c.sequences;
    d.PlacesParSequence = c.parSequence;
    g.InitialiserDepuisDefinition(d);
    EXPECT_EQ(g.PlacesParJour(), c.parJour);
    EXPECT_EQ(g.PlacesParSemaine(), c.parSemaine);
    EXPECT_EQ(g.DernierePlaceSemaine(), c.parSemaine - 1);
    EXPECT_EQ(g.DernierMotPlacesSemaine(), c.dernierMot);
    EXPECT_EQ(g.MotsPlacesSemaine(), c.mots);
  }
  // Without sequences the derived values keep their last values.
  TParametresGrille g;
  g.ModifierSequencesParJour(0);
  EXPECT_EQ(g.PlacesParJour(), 20u);
}

TEST(ParametresGrille, Jours)
{
  TParametresGrille g; // Monday first, Monday to Saturday open
  EXPECT_EQ(g.JourGrilleDeJourSemaine(1), 6);
  EXPECT_EQ(g.JourGrilleDeJourSemaine(2), 0);
  EXPECT_EQ(g.JourSemaineDeJourGrille(6), 1);
  EXPECT_EQ(g.JourGrilleDeJourLundi(0), 0);
  EXPECT_EQ(g.JourGrilleDeJourLundi(6), 6);
  EXPECT_EQ(g.NomJourGrille(0, true), QStringLiteral("lundi"));
  EXPECT_EQ(g.DernierJourOuvre(), 5);
  // 4 September 2013 is a Wednesday.
  EXPECT_EQ(g.JourGrilleDeDate(Date(2013, 9, 4)), 2);
  EXPECT_EQ(g.DebutSemaine(Date(2013, 9, 4)), Date(2013, 9, 2));
  EXPECT_EQ(g.DebutSemaine(Date(2013, 9, 2)), Date(2013, 9, 2));
  EXPECT_EQ(g.FinSemaine(Date(2013, 9, 4)), Date(2013, 9, 8));
  EXPECT_EQ(g.FinSemaine(Date(2013, 9, 8)), Date(2013, 9, 8));
  EXPECT_TRUE(g.EstJourOuvre(Date(2013, 9, 7)));
  EXPECT_FALSE(g.EstJourOuvre(Date(2013, 9, 8)));
  EXPECT_EQ(g.DateApresJoursOuvres(1, Date(2013, 9, 7)), Date(2013, 9, 9));
  EXPECT_EQ(g.DateApresJoursOuvres(0, Date(2013, 9, 8)), Date(2013, 9, 8));
  EXPECT_EQ(g.NombreJoursOuvresEntre(Date(2013, 9, 2), Date(2013, 9, 15)), 12);
  EXPECT_EQ(g.NombreJoursOuvresEntre(Date(2013, 9, 3), Date(2013, 9, 2)), 0);
  EXPECT_EQ(g.RangJourOuvreDeDate(Date(2013, 9, 7)), 5);

  // Sunday first: the week ends on Saturday.
  g.ModifierPremierJourSemaine(1);
  EXPECT_EQ(g.DebutSemaine(Date(2013, 9, 4)), Date(2013, 9, 1));
  EXPECT_EQ(g.FinSemaine(Date(2013, 9, 4)), Date(2013, 9, 7));
  EXPECT_EQ(g.JourGrilleDeJourLundi(0), 1);

  // With no open day, stepping over open days stops at once.
  g.ModifierJoursOuvres({});
  EXPECT_EQ(g.DateApresJoursOuvres(3, Date(2013, 9, 4)), Date(2013, 9, 4));
}

// Monday first, Tuesday to Saturday open: ranks of open days and grid days are inverse on open days.
TEST(ParametresGrille, RangsDesJoursOuvres)
{
  TParametresGrille g;
  g.ModifierJoursOuvres({false, true, true, true, true, true, false});
  bool ouvert = true;
  EXPECT_EQ(g.RangJourOuvre(1, ouvert), 0);
  EXPECT_TRUE(ouvert);
  EXPECT_EQ(g.RangJourOuvre(5), 4);
  EXPECT_EQ(g.RangJourOuvre(0, ouvert), -1);
  EXPECT_FALSE(ouvert);
  EXPECT_EQ(g.JourGrilleDuJourOuvre(0), 1);
  EXPECT_EQ(g.JourGrilleDuJourOuvre(9), 9);
  EXPECT_EQ(g.JourSemaineDuJourOuvre(0), 3);
  for (int32_t j = 0; j < 7; ++j)
    if (g.JoursOuvres()[std::size_t(j)]) {
      EXPECT_EQ(g.JourGrilleDuJourOuvre(g.RangJourOuvre(j)), j);
    }
}

TEST(ParametresGrille, DemiJourneesLibresEtDurees)
{
  TParametresGrille g;
  struct Cas {
    uint32_t place;
    bool libre, dansLibre;
  };
  // Rank 2 (Wednesday): morning places 40-47, break 48-49, afternoon from 50.
  const Cas cas[] = {{40, false, false}, {48, false, false}, {49, false, false},  {50, true, true},
                     {59, true, true},   {0, false, false},  {120, false, false}, {110, true, true}};
  for (const Cas& c : cas) {
    EXPECT_EQ(g.EstDemiJourneeLibre(c.place), c.libre) << c.place;
    EXPECT_EQ(g.EstPlaceDansDemiJourneeLibre(c.place), c.dansLibre) << c.place;
  }
  // A whole free day counts its break too.
  g.ModifierJoursLibres(0, 2, true);
  EXPECT_TRUE(g.EstPlaceDansDemiJourneeLibre(48));
  EXPECT_FALSE(g.EstPlaceDansDemiJourneeLibre(8));

  EXPECT_EQ(g.NombrePlacesDeDuree(TypeDuree::De(1440, 45)), 1);
  EXPECT_EQ(g.NombrePlacesDeDuree(TypeDuree::De(24, 2)), 4);
  EXPECT_EQ(g.DureeDePlaces(3).DureeEnEntierArrondi(1440), 90);
  g.ModifierDureeSequence(TypeDuree{0});
  EXPECT_EQ(g.NombrePlacesDeDuree(TypeDuree::De(24, 2)), 2147483647);

  g.ModifierJoursConcernesDemiPension(1, false);
  EXPECT_EQ(g.JoursConcernesDemiPensionEnEnsemble().Octet, 0x3D);
}

TEST(ParametresGrille, JourneeContinue)
{
  TParametresGrille g;
  g.ModifierDemiPensionServiceActif(1, true);
  g.ModifierDemiPensionServiceEffectif(1, 40);
  g.ModifierJourneeContinue(true);
  EXPECT_EQ(g.DemiPension().Debut, 20u);
  EXPECT_EQ(g.DemiPension().Fin, 20u);
  EXPECT_FALSE(g.DemiPension().Services[1].Actif);
  EXPECT_EQ(g.DemiPension().Services[1].Effectif, 0u);
  g.ModifierJourneeContinue(false);
  EXPECT_EQ(g.DemiPension().Debut, 20u);
}

TEST(ParametresGrille, JoursOuvresNotifies)
{
  TParametresGrille g;
  TPublisherEnregistre pub;
  g.SetPublisher(&pub);
  TPersistanceParametresEnregistree envoi(&g);

  g.ModifierJoursOuvres(g.JoursOuvres());
  EXPECT_TRUE(envoi.Modifications.empty());
  EXPECT_TRUE(pub.Chemins.isEmpty());

  g.ModifierJoursOuvres({true, true, false, true, true, false, false});
  ASSERT_EQ(envoi.Modifications.size(), 1u);
  QStringList noms;
  for (const auto& v : envoi.Modifications[0].Valeurs) noms << v->GetNom();
  EXPECT_EQ(noms, (QStringList{QStringLiteral("JO2"), QStringLiteral("JO5")}));
  EXPECT_EQ(pub.Chemins, QStringList{QStringLiteral("PARAMBASE/TParametresGrille/ApresModification/JOURSOUVRES")});
  EXPECT_EQ(g.PlacesParSemaine(), 80u);
}

TEST(ParametresGrille, CycleDesModifications)
{
  using C = TCasModification<TParametresGrille>;
  const QString v = QString();
  const C cas[] = {
      {"PlacesParSequence", [](auto& g) { g.ModifierPlacesParSequence(3); }, 0, {v}},
      {"SequencesParJour", [](auto& g) { g.ModifierSequencesParJour(8); }, 1, {v}},
      {"DureeSequence", [](auto& g) { g.ModifierDureeSequence(TypeDuree::De(1440, 55)); }, 2, {v}},
      {"PremierJourSemaine", [](auto& g) { g.ModifierPremierJourSemaine(1); }, 4, {v}},
      {"Remplissage",
       [](auto& g) { g.ModifierDemiPensionServiceRemplissage(3, 52, 6, 17); },
       9,
       {"NS", "SE", "JO", "VA"}},
      {"ServiceActif", [](auto& g) { g.ModifierDemiPensionServiceActif(2, true); }, 10, {"NS", "SA"}},
      {"ServiceEffectif", [](auto& g) { g.ModifierDemiPensionServiceEffectif(0, 120); }, 12, {"NS", "EF"}},
      {"ServiceDebutFin", [](auto& g) { g.ModifierDemiPensionServiceDebutFin(1, 9, 11); }, 13, {"NS", "DE", "FI"}},
      {"DemiPensionDebutFin", [](auto& g) { g.ModifierDemiPensionDebutFin(9, 11); }, 14, {"DB", "FN"}},
      {"Activations", [](auto& g) { g.ModifierDemiPensionActivations(true, false); }, 15, {"AC", "AR"}},
      {"JourneeContinue", [](auto& g) { g.ModifierJourneeContinue(true); }, 16, {v}},
      {"JoursConcernes", [](auto& g) { g.ModifierJoursConcernesDemiPension(4, false); }, 17, {"JO", "VA"}},
      {"InterClasseActive", [](auto& g) { g.ModifierInterClasseActive(2, true); }, 18, {"IN", "AC"}},
      {"InterClassePlace", [](auto& g) { g.ModifierInterClassePlace(1, 5); }, 19, {"IN", "PL"}},
      {"JoursLibres", [](auto& g) { g.ModifierJoursLibres(0, 6, true); }, 20, {"ND", "NJ", "VA"}},
      {"HeuresPleines", [](auto& g) { g.ModifierAvecHeuresPleinesApresMidi(true); }, 21, {v}},
      {"GrilleImposee", [](auto& g) { g.ModifierGrilleImposeeparZRT(true); }, 22, {v}},
      {"JoursOuvres",
       [](auto& g) {
         g.ModifierJoursOuvres({true, true, true, true, true, true, true});
       },
       23,
       {"JO6"}},
      {"PlaceDemiJourneeAbsence", [](auto& g) { g.ModifierPlaceDemiJourneeAbsence(11); }, 24, {v}},
  };
  for (const C& c : cas) {
    TParametresGrille a, b;
    VerifierCycle(c, a, b, [](const TParametresGrille& g) { return Etat(g); });
  }
}

// Seatings put inactive from a number on: one modification, and none when they all are already inactive.
TEST(ParametresGrille, ServicesInactifs)
{
  TParametresGrille a, b;
  a.ModifierDemiPensionServiceActif(1, true);
  a.ModifierDemiPensionServiceActif(3, true);
  b.ModifierDemiPensionServiceActif(1, true);
  b.ModifierDemiPensionServiceActif(3, true);
  VerifierCycle(
      TCasModification<TParametresGrille>{
          "ServicesInactifFrom", [](auto& g) { g.MettreDemiPensionServicesInactifFrom(1); }, 11, {"NF"}},
      a, b, [](const TParametresGrille& g) { return Etat(g); });
  EXPECT_FALSE(a.DemiPension().Services[3].Actif);
}

// A whole filling: value by value when sending, at once when applying.
TEST(ParametresGrille, RemplissageComplet)
{
  TParametresGrille a, b;
  TypeRemplissage r{};
  r[0][0] = 5;
  r[51][6] = 7;
  TPersistanceParametresEnregistree envoi(&a);
  a.ModifierDemiPensionServiceRemplissage(2, r);
  ASSERT_EQ(envoi.Modifications.size(), 2u);
  EXPECT_EQ(envoi.Modifications[1].Numero, 9);
  TPersistanceParametresEnregistree reception(&b);
  reception.Locale = true;
  b.ModifierDemiPensionServiceRemplissage(2, r);
  EXPECT_TRUE(reception.Modifications.empty());
  EXPECT_EQ(reception.AvantModifications, 1);
  EXPECT_TRUE(Etat(a) == Etat(b));
}

// Received values that would index past an array, loop without end or blow the labels up are refused, and so is a
// property that names nothing; the block is left as it was.
TEST(ParametresGrille, ModificationsRecuesIncorrectes)
{
  using P = TParametresBase;
  const TCasRefus cas[] = {
      {"inconnue", 99, {}, "Propriété 99 inconnue dans une modification des paramètres TParametresGrille"},
      {"absente", 0, {}, "Valeur \"\" absente de la modification 0 des paramètres TParametresGrille"},
      {"type", 0, Valeurs({P::ParametreInteger({}, 2)}),
       "Valeur \"\" de type incorrect dans la modification 0 des paramètres TParametresGrille"},
      {"premier jour 0", 4, Valeurs({P::ParametreCardinal({}, 0)})},
      {"premier jour 8", 4, Valeurs({P::ParametreCardinal({}, 8)})},
      {"places par jour", 1, Valeurs({P::ParametreCardinal({}, 1000)})},
      {"duree", 2, Valeurs({P::ParametreReal({}, std::numeric_limits<double>::quiet_NaN())})},
      {"service", 9,
       Valeurs({P::ParametreCardinal("NS", 4), P::ParametreCardinal("SE", 1), P::ParametreCardinal("JO", 0),
                P::ParametreCardinal("VA", 1)}),
       "Valeur \"NS\" hors limites dans la modification 9 des paramètres TParametresGrille"},
      {"semaine 0", 9,
       Valeurs({P::ParametreCardinal("NS", 0), P::ParametreCardinal("SE", 0), P::ParametreCardinal("JO", 0),
                P::ParametreCardinal("VA", 1)})},
      {"jour 7", 17, Valeurs({P::ParametreCardinal("JO", 7), P::ParametreBooleen("VA", true)})},
      {"interclasse 0", 18, Valeurs({P::ParametreCardinal("IN", 0), P::ParametreBooleen("AC", true)})},
      {"place 256", 19, Valeurs({P::ParametreCardinal("IN", 1), P::ParametreInteger("PL", 256)})},
      {"demi-journee 2", 20,
       Valeurs({P::ParametreCardinal("ND", 2), P::ParametreCardinal("NJ", 0), P::ParametreBooleen("VA", true)})},
      {"jour ouvre de type", 23, Valeurs({P::ParametreCardinal("JO1", 1)})},
  };
  for (const auto& c : cas) {
    TParametresGrille g;
    VerifierRefus(c, g, [](const TParametresGrille& x) { return Etat(x); });
  }
  // Retired numbers are still accepted, and change nothing.
  TParametresGrille g;
  g.AppliquerModification(3, {});
  g.AppliquerModification(8, {});
  EXPECT_TRUE(Etat(g) == Etat(TParametresGrille()));
  // Setters called with an index out of range refuse it too.
  EXPECT_THROW(g.ModifierDemiPensionServiceActif(4, true), EModificationParametresIncorrecte);
  EXPECT_THROW(g.ModifierPremierJourSemaine(0), EModificationParametresIncorrecte);
}

} // namespace
} // namespace kol
