#include "core/object/SectionCritiqueDifferee.h"
#include <new>
#include <thread>

namespace kol {

namespace {
constexpr uint32_t MasqueInitialiseurs = 0x3FFu << 20;
}

SectionCritiqueDifferee::~SectionCritiqueDifferee()
{
  if (FEtat.load() & Initialisee) Section().~recursive_mutex();
}

void SectionCritiqueDifferee::Entrer()
{
  FEtat.fetch_add(Utilisateur);
  while (!(FEtat.load() & Initialisee)) {
    const uint32_t avant = FEtat.fetch_add(Initialiseur);
    if (avant & MasqueInitialiseurs)
      std::this_thread::yield();
    else if (!(avant & Initialisee)) { // another may have made it between the test and the claim
      new (FSection) std::recursive_mutex;
      FEtat.fetch_add(Initialisee);
    }
    FEtat.fetch_sub(Initialiseur);
  }
  Section().lock();
}

void SectionCritiqueDifferee::Sortir()
{
  Section().unlock();
  FEtat.fetch_sub(Utilisateur);
  // Only with nobody inside nor entering; the claim keeps newcomers from making it again meanwhile.
  uint32_t attendu = LiberationDemandee | Initialisee;
  if (!FEtat.compare_exchange_strong(attendu, LiberationDemandee | Initialiseur)) return;
  Section().~recursive_mutex();
  FEtat.fetch_sub(Initialiseur);
}

void SectionCritiqueDifferee::Liberer()
{
  if (!FLiberee.exchange(true)) FEtat.fetch_add(LiberationDemandee);
}

} // namespace kol
