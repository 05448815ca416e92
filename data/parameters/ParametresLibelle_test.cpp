#include "data/parameters/ParametresLibelle.h"
#include "data/parameters/ModificationParametres.h"
#include "data/parameters/ParametresGrille.h"
#include "data/testing/CycleParametres.h"
#include <gtest/gtest.h>
#include <tuple>

namespace kol {
namespace {

using namespace data_test;
using Pos = TypePositionPlage;

auto Etat(const TParametresLibelle& p)
{
  return std::make_tuple(p.LibelleSemaineA(), p.LibelleSemaineB(), p.LibellesHoraires(), p.Sequences());
}

TDateTime Heure(int h, int m)
{
  return TDateTime((h * 60 + m) / 1440.0);
}

// A grid and its labels, put to their defaults.
struct Libelles {
  TParametresGrille grille;
  TParametresLibelle libelles{&grille};
  Libelles() { libelles.InitialiserValeursParDefaut(); }
};

TEST(ParametresLibelle, Defauts)
{
  Libelles l;
  const TParametresLibelle& p = l.libelles;
  EXPECT_EQ(p.LibelleSemaineA(), QStringLiteral("Q1"));
  EXPECT_EQ(p.LibelleSemaineB(), QStringLiteral("Q2"));
  ASSERT_EQ(p.LibellesHoraires()[0].size(), 21u);
  for (uint32_t i = 0; i <= 20; ++i) {
    SCOPED_TRACE(i);
    EXPECT_NEAR(p.HeureDuLibelle(Pos::H_Debut, i).Valeur, Heure(8, 30 * int(i)).Valeur, 1e-12);
    EXPECT_NEAR(p.HeureDuLibelle(Pos::H_Fin, i).Valeur, Heure(8, 30 + 30 * int(i)).Valeur, 1e-12);
    EXPECT_EQ(p.TexteDuLibelle(Pos::H_Debut, i), TParametresLibelle::TexteDeHeure(Heure(8, 30 * int(i))));
    for (TypeSortie s : {TypeSortie::Ecran, TypeSortie::Imprimante}) {
      EXPECT_EQ(p.OptionDuLibelle(Pos::H_Debut, i, s), i % 2 == 0);
      EXPECT_EQ(p.OptionDuLibelle(Pos::H_Fin, i, s), i % 2 == 1);
    }
  }
  EXPECT_EQ(p.TexteDuLibelle(Pos::H_Debut, 3), QStringLiteral("09h30"));
  ASSERT_EQ(p.Sequences().size(), 10u);
  EXPECT_EQ(p.TexteSequence(0), QStringLiteral("1"));
  EXPECT_EQ(p.TexteSequence(9), QStringLiteral("10"));
  EXPECT_TRUE(p.AffichageSequence(9, TypeSortie::Imprimante));
  // Past the end of the rows: neutral answers.
  EXPECT_EQ(p.HeureDuLibelle(Pos::H_Debut, 21), TDateTime());
  EXPECT_EQ(p.TexteDuLibelle(Pos::H_Fin, 21), QString());
  EXPECT_FALSE(p.OptionDuLibelle(Pos::H_Fin, 21, TypeSortie::Ecran));
  EXPECT_EQ(p.TexteSequence(10), QString());
  // Labels of places: the end of the day after its last place.
  EXPECT_EQ(p.LibelleHoraireDePlace(0), QStringLiteral("08h00"));
  EXPECT_EQ(p.LibelleHoraireDePlace(20), QStringLiteral("18h00"));
  EXPECT_EQ(p.LibelleHoraireFinDePlace(3), QStringLiteral("10h00"));
  EXPECT_EQ(p.LibelleHoraireFinDePlace(19), QStringLiteral("18h00"));
  EXPECT_EQ(p.LibelleHoraireFinDePlace(20), QStringLiteral("18h00"));

  // Filled from a time without sending: the same rows.
  Libelles autre;
  autre.libelles.ReinitialiserLibellesHoraires();
  autre.libelles.RemplirLibellesDepuisHeure(Heure(8, 0));
  EXPECT_TRUE(autre.libelles.LibellesHoraires() == p.LibellesHoraires());
}

TEST(ParametresLibelle, HeuresPleinesLApresMidi)
{
  TParametresGrille grille;
  grille.ModifierAvecHeuresPleinesApresMidi(true);
  grille.ModifierDemiPensionDebutFin(7, 9);
  TParametresLibelle p(&grille);
  p.InitialiserValeursParDefaut();
  for (uint32_t i = 0; i <= 20; ++i) {
    SCOPED_TRACE(i);
    const bool impaire = i % 2 == 1;
    EXPECT_EQ(p.OptionDuLibelle(Pos::H_Debut, i, TypeSortie::Ecran), i < 9 ? !impaire : impaire);
    if (i != 8) {
      EXPECT_EQ(p.OptionDuLibelle(Pos::H_Fin, i, TypeSortie::Imprimante), i < 9 ? impaire : !impaire);
    }
  }
  EXPECT_TRUE(p.OptionDuLibelle(Pos::H_Fin, 8, TypeSortie::Imprimante));
  EXPECT_FALSE(p.OptionDuLibelle(Pos::H_Fin, 8, TypeSortie::Ecran));
}

TEST(ParametresLibelle, DecalageDepuisLaSaisie)
{
  Libelles l;
  TParametresLibelle& p = l.libelles;
  TPersistanceParametresEnregistree envoi(&p);
  p.RemplirLibelleHeures(4, Pos::H_Debut, true, true, Heure(10, 15));
  for (uint32_t i = 0; i <= 20; ++i) {
    SCOPED_TRACE(i);
    const int decalage = i >= 4 ? 15 : 0;
    EXPECT_EQ(p.TexteDuLibelle(Pos::H_Debut, i), TParametresLibelle::TexteDeHeure(Heure(8, 30 * int(i) + decalage)));
    EXPECT_EQ(p.TexteDuLibelle(Pos::H_Fin, i), TParametresLibelle::TexteDeHeure(Heure(8, 30 * int(i) + 30 + decalage)));
  }
  ASSERT_FALSE(envoi.Modifications.empty());
  EXPECT_EQ(envoi.Modifications.back().Numero, 6);
  // No shift: nothing sent.
  const size_t avant = envoi.Modifications.size();
  p.RemplirLibelleHeures(4, Pos::H_Debut, true, true, Heure(10, 15));
  EXPECT_EQ(envoi.Modifications.size(), avant);
  // From the entry without carrying over: that entry only.
  p.RemplirLibelleHeures(2, Pos::H_Fin, false, true, Heure(9, 40));
  EXPECT_EQ(p.TexteDuLibelle(Pos::H_Fin, 2), QStringLiteral("09h40"));
  EXPECT_EQ(p.TexteDuLibelle(Pos::H_Debut, 3), QStringLiteral("09h30"));

  // Every change, replayed, gives the same labels with no echo.
  Libelles b;
  TPersistanceParametresEnregistree reception(&b.libelles);
  reception.Locale = true;
  envoi.Rejouer(b.libelles);
  EXPECT_TRUE(reception.Modifications.empty());
  EXPECT_TRUE(Etat(b.libelles) == Etat(p));
}

TEST(ParametresLibelle, OperationsRejouees)
{
  Libelles a, b;
  TPersistanceParametresEnregistree envoi(&a.libelles);
  a.libelles.ModifierStrSequence(1, QStringLiteral("M2"));
  a.libelles.ReinitialiserLibellesHoraires();
  a.libelles.RemplirLibelleHeures(0, Pos::H_Debut, false, false, Heure(7, 45));
  a.libelles.RemplirSequencesParDefaut();
  a.libelles.ModifierStrLibelleHoraire(Pos::H_Fin, 20, QStringLiteral("fin"));
  TPersistanceParametresEnregistree reception(&b.libelles);
  reception.Locale = true;
  envoi.Rejouer(b.libelles);
  EXPECT_TRUE(reception.Modifications.empty());
  EXPECT_TRUE(Etat(b.libelles) == Etat(a.libelles));
  EXPECT_EQ(b.libelles.TexteDuLibelle(Pos::H_Debut, 1), QStringLiteral("08h15"));
  EXPECT_EQ(b.libelles.TexteSequence(1), QStringLiteral("2"));

  // Sequences given whole: as many as the grid's, nothing sent.
  const size_t avant = envoi.Modifications.size();
  a.libelles.AffecterSequences({{QStringLiteral("A"), {true, false}}});
  EXPECT_EQ(envoi.Modifications.size(), avant);
  ASSERT_EQ(a.libelles.Sequences().size(), 10u);
  EXPECT_EQ(a.libelles.TexteSequence(0), QStringLiteral("A"));
  EXPECT_EQ(a.libelles.TexteSequence(1), QString());
}

TEST(ParametresLibelle, CycleDesModifications)
{
  using C = TCasModification<TParametresLibelle>;
  const C cas[] = {
      {"SemaineA", [](auto& p) { p.ModifierLibelleSemaineA(QStringLiteral("S1")); }, 0, {QString()}},
      {"SemaineB", [](auto& p) { p.ModifierLibelleSemaineB(QStringLiteral("S2")); }, 1, {QString()}},
      {"Heure",
       [](auto& p) { p.ModifierHeureLibelleHoraire(Pos::H_Fin, 3, Heure(11, 0)); },
       4,
       {"HORAIREPOS", "HORAIREPLACE", "HORAIREHEURE"}},
      {"Affichage",
       [](auto& p) { p.ModifierAfficherHeureLibelleHoraire(Pos::H_Debut, 1, TypeSortie::Imprimante, true); },
       5,
       {"HORAIREPOS", "HORAIREPLACE", "HORAIRESORTIE", "HORAIREVISIBLE"}},
      {"Texte",
       [](auto& p) { p.ModifierStrLibelleHoraire(Pos::H_Debut, 2, QStringLiteral("9 h")); },
       7,
       {"HORAIREPOS", "HORAIREPLACE", "HORAIRESTRHEURE"}},
      {"Sequence", [](auto& p) { p.ModifierStrSequence(0, QStringLiteral("M1")); }, 8, {"PL", "ST"}},
      {"AffichageSequence",
       [](auto& p) { p.ModifierAffichageSequence(9, TypeSortie::Ecran, false); },
       9,
       {"PL", "TS", "AF"}},
  };
  for (const C& c : cas) {
    Libelles a, b;
    VerifierCycle(c, a.libelles, b.libelles, [](const TParametresLibelle& p) { return Etat(p); });
  }
}

TEST(ParametresLibelle, TextesDHeures)
{
  const struct {
    const char* texte;
    TDateTime heure;
  } heures[] = {
      {"8h30", Heure(8, 30)}, {"14h", Heure(14, 0)},     {"abc", {}},  {"", {}},     {" 9 h 05", Heure(9, 5)},
      {"7", Heure(7, 0)},     {"25h00", TDateTime(1.0)}, {"8h75", {}}, {"8hxx", {}}, {"-1h00", TDateTime(1.0)}};
  for (const auto& h : heures)
    EXPECT_EQ(TParametresLibelle::HeureDeTexte(QString::fromUtf8(h.texte)), h.heure) << h.texte;

  const struct {
    const char *avant, *apres;
  } normalises[] = {{"8h30", "08h30"}, {"08:30", "08h30"}, {"08h30", "08h30"}, {"830", "830"}, {"8:30", "08h30"}};
  for (const auto& n : normalises) {
    QString t = QString::fromUtf8(n.avant);
    TParametresLibelle::NormaliserTexteHeure(t);
    EXPECT_EQ(t, QString::fromUtf8(n.apres)) << n.avant;
  }
  EXPECT_EQ(TParametresLibelle::TexteDeHeure(Heure(8, 0)), QStringLiteral("08h00"));
  EXPECT_EQ(TParametresLibelle::TexteDeHeure(TDateTime(1.0 / 3 + 7 / 48.0)), QStringLiteral("11h30"));
  EXPECT_EQ(TParametresLibelle::TexteDeHeure(TDateTime(41520.75)), QStringLiteral("18h00"));
}

TEST(ParametresLibelle, ModificationsRecuesIncorrectes)
{
  using P = TParametresBase;
  const TCasRefus cas[] = {
      {"inconnue", 11, {}},
      {"place 21", 4,
       Valeurs({P::ParametreCardinal("HORAIREPOS", 0), P::ParametreCardinal("HORAIREPLACE", 21),
                P::ParametreDateTime("HORAIREHEURE", TDateTime(0.5))})},
      {"position 2", 7,
       Valeurs({P::ParametreCardinal("HORAIREPOS", 2), P::ParametreCardinal("HORAIREPLACE", 0),
                P::ParametreString("HORAIRESTRHEURE", "x")})},
      {"heure absente", 4, Valeurs({P::ParametreCardinal("HORAIREPOS", 0), P::ParametreCardinal("HORAIREPLACE", 1)})},
      {"sortie 2", 5,
       Valeurs({P::ParametreCardinal("HORAIREPOS", 0), P::ParametreCardinal("HORAIREPLACE", 1),
                P::ParametreCardinal("HORAIRESORTIE", 2), P::ParametreBooleen("HORAIREVISIBLE", true)})},
      {"remplir place 40", 6,
       Valeurs({P::ParametreCardinal("HORAIREPLACE", 40), P::ParametreCardinal("HORAIREPOS", 0),
                P::ParametreBooleen("HORAIREREPERCUTER", true), P::ParametreBooleen("HORAIREDEPUISSAISIE", true),
                P::ParametreDateTime("HORAIREHEURE", TDateTime(0.5))})},
      {"sequence 10", 8, Valeurs({P::ParametreCardinal("PL", 10), P::ParametreString("ST", "x")})},
      {"texte de type", 0, Valeurs({P::ParametreInteger({}, 1)})},
  };
  for (const auto& c : cas) {
    Libelles l;
    VerifierRefus(c, l.libelles, [](const TParametresLibelle& p) { return Etat(p); });
  }
  Libelles l;
  l.libelles.AppliquerModification(2, {});
  EXPECT_THROW(l.libelles.ModifierStrSequence(10, QStringLiteral("x")), EModificationParametresIncorrecte);
  EXPECT_THROW(l.libelles.ModifierHeureLibelleHoraire(Pos::H_Fin, 21, {}), EModificationParametresIncorrecte);
}

} // namespace
} // namespace kol
