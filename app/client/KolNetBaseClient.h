#pragma once
// The client's net base of a base opened from the server, and its work session. Closing a published base or a
// previous year's one sends the user's parameters of that base back to the server.
#include "app/client/KolNetBasesUtilisateur.h"
#include "net/remote/NetSessionDeTravail.h"
#include "net/transfert/GenreBaseDemandee.h"
#include <QStringList>
#include <memory>

namespace kol {

class TNotifiableKOL_ClientLourd;

// Starts only while the client link has a base or an exchange under way.
class TKolSessionDeTravailClient : public TKolSessionDeTravail {
  KOL_CLASSE(TKolSessionDeTravailClient, TKolSessionDeTravail)
  using TKolSessionDeTravail::TKolSessionDeTravail;
  bool PeutDemarrer() override;
};

class TKolNetBaseClient : public TKolNetBasesUtilisateur {
  KOL_CLASSE(TKolNetBaseClient, TKolNetBasesUtilisateur)
  using TKolNetBasesUtilisateur::TKolNetBasesUtilisateur;
  ~TKolNetBaseClient() override;

  // The tables the server keeps apart from a base sent to a person of that login mode (ML_*).
  static QStringList NomsTablesAPart(uint8_t AModeDeLogin);

  // A loaded base of the published or previous-year kind first sends the user's parameters through the client's
  // stream-transfer manager, for the connected user; the base closes whether that succeeds or not, and a failure
  // then reaches the caller.
  void Fermer(bool ASauverParametresUtilisateur, int32_t AGenreUtilisateur, IProgressionNetBase* AProgression,
              uint32_t AIdentUtilisateur) override;

  // Read, the base of number 0 links the current teacher.
  void ApresLecture(IProgressionNetBase* AProgression, IPtr<IResultat>& AErreur) override;
  // For the base of number 0: the current teacher's article is the one of its ident in the teachers table, none
  // without an ident or without a teachers table.
  void LierProfesseurCourant();
  // The connected person changed: the base of number 0, when it is a loaded client base, links the new teacher;
  // without one, there is no article.
  static void LierProfesseurCourantBase0();

  // Follows the base's own events (the instanciator does it when it makes the base); once only.
  void AbonnerEvenementsNetBase();
  // The base of number 0, live, has its listener subscribed, and unsubscribed otherwise; read data get a fresh
  // checker of the school base; a base of number 0 read through sets its listener's criteria anew.
  void SurEvenementNetBase(TNetBase* ANetBase, TypeEvenementNetBase AEvenement);
  // What converts a base file whose appended commands this version does not replay.
  const IPtr<IGestionnaireConversion>& Compactage() const { return FGestionnaireConversion; }

  // Made when the base first becomes live.
  std::unique_ptr<TNotifiableKOL_ClientLourd> Notifiable;
  TypeGenreBaseDemandee GenreBase = TypeGenreBaseDemandee::GBD_Nul;
  // Whether the base goes without a name; its title is the net base's display name.
  bool SansNom = false;

private:
  void EnvoyerParametresUtilisateur();

  bool FAbonneEvenements = false;
};

} // namespace kol
