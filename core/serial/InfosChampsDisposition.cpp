// The original compiler's 32-bit layout of records, for the raw forms that travel.
#include "core/serial/InfosChamps.h"
#include "core/serial/InfosChampsInterne.h"
#include <algorithm>

namespace kol {

// ---- original layout ----

namespace disposition_originale {

int32_t Aligner(int32_t offset, int32_t alignement)
{
  return (offset + alignement - 1) / alignement * alignement;
}

} // namespace disposition_originale

TDispositionOriginale infos_champs::DispositionEnregistrement(const TExtensionInfoType& x,
                                                              std::vector<int32_t>* offsets)
{
  using disposition_originale::Aligner;
  int32_t offset = 0, alignement = 1;
  bool connu = true;
  for (const auto& c : x.Champs) {
    const TDispositionOriginale d = DispositionOriginale(c.Type);
    if (connu && d.Taille < 0) connu = false;
    if (!connu) {
      if (offsets) offsets->push_back(-1);
      continue;
    }
    const int32_t a = x.Compacte ? 1 : std::min(d.Alignement, 8);
    offset = Aligner(offset, a);
    alignement = std::max(alignement, a);
    if (offsets) offsets->push_back(offset);
    offset += d.Taille;
  }
  if (!connu) return {-1, alignement};
  return {Aligner(offset, alignement), alignement};
}

TDispositionOriginale DispositionOriginale(const TInfoType* type)
{
  using infos_champs::DispositionEnregistrement;
  if (!type) return {};
  const auto* x = ExtensionDe(type);
  if (x && x->TailleOriginale > 0) return {x->TailleOriginale, std::max(x->AlignementOriginal, 1)};
  const int32_t t = int32_t(type->Taille);
  switch (type->Genre) {
  case TGenreType::tkInteger:
  case TGenreType::tkChar:
  case TGenreType::tkWChar:
  case TGenreType::tkEnumeration: return {t, t};
  case TGenreType::tkInt64: return {8, 8};
  case TGenreType::tkFloat:
    switch (type->Flottant) {
    case TTypeFlottant::ftSingle: return {4, 4};
    case TTypeFlottant::ftExtended: return {10, 8};
    default: return {8, 8};
    }
  case TGenreType::tkSet: return {t, (t == 1 || t == 2 || t == 4) ? t : 1};
  case TGenreType::tkString: return {t, 1};
  case TGenreType::tkRecord: return x ? DispositionEnregistrement(*x, nullptr) : TDispositionOriginale{};
  case TGenreType::tkArray: {
    if (!x) return {};
    const TDispositionOriginale e = DispositionOriginale(type->Element);
    if (e.Taille < 0) return {};
    return {e.Taille * x->NombreElements, e.Alignement};
  }
  case TGenreType::tkMethod: return {8, 4};
  case TGenreType::tkVariant: return {16, 8};
  case TGenreType::tkUnknown: return {};
  default: return {4, 4}; // references: strings, objects, interfaces, dynamic arrays, pointers
  }
}

} // namespace kol
