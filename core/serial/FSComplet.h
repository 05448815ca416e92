#pragma once
// The complete form of an object: everything it writes of itself.
#include "core/serial/Formatter.h"

namespace kol {

struct IFSComplet : virtual IInterface {
  KOL_IID("{F6766612-2D48-4121-A057-46E58AF0585A}");
  virtual void Serialiser(IFormatter* formatter, TypeClasseFormatSerialisation format) = 0;
  virtual void Deserialiser(IFormatter* formatter, TypeClasseFormatSerialisation format) = 0;

protected:
  ~IFSComplet() = default;
};

class TFSComplet : public TCustomFormatSerialisation {
public:
  static TypeClasseFormatSerialisation Classe();
  // An object without IFSComplet: nothing is written or read.
  void Serialiser(IInterface* objet, IFormatter* formatter) const override;
  void Deserialiser(IInterface* objet, IFormatter* formatter) const override;
  const char* NomFormat() const override { return "TFSComplet"; }
};

} // namespace kol
