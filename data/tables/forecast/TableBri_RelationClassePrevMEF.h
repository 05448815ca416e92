#pragma once
// The training schemes of a forecast class, with the number of the class's pupils in each.
#include "data/tables/TableBri.h"
#include <vector>

namespace kol {

class TXiClassePrev;
class TXiMEF;

struct TypeRelationClassePrevMEF {
  uint32_t Ident = 0;
  uint32_t NumeroClassePrev = 0;
  uint32_t NumeroMEF = 0;
  uint32_t Effectif = 0;
};
KOL_DECRIRE_ENREGISTREMENT(TypeRelationClassePrevMEF, (Ident)(NumeroClassePrev)(NumeroMEF)(Effectif))
KOL_TABLE_BRI_EXTERNE(TypeRelationClassePrevMEF)

class TXiRelationClassePrevMEF_Base : public TXiBri<TypeRelationClassePrevMEF> {
  KOL_CLASSE(TXiRelationClassePrevMEF_Base, TXiClientServeur_)
  TXiRelationClassePrevMEF_Base(TXiClassePrev* AClasses, TXiMEF* AMEF);
  void DeclarerReferencements() override;
  // 0 when absent.
  uint32_t NumeroRelation(uint32_t AClasse, uint32_t AMEF) const;
  uint32_t EffectifDuMEF(uint32_t AClasse, uint32_t AMEF) const;
  TIndexComparaison<TypeRelationClassePrevMEF>* TriClasseMEF;
  TIndexComparaison<TypeRelationClassePrevMEF>* TriMEFClasse;

protected:
  TXiClassePrev* FClasses;
  TXiMEF* FMEF;
};

class TXiRelationClassePrevMEF : public TXiRelationClassePrevMEF_Base {
  KOL_CLASSE(TXiRelationClassePrevMEF, TXiRelationClassePrevMEF_Base)
  using TXiRelationClassePrevMEF_Base::TXiRelationClassePrevMEF_Base;
  std::vector<uint32_t> RelationsDeLaClasse(uint32_t AClasse) const;
  std::vector<uint32_t> RelationsDuMEF(uint32_t AMEF) const;
  // Scheme numbers, by scheme.
  std::vector<uint32_t> MEFDeLaClasse(uint32_t AClasse) const;
  std::vector<uint32_t> ClassesDuMEF(uint32_t AMEF) const;
  uint32_t EffectifDeLaClasse(uint32_t AClasse) const;
};

} // namespace kol
