#include "data/tables/schoollife/TableCP_MailType.h"

namespace kol {

KOL_TABLE_BRI_INSTANCIEE(TypeMailTypeCP)

TXiMailTypeCP_Base::TXiMailTypeCP_Base()
{
  TriCategorieLibelle = DeclarerIndex(true, {"_Categorie", "Libelle"});
}

std::vector<uint32_t> TXiMailTypeCP_Base::NumerosMailsParCategorie(int32_t ACategorie)
{
  TypeMailTypeCP clef;
  clef._Categorie = ACategorie;
  return TriCategorieLibelle->ListeNumerosCle(clef, 1);
}

} // namespace kol
