// The competence framework in a new school's base: level steps, pillar elements and competences.
#include "data/tables/TableBri_PilierDeCompetence.h"
#include "data/tables/assessment/TableBri_AvisChefDEtablissement.h"
#include "data/tables/assessment/TableBri_Competence.h"
#include "data/tables/assessment/TableBri_InfosBrevetEleve.h"
#include "data/tables/assessment/TableBri_ElementPilierDeCompetence.h"
#include "data/tables/assessment/TableBri_NiveauDAcquisition.h"
#include "data/tables/assessment/TableBri_Palier.h"
#include "data/tables/assessment/TableBri_ProfesseurHistorique.h"
#include "data/tables/assessment/TableBri_RelationEleveCompetence.h"
#include "data/tables/assessment/TableBri_RelationEleveElementPilier.h"
#include "data/tables/assessment/TableBri_RelationElevePilierDeCompetence.h"
#include "data/tables/assessment/TableBri_RelationEleveSousItem.h"
#include "data/tables/assessment/TableBri_SousItem.h"
#include "data/tables/TableBri_Eleve.h"
#include "data/testing/NouvelleBaseEssai.h"
#include <gtest/gtest.h>

namespace kol::data_test {

namespace {

class CadreCompetences : public ::testing::Test {
protected:
  // The tests build their own scale of acquisition levels, without the predefined ones of a new base.
  CadreCompetences() { base->XiNiveauDAcquisition->Vider(); }

  uint32_t Palier(const QString& ACode, int32_t AOrdre, const QString& AIdLPC = {}, bool ADepuisXML = false)
  {
    TypePalier p;
    p.Libelle = QStringLiteral("Palier ") + ACode;
    p.Code = ACode;
    p.Ordre = AOrdre;
    p.IdLPC = AIdLPC;
    p.DepuisXML = ADepuisXML;
    return paliers.CreerArticle(p);
  }
  uint32_t Element(uint32_t APilier, uint32_t APalier, int32_t AOrdre)
  {
    TypeElementPilierDeCompetence e;
    e.NumeroPilierDeCompetence = APilier;
    e.NumeroPalier = APalier;
    e.Ordre = AOrdre;
    e.CodeReference = QStringLiteral("E%1").arg(AOrdre);
    return elements.CreerArticle(e);
  }
  uint32_t Competence(uint32_t AElement, int32_t AOrdre, const QString& ACode, const QString& AIdLPC = {})
  {
    TypeCompetence c;
    c.NumeroElementPilierDeCompetence = AElement;
    c.Ordre = AOrdre;
    c.CodeReference = ACode;
    c.IdCompetence = TXiCompetence::NouvelIdCompetence();
    c.IdLPC = AIdLPC;
    return competences.CreerArticle(c);
  }
  uint32_t Pilier(const QString& ACode, int32_t AOrdre)
  {
    TypePilierDeCompetence p;
    p.Code = ACode;
    p.Ordre = AOrdre;
    return base->XiPilierDeCompetence->CreerArticle(p);
  }

