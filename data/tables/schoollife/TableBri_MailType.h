#pragma once
// The school's e-mail templates: the shared table with the typed look-up.
#include "data/tables/schoollife/TableCP_MailType.h"
#include "data/values/Type_CategorieModeleMail.h"

namespace kol {

class TXiMailType : public TXiMailTypeCP {
  KOL_CLASSE(TXiMailType, TXiMailTypeCP)
  using TXiMailTypeCP::NumerosMailsParCategorie;
  // ERangeError "Valeur hors limites" for a category outside its type.
  std::vector<uint32_t> NumerosMailsParCategorie(TypeCategorieModeleMail ACategorie)
  {
    return NumerosMailsParCategorie(CategorieModeleMailVersOrdinal(ACategorie));
  }
};

} // namespace kol
