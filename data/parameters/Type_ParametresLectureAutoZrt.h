#pragma once
// The settings of the automatic reading of the timetabling product's files.
#include "core/object/DateTime.h"
#include "core/serial/Description.h"
#include <QString>
#include <array>
#include <cstdint>

namespace kol {

KOL_ENUMERATION(TypeFrequenceDActivation, uint8_t, (FA_Aucune)(FA_Jour)(FA_NHeure)(FA_Permanente))
KOL_ENUMERATION(TypeImportAutomatique, uint8_t, (TI_ZRT)(TI_VX))
KOL_ENUMERATION(TypeMessageAlerteImportAutoZrt, uint8_t,
                (MessageIA_NbrProf)(MessageIA_AnneePrecedente)(MessageIA_PremierLundi)(MessageIA_JoursOuvres)(
                    MessageIA_Correspondance)(MessageIA_LibellesHeure)(MessageIA_ParametresGrille)(
                    MessageIA_DemiJournee)(MessageIA_PasDeDBF)(MessageIA_PasDeCours)(MessageIA_ChgtClasse)(
                    MessageIA_PbCahierDeTextes)(MessageIA_Autre2)(MessageIA_PremierJourSemaine))
using TypeEnsembleMessagesDAlerte = TEnsemble<TypeMessageAlerteImportAutoZrt>;

inline constexpr int32_t cNombreDatesGenerationZrt = 8;

struct TypeParametresLectureAutoZrt {
  TypeFrequenceDActivation FrequenceDActivation = TypeFrequenceDActivation::FA_Aucune;
  TDateTime HeureImport;
  uint32_t IntervalleDImport = 0;
  QString RepertoireDeLecture;
  std::array<TDateTime, cNombreDatesGenerationZrt> DateGenerationZrt{};
  TypeEnsembleMessagesDAlerte MessagesDAlerte;
  TDateTime DateTimeProchainImportAutoZrt;
  TypeImportAutomatique ImportAutomatiqueDe = TypeImportAutomatique::TI_ZRT;
  bool IgnorerGAEV = false;
  friend bool operator==(const TypeParametresLectureAutoZrt&, const TypeParametresLectureAutoZrt&) = default;
};

class TMethodesEnsembleMessagesDAlerteImportAutoZrt {
public:
  // The set's two bytes in the low bytes.
  static uint32_t EnsembleEnCardinal(const TypeEnsembleMessagesDAlerte& ensemble);
  // The low bytes as the set's, unmasked.
  static TypeEnsembleMessagesDAlerte CardinalEnEnsemble(uint32_t valeur);
};

} // namespace kol