  std::unique_ptr<TBaseXiKol> base = NouvelleBaseEcole();
  TXiPalier& paliers = *base->XiPalier;
  TXiElementPilierDeCompetence& elements = *base->XiElementPilierDeCompetence;
  TXiCompetence& competences = *base->XiCompetence;
};

TEST_F(CadreCompetences, PaliersUniquesEtCodesConnus)
{
  EXPECT_EQ(paliers.OrdreMax(), 0);
  EXPECT_EQ(paliers.LibelleParDefaut(), "Palier1");
  const uint32_t p3 = Palier("P3", 3, "lpc-3", true);
  const uint32_t pp = Palier("PP", 9, {}, true);
  const uint32_t p1 = Palier("P1", 1);
  EXPECT_EQ(paliers.LibelleParDefaut(), "Palier4");
  EXPECT_THROW(Palier("P3", 4), EExceptionCreationImpossible);
  EXPECT_THROW(Palier("P4", 3), EExceptionCreationImpossible);
  EXPECT_THROW(Palier("P5", 5, "lpc-3"), EExceptionCreationImpossible);
  TypePalier memeLibelle;
  memeLibelle.Libelle = QStringLiteral("Palier P1");
  memeLibelle.Code = QStringLiteral("P6");
  memeLibelle.Ordre = 6;
  EXPECT_THROW(paliers.CreerArticle(memeLibelle), EExceptionCreationImpossible);

  EXPECT_EQ(paliers.NumeroParIdLPC(""), 0u) << "two steps without an identifier must not answer";
  EXPECT_EQ(paliers.NumeroParIdLPC("lpc-3"), p3);
  EXPECT_EQ(paliers.NumeroPalier3(), p3);
  EXPECT_EQ(paliers.NumeroPalier2(), 0u);
  EXPECT_TRUE(paliers.EstPalier1A3(p1));
  EXPECT_FALSE(paliers.EstPalier2A4(p1));
  EXPECT_FALSE(paliers.EstPalier2(0)) << "a missing step is no step";
  EXPECT_EQ(paliers.NumerosParOrdre(), (std::vector<uint32_t>{p1, p3, pp}));
  EXPECT_EQ(paliers.OrdreMax(), 9);
  EXPECT_EQ(paliers.CodeDuPalier(99), "");

  EXPECT_FALSE(paliers.EstEditable(p3)) << "read from the reference file";
  EXPECT_TRUE(paliers.EstEditable(pp));
  EXPECT_TRUE(paliers.EstEditable(p1));
  EXPECT_FALSE(paliers.EstEditable(99));
}

TEST_F(CadreCompetences, ElementsEtCompetencesDansLeurOrdre)
{
  const uint32_t pilier = Pilier("ZZ", 50);
  const uint32_t autrePilier = Pilier("YY", 51);
  const uint32_t p1 = Palier("P1", 1);
  const uint32_t p2 = Palier("P2", 2);
  const uint32_t e3 = Element(pilier, p1, 3);
  const uint32_t e1 = Element(pilier, p1, 1);
  const uint32_t autrePalier = Element(pilier, p2, 2);
  Element(autrePilier, p1, 2);
  EXPECT_THROW(Element(pilier, p1, 3), EExceptionCreationImpossible);
  EXPECT_EQ(elements.ElementsDuPilierEtPalier(pilier, p1), (std::vector<uint32_t>{e1, e3}));
  EXPECT_EQ(elements.ElementsDuPilierEtPalier(autrePilier, p2), std::vector<uint32_t>{});
  EXPECT_EQ(elements.OrdreMaxDuPilierEtPalier(pilier, p1), 3);
  EXPECT_EQ(elements.OrdreMaxDuPilierEtPalier(autrePilier, p2), 0);
  EXPECT_EQ(elements.NumeroParPilierPalierOrdre(pilier, p2, 2), autrePalier);
  EXPECT_EQ(elements.CodeReferenceParDefaut(pilier), QStringLiteral("ZZ.%1").arg(elements.CompteurIdent() + 1));
  EXPECT_THROW(elements.CodeReferenceParDefaut(999), EExceptionArticleInexistant);

  EXPECT_EQ(competences.OrdreMaxDeLElement(e1), 0);
  const uint32_t c2 = Competence(e1, 2, "A", "lpc-c");
  const uint32_t c1 = Competence(e1, 1, "B");
  const uint32_t c5 = Competence(e3, 5, "A");
  EXPECT_THROW(Competence(e1, 2, "C"), EExceptionCreationImpossible);
  EXPECT_NO_THROW(Competence(e3, 6, "A")) << "reference codes may repeat";
  EXPECT_EQ(competences.CompetencesDeLElement(e1), (std::vector<uint32_t>{c2, c1}));
  EXPECT_EQ(competences.CompetencesDeLElementParIndexPropre(e1), (std::vector<uint32_t>{c1, c2}));
  EXPECT_EQ(competences.CompetencesDuPilierEtPalier(pilier, p1).size(), 4u);
  EXPECT_EQ(competences.CompetencesDuPilierEtPalier(pilier, p1).front(), c1);
  EXPECT_EQ(competences.OrdreMaxDeLElement(e1), 2);
  EXPECT_EQ(competences.NumeroParIdLPC(""), 0u);
  EXPECT_EQ(competences.NumeroParIdLPC("lpc-c"), c2);
  EXPECT_EQ(competences.PilierDeLaCompetence(c5), pilier);
  EXPECT_EQ(competences.PalierDeLaCompetence(c5), p1);
  EXPECT_EQ(competences.PalierDeLaCompetence(0), 0u);
  TypeCompetence a, b;
  competences.LireArticleExistant(c2, a);
  EXPECT_EQ(competences.NumeroParIdCompetence(a.IdCompetence), c2);
  b = a;
  b.DepuisXML = !a.DepuisXML;
  EXPECT_TRUE(TXiCompetence::CompetencesEgales(a, b));
  b.IdLPC = "autre";
  EXPECT_TRUE(TXiCompetence::CompetencesDifferentes(a, b));

  EXPECT_TRUE(competences.ArticleSupprimable(c1));
  EXPECT_FALSE(competences.ArticleSupprimable(999));
  EXPECT_THROW(paliers.SupprimerArticle(p1), EExceptionReferencementArticleSurSuppression);
  EXPECT_THROW(elements.SupprimerArticle(e1), EExceptionReferencementArticleSurSuppression);
}

using enum TypeOrigineCreationNiveauDAcquisition;
using enum TypeGenreValidationCompetence;

TEST_F(CadreCompetences, NiveauxDAcquisitionParOrigine)
{
  TXiNiveauDAcquisition& niveaux = *base->XiNiveauDAcquisition;
  auto creer = [&](TypeOrigineCreationNiveauDAcquisition AOrigine, int32_t AOrdre, const QString& ALibelle,
                   TypeChoixValidationCompetence AActifPour = {}) {
    TypeNiveauDAcquisition n;
    niveaux.InitialiserEnregistrementType(n);
    n.OrigineCreation = AOrigine;
    n.Ordre = AOrdre;
    n.Libelle = ALibelle;
    n.ActifPour = AActifPour;
    return niveaux.CreerArticle(n);
  };
  TypeNiveauDAcquisition neuf;
  niveaux.InitialiserEnregistrementType(neuf);
  EXPECT_EQ(neuf.OrigineCreation, OCNDA_Utilisateur);
  EXPECT_TRUE(neuf.ActifPour.EstVide());
  EXPECT_TRUE(neuf.Modifiable);

  const uint32_t acquis = creer(OCNDA_Acquis, 2, "Acquis", {tGVC_Competence, tGVC_Item});
  const uint32_t expert = creer(OCNDA_Expert, 1, "Expert", {tGVC_Evaluation});
  const uint32_t nonEvalue = creer(OCNDA_NonEvalue, 8, "Non évalué");
  const uint32_t perso1 = creer(OCNDA_Utilisateur, 20, "Perso 1", {tGVC_Item});
  const uint32_t perso2 = creer(OCNDA_Utilisateur, 21, "Perso 2");
  EXPECT_THROW(creer(OCNDA_Acquis, 3, "Acquis bis"), EExceptionCreationImpossible);
  EXPECT_THROW(creer(OCNDA_Utilisateur, 2, "Autre"), EExceptionCreationImpossible);
  EXPECT_THROW(creer(OCNDA_Utilisateur, 30, "Perso 1"), EExceptionCreationImpossible);

  EXPECT_EQ(niveaux.NumeroParOrigineCreation(OCNDA_Utilisateur), 0u);
  EXPECT_EQ(niveaux.NumeroNiveauAcquis(), acquis);
  EXPECT_EQ(niveaux.NumeroNiveauAbsent(), 0u);
  EXPECT_EQ(niveaux.NumeroParLibelle("Perso 2"), perso2);
  for (uint32_t n : {expert, acquis}) EXPECT_TRUE(niveaux.EstAcquis(n)) << n;
  for (uint32_t n : {nonEvalue, perso1, perso2, 0u}) EXPECT_FALSE(niveaux.EstAcquis(n)) << n;
  EXPECT_EQ(niveaux.NiveauxAcquis(), (std::vector<uint32_t>{expert, acquis}));
  EXPECT_EQ(niveaux.NiveauxActifsPourEvaluationOuItem(), (std::vector<uint32_t>{expert, acquis, perso1}));
  EXPECT_EQ(niveaux.NiveauxActifsPourCompetence(), std::vector<uint32_t>{acquis});
  EXPECT_EQ(niveaux.OrdreMax(), 21);

  EXPECT_EQ(niveaux.NomImage(acquis), "CompetenceItemAcquis");
  EXPECT_EQ(niveaux.NomImage(perso1), "ImageVide16x16");
  EXPECT_EQ(niveaux.NomImageImpression(nonEvalue, false), "CompetenceItemImpNonEvalue");
  EXPECT_EQ(niveaux.NomImageImpression(nonEvalue, true), "");
  EXPECT_EQ(niveaux.NomImageImpression(99, false), "");

  TypeNiveauDAcquisition fige;
  niveaux.LireArticleExistant(nonEvalue, fige);
  fige.Modifiable = false;
  niveaux.ModifierArticle(nonEvalue, &fige);
  EXPECT_FALSE(niveaux.ArticleModifiable(nonEvalue));
  EXPECT_TRUE(niveaux.ArticleModifiable(acquis)) << "a predefined level may be changed unless it says otherwise";
  EXPECT_TRUE(niveaux.ArticleSupprimable(acquis));
}

TEST_F(CadreCompetences, AvisDuChefDEtablissementProteges)
{
  TXiAvisChefDEtablissement& avis = *base->XiAvisChefDEtablissement;
  using enum TypeOrigineCreationAvisChefDEtablissement;
  ASSERT_EQ(avis.NombreArticles(), 5) << "the new base has the five predefined opinions";
  const uint32_t favorable = avis.ArticleDOrigine(OCACDE_Favorable);
  EXPECT_EQ(avis.NumeroParLibelle("Favorable"), favorable);
  EXPECT_EQ(avis.NumeroParLibelle("Doit faire ses preuves à l'examen"),
            avis.ArticleDOrigine(OCACDE_DoitFaireSesPreuves));
  TypeAvisChefDEtablissement a;
  avis.LireArticleExistant(avis.ArticleDOrigine(OCACDE_Defavorable), a);
  EXPECT_EQ(a.Ordre, 5);
  EXPECT_TRUE(a.Actif);
  EXPECT_FALSE(avis.ArticleSupprimable(favorable));
  EXPECT_FALSE(avis.ArticleModifiable(favorable));

  TypeAvisChefDEtablissement perso;
  perso.Libelle = QStringLiteral("Réservé");
  perso.Ordre = 5;
  const uint32_t p = avis.CreerArticle(perso);
  EXPECT_TRUE(avis.ArticleSupprimable(p));
  perso.Ordre = 6;
  EXPECT_THROW(avis.CreerArticle(perso), EExceptionCreationImpossible);

  avis.Vider();
  TypeAvisChefDEtablissement refait;
  refait.OrigineCreation = OCACDE_Favorable;
  refait.Libelle = QStringLiteral("Favorable");
  const uint32_t r = avis.CreerArticle(refait);
  EXPECT_TRUE(avis.ArticleSupprimable(r)) << "protection is given again only by the next load";
  avis.ProtegerArticle(r);
  EXPECT_FALSE(avis.ArticleSupprimable(r));
}

TEST(AvisChefDEtablissementLibelles, HorsBornesCommeNonRempli)
{
  EXPECT_EQ(LibellesOrigineAvisChefDEtablissement(TypeOrigineCreationAvisChefDEtablissement::OCACDE_CasSoumisAuJury),
            "Cas soumis au jury");
  EXPECT_EQ(LibellesOrigineAvisChefDEtablissement(TypeOrigineCreationAvisChefDEtablissement(200)), "Avis non rempli");
}

TEST_F(CadreCompetences, ProfesseursHistoriquesParNoms)
{
  TXiProfesseurHistorique& profs = *base->XiProfesseurHistorique;
  auto creer = [&](const QString& ANom, const QString& APrenom) {
    TypeProfesseurHistorique p;
    p.Nom = ANom;
    p.Prenom = APrenom;
    return profs.CreerArticle(p);
  };
  const uint32_t emile = creer("DURAND", "Émile");
  const uint32_t anne = creer("DURAND", "Anne");
  EXPECT_THROW(creer("DURAND", "Anne"), EExceptionCreationImpossible);
  EXPECT_EQ(profs.NumeroParNomEtPrenom("DURAND", "Anne"), anne);
  EXPECT_EQ(profs.NumeroParNomEtPrenom("DURAND", "EMILE"), 0u);
  EXPECT_EQ(profs.NumeroParNomEtPrenomApproche("DURAND", "EMILE", false), 0u);
  EXPECT_EQ(profs.NumeroParNomEtPrenomApproche("DURAND", "EMILE", true), emile);
  EXPECT_EQ(profs.NumeroParNomEtPrenomApproche("DURAND", "EMILE ", true), 0u) << "blanks count";
  EXPECT_EQ(profs.NumeroParNomEtPrenomApproche("DUPONT", "Anne", true), 0u);
}

// Two pupils, a pillar at one step with two elements and three competences, and the acquired level.
class ResultatsCompetences : public CadreCompetences {
protected:
  void SetUp() override
  {
    base->XiEleve->AutoriserReferencesNulles(true); // the pupils' logins are beside the point here
    for (uint32_t* e : {&eleve, &autreEleve}) {
      TypeEleve r;
      base->XiEleve->InitialiserEnregistrementType(r);
      r.Nom = QStringLiteral("ELEVE%1").arg(e == &eleve ? 1 : 2);
      r.Prenom = QStringLiteral("Essai");
      *e = base->XiEleve->CreerArticle(r);
    }
    pilier = Pilier("ZZ", 50);
    autrePilier = Pilier("YY", 51);
    palier = Palier("P3", 3);
    element = Element(pilier, palier, 1);
    autreElement = Element(pilier, palier, 2);
    c1 = Competence(element, 1, "A");
    c2 = Competence(element, 2, "B");
    c3 = Competence(autreElement, 1, "C");
    TypeNiveauDAcquisition n;
    base->XiNiveauDAcquisition->InitialiserEnregistrementType(n);
    n.OrigineCreation = TypeOrigineCreationNiveauDAcquisition::OCNDA_Acquis;
    n.Ordre = 1;
    n.Libelle = QStringLiteral("Acquis");
    acquis = base->XiNiveauDAcquisition->CreerArticle(n);
    n.OrigineCreation = TypeOrigineCreationNiveauDAcquisition::OCNDA_Utilisateur;
    n.Ordre = 2;
    n.Libelle = QStringLiteral("En route");
    enRoute = base->XiNiveauDAcquisition->CreerArticle(n);
  }
  uint32_t RelationPilier(uint32_t AEleve, uint32_t APilier, uint32_t AService = 0, uint32_t ANiveau = 0,
                          const QString& AObservation = {})
  {
    TypeRelationElevePilierDeCompetence r;
    r.NumeroEleve = AEleve;
    r.NumeroPilierDeCompetence = APilier;
    r.NumeroPalier = palier;
    r.NumeroService = AService;
    r.NumeroNiveauDAcquisition = ANiveau;
    r.Observation = AObservation;
    return relationsPilier.CreerArticle(r);
  }
  uint32_t RelationCompetence(uint32_t ACompetence, uint32_t ARelationPilier, uint32_t ANiveau)
  {
    TypeRelationEleveCompetence r;
    relationsCompetence.InitialiserEnregistrementType(r);
    r.NumeroEleve = eleve;
    r.NumeroCompetence = ACompetence;
    r.NumeroRelationElevePilier = ARelationPilier;
    r.NumeroNiveauDAcquisition = ANiveau;
    return relationsCompetence.CreerArticle(r);
  }

