#include "data/parameters/ParametresAnnee.h"
#include "core/object/Sources.h"
#include "core/text/ChangementDeLangue.h"
#include "core/values/Calendrier.h"
#include "data/parameters/ModificationParametres.h"
#include "data/parameters/ParametresGrille.h"
#include "data/parameters/UtilitaireBri_VacancesScolaires.h"
#include "data/testing/CycleParametres.h"
#include <QFile>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <tuple>

namespace kol {
namespace {

using namespace data_test;

const QString Fichier = QStringLiteral(KOL_TESTDATA "/parametres/vacances.xml");

auto Etat(const TParametresAnnee& p)
{
  return std::make_tuple(p.NombreSemaines(), p.DomaineFrequence(TypeFrequencePlace::H),
                         p.DomaineFrequence(TypeFrequencePlace::QZ1), p.DomaineFrequence(TypeFrequencePlace::QZ2),
                         p.CouleurFrequence(2, 1), p.CouleurFrequence(1, 0), p.FrequenceActive(1), p.PremiereDate(),
                         p.DerniereDate(), p.DateNotationDebut(), p.DateNotationFin(), p.AnneeScolaire(),
                         p.DateLimitePeriode(TypePeriodeNotationOfficielle::SecondTrimestre), p.DomaineAnnee(),
                         p.PremiereDateGrille(), p.DerniereDateGrille());
}

// The program's folder and today's date, for one test.
class Monde {
public:
  explicit Monde(TDateTime aujourdhui, bool avecVacances)
  {
    if (avecVacances) QFile::copy(Fichier, FDossier.filePath(QStringLiteral("vacances.xml")));
    TChangementDeLangue::DefinirDossierProgramme(FDossier.path());
    const QDateTime maintenant(aujourdhui.VersQDate(), QTime(10, 0));
    DefinirSourceHorloge([maintenant] { return maintenant; });
  }
  ~Monde()
  {
    DefinirSourceHorloge({});
    TChangementDeLangue::DefinirDossierProgramme({});
  }
  QString Chemin(const QString& nom) const { return FDossier.filePath(nom); }

private:
  QTemporaryDir FDossier;
};

TEST(VacancesScolaires, ZoneAEnModeNormal)
{
  const TRecuperateurDatesAnneeScolaireZone r(TypeZoneDeVacances::ZoneA, Date(2014, 8, 30), Date(2013, 9, 1), Fichier);
  EXPECT_EQ(r.AnneePourCalcul(), 2013);
  ASSERT_EQ(r.Vacances().size(), 6u);
  EXPECT_EQ(r.Vacances().front(), (TypePlageVacances{Date(2013, 7, 31), Date(2013, 9, 3)}));
  EXPECT_EQ(r.Vacances().back(), (TypePlageVacances{Date(2014, 7, 5), Date(2014, 8, 31)}));
  EXPECT_EQ(r.GetDateDebutAnneeScolaire(), Date(2013, 9, 3));
  EXPECT_EQ(r.GetDateFinAnneeScolaire(), Date(2014, 7, 5));
}

TEST(VacancesScolaires, PeriodesEnNombreInsuffisant)
{
  struct Cas {
    TypeZoneDeVacances zone;
    const char* nom;
  };
  // One period, exactly two, a zone absent from the file, no zone.
  for (const Cas& c : {Cas{TypeZoneDeVacances::ZoneB, "B"}, Cas{TypeZoneDeVacances::ZoneC, "C"},
                       Cas{TypeZoneDeVacances::ZoneMayotte, "Mayotte"}, Cas{TypeZoneDeVacances::ZoneNulle, ""}}) {
    const TRecuperateurDatesAnneeScolaireZone r(c.zone, Date(2014, 8, 30), Date(2013, 9, 1), Fichier);
    EXPECT_FALSE(r.LesVacancesScolairesSontDefinies()) << c.nom;
    EXPECT_EQ(r.GetDateDebutAnneeScolaire(), TDateTime()) << c.nom;
  }
  // A missing file gives none either.
  const TRecuperateurDatesAnneeScolaireZone r(TypeZoneDeVacances::ZoneA, Date(2014, 8, 30), Date(2013, 9, 1),
                                              QStringLiteral("/nonexistent/vacances.xml"));
  EXPECT_FALSE(r.LesVacancesScolairesSontDefinies());
}

TEST(VacancesScolaires, AnneeCivile)
{
  const TRecuperateurDatesAnneeScolaireZone r(TypeZoneDeVacances::ZoneCaledonie, {}, Date(2013, 2, 20), Fichier);
  EXPECT_EQ(r.AnneePourCalcul(), 2013);
  ASSERT_EQ(r.Vacances().size(), 6u);
  EXPECT_EQ(r.Vacances().back(), (TypePlageVacances{Date(2013, 12, 14), Date(2014, 1, 31)}));
  EXPECT_EQ(r.GetDateDebutAnneeScolaire(), Date(2013, 2, 18));
  EXPECT_EQ(r.GetDateFinAnneeScolaire(), Date(2013, 12, 14));
  // A departure nearer to the next first of January counts for the next year.
  const TRecuperateurDatesAnneeScolaireZone suivante(TypeZoneDeVacances::ZoneCaledonie, {}, Date(2012, 12, 20),
                                                     Fichier);
  EXPECT_EQ(suivante.AnneePourCalcul(), 2013);
  // Elsewhere a limit before August counts for the year before.
  const TRecuperateurDatesAnneeScolaireZone avant(TypeZoneDeVacances::ZoneA, Date(2014, 7, 1), Date(2014, 2, 1),
                                                  Fichier);
  EXPECT_EQ(avant.AnneePourCalcul(), 2013);
}

// A file that cannot be read as it stands is reported, and none of its periods is kept.
TEST(VacancesScolaires, FichiersIncorrects)
{
  const QByteArray debut = "<calendrier><zone libelle=\"A\">";
  const QByteArray bonnes = "<vacances debut=\"2013-07-06\" fin=\"2013-09-03\"/>"
                            "<vacances debut=\"2013-10-19\" fin=\"2013-11-04\"/>"
                            "<vacances debut=\"2013-12-21\" fin=\"2014-01-06\"/>";
  const QByteArray fin = "</zone></calendrier>";
  const struct {
    const char* nom;
    QByteArray contenu;
  } cas[] = {
      {"tronque", debut + bonnes},
      {"dtd", "<!DOCTYPE calendrier [<!ENTITY x \"2013-07-06\">]>" + debut + bonnes + fin},
      {"entite externe", "<!DOCTYPE calendrier SYSTEM \"http://127.0.0.1:9/v.dtd\">" + debut + bonnes + fin},
      {"mois 13", debut + bonnes + "<vacances debut=\"2014-13-01\" fin=\"2014-03-03\"/>" + fin},
      {"30 fevrier", debut + bonnes + "<vacances debut=\"2014-02-15\" fin=\"2014-02-30\"/>" + fin},
      {"chiffre", debut + bonnes + "<vacances debut=\"2014-02-1x\" fin=\"2014-03-03\"/>" + fin},
      {"court", debut + bonnes + "<vacances debut=\"2014-2-15\" fin=\"2014-03-03\"/>" + fin},
      {"sans fin", debut + bonnes + "<vacances debut=\"2014-02-15\"/>" + fin},
      {"signe", debut + "<vacances debut=\"+013-07-06\" fin=\"2013-09-03\"/>" + bonnes + fin},
      {"trop grand", debut + bonnes + QByteArray(TRecuperateurDatesAnneeScolaireZone::TailleMaximale, ' ') + fin},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(c.nom);
    try {
      TRecuperateurDatesAnneeScolaireZone::LirePeriodes(c.contenu, TypeZoneDeVacances::ZoneA, 2013,
                                                        QStringLiteral("vacances.xml"));
      ADD_FAILURE() << "accepted";
    } catch (const EFichierVacancesIncorrect& e) {
      EXPECT_TRUE(e.Message().startsWith(QStringLiteral("Fichier des vacances scolaires \"vacances.xml\"")))
          << e.Message().toStdString();
    }
  }
  EXPECT_EQ(TRecuperateurDatesAnneeScolaireZone::LirePeriodes(debut + bonnes + fin, TypeZoneDeVacances::ZoneA, 2013,
                                                              QStringLiteral("vacances.xml"))
                .size(),
            3u);

  // Read from the program's folder: the year keeps its dates and the message says why.
  Monde monde(Date(2013, 10, 10), false);
  QFile f(monde.Chemin(QStringLiteral("vacances.xml")));
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.write(debut + bonnes + QByteArray(TRecuperateurDatesAnneeScolaireZone::TailleMaximale, ' ') + fin);
  f.close();
  TParametresGrille grille;
  TParametresAnnee annee(&grille);
  annee.ModifierPremiereEtDerniereDate(false, Date(2013, 9, 2), Date(2014, 7, 4));
  const auto avant = Etat(annee);
  EXPECT_THROW(annee.InitialiserValeursParDefaut(), EFichierVacancesIncorrect);
  EXPECT_TRUE(Etat(annee) == avant);
}

TEST(ParametresAnnee, DefautsDepuisLesVacances)
{
  Monde monde(Date(2013, 10, 10), true);
  TParametresGrille grille;
  TParametresAnnee annee(&grille);
  annee.InitialiserValeursParDefaut();
  EXPECT_EQ(annee.PremiereDate(), Date(2013, 9, 3));
  EXPECT_EQ(annee.DerniereDate(), Date(2014, 7, 5));
  EXPECT_EQ(annee.PremiereDateGrille(), Date(2013, 9, 2));
  EXPECT_EQ(annee.DerniereDateGrille(), Date(2014, 7, 6));
  EXPECT_EQ(annee.DomaineAnnee().DerniereSemaine(), 44);
  EXPECT_EQ(annee.DomaineAnnee().NombreSemaines(), 44);
  EXPECT_EQ(annee.NombreSemaines(), 36u);
  EXPECT_EQ(annee.AnneeScolaire(), QStringLiteral("2013-2014"));
  EXPECT_EQ(annee.DateNotationDebut(), annee.PremiereDate());
  EXPECT_EQ(annee.DateNotationFin(), annee.DerniereDate());
  // 305 days: quarters of 76 days, halves of 152.
  EXPECT_EQ(annee.DateLimitePeriode(TypePeriodeNotationOfficielle::PremierTrimestre), Date(2013, 11, 18));
  EXPECT_EQ(annee.DateLimitePeriode(TypePeriodeNotationOfficielle::SecondTrimestre), Date(2014, 2, 2));
  EXPECT_EQ(annee.DateLimitePeriode(TypePeriodeNotationOfficielle::PremierSemestre), Date(2014, 2, 2));
  EXPECT_EQ(annee.DateLimitePeriode(TypePeriodeNotationOfficielle::PeriodeContinue), annee.DerniereDate());
  EXPECT_EQ(annee.CouleurFrequence(2, 1), 3718890);
  EXPECT_EQ(annee.CouleurFrequence(2, 2), 16763289);
  EXPECT_TRUE(annee.FrequenceActive(2));
  EXPECT_FALSE(annee.FrequenceActive(1));

  // Weeks and dates of that year, today being Thursday 10 October 2013 (week 6).
  EXPECT_EQ(annee.SemaineCourante(), 6);
  EXPECT_EQ(annee.DebutSemaineCourante(), Date(2013, 10, 7));
  EXPECT_EQ(annee.FinSemaineCourante(), Date(2013, 10, 13));
  EXPECT_EQ(annee.DebutSemainePrecedente(), Date(2013, 9, 30));
  EXPECT_EQ(annee.FinSemainePrecedente(), Date(2013, 10, 6));
  EXPECT_EQ(annee.DebutMoisCourant(), Date(2013, 10, 1));
  EXPECT_EQ(annee.FinMoisCourant(), Date(2013, 10, 31));
  EXPECT_EQ(annee.DateDansLAnnee(TDateTime()), Date(2013, 10, 10));
  EXPECT_EQ(annee.DateDansLAnnee(Date(2013, 8, 1)), annee.PremiereDate());
  EXPECT_EQ(annee.TexteSemaine(0, QStringLiteral(" - ")), QString());
  EXPECT_EQ(annee.TexteSemaine(1, QStringLiteral(" - ")), QStringLiteral("03/09/2013 - 07/09/2013"));
  EXPECT_EQ(annee.TexteSemaine(44, QStringLiteral(" - ")), QStringLiteral("30/06/2014 - 05/07/2014"));
  bool dans = true;
  EXPECT_EQ(annee.SemaineDeDate(Date(2013, 9, 1), dans), 0);
  EXPECT_FALSE(dans);
  EXPECT_EQ(annee.SemaineDeDate(Date(2013, 9, 8), dans), 1);
  EXPECT_TRUE(dans);
  EXPECT_EQ(annee.SemaineDeDate(Date(2014, 7, 7), dans), 44);
  EXPECT_FALSE(dans);
  EXPECT_EQ(annee.DebutSemaineNumero(2), Date(2013, 9, 9));
  TDateTime premiere, derniere;
  TypeDomaine deux;
  deux.InclureIntervalle(1, 2);
  annee.BornesDuDomaine(deux, premiere, derniere);
  EXPECT_EQ(premiere, Date(2013, 9, 3));
  EXPECT_EQ(derniere, Date(2013, 9, 15));
  annee.BornesDuDomaine(TypeDomaine{}, premiere, derniere);
  EXPECT_EQ(premiere, annee.DerniereDate());
  EXPECT_EQ(annee.DomaineDeDates(Date(2013, 9, 10), Date(2013, 9, 24)).EnChaine(), QStringLiteral("[2..4]"));
  EXPECT_EQ(annee.ListeMois().size(), 11);
  EXPECT_EQ(annee.ListeMois().front(), QStringLiteral("Septembre 2013"));
  EXPECT_EQ(annee.ListeMois().back(), QStringLiteral("Juillet 2014"));
  EXPECT_EQ(annee.AnneeDePremiereDate(), 2013);
}

TEST(ParametresAnnee, DefautsSansVacances)
{
  Monde monde(Date(2012, 10, 10), false);
  TParametresGrille grille;
  TParametresAnnee annee(&grille);
  annee.InitialiserValeursParDefaut();
  // 1 September 2012 is a Saturday: the year moves to the Monday.
  EXPECT_EQ(annee.PremiereDate(), Date(2012, 9, 3));
  EXPECT_EQ(annee.DerniereDate(), Date(2013, 9, 1));
  EXPECT_EQ(annee.DerniereDateGrille(), Date(2013, 9, 1));
  EXPECT_EQ(annee.DomaineAnnee().NombreSemaines(), 52);
  EXPECT_EQ(annee.DomaineAnnee().PremiereSemaine(), 1);
  EXPECT_EQ(annee.AnneeScolaire(), QStringLiteral("2012-2013"));
}

TEST(ParametresAnnee, SemainesQZ1)
{
  TParametresGrille grille;
  TParametresAnnee annee(&grille);
  TypeDomaine d;
  d.InclureIntervalle(1, 55);
  annee.ModifierDomainesFrequences(TypeFrequencePlace::QZ1, d);
  EXPECT_TRUE(annee.EstSemaineDeFrequenceQZ1(3));
  EXPECT_FALSE(annee.EstSemaineDeFrequenceQZ1(56));
}

TEST(ParametresAnnee, DatesDeLAnnee)
{
  TParametresGrille grille;
  TParametresAnnee annee(&grille);
  TPublisherEnregistre pub;
  annee.SetPublisher(&pub);
  const QString notification = QStringLiteral("PARAMBASE/TParametresAnnee/ApresModification/DATESANNEESCOLAIRE");
  TPersistanceParametresEnregistree envoi(&annee);

  annee.ModifierPremiereEtDerniereDate(false, Date(2013, 9, 2), Date(2014, 7, 4));
  EXPECT_EQ(pub.Chemins, QStringList{notification});
  EXPECT_EQ(envoi.Modifications.size(), 1u);
  // The same dates: nothing; forced: sent, not notified.
  annee.ModifierPremiereEtDerniereDate(false, Date(2013, 9, 2), Date(2014, 7, 4));
  EXPECT_EQ(envoi.Modifications.size(), 1u);
  annee.ModifierPremiereEtDerniereDate(true, Date(2013, 9, 2), Date(2014, 7, 4));
  EXPECT_EQ(envoi.Modifications.size(), 2u);
  EXPECT_EQ(pub.Chemins, QStringList{notification});
  // A year of more than 364 days is cut, and the cut date is what is sent.
  annee.ModifierPremiereEtDerniereDate(false, Date(2013, 9, 2), Date(2014, 9, 30));
  EXPECT_EQ(annee.DerniereDate(), Date(2014, 8, 31));
  EXPECT_EQ(annee.DomaineAnnee().NombreSemaines(), 52);
  EXPECT_EQ(envoi.Dictionnaire(2).GetDateTime(QStringLiteral("PD")), Date(2014, 8, 31));
  // Applying a received change notifies too.
  envoi.Locale = true;
  annee.AppliquerModification(5, envoi.Dictionnaire(0));
  EXPECT_EQ(pub.Chemins, (QStringList{notification, notification, notification}));
  EXPECT_EQ(envoi.Modifications.size(), 3u);
}

TEST(ParametresAnnee, CycleDesModifications)
{
  using C = TCasModification<TParametresAnnee>;
  TypeDomaine impaires;
  impaires.InclureIntervalle(1, 1);
  impaires.Inclure(3);
  const C cas[] = {
      {"NombreSemaines", [](auto& a) { a.ModifierNombreSemaines(40); }, 1, {QString()}},
      {"DomainesFrequences",
       [=](auto& a) { a.ModifierDomainesFrequences(TypeFrequencePlace::QZ1, impaires); },
       2,
       {"FP", "DM"}},
      {"CouleursFrequences", [](auto& a) { a.ModifierCouleursFrequences(1, 0, 255); }, 3, {"NU", "NF", "CO"}},
      {"FrequencesActives", [](auto& a) { a.ModifierFrequencesActives(1, true); }, 4, {"NF", "AC"}},
      {"PremiereEtDerniereDate",
       [](auto& a) { a.ModifierPremiereEtDerniereDate(false, Date(2014, 9, 1), Date(2015, 7, 3)); },
       5,
       {"PP", "PD", "PF"}},
      {"DateNotationDebut", [](auto& a) { a.ModifierDateNotationDebut(Date(2013, 9, 9)); }, 9, {QString()}},
      {"DateNotationFin", [](auto& a) { a.ModifierDateNotationFin(Date(2014, 6, 27)); }, 10, {QString()}},
      {"AnneeScolaire", [](auto& a) { a.ModifierAnneeScolaire(QStringLiteral("2013/2014")); }, 11, {QString()}},
      {"DateFinPeriode",
       [](auto& a) {
         a.ModifierDateFinPeriodeNotationOfficielle(TypePeriodeNotationOfficielle::SecondTrimestre, Date(2014, 3, 14));
       },
       12,
       {"PER", "DATE"}},
  };
  for (const C& c : cas) {
    TParametresGrille ga, gb;
    TParametresAnnee a(&ga), b(&gb);
    a.ModifierPremiereEtDerniereDate(false, Date(2013, 9, 2), Date(2014, 7, 4));
    b.ModifierPremiereEtDerniereDate(false, Date(2013, 9, 2), Date(2014, 7, 4));
    VerifierCycle(c, a, b, [](const TParametresAnnee& p) { return Etat(p); });
  }
}

TEST(ParametresAnnee, ModificationsRecuesIncorrectes)
{
  using P = TParametresBase;
  const TCasRefus cas[] = {
      {"inconnue", 0, {}},
      {"inconnue 13", 13, {}},
      {"frequence 3", 2, Valeurs({P::ParametreCardinal("FP", 3), P::ParametreDomaine("DM", {})})},
      {"numerateur 3", 3,
       Valeurs({P::ParametreCardinal("NU", 3), P::ParametreCardinal("NF", 1), P::ParametreInteger("CO", 1)})},
      {"date absente", 5, Valeurs({P::ParametreDateTime("PP", Date(2013, 9, 2)), P::ParametreBooleen("PF", false)})},
      {"date sans fin", 5,
       Valeurs({P::ParametreDateTime("PP", Date(2013, 9, 2)),
                P::ParametreDateTime("PD", TDateTime(9223372036854775808.0)), P::ParametreBooleen("PF", false)})},
      {"date NaN", 9, Valeurs({P::ParametreDateTime({}, TDateTime(std::numeric_limits<double>::quiet_NaN()))})},
      {"periode 6", 12, Valeurs({P::ParametreCardinal("PER", 6), P::ParametreDateTime("DATE", Date(2014, 1, 1))})},
      {"texte de type", 11, Valeurs({P::ParametreCardinal({}, 2013)})},
  };
  for (const auto& c : cas) {
    TParametresGrille grille;
    TParametresAnnee annee(&grille);
    annee.ModifierPremiereEtDerniereDate(false, Date(2013, 9, 2), Date(2014, 7, 4));
    VerifierRefus(c, annee, [](const TParametresAnnee& p) { return Etat(p); });
  }
}

} // namespace
} // namespace kol
