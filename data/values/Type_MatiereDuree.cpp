#include "data/values/Type_MatiereDuree.h"

namespace kol {

void TListeMatiereDureeParRessource::AjouterUneMatiereAUneRessource(uint32_t ANumeroRessource, uint32_t ANumeroMatiere,
                                                                    TypeDuree ADuree)
{
  TDicMatiereDuree& matieres = FListeRessources[ANumeroRessource];
  const auto [it, nouvelle] = matieres.try_emplace(ANumeroMatiere, ADuree);
  if (!nouvelle) TypeDuree::Ajouter(it->second, ADuree);
}

std::vector<uint32_t> TListeMatiereDureeParRessource::NumerosRessource() const
{
  std::vector<uint32_t> r;
  r.reserve(FListeRessources.size());
  for (const auto& [ressource, matieres] : FListeRessources) r.push_back(ressource);
  return r;
}

std::vector<uint32_t> TListeMatiereDureeParRessource::NumerosMatieresDeRessource(uint32_t ANumeroRessource) const
{
  std::vector<uint32_t> r;
  const auto it = FListeRessources.find(ANumeroRessource);
  if (it == FListeRessources.end()) return r;
  r.reserve(it->second.size());
  for (const auto& [matiere, duree] : it->second) r.push_back(matiere);
  return r;
}

TypeDuree TListeMatiereDureeParRessource::DureePourLaRessourceEtLaMatiere(uint32_t ANumeroRessource,
                                                                          uint32_t ANumeroMatiere) const
{
  const auto it = FListeRessources.find(ANumeroRessource);
  if (it == FListeRessources.end()) return {};
  const auto m = it->second.find(ANumeroMatiere);
  return m == it->second.end() ? TypeDuree{} : m->second;
}

TypeDuree TListeMatiereDureeParRessource::DureePourLaRessource(uint32_t ANumeroRessource) const
{
  TypeDuree total;
  const auto it = FListeRessources.find(ANumeroRessource);
  if (it != FListeRessources.end())
    for (const auto& [matiere, duree] : it->second) TypeDuree::Ajouter(total, duree);
  return total;
}

uint32_t TListeMatiereDureeParRessource::MatiereMaxDureeDeRessource(uint32_t ANumeroRessource) const
{
  uint32_t meilleure = 0;
  TypeDuree max;
  const auto it = FListeRessources.find(ANumeroRessource);
  if (it == FListeRessources.end()) return 0;
  for (const auto& [matiere, duree] : it->second)
    if (duree > max) {
      max = duree;
      meilleure = matiere;
    }
  return meilleure;
}

} // namespace kol
