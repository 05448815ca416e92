// A school table of 100,000 pupils on the client-server engine (idents, a reference to the classes table, a French
// text index), beside a plain vector with hash maps holding the same records and SQLite in memory doing the same
// work in the same run.
#include "bench/Demarrage.h"
#include "bench/References.h"
#include "core/object/Demarrage.h"
#include "core/values/Comparateurs.h"
#include "core/xi/BaseXi.h"
#include "core/xi/XiClientServeur.h"
#include <QCollator>
#include <QCollatorSortKey>
#include <benchmark/benchmark.h>
#include <algorithm>
#include <clocale>
#include <cstdlib>
#include <unordered_map>
#include <vector>

namespace kol::bench_tables {

using banc::CollateurFrancais;

struct TypeClasseEcole {
  uint32_t Ident = 0;
  QString Nom;
  int32_t Niveau = 0;
};
KOL_DECRIRE_ENREGISTREMENT(TypeClasseEcole, (Ident)(Nom)(Niveau))

// A dozen fields: the ident (a Cardinal key), the name (text index), a date, the class (a reference), and others.
struct TypeEleveEcole {
  uint32_t Ident = 0;
  QString Nom;
  QString Prenom;
  TDateTime Naissance;
  uint32_t Classe = 0;
  int32_t NumeroNational = 0;
  uint8_t Sexe = 0;
  bool Boursier = false;
  double Moyenne = 0;
  int32_t Rang = 0;
  int32_t Regime = 0;
  QString Ville;
};
KOL_DECRIRE_ENREGISTREMENT(
    TypeEleveEcole,
    (Ident)(Nom)(Prenom)(Naissance)(Classe)(NumeroNational)(Sexe)(Boursier)(Moyenne)(Rang)(Regime)(Ville))

class TXiClassesEcole : public TXiClientServeur<TypeClasseEcole> {
  KOL_CLASSE(TXiClassesEcole, TXiClientServeur_)
};

class TXiElevesEcole : public TXiClientServeur<TypeEleveEcole> {
  KOL_CLASSE(TXiElevesEcole, TXiClientServeur_)
  explicit TXiElevesEcole(TXiClassesEcole* AClasses) : FClasses(AClasses) { FIndexNom = DeclarerIndex(true, {"Nom"}); }
  void DeclarerReferencements() override { DeclarerReference("Classe", FClasses, false); }
  TXiClassesEcole* FClasses;
  TIndexComparaison<TypeEleveEcole>* FIndexNom;
};

class TBaseEcole : public TBaseXi {
  KOL_CLASSE(TBaseEcole, TBaseXi)
  TBaseEcole() : TBaseXi(0) {}
  void CreerTables() override
  {
    Classes = AjouterTable(new TXiClassesEcole);
    Eleves = AjouterTable(new TXiElevesEcole(Classes));
  }
  TXiClassesEcole* Classes = nullptr;
  TXiElevesEcole* Eleves = nullptr;
};

constexpr int N = 100'000;
constexpr int NombreClasses = 40;
constexpr int TailleTransaction = 1'000;

const QString Familles[] = {QStringLiteral("Dupré"),  QStringLiteral("LÉGER"),  QStringLiteral("bénard"),
                            QStringLiteral("Œillet"), QStringLiteral("Martin"), QStringLiteral("d'Aubigné")};

// Unique names (the multiplier is prime to the modulus), accents and case mixed.
QString NomEleve(int i)
{
  return Familles[i % 6] + u' ' + QString::number((uint64_t(i) * 2654435761u) % 1000003u);
}

TypeEleveEcole Eleve(int i)
{
  TypeEleveEcole e;
  e.Nom = NomEleve(i);
  e.Prenom = QStringLiteral("Élodie");
  e.Naissance = TDateTime(38000.0 + i % 2000);
  e.Classe = uint32_t(i % NombreClasses) + 1;
  e.NumeroNational = 700000000 + i;
  e.Sexe = uint8_t(i & 1);
  e.Boursier = i % 3 == 0;
  e.Moyenne = (i % 200) * 0.1;
  e.Rang = i % 35;
  e.Regime = i % 4;
  e.Ville = QStringLiteral("Saint-Étienne");
  return e;
}

const std::vector<TypeEleveEcole>& Eleves()
{
  static const std::vector<TypeEleveEcole> v = [] {
    std::vector<TypeEleveEcole> x;
    x.reserve(N + TailleTransaction);
    for (int i = 0; i < N + TailleTransaction; ++i) x.push_back(Eleve(i));
    return x;
  }();
  return v;
}

// ---- the engine ----

std::unique_ptr<TBaseEcole> BaseVide()
{
  auto b = TBaseXi::Creer<TBaseEcole>();
  for (int c = 1; c <= NombreClasses; ++c)
    b->Classes->CreerArticle(TypeClasseEcole{0, QStringLiteral("Classe %1").arg(c), c % 7});
  return b;
}

void Remplir(TBaseEcole& ABase, int ANombre)
{
  const auto& eleves = Eleves();
  TypeEleveEcole e;
  for (int i = 0; i < ANombre; ++i) {
    e = eleves[size_t(i)];
    ABase.Eleves->CreerArticle(e);
  }
}

TBaseEcole& BasePleine()
{
  static std::unique_ptr<TBaseEcole> b = [] {
    auto x = BaseVide();
    Remplir(*x, N);
    return x;
  }();
  return *b;
}

// ---- the plain containers: a vector of records, a hash map per key ----

struct TConteneurs {
  std::vector<TypeEleveEcole> Eleves;
  std::unordered_map<uint32_t, uint32_t> ParIdent;              // ident -> number
  std::unordered_map<QString, uint32_t> ParNom;                 // case-folded name -> number
  std::vector<std::pair<QCollatorSortKey, uint32_t>> OrdreNoms; // the walk in name order
  std::unordered_map<uint32_t, uint32_t> Classes;               // ident -> number, for the reference check
  uint32_t CompteurIdent = 0;

