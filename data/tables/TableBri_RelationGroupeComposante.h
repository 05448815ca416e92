#pragma once
// The composition of groups: each relation puts one component (a class or a part of a class, named by its resource
// kind and number) in one group, once.
#include "data/tables/TableBri.h"
#include "data/values/Type_ListeGenreRessourceEtNumero.h"
#include <vector>

namespace kol {

class TXiClasse;
class TXiGroupe;
class TXiPartieDeClasse;

struct TypeRelationGroupeComposante {
  uint32_t Ident = 0;
  uint32_t NumeroGroupe = 0;
  uint32_t NumeroComposante = 0; // in the table of its kind
  TypeGenreRessource GenreComposante = TypeGenreRessource::Professeur;
};
KOL_DECRIRE_ENREGISTREMENT(TypeRelationGroupeComposante, (Ident)(NumeroGroupe)(NumeroComposante)(GenreComposante))
KOL_TABLE_BRI_EXTERNE(TypeRelationGroupeComposante)

class TXiRelationGroupeComposante_Base : public TXiBri<TypeRelationGroupeComposante> {
  KOL_CLASSE(TXiRelationGroupeComposante_Base, TXiClientServeur_)
  TXiRelationGroupeComposante_Base(TXiClasse* AClasses, TXiPartieDeClasse* AParties, TXiGroupe* AGroupes);
  void DeclarerReferencements() override;
  // Nothing is put in the reserved empty group.
  void DeclarerValeursInterdites() override;

  TIndexComparaison<TypeRelationGroupeComposante>* TriGroupeComposante;
  TIndexComparaison<TypeRelationGroupeComposante>* TriComposanteGroupe;

protected:
  TXiClasse* FClasses;
  TXiPartieDeClasse* FParties;
  TXiGroupe* FGroupes;
};

class TXiRelationGroupeComposante : public TXiRelationGroupeComposante_Base {
  KOL_CLASSE(TXiRelationGroupeComposante, TXiRelationGroupeComposante_Base)
  using TXiRelationGroupeComposante_Base::TXiRelationGroupeComposante_Base;

  // 0 when absent.
  uint32_t RelationParGroupeEtComposante(uint32_t AGroupe, TypeGenreRessource AGenre, uint32_t AComposante);
  std::vector<uint32_t> RelationsDuGroupe(uint32_t AGroupe);
  std::vector<uint32_t> RelationsDeLaComposante(uint32_t AComposante, TypeGenreRessource AGenre);

  // By kind, then number.
  TypeListeGenreRessourceEtNumero ComposantesDuGroupe(uint32_t AGroupe);
  TypeEnsembleGenreRessourceEtNumero ComposantesDuGroupeEnsemble(uint32_t AGroupe);
  std::vector<uint32_t> ComposantesDuGroupeDeGenre(TypeGenreRessource AGenre, uint32_t AGroupe);
  std::vector<uint32_t> PartiesDuGroupe(uint32_t AGroupe);
  std::vector<uint32_t> ClassesComposantesDuGroupe(uint32_t AGroupe);
  // Ascending: its whole classes and the classes of its parts.
  std::vector<uint32_t> ClassesDuGroupe(uint32_t AGroupe);

  // In TriComposanteGroupe's order.
  std::vector<uint32_t> GroupesContenantLaComposante(TypeGenreRessource AGenre, uint32_t AComposante);
  TypeListeGenreRessourceEtNumero GroupesDeLaComposante(TypeGenreRessource AGenre, uint32_t AComposante);
  // At least one component in common (a class reached through different parts of it is not one).
  bool GroupesOntComposanteCommune(uint32_t AGroupe1, uint32_t AGroupe2);

private:
  // AAction on each record of the group (of that kind too when AGenre is set), in TriGroupeComposante's order.
  template <class F>
  void PourComposantes(uint32_t AGroupe, const TypeGenreRessource* AGenre, F AAction);
  // AAction on each record of that component, in TriComposanteGroupe's order.
  template <class F>
  void PourGroupes(TypeGenreRessource AGenre, uint32_t AComposante, F AAction);
};

} // namespace kol
