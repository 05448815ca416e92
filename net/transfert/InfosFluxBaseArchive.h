#pragma once
// Archived bases and backups: the request for one and the server's answer.
#include "net/files/InfosTransfert.h"
#include "net/transfert/GenreBaseDemandee.h"

namespace kol {

KOL_RS_DECLARER(InfosFluxBaseArchive_RS_TransfertEnCours);

class TInfosProductionFluxBaseArchivee : public TInfosFlux {
  KOL_SERIALISABLE(TInfosProductionFluxBaseArchivee, TInfosFlux)
  explicit TInfosProductionFluxBaseArchivee(bool liberationAutomatique = false) : TInfosFlux(liberationAutomatique) {}
  void Serialiser(IFormatter* formatter, TypeClasseFormatSerialisation format) override;
  // An enumeration value outside the type raises ERangeError "Erreur de lecture du flux".
  void Deserialiser(IFormatter* formatter, TypeClasseFormatSerialisation format) override;
  void GetLibelleTransfert(QString& libelle) override;

  QString IdentifiantBase;
  TypeGenreBaseDemandee GenreBaseDemandee = TypeGenreBaseDemandee::GBD_Nul;
};

class TInfosFluxBaseArchiveProduit : public TInfosFlux {
  KOL_SERIALISABLE(TInfosFluxBaseArchiveProduit, TInfosFlux)
  explicit TInfosFluxBaseArchiveProduit(bool liberationAutomatique = false) : TInfosFlux(liberationAutomatique) {}
  void Serialiser(IFormatter* formatter, TypeClasseFormatSerialisation format) override;
  void Deserialiser(IFormatter* formatter, TypeClasseFormatSerialisation format) override;

  QString NomBase;
  // The date of the archive or backup, as the title shows it.
  QString Libelle;
};

} // namespace kol
