#pragma once
// The request half of a network order.
#include "core/serial/FSComplet.h"

namespace kol {

struct IFSModeRequete : virtual IInterface {
  KOL_IID("{3F828176-B7DA-4D94-90E9-EB1D10C367B5}");
  virtual void SerialiserRequete(IFormatter* formatter, TypeClasseFormatSerialisation format) = 0;
  virtual void DeserialiserRequete(IFormatter* formatter, TypeClasseFormatSerialisation format) = 0;

protected:
  ~IFSModeRequete() = default;
};

class TFSModeRequete : public TFSComplet {
public:
  static TypeClasseFormatSerialisation Classe();
  // An object without IFSModeRequete gets the complete form.
  void Serialiser(IInterface* objet, IFormatter* formatter) const override;
  void Deserialiser(IInterface* objet, IFormatter* formatter) const override;
  const char* NomFormat() const override { return "TFSModeRequete"; }
};

} // namespace kol
