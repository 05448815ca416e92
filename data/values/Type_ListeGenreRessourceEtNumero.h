#pragma once
// Lists and sorted sets of (resource kind, number) pairs, as the group composition answers them. Both are plain
// values: copies share nothing once changed.
#include "data/values/Type_GenreRessource.h"
#include <cstdint>
#include <vector>

namespace kol {

// In insertion order, repeats allowed.
class TypeListeGenreRessourceEtNumero {
public:
  using TIterateurFwd = std::vector<TypeGenreRessourceEtNumero>::const_iterator;

  void Ajouter(const TypeGenreRessourceEtNumero& APaire) { FItems.push_back(APaire); }
  // Searched forward from ADebut (a negative start counts from the end); the bitwise complement of the count when
  // absent.
  int32_t IndiceDe(const TypeGenreRessourceEtNumero& APaire, int32_t ADebut = 0) const;
  bool Contient(const TypeGenreRessourceEtNumero& APaire) const { return IndiceDe(APaire) >= 0; }
  // A new list: this one followed by AAutre.
  TypeListeGenreRessourceEtNumero Concatener(const TypeListeGenreRessourceEtNumero& AAutre) const;
  TGenreRessourceEtNumeroDynArray VersTableau() const { return FItems; }
  void Vider() { FItems.clear(); }
  int32_t Count() const { return int32_t(FItems.size()); }
  const TypeGenreRessourceEtNumero& operator[](int32_t AIndice) const { return FItems.at(size_t(AIndice)); }
  TIterateurFwd begin() const { return FItems.begin(); }
  TIterateurFwd end() const { return FItems.end(); }

private:
  TGenreRessourceEtNumeroDynArray FItems;
};

// Ascending by kind then number, without repeats.
class TypeEnsembleGenreRessourceEtNumero {
public:
  using TIterateurFwd = std::vector<TypeGenreRessourceEtNumero>::const_iterator;

  // False when the pair was already there.
  bool Ajouter(const TypeGenreRessourceEtNumero& APaire);
  void AffecterTableau(const TGenreRessourceEtNumeroDynArray& APaires);
  bool Contient(const TypeGenreRessourceEtNumero& APaire) const;
  // The pairs present in both AUn and AAutre, into AResultat.
  static void Intersection(const TypeEnsembleGenreRessourceEtNumero& AUn,
                           const TypeEnsembleGenreRessourceEtNumero& AAutre,
                           TypeEnsembleGenreRessourceEtNumero& AResultat);
  TGenreRessourceEtNumeroDynArray VersTableau() const { return FItems; }
  void Vider() { FItems.clear(); }
  int32_t Count() const { return int32_t(FItems.size()); }
  const TypeGenreRessourceEtNumero& operator[](int32_t AIndice) const { return FItems.at(size_t(AIndice)); }
  TIterateurFwd begin() const { return FItems.begin(); }
  TIterateurFwd end() const { return FItems.end(); }

private:
  TGenreRessourceEtNumeroDynArray FItems;
};

} // namespace kol
