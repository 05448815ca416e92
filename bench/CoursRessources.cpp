// A teacher's courses in one week and the occupation of each room over the week's places, on the demo "lycée"
// (3,000 weekly courses, each with its teacher, audience and room); each beside plain containers and SQLite in
// memory with indexes doing the same work.
#include "bench/Demarrage.h"
#include "bench/References.h"
#include "data/ModulesData.h"
#include "data/base/BaseXiKol.h"
#include "data/tables/TableBri_Cours.h"
#include "data/tables/assessment/TableBri_RelationCoursRessource.h"
#include "data/tables/assessment/TableBri_Salle.h"
#include "server/demo/EcoleDemo.h"
#include <benchmark/benchmark.h>
#include <algorithm>
#include <unordered_map>
#include <vector>

namespace kol::bench_cours_ressources {

using enum TypeGenreRessource;

constexpr int32_t cSemaine = 10;
constexpr uint32_t cPlaces = 100;

struct TBaseCours {
  std::unique_ptr<TBaseXiKol> Base = demo::CreerEcoleDemo(demo::TypeEcoleDemo::Lycee, 2026);
  std::vector<uint32_t> Professeurs, Salles;
  TBaseCours()
  {
    TXiRelationCoursRessource& relations = *Base->XiRelationCoursRessource;
    for (uint32_t n : relations.ListeNumeros()) {
      const TypeRelationCoursRessource& r = *relations.EnregistrementType(n);
      if (r.GenreRessource == Professeur) Professeurs.push_back(r.NumeroRessource);
      if (r.GenreRessource == Salle) Salles.push_back(r.NumeroRessource);
    }
    for (auto* v : {&Professeurs, &Salles}) {
      std::sort(v->begin(), v->end());
      v->erase(std::unique(v->begin(), v->end()), v->end());
    }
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

// ---- plain containers: each resource's (course, weeks) pairs, the courses by number ----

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
  std::vector<uint32_t> Occupants(uint32_t ASalle, uint32_t APlace, uint64_t ASemaines) const
  {
    std::vector<uint32_t> r;
    const auto it = LiensDeRessource.find(Cle(Salle, ASalle));
    if (it == LiensDeRessource.end()) return r;
    for (const TLien& l : it->second) {
      const TCoursSimple& c = Cours[l.Cours];
      if (c.Statut != TypeStatutCours::EnseignementNormal || c.Parente == TypeParenteCours::CoursPere) continue;
      if (c.Debut <= APlace && APlace < c.Debut + c.Duree && (l.Semaines & c.Semaines & ASemaines) &&
          (r.empty() || r.back() != l.Cours))
        r.push_back(l.Cours);
    }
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
                          "CREATE INDEX par_ressource ON relation(genre, ressource, cours);"
                          "CREATE INDEX par_cours ON relation(cours, genre, ressource);"};
  sqlite3_stmt* Semaine = nullptr;
  sqlite3_stmt* Occupants = nullptr;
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
    Db.Executer("COMMIT");
    Semaine = Db.Preparer("SELECT DISTINCT r.cours FROM relation r JOIN cours c ON c.numero = r.cours "
                          "WHERE r.genre = 0 AND r.ressource = ?1 AND (r.semaines & ?2) != 0 AND c.statut = 0 "
                          "AND (c.semaines & ?2) != 0 ORDER BY r.cours");
    Occupants = Db.Preparer("SELECT DISTINCT r.cours FROM relation r JOIN cours c ON c.numero = r.cours "
                            "WHERE r.genre = 4 AND r.ressource = ?1 AND c.statut = 0 AND c.parente != 1 "
                            "AND c.debut <= ?2 AND ?2 < c.debut + c.duree AND (r.semaines & c.semaines & ?3) != 0 "
                            "ORDER BY r.cours");
  }
  ~TSqliteCours()
  {
    sqlite3_finalize(Semaine);
    sqlite3_finalize(Occupants);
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

// ---- the courses taking each room at each of the week's first 100 places, all year ----

void OccupationSallesProjet(benchmark::State& AEtat)
{
  TXiRelationCoursRessource& relations = *Base().Base->XiRelationCoursRessource;
  const TypeStatutsCours normal{TypeStatutCours::EnseignementNormal};
  const TypeDomaine annee = TypeDomaine::DepuisSemaines(TypeDomaine::MasqueSemaines);
  for (auto _ : AEtat) {
    uint64_t somme = 0;
    for (uint32_t s : Base().Salles)
      for (uint32_t p = 0; p < cPlaces; ++p) {
        const TypePlaceEtDuree creneau = ConstruirePlaceEtDuree(p, 1, TypeGenrePeriode::SemaineAB, annee);
        for (uint32_t c : relations.CoursOccupantLaRessource(Salle, s, normal, creneau)) somme += c;
      }
    benchmark::DoNotOptimize(somme);
  }
  AEtat.counters["salles"] = double(Base().Salles.size());
}
BENCHMARK(OccupationSallesProjet)->Name("OccupationDesSalles/projet")->Unit(benchmark::kMillisecond);

void OccupationSallesReference(benchmark::State& AEtat)
{
  const TConteneurs& k = Conteneurs();
  const uint64_t annee = TypeDomaine::MasqueSemaines;
  for (auto _ : AEtat) {
    uint64_t somme = 0;
    for (uint32_t s : Base().Salles)
      for (uint32_t p = 0; p < cPlaces; ++p)
        for (uint32_t c : k.Occupants(s, p, annee)) somme += c;
    benchmark::DoNotOptimize(somme);
  }
}
BENCHMARK(OccupationSallesReference)->Name("OccupationDesSalles/reference")->Unit(benchmark::kMillisecond);

void OccupationSallesSqlite(benchmark::State& AEtat)
{
  TSqliteCours& q = Sqlite();
  for (auto _ : AEtat) {
    int64_t somme = 0;
    for (uint32_t s : Base().Salles)
      for (uint32_t p = 0; p < cPlaces; ++p) {
        sqlite3_bind_int64(q.Occupants, 1, s);
        sqlite3_bind_int64(q.Occupants, 2, p);
        sqlite3_bind_int64(q.Occupants, 3, int64_t(TypeDomaine::MasqueSemaines));
        somme += banc::TSqliteMemoire::SommeColonne(q.Occupants);
      }
    benchmark::DoNotOptimize(somme);
  }
}
BENCHMARK(OccupationSallesSqlite)->Name("OccupationDesSalles/sqlite")->Unit(benchmark::kMillisecond);

} // namespace kol::bench_cours_ressources

int main(int argc, char** argv)
{
  std::vector<kol::TModule> modules = kol::ModulesCoreEtNet();
  for (const kol::TModule& m : kol::ModulesData()) modules.push_back(m);
  return kol::ExecuterBancs(argc, argv, modules);
}
