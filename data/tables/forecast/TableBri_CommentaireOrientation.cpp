#include "data/tables/forecast/TableBri_CommentaireOrientation.h"

namespace kol {

KOL_TABLE_BRI_INSTANCIEE(TypeCommentaireOrientation)

TXiCommentaireOrientation_Base::TXiCommentaireOrientation_Base()
{
  TriLibelle = DeclarerIndex(true, {"Libelle"});
}

} // namespace kol
