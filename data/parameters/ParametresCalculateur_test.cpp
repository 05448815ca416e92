#include "data/parameters/ParametresCalculateur.h"
#include "data/parameters/ParametresGrille.h"
#include "data/testing/CycleParametres.h"
#include <gtest/gtest.h>
#include <memory>

namespace kol {
namespace {

using namespace data_test;
using PC = TParametresCalculateur;
using enum TypeGenreOption;
using enum TypeDiagnostic;
using MD = TMethodesDiagnosticsANePasAppliquer;

class Calculateur : public ::testing::Test {
protected:
  TParametresGrille grille;
  std::unique_ptr<PC> Nouveau() { return std::make_unique<PC>(&grille); }
};

TEST_F(Calculateur, Defauts)
{
  grille.ModifierSequencesParJour(8);
  PC p(&grille);
  const TypeParametresSelonPays pays = ParametresSelonPaysParDefaut();
  EXPECT_EQ(p.OptionCalcul(DemiHeureStupide), 0);
  EXPECT_EQ(p.OptionCalcul(Regroupement), pays.OptionsCalculDef[Regroupement]);
  EXPECT_EQ(p.OptionCalcul(TrouQuinzaine), -30);
  EXPECT_EQ(p.InfosPoids(), (TypeInfosPoids{80, 0, 0, 0}));
  EXPECT_TRUE(p.RepartitionServicesDP());
  EXPECT_EQ(p.RegroupementRencontres(), TypeRegroupementRencontre{TypeElementRegroupementRencontre::rrResponsables});
  EXPECT_TRUE(p.IndispANePasAppliquer().EstVide());
  const TypeListePrioOptim attendue{TypeChoixOptim::tcoDJLibres, TypeChoixOptim::tcoTrous, TypeChoixOptim::tcoIsoles};
  EXPECT_EQ(p.PrioritesOptimisation()[TypeTypeOptim::ttoProfs], attendue);
  EXPECT_EQ(p.PrioritesOptimisation()[TypeTypeOptim::ttoClasses], attendue);
  EXPECT_EQ(p.EtalerCoursSurSemaine_Optim(), pays.EtalerCoursSurSemaineDef);

  // A new base's weight of DemiHeureStupide is 0 already: nothing to do.
  TPersistanceParametresEnregistree envoi(&p);
  p.ModifierOptionCalcul(DemiHeureStupide, 0);
  EXPECT_EQ(envoi.AvantModifications, 0);
  EXPECT_TRUE(envoi.Modifications.empty());
}

TEST_F(Calculateur, Vocabulaire)
{
  const QStringList v{QString()};
  TypeAssouplissement assouplissement;
  assouplissement.Actif = true;
  assouplissement.NbViolations = 200;
  assouplissement.Seuil2 = -3;
  VerifierVocabulaire<PC>(
      {
          {{"OptionCalcul", [](PC& p) { p.ModifierOptionCalcul(TrouQuinzaine, -31); }, 0, {"GR", "VL"}},
           {"GR|Cardinal|10", "VL|Integer|-31"}},
          {{"OptionMultiCalcul", [](PC& p) { p.ModifierOptionMultiCalcul(9, 1, 0, 5); }, 1, {"CR", "DB", "FN"}},
           {"CR|Integer|9", "DB|Integer|1", "FN|Integer|5"}},
          {{"OptionMultiCalcul pas seul", [](PC& p) { p.ModifierOptionMultiCalcul(0, 0, 2, 0); }, 1, {"CR", "PS"}},
           {"CR|Integer|0", "PS|Integer|2"}},
          {{"RegrouperAutourDemiPension", [](PC& p) { p.ModifierRegrouperAutourDemiPension(true); }, 2, v},
           {"|Booleen|True"}},
          {{"OptionsCalculQuinzaines",
            [](PC& p) {
              p.ModifierOptionsCalculQuinzaines({TypeOptionCalculQuinzaines::oqRepartirQuinzaineMemeMatiere,
                                                 TypeOptionCalculQuinzaines::oqMaxHoraireClasseStrictChaqueQuinzaine});
            },
            3, v},
           {"|Cardinal|9"}},
          {{"InfosPoids",
            [](PC& p) {
              p.ModifierInfosPoids({100, 0, 7, 0});
            },
            5,
            {"JR"}},
           {"JR|Cardinal|7"}},
          {{"JourneesAIgnorer", [](PC& p) { p.ModifierJourneesAIgnorer({0x41}); }, 6, v}, {"|Cardinal|65"}},
          {{"RepartitionServicesDP", [](PC& p) { p.ModifierRepartitionServicesDP(false); }, 7, v}, {"|Booleen|False"}},
          {{"RegroupementRencontres",
            [](PC& p) { p.ModifierRegroupementRencontres({TypeElementRegroupementRencontre::rrProfs}); }, 8, v},
           {"|Cardinal|1"}},
          {{"MaxContraintesParRessource", [](PC& p) { p.ModifierMaxContraintesParRessource(12); }, 9, v},
           {"|Cardinal|12"}},
          {{"IndispANePasAppliquer",
            [](PC& p) {
              p.ModifierIndispANePasAppliquer({DiagRecreation, DiagIndisponibiliteSoupleProf});
            },
            10, v},
           {"|Int64|18"}},
          {{"Assouplissement",
            [&](PC& p) {
              p.ModifierAssouplissement(TypeGenreAssouplissement::aspJoursEcourtesGarantisClasse, assouplissement);
            },
            11,
            {"GR", "AC", "NB", "S2"}},
           {"GR|Cardinal|10", "AC|Booleen|True", "NB|Integer|200", "S2|Integer|-3"}},
          {{"ViolationsActives", [](PC& p) { p.ModifierViolationsActives(true); }, 12, v}, {"|Booleen|True"}},
          {{"EtalerCoursSurSemaine_Optim", [](PC& p) { p.ModifierEtalerCoursSurSemaine_Optim(true); }, 13, v},
           {"|Booleen|True"}},
          {{"AutoriserDepassementSeuils", [](PC& p) { p.ModifierAutoriserDepassementSeuils(true); }, 14, v},
           {"|Booleen|True"}},
          {{"PrioritesOptimisation",
            [](PC& p) {
              p.ModifierPrioritesOptimisation(
                  TypeTypeOptim::ttoClasses,
                  {TypeChoixOptim::tcoDJLibres, TypeChoixOptim::tcoAucun, TypeChoixOptim::tcoTrous});
            },
            15,
            {"GO", "P2", "P3"}},
           {"GO|Integer|1", "P2|Integer|3", "P3|Integer|1"}},
      },
      [this] { return Nouveau(); });
}

TEST_F(Calculateur, EntreesPartiellesRecues)
{
  using B = TParametresBase;
  PC p(&grille);
  // the third priority of the classes alone
  p.AppliquerModification(15, Valeurs({B::ParametreInteger("GO", 1), B::ParametreInteger("P3", 0)}));
  EXPECT_EQ(p.PrioritesOptimisation()[TypeTypeOptim::ttoClasses],
            (TypeListePrioOptim{TypeChoixOptim::tcoDJLibres, TypeChoixOptim::tcoTrous, TypeChoixOptim::tcoDJLibres}));
  EXPECT_EQ(p.PrioritesOptimisation()[TypeTypeOptim::ttoProfs][2], TypeChoixOptim::tcoIsoles);

  p.ModifierOptionMultiCalcul(4, 1, 2, 3);
  p.AppliquerModification(1, Valeurs({B::ParametreInteger("CR", 4), B::ParametreInteger("FN", 30)}));
  EXPECT_EQ(p.OptionsMultiCalcul()[4], (TypeOptionMultiCalcul{1, 30, 2}));

  // seuils travel as Integers and land in their signed bytes
  p.AppliquerModification(11, Valeurs({B::ParametreCardinal("GR", 0), B::ParametreInteger("S1", -128)}));
  EXPECT_EQ(p.Assouplissements()[TypeGenreAssouplissement::aspMaxHoraireProf].Seuil1, -128);

  // property 4 names nothing
  EXPECT_THROW(p.AppliquerModification(4, Valeurs({B::ParametreBooleen({}, true)})), EModificationParametresIncorrecte);
}

TEST_F(Calculateur, DiagnosticsEnMasque)
{
  EXPECT_EQ(MD::EnsembleEnInt64({DiagRecreation, DiagOccupe}), 16);
  EXPECT_EQ(MD::Int64EnEnsemble(48), TypeDiagnostics{DiagRecreation});
  EXPECT_FALSE(MD::CheckValue(48));
  EXPECT_TRUE(MD::CheckValue(31));
  EXPECT_EQ(MD::EnsembleEnInt64(MD::Int64EnEnsemble(31)), 31);
  EXPECT_EQ(MD::Int64EnEnsemble(1), TypeDiagnostics{DiagIndisponibiliteSoupleClasse});

  // A diagnostic the mask cannot carry is not kept: the base holds what the others receive.
  PC a(&grille), b(&grille);
  TPersistanceParametresEnregistree envoi(&a);
  a.ModifierIndispANePasAppliquer({DiagOccupe});
  EXPECT_TRUE(envoi.Modifications.empty());
  a.ModifierIndispANePasAppliquer({DiagOccupe, DiagIndisponibiliteSoupleCours});
  EXPECT_EQ(a.IndispANePasAppliquer(), TypeDiagnostics{DiagIndisponibiliteSoupleCours});
  envoi.Rejouer(b);
  EXPECT_EQ(b.IndispANePasAppliquer(), a.IndispANePasAppliquer());
}

TEST_F(Calculateur, EtalementDesCours)
{
  PC p(&grille);
  const TypeParametresSelonPays pays = ParametresSelonPaysParDefaut();
  TPersistanceParametresEnregistree envoi(&p);
  p.AppliquerEtalementCours(pays.OptionsSecondairesEtalementCours.EtatCoche);
  EXPECT_EQ(p.OptionCalcul(Regroupement), -10);
  EXPECT_EQ(p.OptionCalcul(JourneeLibre), -50);
  EXPECT_EQ(envoi.Modifications.size(), 2u);
  p.AppliquerEtalementCours(!pays.OptionsSecondairesEtalementCours.EtatCoche);
  EXPECT_EQ(p.OptionCalcul(Regroupement), pays.OptionsCalculDef[Regroupement]);
  EXPECT_EQ(p.OptionCalcul(JourneeLibre), pays.OptionsCalculDef[JourneeLibre]);
  EXPECT_EQ(envoi.Modifications.size(), 4u);
  // The eleven weights at once: one modification per weight that changed.
  TypeOptions options = p.OptionsCalcul();
  options[Esthetique] = 1;
  options[CoursImpair] = 2;
  p.ModifierOptionsCalcul(options);
  EXPECT_EQ(envoi.Modifications.size(), 6u);
  EXPECT_EQ(p.OptionsCalcul(), options);
}

TEST_F(Calculateur, ModificationsRecuesIncorrectes)
{
  using B = TParametresBase;
  const TCasRefus cas[] = {
      {"poids sans genre", 0, Valeurs({B::ParametreInteger("VL", 1)}),
       "Valeur \"GR\" absente de la modification 0 des paramètres TParametresCalculateur"},
      {"genre sans poids", 0, Valeurs({B::ParametreCardinal("GR", 1)})},
      {"genre d'option hors limites", 0, Valeurs({B::ParametreCardinal("GR", 11), B::ParametreInteger("VL", 1)}),
       "Valeur \"GR\" hors limites dans la modification 0 des paramètres TParametresCalculateur"},
      {"critere hors limites", 1, Valeurs({B::ParametreInteger("CR", 10), B::ParametreInteger("DB", 1)})},
      {"critere negatif", 1, Valeurs({B::ParametreInteger("CR", -1), B::ParametreInteger("DB", 1)})},
      {"critere absent", 1, Valeurs({B::ParametreInteger("DB", 1)})},
      {"quinzaine inconnue", 3, Valeurs({B::ParametreCardinal({}, 16)})},
      {"jour inconnu", 6, Valeurs({B::ParametreCardinal({}, 128)})},
      {"rencontre inconnue", 8, Valeurs({B::ParametreCardinal({}, 4)})},
      {"diagnostic non representable", 10, Valeurs({B::ParametreInt64({}, 32)})},
      {"diagnostics d'un autre type", 10, Valeurs({B::ParametreCardinal({}, 1)})},
      {"genre d'assouplissement hors limites", 11,
       Valeurs({B::ParametreCardinal("GR", 11), B::ParametreBooleen("AC", true)})},
      {"violations hors de l'octet", 11, Valeurs({B::ParametreCardinal("GR", 0), B::ParametreInteger("NB", 256)})},
      {"seuil hors de l'octet", 11, Valeurs({B::ParametreCardinal("GR", 0), B::ParametreInteger("S2", 128)})},
      {"genre d'optimisation hors limites", 15, Valeurs({B::ParametreInteger("GO", 2), B::ParametreInteger("P1", 0)})},
      {"choix hors limites", 15, Valeurs({B::ParametreInteger("GO", 0), B::ParametreInteger("P1", 4)})},
      {"propriete inconnue", 16, Valeurs({B::ParametreBooleen({}, true)})},
  };
  PC p(&grille);
  for (const auto& c : cas) VerifierRefus(c, p, [](const PC& x) { return data_test::Etat(x); });
}

} // namespace
} // namespace kol
