// Fuzz target: entity decoding of outside text (HTML and XML tables, ASCII kept or not) ends with a text or an
// EConvertError, nothing else.
#include "core/object/Exception.h"
#include "core/text/Entites.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t taille)
{
  if (taille < 1) return 0;
  const bool garder = data[0] & 1;
  const QString texte = QString::fromUtf8(reinterpret_cast<const char*>(data + 1), qsizetype(taille - 1));
  static const kol::TEntitesXml xml;
  try {
    kol::DecoderEntites(texte, (data[0] & 2) ? static_cast<const kol::TEntitesSgml&>(xml) : kol::EntitesHtml(), garder);
  } catch (const kol::EConvertError&) {}
  return 0;
}
