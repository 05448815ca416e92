// The lookups the screens make most on the demo "lycée" (2,400 pupils, 76 classes, 300 groups, 60,000 workbook
// entries): a class's pupils on a date, a pupil's groups, pupils by name as typed, and deleting a class with what
// refers to it (rolled back, so that every run does the same work); each beside plain containers built from the same
// records and SQLite in memory with indexes. Then the memory each article of the main tables takes.
#include "bench/Demarrage.h"
#include "bench/References.h"
#include "core/text/Utilitaires.h"
#include "data/ModulesData.h"
#include "data/base/BaseXiKol.h"
#include "data/tables/TableBri_CahierDeTexte.h"
#include "data/tables/TableBri_Classe.h"
#include "data/tables/TableBri_ContenuDeCours.h"
#include "data/tables/TableBri_Cours.h"
#include "data/tables/TableBri_Eleve.h"
#include "data/tables/TableBri_PartieDeClasse.h"
#include "data/tables/TableBri_Partition.h"
#include "data/tables/TableBri_RelationCahierDeTexteElement.h"
#include "data/tables/TableBri_RelationGroupeComposante.h"
#include "data/tables/TableBri_RelationPersonnelRessource.h"
#include "data/tables/TableBri_RelationRessourceEleve.h"
#include "data/tables/TableBri_TravailAFaire.h"
#include "server/demo/EcoleDemo.h"
#include <QDate>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <malloc.h>
#include <unordered_map>
#include <vector>

namespace kol::bench_lycee {

using enum TypeGenreRessource;

// The school's own day ("now" while it was generated).
const TDateTime cJour = TDateTime::DepuisQDate(QDate(2025, 10, 6));

struct TLycee {
  std::unique_ptr<TBaseXiKol> Base = demo::CreerEcoleDemo(demo::TypeEcoleDemo::Lycee, 2026);
  std::vector<uint32_t> Classes, Eleves;
  // a class of middling size, deleted again and again
  uint32_t ClasseSupprimee = 0;
  TLycee()
  {
    const TXiClasse& classes = *Base->XiClasse;
    for (uint32_t n : classes.ListeNumeros())
      if (n != classes.ClasseVide() && !classes.EnregistrementType(n)->Nom.isEmpty()) Classes.push_back(n);
    Eleves = Base->XiEleve->ListeNumeros();
    // as a base read from the server has them: every index's waiting entries placed
    for (TXi* t : Base->Tables()) t->PlacerIndexes();
    ClasseSupprimee = Classes[Classes.size() / 3];
  }
};

TLycee& Lycee()
{
  static TLycee l;
  return l;
}

// The names as a user types them: no accents, other case, every pupil's.
const std::vector<std::pair<QString, QString>>& Saisies()
{
  static const std::vector<std::pair<QString, QString>> v = [] {
    std::vector<std::pair<QString, QString>> x;
    const TXiEleve& eleves = *Lycee().Base->XiEleve;
    for (uint32_t n : Lycee().Eleves) {
      const TypeEleve& e = *eleves.EnregistrementType(n);
      x.emplace_back(ConvertirEncodage(e.Nom, TEncoding::ASCII()).toUpper(),
                     ConvertirEncodage(e.Prenom, TEncoding::ASCII()).toLower());
    }
    return x;
  }();
  return v;
}

// ---- the plain containers: the same records, in vectors with hash maps both ways ----

uint64_t Cle(TypeGenreRessource AGenre, uint32_t ANumero)
{
  return (uint64_t(AGenre) << 32) | ANumero;
}

struct TRelationEleve {
  uint32_t Eleve;
  TypeGenreRessource Genre;
  uint32_t Ressource;
  double Debut, Fin;
  bool Vivante = true;
};
struct TComposition {
  uint32_t Groupe;
  TypeGenreRessource Genre;
  uint32_t Composante;
  bool Vivante = true;
};
struct TRelationPersonnel {
  uint32_t Personnel;
  TypeGenreRessource Genre;
  uint32_t Ressource;
  bool Vivante = true;
};

struct TConteneurs {
  std::vector<TRelationEleve> Relations;
  std::unordered_map<uint64_t, std::vector<uint32_t>> RelationsParRessource; // (kind, resource) -> relations
  std::unordered_map<uint32_t, std::vector<uint32_t>> RelationsParEleve;
  std::vector<TComposition> Compositions;
  std::unordered_map<uint64_t, std::vector<uint32_t>> CompositionsParComposante;
  std::unordered_map<uint32_t, std::vector<uint32_t>> CompositionsParGroupe;
  std::vector<TRelationPersonnel> RelationsPersonnels;
  std::unordered_map<uint64_t, std::vector<uint32_t>> RelationsPersonnelsParRessource;
  std::unordered_map<uint32_t, std::vector<uint32_t>> PartiesParClasse, PartitionsParClasse;
  std::unordered_map<uint32_t, bool> Classes;
  std::unordered_map<QString, std::vector<uint32_t>> ElevesParNomsPlies;

