// Companies, internship types, sessions, internships and the people who follow them, in a new school's base.
#include "data/tables/TableBri_Eleve.h"
#include "data/tables/internships/TableBri_DatesSession.h"
#include "data/tables/internships/TableBri_Entreprise.h"
#include "data/tables/internships/TableBri_MaitreDeStage.h"
#include "data/tables/internships/TableBri_Metier.h"
#include "data/tables/internships/TableBri_OffreDeStage.h"
#include "data/tables/internships/TableBri_RelationEntrepriseMetier.h"
#include "data/tables/internships/TableBri_RelationSessionDeStageRessource.h"
#include "data/tables/internships/TableBri_RelationStageProfesseur.h"
#include "data/tables/internships/TableBri_SessionDeStage.h"
#include "data/tables/internships/TableBri_Stage.h"
#include "data/tables/internships/TableBri_SujetDeStage.h"
#include "data/tables/internships/TableBri_TypeDeStage.h"
#include "data/testing/ElevesEssai.h"
#include "data/testing/EvaluationEssai.h"
#include <gtest/gtest.h>

namespace kol::data_test {

namespace {

using enum TypeOrigineCreationTypeDeStage;
using enum TypeEtatStage;
using NumerosStages = std::vector<uint32_t>;

class TStagesEssai : public TEvaluationEssai {
public:
  uint32_t Entreprise(const QString& ANom)
  {
    TypeEntreprise e;
    Base->XiEntreprise->InitialiserEnregistrementType(e);
    e.RaisonSociale = ANom;
    return Base->XiEntreprise->CreerArticle(e);
  }
  uint32_t Sujet(const QString& ALibelle)
  {
    TypeSujetDeStage s;
    s.Libelle = ALibelle;
    return Base->XiSujetDeStage->CreerArticle(s);
  }
  uint32_t Session(const QString& ALibelle)
  {
    TypeSessionDeStage s;
    Base->XiSessionDeStage->InitialiserEnregistrementType(s);
    s.Libelle = ALibelle;
    return Base->XiSessionDeStage->CreerArticle(s);
  }
  uint32_t Eleve(const QString& ANom)
  {
    TypeEleve e;
    Base->XiEleve->InitialiserEnregistrementType(e);
    e.Nom = ANom;
    e.Prenom = QStringLiteral("Essai");
    e.NumeroAuthentifiant = CreerLoginEleve(*Base, ANom + QStringLiteral(".1"));
    e.NumeroAuthentifiantENT = CreerLoginEleve(*Base, ANom + QStringLiteral(".2"));
    return Base->XiEleve->CreerArticle(e);
  }
  TypeStage NouveauStage(uint32_t ASession, uint32_t AEleve, uint32_t AEntreprise, uint32_t ASujet)
  {
    TypeStage s;
    Base->XiStage->InitialiserEnregistrementType(s);
    s.NumeroSessionDeStage = ASession;
    s.NumeroEleve = AEleve;
    s.NumeroEntreprise = AEntreprise;
    s.NumeroSujetDeStage = ASujet;
    return s;
  }
  uint32_t Stage(uint32_t ASession, uint32_t AEleve, uint32_t AEntreprise, uint32_t ASujet,
                 TypeEtatStage AEtat = ST_AVenir)
  {
    TypeStage s = NouveauStage(ASession, AEleve, AEntreprise, ASujet);
    s.Etat = AEtat;
    return Base->XiStage->CreerArticle(s);
  }
};

TEST(Stages, TypesIntegresProtegesEtTypeParDefaut)
{
  TStagesEssai e;
  TXiTypeDeStage& types = *e.Base->XiTypeDeStage;
  const uint32_t enEntreprise = types.ArticleDOrigine(OCTDS_Pre_EnEntreprise);
  ASSERT_NE(enEntreprise, 0u);
  EXPECT_EQ(types.NumeroParLibelle("En entreprise", false), enEntreprise);
  EXPECT_EQ(types.NumeroParLibelle("EN ENTREPRISE", true), enEntreprise);
  EXPECT_EQ(types.NumeroTypeParDefaut(), enEntreprise);
  for (auto origine : {OCTDS_Pre_DomaineProfessionnel, OCTDS_Pre_Ouvrier, OCTDS_Pre_EnEntreprise}) {
    const uint32_t n = types.ArticleDOrigine(origine);
    ASSERT_NE(n, 0u);
    EXPECT_FALSE(types.ArticleModifiable(n));
    EXPECT_FALSE(types.ArticleSupprimable(n));
  }
  // a new session takes the default type; without one the creation is refused by the reference check
  const uint32_t session = e.Session(QStringLiteral("Juin"));
  EXPECT_EQ(e.Base->XiSessionDeStage->EnregistrementType(session)->NumeroTypeDeStage, enEntreprise);
  types.AffecterTypeParDefaut(0);
  EXPECT_THROW(e.Session(QStringLiteral("Juillet")), EExceptionReferencementInvalide);
  // a second built-in of one origin is refused, user types coexist and may change
  TypeTypeDeStage t;
  t.OrigineCreation = OCTDS_Pre_Ouvrier;
  t.Libelle = QStringLiteral("Ouvrier 2");
  EXPECT_THROW(types.CreerArticle(t), EExceptionCreationImpossible);
  t.OrigineCreation = OCTDS_Utilisateur;
  const uint32_t a = types.CreerArticle(t);
  t.Libelle = QStringLiteral("Observation");
  const uint32_t b = types.CreerArticle(t);
  EXPECT_TRUE(types.ArticleModifiable(b));
  EXPECT_TRUE(types.ArticleSupprimable(a));
  // emptied, nothing stays protected and there is no default type
  types.Vider();
  EXPECT_TRUE(types.ArticleModifiable(enEntreprise));
  EXPECT_EQ(types.NumeroTypeParDefaut(), 0u);
}

TEST(Stages, OrigineDUnLibelleAncien)
{
  struct Cas {
    const char* libelle;
    TypeOrigineCreationTypeDeStage attendue;
  };
  for (const Cas& c : {Cas{"  ouvrier ", OCTDS_Pre_Ouvrier}, Cas{"DOMAINE PROFESSIONNEL", OCTDS_Pre_DomaineProfessionnel},
                       Cas{"En entreprise", OCTDS_Pre_EnEntreprise}, Cas{"Ouvriers", OCTDS_Utilisateur},
                       Cas{"", OCTDS_Utilisateur}}) {
    SCOPED_TRACE(c.libelle);
    EXPECT_EQ(TXiTypeDeStage::OrigineCreationParLibelle(QString::fromUtf8(c.libelle)), c.attendue);
  }
}

TEST(Stages, SessionsParTypeEtLibelle)
{
  TStagesEssai e;
  TXiSessionDeStage& sessions = *e.Base->XiSessionDeStage;
  const uint32_t type = sessions.TypeDeStageParDefaut();
  const uint32_t ete = e.Session(QStringLiteral("Été"));
  const uint32_t hiver = e.Session(QStringLiteral("Hiver"));
  EXPECT_EQ(sessions.SessionsDuType(type), (NumerosStages{ete, hiver}));
  EXPECT_EQ(sessions.NumeroParTypeEtLibelle(type, QStringLiteral("Hiver"), false), hiver);
  EXPECT_EQ(sessions.NumeroParTypeEtLibelle(type, QStringLiteral("Printemps"), false), 0u);
  EXPECT_EQ(sessions.NumeroParTypeEtLibelle(type, QStringLiteral("ete"), true), ete);
  const uint32_t autreType = e.Base->XiTypeDeStage->ArticleDOrigine(OCTDS_Pre_Ouvrier);
  EXPECT_EQ(sessions.NumeroParTypeEtLibelle(autreType, QStringLiteral("Hiver"), true), 0u);
}

TEST(Stages, StagesDUneSession)
{
  TStagesEssai e;
  const uint32_t session = e.Session(QStringLiteral("Mai"));
  const uint32_t sujet = e.Sujet(QStringLiteral("Accueil"));
  const uint32_t garage = e.Entreprise(QStringLiteral("Garage"));
  const uint32_t boulangerie = e.Entreprise(QStringLiteral("Boulangerie"));
  const uint32_t alice = e.Eleve(QStringLiteral("Alice"));
  const uint32_t bruno = e.Eleve(QStringLiteral("Bruno"));
  const uint32_t s1 = e.Stage(session, bruno, garage, sujet, ST_EnCours);
  const uint32_t s2 = e.Stage(session, alice, garage, sujet, ST_Interrompu);
  const uint32_t s3 = e.Stage(session, alice, boulangerie, sujet);
  const uint32_t s4 = e.Stage(session, bruno, boulangerie, sujet, ST_Termine);
  TXiStage& stages = *e.Base->XiStage;
  EXPECT_EQ(stages.StagesActifsDeLaSession(session), (NumerosStages{s1, s3}));
  EXPECT_EQ(stages.NombreStagesAVenirOuEnCours(), 2u);
  EXPECT_EQ(stages.EntreprisesAvecStages(), (NumerosStages{garage, boulangerie}));
  EXPECT_EQ(stages.StagesDeLEleveDansLaSession(session, alice), (NumerosStages{s2, s3}));
  EXPECT_EQ(stages.StagesDeLEleveDansLaSessionChezLEntreprise(session, bruno, boulangerie), (NumerosStages{s4}));
  EXPECT_TRUE(stages.EleveAUnStageDansLaSession(alice, session));
  EXPECT_FALSE(stages.EleveAUnStageDansLaSession(alice, session + 1));
  EXPECT_EQ(stages.EleveDuStage(s4), bruno);
  EXPECT_EQ(stages.EntrepriseDuStage(999), 0u);

  // no offer is accepted; no company, pupil, session or subject is not
  struct Cas {
    const char* nom;
    uint32_t TypeStage::* champ;
  };
  for (const Cas& c : {Cas{"entreprise", &TypeStage::NumeroEntreprise}, Cas{"eleve", &TypeStage::NumeroEleve},
                       Cas{"session", &TypeStage::NumeroSessionDeStage}, Cas{"sujet", &TypeStage::NumeroSujetDeStage}}) {
    SCOPED_TRACE(c.nom);
    TypeStage s = e.NouveauStage(session, alice, garage, sujet);
    s.*c.champ = 0;
    EXPECT_THROW(stages.CreerArticle(s), EExceptionReferencementInvalide);
  }
  TypeStage sansOffre = e.NouveauStage(session, alice, garage, sujet);
  EXPECT_NE(stages.CreerArticle(sansOffre), 0u);
  // the dates of a session keep two ranges of one start, in number order
  TXiDatesSession& dates = *e.Base->XiDatesSession;
  TypeDatesSession d;
  d.NumeroSession = session;
  d.DateDebut = TDateTime(46000);
  d.DateFin = TDateTime(46005);
  const uint32_t d1 = dates.CreerArticle(d);
  d.DateDebut = TDateTime(45990);
  const uint32_t d0 = dates.CreerArticle(d);
  d.DateDebut = TDateTime(46000);
  const uint32_t d2 = dates.CreerArticle(d);
  EXPECT_EQ(dates.DatesDeLaSession(session), (NumerosStages{d0, d1, d2}));
  d.NumeroSession = 0;
  EXPECT_THROW(dates.CreerArticle(d), EExceptionReferencementInvalide);
}

TEST(Stages, ClassesEtGroupesDUneSession)
{
  TStagesEssai e;
  const uint32_t session = e.Session(QStringLiteral("Mars"));
  TXiRelationSessionDeStageRessource& liens = *e.Base->XiRelationSessionDeStageRessource;
  auto lier = [&](TypeGenreRessource AGenre, uint32_t ARessource) {
    TypeRelationSessionDeStageRessource r;
    r.NumeroSessionDeStage = session;
    r.GenreRessource = AGenre;
    r.NumeroRessource = ARessource;
    return liens.CreerArticle(r);
  };
  const uint32_t classe = e.Classe(QStringLiteral("3A"));
  const uint32_t groupe = e.Groupe(QStringLiteral("Latin"));
  const uint32_t lienClasse = lier(TypeGenreRessource::Classe, classe);
  const uint32_t lienGroupe = lier(TypeGenreRessource::Groupe, groupe);
  EXPECT_THROW(lier(TypeGenreRessource::Classe, classe), EExceptionCreationImpossible);
  EXPECT_THROW(lier(TypeGenreRessource::Classe, e.Base->XiClasse->ClasseVide()), EExceptionReferencementInvalide);
  EXPECT_THROW(lier(TypeGenreRessource::Groupe, e.Base->XiGroupe->GroupeVide()), EExceptionReferencementInvalide);
  EXPECT_EQ(liens.NumeroRelation(session, TypeGenreRessource::Groupe, groupe), lienGroupe);
  EXPECT_EQ(liens.RelationsDeLaSession(session), (NumerosStages{lienGroupe, lienClasse}));
  EXPECT_EQ(liens.RessourcesDeLaSession(session, TypeGenreRessource::Classe), (NumerosStages{classe}));
  EXPECT_EQ(liens.SessionsDeLaRessource(classe, TypeGenreRessource::Classe), (NumerosStages{session}));
}

TEST(Stages, MaitresProfesseursEtMetiers)
{
  TStagesEssai e;
  const uint32_t garage = e.Entreprise(QStringLiteral("Garage"));
  const uint32_t atelier = e.Entreprise(QStringLiteral("Atelier"));
  TXiMaitreDeStage& maitres = *e.Base->XiMaitreDeStage;
  auto maitre = [&](uint32_t AEntreprise, const QString& ANom) {
    TypeMaitreDeStage m;
    maitres.InitialiserEnregistrementType(m);
    m.NumeroEntreprise = AEntreprise;
    m.Nom = ANom;
    m.Prenoms = QStringLiteral("Jérôme");
    TypeAuthentifiant a;
    e.Base->XiAuthentifiant->InitialiserAuthentifiant(TypeGenreConnexion::GConnex_MaitresStages,
                                                      TypeGenreAuthentifiant::GAut_Brivel, a);
    a.Login = EcrireLoginCrypte(ANom + QString::number(AEntreprise));
    m.NumeroAuthentifiant = e.Base->XiAuthentifiant->CreerArticle(a);
    e.Base->XiAuthentifiant->InitialiserAuthentifiant(TypeGenreConnexion::GConnex_MaitresStages,
                                                      TypeGenreAuthentifiant::GAut_ENT, a);
    a.Login = EcrireLoginCrypte(ANom + QString::number(AEntreprise) + QStringLiteral(".ent"));
    m.NumeroAuthentifiantENT = e.Base->XiAuthentifiant->CreerArticle(a);
    return maitres.CreerArticle(m);
  };
  const uint32_t m1 = maitre(atelier, QStringLiteral("Hélène"));
  const uint32_t m2 = maitre(garage, QStringLiteral("Hélène"));
  EXPECT_THROW(maitre(garage, QStringLiteral("Hélène")), EExceptionCreationImpossible);
  const TypeMaitreDeStage* r = maitres.EnregistrementType(m1);
  EXPECT_TRUE(r->EstExtrait && r->DestinataireBulletin && r->DestinataireLettre);
  // folded, the company is not used: the first in name order is found
  EXPECT_EQ(maitres.ChercherMaitreDeStage(garage, QStringLiteral("HELENE"), true, QStringLiteral("jerome")), m1);
  EXPECT_EQ(maitres.ChercherMaitreDeStage(garage, QStringLiteral("Hélène"), false, QStringLiteral("Jérôme")), m2);
  EXPECT_EQ(maitres.NumeroParLogin(EcrireLoginCrypte(QStringLiteral("inconnu"))), 0u);
  EXPECT_EQ(maitres.NumeroParLogin(EcrireLoginCrypte(QStringLiteral("Hélène") + QString::number(garage))), m2);

  // teachers following an internship
  const uint32_t session = e.Session(QStringLiteral("Avril"));
  const uint32_t stage = e.Stage(session, e.Eleve(QStringLiteral("Chloé")), garage, e.Sujet(QStringLiteral("Mécanique")));
  TXiRelationStageProfesseur& suivis = *e.Base->XiRelationStageProfesseur;
  const uint32_t curie = e.Professeur(QStringLiteral("Curie"));
  const uint32_t pasteur = e.Professeur(QStringLiteral("Pasteur"));
  TypeRelationStageProfesseur p;
  p.NumeroStage = stage;
  p.NumeroProfesseur = curie;
  p.Appreciation = QStringLiteral("Sérieux");
  suivis.CreerArticle(p);
  EXPECT_THROW(suivis.CreerArticle(p), EExceptionCreationImpossible);
  EXPECT_EQ(suivis.AppreciationDuProfesseur(stage, curie), QStringLiteral("Sérieux"));
  EXPECT_EQ(suivis.AppreciationDuProfesseur(stage, pasteur), QString());
  EXPECT_EQ(suivis.ProfesseursAvecStages(), (NumerosStages{curie}));

  // jobs of companies
  TypeMetier metier;
  metier.Libelle = QStringLiteral("Carrossier");
  const uint32_t carrossier = e.Base->XiMetier->CreerArticle(metier);
  TypeRelationEntrepriseMetier lien;
  lien.NumeroEntreprise = garage;
  lien.NumeroMetier = carrossier;
  e.Base->XiRelationEntrepriseMetier->CreerArticle(lien);
  EXPECT_THROW(e.Base->XiRelationEntrepriseMetier->CreerArticle(lien), EExceptionCreationImpossible);
  EXPECT_THROW(e.Base->XiMetier->SupprimerArticle(carrossier), EExceptionReferencementArticleSurSuppression);
  EXPECT_EQ(e.Base->XiRelationEntrepriseMetier->MetiersDeLEntreprise(garage), (NumerosStages{carrossier}));
  EXPECT_TRUE(e.Base->XiRelationEntrepriseMetier->MetiersDeLEntreprise(atelier).empty());
}

} // namespace

} // namespace kol::data_test
