// The guardians of the demo "lycée" (about 4,000, linked to 2,400 pupils): every guardian looked up by name, first
// names and civility, as stored (accents) and as typed without accents through the folded look-up; then every
// pupil's guardians. Each beside plain containers built from the same records and SQLite in memory with indexes.
#include "bench/Demarrage.h"
#include "bench/References.h"
#include "core/text/Utilitaires.h"
#include "data/ModulesData.h"
#include "data/base/BaseXiKol.h"
#include "data/tables/TableBri_Eleve.h"
#include "data/tables/schoollife/TableBri_RelationEleveResponsable.h"
#include "data/tables/schoollife/TableBri_Responsable.h"
#include "server/demo/EcoleDemo.h"
#include <benchmark/benchmark.h>
#include <unordered_map>
#include <vector>

namespace kol::bench_responsables {

struct TSaisie {
  QString Nom, Prenoms;
  uint32_t Civilite;
};

struct TLyceeResponsables {
  std::unique_ptr<TBaseXiKol> Base = demo::CreerEcoleDemo(demo::TypeEcoleDemo::Lycee, 2026);
  std::vector<uint32_t> Eleves;
  // every guardian's name as stored, and as a user types it: no accents, other case
  std::vector<TSaisie> Exactes, SansAccents;
  TLyceeResponsables()
  {
    for (TXi* t : Base->Tables()) t->PlacerIndexes();
    Eleves = Base->XiEleve->ListeNumeros();
    const TXiResponsable& responsables = *Base->XiResponsable;
    for (uint32_t n : responsables.ListeNumeros()) {
      const TypeResponsable& r = *responsables.EnregistrementType(n);
      Exactes.push_back({r.Nom, r.Prenoms, r.NumeroCivilite});
      SansAccents.push_back({ConvertirEncodage(r.Nom, TEncoding::ASCII()).toUpper(),
                             ConvertirEncodage(r.Prenoms, TEncoding::ASCII()).toLower(), r.NumeroCivilite});
    }
  }
};

TLyceeResponsables& Lycee()
{
  static TLyceeResponsables l;
  return l;
}

QString Cle(const QString& ANom, const QString& APrenoms, uint32_t ACivilite)
{
  return ANom + u'\t' + APrenoms + u'\t' + QString::number(ACivilite);
}

// ---- the plain containers: hash maps on the names as stored and folded, the pupils' guardians by pupil ----

struct TConteneurs {
  std::unordered_map<QString, std::vector<uint32_t>> ParNom, ParNomPlie;
  std::unordered_map<uint32_t, std::vector<uint32_t>> ResponsablesDeLEleve;
  TConteneurs()
  {
    const TXiResponsable& responsables = *Lycee().Base->XiResponsable;
    for (uint32_t n : responsables.ListeNumeros()) {
      const TypeResponsable& r = *responsables.EnregistrementType(n);
      ParNom[Cle(r.Nom, r.Prenoms, r.NumeroCivilite)].push_back(n);
      ParNomPlie[Cle(banc::Plier(r.Nom), banc::Plier(r.Prenoms), r.NumeroCivilite)].push_back(n);
    }
    const TXiRelationEleveResponsable& relations = *Lycee().Base->XiRelationEleveResponsable;
    for (uint32_t n : relations.ListeNumeros()) {
      const TypeRelationEleveResponsable& r = *relations.EnregistrementType(n);
      ResponsablesDeLEleve[r.NumeroEleve].push_back(r.NumeroResponsable);
    }
  }
};

TConteneurs& Conteneurs()
{
  static TConteneurs c;
  return c;
}

// ---- SQLite in memory: the names under the French collation and under the accent-blind one ----

int ComparerSansAccentsSqliteResponsables(void*, int l1, const void* p1, int l2, const void* p2)
{
  return ComparerSansAccents(QString::fromUtf8(static_cast<const char*>(p1), l1),
                             QString::fromUtf8(static_cast<const char*>(p2), l2));
}

struct TSqliteResponsables {
  banc::TSqliteMemoire Db{"CREATE TABLE responsables(id INTEGER PRIMARY KEY, nom TEXT, prenoms TEXT, civilite INTEGER);"
                          "CREATE INDEX responsables_nom ON responsables(nom COLLATE FR, prenoms COLLATE FR, civilite);"
                          "CREATE TABLE relations(id INTEGER PRIMARY KEY, eleve INTEGER, responsable INTEGER);"
                          "CREATE INDEX relations_eleve ON relations(eleve, responsable);"};
  sqlite3_stmt* ParNom = nullptr;
  sqlite3_stmt* ParNomPlie = nullptr;
  sqlite3_stmt* ResponsablesDeLEleve = nullptr;

