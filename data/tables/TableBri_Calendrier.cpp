#include "data/tables/TableBri_Calendrier.h"

namespace kol {

KOL_TABLE_BRI_INSTANCIEE(TypeCalendrier)

TXiCalendrier_Base::TXiCalendrier_Base()
{
  TriModeleCalendrierLibelle = DeclarerIndex(false, {"ModeleCalendrier", "Libelle"});
  TriRang = DeclarerIndex(true, {"Rang"});
}

uint32_t TXiCalendrier::PremierCalendrier() const
{
  return ExisteCalendrier() ? TriRang->NumeroDeRang(1) : 0;
}

uint32_t TXiCalendrier::PremierCalendrierAutreQue(uint32_t ANumero) const
{
  TypeParcoursIndex parcours;
  InitialiserParcoursIndex(parcours, TriRang);
  while (AvancerParcoursIndex(parcours))
    if (parcours.Numero != ANumero) return parcours.Numero;
  return 0;
}

uint32_t TXiCalendrier::RangCalendrier(uint32_t ANumero) const
{
  const TypeCalendrier* c = EnregistrementType(ANumero);
  return c ? c->Rang : 0;
}

uint32_t TXiCalendrier::CalendrierDeRang(uint32_t ARang) const
{
  return ARang >= 1 && ARang <= NombreArticles() ? TriRang->NumeroDeRang(ARang) : 0;
}

uint32_t TXiCalendrier::CalendrierDuModele(TypeModeleCalendrier AModele) const
{
  TypeCalendrier clef;
  clef.ModeleCalendrier = AModele;
  uint32_t rang = 0;
  const uint32_t nombre = TriModeleCalendrierLibelle->PremierRangEtNombreCle(&clef, 1, rang);
  return nombre == 1 ? TriModeleCalendrierLibelle->NumeroDeRang(rang) : 0;
}

} // namespace kol
