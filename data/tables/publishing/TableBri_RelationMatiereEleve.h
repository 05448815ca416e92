#pragma once
// The ordered list of subjects each pupil takes, with the election modality of each, kept for the current and the
// previous year.
#include "data/tables/TableBri.h"
#include "data/values/Type_GenreAnnee.h"
#include "data/values/Type_ModaliteDElection.h"

namespace kol {

class TXiEleve;
class TXiMatiere;

struct TypeRelationMatiereEleve {
  uint32_t Ident = 0;
  uint32_t NumeroMatiere = 0; // never 0, never the reserved subject
  uint32_t NumeroEleve = 0;   // never 0
  uint32_t Ordre = 0;         // rank in the pupil's list
  TypeGenreAnnee GenreAnnee = TypeGenreAnnee::IA_EnCours;
  TypeModaliteDElection ModaliteDElection = TypeModaliteDElection::SansModalite;
};
KOL_DECRIRE_ENREGISTREMENT(TypeRelationMatiereEleve,
                           (Ident)(NumeroMatiere)(NumeroEleve)(Ordre)(GenreAnnee)(ModaliteDElection))
KOL_TABLE_BRI_EXTERNE(TypeRelationMatiereEleve)

class TXiRelationMatiereEleve_Base : public TXiBri<TypeRelationMatiereEleve> {
  KOL_CLASSE(TXiRelationMatiereEleve_Base, TXiClientServeur_)
  TXiRelationMatiereEleve_Base(TXiEleve* AEleves, TXiMatiere* AMatieres);
  void DeclarerReferencements() override;
  void DeclarerValeursInterdites() override;
  // Both years together.
  std::vector<uint32_t> RelationsDeLEleve(uint32_t AEleve) const;

  TIndexComparaison<TypeRelationMatiereEleve>* TriAnneeEleveMatiere;
  TIndexComparaison<TypeRelationMatiereEleve>* TriAnneeEleveOrdre;
  TIndexComparaison<TypeRelationMatiereEleve>* TriAnneeMatiereEleve;
  TIndexComparaison<TypeRelationMatiereEleve>* TriMatiereAnneeEleveOrdre;
  TIndexComparaison<TypeRelationMatiereEleve>* TriEleve;

protected:
  TXiEleve* FEleves;
  TXiMatiere* FMatieres;
};

class TXiRelationMatiereEleve : public TXiRelationMatiereEleve_Base {
  KOL_CLASSE(TXiRelationMatiereEleve, TXiRelationMatiereEleve_Base)
  using TXiRelationMatiereEleve_Base::TXiRelationMatiereEleve_Base;
  // 0 when none.
  uint32_t NumeroRelation(TypeGenreAnnee AGenre, uint32_t AEleve, uint32_t AMatiere) const;
  uint32_t NumeroParOrdre(TypeGenreAnnee AGenre, uint32_t AEleve, uint32_t AOrdre) const;
  // Grouped by year, then by pupil and rank.
  std::vector<uint32_t> RelationsDeLaMatiere(uint32_t AMatiere) const;
  // 0 when the number is no article.
  uint32_t MatiereDeLaRelation(uint32_t ARelation) const;
  // The pupil's relations of that year from rank AOrdre on, by rank.
  std::vector<uint32_t> RelationsAPartirDuRang(uint32_t AEleve, TypeGenreAnnee AGenre, uint32_t AOrdre) const;
};

} // namespace kol
