#pragma once
// The level a pupil reached on one sub-item, under one of its pillar results, and who entered it.
#include "core/object/DateTime.h"
#include "data/tables/TableBri.h"
#include "data/values/Type_GenreIndividu.h"
#include <vector>

namespace kol {

class TXiEleve;
class TXiNiveauDAcquisition;
class TXiRelationElevePilierDeCompetence;
class TXiSousItem;

struct TypeRelationEleveSousItem {
  uint32_t Ident = 0;
  uint32_t NumeroEleve = 0;
  uint32_t NumeroSousItem = 0;
  uint32_t NumeroRelationElevePilier = 0;
  uint32_t NumeroNiveauDAcquisition = 0; // 0 for none
  TDateTime Date;
  TypeGenreIndividu GenreIndividu = TypeGenreIndividu::tGI_Administratif;
  uint32_t NumeroIndividu = 0; // in the table of its kind; 0 for none
};
KOL_DECRIRE_ENREGISTREMENT(
    TypeRelationEleveSousItem,
    (Ident)(NumeroEleve)(NumeroSousItem)(NumeroRelationElevePilier)(NumeroNiveauDAcquisition)(Date)(GenreIndividu)(NumeroIndividu))
KOL_TABLE_BRI_EXTERNE(TypeRelationEleveSousItem)
using TTypeRelationEleveSousItemDynArray = std::vector<TypeRelationEleveSousItem>;

class TXiRelationEleveSousItem_Base : public TXiBri<TypeRelationEleveSousItem> {
  KOL_CLASSE(TXiRelationEleveSousItem_Base, TXiClientServeur_)
  TXiRelationEleveSousItem_Base(TXiEleve* AEleves, TXiNiveauDAcquisition* ANiveaux,
                                TXiRelationElevePilierDeCompetence* ARelationsPilier, TXiSousItem* ASousItems);
  void DeclarerReferencements() override;
  // 0 when none.
  uint32_t NumeroRelation(uint32_t AEleve, uint32_t ASousItem, uint32_t ARelationPilier) const;
  std::vector<uint32_t> RelationsDuNiveauDAcquisition(uint32_t ANiveau) const;
  TIndexComparaison<TypeRelationEleveSousItem>* TriEleveSousItemRelation;
  TIndexComparaison<TypeRelationEleveSousItem>* TriRelationSousItemEleve;
  TIndexComparaison<TypeRelationEleveSousItem>* TriNiveauDAcquisition;
  TIndexComparaison<TypeRelationEleveSousItem>* TriIndividu;
  TIndexComparaison<TypeRelationEleveSousItem>* TriSousItem;

protected:
  TXiEleve* FEleves;
  TXiNiveauDAcquisition* FNiveaux;
  TXiRelationElevePilierDeCompetence* FRelationsPilier;
  TXiSousItem* FSousItems;
};

class TXiRelationEleveSousItem : public TXiRelationEleveSousItem_Base {
  KOL_CLASSE(TXiRelationEleveSousItem, TXiRelationEleveSousItem_Base)
  using TXiRelationEleveSousItem_Base::TXiRelationEleveSousItem_Base;
  using TListe = std::vector<uint32_t>;

  TListe RelationsDeLEleve(uint32_t AEleve) const;
  TListe RelationsDeLIndividu(TypeGenreIndividu AGenre, uint32_t AIndividu) const;
  TListe RelationsDeLaRelationPilier(uint32_t ARelationPilier) const;
  TListe RelationsDuSousItem(uint32_t ASousItem) const;
  // 0 (tGI_Administratif) for a relation that is not live.
  uint32_t NiveauDAcquisition(uint32_t ARelation) const;
  TDateTime DateDeLaRelation(uint32_t ARelation) const;
  uint32_t SousItemDeLaRelation(uint32_t ARelation) const;
  void IndividuDeLaRelation(uint32_t ARelation, TypeGenreIndividu& AGenre, uint32_t& AIndividu) const;
  bool SousItemUtilise(uint32_t ASousItem) const { return TriSousItem->Chercher(CleSousItem(ASousItem), 1) != 0; }
  TListe RelationsDeLEleveAuNiveau(uint32_t AEleve, uint32_t ANiveau) const;
  // Sub-item after sub-item of the pillar's competences at the step, those at that level; empty without a result of
  // the pupil for (pillar, step, service).
  TListe RelationsAuNiveauPourPilier(uint32_t AEleve, uint32_t APilier, uint32_t APalier, uint32_t AService,
                                     uint32_t ANiveau) const;
  int32_t NombreAuNiveauPourPilier(uint32_t AEleve, uint32_t APilier, uint32_t APalier, uint32_t AService,
                                   uint32_t ANiveau) const
  {
    return int32_t(RelationsAuNiveauPourPilier(AEleve, APilier, APalier, AService, ANiveau).size());
  }

private:
  static TypeRelationEleveSousItem CleSousItem(uint32_t ASousItem)
  {
    TypeRelationEleveSousItem clef;
    clef.NumeroSousItem = ASousItem;
    return clef;
  }
};

} // namespace kol
