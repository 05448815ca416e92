// Fuzz target: a received order, read as the receiving transport does (request form, made by name only when the
// class is an order), then an answer read into it. Every read ends with the order or a read error.
#include "core/serial/OrdreReseau.h"
#include "net/testing/LectureFuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t taille)
{
  if (taille < 1) return 0;
  QByteArray octets(reinterpret_cast<const char*>(data + 1), qsizetype(taille - 1));
  QBuffer flux(&octets);
  flux.open(QIODevice::ReadOnly);
  auto f = kol::fuzz::FormatterSur(&flux, data[0] & 1, data[0] & 2);
  try {
    kol::Possede<kol::TObject> o(f->LireObjet(kol::TFSModeRequete::Classe(), kol::TOrdreReseau::Classe()));
    if (auto* ordre = dynamic_cast<kol::TOrdreReseau*>(o.get()))
      kol::TFSModeReponse::Classe()->Deserialiser(ordre->AsIInterface(), f.get());
  } catch (const kol::Exception&) {}
  return 0;
}
