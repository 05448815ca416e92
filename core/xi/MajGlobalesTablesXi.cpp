#include "core/xi/MajGlobalesTablesXi.h"
#include "core/xi/BaseXi.h"

namespace kol {

void TMajGlobalesTablesXi::AjouterGlobale(int32_t ANumero, TBaseXi** AVariable)
{
  FGlobales.push_back({ANumero, AVariable, nullptr});
}

void TMajGlobalesTablesXi::AjouterTableauBases(std::vector<TBaseXi*>* ATableau)
{
  FGlobales.push_back({-2, nullptr, ATableau});
}

void TMajGlobalesTablesXi::MettreAJour(int32_t ANumero, TObject* ABaseXi)
{
  if (ANumero < 0) return;
  auto* base = dynamic_cast<TBaseXi*>(ABaseXi);
  for (const TypeGlobaleXi& g : FGlobales) {
    if (g.Tableau) {
      if (size_t(ANumero) >= g.Tableau->size()) g.Tableau->resize(size_t(ANumero) + 1, nullptr);
      (*g.Tableau)[size_t(ANumero)] = base;
    } else if (g.Infos == ANumero) {
      *g.Variable = base;
    }
  }
}

} // namespace kol
