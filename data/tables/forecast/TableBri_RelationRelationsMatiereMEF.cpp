#include "data/tables/forecast/TableBri_RelationRelationsMatiereMEF.h"
#include "core/values/EnsembleCardinal.h"
#include "data/tables/ListeParChamp.h"
#include "data/tables/forecast/TableBri_RelationMatiereMEF.h"

namespace kol {

KOL_TABLE_BRI_INSTANCIEE(TypeRelationRelationsMatiereMEF)

TXiRelationRelationsMatiereMEF_Base::TXiRelationRelationsMatiereMEF_Base(TXiRelationMatiereMEF* ARelationsMatiereMEF)
    : FRelationsMatiereMEF(ARelationsMatiereMEF)
{
  TriMereFille = DeclarerIndex(false, {"NumeroRelationMere", "NumeroRelationFille"});
  TriFille = DeclarerIndex(true, {"NumeroRelationFille"});
}

void TXiRelationRelationsMatiereMEF_Base::DeclarerReferencements()
{
  DeclarerReference("NumeroRelationFille", FRelationsMatiereMEF, false);
  DeclarerReference("NumeroRelationMere", FRelationsMatiereMEF, false);
}

uint32_t TXiRelationRelationsMatiereMEF_Base::RelationDeLaFille(uint32_t AFille) const
{
  TypeRelationRelationsMatiereMEF clef;
  clef.NumeroRelationFille = AFille;
  return TriFille->Chercher(clef, 1);
}

std::vector<uint32_t> TXiRelationRelationsMatiereMEF_Base::RelationsDeLaMere(uint32_t AMere) const
{
  return ListeNumerosChamp(TriMereFille, &TypeRelationRelationsMatiereMEF::NumeroRelationMere, AMere);
}

bool TXiRelationRelationsMatiereMEF_Base::EstRelationSimple(uint32_t ARelation) const
{
  const TypeRelationMatiereMEF* r = FRelationsMatiereMEF->EnregistrementType(ARelation);
  return r && r->NumeroRelationMere == ARelation && NombreDeFilles(ARelation) == 0;
}

bool TXiRelationRelationsMatiereMEF_Base::EstFeuilleActive(uint32_t ARelation) const
{
  const TypeRelationMatiereMEF* r = FRelationsMatiereMEF->EnregistrementType(ARelation);
  return r && !r->Desactivee && NombreDeFilles(ARelation) == 0;
}

void TXiRelationRelationsMatiereMEF_Base::RelationsMatiereDuMEF(uint32_t AMEF, bool AAvecMeres, bool AAvecDesactivees,
                                                                TypeEnsembleCardinal& AResultat) const
{
  AResultat.Vider();
  const std::vector<uint32_t> relations =
      ListeNumerosChamp(FRelationsMatiereMEF->TriMEFMatiereModalite, &TypeRelationMatiereMEF::NumeroMEF, AMEF);
  for (uint32_t n : relations) {
    if (!AAvecMeres && NombreDeFilles(n) != 0) continue;
    if (!AAvecDesactivees && FRelationsMatiereMEF->EnregistrementType(n)->Desactivee) continue;
    AResultat.Ajouter(n);
  }
}

} // namespace kol
