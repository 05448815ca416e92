#include "data/tables/forecast/TableBri_Orientation.h"

namespace kol {

KOL_TABLE_BRI_INSTANCIEE(TypeOrientation)

TXiOrientation_Base::TXiOrientation_Base()
{
  TriLibelle = DeclarerIndex(true, {"Libelle"});
}

uint32_t TXiOrientation::NumeroParLibelle(const QString& ALibelle)
{
  TypeOrientation clef;
  clef.Libelle = ALibelle;
  return TriLibelle->Chercher(clef, 1);
}

QString TXiOrientation::LibelleOrientation(uint32_t ANumero) const
{
  const TypeOrientation* o = EnregistrementType(ANumero);
  return o ? o->Libelle : QString();
}

} // namespace kol