  TConteneurs()
  {
    TBaseXiKol& b = *Lycee().Base;
    for (uint32_t n : b.XiRelationRessourceEleve->ListeNumeros()) {
      const TypeRelationRessourceEleve& r = *b.XiRelationRessourceEleve->EnregistrementType(n);
      const auto i = uint32_t(Relations.size());
      Relations.push_back({r.NumeroEleve, r.GenreRessource, r.NumeroRessource, r.DateDebut.Valeur, r.DateFin.Valeur});
      RelationsParRessource[Cle(r.GenreRessource, r.NumeroRessource)].push_back(i);
      RelationsParEleve[r.NumeroEleve].push_back(i);
    }
    for (uint32_t n : b.XiRelationGroupeComposante->ListeNumeros()) {
      const TypeRelationGroupeComposante& r = *b.XiRelationGroupeComposante->EnregistrementType(n);
      const auto i = uint32_t(Compositions.size());
      Compositions.push_back({r.NumeroGroupe, r.GenreComposante, r.NumeroComposante});
      CompositionsParComposante[Cle(r.GenreComposante, r.NumeroComposante)].push_back(i);
      CompositionsParGroupe[r.NumeroGroupe].push_back(i);
    }
    for (uint32_t n : b.XiRelationPersonnelRessource->ListeNumeros()) {
      const TypeRelationPersonnelRessource& r = *b.XiRelationPersonnelRessource->EnregistrementType(n);
      const auto i = uint32_t(RelationsPersonnels.size());
      RelationsPersonnels.push_back({r.NumeroPersonnel, r.GenreRessource, r.NumeroRessource});
      RelationsPersonnelsParRessource[Cle(r.GenreRessource, r.NumeroRessource)].push_back(i);
    }
    for (uint32_t n : b.XiPartieDeClasse->ListeNumeros())
      PartiesParClasse[b.XiPartieDeClasse->EnregistrementType(n)->NumeroClasse].push_back(n);
    for (uint32_t n : b.XiPartition->ListeNumeros())
      PartitionsParClasse[b.XiPartition->EnregistrementType(n)->NumeroClasse].push_back(n);
    for (uint32_t n : Lycee().Classes) Classes[n] = true;
    for (uint32_t n : Lycee().Eleves) {
      const TypeEleve& e = *b.XiEleve->EnregistrementType(n);
      ElevesParNomsPlies[banc::Plier(e.Nom) + u'\t' + banc::Plier(e.Prenom)].push_back(n);
    }
  }

  // The pupils (sorted, once each) of the resource's relations active on the day.
  void ElevesDeLaRessource(TypeGenreRessource AGenre, uint32_t ARessource, double AJour,
                           std::vector<uint32_t>& AEleves) const
  {
    AEleves.clear();
    const auto it = RelationsParRessource.find(Cle(AGenre, ARessource));
    if (it == RelationsParRessource.end()) return;
    for (uint32_t i : it->second) {
      const TRelationEleve& r = Relations[i];
      if (r.Vivante && r.Debut <= AJour && r.Fin >= AJour) AEleves.push_back(r.Eleve);
    }
    std::sort(AEleves.begin(), AEleves.end());
    AEleves.erase(std::unique(AEleves.begin(), AEleves.end()), AEleves.end());
  }
  void RessourcesDeLEleve(TypeGenreRessource AGenre, uint32_t AEleve, double AJour,
                          std::vector<uint32_t>& ARessources) const
  {
    ARessources.clear();
    const auto it = RelationsParEleve.find(AEleve);
    if (it == RelationsParEleve.end()) return;
    for (uint32_t i : it->second) {
      const TRelationEleve& r = Relations[i];
      if (r.Vivante && r.Genre == AGenre && r.Debut <= AJour && r.Fin >= AJour) ARessources.push_back(r.Ressource);
    }
    std::sort(ARessources.begin(), ARessources.end());
    ARessources.erase(std::unique(ARessources.begin(), ARessources.end()), ARessources.end());
  }

