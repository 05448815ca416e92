#pragma once
// The classes and groups whose pupils take part in an internship session, each linked once.
#include "data/tables/TableBri.h"
#include "data/values/Type_GenreRessource.h"
#include <vector>

namespace kol {

class TXiClasse;
class TXiGroupe;
class TXiSessionDeStage;

struct TypeRelationSessionDeStageRessource {
  uint32_t Ident = 0;
  uint32_t NumeroSessionDeStage = 0;
  TypeGenreRessource GenreRessource = TypeGenreRessource::Professeur;
  uint32_t NumeroRessource = 0;
};
KOL_DECRIRE_ENREGISTREMENT(TypeRelationSessionDeStageRessource,
                           (Ident)(NumeroSessionDeStage)(GenreRessource)(NumeroRessource))
KOL_TABLE_BRI_EXTERNE(TypeRelationSessionDeStageRessource)

class TXiRelationSessionDeStageRessource_Base : public TXiBri<TypeRelationSessionDeStageRessource> {
  KOL_CLASSE(TXiRelationSessionDeStageRessource_Base, TXiClientServeur_)
  TXiRelationSessionDeStageRessource_Base(TXiClasse* AClasses, TXiSessionDeStage* ASessions, TXiGroupe* AGroupes);
  void DeclarerReferencements() override;
  // The reserved class and group stand for no resource.
  void DeclarerValeursInterdites() override;

  // 0 when none.
  uint32_t NumeroRelation(uint32_t ASession, TypeGenreRessource AGenre, uint32_t ARessource) const;
  // By genre then resource number.
  std::vector<uint32_t> RelationsDeLaSession(uint32_t ASession) const;
  // By resource number.
  std::vector<uint32_t> RessourcesDeLaSession(uint32_t ASession, TypeGenreRessource AGenre) const;

  TIndexComparaison<TypeRelationSessionDeStageRessource>* TriSessionRessource;
  TIndexComparaison<TypeRelationSessionDeStageRessource>* TriRessourceSession;

protected:
  TXiClasse* FClasses;
  TXiSessionDeStage* FSessions;
  TXiGroupe* FGroupes;
};

class TXiRelationSessionDeStageRessource : public TXiRelationSessionDeStageRessource_Base {
  KOL_CLASSE(TXiRelationSessionDeStageRessource, TXiRelationSessionDeStageRessource_Base)
  using TXiRelationSessionDeStageRessource_Base::TXiRelationSessionDeStageRessource_Base;
  // By session number.
  std::vector<uint32_t> RelationsDeLaRessource(uint32_t ARessource, TypeGenreRessource AGenre) const;
  std::vector<uint32_t> SessionsDeLaRessource(uint32_t ARessource, TypeGenreRessource AGenre) const;
};

} // namespace kol
