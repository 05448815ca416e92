#pragma once
// The timetable grid of a base: open days, sequences and places of a day, the midday break with its canteen seatings,
// recesses, free half-days and the afternoon's start; every place, day and week of the system is counted against it.
#include "core/serial/Duree.h"
#include "core/xi/Publication.h"
#include "data/values/Type_JoursSemaine.h"
#include "data/values/Type_ParametresCalculateur.h"
#include <array>
#include <cstdint>

namespace kol {

// By week 1 to 52 (index week - 1), then grid day 0 to 6.
using TypeRemplissage = std::array<std::array<uint32_t, 7>, 52>;

struct TypeServiceDemiPension {
  uint32_t Debut = 0;
  uint32_t Fin = 0;
  uint32_t Effectif = 0;
  TypeRemplissage Remplissage{};
  bool Actif = false;
  friend bool operator==(const TypeServiceDemiPension&, const TypeServiceDemiPension&) = default;
};

struct TypeDemiPension {
  bool Activation = false;
  bool ActivationRepartition = false;
  uint32_t Debut = 0; // first place of the day of the break
  uint32_t Fin = 0;   // first place of the day after it
  std::array<TypeServiceDemiPension, 4> Services{};
  friend bool operator==(const TypeDemiPension&, const TypeDemiPension&) = default;
};

struct TypeDefinitionGrille {
  std::array<bool, 7> JoursOuvres{};
  uint32_t PremierJourSemaine = 0;
  uint32_t PlacesParSequence = 0;
  uint32_t SequencesParJour = 0;
  TypeDuree DureeSequence{};
};
TypeDefinitionGrille DefinitionGrilleParDefaut();

// Week-day numbers run from 1 (Sunday) to 7 (Saturday); grid day indexes from 0 (PremierJourSemaine) to 6.
class TParametresGrille : public TParametresBase {
  KOL_CLASSE(TParametresGrille, TParametresBase)
  // With the default grid.
  TParametresGrille();

  // Received values beyond these are refused: a place lasts at least a minute.
  static constexpr uint32_t PlacesParJourMax = 1440;

  void InitialiserValeursParDefaut() override;
  void AppliquerModification(int32_t code, const TDictionnaireParametres& parametres) override;
  // Sends nothing.
  void InitialiserDepuisDefinition(const TypeDefinitionGrille& definition);
  void InitialiserDemiPension();

  // ---- setters (property number in the comment) ----
  void ModifierPlacesParSequence(uint32_t valeur);                       // 0
  void ModifierSequencesParJour(uint32_t valeur);                        // 1
  void ModifierDureeSequence(TypeDuree valeur);                          // 2
  void ModifierPremierJourSemaine(uint32_t valeur);                      // 4
  void ModifierDemiPensionServiceRemplissage(uint32_t service, uint32_t semaine, uint32_t jour,
                                             uint32_t valeur);           // 9
  // The whole filling of a seating: copied at once when not sending, otherwise value by value.
  void ModifierDemiPensionServiceRemplissage(uint32_t service, const TypeRemplissage& remplissage);
  void ModifierDemiPensionServiceActif(uint32_t service, bool actif);   // 10
  void MettreDemiPensionServicesInactifFrom(uint32_t service);          // 11
  void ModifierDemiPensionServiceEffectif(uint32_t service, uint32_t effectif); // 12
  void ModifierDemiPensionServiceDebutFin(uint32_t service, uint32_t debut, uint32_t fin); // 13
  void ModifierDemiPensionDebutFin(uint32_t debut, uint32_t fin);       // 14
  void ModifierDemiPensionActivations(bool activation, bool activationRepartition); // 15
  void ModifierJourneeContinue(bool valeur);                            // 16
  void ModifierJoursConcernesDemiPension(uint32_t jour, bool valeur);   // 17
  void ModifierInterClasseActive(uint32_t demiJournee, bool valeur);    // 18, half-day 1 or 2
  void ModifierInterClassePlace(uint32_t demiJournee, int32_t place);   // 19, stored as a byte
  void ModifierJoursLibres(uint32_t demiJournee, uint32_t jour, bool valeur); // 20, TypeDemiJournee then rank
  void ModifierAvecHeuresPleinesApresMidi(bool valeur);                 // 21
  void ModifierGrilleImposeeparZRT(bool valeur);                        // 22
  void ModifierJoursOuvres(const std::array<bool, 7>& jours);           // 23
  void ModifierPlaceDemiJourneeAbsence(uint32_t valeur);                // 24

