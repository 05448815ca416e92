#pragma once
// Progressions shared with teachers.
#include "data/tables/TableBri.h"
#include <vector>

namespace kol {

class TXiProfesseur;
class TXiProgression;

struct TypeRelationProgressionProfesseur {
  uint32_t Ident = 0;
  uint32_t NumeroProgression = 0;
  uint32_t NumeroProfesseur = 0;
};
KOL_DECRIRE_ENREGISTREMENT(TypeRelationProgressionProfesseur, (Ident)(NumeroProgression)(NumeroProfesseur))
KOL_TABLE_BRI_EXTERNE(TypeRelationProgressionProfesseur)

class TXiRelationProgressionProfesseur_Base : public TXiBri<TypeRelationProgressionProfesseur> {
  KOL_CLASSE(TXiRelationProgressionProfesseur_Base, TXiClientServeur_)
  TXiRelationProgressionProfesseur_Base(TXiProfesseur* AProfesseurs, TXiProgression* AProgressions);
  void DeclarerReferencements() override;
  // The empty teacher shares nothing.
  void DeclarerValeursInterdites() override;
  TIndexComparaison<TypeRelationProgressionProfesseur>* TriProgressionProfesseur;
  TIndexComparaison<TypeRelationProgressionProfesseur>* TriProfesseur;

protected:
  TXiProfesseur* FProfesseurs;
  TXiProgression* FProgressions;
};

class TXiRelationProgressionProfesseur : public TXiRelationProgressionProfesseur_Base {
  KOL_CLASSE(TXiRelationProgressionProfesseur, TXiRelationProgressionProfesseur_Base)
  using TXiRelationProgressionProfesseur_Base::TXiRelationProgressionProfesseur_Base;

  std::vector<uint32_t> RelationsDuProfesseur(uint32_t AProfesseur);
  std::vector<uint32_t> RelationsDeLaProgression(uint32_t AProgression);
  // By teacher number.
  std::vector<uint32_t> ProfesseursDeLaProgression(uint32_t AProgression);
  std::vector<uint32_t> ProgressionsDuProfesseur(uint32_t AProfesseur);
  // 0 when the link is not live.
  uint32_t ProgressionDeLaRelation(uint32_t ARelation) const;
  bool EstProgressionDuProfesseur(uint32_t AProgression, uint32_t AProfesseur);
  // The teacher's progressions in the order of the progressions' title index.
  std::vector<uint32_t> ProgressionsDuProfesseurParTitre(uint32_t AProfesseur);
  std::vector<uint32_t> ProgressionsDuProfesseurPourNiveauEtMatiere(uint32_t AProfesseur, uint32_t ANiveau,
                                                                    uint32_t AMatiere);
  // Linked to more than one teacher.
  bool EstProgressionPartagee(uint32_t AProgression);
  bool ProfesseurAProgressionPartagee(uint32_t AProfesseur);
};

} // namespace kol
