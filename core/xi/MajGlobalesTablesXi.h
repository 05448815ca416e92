#pragma once
// The updater of the global variables that point at the open bases: the application keeps it in the list of net
// bases, which tells it whenever a base number gets or loses its base; the product declares its variables.
#include "core/object/ListeNetBases.h"
#include <vector>

namespace kol {

class TBaseXi;

class TMajGlobalesTablesXi : public TObjetInterfacable, public virtual IMajGlobalesTablesXi {
  KOL_CLASSE(TMajGlobalesTablesXi, TObjetInterfacable)
  KOL_INTERFACES(TObjetInterfacable, IMajGlobalesTablesXi)
  explicit TMajGlobalesTablesXi(bool liberationAutomatique = true) : TObjetInterfacable(liberationAutomatique) {}
  // The product registers its globals here; NouvelleMajGlobales calls it once the object is made.
  virtual void DeclarerGlobales() = 0;
  // A variable that holds the base of that number.
  void AjouterGlobale(int32_t ANumero, TBaseXi** AVariable);
  // An array with one element per base number, grown as numbers come.
  void AjouterTableauBases(std::vector<TBaseXi*>* ATableau);
  void MettreAJour(int32_t ANumero, TObject* ABaseXi) override;

private:
  struct TypeGlobaleXi {
    int32_t Infos; // a base number, or -2 for an array
    TBaseXi** Variable;
    std::vector<TBaseXi*>* Tableau;
  };
  std::vector<TypeGlobaleXi> FGlobales;
};

template <class T, class... A>
IPtr<IMajGlobalesTablesXi> NouvelleMajGlobales(A&&... a)
{
  T* maj = Nouveau<T>(std::forward<A>(a)...);
  IPtr<IMajGlobalesTablesXi> r(maj);
  maj->DeclarerGlobales();
  return r;
}

} // namespace kol
