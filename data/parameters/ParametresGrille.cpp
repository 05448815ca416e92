#include "data/parameters/ParametresGrille.h"
#include "core/object/Format.h"
#include "core/values/Calendrier.h"
#include "data/parameters/ModificationParametres.h"
#include <algorithm>

namespace kol {

using namespace parametres;

namespace {

enum : int32_t {
  cPlacesParSequence = 0,
  cSequencesParJour = 1,
  cDureeSequence = 2,
  cPremierJourSemaine = 4,
  cRemplissage = 9,
  cServiceActif = 10,
  cServicesInactifFrom = 11,
  cServiceEffectif = 12,
  cServiceDebutFin = 13,
  cDemiPensionDebutFin = 14,
  cActivations = 15,
  cJourneeContinue = 16,
  cJoursConcernes = 17,
  cInterClasseActive = 18,
  cInterClassePlace = 19,
  cJoursLibres = 20,
  cHeuresPleines = 21,
  cGrilleImposee = 22,
  cJoursOuvres = 23,
  cPlaceDemiJourneeAbsence = 24,
};

const QString JOURSOUVRES = QStringLiteral("JOURSOUVRES");

QString NomJourOuvre(int32_t jour)
{
  return Format(QStringLiteral("JO%d"), {jour});
}

int32_t Modulo7(int32_t a)
{
  return ((a % 7) + 7) % 7;
}

} // namespace

TypeDefinitionGrille DefinitionGrilleParDefaut()
{
  const TypeParametresSelonPays pays = ParametresSelonPaysParDefaut();
  TypeDefinitionGrille d;
  d.JoursOuvres = {true, true, true, true, true, true, false};
  d.PremierJourSemaine = 2;
  d.PlacesParSequence = pays.PlacesParSequenceDef;
  d.SequencesParJour = pays.SequencesParJourDef;
  d.DureeSequence = TypeDuree::De(24, 1);
  return d;
}

TParametresGrille::TParametresGrille()
{
  InitialiserDepuisDefinition(DefinitionGrilleParDefaut());
}

void TParametresGrille::InitialiserValeursParDefaut()
{
  InitialiserDepuisDefinition(DefinitionGrilleParDefaut());
}

void TParametresGrille::InitialiserDepuisDefinition(const TypeDefinitionGrille& definition)
{
  FSequencesParJour = definition.SequencesParJour;
  FPlacesParSequence = definition.PlacesParSequence;
  FDureeSequence = definition.DureeSequence;
  FPremierJourSemaine = definition.PremierJourSemaine;
  FJoursOuvres = definition.JoursOuvres;
  CalculerValeursDerivees();
  for (uint32_t i = 0; i < 7; ++i) FJoursConcernesDemiPension[i] = i + 1 <= FNombreJoursOuvres;
  FJourneeContinue = false;
  InitialiserDemiPension();
  FPlaceDemiJourneeAbsence = FDemiPension.Fin;
  FInterClasseActive = {false, false};
  FInterClassePlace = {255, 255};
  FJoursLibres = ParametresSelonPaysParDefaut().JoursLibresDef;
  FAvecHeuresPleinesApresMidi = false;
  FGrilleImposeeparZRT = false;
}

void TParametresGrille::InitialiserDemiPension()
{
  if (FJourneeContinue) {
    FDemiPension.Debut = FPlacesParJour;
    FDemiPension.Fin = FPlacesParJour;
  } else {
    // Four hours after the first place.
    const int32_t quatreHeures =
        FDureePlace.FValeur == 0 ? INT32_MAX : TypeDuree::DivisionEntiere(TypeDuree::De(6, 1), FDureePlace);
    uint32_t debut = uint32_t(std::max(quatreHeures, 0));
    if (quatreHeures != INT32_MAX && TypeDuree::De(6, 1) > FDureePlace * double(debut)) ++debut;
    if (FPlacesParJour < debut) debut = FPlacesParJour / 2 - 1;
    uint32_t fin = FPlacesParSequence + debut;
    if (fin > FPlacesParJour) fin = FPlacesParJour - 1;
    FDemiPension.Debut = debut;
    FDemiPension.Fin = fin;
  }
  FDemiPension.Activation = false;
  FDemiPension.ActivationRepartition = false;
  for (TypeServiceDemiPension& s : FDemiPension.Services) {
    s.Debut = FDemiPension.Debut;
    s.Fin = s.Debut + 1;
    s.Effectif = 0;
    s.Remplissage = {};
    s.Actif = false;
  }
}

void TParametresGrille::CalculerValeursDerivees()
{
  FNombreJoursOuvres = uint32_t(std::count(FJoursOuvres.begin(), FJoursOuvres.end(), true));
  if (FSequencesParJour == 0 || FPlacesParSequence == 0 || FNombreJoursOuvres == 0) return;
  FPlacesParJour = FSequencesParJour * FPlacesParSequence;
  FDernierePlaceJour = FPlacesParJour - 1;
  FDureePlace = FDureeSequence / double(FPlacesParSequence);
  FDernierIndiceJourOuvre = FNombreJoursOuvres - 1;
  FPlacesParSemaine = FNombreJoursOuvres * FPlacesParJour;
  FDernierePlaceSemaine = FPlacesParSemaine - 1;
  FDernierMotPlacesSemaine = FPlacesParSemaine / 32;
  FMotsPlacesSemaine = FPlacesParSemaine / 32 + 1;
  FDureeSequenceEnMinutes = FDureeSequence.DureeEnEntierArrondi(1440);
  FDureePlaceEnMinutes = FDureePlace.DureeEnEntierArrondi(1440);
  FPlacesParSemaineComplete = FPlacesParJour * 7;
}

// ---- setters ----

void TParametresGrille::ModifierPlacesParSequence(uint32_t valeur)
{
  if (!Changer(*this, FPlacesParSequence, valeur)) return;
  CalculerValeursDerivees();
  Envoyer(*this, cPlacesParSequence, {ParametreCardinal({}, valeur)});
}

void TParametresGrille::ModifierSequencesParJour(uint32_t valeur)
{
  if (!Changer(*this, FSequencesParJour, valeur)) return;
  CalculerValeursDerivees();
  Envoyer(*this, cSequencesParJour, {ParametreCardinal({}, valeur)});
}

void TParametresGrille::ModifierDureeSequence(TypeDuree valeur)
{
  if (!Changer(*this, FDureeSequence, valeur)) return;
  CalculerValeursDerivees();
  Envoyer(*this, cDureeSequence, {ParametreReal({}, valeur.FValeur)});
}

void TParametresGrille::ModifierPremierJourSemaine(uint32_t valeur)
{
  VerifierIndice(*this, "PremierJourSemaine", valeur, 1, 7);
  if (!Changer(*this, FPremierJourSemaine, valeur)) return;
  CalculerValeursDerivees();
  Envoyer(*this, cPremierJourSemaine, {ParametreCardinal({}, valeur)});
}

void TParametresGrille::ModifierDemiPensionServiceRemplissage(uint32_t service, uint32_t semaine, uint32_t jour,
                                                              uint32_t valeur)
{
  VerifierIndice(*this, "NS", service, 0, 3);
  VerifierIndice(*this, "SE", semaine, 1, 52);
  VerifierIndice(*this, "JO", jour, 0, 6);
  if (!Changer(*this, FDemiPension.Services[service].Remplissage[semaine - 1][jour], valeur)) return;
  Envoyer(*this, cRemplissage,
          {ParametreCardinal(QStringLiteral("NS"), service), ParametreCardinal(QStringLiteral("SE"), semaine),
           ParametreCardinal(QStringLiteral("JO"), jour), ParametreCardinal(QStringLiteral("VA"), valeur)});
}

void TParametresGrille::ModifierDemiPensionServiceRemplissage(uint32_t service, const TypeRemplissage& remplissage)
{
  VerifierIndice(*this, "NS", service, 0, 3);
  TypeRemplissage& actuel = FDemiPension.Services[service].Remplissage;
  if (actuel == remplissage) return;
  if (SansEnregistrement()) {
    PreparerModification();
    actuel = remplissage;
    return;
  }
  for (uint32_t semaine = 1; semaine <= 52; ++semaine)
    for (uint32_t jour = 0; jour < 7; ++jour)
      ModifierDemiPensionServiceRemplissage(service, semaine, jour, remplissage[semaine - 1][jour]);
}

void TParametresGrille::ModifierDemiPensionServiceActif(uint32_t service, bool actif)
{
  VerifierIndice(*this, "NS", service, 0, 3);
  if (!Changer(*this, FDemiPension.Services[service].Actif, actif)) return;
  Envoyer(*this, cServiceActif,
          {ParametreCardinal(QStringLiteral("NS"), service), ParametreBooleen(QStringLiteral("SA"), actif)});
}

void TParametresGrille::MettreDemiPensionServicesInactifFrom(uint32_t service)
{
  bool actif = false;
  for (uint32_t i = service; i < 4; ++i) actif = actif || FDemiPension.Services[i].Actif;
  if (!actif) return;
  PreparerModification();
  for (uint32_t i = service; i < 4; ++i) FDemiPension.Services[i].Actif = false;
  Envoyer(*this, cServicesInactifFrom, {ParametreCardinal(QStringLiteral("NF"), service)});
}

void TParametresGrille::ModifierDemiPensionServiceEffectif(uint32_t service, uint32_t effectif)
{
  VerifierIndice(*this, "NS", service, 0, 3);
  if (!Changer(*this, FDemiPension.Services[service].Effectif, effectif)) return;
  Envoyer(*this, cServiceEffectif,
          {ParametreCardinal(QStringLiteral("NS"), service), ParametreCardinal(QStringLiteral("EF"), effectif)});
}

void TParametresGrille::ModifierDemiPensionServiceDebutFin(uint32_t service, uint32_t debut, uint32_t fin)
{
  VerifierIndice(*this, "NS", service, 0, 3);
  TypeServiceDemiPension& s = FDemiPension.Services[service];
  if (s.Debut == debut && s.Fin == fin) return;
  PreparerModification();
  s.Debut = debut;
  s.Fin = fin;
  Envoyer(*this, cServiceDebutFin,
          {ParametreCardinal(QStringLiteral("NS"), service), ParametreCardinal(QStringLiteral("DE"), debut),
           ParametreCardinal(QStringLiteral("FI"), fin)});
}

void TParametresGrille::ModifierDemiPensionDebutFin(uint32_t debut, uint32_t fin)
{
  if (FDemiPension.Debut == debut && FDemiPension.Fin == fin) return;
  PreparerModification();
  FDemiPension.Debut = debut;
  FDemiPension.Fin = fin;
  Envoyer(*this, cDemiPensionDebutFin,
          {ParametreCardinal(QStringLiteral("DB"), debut), ParametreCardinal(QStringLiteral("FN"), fin)});
}

void TParametresGrille::ModifierDemiPensionActivations(bool activation, bool activationRepartition)
{
  if (FDemiPension.Activation == activation && FDemiPension.ActivationRepartition == activationRepartition) return;
  PreparerModification();
  FDemiPension.Activation = activation;
  FDemiPension.ActivationRepartition = activationRepartition;
  Envoyer(*this, cActivations,
          {ParametreBooleen(QStringLiteral("AC"), activation),
           ParametreBooleen(QStringLiteral("AR"), activationRepartition)});
}

void TParametresGrille::ModifierJourneeContinue(bool valeur)
{
  if (!Changer(*this, FJourneeContinue, valeur)) return;
  if (valeur) InitialiserDemiPension();
  Envoyer(*this, cJourneeContinue, {ParametreBooleen({}, valeur)});
}

void TParametresGrille::ModifierJoursConcernesDemiPension(uint32_t jour, bool valeur)
{
  VerifierIndice(*this, "JO", jour, 0, 6);
  if (!Changer(*this, FJoursConcernesDemiPension[jour], valeur)) return;
  Envoyer(*this, cJoursConcernes,
          {ParametreCardinal(QStringLiteral("JO"), jour), ParametreBooleen(QStringLiteral("VA"), valeur)});
}

void TParametresGrille::ModifierInterClasseActive(uint32_t demiJournee, bool valeur)
{
  VerifierIndice(*this, "IN", demiJournee, 1, 2);
  if (!Changer(*this, FInterClasseActive[demiJournee - 1], valeur)) return;
  Envoyer(*this, cInterClasseActive,
          {ParametreCardinal(QStringLiteral("IN"), demiJournee), ParametreBooleen(QStringLiteral("AC"), valeur)});
}

void TParametresGrille::ModifierInterClassePlace(uint32_t demiJournee, int32_t place)
{
  VerifierIndice(*this, "IN", demiJournee, 1, 2);
  if (!Changer(*this, FInterClassePlace[demiJournee - 1], uint8_t(place))) return;
  Envoyer(*this, cInterClassePlace,
          {ParametreCardinal(QStringLiteral("IN"), demiJournee), ParametreInteger(QStringLiteral("PL"), place)});
}

void TParametresGrille::ModifierJoursLibres(uint32_t demiJournee, uint32_t jour, bool valeur)
{
  VerifierIndice(*this, "ND", demiJournee, 0, 1);
  VerifierIndice(*this, "NJ", jour, 0, 6);
  if (!Changer(*this, FJoursLibres[TypeDemiJournee(demiJournee)][jour], valeur)) return;
  Envoyer(*this, cJoursLibres,
          {ParametreCardinal(QStringLiteral("ND"), demiJournee), ParametreCardinal(QStringLiteral("NJ"), jour),
           ParametreBooleen(QStringLiteral("VA"), valeur)});
}

void TParametresGrille::ModifierAvecHeuresPleinesApresMidi(bool valeur)
{
  ChangerSansNom(*this, cHeuresPleines, FAvecHeuresPleinesApresMidi, valeur, &ParametreBooleen);
}

void TParametresGrille::ModifierGrilleImposeeparZRT(bool valeur)
{
  ChangerSansNom(*this, cGrilleImposee, FGrilleImposeeparZRT, valeur, &ParametreBooleen);
}

void TParametresGrille::ModifierJoursOuvres(const std::array<bool, 7>& jours)
{
  TTableauParametres valeurs;
  for (int32_t i = 0; i < 7; ++i)
    if (FJoursOuvres[std::size_t(i)] != jours[std::size_t(i)])
      valeurs.push_back(ParametreBooleen(NomJourOuvre(i), jours[std::size_t(i)]));
  if (valeurs.empty()) {
    CalculerValeursDerivees();
    return;
  }
  PreparerModification();
  FJoursOuvres = jours;
  // Subscribers read the derived values of the new days.
  CalculerValeursDerivees();
  Envoyer(*this, cJoursOuvres, valeurs);
  if (Publisher()) {
    std::array<bool, 7> copie = jours;
    Publisher()->NotifierParametreBase(this, TypeOperation::cNotifApresModification, &copie, JOURSOUVRES);
  }
}

void TParametresGrille::ModifierPlaceDemiJourneeAbsence(uint32_t valeur)
{
  ChangerSansNom(*this, cPlaceDemiJourneeAbsence, FPlaceDemiJourneeAbsence, valeur, &ParametreCardinal);
}

// ---- received modifications ----

void TParametresGrille::AppliquerModification(int32_t code, const TDictionnaireParametres& parametres)
{
  const TLectureModification m(*this, code, parametres);
  // The number of places of a day that a new count of places or sequences would give.
  auto verifierPlaces = [&](uint64_t placesParJour) {
    if (placesParJour > PlacesParJourMax) m.HorsLimites(QString());
  };
  switch (code) {
  case cPlacesParSequence: {
    const uint32_t v = m.Cardinal({}, 0, PlacesParJourMax);
    verifierPlaces(uint64_t(v) * FSequencesParJour);
    ModifierPlacesParSequence(v);
    break;
  }
  case cSequencesParJour: {
    const uint32_t v = m.Cardinal({}, 0, PlacesParJourMax);
    verifierPlaces(uint64_t(v) * FPlacesParSequence);
    ModifierSequencesParJour(v);
    break;
  }
  case cDureeSequence: ModifierDureeSequence(TypeDuree{m.Reel({}, 0, 1)}); break;
  case cPremierJourSemaine: ModifierPremierJourSemaine(m.Cardinal({}, 1, 7)); break;
  case cRemplissage:
    ModifierDemiPensionServiceRemplissage(m.Cardinal(QStringLiteral("NS"), 0, 3),
                                          m.Cardinal(QStringLiteral("SE"), 1, 52),
                                          m.Cardinal(QStringLiteral("JO"), 0, 6), m.Cardinal(QStringLiteral("VA")));
    break;
  case cServiceActif:
    ModifierDemiPensionServiceActif(m.Cardinal(QStringLiteral("NS"), 0, 3), m.Booleen(QStringLiteral("SA")));
    break;
  case cServicesInactifFrom: MettreDemiPensionServicesInactifFrom(m.Cardinal(QStringLiteral("NF"))); break;
  case cServiceEffectif:
    ModifierDemiPensionServiceEffectif(m.Cardinal(QStringLiteral("NS"), 0, 3), m.Cardinal(QStringLiteral("EF")));
    break;
  case cServiceDebutFin:
    ModifierDemiPensionServiceDebutFin(m.Cardinal(QStringLiteral("NS"), 0, 3), m.Cardinal(QStringLiteral("DE")),
                                       m.Cardinal(QStringLiteral("FI")));
    break;
  case cDemiPensionDebutFin:
    ModifierDemiPensionDebutFin(m.Cardinal(QStringLiteral("DB")), m.Cardinal(QStringLiteral("FN")));
    break;
  case cActivations:
    ModifierDemiPensionActivations(m.Booleen(QStringLiteral("AC")), m.Booleen(QStringLiteral("AR")));
    break;
  case cJourneeContinue: ModifierJourneeContinue(m.Booleen({})); break;
  case cJoursConcernes:
    ModifierJoursConcernesDemiPension(m.Cardinal(QStringLiteral("JO"), 0, 6), m.Booleen(QStringLiteral("VA")));
    break;
  case cInterClasseActive:
    ModifierInterClasseActive(m.Cardinal(QStringLiteral("IN"), 1, 2), m.Booleen(QStringLiteral("AC")));
    break;
  case cInterClassePlace:
    ModifierInterClassePlace(m.Cardinal(QStringLiteral("IN"), 1, 2), m.Integer(QStringLiteral("PL"), 0, 255));
    break;
  case cJoursLibres:
    ModifierJoursLibres(m.Cardinal(QStringLiteral("ND"), 0, 1), m.Cardinal(QStringLiteral("NJ"), 0, 6),
                        m.Booleen(QStringLiteral("VA")));
    break;
  case cHeuresPleines: ModifierAvecHeuresPleinesApresMidi(m.Booleen({})); break;
  case cGrilleImposee: ModifierGrilleImposeeparZRT(m.Booleen({})); break;
  case cJoursOuvres: {
    std::array<bool, 7> jours = FJoursOuvres;
    for (int32_t i = 0; i < 7; ++i) m.TryBooleen(NomJourOuvre(i), jours[std::size_t(i)]);
    ModifierJoursOuvres(jours);
    break;
  }
  case cPlaceDemiJourneeAbsence: ModifierPlaceDemiJourneeAbsence(m.Cardinal({})); break;
  // Numbers of settings that no longer exist: older journals may still hold them.
  case 3:
  case 5:
  case 6:
  case 7:
  case 8: break;
  default: m.ProprieteInconnue();
  }
}

// ---- accessors ----

TypeServiceDemiPension TParametresGrille::ServiceDemiPension(uint32_t service) const
{
  return service < 4 ? FDemiPension.Services[service] : TypeServiceDemiPension{};
}

bool TParametresGrille::InterClasseActive(uint32_t demiJournee) const
{
  return demiJournee >= 1 && demiJournee <= 2 && FInterClasseActive[demiJournee - 1];
}

uint8_t TParametresGrille::InterClassePlace(uint32_t demiJournee) const
{
  return demiJournee >= 1 && demiJournee <= 2 ? FInterClassePlace[demiJournee - 1] : uint8_t(255);
}

// ---- days ----

bool TParametresGrille::EstJourOuvre(TDateTime date) const
{
  const int32_t j = JourGrilleDeDate(date);
  return j >= 0 && j < 7 && FJoursOuvres[std::size_t(j)];
}

TDateTime TParametresGrille::DateApresJoursOuvres(uint32_t n, TDateTime date) const
{
  // With no open day, no step could end.
  if (n == 0 || FNombreJoursOuvres == 0) return date;
  double d = date.Valeur;
  for (uint32_t i = 0; i < n; ++i) {
    d += 1;
    for (int32_t k = 0; k < 7 && !EstJourOuvre(TDateTime(d)); ++k) d += 1;
  }
  return TDateTime(d);
}

TDateTime TParametresGrille::DebutSemaine(TDateTime date) const
{
  const int32_t jour = TMethodesCalendrier::Jour(date);
  return TDateTime(jour - Modulo7(TMethodesCalendrier::JourSemaine(date) - int32_t(FPremierJourSemaine)));
}

TDateTime TParametresGrille::FinSemaine(TDateTime date) const
{
  const int32_t dernier = FPremierJourSemaine < 2 ? 7 : int32_t(FPremierJourSemaine) - 1;
  const int32_t jour = TMethodesCalendrier::Jour(date);
  return TDateTime(jour + Modulo7(dernier - TMethodesCalendrier::JourSemaine(date)));
}

int32_t TParametresGrille::DernierJourOuvre() const
{
  for (int32_t i = 6; i >= 0; --i)
    if (FJoursOuvres[std::size_t(i)]) return i;
  return -1;
}

int32_t TParametresGrille::JourGrilleDeJourSemaine(int32_t jourSemaine) const
{
  const int32_t r = jourSemaine - int32_t(FPremierJourSemaine);
  return r < 0 ? r + 7 : r;
}

int32_t TParametresGrille::JourSemaineDeJourGrille(int32_t jourGrille) const
{
  const int32_t r = jourGrille + int32_t(FPremierJourSemaine);
  return r > 7 ? r - 7 : r;
}

int32_t TParametresGrille::JourGrilleDeDate(TDateTime date) const
{
  return JourGrilleDeJourSemaine(TMethodesCalendrier::JourSemaine(date));
}

int32_t TParametresGrille::JourGrilleDeJourLundi(int32_t jour) const
{
  return Modulo7(jour - int32_t(FPremierJourSemaine) + 9);
}

int32_t TParametresGrille::NombreJoursOuvresAvant(int32_t jourGrille) const
{
  int32_t fermes = 0;
  for (int32_t i = 0; i < std::min(jourGrille, 7); ++i)
    if (!FJoursOuvres[std::size_t(i)]) ++fermes;
  return jourGrille - fermes;
}

int32_t TParametresGrille::RangJourOuvre(int32_t jourGrille, bool& ouvert) const
{
  ouvert = jourGrille >= 0 && jourGrille < 7 && FJoursOuvres[std::size_t(jourGrille)];
  return ouvert ? NombreJoursOuvresAvant(jourGrille) : -1;
}

int32_t TParametresGrille::RangJourOuvre(int32_t jourGrille) const
{
  bool ouvert;
  return RangJourOuvre(jourGrille, ouvert);
}

int32_t TParametresGrille::RangJourOuvreDeDate(TDateTime date) const
{
  return NombreJoursOuvresAvant(JourGrilleDeDate(date));
}

int32_t TParametresGrille::JourGrilleDuJourOuvre(int32_t rang) const
{
  int32_t vus = 0;
  for (int32_t i = 0; i < 7; ++i)
    if (FJoursOuvres[std::size_t(i)] && vus++ == rang) return i;
  return rang;
}

int32_t TParametresGrille::JourSemaineDuJourOuvre(int32_t rang) const
{
  return JourSemaineDeJourGrille(JourGrilleDuJourOuvre(rang));
}

QString TParametresGrille::NomJourGrille(int32_t jourGrille, bool nomLong) const
{
  return TMethodesCalendrier::NomJourSemaine(JourSemaineDeJourGrille(jourGrille), nomLong);
}

int32_t TParametresGrille::NombreJoursOuvresEntre(TDateTime premier, TDateTime dernier) const
{
  const int32_t a = TMethodesCalendrier::Jour(premier);
  const int32_t b = TMethodesCalendrier::Jour(dernier);
  if (a > b) return 0;
  const int32_t semaines = (b - a) / 7;
  int32_t n = semaines * int32_t(FNombreJoursOuvres);
  for (int32_t j = a + 7 * semaines; j <= b; ++j)
    if (EstJourOuvre(TDateTime(j))) ++n;
  return n;
}

// ---- places ----

bool TParametresGrille::DemiJourneeLibre(TypeDemiJournee demiJournee, uint32_t rang) const
{
  return rang < 7 && FJoursLibres[demiJournee][rang];
}

bool TParametresGrille::EstDemiJourneeLibre(uint32_t place) const
{
  if (FPlacesParJour == 0) return false;
  const uint32_t rang = place / FPlacesParJour;
  const uint32_t placeJour = place % FPlacesParJour;
  return DemiJourneeLibre(placeJour >= FPlaceDemiJourneeAbsence ? TypeDemiJournee::ApresMidi : TypeDemiJournee::Matin,
                          rang);
}

bool TParametresGrille::EstPlaceDansDemiJourneeLibre(uint32_t place) const
{
  if (FPlacesParJour == 0) return false;
  const uint32_t rang = place / FPlacesParJour;
  const uint32_t placeJour = place % FPlacesParJour;
  const bool matin = DemiJourneeLibre(TypeDemiJournee::Matin, rang);
  const bool apresMidi = DemiJourneeLibre(TypeDemiJournee::ApresMidi, rang);
  return (placeJour < FDemiPension.Debut && matin) || (placeJour >= FDemiPension.Fin && apresMidi) ||
         (matin && apresMidi);
}

TypeDuree TParametresGrille::DureeDePlaces(double nombre) const
{
  return FDureePlace * nombre;
}

int32_t TParametresGrille::NombrePlacesDeDuree(TypeDuree duree) const
{
  return TypeDuree::DivisionEntiere(duree, FDureePlace);
}

TypeJoursSemaine TParametresGrille::JoursConcernesDemiPensionEnEnsemble() const
{
  TypeJoursSemaine r;
  for (uint32_t i = 0; i < std::min<uint32_t>(FNombreJoursOuvres, 7); ++i)
    if (FJoursConcernesDemiPension[i]) r.Inclure(i);
  return r;
}

} // namespace kol
