#pragma once
// The filings of elements (classes, pupils, subjects, teachers, groups, rooms, courses) into sub-families.
#include "data/tables/TableBri.h"
#include "data/values/Type_GenreFamille.h"
#include <vector>

namespace kol {

class TXiClasse;
class TXiCours;
class TXiEleve;
class TXiFamille;
class TXiGroupe;
class TXiMatiere;
class TXiProfesseur;
class TXiSalle;
class TXiSousFamille;

struct TypeRelationFamille {
  uint32_t Ident = 0;
  uint32_t NumeroElement = 0; // in the table of its kind
  uint32_t NumeroFamille = 0;
  uint32_t NumeroSousFamille = 0;
  TypeGenreFamille GenreFamilleElement = TypeGenreFamille::FAM_Aucun;
};
KOL_DECRIRE_ENREGISTREMENT(TypeRelationFamille,
                           (Ident)(NumeroElement)(NumeroFamille)(NumeroSousFamille)(GenreFamilleElement))
KOL_TABLE_BRI_EXTERNE(TypeRelationFamille)

class TXiRelationFamille_Base : public TXiBri<TypeRelationFamille> {
  KOL_CLASSE(TXiRelationFamille_Base, TXiClientServeur_)
  TXiRelationFamille_Base(TXiClasse* AClasses, TXiCours* ACours, TXiEleve* AEleves, TXiFamille* AFamilles,
                          TXiGroupe* AGroupes, TXiMatiere* AMatieres, TXiProfesseur* AProfesseurs, TXiSalle* ASalles,
                          TXiSousFamille* ASousFamilles);
  void DeclarerReferencements() override;
  TIndexComparaison<TypeRelationFamille>* TriSousFamilleElementGenre;
  TIndexComparaison<TypeRelationFamille>* TriElementGenreFamille;
  TIndexComparaison<TypeRelationFamille>* TriElementGenre;
  TIndexComparaison<TypeRelationFamille>* TriFamille;

protected:
  TXiFamille* FFamilles;
  TXiSousFamille* FSousFamilles;
};

class TXiRelationFamille : public TXiRelationFamille_Base {
  KOL_CLASSE(TXiRelationFamille, TXiRelationFamille_Base)
  using TXiRelationFamille_Base::TXiRelationFamille_Base;

  // 0 when none.
  uint32_t NumeroRelation(uint32_t ANumeroSousFamille, uint32_t ANumeroElement, TypeGenreFamille AGenre);
  std::vector<uint32_t> RelationsDeLElement(uint32_t ANumeroElement, TypeGenreFamille AGenre);
  std::vector<uint32_t> RelationsDeLaFamille(uint32_t ANumeroFamille);
  std::vector<uint32_t> RelationsDeLaSousFamille(uint32_t ANumeroSousFamille);
  // The elements of that kind filed into the sub-family, in article order.
  std::vector<uint32_t> ElementsDeLaSousFamille(uint32_t ANumeroSousFamille, TypeGenreFamille AGenre) const;
  // The family of each filing of the element whose family exists and applies to the kind (once per filing).
  std::vector<uint32_t> FamillesDeLElement(uint32_t ANumeroElement, TypeGenreFamille AGenre);
  std::vector<uint32_t> RelationsDeLElementDansLaFamille(uint32_t ANumeroFamille, uint32_t ANumeroElement,
                                                         TypeGenreFamille AGenre);
};

} // namespace kol
