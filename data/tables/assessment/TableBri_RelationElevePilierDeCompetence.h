#pragma once
// What a pupil has reached in a pillar at a level step, as a whole (service 0) or in one teaching service.
#include "core/object/DateTime.h"
#include "data/tables/TableBri.h"
#include <vector>

namespace kol {

class TXiEleve;
class TXiNiveauDAcquisition;
class TXiPalier;
class TXiPilierDeCompetence;
class TXiService;

struct TypeRelationElevePilierDeCompetence {
  uint32_t Ident = 0;
  uint32_t NumeroEleve = 0;
  uint32_t NumeroPilierDeCompetence = 0;
  uint32_t NumeroPalier = 0;
  uint32_t NumeroService = 0;            // 0: the pillar validated as a whole
  uint32_t NumeroNiveauDAcquisition = 0; // 0: not assessed
  QString Observation;
  TDateTime Date;
};
KOL_DECRIRE_ENREGISTREMENT(
    TypeRelationElevePilierDeCompetence,
    (Ident)(NumeroEleve)(NumeroPilierDeCompetence)(NumeroPalier)(NumeroService)(NumeroNiveauDAcquisition)(Observation)(Date))
KOL_TABLE_BRI_EXTERNE(TypeRelationElevePilierDeCompetence)

class TXiRelationElevePilierDeCompetence_Base : public TXiBri<TypeRelationElevePilierDeCompetence> {
  KOL_CLASSE(TXiRelationElevePilierDeCompetence_Base, TXiClientServeur_)
  TXiRelationElevePilierDeCompetence_Base(TXiEleve* AEleves, TXiNiveauDAcquisition* ANiveaux, TXiPalier* APaliers,
                                          TXiPilierDeCompetence* APiliers, TXiService* AServices);
  void DeclarerReferencements() override;
  TIndexComparaison<TypeRelationElevePilierDeCompetence>* TriElevePilierPalierService;
  TIndexComparaison<TypeRelationElevePilierDeCompetence>* TriPilierPalierEleve;
  TIndexComparaison<TypeRelationElevePilierDeCompetence>* TriService;
  TIndexComparaison<TypeRelationElevePilierDeCompetence>* TriNiveauDAcquisition;
  TIndexComparaison<TypeRelationElevePilierDeCompetence>* TriPalier;

protected:
  TXiEleve* FEleves;
  TXiNiveauDAcquisition* FNiveaux;
  TXiPalier* FPaliers;
  TXiPilierDeCompetence* FPiliers;
  TXiService* FServices;
};

class TXiRelationElevePilierDeCompetence : public TXiRelationElevePilierDeCompetence_Base {
  KOL_CLASSE(TXiRelationElevePilierDeCompetence, TXiRelationElevePilierDeCompetence_Base)
  using TXiRelationElevePilierDeCompetence_Base::TXiRelationElevePilierDeCompetence_Base;
  using TListe = std::vector<uint32_t>;

  // 0 when none.
  uint32_t NumeroRelation(uint32_t AEleve, uint32_t APilier, uint32_t APalier, uint32_t AService) const;
  uint32_t NumeroRelationLVEA2(uint32_t AEleve, uint32_t APalier, uint32_t AService) const;
  uint32_t NumeroRelationLVEA2Palier3(uint32_t AEleve, uint32_t AService) const;
  uint32_t NumeroRelationINFCOMPalier3(uint32_t AEleve) const;
  TListe RelationsINFCOMPalier3(const TListe& AEleves) const;
  // In key order (pillar, step, service).
  TListe RelationsDeLEleve(uint32_t AEleve) const;
  TListe RelationsDeLEleveEtPilier(uint32_t AEleve, uint32_t APilier) const;
  TListe RelationsDeLEleveEtPilierEtPalier(uint32_t AEleve, uint32_t APilier, uint32_t APalier) const;
  TListe RelationsDesElevesEtPilierEtPalier(const TListe& AEleves, uint32_t APilier, uint32_t APalier) const;
  TListe RelationsDeLEleveLVEA2(uint32_t AEleve) const;
  TListe RelationsDeLEleveLVEA2EtPalier(uint32_t AEleve, uint32_t APalier) const;
  TListe RelationsDuPilier(uint32_t APilier) const;
  TListe RelationsDuPilierEtPalier(uint32_t APilier, uint32_t APalier) const;
  TListe RelationsDuService(uint32_t AService) const;
  TListe RelationsDuNiveauDAcquisition(uint32_t ANiveau) const;
  TListe RelationsDuPalier(uint32_t APalier) const;
  TListe RelationsDeLEleveAuNiveau(uint32_t AEleve, uint32_t ANiveau) const;
  // At most one per pillar of the pupil: the first of its step.
  TListe RelationsDeLEleveEtDuPalier(uint32_t AEleve, uint32_t APalier) const;
  TListe ToutesRelationsDeLEleveEtDuPalier(uint32_t AEleve, uint32_t APalier) const;
  // In the order first met.
  TListe PiliersDeLEleve(uint32_t AEleve) const;
  // Ascending.
  TListe ElevesDuPilier(uint32_t APilier) const;
  // A level or an observation.
  bool EstRenseignee(uint32_t ARelation) const;
  // 0 for a relation that is not live.
  uint32_t NiveauDAcquisitionDeLaRelation(uint32_t ARelation) const;
  uint32_t PalierDeLaRelation(uint32_t ARelation) const;
  TDateTime DateDeLaRelation(uint32_t ARelation) const;
  // Services other than 0 that have a class, in the order first met.
  TListe ServicesLVEA2DeLEleve(uint32_t AEleve) const;
  TListe ServicesLVEA2DeLEleveEtPalier(uint32_t AEleve, uint32_t APalier) const;
  TListe ServicesLVEA2Palier3DeLEleve(uint32_t AEleve) const;
  // Ascending; empty for no pupil.
  TListe ServicesLVEA2CommunsAuxEleves(const TListe& AEleves) const;

private:
  TListe ServicesAvecClasse(const TListe& ARelations) const;
};

} // namespace kol
