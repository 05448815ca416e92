// Parent-teacher meetings in a school base: a new session's day and defaults, a new meeting, its hour and range,
// and the guardians who attend it.
#include "core/object/Sources.h"
#include "data/parameters/ParametresAnnee.h"
#include "data/tables/TableBri_Eleve.h"
#include "data/tables/timetable/TableBri_RelationRencontreResponsable.h"
#include "data/tables/timetable/TableBri_Rencontre.h"
#include "data/tables/timetable/TableBri_SessionRencontre.h"
#include "data/testing/ElevesEssai.h"
#include "data/testing/EvaluationEssai.h"
#include <QScopeGuard>
#include <gtest/gtest.h>

namespace kol::data_test {

namespace {

// A school with a class, a teacher, a pupil and a meeting session.
class TRencontresEssai : public TEvaluationEssai {
public:
  TXiSessionRencontre& Sessions = *Base->XiSessionRencontre;
  TXiRencontre& Rencontres = *Base->XiRencontre;
  const uint32_t Classe2A = Classe(QStringLiteral("2A"));
  const uint32_t Prof = Professeur(QStringLiteral("DUPONT"));
  const uint32_t EleveA = [this] {
    TypeEleve e;
    Base->XiEleve->InitialiserEnregistrementType(e);
    e.Nom = QStringLiteral("DURAND");
    e.Prenom = QStringLiteral("Alice");
    e.NumeroAuthentifiant = CreerLoginEleve(*Base, QStringLiteral("alice"));
    e.NumeroAuthentifiantENT = CreerLoginEleve(*Base, QStringLiteral("alice-ent"));
    return Base->XiEleve->CreerArticle(e);
  }();
  const uint32_t Session = [this] {
    TypeSessionRencontre s;
    Sessions.InitialiserEnregistrementType(s);
    s.Libelle = QStringLiteral("Rencontres de décembre");
    return Sessions.CreerArticle(s);
  }();

  uint32_t Rencontre(uint32_t APlace, uint32_t ADuree, TypeEtatCours AEtat = TypeEtatCours::Pose)
  {
    TypeRencontre r;
    Rencontres.InitialiserEnregistrementType(r);
    r.NumeroSessionRencontre = Session;
    r.NumeroEleve = EleveA;
    r.NumeroClasse = Classe2A;
    r.NumeroProfesseur = Prof;
    r.Place = APlace;
    r.Duree = ADuree;
    r.Etat = AEtat;
    return Rencontres.CreerArticle(r);
  }
};

TEST(Rencontres, JourDUneNouvelleSession)
{
  TRencontresEssai essai;
  essai.Base->ParametresAnnee->ModifierPremiereEtDerniereDate(true, TDateTime(45170), TDateTime(45480));
  TDateTime maintenant;
  DefinirSourceHorloge([&] { return maintenant.VersQDateTime(); });
  const auto remettre = qScopeGuard([] { DefinirSourceHorloge({}); });
  const struct {
    double Maintenant, Jour;
  } cas[] = {{45300.75, 45300}, {45000.5, 45170}, {45600.5, 45480}};
  for (const auto& k : cas) {
    SCOPED_TRACE(k.Maintenant);
    maintenant = TDateTime(k.Maintenant);
    TypeSessionRencontre s;
    essai.Sessions.InitialiserEnregistrementType(s);
    EXPECT_EQ(s.Jour.Valeur, k.Jour);
    EXPECT_EQ(s.DebutSession, 1020u);
    EXPECT_EQ(s.Duree, 120u);
    EXPECT_EQ(s.DureeRencontreParDefaut, 5u);
  }
  TypeSessionRencontre meme;
  essai.Sessions.InitialiserEnregistrementType(meme);
  meme.Libelle = QStringLiteral("Rencontres de décembre");
  EXPECT_THROW(essai.Sessions.CreerArticle(meme), Exception);
  EXPECT_THROW(essai.Sessions.JourDeLaSession(999), Exception);
}

TEST(Rencontres, NouvelleRencontreHeureEtPlage)
{
  TRencontresEssai essai;
  TypeRencontre r;
  essai.Rencontres.InitialiserEnregistrementType(r);
  EXPECT_EQ(r.Place, TXiRencontre::cNonPlace);
  EXPECT_EQ(r.MeilleurePlace, TXiRencontre::cNonPlace);
  EXPECT_EQ(r.Etat, TypeEtatCours::APoser);
  EXPECT_EQ(r.Duree, 5u);
  EXPECT_TRUE(r.EstExtraite && r.EstIndispensable);
  // the empty teacher of a new record is refused
  r.NumeroSessionRencontre = essai.Session;
  r.NumeroEleve = essai.EleveA;
  r.NumeroClasse = essai.Classe2A;
  EXPECT_THROW(essai.Rencontres.CreerArticle(r), Exception);

  const uint32_t juste = essai.Rencontre(1075, 5), deborde = essai.Rencontre(1076, 5);
  const uint32_t aPoser = essai.Rencontre(900, 5, TypeEtatCours::APoser);
  EXPECT_FALSE(essai.Rencontres.DepasseLHeure(juste));
  EXPECT_TRUE(essai.Rencontres.DepasseLHeure(deborde));
  EXPECT_FALSE(essai.Rencontres.DepasseLHeure(0));
  EXPECT_TRUE(essai.Rencontres.EstHorsPlage(deborde, 1020, 1080));
  EXPECT_FALSE(essai.Rencontres.EstHorsPlage(juste, 1020, 1080));
  EXPECT_FALSE(essai.Rencontres.EstHorsPlage(aPoser, 1020, 1080));
  EXPECT_EQ(essai.Rencontres.RencontresDeLEleveAvecLeProfesseur(essai.Session, essai.EleveA, 0),
            (std::vector<uint32_t>{juste, deborde, aPoser}));
  EXPECT_EQ(essai.Rencontres.NombreDeRencontresIndispensables(), 3);
  EXPECT_EQ(essai.Rencontres.JourDeLaRencontre(juste), essai.Sessions.JourDeLaSession(essai.Session));
}

} // namespace

} // namespace kol::data_test
