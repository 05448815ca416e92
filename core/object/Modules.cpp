#include "core/object/Modules.h"
#include "core/object/Singleton.h"

namespace kol {

namespace {
std::vector<TModule>& Initialises()
{
  static std::vector<TModule> liste;
  return liste;
}
} // namespace

void InitialiserModules(const std::vector<TModule>& modules)
{
  for (const TModule& m : modules) {
    bool deja = false;
    for (const TModule& i : Initialises()) deja = deja || (i.Initialiser == m.Initialiser && i.Nom == m.Nom);
    if (deja) continue;
    if (m.Initialiser) m.Initialiser();
    Initialises().push_back(m);
  }
}

void FinaliserModules()
{
  auto& liste = Initialises();
  while (!liste.empty()) {
    TModule m = liste.back();
    liste.pop_back();
    try {
      if (m.Finaliser) m.Finaliser();
    } catch (...) {}
  }
  FinaliserClasses();
}

} // namespace kol
