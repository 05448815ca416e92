// Coefficients and simulations, the pupil-service and subject-group relations, the appreciations of a period, exam
// marks, mentions, first languages and ECTS credits in a new school's base: the keys each refuses twice, the
// references that must be set or that keep an article, and the orders of the lists.
#include "core/testing/Essais.h"
#include "data/tables/TableBri_Eleve.h"
#include "data/tables/TableBri_MetaMatiere.h"
#include "data/tables/TableBri_Niveau.h"
#include "data/tables/assessment/TableBri_CoefficientGeneral.h"
#include "data/tables/assessment/TableBri_JeuCoefficient.h"
#include "data/tables/assessment/TableBri_PeriodeNotation.h"
#include "data/tables/assessment/TableBri_RelationEleveService.h"
#include "data/tables/assessment/TableBri_RelationNiveauMetaMatiere.h"
#include "data/tables/assessment/TableBri_RelationPeriodeNotationService.h"
#include "data/tables/assessment/TableBri_RelationProfMetaMatiere.h"
#include "data/tables/assessment/TableBri_Simulation.h"
#include "data/tables/publishing/TableBri_Appreciation.h"
#include "data/tables/publishing/TableBri_AppreciationAnnuelle.h"
#include "data/tables/publishing/TableBri_ECTSEleve.h"
#include "data/tables/publishing/TableBri_LV1.h"
#include "data/tables/publishing/TableBri_Mention.h"
#include "data/tables/publishing/TableBri_NoteExamen.h"
#include "data/testing/EvaluationEssai.h"
#include <gtest/gtest.h>

namespace kol::data_test {

namespace {

using TNumeros = std::vector<uint32_t>;
using enum TypeGenrePeriodeNotation;

// Classes, subjects, teachers and periods of a new base, with pupils, levels and subject groups made by name.
class CoefficientsAppreciations : public ::testing::Test, protected TEvaluationEssai {
protected:
  uint32_t Eleve(const QString& ANom)
  {
    // the pupils' logins are beside the point here
    Base->XiEleve->AutoriserReferencesNulles(true);
    TypeEleve e;
    Base->XiEleve->InitialiserEnregistrementType(e);
    e.Nom = ANom;
    e.Prenom = QStringLiteral("Essai");
    return Base->XiEleve->CreerArticle(e);
  }
  uint32_t Niveau(const QString& ALibelle)
  {
    TypeNiveau n;
    Base->XiNiveau->InitialiserEnregistrementType(n);
    n.Libelle = ALibelle;
    return Base->XiNiveau->CreerArticle(n);
  }
  uint32_t MetaMatiere(const QString& ALibelle)
  {
    TypeMetaMatiere m;
    Base->XiMetaMatiere->InitialiserEnregistrementType(m);
    m.Libelle = ALibelle;
    return Base->XiMetaMatiere->CreerArticle(m);
  }
  uint32_t Periode(TypeGenrePeriodeNotation AGenre) { return Base->XiPeriodeNotation->NumeroPeriodeParGenre(AGenre); }

