#pragma once
// The teachers who follow an internship at school, each once, with a rank among them and an appreciation.
#include "data/tables/TableBri.h"
#include <vector>

namespace kol {

class TXiProfesseur;
class TXiStage_Base;

struct TypeRelationStageProfesseur {
  uint32_t Ident = 0;
  uint32_t NumeroStage = 0;
  uint32_t NumeroProfesseur = 0;
  int32_t OrdreHierarchique = 0;
  QString Appreciation;
};
KOL_DECRIRE_ENREGISTREMENT(TypeRelationStageProfesseur,
                           (Ident)(NumeroStage)(NumeroProfesseur)(OrdreHierarchique)(Appreciation))
KOL_TABLE_BRI_EXTERNE(TypeRelationStageProfesseur)

class TXiRelationStageProfesseur_Base : public TXiBri<TypeRelationStageProfesseur> {
  KOL_CLASSE(TXiRelationStageProfesseur_Base, TXiClientServeur_)
  TXiRelationStageProfesseur_Base(TXiProfesseur* AProfesseurs, TXiStage_Base* AStages);
  void DeclarerReferencements() override;
  // 0 when none.
  uint32_t NumeroRelation(uint32_t AStage, uint32_t AProfesseur) const;
  bool EstProfesseurDuStage(uint32_t AStage, uint32_t AProfesseur) const;
  // Empty when the teacher does not follow the internship.
  QString AppreciationDuProfesseur(uint32_t AStage, uint32_t AProfesseur) const;
  // By rank.
  std::vector<uint32_t> RelationsDuStage(uint32_t AStage) const;
  // The teachers, by teacher number.
  std::vector<uint32_t> ProfesseursDuStage(uint32_t AStage) const;
  // The teachers, by rank.
  std::vector<uint32_t> ProfesseursDuStageParOrdre(uint32_t AStage) const;
  // By internship number.
  std::vector<uint32_t> StagesDuProfesseur(uint32_t AProfesseur) const;

  TIndexComparaison<TypeRelationStageProfesseur>* TriStageProfesseur;
  TIndexComparaison<TypeRelationStageProfesseur>* TriStageOrdre;
  TIndexComparaison<TypeRelationStageProfesseur>* TriProfesseurStage;

protected:
  TXiProfesseur* FProfesseurs;
  TXiStage_Base* FStages;
};

class TXiRelationStageProfesseur : public TXiRelationStageProfesseur_Base {
  KOL_CLASSE(TXiRelationStageProfesseur, TXiRelationStageProfesseur_Base)
  using TXiRelationStageProfesseur_Base::TXiRelationStageProfesseur_Base;
  // By internship number.
  std::vector<uint32_t> RelationsDuProfesseur(uint32_t AProfesseur) const;
  // The teachers that follow at least one internship, the reserved ones left out, ascending.
  std::vector<uint32_t> ProfesseursAvecStages() const;
  // The same among the extracted teachers.
  std::vector<uint32_t> ProfesseursExtraitsAvecStages() const;
  uint32_t NombreProfesseursAvecStages() const { return uint32_t(ProfesseursAvecStages().size()); }
};

} // namespace kol
