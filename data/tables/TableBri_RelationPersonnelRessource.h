#pragma once
// Which classes, groups, parts of classes, teachers or rooms a staff member is in charge of.
#include "data/tables/TableBri.h"
#include "data/values/Type_GenreRessource.h"
#include <map>
#include <vector>

namespace kol {

class TXiClasse;
class TXiPersonnel;

struct TypeRelationPersonnelRessource {
  uint32_t Ident = 0;
  uint32_t NumeroPersonnel = 0;
  TypeGenreRessource GenreRessource = TypeGenreRessource::Professeur;
  uint32_t NumeroRessource = 0; // in the table of GenreRessource's kind
};
KOL_DECRIRE_ENREGISTREMENT(TypeRelationPersonnelRessource, (Ident)(NumeroPersonnel)(GenreRessource)(NumeroRessource))
KOL_TABLE_BRI_EXTERNE(TypeRelationPersonnelRessource)

class TXiRelationPersonnelRessource_Base : public TXiBri<TypeRelationPersonnelRessource> {
  KOL_CLASSE(TXiRelationPersonnelRessource_Base, TXiClientServeur_)
  TXiRelationPersonnelRessource_Base(TXiClasse* AClasses, TXiPersonnel* APersonnels);
  void DeclarerReferencements() override;

  TIndexComparaison<TypeRelationPersonnelRessource>* TriPersonnelRessource;
  TIndexComparaison<TypeRelationPersonnelRessource>* TriPersonnelGenre;
  TIndexComparaison<TypeRelationPersonnelRessource>* TriPersonnel;
  TIndexComparaison<TypeRelationPersonnelRessource>* TriRessourceGenre;

protected:
  TXiClasse* FClasses;
  TXiPersonnel* FPersonnels;
};

class TXiRelationPersonnelRessource : public TXiRelationPersonnelRessource_Base {
  KOL_CLASSE(TXiRelationPersonnelRessource, TXiRelationPersonnelRessource_Base)
  using TXiRelationPersonnelRessource_Base::TXiRelationPersonnelRessource_Base;

  // 0 when absent.
  uint32_t RelationParPersonnelEtRessource(uint32_t APersonnel, TypeGenreRessource AGenre, uint32_t ARessource);
  bool PersonnelSuitLaClasse(uint32_t APersonnel, uint32_t AClasse);
  // Relation numbers, in index order.
  std::vector<uint32_t> RelationsDuPersonnel(uint32_t APersonnel);
  std::vector<uint32_t> RelationsDeLaRessource(uint32_t ARessource, TypeGenreRessource AGenre);
  // Ascending, without repeats.
  std::vector<uint32_t> RessourcesDuPersonnel(uint32_t APersonnel, TypeGenreRessource AGenre);
  std::vector<uint32_t> PersonnelsDeLaRessource(uint32_t ARessource, TypeGenreRessource AGenre);
  // The member's live classes by level, and all of them.
  void ClassesDuPersonnelParNiveau(uint32_t APersonnel, std::map<uint32_t, std::vector<uint32_t>>& AParNiveau,
                                   std::vector<uint32_t>& AClasses);
  // The levels whose classes are exactly the member's classes of that level, and the member's classes outside them.
  void NiveauxEtClassesDuPersonnel(uint32_t APersonnel, std::vector<uint32_t>& ANiveaux,
                                   std::vector<uint32_t>& AClasses);
  std::vector<uint32_t> NiveauxCompletsDuPersonnel(uint32_t APersonnel);
};

} // namespace kol
