#pragma once
// The exit regimes: the rules for leaving the school during the day. The regime whose code is empty is the reserved
// one that new pupils take.
#include "core/xi/ArticlesInitiaux.h"
#include "data/tables/TableBri.h"

namespace kol {

struct TypeRegimeSortie {
  uint32_t Ident = 0;
  QString Code;
  QString Description;
};
KOL_DECRIRE_ENREGISTREMENT(TypeRegimeSortie, (Ident)(Code)(Description))
KOL_TABLE_BRI_EXTERNE(TypeRegimeSortie)

class TXiRegimeSortie_Base : public TXiBri<TypeRegimeSortie> {
  KOL_CLASSE(TXiRegimeSortie_Base, TXiClientServeur_)
  TXiRegimeSortie_Base();
  TIndexComparaison<TypeRegimeSortie>* TriCode;
};

class TXiRegimeSortie : public TXiRegimeSortie_Base {
  KOL_CLASSE(TXiRegimeSortie, TXiRegimeSortie_Base)
  // The reserved empty regime; 0 until its manager has run.
  uint32_t RegimeSortieParDefaut() const { return ArticleReserve(); }
  uint32_t NumeroParCode(const QString& ACode);
};

// Finds or (on a new base) creates the regime whose code is empty and has the table remember it.
class TGestionnaireArticlesInitiauxRegimeSortie : public TGestionnaireArticlesInitiaux {
  KOL_CLASSE(TGestionnaireArticlesInitiauxRegimeSortie, TGestionnaireArticlesInitiaux)
  explicit TGestionnaireArticlesInitiauxRegimeSortie(TXiRegimeSortie* ATable) : FTable(ATable) {}
  void GererArticlesFixes(bool ASansCreation) override;

private:
  TXiRegimeSortie* FTable;
};

} // namespace kol
