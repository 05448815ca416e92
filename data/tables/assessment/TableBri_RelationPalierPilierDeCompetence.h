#pragma once
// Which pillars a level step holds, in their order within the step, with what the step lets users do with each.
#include "core/values/EnsembleCardinal.h"
#include "data/tables/TableBri.h"
#include <vector>

namespace kol {

class TXiPalier;
class TXiPilierDeCompetence;

struct TypeRelationPalierPilierDeCompetence {
  uint32_t Ident = 0;
  uint32_t NumeroPalier = 0;
  uint32_t NumeroPilierDeCompetence = 0;
  bool LectureSeule = false;
  bool AvecSousItems = false;
  QString ReferenceBO;
  bool AvecValidationDomaine = false;
  bool DepuisXML = false;
  int32_t OrdreDansPalier = 0; // unique within the step
  QString IdLPC;               // empty when none
  QString CodeNOTANET;
};
KOL_DECRIRE_ENREGISTREMENT(
    TypeRelationPalierPilierDeCompetence,
    (Ident)(NumeroPalier)(NumeroPilierDeCompetence)(LectureSeule)(AvecSousItems)(ReferenceBO)(AvecValidationDomaine)(DepuisXML)(OrdreDansPalier)(IdLPC)(CodeNOTANET))
KOL_TABLE_BRI_EXTERNE(TypeRelationPalierPilierDeCompetence)

class TXiRelationPalierPilierDeCompetence_Base : public TXiBri<TypeRelationPalierPilierDeCompetence> {
  KOL_CLASSE(TXiRelationPalierPilierDeCompetence_Base, TXiClientServeur_)
  TXiRelationPalierPilierDeCompetence_Base(TXiPalier* APaliers, TXiPilierDeCompetence* APiliers);
  void DeclarerReferencements() override;
  virtual bool FiltreIdLPC(const TypeRelationPalierPilierDeCompetence& AEnregistrement) const = 0;

  TIndexComparaison<TypeRelationPalierPilierDeCompetence>* TriPalierPilier;
  TIndexComparaison<TypeRelationPalierPilierDeCompetence>* TriPilierPalier;
  TIndexComparaison<TypeRelationPalierPilierDeCompetence>* TriPalierOrdre;
  TIndexComparaison<TypeRelationPalierPilierDeCompetence>* TriIdLPC;

protected:
  TXiPalier* FPaliers;
  TXiPilierDeCompetence* FPiliers;
};

class TXiRelationPalierPilierDeCompetence : public TXiRelationPalierPilierDeCompetence_Base {
  KOL_CLASSE(TXiRelationPalierPilierDeCompetence, TXiRelationPalierPilierDeCompetence_Base)
  using TXiRelationPalierPilierDeCompetence_Base::TXiRelationPalierPilierDeCompetence_Base;
  using TListe = std::vector<uint32_t>;

  bool FiltreIdLPC(const TypeRelationPalierPilierDeCompetence& AEnregistrement) const override
  {
    return !AEnregistrement.IdLPC.isEmpty();
  }

  // 0 when none.
  uint32_t NumeroRelation(uint32_t APalier, uint32_t APilier) const;
  uint32_t NumeroParPalierEtOrdre(uint32_t APalier, int32_t AOrdre) const;
  // 0 at once for an empty identifier.
  uint32_t NumeroParIdLPC(const QString& AIdLPC) const;
  // The first in number order; the empty code finds the first relation without one.
  uint32_t NumeroParCodeNOTANET(const QString& ACode) const;

  // By order within the step.
  TListe RelationsDuPalier(uint32_t APalier) const;
  TListe RelationsDuPilier(uint32_t APilier) const;
  // By pillar number.
  TListe PiliersDuPalier(uint32_t APalier) const;
  TListe PiliersDuPalierParOrdre(uint32_t APalier) const;
  TListe PiliersEnLectureSeuleDuPalier(uint32_t APalier) const;
  int32_t NombrePiliersEnLectureSeule(uint32_t APalier) const
  {
    return int32_t(PiliersEnLectureSeuleDuPalier(APalier).size());
  }
  // By step number; ...ParOrdre in the steps' own order.
  TListe PaliersDuPilier(uint32_t APilier) const;
  TListe PaliersDuPilierParOrdre(uint32_t APilier) const;

  // False, or -1 for the order, when there is no such relation.
  bool AvecSousItemsDeLaRelation(uint32_t ARelation) const;
  bool AvecSousItemsDe(uint32_t APalier, uint32_t APilier) const
  {
    return AvecSousItemsDeLaRelation(NumeroRelation(APalier, APilier));
  }
  bool AvecValidationDomaineDeLaRelation(uint32_t ARelation) const;
  bool AvecValidationDomaineDe(uint32_t APalier, uint32_t APilier) const
  {
    return AvecValidationDomaineDeLaRelation(NumeroRelation(APalier, APilier));
  }
  int32_t OrdreDansPalierDe(uint32_t ARelation) const;
  int32_t OrdreDansPalierDeLaRelation(uint32_t APalier, uint32_t APilier) const
  {
    return OrdreDansPalierDe(NumeroRelation(APalier, APilier));
  }
  // 1 for a step without pillars.
  int32_t ProchainOrdreDansPalier(uint32_t APalier) const;
  bool EstEnLectureSeule(uint32_t APalier, uint32_t APilier) const;

  // The relations of the common base's seven pillars at step "P3", those that exist.
  TypeEnsembleCardinal RelationsPalier3DuSocle() const;
  // ("P4", "INFCOM"), ("P4", "LVE-A2") and ("P5", "LVE-A2"), those that exist.
  TypeEnsembleCardinal RelationsPalier4EtLVEA2Palier5() const;
  TypeEnsembleCardinal RelationsLectureSeuleDepuisXML() const;

private:
  const TypeRelationPalierPilierDeCompetence* Relation(uint32_t APalier, uint32_t APilier) const
  {
    return EnregistrementType(NumeroRelation(APalier, APilier));
  }
};

} // namespace kol
