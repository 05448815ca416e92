// Which pillars a class works on and which a level step holds, in a new school's base.
#include "data/tables/TableBri_Classe.h"
#include "data/tables/TableBri_Niveau.h"
#include "data/tables/TableBri_PilierDeCompetence.h"
#include "data/tables/assessment/TableBri_Palier.h"
#include "data/tables/assessment/TableBri_RelationClassePilierDeCompetence.h"
#include "data/tables/assessment/TableBri_RelationPalierPilierDeCompetence.h"
#include "data/testing/NouvelleBaseEssai.h"
#include <gtest/gtest.h>

namespace kol::data_test {

namespace {

using TListe = std::vector<uint32_t>;

// Steps "P1" to "P5" numbered in the reverse of their order, the common base's pillars of "LVE-A2" and "MATH", a
// pillar of the school's own, and classes of two levels.
class PiliersDesPaliers : public ::testing::Test {
protected:
  PiliersDesPaliers()
  {
    for (int32_t i = 5; i >= 1; --i) {
      TypePalier p;
      p.Code = QStringLiteral("P%1").arg(i);
      p.Libelle = QStringLiteral("Palier ") + p.Code;
      p.Ordre = i;
      palier[i] = base->XiPalier->CreerArticle(p);
    }
    lve = Pilier(TypeOrigineCreationPilier::OCPIL_LVE_A2, "LVE-A2", 1);
    math = Pilier(TypeOrigineCreationPilier::OCPIL_MATH, "MATH", 2);
    perso = Pilier(TypeOrigineCreationPilier::OCPIL_Utilisateur, "PERSO", 3);
    const TListe niveaux = base->XiNiveau->ListeNumeros();
    niveauA = niveaux.at(0);
    niveauB = niveaux.at(1);
    classeA1 = CreerClasseEssai(*base, "A1", true, niveauA);
    classeA2 = CreerClasseEssai(*base, "A2", true, niveauA);
    classeB = CreerClasseEssai(*base, "B", true, niveauB);
  }
  uint32_t Pilier(TypeOrigineCreationPilier AOrigine, const QString& ACode, int32_t AOrdre)
  {
    TypePilierDeCompetence p;
    p.OrigineCreation = AOrigine;
    p.Code = ACode;
    p.Libelle = ACode;
    p.Ordre = AOrdre;
    return base->XiPilierDeCompetence->CreerArticle(p);
  }
  uint32_t Classe(uint32_t AClasse, uint32_t APilier, uint32_t APalier)
  {
    TypeRelationClassePilierDeCompetence r;
    r.NumeroClasse = AClasse;
    r.NumeroPilierDeCompetence = APilier;
    r.NumeroPalier = APalier;
    return classes.CreerArticle(r);
  }
  uint32_t Palier(uint32_t APalier, uint32_t APilier, int32_t AOrdre, const QString& ACodeNOTANET = {},
                  bool ALectureSeule = false, bool ADepuisXML = false)
  {
    TypeRelationPalierPilierDeCompetence r;
    r.NumeroPalier = APalier;
    r.NumeroPilierDeCompetence = APilier;
    r.OrdreDansPalier = AOrdre;
    r.CodeNOTANET = ACodeNOTANET;
    r.LectureSeule = ALectureSeule;
    r.DepuisXML = ADepuisXML;
    return paliers.CreerArticle(r);
  }

