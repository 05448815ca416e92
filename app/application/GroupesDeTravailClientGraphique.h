#pragma once
// The client's fourteen work groups, in their fixed order, and the composition of the parameter screens.
#include "app/application/GroupesDeTravail.h"

namespace kol {

// The kind of the work group last activated by the user (0 none).
uint8_t GenreDernierGroupeDeTravailActive();
void SetGenreDernierGroupeDeTravailActive(uint8_t AGenre);

class TGroupeDeTravailClientGraphique : public TVHGroupeDeTravail {
  KOL_CLASSE(TGroupeDeTravailClientGraphique, TVHGroupeDeTravail)
  TGroupeDeTravailClientGraphique(TVHGroupesDeTravail* ACollection, const QString& ACle, uint8_t AGenre)
      : TVHGroupeDeTravail(ACollection, ACle), FGenre(AGenre)
  {}
  uint8_t Genre() const { return FGenre; }

private:
  uint8_t FGenre;
};

#define KOL_GROUPE_DE_TRAVAIL(Nom, Genre)                                                                              \
  class Nom : public TGroupeDeTravailClientGraphique {                                                                 \
    KOL_CLASSE(Nom, TGroupeDeTravailClientGraphique)                                                                   \
    Nom(TVHGroupesDeTravail* ACollection, const QString& ACle)                                                         \
        : TGroupeDeTravailClientGraphique(ACollection, ACle, Genre)                                                    \
    {}                                                                                                                 \
  };

KOL_GROUPE_DE_TRAVAIL(TGroupeDeTravailDonnees, 1)
KOL_GROUPE_DE_TRAVAIL(TGroupeDeTravailCahierDeTextes, 2)
KOL_GROUPE_DE_TRAVAIL(TGroupeDeTravailNotes, 3)
KOL_GROUPE_DE_TRAVAIL(TGroupeDeTravailBulletins, 4)
KOL_GROUPE_DE_TRAVAIL(TGroupeDeTravailResultats, 5)
KOL_GROUPE_DE_TRAVAIL(TGroupeDeTravailAbsences, 6)
KOL_GROUPE_DE_TRAVAIL(TGroupeDeTravailSanctions, 7)
KOL_GROUPE_DE_TRAVAIL(TGroupeDeTravailStages, 8)
KOL_GROUPE_DE_TRAVAIL(TGroupeDeTravailInternet, 9)
KOL_GROUPE_DE_TRAVAIL(TGroupeDeTravailCourriers, 10)
KOL_GROUPE_DE_TRAVAIL(TGroupeDeTravailStatistiques, 11)
KOL_GROUPE_DE_TRAVAIL(TGroupeDeTravailInfirmerie, 12)
KOL_GROUPE_DE_TRAVAIL(TGroupeDeTravailConseilDeClasse, 13)
KOL_GROUPE_DE_TRAVAIL(TGroupeDeTravailCompetences, 14)
#undef KOL_GROUPE_DE_TRAVAIL

class TGroupesDeTravailClientGraphique : public TVHGroupesDeTravail {
  KOL_CLASSE(TGroupesDeTravailClientGraphique, TVHGroupesDeTravail)
  using TVHGroupesDeTravail::TVHGroupesDeTravail;
  void Init() override;
  // From the user interface only, the activated group's kind becomes the last activated one.
  void OnActiverGroupeDeTravail(TVHGroupeDeTravail* AGroupe, bool ADepuisIHM, TObject* ADeclencheur) override;
};

class TCompositionAffichageParametre : public TCompositionAffichageClientServeur {
  KOL_CLASSE(TCompositionAffichageParametre, TCompositionAffichageClientServeur)
  // Both kinds 5: 1285.
  uint16_t GenresAffichage() const override { return 1285; }
};

} // namespace kol
