#include "data/tables/forecast/TableBri_Option.h"

namespace kol {

KOL_TABLE_BRI_INSTANCIEE(TypeOption)

TXiOption::TXiOption()
{
  TriOptions = DeclarerIndex(true, {"Option1", "Option2", "Option3"});
}

uint32_t TXiOption::NumeroParOptions(const QString& AOption1, const QString& AOption2, const QString& AOption3)
{
  TypeOption clef;
  clef.Option1 = AOption1;
  clef.Option2 = AOption2;
  clef.Option3 = AOption3;
  return TriOptions->Chercher(clef, 3);
}

uint32_t TXiOption::LireAuRang(uint32_t ARang, TypeOption& AOption)
{
  const uint32_t numero = ARang >= 1 && ARang <= NombreArticles() ? TriOptions->NumeroDeRang(ARang) : 0;
  LireArticle(numero, AOption);
  return numero;
}

} // namespace kol
