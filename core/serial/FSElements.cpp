#include "core/serial/FSElements.h"

namespace kol {

TypeClasseFormatSerialisation TFSElements::Classe()
{
  static const TFSElements format;
  return &format;
}

void TFSElements::Serialiser(IInterface* objet, IFormatter* formatter) const
{
  if (auto i = Supports<IFSElements>(objet))
    i->SerialiserElements(formatter, this);
  else
    TFSComplet::Serialiser(objet, formatter);
}

void TFSElements::Deserialiser(IInterface* objet, IFormatter* formatter) const
{
  if (auto i = Supports<IFSElements>(objet))
    i->DeserialiserElements(formatter, this);
  else
    TFSComplet::Deserialiser(objet, formatter);
}

} // namespace kol
