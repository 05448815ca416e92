// Class councils in a school base: a new session's dates, who may be convoked to a council and how convocations are
// found, and the courses that stand in a session's way.
#include "core/object/Sources.h"
#include "data/parameters/ParametresAnnee.h"
#include "data/tables/TableBri_Cours.h"
#include "data/tables/TableBri_Matiere.h"
#include "data/tables/TableBri_Personnel.h"
#include "data/tables/assessment/TableBri_ConseilDeClasse.h"
#include "data/tables/assessment/TableBri_ConvocationConseil.h"
#include "data/tables/assessment/TableBri_CoursGenantSession.h"
#include "data/tables/assessment/TableBri_SessionConseil.h"
#include "data/tables/timetable/TableBri_IndisponibiliteConseil.h"
#include "data/tables/timetable/TableBri_IndisponibiliteParticipantConseil.h"
#include "data/testing/ElevesEssai.h"
#include <QScopeGuard>
#include <gtest/gtest.h>

namespace kol::data_test {

namespace {

using enum TypeGenreConvocationConseil;

// A school base with pupils, one staff member and sessions, councils and courses made on demand.
class TConseilsDeClasseEssai : public TElevesEssai {
public:
  TXiSessionConseil& Sessions = *Base->XiSessionConseil;
  TXiConseilDeClasse& Conseils = *Base->XiConseilDeClasse;
  TXiConvocationConseil& Convocations = *Base->XiConvocationConseil;
  TXiCoursGenantSession& CoursGenants = *Base->XiCoursGenantSession;

