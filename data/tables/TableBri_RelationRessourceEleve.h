#pragma once
// Which pupils belong to which class, group or part of a class, over which period (both ends included): one
// relation per membership, the open end date when it has no planned end.
#include "core/object/DateTime.h"
#include "data/tables/TableBri.h"
#include "data/values/Type_GenreRessource.h"
#include <vector>

namespace kol {

class TXiClasse;
class TXiEleve;
class TXiGroupe;
class TXiPartieDeClasse;

struct TypeRelationRessourceEleve {
  uint32_t Ident = 0;
  TypeGenreRessource GenreRessource = TypeGenreRessource::Professeur;
  uint32_t NumeroRessource = 0; // in the table of GenreRessource's kind
  uint32_t NumeroEleve = 0;
  TDateTime DateDebut;
  TDateTime DateFin;
};
KOL_DECRIRE_ENREGISTREMENT(TypeRelationRessourceEleve,
                           (Ident)(GenreRessource)(NumeroRessource)(NumeroEleve)(DateDebut)(DateFin))
KOL_TABLE_BRI_EXTERNE(TypeRelationRessourceEleve)

class TXiRelationRessourceEleve_Base : public TXiBri<TypeRelationRessourceEleve> {
  KOL_CLASSE(TXiRelationRessourceEleve_Base, TXiClientServeur_)
  TXiRelationRessourceEleve_Base(TXiClasse* AClasses, TXiPartieDeClasse* AParties, TXiGroupe* AGroupes,
                                 TXiEleve* AEleves);
  void DeclarerReferencements() override;
  void InitialiserEnregistrementType(TypeRelationRessourceEleve& AEnregistrement) override;

  TIndexComparaison<TypeRelationRessourceEleve>* TriRessourceEleve;
  TIndexComparaison<TypeRelationRessourceEleve>* TriEleveRessource;
  TIndexComparaison<TypeRelationRessourceEleve>* TriGenreEleve;
  TIndexComparaison<TypeRelationRessourceEleve>* TriRessourceFin;
  TIndexComparaison<TypeRelationRessourceEleve>* TriEleveGenreFin;

protected:
  TXiClasse* FClasses;
  TXiPartieDeClasse* FParties;
  TXiGroupe* FGroupes;
  TXiEleve* FEleves;
};

class TXiRelationRessourceEleve : public TXiRelationRessourceEleve_Base {
  KOL_CLASSE(TXiRelationRessourceEleve, TXiRelationRessourceEleve_Base)
  using TXiRelationRessourceEleve_Base::TXiRelationRessourceEleve_Base;

  // Periods are [ADebut, AFin], both days included. Relation numbers come in the order of the index named.

  // 0 when absent.
  uint32_t ChercherRelation(TypeGenreRessource AGenre, uint32_t ARessource, uint32_t AEleve, TDateTime ADateFin);
  std::vector<uint32_t> RelationsDeLaRessource(uint32_t ARessource, TypeGenreRessource AGenre);
  std::vector<uint32_t> RelationsDeLEleveToutes(uint32_t AEleve);
  std::vector<uint32_t> RelationsEleveGenreRessource(uint32_t AEleve, TypeGenreRessource AGenre, uint32_t ARessource);
  std::vector<uint32_t> RelationsGenreEleve(TypeGenreRessource AGenre, uint32_t AEleve);
  uint32_t PremiereRelationGenreEleve(TypeGenreRessource AGenre, uint32_t AEleve);

  std::vector<uint32_t> RelationsDuGenreSurPeriode(TypeGenreRessource AGenre, TDateTime ADebut, TDateTime AFin);
  int32_t NombreRelationsDuGenreSurPeriode(TypeGenreRessource AGenre, TDateTime ADebut, TDateTime AFin);
  std::vector<uint32_t> RelationsDeLaRessourceSurPeriode(TypeGenreRessource AGenre, uint32_t ARessource,
                                                         TDateTime ADebut, TDateTime AFin);
  std::vector<uint32_t> RelationsDeLEleveSurPeriode(TypeGenreRessource AGenre, uint32_t AEleve, TDateTime ADebut,
                                                    TDateTime AFin);
  std::vector<uint32_t> RelationsDeLEleve(uint32_t AEleve, TypeGenreRessource AGenre, TDateTime ADebut, TDateTime AFin);
  std::vector<uint32_t> RelationsEleveRessourceSurPeriode(uint32_t AEleve, TypeGenreRessource AGenre,
                                                          uint32_t ARessource, TDateTime ADebut, TDateTime AFin);
  // The one with the latest end; 0 when none.
  uint32_t DerniereRelationEleveRessource(uint32_t AEleve, TypeGenreRessource AGenre, uint32_t ARessource,
                                          TDateTime ADebut, TDateTime AFin);
  bool ExisteRelationSurPeriode(uint32_t AEleve, TypeGenreRessource AGenre, uint32_t ARessource, TDateTime ADebut,
                                TDateTime AFin);

  // Ascending, without repeats.
  std::vector<uint32_t> ElevesDeLaRessource(uint32_t ARessource, TypeGenreRessource AGenre, TDateTime ADebut,
                                            TDateTime AFin);
  std::vector<uint32_t> TousLesElevesDeLaRessource(uint32_t ARessource, TypeGenreRessource AGenre);
  std::vector<uint32_t> RessourcesDeLEleve(TypeGenreRessource AGenre, uint32_t AEleve, TDateTime ADebut,
                                           TDateTime AFin);
  std::vector<uint32_t> RessourcesDeLEleveALaDate(TypeGenreRessource AGenre, uint32_t AEleve, TDateTime ADate);

  // The relations of the kind that start after they end.
  std::vector<uint32_t> RelationsIncoherentes(TypeGenreRessource AGenre);

private:
  // The relations matching AClef over ANbChamps leading fields of AIndex that meet the period.
  std::vector<uint32_t> FiltrerSurPeriode(TIndexComparaison<TypeRelationRessourceEleve>* AIndex,
                                          const TypeRelationRessourceEleve& AClef, int32_t ANbChamps, TDateTime ADebut,
                                          TDateTime AFin, bool APremiereSeulement = false);
  // AAction on each relation from AClef's place in AIndex (over ANbChamps fields) while AMemeCle holds.
  template <class C, class F>
  void Parcourir(TIndexComparaison<TypeRelationRessourceEleve>* AIndex, const TypeRelationRessourceEleve& AClef,
                 int32_t ANbChamps, C AMemeCle, F AAction);
};

} // namespace kol
