#include "data/tables/timetable/TableBri_IndisponibiliteConseil.h"
#include "data/tables/assessment/TableBri_ConseilDeClasse.h"

namespace kol {

KOL_TABLE_BRI_INSTANCIEE(TypeIndisponibiliteConseil)

TXiIndisponibiliteConseil_Base::TXiIndisponibiliteConseil_Base(TXiConseilDeClasse* AConseils) : FConseils(AConseils)
{
  TriConseilPlaceFin = DeclarerIndex(false, {"NumeroConseil", "PlaceFin"});
}

void TXiIndisponibiliteConseil_Base::DeclarerReferencements()
{
  DeclarerReference("NumeroConseil", FConseils, false);
}

std::vector<uint32_t> TXiIndisponibiliteConseil_Base::IndisponibilitesDuConseil(uint32_t AConseil) const
{
  TypeIndisponibiliteConseil clef;
  clef.NumeroConseil = AConseil;
  return TriConseilPlaceFin->ListeNumerosCle(clef, 1);
}

std::vector<uint32_t> TXiIndisponibiliteConseil::IndisponibilitesDeLaSession(uint32_t ASession) const
{
  std::vector<uint32_t> r;
  for (uint32_t n : ListeNumeros())
    if (FConseils->SessionDuConseil(EnregistrementType(n)->NumeroConseil) == ASession) r.push_back(n);
  return r;
}

} // namespace kol
