#pragma once
// The food items of the published canteen menus, each of one kind of dish, found by name.
#include "data/tables/TableBri.h"
#include "data/values/Type_GenrePlat.h"

namespace kol {

struct TypeInternetAliment {
  uint32_t Ident = 0;
  QString Nom;
  TypeGenrePlat Plat = TypeGenrePlat::Entree;
};
KOL_DECRIRE_ENREGISTREMENT(TypeInternetAliment, (Ident)(Nom)(Plat))
KOL_TABLE_BRI_EXTERNE(TypeInternetAliment)

class TXiInternetAliment : public TXiBri<TypeInternetAliment> {
  KOL_CLASSE(TXiInternetAliment, TXiClientServeur_)
  TXiInternetAliment();
  TIndexComparaison<TypeInternetAliment>* TriNom;

  uint32_t NumeroParNom(const QString& ANom) const;
  // The kind shown on line 1 to 6 of a day's menu (cheese before dessert); Entree for any other line.
  static TypeGenrePlat GenrePlatDeLigne(int32_t ALigne);
};

} // namespace kol