  TXiRelationElevePilierDeCompetence& relationsPilier = *base->XiRelationElevePilierDeCompetence;
  TXiRelationEleveCompetence& relationsCompetence = *base->XiRelationEleveCompetence;
  TXiRelationEleveElementPilier& relationsElement = *base->XiRelationEleveElementPilier;
  uint32_t eleve = 0, autreEleve = 0, pilier = 0, autrePilier = 0, palier = 0, element = 0, autreElement = 0;
  uint32_t c1 = 0, c2 = 0, c3 = 0, acquis = 0, enRoute = 0;
};

TEST_F(ResultatsCompetences, RelationsAuPilierParEleveEtPalier)
{
  const uint32_t entier = RelationPilier(eleve, pilier);
  EXPECT_THROW(RelationPilier(eleve, pilier), EExceptionCreationImpossible);
  const uint32_t autre = RelationPilier(eleve, autrePilier, 0, 0, "Vu en classe");
  RelationPilier(autreEleve, pilier, 0, acquis);
  EXPECT_THROW(RelationPilier(0, pilier), EExceptionReferencementInvalide);
  EXPECT_THROW(RelationPilier(eleve, pilier, 999), EExceptionReferencementInvalide);

  EXPECT_EQ(relationsPilier.NumeroRelation(eleve, pilier, palier, 0), entier);
  EXPECT_FALSE(relationsPilier.EstRenseignee(entier));
  EXPECT_TRUE(relationsPilier.EstRenseignee(autre)) << "an observation alone counts";
  EXPECT_EQ(relationsPilier.PiliersDeLEleve(eleve), (std::vector<uint32_t>{pilier, autrePilier}));
  EXPECT_EQ(relationsPilier.ElevesDuPilier(pilier), (std::vector<uint32_t>{eleve, autreEleve}));
  EXPECT_EQ(relationsPilier.RelationsDeLEleveEtDuPalier(eleve, palier), (std::vector<uint32_t>{entier, autre}));
  EXPECT_EQ(relationsPilier.ToutesRelationsDeLEleveEtDuPalier(eleve, palier).size(), 2u);
  EXPECT_EQ(relationsPilier.RelationsDeLEleveEtDuPalier(0, palier), std::vector<uint32_t>{});
  EXPECT_EQ(relationsPilier.RelationsDuNiveauDAcquisition(acquis).size(), 1u);
  EXPECT_EQ(relationsPilier.ServicesLVEA2CommunsAuxEleves({}), std::vector<uint32_t>{});
}

TEST_F(ResultatsCompetences, CompetencesDUnEleveSurSonPilier)
{
  const uint32_t relation = RelationPilier(eleve, pilier);
  const uint32_t r1 = RelationCompetence(c1, relation, acquis);
  const uint32_t r2 = RelationCompetence(c2, relation, enRoute);
  const uint32_t r3 = RelationCompetence(c3, relation, acquis);
  EXPECT_THROW(RelationCompetence(c1, relation, enRoute), EExceptionCreationImpossible);

  TypeGenreIndividu genre = TypeGenreIndividu::tGI_Professeur;
  uint32_t individu = 7;
  relationsCompetence.EvaluateurDeLaRelation(r1, genre, individu);
  EXPECT_EQ(genre, TypeGenreIndividu::tGI_Administratif) << "a new record has no assessor";
  EXPECT_EQ(individu, 0u);

  EXPECT_EQ(relationsCompetence.RelationsDeLEleveAuNiveauSurPilier(eleve, pilier, palier, 0, acquis),
            (std::vector<uint32_t>{r1, r3}));
  EXPECT_EQ(relationsCompetence.NombreCompetencesAcquises(eleve, pilier, palier, 0), 2);
  EXPECT_EQ(relationsCompetence.NombreCompetencesAuNiveau(eleve, pilier, palier, 0, enRoute), 1);
  EXPECT_EQ(relationsCompetence.NombreCompetencesAcquises(eleve, pilier, palier, 5), 0) << "no such pillar result";
  EXPECT_EQ(relationsCompetence.RelationsDeLEleveEtPilier(eleve, pilier, palier, 0).size(), 3u);
  EXPECT_EQ(relationsCompetence.RelationsDeLaCompetence(c2), std::vector<uint32_t>{r2});

  TypeRelationEleveElementPilier e;
  e.NumeroEleve = eleve;
  e.NumeroElementPilier = element;
  e.NumeroRelationElevePilier = relation;
  e.NumeroNiveauDAcquisition = acquis;
  const uint32_t re = relationsElement.CreerArticle(e);
  EXPECT_EQ(relationsElement.NumeroRelation(eleve, element, relation), re);
  EXPECT_EQ(relationsElement.RelationsDeLEleveAuNiveau(eleve, acquis), std::vector<uint32_t>{re});

  EXPECT_THROW(relationsPilier.SupprimerArticle(relation), EExceptionReferencementArticleSurSuppression);
}

TEST_F(ResultatsCompetences, InfosDuBrevetAuPalier3)
{
  TXiInfosBrevetEleve& infos = *base->XiInfosBrevetEleve;
  TXiAvisChefDEtablissement& avis = *base->XiAvisChefDEtablissement;
  const uint32_t favorable = avis.ArticleDOrigine(TypeOrigineCreationAvisChefDEtablissement::OCACDE_Favorable);
  const uint32_t relation = RelationPilier(eleve, pilier);
  auto creer = [&](uint32_t AEleve, uint32_t AAvis, uint32_t ANiveau, double ADate) {
    TypeInfosBrevetEleve i;
    infos.InitialiserEnregistrementType(i);
    i.NumeroEleve = AEleve;
    i.NumeroPalier = palier;
    i.NumeroRelationElevePilier = relation;
    i.NumeroAvisChefDEtablissement = AAvis;
    i.NumeroNiveauDAcquisitionSocle = ANiveau;
    i.DateAttestationSocle = TDateTime(ADate);
    return infos.CreerArticle(i);
  };
  creer(eleve, 0, acquis, 0);
  EXPECT_THROW(creer(eleve, favorable, 0, 0), EExceptionCreationImpossible);
  EXPECT_FALSE(infos.RelationPilierAAttestationSocle(relation)) << "a level without a date attests nothing";
  creer(autreEleve, favorable, acquis, 45000);
  EXPECT_TRUE(infos.RelationPilierAAttestationSocle(relation));

  const uint32_t sansArticle = 999;
  EXPECT_EQ(infos.AvisChefDEtablissementPalier3(autreEleve), favorable);
  EXPECT_EQ(infos.AvisChefDEtablissementPalier3(sansArticle), 0u);
  EXPECT_EQ(infos.AvisDesElevesPalier3({eleve, sansArticle, autreEleve}), (std::vector<uint32_t>{0, favorable}));
  EXPECT_EQ(infos.RelationPilierPalier3DeLEleve(eleve), relation);
  EXPECT_EQ(infos.EvaluationsA2LangueRegionaleDesEleves({eleve, autreEleve}), std::vector<uint32_t>{0});
  TypeAvisChefDEtablissement reserve;
  reserve.Libelle = QStringLiteral("Réservé");
  const uint32_t avisPerso = avis.CreerArticle(reserve);
  TypeInfosBrevetEleve i;
  infos.LireArticleExistant(infos.NumeroInfosBrevetPalier3(eleve), i);
  i.NumeroAvisChefDEtablissement = avisPerso;
  infos.ModifierArticle(infos.NumeroInfosBrevetPalier3(eleve), &i);
  EXPECT_THROW(avis.SupprimerArticle(avisPerso), EExceptionReferencementArticleSurSuppression);
}

TEST_F(ResultatsCompetences, SousItemsDesCompetences)
{
  TXiSousItem& sousItems = *base->XiSousItem;
  auto creer = [&](uint32_t ACompetence, int32_t AOrdre, const QString& ALibelle, const QString& ACode = {}) {
    TypeSousItem s;
    s.NumeroCompetence = ACompetence;
    s.Ordre = AOrdre;
    s.Libelle = ALibelle;
    s.Code = ACode;
    s.IdSousItem = ALibelle + QString::number(AOrdre);
    return sousItems.CreerArticle(s);
  };
  EXPECT_EQ(sousItems.OrdreMaxDeLaCompetence(c1), 0);
  const uint32_t b = creer(c1, 2, "b");
  const uint32_t a = creer(c1, 1, "a");
  const uint32_t c = creer(c3, 1, "c");
  EXPECT_THROW(creer(c1, 3, "a"), EExceptionCreationImpossible);
  EXPECT_THROW(creer(c1, 2, "autre"), EExceptionCreationImpossible);
  creer(c1, 4, "code", "X1");
  EXPECT_THROW(creer(c2, 1, "code", "X1"), EExceptionCreationImpossible);
  EXPECT_EQ(sousItems.NumeroParCode(""), 0u);
  EXPECT_EQ(sousItems.SousItemsDeLaCompetence(c1).front(), a);
  EXPECT_EQ(sousItems.OrdreMaxDeLaCompetence(c1), 4);
  const std::vector<uint32_t> duPilier = sousItems.SousItemsDuPilierEtPalier(pilier, palier);
  ASSERT_EQ(duPilier.size(), 4u);
  EXPECT_EQ((std::vector<uint32_t>{duPilier[0], duPilier[1], duPilier[3]}), (std::vector<uint32_t>{a, b, c}));

  TypeSousItem libre;
  libre.Libelle = QStringLiteral("libre");
  const uint32_t l = sousItems.CreerArticle(libre);
  EXPECT_EQ(sousItems.ElementDuSousItem(l), 0u);
  EXPECT_EQ(sousItems.ElementDuSousItem(c), autreElement);
  EXPECT_EQ(sousItems.PilierDuSousItem(c), pilier);
  libre.Libelle = QStringLiteral("libre 2");
  libre.Ordre = 1;
  EXPECT_THROW(sousItems.CreerArticle(libre), EExceptionCreationImpossible) << "the empty identifier is taken";
}

TEST_F(ResultatsCompetences, SousItemsEvaluesDUnEleve)
{
  TXiSousItem& sousItems = *base->XiSousItem;
  TXiRelationEleveSousItem& evaluations = *base->XiRelationEleveSousItem;
  auto sousItem = [&](uint32_t ACompetence, int32_t AOrdre) {
    TypeSousItem s;
    s.NumeroCompetence = ACompetence;
    s.Ordre = AOrdre;
    s.Libelle = s.IdSousItem = QStringLiteral("si%1-%2").arg(ACompetence).arg(AOrdre);
    return sousItems.CreerArticle(s);
  };
  const uint32_t s1 = sousItem(c1, 1), s2 = sousItem(c1, 2), s3 = sousItem(c3, 1);
  const uint32_t relation = RelationPilier(eleve, pilier);
  auto evaluer = [&](uint32_t ASousItem, uint32_t ARelation, uint32_t ANiveau) {
    TypeRelationEleveSousItem r;
    evaluations.InitialiserEnregistrementType(r);
    r.NumeroEleve = eleve;
    r.NumeroSousItem = ASousItem;
    r.NumeroRelationElevePilier = ARelation;
    r.NumeroNiveauDAcquisition = ANiveau;
    return evaluations.CreerArticle(r);
  };
  const uint32_t r3 = evaluer(s3, relation, acquis);
  const uint32_t r1 = evaluer(s1, relation, acquis);
  const uint32_t r2 = evaluer(s2, relation, 0);
  EXPECT_THROW(evaluer(s1, relation, enRoute), EExceptionCreationImpossible);
  EXPECT_EQ(evaluations.RelationsAuNiveauPourPilier(eleve, pilier, palier, 0, acquis), (std::vector<uint32_t>{r1, r3}));
  EXPECT_EQ(evaluations.NombreAuNiveauPourPilier(eleve, autrePilier, palier, 0, acquis), 0);
  EXPECT_EQ(evaluations.RelationsDeLEleveAuNiveau(eleve, 0), std::vector<uint32_t>{r2});
  EXPECT_EQ(evaluations.NiveauDAcquisition(0), 0u);
  EXPECT_TRUE(evaluations.SousItemUtilise(s2));
  EXPECT_FALSE(evaluations.SousItemUtilise(sousItem(c2, 1)));
}

} // namespace

} // namespace kol::data_test
