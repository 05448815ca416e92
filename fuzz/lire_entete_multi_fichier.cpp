// Fuzz target: a table file of the older one-file-per-table layouts, recognised and read through its net base's file:
// the 316-byte header and its base identifier, then the slots. Byte 0: bit 0 gives the base an identifier, bit 1
// puts the with-header signature in front so that the header reader runs on most inputs.
#include "core/object/Exception.h"
#include "net/testing/BaseMultiFichierEssai.h"
#include <cstddef>
#include <cstdint>

using namespace kol;
using namespace kol::multifichier_test;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
  if (size < 1) return 0;
  QByteArray octets(reinterpret_cast<const char*>(data + 1), qsizetype(size - 1));
  if (data[0] & 2 && octets.size() >= 2)
    qToLittleEndian<uint16_t>(TFormatterAvecEnteteEssai::SignatureClasse, octets.data());
  TMondeAncien monde;
  if (data[0] & 1) monde.Net->SetIdentifiantBase(QStringLiteral("{0B6E1D2A-6C4F-4E0B-9D1A-3C5E7F901234}"));
  monde.Net->SetNomFichier(QStringLiteral("base.kol"), false);
  try {
    LireEnMemoire(monde, octets);
  } catch (const Exception&) {}
  return 0;
}
