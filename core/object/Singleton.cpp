#include "core/object/Singleton.h"
#include <utility>
#include <vector>

namespace kol {

namespace {
std::vector<TFinaliseur>& Liste()
{
  static std::vector<TFinaliseur> liste;
  return liste;
}
} // namespace

void RecenserFinalisable(TFinaliseur finaliseur)
{
  Liste().push_back(finaliseur);
}

int NombreClassesFinalisables()
{
  return int(Liste().size());
}

std::vector<TFinaliseur> DetacherClassesFinalisables()
{
  return std::exchange(Liste(), {});
}

void RestaurerClassesFinalisables(std::vector<TFinaliseur> liste)
{
  Liste() = std::move(liste);
}

void FinaliserClasses()
{
  auto& liste = Liste();
  int recroissances = 0;
  while (!liste.empty()) {
    TFinaliseur f = liste.back();
    liste.pop_back();
    const size_t apresRetrait = liste.size();
    try {
      f();
    } catch (...) {}
    if (liste.size() > apresRetrait && ++recroissances > 100) break;
  }
  liste.clear();
}

} // namespace kol
