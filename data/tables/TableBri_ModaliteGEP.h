#pragma once
// The ministry's modality codes of teaching (from the STS-WEB exchange), which the course modalities point to.
#include "data/tables/TableBri.h"

namespace kol {

struct TypeModaliteGEP {
  uint32_t Ident = 0;
  QString Code;       // unique
  bool CoEns = false; // a modality of co-teaching
  bool Traite = false;
};
KOL_DECRIRE_ENREGISTREMENT(TypeModaliteGEP, (Ident)(Code)(CoEns)(Traite))
KOL_TABLE_BRI_EXTERNE(TypeModaliteGEP)

class TXiModaliteGEP_Base : public TXiBri<TypeModaliteGEP> {
  KOL_CLASSE(TXiModaliteGEP_Base, TXiClientServeur_)
  TXiModaliteGEP_Base();
  TIndexComparaison<TypeModaliteGEP>* TriCode;
};

class TXiModaliteGEP : public TXiModaliteGEP_Base {
  KOL_CLASSE(TXiModaliteGEP, TXiModaliteGEP_Base)
  // The modality of that code (0 when none), its record copied into ARecord when found.
  uint32_t ModaliteGEPDeCode(const QString& ACode, TypeModaliteGEP& AEnregistrement);
};

} // namespace kol
