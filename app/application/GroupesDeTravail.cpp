#include "app/application/GroupesDeTravail.h"

namespace kol {

void TVHGroupesDeTravail::OnActiverGroupeDeTravail(TVHGroupeDeTravail*, bool, TObject*) {}

TVHGroupeDeTravail* TVHGroupesDeTravail::GroupeDeCle(const QString& ACle) const
{
  for (const auto& g : FGroupes)
    if (g->Cle() == ACle) return g.get();
  return nullptr;
}

uint16_t TCompositionAffichageClientServeur::GenresAffichage() const
{
  return uint16_t(PremierGenre | (SecondGenre << 8));
}

} // namespace kol
