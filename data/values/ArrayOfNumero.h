#pragma once
// The array of article numbers held by screens and lists: an array of cardinals whose order and duplicates are chosen
// at creation.
#include "net/platform/Tableaux.h"

namespace kol {

class TArrayOfNumero : public TArrayOfCardinal {
  KOL_SERIALISABLE(TArrayOfNumero, TArrayOfCardinal)
  using TArrayOfCardinal::TArrayOfCardinal;
  TArrayOfNumero() = default;
  // Duplicates are set before the order, so (false, false) ends with duplicates allowed: leaving the sorted mode
  // allows them again.
  static Possede<TArrayOfNumero> CreateAvecOptions(bool AAvecDoublons, bool ATrie);

  // The class knows its element type, but the cardinal type keeps TArrayOfCardinal as its array class.
  template <class C>
  static IPtr<IMetaInfoClasse> DeclarerMetaInfoClasseDe()
  {
    TVerrouMetaInfo verrou;
    IPtr<IMetaInfoClasse> m = TObjetSerialisable::DeclarerMetaInfoClasseDe<C>();
    if (m && !Supports<IAvecMetaInfoTypeElements>(m)) LierSansRetour(m.get());
    return m;
  }

private:
  static void LierSansRetour(IMetaInfoClasse* metaInfo);
};

void InitialiserArrayOfNumero();

} // namespace kol
