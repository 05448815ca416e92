#include "data/tables/forecast/TableBri_AbsenceFormatGEP.h"
#include "data/tables/ListeParChamp.h"
#include "data/tables/TableBri_Eleve.h"
#include "data/tables/schoollife/TableBri_MotifAbsenceEleve.h"
#include "data/tables/schoollife/TableBri_MotifRetard.h"

namespace kol {

KOL_TABLE_BRI_INSTANCIEE(TypeAbsenceFormatGEP)

TXiAbsenceFormatGEP_Base::TXiAbsenceFormatGEP_Base(TXiEleve* AEleves, TXiMotifAbsenceEleve* AMotifsAbsence,
                                                   TXiMotifRetard* AMotifsRetard)
    : FEleves(AEleves), FMotifsAbsence(AMotifsAbsence), FMotifsRetard(AMotifsRetard)
{
  TriGenreEleveDebut = DeclarerIndex(false, {"Genre", "NumeroEleve", "DateHeureDebut"});
  TriGenreEleveFin = DeclarerIndex(false, {"Genre", "NumeroEleve", "DateHeureFin"});
  TriMotif = DeclarerIndex(false, {"NumeroMotif"});
  TriEleve = DeclarerIndex(false, {"NumeroEleve"});
  TriGenreMotif = DeclarerIndex(false, {"Genre", "NumeroMotif"});
}

void TXiAbsenceFormatGEP_Base::DeclarerReferencements()
{
  DeclarerReference("NumeroEleve", FEleves, false);
  DeclarerReferenceParGenre<TypeGenreAbsence>(false, true, "Genre", "NumeroMotif");
}

std::vector<uint32_t> TXiAbsenceFormatGEP::AbsencesDeLEleve(uint32_t AEleve) const
{
  return ListeNumerosChamp(TriEleve, &TypeAbsenceFormatGEP::NumeroEleve, AEleve);
}

std::vector<uint32_t> TXiAbsenceFormatGEP::AbsencesDuMotif(uint32_t AMotif, TypeGenreAbsence AGenre) const
{
  std::vector<uint32_t> r = ListeNumerosChamp(TriMotif, &TypeAbsenceFormatGEP::NumeroMotif, AMotif);
  std::erase_if(r, [&](uint32_t n) { return EnregistrementType(n)->Genre != AGenre; });
  return r;
}

int32_t TXiAbsenceFormatGEP::NombreDAbsences() const
{
  TypeAbsenceFormatGEP clef;
  clef.Genre = TypeGenreAbsence::T_Absence;
  return int32_t(TriGenreMotif->NombreArticlesCle(&clef, 1));
}

int32_t TXiAbsenceFormatGEP::NombreDeRetards() const
{
  TypeAbsenceFormatGEP clef;
  clef.Genre = TypeGenreAbsence::T_Retard;
  return int32_t(TriGenreMotif->NombreArticlesCle(&clef, 1));
}

} // namespace kol
