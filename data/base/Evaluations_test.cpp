// Evaluations of this year and of past years, what they assess and the pupils' results, in a new school's base.
#include "data/tables/TableBri_Eleve.h"
#include "data/tables/TableBri_InspecteurPedagogique.h"
#include "data/tables/TableBri_Niveau.h"
#include "data/tables/TableBri_Personnel.h"
#include "data/tables/TableBri_PilierDeCompetence.h"
#include "data/tables/assessment/TableBri_Competence.h"
#include "data/tables/assessment/TableBri_ElementPilierDeCompetence.h"
#include "data/tables/assessment/TableBri_Evaluation.h"
#include "data/tables/assessment/TableBri_EvaluationHistorique.h"
#include "data/tables/assessment/TableBri_NiveauDAcquisition.h"
#include "data/tables/assessment/TableBri_Palier.h"
#include "data/tables/assessment/TableBri_RelationEvaluationEleve.h"
#include "data/tables/assessment/TableBri_RelationEvaluationSousItem.h"
#include "data/tables/assessment/TableBri_SousItem.h"
#include "data/testing/EvaluationEssai.h"
#include "net/format/VHFactoryGUID.h"
#include <gtest/gtest.h>

namespace kol::data_test {

namespace {

using TListe = std::vector<uint32_t>;
using enum TypeGenreEvaluation;
using enum TypeGenreIndividu;

// A class with a teacher's service, a staff member, an inspector, two pupils, and a pillar at one step with two
// competences, the first with two sub-items.
class EvaluationsDeLAnnee : public ::testing::Test {
protected:
  EvaluationsDeLAnnee()
  {
    TBaseXiKol& b = *essai.Base;
    classe = essai.Classe("2A");
    autreClasse = essai.Classe("2B");
    matiere = essai.Matiere("MATHS");
    professeur = essai.Professeur("PROF");
    service = essai.Service(TypeGenreService::GS_Matiere, matiere, professeur, classe, 0);
    serviceVide = essai.Service(TypeGenreService::GS_Matiere, matiere, professeur, autreClasse, 0);
    for (auto* t : std::initializer_list<TXiClientServeur_*>{b.XiPersonnel, b.XiInspecteurPedagogique, b.XiEleve})
      t->AutoriserReferencesNulles(true); // their logins are beside the point here
    TypePersonnel p;
    b.XiPersonnel->InitialiserEnregistrementType(p);
    p.Nom = QStringLiteral("DUPONT");
    p.Prenom = QStringLiteral("Claire");
    personnel = b.XiPersonnel->CreerArticle(p);
    TypeInspecteurPedagogique i;
    b.XiInspecteurPedagogique->InitialiserEnregistrementType(i);
    i.Nom = QStringLiteral("IPR");
    inspecteur = b.XiInspecteurPedagogique->CreerArticle(i);
    for (uint32_t* e : {&eleve, &autreEleve}) {
      TypeEleve r;
      b.XiEleve->InitialiserEnregistrementType(r);
      r.Nom = e == &eleve ? QStringLiteral("UN") : QStringLiteral("DEUX");
      *e = b.XiEleve->CreerArticle(r);
    }
    TypePilierDeCompetence pi;
    pi.Code = QStringLiteral("ZZ");
    pi.Ordre = 1;
    pilier = b.XiPilierDeCompetence->CreerArticle(pi);
    TypePalier pa;
    pa.Code = QStringLiteral("P3");
    pa.Libelle = pa.Code;
    palier = b.XiPalier->CreerArticle(pa);
    TypeElementPilierDeCompetence el;
    el.NumeroPilierDeCompetence = pilier;
    el.NumeroPalier = palier;
    const uint32_t element = b.XiElementPilierDeCompetence->CreerArticle(el);
    for (int32_t i = 1; i <= 2; ++i) {
      TypeCompetence c;
      c.NumeroElementPilierDeCompetence = element;
      c.Ordre = i;
      c.IdCompetence = TXiCompetence::NouvelIdCompetence();
      competence[i - 1] = b.XiCompetence->CreerArticle(c);
      TypeSousItem s;
      s.NumeroCompetence = competence[0];
      s.Ordre = i;
      s.Libelle = s.IdSousItem = QStringLiteral("S%1").arg(i);
      sousItem[i - 1] = b.XiSousItem->CreerArticle(s);
    }
  }

