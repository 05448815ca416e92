// Generating the demo schools through the tables' own operations: the "lycée" the other benchmarks read, and the
// memory its base holds.
#include "bench/Demarrage.h"
#include "data/ModulesData.h"
#include "data/base/BaseXiKol.h"
#include "server/demo/EcoleDemo.h"
#include <benchmark/benchmark.h>
#include <malloc.h>

using namespace kol;

namespace {

uint32_t NombreArticles(const TBaseXi& ABase)
{
  uint32_t r = 0;
  for (const TXi* t : ABase.Tables()) r += t->NombreArticles();
  return r;
}

void GenererEcole(benchmark::State& etat, demo::TypeEcoleDemo AEcole)
{
  // what a new base holds before the school's own articles, taken out of the memory per article
  size_t avant = mallinfo2().uordblks;
  auto vide = TBaseXi::Creer<TBaseXiKol>(0);
  vide->GererArticlesInitiaux(nullptr, false);
  const size_t octetsVide = mallinfo2().uordblks - avant;
  const uint32_t articlesVide = NombreArticles(*vide);
  vide.reset();
  size_t octets = 0;
  uint32_t articles = 0;
  uint64_t graine = 2026;
  for (auto _ : etat) {
    avant = mallinfo2().uordblks;
    auto base = demo::CreerEcoleDemo(AEcole, graine++);
    octets = mallinfo2().uordblks - avant;
    articles = NombreArticles(*base);
    benchmark::DoNotOptimize(base.get());
    etat.PauseTiming();
    base.reset();
    etat.ResumeTiming();
  }
  etat.counters["articles"] = double(articles);
  etat.counters["octets"] = double(octets);
  if (articles > articlesVide && octets > octetsVide)
    etat.counters["octets_par_article"] = double(octets - octetsVide) / double(articles - articlesVide);
}

BENCHMARK_CAPTURE(GenererEcole, minimale, demo::TypeEcoleDemo::Minimale)
    ->Name("GenererMinimale/projet")
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(GenererEcole, lycee, demo::TypeEcoleDemo::Lycee)
    ->Name("GenererLycee/projet")
    ->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
  std::vector<TModule> modules = ModulesCoreEtNet();
  for (const TModule& m : ModulesData()) modules.push_back(m);
  return ExecuterBancs(argc, argv, modules);
}
