#include "data/tables/TableBri_JourFerie.h"

namespace kol {

KOL_TABLE_BRI_INSTANCIEE(TypeJourFerie)

TXiJourFerie_Base::TXiJourFerie_Base()
{
  TriDateDebut = DeclarerIndex(true, {"DateDebut"});
  TriDateFin = DeclarerIndex(true, {"DateFin"});
}

uint32_t TXiJourFerie::JourFerieDeDate(TDateTime ADate) const
{
  TypeJourFerie clef;
  clef.DateFin = ADate;
  bool egal = false;
  const uint32_t numero = TriDateFin->NumeroDeRang(TriDateFin->RangCle(&clef, 1, egal));
  const TypeJourFerie* j = EnregistrementType(numero);
  return j && ADate >= j->DateDebut ? numero : 0;
}

} // namespace kol
