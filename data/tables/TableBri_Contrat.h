#pragma once
// The contract types of the ministry's divisions, with the reserved empty contract.
#include "data/tables/TableBri.h"

namespace kol {

struct TypeContrat {
  uint32_t Ident = 0;
  QString Code;
  QString CodeGestion;
  QString LabelCourt;
  QString LabelLong;
};
KOL_DECRIRE_ENREGISTREMENT(TypeContrat, (Ident)(Code)(CodeGestion)(LabelCourt)(LabelLong))
KOL_TABLE_BRI_EXTERNE(TypeContrat)

class TXiContrat_Base : public TXiBri<TypeContrat> {
  KOL_CLASSE(TXiContrat_Base, TXiClientServeur_)
  TXiContrat_Base();
  TIndexComparaison<TypeContrat>* TriCode;
};

class TXiContrat : public TXiContrat_Base {
  KOL_CLASSE(TXiContrat, TXiContrat_Base)
  // 0 when none.
  uint32_t NumeroParCode(const QString& ACode) const;
  // The reserved empty contract (its code empty), remembered by the initial articles; forgotten on emptying.
  uint32_t ContratParDefaut() const { return ArticleReserve(); }
  void FixerContratParDefaut(uint32_t AContrat) { RetenirArticle(AContrat); }
};

} // namespace kol