  // ---- a class deleted with what refers to it, each step journaled so that it can be undone ----
  struct TJournal {
    std::vector<std::pair<uint64_t, std::vector<uint32_t>>> ListesRessources, ListesComposantes, ListesPersonnels;
    std::vector<std::pair<uint32_t, uint32_t>> RetiresDeLEleve, RetiresDuGroupe; // (owner, relation)
    std::vector<std::pair<uint32_t, std::vector<uint32_t>>> Parties, Partitions;
    uint32_t Classe = 0;
    size_t Supprimes = 0;
  };
  static void Retirer(std::vector<uint32_t>& AListe, uint32_t AValeur)
  {
    const auto it = std::find(AListe.begin(), AListe.end(), AValeur);
    if (it != AListe.end()) AListe.erase(it);
  }
  void SupprimerRessource(TypeGenreRessource AGenre, uint32_t ARessource, TJournal& AJournal)
  {
    const uint64_t cle = Cle(AGenre, ARessource);
    if (auto it = RelationsParRessource.find(cle); it != RelationsParRessource.end()) {
      for (uint32_t i : it->second) {
        Relations[i].Vivante = false;
        Retirer(RelationsParEleve[Relations[i].Eleve], i);
        AJournal.RetiresDeLEleve.emplace_back(Relations[i].Eleve, i);
      }
      AJournal.Supprimes += it->second.size();
      AJournal.ListesRessources.emplace_back(cle, std::move(it->second));
      RelationsParRessource.erase(it);
    }
    if (auto it = CompositionsParComposante.find(cle); it != CompositionsParComposante.end()) {
      for (uint32_t i : it->second) {
        Compositions[i].Vivante = false;
        Retirer(CompositionsParGroupe[Compositions[i].Groupe], i);
        AJournal.RetiresDuGroupe.emplace_back(Compositions[i].Groupe, i);
      }
      AJournal.Supprimes += it->second.size();
      AJournal.ListesComposantes.emplace_back(cle, std::move(it->second));
      CompositionsParComposante.erase(it);
    }
    if (auto it = RelationsPersonnelsParRessource.find(cle); it != RelationsPersonnelsParRessource.end()) {
      for (uint32_t i : it->second) RelationsPersonnels[i].Vivante = false;
      AJournal.Supprimes += it->second.size();
      AJournal.ListesPersonnels.emplace_back(cle, std::move(it->second));
      RelationsPersonnelsParRessource.erase(it);
    }
    ++AJournal.Supprimes;
  }
  void SupprimerClasse(uint32_t AClasse, TJournal& AJournal)
  {
    if (auto it = PartiesParClasse.find(AClasse); it != PartiesParClasse.end()) {
      for (uint32_t p : it->second) SupprimerRessource(PartieDivision, p, AJournal);
      AJournal.Parties.emplace_back(AClasse, std::move(it->second));
      PartiesParClasse.erase(it);
    }
    if (auto it = PartitionsParClasse.find(AClasse); it != PartitionsParClasse.end()) {
      AJournal.Supprimes += it->second.size();
      AJournal.Partitions.emplace_back(AClasse, std::move(it->second));
      PartitionsParClasse.erase(it);
    }
    SupprimerRessource(Classe, AClasse, AJournal);
    Classes.erase(AClasse);
    AJournal.Classe = AClasse;
  }
  void Defaire(TJournal& AJournal)
  {
    Classes[AJournal.Classe] = true;
    for (auto& [c, l] : AJournal.Partitions) PartitionsParClasse[c] = std::move(l);
    for (auto& [c, l] : AJournal.Parties) PartiesParClasse[c] = std::move(l);
    for (auto& [cle, l] : AJournal.ListesPersonnels) {
      for (uint32_t i : l) RelationsPersonnels[i].Vivante = true;
      RelationsPersonnelsParRessource[cle] = std::move(l);
    }
    for (auto& [cle, l] : AJournal.ListesComposantes) {
      for (uint32_t i : l) Compositions[i].Vivante = true;
      CompositionsParComposante[cle] = std::move(l);
    }
    for (auto& [g, i] : AJournal.RetiresDuGroupe) CompositionsParGroupe[g].push_back(i);
    for (auto& [cle, l] : AJournal.ListesRessources) {
      for (uint32_t i : l) Relations[i].Vivante = true;
      RelationsParRessource[cle] = std::move(l);
    }
    for (auto& [e, i] : AJournal.RetiresDeLEleve) RelationsParEleve[e].push_back(i);
  }
};

TConteneurs& Conteneurs()
{
  static TConteneurs c;
  return c;
}

// ---- SQLite in memory, the same records under indexes fit for each question ----

int ComparerSansAccentsSqlite(void*, int l1, const void* p1, int l2, const void* p2)
{
  return ComparerSansAccents(QString::fromUtf8(static_cast<const char*>(p1), l1),
                             QString::fromUtf8(static_cast<const char*>(p2), l2));
}

struct TSqliteLycee {
  banc::TSqliteMemoire Db{
      "CREATE TABLE classes(id INTEGER PRIMARY KEY);"
      "CREATE TABLE partitions(id INTEGER PRIMARY KEY, classe INTEGER);"
      "CREATE INDEX partitions_classe ON partitions(classe);"
      "CREATE TABLE parties(id INTEGER PRIMARY KEY, classe INTEGER, partition INTEGER);"
      "CREATE INDEX parties_classe ON parties(classe);"
      "CREATE TABLE relations(id INTEGER PRIMARY KEY, genre INTEGER, ressource INTEGER, eleve INTEGER, debut REAL,"
      " fin REAL);"
      "CREATE INDEX relations_ressource ON relations(genre, ressource, fin, eleve);"
      "CREATE INDEX relations_eleve ON relations(eleve, genre, fin, ressource);"
      "CREATE TABLE compositions(id INTEGER PRIMARY KEY, groupe INTEGER, genre INTEGER, composante INTEGER);"
      "CREATE INDEX compositions_composante ON compositions(genre, composante);"
      "CREATE INDEX compositions_groupe ON compositions(groupe);"
      "CREATE TABLE personnels(id INTEGER PRIMARY KEY, personnel INTEGER, genre INTEGER, ressource INTEGER);"
      "CREATE INDEX personnels_ressource ON personnels(ressource, genre);"
      "CREATE TABLE eleves(id INTEGER PRIMARY KEY, nom TEXT, prenom TEXT);"};
  sqlite3_stmt* ElevesDeLaClasse = nullptr;
  sqlite3_stmt* GroupesDeLEleve = nullptr;
  sqlite3_stmt* ParNom = nullptr;
  std::vector<sqlite3_stmt*> Suppressions;

