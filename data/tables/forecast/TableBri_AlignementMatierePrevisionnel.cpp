#include "data/tables/forecast/TableBri_AlignementMatierePrevisionnel.h"
#include "data/tables/ListeParChamp.h"
#include "data/tables/TableBri_Matiere.h"
#include "data/tables/forecast/TableBri_AlignementPrevisionnel.h"

namespace kol {

KOL_TABLE_BRI_INSTANCIEE(TypeAlignementMatierePrevisionnel)

TXiAlignementMatierePrevisionnel_Base::TXiAlignementMatierePrevisionnel_Base(TXiAlignementPrevisionnel* AAlignements,
                                                                             TXiMatiere* AMatieres)
    : FAlignements(AAlignements), FMatieres(AMatieres)
{
  TriMatiereAlignement = DeclarerIndex(true, {"NumeroMatiere", "NumeroAlignementPrev"});
  TriAlignementMatiere = DeclarerIndex(false, {"NumeroAlignementPrev", "NumeroMatiere"});
}

void TXiAlignementMatierePrevisionnel_Base::DeclarerReferencements()
{
  DeclarerReference("NumeroAlignementPrev", FAlignements, false);
  DeclarerReference("NumeroMatiere", FMatieres, false);
}

void TXiAlignementMatierePrevisionnel_Base::DeclarerValeursInterdites()
{
  if (const uint32_t vide = FMatieres->MatiereVide()) DeclarerValeurInterdite("NumeroMatiere", vide);
}

std::vector<uint32_t> TXiAlignementMatierePrevisionnel::RelationsDeLAlignement(uint32_t AAlignement) const
{
  return ListeNumerosChamp(TriAlignementMatiere, &TypeAlignementMatierePrevisionnel::NumeroAlignementPrev, AAlignement);
}

std::vector<uint32_t> TXiAlignementMatierePrevisionnel::RelationsDeLaMatiere(uint32_t AMatiere) const
{
  return ListeNumerosChamp(TriMatiereAlignement, &TypeAlignementMatierePrevisionnel::NumeroMatiere, AMatiere);
}

uint32_t TXiAlignementMatierePrevisionnel::NumeroRelation(uint32_t AMatiere, uint32_t AAlignement) const
{
  TypeAlignementMatierePrevisionnel clef;
  clef.NumeroMatiere = AMatiere;
  clef.NumeroAlignementPrev = AAlignement;
  return TriMatiereAlignement->Chercher(clef, 2);
}

} // namespace kol
