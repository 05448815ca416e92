#pragma once
// The product's school base, made by the client's base instanciator for each open base number, and the product's
// global variables that point at the open bases, kept up to date by its updater.
#include "core/xi/MajGlobalesTablesXi.h"
#include "data/base/BaseXiBri.h"
#include <vector>

namespace kol {

class TBaseXiKol : public TBaseXiBri {
  KOL_CLASSE(TBaseXiKol, TBaseXiBri)
  explicit TBaseXiKol(int32_t ANumero) : TBaseXiBri(ANumero) {}
  // The inherited display queries, then the product's.
  void CreerRequetesVisu() override;
  void CreerRequetesEleve() override;
  void CreerRequetesGroupe() override;
};

namespace basexikol {
// The open bases by base number (nil where none is open), and the base of number 0.
extern std::vector<TBaseXi*> BasesOuvertes;
extern TBaseXi* BaseNumeroZero;
} // namespace basexikol

// nil when none is open at that number.
inline TBaseXiKol* BaseDeNumero(int32_t ANumero)
{
  using basexikol::BasesOuvertes;
  // only the product's bases are put there (TMajGlobalesTablesXiKolvane)
  return ANumero >= 0 && size_t(ANumero) < BasesOuvertes.size()
             ? static_cast<TBaseXiKol*>(BasesOuvertes[size_t(ANumero)])
             : nullptr;
}
// The base of the current base number; nil when none is open there.
inline TBaseXiKol* BaseCourante()
{
  return BaseDeNumero(GetNumeroBaseCourante());
}

// Registers the array of open bases, then the variable of base number 0. Only the product's bases go into them.
class TMajGlobalesTablesXiKolvane : public TMajGlobalesTablesXi {
  KOL_CLASSE(TMajGlobalesTablesXiKolvane, TMajGlobalesTablesXi)
  using TMajGlobalesTablesXi::TMajGlobalesTablesXi;
  void DeclarerGlobales() override;
  void MettreAJour(int32_t ANumero, TObject* ABaseXi) override;
};

} // namespace kol
