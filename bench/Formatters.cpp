// Binary formatters writing and reading 1M mixed values and strings, beside QDataStream on a QByteArray and a raw
// memcpy of the same bytes.
#include "net/format/BinaryFormatter.h"
#include <QBuffer>
#include <QDataStream>
#include <benchmark/benchmark.h>
#include <cstring>
#include <vector>

using namespace kol;

namespace {

constexpr int NombreValeurs = 1'000'000;

const std::vector<QString>& Chaines()
{
  static const std::vector<QString> c = {QStringLiteral("Dupont"),    QStringLiteral("Élodie Marchal"),
                                         QStringLiteral("6ème B"),    QStringLiteral("Mathématiques"),
                                         QStringLiteral("Salle 204"), QStringLiteral("Vie scolaire")};
  return c;
}

// Value i: LongInt, Double, string, Int64, Boolean, Word in turn.
template <class F>
void Ecrire(F& f)
{
  const auto& c = Chaines();
  for (int i = 0; i < NombreValeurs; ++i) {
    switch (i % 6) {
    case 0: f.Write(int32_t(i)); break;
    case 1: f.Write(double(i) * 0.25); break;
    case 2: f.Write(c[std::size_t(i) % c.size()]); break;
    case 3: f.Write(int64_t(i) << 20); break;
    case 4: f.Write(bool(i & 1)); break;
    default: f.Write(uint16_t(i)); break;
    }
  }
}

template <class F>
int64_t Lire(F& f)
{
  int64_t somme = 0;
  int32_t a;
  double d;
  QString s;
  int64_t l;
  bool b;
  uint16_t w;
  for (int i = 0; i < NombreValeurs; ++i) {
    switch (i % 6) {
    case 0:
      f.Read(a);
      somme += a;
      break;
    case 1:
      f.Read(d);
      somme += int64_t(d);
      break;
    case 2:
      f.Read(s);
      somme += s.size();
      break;
    case 3:
      f.Read(l);
      somme += l;
      break;
    case 4:
      f.Read(b);
      somme += b;
      break;
    default:
      f.Read(w);
      somme += w;
      break;
    }
  }
  return somme;
}

// QDataStream has no Write/Read: an adapter with the same calls.
struct AdaptateurQDataStream {
  QDataStream& s;
  template <class T>
  void Write(const T& v)
  {
    s << v;
  }
  template <class T>
  void Read(T& v)
  {
    s >> v;
  }
  void Write(int64_t v) { s << qint64(v); }
  void Read(int64_t& v)
  {
    qint64 x;
    s >> x;
    v = x;
  }
};

template <class F>
QByteArray OctetsEcrits()
{
  Possede<F> f(Nouveau<F>(TEncodage::UTF8, true));
  Ecrire(*f);
  return static_cast<QBuffer*>(f->Flux())->data();
}

template <class F>
void BM_EcrireFormatter(benchmark::State& etat)
{
  QByteArray donnees;
  donnees.reserve(OctetsEcrits<F>().size());
  QBuffer flux(&donnees);
  flux.open(QIODevice::ReadWrite);
  Possede<F> f(Nouveau<F>(TEncodage::UTF8, true, &flux, false));
  for (auto _ : etat) {
    f->Flux()->seek(0);
    Ecrire(*f);
    benchmark::DoNotOptimize(donnees.data());
  }
  etat.SetBytesProcessed(int64_t(etat.iterations()) * donnees.size());
}

template <class F>
void BM_LireFormatter(benchmark::State& etat)
{
  QByteArray donnees = OctetsEcrits<F>();
  QBuffer flux(&donnees);
  flux.open(QIODevice::ReadOnly);
  Possede<F> f(Nouveau<F>(TEncodage::UTF8, true, &flux, false));
  for (auto _ : etat) {
    f->Flux()->seek(0);
    benchmark::DoNotOptimize(Lire(*f));
  }
  etat.SetBytesProcessed(int64_t(etat.iterations()) * donnees.size());
}

void BM_EcrireQDataStream(benchmark::State& etat)
{
  QByteArray donnees;
  for (auto _ : etat) {
    donnees.resize(0);
    QDataStream s(&donnees, QIODevice::WriteOnly);
    s.setByteOrder(QDataStream::LittleEndian);
    AdaptateurQDataStream a{s};
    Ecrire(a);
    benchmark::DoNotOptimize(donnees.data());
  }
  etat.SetBytesProcessed(int64_t(etat.iterations()) * donnees.size());
}

void BM_LireQDataStream(benchmark::State& etat)
{
  QByteArray donnees;
  {
    QDataStream s(&donnees, QIODevice::WriteOnly);
    s.setByteOrder(QDataStream::LittleEndian);
    AdaptateurQDataStream a{s};
    Ecrire(a);
  }
  for (auto _ : etat) {
    QDataStream s(donnees);
    s.setByteOrder(QDataStream::LittleEndian);
    AdaptateurQDataStream a{s};
    benchmark::DoNotOptimize(Lire(a));
  }
  etat.SetBytesProcessed(int64_t(etat.iterations()) * donnees.size());
}

// The floor: copying the plain formatter's bytes.
void BM_Memcpy(benchmark::State& etat)
{
  const QByteArray source = OctetsEcrits<TBinaryFormatter>();
  std::vector<char> cible(std::size_t(source.size()));
  for (auto _ : etat) {
    std::memcpy(cible.data(), source.constData(), cible.size());
    benchmark::DoNotOptimize(cible.data());
    benchmark::ClobberMemory();
  }
  etat.SetBytesProcessed(int64_t(etat.iterations()) * source.size());
}

} // namespace

// Each formatter beside QDataStream on the same values (scripts/bench pairs them by operation).
BENCHMARK(BM_EcrireFormatter<TBinaryFormatter>)->Name("Ecrire/projet")->Unit(benchmark::kMillisecond);
BENCHMARK(BM_EcrireQDataStream)->Name("Ecrire/qdatastream")->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LireFormatter<TBinaryFormatter>)->Name("Lire/projet")->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LireQDataStream)->Name("Lire/qdatastream")->Unit(benchmark::kMillisecond);
BENCHMARK(BM_EcrireFormatter<TBinaryFormatterWithSize>)->Name("EcrireAvecTaille/projet")->Unit(benchmark::kMillisecond);
BENCHMARK(BM_EcrireQDataStream)->Name("EcrireAvecTaille/qdatastream")->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LireFormatter<TBinaryFormatterWithSize>)->Name("LireAvecTaille/projet")->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LireQDataStream)->Name("LireAvecTaille/qdatastream")->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Memcpy)->Name("Plancher/memcpy")->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
