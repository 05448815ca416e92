// The article engine beside plain containers doing the same work.
#include "bench/Demarrage.h"
#include "bench/References.h"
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
#include <tuple>
#include <malloc.h>
#include <unordered_map>

namespace kol::bench_articles {

using banc::CollateurFrancais;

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

// ---- a key of two one-byte columns then an integer: the leading ones tie on nearly every comparison ----

struct TFixtureColonnes {
  class TXiColonnes : public TXiC<TypeLigne> {
  public:
    TXiColonnes() { FIndex = DeclarerIndex(true, {"B1", "B2", "Cle"}); }
    TIndexComparaison<TypeLigne>* FIndex;
  };
  using TypeCle = std::tuple<uint8_t, uint8_t, int32_t, uint32_t>;
  TFixtureColonnes()
  {
    for (int i = 0; i < N; ++i) {
      TypeLigne& l = lignes[size_t(i)];
      l.B1 = uint8_t(i % 3);
      l.B2 = uint8_t(i % 7);
      t.Creer(l);
      trie.push_back({l.B1, l.B2, l.Cle, uint32_t(i + 1)});
    }
    t.FIndex->NombreArticles();
    std::sort(trie.begin(), trie.end());
  }
  std::vector<TypeLigne> lignes = Lignes(N);
  TXiColonnes t;
  std::vector<TypeCle> trie;
};
TFixtureColonnes& FixtureColonnes()
{
  static TFixtureColonnes f;
  return f;
}

void BM_Xi_RangColonnes(benchmark::State& s)
{
  auto& f = FixtureColonnes();
  uint32_t i = 0;
  bool trouve;
  for (auto _ : s) {
    i = (i + 7919) % N;
    benchmark::DoNotOptimize(f.t.FIndex->RangCle(&f.lignes[i], 0, trouve));
  }
  s.SetItemsProcessed(s.iterations());
}
void BM_Ref_VecteurTrie_RangColonnes(benchmark::State& s)
{
  auto& f = FixtureColonnes();
  uint32_t i = 0;
  for (auto _ : s) {
    i = (i + 7919) % N;
    const TypeLigne& l = f.lignes[i];
    benchmark::DoNotOptimize(
        std::lower_bound(f.trie.begin(), f.trie.end(), TFixtureColonnes::TypeCle{l.B1, l.B2, l.Cle, 0}));
  }
  s.SetItemsProcessed(s.iterations());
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
    benchmark::DoNotOptimize(std::lower_bound(
        cles.begin(), cles.end(), k, [](const auto& e, const QCollatorSortKey& v) { return e.first.compare(v) < 0; }));
  }
  s.SetItemsProcessed(s.iterations());
}

// ---- plain hash maps and SQLite in memory doing the same work ----

