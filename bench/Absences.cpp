// Absences and their follow-ups on the demo "lycée" (2,400 pupils): 100,000 absences created, then each pupil's
// absences and each pupil's absences in a week; 100,000 follow-ups created through their thirteen-field unique key,
// then each record's follow-ups and whether it has its initial one. Each beside plain containers (vectors and hash
// maps) and SQLite in memory with indexes, over the same records.
#include "bench/Demarrage.h"
#include "bench/References.h"
#include "data/ModulesData.h"
#include "data/base/BaseXiKol.h"
#include "data/parameters/ParametresGrille.h"
#include "data/tables/TableBri_Eleve.h"
#include "data/tables/schoollife/TableBri_AbsenceEleve.h"
#include "data/tables/schoollife/TableBri_Retard.h"
#include "data/tables/schoollife/TableBri_SuiviAbsenceRetard.h"
#include "server/demo/AleaDemo.h"
#include "server/demo/EcoleDemo.h"
#include <algorithm>
#include <benchmark/benchmark.h>
#include <map>
#include <tuple>
#include <unordered_map>
#include <vector>

namespace kol::bench_absences {

constexpr int32_t cNombre = 100000;
constexpr uint32_t cSemaines = 36;
// The weeks read by the per-week look-ups.
constexpr uint32_t cSemainesLues[] = {3, 11, 20, 31};

struct TLycee {
  std::unique_ptr<TBaseXiKol> Base = demo::CreerEcoleDemo(demo::TypeEcoleDemo::Lycee, 2026);
  std::vector<uint32_t> Eleves = Base->XiEleve->ListeNumeros();
  uint32_t ParSemaine = 7 * std::max<uint32_t>(Base->ParametresGrille->PlacesParJour(), 1);
  // the absences created: distinct (pupil, first place), a seventh of the pupils taking half of them
  std::vector<TypeAbsenceEleve> Absences;
  // one follow-up per absence and lateness of the demo (their numbers stay valid: the absences created take them)
  std::vector<TypeSuiviAbsenceRetard> Suivis;
  TLycee()
  {
    demo::TAleaDemo alea(7);
    std::unordered_map<uint64_t, bool> vus;
    const uint32_t frequents = uint32_t(Eleves.size() / 7);
    while (Absences.size() < size_t(cNombre)) {
      TypeAbsenceEleve a;
      Base->XiAbsenceEleve->InitialiserEnregistrementType(a);
      a.NumeroEleve = Eleves[alea.Entier(alea.Chance(500) ? frequents : uint32_t(Eleves.size()))];
      a.PlaceDebut = alea.Entier(cSemaines * ParSemaine);
      a.PlaceFin = a.PlaceDebut + alea.Entier(ParSemaine / 7);
      if (!vus.emplace((uint64_t(a.NumeroEleve) << 32) | a.PlaceDebut, true).second) continue;
      Absences.push_back(a);
    }
    auto suivre = [&](TypeGenreAbsenceRetard AGenre, uint32_t AElement) {
      TypeSuiviAbsenceRetard s;
      Base->XiSuiviAbsenceRetard->InitialiserEnregistrementType(s);
      s.GenreAbsenceRetard = AGenre;
      s.NumeroElement = AElement;
      s.Envoi.Date = TDateTime{46000.0 + alea.Entier(200)};
      s.Envoi.NumeroMedia = alea.Entier(4);
      s.Envoi.Interlocuteur = alea.Chance(500) ? QStringLiteral("La mère") : QStringLiteral("Le père");
      s.Commentaire = alea.Chance(200) ? QStringLiteral("Rappel") : QString();
      Suivis.push_back(s);
    };
    const std::vector<uint32_t> absences = Base->XiAbsenceEleve->ListeNumeros();
    const std::vector<uint32_t> retards = Base->XiRetard->ListeNumeros();
    for (uint32_t n : absences) suivre(TypeGenreAbsenceRetard::GAR_Absence, n);
    for (uint32_t n : retards) suivre(TypeGenreAbsenceRetard::GAR_Retard, n);
    Suivis.resize(std::min<size_t>(Suivis.size(), cNombre));
    Base->XiAbsenceEleve->Vider();
    Base->XiSuiviAbsenceRetard->Vider();
  }
  uint32_t DebutSemaine(uint32_t ASemaine) const { return (ASemaine - 1) * ParSemaine; }
};

TLycee& Lycee()
{
  static TLycee l;
  return l;
}

// The project's tables filled once for the look-ups.
void RemplirProjet()
{
  static const bool fait = [] {
    TBaseXiKol& b = *Lycee().Base;
    for (TypeAbsenceEleve a : Lycee().Absences) b.XiAbsenceEleve->CreerArticle(a);
    for (TypeSuiviAbsenceRetard s : Lycee().Suivis) b.XiSuiviAbsenceRetard->CreerArticle(s);
    b.XiAbsenceEleve->PlacerIndexes();
    b.XiSuiviAbsenceRetard->PlacerIndexes();
    return true;
  }();
  (void)fait;
}

// ---- plain containers ----

struct TAbsences {
  std::vector<TypeAbsenceEleve> Articles;
  std::unordered_map<uint64_t, uint32_t> ParCle;                // (pupil, first place) -> index
  std::unordered_map<uint32_t, std::vector<uint32_t>> ParEleve; // sorted by first place when read
  void Creer(const TypeAbsenceEleve& A)
  {
    if (!ParCle.emplace((uint64_t(A.NumeroEleve) << 32) | A.PlaceDebut, uint32_t(Articles.size())).second) return;
    ParEleve[A.NumeroEleve].push_back(uint32_t(Articles.size()));
    Articles.push_back(A);
  }
  void Trier()
  {
    for (auto& [eleve, v] : ParEleve)
      std::sort(v.begin(), v.end(),
                [&](uint32_t a, uint32_t b) { return Articles[a].PlaceDebut < Articles[b].PlaceDebut; });
  }
  size_t Pendant(uint32_t AEleve, uint32_t APremiere, uint32_t ADerniere) const
  {
    const auto it = ParEleve.find(AEleve);
    if (it == ParEleve.end()) return 0;
    size_t n = 0;
    for (uint32_t i : it->second) {
      const TypeAbsenceEleve& a = Articles[i];
      if (a.PlaceDebut > ADerniere) break;
      if (a.PlaceFin >= APremiere) ++n;
    }
    return n;
  }
};

using TCleSuivi = std::tuple<int, uint32_t, uint32_t, uint32_t, uint32_t, uint32_t, uint32_t, double, QString, QString,
                             uint32_t, double, QString>;
TCleSuivi CleSuivi(const TypeSuiviAbsenceRetard& S)
{
  return {int(S.GenreAbsenceRetard), S.NumeroElement, S.Envoi.NumeroMedia,       S.Reponse.NumeroMedia,
          S.NumeroLettreType,        S.NumeroSMSType, S.Envoi.NumeroPersonnel,   S.Envoi.Date.Valeur,
          S.Envoi.Interlocuteur,     S.Commentaire,   S.Reponse.NumeroPersonnel, S.Reponse.Date.Valeur,
          S.Reponse.Interlocuteur};
}

struct TSuivis {
  std::vector<TypeSuiviAbsenceRetard> Articles;
  std::map<TCleSuivi, uint32_t> ParCle; // ordered: a record's follow-ups are a range of it
  void Creer(const TypeSuiviAbsenceRetard& S)
  {
    if (ParCle.emplace(CleSuivi(S), uint32_t(Articles.size())).second) Articles.push_back(S);
  }
  size_t DeLElement(int AGenre, uint32_t AElement) const
  {
    size_t n = 0;
    for (auto it = ParCle.lower_bound(TCleSuivi{AGenre, AElement, 0, 0, 0, 0, 0, -1e300, {}, {}, 0, -1e300, {}});
         it != ParCle.end() && std::get<0>(it->first) == AGenre && std::get<1>(it->first) == AElement; ++it)
      ++n;
    return n;
  }
  bool Initial(int AGenre, uint32_t AElement) const
  {
    const auto it = ParCle.lower_bound(TCleSuivi{AGenre, AElement, 0, 0, 0, 0, 0, -1e300, {}, {}, 0, -1e300, {}});
    return it != ParCle.end() && std::get<0>(it->first) == AGenre && std::get<1>(it->first) == AElement &&
           std::get<2>(it->first) == 0;
  }
};

TAbsences& AbsencesReference()
{
  static TAbsences r = [] {
    TAbsences x;
    for (const TypeAbsenceEleve& a : Lycee().Absences) x.Creer(a);
    x.Trier();
    return x;
  }();
  return r;
}

TSuivis& SuivisReference()
{
  static TSuivis r = [] {
    TSuivis x;
    for (const TypeSuiviAbsenceRetard& s : Lycee().Suivis) x.Creer(s);
    return x;
  }();
  return r;
}

// ---- SQLite in memory ----

constexpr const char* cSchema =
    "CREATE TABLE absences(id INTEGER PRIMARY KEY, eleve INTEGER, debut INTEGER, fin INTEGER, motif INTEGER,"
    " professeur INTEGER, reglee INTEGER);"
    "CREATE UNIQUE INDEX absences_eleve ON absences(eleve, debut);"
    "CREATE INDEX absences_fin ON absences(fin);"
    "CREATE INDEX absences_motif ON absences(motif);"
    "CREATE INDEX absences_professeur ON absences(professeur);"
    "CREATE TABLE suivis(id INTEGER PRIMARY KEY, genre INTEGER, element INTEGER, media_envoi INTEGER,"
    " media_reponse INTEGER, lettre INTEGER, sms INTEGER, personnel_envoi INTEGER, date_envoi REAL,"
    " interlocuteur_envoi TEXT, commentaire TEXT, personnel_reponse INTEGER, date_reponse REAL,"
    " interlocuteur_reponse TEXT, deploye INTEGER, web INTEGER);"
    "CREATE UNIQUE INDEX suivis_cle ON suivis(genre, element, media_envoi, media_reponse, lettre, sms,"
    " personnel_envoi, date_envoi, interlocuteur_envoi, commentaire, personnel_reponse, date_reponse,"
    " interlocuteur_reponse);"
    "CREATE INDEX suivis_date ON suivis(date_envoi);"
    "CREATE INDEX suivis_media_envoi ON suivis(media_envoi);"
    "CREATE INDEX suivis_media_reponse ON suivis(media_reponse);";

struct TSqlite {
  banc::TSqliteMemoire Db{cSchema};
  sqlite3_stmt* InsererAbsence = Db.Preparer("INSERT OR IGNORE INTO absences VALUES(NULL, ?1, ?2, ?3, ?4, ?5, ?6)");
  sqlite3_stmt* InsererSuivi = Db.Preparer(
      "INSERT OR IGNORE INTO suivis VALUES(NULL, ?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9, ?10, ?11, ?12, ?13, 0, 0)");
  sqlite3_stmt* DeLEleve = Db.Preparer("SELECT id FROM absences WHERE eleve = ?1 ORDER BY debut");
  sqlite3_stmt* Pendant =
      Db.Preparer("SELECT id FROM absences WHERE eleve = ?1 AND debut <= ?3 AND fin >= ?2 ORDER BY debut");
  sqlite3_stmt* SuivisDeLElement =
      Db.Preparer("SELECT id FROM suivis WHERE genre = ?1 AND element = ?2 ORDER BY genre, element, media_envoi");
  sqlite3_stmt* Initial =
      Db.Preparer("SELECT 1 FROM suivis WHERE genre = ?1 AND element = ?2 AND media_envoi = 0 LIMIT 1");
  ~TSqlite()
  {
    for (sqlite3_stmt* s : {InsererAbsence, InsererSuivi, DeLEleve, Pendant, SuivisDeLElement, Initial})
      sqlite3_finalize(s);
  }
  void Vider() { Db.Executer("DELETE FROM absences; DELETE FROM suivis;"); }
  void CreerAbsences()
  {
    Db.Executer("BEGIN");
    for (const TypeAbsenceEleve& a : Lycee().Absences) {
      sqlite3_bind_int64(InsererAbsence, 1, a.NumeroEleve);
      sqlite3_bind_int64(InsererAbsence, 2, a.PlaceDebut);
      sqlite3_bind_int64(InsererAbsence, 3, a.PlaceFin);
      sqlite3_bind_int64(InsererAbsence, 4, a.NumeroMotif);
      sqlite3_bind_int64(InsererAbsence, 5, a.NumeroProfesseur);
      sqlite3_bind_int(InsererAbsence, 6, a.Reglee);
      sqlite3_step(InsererAbsence);
      sqlite3_reset(InsererAbsence);
    }
    Db.Executer("COMMIT");
  }
  static void Texte(sqlite3_stmt* AStatement, int AColonne, const QString& ATexte)
  {
    const QByteArray u = ATexte.toUtf8();
    sqlite3_bind_text(AStatement, AColonne, u.constData(), int(u.size()), SQLITE_TRANSIENT);
  }
  void CreerSuivis()
  {
    Db.Executer("BEGIN");
    for (const TypeSuiviAbsenceRetard& s : Lycee().Suivis) {
      sqlite3_stmt* st = InsererSuivi;
      sqlite3_bind_int(st, 1, int(s.GenreAbsenceRetard));
      sqlite3_bind_int64(st, 2, s.NumeroElement);
      sqlite3_bind_int64(st, 3, s.Envoi.NumeroMedia);
      sqlite3_bind_int64(st, 4, s.Reponse.NumeroMedia);
      sqlite3_bind_int64(st, 5, s.NumeroLettreType);
      sqlite3_bind_int64(st, 6, s.NumeroSMSType);
      sqlite3_bind_int64(st, 7, s.Envoi.NumeroPersonnel);
      sqlite3_bind_double(st, 8, s.Envoi.Date.Valeur);
      Texte(st, 9, s.Envoi.Interlocuteur);
      Texte(st, 10, s.Commentaire);
      sqlite3_bind_int64(st, 11, s.Reponse.NumeroPersonnel);
      sqlite3_bind_double(st, 12, s.Reponse.Date.Valeur);
      Texte(st, 13, s.Reponse.Interlocuteur);
      sqlite3_step(st);
      sqlite3_reset(st);
    }
    Db.Executer("COMMIT");
  }
  static int64_t Lignes(sqlite3_stmt* AStatement)
  {
    int64_t n = 0;
    while (sqlite3_step(AStatement) == SQLITE_ROW) ++n;
    sqlite3_reset(AStatement);
    return n;
  }
};

TSqlite& Sqlite()
{
  static TSqlite s;
  static const bool rempli = [] {
    s.CreerAbsences();
    s.CreerSuivis();
    return true;
  }();
  (void)rempli;
  return s;
}

// ---- 100,000 absences created ----

void CreerAbsencesProjet(benchmark::State& AEtat)
{
  // a table of its own over the base's pupils: the base's tables stay filled for the look-ups
  TBaseXiKol& b = *Lycee().Base;
  TXiAbsenceEleve absences(b.XiEleve, b.XiProfesseur, b.XiMotifAbsenceEleve, b.XiLettreType, b.XiSMSType);
  absences.DeclarerReferencements();
  for (auto _ : AEtat) {
    AEtat.PauseTiming();
    absences.Vider();
    AEtat.ResumeTiming();
    for (TypeAbsenceEleve a : Lycee().Absences) absences.CreerArticle(a);
    absences.PlacerIndexes();
  }
  AEtat.counters["articles"] = double(absences.NombreArticles());
}
BENCHMARK(CreerAbsencesProjet)->Name("CreerAbsences/projet")->Unit(benchmark::kMillisecond);

void CreerAbsencesReference(benchmark::State& AEtat)
{
  size_t n = 0;
  for (auto _ : AEtat) {
    TAbsences r;
    for (const TypeAbsenceEleve& a : Lycee().Absences) r.Creer(a);
    n = r.Articles.size();
    benchmark::DoNotOptimize(r);
  }
  AEtat.counters["articles"] = double(n);
}
BENCHMARK(CreerAbsencesReference)->Name("CreerAbsences/reference")->Unit(benchmark::kMillisecond);

void CreerAbsencesSqlite(benchmark::State& AEtat)
{
  TSqlite s;
  for (auto _ : AEtat) {
    AEtat.PauseTiming();
    s.Vider();
    AEtat.ResumeTiming();
    s.CreerAbsences();
  }
}
BENCHMARK(CreerAbsencesSqlite)->Name("CreerAbsences/sqlite")->Unit(benchmark::kMillisecond);

// ---- each pupil's absences ----

void AbsencesDeLEleveProjet(benchmark::State& AEtat)
{
  RemplirProjet();
  TXiAbsenceEleve& absences = *Lycee().Base->XiAbsenceEleve;
  size_t n = 0;
  for (auto _ : AEtat) {
    n = 0;
    for (uint32_t e : Lycee().Eleves) n += absences.NumerosAbsencesDeLEleve(e).size();
    benchmark::DoNotOptimize(n);
  }
  AEtat.counters["absences"] = double(n);
}
BENCHMARK(AbsencesDeLEleveProjet)->Name("AbsencesDeLEleve/projet")->Unit(benchmark::kMicrosecond);

void AbsencesDeLEleveReference(benchmark::State& AEtat)
{
  const TAbsences& r = AbsencesReference();
  size_t n = 0;
  std::vector<uint32_t> numeros;
  for (auto _ : AEtat) {
    n = 0;
    for (uint32_t e : Lycee().Eleves) {
      numeros.clear();
      if (const auto it = r.ParEleve.find(e); it != r.ParEleve.end()) numeros = it->second;
      n += numeros.size();
    }
    benchmark::DoNotOptimize(n);
  }
  AEtat.counters["absences"] = double(n);
}
BENCHMARK(AbsencesDeLEleveReference)->Name("AbsencesDeLEleve/reference")->Unit(benchmark::kMicrosecond);

void AbsencesDeLEleveSqlite(benchmark::State& AEtat)
{
  TSqlite& s = Sqlite();
  int64_t n = 0;
  for (auto _ : AEtat) {
    n = 0;
    for (uint32_t e : Lycee().Eleves) {
      sqlite3_bind_int64(s.DeLEleve, 1, e);
      n += TSqlite::Lignes(s.DeLEleve);
    }
    benchmark::DoNotOptimize(n);
  }
  AEtat.counters["absences"] = double(n);
}
BENCHMARK(AbsencesDeLEleveSqlite)->Name("AbsencesDeLEleve/sqlite")->Unit(benchmark::kMicrosecond);

// ---- each pupil's absences in four weeks ----

void AbsencesDeLaSemaineProjet(benchmark::State& AEtat)
{
  RemplirProjet();
  TXiAbsenceEleve& absences = *Lycee().Base->XiAbsenceEleve;
  const TLycee& l = Lycee();
  size_t n = 0;
  for (auto _ : AEtat) {
    n = 0;
    for (uint32_t s : cSemainesLues)
      for (uint32_t e : l.Eleves)
        n += absences.NumerosAbsencesDeLElevePendant(e, l.DebutSemaine(s), l.DebutSemaine(s + 1) - 1).size();
    benchmark::DoNotOptimize(n);
  }
  AEtat.counters["absences"] = double(n);
}
BENCHMARK(AbsencesDeLaSemaineProjet)->Name("AbsencesDeLaSemaine/projet")->Unit(benchmark::kMicrosecond);

void AbsencesDeLaSemaineReference(benchmark::State& AEtat)
{
  const TAbsences& r = AbsencesReference();
  const TLycee& l = Lycee();
  size_t n = 0;
  for (auto _ : AEtat) {
    n = 0;
    for (uint32_t s : cSemainesLues)
      for (uint32_t e : l.Eleves) n += r.Pendant(e, l.DebutSemaine(s), l.DebutSemaine(s + 1) - 1);
    benchmark::DoNotOptimize(n);
  }
  AEtat.counters["absences"] = double(n);
}
BENCHMARK(AbsencesDeLaSemaineReference)->Name("AbsencesDeLaSemaine/reference")->Unit(benchmark::kMicrosecond);

void AbsencesDeLaSemaineSqlite(benchmark::State& AEtat)
{
  TSqlite& q = Sqlite();
  const TLycee& l = Lycee();
  int64_t n = 0;
  for (auto _ : AEtat) {
    n = 0;
    for (uint32_t s : cSemainesLues)
      for (uint32_t e : l.Eleves) {
        sqlite3_bind_int64(q.Pendant, 1, e);
        sqlite3_bind_int64(q.Pendant, 2, l.DebutSemaine(s));
        sqlite3_bind_int64(q.Pendant, 3, l.DebutSemaine(s + 1) - 1);
        n += TSqlite::Lignes(q.Pendant);
      }
    benchmark::DoNotOptimize(n);
  }
  AEtat.counters["absences"] = double(n);
}
BENCHMARK(AbsencesDeLaSemaineSqlite)->Name("AbsencesDeLaSemaine/sqlite")->Unit(benchmark::kMicrosecond);

// ---- 100,000 follow-ups created through the thirteen-field key ----

void CreerSuivisProjet(benchmark::State& AEtat)
{
  RemplirProjet();
  TBaseXiKol& b = *Lycee().Base;
  TXiSuiviAbsenceRetard suivis(b.XiPersonnel, b.XiMedia, b.XiLettreType, b.XiSMSType);
  suivis.FixerAssocGenre(b.XiAbsenceEleve->AssocGenre());
  suivis.DeclarerReferencements();
  for (auto _ : AEtat) {
    AEtat.PauseTiming();
    suivis.Vider();
    AEtat.ResumeTiming();
    for (TypeSuiviAbsenceRetard s : Lycee().Suivis) suivis.CreerArticle(s);
    suivis.PlacerIndexes();
  }
  AEtat.counters["articles"] = double(suivis.NombreArticles());
}
BENCHMARK(CreerSuivisProjet)->Name("CreerSuivis/projet")->Unit(benchmark::kMillisecond);

void CreerSuivisReference(benchmark::State& AEtat)
{
  size_t n = 0;
  for (auto _ : AEtat) {
    TSuivis r;
    for (const TypeSuiviAbsenceRetard& s : Lycee().Suivis) r.Creer(s);
    n = r.Articles.size();
    benchmark::DoNotOptimize(r);
  }
  AEtat.counters["articles"] = double(n);
}
BENCHMARK(CreerSuivisReference)->Name("CreerSuivis/reference")->Unit(benchmark::kMillisecond);

void CreerSuivisSqlite(benchmark::State& AEtat)
{
  TSqlite s;
  for (auto _ : AEtat) {
    AEtat.PauseTiming();
    s.Vider();
    AEtat.ResumeTiming();
    s.CreerSuivis();
  }
}
BENCHMARK(CreerSuivisSqlite)->Name("CreerSuivis/sqlite")->Unit(benchmark::kMillisecond);

// ---- each followed record's follow-ups, and whether it has its initial one ----

void SuivisDesElementsProjet(benchmark::State& AEtat)
{
  RemplirProjet();
  TXiSuiviAbsenceRetard& suivis = *Lycee().Base->XiSuiviAbsenceRetard;
  size_t n = 0;
  for (auto _ : AEtat) {
    n = 0;
    for (const TypeSuiviAbsenceRetard& s : Lycee().Suivis)
      n += suivis.SuivisDeLElement(s.NumeroElement, s.GenreAbsenceRetard).size() +
           suivis.PossedeSuiviInitial(s.NumeroElement, s.GenreAbsenceRetard);
    benchmark::DoNotOptimize(n);
  }
  AEtat.counters["lus"] = double(n);
}
BENCHMARK(SuivisDesElementsProjet)->Name("SuivisDesElements/projet")->Unit(benchmark::kMillisecond);

void SuivisDesElementsReference(benchmark::State& AEtat)
{
  const TSuivis& r = SuivisReference();
  size_t n = 0;
  for (auto _ : AEtat) {
    n = 0;
    for (const TypeSuiviAbsenceRetard& s : Lycee().Suivis)
      n += r.DeLElement(int(s.GenreAbsenceRetard), s.NumeroElement) +
           r.Initial(int(s.GenreAbsenceRetard), s.NumeroElement);
    benchmark::DoNotOptimize(n);
  }
  AEtat.counters["lus"] = double(n);
}
BENCHMARK(SuivisDesElementsReference)->Name("SuivisDesElements/reference")->Unit(benchmark::kMillisecond);

void SuivisDesElementsSqlite(benchmark::State& AEtat)
{
  TSqlite& q = Sqlite();
  int64_t n = 0;
  for (auto _ : AEtat) {
    n = 0;
    for (const TypeSuiviAbsenceRetard& s : Lycee().Suivis) {
      for (sqlite3_stmt* st : {q.SuivisDeLElement, q.Initial}) {
        sqlite3_bind_int(st, 1, int(s.GenreAbsenceRetard));
        sqlite3_bind_int64(st, 2, s.NumeroElement);
        n += TSqlite::Lignes(st);
      }
    }
    benchmark::DoNotOptimize(n);
  }
  AEtat.counters["lus"] = double(n);
}
BENCHMARK(SuivisDesElementsSqlite)->Name("SuivisDesElements/sqlite")->Unit(benchmark::kMillisecond);

} // namespace kol::bench_absences

int main(int argc, char** argv)
{
  std::vector<kol::TModule> modules = kol::ModulesCoreEtNet();
  for (const kol::TModule& m : kol::ModulesData()) modules.push_back(m);
  return kol::ExecuterBancs(argc, argv, modules);
}
