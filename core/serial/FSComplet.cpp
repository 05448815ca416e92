#include "core/serial/FSComplet.h"

namespace kol {

TypeClasseFormatSerialisation TFSComplet::Classe()
{
  static const TFSComplet format;
  return &format;
}

void TFSComplet::Serialiser(IInterface* objet, IFormatter* formatter) const
{
  if (auto i = Supports<IFSComplet>(objet)) i->Serialiser(formatter, this);
}

void TFSComplet::Deserialiser(IInterface* objet, IFormatter* formatter) const
{
  if (auto i = Supports<IFSComplet>(objet)) i->Deserialiser(formatter, this);
}

} // namespace kol
