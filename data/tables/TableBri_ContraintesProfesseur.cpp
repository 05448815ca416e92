#include "data/tables/TableBri_ContraintesProfesseur.h"
#include "data/parameters/ParametresGrille.h"

namespace kol {

KOL_TABLE_BRI_INSTANCIEE(TypeContraintesProfesseur)

void TXiContraintesProfesseur::InitialiserEnregistrementType(TypeContraintesProfesseur& AEnregistrement)
{
  TXiContraintesProfesseur_Base::InitialiserEnregistrementType(AEnregistrement);
  AEnregistrement.MaxMatinsTravailles = 8;
  AEnregistrement.MaxApresMidisTravailles = 8;
  AEnregistrement.NombreHeuresEcourteesAuPlusTot = FParametresGrille->PlacesParSequence();
  AEnregistrement.NombreHeuresEcourteesAuPlusTard = FParametresGrille->PlacesParSequence();
  AEnregistrement.JoursConcernesDemiPension = FParametresGrille->JoursConcernesDemiPensionEnEnsemble();
}

} // namespace kol
