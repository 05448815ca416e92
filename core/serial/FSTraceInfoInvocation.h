#pragma once
// The trace of a service invocation: written only, never read back.
#include "core/serial/FSComplet.h"

namespace kol {

struct IFSTraceInfoInvocation : virtual IInterface {
  KOL_IID("{D4A6F564-CD4E-408B-98B6-96CCB6025934}");
  virtual void TracerInfoInvocation(IFormatter* formatter, TypeClasseFormatSerialisation format) = 0;

protected:
  ~IFSTraceInfoInvocation() = default;
};

class TFSTraceInfoInvocation : public TFSComplet {
public:
  static TypeClasseFormatSerialisation Classe();
  // An object without IFSTraceInfoInvocation gets the complete form.
  void Serialiser(IInterface* objet, IFormatter* formatter) const override;
  // Reads nothing, whatever the object.
  void Deserialiser(IInterface*, IFormatter*) const override {}
  const char* NomFormat() const override { return "TFSTraceInfoInvocation"; }
};

} // namespace kol
