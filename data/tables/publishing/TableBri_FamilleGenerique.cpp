#include "data/tables/publishing/TableBri_FamilleGenerique.h"
#include "data/tables/TableBri_Professeur.h"

namespace kol {

KOL_TABLE_BRI_INSTANCIEE(TypeFamilleGenerique)

TXiFamilleGenerique_Base::TXiFamilleGenerique_Base(TXiProfesseur* AProfesseurs) : FProfesseurs(AProfesseurs)
{
  TriGenreLibelleProfesseur = DeclarerIndex(true, {"Genre", "Libelle", "NumeroProfesseur"});
  TriProfesseur = DeclarerIndex(false, {"NumeroProfesseur"});
}

void TXiFamilleGenerique_Base::DeclarerReferencements()
{
  DeclarerReference("NumeroProfesseur", FProfesseurs, true);
}

std::vector<uint32_t> TXiFamilleGenerique::FamillesDuProfesseur(uint32_t AProfesseur) const
{
  TypeFamilleGenerique clef;
  clef.NumeroProfesseur = AProfesseur;
  return TriProfesseur->ListeNumerosCle(clef);
}

} // namespace kol
