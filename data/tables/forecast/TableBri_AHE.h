#pragma once
// The AHE hour categories with their codes, defined by the school or by the education authority.
#include "data/tables/TableBri.h"
#include "data/values/Type_GenreAHE.h"

namespace kol {

struct TypeAHE {
  uint32_t Ident = 0;
  QString Code;
  QString Libelle;
  QString LibelleLong;
  TypeGenreAHE Genre = TypeGenreAHE::Etablissement;
  bool DepuisGEP = false;
};
KOL_DECRIRE_ENREGISTREMENT(TypeAHE, (Ident)(Code)(Libelle)(LibelleLong)(Genre)(DepuisGEP))
KOL_TABLE_BRI_EXTERNE(TypeAHE)

class TXiAHE_Base : public TXiBri<TypeAHE> {
  KOL_CLASSE(TXiAHE_Base, TXiClientServeur_)
  TXiAHE_Base();
  TIndexComparaison<TypeAHE>* TriCodeLibelle;
  TIndexComparaison<TypeAHE>* TriLibelleGenre;
};

class TXiAHE : public TXiAHE_Base {
  KOL_CLASSE(TXiAHE, TXiAHE_Base)
};

} // namespace kol
