#include "core/serial/FSModeRequete.h"

namespace kol {

TypeClasseFormatSerialisation TFSModeRequete::Classe()
{
  static const TFSModeRequete format;
  return &format;
}

void TFSModeRequete::Serialiser(IInterface* objet, IFormatter* formatter) const
{
  if (auto i = Supports<IFSModeRequete>(objet))
    i->SerialiserRequete(formatter, this);
  else
    TFSComplet::Serialiser(objet, formatter);
}

void TFSModeRequete::Deserialiser(IInterface* objet, IFormatter* formatter) const
{
  if (auto i = Supports<IFSModeRequete>(objet))
    i->DeserialiserRequete(formatter, this);
  else
    TFSComplet::Deserialiser(objet, formatter);
}

} // namespace kol
