// Fuzz target: address text from outside (settings, server answers) parsed, and a valid one prints as it parses.
#include "net/transport/VHIPAddress.h"
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t taille)
{
  const QString texte = QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(taille));
  const auto adresse = kol::TIPAddress::Parse(texte);
  int32_t a, b, c, d;
  if (kol::TIPAddress::Parse(texte, a, b, c, d) != adresse.has_value()) std::abort();
  if (adresse) {
    const auto relue = kol::TIPAddress::Parse(adresse->ToString());
    if (!relue || !(*relue == *adresse)) std::abort();
  }
  return 0;
}
