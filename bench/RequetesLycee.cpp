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

struct TConteneurs {
  std::vector<TRelationEleve> Relations;
  std::unordered_map<uint64_t, std::vector<uint32_t>> RelationsParRessource; // (kind, resource) -> relations
  std::unordered_map<uint32_t, std::vector<uint32_t>> RelationsParEleve;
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
      "CREATE TABLE relations(id INTEGER PRIMARY KEY, genre INTEGER, ressource INTEGER, eleve INTEGER, debut REAL,"
      " fin REAL);"
      "CREATE INDEX relations_ressource ON relations(genre, ressource, fin, eleve);"
      "CREATE INDEX relations_eleve ON relations(eleve, genre, fin, ressource);"
      "CREATE TABLE eleves(id INTEGER PRIMARY KEY, nom TEXT, prenom TEXT);"};
  sqlite3_stmt* ElevesDeLaClasse = nullptr;
  sqlite3_stmt* GroupesDeLEleve = nullptr;
  sqlite3_stmt* ParNom = nullptr;

  TSqliteLycee()
  {
    sqlite3_create_collation(Db.db, "SA", SQLITE_UTF8, nullptr, &ComparerSansAccentsSqlite);
    Db.Executer("CREATE INDEX eleves_noms ON eleves(nom COLLATE SA, prenom COLLATE SA);");
    TBaseXiKol& b = *Lycee().Base;
    Db.Executer("BEGIN");
    Inserer("INSERT INTO relations VALUES(?1, ?2, ?3, ?4, ?5, ?6)", b.XiRelationRessourceEleve->ListeNumeros(),
            [&](uint32_t n, sqlite3_stmt* s) {
              const TypeRelationRessourceEleve& r = *b.XiRelationRessourceEleve->EnregistrementType(n);
              sqlite3_bind_int(s, 2, int(r.GenreRessource));
              sqlite3_bind_int64(s, 3, r.NumeroRessource);
              sqlite3_bind_int64(s, 4, r.NumeroEleve);
              sqlite3_bind_double(s, 5, r.DateDebut.Valeur);
              sqlite3_bind_double(s, 6, r.DateFin.Valeur);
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
  }
  ~TSqliteLycee()
  {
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

// The references delete what the engine deletes: every table reached from the classes through the tables' own
// reference declarations, each reference of theirs kept as a list of referring articles per referenced article. A
// deleted article leaves the lists of the articles it refers to, as it leaves the engine's reference indexes.
struct TCascade {
  struct TDeclaration {
    size_t Proprietaire = 0; // in Tables
    // the referenced tables, with their place in Tables
    std::vector<std::pair<const TXiClientServeur_*, size_t>> Cibles;
    // by referring article: what it refers to, 0 none
    std::vector<uint64_t> Cle;
    std::unordered_map<uint64_t, std::vector<uint32_t>> Referencants; // (table, number) -> referring articles
  };
  struct TTable {
    const TXiClientServeur_* Xi = nullptr;
    bool DansLaCascade = false;
    std::vector<size_t> Entrantes, Sortantes; // declarations
  };
  std::vector<TTable> Tables;
  std::vector<TDeclaration> Declarations;
  std::vector<std::vector<uint8_t>> Vivants; // by table of the cascade, by number

  size_t Place(const TXiClientServeur_* ATable)
  {
    for (size_t i = 0; i < Tables.size(); ++i)
      if (Tables[i].Xi == ATable) return i;
    Tables.emplace_back().Xi = ATable;
    return Tables.size() - 1;
  }
  static uint64_t CleDe(size_t ATable, uint32_t ANumero) { return (uint64_t(ATable) + 1) << 32 | ANumero; }

  explicit TCascade(const TXiClientServeur_& ARacine)
  {
    std::vector<size_t> aVoir{Place(&ARacine)};
    Tables[0].DansLaCascade = true;
    while (!aVoir.empty()) {
      const TXiClientServeur_* t = Tables[aVoir.back()].Xi;
      aVoir.pop_back();
      for (const TReferencement* r : t->ReferencementsEntrants()) {
        const size_t p = Place(r->Owner());
        if (!Tables[p].DansLaCascade) {
          Tables[p].DansLaCascade = true;
          aVoir.push_back(p);
        }
      }
    }
    // every declaration of the tables of the cascade, whatever it refers to
    for (size_t i = 0; i < Tables.size(); ++i) {
      if (!Tables[i].DansLaCascade) continue;
      const TXiClientServeur_& t = *Tables[i].Xi;
      for (const TReferencement* r : t.ReferencementsSortants()) {
        TDeclaration d;
        d.Proprietaire = i;
        for (TXiClientServeur_* cible : r->TablesReferencees())
          if (cible && std::find_if(d.Cibles.begin(), d.Cibles.end(),
                                    [cible](const auto& c) { return c.first == cible; }) == d.Cibles.end())
            d.Cibles.emplace_back(cible, Place(cible));
        d.Cle.assign(t.NumeroMaximum() + 1, 0);
        for (uint32_t n : t.ListeNumeros()) {
          const void* e = t.EnregistrementDe(n);
          const TXiClientServeur_* cible = r->TableReferencee(e);
          const uint32_t v = cible ? r->NumeroReference(e) : 0;
          if (v == 0 || (cible == &t && v == n)) continue;
          d.Cle[n] = CleDe(Place(cible), v);
          d.Referencants[d.Cle[n]].push_back(n);
        }
        Tables[i].Sortantes.push_back(Declarations.size());
        for (const auto& [cible, p] : d.Cibles) Tables[p].Entrantes.push_back(Declarations.size());
        Declarations.push_back(std::move(d));
      }
    }
    Vivants.resize(Tables.size());
    for (size_t i = 0; i < Tables.size(); ++i) {
      if (!Tables[i].DansLaCascade) continue;
      Vivants[i].assign(Tables[i].Xi->NumeroMaximum() + 1, 0);
      for (uint32_t n : Tables[i].Xi->ListeNumeros()) Vivants[i][n] = 1;
    }
  }

  struct TJournal {
    std::vector<std::pair<size_t, uint32_t>> Supprimes;
    std::vector<std::pair<size_t, uint32_t>> Retraits; // (declaration, referring article)
  };
  void Supprimer(size_t ATable, uint32_t ANumero, TJournal& AJournal)
  {
    const uint64_t cle = CleDe(ATable, ANumero);
    for (size_t d : Tables[ATable].Entrantes) {
      const auto it = Declarations[d].Referencants.find(cle);
      if (it == Declarations[d].Referencants.end()) continue;
      const std::vector<uint32_t> referencants = it->second;
      const size_t p = Declarations[d].Proprietaire;
      for (uint32_t n : referencants)
        if (Vivants[p][n]) Supprimer(p, n, AJournal);
    }
    for (size_t d : Tables[ATable].Sortantes) {
      TDeclaration& decl = Declarations[d];
      if (decl.Cle[ANumero] == 0) continue;
      std::vector<uint32_t>& l = decl.Referencants[decl.Cle[ANumero]];
      l.erase(std::find(l.begin(), l.end(), ANumero));
      AJournal.Retraits.emplace_back(d, ANumero);
    }
    Vivants[ATable][ANumero] = 0;
    AJournal.Supprimes.emplace_back(ATable, ANumero);
  }
  void Defaire(TJournal& AJournal)
  {
    for (auto& [t, n] : AJournal.Supprimes) Vivants[t][n] = 1;
    for (auto it = AJournal.Retraits.rbegin(); it != AJournal.Retraits.rend(); ++it) {
      TDeclaration& decl = Declarations[it->first];
      decl.Referencants[decl.Cle[it->second]].push_back(it->second);
    }
  }
};

TCascade& Cascade()
{
  static TCascade c(*Lycee().Base->XiClasse);
  return c;
}

void SupprimerClasseReference(benchmark::State& AEtat)
{
  TCascade& c = Cascade();
  size_t supprimes = 0;
  for (auto _ : AEtat) {
    TCascade::TJournal journal;
    c.Supprimer(0, Lycee().ClasseSupprimee, journal);
    supprimes = journal.Supprimes.size();
    c.Defaire(journal);
  }
  AEtat.counters["supprimes"] = double(supprimes);
}
BENCHMARK(SupprimerClasseReference)->Name("SupprimerClasse/reference")->Unit(benchmark::kMicrosecond);

// The same tables in SQLite: a row per article with a column per reference (and its table's place for a reference
// by genre), an index on each, the referring rows found and deleted first.
struct TSqliteCascade {
  banc::TSqliteMemoire Db{""};
  std::vector<sqlite3_stmt*> Referencants; // by declaration
  std::vector<sqlite3_stmt*> Suppressions; // by table
  const TCascade& C = Cascade();

  static QByteArray Colonne(size_t ADeclaration) { return "r" + QByteArray::number(qulonglong(ADeclaration)); }
  static QByteArray Table(size_t ATable) { return "t" + QByteArray::number(qulonglong(ATable)); }
  bool ParGenre(size_t ADeclaration) const { return C.Declarations[ADeclaration].Cibles.size() > 1; }

  TSqliteCascade()
  {
    Referencants.resize(C.Declarations.size());
    Suppressions.resize(C.Tables.size());
    Db.Executer("BEGIN");
    for (size_t t = 0; t < C.Tables.size(); ++t) {
      if (!C.Tables[t].DansLaCascade) continue;
      QByteArray sql = "CREATE TABLE " + Table(t) + "(id INTEGER PRIMARY KEY";
      QByteArray valeurs = "?1";
      int place = 1;
      for (size_t d : C.Tables[t].Sortantes) {
        sql += ", " + Colonne(d) + " INTEGER, g" + Colonne(d) + " INTEGER";
        valeurs += ", ?" + QByteArray::number(place + 1) + ", ?" + QByteArray::number(place + 2);
        place += 2;
      }
      Db.Executer((sql + ")").constData());
      for (size_t d : C.Tables[t].Sortantes)
        Db.Executer(("CREATE INDEX i" + Colonne(d) + " ON " + Table(t) + "(" +
                     (ParGenre(d) ? "g" + Colonne(d) + ", " : QByteArray()) + Colonne(d) + ")")
                        .constData());
      sqlite3_stmt* s = Db.Preparer(("INSERT INTO " + Table(t) + " VALUES(" + valeurs + ")").constData());
      for (uint32_t n = 1; n < C.Vivants[t].size(); ++n) {
        if (!C.Vivants[t][n]) continue;
        sqlite3_bind_int64(s, 1, n);
        int p = 1;
        for (size_t d : C.Tables[t].Sortantes) {
          const uint64_t cle = C.Declarations[d].Cle[n];
          sqlite3_bind_int64(s, ++p, int64_t(cle & 0xFFFFFFFFu));
          sqlite3_bind_int64(s, ++p, int64_t(cle >> 32));
        }
        sqlite3_step(s);
        sqlite3_reset(s);
      }
      sqlite3_finalize(s);
      Suppressions[t] = Db.Preparer(("DELETE FROM " + Table(t) + " WHERE id = ?1").constData());
    }
    Db.Executer("COMMIT");
    for (size_t d = 0; d < C.Declarations.size(); ++d)
      Referencants[d] =
          Db.Preparer(("SELECT id FROM " + Table(C.Declarations[d].Proprietaire) + " WHERE " +
                       (ParGenre(d) ? "g" + Colonne(d) + " = ?2 AND " : QByteArray()) + Colonne(d) + " = ?1")
                          .constData());
  }
  ~TSqliteCascade()
  {
    for (sqlite3_stmt* s : Referencants) sqlite3_finalize(s);
    for (sqlite3_stmt* s : Suppressions) sqlite3_finalize(s);
  }
  int64_t Supprimer(size_t ATable, uint32_t ANumero)
  {
    int64_t supprimes = 0;
    std::vector<uint32_t> referencants;
    for (size_t d : C.Tables[ATable].Entrantes) {
      sqlite3_stmt* s = Referencants[d];
      sqlite3_bind_int64(s, 1, ANumero);
      if (ParGenre(d)) sqlite3_bind_int64(s, 2, int64_t(ATable) + 1);
      referencants.clear();
      while (sqlite3_step(s) == SQLITE_ROW) referencants.push_back(uint32_t(sqlite3_column_int64(s, 0)));
      sqlite3_reset(s);
      for (uint32_t n : referencants) supprimes += Supprimer(C.Declarations[d].Proprietaire, n);
    }
    sqlite3_stmt* s = Suppressions[ATable];
    sqlite3_bind_int64(s, 1, ANumero);
    sqlite3_step(s);
    supprimes += sqlite3_changes(Db.db);
    sqlite3_reset(s);
    return supprimes;
  }
};

TSqliteCascade& SqliteCascade()
{
  static TSqliteCascade s;
  return s;
}

void SupprimerClasseSqlite(benchmark::State& AEtat)
{
  TSqliteCascade& s = SqliteCascade();
  int64_t supprimes = 0;
  for (auto _ : AEtat) {
    s.Db.Executer("BEGIN");
    supprimes = s.Supprimer(0, Lycee().ClasseSupprimee);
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
