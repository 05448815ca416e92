#pragma once
// The school's SMS templates: the shared table with typed look-ups.
#include "data/tables/schoollife/TableCP_SMSType.h"
#include "data/values/Type_CategorieMessage.h"
#include "data/values/Type_GenreIndividuMessage.h"

namespace kol {

class TXiSMSType : public TXiSMSTypeCP {
  KOL_CLASSE(TXiSMSType, TXiSMSTypeCP)
  using TXiSMSTypeCP::NumerosParGenreEtCategorie;

  // ERangeError "Valeur hors limites" for a value outside its type.
  std::vector<uint32_t> NumerosParGenreEtCategorie(TypeGenreIndividuMessage AGenreDestinataire,
                                                   TypeCategorieMessage ACategorie);
  std::vector<uint32_t> NumerosSMSParGenreEtLibelle(TypeGenreIndividuMessage AGenreDestinataire,
                                                    const QString& ALibelle);
  // The low byte of the stored Integer; ERangeError when it names no value of the type.
  static TypeCategorieMessage CategorieDuSMS(const TypeSMSTypeCP& ASMS);
  static TypeGenreIndividuMessage GenreDestinataireDuSMS(const TypeSMSTypeCP& ASMS);
};

} // namespace kol