  TSqliteLycee()
  {
    sqlite3_create_collation(Db.db, "SA", SQLITE_UTF8, nullptr, &ComparerSansAccentsSqlite);
    Db.Executer("CREATE INDEX eleves_noms ON eleves(nom COLLATE SA, prenom COLLATE SA);");
    TBaseXiKol& b = *Lycee().Base;
    Db.Executer("BEGIN");
    Inserer("INSERT INTO classes VALUES(?1)", Lycee().Classes, [](uint32_t, sqlite3_stmt*) {});
    Inserer("INSERT INTO partitions VALUES(?1, ?2)", b.XiPartition->ListeNumeros(), [&](uint32_t n, sqlite3_stmt* s) {
      sqlite3_bind_int64(s, 2, b.XiPartition->EnregistrementType(n)->NumeroClasse);
    });
    Inserer("INSERT INTO parties VALUES(?1, ?2, ?3)", b.XiPartieDeClasse->ListeNumeros(),
            [&](uint32_t n, sqlite3_stmt* s) {
              const TypePartieDeClasse& p = *b.XiPartieDeClasse->EnregistrementType(n);
              sqlite3_bind_int64(s, 2, p.NumeroClasse);
              sqlite3_bind_int64(s, 3, p.NumeroPartition);
            });
    Inserer("INSERT INTO relations VALUES(?1, ?2, ?3, ?4, ?5, ?6)", b.XiRelationRessourceEleve->ListeNumeros(),
            [&](uint32_t n, sqlite3_stmt* s) {
              const TypeRelationRessourceEleve& r = *b.XiRelationRessourceEleve->EnregistrementType(n);
              sqlite3_bind_int(s, 2, int(r.GenreRessource));
              sqlite3_bind_int64(s, 3, r.NumeroRessource);
              sqlite3_bind_int64(s, 4, r.NumeroEleve);
              sqlite3_bind_double(s, 5, r.DateDebut.Valeur);
              sqlite3_bind_double(s, 6, r.DateFin.Valeur);
            });
    Inserer("INSERT INTO compositions VALUES(?1, ?2, ?3, ?4)", b.XiRelationGroupeComposante->ListeNumeros(),
            [&](uint32_t n, sqlite3_stmt* s) {
              const TypeRelationGroupeComposante& r = *b.XiRelationGroupeComposante->EnregistrementType(n);
              sqlite3_bind_int64(s, 2, r.NumeroGroupe);
              sqlite3_bind_int(s, 3, int(r.GenreComposante));
              sqlite3_bind_int64(s, 4, r.NumeroComposante);
            });
    Inserer("INSERT INTO personnels VALUES(?1, ?2, ?3, ?4)", b.XiRelationPersonnelRessource->ListeNumeros(),
            [&](uint32_t n, sqlite3_stmt* s) {
              const TypeRelationPersonnelRessource& r = *b.XiRelationPersonnelRessource->EnregistrementType(n);
              sqlite3_bind_int64(s, 2, r.NumeroPersonnel);
              sqlite3_bind_int(s, 3, int(r.GenreRessource));
              sqlite3_bind_int64(s, 4, r.NumeroRessource);
            });
    Inserer("INSERT INTO eleves VALUES(?1, ?2, ?3)", Lycee().Eleves, [&](uint32_t n, sqlite3_stmt* s) {
      const TypeEleve& e = *b.XiEleve->EnregistrementType(n);
      const QByteArray nom = e.Nom.toUtf8(), prenom = e.Prenom.toUtf8();
      sqlite3_bind_text(s, 2, nom.constData(), int(nom.size()), SQLITE_TRANSIENT);
      sqlite3_bind_text(s, 3, prenom.constData(), int(prenom.size()), SQLITE_TRANSIENT);
    });
    Db.Executer("COMMIT");
    const char* actives = " AND debut <= ?2 AND fin >= ?2";
    ElevesDeLaClasse =
        Db.Preparer((QByteArray("SELECT DISTINCT eleve FROM relations WHERE genre = 2 AND ressource = ?1") + actives +
                     " ORDER BY eleve")
                        .constData());
    GroupesDeLEleve =
        Db.Preparer((QByteArray("SELECT DISTINCT ressource FROM relations WHERE eleve = ?1 AND genre = 1") + actives +
                     " ORDER BY ressource")
                        .constData());
    ParNom = Db.Preparer("SELECT id FROM eleves WHERE nom = ?1 COLLATE SA AND prenom = ?2 COLLATE SA");
    for (const char* sql : {
             "DELETE FROM relations WHERE genre = 3 AND ressource IN (SELECT id FROM parties WHERE classe = ?1)",
             "DELETE FROM relations WHERE genre = 2 AND ressource = ?1",
             "DELETE FROM compositions WHERE genre = 3 AND composante IN (SELECT id FROM parties WHERE classe = ?1)",
             "DELETE FROM compositions WHERE genre = 2 AND composante = ?1",
             "DELETE FROM personnels WHERE ressource IN (SELECT id FROM parties WHERE classe = ?1) AND genre = 3",
             "DELETE FROM personnels WHERE ressource = ?1 AND genre = 2",
             "DELETE FROM parties WHERE classe = ?1",
             "DELETE FROM partitions WHERE classe = ?1",
             "DELETE FROM classes WHERE id = ?1",
         })
      Suppressions.push_back(Db.Preparer(sql));
  }
  ~TSqliteLycee()
  {
    for (sqlite3_stmt* s : Suppressions) sqlite3_finalize(s);
    sqlite3_finalize(ElevesDeLaClasse);
    sqlite3_finalize(GroupesDeLEleve);
    sqlite3_finalize(ParNom);
  }
  template <class FLier>
  void Inserer(const char* ASql, const std::vector<uint32_t>& ANumeros, FLier&& ALier)
  {
    sqlite3_stmt* s = Db.Preparer(ASql);
    for (uint32_t n : ANumeros) {
      sqlite3_bind_int64(s, 1, n);
      ALier(n, s);
      sqlite3_step(s);
      sqlite3_reset(s);
    }
    sqlite3_finalize(s);
  }
  static int64_t Lignes(sqlite3_stmt* AStatement)
  {
    int64_t n = 0;
    while (sqlite3_step(AStatement) == SQLITE_ROW) ++n;
    sqlite3_reset(AStatement);
    return n;
  }
};

TSqliteLycee& Sqlite()
{
  static TSqliteLycee s;
  return s;
}

// ---- a class's pupils on the day, for every class ----

void ElevesDeLaClasseProjet(benchmark::State& AEtat)
{
  TXiRelationRessourceEleve& relations = *Lycee().Base->XiRelationRessourceEleve;
  size_t nombre = 0;
  for (auto _ : AEtat) {
    nombre = 0;
    for (uint32_t c : Lycee().Classes) nombre += relations.ElevesDeLaRessource(c, Classe, cJour, cJour).size();
    benchmark::DoNotOptimize(nombre);
  }
  AEtat.counters["eleves"] = double(nombre);
}
BENCHMARK(ElevesDeLaClasseProjet)->Name("ElevesDeLaClasse/projet")->Unit(benchmark::kMicrosecond);

void ElevesDeLaClasseReference(benchmark::State& AEtat)
{
  const TConteneurs& c = Conteneurs();
  std::vector<uint32_t> eleves;
  size_t nombre = 0;
  for (auto _ : AEtat) {
    nombre = 0;
    for (uint32_t classe : Lycee().Classes) {
      c.ElevesDeLaRessource(Classe, classe, cJour.Valeur, eleves);
      nombre += eleves.size();
    }
    benchmark::DoNotOptimize(nombre);
  }
  AEtat.counters["eleves"] = double(nombre);
}
BENCHMARK(ElevesDeLaClasseReference)->Name("ElevesDeLaClasse/reference")->Unit(benchmark::kMicrosecond);

void ElevesDeLaClasseSqlite(benchmark::State& AEtat)
{
  TSqliteLycee& s = Sqlite();
  int64_t nombre = 0;
  for (auto _ : AEtat) {
    nombre = 0;
    for (uint32_t c : Lycee().Classes) {
      sqlite3_bind_int64(s.ElevesDeLaClasse, 1, c);
      sqlite3_bind_double(s.ElevesDeLaClasse, 2, cJour.Valeur);
      nombre += TSqliteLycee::Lignes(s.ElevesDeLaClasse);
    }
    benchmark::DoNotOptimize(nombre);
  }
  AEtat.counters["eleves"] = double(nombre);
}
BENCHMARK(ElevesDeLaClasseSqlite)->Name("ElevesDeLaClasse/sqlite")->Unit(benchmark::kMicrosecond);

// ---- a pupil's groups on the day, for every pupil ----

void GroupesDeLEleveProjet(benchmark::State& AEtat)
{
  TXiRelationRessourceEleve& relations = *Lycee().Base->XiRelationRessourceEleve;
  size_t nombre = 0;
  for (auto _ : AEtat) {
    nombre = 0;
    for (uint32_t e : Lycee().Eleves) nombre += relations.RessourcesDeLEleveALaDate(Groupe, e, cJour).size();
    benchmark::DoNotOptimize(nombre);
  }
  AEtat.counters["groupes"] = double(nombre);
}
BENCHMARK(GroupesDeLEleveProjet)->Name("GroupesDeLEleve/projet")->Unit(benchmark::kMicrosecond);

void GroupesDeLEleveReference(benchmark::State& AEtat)
{
  const TConteneurs& c = Conteneurs();
  std::vector<uint32_t> groupes;
  size_t nombre = 0;
  for (auto _ : AEtat) {
    nombre = 0;
    for (uint32_t e : Lycee().Eleves) {
      c.RessourcesDeLEleve(Groupe, e, cJour.Valeur, groupes);
      nombre += groupes.size();
    }
    benchmark::DoNotOptimize(nombre);
  }
  AEtat.counters["groupes"] = double(nombre);
}
BENCHMARK(GroupesDeLEleveReference)->Name("GroupesDeLEleve/reference")->Unit(benchmark::kMicrosecond);

void GroupesDeLEleveSqlite(benchmark::State& AEtat)
{
  TSqliteLycee& s = Sqlite();
  int64_t nombre = 0;
  for (auto _ : AEtat) {
    nombre = 0;
    for (uint32_t e : Lycee().Eleves) {
      sqlite3_bind_int64(s.GroupesDeLEleve, 1, e);
      sqlite3_bind_double(s.GroupesDeLEleve, 2, cJour.Valeur);
      nombre += TSqliteLycee::Lignes(s.GroupesDeLEleve);
    }
    benchmark::DoNotOptimize(nombre);
  }
  AEtat.counters["groupes"] = double(nombre);
}
BENCHMARK(GroupesDeLEleveSqlite)->Name("GroupesDeLEleve/sqlite")->Unit(benchmark::kMicrosecond);

// ---- pupils by name as typed (no accents, other case), for every pupil ----

void ElevesParNomProjet(benchmark::State& AEtat)
{
  const TXiEleve& eleves = *Lycee().Base->XiEleve;
  size_t nombre = 0;
  for (auto _ : AEtat) {
    nombre = 0;
    for (const auto& [nom, prenom] : Saisies()) nombre += eleves.ElevesHomonymes(nom, prenom).size();
    benchmark::DoNotOptimize(nombre);
  }
  AEtat.counters["trouves"] = double(nombre);
}
BENCHMARK(ElevesParNomProjet)->Name("ElevesParNom/projet")->Unit(benchmark::kMicrosecond);

void ElevesParNomReference(benchmark::State& AEtat)
{
  const TConteneurs& c = Conteneurs();
  size_t nombre = 0;
  for (auto _ : AEtat) {
    nombre = 0;
    for (const auto& [nom, prenom] : Saisies()) {
      const auto it = c.ElevesParNomsPlies.find(banc::Plier(nom) + u'\t' + banc::Plier(prenom));
      if (it != c.ElevesParNomsPlies.end()) nombre += it->second.size();
    }
    benchmark::DoNotOptimize(nombre);
  }
  AEtat.counters["trouves"] = double(nombre);
}
BENCHMARK(ElevesParNomReference)->Name("ElevesParNom/reference")->Unit(benchmark::kMicrosecond);

void ElevesParNomSqlite(benchmark::State& AEtat)
{
  TSqliteLycee& s = Sqlite();
  int64_t nombre = 0;
  for (auto _ : AEtat) {
    nombre = 0;
    for (const auto& [nom, prenom] : Saisies()) {
      const QByteArray n = nom.toUtf8(), p = prenom.toUtf8();
      sqlite3_bind_text(s.ParNom, 1, n.constData(), int(n.size()), SQLITE_STATIC);
      sqlite3_bind_text(s.ParNom, 2, p.constData(), int(p.size()), SQLITE_STATIC);
      nombre += TSqliteLycee::Lignes(s.ParNom);
    }
    benchmark::DoNotOptimize(nombre);
  }
  AEtat.counters["trouves"] = double(nombre);
}
BENCHMARK(ElevesParNomSqlite)->Name("ElevesParNom/sqlite")->Unit(benchmark::kMicrosecond);

// ---- a class deleted with every article that refers to it, in a transaction of the base rolled back ----

// The articles referring to it first (through the tables' own reference declarations), then the article.
size_t SupprimerAvecReferencants(TXiClientServeur_& ATable, uint32_t ANumero)
{
  size_t supprimes = 0;
  for (TReferencement* r : ATable.ReferencementsEntrants()) {
    TypeListeCardinal referencants;
    r->ListeNumerosReferencant(&ATable, ANumero, referencants, true);
    for (uint32_t n : referencants)
      if (r->Owner()->NumeroValide(n)) supprimes += SupprimerAvecReferencants(*r->Owner(), n);
  }
  ATable.SupprimerArticle(ANumero);
  return supprimes + 1;
}

void SupprimerClasseProjet(benchmark::State& AEtat)
{
  TBaseXiKol& b = *Lycee().Base;
  size_t supprimes = 0;
  const uint32_t avant = b.XiRelationRessourceEleve->NombreArticles();
  for (auto _ : AEtat) {
    TypeTransactionBaseXi tr;
    TSetupBaseXi::DemarrerTransactionTables(&b, tr);
    supprimes = SupprimerAvecReferencants(*b.XiClasse, Lycee().ClasseSupprimee);
    TSetupBaseXi::RollbackTables(tr);
  }
  if (b.XiRelationRessourceEleve->NombreArticles() != avant) AEtat.SkipWithError("rollback");
  AEtat.counters["supprimes"] = double(supprimes);
}
BENCHMARK(SupprimerClasseProjet)->Name("SupprimerClasse/projet")->Unit(benchmark::kMicrosecond);

void SupprimerClasseReference(benchmark::State& AEtat)
{
  TConteneurs& c = Conteneurs();
  size_t supprimes = 0;
  for (auto _ : AEtat) {
    TConteneurs::TJournal journal;
    c.SupprimerClasse(Lycee().ClasseSupprimee, journal);
    supprimes = journal.Supprimes;
    c.Defaire(journal);
  }
  AEtat.counters["supprimes"] = double(supprimes);
}
BENCHMARK(SupprimerClasseReference)->Name("SupprimerClasse/reference")->Unit(benchmark::kMicrosecond);

void SupprimerClasseSqlite(benchmark::State& AEtat)
{
  TSqliteLycee& s = Sqlite();
  int64_t supprimes = 0;
  for (auto _ : AEtat) {
    supprimes = 0;
    s.Db.Executer("BEGIN");
    for (sqlite3_stmt* st : s.Suppressions) {
      sqlite3_bind_int64(st, 1, Lycee().ClasseSupprimee);
      sqlite3_step(st);
      supprimes += sqlite3_changes(s.Db.db);
      sqlite3_reset(st);
    }
    s.Db.Executer("ROLLBACK");
  }
  AEtat.counters["supprimes"] = double(supprimes);
}
BENCHMARK(SupprimerClasseSqlite)->Name("SupprimerClasse/sqlite")->Unit(benchmark::kMicrosecond);

// ---- memory: what emptying a table of a generated "lycée" (indexes placed) gives back, per article, beside the
// record's size ----

void MesurerTable(benchmark::State& AEtat, const char* ANom, size_t ATailleEnregistrement,
                  TXiClientServeur_* (*ATable)(TBaseXiKol&))
{
  double parArticle = 0;
  for (auto _ : AEtat) {
    AEtat.PauseTiming();
    auto base = demo::CreerEcoleDemo(demo::TypeEcoleDemo::Lycee, 2026);
    TXiClientServeur_& table = *ATable(*base);
    const uint32_t articles = table.NombreArticles();
    for (TXi* t : base->Tables()) t->PlacerIndexes();
    malloc_trim(0);
    const size_t avant = mallinfo2().uordblks;
    table.Vider();
    const size_t apres = mallinfo2().uordblks;
    parArticle = articles ? double(avant - apres) / articles : 0;
    base.reset();
    AEtat.ResumeTiming();
  }
  AEtat.counters[std::string("octets_par_article_") + ANom] = parArticle;
  AEtat.counters[std::string("taille_enregistrement_") + ANom] = double(ATailleEnregistrement);
}
#define KOL_MEMOIRE(T, nom, membre)                                                                                    \
  BENCHMARK_CAPTURE(MesurerTable, nom, #nom, sizeof(T), [](TBaseXiKol& b) -> TXiClientServeur_* { return b.membre; })  \
      ->Name("Memoire_" #nom)                                                                                          \
      ->Iterations(1);
KOL_MEMOIRE(TypeEleve, eleves, XiEleve)
KOL_MEMOIRE(TypeRelationRessourceEleve, relations_eleves, XiRelationRessourceEleve)
KOL_MEMOIRE(TypeCours, cours, XiCours)
KOL_MEMOIRE(TypeCahierDeTexte, cahier_de_textes, XiCahierDeTexte)
KOL_MEMOIRE(TypeContenuDeCours, contenus, XiContenuDeCours)
KOL_MEMOIRE(TypeTravailAFaire, travaux, XiTravailAFaire)
KOL_MEMOIRE(TypeRelationCahierDeTexteElement, elements_cahier, XiRelationCahierDeTexteElement)

} // namespace kol::bench_lycee

int main(int argc, char** argv)
{
  std::vector<kol::TModule> modules = kol::ModulesCoreEtNet();
  for (const kol::TModule& m : kol::ModulesData()) modules.push_back(m);
  return kol::ExecuterBancs(argc, argv, modules);
}
