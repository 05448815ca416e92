#include "data/parameters/ParametresAnnee.h"
#include "core/object/Sources.h"
#include "core/values/Calendrier.h"
#include "data/parameters/ModificationParametres.h"
#include "data/parameters/ParametresGrille.h"
#include "data/parameters/UtilitaireBri_VacancesScolaires.h"
#include "data/values/Type_ParametresCalculateur.h"
#include <algorithm>

namespace kol {

using namespace parametres;

namespace {

enum : int32_t {
  cNombreSemaines = 1,
  cDomainesFrequences = 2,
  cCouleursFrequences = 3,
  cFrequencesActives = 4,
  cPremiereEtDerniereDate = 5,
  cDateNotationDebut = 9,
  cDateNotationFin = 10,
  cAnneeScolaire = 11,
  cDateFinPeriode = 12,
};

const QString DATESANNEESCOLAIRE = QStringLiteral("DATESANNEESCOLAIRE");

TDateTime Plus(TDateTime date, double jours)
{
  return TDateTime(date.Valeur + jours);
}

TDateTime PremierDuMois(TDateTime date, int32_t moisEnPlus = 0)
{
  int32_t annee, mois, jour;
  TMethodesCalendrier::DecoderDate(date, annee, mois, jour);
  mois += moisEnPlus;
  annee += (mois - 1) / 12;
  mois = (mois - 1) % 12 + 1;
  return TMethodesCalendrier::EncoderDate(annee, mois, 1);
}

TDateTime Aujourdhui()
{
  return TDateTime(TMethodesCalendrier::Jour(Maintenant()));
}

} // namespace

TParametresAnnee::TParametresAnnee(TParametresGrille* AGrille) : FGrille(AGrille) {}

int32_t TParametresAnnee::Jour(TDateTime date)
{
  return TMethodesCalendrier::Jour(date);
}

// ---- defaults ----

void TParametresAnnee::InitialiserValeursParDefaut()
{
  // Read first: a holidays file that cannot be read leaves the year as it was.
  TDateTime premiere, derniere;
  bool trouve = false;
  TRecuperateurDatesAnneeScolaireZone::DatesAnneeScolaireParDefaut(premiere, derniere, trouve);
  if (!trouve) {
    // The year starts on the grid's first day of the week.
    int32_t d = int32_t(FGrille->PremierJourSemaine()) - TMethodesCalendrier::JourSemaine(premiere);
    if (d < 0) d += 7;
    premiere = Plus(premiere, d);
    derniere = Plus(derniere, d);
  }
  FPremiereDate = premiere;
  FDerniereDate = derniere;
  CalculerSemaines();
  FNombreSemaines = uint32_t(ParametresSelonPaysParDefaut().NombreSemainesParDefaut);
  FDomainesFrequences = {};
  FCouleursFrequences = {};
  FFrequencesActives = {};
  FCouleursFrequences[2][1] = 3718890;
  FCouleursFrequences[2][2] = 16763289;
  FFrequencesActives[2] = true;
  DatesPeriodesParDefaut();
  FDateNotationDebut = FPremiereDate;
  FDateNotationFin = FDerniereDate;
  FAnneeScolaire = TMethodesCalendrier::StrAnneeScolaire(FPremiereDate);
}

void TParametresAnnee::CalculerSemaines()
{
  FPremiereDateGrille = FGrille->DebutSemaine(FPremiereDate);
  FDerniereDateGrille = FGrille->FinSemaine(FDerniereDate);
  if (Jour(FDerniereDateGrille) - Jour(FPremiereDateGrille) >= 364) {
    FDerniereDateGrille = Plus(FPremiereDateGrille, 363);
    FDerniereDate = FDerniereDateGrille;
  }
  const int32_t n = TMethodesCalendrier::NumeroSemaine(false, FPremiereDateGrille, FDerniereDateGrille);
  FDomaineAnnee.Vider();
  FDomaineAnnee.InclureIntervalle(1, n < 52 ? n : 52);
}

void TParametresAnnee::DatesPeriodesParDefaut()
{
  const int32_t jours = Jour(FDerniereDate) - Jour(FPremiereDate);
  const int32_t q = jours / 4;
  const int32_t h = jours / 2;
  using P = TypePeriodeNotationOfficielle;
  auto& d = FDatesFinPeriodesNotationOfficielles;
  d[std::size_t(P::PremierTrimestre)] = Plus(FPremiereDate, q);
  d[std::size_t(P::SecondTrimestre)] = Plus(FPremiereDate, 2 * q);
  d[std::size_t(P::TroisiemeTrimestre)] = FDerniereDate;
  d[std::size_t(P::PremierSemestre)] = Plus(FPremiereDate, h);
  d[std::size_t(P::SecondSemestre)] = FDerniereDate;
  d[std::size_t(P::PeriodeContinue)] = FDerniereDate;
}

// ---- setters ----

void TParametresAnnee::ModifierNombreSemaines(uint32_t valeur)
{
  ChangerSansNom(*this, cNombreSemaines, FNombreSemaines, valeur, &ParametreCardinal);
}

void TParametresAnnee::ModifierDomainesFrequences(TypeFrequencePlace frequence, const TypeDomaine& domaine)
{
  VerifierIndice(*this, "FP", int64_t(frequence), 0, 2);
  // Only the weeks count (the domain's equality is masked).
  if (!Changer(*this, FDomainesFrequences[std::size_t(frequence)], domaine)) return;
  Envoyer(
      *this, cDomainesFrequences,
      {ParametreCardinal(QStringLiteral("FP"), uint32_t(frequence)), ParametreDomaine(QStringLiteral("DM"), domaine)});
}

void TParametresAnnee::ModifierCouleursFrequences(uint32_t numerateur, uint32_t frequence, int32_t couleur)
{
  VerifierIndice(*this, "NU", numerateur, 0, 2);
  VerifierIndice(*this, "NF", frequence, 0, 2);
  if (!Changer(*this, FCouleursFrequences[numerateur][frequence], couleur)) return;
  Envoyer(*this, cCouleursFrequences,
          {ParametreCardinal(QStringLiteral("NU"), numerateur), ParametreCardinal(QStringLiteral("NF"), frequence),
           ParametreInteger(QStringLiteral("CO"), couleur)});
}

void TParametresAnnee::ModifierFrequencesActives(uint32_t numerateur, bool valeur)
{
  VerifierIndice(*this, "NF", numerateur, 0, 2);
  if (!Changer(*this, FFrequencesActives[numerateur], valeur)) return;
  Envoyer(*this, cFrequencesActives,
          {ParametreCardinal(QStringLiteral("NF"), numerateur), ParametreBooleen(QStringLiteral("AC"), valeur)});
}

void TParametresAnnee::ModifierPremiereEtDerniereDate(bool force, TDateTime premiere, TDateTime derniere)
{
  const bool differe = premiere != FPremiereDate || derniere != FDerniereDate;
  if (!differe && !force) return;
  PreparerModification();
  FPremiereDate = premiere;
  FDerniereDate = derniere;
  CalculerSemaines();
  Envoyer(*this, cPremiereEtDerniereDate,
          {ParametreDateTime(QStringLiteral("PP"), FPremiereDate),
           ParametreDateTime(QStringLiteral("PD"), FDerniereDate), ParametreBooleen(QStringLiteral("PF"), force)});
  if (differe && Publisher()) {
    std::array<TDateTime, 2> dates{FPremiereDate, FDerniereDate};
    Publisher()->NotifierParametreBase(this, TypeOperation::cNotifApresModification, &dates, DATESANNEESCOLAIRE);
  }
}

void TParametresAnnee::ModifierDateNotationDebut(TDateTime valeur)
{
  ChangerSansNom(*this, cDateNotationDebut, FDateNotationDebut, valeur, &ParametreDateTime);
}

void TParametresAnnee::ModifierDateNotationFin(TDateTime valeur)
{
  ChangerSansNom(*this, cDateNotationFin, FDateNotationFin, valeur, &ParametreDateTime);
}

void TParametresAnnee::ModifierAnneeScolaire(const QString& valeur)
{
  ChangerSansNom(*this, cAnneeScolaire, FAnneeScolaire, valeur, &ParametreString);
}

void TParametresAnnee::ModifierDateFinPeriodeNotationOfficielle(TypePeriodeNotationOfficielle periode, TDateTime date)
{
  VerifierIndice(*this, "PER", int64_t(periode), 0, 5);
  if (!Changer(*this, FDatesFinPeriodesNotationOfficielles[std::size_t(periode)], date)) return;
  Envoyer(
      *this, cDateFinPeriode,
      {ParametreCardinal(QStringLiteral("PER"), uint32_t(periode)), ParametreDateTime(QStringLiteral("DATE"), date)});
}

void TParametresAnnee::AppliquerModification(int32_t code, const TDictionnaireParametres& parametres)
{
  const TLectureModification m(*this, code, parametres);
  switch (code) {
  case cNombreSemaines: ModifierNombreSemaines(m.Cardinal({})); break;
  case cDomainesFrequences:
    ModifierDomainesFrequences(TypeFrequencePlace(m.Cardinal(QStringLiteral("FP"), 0, 2)),
                               m.Domaine(QStringLiteral("DM")));
    break;
  case cCouleursFrequences:
    ModifierCouleursFrequences(m.Cardinal(QStringLiteral("NU"), 0, 2), m.Cardinal(QStringLiteral("NF"), 0, 2),
                               m.Integer(QStringLiteral("CO")));
    break;
  case cFrequencesActives:
    ModifierFrequencesActives(m.Cardinal(QStringLiteral("NF"), 0, 2), m.Booleen(QStringLiteral("AC")));
    break;
  case cPremiereEtDerniereDate: {
    const TDateTime premiere = m.Date(QStringLiteral("PP"));
    const TDateTime derniere = m.Date(QStringLiteral("PD"));
    ModifierPremiereEtDerniereDate(m.Booleen(QStringLiteral("PF")), premiere, derniere);
    break;
  }
  case cDateNotationDebut: ModifierDateNotationDebut(m.Date({})); break;
  case cDateNotationFin: ModifierDateNotationFin(m.Date({})); break;
  case cAnneeScolaire: ModifierAnneeScolaire(m.Chaine({})); break;
  case cDateFinPeriode:
    ModifierDateFinPeriodeNotationOfficielle(TypePeriodeNotationOfficielle(m.Cardinal(QStringLiteral("PER"), 0, 5)),
                                             m.Date(QStringLiteral("DATE")));
    break;
  // Numbers of settings that no longer exist: older journals may still hold them.
  case 6:
  case 7:
  case 8: break;
  default: m.ProprieteInconnue();
  }
}

// ---- readers ----

const TypeDomaine& TParametresAnnee::DomaineFrequence(TypeFrequencePlace frequence) const
{
  static const TypeDomaine vide{};
  const auto i = std::size_t(frequence);
  return i < FDomainesFrequences.size() ? FDomainesFrequences[i] : vide;
}

int32_t TParametresAnnee::CouleurFrequence(uint32_t numerateur, uint32_t frequence) const
{
  return numerateur < 3 && frequence < 3 ? FCouleursFrequences[numerateur][frequence] : 0;
}

bool TParametresAnnee::FrequenceActive(uint32_t numerateur) const
{
  return numerateur < 3 && FFrequencesActives[numerateur];
}

TDateTime TParametresAnnee::DateLimitePeriode(TypePeriodeNotationOfficielle periode) const
{
  const auto i = std::size_t(periode);
  return i < FDatesFinPeriodesNotationOfficielles.size() ? FDatesFinPeriodesNotationOfficielles[i] : TDateTime();
}

// ---- weeks and dates ----

int32_t TParametresAnnee::SemaineCourante() const
{
  const TDateTime aujourdhui = std::clamp(Aujourdhui(), FPremiereDate, std::max(FPremiereDate, FDerniereDate));
  return TMethodesCalendrier::NumeroSemaine(false, FPremiereDateGrille, aujourdhui);
}

int32_t TParametresAnnee::SemaineDeDate(TDateTime date, bool& dansLaGrille) const
{
  dansLaGrille = false;
  if (Jour(date) < Jour(FPremiereDateGrille)) return 0;
  if (Jour(date) > Jour(FDerniereDateGrille))
    return TMethodesCalendrier::NumeroSemaine(false, FPremiereDateGrille, FDerniereDateGrille);
  dansLaGrille = true;
  return TMethodesCalendrier::NumeroSemaine(false, FPremiereDateGrille, date);
}

int32_t TParametresAnnee::AnneeDePremiereDate() const
{
  int32_t annee, mois, jour;
  TMethodesCalendrier::DecoderDate(FPremiereDate, annee, mois, jour);
  return annee;
}

TDateTime TParametresAnnee::DebutSemaineNumero(int32_t semaine) const
{
  return Plus(FPremiereDateGrille, 7.0 * semaine - 7);
}

QString TParametresAnnee::TexteSemaine(int32_t semaine, const QString& separateur) const
{
  if (semaine == 0) return {};
  const TDateTime debut = DebutSemaineNumero(semaine);
  const TDateTime fin = Plus(debut, FGrille->JourGrilleDuJourOuvre(int32_t(FGrille->DernierIndiceJourOuvre())));
  return DateEnChaine(std::max(FPremiereDate, debut)) + separateur + DateEnChaine(std::min(FDerniereDate, fin));
}

void TParametresAnnee::BornesDuDomaine(const TypeDomaine& domaine, TDateTime& premiere, TDateTime& derniere) const
{
  if (domaine.EstVide()) {
    premiere = derniere = FDerniereDate;
    return;
  }
  premiere = std::max(FPremiereDate, Plus(FPremiereDateGrille, 7.0 * domaine.PremiereSemaine() - 7));
  derniere = std::min(FDerniereDate, Plus(FPremiereDateGrille, 7.0 * domaine.DerniereSemaine() - 1));
}

TypeDomaine TParametresAnnee::DomaineDeDates(TDateTime premiere, TDateTime derniere) const
{
  return TMethodesDomaine::CreerDepuisDates(FPremiereDateGrille, premiere, derniere);
}

bool TParametresAnnee::EstSemaineDeFrequenceQZ1(int32_t semaine) const
{
  if (semaine > 55) return false;
  return FDomainesFrequences[std::size_t(TypeFrequencePlace::QZ1)].Contient(semaine);
}

TDateTime TParametresAnnee::DateDansLAnnee(TDateTime date) const
{
  if (date.Valeur == 0) date = Aujourdhui();
  if (date < FPremiereDate) return FPremiereDate;
  if (date > FDerniereDate) return FDerniereDate;
  return date;
}

bool TParametresAnnee::EstDansLAnnee(TDateTime date) const
{
  return FPremiereDate <= date && date <= FDerniereDate;
}

TDateTime TParametresAnnee::DebutSemaineCourante() const
{
  return DateDansLAnnee(DebutSemaineNumero(SemaineCourante()));
}

TDateTime TParametresAnnee::FinSemaineCourante() const
{
  return DateDansLAnnee(Plus(DebutSemaineCourante(), 6));
}

TDateTime TParametresAnnee::DebutSemainePrecedente() const
{
  return DateDansLAnnee(Plus(DebutSemaineCourante(), -7));
}

TDateTime TParametresAnnee::FinSemainePrecedente() const
{
  return DateDansLAnnee(Plus(DebutSemainePrecedente(), 6));
}

void TParametresAnnee::BornesSemaineCourante(TDateTime& debut, TDateTime& fin) const
{
  debut = DebutSemaineCourante();
  fin = FinSemaineCourante();
}

TDateTime TParametresAnnee::DebutMoisCourant() const
{
  TDateTime debut = PremierDuMois(Aujourdhui());
  if (debut >= FDerniereDate) debut = PremierDuMois(FDerniereDate);
  if (debut < FPremiereDate) debut = FPremiereDate;
  return debut;
}

TDateTime TParametresAnnee::FinMoisCourant() const
{
  return std::min(FDerniereDate, Plus(PremierDuMois(DebutMoisCourant(), 1), -1));
}

QStringList TParametresAnnee::ListeMois() const
{
  QStringList r;
  for (TDateTime d = FPremiereDate; d < FDerniereDate; d = PremierDuMois(d, 1)) {
    int32_t annee, mois, jour;
    TMethodesCalendrier::DecoderDate(d, annee, mois, jour);
    r.append(TMethodesCalendrier::StrNumeroMoisEnFrancais(mois, true, true) + u' ' + QString::number(annee));
  }
  return r;
}

} // namespace kol
