#pragma once
// The public holidays: the closed date ranges of the year that the places and date queries skip. The table only
// keeps and finds them; making, merging and checking them against the year is the public-holiday service's.
#include "core/object/DateTime.h"
#include "data/tables/TableBri.h"

namespace kol {

// Its dates make the record 8-byte aligned, in its article as in the original layout.
struct TypeJourFerie {
  uint32_t Ident = 0;
  TDateTime DateDebut;
  TDateTime DateFin;
  QString Libelle;
};
KOL_DECRIRE_ENREGISTREMENT(TypeJourFerie, (Ident)(DateDebut)(DateFin)(Libelle))
KOL_TABLE_BRI_EXTERNE(TypeJourFerie)

class TXiJourFerie_Base : public TXiBri<TypeJourFerie> {
  KOL_CLASSE(TXiJourFerie_Base, TXiClientServeur_)
  TXiJourFerie_Base();
  TIndexComparaison<TypeJourFerie>* TriDateDebut;
  TIndexComparaison<TypeJourFerie>* TriDateFin;
};

class TXiJourFerie : public TXiJourFerie_Base {
  KOL_CLASSE(TXiJourFerie, TXiJourFerie_Base)
  // Looks at one holiday only, the first in end order that ends on or after the date: its number when the date is
  // not before its start, else 0 (so overlapping holidays may hide one another; the table does not prevent them).
  uint32_t JourFerieDeDate(TDateTime ADate) const;
  bool EstJourFerie(TDateTime ADate) const { return JourFerieDeDate(ADate) != 0; }
};

} // namespace kol