  uint32_t Evaluation(const QString& ALibelle, uint32_t AService = 0, TDateTime AValidation = {})
  {
    TypeEvaluation e;
    evaluations.InitialiserEnregistrementType(e);
    e.Libelle = ALibelle;
    e.NumeroIndividu = professeur;
    e.NumeroService = AService ? AService : service;
    e.DateValidation = AValidation;
    return evaluations.CreerArticle(e);
  }
  uint32_t EvaluationDe(TypeGenreIndividu AGenre, uint32_t AIndividu, TypeGenreRessource AGenreRessource,
                        uint32_t ARessource)
  {
    TypeEvaluation e;
    evaluations.InitialiserEnregistrementType(e);
    e.GenreIndividu = AGenre;
    e.NumeroIndividu = AIndividu;
    e.GenreRessource = AGenreRessource;
    e.NumeroRessource = ARessource;
    e.NumeroMatiere = matiere;
    return evaluations.CreerArticle(e);
  }
  uint32_t Historique(const QString& ALibelle)
  {
    TypeEvaluationHistorique e;
    e.IdentifiantGUID = TVHFactoryGUID::CreateTGUID();
    e.Libelle = ALibelle;
    e.GenreIndividu = tGI_Professeur;
    e.NumeroIndividu = professeur;
    e.NumeroMatiere = matiere;
    e.NumeroNiveau = essai.Base->XiNiveau->ListeNumeros().front();
    return historiques.CreerArticle(e);
  }
  uint32_t Lien(TypeGenreEvaluation AGenre, uint32_t AEvaluation, uint32_t ASousItem, uint32_t ACompetence)
  {
    TypeRelationEvaluationSousItem r;
    r.GenreEvaluation = AGenre;
    r.NumeroEvaluation = AEvaluation;
    r.NumeroSousItem = ASousItem;
    r.NumeroCompetence = ACompetence;
    return liens.CreerArticle(r);
  }
  uint32_t Resultat(uint32_t ALien, uint32_t AEleve, uint32_t ANiveau = 0)
  {
    TypeRelationEvaluationEleve r;
    r.NumeroRelationEvaluationSousItem = ALien;
    r.NumeroEleve = AEleve;
    r.NumeroNiveauDAcquisition = ANiveau;
    return resultats.CreerArticle(r);
  }
  TListe Extraites()
  {
    TListe r;
    for (uint32_t n : evaluations.ListeNumeros())
      if (evaluations.EstExtraite(n)) r.push_back(n);
    return r;
  }

