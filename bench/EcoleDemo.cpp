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

void GenererEcole(benchmark::State& etat, demo::TypeEcoleDemo AEcole)
{
  size_t octets = 0;
  uint32_t articles = 0;
  uint64_t graine = 2026;
  for (auto _ : etat) {
    const size_t avant = mallinfo2().uordblks;
    auto base = demo::CreerEcoleDemo(AEcole, graine++);
    octets = mallinfo2().uordblks - avant;
    articles = 0;
    for (const TXi* t : base->Tables()) articles += t->NombreArticles();
    benchmark::DoNotOptimize(base.get());
    etat.PauseTiming();
    base.reset();
    etat.ResumeTiming();
  }
  etat.counters["articles"] = double(articles);
  etat.counters["octets"] = double(octets);
  etat.counters["octets_par_article"] = articles ? double(octets) / articles : 0;
}

BENCHMARK_CAPTURE(GenererEcole, minimale, demo::TypeEcoleDemo::Minimale)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(GenererEcole, lycee, demo::TypeEcoleDemo::Lycee)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
  std::vector<TModule> modules = ModulesCoreEtNet();
  for (const TModule& m : ModulesData()) modules.push_back(m);
  return ExecuterBancs(argc, argv, modules);
}
