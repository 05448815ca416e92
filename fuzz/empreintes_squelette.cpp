// Fuzz target: the fingerprints a peer sends are read to a well-formed array or to nothing; every element read holds
// blocks of the announced fingerprint size.
#include "net/base/SqueletteNetFichier.h"
#include "net/testing/LectureFuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t taille)
{
  using namespace kol;
  if (taille < 1) return 0;
  QByteArray octets(reinterpret_cast<const char*>(data + 1), qsizetype(taille - 1));
  QBuffer flux(&octets);
  flux.open(QIODevice::ReadOnly);
  auto f = fuzz::FormatterSur(&flux, data[0] & 1, data[0] & 2);
  int32_t tailleEmpreinte = -1;
  std::vector<TypeEmpreinteElementSquelette> empreintes;
  TUtilitairesSqueletteNetFichier::DeserialiserEmpreintes(f.get(), tailleEmpreinte, empreintes);
  if (tailleEmpreinte < 0) __builtin_trap();
  for (const auto& e : empreintes)
    for (const auto& b : e.Empreintes)
      if (b.size() != tailleEmpreinte) __builtin_trap();
  return 0;
}
