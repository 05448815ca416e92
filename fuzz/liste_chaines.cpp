// Fuzz target: a resource-string list read into a table ends normally or with the conversion or duplicate error.
#include "core/object/Exception.h"
#include "core/text/Traduction.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t taille)
{
  kol::TTableTraductions table;
  table.CreerTraduction(QStringLiteral("A"), 0, QStringLiteral("a"), 0);
  try {
    kol::LireListeChainesRessource(table, QString::fromLatin1(reinterpret_cast<const char*>(data), qsizetype(taille)),
                                   1);
  } catch (const kol::Exception&) {}
  return 0;
}
