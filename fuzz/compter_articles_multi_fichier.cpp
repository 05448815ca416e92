// Fuzz target: the article count of a table file with header and counter (last ident, one empty slot, then the
// slots), read through its net base's file by a school table. Byte 0 chooses the base's version, hence raw or typed
// records, tags and empty 0xFF slots; the counter layout's signature is put in front of the bytes.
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
  if (octets.size() >= 2) qToLittleEndian<uint16_t>(TFormatterAvecCompteurEssai::SignatureClasse, octets.data());
  static const uint8_t versions[4] = {8, 10, 11, 12};
  TMondeAncien monde({versions[data[0] & 3], 0, 0, 0});
  monde.Net->SetNomFichier(QStringLiteral("base.kol"), false);
  try {
    LireEnMemoire(monde, octets);
  } catch (const Exception&) {}
  return 0;
}
