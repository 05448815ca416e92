#pragma once
// The mother-daughter links between subject-scheme relations; a relation has at most one mother.
#include "data/tables/TableBri.h"
#include <vector>

namespace kol {

class TXiRelationMatiereMEF;
class TypeEnsembleCardinal;

struct TypeRelationRelationsMatiereMEF {
  uint32_t Ident = 0;
  uint32_t NumeroRelationMere = 0;
  uint32_t NumeroRelationFille = 0;
};
KOL_DECRIRE_ENREGISTREMENT(TypeRelationRelationsMatiereMEF, (Ident)(NumeroRelationMere)(NumeroRelationFille))
KOL_TABLE_BRI_EXTERNE(TypeRelationRelationsMatiereMEF)

class TXiRelationRelationsMatiereMEF_Base : public TXiBri<TypeRelationRelationsMatiereMEF> {
  KOL_CLASSE(TXiRelationRelationsMatiereMEF_Base, TXiClientServeur_)
  explicit TXiRelationRelationsMatiereMEF_Base(TXiRelationMatiereMEF* ARelationsMatiereMEF);
  void DeclarerReferencements() override;

  // 0 when none.
  uint32_t RelationDeLaFille(uint32_t AFille) const;
  std::vector<uint32_t> RelationsDeLaMere(uint32_t AMere) const;
  int32_t NombreDeFilles(uint32_t AMere) const { return int32_t(RelationsDeLaMere(AMere).size()); }
  // The relation exists, is its own mother and has no daughter.
  bool EstRelationSimple(uint32_t ARelation) const;
  // The relation exists, is not disabled and has no daughter.
  bool EstFeuilleActive(uint32_t ARelation) const;
  // The scheme's relations; without AAvecMeres only those without daughter, without AAvecDesactivees only those
  // not disabled.
  void RelationsMatiereDuMEF(uint32_t AMEF, bool AAvecMeres, bool AAvecDesactivees,
                             TypeEnsembleCardinal& AResultat) const;

  TIndexComparaison<TypeRelationRelationsMatiereMEF>* TriMereFille;
  TIndexComparaison<TypeRelationRelationsMatiereMEF>* TriFille;

protected:
  TXiRelationMatiereMEF* FRelationsMatiereMEF;
};

class TXiRelationRelationsMatiereMEF : public TXiRelationRelationsMatiereMEF_Base {
  KOL_CLASSE(TXiRelationRelationsMatiereMEF, TXiRelationRelationsMatiereMEF_Base)
  using TXiRelationRelationsMatiereMEF_Base::TXiRelationRelationsMatiereMEF_Base;
};

} // namespace kol