  TEvaluationEssai essai;
  TXiEvaluation& evaluations = *essai.Base->XiEvaluation;
  TXiEvaluationHistorique& historiques = *essai.Base->XiEvaluationHistorique;
  TXiRelationEvaluationSousItem& liens = *essai.Base->XiRelationEvaluationSousItem;
  TXiRelationEvaluationEleve& resultats = *essai.Base->XiRelationEvaluationEleve;
  uint32_t classe = 0, autreClasse = 0, matiere = 0, professeur = 0, service = 0, serviceVide = 0;
  uint32_t personnel = 0, inspecteur = 0, eleve = 0, autreEleve = 0, pilier = 0, palier = 0;
  uint32_t competence[2] = {}, sousItem[2] = {};
};

TEST_F(EvaluationsDeLAnnee, NouvelleEvaluationDUnProfesseurSurUneClasse)
{
  TypeEvaluation a, b;
  evaluations.InitialiserEnregistrementType(a);
  evaluations.InitialiserEnregistrementType(b);
  EXPECT_EQ(a.GenreIndividu, tGI_Professeur);
  EXPECT_EQ(a.GenreRessource, TypeGenreRessource::Classe);
  EXPECT_TRUE(a.EstExtrait);
  EXPECT_NE(a.IdentifiantGUID, b.IdentifiantGUID);
  const uint32_t e = Evaluation("Fractions");
  EXPECT_EQ(evaluations.NumeroParGUID(evaluations.EnregistrementType(e)->IdentifiantGUID), e);
  TypeEvaluation copie = *evaluations.EnregistrementType(e);
  evaluations.RendreGUIDUnique(e, copie);
  EXPECT_EQ(copie.IdentifiantGUID, evaluations.EnregistrementType(e)->IdentifiantGUID) << "its own GUID";
  evaluations.RendreGUIDUnique(0, copie);
  EXPECT_NE(copie.IdentifiantGUID, evaluations.EnregistrementType(e)->IdentifiantGUID);
  TypeEvaluation sansAuteur;
  evaluations.InitialiserEnregistrementType(sansAuteur);
  EXPECT_THROW(evaluations.CreerArticle(sansAuteur), EExceptionReferencementInvalide);
}

TEST_F(EvaluationsDeLAnnee, ClasseGroupeEtMatiereSelonLAuteur)
{
  const uint32_t groupe = essai.Groupe("G1");
  struct Cas {
    const char* Quoi;
    uint32_t Evaluation;
    uint32_t Classe, Groupe, Matiere;
  };
  const Cas cas[] = {
      {"a teacher's, through the service", Evaluation("Prof"), classe, 0, matiere},
      {"a staff member's, on a class", EvaluationDe(tGI_Personnel, personnel, TypeGenreRessource::Classe, autreClasse),
       autreClasse, 0, matiere},
      {"a staff member's, on a group", EvaluationDe(tGI_Personnel, personnel, TypeGenreRessource::Groupe, groupe), 0,
       groupe, matiere},
      {"an inspector's", EvaluationDe(tGI_Inspecteur, inspecteur, TypeGenreRessource::Classe, classe), 0, 0, 0},
      {"a missing one", 99, 0, 0, 0},
  };
  for (const Cas& c : cas) {
    EXPECT_EQ(evaluations.ClasseDeLEvaluation(c.Evaluation), c.Classe) << c.Quoi;
    EXPECT_EQ(evaluations.GroupeDeLEvaluation(c.Evaluation), c.Groupe) << c.Quoi;
    EXPECT_EQ(evaluations.MatiereDeLEvaluation(c.Evaluation), c.Matiere) << c.Quoi;
  }
  EXPECT_EQ(evaluations.NombreEvaluationsDuPersonnel(), 2);
  EXPECT_EQ(evaluations.NombreEvaluationsDesProfesseurs(), 1);
  EXPECT_TRUE(evaluations.EstDuPersonnel(cas[1].Evaluation));
  EXPECT_TRUE(evaluations.EstDeLIndividu(cas[0].Evaluation, tGI_Professeur, professeur));
  EXPECT_FALSE(evaluations.EstDeLIndividu(cas[1].Evaluation, tGI_Professeur, personnel)) << "kind and number both";
  EXPECT_EQ(evaluations.EvaluationsDeLaRessource(groupe, TypeGenreRessource::Groupe), TListe{cas[2].Evaluation});
  TypeGenreRessource genre = TypeGenreRessource::Salle;
  uint32_t ressource = 1;
  EXPECT_FALSE(evaluations.RessourceDeLEvaluation(99, genre, ressource));
  EXPECT_EQ(genre, TypeGenreRessource::Classe);
  EXPECT_EQ(ressource, 0u);
}

TEST_F(EvaluationsDeLAnnee, ExtractionChoisie)
{
  const uint32_t a = Evaluation("A"), b = Evaluation("B"), c = Evaluation("C");
  EXPECT_EQ(Extraites(), (TListe{a, b, c}));
  EXPECT_TRUE(evaluations.ModifierExtraitListe(TListe{a, c}, true));
  EXPECT_EQ(Extraites(), (TListe{a, c}));
  EXPECT_TRUE(evaluations.ModifierExtraitListe(TListe{c}, false));
  EXPECT_EQ(Extraites(), TListe{a}) << "False only clears the listed ones";
  EXPECT_FALSE(evaluations.ModifierExtrait(a, true)) << "unchanged";
  EXPECT_FALSE(evaluations.ExtraireEvaluationsDesServices(TListe{serviceVide}));
  EXPECT_EQ(Extraites(), TListe{a}) << "services without evaluations leave the extraction";
  EXPECT_TRUE(evaluations.ExtraireEvaluationsDesServices(TListe{service}));
  EXPECT_EQ(Extraites(), (TListe{a, b, c}));
  EXPECT_TRUE(evaluations.ModifierExtraitTous(false));
  EXPECT_TRUE(Extraites().empty());
}

TEST_F(EvaluationsDeLAnnee, ValideesEntreBornesComprises)
{
  const uint32_t avant = Evaluation("A", 0, TDateTime(99)), debut = Evaluation("B", 0, TDateTime(100));
  const uint32_t fin = Evaluation("C", 0, TDateTime(110)), apres = Evaluation("D", 0, TDateTime(110.5));
  EXPECT_EQ(evaluations.EvaluationsValideesEntre(TDateTime(100), TDateTime(110)), (TListe{debut, fin}));
  EXPECT_EQ(evaluations.EvaluationsDuServiceValideesEntre(serviceVide, TDateTime(0), TDateTime(200)), TListe{});
  EXPECT_EQ(evaluations.EvaluationsDesServicesDeLaClasse(classe), (TListe{avant, debut, fin, apres}));
}

TEST_F(EvaluationsDeLAnnee, LiensUniquesParEvaluationEtItem)
{
  const uint32_t e = Evaluation("E");
  const uint32_t parSousItem = Lien(tGE_Evaluation, e, sousItem[0], 0);
  const uint32_t parCompetence = Lien(tGE_Evaluation, e, 0, competence[0]);
  EXPECT_THROW(Lien(tGE_Evaluation, e, sousItem[0], 0), EExceptionCreationImpossible);
  EXPECT_THROW(Lien(tGE_Evaluation, 0, sousItem[1], 0), EExceptionReferencementInvalide);
  EXPECT_EQ(liens.ChercherParSousItem(tGE_Evaluation, e, sousItem[0]), parSousItem);
  EXPECT_EQ(liens.ChercherParCompetence(tGE_Evaluation, e, competence[0]), parCompetence);
  EXPECT_EQ(liens.ChercherRelation(tGE_EvaluationHistorique, e, sousItem[0], 0), 0u);
  EXPECT_EQ(liens.RelationsDeLEvaluation(e, tGE_Evaluation).size(), 2u);
  EXPECT_EQ(liens.PiliersDeLEvaluation(tGE_Evaluation, e), TListe{pilier});
  EXPECT_EQ(liens.PalierDeLEvaluation(tGE_Evaluation, e), palier);
  EXPECT_EQ(liens.PalierDeLEvaluation(tGE_Evaluation, Evaluation("Sans liens")), 0u);
  EXPECT_TRUE(liens.EvaluationPorteSurPilierEtPalier(tGE_Evaluation, e, pilier, palier));
  EXPECT_EQ(liens.RelationsDeLEvaluationPourPilierEtPalier(tGE_Evaluation, e, pilier, palier),
            (TListe{parCompetence, parSousItem}));
}

TEST_F(EvaluationsDeLAnnee, PilierDUnLienParSonSousItem)
{
  TypePilierDeCompetence pi;
  pi.Code = QStringLiteral("YY");
  pi.Ordre = 2;
  const uint32_t autrePilier = essai.Base->XiPilierDeCompetence->CreerArticle(pi);
  TypeElementPilierDeCompetence el;
  el.NumeroPilierDeCompetence = autrePilier;
  el.NumeroPalier = palier;
  TypeCompetence c;
  c.NumeroElementPilierDeCompetence = essai.Base->XiElementPilierDeCompetence->CreerArticle(el);
  c.IdCompetence = TXiCompetence::NouvelIdCompetence();
  const uint32_t competenceAilleurs = essai.Base->XiCompetence->CreerArticle(c);
  const uint32_t lien = Lien(tGE_Evaluation, Evaluation("E"), sousItem[1], competenceAilleurs);
  EXPECT_EQ(liens.PilierDeLaRelation(lien), pilier) << "the sub-item's pillar, not the link's competence's";
  EXPECT_EQ(liens.PilierDeLaRelation(0), 0u);
}

TEST_F(EvaluationsDeLAnnee, LiensDeLaClasseSelonLesEvaluationsDeSesServices)
{
  const uint32_t e = Evaluation("E");
  const uint32_t lienItem = Lien(tGE_Evaluation, e, sousItem[1], 0);
  const uint32_t lienCompetence = Lien(tGE_Evaluation, e, 0, competence[1]);
  EXPECT_EQ(liens.RelationsDeLaClassePourPilierEtPalier(classe, pilier, palier), (TListe{lienItem, lienCompetence}));
  EXPECT_TRUE(liens.RelationsDeLaClassePourPilierEtPalier(autreClasse, pilier, palier).empty());
}

TEST_F(EvaluationsDeLAnnee, ResultatsDUnEleve)
{
  TXiNiveauDAcquisition& niveaux = *essai.Base->XiNiveauDAcquisition;
  const uint32_t e = Evaluation("E");
  const uint32_t l1 = Lien(tGE_Evaluation, e, sousItem[0], 0), l2 = Lien(tGE_Evaluation, e, 0, competence[1]);
  const uint32_t r1 = Resultat(l1, eleve, niveaux.NumeroNiveauAcquis());
  const uint32_t r2 = Resultat(l2, eleve, niveaux.NumeroNiveauNonAcquis());
  const uint32_t r3 = Resultat(l1, autreEleve);
  EXPECT_THROW(Resultat(l1, eleve), EExceptionCreationImpossible) << "one result a pupil on a link";
  EXPECT_EQ(resultats.ChercherResultat(l1, eleve), r1);
  EXPECT_EQ(resultats.ResultatsDeLEleve(eleve), (TListe{r1, r2}));
  EXPECT_EQ(resultats.ResultatsDeLEvaluation(tGE_Evaluation, e).size(), 3u);
  EXPECT_TRUE(resultats.ElevesDeLaRelationTries(l1).EgalTableau({eleve, autreEleve}));
  EXPECT_EQ(resultats.ResultatsDuNiveau(niveaux.NumeroNiveauNonAcquis()), TListe{r2});
  EXPECT_EQ(resultats.NiveauDuResultat(r3), 0u);
  EXPECT_TRUE(niveaux.EstAcquis(resultats.NiveauDuResultat(r1)));
  EXPECT_THROW(liens.SupprimerArticle(l1), EExceptionReferencementArticleSurSuppression);
}

TEST_F(EvaluationsDeLAnnee, LiensDesAnneesPasseesNeLisentPasCetteAnnee)
{
  const uint32_t courante = Evaluation("Cette année");
  const uint32_t passee = Historique("L'an dernier");
  ASSERT_EQ(courante, passee) << "the same number in both tables";
  const uint32_t lienCourant = Lien(tGE_Evaluation, courante, sousItem[0], 0);
  const uint32_t lienPasse = Lien(tGE_EvaluationHistorique, passee, sousItem[0], 0);
  EXPECT_EQ(liens.ServiceDeLaRelation(lienCourant), service);
  EXPECT_EQ(liens.ServiceDeLaRelation(lienPasse), 0u);
  EXPECT_TRUE(liens.EstRelationHistorique(lienPasse));
  EXPECT_TRUE(liens.RelationsDuSousItemDeGenre(tGE_EvaluationHistorique, sousItem[0]).EgalTableau({lienPasse}));
  EXPECT_EQ(liens.EvaluationsDesRelations(tGE_EvaluationHistorique, TListe{lienCourant, lienPasse, 99}),
            TListe{passee});
  Resultat(lienPasse, eleve);
  Resultat(lienCourant, autreEleve);
  EXPECT_TRUE(resultats.EvaluationsHistoriquesDuSousItemPourLEleve(eleve, sousItem[0]).EgalTableau({passee}));
  EXPECT_TRUE(resultats.RelationsHistoriquesDuSousItemPourLEleve(autreEleve, sousItem[0]).EstVide());
  EXPECT_TRUE(historiques.ModifierExtraitListe(TListe{passee}, true));
  EXPECT_TRUE(historiques.EstExtraite(passee));
  EXPECT_TRUE(historiques.ModifierExtraitTous(false));
  EXPECT_FALSE(historiques.EstExtraite(passee));
  EXPECT_TRUE(evaluations.EstExtraite(courante)) << "each table its own extraction";
}

// A new base's scale of acquisition levels; a downloaded one gets none of its own.
TEST(NiveauxDAcquisitionPredefinis, EchelleDUneNouvelleBase)
{
  using enum TypeOrigineCreationNiveauDAcquisition;
  auto base = NouvelleBaseEcole();
  TXiNiveauDAcquisition& niveaux = *base->XiNiveauDAcquisition;
  ASSERT_EQ(niveaux.NombreArticles(), 8u);
  TListe origines;
  for (uint32_t n : niveaux.NumerosParOrdre()) origines.push_back(uint32_t(niveaux.OrigineDuNiveau(n)));
  EXPECT_EQ(origines, (TListe{1, 2, 3, 4, 5, 6, 7, 8}));
  EXPECT_EQ(niveaux.LibelleDuNiveau(niveaux.NumeroNiveauPresqueAcquis()), "Presque acquis");
  EXPECT_EQ(niveaux.AbreviationDuNiveau(niveaux.NumeroNiveauAbsent()), "Abs");
  EXPECT_EQ(niveaux.NiveauxActifsPourCompetence(),
            (TListe{niveaux.NumeroNiveauAcquis(), niveaux.NumeroNiveauNonAcquis(), niveaux.NumeroNiveauAbsent(),
                    niveaux.NumeroNiveauNonEvalue()}));
  EXPECT_FALSE(niveaux.ArticleModifiable(niveaux.NumeroNiveauAcquis()));
  EXPECT_TRUE(niveaux.ArticleModifiable(niveaux.NumeroParOrigineCreation(OCNDA_Expert)));

  // one found by its origin stays as the school changed it
  const uint32_t expert = niveaux.NumeroParOrigineCreation(OCNDA_Expert);
  TypeNiveauDAcquisition n;
  niveaux.LireArticle(expert, n);
  n.Libelle = QStringLiteral("Très bien");
  niveaux.ModifierArticle(expert, n);
  base->GererArticlesInitiaux(TXiNiveauDAcquisition::Classe(), false);
  EXPECT_EQ(niveaux.NombreArticles(), 8u);
  EXPECT_EQ(niveaux.LibelleDuNiveau(expert), "Très bien");

  auto telechargee = NouvelleBaseEcole(true);
  EXPECT_EQ(telechargee->XiNiveauDAcquisition->NombreArticles(), 0u);
  EXPECT_EQ(telechargee->XiNiveauDAcquisition->OrdreMax(), 0);
}

} // namespace

} // namespace kol::data_test
