#include "core/serial/FSTraceInfoInvocation.h"

namespace kol {

TypeClasseFormatSerialisation TFSTraceInfoInvocation::Classe()
{
  static const TFSTraceInfoInvocation format;
  return &format;
}

void TFSTraceInfoInvocation::Serialiser(IInterface* objet, IFormatter* formatter) const
{
  if (auto i = Supports<IFSTraceInfoInvocation>(objet))
    i->TracerInfoInvocation(formatter, this);
  else
    TFSComplet::Serialiser(objet, formatter);
}

} // namespace kol
