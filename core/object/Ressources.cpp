#include "core/object/Ressources.h"
#include <atomic>

namespace kol {

namespace {
std::atomic<TSourceTraductions> g_source{nullptr};
}

void DefinirSourceTraductions(TSourceTraductions source)
{
  g_source.store(source);
}

QString ChargerChaineRessource(const TChaineRessource& rs)
{
  if (TSourceTraductions source = g_source.load()) {
    QString texte;
    if (source(rs, texte)) return texte;
  }
  return QString::fromUtf16(rs.Texte);
}

} // namespace kol
