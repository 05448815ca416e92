#pragma once
// The creation lists of the school base, in their fixed orders. A row names the system class made at its place and,
// once that class is built, the function that makes it with the objects it needs (all made at earlier places),
// registers it with the base and sets the base's member; a row without function is passed over.
#include "core/object/Assertions.h"
#include "data/base/BaseXiBri.h"
#include <span>

namespace kol {

struct TypeLigneCreation {
  const char* Classe;
  void (*Creer)(TBaseXiBri& ABase) = nullptr;
};

// One value of a genre enumeration and the class of the table it designates.
struct TypeLigneGenre {
  const char* Valeur;
  const char* Table;
};

// The associations of one genre enumeration; Declarer, once the enumeration is built, declares each value whose
// table the base has.
struct TypeAssociationGenre {
  const char* Enumeration;
  std::span<const TypeLigneGenre> Valeurs;
  void (*Declarer)(TBaseXiBri& ABase, std::span<const TypeLigneGenre> AValeurs) = nullptr;
};

// A settings block put back to its defaults; without function, by its own InitialiserValeursParDefaut.
struct TypeLigneInitialisation {
  const char* Classe;
  void (*Initialiser)(TBaseXiBri& ABase, TParametresBase& AParametres) = nullptr;
};

namespace basexibri {
std::span<const TypeLigneCreation> ListeParametres();
std::span<const TypeLigneCreation> ListeTables();
std::span<const TypeAssociationGenre> ListeAssociationsGenre();
// TRequetesEleveKol and TRequetesGroupeKol stand at their places, made by the base's CreerRequetesEleve and
// CreerRequetesGroupe.
std::span<const TypeLigneCreation> ListeRequetes();
std::span<const TypeLigneCreation> ListeRequetesVisu();
// What the product's base makes after the inherited display queries, and its two query objects.
std::span<const TypeLigneCreation> ListeRequetesVisuKol();
const TypeLigneCreation& LigneRequetesEleveKol();
const TypeLigneCreation& LigneRequetesGroupeKol();
std::span<const char* const> ListeClassesTablesANettoyer();
std::span<const TypeLigneInitialisation> ListeInitialisationParametres();
// Runs the rows of a list that have a function, in order.
void Creer(TBaseXiBri& ABase, std::span<const TypeLigneCreation> ALignes);

// Declares, for each row, the value named by the row to the table of the class named, when the base has it.
template <EnumerationDecrite E>
void DeclarerGenres(TBaseXiBri& ABase, std::span<const TypeLigneGenre> AValeurs)
{
  for (const TypeLigneGenre& l : AValeurs) {
    E valeur{};
    const bool connue = ValeurDeNom(l.Valeur, valeur);
    KOL_ASSERT(connue);
    if (!connue) continue;
    if (TXiClientServeur_* t = ABase.TableParNom(l.Table)) ABase.Associations()->Declarer(valeur, t);
  }
}
} // namespace basexibri

} // namespace kol
