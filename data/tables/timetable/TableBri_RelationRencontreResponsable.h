#pragma once
// The guardians who attend a parent-teacher meeting.
#include "data/tables/TableBri.h"

namespace kol {

class TXiRencontre;
class TXiResponsable;

struct TypeRelationRencontreResponsable {
  uint32_t Ident = 0;
  uint32_t NumeroRencontre = 0;
  uint32_t NumeroResponsable = 0;
};
KOL_DECRIRE_ENREGISTREMENT(TypeRelationRencontreResponsable, (Ident)(NumeroRencontre)(NumeroResponsable))
KOL_TABLE_BRI_EXTERNE(TypeRelationRencontreResponsable)

class TXiRelationRencontreResponsable_Base : public TXiBri<TypeRelationRencontreResponsable> {
  KOL_CLASSE(TXiRelationRencontreResponsable_Base, TXiClientServeur_)
  TXiRelationRencontreResponsable_Base(TXiRencontre* ARencontres, TXiResponsable* AResponsables);
  void DeclarerReferencements() override;
  TIndexComparaison<TypeRelationRencontreResponsable>* TriRencontreResponsable;
  TIndexComparaison<TypeRelationRencontreResponsable>* TriResponsableRencontre;

protected:
  TXiRencontre* FRencontres;
  TXiResponsable* FResponsables;
};

class TXiRelationRencontreResponsable : public TXiRelationRencontreResponsable_Base {
  KOL_CLASSE(TXiRelationRencontreResponsable, TXiRelationRencontreResponsable_Base)
  using TXiRelationRencontreResponsable_Base::TXiRelationRencontreResponsable_Base;
  // 0 when absent.
  uint32_t NumeroRelation(uint32_t ARencontre, uint32_t AResponsable) const;
  std::vector<uint32_t> RelationsDeLaRencontre(uint32_t ARencontre) const;
  std::vector<uint32_t> RelationsDuResponsable(uint32_t AResponsable) const;
  // Guardian numbers, ascending.
  std::vector<uint32_t> ResponsablesDeLaRencontre(uint32_t ARencontre) const;
  // Meeting numbers, ascending.
  std::vector<uint32_t> RencontresDuResponsable(uint32_t AResponsable) const;
  bool EstResponsableDeLaRencontre(uint32_t ARencontre, uint32_t AResponsable) const;
  // The guardian's meetings about that pupil in that session; raises EExceptionArticleInexistant for a relation whose
  // meeting is missing.
  std::vector<uint32_t> RencontresDuResponsablePourLEleve(uint32_t AResponsable, uint32_t AEleve,
                                                          uint32_t ASession) const;
};

} // namespace kol
