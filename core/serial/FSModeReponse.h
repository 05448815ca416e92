#pragma once
// The answer half of a network order.
#include "core/serial/FSComplet.h"

namespace kol {

struct IFSModeReponse : virtual IInterface {
  KOL_IID("{6B787D55-DE66-44C9-B1AD-CD53F57D8B4D}");
  virtual void SerialiserReponse(IFormatter* formatter, TypeClasseFormatSerialisation format) = 0;
  virtual void DeserialiserReponse(IFormatter* formatter, TypeClasseFormatSerialisation format) = 0;

protected:
  ~IFSModeReponse() = default;
};

class TFSModeReponse : public TFSComplet {
public:
  static TypeClasseFormatSerialisation Classe();
  // An object without IFSModeReponse gets the complete form.
  void Serialiser(IInterface* objet, IFormatter* formatter) const override;
  void Deserialiser(IInterface* objet, IFormatter* formatter) const override;
  const char* NomFormat() const override { return "TFSModeReponse"; }
};

} // namespace kol
