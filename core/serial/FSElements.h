#pragma once
// The elements of a parameter.
#include "core/serial/FSComplet.h"

namespace kol {

struct IFSElements : virtual IInterface {
  KOL_IID("{AAFF827C-3801-422D-9B48-C8EE525F3E50}");
  virtual void SerialiserElements(IFormatter* formatter, TypeClasseFormatSerialisation format) = 0;
  virtual void DeserialiserElements(IFormatter* formatter, TypeClasseFormatSerialisation format) = 0;

protected:
  ~IFSElements() = default;
};

class TFSElements : public TFSComplet {
public:
  static TypeClasseFormatSerialisation Classe();
  // An object without IFSElements gets the complete form.
  void Serialiser(IInterface* objet, IFormatter* formatter) const override;
  void Deserialiser(IInterface* objet, IFormatter* formatter) const override;
  const char* NomFormat() const override { return "TFSElements"; }
};

} // namespace kol
