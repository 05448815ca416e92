#pragma once
// The folders of a teaching progression arranged in a tree, with an order among siblings. A folder has at most one
// parent; walks up the tree stop on a cycle, which a base received from outside may hold.
#include "data/tables/TableBri.h"
#include <vector>

namespace kol {

class TXiDossierProgression;

struct TypeRelationDossierProgression {
  uint32_t Ident = 0;
  uint32_t NumeroPere = 0;
  uint32_t NumeroFils = 0;
  int32_t Ordre = 0; // rank of the child among its siblings
};
KOL_DECRIRE_ENREGISTREMENT(TypeRelationDossierProgression, (Ident)(NumeroPere)(NumeroFils)(Ordre))
KOL_TABLE_BRI_EXTERNE(TypeRelationDossierProgression)

class TXiRelationDossierProgression_Base : public TXiBri<TypeRelationDossierProgression> {
  KOL_CLASSE(TXiRelationDossierProgression_Base, TXiClientServeur_)
  explicit TXiRelationDossierProgression_Base(TXiDossierProgression* ADossiers);
  void DeclarerReferencements() override;
  TIndexComparaison<TypeRelationDossierProgression>* TriPereFils;
  TIndexComparaison<TypeRelationDossierProgression>* TriFils;
  TIndexComparaison<TypeRelationDossierProgression>* TriPereOrdre;

private:
  TXiDossierProgression* FDossiers;
};

class TXiRelationDossierProgression : public TXiRelationDossierProgression_Base {
  KOL_CLASSE(TXiRelationDossierProgression, TXiRelationDossierProgression_Base)
  using TXiRelationDossierProgression_Base::TXiRelationDossierProgression_Base;

  // 0 when none.
  uint32_t ChercherRelation(uint32_t APere, uint32_t AFils);
  // The link that makes the folder a child; 0 for a root.
  uint32_t RelationDuFils(uint32_t AFils);
  std::vector<uint32_t> RelationsDuFils(uint32_t AFils);
  // Child links by Ordre, then link number.
  std::vector<uint32_t> RelationsDuPere(uint32_t APere);
  // Children by child number.
  std::vector<uint32_t> FilsDuPere(uint32_t APere);
  // Children by Ordre.
  std::vector<uint32_t> FilsDuPereParOrdre(uint32_t APere);
  // Child links (by Ordre) whose Ordre is at least AOrdre.
  std::vector<uint32_t> RelationsDuPereAPartirDe(uint32_t APere, int32_t AOrdre);
  // 0 when the link is not live.
  uint32_t FilsDeLaRelation(uint32_t ARelation) const;
  uint32_t PereDeLaRelation(uint32_t ARelation) const;
  int32_t OrdreDeLaRelation(uint32_t ARelation) const;
  // 0 when the folder has no child.
  int32_t OrdreMaxDesFils(uint32_t APere);
  bool EstRacine(uint32_t ADossier);
  // 0 for a root.
  uint32_t PereDuDossier(uint32_t ADossier);
  // AAncetre is the parent of ADossier, or of one of its ancestors; False when either is 0, and on a cycle that
  // does not pass through AAncetre.
  bool EstDansLeDossier(uint32_t ADossier, uint32_t AAncetre);
};

} // namespace kol
