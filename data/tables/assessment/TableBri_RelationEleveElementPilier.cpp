#include "data/tables/assessment/TableBri_RelationEleveElementPilier.h"
#include "data/tables/TableBri_Eleve.h"
#include "data/tables/assessment/TableBri_ElementPilierDeCompetence.h"
#include "data/tables/assessment/TableBri_NiveauDAcquisition.h"
#include "data/tables/assessment/TableBri_RelationElevePilierDeCompetence.h"

namespace kol {

KOL_TABLE_BRI_INSTANCIEE(TypeRelationEleveElementPilier)

using TRelationElement = TypeRelationEleveElementPilier;

TXiRelationEleveElementPilier_Base::TXiRelationEleveElementPilier_Base(
    TXiElementPilierDeCompetence* AElements, TXiEleve* AEleves, TXiNiveauDAcquisition* ANiveaux,
    TXiRelationElevePilierDeCompetence* ARelationsPilier)
    : FElements(AElements), FEleves(AEleves), FNiveaux(ANiveaux), FRelationsPilier(ARelationsPilier)
{
  TriEleveElementRelation = DeclarerIndex(true, {"NumeroEleve", "NumeroElementPilier", "NumeroRelationElevePilier"});
  TriRelationElementEleve = DeclarerIndex(false, {"NumeroRelationElevePilier", "NumeroElementPilier", "NumeroEleve"});
  TriElement = DeclarerIndex(false, {"NumeroElementPilier"});
  TriNiveauDAcquisition = DeclarerIndex(false, {"NumeroNiveauDAcquisition"});
}

void TXiRelationEleveElementPilier_Base::DeclarerReferencements()
{
  DeclarerReference("NumeroElementPilier", FElements, false);
  DeclarerReference("NumeroEleve", FEleves, false);
  DeclarerReference("NumeroNiveauDAcquisition", FNiveaux, true);
  DeclarerReference("NumeroRelationElevePilier", FRelationsPilier, false);
}

uint32_t TXiRelationEleveElementPilier::NumeroRelation(uint32_t AEleve, uint32_t AElement,
                                                       uint32_t ARelationPilier) const
{
  TRelationElement clef;
  clef.NumeroEleve = AEleve;
  clef.NumeroElementPilier = AElement;
  clef.NumeroRelationElevePilier = ARelationPilier;
  return TriEleveElementRelation->Chercher(clef);
}

std::vector<uint32_t> TXiRelationEleveElementPilier::RelationsDeLEleve(uint32_t AEleve) const
{
  TRelationElement clef;
  clef.NumeroEleve = AEleve;
  return TriEleveElementRelation->ListeNumerosCle(clef, 1);
}

std::vector<uint32_t> TXiRelationEleveElementPilier::RelationsDeLElement(uint32_t AElement) const
{
  TRelationElement clef;
  clef.NumeroElementPilier = AElement;
  return TriElement->ListeNumerosCle(clef, 1);
}

std::vector<uint32_t> TXiRelationEleveElementPilier::RelationsDuNiveauDAcquisition(uint32_t ANiveau) const
{
  TRelationElement clef;
  clef.NumeroNiveauDAcquisition = ANiveau;
  return TriNiveauDAcquisition->ListeNumerosCle(clef, 1);
}

std::vector<uint32_t> TXiRelationEleveElementPilier::RelationsDeLaRelationPilier(uint32_t ARelationPilier) const
{
  TRelationElement clef;
  clef.NumeroRelationElevePilier = ARelationPilier;
  return TriRelationElementEleve->ListeNumerosCle(clef, 1);
}

std::vector<uint32_t> TXiRelationEleveElementPilier::RelationsDeLEleveAuNiveau(uint32_t AEleve, uint32_t ANiveau) const
{
  TListe liste;
  for (uint32_t r : RelationsDeLEleve(AEleve))
    if (NiveauDeLaRelation(r) == ANiveau) liste.push_back(r);
  return liste;
}

uint32_t TXiRelationEleveElementPilier::NiveauDeLaRelation(uint32_t ARelation) const
{
  const TRelationElement* e = EnregistrementType(ARelation);
  return e ? e->NumeroNiveauDAcquisition : 0;
}

TDateTime TXiRelationEleveElementPilier::DateDeLaRelation(uint32_t ARelation) const
{
  const TRelationElement* e = EnregistrementType(ARelation);
  return e ? e->Date : TDateTime{};
}

} // namespace kol