void BM_Ref_HashMap_Chercher(benchmark::State& s)
{
  auto& f = Fixture();
  static const std::unordered_map<int32_t, uint32_t> h = [&] {
    std::unordered_map<int32_t, uint32_t> x;
    x.reserve(N);
    for (uint32_t n = 1; n <= N; ++n) x.emplace(f.lignes[n - 1].Cle, n);
    return x;
  }();
  uint32_t i = 0;
  for (auto _ : s) benchmark::DoNotOptimize(h.find(f.lignes[i++ % N].Cle)->second);
  s.SetItemsProcessed(s.iterations());
}
// A hash map standing for one of the collation keys: the collation key of the text searched is computed (the cost
// of a key), then a hash lookup.
void BM_Ref_HashMapCleTri_Chercher(benchmark::State& s)
{
  static const std::unordered_map<QString, uint32_t> h = [] {
    std::unordered_map<QString, uint32_t> x;
    x.reserve(N);
    for (int i = 0; i < N; ++i) x.emplace(NomEleve(i).toCaseFolded(), uint32_t(i + 1));
    return x;
  }();
  auto& t = TableNoms();
  uint32_t i = 0;
  for (auto _ : s) {
    const QString& nom = t.EnregistrementType(i++ % N + 1)->Nom;
    const QCollatorSortKey k = CollateurFrancais().sortKey(nom);
    benchmark::DoNotOptimize(k);
    benchmark::DoNotOptimize(h.find(nom.toCaseFolded()));
  }
  s.SetItemsProcessed(s.iterations());
}
void BM_Ref_VecteurTrie_ParcoursOrdreCle(benchmark::State& s)
{
  auto& f = Fixture();
  for (auto _ : s) {
    int64_t somme = 0;
    for (const auto& e : f.trie) somme += f.lignes[e.second - 1].A1;
    benchmark::DoNotOptimize(somme);
  }
  s.SetItemsProcessed(s.iterations() * N);
}
// The records in a vector and one hash map per index.
void BM_Ref_VecteurHash_Inserer3(benchmark::State& s)
{
  const auto lignes = Lignes(N);
  for (auto _ : s) {
    std::vector<TypeLigne> v;
    v.reserve(N);
    std::unordered_map<int32_t, uint32_t> cle, a1;
    std::unordered_multimap<int32_t, uint32_t> groupe;
    cle.reserve(N), groupe.reserve(N), a1.reserve(N);
    for (const auto& l : lignes) {
      v.push_back(l);
      const uint32_t n = uint32_t(v.size());
      cle.emplace(l.Cle, n);
      groupe.emplace(l.Groupe, n);
      a1.emplace(l.A1, n);
    }
    benchmark::DoNotOptimize(cle.size());
  }
  s.SetItemsProcessed(s.iterations() * N);
}
struct TXiLignes3 : TXiC<TypeLigne> {
  TXiLignes3()
  {
    DeclarerIndex(true, {"Cle"});
    DeclarerIndex(false, {"Groupe"});
    DeclarerIndex(true, {"A1"});
  }
};
void BM_Xi_Inserer3(benchmark::State& s)
{
  const auto lignes = Lignes(N);
  for (auto _ : s) {
    TXiLignes3 t;
    for (const auto& l : lignes) t.Creer(l);
    // a read of each index: what waits to be placed is placed, as the reference's maps are ready to read
    for (THookXi* h : t.Hooks())
      if (auto* i = dynamic_cast<TIndexComparaison_*>(h)) benchmark::DoNotOptimize(i->NombreArticles());
  }
  s.SetItemsProcessed(s.iterations() * N);
}

