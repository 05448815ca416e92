#include "data/tables/publishing/TableBri_AnneePrecedente.h"

namespace kol {

KOL_TABLE_BRI_INSTANCIEE(TypeAnneePrecedente)

TXiAnneePrecedente::TXiAnneePrecedente()
{
  TriLibelle = DeclarerIndex(true, {"Libelle"});
}

uint32_t TXiAnneePrecedente::NumeroParLibelle(const QString& ALibelle) const
{
  TypeAnneePrecedente clef;
  clef.Libelle = ALibelle;
  return TriLibelle->Chercher(clef);
}

std::vector<uint32_t> TXiAnneePrecedente::NumerosParLibelle() const
{
  return TriLibelle->ListeNumeros();
}

void TXiAnneePrecedente::DatesPremiereAnnee(TDateTime& APremiereDate, TDateTime& ADerniereDate) const
{
  const TypeAnneePrecedente* a = EnregistrementType(TriLibelle->NumeroDeRang(1));
  APremiereDate = a ? a->PremiereDate : TDateTime();
  ADerniereDate = a ? a->DerniereDate : TDateTime();
}

} // namespace kol
