#include "data/tables/TableBri_ContraintesClasse.h"
#include "data/tables/ContraintesGrille.h"

namespace kol {

KOL_TABLE_BRI_INSTANCIEE(TypeContraintesClasse)

void TXiContraintesClasse::InitialiserEnregistrementType(TypeContraintesClasse& AEnregistrement)
{
  TXiContraintesClasse_Base::InitialiserEnregistrementType(AEnregistrement);
  InitialiserContraintesDepuisGrille(AEnregistrement, *FParametresGrille);
}

} // namespace kol
