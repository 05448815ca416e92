// A teacher's courses in one week, the occupation of every teacher, class and room over the week's places, and each
// class's councils, on the demo "lycée" (3,000 weekly courses, each with its teacher, audience and room, a council per
// class and term); each beside plain containers and SQLite in memory with indexes doing the same work.
#include "bench/Demarrage.h"
#include "bench/References.h"
#include "data/ModulesData.h"
#include "data/base/BaseXiKol.h"
#include "data/tables/TableBri_Cours.h"
#include "data/tables/assessment/TableBri_ConseilDeClasse.h"
#include "data/tables/assessment/TableBri_RelationCoursRessource.h"
#include "data/tables/assessment/TableBri_Salle.h"
#include "server/demo/EcoleDemo.h"
#include <QElapsedTimer>
#include <benchmark/benchmark.h>
#include <algorithm>
#include <unordered_map>
#include <vector>

namespace kol::bench_cours_ressources {

using enum TypeGenreRessource;

constexpr int32_t cSemaine = 10;
constexpr uint32_t cPlaces = 100;
constexpr TypeGenreRessource cGenresOccupes[] = {Professeur, Classe, Salle};

struct TBaseCours {
  double SecondesGeneration = 0;
  std::unique_ptr<TBaseXiKol> Base = [this] {
    QElapsedTimer t;
    t.start();
    auto b = demo::CreerEcoleDemo(demo::TypeEcoleDemo::Lycee, 2026);
    SecondesGeneration = double(t.nsecsElapsed()) / 1e9;
    return b;
  }();
  std::vector<uint32_t> Professeurs, Classes;
  // the teachers, classes and rooms that some course has
  std::vector<std::pair<TypeGenreRessource, uint32_t>> Ressources;
  TBaseCours()
  {
    TXiRelationCoursRessource& relations = *Base->XiRelationCoursRessource;
    for (uint32_t n : relations.ListeNumeros()) {
      const TypeRelationCoursRessource& r = *relations.EnregistrementType(n);
      if (r.GenreRessource == Professeur) Professeurs.push_back(r.NumeroRessource);
      if (r.GenreRessource == Classe) Classes.push_back(r.NumeroRessource);
      if (std::find(std::begin(cGenresOccupes), std::end(cGenresOccupes), r.GenreRessource) != std::end(cGenresOccupes))
        Ressources.emplace_back(r.GenreRessource, r.NumeroRessource);
    }
    for (auto* v : {&Professeurs, &Classes}) {
      std::sort(v->begin(), v->end());
      v->erase(std::unique(v->begin(), v->end()), v->end());
    }
    std::sort(Ressources.begin(), Ressources.end());
    Ressources.erase(std::unique(Ressources.begin(), Ressources.end()), Ressources.end());
    for (TXi* t : Base->Tables()) t->PlacerIndexes();
  }
};

TBaseCours& Base()
{
  static TBaseCours b;
  return b;
}

TypeDomaine Semaine()
{
  TypeDomaine d;
  d.Inclure(cSemaine);
  return d;
}

// ---- plain containers: each resource's (course, weeks) pairs, the courses by number, the council of a course ----

struct TCoursSimple {
  bool Vivant = false;
  TypeStatutCours Statut = TypeStatutCours::EnseignementNormal;
  TypeParenteCours Parente = TypeParenteCours::CoursSimple;
  uint32_t Debut = 0, Duree = 0;
  uint64_t Semaines = 0;
};
struct TLien {
  uint32_t Cours;
  uint64_t Semaines;
};

uint64_t Cle(TypeGenreRessource AGenre, uint32_t ANumero)
{
  return (uint64_t(AGenre) << 32) | ANumero;
}

struct TConteneurs {
  std::unordered_map<uint64_t, std::vector<TLien>> LiensDeRessource;
  std::vector<TCoursSimple> Cours;
  std::unordered_map<uint32_t, uint32_t> ConseilDuCours;
  TConteneurs()
  {
    TXiCours& cours = *Base().Base->XiCours;
    Cours.resize(cours.NumeroMaximum() + 1);
    for (uint32_t n : cours.ListeNumeros()) {
      const TypeCours& c = *cours.EnregistrementType(n);
      Cours[n] = {true, c.StatutCours, c.Parente, cours.PlaceReelle(n), c.Duree, c.DomaineCours.Semaines()};
    }
    TXiRelationCoursRessource& relations = *Base().Base->XiRelationCoursRessource;
    for (uint32_t n : relations.ListeNumeros()) {
      const TypeRelationCoursRessource& r = *relations.EnregistrementType(n);
      LiensDeRessource[Cle(r.GenreRessource, r.NumeroRessource)].push_back(
          {r.NumeroCours, r.DomaineRelation.Semaines()});
    }
    for (auto& [cle, liens] : LiensDeRessource)
      std::sort(liens.begin(), liens.end(), [](const TLien& a, const TLien& b) { return a.Cours < b.Cours; });
    TXiConseilDeClasse& conseils = *Base().Base->XiConseilDeClasse;
    for (uint32_t n : conseils.ListeNumeros()) ConseilDuCours[conseils.EnregistrementType(n)->NumeroCours] = n;
  }
  std::vector<uint32_t> CoursDeLaSemaine(uint32_t AProfesseur, uint64_t ASemaine) const
  {
    std::vector<uint32_t> r;
    const auto it = LiensDeRessource.find(Cle(Professeur, AProfesseur));
    if (it == LiensDeRessource.end()) return r;
    for (const TLien& l : it->second) {
      const TCoursSimple& c = Cours[l.Cours];
      if ((l.Semaines & ASemaine) && c.Statut == TypeStatutCours::EnseignementNormal && (c.Semaines & ASemaine) &&
          (r.empty() || r.back() != l.Cours))
        r.push_back(l.Cours);
    }
    return r;
  }
  void Occupants(TypeGenreRessource AGenre, uint32_t ARessource, uint32_t APlace, uint64_t ASemaines,
                 std::vector<uint32_t>& AResultat) const
  {
    AResultat.clear();
    const auto it = LiensDeRessource.find(Cle(AGenre, ARessource));
    if (it == LiensDeRessource.end()) return;
    for (const TLien& l : it->second) {
      const TCoursSimple& c = Cours[l.Cours];
      if (c.Statut != TypeStatutCours::EnseignementNormal || c.Parente == TypeParenteCours::CoursPere) continue;
      if (c.Debut <= APlace && APlace < c.Debut + c.Duree && (l.Semaines & c.Semaines & ASemaines) &&
          (AResultat.empty() || AResultat.back() != l.Cours))
        AResultat.push_back(l.Cours);
    }
  }
  std::vector<uint32_t> ConseilsDeLaClasse(uint32_t AClasse) const
  {
    std::vector<uint32_t> r;
    const auto it = LiensDeRessource.find(Cle(Classe, AClasse));
    if (it == LiensDeRessource.end()) return r;
    for (const TLien& l : it->second)
      if (Cours[l.Cours].Statut == TypeStatutCours::ConseilDeClasse)
        if (const auto c = ConseilDuCours.find(l.Cours); c != ConseilDuCours.end()) r.push_back(c->second);
    return r;
  }
};

TConteneurs& Conteneurs()
{
  static TConteneurs c;
  return c;
}

// ---- SQLite ----

struct TSqliteCours {
  banc::TSqliteMemoire Db{"CREATE TABLE cours(numero INTEGER PRIMARY KEY, statut INTEGER, parente INTEGER, "
                          "debut INTEGER, duree INTEGER, semaines INTEGER);"
                          "CREATE TABLE relation(genre INTEGER, ressource INTEGER, cours INTEGER, semaines INTEGER);"
                          "CREATE TABLE conseil(numero INTEGER PRIMARY KEY, session INTEGER, cours INTEGER);"
                          "CREATE INDEX par_ressource ON relation(genre, ressource, cours);"
                          "CREATE INDEX par_cours ON relation(cours, genre, ressource);"
                          "CREATE UNIQUE INDEX conseil_par_cours ON conseil(cours);"};
  sqlite3_stmt* Semaine = nullptr;
  sqlite3_stmt* Occupants = nullptr;
  sqlite3_stmt* Conseils = nullptr;
  TSqliteCours()
  {
    Db.Executer("BEGIN");
    TXiCours& cours = *Base().Base->XiCours;
    sqlite3_stmt* ins = Db.Preparer("INSERT INTO cours VALUES(?, ?, ?, ?, ?, ?)");
    for (uint32_t n : cours.ListeNumeros()) {
      const TypeCours& c = *cours.EnregistrementType(n);
      sqlite3_bind_int64(ins, 1, n);
      sqlite3_bind_int(ins, 2, int(c.StatutCours));
      sqlite3_bind_int(ins, 3, int(c.Parente));
      sqlite3_bind_int64(ins, 4, cours.PlaceReelle(n));
      sqlite3_bind_int64(ins, 5, c.Duree);
      sqlite3_bind_int64(ins, 6, int64_t(c.DomaineCours.Semaines()));
      sqlite3_step(ins);
      sqlite3_reset(ins);
    }
    sqlite3_finalize(ins);
    TXiRelationCoursRessource& relations = *Base().Base->XiRelationCoursRessource;
    ins = Db.Preparer("INSERT INTO relation VALUES(?, ?, ?, ?)");
    for (uint32_t n : relations.ListeNumeros()) {
      const TypeRelationCoursRessource& r = *relations.EnregistrementType(n);
      sqlite3_bind_int(ins, 1, int(r.GenreRessource));
      sqlite3_bind_int64(ins, 2, r.NumeroRessource);
      sqlite3_bind_int64(ins, 3, r.NumeroCours);
      sqlite3_bind_int64(ins, 4, int64_t(r.DomaineRelation.Semaines()));
      sqlite3_step(ins);
      sqlite3_reset(ins);
    }
    sqlite3_finalize(ins);
    TXiConseilDeClasse& conseils = *Base().Base->XiConseilDeClasse;
    ins = Db.Preparer("INSERT INTO conseil VALUES(?, ?, ?)");
    for (uint32_t n : conseils.ListeNumeros()) {
      const TypeConseilDeClasse& c = *conseils.EnregistrementType(n);
      sqlite3_bind_int64(ins, 1, n);
      sqlite3_bind_int64(ins, 2, c.NumeroSession);
      sqlite3_bind_int64(ins, 3, c.NumeroCours);
      sqlite3_step(ins);
      sqlite3_reset(ins);
    }
    sqlite3_finalize(ins);
    Db.Executer("COMMIT");
    Semaine = Db.Preparer("SELECT DISTINCT r.cours FROM relation r JOIN cours c ON c.numero = r.cours "
                          "WHERE r.genre = 0 AND r.ressource = ?1 AND (r.semaines & ?2) != 0 AND c.statut = 0 "
                          "AND (c.semaines & ?2) != 0 ORDER BY r.cours");
    Occupants = Db.Preparer("SELECT DISTINCT r.cours FROM relation r JOIN cours c ON c.numero = r.cours "
                            "WHERE r.genre = ?1 AND r.ressource = ?2 AND c.statut = 0 AND c.parente != 1 "
                            "AND c.debut <= ?3 AND ?3 < c.debut + c.duree AND (r.semaines & c.semaines & ?4) != 0 "
                            "ORDER BY r.cours");
    Conseils = Db.Preparer("SELECT k.numero FROM relation r JOIN cours c ON c.numero = r.cours "
                           "JOIN conseil k ON k.cours = r.cours WHERE r.genre = 2 AND r.ressource = ?1 "
                           "AND c.statut = 1 ORDER BY r.cours");
  }
  ~TSqliteCours()
  {
    sqlite3_finalize(Semaine);
    sqlite3_finalize(Occupants);
    sqlite3_finalize(Conseils);
  }
};

TSqliteCours& Sqlite()
{
  static TSqliteCours s;
  return s;
}

// ---- a teacher's courses in one week, for every teacher ----

void CoursDeLaSemaineProjet(benchmark::State& AEtat)
{
  TXiRelationCoursRessource& relations = *Base().Base->XiRelationCoursRessource;
  const TXiCours& cours = *Base().Base->XiCours;
  const TypeDomaine semaine = Semaine();
  const TypeStatutsCours normal{TypeStatutCours::EnseignementNormal};
  for (auto _ : AEtat) {
    uint64_t somme = 0;
    for (uint32_t p : Base().Professeurs)
      for (uint32_t c : relations.CoursDeLaRessourceSelonStatuts(Professeur, p, normal, semaine, {}, false))
        if (cours.EnregistrementType(c)->DomaineCours.Contient(cSemaine)) somme += c;
    benchmark::DoNotOptimize(somme);
  }
  AEtat.counters["professeurs"] = double(Base().Professeurs.size());
  AEtat.counters["relations"] = double(relations.NombreArticles());
}
BENCHMARK(CoursDeLaSemaineProjet)->Name("CoursDuProfesseurDansLaSemaine/projet")->Unit(benchmark::kMicrosecond);

void CoursDeLaSemaineReference(benchmark::State& AEtat)
{
  const TConteneurs& k = Conteneurs();
  const uint64_t semaine = Semaine().Semaines();
  for (auto _ : AEtat) {
    uint64_t somme = 0;
    for (uint32_t p : Base().Professeurs)
      for (uint32_t c : k.CoursDeLaSemaine(p, semaine)) somme += c;
    benchmark::DoNotOptimize(somme);
  }
}
BENCHMARK(CoursDeLaSemaineReference)->Name("CoursDuProfesseurDansLaSemaine/reference")->Unit(benchmark::kMicrosecond);

void CoursDeLaSemaineSqlite(benchmark::State& AEtat)
{
  TSqliteCours& s = Sqlite();
  const int64_t semaine = int64_t(Semaine().Semaines());
  for (auto _ : AEtat) {
    int64_t somme = 0;
    for (uint32_t p : Base().Professeurs) {
      sqlite3_bind_int64(s.Semaine, 1, p);
      sqlite3_bind_int64(s.Semaine, 2, semaine);
      somme += banc::TSqliteMemoire::SommeColonne(s.Semaine);
    }
    benchmark::DoNotOptimize(somme);
  }
}
BENCHMARK(CoursDeLaSemaineSqlite)->Name("CoursDuProfesseurDansLaSemaine/sqlite")->Unit(benchmark::kMicrosecond);

// ---- the courses taking each resource at each of the week's first 100 places, all year ----

void OccupationProjet(benchmark::State& AEtat)
{
  TXiRelationCoursRessource& relations = *Base().Base->XiRelationCoursRessource;
  const TypeStatutsCours normal{TypeStatutCours::EnseignementNormal};
  const TypeDomaine annee = TypeDomaine::DepuisSemaines(TypeDomaine::MasqueSemaines);
  for (auto _ : AEtat) {
    uint64_t somme = 0;
    for (const auto& [genre, ressource] : Base().Ressources)
      for (uint32_t p = 0; p < cPlaces; ++p) {
        const TypePlaceEtDuree creneau = ConstruirePlaceEtDuree(p, 1, TypeGenrePeriode::SemaineAB, annee);
        for (uint32_t c : relations.CoursOccupantLaRessource(genre, ressource, normal, creneau)) somme += c;
      }
    benchmark::DoNotOptimize(somme);
  }
  AEtat.counters["ressources"] = double(Base().Ressources.size());
  AEtat.counters["generation_s"] = Base().SecondesGeneration;
}
BENCHMARK(OccupationProjet)->Name("OccupationDesRessources/projet")->Unit(benchmark::kMillisecond);

void OccupationReference(benchmark::State& AEtat)
{
  const TConteneurs& k = Conteneurs();
  std::vector<uint32_t> occupants;
  for (auto _ : AEtat) {
    uint64_t somme = 0;
    for (const auto& [genre, ressource] : Base().Ressources)
      for (uint32_t p = 0; p < cPlaces; ++p) {
        k.Occupants(genre, ressource, p, TypeDomaine::MasqueSemaines, occupants);
        for (uint32_t c : occupants) somme += c;
      }
    benchmark::DoNotOptimize(somme);
  }
}
BENCHMARK(OccupationReference)->Name("OccupationDesRessources/reference")->Unit(benchmark::kMillisecond);

void OccupationSqlite(benchmark::State& AEtat)
{
  TSqliteCours& q = Sqlite();
  for (auto _ : AEtat) {
    int64_t somme = 0;
    for (const auto& [genre, ressource] : Base().Ressources)
      for (uint32_t p = 0; p < cPlaces; ++p) {
        sqlite3_bind_int(q.Occupants, 1, int(genre));
        sqlite3_bind_int64(q.Occupants, 2, ressource);
        sqlite3_bind_int64(q.Occupants, 3, p);
        sqlite3_bind_int64(q.Occupants, 4, int64_t(TypeDomaine::MasqueSemaines));
        somme += banc::TSqliteMemoire::SommeColonne(q.Occupants);
      }
    benchmark::DoNotOptimize(somme);
  }
}
BENCHMARK(OccupationSqlite)->Name("OccupationDesRessources/sqlite")->Unit(benchmark::kMillisecond);

// ---- every class's councils ----

void ConseilsProjet(benchmark::State& AEtat)
{
  TXiRelationCoursRessource& relations = *Base().Base->XiRelationCoursRessource;
  TXiConseilDeClasse& conseils = *Base().Base->XiConseilDeClasse;
  const TypeStatutsCours statuts{TypeStatutCours::ConseilDeClasse};
  TypeConseilDeClasse clef;
  for (auto _ : AEtat) {
    uint64_t somme = 0;
    for (uint32_t classe : Base().Classes)
      for (uint32_t cours : relations.CoursDeLaRessourceSelonStatuts(Classe, classe, statuts, {}, {}, true)) {
        clef.NumeroCours = cours;
        somme += conseils.TriCours->Chercher(clef, 1);
      }
    benchmark::DoNotOptimize(somme);
  }
  AEtat.counters["conseils"] = double(conseils.NombreArticles());
}
BENCHMARK(ConseilsProjet)->Name("ConseilsDesClasses/projet")->Unit(benchmark::kMicrosecond);

void ConseilsReference(benchmark::State& AEtat)
{
  const TConteneurs& k = Conteneurs();
  for (auto _ : AEtat) {
    uint64_t somme = 0;
    for (uint32_t classe : Base().Classes)
      for (uint32_t c : k.ConseilsDeLaClasse(classe)) somme += c;
    benchmark::DoNotOptimize(somme);
  }
}
BENCHMARK(ConseilsReference)->Name("ConseilsDesClasses/reference")->Unit(benchmark::kMicrosecond);

void ConseilsSqlite(benchmark::State& AEtat)
{
  TSqliteCours& q = Sqlite();
  for (auto _ : AEtat) {
    int64_t somme = 0;
    for (uint32_t classe : Base().Classes) {
      sqlite3_bind_int64(q.Conseils, 1, classe);
      somme += banc::TSqliteMemoire::SommeColonne(q.Conseils);
    }
    benchmark::DoNotOptimize(somme);
  }
}
BENCHMARK(ConseilsSqlite)->Name("ConseilsDesClasses/sqlite")->Unit(benchmark::kMicrosecond);

} // namespace kol::bench_cours_ressources

int main(int argc, char** argv)
{
  std::vector<kol::TModule> modules = kol::ModulesCoreEtNet();
  for (const kol::TModule& m : kol::ModulesData()) modules.push_back(m);
  return kol::ExecuterBancs(argc, argv, modules);
}
