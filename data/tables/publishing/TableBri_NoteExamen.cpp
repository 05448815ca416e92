#include "data/tables/publishing/TableBri_NoteExamen.h"
#include "data/tables/TableBri_Eleve.h"
#include "data/tables/TableBri_MetaMatiere.h"
#include "data/tables/assessment/TableBri_PeriodeNotation.h"

namespace kol {

KOL_TABLE_BRI_INSTANCIEE(TypeNoteExamen)

TXiNoteExamen_Base::TXiNoteExamen_Base(TXiEleve* AEleves, TXiMetaMatiere* AMetaMatieres, TXiPeriodeNotation* APeriodes)
    : FEleves(AEleves), FMetaMatieres(AMetaMatieres), FPeriodes(APeriodes)
{
  TriEleveMetaMatiere = DeclarerIndex(true, {"NumeroEleve", "NumeroMetaMatiere"});
  TriMetaMatiere = DeclarerIndex(false, {"NumeroMetaMatiere"});
  TriPeriode = DeclarerIndex(false, {"NumeroPeriodeNotation"});
}

void TXiNoteExamen_Base::DeclarerReferencements()
{
  DeclarerReference("NumeroEleve", FEleves, false);
  DeclarerReference("NumeroMetaMatiere", FMetaMatieres, false);
  DeclarerReference("NumeroPeriodeNotation", FPeriodes, true);
}

} // namespace kol
