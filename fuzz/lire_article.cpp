// Fuzz target: one table's stream (last ident, count, tagged entries) read into a small table, typed or raw, with or
// without tags and empty slots; then the table, as read, written again and read back.
#include "core/object/Exception.h"
#include "net/testing/NetXiEssai.h"
#include <cstddef>
#include <cstdint>

using namespace kol;
using namespace kol::netxi_test;

namespace {

void Lire(TNetXi& netXi, const QByteArray& octets)
{
  QByteArray copie = octets;
  QBuffer flux(&copie);
  flux.open(QIODevice::ReadOnly);
  Possede<TBinaryFormatter> f(Nouveau<TBinaryFormatter>(TEncodage::UTF8, true, &flux, false));
  try {
    netXi.Deserialiser(f.get(), nullptr);
  } catch (const Exception&) {}
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
  if (size < 1) return 0;
  const uint8_t choix = data[0];
  const QByteArray octets(reinterpret_cast<const char*>(data + 1), int(size - 1));
  const TypeOptionsNetTable options = {0, uint8_t(choix & 1), uint8_t(choix >> 1 & 1), uint8_t(choix >> 2 & 1)};
  TProprietaireEssai base(choix & 8 ? 1u << cEtatNetBaseChargement : 0);
  TXiFicheEssai table;
  std::unique_ptr<TNetXi> netXi(options[SerialisationParType]
                                    ? static_cast<TNetXi*>(new TNetXiFiche(&base, &table, options))
                                    : new TNetXiFicheBrute(&base, &table, options));
  Lire(*netXi, octets);
  auto f = FormatterEcriture();
  try {
    netXi->Serialiser(f.get(), nullptr);
  } catch (const Exception&) {
    return 0;
  }
  TXiFicheEssai relue;
  std::unique_ptr<TNetXi> netRelue(options[SerialisationParType]
                                       ? static_cast<TNetXi*>(new TNetXiFiche(&base, &relue, options))
                                       : new TNetXiFicheBrute(&base, &relue, options));
  Lire(*netRelue, Octets(*f));
  return 0;
}
