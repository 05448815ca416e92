#pragma once
// A bank of ready-made orientation opinion texts.
#include "data/tables/TableBri.h"

namespace kol {

// The record shares its name with the council's opinion enumeration; it lives in its unit's namespace.
namespace tablebri_avisorientation {
struct TypeAvisOrientation {
  uint32_t Ident = 0;
  QString Libelle;
};
KOL_DECRIRE_ENREGISTREMENT(TypeAvisOrientation, (Ident)(Libelle))
} // namespace tablebri_avisorientation

KOL_TABLE_BRI_EXTERNE(tablebri_avisorientation::TypeAvisOrientation)

class TXiAvisOrientation_Base : public TXiBri<tablebri_avisorientation::TypeAvisOrientation> {
  KOL_CLASSE(TXiAvisOrientation_Base, TXiClientServeur_)
  TXiAvisOrientation_Base();
  TIndexComparaison<tablebri_avisorientation::TypeAvisOrientation>* TriLibelle;
};

class TXiAvisOrientation : public TXiAvisOrientation_Base {
  KOL_CLASSE(TXiAvisOrientation, TXiAvisOrientation_Base)
  using TXiAvisOrientation_Base::TXiAvisOrientation_Base;
};

} // namespace kol
