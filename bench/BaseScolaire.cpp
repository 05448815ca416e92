// Building an empty school base (every table and settings block built so far, in the base's steps), and the memory
// it holds; the base is made at every login and at every opening of a base file.
#include "bench/Demarrage.h"
#include "data/ModulesData.h"
#include "data/base/BaseXiKol.h"
#include <benchmark/benchmark.h>
#include <malloc.h>

using namespace kol;

namespace {

void Demarrer()
{
  std::vector<TModule> modules = ModulesCoreEtNet();
  for (const TModule& m : ModulesData()) modules.push_back(m);
  DemarrerUneFois(modules);
}

void CreerBaseVide(benchmark::State& etat)
{
  Demarrer();
  size_t octets = 0;
  for (auto _ : etat) {
    const size_t avant = mallinfo2().uordblks;
    auto base = TBaseXi::Creer<TBaseXiKol>(1);
    octets = mallinfo2().uordblks - avant;
    benchmark::DoNotOptimize(base.get());
    etat.counters["tables"] = double(base->NombreTables());
    etat.counters["parametres"] = double(base->NombreParametres());
  }
  etat.counters["octets"] = double(octets);
}
BENCHMARK(CreerBaseVide)->Name("CreerBaseVide/projet")->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
