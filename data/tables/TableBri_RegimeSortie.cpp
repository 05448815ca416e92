#include "data/tables/TableBri_RegimeSortie.h"

namespace kol {

KOL_TABLE_BRI_INSTANCIEE(TypeRegimeSortie)

TXiRegimeSortie_Base::TXiRegimeSortie_Base()
{
  TriCode = DeclarerIndex(true, {"Code"});
}

uint32_t TXiRegimeSortie::NumeroParCode(const QString& ACode)
{
  TypeRegimeSortie clef;
  clef.Code = ACode;
  return TriCode->Chercher(clef, 1);
}

void TGestionnaireArticlesInitiauxRegimeSortie::GererArticlesFixes(bool ASansCreation)
{
  uint32_t n = FTable->NumeroParCode({});
  if (n == 0 && !ASansCreation) {
    TypeRegimeSortie r;
    FTable->InitialiserEnregistrementType(r);
    n = FTable->CreerArticle(r);
  }
  FTable->RetenirArticle(n);
}

} // namespace kol
