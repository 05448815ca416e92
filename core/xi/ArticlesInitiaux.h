#pragma once
// Initial articles: a manager registered for a table class makes sure the table holds the articles the program
// expects (fixed articles it keeps a handle on, standard entries, default entries of an empty table). The base runs
// the managers after a table has been read.
#include "core/object/Objet.h"
#include <cstdint>
#include <vector>

namespace kol {

struct IGestionnaireArticlesInitiaux : virtual IInterface {
  KOL_IID("{33E56BCF-ECEB-4121-A218-BF88F4489639}");
  virtual void GererArticlesFixes(bool indicateur) = 0;
  virtual void GererArticlesStandards(bool indicateur) = 0;
  // The article count the table had before the pass; managers act only on 0.
  virtual void CreerArticlesSiTableVide(int32_t nombreArticles) = 0;

protected:
  ~IGestionnaireArticlesInitiaux() = default;
};

// The base of every table's manager: three operations that do nothing.
class TGestionnaireArticlesInitiaux : public TObjetInterfacable, public virtual IGestionnaireArticlesInitiaux {
  KOL_CLASSE(TGestionnaireArticlesInitiaux, TObjetInterfacable)
  KOL_INTERFACES(TObjetInterfacable, IGestionnaireArticlesInitiaux)
  explicit TGestionnaireArticlesInitiaux(bool liberationAutomatique = true) : TObjetInterfacable(liberationAutomatique)
  {}
  void GererArticlesFixes(bool) override {}
  void GererArticlesStandards(bool) override {}
  void CreerArticlesSiTableVide(int32_t) override {}
};

// What the run needs of the base's tables: their classes in table order and their article counts.
struct ITablesArticlesInitiaux {
  virtual int32_t NombreTables() const = 0;
  virtual TClasse ClasseTable(int32_t indice) const = 0;
  // -1 when the base has no table of that class.
  virtual int32_t NombreArticlesTable(TClasse classeTable) const = 0;

protected:
  ~ITablesArticlesInitiaux() = default;
};

// The managers of a base, one per table class (counted references). The base holds one and forwards its
// DeclarerGestionnaireArticlesInitiaux and GererArticlesInitiaux to it.
class TGestionnairesArticlesInitiaux {
public:
  // Registers or replaces the manager of a table class (none removes it).
  void DeclarerGestionnaireArticlesInitiaux(TClasse classeTable,
                                            const IPtr<IGestionnaireArticlesInitiaux>& gestionnaire);
  IPtr<IGestionnaireArticlesInitiaux> Gestionnaire(TClasse classeTable) const;
  // No class: every table in table order. Exceptions of a manager are swallowed.
  void GererArticlesInitiaux(const ITablesArticlesInitiaux& tables, TClasse classeTable, bool indicateur) const;
  void Vider() { FGestionnaires.clear(); }

private:
  struct Entree {
    TClasse Classe;
    IPtr<IGestionnaireArticlesInitiaux> Gestionnaire;
  };
  std::vector<Entree> FGestionnaires;
};

} // namespace kol
