#include "data/tables/forecast/TableBri_CorrespondanceENT.h"

namespace kol {

KOL_TABLE_BRI_INSTANCIEE(TypeCorrespondanceENT)

TXiCorrespondanceENT::TXiCorrespondanceENT()
{
  TriGenreLoginIdentENT = DeclarerIndex(true, {"GenreRessource", "IdentKOLVANE", "IdentENT"});
}

} // namespace kol
