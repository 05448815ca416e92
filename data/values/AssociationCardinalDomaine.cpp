#include "data/values/AssociationCardinalDomaine.h"
#include "data/values/TypesParcours.h"
#include <algorithm>

namespace kol {

int32_t ComparerDomaines(const TypeDomaine& a, const TypeDomaine& b)
{
  if (a.Semaines() == b.Semaines()) return 0;
  for (int32_t s = 1; s <= TypeDomaine::NombreSemainesMax; ++s) {
    const bool dansA = a.Contient(s), dansB = b.Contient(s);
    if (dansA != dansB) return dansA ? -1 : 1;
  }
  return 0;
}

TAssociationCardinalDomaine_BASE::TAssociationCardinalDomaine_BASE(const TypeDomaine& AValeurParDefaut,
                                                                   bool AAvecIndexParValeur, bool ANotifierValeurs,
                                                                   bool AClesUniques)
    : FValeurParDefaut(AValeurParDefaut), FAvecIndexParValeur(AAvecIndexParValeur), FNotifierValeurs(ANotifierValeurs),
      FClesUniques(AClesUniques)
{}

TAssociationCardinalDomaine_BASE::~TAssociationCardinalDomaine_BASE()
{
  Vider();
}

void TAssociationCardinalDomaine_BASE::ValeurLiberee(const TypeDomaine&) {}

int32_t TAssociationCardinalDomaine_BASE::ComparerCleDomaine(int32_t slot, uint32_t ACle,
                                                             const TypeDomaine& ADomaine) const
{
  const TEntree& e = FEntrees[std::size_t(slot)];
  if (e.Cle != ACle) return e.Cle < ACle ? -1 : 1;
  return ComparerDomaines(e.Domaine, ADomaine);
}

int32_t TAssociationCardinalDomaine_BASE::ComparerDomaineCle(int32_t slot, const TypeDomaine& ADomaine,
                                                             uint32_t ACle) const
{
  const TEntree& e = FEntrees[std::size_t(slot)];
  const int32_t c = ComparerDomaines(e.Domaine, ADomaine);
  if (c != 0) return c;
  return e.Cle == ACle ? 0 : (e.Cle < ACle ? -1 : 1);
}

bool TAssociationCardinalDomaine_BASE::ChercherCle(uint32_t ACle, int32_t& APosition) const
{
  const auto it = std::partition_point(FIndexParCle.begin(), FIndexParCle.end(),
                                       [&](int32_t s) { return FEntrees[std::size_t(s)].Cle < ACle; });
  APosition = int32_t(it - FIndexParCle.begin());
  return it != FIndexParCle.end() && FEntrees[std::size_t(*it)].Cle == ACle;
}

bool TAssociationCardinalDomaine_BASE::ChercherCleDomaine(uint32_t ACle, const TypeDomaine& ADomaine,
                                                          int32_t& APosition) const
{
  const auto it = std::partition_point(FIndexParCle.begin(), FIndexParCle.end(),
                                       [&](int32_t s) { return ComparerCleDomaine(s, ACle, ADomaine) < 0; });
  APosition = int32_t(it - FIndexParCle.begin());
  return it != FIndexParCle.end() && ComparerCleDomaine(*it, ACle, ADomaine) == 0;
}

int32_t TAssociationCardinalDomaine_BASE::PositionParValeur(const TypeDomaine& ADomaine, uint32_t ACle) const
{
  const auto it = std::partition_point(FIndexParValeur.begin(), FIndexParValeur.end(),
                                       [&](int32_t s) { return ComparerDomaineCle(s, ADomaine, ACle) < 0; });
  return int32_t(it - FIndexParValeur.begin());
}

bool TAssociationCardinalDomaine_BASE::DomaineEncoreTenu(const TypeDomaine& ADomaine) const
{
  return std::any_of(FIndexParCle.begin(), FIndexParCle.end(),
                     [&](int32_t s) { return ComparerDomaines(FEntrees[std::size_t(s)].Domaine, ADomaine) == 0; });
}

void TAssociationCardinalDomaine_BASE::Ajouter(int32_t APositionCle, uint32_t ACle, const TypeDomaine& ADomaine)
{
  int32_t slot = 0;
  if (FTrous.empty()) {
    slot = int32_t(FEntrees.size());
    FEntrees.push_back(TEntree{ACle, ADomaine});
  } else {
    slot = FTrous.back();
    FTrous.pop_back();
    FEntrees[std::size_t(slot)] = TEntree{ACle, ADomaine};
  }
  FIndexParCle.insert(FIndexParCle.begin() + APositionCle, slot);
  if (FAvecIndexParValeur) FIndexParValeur.insert(FIndexParValeur.begin() + PositionParValeur(ADomaine, ACle), slot);
}

void TAssociationCardinalDomaine_BASE::Retirer(int32_t APositionCle)
{
  const int32_t slot = FIndexParCle[std::size_t(APositionCle)];
  TEntree& e = FEntrees[std::size_t(slot)];
  if (FAvecIndexParValeur) {
    const auto it = std::find(FIndexParValeur.begin(), FIndexParValeur.end(), slot);
    if (it != FIndexParValeur.end()) FIndexParValeur.erase(it);
  }
  FIndexParCle.erase(FIndexParCle.begin() + APositionCle);
  const TypeDomaine retire = e.Domaine;
  e.Domaine = FValeurParDefaut;
  FTrous.push_back(slot);
  if (FNotifierValeurs && !EstDefaut(retire) && !DomaineEncoreTenu(retire)) ValeurLiberee(retire);
}

void TAssociationCardinalDomaine_BASE::Vider()
{
  if (FNotifierValeurs) {
    std::vector<TypeDomaine> distincts;
    for (int32_t s : FIndexParCle) {
      const TypeDomaine& d = FEntrees[std::size_t(s)].Domaine;
      if (EstDefaut(d)) continue;
      if (std::none_of(distincts.begin(), distincts.end(),
                       [&](const TypeDomaine& x) { return ComparerDomaines(x, d) == 0; }))
        distincts.push_back(d);
    }
    for (const TypeDomaine& d : distincts) ValeurLiberee(d);
  }
  FEntrees.clear();
  FTrous.clear();
  FIndexParCle.clear();
  FIndexParValeur.clear();
  FParcoursCles = -1;
  FParcoursValeurs = -1;
}

void TAssociationCardinalDomaine_BASE::AffecterDomaine(uint32_t ACle, const TypeDomaine& ADomaine)
{
  int32_t p = 0;
  if (EstDefaut(ADomaine)) {
    while (ChercherCle(ACle, p)) Retirer(p);
    return;
  }
  if (!FClesUniques) {
    if (!ChercherCleDomaine(ACle, ADomaine, p)) Ajouter(p, ACle, ADomaine);
    return;
  }
  if (!ChercherCle(ACle, p)) {
    Ajouter(p, ACle, ADomaine);
    return;
  }
  const int32_t slot = FIndexParCle[std::size_t(p)];
  if (ComparerDomaines(FEntrees[std::size_t(slot)].Domaine, ADomaine) == 0) return;
  // Taken out and put back, so that the value order and the notification see the change.
  Retirer(p);
  ChercherCle(ACle, p);
  Ajouter(p, ACle, ADomaine);
}

void TAssociationCardinalDomaine_BASE::AjouterAuDomaine(uint32_t ACle, const TypeDomaine& ADomaine)
{
  TypeDomaine d;
  DomaineDe(ACle, d);
  AffecterDomaine(ACle,
                  TypeDomaine::DepuisSemaines((d.Semaines() | ADomaine.Semaines()) & TypeDomaine::MasqueSemaines));
}

bool TAssociationCardinalDomaine_BASE::DomaineDe(uint32_t ACle, TypeDomaine& ADomaine) const
{
  int32_t p = 0;
  if (!ChercherCle(ACle, p)) {
    ADomaine = FValeurParDefaut;
    return false;
  }
  ADomaine = FEntrees[std::size_t(FIndexParCle[std::size_t(p)])].Domaine;
  return true;
}

int32_t TAssociationCardinalDomaine_BASE::Nombre() const
{
  if (FClesUniques) return int32_t(FIndexParCle.size());
  int32_t n = 0;
  for (std::size_t i = 0; i < FIndexParCle.size(); ++i)
    if (i == 0 || FEntrees[std::size_t(FIndexParCle[i])].Cle != FEntrees[std::size_t(FIndexParCle[i - 1])].Cle) ++n;
  return n;
}

bool TAssociationCardinalDomaine_BASE::PremiereCle(uint32_t& ACle)
{
  FParcoursCles = -1;
  if (FIndexParCle.empty()) return false;
  FParcoursCles = 0;
  ACle = FEntrees[std::size_t(FIndexParCle[0])].Cle;
  return true;
}

bool TAssociationCardinalDomaine_BASE::CleSuivante(uint32_t& ACle)
{
  if (FParcoursCles < 0) return false;
  const uint32_t courante = FEntrees[std::size_t(FIndexParCle[std::size_t(FParcoursCles)])].Cle;
  int32_t i = FParcoursCles + 1;
  while (i < int32_t(FIndexParCle.size()) && FEntrees[std::size_t(FIndexParCle[std::size_t(i)])].Cle == courante) ++i;
  if (i >= int32_t(FIndexParCle.size())) {
    FParcoursCles = -1;
    return false;
  }
  FParcoursCles = i;
  ACle = FEntrees[std::size_t(FIndexParCle[std::size_t(i)])].Cle;
  return true;
}

bool TAssociationCardinalDomaine_BASE::PremiereValeur(TypeDomaine& ADomaine)
{
  FParcoursValeurs = -1;
  if (FIndexParValeur.empty()) return false;
  FParcoursValeurs = 0;
  ADomaine = FEntrees[std::size_t(FIndexParValeur[0])].Domaine;
  return true;
}

bool TAssociationCardinalDomaine_BASE::ValeurSuivante(TypeDomaine& ADomaine)
{
  if (FParcoursValeurs < 0) return false;
  const TypeDomaine courant = FEntrees[std::size_t(FIndexParValeur[std::size_t(FParcoursValeurs)])].Domaine;
  int32_t i = FParcoursValeurs + 1;
  while (i < int32_t(FIndexParValeur.size()) &&
         ComparerDomaines(FEntrees[std::size_t(FIndexParValeur[std::size_t(i)])].Domaine, courant) == 0)
    ++i;
  if (i >= int32_t(FIndexParValeur.size())) {
    FParcoursValeurs = -1;
    return false;
  }
  FParcoursValeurs = i;
  ADomaine = FEntrees[std::size_t(FIndexParValeur[std::size_t(i)])].Domaine;
  return true;
}

void TAssociationCardinalDomaine_BASE::ListeNumerosEtDomaines(TypeListeNumerosEtDomaines& AListe) const
{
  AListe.Vider();
  for (int32_t s : FIndexParCle) AListe.Ajouter(FEntrees[std::size_t(s)].Cle, FEntrees[std::size_t(s)].Domaine, 0);
}

} // namespace kol
