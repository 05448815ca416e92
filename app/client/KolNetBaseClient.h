#pragma once
// The client's net base of a base opened from the server, and its work session. Closing a published base or a
// previous year's one sends the user's parameters of that base back to the server.
#include "app/client/KolNetBasesUtilisateur.h"
#include "net/remote/NetSessionDeTravail.h"
#include "net/transfert/GenreBaseDemandee.h"
#include <QStringList>

namespace kol {

// Starts only while the client link has a base or an exchange under way.
class TKolSessionDeTravailClient : public TKolSessionDeTravail {
  KOL_CLASSE(TKolSessionDeTravailClient, TKolSessionDeTravail)
  using TKolSessionDeTravail::TKolSessionDeTravail;
  bool PeutDemarrer() override;
};

class TKolNetBaseClient : public TKolNetBasesUtilisateur {
  KOL_CLASSE(TKolNetBaseClient, TKolNetBasesUtilisateur)
  using TKolNetBasesUtilisateur::TKolNetBasesUtilisateur;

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

  TypeGenreBaseDemandee GenreBase = TypeGenreBaseDemandee::GBD_Nul;
  // Whether the base goes without a name; its title is the net base's display name.
  bool SansNom = false;

private:
  void EnvoyerParametresUtilisateur();
};

} // namespace kol
