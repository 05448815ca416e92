#include "data/tables/TableBri_ContraintesProfesseur.h"
#include "data/tables/ContraintesGrille.h"

namespace kol {

KOL_TABLE_BRI_INSTANCIEE(TypeContraintesProfesseur)

void TXiContraintesProfesseur::InitialiserEnregistrementType(TypeContraintesProfesseur& AEnregistrement)
{
  TXiContraintesProfesseur_Base::InitialiserEnregistrementType(AEnregistrement);
  InitialiserContraintesDepuisGrille(AEnregistrement, *FParametresGrille);
}

} // namespace kol
