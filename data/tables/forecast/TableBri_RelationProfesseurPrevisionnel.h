#pragma once
// The father-child links between forecast teacher choices; a choice has at most one father.
#include "data/tables/TableBri.h"
#include <vector>

namespace kol {

class TXiProfesseurPrevisionnel;
class TypeEnsembleCardinal;

struct TypeRelationProfesseurPrevisionnel {
  uint32_t Ident = 0;
  uint32_t NumeroPere = 0;
  uint32_t NumeroFils = 0;
};
KOL_DECRIRE_ENREGISTREMENT(TypeRelationProfesseurPrevisionnel, (Ident)(NumeroPere)(NumeroFils))
KOL_TABLE_BRI_EXTERNE(TypeRelationProfesseurPrevisionnel)

class TXiRelationProfesseurPrevisionnel_Base : public TXiBri<TypeRelationProfesseurPrevisionnel> {
  KOL_CLASSE(TXiRelationProfesseurPrevisionnel_Base, TXiClientServeur_)
  explicit TXiRelationProfesseurPrevisionnel_Base(TXiProfesseurPrevisionnel* AChoix);
  void DeclarerReferencements() override;
  // Every live choice under the father, each subtree walked once (a cycle of fathers ends); a child that is not
  // live is left out with its subtree.
  TypeEnsembleCardinal DescendantsDe(uint32_t APere) const;
  TIndexComparaison<TypeRelationProfesseurPrevisionnel>* TriPereFils;
  TIndexComparaison<TypeRelationProfesseurPrevisionnel>* TriFils;

protected:
  TXiProfesseurPrevisionnel* FChoix;
};

class TXiRelationProfesseurPrevisionnel : public TXiRelationProfesseurPrevisionnel_Base {
  KOL_CLASSE(TXiRelationProfesseurPrevisionnel, TXiRelationProfesseurPrevisionnel_Base)
  using TXiRelationProfesseurPrevisionnel_Base::TXiRelationProfesseurPrevisionnel_Base;
  // 0 when none.
  uint32_t RelationDuFils(uint32_t AFils) const;
  bool EstFils(uint32_t AChoix) const { return RelationDuFils(AChoix) != 0; }
  uint32_t PereOuSoiMeme(uint32_t AChoix) const;
  // The link articles under the father, each subtree walked once.
  TypeEnsembleCardinal RelationsDescendantes(uint32_t APere) const;
  // Without AAvecFils, the choices that have a father are left out.
  std::vector<uint32_t> ChoixDuProfSouhaite(uint32_t AProfesseur, bool AAvecFils) const;
  std::vector<uint32_t> ChoixDuProfPropose(uint32_t AProfesseur, bool AAvecFils) const;
  std::vector<uint32_t> ChoixDuProfProposeDeLaDiscipline(uint32_t AProfesseur, bool AAvecFils) const;
};

} // namespace kol
