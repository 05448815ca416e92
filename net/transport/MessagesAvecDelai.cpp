#include "net/transport/MessagesAvecDelai.h"

namespace kol {

TGestionnaireMessageTemporise GestionnaireMessageTemporise;

std::vector<TMessageTemporise>& MessagesTemporisesAffiches()
{
  static std::vector<TMessageTemporise> messages;
  return messages;
}

void AfficherMessageTemporiseParDefaut(const QString& aMessage, const QString& aTitre, uint32_t aDelai,
                                       TGenreBoiteMessage aGenre, TBoutonsMessage aBoutons, int32_t, bool)
{
  MessagesTemporisesAffiches().push_back({aMessage, aTitre, aDelai, aGenre, aBoutons});
}

void AfficherMessageTemporise(const QString& aMessage, const QString& aTitre, uint32_t aDelai,
                              TGenreBoiteMessage aGenre, TBoutonsMessage aBoutons, int32_t aReserve, bool aAttendre)
{
  if (!GestionnaireMessageTemporise) GestionnaireMessageTemporise = &AfficherMessageTemporiseParDefaut;
  GestionnaireMessageTemporise(aMessage, aTitre, aDelai, aGenre, aBoutons, aReserve, aAttendre);
}

} // namespace kol
