#pragma once
// The level a pupil reached in one pillar element, under one of its pillar results.
#include "core/object/DateTime.h"
#include "data/tables/TableBri.h"
#include <vector>

namespace kol {

class TXiElementPilierDeCompetence;
class TXiEleve;
class TXiNiveauDAcquisition;
class TXiRelationElevePilierDeCompetence;

struct TypeRelationEleveElementPilier {
  uint32_t Ident = 0;
  uint32_t NumeroEleve = 0;
  uint32_t NumeroElementPilier = 0;
  uint32_t NumeroRelationElevePilier = 0;
  uint32_t NumeroNiveauDAcquisition = 0; // 0 when none
  TDateTime Date;
  QString Observation;
};
KOL_DECRIRE_ENREGISTREMENT(
    TypeRelationEleveElementPilier,
    (Ident)(NumeroEleve)(NumeroElementPilier)(NumeroRelationElevePilier)(NumeroNiveauDAcquisition)(Date)(Observation))
KOL_TABLE_BRI_EXTERNE(TypeRelationEleveElementPilier)

class TXiRelationEleveElementPilier_Base : public TXiBri<TypeRelationEleveElementPilier> {
  KOL_CLASSE(TXiRelationEleveElementPilier_Base, TXiClientServeur_)
  TXiRelationEleveElementPilier_Base(TXiElementPilierDeCompetence* AElements, TXiEleve* AEleves,
                                     TXiNiveauDAcquisition* ANiveaux,
                                     TXiRelationElevePilierDeCompetence* ARelationsPilier);
  void DeclarerReferencements() override;
  TIndexComparaison<TypeRelationEleveElementPilier>* TriEleveElementRelation;
  TIndexComparaison<TypeRelationEleveElementPilier>* TriRelationElementEleve;
  TIndexComparaison<TypeRelationEleveElementPilier>* TriElement;
  TIndexComparaison<TypeRelationEleveElementPilier>* TriNiveauDAcquisition;

protected:
  TXiElementPilierDeCompetence* FElements;
  TXiEleve* FEleves;
  TXiNiveauDAcquisition* FNiveaux;
  TXiRelationElevePilierDeCompetence* FRelationsPilier;
};

class TXiRelationEleveElementPilier : public TXiRelationEleveElementPilier_Base {
  KOL_CLASSE(TXiRelationEleveElementPilier, TXiRelationEleveElementPilier_Base)
  using TXiRelationEleveElementPilier_Base::TXiRelationEleveElementPilier_Base;
  using TListe = std::vector<uint32_t>;

  // 0 when none.
  uint32_t NumeroRelation(uint32_t AEleve, uint32_t AElement, uint32_t ARelationPilier) const;
  TListe RelationsDeLEleve(uint32_t AEleve) const;
  TListe RelationsDeLElement(uint32_t AElement) const;
  TListe RelationsDuNiveauDAcquisition(uint32_t ANiveau) const;
  TListe RelationsDeLaRelationPilier(uint32_t ARelationPilier) const;
  TListe RelationsDeLEleveAuNiveau(uint32_t AEleve, uint32_t ANiveau) const;
  // 0 for a relation that is not live.
  uint32_t NiveauDeLaRelation(uint32_t ARelation) const;
  TDateTime DateDeLaRelation(uint32_t ARelation) const;
};

} // namespace kol
