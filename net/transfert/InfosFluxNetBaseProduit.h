#pragma once
// The server's answer to a request for the published base: its text, and whether the data is a minimal stream to
// be rebuilt with the client's cached copy.
#include "net/files/InfosTransfert.h"

namespace kol {

class TInfosFluxNetBaseProduit : public TInfosFlux {
  KOL_SERIALISABLE(TInfosFluxNetBaseProduit, TInfosFlux)
  explicit TInfosFluxNetBaseProduit(bool liberationAutomatique = false) : TInfosFlux(liberationAutomatique) {}
  void Serialiser(IFormatter* formatter, TypeClasseFormatSerialisation format) override;
  void Deserialiser(IFormatter* formatter, TypeClasseFormatSerialisation format) override;

  QString Texte;
  bool FluxMinimal = false;
};

} // namespace kol
