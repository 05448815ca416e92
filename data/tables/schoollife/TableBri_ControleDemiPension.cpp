#include "data/tables/schoollife/TableBri_ControleDemiPension.h"

namespace kol {

KOL_TABLE_BRI_INSTANCIEE(TypeControleDemiPension)

TXiControleDemiPension::TXiControleDemiPension()
{
  TriDate = DeclarerIndex(true, {"Date"});
}

uint32_t TXiControleDemiPension::NumeroParDate(TDateTime AJour)
{
  TypeControleDemiPension clef;
  clef.Date = AJour;
  return TriDate->Chercher(clef, 1);
}

bool TXiControleDemiPension::RepasVerrouille(TypeGenreRepasEleve ARepas, TDateTime AJour)
{
  const TypeControleDemiPension* c = EnregistrementType(NumeroParDate(AJour));
  return c && EstGenreRepasValide(ARepas) && c->Verrouille[ARepas];
}

bool TXiControleDemiPension::RepasRenseigne(TypeGenreRepasEleve ARepas, uint32_t& AControle, TDateTime AJour)
{
  AControle = NumeroParDate(AJour);
  const TypeControleDemiPension* c = EnregistrementType(AControle);
  return c && EstGenreRepasValide(ARepas) && (c->NombreRepasAPreparer[ARepas] > 0 || c->NombreInscrits[ARepas] > 0);
}

} // namespace kol