// SQLite in memory: prepared statements, one transaction, an index on each key, the same collation for text.
struct TBaseSqlite : banc::TSqliteMemoire {
  TBaseSqlite()
      : TSqliteMemoire(
            "CREATE TABLE t(num INTEGER PRIMARY KEY, nom TEXT COLLATE FR, prenom TEXT, cle INTEGER, "
            "groupe INTEGER, a1 INTEGER, a2 INTEGER, a3 INTEGER, a4 INTEGER, d1 REAL, d2 REAL, actif INTEGER);"
            "CREATE INDEX icle ON t(cle); CREATE INDEX igroupe ON t(groupe); CREATE INDEX inom ON t(nom);")
  {}
  void Inserer(const std::vector<TypeLigne>& ALignes, bool ANoms)
  {
    sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr);
    sqlite3_stmt* st = Preparer("INSERT INTO t VALUES(?,?,?,?,?,?,?,?,?,?,?,?)");
    int i = 0;
    for (const auto& l : ALignes) {
      const QByteArray nom = (ANoms ? NomEleve(i) : l.Nom).toUtf8(), prenom = l.Prenom.toUtf8();
      sqlite3_bind_int(st, 1, ++i);
      sqlite3_bind_text(st, 2, nom.constData(), int(nom.size()), SQLITE_TRANSIENT);
      sqlite3_bind_text(st, 3, prenom.constData(), int(prenom.size()), SQLITE_TRANSIENT);
      sqlite3_bind_int(st, 4, l.Cle);
      sqlite3_bind_int(st, 5, l.Groupe);
      sqlite3_bind_int(st, 6, l.A1);
      for (int c = 7; c <= 9; ++c) sqlite3_bind_int(st, c, 0);
      sqlite3_bind_double(st, 10, l.D1);
      sqlite3_bind_double(st, 11, l.D2);
      sqlite3_bind_int(st, 12, l.Actif);
      sqlite3_step(st);
      sqlite3_reset(st);
    }
    sqlite3_finalize(st);
    sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
  }
};
TBaseSqlite& BaseSqlite()
{
  static TBaseSqlite* b = [] {
    auto* x = new TBaseSqlite;
    x->Inserer(Lignes(N), true);
    return x;
  }();
  return *b;
}
void BM_Sqlite_Inserer3(benchmark::State& s)
{
  const auto lignes = Lignes(N);
  for (auto _ : s) {
    TBaseSqlite b;
    b.Inserer(lignes, false);
  }
  s.SetItemsProcessed(s.iterations() * N);
}
void BM_Sqlite_Chercher(benchmark::State& s)
{
  auto& b = BaseSqlite();
  auto& f = Fixture();
  sqlite3_stmt* st = b.Preparer("SELECT num FROM t WHERE cle = ?");
  uint32_t i = 0;
  for (auto _ : s) {
    sqlite3_bind_int(st, 1, f.lignes[i++ % N].Cle);
    if (sqlite3_step(st) == SQLITE_ROW) benchmark::DoNotOptimize(sqlite3_column_int(st, 0));
    sqlite3_reset(st);
  }
  sqlite3_finalize(st);
  s.SetItemsProcessed(s.iterations());
}
void BM_Sqlite_ChercherTexte(benchmark::State& s)
{
  auto& b = BaseSqlite();
  auto& t = TableNoms();
  sqlite3_stmt* st = b.Preparer("SELECT num FROM t WHERE nom = ?");
  uint32_t i = 0;
  for (auto _ : s) {
    const QByteArray nom = t.EnregistrementType(i++ % N + 1)->Nom.toUtf8();
    sqlite3_bind_text(st, 1, nom.constData(), int(nom.size()), SQLITE_STATIC);
    if (sqlite3_step(st) == SQLITE_ROW) benchmark::DoNotOptimize(sqlite3_column_int(st, 0));
    sqlite3_reset(st);
  }
  sqlite3_finalize(st);
  s.SetItemsProcessed(s.iterations());
}
void BM_Sqlite_ParcoursOrdreCle(benchmark::State& s)
{
  auto& b = BaseSqlite();
  sqlite3_stmt* st = b.Preparer("SELECT a1 FROM t ORDER BY cle");
  for (auto _ : s) {
    benchmark::DoNotOptimize(banc::TSqliteMemoire::SommeColonne(st));
  }
  sqlite3_finalize(st);
  s.SetItemsProcessed(s.iterations() * N);
}

// Heap bytes per article of a table with 3 indexes (after a read of each), beside a vector plus one hash map per
// index holding the same, and the raw record.
void BM_MemoireParArticle(benchmark::State& s)
{
  const auto lignes = Lignes(N);
  double projet = 0, reference = 0;
  for (auto _ : s) {
    const size_t avant = mallinfo2().uordblks + mallinfo2().hblkhd;
    {
      TXiLignes3 t;
      for (const auto& l : lignes) t.Creer(l);
      for (THookXi* h : t.Hooks())
        if (auto* i = dynamic_cast<TIndexComparaison_*>(h)) i->NombreArticles();
      projet = double(mallinfo2().uordblks + mallinfo2().hblkhd - avant) / N;
    }
    const size_t avantRef = mallinfo2().uordblks + mallinfo2().hblkhd;
    {
      std::vector<TypeLigne> v(lignes.begin(), lignes.end());
      std::unordered_map<int32_t, uint32_t> cle, a1;
      std::unordered_multimap<int32_t, uint32_t> groupe;
      for (uint32_t n = 1; n <= N; ++n) {
        cle.emplace(v[n - 1].Cle, n);
        groupe.emplace(v[n - 1].Groupe, n);
        a1.emplace(v[n - 1].A1, n);
      }
      reference = double(mallinfo2().uordblks + mallinfo2().hblkhd - avantRef) / N;
    }
  }
  s.counters["octets_projet"] = projet;
  s.counters["octets_reference"] = reference;
  s.counters["octets_enregistrement"] = double(sizeof(TypeLigne));
}

