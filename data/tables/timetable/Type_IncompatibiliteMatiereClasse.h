#pragma once
// The kinds of placement rule between two subjects of a class, and which kinds give way to which.
#include "core/serial/Description.h"
#include <cstdint>

namespace kol {

KOL_ENUMERATION(
    TypeIncompatibiliteMatiereClasse, uint8_t,
    (MemeDemiJournee)(MemeJournee)(DeuxJours)(SuccessionInterdite)(MaxHDemiJournee)(MaxHJournee)(OrdreHebdo)(SuccessionImposee)(Rien))
KOL_ENUMERATION(TypeGenreSuccessionImposee, uint8_t, (gsiAucune)(gsiDemiJournee)(gsiJplus1))

using TypeEnsembleIncompatibiliteMatiereClasse = TEnsemble<TypeIncompatibiliteMatiereClasse>;

// Subject 1 and subject 2 play different parts: no mirrored constraint.
inline constexpr TypeEnsembleIncompatibiliteMatiereClasse IncompatibilitesOrientees{
    TypeIncompatibiliteMatiereClasse::SuccessionInterdite, TypeIncompatibiliteMatiereClasse::OrdreHebdo};
// The only kinds whose MaxHeures may be other than 0.
inline constexpr TypeEnsembleIncompatibiliteMatiereClasse IncompatibilitesAvecMaxHeures{
    TypeIncompatibiliteMatiereClasse::MaxHDemiJournee, TypeIncompatibiliteMatiereClasse::MaxHJournee};

// Whether an existing constraint of kind AExistante gives way to a new one of kind ANouvelle on the same class and
// subjects.
bool IncompatibilitesEnConflit(TypeIncompatibiliteMatiereClasse ANouvelle, TypeIncompatibiliteMatiereClasse AExistante);

} // namespace kol
