// Fuzz target: a resource module's bytes (container, then its "CHAINES") end with a table or a refusal.
#include "core/text/Traduction.h"
#include "platform/resources/ModulesRessources.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t taille)
{
  const QByteArray octets(reinterpret_cast<const char*>(data), qsizetype(taille));
  kol::TTableTraductions table;
  kol::ChargerChainesOctets(table, octets);
  kol::platform::TContenuModuleRessources contenu;
  if (kol::platform::LireConteneurRessources(octets, contenu)) {
    const QByteArray chaines = contenu.Donnees.value(QStringLiteral("CHAINES"));
    kol::ChargerChainesOctets(table, chaines);
  }
  return 0;
}
