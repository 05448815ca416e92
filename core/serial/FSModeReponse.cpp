#include "core/serial/FSModeReponse.h"

namespace kol {

TypeClasseFormatSerialisation TFSModeReponse::Classe()
{
  static const TFSModeReponse format;
  return &format;
}

void TFSModeReponse::Serialiser(IInterface* objet, IFormatter* formatter) const
{
  if (auto i = Supports<IFSModeReponse>(objet))
    i->SerialiserReponse(formatter, this);
  else
    TFSComplet::Serialiser(objet, formatter);
}

void TFSModeReponse::Deserialiser(IInterface* objet, IFormatter* formatter) const
{
  if (auto i = Supports<IFSModeReponse>(objet))
    i->DeserialiserReponse(formatter, this);
  else
    TFSComplet::Deserialiser(objet, formatter);
}

} // namespace kol
