// Whole net base: a single-file base of 50 tables of 10k articles written into one stream and read back from it, as
// a base travels to a client; beside the same records' fields written by hand and read back into a reserved vector.
#include "Demarrage.h"
#include "core/values/InformationApplication.h"
#include "net/testing/BaseMonoFichierEssai.h"
#include "net/testing/SqueletteEssai.h"
#include <benchmark/benchmark.h>
#include <cstring>
#include <zlib.h>
#include <memory>
#include <vector>

using namespace kol;
using namespace kol::monofichier_test;

namespace {

constexpr int NombreDeTables = 50;
constexpr int ArticlesParTable = 10'000;

void Demarrer()
{
  DemarrerBanc();
  static auto* programme = new netbase_test::TProgrammeEssai();
  (void)programme;
}

class TBaseBench : public TBaseXi {
  KOL_CLASSE(TBaseBench, TBaseXi)
  TBaseBench() : TBaseXi(0) {}
  void CreerTables() override
  {
    for (int t = 0; t < NombreDeTables; ++t) Tables.push_back(AjouterTable(new TXiFicheEssai));
  }
  std::vector<TXiFicheEssai*> Tables;
};

class TListeBench : public TListeNetFormatterClass {
protected:
  void Remplir() override
  {
    FClasseEcriture = ClasseNetFormatter<essai::TFormatterBaseEssai>();
    FClassesLecture = {ClasseNetFormatter<essai::TFormatterBaseEssai>()};
  }
};

class TPersonnalisationBench : public TPersonnalisationEssai {
public:
  TPersonnalisationBench()
  {
    Identificateur = NouvelleInterface<IIdentificateurFichiers, TIdentificateurFichiers>(
        NouvelleInterface<IListeNetFormatterClass, TListeBench>(), TypeProduitVarnholt::PVH_KOLVANE);
  }
};

// The school base's shape: every table in the one file, in the base-file container.
class TNetBaseBench : public TNetBaseMonoFichier {
  KOL_CLASSE(TNetBaseBench, TNetBaseMonoFichier)
  using TNetBaseMonoFichier::TNetBaseMonoFichier;
  void InstancierDonnees() override
  {
    TNetBaseMonoFichier::InstancierDonnees();
    auto* xi = static_cast<TBaseBench*>(BaseXi());
    for (int t = 0; t < NombreDeTables; ++t) {
      TNetXi* n = ClasseNetXi<TNetXiFicheMono>()->Creer(this, TypeVersion::Creer({10, 0, 0}), 3,
                                                        QStringLiteral("T%1").arg(t), xi->Tables[size_t(t)], xi);
      n->SetConvertisseurs(Convertisseurs());
      EnregistrerNetDonnee(n);
    }
  }
};

struct Base {
  std::unique_ptr<TBaseBench> xi = TBaseXi::Creer<TBaseBench>();
  Possede<TNetBaseBench> net{Nouveau<TNetBaseBench>(
      0, nullptr, ClasseNetFichier<TFichierParametresEssai>(), nullptr,
      IPtr<IPersonnalisationNetBase>(static_cast<IPersonnalisationNetBase*>(Nouveau<TPersonnalisationBench>())),
      nullptr, 0, xi.get())};
  explicit Base(bool remplir)
  {
    IPtr<IResultat> e;
    net->InitialiserBaseVide({}, false, e);
    if (!remplir) return;
    TypeFicheEssai f;
    for (TXiFicheEssai* table : xi->Tables) {
      for (int i = 1; i <= ArticlesParTable; ++i) {
        f.Ident = uint32_t(i);
        f.Nom = QStringLiteral("Élève %1").arg(i);
        f.Valeur = i;
        f.Parent = i > 1 ? uint32_t(i - 1) : 0;
        table->Creer(&f);
      }
      table->FixerCompteurIdent(ArticlesParTable);
    }
  }
};

QByteArray Ecrire(Base& base)
{
  Possede<TBinaryFormatter> f(Nouveau<TBinaryFormatter>(TEncodage::UTF8, true));
  IPtr<IResultat> e;
  base.net->Ecrire(f.get(), nullptr, e, nullptr);
  if (e) throw Exception(e->Message());
  return OctetsMemoire(*f);
}

void BM_BaseEntiereEcrite(benchmark::State& state)
{
  Demarrer();
  Base source(true);
  int64_t octets = 0;
  for (auto _ : state) octets += Ecrire(source).size();
  state.SetBytesProcessed(octets);
  state.SetItemsProcessed(state.iterations() * NombreDeTables * ArticlesParTable);
}
BENCHMARK(BM_BaseEntiereEcrite)->Name("EcrireBase/projet")->Unit(benchmark::kMillisecond);

void BM_BaseEntiereRelue(benchmark::State& state)
{
  Demarrer();
  QByteArray flux;
  {
    Base source(true);
    flux = Ecrire(source);
  }
  Base cible(false);
  for (auto _ : state) {
    state.PauseTiming();
    cible.xi->Vider();
    auto f = FormatterMemoire(flux);
    state.ResumeTiming();
    IPtr<IResultat> e;
    cible.net->LireDepuisFluxAgglomere(f.get(), nullptr, e);
    if (e || cible.xi->Tables.back()->NombreArticles() != ArticlesParTable) state.SkipWithError("lecture");
  }
  state.SetBytesProcessed(state.iterations() * flux.size());
  state.SetItemsProcessed(state.iterations() * NombreDeTables * ArticlesParTable);
}
BENCHMARK(BM_BaseEntiereRelue)->Name("LireBase/projet")->Unit(benchmark::kMillisecond);

// The same fields written by hand into one stream and read back into a reserved vector.
void BM_ReferenceEnregistrementsALaMain(benchmark::State& state)
{
  Demarrer();
  std::vector<TypeFicheEssai> source(size_t(NombreDeTables) * ArticlesParTable);
  for (size_t k = 0; k < source.size(); ++k) {
    const int i = int(k % ArticlesParTable) + 1;
    source[k] = {uint32_t(i), QStringLiteral("Élève %1").arg(i), i, i > 1 ? uint32_t(i - 1) : 0};
  }
  std::vector<TypeFicheEssai> relus;
  for (auto _ : state) {
    Possede<TBinaryFormatter> f(Nouveau<TBinaryFormatter>(TEncodage::UTF8, true));
    for (const TypeFicheEssai& r : source) {
      f->Write(r.Ident);
      f->Write(r.Nom);
      f->Write(r.Valeur);
      f->Write(r.Parent);
    }
    f->Flux()->seek(0);
    relus.clear();
    relus.reserve(source.size());
    for (size_t k = 0; k < source.size(); ++k) {
      TypeFicheEssai& r = relus.emplace_back();
      f->Read(r.Ident);
      f->Read(r.Nom);
      f->Read(r.Valeur);
      f->Read(r.Parent);
    }
    benchmark::DoNotOptimize(relus.back().Valeur);
  }
  state.SetItemsProcessed(state.iterations() * NombreDeTables * ArticlesParTable);
}
BENCHMARK(BM_ReferenceEnregistrementsALaMain)
    ->Name("EcrireEtRelireEnregistrements/formatter")
    ->Unit(benchmark::kMillisecond);

QByteArray FluxBase()
{
  static const QByteArray flux = [] {
    Demarrer();
    Base source(true);
    return Ecrire(source);
  }();
  return flux;
}

QByteArray Deflater(const QByteArray& AOctets)
{
  QByteArray r(int(compressBound(uLong(AOctets.size()))), Qt::Uninitialized);
  uLongf taille = uLongf(r.size());
  compress2(reinterpret_cast<Bytef*>(r.data()), &taille, reinterpret_cast<const Bytef*>(AOctets.constData()),
            uLong(AOctets.size()), Z_DEFAULT_COMPRESSION);
  r.resize(int(taille));
  return r;
}

// Deflating the bytes of the whole base.
void BM_DeflaterBase(benchmark::State& state)
{
  const QByteArray flux = FluxBase();
  for (auto _ : state) benchmark::DoNotOptimize(Deflater(flux).size());
  state.SetBytesProcessed(state.iterations() * flux.size());
}
BENCHMARK(BM_DeflaterBase)->Name("EcrireBase/zlib")->Unit(benchmark::kMillisecond);

// Inflating the deflated bytes of the whole base, then parsing the same fields by hand (fixed-size integers, a
// length-prefixed UTF-8 text) into a reserved vector.
void BM_InflaterEtLireALaMain(benchmark::State& state)
{
  const QByteArray flux = FluxBase();
  const QByteArray comprime = Deflater(flux);
  QByteArray champs;
  for (int t = 0; t < NombreDeTables; ++t)
    for (int i = 1; i <= ArticlesParTable; ++i) {
      const QByteArray nom = QStringLiteral("Élève %1").arg(i).toUtf8();
      const uint32_t v[4] = {uint32_t(i), uint32_t(i), i > 1 ? uint32_t(i - 1) : 0, uint32_t(nom.size())};
      champs.append(reinterpret_cast<const char*>(v), sizeof v);
      champs.append(nom);
    }
  QByteArray tampon(flux.size(), Qt::Uninitialized);
  std::vector<TypeFicheEssai> relus;
  for (auto _ : state) {
    uLongf taille = uLongf(tampon.size());
    uncompress(reinterpret_cast<Bytef*>(tampon.data()), &taille, reinterpret_cast<const Bytef*>(comprime.constData()),
               uLong(comprime.size()));
    relus.clear();
    relus.reserve(size_t(NombreDeTables) * ArticlesParTable);
    const char* p = champs.constData();
    const char* fin = p + champs.size();
    while (p < fin) {
      uint32_t v[4];
      std::memcpy(v, p, sizeof v);
      p += sizeof v;
      relus.push_back({v[0], QString::fromUtf8(p, qsizetype(v[3])), int32_t(v[1]), v[2]});
      p += v[3];
    }
    benchmark::DoNotOptimize(relus.back().Valeur);
  }
  state.SetBytesProcessed(state.iterations() * flux.size());
}
BENCHMARK(BM_InflaterEtLireALaMain)->Name("LireBase/reference")->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
