#pragma once
// Links between two class parts, in an ordered pair, possibly compulsory.
#include "data/tables/TableBri.h"
#include <vector>

namespace kol {

class TXiPartieDeClasse;

struct TypeRelationPartiesDeClasse {
  uint32_t Ident = 0;
  uint32_t NumeroPartie1 = 0;
  uint32_t NumeroPartie2 = 0;
  bool Obligatoire = false;
  bool CreationManuelle = false;
};
KOL_DECRIRE_ENREGISTREMENT(TypeRelationPartiesDeClasse,
                           (Ident)(NumeroPartie1)(NumeroPartie2)(Obligatoire)(CreationManuelle))
KOL_TABLE_BRI_EXTERNE(TypeRelationPartiesDeClasse)

class TXiRelationPartiesDeClasse_Base : public TXiBri<TypeRelationPartiesDeClasse> {
  KOL_CLASSE(TXiRelationPartiesDeClasse_Base, TXiClientServeur_)
  explicit TXiRelationPartiesDeClasse_Base(TXiPartieDeClasse* AParties);
  void DeclarerReferencements() override;
  void DeclarerValeursInterdites() override;
  TIndexComparaison<TypeRelationPartiesDeClasse>* TriPartie1Partie2;
  TIndexComparaison<TypeRelationPartiesDeClasse>* TriPartie2Partie1;

protected:
  TXiPartieDeClasse* FParties;
};

class TXiRelationPartiesDeClasse : public TXiRelationPartiesDeClasse_Base {
  KOL_CLASSE(TXiRelationPartiesDeClasse, TXiRelationPartiesDeClasse_Base)
  using TXiRelationPartiesDeClasse_Base::TXiRelationPartiesDeClasse_Base;

  // The link of that ordered pair; 0 when none.
  uint32_t ChercherRelation(uint32_t APartie1, uint32_t APartie2) const;
  bool ExisteRelation(uint32_t APartie1, uint32_t APartie2) const { return ChercherRelation(APartie1, APartie2) != 0; }
  // (A, B) then (B, A), those that exist.
  std::vector<uint32_t> RelationsEntre(uint32_t APartieA, uint32_t APartieB) const;
  std::vector<uint32_t> RelationsDeLaPartie1(uint32_t APartie) const;
  std::vector<uint32_t> RelationsDeLaPartie2(uint32_t APartie) const;
  // Where the part is first, then where it is second.
  std::vector<uint32_t> RelationsDeLaPartie(uint32_t APartie) const;
  // The second parts of the links where the part is first.
  std::vector<uint32_t> PartiesAssociees(uint32_t APartie) const;
};

} // namespace kol
