#pragma once
// Sorted maps from a Cardinal key to an object, with unique keys or several objects per key, optionally owning their
// objects and optionally keeping a second order by object for reverse lookups. Keys compare as unsigned numbers,
// objects by address.
#include "core/object/Objet.h"
#include <cstdint>
#include <functional>
#include <vector>

namespace kol {

class TAssociationCardinalObjet_BASE : public TObjetInterfacable {
  KOL_CLASSE(TAssociationCardinalObjet_BASE, TObjetInterfacable)
  // Answers True to stop the walk.
  using TCallback = std::function<bool(TObject* objet, uint32_t cle, TObject* associe, void* parametre)>;

  // An owning association always keeps its objects in the object order too, so that an object held under several
  // keys is released once, with its last couple; the object walk stays reserved to the associations that ask for it.
  TAssociationCardinalObjet_BASE(TObject* objetNul, bool clesUniques, bool proprietaire, bool ordreParObjet);
  ~TAssociationCardinalObjet_BASE() override;

  // The null object removes the key's couple. A replaced object is not released.
  void Associer(uint32_t cle, TObject* objet);
  TObject* Objet(uint32_t cle) const;
  // The null object removes every couple of the key. With unique keys, adding an object under a key that holds
  // another raises EListError.
  void AjouterOuRetirer(uint32_t cle, TObject* objet, bool ajouter);
  int32_t SupprimerCle(uint32_t cle);
  // False at the first key of the other held here by another object (unique keys), the couples before it taken.
  // Two owning associations cannot share their objects: EListError.
  bool Fusionner(TAssociationCardinalObjet_BASE& autre);
  bool PourChaque(void* parametre, const TCallback& callback, TObject* objet) const;
  int32_t NombreCles();
  int32_t NombreCouples() const { return int32_t(FOrdreCles.size()); }

  bool PremiereCle(uint32_t& cle);
  bool CleSuivante(uint32_t& cle);
  bool PremiereAssociation(uint32_t& cle, TObject*& objet);
  bool AssociationSuivante(uint32_t& cle, TObject*& objet);
  // Distinct objects by address (order by object kept).
  bool PremierObjet(TObject*& objet);
  bool ObjetSuivant(TObject*& objet);
  bool CleDeLObjet(TObject* objet, uint32_t& cle) const;
  bool PremierObjetDeLaCle(uint32_t cle, TObject*& objet);
  bool ObjetSuivantDeLaCle(uint32_t cle, TObject*& objet);
  void FinParcoursObjets();
  void FinParcoursCles();
  void Vider();

  TObject* ObjetNul() const { return FObjetNul; }
  bool ClesUniques() const { return FClesUniques; }
  bool Proprietaire() const { return FProprietaire; }
  bool OrdreParObjet() const { return FOrdreParObjet; }

protected:
  // Nothing here; the subclasses free the object.
  virtual void LibererObjet(TObject*& objet);

private:
  struct TCouple {
    uint32_t Cle;
    TObject* Objet;
  };
  const TCouple& CoupleCle(int32_t position) const { return FCouples[std::size_t(FOrdreCles[std::size_t(position)])]; }
  const TCouple& CoupleObjet(int32_t position) const
  {
    return FCouples[std::size_t(FOrdreObjets[std::size_t(position)])];
  }
  bool IndexObjets() const { return FOrdreParObjet || FProprietaire; }
  bool ChercherCle(uint32_t cle, int32_t& position) const;
  bool ChercherCouple(uint32_t cle, TObject* objet, int32_t& position) const;
  bool ChercherObjet(TObject* objet, int32_t& position) const;
  bool ChercherCoupleParObjet(TObject* objet, uint32_t cle, int32_t& position) const;
  void Inserer(uint32_t cle, TObject* objet, int32_t position);
  void SupprimerPosition(int32_t position);
  void RemplacerObjet(int32_t position, TObject* objet);
  void RetirerDesOrdres(int32_t position, int32_t& slot);
  void PlacerDansLesOrdres(int32_t slot);

  TObject* FObjetNul;
  bool FClesUniques, FProprietaire, FOrdreParObjet;
  std::vector<TCouple> FCouples;
  std::vector<int32_t> FLibres;
  std::vector<int32_t> FOrdreCles;
  std::vector<int32_t> FOrdreObjets;
  int32_t FCurseurCles = -1;
  int32_t FCurseurObjets = -1;
  int32_t FCurseurObjetsCle = -1;
};

// Unique keys; an owning one frees its objects.
class TAssociationCardinalObjet : public TAssociationCardinalObjet_BASE {
  KOL_CLASSE(TAssociationCardinalObjet, TAssociationCardinalObjet_BASE)
  TAssociationCardinalObjet(bool proprietaire, bool ordreParObjet)
      : TAssociationCardinalObjet_BASE(nullptr, true, proprietaire, ordreParObjet)
  {}
  ~TAssociationCardinalObjet() override { Vider(); }

protected:
  void LibererObjet(TObject*& objet) override;
};

// Several objects per key; an owning one frees its objects.
class TMultiAssociationCardinalObjet : public TAssociationCardinalObjet_BASE {
  KOL_CLASSE(TMultiAssociationCardinalObjet, TAssociationCardinalObjet_BASE)
  TMultiAssociationCardinalObjet(bool proprietaire, bool ordreParObjet)
      : TAssociationCardinalObjet_BASE(nullptr, false, proprietaire, ordreParObjet)
  {}
  ~TMultiAssociationCardinalObjet() override { Vider(); }

protected:
  void LibererObjet(TObject*& objet) override;
};

} // namespace kol
