#pragma once
// Durations turned into texts and back, and counted in timetable places: the one place the school layers go through,
// whichever of the duration formatters serves the text form.
#include "core/serial/Description.h"
#include "core/serial/Duree.h"
#include <QString>
#include <cstdint>

namespace kol {

KOL_ENUMERATION(TypeArrondiSelonPasHoraire, uint8_t,
                (asph_Defaut)(asph_Exces)(asph_PlusProche)(asph_ExcesSiInferieurPasHoraire))
using TypeArrondisSelonPasHoraire = TEnsemble<TypeArrondiSelonPasHoraire>;

// Hours and hundredths without trailing zeros (1,5; 2; 1,02).
class TFormateurDureeEnHeuresEtCentiemesMinimise : public TFormateurDureeEnHeuresEtCentiemes {
public:
  QString DureeEnChaine(TypeDuree duree) const override;
};

class TOutilDuree {
public:
  TOutilDuree() = delete;

  static QString DureeEnChaine(TypeDuree ADuree);
  static TErreurDuree TryChaineEnDuree(const QString& AChaine, TypeDuree& ADuree);
  static QString DureeEnChaineHeuresEtMinutes(TypeDuree ADuree);
  static TErreurDuree ChaineHeuresEtMinutesEnDuree(const QString& AChaine, TypeDuree& ADuree);
  static QString DureeEnChaineHeuresEtMinutesEtSecondes(TypeDuree ADuree);
  static QString DureeEnChaineHeuresEtCentiemes(TypeDuree ADuree);
  static TErreurDuree ChaineHeuresEtCentiemesEnDuree(const QString& AChaine, TypeDuree& ADuree);
  static QString DureeEnChaineHeuresEtCentiemesMinimise(TypeDuree ADuree);
  static QString DureeEnChaineDebug(TypeDuree ADuree);

  static QString DureePlacesEnChaine(TypeDuree ADureePlace, double ANbPlaces);
  static QString DureePlacesSHEnChaine(int32_t APlacesParHeure, double ANbPlaces);
  static QString DureeMinutesEnChaine(int32_t ANbMinutes);
  static QString DureeMinutesEnChaineHeuresEtMinutes(int32_t ANbMinutes);
  // 0 when the text does not parse.
  static int32_t DureeChaineEnMinutes(const QString& AChaine);

  static TypeDuree NombrePlacesEnDuree(TypeDuree ADureePlace, double ANbPlaces);
  // Whole places contained; 2147483647 for a zero place duration.
  static int32_t DureeEnNombrePlaces(TypeDuree ADuree, TypeDuree ADureePlace);
  static TypeDuree NombrePlacesSHEnDuree(int32_t APlacesParHeure, double ANbPlaces);
  static int32_t DureeEnNombrePlacesSH(TypeDuree ADuree, int32_t APlacesParHeure);

  // An exact multiple of the step is kept as it is, whatever the kinds asked.
  static int32_t DureeArrondieEnNombrePlacesSelonPasHoraire(TypeDuree ADuree, TypeDuree ADureePasHoraire,
                                                            TypeArrondisSelonPasHoraire ATypesArrondi);
  static TypeDuree DureeArrondieSelonPasHoraire(TypeDuree ADuree, TypeDuree ADureePasHoraire,
                                                TypeArrondisSelonPasHoraire ATypesArrondi);
  // A count of places of one step expressed in places of another.
  static int32_t NombrePlacesArrondieSelonPasHoraire(double ANombrePlaceSrc, TypeDuree ADureePasHoraireSrc,
                                                     TypeArrondisSelonPasHoraire ATypesArrondi,
                                                     TypeDuree ADureePasHoraireDest);
};

} // namespace kol
