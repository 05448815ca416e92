// Each pupil's punishments (by nature, then exclusion place) and each punishment's schedulings (by day, then place),
// on the demo "lycée" (3,000 punishments and their schedulings); each beside plain containers and SQLite in memory
// with indexes doing the same work.
#include "bench/Demarrage.h"
#include "bench/References.h"
#include "data/ModulesData.h"
#include "data/base/BaseXiKol.h"
#include "data/tables/TableBri_Eleve.h"
#include "data/tables/schoollife/TableBri_ProgrammationPunition.h"
#include "data/tables/schoollife/TableBri_Punition.h"
#include "server/demo/EcoleDemo.h"
#include <benchmark/benchmark.h>
#include <algorithm>
#include <tuple>
#include <unordered_map>
#include <vector>

namespace kol::bench_punitions {

struct TBasePunitions {
  std::unique_ptr<TBaseXiKol> Base = demo::CreerEcoleDemo(demo::TypeEcoleDemo::Lycee, 2026);
  std::vector<uint32_t> Eleves = Base->XiEleve->ListeNumeros();
  std::vector<uint32_t> Punitions = Base->XiPunition->ListeNumeros();
};

TBasePunitions& Base()
{
  static TBasePunitions b;
  return b;
}

// ---- plain containers: the numbers of each pupil's punishments and of each punishment's schedulings, in order ----

struct TConteneurs {
  std::unordered_map<uint32_t, std::vector<uint32_t>> DeLEleve, DeLaPunition;
  TConteneurs()
  {
    const TXiPunition& punitions = *Base().Base->XiPunition;
    for (uint32_t n : punitions.ListeNumeros()) DeLEleve[punitions.EnregistrementType(n)->NumeroEleve].push_back(n);
    for (auto& [eleve, numeros] : DeLEleve)
      std::sort(numeros.begin(), numeros.end(), [&](uint32_t a, uint32_t b) {
        const TypePunition &x = *punitions.EnregistrementType(a), &y = *punitions.EnregistrementType(b);
        return std::tie(x.NumeroNaturePunition, x.PlaceExclusion, a) <
               std::tie(y.NumeroNaturePunition, y.PlaceExclusion, b);
      });
    const TXiProgrammationPunition& programmations = *Base().Base->XiProgrammationPunition;
    for (uint32_t n : programmations.ListeNumeros())
      DeLaPunition[programmations.EnregistrementType(n)->NumeroPunition].push_back(n);
    for (auto& [punition, numeros] : DeLaPunition)
      std::sort(numeros.begin(), numeros.end(), [&](uint32_t a, uint32_t b) {
        const TypeProgrammationPunition &x = *programmations.EnregistrementType(a),
                                        &y = *programmations.EnregistrementType(b);
        return std::tie(x.DateExecution.Valeur, x.PlaceExecution, a) <
               std::tie(y.DateExecution.Valeur, y.PlaceExecution, b);
      });
  }
};

TConteneurs& Conteneurs()
{
  static TConteneurs c;
  return c;
}

// ---- SQLite ----

struct TSqlitePunitions {
  banc::TSqliteMemoire Db{"CREATE TABLE punition(numero INTEGER PRIMARY KEY, eleve INTEGER, nature INTEGER, "
                          "place INTEGER);"
                          "CREATE INDEX par_eleve ON punition(eleve, nature, place);"
                          "CREATE TABLE programmation(numero INTEGER PRIMARY KEY, punition INTEGER, jour REAL, "
                          "place INTEGER);"
                          "CREATE INDEX par_punition ON programmation(punition, jour, place);"};
  sqlite3_stmt* DeLEleve = nullptr;
  sqlite3_stmt* DeLaPunition = nullptr;
  TSqlitePunitions()
  {
    Db.Executer("BEGIN");
    const TXiPunition& punitions = *Base().Base->XiPunition;
    sqlite3_stmt* ins = Db.Preparer("INSERT INTO punition VALUES(?, ?, ?, ?)");
    for (uint32_t n : punitions.ListeNumeros()) {
      const TypePunition& p = *punitions.EnregistrementType(n);
      sqlite3_bind_int64(ins, 1, n);
      sqlite3_bind_int64(ins, 2, p.NumeroEleve);
      sqlite3_bind_int64(ins, 3, p.NumeroNaturePunition);
      sqlite3_bind_int64(ins, 4, p.PlaceExclusion);
      sqlite3_step(ins);
      sqlite3_reset(ins);
    }
    sqlite3_finalize(ins);
    const TXiProgrammationPunition& programmations = *Base().Base->XiProgrammationPunition;
    ins = Db.Preparer("INSERT INTO programmation VALUES(?, ?, ?, ?)");
    for (uint32_t n : programmations.ListeNumeros()) {
      const TypeProgrammationPunition& p = *programmations.EnregistrementType(n);
      sqlite3_bind_int64(ins, 1, n);
      sqlite3_bind_int64(ins, 2, p.NumeroPunition);
      sqlite3_bind_double(ins, 3, p.DateExecution.Valeur);
      sqlite3_bind_int64(ins, 4, p.PlaceExecution);
      sqlite3_step(ins);
      sqlite3_reset(ins);
    }
    sqlite3_finalize(ins);
    Db.Executer("COMMIT");
    DeLEleve = Db.Preparer("SELECT numero FROM punition WHERE eleve = ? ORDER BY nature, place, numero");
    DeLaPunition = Db.Preparer("SELECT numero FROM programmation WHERE punition = ? ORDER BY jour, place, numero");
  }
  ~TSqlitePunitions()
  {
    sqlite3_finalize(DeLEleve);
    sqlite3_finalize(DeLaPunition);
  }
};

TSqlitePunitions& Sqlite()
{
  static TSqlitePunitions s;
  return s;
}

// ---- each pupil's punishments ----

void DeLEleveProjet(benchmark::State& AEtat)
{
  const TXiPunition& punitions = *Base().Base->XiPunition;
  for (auto _ : AEtat) {
    uint64_t somme = 0;
    for (uint32_t e : Base().Eleves)
      for (uint32_t n : punitions.PunitionsDeLEleve(e)) somme += n;
    benchmark::DoNotOptimize(somme);
  }
  AEtat.counters["eleves"] = double(Base().Eleves.size());
  AEtat.counters["punitions"] = double(punitions.NombreArticles());
}
BENCHMARK(DeLEleveProjet)->Name("PunitionsDeLEleve/projet")->Unit(benchmark::kMicrosecond);

void DeLEleveReference(benchmark::State& AEtat)
{
  const TConteneurs& k = Conteneurs();
  for (auto _ : AEtat) {
    uint64_t somme = 0;
    for (uint32_t e : Base().Eleves) {
      const auto it = k.DeLEleve.find(e);
      if (it == k.DeLEleve.end()) continue;
      const std::vector<uint32_t> copie = it->second; // the lists are handed over as the table hands its own
      for (uint32_t n : copie) somme += n;
    }
    benchmark::DoNotOptimize(somme);
  }
}
BENCHMARK(DeLEleveReference)->Name("PunitionsDeLEleve/reference")->Unit(benchmark::kMicrosecond);

void DeLEleveSqlite(benchmark::State& AEtat)
{
  TSqlitePunitions& s = Sqlite();
  for (auto _ : AEtat) {
    int64_t somme = 0;
    for (uint32_t e : Base().Eleves) {
      sqlite3_bind_int64(s.DeLEleve, 1, e);
      somme += banc::TSqliteMemoire::SommeColonne(s.DeLEleve);
    }
    benchmark::DoNotOptimize(somme);
  }
}
BENCHMARK(DeLEleveSqlite)->Name("PunitionsDeLEleve/sqlite")->Unit(benchmark::kMicrosecond);

// ---- each punishment's schedulings ----

void ProgrammationsProjet(benchmark::State& AEtat)
{
  const TXiProgrammationPunition& programmations = *Base().Base->XiProgrammationPunition;
  for (auto _ : AEtat) {
    uint64_t somme = 0;
    for (uint32_t p : Base().Punitions)
      for (uint32_t n : programmations.ProgrammationsDeLaPunition(p)) somme += n;
    benchmark::DoNotOptimize(somme);
  }
  AEtat.counters["programmations"] = double(programmations.NombreArticles());
}
BENCHMARK(ProgrammationsProjet)->Name("ProgrammationsDeLaPunition/projet")->Unit(benchmark::kMicrosecond);

void ProgrammationsReference(benchmark::State& AEtat)
{
  const TConteneurs& k = Conteneurs();
  for (auto _ : AEtat) {
    uint64_t somme = 0;
    for (uint32_t p : Base().Punitions) {
      const auto it = k.DeLaPunition.find(p);
      if (it == k.DeLaPunition.end()) continue;
      const std::vector<uint32_t> copie = it->second;
      for (uint32_t n : copie) somme += n;
    }
    benchmark::DoNotOptimize(somme);
  }
}
BENCHMARK(ProgrammationsReference)->Name("ProgrammationsDeLaPunition/reference")->Unit(benchmark::kMicrosecond);

void ProgrammationsSqlite(benchmark::State& AEtat)
{
  TSqlitePunitions& s = Sqlite();
  for (auto _ : AEtat) {
    int64_t somme = 0;
    for (uint32_t p : Base().Punitions) {
      sqlite3_bind_int64(s.DeLaPunition, 1, p);
      somme += banc::TSqliteMemoire::SommeColonne(s.DeLaPunition);
    }
    benchmark::DoNotOptimize(somme);
  }
}
BENCHMARK(ProgrammationsSqlite)->Name("ProgrammationsDeLaPunition/sqlite")->Unit(benchmark::kMicrosecond);

} // namespace kol::bench_punitions

int main(int argc, char** argv)
{
  std::vector<kol::TModule> modules = kol::ModulesCoreEtNet();
  for (const kol::TModule& m : kol::ModulesData()) modules.push_back(m);
  return kol::ExecuterBancs(argc, argv, modules);
}
