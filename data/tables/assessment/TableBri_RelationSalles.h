#pragma once
// Room groups: each article makes one room a member of a group (a multiple room) with a priority; groups may be
// members of groups. No room is, even through other groups, a member of itself.
#include "data/tables/TableBri.h"
#include <vector>

namespace kol {

class TXiSalle;

struct TypeRelationSalles {
  uint32_t Ident = 0;
  uint32_t NumeroGroupe = 0;
  uint32_t NumeroSalle = 0;
  uint32_t PrioriteSalle = 0;
};
KOL_DECRIRE_ENREGISTREMENT(TypeRelationSalles, (Ident)(NumeroGroupe)(NumeroSalle)(PrioriteSalle))
KOL_TABLE_BRI_EXTERNE(TypeRelationSalles)

class TXiRelationSalles_Base : public TXiBri<TypeRelationSalles> {
  KOL_CLASSE(TXiRelationSalles_Base, TXiClientServeur_)
  explicit TXiRelationSalles_Base(TXiSalle* ASalles);
  void DeclarerReferencements() override;
  void DeclarerValeursInterdites() override;
  TIndexComparaison<TypeRelationSalles>* TriGroupeSalle;
  TIndexComparaison<TypeRelationSalles>* TriSalleGroupe;
  TIndexComparaison<TypeRelationSalles>* TriGroupePriorite;

protected:
  TXiSalle* FSalles;
};

class TXiRelationSalles : public TXiRelationSalles_Base {
  KOL_CLASSE(TXiRelationSalles, TXiRelationSalles_Base)
  using TXiRelationSalles_Base::TXiRelationSalles_Base;

  // What GenreDeLaSalle combines.
  static constexpr int32_t cSalleSimple = 1;
  static constexpr int32_t cGroupeDeSalles = 2;
  static constexpr int32_t cMembreDUnGroupe = 4;
  static constexpr int32_t cGroupeMembreDUnGroupe = 8;
  // What RelationsDuGroupe lists: its simple members, its member groups, the simple members of its member groups.
  static constexpr int32_t cMembresSimples = 1;
  static constexpr int32_t cMembresGroupes = 2;
  static constexpr int32_t cMembresDesSousGroupes = 4;

  // Memberships where the room is the member.
  std::vector<uint32_t> RelationsDeLaSalle(uint32_t ASalle) const;
  // Its first group; 0 when none.
  uint32_t GroupeDeLaSalle(uint32_t ASalle) const;
  // The topmost group above the room; the room itself when it is in no group.
  uint32_t RacineDeLaSalle(uint32_t ASalle) const;
  // The topmost group above the room; 0 when it is in no group.
  uint32_t GroupeSuperieur(uint32_t ASalle) const;
  // 0 for a room that is not live.
  int32_t GenreDeLaSalle(uint32_t ASalle) const;
  // Memberships of the group in member order, as the flags ask.
  std::vector<uint32_t> RelationsDuGroupe(uint32_t AGroupe, int32_t AOptions) const;
  std::vector<uint32_t> SallesDuGroupe(uint32_t AGroupe, int32_t AOptions) const;
  int32_t NombreDOccurencesDuGroupe(uint32_t AGroupe, int32_t AOptions) const;
  // Among the direct members; 0 when none.
  uint32_t PrioriteMaxDuGroupe(uint32_t AGroupe) const;
};

} // namespace kol
