// Fuzz target: host records of any size from a server, as the discovery reads them. Every size gives the 402-byte
// form, read back into its fields; nothing is read past the record.
#include "core/object/Exception.h"
#include "net/transport/CommunicationIp.h"
#include <cstdlib>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t taille)
{
  if (taille > 10240) return 0;
  // A copy of exactly the input's size, so that a read past it is seen.
  const std::vector<uint8_t> record(data, data + taille);
  const QByteArray forme = kol::ConvertirHostServeur(record.data(), uint32_t(record.size()));
  if (forme.size() != kol::TypeEnvoiHostServeur::TailleOctets) std::abort();
  const kol::TypeEnvoiHostServeur h = kol::TypeEnvoiHostServeur::DepuisOctets(forme);
  // A length byte above its string's capacity is a read error, the one outcome allowed besides a value.
  try {
    (void)h.NomFichier.VersChaine();
    (void)h.Host.VersChaine();
    (void)h.IdentifiantBase.VersChaine();
    (void)h.VersionBase.NomApplication.VersChaine();
  } catch (const kol::Exception&) {}
  return 0;
}