  TSqliteResponsables()
  {
    sqlite3_create_collation(Db.db, "SA", SQLITE_UTF8, nullptr, &ComparerSansAccentsSqliteResponsables);
    Db.Executer("CREATE INDEX responsables_plie ON responsables(nom COLLATE SA, prenoms COLLATE SA, civilite);");
    Db.Executer("BEGIN");
    const TXiResponsable& responsables = *Lycee().Base->XiResponsable;
    sqlite3_stmt* s = Db.Preparer("INSERT INTO responsables VALUES(?1, ?2, ?3, ?4)");
    for (uint32_t n : responsables.ListeNumeros()) {
      const TypeResponsable& r = *responsables.EnregistrementType(n);
      const QByteArray nom = r.Nom.toUtf8(), prenoms = r.Prenoms.toUtf8();
      sqlite3_bind_int64(s, 1, n);
      sqlite3_bind_text(s, 2, nom.constData(), int(nom.size()), SQLITE_TRANSIENT);
      sqlite3_bind_text(s, 3, prenoms.constData(), int(prenoms.size()), SQLITE_TRANSIENT);
      sqlite3_bind_int64(s, 4, r.NumeroCivilite);
      sqlite3_step(s);
      sqlite3_reset(s);
    }
    sqlite3_finalize(s);
    const TXiRelationEleveResponsable& relations = *Lycee().Base->XiRelationEleveResponsable;
    s = Db.Preparer("INSERT INTO relations VALUES(?1, ?2, ?3)");
    for (uint32_t n : relations.ListeNumeros()) {
      const TypeRelationEleveResponsable& r = *relations.EnregistrementType(n);
      sqlite3_bind_int64(s, 1, n);
      sqlite3_bind_int64(s, 2, r.NumeroEleve);
      sqlite3_bind_int64(s, 3, r.NumeroResponsable);
      sqlite3_step(s);
      sqlite3_reset(s);
    }
    sqlite3_finalize(s);
    Db.Executer("COMMIT");
    ParNom = Db.Preparer("SELECT id FROM responsables WHERE nom = ?1 COLLATE FR AND prenoms = ?2 COLLATE FR AND "
                         "civilite = ?3");
    ParNomPlie = Db.Preparer("SELECT id FROM responsables WHERE nom = ?1 COLLATE SA AND prenoms = ?2 COLLATE SA AND "
                             "civilite = ?3");
    ResponsablesDeLEleve = Db.Preparer("SELECT responsable FROM relations WHERE eleve = ?1 ORDER BY responsable");
  }
  ~TSqliteResponsables()
  {
    sqlite3_finalize(ParNom);
    sqlite3_finalize(ParNomPlie);
    sqlite3_finalize(ResponsablesDeLEleve);
  }
  static int64_t Lignes(sqlite3_stmt* AStatement)
  {
    int64_t n = 0;
    while (sqlite3_step(AStatement) == SQLITE_ROW) ++n;
    sqlite3_reset(AStatement);
    return n;
  }
};

TSqliteResponsables& Sqlite()
{
  static TSqliteResponsables s;
  return s;
}

// ---- every guardian by name: as stored (accents), and as typed through the folded look-up ----

template <bool Plie>
void ParNomProjet(benchmark::State& AEtat)
{
  TXiResponsable& responsables = *Lycee().Base->XiResponsable;
  const std::vector<TSaisie>& saisies = Plie ? Lycee().SansAccents : Lycee().Exactes;
  size_t nombre = 0;
  for (auto _ : AEtat) {
    nombre = 0;
    for (const TSaisie& s : saisies)
      nombre += responsables.ResponsablesParNomPrenomsCivilite(s.Nom, s.Prenoms, s.Civilite, Plie).size();
    benchmark::DoNotOptimize(nombre);
  }
  AEtat.counters["trouves"] = double(nombre);
  AEtat.counters["recherches"] = double(saisies.size());
}
BENCHMARK(ParNomProjet<false>)->Name("ResponsablesParNom/accents/projet")->Unit(benchmark::kMicrosecond);
BENCHMARK(ParNomProjet<true>)->Name("ResponsablesParNom/sans_accents/projet")->Unit(benchmark::kMicrosecond);

template <bool Plie>
void ParNomReference(benchmark::State& AEtat)
{
  const TConteneurs& c = Conteneurs();
  const auto& table = Plie ? c.ParNomPlie : c.ParNom;
  const std::vector<TSaisie>& saisies = Plie ? Lycee().SansAccents : Lycee().Exactes;
  size_t nombre = 0;
  for (auto _ : AEtat) {
    nombre = 0;
    for (const TSaisie& s : saisies) {
      const auto it = table.find(Plie ? Cle(banc::Plier(s.Nom), banc::Plier(s.Prenoms), s.Civilite)
                                      : Cle(s.Nom, s.Prenoms, s.Civilite));
      if (it != table.end()) nombre += it->second.size();
    }
    benchmark::DoNotOptimize(nombre);
  }
  AEtat.counters["trouves"] = double(nombre);
}
BENCHMARK(ParNomReference<false>)->Name("ResponsablesParNom/accents/reference")->Unit(benchmark::kMicrosecond);
BENCHMARK(ParNomReference<true>)->Name("ResponsablesParNom/sans_accents/reference")->Unit(benchmark::kMicrosecond);

template <bool Plie>
void ParNomSqlite(benchmark::State& AEtat)
{
  TSqliteResponsables& s = Sqlite();
  sqlite3_stmt* st = Plie ? s.ParNomPlie : s.ParNom;
  const std::vector<TSaisie>& saisies = Plie ? Lycee().SansAccents : Lycee().Exactes;
  int64_t nombre = 0;
  for (auto _ : AEtat) {
    nombre = 0;
    for (const TSaisie& x : saisies) {
      const QByteArray n = x.Nom.toUtf8(), p = x.Prenoms.toUtf8();
      sqlite3_bind_text(st, 1, n.constData(), int(n.size()), SQLITE_STATIC);
      sqlite3_bind_text(st, 2, p.constData(), int(p.size()), SQLITE_STATIC);
      sqlite3_bind_int64(st, 3, x.Civilite);
      nombre += TSqliteResponsables::Lignes(st);
    }
    benchmark::DoNotOptimize(nombre);
  }
  AEtat.counters["trouves"] = double(nombre);
}
BENCHMARK(ParNomSqlite<false>)->Name("ResponsablesParNom/accents/sqlite")->Unit(benchmark::kMicrosecond);
BENCHMARK(ParNomSqlite<true>)->Name("ResponsablesParNom/sans_accents/sqlite")->Unit(benchmark::kMicrosecond);

// ---- every pupil's guardians ----

void ResponsablesDeLEleveProjet(benchmark::State& AEtat)
{
  TXiRelationEleveResponsable& relations = *Lycee().Base->XiRelationEleveResponsable;
  size_t nombre = 0;
  for (auto _ : AEtat) {
    nombre = 0;
    for (uint32_t e : Lycee().Eleves) nombre += relations.ResponsablesDeLEleve(e).size();
    benchmark::DoNotOptimize(nombre);
  }
  AEtat.counters["responsables"] = double(nombre);
}
BENCHMARK(ResponsablesDeLEleveProjet)->Name("ResponsablesDeLEleve/projet")->Unit(benchmark::kMicrosecond);

void ResponsablesDeLEleveReference(benchmark::State& AEtat)
{
  const TConteneurs& c = Conteneurs();
  size_t nombre = 0;
  for (auto _ : AEtat) {
    nombre = 0;
    for (uint32_t e : Lycee().Eleves)
      if (const auto it = c.ResponsablesDeLEleve.find(e); it != c.ResponsablesDeLEleve.end())
        nombre += it->second.size();
    benchmark::DoNotOptimize(nombre);
  }
  AEtat.counters["responsables"] = double(nombre);
}
BENCHMARK(ResponsablesDeLEleveReference)->Name("ResponsablesDeLEleve/reference")->Unit(benchmark::kMicrosecond);

void ResponsablesDeLEleveSqlite(benchmark::State& AEtat)
{
  TSqliteResponsables& s = Sqlite();
  int64_t nombre = 0;
  for (auto _ : AEtat) {
    nombre = 0;
    for (uint32_t e : Lycee().Eleves) {
      sqlite3_bind_int64(s.ResponsablesDeLEleve, 1, e);
      nombre += TSqliteResponsables::Lignes(s.ResponsablesDeLEleve);
    }
    benchmark::DoNotOptimize(nombre);
  }
  AEtat.counters["responsables"] = double(nombre);
}
BENCHMARK(ResponsablesDeLEleveSqlite)->Name("ResponsablesDeLEleve/sqlite")->Unit(benchmark::kMicrosecond);

} // namespace kol::bench_responsables

int main(int argc, char** argv)
{
  std::vector<kol::TModule> modules = kol::ModulesCoreEtNet();
  for (const kol::TModule& m : kol::ModulesData()) modules.push_back(m);
  return kol::ExecuterBancs(argc, argv, modules);
}