  std::unique_ptr<TBaseXiKol> base = NouvelleBaseEcole();
  TXiRelationClassePilierDeCompetence& classes = *base->XiRelationClassePilierDeCompetence;
  TXiRelationPalierPilierDeCompetence& paliers = *base->XiRelationPalierPilierDeCompetence;
  uint32_t palier[6] = {};
  uint32_t lve = 0, math = 0, perso = 0;
  uint32_t niveauA = 0, niveauB = 0;
  uint32_t classeA1 = 0, classeA2 = 0, classeB = 0;
};

TEST_F(PiliersDesPaliers, UneClasseTientUnPilierUneFoisParPalier)
{
  const uint32_t mathP3 = Classe(classeA1, math, palier[3]);
  const uint32_t mathP4 = Classe(classeA1, math, palier[4]);
  EXPECT_THROW(Classe(classeA1, math, palier[3]), EExceptionCreationImpossible);
  EXPECT_THROW(Classe(classeA1, 0, palier[3]), EExceptionReferencementInvalide);
  EXPECT_EQ(classes.NumeroRelation(classeA1, math, palier[4]), mathP4);
  // by step number, which runs against the steps' order here
  EXPECT_EQ(classes.RelationsDeLaClasseEtPilier(classeA1, math), (TListe{mathP4, mathP3}));
  EXPECT_EQ(classes.PaliersDeLaClasseEtPilier(classeA1, math), (TListe{palier[4], palier[3]}));
  EXPECT_EQ(classes.PiliersDeLaClasse(classeA1), TListe{math}) << "without repeats";
  EXPECT_TRUE(classes.ClasseARelationPalier(classeA1, palier[4]));
  EXPECT_FALSE(classes.ClasseARelationPalier(classeA2, palier[4]));
  EXPECT_EQ(classes.PilierDeLaRelation(99), 0u);
}

TEST_F(PiliersDesPaliers, PiliersDeLaClasseDansLOrdreDesPiliers)
{
  Classe(classeA1, perso, palier[3]);
  Classe(classeA1, math, palier[3]);
  const uint32_t lveA1 = Classe(classeA1, lve, palier[4]);
  EXPECT_EQ(classes.PiliersDeLaClasseOrdonnes(classeA1, true), (TListe{lve, math, perso}));
  EXPECT_EQ(classes.PiliersDeLaClasseOrdonnes(classeA1, false), (TListe{lve, math}));
  EXPECT_EQ(classes.PiliersUtilisateurDeLaClasse(classeA1), TListe{perso});
  EXPECT_EQ(classes.PiliersDeLaClasseEtPalier(classeA1, palier[3]).size(), 2u);
  EXPECT_EQ(classes.RelationsLVEA2DeLaClasse(classeA1), TListe{lveA1});
  EXPECT_TRUE(classes.ClasseAPilierUtilisateur(classeA1));
  EXPECT_FALSE(classes.ClasseAPilierUtilisateur(classeA2));
}

TEST_F(PiliersDesPaliers, NiveauxEtClassesDuPalierSelonLesPiliers)
{
  Classe(classeA1, math, palier[3]);
  Classe(classeA2, perso, palier[3]);
  Classe(classeB, perso, palier[3]);
  struct Cas {
    int32_t Filtre;
    TListe Niveaux;
    TListe ClassesDuNiveauA;
  };
  for (const Cas& c : {Cas{0, {niveauA, niveauB}, {classeA1, classeA2}}, Cas{1, {niveauA}, {classeA1}},
                       Cas{2, {niveauA, niveauB}, {classeA2}}, Cas{3, {}, {}}}) {
    EXPECT_EQ(classes.NiveauxDuPalier(palier[3], c.Filtre), c.Niveaux) << c.Filtre;
    EXPECT_EQ(classes.ClassesDuNiveauAvecPalier(palier[3], niveauA, c.Filtre), c.ClassesDuNiveauA) << c.Filtre;
  }
  EXPECT_TRUE(classes.PalierAPilierUtilisateur(palier[3]));
  EXPECT_TRUE(classes.PalierAPilierPredefini(palier[3]));
  EXPECT_FALSE(classes.PalierAPilierPredefini(palier[4]));
}

TEST_F(PiliersDesPaliers, ClassesDesTroisPremiersPaliersUneFois)
{
  for (int32_t p = 1; p <= 3; ++p) Classe(classeB, math, palier[p]);
  Classe(classeA1, lve, palier[2]);
  Classe(classeA2, lve, palier[4]);
  EXPECT_TRUE(classes.ClassesDesPaliers1A3().EgalTableau({classeA1, classeB}));
  EXPECT_TRUE(classes.ClassesDuPalier(palier[4]).EgalTableau({classeA2}));
  EXPECT_EQ(classes.ClassesDuPilier(math), TListe{classeB});
}

TEST_F(PiliersDesPaliers, OrdreDesPiliersDansUnPalier)
{
  EXPECT_EQ(paliers.ProchainOrdreDansPalier(palier[3]), 1);
  const uint32_t mathP3 = Palier(palier[3], math, 5, "", true);
  const uint32_t lveP3 = Palier(palier[3], lve, 2, "LV");
  EXPECT_THROW(Palier(palier[3], perso, 5), EExceptionCreationImpossible) << "an order taken in that step";
  EXPECT_THROW(Palier(palier[3], math, 7), EExceptionCreationImpossible) << "the pillar is in that step already";
  const uint32_t mathP4 = Palier(palier[4], math, 5, "", true, true);
  EXPECT_EQ(paliers.RelationsDuPalier(palier[3]), (TListe{lveP3, mathP3}));
  EXPECT_EQ(paliers.PiliersDuPalierParOrdre(palier[3]), (TListe{lve, math}));
  EXPECT_EQ(paliers.ProchainOrdreDansPalier(palier[3]), 6);
  EXPECT_EQ(paliers.NumeroParPalierEtOrdre(palier[3], 2), lveP3);
  EXPECT_EQ(paliers.OrdreDansPalierDeLaRelation(palier[3], math), 5);
  EXPECT_EQ(paliers.OrdreDansPalierDeLaRelation(palier[5], math), -1) << "not linked";
  EXPECT_EQ(paliers.PiliersEnLectureSeuleDuPalier(palier[3]), TListe{math});
  EXPECT_TRUE(paliers.EstEnLectureSeule(palier[4], math));
  EXPECT_FALSE(paliers.EstEnLectureSeule(palier[5], math));
  EXPECT_TRUE(paliers.RelationsLectureSeuleDepuisXML().EgalTableau({mathP4}));
  // the steps' numbers run against their order
  EXPECT_EQ(paliers.PaliersDuPilier(math), (TListe{palier[4], palier[3]}));
  EXPECT_EQ(paliers.PaliersDuPilierParOrdre(math), (TListe{palier[3], palier[4]}));
}

TEST_F(PiliersDesPaliers, CodesEtIdentifiantsDesRelations)
{
  const uint32_t sansCode = Palier(palier[3], math, 1);
  const uint32_t lveP3 = Palier(palier[3], lve, 2, "LV");
  Palier(palier[4], math, 1);
  EXPECT_EQ(paliers.NumeroParCodeNOTANET(""), sansCode) << "the first relation without a code";
  EXPECT_EQ(paliers.NumeroParCodeNOTANET("LV"), lveP3);
  EXPECT_EQ(paliers.NumeroParCodeNOTANET("XX"), 0u);
  TypeRelationPalierPilierDeCompetence r;
  paliers.LireArticle(lveP3, r);
  r.IdLPC = QStringLiteral("lpc");
  paliers.ModifierArticle(lveP3, r);
  EXPECT_EQ(paliers.NumeroParIdLPC("lpc"), lveP3);
  EXPECT_EQ(paliers.NumeroParIdLPC(""), 0u);
  r.Ident = 0;
  r.NumeroPalier = palier[5];
  EXPECT_THROW(paliers.CreerArticle(r), EExceptionCreationImpossible) << "an identifier used once";
}

TEST_F(PiliersDesPaliers, RelationsDuSocleQuiExistent)
{
  const uint32_t lveP3 = Palier(palier[3], lve, 1);
  const uint32_t mathP3 = Palier(palier[3], math, 2);
  Palier(palier[3], perso, 3);
  const uint32_t lveP5 = Palier(palier[5], lve, 1);
  Palier(palier[4], math, 1);
  EXPECT_TRUE(paliers.RelationsPalier3DuSocle().EgalTableau({lveP3, mathP3}));
  EXPECT_TRUE(paliers.RelationsPalier4EtLVEA2Palier5().EgalTableau({lveP5}));
}

} // namespace

} // namespace kol::data_test
