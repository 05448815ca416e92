// The article engine beside plain containers doing the same work.
#include "core/object/Demarrage.h"
#include "core/xi/XiTypee.h"
#include <QCollator>
#include <QLocale>
#include <benchmark/benchmark.h>
#include <clocale>
#include <cstdlib>
#include <map>
#include <random>
#include <set>

namespace kol::bench_articles {

// About twenty fields, two of them strings.
struct TypeLigne {
  uint32_t Ident = 0;
  QString Nom;
  QString Prenom;
  int32_t Cle = 0;
  int32_t Groupe = 0;
  int32_t A1 = 0, A2 = 0, A3 = 0, A4 = 0, A5 = 0, A6 = 0, A7 = 0, A8 = 0;
  double D1 = 0, D2 = 0, D3 = 0;
  uint8_t B1 = 0, B2 = 0;
  bool Actif = false;
};
KOL_DECRIRE_ENREGISTREMENT(TypeLigne,
                           (Ident)(Nom)(Prenom)(Cle)(Groupe)(A1)(A2)(A3)(A4)(A5)(A6)(A7)(A8)(D1)(D2)(D3)(B1)(B2)(Actif))

class TXiLignes : public TXiC<TypeLigne> {
public:
  explicit TXiLignes(bool AIndexes = true)
  {
    if (AIndexes) {
      FUnique = DeclarerIndex(true, {"Cle"});
      FGroupe = DeclarerIndex(false, {"Groupe"});
    }
  }
  TIndexComparaison<TypeLigne>* FUnique = nullptr;
  TIndexComparaison<TypeLigne>* FGroupe = nullptr;
};

constexpr int N = 100000;

TypeLigne Ligne(int i)
{
  TypeLigne l;
  l.Nom = QStringLiteral("Nom");
  l.Prenom = QStringLiteral("Prénom");
  l.Cle = int32_t((uint32_t(i) * 2654435761u) % 1000003u);
  l.Groupe = i % 97;
  l.A1 = i;
  return l;
}

std::vector<TypeLigne> Lignes(int n)
{
  std::vector<TypeLigne> v;
  v.reserve(size_t(n));
  for (int i = 0; i < n; ++i) v.push_back(Ligne(i));
  return v;
}

// ---- create / modify / delete ----

void BM_Xi_Creer(benchmark::State& s)
{
  const auto lignes = Lignes(N);
  for (auto _ : s) {
    TXiLignes t(false);
    for (const auto& l : lignes) t.Creer(l);
    benchmark::DoNotOptimize(t.NombreArticles());
  }
  s.SetItemsProcessed(s.iterations() * N);
}
void BM_Ref_Vecteur_Creer(benchmark::State& s)
{
  const auto lignes = Lignes(N);
  for (auto _ : s) {
    std::vector<TypeLigne> v;
    v.reserve(N);
    std::vector<uint32_t> libres;
    for (const auto& l : lignes) {
      if (!libres.empty()) {
        v[libres.back()] = l;
        libres.pop_back();
      } else {
        v.push_back(l);
      }
    }
    benchmark::DoNotOptimize(v.size());
  }
  s.SetItemsProcessed(s.iterations() * N);
}
void BM_Ref_Map_Creer(benchmark::State& s)
{
  const auto lignes = Lignes(N);
  for (auto _ : s) {
    std::map<uint32_t, TypeLigne> m;
    uint32_t n = 0;
    for (const auto& l : lignes) m.emplace(++n, l);
    benchmark::DoNotOptimize(m.size());
  }
  s.SetItemsProcessed(s.iterations() * N);
}

void BM_Xi_Modifier(benchmark::State& s)
{
  TXiLignes t(false);
  for (const auto& l : Lignes(N)) t.Creer(l);
  TypeLigne l = Ligne(5);
  uint32_t n = 0;
  for (auto _ : s) {
    n = n % N + 1;
    l.A2 = int32_t(n);
    benchmark::DoNotOptimize(t.Modifier(n, l));
  }
  s.SetItemsProcessed(s.iterations());
}
void BM_Ref_Vecteur_Modifier(benchmark::State& s)
{
  auto v = Lignes(N);
  TypeLigne l = Ligne(5);
  uint32_t n = 0;
  for (auto _ : s) {
    n = n % N + 1;
    l.A2 = int32_t(n);
    v[n - 1] = l;
    benchmark::DoNotOptimize(v[n - 1]);
  }
  s.SetItemsProcessed(s.iterations());
}
void BM_Ref_Map_Modifier(benchmark::State& s)
{
  std::map<uint32_t, TypeLigne> m;
  uint32_t k = 0;
  for (const auto& l : Lignes(N)) m.emplace(++k, l);
  TypeLigne l = Ligne(5);
  uint32_t n = 0;
  for (auto _ : s) {
    n = n % N + 1;
    l.A2 = int32_t(n);
    m.find(n)->second = l;
    benchmark::DoNotOptimize(m);
  }
  s.SetItemsProcessed(s.iterations());
}

// steady delete then create of a random article: free numbers reused, nothing allocated
void BM_Xi_CycleSupprimerCreer(benchmark::State& s)
{
  TXiLignes t(false);
  for (const auto& l : Lignes(N)) t.Creer(l);
  std::mt19937 alea(1);
  const TypeLigne l = Ligne(3);
  for (auto _ : s) {
    const uint32_t n = alea() % (N - 1) + 1;
    t.Supprimer(n);
    benchmark::DoNotOptimize(t.Creer(l));
  }
  s.SetItemsProcessed(s.iterations());
}
void BM_Ref_Vecteur_CycleSupprimerCreer(benchmark::State& s)
{
  std::vector<TypeLigne> v = Lignes(N);
  std::vector<bool> vivant(N, true);
  std::vector<uint32_t> libres;
  std::mt19937 alea(1);
  const TypeLigne l = Ligne(3);
  for (auto _ : s) {
    const uint32_t n = alea() % (N - 1);
    v[n] = TypeLigne{};
    vivant[n] = false;
    libres.push_back(n);
    const uint32_t p = libres.back();
    libres.pop_back();
    v[p] = l;
    vivant[p] = true;
    benchmark::DoNotOptimize(v[p]);
  }
  s.SetItemsProcessed(s.iterations());
}
void BM_Ref_Map_CycleSupprimerCreer(benchmark::State& s)
{
  std::map<uint32_t, TypeLigne> m;
  uint32_t k = 0;
  for (const auto& l : Lignes(N)) m.emplace(++k, l);
  std::mt19937 alea(1);
  const TypeLigne l = Ligne(3);
  for (auto _ : s) {
    const uint32_t n = alea() % (N - 1) + 1;
    m.erase(n);
    m.emplace(n, l);
  }
  s.SetItemsProcessed(s.iterations());
}

// ---- indexes ----

void BM_Xi_IndexUnique_Inserer(benchmark::State& s)
{
  const auto lignes = Lignes(N);
  for (auto _ : s) {
    TXiLignes t;
    t.FGroupe->RetirerIndex();
    delete t.FGroupe;
    for (const auto& l : lignes) t.Creer(l);
    benchmark::DoNotOptimize(t.FUnique->NombreArticles());
  }
  s.SetItemsProcessed(s.iterations() * N);
}
void BM_Ref_Set_Inserer(benchmark::State& s)
{
  const auto lignes = Lignes(N);
  for (auto _ : s) {
    std::vector<TypeLigne> v;
    v.reserve(N);
    std::set<std::pair<int32_t, uint32_t>> idx;
    for (const auto& l : lignes) {
      v.push_back(l);
      idx.insert({l.Cle, uint32_t(v.size())});
    }
    benchmark::DoNotOptimize(idx.size());
  }
  s.SetItemsProcessed(s.iterations() * N);
}
void BM_Xi_IndexNonUnique_InsererPuisLire(benchmark::State& s)
{
  const auto lignes = Lignes(N);
  for (auto _ : s) {
    TXiLignes t;
    t.FUnique->RetirerIndex();
    delete t.FUnique;
    for (const auto& l : lignes) t.Creer(l);
    benchmark::DoNotOptimize(t.FGroupe->NombreArticles());
  }
  s.SetItemsProcessed(s.iterations() * N);
}
void BM_Ref_Multiset_Inserer(benchmark::State& s)
{
  const auto lignes = Lignes(N);
  for (auto _ : s) {
    std::vector<TypeLigne> v;
    v.reserve(N);
    std::multiset<std::pair<int32_t, uint32_t>> idx;
    for (const auto& l : lignes) {
      v.push_back(l);
      idx.insert({l.Groupe, uint32_t(v.size())});
    }
    benchmark::DoNotOptimize(idx.size());
  }
  s.SetItemsProcessed(s.iterations() * N);
}

struct TFixtureIndex {
  TFixtureIndex()
  {
    for (const auto& l : lignes) t.Creer(l);
    t.FGroupe->NombreArticles();
    for (uint32_t n = 1; n <= N; ++n) {
      set.insert({lignes[n - 1].Cle, n});
      trie.push_back({lignes[n - 1].Cle, n});
    }
    std::sort(trie.begin(), trie.end());
  }
  std::vector<TypeLigne> lignes = Lignes(N);
  TXiLignes t;
  std::set<std::pair<int32_t, uint32_t>> set;
  std::vector<std::pair<int32_t, uint32_t>> trie;
};
TFixtureIndex& Fixture()
{
  static TFixtureIndex f;
  return f;
}

void BM_Xi_Chercher(benchmark::State& s)
{
  auto& f = Fixture();
  TypeLigne clef;
  uint32_t i = 0;
  for (auto _ : s) {
    clef.Cle = f.lignes[i++ % N].Cle;
    benchmark::DoNotOptimize(f.t.FUnique->Chercher(clef));
  }
  s.SetItemsProcessed(s.iterations());
}
void BM_Xi_RangCle(benchmark::State& s)
{
  auto& f = Fixture();
  TypeLigne clef;
  uint32_t i = 0;
  bool trouve;
  for (auto _ : s) {
    clef.Cle = f.lignes[i++ % N].Cle + 1;
    benchmark::DoNotOptimize(f.t.FUnique->RangCle(&clef, 0, trouve));
  }
  s.SetItemsProcessed(s.iterations());
}
void BM_Ref_Set_Chercher(benchmark::State& s)
{
  auto& f = Fixture();
  uint32_t i = 0;
  for (auto _ : s) benchmark::DoNotOptimize(f.set.lower_bound({f.lignes[i++ % N].Cle, 0}));
  s.SetItemsProcessed(s.iterations());
}
void BM_Ref_VecteurTrie_Chercher(benchmark::State& s)
{
  auto& f = Fixture();
  uint32_t i = 0;
  for (auto _ : s)
    benchmark::DoNotOptimize(
        std::lower_bound(f.trie.begin(), f.trie.end(), std::pair<int32_t, uint32_t>{f.lignes[i++ % N].Cle, 0}));
  s.SetItemsProcessed(s.iterations());
}

void BM_Xi_ParcoursOrdreCle(benchmark::State& s)
{
  auto& f = Fixture();
  for (auto _ : s) {
    int64_t somme = 0;
    TypeParcoursIndex p;
    InitialiserParcoursIndex(p, f.t.FUnique);
    while (AvancerParcoursIndex(p)) somme += TXiLignes::Contenu(p.Article).A1;
    benchmark::DoNotOptimize(somme);
  }
  s.SetItemsProcessed(s.iterations() * N);
}
void BM_Ref_Set_ParcoursOrdreCle(benchmark::State& s)
{
  auto& f = Fixture();
  for (auto _ : s) {
    int64_t somme = 0;
    for (const auto& e : f.set) somme += f.lignes[e.second - 1].A1;
    benchmark::DoNotOptimize(somme);
  }
  s.SetItemsProcessed(s.iterations() * N);
}

// ---- current article ----

void BM_Xi_Courant_Acceder(benchmark::State& s)
{
  auto& f = Fixture();
  auto& g = f.t.Courant();
  uint32_t n = 0;
  for (auto _ : s) {
    n = n % N + 1;
    g.Acceder(n);
    benchmark::DoNotOptimize(g.Contenu.A1);
  }
  s.SetItemsProcessed(s.iterations());
}
void BM_Xi_Courant_AvancerParRang(benchmark::State& s)
{
  auto& f = Fixture();
  auto& g = f.t.Courant();
  for (auto _ : s) {
    int64_t somme = 0;
    for (bool ok = g.AccederAuPremier(f.t.FUnique); ok; ok = g.Avancer(f.t.FUnique)) somme += g.Contenu.A1;
    benchmark::DoNotOptimize(somme);
  }
  s.SetItemsProcessed(s.iterations() * N);
}
void BM_Ref_CopieVecteur(benchmark::State& s)
{
  auto& f = Fixture();
  TypeLigne fenetre;
  for (auto _ : s) {
    int64_t somme = 0;
    for (const auto& e : f.trie) {
      fenetre = f.lignes[e.second - 1];
      somme += fenetre.A1;
    }
    benchmark::DoNotOptimize(somme);
  }
  s.SetItemsProcessed(s.iterations() * N);
}

// ---- transactions on 1k articles ----

void BM_Xi_TransactionVide(benchmark::State& s)
{
  TXiLignes t;
  for (const auto& l : Lignes(1000)) t.Creer(l);
  for (auto _ : s) {
    t.InitTransaction();
    t.Commit();
  }
}
void BM_Xi_TransactionModifier1PourcentRollback(benchmark::State& s)
{
  TXiLignes t;
  for (const auto& l : Lignes(1000)) t.Creer(l);
  for (auto _ : s) {
    t.InitTransaction();
    for (uint32_t n = 1; n <= 1000; n += 100) {
      TypeLigne l = *t.EnregistrementType(n);
      l.Groupe += 1;
      t.Modifier(n, l);
    }
    t.Rollback();
  }
}
void BM_Ref_CopieTable1k(benchmark::State& s)
{
  const auto v = Lignes(1000);
  for (auto _ : s) {
    std::vector<TypeLigne> copie = v;
    benchmark::DoNotOptimize(copie.data());
  }
}

BENCHMARK(BM_Xi_Creer);
BENCHMARK(BM_Ref_Vecteur_Creer);
BENCHMARK(BM_Ref_Map_Creer);
BENCHMARK(BM_Xi_Modifier);
BENCHMARK(BM_Ref_Vecteur_Modifier);
BENCHMARK(BM_Ref_Map_Modifier);
BENCHMARK(BM_Xi_CycleSupprimerCreer);
BENCHMARK(BM_Ref_Vecteur_CycleSupprimerCreer);
BENCHMARK(BM_Ref_Map_CycleSupprimerCreer);
BENCHMARK(BM_Xi_IndexUnique_Inserer);
BENCHMARK(BM_Ref_Set_Inserer);
BENCHMARK(BM_Xi_IndexNonUnique_InsererPuisLire);
BENCHMARK(BM_Ref_Multiset_Inserer);
// The same lookup on a text key, compared through the user's collation.
QString NomEleve(int i)
{
  return QStringLiteral("Élève ") + QString::number((uint64_t(i) * 2654435761u) % 1000003u);
}
struct TXiNoms : TXiC<TypeLigne> {
  TXiNoms() { FNom = DeclarerIndex(true, {"Nom"}); }
  TIndexComparaison<TypeLigne>* FNom;
};
TXiNoms& TableNoms()
{
  static TXiNoms* t = [] {
    auto* x = new TXiNoms;
    TypeLigne l;
    for (int i = 0; i < N; ++i) {
      l.Nom = NomEleve(i);
      x->Creer(l);
    }
    return x;
  }();
  return *t;
}
QCollator& CollateurFrancais()
{
  static QCollator c = [] {
    QCollator x(QLocale::system());
    x.setCaseSensitivity(Qt::CaseInsensitive);
    return x;
  }();
  return c;
}

void BM_Xi_ChercherTexte(benchmark::State& s)
{
  auto& t = TableNoms();
  TypeLigne clef;
  uint32_t i = 0;
  for (auto _ : s) {
    clef.Nom = t.EnregistrementType(i++ % N + 1)->Nom;
    benchmark::DoNotOptimize(t.FNom->Chercher(clef));
  }
  s.SetItemsProcessed(s.iterations());
}
// A set ordered by the same collator.
void BM_Ref_SetTexte_Chercher(benchmark::State& s)
{
  auto inferieur = [](const QString& a, const QString& b) { return CollateurFrancais().compare(a, b) < 0; };
  static const std::set<QString, decltype(inferieur)> noms = [&] {
    std::set<QString, decltype(inferieur)> x(inferieur);
    for (int i = 0; i < N; ++i) x.insert(NomEleve(i));
    return x;
  }();
  auto& t = TableNoms();
  uint32_t i = 0;
  for (auto _ : s) benchmark::DoNotOptimize(noms.find(t.EnregistrementType(i++ % N + 1)->Nom));
  s.SetItemsProcessed(s.iterations());
}
// A sorted array of collation keys: the key of the text searched, then a bisection.
void BM_Ref_VecteurCleTri_Chercher(benchmark::State& s)
{
  static const std::vector<std::pair<QCollatorSortKey, uint32_t>> cles = [] {
    std::vector<std::pair<QCollatorSortKey, uint32_t>> x;
    x.reserve(N);
    for (int i = 0; i < N; ++i) x.emplace_back(CollateurFrancais().sortKey(NomEleve(i)), uint32_t(i + 1));
    std::sort(x.begin(), x.end(), [](const auto& a, const auto& b) { return a.first.compare(b.first) < 0; });
    return x;
  }();
  auto& t = TableNoms();
  uint32_t i = 0;
  for (auto _ : s) {
    const QCollatorSortKey k = CollateurFrancais().sortKey(t.EnregistrementType(i++ % N + 1)->Nom);
    benchmark::DoNotOptimize(std::lower_bound(cles.begin(), cles.end(), k, [](const auto& e, const QCollatorSortKey& v) {
      return e.first.compare(v) < 0;
    }));
  }
  s.SetItemsProcessed(s.iterations());
}

BENCHMARK(BM_Xi_Chercher);
BENCHMARK(BM_Xi_ChercherTexte);
BENCHMARK(BM_Ref_SetTexte_Chercher);
BENCHMARK(BM_Ref_VecteurCleTri_Chercher);
BENCHMARK(BM_Xi_RangCle);
BENCHMARK(BM_Ref_Set_Chercher);
BENCHMARK(BM_Ref_VecteurTrie_Chercher);
BENCHMARK(BM_Xi_ParcoursOrdreCle);
BENCHMARK(BM_Ref_Set_ParcoursOrdreCle);
BENCHMARK(BM_Xi_Courant_Acceder);
BENCHMARK(BM_Xi_Courant_AvancerParRang);
BENCHMARK(BM_Ref_CopieVecteur);
BENCHMARK(BM_Xi_TransactionVide);
BENCHMARK(BM_Xi_TransactionModifier1PourcentRollback);
BENCHMARK(BM_Ref_CopieTable1k);

} // namespace kol::bench_articles

int main(int argc, char** argv)
{
  // text keys are compared as the users' French collation compares them
  setenv("LC_ALL", "fr_FR.UTF-8", 1);
  setenv("LANG", "fr_FR.UTF-8", 1);
  kol::TDemarrage demarrage(argc, argv, kol::ModulesCore());
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
