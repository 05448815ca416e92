#pragma once
// What the files of the field information share: reading a value in place, the text of a short string, and the
// comparer and serialiser of a type kind.
#include "core/serial/InfosChamps.h"
#include "platform/codepage/PageDeCode.h"
#include <QString>
#include <algorithm>
#include <cstring>
#include <vector>

namespace kol::infos_champs {

template <class T>
T Lire(const void* p)
{
  T v;
  std::memcpy(&v, p, sizeof(T));
  return v;
}

inline QString ShortStringEnChaine(const void* p, int capacite = 255)
{
  const auto* o = static_cast<const uint8_t*>(p);
  return platform::DecoderAnsi(reinterpret_cast<const char*>(o + 1), std::min<int>(o[0], capacite));
}

// nullptr when the kind has none at that size.
TComparateur_ CalculerComparateur(const TInfoType* type, int32_t taille);
TSerialiseur_ CalculerSerialiseur(const TInfoType* type, int32_t taille);
// Field offsets of a record in the original layout (-1 after a field of unknown size), and the record's layout.
TDispositionOriginale DispositionEnregistrement(const TExtensionInfoType& x, std::vector<int32_t>* offsets);

} // namespace kol::infos_champs
