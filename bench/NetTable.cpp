// Network tables: one wire record written by the typed and by the raw record serialiser, beside a hand-written
// writer of the same fields; and 50 tables of 10k articles written to memory and read back, beside a memcpy of the
// same bytes.
#include "Demarrage.h"
#include "net/testing/NetXiEssai.h"
#include <benchmark/benchmark.h>
#include <cstring>
#include <memory>
#include <vector>

using namespace kol;
using namespace kol::netxi_test;

namespace {

constexpr int NombreTables = 50;
constexpr int NombreArticles = 10'000;

template <class TNet>
void EcrireEnregistrement(benchmark::State& state)
{
  DemarrerBanc();
  TXiFicheEssai table;
  TNet netXi(nullptr, &table);
  TConteneurParametre* r = netXi.ConteneurEnregistrement();
  if constexpr (std::is_same_v<TNet, TNetXiFiche>) {
    auto& v = *static_cast<TypeNetFicheEssai*>(r->FAdresseValeur);
    v = {7, QStringLiteral("Marchal"), 42, 3};
  } else {
    *static_cast<TypeNetFicheBrute*>(r->FAdresseValeur) = {7, 42, 3};
  }
  QByteArray octets;
  QBuffer flux(&octets);
  flux.open(QIODevice::WriteOnly);
  Possede<TBinaryFormatter> f(Nouveau<TBinaryFormatter>(TEncodage::UTF8, true, &flux, false));
  ISerialisateurParametre* s = netXi.SerialisateurEnregistrement();
  for (auto _ : state) {
    f->Flux()->seek(0);
    for (int i = 0; i < 1000; ++i) s->EcrireValeur(r, f.get(), false);
  }
  state.SetItemsProcessed(state.iterations() * 1000);
}

void BM_EnregistrementType(benchmark::State& state)
{
  EcrireEnregistrement<TNetXiFiche>(state);
}
void BM_EnregistrementBrut(benchmark::State& state)
{
  EcrireEnregistrement<TNetXiFicheBrute>(state);
}

// The same typed record's fields written by hand.
void BM_EnregistrementALaMain(benchmark::State& state)
{
  DemarrerBanc();
  const TypeNetFicheEssai v{7, QStringLiteral("Marchal"), 42, 3};
  QByteArray octets;
  QBuffer flux(&octets);
  flux.open(QIODevice::WriteOnly);
  Possede<TBinaryFormatter> f(Nouveau<TBinaryFormatter>(TEncodage::UTF8, true, &flux, false));
  for (auto _ : state) {
    f->Flux()->seek(0);
    for (int i = 0; i < 1000; ++i) {
      f->Write(v.Ident);
      f->Write(v.Nom);
      f->Write(v.Valeur);
      f->Write(v.Parent);
    }
  }
  state.SetItemsProcessed(state.iterations() * 1000);
}

struct Tables {
  std::vector<std::unique_ptr<TXiFicheEssai>> Xi;
  std::vector<std::unique_ptr<TNetXiFicheBrute>> Net;
  explicit Tables(bool remplir)
  {
    for (int t = 0; t < NombreTables; ++t) {
      Xi.push_back(std::make_unique<TXiFicheEssai>());
      Net.push_back(std::make_unique<TNetXiFicheBrute>(nullptr, Xi.back().get()));
      if (!remplir) continue;
      TypeFicheEssai f;
      for (int i = 1; i <= NombreArticles; ++i) {
        f.Ident = uint32_t(i);
        f.Valeur = i;
        f.Parent = i > 1 ? uint32_t(i - 1) : 0;
        Xi.back()->Creer(&f);
      }
      Xi.back()->FixerCompteurIdent(NombreArticles);
    }
  }
};

QByteArray EcrireTables(Tables& tables)
{
  QByteArray octets;
  QBuffer flux(&octets);
  flux.open(QIODevice::WriteOnly);
  Possede<TBinaryFormatter> f(Nouveau<TBinaryFormatter>(TEncodage::UTF8, true, &flux, false));
  for (auto& n : tables.Net) n->Serialiser(f.get(), nullptr);
  return octets;
}

void BM_TablesEcritesEtRelues(benchmark::State& state)
{
  DemarrerBanc();
  Tables source(true);
  int64_t octetsTraites = 0;
  for (auto _ : state) {
    QByteArray octets = EcrireTables(source);
    Tables relues(false);
    QBuffer flux(&octets);
    flux.open(QIODevice::ReadOnly);
    Possede<TBinaryFormatter> f(Nouveau<TBinaryFormatter>(TEncodage::UTF8, true, &flux, false));
    for (auto& n : relues.Net) n->Deserialiser(f.get(), nullptr);
    benchmark::DoNotOptimize(relues.Xi.back()->NombreArticles());
    octetsTraites += octets.size();
  }
  state.SetBytesProcessed(octetsTraites);
  state.SetItemsProcessed(state.iterations() * NombreTables * NombreArticles);
}

void BM_TablesMemcpy(benchmark::State& state)
{
  DemarrerBanc();
  Tables source(true);
  const QByteArray octets = EcrireTables(source);
  std::vector<char> aller(size_t(octets.size())), retour(size_t(octets.size()));
  for (auto _ : state) {
    std::memcpy(aller.data(), octets.constData(), aller.size());
    std::memcpy(retour.data(), aller.data(), retour.size());
    benchmark::DoNotOptimize(retour.data());
  }
  state.SetBytesProcessed(state.iterations() * octets.size());
  state.SetItemsProcessed(state.iterations() * NombreTables * NombreArticles);
}

} // namespace

BENCHMARK(BM_EnregistrementType)->Name("EcrireEnregistrement/projet");
BENCHMARK(BM_EnregistrementBrut)->Name("EcrireEnregistrementBrut/projet");
BENCHMARK(BM_EnregistrementALaMain)->Name("EcrireEnregistrement/reference");
BENCHMARK(BM_TablesEcritesEtRelues)->Name("TablesEcritesEtRelues/projet")->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TablesMemcpy)->Name("TablesEcritesEtRelues/memcpy")->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
