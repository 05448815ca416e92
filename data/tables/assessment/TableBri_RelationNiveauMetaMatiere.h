#pragma once
// The subject groups offered at a level, in their order there, shown or hidden.
#include "data/tables/TableBri.h"
#include <vector>

namespace kol {

class TXiMetaMatiere;
class TXiNiveau;

struct TypeRelationNiveauMetaMatiere {
  uint32_t Ident = 0;
  uint32_t NumeroNiveau = 0;
  uint32_t NumeroMetaMatiere = 0;
  uint32_t Ordre = 0;
  bool EstAffiche = false;
};
KOL_DECRIRE_ENREGISTREMENT(TypeRelationNiveauMetaMatiere, (Ident)(NumeroNiveau)(NumeroMetaMatiere)(Ordre)(EstAffiche))
KOL_TABLE_BRI_EXTERNE(TypeRelationNiveauMetaMatiere)

class TXiRelationNiveauMetaMatiere_Base : public TXiBri<TypeRelationNiveauMetaMatiere> {
  KOL_CLASSE(TXiRelationNiveauMetaMatiere_Base, TXiClientServeur_)
  TXiRelationNiveauMetaMatiere_Base(TXiMetaMatiere* AMetaMatieres, TXiNiveau* ANiveaux);
  void DeclarerReferencements() override;
  TIndexComparaison<TypeRelationNiveauMetaMatiere>* TriMetaMatiereNiveau;
  TIndexComparaison<TypeRelationNiveauMetaMatiere>* TriNiveauAffichesOrdre;
  TIndexComparaison<TypeRelationNiveauMetaMatiere>* TriNiveauOrdreIdent;

private:
  TXiMetaMatiere* FMetaMatieres;
  TXiNiveau* FNiveaux;
};

class TXiRelationNiveauMetaMatiere : public TXiRelationNiveauMetaMatiere_Base {
  KOL_CLASSE(TXiRelationNiveauMetaMatiere, TXiRelationNiveauMetaMatiere_Base)
  using TXiRelationNiveauMetaMatiere_Base::TXiRelationNiveauMetaMatiere_Base;

  // A new relation shows its group.
  void InitialiserEnregistrementType(TypeRelationNiveauMetaMatiere& AEnregistrement) override;

  // 0 when none.
  uint32_t NumeroRelation(uint32_t AMetaMatiere, uint32_t ANiveau) const;
  // By level number.
  std::vector<uint32_t> RelationsDeLaMetaMatiere(uint32_t AMetaMatiere) const;
  // By order, then ident (creation).
  std::vector<uint32_t> RelationsDuNiveau(uint32_t ANiveau) const;
};

} // namespace kol
