// A pupil's competences on the demo "lycée" (each pupil's pillar records with assessed competences and sub-items,
// evaluations with three items and every pupil's result): a pupil's assessed competences and sub-items, a pupil's
// evaluation results with their levels, an evaluation's results link after link; each beside plain containers and
// SQLite in memory with indexes doing the same work.
#include "bench/Demarrage.h"
#include "bench/References.h"
#include "data/ModulesData.h"
#include "data/base/BaseXiKol.h"
#include "data/tables/TableBri_Eleve.h"
#include "data/tables/assessment/TableBri_Evaluation.h"
#include "data/tables/assessment/TableBri_RelationEleveCompetence.h"
#include "data/tables/assessment/TableBri_RelationEleveSousItem.h"
#include "data/tables/assessment/TableBri_RelationEvaluationEleve.h"
#include "data/tables/assessment/TableBri_RelationEvaluationSousItem.h"
#include "server/demo/EcoleDemo.h"
#include <benchmark/benchmark.h>
#include <algorithm>
#include <array>
#include <tuple>
#include <unordered_map>
#include <vector>

namespace kol::bench_competences {

using enum TypeGenreEvaluation;

struct TBaseCompetences {
  std::unique_ptr<TBaseXiKol> Base = demo::CreerEcoleDemo(demo::TypeEcoleDemo::Lycee, 2026);
  std::vector<uint32_t> Eleves = Base->XiEleve->ListeNumeros();
  std::vector<uint32_t> Evaluations = Base->XiEvaluation->ListeNumeros();
  TBaseCompetences()
  {
    // as a base read from the server has them: every index's waiting entries placed
    for (TXi* t : Base->Tables()) t->PlacerIndexes();
  }
};

TBaseCompetences& Base()
{
  static TBaseCompetences b;
  return b;
}

// ---- plain containers: each pupil's records and results, each evaluation's links and each link's results, in the
// tables' orders ----

struct TResultat {
  uint32_t Numero, Niveau;
};

struct TConteneurs {
  std::unordered_map<uint32_t, std::vector<uint32_t>> CompetencesDeLEleve, SousItemsDeLEleve;
  std::unordered_map<uint32_t, std::vector<TResultat>> ResultatsDeLEleve;
  std::unordered_map<uint32_t, std::vector<uint32_t>> LiensDeLEvaluation, ResultatsDuLien;
  TConteneurs()
  {
    TBaseXiKol& b = *Base().Base;
    const TXiRelationEleveCompetence& competences = *b.XiRelationEleveCompetence;
    for (uint32_t n : competences.ListeNumeros())
      CompetencesDeLEleve[competences.EnregistrementType(n)->NumeroEleve].push_back(n);
    for (auto& [eleve, numeros] : CompetencesDeLEleve)
      std::sort(numeros.begin(), numeros.end(), [&](uint32_t x, uint32_t y) {
        const auto &a = *competences.EnregistrementType(x), &c = *competences.EnregistrementType(y);
        return std::tie(a.NumeroCompetence, a.NumeroRelationElevePilier) <
               std::tie(c.NumeroCompetence, c.NumeroRelationElevePilier);
      });
    const TXiRelationEleveSousItem& sousItems = *b.XiRelationEleveSousItem;
    for (uint32_t n : sousItems.ListeNumeros())
      SousItemsDeLEleve[sousItems.EnregistrementType(n)->NumeroEleve].push_back(n);
    for (auto& [eleve, numeros] : SousItemsDeLEleve)
      std::sort(numeros.begin(), numeros.end(), [&](uint32_t x, uint32_t y) {
        const auto &a = *sousItems.EnregistrementType(x), &c = *sousItems.EnregistrementType(y);
        return std::tie(a.NumeroSousItem, a.NumeroRelationElevePilier) <
               std::tie(c.NumeroSousItem, c.NumeroRelationElevePilier);
      });
    const TXiRelationEvaluationEleve& resultats = *b.XiRelationEvaluationEleve;
    for (uint32_t n : resultats.ListeNumeros()) {
      const TypeRelationEvaluationEleve& r = *resultats.EnregistrementType(n);
      ResultatsDeLEleve[r.NumeroEleve].push_back({n, r.NumeroNiveauDAcquisition});
      ResultatsDuLien[r.NumeroRelationEvaluationSousItem].push_back(n);
    }
    for (auto& [eleve, liste] : ResultatsDeLEleve)
      std::sort(liste.begin(), liste.end(), [&](const TResultat& x, const TResultat& y) {
        return resultats.EnregistrementType(x.Numero)->NumeroRelationEvaluationSousItem <
               resultats.EnregistrementType(y.Numero)->NumeroRelationEvaluationSousItem;
      });
    for (auto& [lien, liste] : ResultatsDuLien)
      std::sort(liste.begin(), liste.end(), [&](uint32_t x, uint32_t y) {
        return resultats.EnregistrementType(x)->NumeroEleve < resultats.EnregistrementType(y)->NumeroEleve;
      });
    const TXiRelationEvaluationSousItem& liens = *b.XiRelationEvaluationSousItem;
    for (uint32_t n : liens.ListeNumeros()) {
      const TypeRelationEvaluationSousItem& l = *liens.EnregistrementType(n);
      if (l.GenreEvaluation == tGE_Evaluation) LiensDeLEvaluation[l.NumeroEvaluation].push_back(n);
    }
    for (auto& [evaluation, liste] : LiensDeLEvaluation)
      std::sort(liste.begin(), liste.end(), [&](uint32_t x, uint32_t y) {
        return liens.EnregistrementType(x)->NumeroSousItem < liens.EnregistrementType(y)->NumeroSousItem;
      });
  }
  template <class L>
  static const L* Trouver(const std::unordered_map<uint32_t, L>& AMap, uint32_t ACle)
  {
    const auto it = AMap.find(ACle);
    return it == AMap.end() ? nullptr : &it->second;
  }
};

TConteneurs& Conteneurs()
{
  static TConteneurs c;
  return c;
}

// ---- SQLite ----

struct TSqliteCompetences {
  banc::TSqliteMemoire Db{
      "CREATE TABLE competence(numero INTEGER PRIMARY KEY, eleve INTEGER, competence INTEGER, dossier INTEGER);"
      "CREATE INDEX competence_eleve ON competence(eleve, competence, dossier);"
      "CREATE TABLE sous_item(numero INTEGER PRIMARY KEY, eleve INTEGER, sous_item INTEGER, dossier INTEGER);"
      "CREATE INDEX sous_item_eleve ON sous_item(eleve, sous_item, dossier);"
      "CREATE TABLE lien(numero INTEGER PRIMARY KEY, genre INTEGER, evaluation INTEGER, sous_item INTEGER);"
      "CREATE INDEX lien_evaluation ON lien(genre, evaluation, sous_item);"
      "CREATE TABLE resultat(numero INTEGER PRIMARY KEY, lien INTEGER, eleve INTEGER, niveau INTEGER);"
      "CREATE UNIQUE INDEX resultat_lien ON resultat(lien, eleve);"
      "CREATE INDEX resultat_eleve ON resultat(eleve, lien);"};
  sqlite3_stmt* CompetencesDeLEleve = nullptr;
  sqlite3_stmt* SousItemsDeLEleve = nullptr;
  sqlite3_stmt* ResultatsDeLEleve = nullptr;
  sqlite3_stmt* ResultatsDeLEvaluation = nullptr;