#define KOL_BANC(f, nom) BENCHMARK(f)->Name(nom)
BENCHMARK(BM_MemoireParArticle)->Iterations(1);
KOL_BANC(BM_Xi_Creer, "Creer/projet");
KOL_BANC(BM_Ref_Vecteur_Creer, "Creer/reference");
KOL_BANC(BM_Ref_Map_Creer, "Creer/map");
KOL_BANC(BM_Xi_Modifier, "Modifier/projet");
KOL_BANC(BM_Ref_Vecteur_Modifier, "Modifier/reference");
KOL_BANC(BM_Xi_CycleSupprimerCreer, "CycleSupprimerCreer/projet");
KOL_BANC(BM_Ref_Vecteur_CycleSupprimerCreer, "CycleSupprimerCreer/reference");
KOL_BANC(BM_Xi_IndexUnique_Inserer, "InsererIndexUnique/projet");
KOL_BANC(BM_Ref_Set_Inserer, "InsererIndexUnique/set");
KOL_BANC(BM_Xi_IndexNonUnique_InsererPuisLire, "InsererIndexNonUnique/projet");
KOL_BANC(BM_Ref_Multiset_Inserer, "InsererIndexNonUnique/multiset");
KOL_BANC(BM_Xi_Inserer3, "Inserer3Index/projet");
KOL_BANC(BM_Ref_VecteurHash_Inserer3, "Inserer3Index/reference");
KOL_BANC(BM_Sqlite_Inserer3, "Inserer3Index/sqlite");
KOL_BANC(BM_Xi_Chercher, "ChercherCle/projet");
KOL_BANC(BM_Ref_HashMap_Chercher, "ChercherCle/reference");
KOL_BANC(BM_Ref_VecteurTrie_Chercher, "ChercherCle/vecteurtrie");
KOL_BANC(BM_Sqlite_Chercher, "ChercherCle/sqlite");
KOL_BANC(BM_Xi_RangCle, "RangCle/projet");
KOL_BANC(BM_Ref_VecteurTrie_Chercher, "RangCle/reference");
KOL_BANC(BM_Xi_RangColonnes, "RangColonnes/projet");
KOL_BANC(BM_Ref_VecteurTrie_RangColonnes, "RangColonnes/reference");
KOL_BANC(BM_Xi_ChercherTexte, "ChercherTexte/projet");
KOL_BANC(BM_Ref_HashMapCleTri_Chercher, "ChercherTexte/reference");
KOL_BANC(BM_Ref_VecteurCleTri_Chercher, "ChercherTexte/vecteurcletri");
KOL_BANC(BM_Ref_SetTexte_Chercher, "ChercherTexte/setcollation");
KOL_BANC(BM_Sqlite_ChercherTexte, "ChercherTexte/sqlite");
KOL_BANC(BM_Xi_ParcoursOrdreCle, "ParcoursOrdreCle/projet");
KOL_BANC(BM_Ref_VecteurTrie_ParcoursOrdreCle, "ParcoursOrdreCle/reference");
KOL_BANC(BM_Ref_Set_ParcoursOrdreCle, "ParcoursOrdreCle/set");
KOL_BANC(BM_Sqlite_ParcoursOrdreCle, "ParcoursOrdreCle/sqlite");
KOL_BANC(BM_Xi_Courant_Acceder, "CourantAcceder/projet");
KOL_BANC(BM_Xi_Courant_AvancerParRang, "CourantAvancer/projet");
KOL_BANC(BM_Ref_CopieVecteur, "CourantAvancer/reference");
KOL_BANC(BM_Xi_TransactionVide, "TransactionVide/projet");
KOL_BANC(BM_Xi_TransactionModifier1PourcentRollback, "TransactionRollback1k/projet");
KOL_BANC(BM_Ref_CopieTable1k, "TransactionRollback1k/reference");

} // namespace kol::bench_articles

int main(int argc, char** argv)
{
  return kol::ExecuterBancs(argc, argv, kol::ModulesCore());
}
