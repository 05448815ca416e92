#include "data/tables/publishing/TableBri_InternetRepas.h"

namespace kol {

KOL_TABLE_BRI_INSTANCIEE(TypeInternetRepas)

TXiInternetRepas::TXiInternetRepas()
{
  TriDate = DeclarerIndex(true, {"Date"});
}

uint32_t TXiInternetRepas::NumeroParDate(TDateTime ADate) const
{
  TypeInternetRepas clef;
  clef.Date = ADate;
  return TriDate->Chercher(clef);
}

} // namespace kol
