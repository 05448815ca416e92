#include "data/tables/forecast/TableBri_Correspondance.h"

namespace kol {

KOL_TABLE_BRI_INSTANCIEE(TypeCorrespondance)

TXiCorrespondance_Base::TXiCorrespondance_Base(TXiClasse*, TXiProfesseur*, TXiMatiere*, TXiGroupe*)
{
  TriLibellesGenre = DeclarerIndex(true, {"Libelle1Zrt", "Libelle2Zrt", "Genre"});
  TriGenreIdentKOL = DeclarerIndex(false, {"Genre", "IdentKOL"});
}

void TXiCorrespondance_Base::DeclarerReferencements()
{
  DeclarerReferenceParGenre<TypeCorrespondanceRessourceZrt>(true, false, "Genre", "IdentKOL");
}

std::vector<uint32_t> TXiCorrespondance::CorrespondancesDeLaRessource(TypeCorrespondanceRessourceZrt AGenre,
                                                                      uint32_t AIdentKOL)
{
  TypeCorrespondance clef;
  clef.Genre = AGenre;
  clef.IdentKOL = AIdentKOL;
  return TriGenreIdentKOL->ListeNumerosCle(clef, 2);
}

bool TXiCorrespondance::ModifierCorrespondance(uint32_t ANumero, const TypeCorrespondance& AEnregistrement)
{
  return Modifier(ANumero, AEnregistrement);
}

} // namespace kol
