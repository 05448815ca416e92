#include "data/tables/publishing/TableBri_InternetListeReponse.h"
#include "data/tables/ListeParChamp.h"
#include "data/tables/publishing/TableBri_InternetEnumere.h"

namespace kol {

KOL_TABLE_BRI_INSTANCIEE(TypeInternetListeReponse)

TXiInternetListeReponse_Base::TXiInternetListeReponse_Base(TXiInternetEnumere* AEnumeres) : FEnumeres(AEnumeres)
{
  TriEnumereRang = DeclarerIndex(false, {"NumeroEnumere", "RangAffiche"});
  TriEnumereTexte = DeclarerIndex(true, {"NumeroEnumere", "Texte"});
}

void TXiInternetListeReponse_Base::DeclarerReferencements()
{
  DeclarerReference("NumeroEnumere", FEnumeres, false);
}

std::vector<uint32_t> TXiInternetListeReponse::ReponsesParRang(uint32_t ANumeroEnumere) const
{
  return ListeNumerosChamp(TriEnumereRang, &TypeInternetListeReponse::NumeroEnumere, ANumeroEnumere);
}

std::vector<uint32_t> TXiInternetListeReponse::ReponsesParTexte(uint32_t ANumeroEnumere) const
{
  return ListeNumerosChamp(TriEnumereTexte, &TypeInternetListeReponse::NumeroEnumere, ANumeroEnumere);
}

} // namespace kol
