#pragma once
// A bank of ready-made orientation comments.
#include "data/tables/TableBri.h"

namespace kol {

struct TypeCommentaireOrientation {
  uint32_t Ident = 0;
  QString Libelle;
};
KOL_DECRIRE_ENREGISTREMENT(TypeCommentaireOrientation, (Ident)(Libelle))
KOL_TABLE_BRI_EXTERNE(TypeCommentaireOrientation)

class TXiCommentaireOrientation_Base : public TXiBri<TypeCommentaireOrientation> {
  KOL_CLASSE(TXiCommentaireOrientation_Base, TXiClientServeur_)
  TXiCommentaireOrientation_Base();
  TIndexComparaison<TypeCommentaireOrientation>* TriLibelle;
};

class TXiCommentaireOrientation : public TXiCommentaireOrientation_Base {
  KOL_CLASSE(TXiCommentaireOrientation, TXiCommentaireOrientation_Base)
  using TXiCommentaireOrientation_Base::TXiCommentaireOrientation_Base;
};

} // namespace kol
