#include "core/xi/ArticlesInitiaux.h"
#include <algorithm>
#include <exception>

namespace kol {

void TGestionnairesArticlesInitiaux::DeclarerGestionnaireArticlesInitiaux(
    TClasse classeTable, const IPtr<IGestionnaireArticlesInitiaux>& gestionnaire)
{
  auto it = std::find_if(FGestionnaires.begin(), FGestionnaires.end(),
                         [&](const Entree& e) { return e.Classe == classeTable; });
  if (it != FGestionnaires.end()) {
    if (gestionnaire)
      it->Gestionnaire = gestionnaire;
    else
      FGestionnaires.erase(it);
  } else if (gestionnaire) {
    FGestionnaires.push_back({classeTable, gestionnaire});
  }
}

IPtr<IGestionnaireArticlesInitiaux> TGestionnairesArticlesInitiaux::Gestionnaire(TClasse classeTable) const
{
  for (const Entree& e : FGestionnaires)
    if (e.Classe == classeTable) return e.Gestionnaire;
  return {};
}

void TGestionnairesArticlesInitiaux::GererArticlesInitiaux(const ITablesArticlesInitiaux& tables, TClasse classeTable,
                                                           bool indicateur) const
{
  if (!classeTable) {
    const int32_t n = tables.NombreTables();
    for (int32_t i = 0; i < n; ++i)
      if (TClasse c = tables.ClasseTable(i)) GererArticlesInitiaux(tables, c, indicateur);
    return;
  }
  // Held for the run: a manager may replace itself while it works.
  const IPtr<IGestionnaireArticlesInitiaux> g = Gestionnaire(classeTable);
  if (!g) return;
  const int32_t nombre = tables.NombreArticlesTable(classeTable);
  if (nombre < 0) return;
  try {
    g->GererArticlesFixes(indicateur);
    g->GererArticlesStandards(indicateur);
    if (!indicateur) g->CreerArticlesSiTableVide(nombre);
  } catch (const std::exception&) {
    // A manager never stops the reading of the base.
  }
}

} // namespace kol
