#include "data/values/Type_ListeGenreRessourceEtNumero.h"
#include <algorithm>

namespace kol {

int32_t TypeListeGenreRessourceEtNumero::IndiceDe(const TypeGenreRessourceEtNumero& APaire, int32_t ADebut) const
{
  const int32_t nombre = Count();
  int32_t i = ADebut < 0 ? std::max(nombre + ADebut, 0) : ADebut;
  for (; i < nombre; ++i)
    if (EstEgal(FItems[size_t(i)], APaire)) return i;
  return ~nombre;
}

TypeListeGenreRessourceEtNumero
TypeListeGenreRessourceEtNumero::Concatener(const TypeListeGenreRessourceEtNumero& AAutre) const
{
  TypeListeGenreRessourceEtNumero r;
  r.FItems.reserve(FItems.size() + AAutre.FItems.size());
  r.FItems = FItems;
  r.FItems.insert(r.FItems.end(), AAutre.FItems.begin(), AAutre.FItems.end());
  return r;
}

bool TypeEnsembleGenreRessourceEtNumero::Ajouter(const TypeGenreRessourceEtNumero& APaire)
{
  // pairs mostly come in order: one above the last is appended without a search
  if (FItems.empty() || EstInferieur(FItems.back(), APaire)) {
    FItems.push_back(APaire);
    return true;
  }
  const auto place = std::lower_bound(FItems.begin(), FItems.end(), APaire, EstInferieur);
  if (place != FItems.end() && EstEgal(*place, APaire)) return false;
  FItems.insert(place, APaire);
  return true;
}

void TypeEnsembleGenreRessourceEtNumero::AffecterTableau(const TGenreRessourceEtNumeroDynArray& APaires)
{
  FItems.clear();
  FItems.reserve(APaires.size());
  for (const TypeGenreRessourceEtNumero& p : APaires) Ajouter(p);
}

bool TypeEnsembleGenreRessourceEtNumero::Contient(const TypeGenreRessourceEtNumero& APaire) const
{
  return std::binary_search(FItems.begin(), FItems.end(), APaire, EstInferieur);
}

void TypeEnsembleGenreRessourceEtNumero::Intersection(const TypeEnsembleGenreRessourceEtNumero& AUn,
                                                      const TypeEnsembleGenreRessourceEtNumero& AAutre,
                                                      TypeEnsembleGenreRessourceEtNumero& AResultat)
{
  TGenreRessourceEtNumeroDynArray r;
  std::set_intersection(AUn.FItems.begin(), AUn.FItems.end(), AAutre.FItems.begin(), AAutre.FItems.end(),
                        std::back_inserter(r), EstInferieur);
  AResultat.FItems = std::move(r);
}

} // namespace kol
