#pragma once
// The timed information box through which the transports report socket errors, and the message box that shows
// the server's messages. Both go through replaceable handlers; with no screens yet, the default ones record the
// message instead of showing it.
#include <QString>
#include <cstdint>
#include <functional>
#include <vector>

namespace kol {

enum class TGenreBoiteMessage : uint8_t {
  gbmInformation = 0,
  gbmConfirmation = 1,
  gbmBoite = 2,
  gbmInformationOK = 3,
  gbmMrFiche = 4,
};

// A set of buttons, one bit each.
enum TBoutonMessage : uint8_t {
  bmOui = 0,
  bmNon = 1,
  bmAnnuler = 2,
  bmValider = 3,
  bmReessayer = 4,
  bmOuiPourTous = 6,
  bmNonPourTous = 7,
};
using TBoutonsMessage = uint8_t;
constexpr TBoutonsMessage BoutonsMessage(std::initializer_list<TBoutonMessage> boutons)
{
  TBoutonsMessage r = 0;
  for (TBoutonMessage b : boutons) r = TBoutonsMessage(r | (1u << b));
  return r;
}

using TGestionnaireMessageTemporise =
    std::function<void(const QString& aMessage, const QString& aTitre, uint32_t aDelai, TGenreBoiteMessage aGenre,
                       TBoutonsMessage aBoutons, int32_t aReserve, bool aAttendre)>;

// Empty at start; the default is installed on first use.
extern TGestionnaireMessageTemporise GestionnaireMessageTemporise;

void AfficherMessageTemporise(const QString& aMessage, const QString& aTitre, uint32_t aDelai,
                              TGenreBoiteMessage aGenre, TBoutonsMessage aBoutons, int32_t aReserve = 0,
                              bool aAttendre = true);

struct TMessageTemporise {
  QString Message;
  QString Titre;
  uint32_t Delai = 0;
  TGenreBoiteMessage Genre = TGenreBoiteMessage::gbmInformation;
  TBoutonsMessage Boutons = 0;
};

// The default handler without screens: the messages are kept, in order, for whoever looks.
void AfficherMessageTemporiseParDefaut(const QString& aMessage, const QString& aTitre, uint32_t aDelai,
                                       TGenreBoiteMessage aGenre, TBoutonsMessage aBoutons, int32_t aReserve,
                                       bool aAttendre);
std::vector<TMessageTemporise>& MessagesTemporisesAffiches();

// The message box: the button chosen.
using TGestionnaireMessageAvecDelai =
    std::function<TBoutonMessage(TGenreBoiteMessage aGenre, const QString& aMessage, const QString& aTitre,
                                 TBoutonsMessage aBoutons, uint32_t aDelai)>;

// Empty at start; the default is installed on first use.
extern TGestionnaireMessageAvecDelai GestionnaireMessageAvecDelai;

TBoutonMessage AfficherMessageAvecDelai(TGenreBoiteMessage aGenre, const QString& aMessage, const QString& aTitre,
                                        TBoutonsMessage aBoutons, uint32_t aDelai = 0);

// The default handler without screens: the message is kept as a timed one would be, and the first button of the
// set is the answer.
TBoutonMessage AfficherMessageAvecDelaiParDefaut(TGenreBoiteMessage aGenre, const QString& aMessage,
                                                 const QString& aTitre, TBoutonsMessage aBoutons, uint32_t aDelai);
std::vector<TMessageTemporise>& MessagesAvecDelaiAffiches();

} // namespace kol
