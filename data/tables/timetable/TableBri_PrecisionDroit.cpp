#include "data/tables/timetable/TableBri_PrecisionDroit.h"

namespace kol {

KOL_TABLE_BRI_INSTANCIEE(TypePrecisionDroit)

TXiPrecisionDroit_Base::TXiPrecisionDroit_Base(TXiAutorisationProfesseur* AProfils, TXiSalle* ASalles,
                                               TXiProfesseur* AProfesseurs, TXiCours* ACours,
                                               TXiCopieUtilisateur* AUtilisateurs,
                                               TXiCopieGroupeUtilisateur* AGroupesUtilisateurs)
    : FProfils(AProfils), FSalles(ASalles), FProfesseurs(AProfesseurs), FCours(ACours), FUtilisateurs(AUtilisateurs),
      FGroupesUtilisateurs(AGroupesUtilisateurs)
{
  TriSurPourGenre = DeclarerIndex(true, {"Sur.Genre", "Sur.NumeroSur", "Pour.Genre", "Pour.NumeroPour", "Genre"});
  TriPourGenreSur = DeclarerIndex(false, {"Pour.Genre", "Pour.NumeroPour", "Genre", "Sur.Genre", "Sur.NumeroSur"});
  TriGenrePourSur = DeclarerIndex(false, {"Genre", "Pour.Genre", "Pour.NumeroPour", "Sur.Genre", "Sur.NumeroSur"});
}

void TXiPrecisionDroit_Base::DeclarerReferencements()
{
  DeclarerReferenceParGenre<TypeGenrePrecisionDroitPour>(false, false, "Pour.Genre", "Pour.NumeroPour");
  DeclarerReferenceParGenre<TypeGenrePrecisionDroitSur>(false, false, "Sur.Genre", "Sur.NumeroSur");
}

std::vector<uint32_t> TXiPrecisionDroit::PrecisionsPour(uint32_t ANumeroPour, TypeGenrePrecisionDroitPour AGenre) const
{
  TypePrecisionDroit clef;
  clef.Pour = {AGenre, ANumeroPour};
  return TriPourGenreSur->ListeNumerosCle(clef, 2);
}

std::vector<uint32_t> TXiPrecisionDroit::PrecisionsSur(uint32_t ANumeroSur, TypeGenrePrecisionDroitSur AGenre) const
{
  TypePrecisionDroit clef;
  clef.Sur = {AGenre, ANumeroSur};
  return TriSurPourGenre->ListeNumerosCle(clef, 2);
}

} // namespace kol
