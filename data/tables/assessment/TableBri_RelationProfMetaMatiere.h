#pragma once
// The teachers of a subject group at a level, with the four values the teacher keeps for it there.
#include "data/tables/TableBri.h"
#include <vector>

namespace kol {

class TXiMetaMatiere;
class TXiNiveau;
class TXiProfesseur;

struct TypeRelationProfMetaMatiere {
  uint32_t Ident = 0;
  uint32_t NumeroProfesseur = 0;
  uint32_t NumeroMetaMatiere = 0;
  uint32_t NumeroNiveau = 0;
  // Stored as given: their scale is the readers'.
  uint32_t Moyennes = 0;
  uint32_t EcartsSup = 0;
  uint32_t EcartsInf = 0;
  uint32_t Coefficients = 0;
};
KOL_DECRIRE_ENREGISTREMENT(
    TypeRelationProfMetaMatiere,
    (Ident)(NumeroProfesseur)(NumeroMetaMatiere)(NumeroNiveau)(Moyennes)(EcartsSup)(EcartsInf)(Coefficients))
KOL_TABLE_BRI_EXTERNE(TypeRelationProfMetaMatiere)

class TXiRelationProfMetaMatiere_Base : public TXiBri<TypeRelationProfMetaMatiere> {
  KOL_CLASSE(TXiRelationProfMetaMatiere_Base, TXiClientServeur_)
  TXiRelationProfMetaMatiere_Base(TXiMetaMatiere* AMetaMatieres, TXiNiveau* ANiveaux, TXiProfesseur* AProfesseurs);
  void DeclarerReferencements() override;
  TIndexComparaison<TypeRelationProfMetaMatiere>* TriMetaMatiereNiveauProfesseur;
  TIndexComparaison<TypeRelationProfMetaMatiere>* TriMetaMatiereProfesseurNiveau;
  TIndexComparaison<TypeRelationProfMetaMatiere>* TriNiveauProfesseurMetaMatiere;
  TIndexComparaison<TypeRelationProfMetaMatiere>* TriProfesseurMetaMatiere;

private:
  TXiMetaMatiere* FMetaMatieres;
  TXiNiveau* FNiveaux;
  TXiProfesseur* FProfesseurs;
};

class TXiRelationProfMetaMatiere : public TXiRelationProfMetaMatiere_Base {
  KOL_CLASSE(TXiRelationProfMetaMatiere, TXiRelationProfMetaMatiere_Base)
  using TXiRelationProfMetaMatiere_Base::TXiRelationProfMetaMatiere_Base;

  // 0 when none.
  uint32_t NumeroRelation(uint32_t AMetaMatiere, uint32_t ANiveau, uint32_t AProfesseur) const;
  // By teacher, then level.
  std::vector<uint32_t> RelationsDeLaMetaMatiere(uint32_t AMetaMatiere) const;
  // By teacher, then group.
  std::vector<uint32_t> RelationsDuNiveau(uint32_t ANiveau) const;
  // By group.
  std::vector<uint32_t> RelationsDuProfesseur(uint32_t AProfesseur) const;
};

} // namespace kol
