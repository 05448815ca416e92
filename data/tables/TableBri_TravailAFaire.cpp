#include "data/tables/TableBri_TravailAFaire.h"

namespace kol {

KOL_TABLE_BRI_INSTANCIEE(TypeTravailAFaire)

TXiTravailAFaire_Base::TXiTravailAFaire_Base()
{
  TriDate = DeclarerIndex(false, {"Date"});
}

TDateTime TXiTravailAFaire::DateDuTravail(uint32_t ANumero) const
{
  const TypeTravailAFaire* t = EnregistrementType(ANumero);
  return t ? t->Date : TDateTime();
}

TypeGenreTravailAFaire TXiTravailAFaire::GenreDuTravail(uint32_t ANumero) const
{
  const TypeTravailAFaire* t = EnregistrementType(ANumero);
  return t ? t->GenreTAF : TypeGenreTravailAFaire::G0_Tous;
}

void TXiTravailAFaire::TravauxEntreDates(TDateTime ADebut, TDateTime AFin, std::vector<uint32_t>& ANumeros) const
{
  ANumeros.clear();
  TypeTravailAFaire clef;
  clef.Date = ADebut;
  TypeParcoursIndex parcours;
  InitialiserParcoursCle(parcours, TriDate, &clef, 1);
  while (AvancerParcoursIndex(parcours)) {
    const TypeTravailAFaire* t = EnregistrementType(parcours.Numero);
    if (t->Date > AFin) break;
    ANumeros.push_back(parcours.Numero);
  }
}

} // namespace kol
