#pragma once
// The extraction flag and the validation dates of this year's and past years' evaluations, handled alike. The flag
// is written through the raw modification: it is a choice of lists, not a change of the school's data.
#include "core/object/DateTime.h"
#include "core/xi/XiTypee.h"
#include <span>
#include <vector>

namespace kol::extractionevaluations {

// Whether the flag of a live evaluation changed.
template <class TTable>
bool ModifierExtrait(TTable& ATable, uint32_t AEvaluation, bool AValeur)
{
  const auto* e = ATable.EnregistrementType(AEvaluation);
  if (!e || e->EstExtrait == AValeur) return false;
  auto r = *e;
  r.EstExtrait = AValeur;
  return ATable.Modifier(AEvaluation, r);
}

// AIndex leads with !EstExtrait: the evaluations whose flag differs share the other value's key.
template <class TTable, class T>
bool ModifierExtraitTous(TTable& ATable, TIndexComparaison<T>* AIndex, bool AValeur)
{
  T clef;
  clef.EstExtrait = !AValeur;
  bool modifie = false;
  for (uint32_t n : AIndex->ListeNumerosCle(clef, 1)) modifie = ModifierExtrait(ATable, n, AValeur) || modifie;
  return modifie;
}

// With True, the listed evaluations become the whole extraction.
template <class TTable, class T>
bool ModifierExtraitListe(TTable& ATable, TIndexComparaison<T>* AIndex, std::span<const uint32_t> AEvaluations,
                          bool AValeur)
{
  bool modifie = AValeur && ModifierExtraitTous(ATable, AIndex, false);
  for (uint32_t n : AEvaluations) modifie = ModifierExtrait(ATable, n, AValeur) || modifie;
  return modifie;
}

// In number order (or the given one), the bounds included.
template <class TTable>
std::vector<uint32_t> ValideesEntre(const TTable& ATable, const std::vector<uint32_t>& AEvaluations, TDateTime ADebut,
                                    TDateTime AFin)
{
  std::vector<uint32_t> evaluations;
  for (uint32_t n : AEvaluations) {
    const TDateTime d = ATable.EnregistrementType(n)->DateValidation;
    if (ADebut <= d && d <= AFin) evaluations.push_back(n);
  }
  return evaluations;
}

} // namespace kol::extractionevaluations
