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

TGestionnaireMessageAvecDelai GestionnaireMessageAvecDelai;

std::vector<TMessageTemporise>& MessagesAvecDelaiAffiches()
{
  static std::vector<TMessageTemporise> messages;
  return messages;
}

TBoutonMessage AfficherMessageAvecDelaiParDefaut(TGenreBoiteMessage aGenre, const QString& aMessage,
                                                 const QString& aTitre, TBoutonsMessage aBoutons, uint32_t aDelai)
{
  MessagesAvecDelaiAffiches().push_back({aMessage, aTitre, aDelai, aGenre, aBoutons});
  for (uint8_t b = 0; b < 8; ++b)
    if (aBoutons & (1u << b)) return TBoutonMessage(b);
  return bmValider;
}

TBoutonMessage AfficherMessageAvecDelai(TGenreBoiteMessage aGenre, const QString& aMessage, const QString& aTitre,
                                        TBoutonsMessage aBoutons, uint32_t aDelai)
{
  if (!GestionnaireMessageAvecDelai) GestionnaireMessageAvecDelai = &AfficherMessageAvecDelaiParDefaut;
  return GestionnaireMessageAvecDelai(aGenre, aMessage, aTitre, aBoutons, aDelai);
}

} // namespace kol
