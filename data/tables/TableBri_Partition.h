#pragma once
// The partitions of classes: each is one way of cutting a class into parts for teaching (halves, thirds, the
// pupils of a subject, support groups ...).
#include "data/tables/TableBri.h"
#include "data/values/Type_GenreGenerationAutomatiquePartie.h"
#include <vector>

namespace kol {

class TXiClasse;

struct TypePartition {
  uint32_t Ident = 0;
  QString Nom; // unique within its class
  uint32_t NumeroClasse = 0;
  int32_t CouleurParties = 0; // 0x00BBGGRR
  TypeGenreGenerationAutomatiquePartie GenerationAutomatique = TypeGenreGenerationAutomatiquePartie::GAPAucun;
  bool Gaev = false; // the parts are personalised support groups
};
KOL_DECRIRE_ENREGISTREMENT(TypePartition, (Ident)(Nom)(NumeroClasse)(CouleurParties)(GenerationAutomatique)(Gaev))
KOL_TABLE_BRI_EXTERNE(TypePartition)

class TXiPartition_Base : public TXiBri<TypePartition> {
  KOL_CLASSE(TXiPartition_Base, TXiClientServeur_)
  explicit TXiPartition_Base(TXiClasse* AClasses);
  void DeclarerReferencements() override;
  // A partition divides a real class, never the reserved empty one.
  void DeclarerValeursInterdites() override;

  TIndexComparaison<TypePartition>* TriClasseNom;
  TIndexComparaison<TypePartition>* TriGenerationAutomatique;

protected:
  TXiClasse* FClasses;
};

class TXiPartition : public TXiPartition_Base {
  KOL_CLASSE(TXiPartition, TXiPartition_Base)
  using TXiPartition_Base::TXiPartition_Base;

  // The reserved empty class: a new partition must be given its class before it is made.
  void InitialiserEnregistrementType(TypePartition& AEnregistrement) override;

  // In name order.
  std::vector<uint32_t> PartitionsDeLaClasse(uint32_t AClasse);
  // 0 or False for a number that is not a live partition.
  uint32_t ClasseDeLaPartition(uint32_t APartition) const;
  bool EstGaev(uint32_t APartition) const;
};

} // namespace kol