  TConteneurs()
  {
    for (uint32_t c = 1; c <= NombreClasses; ++c) Classes.emplace(c, c);
  }
  void Reserver(size_t n)
  {
    Eleves.reserve(n);
    ParIdent.reserve(n);
    ParNom.reserve(n);
    OrdreNoms.reserve(n);
  }
  // What the engine does for a new article: check its reference, give it an ident, index its ident and its name
  // (the collation key made once).
  uint32_t Creer(TypeEleveEcole e)
  {
    if (!Classes.contains(e.Classe)) return 0;
    e.Ident = ++CompteurIdent;
    const QString plie = e.Nom.toCaseFolded();
    if (ParNom.contains(plie)) {
      --CompteurIdent;
      return 0;
    }
    OrdreNoms.emplace_back(CollateurFrancais().sortKey(e.Nom), uint32_t(Eleves.size() + 1));
    Eleves.push_back(std::move(e));
    const auto n = uint32_t(Eleves.size());
    ParIdent.emplace(Eleves.back().Ident, n);
    ParNom.emplace(plie, n);
    return n;
  }
  // The last articles made taken back, as a rollback does.
  void Defaire(size_t ANombre)
  {
    for (size_t k = 0; k < ANombre; ++k) {
      const TypeEleveEcole& e = Eleves.back();
      ParIdent.erase(e.Ident);
      ParNom.erase(e.Nom.toCaseFolded());
      OrdreNoms.pop_back();
      Eleves.pop_back();
      --CompteurIdent;
    }
  }
  void Trier()
  {
    std::sort(OrdreNoms.begin(), OrdreNoms.end(),
              [](const auto& a, const auto& b) { return a.first.compare(b.first) < 0; });
  }
};

TConteneurs& ConteneursPleins()
{
  static TConteneurs* c = [] {
    auto* x = new TConteneurs;
    x->Reserver(N);
    for (int i = 0; i < N; ++i) x->Creer(Eleves()[size_t(i)]);
    x->Trier();
    return x;
  }();
  return *c;
}

// ---- SQLite in memory: prepared statements, one transaction, an index on each key, the same collation ----

struct TBaseSqlite : banc::TSqliteMemoire {
  sqlite3_stmt* Insertion = nullptr;
  uint32_t CompteurIdent = 0;
  TBaseSqlite()
      : TSqliteMemoire("PRAGMA foreign_keys = ON;"
                       "CREATE TABLE classes(ident INTEGER PRIMARY KEY, nom TEXT, niveau INTEGER);"
                       "CREATE TABLE eleves(num INTEGER PRIMARY KEY, ident INTEGER NOT NULL, nom TEXT COLLATE FR, "
                       "prenom TEXT, naissance REAL, classe INTEGER NOT NULL REFERENCES classes(ident), "
                       "numnat INTEGER, sexe INTEGER, boursier INTEGER, moyenne REAL, rang INTEGER, regime INTEGER, "
                       "ville TEXT);"
                       "CREATE UNIQUE INDEX iident ON eleves(ident); CREATE UNIQUE INDEX inom ON eleves(nom);")
  {
    Executer("BEGIN");
    sqlite3_stmt* c = Preparer("INSERT INTO classes VALUES(?, ?, ?)");
    for (int i = 1; i <= NombreClasses; ++i) {
      const QByteArray nom = QStringLiteral("Classe %1").arg(i).toUtf8();
      sqlite3_bind_int(c, 1, i);
      sqlite3_bind_text(c, 2, nom.constData(), int(nom.size()), SQLITE_TRANSIENT);
      sqlite3_bind_int(c, 3, i % 7);
      sqlite3_step(c);
      sqlite3_reset(c);
    }
    sqlite3_finalize(c);
    Executer("COMMIT");
    Insertion = Preparer("INSERT INTO eleves VALUES(NULL, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)");
  }
  ~TBaseSqlite() { sqlite3_finalize(Insertion); }
  bool Inserer(const TypeEleveEcole& e)
  {
    const QByteArray nom = e.Nom.toUtf8(), prenom = e.Prenom.toUtf8(), ville = e.Ville.toUtf8();
    sqlite3_stmt* st = Insertion;
    sqlite3_bind_int64(st, 1, ++CompteurIdent);
    sqlite3_bind_text(st, 2, nom.constData(), int(nom.size()), SQLITE_STATIC);
    sqlite3_bind_text(st, 3, prenom.constData(), int(prenom.size()), SQLITE_STATIC);
    sqlite3_bind_double(st, 4, e.Naissance.Valeur);
    sqlite3_bind_int64(st, 5, e.Classe);
    sqlite3_bind_int(st, 6, e.NumeroNational);
    sqlite3_bind_int(st, 7, e.Sexe);
    sqlite3_bind_int(st, 8, e.Boursier);
    sqlite3_bind_double(st, 9, e.Moyenne);
    sqlite3_bind_int(st, 10, e.Rang);
    sqlite3_bind_int(st, 11, e.Regime);
    sqlite3_bind_text(st, 12, ville.constData(), int(ville.size()), SQLITE_STATIC);
    const bool ok = sqlite3_step(st) == SQLITE_DONE;
    sqlite3_reset(st);
    return ok;
  }
  void Remplir(int ANombre)
  {
    Executer("BEGIN");
    for (int i = 0; i < ANombre; ++i) Inserer(Eleves()[size_t(i)]);
    Executer("COMMIT");
  }
};

TBaseSqlite& SqlitePleine()
{
  static TBaseSqlite* b = [] {
    auto* x = new TBaseSqlite;
    x->Remplir(N);
    return x;
  }();
  return *b;
}

// ---- creating 100,000 articles ----

void BM_Xi_Creer(benchmark::State& s)
{
  for (auto _ : s) {
    s.PauseTiming();
    auto b = BaseVide();
    s.ResumeTiming();
    b->Eleves->PrevoirArticles(N);
    Remplir(*b, N);
    benchmark::DoNotOptimize(b->Eleves->NombreArticles());
    s.PauseTiming();
    b.reset();
    s.ResumeTiming();
  }
  s.SetItemsProcessed(s.iterations() * N);
}
void BM_Ref_Creer(benchmark::State& s)
{
  const auto& eleves = Eleves();
  for (auto _ : s) {
    s.PauseTiming();
    auto c = std::make_unique<TConteneurs>();
    s.ResumeTiming();
    c->Reserver(N);
    for (int i = 0; i < N; ++i) c->Creer(eleves[size_t(i)]);
    benchmark::DoNotOptimize(c->Eleves.size());
    s.PauseTiming();
    c.reset();
    s.ResumeTiming();
  }
  s.SetItemsProcessed(s.iterations() * N);
}
void BM_Sqlite_Creer(benchmark::State& s)
{
  for (auto _ : s) {
    s.PauseTiming();
    auto b = std::make_unique<TBaseSqlite>();
    s.ResumeTiming();
    b->Remplir(N);
    s.PauseTiming();
    b.reset();
    s.ResumeTiming();
  }
  s.SetItemsProcessed(s.iterations() * N);
}

// ---- reading by number: a few fields of each article in turn ----

void BM_Xi_LireNumero(benchmark::State& s)
{
  auto& t = *BasePleine().Eleves;
  uint32_t n = 0;
  for (auto _ : s) {
    n = n % N + 1;
    const TypeEleveEcole* e = t.EnregistrementType(n);
    benchmark::DoNotOptimize(e->Rang + e->Nom.size() + int64_t(e->Naissance.Valeur));
  }
  s.SetItemsProcessed(s.iterations());
}
void BM_Ref_LireNumero(benchmark::State& s)
{
  const auto& v = ConteneursPleins().Eleves;
  uint32_t n = 0;
  for (auto _ : s) {
    n = n % N + 1;
    const TypeEleveEcole& e = v[n - 1];
    benchmark::DoNotOptimize(e.Rang + e.Nom.size() + int64_t(e.Naissance.Valeur));
  }
  s.SetItemsProcessed(s.iterations());
}
void BM_Sqlite_LireNumero(benchmark::State& s)
{
  auto& b = SqlitePleine();
  sqlite3_stmt* st = b.Preparer("SELECT rang, nom, naissance FROM eleves WHERE num = ?");
  uint32_t n = 0;
  for (auto _ : s) {
    n = n % N + 1;
    sqlite3_bind_int(st, 1, int(n));
    if (sqlite3_step(st) == SQLITE_ROW)
      benchmark::DoNotOptimize(sqlite3_column_int(st, 0) + sqlite3_column_bytes(st, 1) +
                               int64_t(sqlite3_column_double(st, 2)));
    sqlite3_reset(st);
  }
  sqlite3_finalize(st);
  s.SetItemsProcessed(s.iterations());
}

// ---- lookup by ident, in a scattered order ----

uint32_t IdentEpars(uint32_t& i)
{
  i = i % N + 1;
  return uint32_t((uint64_t(i) * 7919u) % N) + 1;
}

void BM_Xi_ChercherIdent(benchmark::State& s)
{
  auto& t = *BasePleine().Eleves;
  uint32_t i = 0;
  for (auto _ : s) benchmark::DoNotOptimize(t.NumeroParIdent(IdentEpars(i)));
  s.SetItemsProcessed(s.iterations());
}
void BM_Ref_ChercherIdent(benchmark::State& s)
{
  const auto& h = ConteneursPleins().ParIdent;
  uint32_t i = 0;
  for (auto _ : s) benchmark::DoNotOptimize(h.find(IdentEpars(i))->second);
  s.SetItemsProcessed(s.iterations());
}
void BM_Sqlite_ChercherIdent(benchmark::State& s)
{
  auto& b = SqlitePleine();
  sqlite3_stmt* st = b.Preparer("SELECT num FROM eleves WHERE ident = ?");
  uint32_t i = 0;
  for (auto _ : s) {
    sqlite3_bind_int64(st, 1, IdentEpars(i));
    if (sqlite3_step(st) == SQLITE_ROW) benchmark::DoNotOptimize(sqlite3_column_int(st, 0));
    sqlite3_reset(st);
  }
  sqlite3_finalize(st);
  s.SetItemsProcessed(s.iterations());
}

// ---- lookup by name (French collation, case-insensitive): the key of the text searched is made each time ----

// The names searched, in another case than stored.
const std::vector<QString>& NomsCherches()
{
  static const std::vector<QString> v = [] {
    std::vector<QString> x;
    x.reserve(N);
    for (int i = 0; i < N; ++i) x.push_back(i % 2 ? NomEleve(i).toUpper() : NomEleve(i).toLower());
    return x;
  }();
  return v;
}

void BM_Xi_ChercherNom(benchmark::State& s)
{
  auto& t = *BasePleine().Eleves;
  const auto& noms = NomsCherches();
  TypeEleveEcole clef;
  uint32_t i = 0;
  for (auto _ : s) {
    i = (i + 7919) % N;
    clef.Nom = noms[i];
    benchmark::DoNotOptimize(t.FIndexNom->Chercher(clef));
  }
  s.SetItemsProcessed(s.iterations());
}
void BM_Ref_ChercherNom(benchmark::State& s)
{
  const auto& h = ConteneursPleins().ParNom;
  const auto& noms = NomsCherches();
  uint32_t i = 0;
  for (auto _ : s) {
    i = (i + 7919) % N;
    const QString& nom = noms[i];
    // the searched key's cost, as the engine pays it, then a hash lookup
    const QCollatorSortKey k = CollateurFrancais().sortKey(nom);
    benchmark::DoNotOptimize(k);
    benchmark::DoNotOptimize(h.find(nom.toCaseFolded()));
  }
  s.SetItemsProcessed(s.iterations());
}
void BM_Sqlite_ChercherNom(benchmark::State& s)
{
  auto& b = SqlitePleine();
  const auto& noms = NomsCherches();
  sqlite3_stmt* st = b.Preparer("SELECT num FROM eleves WHERE nom = ?");
  uint32_t i = 0;
  for (auto _ : s) {
    i = (i + 7919) % N;
    const QByteArray nom = noms[i].toUtf8();
    sqlite3_bind_text(st, 1, nom.constData(), int(nom.size()), SQLITE_STATIC);
    if (sqlite3_step(st) == SQLITE_ROW) benchmark::DoNotOptimize(sqlite3_column_int(st, 0));
    sqlite3_reset(st);
  }
  sqlite3_finalize(st);
  s.SetItemsProcessed(s.iterations());
}

// ---- the whole table in name order ----

void BM_Xi_ParcoursNom(benchmark::State& s)
{
  auto& t = *BasePleine().Eleves;
  for (auto _ : s) {
    int64_t somme = 0;
    TypeParcoursIndex p;
    InitialiserParcoursIndex(p, t.FIndexNom);
    while (AvancerParcoursIndex(p)) somme += TXiElevesEcole::Contenu(p.Article).Rang;
    benchmark::DoNotOptimize(somme);
  }
  s.SetItemsProcessed(s.iterations() * N);
}
void BM_Ref_ParcoursNom(benchmark::State& s)
{
  const auto& c = ConteneursPleins();
  for (auto _ : s) {
    int64_t somme = 0;
    for (const auto& e : c.OrdreNoms) somme += c.Eleves[e.second - 1].Rang;
    benchmark::DoNotOptimize(somme);
  }
  s.SetItemsProcessed(s.iterations() * N);
}
void BM_Sqlite_ParcoursNom(benchmark::State& s)
{
  auto& b = SqlitePleine();
  sqlite3_stmt* st = b.Preparer("SELECT rang FROM eleves ORDER BY nom");
  for (auto _ : s) {
    benchmark::DoNotOptimize(banc::TSqliteMemoire::SommeColonne(st));
  }
  sqlite3_finalize(st);
  s.SetItemsProcessed(s.iterations() * N);
}

// ---- 1,000 articles made in a transaction of the base, then rolled back ----

void BM_Xi_TransactionAnnulee(benchmark::State& s)
{
  TBaseEcole& b = BasePleine();
  const auto& eleves = Eleves();
  TypeEleveEcole e;
  for (auto _ : s) {
    TypeTransactionBaseXi tr;
    TSetupBaseXi::DemarrerTransactionTables(&b, tr);
    for (int i = N; i < N + TailleTransaction; ++i) {
      e = eleves[size_t(i)];
      b.Eleves->CreerArticle(e);
    }
    TSetupBaseXi::RollbackTables(tr);
  }
  if (b.Eleves->NombreArticles() != N) s.SkipWithError("rollback");
  s.SetItemsProcessed(s.iterations() * TailleTransaction);
}
void BM_Ref_TransactionAnnulee(benchmark::State& s)
{
  TConteneurs& c = ConteneursPleins();
  const auto& eleves = Eleves();
  for (auto _ : s) {
    for (int i = N; i < N + TailleTransaction; ++i) c.Creer(eleves[size_t(i)]);
    c.Defaire(TailleTransaction);
  }
  s.SetItemsProcessed(s.iterations() * TailleTransaction);
}
void BM_Sqlite_TransactionAnnulee(benchmark::State& s)
{
  auto& b = SqlitePleine();
  const auto& eleves = Eleves();
  for (auto _ : s) {
    const uint32_t compteur = b.CompteurIdent;
    b.Executer("BEGIN");
    for (int i = N; i < N + TailleTransaction; ++i) b.Inserer(eleves[size_t(i)]);
    b.Executer("ROLLBACK");
    b.CompteurIdent = compteur;
  }
  s.SetItemsProcessed(s.iterations() * TailleTransaction);
}

#define KOL_BANC(f, nom) BENCHMARK(f)->Name(nom)
KOL_BANC(BM_Xi_Creer, "Creer/projet")->Unit(benchmark::kMillisecond);
KOL_BANC(BM_Ref_Creer, "Creer/reference")->Unit(benchmark::kMillisecond);
KOL_BANC(BM_Sqlite_Creer, "Creer/sqlite")->Unit(benchmark::kMillisecond);
KOL_BANC(BM_Xi_LireNumero, "LireNumero/projet");
KOL_BANC(BM_Ref_LireNumero, "LireNumero/reference");
KOL_BANC(BM_Sqlite_LireNumero, "LireNumero/sqlite");
KOL_BANC(BM_Xi_ChercherIdent, "ChercherIdent/projet");
KOL_BANC(BM_Ref_ChercherIdent, "ChercherIdent/reference");
KOL_BANC(BM_Sqlite_ChercherIdent, "ChercherIdent/sqlite");
KOL_BANC(BM_Xi_ChercherNom, "ChercherNom/projet");
KOL_BANC(BM_Ref_ChercherNom, "ChercherNom/reference");
KOL_BANC(BM_Sqlite_ChercherNom, "ChercherNom/sqlite");
KOL_BANC(BM_Xi_ParcoursNom, "ParcoursNom/projet")->Unit(benchmark::kMillisecond);
KOL_BANC(BM_Ref_ParcoursNom, "ParcoursNom/reference")->Unit(benchmark::kMillisecond);
KOL_BANC(BM_Sqlite_ParcoursNom, "ParcoursNom/sqlite")->Unit(benchmark::kMillisecond);
KOL_BANC(BM_Xi_TransactionAnnulee, "TransactionAnnulee/projet")->Unit(benchmark::kMicrosecond);
KOL_BANC(BM_Ref_TransactionAnnulee, "TransactionAnnulee/reference")->Unit(benchmark::kMicrosecond);
KOL_BANC(BM_Sqlite_TransactionAnnulee, "TransactionAnnulee/sqlite")->Unit(benchmark::kMicrosecond);

} // namespace kol::bench_tables

int main(int argc, char** argv)
{
  return kol::ExecuterBancs(argc, argv, kol::ModulesCore());
}
