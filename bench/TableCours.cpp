// The courses table of a large school (3,000 weekly courses over 60 subjects, a tenth of them split into a parent and
// two children) on the engine, beside plain containers and SQLite in memory doing the same work in the same run:
// making the courses, the courses of a subject from the last place to the first, and the real place of every course.
#include "bench/Demarrage.h"
#include "bench/References.h"
#include "data/ModulesData.h"
#include "data/base/BaseXiKol.h"
#include "data/tables/TableBri_Cours.h"
#include "data/tables/TableBri_Matiere.h"
#include <benchmark/benchmark.h>
#include <malloc.h>
#include <algorithm>
#include <unordered_map>
#include <vector>

using namespace kol;

namespace {

constexpr int NombreMatieres = 60;
constexpr int NombreSimples = 2400;
constexpr int NombrePeres = 200; // each with two children

struct TypeCoursBanc {
  uint32_t Matiere;
  uint32_t Place;
  uint32_t Duree;
  TypeParenteCours Parente;
  uint32_t Pere; // rank of the parent in the list, for children
};

// Parents come before their children.
const std::vector<TypeCoursBanc>& CoursBanc()
{
  static const std::vector<TypeCoursBanc> v = [] {
    std::vector<TypeCoursBanc> x;
    for (int i = 0; i < NombreSimples; ++i)
      x.push_back({uint32_t(i % NombreMatieres), uint32_t((i * 37) % 60), 1 + uint32_t(i % 2),
                   TypeParenteCours::CoursSimple, 0});
    for (int i = 0; i < NombrePeres; ++i) {
      const auto pere = uint32_t(x.size());
      x.push_back({uint32_t(i % NombreMatieres), uint32_t((i * 11) % 56), 4, TypeParenteCours::CoursPere, 0});
      for (uint32_t f = 0; f < 2; ++f)
        x.push_back({uint32_t(i % NombreMatieres), f * 2, 2, TypeParenteCours::CoursFils, pere});
    }
    return x;
  }();
  return v;
}

// ---- the engine ----

struct TBaseBanc {
  std::unique_ptr<TBaseXiKol> Base = TBaseXi::Creer<TBaseXiKol>(0);
  std::vector<uint32_t> Matieres;
  std::vector<uint32_t> Numeros; // of each course of the list
  TBaseBanc()
  {
    Base->GererArticlesInitiaux(nullptr, false);
    for (int m = 0; m < NombreMatieres; ++m) {
      TypeMatiere r;
      Base->XiMatiere->InitialiserEnregistrementType(r);
      r.Code = QStringLiteral("M%1").arg(m);
      Matieres.push_back(Base->XiMatiere->CreerArticle(r));
    }
  }
  void Remplir()
  {
    TXiCours& cours = *Base->XiCours;
    Numeros.clear();
    TypeCours modele;
    cours.InitialiserEnregistrementType(modele);
    modele.Etat = TypeEtatCours::Pose;
    for (const TypeCoursBanc& c : CoursBanc()) {
      TypeCours r = modele;
      r.NumeroMatiere = Matieres[c.Matiere];
      r.Place = c.Place;
      r.Duree = c.Duree;
      r.Parente = c.Parente;
      r.NumeroCoursPere = c.Parente == TypeParenteCours::CoursFils ? Numeros[c.Pere] : 0;
      Numeros.push_back(cours.CreerArticle(r));
    }
  }
};

TBaseBanc& BasePleine()
{
  static TBaseBanc* b = [] {
    auto* x = new TBaseBanc;
    x->Remplir();
    return x;
  }();
  return *b;
}

// ---- plain containers: a vector of records, the courses of each subject, the parent's rank ----

struct TConteneurs {
  std::vector<TypeCoursBanc> Cours;
  std::unordered_map<uint32_t, std::vector<uint32_t>> ParMatiere;
  void Creer(const TypeCoursBanc& c)
  {
    Cours.push_back(c);
    ParMatiere[c.Matiere].push_back(uint32_t(Cours.size() - 1));
  }
  void Remplir()
  {
    Cours.clear();
    ParMatiere.clear();
    Cours.reserve(CoursBanc().size());
    for (const TypeCoursBanc& c : CoursBanc()) Creer(c);
  }
  // The order the lookup gives: last place first.
  void Trier()
  {
    for (auto& [m, v] : ParMatiere)
      std::stable_sort(v.begin(), v.end(), [&](uint32_t a, uint32_t b) { return Cours[a].Place > Cours[b].Place; });
  }
  uint32_t PlaceReelle(uint32_t i) const
  {
    const TypeCoursBanc& c = Cours[i];
    return c.Parente == TypeParenteCours::CoursFils ? c.Place + Cours[c.Pere].Place : c.Place;
  }
};

// ---- SQLite in memory with the same keys indexed ----

struct TBaseSqlite : banc::TSqliteMemoire {
  TBaseSqlite()
      : TSqliteMemoire("CREATE TABLE cours(num INTEGER PRIMARY KEY, matiere INTEGER NOT NULL, place INTEGER, "
                       "duree INTEGER, parente INTEGER, pere INTEGER);"
                       "CREATE INDEX imatiere ON cours(matiere, place DESC); CREATE INDEX ipere ON cours(pere);")
  {}
  void Remplir()
  {
    Executer("DELETE FROM cours");
    Executer("BEGIN");
    sqlite3_stmt* st = Preparer("INSERT INTO cours VALUES(?, ?, ?, ?, ?, ?)");
    int num = 0;
    for (const TypeCoursBanc& c : CoursBanc()) {
      sqlite3_bind_int(st, 1, ++num);
      sqlite3_bind_int(st, 2, int(c.Matiere));
      sqlite3_bind_int(st, 3, int(c.Place));
      sqlite3_bind_int(st, 4, int(c.Duree));
      sqlite3_bind_int(st, 5, int(c.Parente));
      sqlite3_bind_int(st, 6, c.Parente == TypeParenteCours::CoursFils ? int(c.Pere) + 1 : 0);
      sqlite3_step(st);
      sqlite3_reset(st);
    }
    sqlite3_finalize(st);
    Executer("COMMIT");
  }
};

// ---- making the courses ----

void CreerProjet(benchmark::State& etat)
{
  TBaseBanc b;
  size_t octets = 0;
  for (auto _ : etat) {
    etat.PauseTiming();
    b.Base->XiCours->Vider();
    const size_t avant = mallinfo2().uordblks;
    etat.ResumeTiming();
    b.Remplir();
    etat.PauseTiming();
    // the first fill: later ones reuse what the emptied table kept
    if (octets == 0) octets = mallinfo2().uordblks - avant;
    etat.ResumeTiming();
  }
  etat.SetItemsProcessed(int64_t(etat.iterations()) * int64_t(CoursBanc().size()));
  // what a course holds in memory (article, index places, reference entries) beside its record's own size
  etat.counters["octets_par_cours"] = double(octets) / double(CoursBanc().size());
  etat.counters["taille_enregistrement"] = double(sizeof(TypeCours));
}
BENCHMARK(CreerProjet)->Name("Creer/projet")->Unit(benchmark::kMicrosecond);

void CreerReference(benchmark::State& etat)
{
  TConteneurs c;
  for (auto _ : etat) {
    c.Remplir();
    c.Trier();
    benchmark::DoNotOptimize(c.Cours.data());
  }
}
BENCHMARK(CreerReference)->Name("Creer/reference")->Unit(benchmark::kMicrosecond);

void CreerSqlite(benchmark::State& etat)
{
  TBaseSqlite s;
  for (auto _ : etat) s.Remplir();
}
BENCHMARK(CreerSqlite)->Name("Creer/sqlite")->Unit(benchmark::kMicrosecond);

// ---- the courses of every subject, last place first ----

void CoursDeLaMatiereProjet(benchmark::State& etat)
{
  TBaseBanc& b = BasePleine();
  std::vector<uint32_t> r;
  for (auto _ : etat)
    for (uint32_t m : b.Matieres) {
      b.Base->XiCours->CoursDeLaMatiere(m, r);
      benchmark::DoNotOptimize(r.data());
    }
}
BENCHMARK(CoursDeLaMatiereProjet)->Name("CoursDeLaMatiere/projet")->Unit(benchmark::kMicrosecond);

void CoursDeLaMatiereReference(benchmark::State& etat)
{
  TConteneurs c;
  c.Remplir();
  c.Trier();
  std::vector<uint32_t> r;
  for (auto _ : etat)
    for (uint32_t m = 0; m < NombreMatieres; ++m) {
      const auto it = c.ParMatiere.find(m);
      r.assign(it->second.begin(), it->second.end());
      benchmark::DoNotOptimize(r.data());
    }
}
BENCHMARK(CoursDeLaMatiereReference)->Name("CoursDeLaMatiere/reference")->Unit(benchmark::kMicrosecond);

void CoursDeLaMatiereSqlite(benchmark::State& etat)
{
  TBaseSqlite s;
  s.Remplir();
  sqlite3_stmt* st = s.Preparer("SELECT num FROM cours WHERE matiere = ? ORDER BY place DESC");
  std::vector<uint32_t> r;
  for (auto _ : etat)
    for (int m = 0; m < NombreMatieres; ++m) {
      r.clear();
      sqlite3_bind_int(st, 1, m);
      while (sqlite3_step(st) == SQLITE_ROW) r.push_back(uint32_t(sqlite3_column_int(st, 0)));
      sqlite3_reset(st);
      benchmark::DoNotOptimize(r.data());
    }
  sqlite3_finalize(st);
}
BENCHMARK(CoursDeLaMatiereSqlite)->Name("CoursDeLaMatiere/sqlite")->Unit(benchmark::kMicrosecond);

// ---- the real place and duration of every course ----

void PlacesReellesProjet(benchmark::State& etat)
{
  TBaseBanc& b = BasePleine();
  TypePlaceEtDuree pd;
  for (auto _ : etat) {
    uint64_t somme = 0;
    for (uint32_t n : b.Numeros) {
      b.Base->XiCours->PlaceEtDureeDuCours(n, pd);
      somme += pd.Place + pd.Duree;
    }
    benchmark::DoNotOptimize(somme);
  }
}
BENCHMARK(PlacesReellesProjet)->Name("PlacesReelles/projet")->Unit(benchmark::kMicrosecond);

void PlacesReellesReference(benchmark::State& etat)
{
  TConteneurs c;
  c.Remplir();
  for (auto _ : etat) {
    uint64_t somme = 0;
    for (uint32_t i = 0; i < c.Cours.size(); ++i) somme += c.PlaceReelle(i) + c.Cours[i].Duree;
    benchmark::DoNotOptimize(somme);
  }
}
BENCHMARK(PlacesReellesReference)->Name("PlacesReelles/reference")->Unit(benchmark::kMicrosecond);

void PlacesReellesSqlite(benchmark::State& etat)
{
  TBaseSqlite s;
  s.Remplir();
  sqlite3_stmt* st = s.Preparer("SELECT c.duree + CASE WHEN c.parente = 2 THEN c.place + p.place ELSE c.place END "
                                "FROM cours c LEFT JOIN cours p ON p.num = c.pere WHERE c.num = ?");
  for (auto _ : etat) {
    int64_t somme = 0;
    for (int n = 1; n <= int(CoursBanc().size()); ++n) {
      sqlite3_bind_int(st, 1, n);
      if (sqlite3_step(st) == SQLITE_ROW) somme += sqlite3_column_int(st, 0);
      sqlite3_reset(st);
    }
    benchmark::DoNotOptimize(somme);
  }
  sqlite3_finalize(st);
}
BENCHMARK(PlacesReellesSqlite)->Name("PlacesReelles/sqlite")->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv)
{
  std::vector<TModule> modules = ModulesCoreEtNet();
  for (const TModule& m : ModulesData()) modules.push_back(m);
  return ExecuterBancs(argc, argv, modules);
}
