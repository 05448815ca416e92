#include "core/xi/MergeSort.h"
#include "core/object/Exception.h"
#include "core/object/Ressources.h"

namespace kol {

KOL_RS(MergeSort_RS_DebutApresFin, u"fromIndex > toIndex");
KOL_RS(MergeSort_RS_DebutNegatif, u"fromIndex < 0");
KOL_RS(MergeSort_RS_FinApresLongueur, u"toIndex > arrayLen");
KOL_RS(MergeSort_RS_ContratViole, u"Comparison method violates its general contract!");

namespace detail {

void LeverErreurTri(TypeErreurTri AErreur)
{
  switch (AErreur) {
  case TypeErreurTri::DebutApresFin: throw Exception(MergeSort_RS_DebutApresFin);
  case TypeErreurTri::DebutNegatif: throw Exception(MergeSort_RS_DebutNegatif);
  case TypeErreurTri::FinApresLongueur: throw Exception(MergeSort_RS_FinApresLongueur);
  case TypeErreurTri::ContratViole: break;
  }
  throw Exception(MergeSort_RS_ContratViole);
}

} // namespace detail
} // namespace kol
