#include "app/client/InformationsConnexion.h"
#include "core/object/Sources.h"
#include <cmath>

namespace kol {

namespace {

// Fractional minutes between two moments, whichever comes first.
double Minutes(TDateTime a, TDateTime b)
{
  return std::abs(a.Valeur - b.Valeur) * 1440.0;
}

} // namespace

void TInformationsConnexion::SetConnecte(bool AValeur)
{
  if (!AValeur) {
    FConnecte = false;
    return;
  }
  FConnecte = true;
  FReconnexion = true;
  FHeureConnexion = Maintenant();
  FHeureDerniereActivite = FHeureConnexion;
}

void TInformationsConnexion::MarquerActivite()
{
  if (FConnecte) FHeureDerniereActivite = Maintenant();
}

bool TInformationsConnexion::PeutSeReconnecter(bool AStrict, double ADelai, double ADureeMax)
{
  if (!FConnecte) return false;
  const TDateTime maintenant = Maintenant();
  if (ADureeMax > 0 && Minutes(maintenant, FHeureConnexion) > ADureeMax) {
    SetConnecte(false);
    return false;
  }
  const double inactif = Minutes(maintenant, FHeureDerniereActivite);
  const double actif = Minutes(FHeureDerniereActivite, FHeureConnexion);
  if (actif > 0) {
    if (!AStrict && ADelai > 0 && inactif < ADelai) return false;
    if (AStrict && inactif < actif) return false;
  }
  return true;
}

} // namespace kol
