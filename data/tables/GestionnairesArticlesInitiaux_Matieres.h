#pragma once
// The initial articles of the subject tables: the built-in subject groups of the national exam, found by their
// origin (else by their label), and the reserved empty subject (code and label empty), remembered by the subjects
// table; made when missing on a new base, never on a base read from the server.
#include "core/xi/ArticlesInitiaux.h"

namespace kol {

class TXiMatiere;
class TXiMetaMatiere;

class TGestionnaireArticlesInitiauxMetaMatiere : public TGestionnaireArticlesInitiaux {
  KOL_CLASSE(TGestionnaireArticlesInitiauxMetaMatiere, TGestionnaireArticlesInitiaux)
  explicit TGestionnaireArticlesInitiauxMetaMatiere(TXiMetaMatiere* ATable) : FTable(ATable) {}
  // ASansCreation: the articles come from the server; only found.
  void GererArticlesFixes(bool ASansCreation) override;

private:
  TXiMetaMatiere* FTable;
};

class TGestionnaireArticlesInitiauxMatiere : public TGestionnaireArticlesInitiaux {
  KOL_CLASSE(TGestionnaireArticlesInitiauxMatiere, TGestionnaireArticlesInitiaux)
  explicit TGestionnaireArticlesInitiauxMatiere(TXiMatiere* ATable) : FTable(ATable) {}
  void GererArticlesFixes(bool ASansCreation) override;

private:
  TXiMatiere* FTable;
};

} // namespace kol
