#pragma once
// The imported pupils of an imported group.
#include "data/tables/TableBri.h"
#include <vector>

namespace kol {

class TXiEleveGEP;
class TXiGroupeGEP;

struct TypeRelationGroupeEleveGEP {
  uint32_t Ident = 0;
  uint32_t NumeroEleveGEP = 0;
  uint32_t NumeroGroupeGEP = 0;
};
KOL_DECRIRE_ENREGISTREMENT(TypeRelationGroupeEleveGEP, (Ident)(NumeroEleveGEP)(NumeroGroupeGEP))
KOL_TABLE_BRI_EXTERNE(TypeRelationGroupeEleveGEP)

class TXiRelationGroupeEleveGEP_Base : public TXiBri<TypeRelationGroupeEleveGEP> {
  KOL_CLASSE(TXiRelationGroupeEleveGEP_Base, TXiClientServeur_)
  TXiRelationGroupeEleveGEP_Base(TXiEleveGEP* AEleves, TXiGroupeGEP* AGroupes);
  void DeclarerReferencements() override;
  TIndexComparaison<TypeRelationGroupeEleveGEP>* TriEleveGroupe;
  TIndexComparaison<TypeRelationGroupeEleveGEP>* TriGroupeEleve;

protected:
  TXiEleveGEP* FEleves;
  TXiGroupeGEP* FGroupes;
};

class TXiRelationGroupeEleveGEP : public TXiRelationGroupeEleveGEP_Base {
  KOL_CLASSE(TXiRelationGroupeEleveGEP, TXiRelationGroupeEleveGEP_Base)
  using TXiRelationGroupeEleveGEP_Base::TXiRelationGroupeEleveGEP_Base;
  std::vector<uint32_t> RelationsDeLEleve(uint32_t AEleve) const;
  std::vector<uint32_t> RelationsDuGroupe(uint32_t AGroupe) const;
};

} // namespace kol
