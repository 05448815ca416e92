#pragma once
// Article numbers associated with sets of weeks (the weeks in which each resource is concerned), with unique keys or
// several entries per key, and optionally a second order by domain. An entry whose domain is the default is never
// kept.
#include "core/object/Objet.h"
#include "core/serial/Domaine.h"
#include <cstdint>
#include <vector>

namespace kol {

class TypeListeNumerosEtDomaines;

// 0 for the same weeks; else the first week of 1 to 52 held by one domain only decides: -1 when a holds it.
int32_t ComparerDomaines(const TypeDomaine& a, const TypeDomaine& b);

class TAssociationCardinalDomaine_BASE : public TObjetInterfacable {
  KOL_CLASSE(TAssociationCardinalDomaine_BASE, TObjetInterfacable)
  TAssociationCardinalDomaine_BASE() : TAssociationCardinalDomaine_BASE(TypeDomaine{}, false, false, true) {}
  TAssociationCardinalDomaine_BASE(const TypeDomaine& AValeurParDefaut, bool AAvecIndexParValeur, bool ANotifierValeurs,
                                   bool AClesUniques);
  // Emptied first, with its notifications (a derived class has gone by then: only this class's hook is called).
  ~TAssociationCardinalDomaine_BASE() override;

  void Vider();
  // The default domain removes the key's entries. With several entries per key, a domain the key does not hold yet
  // is added beside the others.
  void AffecterDomaine(uint32_t ACle, const TypeDomaine& ADomaine);
  void AjouterAuDomaine(uint32_t ACle, const TypeDomaine& ADomaine);
  // The default when absent; with several entries, the first in key order.
  bool DomaineDe(uint32_t ACle, TypeDomaine& ADomaine) const;
  // Distinct keys.
  int32_t Nombre() const;
  bool PremiereCle(uint32_t& ACle);
  bool CleSuivante(uint32_t& ACle);
  // Distinct domains in domain order; only with the index by value.
  bool PremiereValeur(TypeDomaine& ADomaine);
  bool ValeurSuivante(TypeDomaine& ADomaine);
  void ListeNumerosEtDomaines(TypeListeNumerosEtDomaines& AListe) const;

  const TypeDomaine& ValeurParDefaut() const { return FValeurParDefaut; }
  bool ClesUniques() const { return FClesUniques; }
  bool AvecIndexParValeur() const { return FAvecIndexParValeur; }

protected:
  // Called when no entry holds the domain any more (NotifierValeurs).
  virtual void ValeurLiberee(const TypeDomaine& ADomaine);

private:
  struct TEntree {
    uint32_t Cle = 0;
    TypeDomaine Domaine;
  };
  int32_t ComparerCleDomaine(int32_t slot, uint32_t ACle, const TypeDomaine& ADomaine) const;
  int32_t ComparerDomaineCle(int32_t slot, const TypeDomaine& ADomaine, uint32_t ACle) const;
  // First position at or after the key (and domain when given).
  bool ChercherCle(uint32_t ACle, int32_t& APosition) const;
  bool ChercherCleDomaine(uint32_t ACle, const TypeDomaine& ADomaine, int32_t& APosition) const;
  int32_t PositionParValeur(const TypeDomaine& ADomaine, uint32_t ACle) const;
  bool DomaineEncoreTenu(const TypeDomaine& ADomaine) const;
  void Ajouter(int32_t APositionCle, uint32_t ACle, const TypeDomaine& ADomaine);
  void Retirer(int32_t APositionCle);
  bool EstDefaut(const TypeDomaine& d) const { return ComparerDomaines(d, FValeurParDefaut) == 0; }

  TypeDomaine FValeurParDefaut;
  bool FAvecIndexParValeur;
  bool FNotifierValeurs;
  bool FClesUniques;
  std::vector<TEntree> FEntrees;
  std::vector<int32_t> FTrous;
  std::vector<int32_t> FIndexParCle;
  std::vector<int32_t> FIndexParValeur;
  int32_t FParcoursCles = -1;
  int32_t FParcoursValeurs = -1;
};

class TAssociationCardinalDomaine : public TAssociationCardinalDomaine_BASE {
  KOL_CLASSE(TAssociationCardinalDomaine, TAssociationCardinalDomaine_BASE)
  using TAssociationCardinalDomaine_BASE::TAssociationCardinalDomaine_BASE;
};

} // namespace kol
