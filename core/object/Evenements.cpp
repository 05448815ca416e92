#include "core/object/Evenements.h"
#include "core/object/Exception.h"
#include "core/object/Ressources.h"

namespace kol {

KOL_RS(Evenements_RS_ArgumentHorsLimites, u"Argument hors limites");
KOL_RS(Evenements_RS_MethodeNonAssignee, u"Appel d'une méthode non assignée");

namespace detail {

void MethodeVide()
{
  throw EInvalidPointer(Evenements_RS_MethodeNonAssignee);
}

void ArgumentHorsLimites()
{
  throw EArgumentOutOfRangeException(Evenements_RS_ArgumentHorsLimites);
}

uint64_t NouveauJeton()
{
  static std::atomic<uint64_t> dernier{0};
  return ++dernier;
}

} // namespace detail

TMulticastEventsManager::~TMulticastEventsManager() = default;

namespace {
TMulticastEventsManager* g_gestionnaire = nullptr;
}

TMulticastEventsManager* MulticastEventsManager()
{
  return g_gestionnaire;
}

void InitialiserEvenements()
{
  if (!g_gestionnaire) g_gestionnaire = new TMulticastEventsManager();
}

void FinaliserEvenements()
{
  delete std::exchange(g_gestionnaire, nullptr);
}

} // namespace kol
