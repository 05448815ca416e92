// Marked assignments and pupils' marks in a new school's base: the keys each refuses twice, a pupil's and an
// assignment's marks, the dates of a pupil's assignments, the services an assignment counts in, and the
// marking-period relations of services, classes and levels.
#include "core/testing/Essais.h"
#include "data/tables/TableBri_Niveau.h"
#include "data/tables/assessment/TableBri_Bulletin.h"
#include "data/tables/assessment/TableBri_PeriodeNotation.h"
#include "data/tables/assessment/TableBri_RelationDevoirService.h"
#include "data/tables/assessment/TableBri_RelationNiveauPeriodeNotation.h"
#include "data/tables/assessment/TableBri_RelationPeriodeNotationClasse.h"
#include "data/tables/assessment/TableBri_RelationPeriodeNotationService.h"
#include "data/testing/NotesEssai.h"
#include <gtest/gtest.h>

namespace kol::data_test {

namespace {

using TNumeros = std::vector<uint32_t>;
using enum TypeGenreService;
using enum TypeGenrePeriodeNotation;

class DevoirsEtNotes : public ::testing::Test, protected TNotesEssai {
protected:
  uint32_t Periode(TypeGenrePeriodeNotation AGenre) { return Base->XiPeriodeNotation->NumeroPeriodeParGenre(AGenre); }
  uint32_t PeriodeUtilisateur(const QString& ALibelle)
  {
    TypePeriodeNotation p;
    Base->XiPeriodeNotation->InitialiserEnregistrementType(p);
    p.Libelle = ALibelle;
    p.Modifiable = true;
    return Base->XiPeriodeNotation->CreerArticle(p);
  }
};

TEST_F(DevoirsEtNotes, NouveauDevoir)
{
  TypeDevoir a, b;
  Devoirs.InitialiserEnregistrementType(a);
  Devoirs.InitialiserEnregistrementType(b);
  EXPECT_FALSE(a.IdentifiantGUID.isNull());
  EXPECT_NE(a.IdentifiantGUID, b.IdentifiantGUID);
  EXPECT_EQ(a.Moyenne, cNoteIndeterminee);
  EXPECT_EQ(a.EcartSup, 0);
  EXPECT_EQ(a.EcartInf, 0);
  EXPECT_TRUE(a.EstExtraitListe);
  EXPECT_TRUE(a.EstExtraitPeriode);

  a.NumeroService = ServiceMaths;
  const uint32_t premier = Devoirs.CreerArticle(a);
  // the same GUID twice is refused
  b = a;
  EXPECT_THROW(Devoirs.CreerArticle(b), Exception);
  EXPECT_EQ(Devoirs.NombreArticles(), 1u);
  // every assignment belongs to a service
  Devoirs.InitialiserEnregistrementType(b);
  EXPECT_THROW(Devoirs.CreerArticle(b), EExceptionReferencementInvalide);
  EXPECT_EQ(Devoirs.TriGUID->Chercher(a, 1), premier);
}

TEST_F(DevoirsEtNotes, DevoirsDuService)
{
  const uint32_t algebre = Service(GS_SousMatiere, SousMatiere(Maths, "Algèbre"), Prof, Classe2A, 0, ServiceMaths);
  const uint32_t physique = Service(GS_Matiere, Matiere("PHY"), Prof, Classe2A, 0);
  const uint32_t tard = Devoir(ServiceMaths, 45300), tot = Devoir(ServiceMaths, 45200);
  EXPECT_EQ(Devoirs.DevoirsDuService(ServiceMaths), (TNumeros{tot, tard}));
  EXPECT_EQ(Devoirs.NombreDevoirsDuService(ServiceMaths), 2);
  EXPECT_EQ(Devoirs.DateDuDevoir(tard), TDateTime(45300));
  EXPECT_EQ(Devoirs.ServiceDuDevoir(tard), ServiceMaths);
  EXPECT_EQ(Devoirs.DateDuDevoir(99), TDateTime());
  EXPECT_EQ(Devoirs.ServiceDuDevoir(0), 0u);

  EXPECT_FALSE(Devoirs.ServiceADesDevoirs(physique));
  EXPECT_FALSE(Devoirs.ServiceADesDevoirs(99));
  // a subject service counts the assignments of its sub-services
  const uint32_t geo = Matiere("GEO");
  const uint32_t geometrie = Service(GS_Matiere, geo, Prof, Classe2A, 0);
  const uint32_t figures = Service(GS_SousMatiere, SousMatiere(geo, "Figures"), Prof, Classe2A, 0, geometrie);
  Devoir(figures, 45250);
  EXPECT_TRUE(Devoirs.ServiceADesDevoirs(geometrie));
  EXPECT_TRUE(Devoirs.ServiceADesDevoirs(figures));
  EXPECT_FALSE(Devoirs.ServiceADesDevoirs(algebre));
}

TEST_F(DevoirsEtNotes, DateCreationUnique)
{
  TypeDevoir d;
  Devoirs.InitialiserEnregistrementType(d);
  d.NumeroService = ServiceMaths;
  d.DateCreation = TDateTime(45000.5);
  const uint32_t premier = Devoirs.CreerArticle(d);
  EXPECT_EQ(Devoirs.NumeroParDateCreation(ServiceMaths, TDateTime(45000.5)), premier);
  EXPECT_EQ(Devoirs.NumeroParDateCreation(ServiceMaths, TDateTime(45000.25)), 0u);
  // its own date, or one nobody has, stays
  Devoirs.RendreDateCreationUnique(d, premier);
  EXPECT_EQ(d.DateCreation, TDateTime(45000.5));
  TypeDevoir autre = d;
  autre.DateCreation = TDateTime(45001);
  Devoirs.RendreDateCreationUnique(autre, 0);
  EXPECT_EQ(autre.DateCreation, TDateTime(45001));
  // another assignment's date moves to now
  autre.DateCreation = d.DateCreation;
  Devoirs.RendreDateCreationUnique(autre, 0);
  EXPECT_NE(autre.DateCreation, d.DateCreation);
  EXPECT_EQ(Devoirs.NumeroParDateCreation(ServiceMaths, autre.DateCreation), 0u);
}

TEST_F(DevoirsEtNotes, NotesParDevoirEtParEleve)
{
  const uint32_t ana = Eleve("Ana"), bob = Eleve("Bob");
  const uint32_t d1 = Devoir(ServiceMaths, 45200), d2 = Devoir(ServiceMaths, 45210);
  const uint32_t bob1 = Note(d1, bob, 0x0C32), ana1 = Note(d1, ana, cNoteAbsent), bob2 = Note(d2, bob, 0x1400);
  EXPECT_THROW(Note(d1, bob, 0), Exception);
  EXPECT_THROW(Note(0, bob, 0), EExceptionReferencementInvalide);
  EXPECT_THROW(Note(d1, 0, 0), EExceptionReferencementInvalide);

  EXPECT_EQ(Notes.NumeroNote(d1, bob), bob1);
  EXPECT_EQ(Notes.NumeroNote(d2, ana), 0u);
  EXPECT_EQ(Notes.NotesDuDevoir(d1), (TNumeros{ana1, bob1}));
  EXPECT_EQ(Notes.NotesDuDevoir(99), TNumeros{});
  EXPECT_EQ(Notes.ElevesNotesDuDevoir(d1), (TNumeros{ana, bob}));
  EXPECT_EQ(Notes.NotesDeLEleve(bob), (TNumeros{bob1, bob2}));
  EXPECT_EQ(Notes.DevoirsDeLEleve(bob), (TNumeros{d1, d2}));
  // an assignment with marks stays
  EXPECT_THROW(Devoirs.SupprimerArticle(d2), EExceptionReferencementArticleSurSuppression);
}

// The pupil was marked on days 10 and 20 and absent on day 30.
TEST_F(DevoirsEtNotes, DatesDesDevoirsDeLEleve)
{
  const uint32_t eleve = Eleve("Ana");
  const uint32_t m10 = Note(Devoir(ServiceMaths, 10), eleve, 0x0A00);
  const uint32_t m20 = Note(Devoir(ServiceMaths, 20), eleve, cNoteDispense);
  Note(Devoir(ServiceMaths, 30), eleve, cNoteAbsent);
  Note(Devoir(ServiceMaths, 40), Eleve("Bob"), 0x0A00);
  struct Cas {
    const char* operation;
    TDateTime obtenue;
    double attendue;
  };
  const auto D = [](double d) { return TDateTime(d); };
  const Cas cas[] = {
      {"JusquA 20 (the day itself counts)", Notes.DateDernierDevoirJusquA(eleve, D(20)), 20},
      {"JusquA 35 (absent counts)", Notes.DateDernierDevoirJusquA(eleve, D(35)), 30},
      {"JusquA 5", Notes.DateDernierDevoirJusquA(eleve, D(5)), 0},
      {"PresentApres 10 (absent left out)", Notes.DateDernierDevoirPresentApres(eleve, D(10)), 20},
      {"PresentApres 20 (strictly after)", Notes.DateDernierDevoirPresentApres(eleve, D(20)), 0},
      {"Entre 10 et 20", Notes.DateDernierDevoirEntre(eleve, D(10), D(20)), 20},
      {"Entre 25 et 30", Notes.DateDernierDevoirEntre(eleve, D(25), D(30)), 30},
      {"Entre 11 et 19", Notes.DateDernierDevoirEntre(eleve, D(11), D(19)), 0},
  };
  for (const Cas& k : cas) EXPECT_EQ(k.obtenue, D(k.attendue)) << k.operation;
  EXPECT_EQ(Notes.NotesDeLElevePourDates(eleve, D(10), D(20)), (TNumeros{m10, m20}));
  EXPECT_EQ(Notes.NotesDeLElevePourDates(eleve, D(0), D(0)), TNumeros{});
}

TEST_F(DevoirsEtNotes, RelationsDevoirService)
{
  TXiRelationDevoirService& relations = *Base->XiRelationDevoirService;
  const uint32_t t1 = Periode(pnTrimestre1), t2 = Periode(pnTrimestre2);
  ASSERT_NE(t1, 0u);
  TypeRelationDevoirService r;
  relations.InitialiserEnregistrementType(r);
  EXPECT_EQ(r.NumeroPeriodeNotationPrincipale, t1);
  EXPECT_EQ(r.NumeroPeriodeNotationSecondaire, 0u);

  const uint32_t s3 = ServiceMaths, s7 = Service(GS_Matiere, Matiere("PHY"), Prof, Classe2A, 0);
  ASSERT_LT(s3, s7);
  const uint32_t devoir = Devoir(s3, 45200);
  const auto Relier = [&](uint32_t AService, uint32_t APrincipale, uint32_t ASecondaire) {
    TypeRelationDevoirService x;
    relations.InitialiserEnregistrementType(x);
    x.NumeroDevoir = devoir;
    x.NumeroService = AService;
    x.NumeroPeriodeNotationPrincipale = APrincipale;
    x.NumeroPeriodeNotationSecondaire = ASecondaire;
    return relations.CreerArticle(x);
  };
  EXPECT_THROW(Relier(s3, 0, 0), EExceptionReferencementInvalide);
  EXPECT_THROW(Relier(0, t1, 0), EExceptionReferencementInvalide);
  const uint32_t r7 = Relier(s7, t1, t2), r3 = Relier(s3, t1, 0);
  EXPECT_THROW(Relier(s3, t2, 0), Exception);

  EXPECT_EQ(relations.NumeroRelation(devoir, s7), r7);
  EXPECT_EQ(relations.PremierServiceDuDevoir(devoir), s3);
  EXPECT_EQ(relations.PremierServiceDuDevoir(99), 0u);
  EXPECT_EQ(relations.ServicesDuDevoir(devoir), (TNumeros{s3, s7}));
  EXPECT_EQ(relations.RelationsDuDevoir(devoir), (TNumeros{r3, r7}));
  EXPECT_EQ(relations.RelationsDePeriodePrincipale(t1), (TNumeros{r7, r3}));
  EXPECT_EQ(relations.RelationsDePeriodeSecondaire(0), TNumeros{r3});
  EXPECT_EQ(relations.RelationsDePeriodeSecondaire(t2), TNumeros{r7});
  EXPECT_EQ(relations.RelationsDuService(s7), TNumeros{r7});
}

TEST_F(DevoirsEtNotes, RelationsPeriodeService)
{
  TXiRelationPeriodeNotationService& relations = *Base->XiRelationPeriodeNotationService;
  TypeRelationPeriodeNotationService r;
  relations.InitialiserEnregistrementType(r);
  EXPECT_TRUE(r.PeriodeActive);
  EXPECT_EQ(r.CoefficientService, 256);
  EXPECT_EQ(r.CoefficientNoteHaute, 256);
  EXPECT_EQ(r.CoefficientNoteBasse, 256);
  EXPECT_EQ(r.Arrondi, type_arrondi::TypeArrondi::PasDArrondi);

  // a group-level service and its part for the class
  const uint32_t groupe = Groupe("G1");
  const uint32_t niveauGroupe = Service(GS_Matiere, Maths, Prof, 0, groupe);
  const uint32_t partie = Service(GS_Matiere, Maths, Prof, Classe2A, groupe, niveauGroupe);
  const uint32_t t1 = Periode(pnTrimestre1), t2 = Periode(pnTrimestre2);
  const auto Relier = [&](uint32_t APeriode, uint32_t AService, int32_t AECTS) {
    TypeRelationPeriodeNotationService x;
    relations.InitialiserEnregistrementType(x);
    x.NumeroPeriodeNotation = APeriode;
    x.NumeroService = AService;
    x.NombreECTS = AECTS;
    return relations.CreerArticle(x);
  };
  const uint32_t rGroupe = Relier(t1, niveauGroupe, 2500);
  const uint32_t rPartie = Relier(t1, partie, 1000);
  const uint32_t rPartie2 = Relier(t2, partie, 0);
  EXPECT_THROW(Relier(t1, partie, 0), Exception);
  EXPECT_EQ(relations.NumeroRelation(t1, partie), rPartie);
  // the class-and-group service reads its group-level service's relation
  EXPECT_EQ(relations.NumeroRelationDuService(t1, partie), rGroupe);
  EXPECT_EQ(relations.NombreECTS(t1, partie), 2500);
  EXPECT_EQ(relations.NombreECTS(0, partie), 0);
  EXPECT_EQ(relations.NombreECTS(t2, partie), 0);
  EXPECT_EQ(relations.RelationsDuService(partie), (TNumeros{rPartie, rPartie2}));
  EXPECT_EQ(relations.PeriodesDuService(partie), (TNumeros{t1, t2}));
  EXPECT_EQ(relations.RelationsDeLaPeriode(t1), (TNumeros{rGroupe, rPartie}));

  EXPECT_EQ(TXiRelationPeriodeNotationService::ECTSEnTexte(2500), "2,5");
  EXPECT_EQ(TXiRelationPeriodeNotationService::ECTSEnTexte(3000), "3");
  EXPECT_EQ(TXiRelationPeriodeNotationService::ECTSEnTexte(1125), "1,125");
  EXPECT_DOUBLE_EQ(TXiRelationPeriodeNotationService::ECTSEnReel(2500), 2.5);
  EXPECT_EQ(TXiRelationPeriodeNotationService::ECTSDepuisReel(2.5), 2500);
}

TEST_F(DevoirsEtNotes, RelationsPeriodeClasse)
{
  TXiRelationPeriodeNotationClasse& relations = *Base->XiRelationPeriodeNotationClasse;
  const uint32_t standard = Base->XiBulletin->NumeroBulletinStandard();
  ASSERT_NE(standard, 0u);
  TypeRelationPeriodeNotationClasse r;
  relations.InitialiserEnregistrementType(r);
  EXPECT_EQ(r.NumeroBulletin, standard);
  EXPECT_EQ(r.Coefficient, 256);
  EXPECT_TRUE(r.BulletinPublie);
  EXPECT_TRUE(r.RelevePublie);
  EXPECT_FALSE(r.NoteCloturee || r.AppCloturee || r.B2ICloture);

  TypeClasse c;
  Base->XiClasse->LireArticleExistant(Classe2A, c);
  c.GenreNotation = TypeGenreNotation::Trimestrielle;
  Base->XiClasse->ModifierArticle(Classe2A, c);
  const uint32_t t1 = Periode(pnTrimestre1), s1 = Periode(pnSemestre1), libre = PeriodeUtilisateur("Stage");
  EXPECT_FALSE(relations.NotesCloturees(t1, Classe2A));
  const auto Relier = [&](uint32_t APeriode, bool AClos) {
    TypeRelationPeriodeNotationClasse x;
    relations.InitialiserEnregistrementType(x);
    x.NumeroClasse = Classe2A;
    x.NumeroPeriodeNotation = APeriode;
    x.NoteCloturee = AClos;
    return relations.CreerArticle(x);
  };
  const uint32_t rT1 = Relier(t1, true), rS1 = Relier(s1, false), rLibre = Relier(libre, false);
  EXPECT_THROW(Relier(t1, false), Exception);
  EXPECT_TRUE(relations.NotesCloturees(t1, Classe2A));
  EXPECT_FALSE(relations.AppreciationsCloturees(t1, Classe2A));
  EXPECT_EQ(relations.BulletinDeLaClasse(Classe2A, t1), standard);
  // a class marked by terms has no report card for a semester, relation or not
  EXPECT_EQ(relations.BulletinDeLaClasse(Classe2A, s1), 0u);
  EXPECT_EQ(relations.BulletinDeLaClasse(Classe2A, libre), standard);
  EXPECT_EQ(relations.BulletinDeLaClasse(Classe2A, Periode(pnTrimestre2)), 0u);
  EXPECT_EQ(relations.RelationsDeLaClasse(Classe2A).size(), 3u);
  EXPECT_EQ(relations.RelationsDuBulletin(standard), (TNumeros{rT1, rS1, rLibre}));
  EXPECT_EQ(relations.NumeroRelation(Classe2A, s1), rS1);

  // with no standard layout the new record names none, and the reference refuses it
  Base->XiBulletin->FixerNumeroBulletinStandard(0);
  relations.InitialiserEnregistrementType(r);
  EXPECT_EQ(r.NumeroBulletin, 0u);
  r.NumeroClasse = Classe2A;
  r.NumeroPeriodeNotation = Periode(pnTrimestre3);
  EXPECT_THROW(relations.CreerArticle(r), EExceptionReferencementInvalide);
}

TEST_F(DevoirsEtNotes, RelationsNiveauPeriode)
{
  using enum TypeOrigineCreationRelationNiveauperiodeNotation;
  TXiRelationNiveauPeriodeNotation& relations = *Base->XiRelationNiveauPeriodeNotation;
  const uint32_t troisieme = Base->XiNiveau->Numero3eme(), terminale = Base->XiNiveau->NumeroTerminale();
  const uint32_t blanc = PeriodeUtilisateur("Examen blanc"), autre = PeriodeUtilisateur("Oral");
  const auto Relier = [&](uint32_t ANiveau, uint32_t APeriode,
                          TypeOrigineCreationRelationNiveauperiodeNotation AOrigine) {
    TypeRelationNiveauPeriodeNotation x;
    relations.InitialiserEnregistrementType(x);
    EXPECT_EQ(x.OrigineCreation, OCRNPN_Utilisateur);
    x.NumeroNiveau = ANiveau;
    x.NumeroPeriodeNotation = APeriode;
    x.OrigineCreation = AOrigine;
    return relations.CreerArticle(x);
  };
  const uint32_t exemple = Relier(terminale, blanc, OCRNPN_Expl_TerminaleBacBlanc);
  EXPECT_THROW(Relier(troisieme, autre, OCRNPN_Expl_TerminaleBacBlanc), Exception);
  Relier(troisieme, blanc, OCRNPN_Utilisateur);
  Relier(troisieme, autre, OCRNPN_Utilisateur);
  EXPECT_THROW(Relier(troisieme, autre, OCRNPN_Utilisateur), Exception);
  EXPECT_THROW(Relier(0, autre, OCRNPN_Utilisateur), EExceptionReferencementInvalide);

  EXPECT_EQ(relations.NiveauxDeLaPeriode(blanc),
            (TNumeros{std::min(troisieme, terminale), std::max(troisieme, terminale)}));
  QString l3, lT;
  Base->XiNiveau->LibelleNiveau(troisieme, false, l3);
  Base->XiNiveau->LibelleNiveau(terminale, false, lT);
  EXPECT_EQ(relations.LibellesNiveauxDeLaPeriode(blanc), troisieme < terminale ? l3 + u',' + lT : lT + u',' + l3);
  EXPECT_EQ(relations.LibellesNiveauxDeLaPeriode(99), QString());
  EXPECT_EQ(relations.RelationsDuNiveau(troisieme).size(), 2u);
  EXPECT_EQ(relations.NumeroRelation(blanc, terminale), exemple);
  // the example relation is the users' to change
  EXPECT_TRUE(relations.ArticleModifiable(exemple));
  EXPECT_TRUE(relations.ArticleSupprimable(exemple));
  EXPECT_FALSE(relations.ArticleSupprimable(99));

  struct Cas {
    TypeOrigineCreationNiveau niveau;
    TypeOrigineCreationPeriodeNotation periode;
    TypeOrigineCreationRelationNiveauperiodeNotation origine;
  };
  const Cas cas[] = {
      {TypeOrigineCreationNiveau::OCN_Pre_3EME, TypeOrigineCreationPeriodeNotation::OCPN_Expl_BrevetBlanc,
       OCRNPN_Expl_3iemeBrevetBlanc},
      {TypeOrigineCreationNiveau::OCN_Pre_TERMINALE, TypeOrigineCreationPeriodeNotation::OCPN_Expl_BacBlanc,
       OCRNPN_Expl_TerminaleBacBlanc},
      {TypeOrigineCreationNiveau::OCN_Pre_3EME, TypeOrigineCreationPeriodeNotation::OCPN_Expl_BacBlanc,
       OCRNPN_Utilisateur},
      {TypeOrigineCreationNiveau::OCN_Utilisateur, TypeOrigineCreationPeriodeNotation::OCPN_Expl_BrevetBlanc,
       OCRNPN_Utilisateur},
  };
  for (const Cas& k : cas)
    EXPECT_EQ(TXiRelationNiveauPeriodeNotation::OrigineCreationPour(k.niveau, k.periode), k.origine);
}

} // namespace

} // namespace kol::data_test