  uint32_t Jeu(uint32_t AClasse, uint32_t APeriode, const QString& ALibelle)
  {
    TypeJeuCoefficient j;
    Base->XiJeuCoefficient->InitialiserEnregistrementType(j);
    j.NumeroClasse = AClasse;
    j.NumeroPeriodeNotation = APeriode;
    j.Libelle = ALibelle;
    return Base->XiJeuCoefficient->CreerArticle(j);
  }
  uint32_t Simulation(uint32_t AProfesseur, const QString& ALibelle)
  {
    TypeSimulation s;
    s.NumeroProfesseur = AProfesseur;
    s.Libelle = ALibelle;
    return Base->XiSimulation->CreerArticle(s);
  }
  uint32_t Coefficient(uint32_t AMatiere, uint32_t AClasse, uint32_t APeriode, uint32_t ASimulation = 0,
                       uint32_t AJeu = 0)
  {
    TypeCoefficientGeneral c;
    Base->XiCoefficientGeneral->InitialiserEnregistrementType(c);
    c.NumeroMatiere = AMatiere;
    c.NumeroClasse = AClasse;
    c.NumeroPeriodeNotation = APeriode;
    c.NumeroSimulation = ASimulation;
    c.NumeroJeuCoefficient = AJeu;
    return Base->XiCoefficientGeneral->CreerArticle(c);
  }
};

TEST_F(CoefficientsAppreciations, JeuxEtSimulations)
{
  const uint32_t a = Classe("2A"), b = Classe("2B");
  const uint32_t t1 = Periode(pnTrimestre1), t2 = Periode(pnTrimestre2);
  const uint32_t prof = Professeur("Durand");
  ASSERT_NE(t1, 0u);
  const uint32_t litteraire = Jeu(a, t2, "Littéraire");
  const uint32_t scientifique = Jeu(a, t1, "Scientifique");
  const uint32_t autreTrimestre = Jeu(a, t2, "scientifique");
  const uint32_t deB = Jeu(b, t1, "Scientifique");
  // the name compares without regard to case, within one class and period
  EXPECT_THROW(Jeu(a, t1, "SCIENTIFIQUE"), EExceptionCreationImpossible);
  EXPECT_THROW(Jeu(0, t1, "Sans classe"), EExceptionReferencementInvalide);
  EXPECT_THROW(Jeu(a, 0, "Sans période"), EExceptionReferencementInvalide);
  EXPECT_EQ(Base->XiJeuCoefficient->JeuxDeLaClasse(a), (TNumeros{scientifique, litteraire, autreTrimestre}));
  EXPECT_EQ(Base->XiJeuCoefficient->JeuxDeLaPeriode(t1), (TNumeros{scientifique, deB}));
  EXPECT_EQ(Base->XiJeuCoefficient->JeuxDeLaClasse(Classe("2C")), TNumeros{});

  const uint32_t essai = Simulation(prof, "Essai");
  const uint32_t commune = Simulation(0, "Commune");
  const uint32_t autreCommune = Simulation(0, "Autre");
  EXPECT_THROW(Simulation(0, "commune"), EExceptionCreationImpossible);
  // the same name for a teacher
  const uint32_t communeDuProf = Simulation(prof, "Commune");
  EXPECT_EQ(Base->XiSimulation->SimulationsDuProfesseur(0), (TNumeros{autreCommune, commune}));
  EXPECT_EQ(Base->XiSimulation->SimulationsDuProfesseur(prof), (TNumeros{communeDuProf, essai}));
}

TEST_F(CoefficientsAppreciations, CoefficientsGeneraux)
{
  auto& coefficients = *Base->XiCoefficientGeneral;
  const uint32_t a = Classe("2A"), b = Classe("2B");
  const uint32_t maths = Matiere("MATH"), francais = Matiere("FRA");
  const uint32_t t1 = Periode(pnTrimestre1), t2 = Periode(pnTrimestre2);

  TypeCoefficientGeneral nouveau;
  coefficients.InitialiserEnregistrementType(nouveau);
  EXPECT_EQ(nouveau.Coefficient, 256u);
  EXPECT_EQ(nouveau.NumeroJeuCoefficient, 0u);
  EXPECT_EQ(nouveau.NumeroSimulation, 0u);
  EXPECT_THROW(coefficients.CreerArticle(nouveau), EExceptionReferencementInvalide);
  nouveau.NumeroMatiere = maths;
  EXPECT_THROW(coefficients.CreerArticle(nouveau), EExceptionReferencementInvalide);
  nouveau.NumeroPeriodeNotation = t1;
  const uint32_t sansClasse = coefficients.CreerArticle(nouveau);

  const uint32_t simulation = Simulation(0, "Essai");
  const uint32_t jeu = Jeu(a, t1, "Scientifique");
  const uint32_t reel = Coefficient(maths, a, t1);
  const uint32_t simule = Coefficient(maths, a, t1, simulation);
  const uint32_t dansLeJeu = Coefficient(maths, a, t1, 0, jeu);
  const uint32_t francaisB = Coefficient(francais, b, t2);
  const uint32_t francaisSimule = Coefficient(francais, a, t2, simulation);
  // equal on the five key fields
  EXPECT_THROW(Coefficient(maths, a, t1, simulation), EExceptionCreationImpossible);

  // simulation 0: the real coefficients, by subject
  EXPECT_EQ(coefficients.CoefficientsDeLaSimulation(0), (TNumeros{sansClasse, reel, dansLeJeu, francaisB}));
  EXPECT_EQ(coefficients.CoefficientsDeLaSimulation(simulation), (TNumeros{simule, francaisSimule}));
  EXPECT_EQ(coefficients.CoefficientsDuJeu(jeu), TNumeros{dansLeJeu});
  EXPECT_EQ(coefficients.CoefficientsDeLaClasse(a), (TNumeros{reel, simule, dansLeJeu, francaisSimule}));
  EXPECT_EQ(coefficients.CoefficientsDeLaMatiere(francais), (TNumeros{francaisSimule, francaisB}));
  EXPECT_EQ(coefficients.CoefficientsDeLaPeriode(t2), (TNumeros{francaisSimule, francaisB}));

  // a set or a simulation that coefficients still name stays
  EXPECT_THROW(Base->XiJeuCoefficient->SupprimerArticle(jeu), EExceptionReferencementArticleSurSuppression);
  EXPECT_THROW(Base->XiSimulation->SupprimerArticle(simulation), EExceptionReferencementArticleSurSuppression);
  coefficients.SupprimerArticle(dansLeJeu);
  Base->XiJeuCoefficient->SupprimerArticle(jeu);
}

TEST_F(CoefficientsAppreciations, ElevesDesServicesEtECTS)
{
  const uint32_t martin = Eleve("Martin"), petit = Eleve("Petit");
  const uint32_t service =
      Service(TypeGenreService::GS_Matiere, Matiere("MATH"), Professeur("Durand"), Classe("2A"), 0);
  auto relationService = [&](TypeGenrePeriodeNotation AGenre) {
    TypeRelationPeriodeNotationService r;
    Base->XiRelationPeriodeNotationService->InitialiserEnregistrementType(r);
    r.NumeroService = service;
    r.NumeroPeriodeNotation = Periode(AGenre);
    return Base->XiRelationPeriodeNotationService->CreerArticle(r);
  };
  const uint32_t t1 = relationService(pnTrimestre1), t2 = relationService(pnTrimestre2);
  const uint32_t sansEleve = relationService(pnTrimestre3);

  auto& relations = *Base->XiRelationEleveService;
  auto relation = [&](uint32_t AEleve, uint32_t ARelationService) {
    TypeRelationEleveService r;
    r.NumeroEleve = AEleve;
    r.NumeroRelationPeriodeNotationService = ARelationService;
    return relations.CreerArticle(r);
  };
  const uint32_t m2 = relation(martin, t2), p2 = relation(petit, t2), m1 = relation(martin, t1);
  EXPECT_THROW(relation(martin, t2), EExceptionCreationImpossible);
  EXPECT_THROW(relation(0, t2), EExceptionReferencementInvalide);
  EXPECT_THROW(relation(martin, 0), EExceptionReferencementInvalide);
  EXPECT_EQ(relations.RelationsDeLEleve(martin), (TNumeros{m1, m2}));
  EXPECT_EQ(relations.RelationsDeLaRelationService(t2), (TNumeros{m2, p2}));
  EXPECT_EQ(relations.RelationsDeLaRelationService(sansEleve), TNumeros{});
  EXPECT_THROW(Base->XiEleve->SupprimerArticle(petit), EExceptionReferencementArticleSurSuppression);
  EXPECT_THROW(Base->XiRelationPeriodeNotationService->SupprimerArticle(t1),
               EExceptionReferencementArticleSurSuppression);

  auto& ects = *Base->XiECTSEleve;
  auto credits = [&](uint32_t AEleve, uint32_t ARelationService, int32_t ANombre) {
    TypeECTSEleve e;
    e.NumeroEleve = AEleve;
    e.NumeroRelationPeriodeNotationService = ARelationService;
    e.NbECTS = ANombre;
    return ects.CreerArticle(e);
  };
  const uint32_t e1 = credits(petit, sansEleve, 2500), e2 = credits(martin, sansEleve, 0);
  EXPECT_THROW(credits(petit, sansEleve, 1000), EExceptionCreationImpossible);
  EXPECT_EQ(ects.NumeroECTS(petit, sansEleve), e1);
  EXPECT_EQ(ects.NumeroECTS(petit, t1), 0u);
  EXPECT_EQ(ects.NumeroECTS(Eleve("Sans"), sansEleve), 0u);
  EXPECT_EQ(ects.ECTSDeLaRelationService(sansEleve), (TNumeros{e1, e2}));
  EXPECT_EQ(ects.ECTSDeLaRelationService(t1), TNumeros{});
  // a relation that still has credits stays
  EXPECT_THROW(Base->XiRelationPeriodeNotationService->SupprimerArticle(sansEleve),
               EExceptionReferencementArticleSurSuppression);
}

TEST_F(CoefficientsAppreciations, MetaMatieresDesNiveaux)
{
  auto& niveaux = *Base->XiRelationNiveauMetaMatiere;
  const uint32_t seconde = Niveau("Seconde"), premiere = Niveau("Première");
  const uint32_t sciences = MetaMatiere("Sciences"), lettres = MetaMatiere("Lettres"), arts = MetaMatiere("Arts");
  auto relation = [&](uint32_t AMeta, uint32_t ANiveau, uint32_t AOrdre, bool AAffiche = true) {
    TypeRelationNiveauMetaMatiere r;
    niveaux.InitialiserEnregistrementType(r);
    r.NumeroMetaMatiere = AMeta;
    r.NumeroNiveau = ANiveau;
    r.Ordre = AOrdre;
    if (!AAffiche) r.EstAffiche = false;
    return niveaux.CreerArticle(r);
  };
  TypeRelationNiveauMetaMatiere nouvelle;
  niveaux.InitialiserEnregistrementType(nouvelle);
  EXPECT_TRUE(nouvelle.EstAffiche);

  const uint32_t rArts = relation(arts, seconde, 1, false);
  const uint32_t rSciences = relation(sciences, seconde, 2);
  const uint32_t rLettres = relation(lettres, seconde, 1);
  const uint32_t rSciencesPremiere = relation(sciences, premiere, 1);
  EXPECT_THROW(relation(sciences, seconde, 5), EExceptionCreationImpossible);
  EXPECT_THROW(relation(sciences, 0, 5), EExceptionReferencementInvalide);
  // equal orders: in the order of creation
  EXPECT_EQ(niveaux.RelationsDuNiveau(seconde), (TNumeros{rArts, rLettres, rSciences}));
  // shown ones first
  TypeRelationNiveauMetaMatiere clef;
  clef.NumeroNiveau = seconde;
  EXPECT_EQ(niveaux.TriNiveauAffichesOrdre->ListeNumerosCle(clef, 1), (TNumeros{rLettres, rSciences, rArts}));
  EXPECT_EQ(niveaux.NumeroRelation(sciences, premiere), rSciencesPremiere);
  EXPECT_EQ(niveaux.NumeroRelation(arts, premiere), 0u);
  EXPECT_EQ(niveaux.RelationsDeLaMetaMatiere(sciences), (TNumeros{rSciences, rSciencesPremiere}));

  auto& profs = *Base->XiRelationProfMetaMatiere;
  const uint32_t durand = Professeur("Durand"), dupont = Professeur("Dupont");
  auto relationProf = [&](uint32_t AMeta, uint32_t ANiveau, uint32_t AProf) {
    TypeRelationProfMetaMatiere r;
    r.NumeroMetaMatiere = AMeta;
    r.NumeroNiveau = ANiveau;
    r.NumeroProfesseur = AProf;
    return profs.CreerArticle(r);
  };
  const uint32_t p1 = relationProf(sciences, seconde, dupont);
  const uint32_t p2 = relationProf(sciences, premiere, dupont);
  const uint32_t p3 = relationProf(lettres, seconde, durand);
  EXPECT_THROW(relationProf(sciences, premiere, dupont), EExceptionCreationImpossible);
  EXPECT_THROW(relationProf(sciences, premiere, 0), EExceptionReferencementInvalide);
  EXPECT_EQ(profs.NumeroRelation(sciences, premiere, dupont), p2);
  EXPECT_EQ(profs.NumeroRelation(sciences, premiere, durand), 0u);
  EXPECT_EQ(profs.RelationsDuProfesseur(dupont), (TNumeros{p1, p2}));
  EXPECT_EQ(profs.RelationsDuNiveau(seconde), (TNumeros{p3, p1}));
  EXPECT_EQ(profs.RelationsDeLaMetaMatiere(lettres), TNumeros{p3});
}

TEST_F(CoefficientsAppreciations, AppreciationsDUnePeriode)
{
  auto& appreciations = *Base->XiAppreciation;
  const uint32_t a = Classe("2A"), maths = Matiere("MATH"), prof = Professeur("Durand");
  const uint32_t service = Service(TypeGenreService::GS_Matiere, maths, prof, a, 0);
  const uint32_t martin = Eleve("Martin");
  const uint32_t t1 = Periode(pnTrimestre1), t2 = Periode(pnTrimestre2);
  auto appreciation = [&](uint32_t AEleve, uint32_t AService, uint32_t APeriode, uint32_t ARang, const QString& ATexte,
                          uint32_t AClasse = 0) {
    TypeAppreciation x;
    x.NumeroEleve = AEleve;
    x.NumeroClasse = AClasse ? AClasse : a;
    x.NumeroService = AService;
    x.NumeroPeriodeNotation = APeriode;
    x.Rang = ARang;
    x.Intitule = ATexte;
    return appreciations.CreerArticle(x);
  };
  EXPECT_EQ(appreciations.LongueurMaxGeneralesRang0(), 0);
  const uint32_t conseil = appreciation(martin, 0, t2, 1, "Bon trimestre");
  const uint32_t generale = appreciation(martin, 0, t1, 7, "Ensemble sérieux et régulier");
  const uint32_t classe = appreciation(0, 0, t1, 0, "Classe agréable");
  const uint32_t enMaths = appreciation(martin, service, t1, 1, "Des progrès");
  const uint32_t enMathsRang0 = appreciation(martin, service, t1, 0, "Travail");
  EXPECT_THROW(appreciation(martin, service, t1, 1, "Autre"), EExceptionCreationImpossible);
  EXPECT_THROW(appreciation(martin, service, t1, 2, "Sans classe", 99), EExceptionReferencementInvalide);

  EXPECT_EQ(appreciations.NumeroAppreciation(martin, a, service, t1, 1), enMaths);
  EXPECT_EQ(appreciations.NumeroAppreciation(martin, a, service, t2, 1), 0u);
  TNumeros n;
  appreciations.AppreciationsDeLaClasse(a, n);
  EXPECT_EQ(n, (TNumeros{classe, enMathsRang0, enMaths, generale, conseil}));
  appreciations.AppreciationsDeLEleve(martin, n);
  EXPECT_EQ(n, (TNumeros{conseil, generale, enMaths, enMathsRang0}));
  appreciations.AppreciationsDuService(service, n);
  EXPECT_EQ(n, (TNumeros{enMaths, enMathsRang0}));
  appreciations.AppreciationsDeLaPeriode(t2, n);
  EXPECT_EQ(n, TNumeros{conseil});

  // each kind of appreciation keeps its own longest text, in UTF-16 units
  EXPECT_EQ(appreciations.LongueurMaxGeneralesRangs1a6(), 13);
  EXPECT_EQ(appreciations.LongueurMaxGeneralesRang7(), 28);
  EXPECT_EQ(appreciations.LongueurMaxGeneralesRang0(), 15);
  EXPECT_EQ(appreciations.LongueurMaxServicesRangNonNul(), 11);
  EXPECT_EQ(appreciations.LongueurMaxServicesRang0(), 7);

  // what an appreciation names stays while it exists
  EXPECT_THROW(Base->XiService->SupprimerArticle(service), EExceptionReferencementArticleSurSuppression);
  EXPECT_THROW(Base->XiEleve->SupprimerArticle(martin), EExceptionReferencementArticleSurSuppression);
}

TEST_F(CoefficientsAppreciations, AppreciationsAnnuelles)
{
  auto& annuelles = *Base->XiAppreciationAnnuelle;
  const uint32_t martin = Eleve("Martin"), seconde = Niveau("Seconde");
  const uint32_t sciences = MetaMatiere("Sciences"), lettres = MetaMatiere("Lettres");
  auto annuelle = [&](uint32_t AEleve, uint32_t ANiveau, uint32_t AMeta) {
    TypeAppreciationAnnuelle x;
    x.NumeroEleve = AEleve;
    x.NumeroNiveau = ANiveau;
    x.NumeroMetaMatiere = AMeta;
    x.Libelle = QStringLiteral("Année");
    return annuelles.CreerArticle(x);
  };
  const uint32_t x1 = annuelle(martin, seconde, lettres), x2 = annuelle(martin, seconde, sciences);
  const uint32_t generale = annuelle(martin, seconde, 0);
  EXPECT_THROW(annuelle(martin, seconde, sciences), EExceptionCreationImpossible);
  EXPECT_THROW(annuelle(martin, 0, sciences), EExceptionReferencementInvalide);
  TNumeros n;
  annuelles.AppreciationsAnnuellesDeLEleve(martin, n);
  EXPECT_EQ(n, (TNumeros{generale, x2, x1}));
  annuelles.AppreciationsAnnuellesDeLaMetaMatiere(sciences, n);
  EXPECT_EQ(n, TNumeros{x2});
  annuelles.AppreciationsAnnuellesDuNiveau(seconde, n);
  EXPECT_EQ(n, (TNumeros{x1, x2, generale}));
  annuelles.AppreciationsAnnuellesDuService(0, n);
  EXPECT_EQ(n, (TNumeros{x1, x2, generale}));
}

TEST_F(CoefficientsAppreciations, NotesDExamen)
{
  auto& notes = *Base->XiNoteExamen;
  const uint32_t martin = Eleve("Martin"), sciences = MetaMatiere("Sciences");
  auto note = [&](uint32_t AEleve, uint32_t AMeta, uint32_t APeriode) {
    TypeNoteExamen x;
    x.NumeroEleve = AEleve;
    x.NumeroMetaMatiere = AMeta;
    x.NumeroPeriodeNotation = APeriode;
    x.Note = 3584;
    return notes.CreerArticle(x);
  };
  EXPECT_NE(note(martin, sciences, 0), 0u);
  // one per pupil and subject group, whatever the period
  EXPECT_THROW(note(martin, sciences, Periode(pnTrimestre1)), EExceptionCreationImpossible);
  EXPECT_THROW(note(martin, 0, 0), EExceptionReferencementInvalide);
  EXPECT_THROW(Base->XiMetaMatiere->SupprimerArticle(sciences), EExceptionReferencementArticleSurSuppression);
}

TEST_F(CoefficientsAppreciations, Langues)
{
  auto& langues = *Base->XiLV1;
  TypeLV1 l;
  l.Libelle = QStringLiteral("Anglais");
  EXPECT_NE(langues.CreerArticle(l), 0u);
  l.Libelle = QStringLiteral("ANGLAIS");
  EXPECT_THROW(langues.CreerArticle(l), EExceptionCreationImpossible);
}

// The four examples of a new base, none in a downloaded one; all of them the users' to change.
TEST(MentionsDuConseil, ExemplesEtLibelles)
{
  using enum TypeOrigineCreationMention;
  EXPECT_EQ(NouvelleBaseEcole(true)->XiMention->NombreArticles(), 0u);
  const auto base = NouvelleBaseEcole();
  TXiMention& mentions = *base->XiMention;
  ASSERT_EQ(mentions.NombreArticles(), 4u);
  const uint32_t encouragements = mentions.ArticleDOrigine(OCMent_Expl_Encouragements);
  EXPECT_EQ(mentions.LibelleMention(encouragements), "Encouragements");
  EXPECT_EQ(mentions.LibelleMention(mentions.ArticleDOrigine(OCMent_Expl_AvertissementDeConduite)),
            "Avertissement de conduite");
  EXPECT_EQ(mentions.LibelleMention(99), "");
  EXPECT_TRUE(mentions.ArticleModifiable(encouragements));
  EXPECT_TRUE(mentions.ArticleSupprimable(encouragements));
  EXPECT_FALSE(mentions.ArticleSupprimable(99));

  TypeMention m;
  mentions.InitialiserEnregistrementType(m);
  EXPECT_EQ(m.OrigineCreation, OCMent_Utilisateur);
  m.Libelle = QStringLiteral("Encouragements bis");
  m.OrigineCreation = OCMent_Expl_Encouragements;
  EXPECT_THROW(mentions.CreerArticle(m), EExceptionCreationImpossible);
  m.Libelle = QStringLiteral("félicitations");
  m.OrigineCreation = OCMent_Utilisateur;
  EXPECT_THROW(mentions.CreerArticle(m), EExceptionCreationImpossible);
  m.Libelle = QStringLiteral("Mise en garde");
  EXPECT_NE(mentions.CreerArticle(m), 0u);
  mentions.SupprimerArticle(encouragements);
  EXPECT_EQ(mentions.ArticleDOrigine(OCMent_Expl_Encouragements), 0u);

  struct Cas {
    const char* libelle;
    TypeOrigineCreationMention attendue;
  };
  const Cas cas[] = {
      {"FÉLICITATIONS", OCMent_Expl_Felicitations},
      {"Félicitations ", OCMent_Utilisateur},
      {"Felicitations", OCMent_Utilisateur},
      {"encouragements", OCMent_Expl_Encouragements},
      {"Avertissement de travail", OCMent_Expl_AvertissementDeTravail},
      {"avertissement de CONDUITE", OCMent_Expl_AvertissementDeConduite},
      {"", OCMent_Utilisateur},
  };
  for (const Cas& k : cas) {
    SCOPED_TRACE(k.libelle);
    EXPECT_EQ(TXiMention::OrigineDuLibelle(QString::fromUtf8(k.libelle)), k.attendue);
  }
}

} // namespace

} // namespace kol::data_test
