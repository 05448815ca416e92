// Base-stream skeleton: cutting 100 MB into 32 KB blocks fingerprinted by SHA-256, beside raw OpenSSL SHA-256 of the
// same blocks; rebuilding a complete 100 MB stream from a cached copy and a minimal stream that carries a few changed
// blocks, beside a memcpy of the same bytes.
#include "net/base/SqueletteNetFichier.h"
#include <QBuffer>
#include <benchmark/benchmark.h>
#include <openssl/evp.h>
#include <cstring>

using namespace kol;

namespace {

constexpr qsizetype Taille = 100 * 1024 * 1024;
constexpr int32_t Bloc = 32768;
constexpr int NombreDonnees = 20;

const QByteArray& Octets()
{
  static const QByteArray o = [] {
    QByteArray r(Taille, Qt::Uninitialized);
    uint32_t x = 2463534242u;
    for (qsizetype i = 0; i < Taille; ++i) {
      x ^= x << 13;
      x ^= x >> 17;
      x ^= x << 5;
      r[i] = char(x);
    }
    return r;
  }();
  return o;
}

void BM_DecoupageSHA256(benchmark::State& state)
{
  const QByteArray& o = Octets();
  TDecoupeurDonneesBrutesStandard decoupeur(Bloc);
  for (auto _ : state) {
    auto blocs = decoupeur.Decouper(TypeGenreElementSquelette::GES_NetDonnee, o);
    benchmark::DoNotOptimize(blocs.data());
  }
  state.SetBytesProcessed(state.iterations() * Taille);
}
BENCHMARK(BM_DecoupageSHA256)->Unit(benchmark::kMillisecond);

void BM_ReferenceSHA256OpenSSL(benchmark::State& state)
{
  const QByteArray& o = Octets();
  unsigned char d[32];
  for (auto _ : state) {
    for (qsizetype debut = 0; debut < Taille; debut += Bloc) {
      unsigned int n = 0;
      EVP_Digest(o.constData() + debut, std::size_t(std::min<qsizetype>(Bloc, Taille - debut)), d, &n, EVP_sha256(),
                 nullptr);
      benchmark::DoNotOptimize(d);
    }
  }
  state.SetBytesProcessed(state.iterations() * Taille);
}
BENCHMARK(BM_ReferenceSHA256OpenSSL)->Unit(benchmark::kMillisecond);

// The cached stream cut into parameters and data objects, and a newer stream with one changed block in every other
// data object.
struct Transfert {
  QByteArray Recent;
  QByteArray Minimal;
  QBuffer FluxCache;
  TSqueletteNetFichier Squelette;

  Transfert() : Recent(Octets())
  {
    Recent.detach();
    FluxCache.setData(Octets());
    FluxCache.open(QIODevice::ReadOnly);
    QBuffer fluxNouveau(&Recent);
    fluxNouveau.open(QIODevice::ReadOnly);
    IPtr<IDecoupeurDonneesBrutes> d = NouvelleInterface<IDecoupeurDonneesBrutes, TDecoupeurDonneesBrutesStandard>(Bloc);
    const qsizetype parametres = 1000;
    const qsizetype donnee = (Taille - parametres) / NombreDonnees;
    for (int i = 0; i < NombreDonnees; i += 2) Recent[parametres + i * donnee + donnee / 2] ^= 1;
    TSqueletteNetFichier squeletteNouveau;
    for (auto [squelette, flux] : {std::pair{&Squelette, static_cast<QIODevice*>(&FluxCache)},
                                   std::pair{&squeletteNouveau, static_cast<QIODevice*>(&fluxNouveau)}}) {
      squelette->FTailleEmpreinte = d->TailleEmpreinte();
      squelette->AjouterElement(new TElementSquelette(QStringLiteral("PARAMETRES"), d.get(), flux, parametres, 0,
                                                      TypeGenreElementSquelette::GES_ParametresBase));
      for (int i = 0; i < NombreDonnees; ++i)
        squelette->AjouterElement(new TElementSquelette(QStringLiteral("DONNEE%1").arg(i), d.get(), flux, donnee,
                                                        parametres + i * donnee,
                                                        TypeGenreElementSquelette::GES_NetDonnee));
    }
    QByteArray empreintes;
    TUtilitairesSqueletteNetFichier::SerialiserEmpreintes(Squelette, empreintes);
    auto fe = FormatterMemoire(empreintes);
    int32_t taille = 0;
    std::vector<TypeEmpreinteElementSquelette> client;
    TUtilitairesSqueletteNetFichier::DeserialiserEmpreintes(fe.get(), taille, client);
    Possede<TBinaryFormatter> source(Nouveau<TBinaryFormatter>(TEncodage::UTF8, true, &fluxNouveau, false));
    auto sortie = FormatterMemoire();
    TUtilitairesSqueletteNetFichier::FabriquerFluxMinimal(sortie.get(), source.get(), {}, {}, client, squeletteNouveau);
    Minimal = OctetsMemoire(*sortie);
  }
};

void BM_ReconstitutionFluxComplet(benchmark::State& state)
{
  static Transfert t;
  Possede<TBinaryFormatter> cache(Nouveau<TBinaryFormatter>(TEncodage::UTF8, true, &t.FluxCache, false));
  QByteArray resultat;
  for (auto _ : state) {
    TUtilitairesSqueletteNetFichier::ReconstituerFluxComplet(t.Minimal, cache.get(), resultat, t.Squelette);
    benchmark::DoNotOptimize(resultat.data());
  }
  if (resultat != t.Recent) state.SkipWithError("flux reconstitué différent");
  state.counters["minimal_octets"] = double(t.Minimal.size());
  state.SetBytesProcessed(state.iterations() * Taille);
}
BENCHMARK(BM_ReconstitutionFluxComplet)->Unit(benchmark::kMillisecond);

void BM_ReferenceMemcpy(benchmark::State& state)
{
  const QByteArray& o = Octets();
  QByteArray copie(Taille, Qt::Uninitialized);
  for (auto _ : state) {
    std::memcpy(copie.data(), o.constData(), std::size_t(Taille));
    benchmark::DoNotOptimize(copie.data());
  }
  state.SetBytesProcessed(state.iterations() * Taille);
}
BENCHMARK(BM_ReferenceMemcpy)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
