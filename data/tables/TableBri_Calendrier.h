#pragma once
// The calendars: the named divisions of the year into marking periods that classes and calendar periods refer to.
#include "data/tables/TableBri.h"
#include "data/tables/Type_ModeleCalendrier.h"

namespace kol {

struct TypeCalendrier {
  uint32_t Ident = 0;
  QString Libelle;
  TypeModeleCalendrier ModeleCalendrier = TypeModeleCalendrier::Trimestriel;
  uint32_t Rang = 0;
};
KOL_DECRIRE_ENREGISTREMENT(TypeCalendrier, (Ident)(Libelle)(ModeleCalendrier)(Rang))
KOL_TABLE_BRI_EXTERNE(TypeCalendrier)

class TXiCalendrier_Base : public TXiBri<TypeCalendrier> {
  KOL_CLASSE(TXiCalendrier_Base, TXiClientServeur_)
  TXiCalendrier_Base();
  TIndexComparaison<TypeCalendrier>* TriModeleCalendrierLibelle;
  TIndexComparaison<TypeCalendrier>* TriRang;
};

class TXiCalendrier : public TXiCalendrier_Base {
  KOL_CLASSE(TXiCalendrier, TXiCalendrier_Base)
  bool ExisteCalendrier() const { return NombreArticles() > 0; }
  // The first in rank order; 0 when none.
  uint32_t PremierCalendrier() const;
  // The first in rank order that is not ANumero; 0 when none.
  uint32_t PremierCalendrierAutreQue(uint32_t ANumero) const;
  // 0 when ANumero is not a live article.
  uint32_t RangCalendrier(uint32_t ANumero) const;
  // The article at position ARang (from 1) of the rank order, not the one whose Rang is ARang; 0 past the end.
  uint32_t CalendrierDeRang(uint32_t ARang) const;
  // The only calendar of that model; 0 when there is none or more than one.
  uint32_t CalendrierDuModele(TypeModeleCalendrier AModele) const;
};

} // namespace kol
