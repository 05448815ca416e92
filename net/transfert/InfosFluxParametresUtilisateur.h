#pragma once
// The request for a user's parameters, also sent with an upload of them. It writes no byte of its base.
#include "net/files/InfosTransfert.h"
#include "net/transfert/GenreBaseDemandee.h"

namespace kol {

KOL_RS_DECLARER(InfosFluxParametresUtilisateur_RS_TransfertEnCours);

class TInfosFluxParametresUtilisateur : public TInfosFlux {
  KOL_SERIALISABLE(TInfosFluxParametresUtilisateur, TInfosFlux)
  explicit TInfosFluxParametresUtilisateur(bool liberationAutomatique = false) : TInfosFlux(liberationAutomatique) {}
  void Serialiser(IFormatter* formatter, TypeClasseFormatSerialisation format) override;
  // An enumeration value outside the type raises ERangeError "Erreur de lecture du flux".
  void Deserialiser(IFormatter* formatter, TypeClasseFormatSerialisation format) override;
  void GetLibelleTransfert(QString& libelle) override;

  // The connected person's login mode.
  uint8_t GenreUtilisateur = 0;
  uint32_t IdentUtilisateur = 0;
  uint32_t IdentUtilisateurEtendu = 0;
  TypeGenreBaseDemandee GenreBaseDemandee = TypeGenreBaseDemandee::GBD_Nul;
  QString IdentifiantBase;
};

} // namespace kol
