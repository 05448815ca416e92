#include "app/application/GroupesDeTravailClientGraphique.h"

namespace kol {

namespace {
uint8_t g_genreDernierActive = 0;
}

uint8_t GenreDernierGroupeDeTravailActive()
{
  return g_genreDernierActive;
}

void SetGenreDernierGroupeDeTravailActive(uint8_t AGenre)
{
  g_genreDernierActive = AGenre;
}

void TGroupesDeTravailClientGraphique::Init()
{
  TVHGroupesDeTravail::Init();
  Ajouter<TGroupeDeTravailDonnees>(QStringLiteral("DONNEES"));
  Ajouter<TGroupeDeTravailCahierDeTextes>(QStringLiteral("CAHIERDETEXTES"));
  Ajouter<TGroupeDeTravailNotes>(QStringLiteral("NOTES"));
  Ajouter<TGroupeDeTravailCompetences>(QStringLiteral("COMPETENCES"));
  Ajouter<TGroupeDeTravailBulletins>(QStringLiteral("BULLETINS"));
  Ajouter<TGroupeDeTravailResultats>(QStringLiteral("RESULTATS"));
  Ajouter<TGroupeDeTravailAbsences>(QStringLiteral("ABSENCES"));
  Ajouter<TGroupeDeTravailSanctions>(QStringLiteral("SANCTIONS"));
  Ajouter<TGroupeDeTravailStages>(QStringLiteral("STAGES"));
  Ajouter<TGroupeDeTravailInternet>(QStringLiteral("INTERNET"));
  Ajouter<TGroupeDeTravailCourriers>(QStringLiteral("COURRIERS"));
  Ajouter<TGroupeDeTravailStatistiques>(QStringLiteral("STATISTIQUES"));
  Ajouter<TGroupeDeTravailConseilDeClasse>(QStringLiteral("CONSEILDECLASSE"));
  Ajouter<TGroupeDeTravailInfirmerie>(QStringLiteral("INFIRMERIE"));
}

void TGroupesDeTravailClientGraphique::OnActiverGroupeDeTravail(TVHGroupeDeTravail* AGroupe, bool ADepuisIHM,
                                                                TObject* ADeclencheur)
{
  TVHGroupesDeTravail::OnActiverGroupeDeTravail(AGroupe, ADepuisIHM, ADeclencheur);
  if (!ADepuisIHM) return;
  if (auto* g = dynamic_cast<TGroupeDeTravailClientGraphique*>(AGroupe)) g_genreDernierActive = g->Genre();
}

} // namespace kol
