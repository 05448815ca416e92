// The marks of the demo "lycée" (about 720,000, one per pupil and assignment): creating them all in assignment order
// and shuffled, a pupil's marks, an assignment's marks, and a mark by assignment and pupil; each beside a sorted
// vector of the 16-byte records, a flat hash map and SQLite in memory with indexes on the same data. Then the memory
// each mark article takes beside its record.
#include "bench/Demarrage.h"
#include "bench/References.h"
#include "data/ModulesData.h"
#include "data/base/BaseXiKol.h"
#include "data/tables/TableBri_Eleve.h"
#include "data/tables/assessment/TableBri_Devoir.h"
#include "data/tables/assessment/TableBri_NoteDEleve.h"
#include "server/demo/AleaDemo.h"
#include "server/demo/EcoleDemo.h"
#include <algorithm>
#include <benchmark/benchmark.h>
#include <boost/unordered/unordered_flat_map.hpp>
#include <malloc.h>
#include <vector>

namespace kol::bench_notes {

struct TLycee {
  std::unique_ptr<TBaseXiKol> Base = demo::CreerEcoleDemo(demo::TypeEcoleDemo::Lycee, 2026);
  std::vector<TypeNoteDEleve> EnOrdre; // by assignment, then pupil, as they were made
  std::vector<TypeNoteDEleve> Melangees;
  std::vector<uint32_t> Eleves, Devoirs;
  std::vector<std::pair<uint32_t, uint32_t>> Couples; // (assignment, pupil), drawn, a tenth of them without mark
  std::vector<uint32_t> Numeros;                      // the articles of EnOrdre
  std::vector<uint32_t> Places;                       // drawn places in EnOrdre
  TLycee()
  {
    for (TXi* t : Base->Tables()) t->PlacerIndexes();
    const TXiNoteDEleve& notes = *Base->XiNoteDEleve;
    EnOrdre.reserve(notes.NombreArticles());
    Numeros = notes.ListeNumeros();
    for (uint32_t n : Numeros) EnOrdre.push_back(*notes.EnregistrementType(n));
    Melangees = EnOrdre;
    demo::TAleaDemo alea(7);
    for (size_t i = Melangees.size(); i > 1; --i) std::swap(Melangees[i - 1], Melangees[alea.Entier(uint32_t(i))]);
    for (int i = 0; i < 100000; ++i) Places.push_back(alea.Entier(uint32_t(EnOrdre.size())));
    Eleves = Base->XiEleve->ListeNumeros();
    Devoirs = Base->XiDevoir->ListeNumeros();
    for (int i = 0; i < 100000; ++i) {
      const TypeNoteDEleve& n = EnOrdre[alea.Entier(uint32_t(EnOrdre.size()))];
      Couples.emplace_back(n.NumeroDevoir,
                           alea.Chance(100) ? Eleves[alea.Entier(uint32_t(Eleves.size()))] : n.NumeroEleve);
    }
  }
};

TLycee& Lycee()
{
  static TLycee l;
  return l;
}

uint64_t Cle(uint32_t A, uint32_t B)
{
  return (uint64_t(A) << 32) | B;
}

// ---- the plain containers ----

// The records sorted by (assignment, pupil), with a copy of their numbers sorted by (pupil, assignment).
struct TVecteurTrie {
  std::vector<TypeNoteDEleve> ParDevoir;
  std::vector<uint32_t> ParEleve; // positions in ParDevoir
  void Remplir(const std::vector<TypeNoteDEleve>& ANotes)
  {
    ParDevoir = ANotes;
    std::sort(ParDevoir.begin(), ParDevoir.end(), [](const TypeNoteDEleve& a, const TypeNoteDEleve& b) {
      return Cle(a.NumeroDevoir, a.NumeroEleve) < Cle(b.NumeroDevoir, b.NumeroEleve);
    });
    ParEleve.resize(ParDevoir.size());
    for (uint32_t i = 0; i < ParEleve.size(); ++i) ParEleve[i] = i;
    std::sort(ParEleve.begin(), ParEleve.end(), [this](uint32_t a, uint32_t b) {
      return Cle(ParDevoir[a].NumeroEleve, ParDevoir[a].NumeroDevoir) <
             Cle(ParDevoir[b].NumeroEleve, ParDevoir[b].NumeroDevoir);
    });
  }
  size_t NotesDuDevoir(uint32_t ADevoir, std::vector<uint32_t>& AResultat) const
  {
    AResultat.clear();
    auto it = std::lower_bound(ParDevoir.begin(), ParDevoir.end(), ADevoir,
                               [](const TypeNoteDEleve& n, uint32_t d) { return n.NumeroDevoir < d; });
    for (; it != ParDevoir.end() && it->NumeroDevoir == ADevoir; ++it)
      AResultat.push_back(uint32_t(it - ParDevoir.begin()));
    return AResultat.size();
  }
  size_t NotesDeLEleve(uint32_t AEleve, std::vector<uint32_t>& AResultat) const
  {
    AResultat.clear();
    auto it = std::lower_bound(ParEleve.begin(), ParEleve.end(), AEleve,
                               [this](uint32_t i, uint32_t e) { return ParDevoir[i].NumeroEleve < e; });
    for (; it != ParEleve.end() && ParDevoir[*it].NumeroEleve == AEleve; ++it) AResultat.push_back(*it);
    return AResultat.size();
  }
  uint32_t Note(uint32_t ADevoir, uint32_t AEleve) const
  {
    const uint64_t cle = Cle(ADevoir, AEleve);
    auto it = std::lower_bound(ParDevoir.begin(), ParDevoir.end(), cle, [](const TypeNoteDEleve& n, uint64_t c) {
      return Cle(n.NumeroDevoir, n.NumeroEleve) < c;
    });
    return it != ParDevoir.end() && Cle(it->NumeroDevoir, it->NumeroEleve) == cle ? uint32_t(it - ParDevoir.begin()) + 1
                                                                                  : 0;
  }
};

// The records in a vector, a flat hash map by (assignment, pupil) and the lists of each pupil and assignment.
struct THachage {
  std::vector<TypeNoteDEleve> Notes;
  boost::unordered_flat_map<uint64_t, uint32_t> ParCouple;
  boost::unordered_flat_map<uint32_t, std::vector<uint32_t>> ParEleve, ParDevoir;
  void Remplir(const std::vector<TypeNoteDEleve>& ANotes)
  {
    Notes.clear();
    ParCouple.clear();
    ParEleve.clear();
    ParDevoir.clear();
    Notes.reserve(ANotes.size());
    ParCouple.reserve(ANotes.size());
    for (const TypeNoteDEleve& n : ANotes) {
      const auto i = uint32_t(Notes.size());
      if (!ParCouple.emplace(Cle(n.NumeroDevoir, n.NumeroEleve), i).second) continue;
      Notes.push_back(n);
      ParEleve[n.NumeroEleve].push_back(i);
      ParDevoir[n.NumeroDevoir].push_back(i);
    }
  }
  size_t NotesDe(const boost::unordered_flat_map<uint32_t, std::vector<uint32_t>>& AListes, uint32_t ACle) const
  {
    const auto it = AListes.find(ACle);
    return it == AListes.end() ? 0 : it->second.size();
  }
  uint32_t Note(uint32_t ADevoir, uint32_t AEleve) const
  {
    const auto it = ParCouple.find(Cle(ADevoir, AEleve));
    return it == ParCouple.end() ? 0 : it->second + 1;
  }
};

// ---- SQLite ----

const char* const cSchema = "CREATE TABLE notes(id INTEGER PRIMARY KEY, note INTEGER, eleve INTEGER, devoir INTEGER);"
                            "CREATE UNIQUE INDEX notes_devoir ON notes(devoir, eleve);"
                            "CREATE INDEX notes_eleve ON notes(eleve, devoir);";

void InsererSqlite(banc::TSqliteMemoire& ADb, const std::vector<TypeNoteDEleve>& ANotes)
{
  ADb.Executer("BEGIN");
  sqlite3_stmt* s = ADb.Preparer("INSERT INTO notes VALUES(?1, ?2, ?3, ?4)");
  int64_t id = 0;
  for (const TypeNoteDEleve& n : ANotes) {
    sqlite3_bind_int64(s, 1, ++id);
    sqlite3_bind_int(s, 2, n.Note);
    sqlite3_bind_int64(s, 3, n.NumeroEleve);
    sqlite3_bind_int64(s, 4, n.NumeroDevoir);
    sqlite3_step(s);
    sqlite3_reset(s);
  }
  sqlite3_finalize(s);
  ADb.Executer("COMMIT");
}

struct TSqliteNotes {
  banc::TSqliteMemoire Db{cSchema};
  sqlite3_stmt* DeLEleve = nullptr;
  sqlite3_stmt* DuDevoir = nullptr;
  sqlite3_stmt* ParCouple = nullptr;
  sqlite3_stmt* ParNumero = nullptr;
  TSqliteNotes()
  {
    InsererSqlite(Db, Lycee().EnOrdre);
    DeLEleve = Db.Preparer("SELECT id FROM notes WHERE eleve = ?1 ORDER BY devoir");
    DuDevoir = Db.Preparer("SELECT id FROM notes WHERE devoir = ?1 ORDER BY eleve");
    ParCouple = Db.Preparer("SELECT id FROM notes WHERE devoir = ?1 AND eleve = ?2");
    ParNumero = Db.Preparer("SELECT note FROM notes WHERE id = ?1");
  }
  ~TSqliteNotes()
  {
    sqlite3_finalize(DeLEleve);
    sqlite3_finalize(DuDevoir);
    sqlite3_finalize(ParCouple);
    sqlite3_finalize(ParNumero);
  }
  static int64_t Lignes(sqlite3_stmt* AStatement)
  {
    int64_t n = 0;
    while (sqlite3_step(AStatement) == SQLITE_ROW) ++n;
    sqlite3_reset(AStatement);
    return n;
  }
};

TSqliteNotes& Sqlite()
{
  static TSqliteNotes s;
  return s;
}
const TVecteurTrie& Vecteur()
{
  static const TVecteurTrie v = [] {
    TVecteurTrie x;
    x.Remplir(Lycee().EnOrdre);
    return x;
  }();
  return v;
}
const THachage& Hachage()
{
  static const THachage h = [] {
    THachage x;
    x.Remplir(Lycee().EnOrdre);
    return x;
  }();
  return h;
}

// ---- creating every mark ----

const std::vector<TypeNoteDEleve>& Source(bool AMelangees)
{
  return AMelangees ? Lycee().Melangees : Lycee().EnOrdre;
}

void CreerProjet(benchmark::State& AEtat, bool AMelangees)
{
  TXiNoteDEleve& notes = *Lycee().Base->XiNoteDEleve;
  const std::vector<TypeNoteDEleve>& source = Source(AMelangees);
  for (auto _ : AEtat) {
    AEtat.PauseTiming();
    notes.Vider();
    AEtat.ResumeTiming();
    notes.PrevoirArticles(uint32_t(source.size()));
    for (TypeNoteDEleve n : source) {
      n.Ident = 0;
      notes.CreerArticle(n);
    }
    notes.PlacerIndexes();
  }
  AEtat.counters["notes"] = double(notes.NombreArticles());
}
BENCHMARK_CAPTURE(CreerProjet, ordre, false)->Name("CreerEnOrdre/projet")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(CreerProjet, melange, true)->Name("CreerMelangees/projet")->Unit(benchmark::kMillisecond);

void CreerVecteur(benchmark::State& AEtat, bool AMelangees)
{
  for (auto _ : AEtat) {
    TVecteurTrie v;
    v.Remplir(Source(AMelangees));
    benchmark::DoNotOptimize(v.ParDevoir.data());
  }
}
BENCHMARK_CAPTURE(CreerVecteur, ordre, false)->Name("CreerEnOrdre/vecteur_trie")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(CreerVecteur, melange, true)->Name("CreerMelangees/vecteur_trie")->Unit(benchmark::kMillisecond);

void CreerHachage(benchmark::State& AEtat, bool AMelangees)
{
  THachage h;
  for (auto _ : AEtat) {
    h.Remplir(Source(AMelangees));
    benchmark::DoNotOptimize(h.Notes.data());
  }
}
BENCHMARK_CAPTURE(CreerHachage, ordre, false)->Name("CreerEnOrdre/hachage")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(CreerHachage, melange, true)->Name("CreerMelangees/hachage")->Unit(benchmark::kMillisecond);

void CreerSqlite(benchmark::State& AEtat, bool AMelangees)
{
  for (auto _ : AEtat) {
    banc::TSqliteMemoire db(cSchema);
    InsererSqlite(db, Source(AMelangees));
  }
}
BENCHMARK_CAPTURE(CreerSqlite, ordre, false)->Name("CreerEnOrdre/sqlite")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(CreerSqlite, melange, true)->Name("CreerMelangees/sqlite")->Unit(benchmark::kMillisecond);

// ---- a pupil's marks, for every pupil; an assignment's marks, for every assignment ----

void NotesDeLEleveProjet(benchmark::State& AEtat)
{
  const TXiNoteDEleve& notes = *Lycee().Base->XiNoteDEleve;
  size_t total = 0;
  for (auto _ : AEtat) {
    total = 0;
    for (uint32_t e : Lycee().Eleves) total += notes.NotesDeLEleve(e).size();
    benchmark::DoNotOptimize(total);
  }
  AEtat.counters["notes"] = double(total);
}
BENCHMARK(NotesDeLEleveProjet)->Name("NotesDeLEleve/projet")->Unit(benchmark::kMicrosecond);

void NotesDeLEleveVecteur(benchmark::State& AEtat)
{
  std::vector<uint32_t> r;
  size_t total = 0;
  for (auto _ : AEtat) {
    total = 0;
    for (uint32_t e : Lycee().Eleves) total += Vecteur().NotesDeLEleve(e, r);
    benchmark::DoNotOptimize(total);
  }
  AEtat.counters["notes"] = double(total);
}
BENCHMARK(NotesDeLEleveVecteur)->Name("NotesDeLEleve/vecteur_trie")->Unit(benchmark::kMicrosecond);

// The list copied out, as the table's operation gives it.
void NotesDeLEleveHachage(benchmark::State& AEtat)
{
  const THachage& h = Hachage();
  size_t total = 0;
  for (auto _ : AEtat) {
    total = 0;
    for (uint32_t e : Lycee().Eleves) {
      const auto it = h.ParEleve.find(e);
      if (it == h.ParEleve.end()) continue;
      std::vector<uint32_t> copie = it->second;
      total += copie.size();
      benchmark::DoNotOptimize(copie.data());
    }
  }
  AEtat.counters["notes"] = double(total);
}
BENCHMARK(NotesDeLEleveHachage)->Name("NotesDeLEleve/hachage")->Unit(benchmark::kMicrosecond);

void NotesDeLEleveSqlite(benchmark::State& AEtat)
{
  TSqliteNotes& s = Sqlite();
  int64_t total = 0;
  for (auto _ : AEtat) {
    total = 0;
    for (uint32_t e : Lycee().Eleves) {
      sqlite3_bind_int64(s.DeLEleve, 1, e);
      total += TSqliteNotes::Lignes(s.DeLEleve);
    }
    benchmark::DoNotOptimize(total);
  }
  AEtat.counters["notes"] = double(total);
}
BENCHMARK(NotesDeLEleveSqlite)->Name("NotesDeLEleve/sqlite")->Unit(benchmark::kMicrosecond);

void NotesDuDevoirProjet(benchmark::State& AEtat)
{
  const TXiNoteDEleve& notes = *Lycee().Base->XiNoteDEleve;
  size_t total = 0;
  for (auto _ : AEtat) {
    total = 0;
    for (uint32_t d : Lycee().Devoirs) total += notes.NotesDuDevoir(d).size();
    benchmark::DoNotOptimize(total);
  }
  AEtat.counters["notes"] = double(total);
}
BENCHMARK(NotesDuDevoirProjet)->Name("NotesDuDevoir/projet")->Unit(benchmark::kMicrosecond);

void NotesDuDevoirVecteur(benchmark::State& AEtat)
{
  std::vector<uint32_t> r;
  size_t total = 0;
  for (auto _ : AEtat) {
    total = 0;
    for (uint32_t d : Lycee().Devoirs) total += Vecteur().NotesDuDevoir(d, r);
    benchmark::DoNotOptimize(total);
  }
  AEtat.counters["notes"] = double(total);
}
BENCHMARK(NotesDuDevoirVecteur)->Name("NotesDuDevoir/vecteur_trie")->Unit(benchmark::kMicrosecond);

void NotesDuDevoirHachage(benchmark::State& AEtat)
{
  const THachage& h = Hachage();
  size_t total = 0;
  for (auto _ : AEtat) {
    total = 0;
    for (uint32_t d : Lycee().Devoirs) {
      const auto it = h.ParDevoir.find(d);
      if (it == h.ParDevoir.end()) continue;
      std::vector<uint32_t> copie = it->second;
      total += copie.size();
      benchmark::DoNotOptimize(copie.data());
    }
  }
  AEtat.counters["notes"] = double(total);
}
BENCHMARK(NotesDuDevoirHachage)->Name("NotesDuDevoir/hachage")->Unit(benchmark::kMicrosecond);

void NotesDuDevoirSqlite(benchmark::State& AEtat)
{
  TSqliteNotes& s = Sqlite();
  int64_t total = 0;
  for (auto _ : AEtat) {
    total = 0;
    for (uint32_t d : Lycee().Devoirs) {
      sqlite3_bind_int64(s.DuDevoir, 1, d);
      total += TSqliteNotes::Lignes(s.DuDevoir);
    }
    benchmark::DoNotOptimize(total);
  }
  AEtat.counters["notes"] = double(total);
}
BENCHMARK(NotesDuDevoirSqlite)->Name("NotesDuDevoir/sqlite")->Unit(benchmark::kMicrosecond);

// ---- a mark by assignment and pupil, 100,000 drawn couples ----

void NoteParCoupleProjet(benchmark::State& AEtat)
{
  const TXiNoteDEleve& notes = *Lycee().Base->XiNoteDEleve;
  size_t trouvees = 0;
  for (auto _ : AEtat) {
    trouvees = 0;
    for (auto [d, e] : Lycee().Couples) trouvees += notes.NumeroNote(d, e) != 0;
    benchmark::DoNotOptimize(trouvees);
  }
  AEtat.counters["trouvees"] = double(trouvees);
}
BENCHMARK(NoteParCoupleProjet)->Name("NoteParCouple/projet")->Unit(benchmark::kMicrosecond);

void NoteParCoupleVecteur(benchmark::State& AEtat)
{
  size_t trouvees = 0;
  for (auto _ : AEtat) {
    trouvees = 0;
    for (auto [d, e] : Lycee().Couples) trouvees += Vecteur().Note(d, e) != 0;
    benchmark::DoNotOptimize(trouvees);
  }
  AEtat.counters["trouvees"] = double(trouvees);
}
BENCHMARK(NoteParCoupleVecteur)->Name("NoteParCouple/vecteur_trie")->Unit(benchmark::kMicrosecond);

void NoteParCoupleHachage(benchmark::State& AEtat)
{
  size_t trouvees = 0;
  for (auto _ : AEtat) {
    trouvees = 0;
    for (auto [d, e] : Lycee().Couples) trouvees += Hachage().Note(d, e) != 0;
    benchmark::DoNotOptimize(trouvees);
  }
  AEtat.counters["trouvees"] = double(trouvees);
}
BENCHMARK(NoteParCoupleHachage)->Name("NoteParCouple/hachage")->Unit(benchmark::kMicrosecond);

void NoteParCoupleSqlite(benchmark::State& AEtat)
{
  TSqliteNotes& s = Sqlite();
  int64_t trouvees = 0;
  for (auto _ : AEtat) {
    trouvees = 0;
    for (auto [d, e] : Lycee().Couples) {
      sqlite3_bind_int64(s.ParCouple, 1, d);
      sqlite3_bind_int64(s.ParCouple, 2, e);
      trouvees += TSqliteNotes::Lignes(s.ParCouple);
    }
    benchmark::DoNotOptimize(trouvees);
  }
  AEtat.counters["trouvees"] = double(trouvees);
}
BENCHMARK(NoteParCoupleSqlite)->Name("NoteParCouple/sqlite")->Unit(benchmark::kMicrosecond);

// ---- a mark by its article number, 100,000 drawn ones: its value read ----

void NoteParNumeroProjet(benchmark::State& AEtat)
{
  const TXiNoteDEleve& notes = *Lycee().Base->XiNoteDEleve;
  const std::vector<uint32_t>& numeros = Lycee().Numeros;
  uint64_t somme = 0;
  for (auto _ : AEtat) {
    somme = 0;
    for (uint32_t p : Lycee().Places) somme += notes.EnregistrementType(numeros[p])->Note;
    benchmark::DoNotOptimize(somme);
  }
  AEtat.counters["somme"] = double(somme);
}
BENCHMARK(NoteParNumeroProjet)->Name("NoteParNumero/projet")->Unit(benchmark::kMicrosecond);

// The records in article order: a number is a place.
void NoteParNumeroVecteur(benchmark::State& AEtat)
{
  const std::vector<TypeNoteDEleve>& notes = Lycee().EnOrdre;
  uint64_t somme = 0;
  for (auto _ : AEtat) {
    somme = 0;
    for (uint32_t p : Lycee().Places) somme += notes[p].Note;
    benchmark::DoNotOptimize(somme);
  }
  AEtat.counters["somme"] = double(somme);
}
BENCHMARK(NoteParNumeroVecteur)->Name("NoteParNumero/vecteur_trie")->Unit(benchmark::kMicrosecond);

void NoteParNumeroHachage(benchmark::State& AEtat)
{
  static const boost::unordered_flat_map<uint32_t, TypeNoteDEleve> parNumero = [] {
    boost::unordered_flat_map<uint32_t, TypeNoteDEleve> m;
    m.reserve(Lycee().EnOrdre.size());
    for (size_t i = 0; i < Lycee().EnOrdre.size(); ++i) m.emplace(Lycee().Numeros[i], Lycee().EnOrdre[i]);
    return m;
  }();
  const std::vector<uint32_t>& numeros = Lycee().Numeros;
  uint64_t somme = 0;
  for (auto _ : AEtat) {
    somme = 0;
    for (uint32_t p : Lycee().Places) somme += parNumero.find(numeros[p])->second.Note;
    benchmark::DoNotOptimize(somme);
  }
  AEtat.counters["somme"] = double(somme);
}
BENCHMARK(NoteParNumeroHachage)->Name("NoteParNumero/hachage")->Unit(benchmark::kMicrosecond);

// The rows were inserted in article order from 1.
void NoteParNumeroSqlite(benchmark::State& AEtat)
{
  TSqliteNotes& s = Sqlite();
  int64_t somme = 0;
  for (auto _ : AEtat) {
    somme = 0;
    for (uint32_t p : Lycee().Places) {
      sqlite3_bind_int64(s.ParNumero, 1, int64_t(p) + 1);
      if (sqlite3_step(s.ParNumero) == SQLITE_ROW) somme += sqlite3_column_int(s.ParNumero, 0);
      sqlite3_reset(s.ParNumero);
    }
    benchmark::DoNotOptimize(somme);
  }
  AEtat.counters["somme"] = double(somme);
}
BENCHMARK(NoteParNumeroSqlite)->Name("NoteParNumero/sqlite")->Unit(benchmark::kMicrosecond);

// ---- memory: what emptying the marks table (indexes placed) gives back, per article, beside the record ----

void MemoireNotes(benchmark::State& AEtat)
{
  double parArticle = 0;
  for (auto _ : AEtat) {
    AEtat.PauseTiming();
    auto base = demo::CreerEcoleDemo(demo::TypeEcoleDemo::Lycee, 2026);
    TXiNoteDEleve& notes = *base->XiNoteDEleve;
    const uint32_t articles = notes.NombreArticles();
    for (TXi* t : base->Tables()) t->PlacerIndexes();
    malloc_trim(0);
    const size_t avant = mallinfo2().uordblks;
    notes.Vider();
    const size_t apres = mallinfo2().uordblks;
    parArticle = articles ? double(avant - apres) / articles : 0;
    base.reset();
    AEtat.ResumeTiming();
  }
  AEtat.counters["octets_par_article"] = parArticle;
  AEtat.counters["taille_enregistrement"] = double(sizeof(TypeNoteDEleve));
}
BENCHMARK(MemoireNotes)->Name("Memoire_notes")->Iterations(1);

} // namespace kol::bench_notes

int main(int argc, char** argv)
{
  std::vector<kol::TModule> modules = kol::ModulesCoreEtNet();
  for (const kol::TModule& m : kol::ModulesData()) modules.push_back(m);
  return kol::ExecuterBancs(argc, argv, modules);
}
