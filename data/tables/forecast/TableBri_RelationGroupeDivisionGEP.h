#pragma once
// The imported divisions a group or a class part is made of.
#include "data/tables/TableBri.h"
#include "data/values/Type_GenreRelationRessourceGEP.h"
#include <vector>

namespace kol {

class TXiDivisionGEP;
class TXiGroupeGEP;

struct TypeRelationGroupeDivisionGEP {
  uint32_t Ident = 0;
  TypeGenreRelationRessourceGEP GenreRelationRessourceGEP = TypeGenreRelationRessourceGEP::tgr_ClassePartie;
  uint32_t NumeroGroupe = 0; // a division or a group, after the kind
  uint32_t NumeroDivision = 0;
};
KOL_DECRIRE_ENREGISTREMENT(TypeRelationGroupeDivisionGEP,
                           (Ident)(GenreRelationRessourceGEP)(NumeroGroupe)(NumeroDivision))
KOL_TABLE_BRI_EXTERNE(TypeRelationGroupeDivisionGEP)

class TXiRelationGroupeDivisionGEP_Base : public TXiBri<TypeRelationGroupeDivisionGEP> {
  KOL_CLASSE(TXiRelationGroupeDivisionGEP_Base, TXiClientServeur_)
  TXiRelationGroupeDivisionGEP_Base(TXiDivisionGEP* ADivisions, TXiGroupeGEP* AGroupes);
  void DeclarerReferencements() override;
  // The class part of the division's first class-part link; 0 when none.
  uint32_t PartieDeClasseDeLaDivision(uint32_t ADivision) const;
  TIndexComparaison<TypeRelationGroupeDivisionGEP>* TriGenreGroupeDivision;
  TIndexComparaison<TypeRelationGroupeDivisionGEP>* TriGenreDivisionGroupe;
  TIndexComparaison<TypeRelationGroupeDivisionGEP>* TriDivision;

protected:
  TXiDivisionGEP* FDivisions;
  TXiGroupeGEP* FGroupes;
};

class TXiRelationGroupeDivisionGEP : public TXiRelationGroupeDivisionGEP_Base {
  KOL_CLASSE(TXiRelationGroupeDivisionGEP, TXiRelationGroupeDivisionGEP_Base)
  using TXiRelationGroupeDivisionGEP_Base::TXiRelationGroupeDivisionGEP_Base;
  std::vector<uint32_t> RelationsDeLaDivision(uint32_t ADivision) const;
  std::vector<uint32_t> RelationsDuGroupe(uint32_t AGroupe, TypeGenreRelationRessourceGEP AGenre) const;
  // Division numbers.
  std::vector<uint32_t> DivisionsDeLaPartieDeClasse(uint32_t AGroupe) const;
};

} // namespace kol
