#pragma once
// The reserved empty subject (code and label empty), made when missing on a new base, never on a base read from the
// server, and remembered by the subjects table.
#include "core/xi/ArticlesInitiaux.h"

namespace kol {

class TXiMatiere;

class TGestionnaireArticlesInitiauxMatiere : public TGestionnaireArticlesInitiaux {
  KOL_CLASSE(TGestionnaireArticlesInitiauxMatiere, TGestionnaireArticlesInitiaux)
  explicit TGestionnaireArticlesInitiauxMatiere(TXiMatiere* ATable) : FTable(ATable) {}
  // ASansCreation: the articles come from the server; only found.
  void GererArticlesFixes(bool ASansCreation) override;

private:
  TXiMatiere* FTable;
};

} // namespace kol
