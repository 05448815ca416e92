// The homework of a year (60,000, as many as a large school's workbook entries) looked up by date as the workbook
// screens do (a week's homework), beside a sorted vector of the same records and SQLite in memory with an index on
// the date, in the same run.
#include "bench/Demarrage.h"
#include "bench/References.h"
#include "data/ModulesData.h"
#include "data/tables/TableBri_TravailAFaire.h"
#include <benchmark/benchmark.h>
#include <algorithm>
#include <vector>

using namespace kol;

namespace {

constexpr int N = 60'000;
constexpr double PremierJour = 45900; // September 2025
constexpr int Jours = 300;

double DateDuTravail(int i)
{
  // spread over the year, several on one day, in no order
  return PremierJour + double((uint64_t(i) * 7919) % Jours);
}

struct TTravaux {
  TTravaux()
  {
    for (int i = 0; i < N; ++i) {
      TypeTravailAFaire t;
      t.Date = TDateTime(DateDuTravail(i));
      t.Libelle = QStringLiteral("Exercices %1 page %2").arg(i % 40).arg(i % 300);
      t.GenreTAF = TypeGenreTravailAFaire(i % 3);
      Table.CreerArticle(t);
    }
  }
  TXiTravailAFaire Table;
};

struct TReference {
  struct TLigne {
    double Date;
    uint32_t Numero;
    QString Libelle;
  };
  TReference()
  {
    Lignes.reserve(N);
    for (int i = 0; i < N; ++i)
      Lignes.push_back(
          {DateDuTravail(i), uint32_t(i + 1), QStringLiteral("Exercices %1 page %2").arg(i % 40).arg(i % 300)});
    std::stable_sort(Lignes.begin(), Lignes.end(), [](const TLigne& a, const TLigne& b) { return a.Date < b.Date; });
  }
  void EntreDates(double ADebut, double AFin, std::vector<uint32_t>& ANumeros) const
  {
    ANumeros.clear();
    auto it =
        std::lower_bound(Lignes.begin(), Lignes.end(), ADebut, [](const TLigne& l, double d) { return l.Date < d; });
    for (; it != Lignes.end() && it->Date <= AFin; ++it) ANumeros.push_back(it->Numero);
  }
  std::vector<TLigne> Lignes;
};

void TravauxDeLaSemaine(benchmark::State& etat)
{
  static TTravaux travaux;
  std::vector<uint32_t> numeros;
  int semaine = 0;
  for (auto _ : etat) {
    const double debut = PremierJour + 7 * (semaine++ % 40);
    travaux.Table.TravauxEntreDates(TDateTime(debut), TDateTime(debut + 6), numeros);
    benchmark::DoNotOptimize(numeros.data());
  }
  etat.counters["travaux"] = double(numeros.size());
}
BENCHMARK(TravauxDeLaSemaine)->Name("TravauxEntreDates/projet");

void TravauxDeLaSemaineReference(benchmark::State& etat)
{
  static TReference reference;
  std::vector<uint32_t> numeros;
  int semaine = 0;
  for (auto _ : etat) {
    const double debut = PremierJour + 7 * (semaine++ % 40);
    reference.EntreDates(debut, debut + 6, numeros);
    benchmark::DoNotOptimize(numeros.data());
  }
}
BENCHMARK(TravauxDeLaSemaineReference)->Name("TravauxEntreDates/reference");

void TravauxDeLaSemaineSqlite(benchmark::State& etat)
{
  static banc::TSqliteMemoire db("CREATE TABLE travail (numero INTEGER PRIMARY KEY, date REAL, libelle TEXT);"
                                 "CREATE INDEX travail_date ON travail(date);");
  static const bool rempli = [] {
    db.Executer("BEGIN");
    sqlite3_stmt* st = db.Preparer("INSERT INTO travail VALUES (?, ?, ?)");
    for (int i = 0; i < N; ++i) {
      const QByteArray libelle = QStringLiteral("Exercices %1 page %2").arg(i % 40).arg(i % 300).toUtf8();
      sqlite3_bind_int(st, 1, i + 1);
      sqlite3_bind_double(st, 2, DateDuTravail(i));
      sqlite3_bind_text(st, 3, libelle.constData(), int(libelle.size()), SQLITE_TRANSIENT);
      sqlite3_step(st);
      sqlite3_reset(st);
    }
    sqlite3_finalize(st);
    db.Executer("COMMIT");
    return true;
  }();
  benchmark::DoNotOptimize(rempli);
  sqlite3_stmt* st = db.Preparer("SELECT numero FROM travail WHERE date BETWEEN ? AND ? ORDER BY date");
  std::vector<uint32_t> numeros;
  int semaine = 0;
  for (auto _ : etat) {
    const double debut = PremierJour + 7 * (semaine++ % 40);
    numeros.clear();
    sqlite3_bind_double(st, 1, debut);
    sqlite3_bind_double(st, 2, debut + 6);
    while (sqlite3_step(st) == SQLITE_ROW) numeros.push_back(uint32_t(sqlite3_column_int(st, 0)));
    sqlite3_reset(st);
    benchmark::DoNotOptimize(numeros.data());
  }
  sqlite3_finalize(st);
}
BENCHMARK(TravauxDeLaSemaineSqlite)->Name("TravauxEntreDates/sqlite");

} // namespace

int main(int argc, char** argv)
{
  std::vector<TModule> modules = ModulesCoreEtNet();
  for (const TModule& m : ModulesData()) modules.push_back(m);
  return ExecuterBancs(argc, argv, modules);
}