  // ---- stored values ----
  uint32_t PlacesParSequence() const { return FPlacesParSequence; }
  uint32_t SequencesParJour() const { return FSequencesParJour; }
  TypeDuree DureeSequence() const { return FDureeSequence; }
  uint32_t PremierJourSemaine() const { return FPremierJourSemaine; }
  const std::array<bool, 7>& JoursOuvres() const { return FJoursOuvres; }
  const TypeDemiPension& DemiPension() const { return FDemiPension; }
  bool JourneeContinue() const { return FJourneeContinue; }
  const std::array<bool, 7>& JoursConcernesDemiPension() const { return FJoursConcernesDemiPension; }
  const TypeDemiJoursLibres& JoursLibres() const { return FJoursLibres; }
  bool AvecHeuresPleinesApresMidi() const { return FAvecHeuresPleinesApresMidi; }
  bool GrilleImposeeparZRT() const { return FGrilleImposeeparZRT; }
  uint32_t PlaceDemiJourneeAbsence() const { return FPlaceDemiJourneeAbsence; }
  // For the serialiser of the base's settings blocks: one seating, and a recess (half-day 1 or 2).
  TypeServiceDemiPension ServiceDemiPension(uint32_t service) const;
  bool InterClasseActive(uint32_t demiJournee) const;
  uint8_t InterClassePlace(uint32_t demiJournee) const;

  // ---- derived values ----
  uint32_t NombreJoursOuvres() const { return FNombreJoursOuvres; }
  uint32_t PlacesParJour() const { return FPlacesParJour; }
  uint32_t DernierePlaceJour() const { return FDernierePlaceJour; }
  TypeDuree DureePlace() const { return FDureePlace; }
  uint32_t DernierIndiceJourOuvre() const { return FDernierIndiceJourOuvre; }
  uint32_t PlacesParSemaine() const { return FPlacesParSemaine; }
  uint32_t DernierePlaceSemaine() const { return FDernierePlaceSemaine; }
  uint32_t DernierMotPlacesSemaine() const { return FDernierMotPlacesSemaine; }
  uint32_t MotsPlacesSemaine() const { return FMotsPlacesSemaine; }
  int32_t DureeSequenceEnMinutes() const { return FDureeSequenceEnMinutes; }
  int32_t DureePlaceEnMinutes() const { return FDureePlaceEnMinutes; }
  uint32_t PlacesParSemaineComplete() const { return FPlacesParSemaineComplete; }

  // ---- days (only the date part counts) ----
  bool EstJourOuvre(TDateTime date) const;
  // The date itself when n is 0, or when no day is open.
  TDateTime DateApresJoursOuvres(uint32_t n, TDateTime date) const;
  TDateTime DebutSemaine(TDateTime date) const;
  TDateTime FinSemaine(TDateTime date) const;
  int32_t DernierJourOuvre() const;
  int32_t JourGrilleDeJourSemaine(int32_t jourSemaine) const;
  int32_t JourSemaineDeJourGrille(int32_t jourGrille) const;
  int32_t JourGrilleDeDate(TDateTime date) const;
  // d counts from Monday = 0.
  int32_t JourGrilleDeJourLundi(int32_t jour) const;
  int32_t NombreJoursOuvresAvant(int32_t jourGrille) const;
  int32_t RangJourOuvre(int32_t jourGrille, bool& ouvert) const;
  int32_t RangJourOuvre(int32_t jourGrille) const;
  int32_t RangJourOuvreDeDate(TDateTime date) const;
  int32_t JourGrilleDuJourOuvre(int32_t rang) const;
  int32_t JourSemaineDuJourOuvre(int32_t rang) const;
  QString NomJourGrille(int32_t jourGrille, bool nomLong) const;
  int32_t NombreJoursOuvresEntre(TDateTime premier, TDateTime dernier) const;

  // ---- places ----
  // p is a place of the open week; False for a place beyond it.
  bool EstDemiJourneeLibre(uint32_t place) const;
  bool EstPlaceDansDemiJourneeLibre(uint32_t place) const;
  TypeDuree DureeDePlaces(double nombre) const;
  int32_t NombrePlacesDeDuree(TypeDuree duree) const;
  TypeJoursSemaine JoursConcernesDemiPensionEnEnsemble() const;

private:
  void CalculerValeursDerivees();
  bool DemiJourneeLibre(TypeDemiJournee demiJournee, uint32_t rang) const;

  uint32_t FPlacesParSequence = 0;
  uint32_t FSequencesParJour = 0;
  TypeDuree FDureeSequence{};
  uint32_t FPremierJourSemaine = 2;
  std::array<bool, 7> FJoursOuvres{};
  TypeDemiPension FDemiPension{};
  bool FJourneeContinue = false;
  std::array<bool, 7> FJoursConcernesDemiPension{};
  std::array<bool, 2> FInterClasseActive{};
  std::array<uint8_t, 2> FInterClassePlace{};
  TypeDemiJoursLibres FJoursLibres{};
  bool FAvecHeuresPleinesApresMidi = false;
  bool FGrilleImposeeparZRT = false;
  uint32_t FPlaceDemiJourneeAbsence = 0;

  uint32_t FNombreJoursOuvres = 0;
  uint32_t FPlacesParJour = 0;
  uint32_t FDernierePlaceJour = 0;
  TypeDuree FDureePlace{};
  uint32_t FDernierIndiceJourOuvre = 0;
  uint32_t FPlacesParSemaine = 0;
  uint32_t FDernierePlaceSemaine = 0;
  uint32_t FDernierMotPlacesSemaine = 0;
  uint32_t FMotsPlacesSemaine = 0;
  int32_t FDureeSequenceEnMinutes = 0;
  int32_t FDureePlaceEnMinutes = 0;
  uint32_t FPlacesParSemaineComplete = 0;
};

} // namespace kol
