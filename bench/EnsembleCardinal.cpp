// Cardinal sets beside a sorted std::vector doing the same work in the same run.
#include "core/values/EnsembleCardinal.h"
#include <algorithm>
#include <benchmark/benchmark.h>
#include <random>
#include <vector>

using namespace kol;

namespace {

std::vector<uint32_t> Croissants(int64_t n, uint32_t pas, uint32_t decalage)
{
  std::vector<uint32_t> v(static_cast<size_t>(n));
  for (size_t i = 0; i < v.size(); ++i) v[i] = uint32_t(i) * pas + decalage;
  return v;
}

std::vector<uint32_t> AuHasard(int64_t n, uint32_t max)
{
  std::mt19937 alea(42);
  std::vector<uint32_t> v(static_cast<size_t>(n));
  for (auto& x : v) x = alea() % max;
  return v;
}

// The vector's insertion as the set does it: append when above the last value, else a sorted insertion.
bool AjouterTrie(std::vector<uint32_t>& v, uint32_t x)
{
  if (v.empty() || v.back() < x) {
    v.push_back(x);
    return true;
  }
  auto it = std::lower_bound(v.begin(), v.end(), x);
  if (it != v.end() && *it == x) return false;
  v.insert(it, x);
  return true;
}

void AjoutCroissant_Ensemble(benchmark::State& etat)
{
  const auto valeurs = Croissants(etat.range(0), 3, 0);
  for (auto _ : etat) {
    TypeEnsembleCardinal e;
    for (uint32_t x : valeurs) e.Ajouter(x);
    benchmark::DoNotOptimize(e.Count());
  }
  etat.SetItemsProcessed(etat.iterations() * etat.range(0));
}
void AjoutCroissant_Vecteur(benchmark::State& etat)
{
  const auto valeurs = Croissants(etat.range(0), 3, 0);
  for (auto _ : etat) {
    std::vector<uint32_t> v;
    for (uint32_t x : valeurs) AjouterTrie(v, x);
    benchmark::DoNotOptimize(v.size());
  }
  etat.SetItemsProcessed(etat.iterations() * etat.range(0));
}

void AjoutDesordre_Ensemble(benchmark::State& etat)
{
  const auto valeurs = AuHasard(etat.range(0), uint32_t(etat.range(0)) * 4);
  for (auto _ : etat) {
    TypeEnsembleCardinal e;
    for (uint32_t x : valeurs) e.Ajouter(x);
    benchmark::DoNotOptimize(e.Count());
  }
  etat.SetItemsProcessed(etat.iterations() * etat.range(0));
}
void AjoutDesordre_Vecteur(benchmark::State& etat)
{
  const auto valeurs = AuHasard(etat.range(0), uint32_t(etat.range(0)) * 4);
  for (auto _ : etat) {
    std::vector<uint32_t> v;
    for (uint32_t x : valeurs) AjouterTrie(v, x);
    benchmark::DoNotOptimize(v.size());
  }
  etat.SetItemsProcessed(etat.iterations() * etat.range(0));
}

constexpr int64_t Recherches = 100000;

void Contient_Ensemble(benchmark::State& etat)
{
  TypeEnsembleCardinal e;
  for (uint32_t x : Croissants(etat.range(0), 3, 0)) e.Ajouter(x);
  const auto cherches = AuHasard(Recherches, uint32_t(etat.range(0)) * 3);
  for (auto _ : etat) {
    int64_t n = 0;
    for (uint32_t x : cherches) n += e.Contient(x);
    benchmark::DoNotOptimize(n);
  }
  etat.SetItemsProcessed(etat.iterations() * Recherches);
}
void Contient_Vecteur(benchmark::State& etat)
{
  const auto v = Croissants(etat.range(0), 3, 0);
  const auto cherches = AuHasard(Recherches, uint32_t(etat.range(0)) * 3);
  for (auto _ : etat) {
    int64_t n = 0;
    for (uint32_t x : cherches) n += std::binary_search(v.begin(), v.end(), x);
    benchmark::DoNotOptimize(n);
  }
  etat.SetItemsProcessed(etat.iterations() * Recherches);
}

// Two sets overlapping by a third.
void Union_Ensemble(benchmark::State& etat)
{
  TypeEnsembleCardinal a, b;
  for (uint32_t x : Croissants(etat.range(0), 2, 0)) a.Ajouter(x);
  for (uint32_t x : Croissants(etat.range(0), 3, 0)) b.Ajouter(x);
  for (auto _ : etat) {
    TypeEnsembleCardinal u = a + b;
    benchmark::DoNotOptimize(u.Count());
  }
  etat.SetItemsProcessed(etat.iterations() * etat.range(0) * 2);
}
void Union_Vecteur(benchmark::State& etat)
{
  const auto a = Croissants(etat.range(0), 2, 0), b = Croissants(etat.range(0), 3, 0);
  for (auto _ : etat) {
    std::vector<uint32_t> u;
    u.reserve(a.size() + b.size());
    std::set_union(a.begin(), a.end(), b.begin(), b.end(), std::back_inserter(u));
    benchmark::DoNotOptimize(u.size());
  }
  etat.SetItemsProcessed(etat.iterations() * etat.range(0) * 2);
}

// In-place union of a small set into a large one (a day's articles into the year's).
void UnionEnPlace_Ensemble(benchmark::State& etat)
{
  TypeEnsembleCardinal a, b;
  for (uint32_t x : Croissants(etat.range(0), 2, 0)) a.Ajouter(x);
  for (uint32_t x : Croissants(64, 7, 1)) b.Ajouter(x);
  for (auto _ : etat) {
    TypeEnsembleCardinal u = a;
    benchmark::DoNotOptimize(u.Union(b));
  }
  etat.SetItemsProcessed(etat.iterations() * etat.range(0));
}
void UnionEnPlace_Vecteur(benchmark::State& etat)
{
  const auto a = Croissants(etat.range(0), 2, 0), b = Croissants(64, 7, 1);
  for (auto _ : etat) {
    std::vector<uint32_t> u;
    u.reserve(a.size() + b.size());
    std::set_union(a.begin(), a.end(), b.begin(), b.end(), std::back_inserter(u));
    benchmark::DoNotOptimize(u.size() - a.size());
  }
  etat.SetItemsProcessed(etat.iterations() * etat.range(0));
}

} // namespace

BENCHMARK(AjoutCroissant_Ensemble)->Arg(1000)->Arg(100000);
BENCHMARK(AjoutCroissant_Vecteur)->Arg(1000)->Arg(100000);
BENCHMARK(AjoutDesordre_Ensemble)->Arg(1000)->Arg(20000);
BENCHMARK(AjoutDesordre_Vecteur)->Arg(1000)->Arg(20000);
BENCHMARK(Contient_Ensemble)->Arg(1000)->Arg(100000);
BENCHMARK(Contient_Vecteur)->Arg(1000)->Arg(100000);
BENCHMARK(Union_Ensemble)->Arg(1000)->Arg(100000);
BENCHMARK(Union_Vecteur)->Arg(1000)->Arg(100000);
BENCHMARK(UnionEnPlace_Ensemble)->Arg(1000)->Arg(100000);
BENCHMARK(UnionEnPlace_Vecteur)->Arg(1000)->Arg(100000);
BENCHMARK_MAIN();
