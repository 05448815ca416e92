#include "data/tables/TableBri_Pays.h"

namespace kol {

KOL_TABLE_BRI_INSTANCIEE(TypePays)

TXiPays_Base::TXiPays_Base()
{
  TriNom = DeclarerIndex(true, {"Nom"});
  TriCode = DeclarerIndex(false, {"Code"});
  TriNationalite = DeclarerIndex(true, {"Nationalite"});
}

uint32_t TXiPays::NumeroParNom(const QString& ANom) const
{
  TypePays clef;
  clef.Nom = ANom;
  return TriNom->Chercher(clef, 1);
}

QString TXiPays::NomDuPays(uint32_t APays) const
{
  const TypePays* p = EnregistrementType(APays);
  return p ? p->Nom : QString();
}

} // namespace kol
