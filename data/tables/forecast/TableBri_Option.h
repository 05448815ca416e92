#pragma once
// The distinct combinations of up to three option texts that orientations offer.
#include "data/tables/TableBri.h"

namespace kol {

struct TypeOption {
  uint32_t Ident = 0;
  QString Option1;
  QString Option2;
  QString Option3;
};
KOL_DECRIRE_ENREGISTREMENT(TypeOption, (Ident)(Option1)(Option2)(Option3))
KOL_TABLE_BRI_EXTERNE(TypeOption)

class TXiOption : public TXiBri<TypeOption> {
  KOL_CLASSE(TXiOption, TXiClientServeur_)
  TXiOption();
  // 0 when no article holds exactly these three texts.
  uint32_t NumeroParOptions(const QString& AOption1, const QString& AOption2, const QString& AOption3);
  // The article at a rank (from 1) of the key order, with its record; 0 (and the empty record) out of range.
  uint32_t LireAuRang(uint32_t ARang, TypeOption& AOption);

  TIndexComparaison<TypeOption>* TriOptions;
};

} // namespace kol
