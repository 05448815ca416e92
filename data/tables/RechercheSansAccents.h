#pragma once
// Look-ups where the texts are typed without their accents: the index compares accents only after the letters, so
// the article whose texts equal the folded ones but for accents stands at the place of the folded key.
#include "core/text/Utilitaires.h"
#include "core/xi/Index.h"
#include <QString>
#include <array>
#include <cstddef>

namespace kol {

// The article at that place when each of its fields AChamps (the index's own fields, in its order) matches its text
// but for accents, and blanks at both ends with TypeRognage::Rogner; 0 otherwise.
template <class TTable, class T, std::size_t N>
uint32_t NumeroSansAccents(const TTable& ATable, TIndexComparaison<T>* AIndex,
                           const std::array<QString T::*, N>& AChamps, const std::array<QString, N>& ATextes,
                           TypeRognage ARognage)
{
  T clef;
  for (std::size_t i = 0; i < N; ++i) clef.*AChamps[i] = ReplierAscii(ATextes[i]);
  const uint32_t numero = AIndex->NumeroALaPlace(&clef, int32_t(N));
  const T* e = ATable.EnregistrementType(numero);
  if (!e) return 0;
  for (std::size_t i = 0; i < N; ++i)
    if (!MemesSansAccents(e->*AChamps[i], ATextes[i], ARognage)) return 0;
  return numero;
}

} // namespace kol
