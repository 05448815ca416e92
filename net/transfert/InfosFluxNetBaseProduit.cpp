#include "net/transfert/InfosFluxNetBaseProduit.h"
#include "core/serial/Formatter.h"

namespace kol {

void TInfosFluxNetBaseProduit::Serialiser(IFormatter* formatter, TypeClasseFormatSerialisation format)
{
  TInfosFlux::Serialiser(formatter, format);
  formatter->Write(Texte);
  formatter->Write(FluxMinimal);
}

void TInfosFluxNetBaseProduit::Deserialiser(IFormatter* formatter, TypeClasseFormatSerialisation format)
{
  TInfosFlux::Deserialiser(formatter, format);
  if (formatter->Read(Texte) >= 0) formatter->Read(FluxMinimal);
}

} // namespace kol
