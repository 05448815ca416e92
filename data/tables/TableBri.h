#pragma once
// A table of the school base: the client-server table of its record, with its built-in articles (a one-byte origin
// field, 0 for an article made by a user, and their filtered index TriOrigine, one article per origin) and its
// remembered articles (the reserved one that stands for "none", and further ones by slot), both kept from changes by
// ArticleModifiable and ArticleSupprimable. All of that but the typed casts is compiled once, in the client-server
// table's unit. A table unit then reads like its description:
//
//   struct TypeX { uint32_t Ident = 0; QString Libelle; uint32_t NumeroY = 0; };
//   KOL_DECRIRE_ENREGISTREMENT(TypeX, (Ident)(Libelle)(NumeroY))
//
//   class TXiX_Base : public TXiBri<TypeX> {
//     KOL_CLASSE(TXiX_Base, TXiClientServeur_)
//     explicit TXiX_Base(TXiY* AY) : FY(AY) { TriLibelle = DeclarerIndex(true, {"Libelle"}); }
//     void DeclarerReferencements() override { DeclarerReference("NumeroY", FY, true); }
//     TIndexComparaison<TypeX>* TriLibelle;
//     TXiY* FY;
//   };
//   class TXiX : public TXiX_Base { ... the table's own operations ... };
//   KOL_TABLE_BRI_EXTERNE(TypeX)          // in the header; KOL_TABLE_BRI_INSTANCIEE(TypeX) in the unit's .cpp
//
// A table whose ident index is not unique passes the mode to TXiBri's constructor.
#include "core/xi/XiClientServeur.h"

namespace kol {

template <EnregistrementDecrit T>
using TXiBri = TXiClientServeur<T>;

// The generic code of a table's record, compiled once in the table's own unit.
#define KOL_TABLE_BRI_EXTERNE(T) KOL_XI_CLIENT_SERVEUR_EXTERNE(T)
#define KOL_TABLE_BRI_INSTANCIEE(T) KOL_XI_CLIENT_SERVEUR_INSTANCIEE(T)

} // namespace kol
