#include "data/tables/assessment/TableBri_RelationEleveSousItem.h"
#include "data/tables/TableBri_Eleve.h"
#include "data/tables/assessment/TableBri_NiveauDAcquisition.h"
#include "data/tables/assessment/TableBri_RelationElevePilierDeCompetence.h"
#include "data/tables/assessment/TableBri_SousItem.h"

namespace kol {

KOL_TABLE_BRI_INSTANCIEE(TypeRelationEleveSousItem)

using TRelationSousItemEleve = TypeRelationEleveSousItem;

TXiRelationEleveSousItem_Base::TXiRelationEleveSousItem_Base(TXiEleve* AEleves, TXiNiveauDAcquisition* ANiveaux,
                                                             TXiRelationElevePilierDeCompetence* ARelationsPilier,
                                                             TXiSousItem* ASousItems)
    : FEleves(AEleves), FNiveaux(ANiveaux), FRelationsPilier(ARelationsPilier), FSousItems(ASousItems)
{
  TriEleveSousItemRelation = DeclarerIndex(true, {"NumeroEleve", "NumeroSousItem", "NumeroRelationElevePilier"});
  TriRelationSousItemEleve = DeclarerIndex(false, {"NumeroRelationElevePilier", "NumeroSousItem", "NumeroEleve"});
  TriNiveauDAcquisition = DeclarerIndex(false, {"NumeroNiveauDAcquisition"});
  TriIndividu = DeclarerIndex(false, {"GenreIndividu", "NumeroIndividu"});
  TriSousItem = DeclarerIndex(false, {"NumeroSousItem"});
}

void TXiRelationEleveSousItem_Base::DeclarerReferencements()
{
  DeclarerReference("NumeroEleve", FEleves, false);
  DeclarerReference("NumeroNiveauDAcquisition", FNiveaux, true);
  DeclarerReference("NumeroRelationElevePilier", FRelationsPilier, false);
  DeclarerReference("NumeroSousItem", FSousItems, false);
  DeclarerReferenceParGenre<TypeGenreIndividu>(false, true, "GenreIndividu", "NumeroIndividu");
}

uint32_t TXiRelationEleveSousItem_Base::NumeroRelation(uint32_t AEleve, uint32_t ASousItem,
                                                       uint32_t ARelationPilier) const
{
  TRelationSousItemEleve clef;
  clef.NumeroEleve = AEleve;
  clef.NumeroSousItem = ASousItem;
  clef.NumeroRelationElevePilier = ARelationPilier;
  return TriEleveSousItemRelation->Chercher(clef);
}

std::vector<uint32_t> TXiRelationEleveSousItem_Base::RelationsDuNiveauDAcquisition(uint32_t ANiveau) const
{
  TRelationSousItemEleve clef;
  clef.NumeroNiveauDAcquisition = ANiveau;
  return TriNiveauDAcquisition->ListeNumerosCle(clef, 1);
}

std::vector<uint32_t> TXiRelationEleveSousItem::RelationsDeLEleve(uint32_t AEleve) const
{
  TRelationSousItemEleve clef;
  clef.NumeroEleve = AEleve;
  return TriEleveSousItemRelation->ListeNumerosCle(clef, 1);
}

std::vector<uint32_t> TXiRelationEleveSousItem::RelationsDeLIndividu(TypeGenreIndividu AGenre, uint32_t AIndividu) const
{
  TRelationSousItemEleve clef;
  clef.GenreIndividu = AGenre;
  clef.NumeroIndividu = AIndividu;
  return TriIndividu->ListeNumerosCle(clef, 2);
}

std::vector<uint32_t> TXiRelationEleveSousItem::RelationsDeLaRelationPilier(uint32_t ARelationPilier) const
{
  TRelationSousItemEleve clef;
  clef.NumeroRelationElevePilier = ARelationPilier;
  return TriRelationSousItemEleve->ListeNumerosCle(clef, 1);
}

std::vector<uint32_t> TXiRelationEleveSousItem::RelationsDuSousItem(uint32_t ASousItem) const
{
  return TriSousItem->ListeNumerosCle(CleSousItem(ASousItem), 1);
}

uint32_t TXiRelationEleveSousItem::NiveauDAcquisition(uint32_t ARelation) const
{
  const TRelationSousItemEleve* r = EnregistrementType(ARelation);
  return r ? r->NumeroNiveauDAcquisition : 0;
}

TDateTime TXiRelationEleveSousItem::DateDeLaRelation(uint32_t ARelation) const
{
  const TRelationSousItemEleve* r = EnregistrementType(ARelation);
  return r ? r->Date : TDateTime{};
}

uint32_t TXiRelationEleveSousItem::SousItemDeLaRelation(uint32_t ARelation) const
{
  const TRelationSousItemEleve* r = EnregistrementType(ARelation);
  return r ? r->NumeroSousItem : 0;
}

void TXiRelationEleveSousItem::IndividuDeLaRelation(uint32_t ARelation, TypeGenreIndividu& AGenre,
                                                    uint32_t& AIndividu) const
{
  const TRelationSousItemEleve* r = EnregistrementType(ARelation);
  AGenre = r ? r->GenreIndividu : TypeGenreIndividu::tGI_Administratif;
  AIndividu = r ? r->NumeroIndividu : 0;
}

std::vector<uint32_t> TXiRelationEleveSousItem::RelationsDeLEleveAuNiveau(uint32_t AEleve, uint32_t ANiveau) const
{
  TListe liste;
  for (uint32_t r : RelationsDeLEleve(AEleve))
    if (NiveauDAcquisition(r) == ANiveau) liste.push_back(r);
  return liste;
}

std::vector<uint32_t> TXiRelationEleveSousItem::RelationsAuNiveauPourPilier(uint32_t AEleve, uint32_t APilier,
                                                                            uint32_t APalier, uint32_t AService,
                                                                            uint32_t ANiveau) const
{
  TListe liste;
  const uint32_t relationPilier = FRelationsPilier->NumeroRelation(AEleve, APilier, APalier, AService);
  if (relationPilier == 0) return liste;
  for (uint32_t sousItem : FSousItems->SousItemsDuPilierEtPalier(APilier, APalier))
    if (const uint32_t r = NumeroRelation(AEleve, sousItem, relationPilier); r && NiveauDAcquisition(r) == ANiveau)
      liste.push_back(r);
  return liste;
}

} // namespace kol
