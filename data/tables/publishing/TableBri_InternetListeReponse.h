#pragma once
// The possible answers of each list, in display order; one text per list.
#include "data/tables/TableBri.h"
#include <vector>

namespace kol {

class TXiInternetEnumere;

struct TypeInternetListeReponse {
  uint32_t Ident = 0;
  uint32_t NumeroEnumere = 0;
  uint32_t RangAffiche = 0;
  QString Texte;
};
KOL_DECRIRE_ENREGISTREMENT(TypeInternetListeReponse, (Ident)(NumeroEnumere)(RangAffiche)(Texte))
KOL_TABLE_BRI_EXTERNE(TypeInternetListeReponse)

class TXiInternetListeReponse_Base : public TXiBri<TypeInternetListeReponse> {
  KOL_CLASSE(TXiInternetListeReponse_Base, TXiClientServeur_)
  explicit TXiInternetListeReponse_Base(TXiInternetEnumere* AEnumeres);
  void DeclarerReferencements() override;
  TIndexComparaison<TypeInternetListeReponse>* TriEnumereRang;
  TIndexComparaison<TypeInternetListeReponse>* TriEnumereTexte;

protected:
  TXiInternetEnumere* FEnumeres;
};

class TXiInternetListeReponse : public TXiInternetListeReponse_Base {
  KOL_CLASSE(TXiInternetListeReponse, TXiInternetListeReponse_Base)
  using TXiInternetListeReponse_Base::TXiInternetListeReponse_Base;
  std::vector<uint32_t> ReponsesParRang(uint32_t ANumeroEnumere) const;
  std::vector<uint32_t> ReponsesParTexte(uint32_t ANumeroEnumere) const;
};

} // namespace kol
