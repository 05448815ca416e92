#include "data/tables/publishing/TableBri_BasesProfesseurs.h"
#include "data/tables/TableBri_Professeur.h"

namespace kol {

KOL_TABLE_BRI_INSTANCIEE(TypeBasesProfesseurs)

TXiBasesProfesseurs_Base::TXiBasesProfesseurs_Base(TXiProfesseur* AProfesseurs) : FProfesseurs(AProfesseurs)
{
  TriProfesseurGenerationExport =
      DeclarerIndex(true, {"NumeroProfesseur", "NoGeneration", "InfosRecuperees[ExportBaseProfesseur].Date"});
  TriProfesseurImport = DeclarerIndex(false, {"NumeroProfesseur", "!InfosRecuperees[ImportBaseProfesseur].Date"});
  TriProfesseur = DeclarerIndex(false, {"NumeroProfesseur"});
}

void TXiBasesProfesseurs_Base::DeclarerReferencements()
{
  DeclarerReference("NumeroProfesseur", FProfesseurs, false);
}

std::vector<uint32_t> TXiBasesProfesseurs::BasesDuProfesseur(uint32_t AProfesseur) const
{
  TypeBasesProfesseurs clef;
  clef.NumeroProfesseur = AProfesseur;
  return TriProfesseur->ListeNumerosCle(clef);
}

} // namespace kol
