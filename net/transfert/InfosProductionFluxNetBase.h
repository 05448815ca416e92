#pragma once
// The client's request for the published base: the fingerprints of its cached copy (empty without one) and the
// names of the tables kept apart.
#include "net/files/InfosTransfert.h"
#include <QByteArray>

namespace kol {

KOL_RS_DECLARER(InfosProductionFluxNetBase_RS_TransfertEnCours);

class TInfosProductionFluxNetBase : public TInfosFlux {
  KOL_SERIALISABLE(TInfosProductionFluxNetBase, TInfosFlux)
  explicit TInfosProductionFluxNetBase(bool liberationAutomatique = false) : TInfosFlux(liberationAutomatique) {}
  // The base byte, the fingerprints as a byte array, then the texts. A count the stream cannot hold is a read error.
  void Serialiser(IFormatter* formatter, TypeClasseFormatSerialisation format) override;
  void Deserialiser(IFormatter* formatter, TypeClasseFormatSerialisation format) override;
  void GetLibelleTransfert(QString& libelle) override;

  QByteArray Empreintes;
  QStringList Textes;
};

} // namespace kol
