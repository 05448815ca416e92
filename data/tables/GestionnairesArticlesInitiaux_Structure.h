#pragma once
// The initial articles of the places and establishment tables: the built-in zones, establishment kinds, principal
// letterhead and standard transcript layout, found by their origin (else by their name) and remembered where the
// table keeps one, and the reserved empty contract; made when missing on a new base, never on a base read from the
// server.
#include "core/xi/ArticlesInitiaux.h"

namespace kol {

class TXiContrat;
class TXiEnteteCP;
class TXiGenreEtablissement;
class TXiMaquetteReleve;
class TXiZone;

class TGestionnaireArticlesInitiauxZone : public TGestionnaireArticlesInitiaux {
  KOL_CLASSE(TGestionnaireArticlesInitiauxZone, TGestionnaireArticlesInitiaux)
  explicit TGestionnaireArticlesInitiauxZone(TXiZone* ATable) : FTable(ATable) {}
  // ASansCreation: the articles come from the server; only found.
  void GererArticlesFixes(bool ASansCreation) override;

private:
  TXiZone* FTable;
};

class TGestionnaireArticlesInitiauxGenreEtablissement : public TGestionnaireArticlesInitiaux {
  KOL_CLASSE(TGestionnaireArticlesInitiauxGenreEtablissement, TGestionnaireArticlesInitiaux)
  explicit TGestionnaireArticlesInitiauxGenreEtablissement(TXiGenreEtablissement* ATable) : FTable(ATable) {}
  void GererArticlesFixes(bool ASansCreation) override;

private:
  TXiGenreEtablissement* FTable;
};

class TGestionnaireArticlesInitiauxEntete : public TGestionnaireArticlesInitiaux {
  KOL_CLASSE(TGestionnaireArticlesInitiauxEntete, TGestionnaireArticlesInitiaux)
  explicit TGestionnaireArticlesInitiauxEntete(TXiEnteteCP* ATable) : FTable(ATable) {}
  void GererArticlesFixes(bool ASansCreation) override;

private:
  TXiEnteteCP* FTable;
};

class TGestionnaireArticlesInitiauxMaquetteReleve : public TGestionnaireArticlesInitiaux {
  KOL_CLASSE(TGestionnaireArticlesInitiauxMaquetteReleve, TGestionnaireArticlesInitiaux)
  explicit TGestionnaireArticlesInitiauxMaquetteReleve(TXiMaquetteReleve* ATable) : FTable(ATable) {}
  void GererArticlesFixes(bool ASansCreation) override;

private:
  TXiMaquetteReleve* FTable;
};

// The contract of empty code, remembered as the reserved empty contract.
class TGestionnaireArticlesInitiauxContrat : public TGestionnaireArticlesInitiaux {
  KOL_CLASSE(TGestionnaireArticlesInitiauxContrat, TGestionnaireArticlesInitiaux)
  explicit TGestionnaireArticlesInitiauxContrat(TXiContrat* ATable) : FTable(ATable) {}
  void GererArticlesFixes(bool ASansCreation) override;

private:
  TXiContrat* FTable;
};

} // namespace kol