  uint32_t Session(const QString& ALibelle)
  {
    TypeSessionConseil s;
    Sessions.InitialiserEnregistrementType(s);
    s.Libelle = ALibelle;
    return Sessions.CreerArticle(s);
  }
  uint32_t Cours(TypeStatutCours AStatut = TypeStatutCours::ConseilDeClasse,
                 TypeParenteCours AParente = TypeParenteCours::CoursSimple)
  {
    if (FMatiere == 0) {
      TypeMatiere m;
      Base->XiMatiere->InitialiserEnregistrementType(m);
      m.Code = m.Libelle = QStringLiteral("CONS");
      FMatiere = Base->XiMatiere->CreerArticle(m);
    }
    TypeCours c;
    Base->XiCours->InitialiserEnregistrementType(c);
    c.NumeroMatiere = FMatiere;
    c.Place = ++FPlaces;
    c.Duree = 1;
    c.StatutCours = AStatut;
    c.Parente = AParente;
    return Base->XiCours->CreerArticle(c);
  }
  uint32_t Conseil(uint32_t ASession)
  {
    TypeConseilDeClasse c;
    Conseils.InitialiserEnregistrementType(c);
    c.NumeroSession = ASession;
    c.NumeroCours = Cours();
    return Conseils.CreerArticle(c);
  }
  uint32_t Convoquer(uint32_t AConseil, TypeGenreConvocationConseil AGenre, uint32_t APersonne)
  {
    TypeConvocationConseil c{0, AConseil, AGenre, APersonne, false};
    return Convocations.CreerArticle(c);
  }
  uint32_t Personnel(const QString& ANom)
  {
    TypePersonnel p;
    Base->XiPersonnel->InitialiserEnregistrementType(p);
    p.Nom = ANom;
    TypeAuthentifiant a;
    Base->XiAuthentifiant->InitialiserAuthentifiant(TypeGenreConnexion::GConnex_PersonnelProfs,
                                                    TypeGenreAuthentifiant::GAut_Brivel, a);
    a.Login = EcrireLoginCrypte(ANom);
    p.NumeroAuthentifiant = Base->XiAuthentifiant->CreerArticle(a);
    a.Login = EcrireLoginCrypte(ANom + QStringLiteral("-ent"));
    p.NumeroAuthentifiantENT = Base->XiAuthentifiant->CreerArticle(a);
    return Base->XiPersonnel->CreerArticle(p);
  }

private:
  uint32_t FMatiere = 0;
  uint32_t FPlaces = 0;
};

TEST(ConseilsDeClasse, UneNouvelleSessionCommenceAujourdhuiOuAuDebutDeLAnnee)
{
  TConseilsDeClasseEssai essai;
  TParametresAnnee& annee = *essai.Base->ParametresAnnee;
  annee.ModifierPremiereEtDerniereDate(true, TDateTime(45170), TDateTime(45480));
  TDateTime maintenant;
  DefinirSourceHorloge([&] { return maintenant.VersQDateTime(); });
  const auto remettre = qScopeGuard([] { DefinirSourceHorloge({}); });
  const struct {
    double Maintenant, Debut;
  } cas[] = {
      {45300.75, 45300}, // inside the year: today, the time of day dropped
      {45170.25, 45170}, // the first day counts as inside
      {45600.5, 45170},  // after the year: its first day
      {45000.5, 45170},  // before it
  };
  for (const auto& k : cas) {
    SCOPED_TRACE(k.Maintenant);
    maintenant = TDateTime(k.Maintenant);
    TypeSessionConseil s;
    essai.Sessions.InitialiserEnregistrementType(s);
    EXPECT_EQ(s.DateDebut.Valeur, k.Debut);
    EXPECT_EQ(s.DateFin.Valeur, k.Debut + 7);
    EXPECT_NE(s.NumeroPeriodeNotation, 0u);
    EXPECT_TRUE(s.ProfsObligatoiresSurAjoutConseil);
  }
}

TEST(ConseilsDeClasse, ConvocationsUnPresidentEtChacunUneFois)
{
  TConseilsDeClasseEssai essai;
  const uint32_t automne = essai.Session(QStringLiteral("Automne")), hiver = essai.Session(QStringLiteral("Hiver"));
  const uint32_t conseil = essai.Conseil(automne), autre = essai.Conseil(hiver);
  EXPECT_TRUE(essai.Conseils.EnregistrementType(conseil)->EstExtrait);
  const uint32_t proviseur = essai.Personnel(QStringLiteral("PROVISEUR"));
  const uint32_t adjoint = essai.Personnel(QStringLiteral("ADJOINT"));
  const uint32_t alice = essai.Creer(QStringLiteral("DURAND"), QStringLiteral("Alice"));
  const uint32_t bruno = essai.Creer(QStringLiteral("MARTIN"), QStringLiteral("Bruno"));

  const uint32_t eleveA = essai.Convoquer(conseil, GCC_Eleve, alice);
  const uint32_t eleveB = essai.Convoquer(conseil, GCC_Eleve, bruno);
  const uint32_t president = essai.Convoquer(conseil, GCC_President, proviseur);
  const uint32_t personnel = essai.Convoquer(conseil, GCC_AutrePersonnel, adjoint);
  // a second president of the same council, or the same pupil twice, is refused
  EXPECT_THROW(essai.Convoquer(conseil, GCC_President, adjoint), Exception);
  EXPECT_THROW(essai.Convoquer(conseil, GCC_Eleve, alice), Exception);
  // a president of another council, and the same person under another kind, are not
  const uint32_t presidentAutre = essai.Convoquer(autre, GCC_President, adjoint);
  EXPECT_NE(presidentAutre, 0u);
  EXPECT_NE(essai.Convoquer(conseil, GCC_AutrePersonnel, proviseur), 0u);
  // nobody: refused unless null references are allowed for the time being
  EXPECT_THROW(essai.Convoquer(conseil, GCC_Eleve, 0), Exception);

  EXPECT_EQ(essai.Convocations.ConvocationsDuConseil(conseil).front(), president);
  EXPECT_EQ(essai.Convocations.ConvocationsDuConseilParGenre(conseil, GCC_Eleve),
            (std::vector<uint32_t>{eleveA, eleveB}));
  uint32_t trouvee = 0;
  EXPECT_TRUE(essai.Convocations.ChercherConvocation(GCC_AutrePersonnel, adjoint, conseil, trouvee));
  EXPECT_EQ(trouvee, personnel);
  EXPECT_FALSE(essai.Convocations.ChercherConvocation(GCC_Eleve, alice, autre, trouvee));
  EXPECT_EQ(trouvee, 0u);
  EXPECT_EQ(essai.Convocations.ConvocationsDuConvoque(GCC_President, adjoint), (std::vector<uint32_t>{presidentAutre}));
  EXPECT_EQ(essai.Convocations.ConvocationsDuConvoqueDansLaSession(hiver, GCC_President, adjoint),
            (std::vector<uint32_t>{presidentAutre}));
  EXPECT_TRUE(essai.Convocations.ConvocationsDuConvoqueDansLaSession(automne, GCC_President, adjoint).empty());
}

TEST(ConseilsDeClasse, CoursGenants)
{
  TConseilsDeClasseEssai essai;
  const uint32_t session = essai.Session(QStringLiteral("Printemps"));
  const uint32_t normal = essai.Cours(TypeStatutCours::EnseignementNormal);
  const uint32_t annule = essai.Cours(TypeStatutCours::EnseignementAnnule);
  const uint32_t pere = essai.Cours(TypeStatutCours::EnseignementNormal, TypeParenteCours::CoursPere);
  const uint32_t conseil = essai.Conseil(session);
  const uint32_t coursDuConseil = essai.Conseils.EnregistrementType(conseil)->NumeroCours;
  EXPECT_EQ(essai.Conseils.NumeroConseilDuCours(coursDuConseil), conseil);
  EXPECT_EQ(essai.Conseils.NumeroConseilDuCours(normal), 0u);

  std::vector<uint32_t> susceptibles{99};
  essai.CoursGenants.CoursSusceptiblesDeGener(susceptibles);
  EXPECT_EQ(susceptibles, (std::vector<uint32_t>{normal, annule}));
  (void)pere;

  // a course not recorded for the session is cancelled for it, not mandatory
  EXPECT_EQ(essai.CoursGenants.PrioriteDuCoursGenant(normal, session), TypePrioriteCoursGenant::pcgAnnule);
  const uint32_t optionnel = essai.CoursGenants.CreerArticle(
      TypeCoursGenantSession{0, session, normal, TypePrioriteCoursGenant::pcgNonObligatoire});
  const uint32_t obligatoire = essai.CoursGenants.CreerArticle(
      TypeCoursGenantSession{0, session, annule, TypePrioriteCoursGenant::pcgObligatoire});
  EXPECT_EQ(essai.CoursGenants.PrioriteDuCoursGenant(normal, session), TypePrioriteCoursGenant::pcgNonObligatoire);
  EXPECT_EQ(essai.CoursGenants.CoursGenantsDeLaSession(session), (std::vector<uint32_t>{obligatoire, optionnel}));
  EXPECT_THROW(essai.CoursGenants.CreerArticle(TypeCoursGenantSession{0, session, normal, {}}), Exception);
}

TEST(ConseilsDeClasse, IndisponibilitesDesConseilsEtDesParticipants)
{
  TConseilsDeClasseEssai essai;
  TXiIndisponibiliteConseil& conseils = *essai.Base->XiIndisponibiliteConseil;
  TXiIndisponibiliteParticipantConseil& participants = *essai.Base->XiIndisponibiliteParticipantConseil;
  const uint32_t automne = essai.Session(QStringLiteral("Automne")), hiver = essai.Session(QStringLiteral("Hiver"));
  const uint32_t vide = essai.Session(QStringLiteral("Vide"));
  const uint32_t conseil = essai.Conseil(automne), autre = essai.Conseil(hiver);

  // spans of one council may repeat and overlap
  const uint32_t tard = conseils.CreerArticle(TypeIndisponibiliteConseil{0, conseil, 4, 9});
  const uint32_t tot = conseils.CreerArticle(TypeIndisponibiliteConseil{0, conseil, 1, 5});
  const uint32_t encore = conseils.CreerArticle(TypeIndisponibiliteConseil{0, conseil, 1, 5});
  const uint32_t hors = conseils.CreerArticle(TypeIndisponibiliteConseil{0, autre, 1, 2});
  EXPECT_EQ(conseils.IndisponibilitesDuConseil(conseil), (std::vector<uint32_t>{tot, encore, tard}));
  EXPECT_EQ(conseils.IndisponibilitesDeLaSession(automne), (std::vector<uint32_t>{tard, tot, encore}));
  EXPECT_EQ(conseils.IndisponibilitesDeLaSession(hiver), (std::vector<uint32_t>{hors}));
  EXPECT_TRUE(conseils.IndisponibilitesDeLaSession(vide).empty());
  // a council that still has spans stays
  EXPECT_THROW(essai.Conseils.SupprimerArticle(autre), Exception);

  using enum TypeParticipantConseil;
  const uint32_t alice = essai.Creer(QStringLiteral("DURAND"), QStringLiteral("Alice"));
  const uint32_t a1 = participants.CreerArticle(TypeIndisponibiliteParticipantConseil{0, hiver, 3, 4, PC_Eleve, alice});
  const uint32_t a2 =
      participants.CreerArticle(TypeIndisponibiliteParticipantConseil{0, automne, 1, 2, PC_Eleve, alice});
  const uint32_t a3 = participants.CreerArticle(TypeIndisponibiliteParticipantConseil{0, hiver, 3, 4, PC_Eleve, alice});
  EXPECT_EQ(participants.IndisponibilitesDuParticipantDansLaSession(alice, PC_Eleve, 0),
            participants.IndisponibilitesDuParticipant(alice, PC_Eleve));
  EXPECT_EQ(participants.IndisponibilitesDuParticipantDansLaSession(alice, PC_Eleve, hiver),
            (std::vector<uint32_t>{a1, a3}));
  EXPECT_EQ(participants.IndisponibilitesDeLaSession(automne), (std::vector<uint32_t>{a2}));
  // the participant is looked for in the table of its kind
  EXPECT_THROW(participants.CreerArticle(TypeIndisponibiliteParticipantConseil{0, hiver, 3, 4, PC_Responsable, alice}),
               Exception);
}

} // namespace

} // namespace kol::data_test
