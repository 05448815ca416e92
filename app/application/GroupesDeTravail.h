#pragma once
// The work groups of the main window and the composition of displays, as the display engine will take them: a
// collection of keyed work groups and the pair of display kinds of a composition.
#include "core/object/Objet.h"
#include <QString>
#include <cstdint>
#include <vector>

namespace kol {

class TVHGroupesDeTravail;

class TVHGroupeDeTravail : public TObject {
  KOL_CLASSE(TVHGroupeDeTravail, TObject)
  TVHGroupeDeTravail(TVHGroupesDeTravail* ACollection, const QString& ACle) : FCollection(ACollection), FCle(ACle) {}
  const QString& Cle() const { return FCle; }
  TVHGroupesDeTravail* Collection() const { return FCollection; }

private:
  TVHGroupesDeTravail* FCollection;
  QString FCle;
};

class TVHGroupesDeTravail : public TObject {
  KOL_CLASSE(TVHGroupesDeTravail, TObject)
  explicit TVHGroupesDeTravail(TObject* AProprietaire) : FProprietaire(AProprietaire) {}
  TVHGroupesDeTravail(const TVHGroupesDeTravail&) = delete;
  TVHGroupesDeTravail& operator=(const TVHGroupesDeTravail&) = delete;
  // Creates the work groups; none at this level.
  virtual void Init() {}
  // A work group became the active one, from the user interface or by the program.
  virtual void OnActiverGroupeDeTravail(TVHGroupeDeTravail* AGroupe, bool ADepuisIHM, TObject* ADeclencheur);
  // Oldest first.
  int32_t Nombre() const { return int32_t(FGroupes.size()); }
  TVHGroupeDeTravail* Groupe(int32_t AIndice) const { return FGroupes[size_t(AIndice)].get(); }
  TVHGroupeDeTravail* GroupeDeCle(const QString& ACle) const;
  TObject* Proprietaire() const { return FProprietaire; }

protected:
  template <class G>
  G* Ajouter(const QString& ACle)
  {
    FGroupes.emplace_back(new G(this, ACle));
    return static_cast<G*>(FGroupes.back().get());
  }

private:
  TObject* FProprietaire;
  std::vector<Possede<TVHGroupeDeTravail>> FGroupes;
};

class TCompositionAffichageClientServeur : public TObject {
  KOL_CLASSE(TCompositionAffichageClientServeur, TObject)
  // The pair of display kinds packed in 16 bits: low byte the first kind, high byte the second.
  virtual uint16_t GenresAffichage() const;
  uint8_t PremierGenre = 0;
  uint8_t SecondGenre = 0;
};

} // namespace kol