  void Inserer(const char* ASql, const std::vector<std::array<int64_t, 4>>& ALignes)
  {
    sqlite3_stmt* ins = Db.Preparer(ASql);
    for (const auto& l : ALignes) {
      for (int i = 0; i < 4; ++i) sqlite3_bind_int64(ins, i + 1, l[size_t(i)]);
      sqlite3_step(ins);
      sqlite3_reset(ins);
    }
    sqlite3_finalize(ins);
  }
  TSqliteCompetences()
  {
    TBaseXiKol& b = *Base().Base;
    std::vector<std::array<int64_t, 4>> lignes;
    Db.Executer("BEGIN");
    for (uint32_t n : b.XiRelationEleveCompetence->ListeNumeros()) {
      const auto& r = *b.XiRelationEleveCompetence->EnregistrementType(n);
      lignes.push_back({n, r.NumeroEleve, r.NumeroCompetence, r.NumeroRelationElevePilier});
    }
    Inserer("INSERT INTO competence VALUES(?, ?, ?, ?)", lignes);
    lignes.clear();
    for (uint32_t n : b.XiRelationEleveSousItem->ListeNumeros()) {
      const auto& r = *b.XiRelationEleveSousItem->EnregistrementType(n);
      lignes.push_back({n, r.NumeroEleve, r.NumeroSousItem, r.NumeroRelationElevePilier});
    }
    Inserer("INSERT INTO sous_item VALUES(?, ?, ?, ?)", lignes);
    lignes.clear();
    for (uint32_t n : b.XiRelationEvaluationSousItem->ListeNumeros()) {
      const auto& r = *b.XiRelationEvaluationSousItem->EnregistrementType(n);
      lignes.push_back({n, int64_t(r.GenreEvaluation), r.NumeroEvaluation, r.NumeroSousItem});
    }
    Inserer("INSERT INTO lien VALUES(?, ?, ?, ?)", lignes);
    lignes.clear();
    for (uint32_t n : b.XiRelationEvaluationEleve->ListeNumeros()) {
      const auto& r = *b.XiRelationEvaluationEleve->EnregistrementType(n);
      lignes.push_back({n, r.NumeroRelationEvaluationSousItem, r.NumeroEleve, r.NumeroNiveauDAcquisition});
    }
    Inserer("INSERT INTO resultat VALUES(?, ?, ?, ?)", lignes);
    Db.Executer("COMMIT");
    CompetencesDeLEleve =
        Db.Preparer("SELECT numero FROM competence WHERE eleve = ? ORDER BY competence, dossier, numero");
    SousItemsDeLEleve = Db.Preparer("SELECT numero FROM sous_item WHERE eleve = ? ORDER BY sous_item, dossier, numero");
    ResultatsDeLEleve = Db.Preparer("SELECT numero + niveau FROM resultat WHERE eleve = ? ORDER BY lien");
    ResultatsDeLEvaluation = Db.Preparer("SELECT r.numero FROM lien l JOIN resultat r ON r.lien = l.numero "
                                         "WHERE l.genre = 0 AND l.evaluation = ? ORDER BY l.sous_item, l.numero, "
                                         "r.eleve");
  }
  ~TSqliteCompetences()
  {
    for (sqlite3_stmt* s : {CompetencesDeLEleve, SousItemsDeLEleve, ResultatsDeLEleve, ResultatsDeLEvaluation})
      sqlite3_finalize(s);
  }
};

TSqliteCompetences& Sqlite()
{
  static TSqliteCompetences s;
  return s;
}

// ---- a pupil's assessed competences and sub-items ----

void CompetencesProjet(benchmark::State& AEtat)
{
  const TBaseXiKol& b = *Base().Base;
  for (auto _ : AEtat) {
    uint64_t somme = 0;
    for (uint32_t e : Base().Eleves) {
      for (uint32_t n : b.XiRelationEleveCompetence->RelationsDeLEleve(e)) somme += n;
      for (uint32_t n : b.XiRelationEleveSousItem->RelationsDeLEleve(e)) somme += n;
    }
    benchmark::DoNotOptimize(somme);
  }
  AEtat.counters["eleves"] = double(Base().Eleves.size());
  AEtat.counters["competences"] = double(b.XiRelationEleveCompetence->NombreArticles());
  AEtat.counters["sous_items"] = double(b.XiRelationEleveSousItem->NombreArticles());
}
BENCHMARK(CompetencesProjet)->Name("CompetencesDeLEleve/projet")->Unit(benchmark::kMicrosecond);

void CompetencesReference(benchmark::State& AEtat)
{
  const TConteneurs& k = Conteneurs();
  for (auto _ : AEtat) {
    uint64_t somme = 0;
    for (uint32_t e : Base().Eleves)
      for (const auto* m : {&k.CompetencesDeLEleve, &k.SousItemsDeLEleve})
        if (const auto* l = TConteneurs::Trouver(*m, e)) {
          const std::vector<uint32_t> copie = *l; // the lists are handed over as the table hands its own
          for (uint32_t n : copie) somme += n;
        }
    benchmark::DoNotOptimize(somme);
  }
}
BENCHMARK(CompetencesReference)->Name("CompetencesDeLEleve/reference")->Unit(benchmark::kMicrosecond);

void CompetencesSqlite(benchmark::State& AEtat)
{
  TSqliteCompetences& s = Sqlite();
  for (auto _ : AEtat) {
    int64_t somme = 0;
    for (uint32_t e : Base().Eleves)
      for (sqlite3_stmt* st : {s.CompetencesDeLEleve, s.SousItemsDeLEleve}) {
        sqlite3_bind_int64(st, 1, e);
        somme += banc::TSqliteMemoire::SommeColonne(st);
      }
    benchmark::DoNotOptimize(somme);
  }
}
BENCHMARK(CompetencesSqlite)->Name("CompetencesDeLEleve/sqlite")->Unit(benchmark::kMicrosecond);

// ---- a pupil's evaluation results, with the level of each ----

void ResultatsEleveProjet(benchmark::State& AEtat)
{
  const TXiRelationEvaluationEleve& resultats = *Base().Base->XiRelationEvaluationEleve;
  for (auto _ : AEtat) {
    uint64_t somme = 0;
    for (uint32_t e : Base().Eleves)
      for (uint32_t n : resultats.ResultatsDeLEleve(e)) somme += n + resultats.NiveauDuResultat(n);
    benchmark::DoNotOptimize(somme);
  }
  AEtat.counters["resultats"] = double(resultats.NombreArticles());
}
BENCHMARK(ResultatsEleveProjet)->Name("ResultatsDeLEleve/projet")->Unit(benchmark::kMicrosecond);

void ResultatsEleveReference(benchmark::State& AEtat)
{
  const TConteneurs& k = Conteneurs();
  for (auto _ : AEtat) {
    uint64_t somme = 0;
    for (uint32_t e : Base().Eleves)
      if (const auto* l = TConteneurs::Trouver(k.ResultatsDeLEleve, e)) {
        const std::vector<TResultat> copie = *l;
        for (const TResultat& r : copie) somme += r.Numero + r.Niveau;
      }
    benchmark::DoNotOptimize(somme);
  }
}
BENCHMARK(ResultatsEleveReference)->Name("ResultatsDeLEleve/reference")->Unit(benchmark::kMicrosecond);

void ResultatsEleveSqlite(benchmark::State& AEtat)
{
  TSqliteCompetences& s = Sqlite();
  for (auto _ : AEtat) {
    int64_t somme = 0;
    for (uint32_t e : Base().Eleves) {
      sqlite3_bind_int64(s.ResultatsDeLEleve, 1, e);
      somme += banc::TSqliteMemoire::SommeColonne(s.ResultatsDeLEleve);
    }
    benchmark::DoNotOptimize(somme);
  }
}
BENCHMARK(ResultatsEleveSqlite)->Name("ResultatsDeLEleve/sqlite")->Unit(benchmark::kMicrosecond);

// ---- an evaluation's results, link after link ----

void ResultatsEvaluationProjet(benchmark::State& AEtat)
{
  const TXiRelationEvaluationEleve& resultats = *Base().Base->XiRelationEvaluationEleve;
  for (auto _ : AEtat) {
    uint64_t somme = 0;
    for (uint32_t e : Base().Evaluations)
      for (uint32_t n : resultats.ResultatsDeLEvaluation(tGE_Evaluation, e)) somme += n;
    benchmark::DoNotOptimize(somme);
  }
  AEtat.counters["evaluations"] = double(Base().Evaluations.size());
}
BENCHMARK(ResultatsEvaluationProjet)->Name("ResultatsDeLEvaluation/projet")->Unit(benchmark::kMicrosecond);

void ResultatsEvaluationReference(benchmark::State& AEtat)
{
  const TConteneurs& k = Conteneurs();
  for (auto _ : AEtat) {
    uint64_t somme = 0;
    for (uint32_t e : Base().Evaluations) {
      std::vector<uint32_t> liste;
      if (const auto* liens = TConteneurs::Trouver(k.LiensDeLEvaluation, e))
        for (uint32_t l : *liens)
          if (const auto* r = TConteneurs::Trouver(k.ResultatsDuLien, l))
            liste.insert(liste.end(), r->begin(), r->end());
      for (uint32_t n : liste) somme += n;
    }
    benchmark::DoNotOptimize(somme);
  }
}
BENCHMARK(ResultatsEvaluationReference)->Name("ResultatsDeLEvaluation/reference")->Unit(benchmark::kMicrosecond);

void ResultatsEvaluationSqlite(benchmark::State& AEtat)
{
  TSqliteCompetences& s = Sqlite();
  for (auto _ : AEtat) {
    int64_t somme = 0;
    for (uint32_t e : Base().Evaluations) {
      sqlite3_bind_int64(s.ResultatsDeLEvaluation, 1, e);
      somme += banc::TSqliteMemoire::SommeColonne(s.ResultatsDeLEvaluation);
    }
    benchmark::DoNotOptimize(somme);
  }
}
BENCHMARK(ResultatsEvaluationSqlite)->Name("ResultatsDeLEvaluation/sqlite")->Unit(benchmark::kMicrosecond);

} // namespace kol::bench_competences

int main(int argc, char** argv)
{
  std::vector<kol::TModule> modules = kol::ModulesCoreEtNet();
  for (const kol::TModule& m : kol::ModulesData()) modules.push_back(m);
  return kol::ExecuterBancs(argc, argv, modules);
}
