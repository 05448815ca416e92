#pragma once
// Which standard period of the school year a marking period is, and the kinds of periods that marks, report cards
// and orientation steps are kept by.
#include "core/serial/Description.h"
#include "data/values/Type_GenreNotation.h"
#include <cstdint>

namespace kol {

KOL_ENUMERATION(
    TypeOrigineCreationPeriodeNotation, uint8_t,
    (OCPN_Utilisateur)(OCPN_Pre_Trimestre1)(OCPN_Pre_Trimestre2)(OCPN_Pre_Trimestre3)(OCPN_Pre_Semestre1)(OCPN_Pre_Semestre2)(OCPN_Pre_Annuelle)(OCPN_Expl_BacBlanc)(OCPN_Expl_BrevetBlanc)(OCPN_Expl_HorsPeriode))
KOL_ENUMERATION(TypeGenrePeriodeNotation, uint8_t,
                (pnTrimestre1)(pnTrimestre2)(pnTrimestre3)(pnSemestre1)(pnSemestre2)(pnAnnuelle)(pnUtilisateur))
// The six predefined kinds, pnTrimestre1 to pnAnnuelle: the values below pnUtilisateur.
using TypeGenrePeriodeNotationStd = TypeGenrePeriodeNotation;
inline constexpr int32_t cNombreGenresPeriodeNotationStd = 6;
KOL_ENUMERATION(TypeNotationTrimestrielle, uint8_t, (Trimestre1)(Trimestre2)(Trimestre3))
KOL_ENUMERATION(TypeNotationSemestrielle, uint8_t, (Semestre1)(Semestre2))
// The steps of the orientation procedure.
KOL_ENUMERATION(
    TypeGenreOrientation, uint8_t,
    (CO_Aucune)(CO_DemandeFamilleT2)(CO_DemandeFamilleT3)(CO_AvisConseil)(CO_DecisionConseil)(CO_DecisionDefinitive)(CO_OrientationEffective))

struct TypePeriodeDeNotation {
  TypeGenreNotation GenreNotation = TypeGenreNotation::Aucun;
  TypeNotationTrimestrielle NotationTrimestrielle = TypeNotationTrimestrielle::Trimestre1;
  TypeNotationSemestrielle NotationSemestrielle = TypeNotationSemestrielle::Semestre1;
  friend bool operator==(const TypePeriodeDeNotation&, const TypePeriodeDeNotation&) = default;
};

// Orders the three bytes in field order, unsigned, so that an index can be keyed on the standard period.
struct TComparerPeriodeDeNotation : TComparerDecl {
  static int32_t ComparerPeriodesDeNotation(const void* a, const void* b);
  static TComparateur_ GetComparateur() { return &ComparerPeriodesDeNotation; }
};
KOL_DEFAULT_COMPARER(TypePeriodeDeNotation, TComparerPeriodeDeNotation)
KOL_DECRIRE_ENREGISTREMENT(TypePeriodeDeNotation, (GenreNotation)(NotationTrimestrielle)(NotationSemestrielle))

} // namespace kol
