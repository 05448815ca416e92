// The groups of a lycée-sized school base (76 classes cut into halves and language thirds, 300 groups made of whole
// classes and parts across classes) for the lookups the screens make most: the groups a class or a part belongs to,
// and the classes a group reaches; each beside plain containers and SQLite in memory with indexes doing the same work.
#include "bench/Demarrage.h"
#include "bench/References.h"
#include "data/ModulesData.h"
#include "data/base/BaseXiKol.h"
#include "data/tables/TableBri_Classe.h"
#include "data/tables/TableBri_ContraintesClasse.h"
#include "data/tables/TableBri_Entete.h"
#include "data/tables/TableBri_Etablissement.h"
#include "data/tables/TableBri_EtablissementBase.h"
#include "data/tables/TableBri_Groupe.h"
#include "data/tables/TableBri_PartieDeClasse.h"
#include "data/tables/TableBri_Partition.h"
#include "data/tables/TableBri_RelationGroupeComposante.h"
#include <benchmark/benchmark.h>
#include <algorithm>
#include <malloc.h>
#include <unordered_map>
#include <vector>

namespace kol::bench_groupes {

using enum TypeGenreRessource;

constexpr int cClasses = 76;
constexpr int cGroupes = 300;

struct TBaseGroupes {
  std::unique_ptr<TBaseXiKol> Base = TBaseXi::Creer<TBaseXiKol>(0);
  std::vector<uint32_t> Classes, Parties, Groupes;
  // every (group, kind, component) made, in order
  std::vector<TypeRelationGroupeComposante> Relations;
  size_t OctetsRelations = 0;

  TBaseGroupes()
  {
    Base->GererArticlesInitiaux(TXiEntete::Classe(), false);
    TypeEtablissement e;
    Base->XiEtablissement->InitialiserEnregistrementType(e);
    e.Nom = QStringLiteral("Lycée Victor Hugo");
    TypeEtablissementBase p;
    Base->XiEtablissementBase->InitialiserEnregistrementType(p);
    p.NumeroEtablissement = Base->XiEtablissement->CreerArticle(e);
    Base->XiEtablissementBase->CreerArticle(p);
    Base->GererArticlesInitiaux(nullptr, false);
    Base->DeclarerValeursInterditesTables();
    for (int c = 0; c < cClasses; ++c) CreerClasse(c);
    for (int g = 0; g < cGroupes; ++g) Groupes.push_back(CreerGroupe(g));
    const size_t avant = mallinfo2().uordblks;
    // a group takes two to four components: parts of neighbouring classes, now and then a whole class
    for (int g = 0; g < cGroupes; ++g)
      for (int k = 0; k < 2 + g % 3; ++k) {
        TypeRelationGroupeComposante r;
        r.NumeroGroupe = Groupes[size_t(g)];
        if ((g + k) % 5 == 0) {
          r.GenreComposante = Classe;
          r.NumeroComposante = Classes[size_t((g + 3 * k) % cClasses)];
        } else {
          r.GenreComposante = PartieDivision;
          r.NumeroComposante = Parties[size_t((g * 7 + 11 * k) % int(Parties.size()))];
        }
        if (Base->XiRelationGroupeComposante->RelationParGroupeEtComposante(r.NumeroGroupe, r.GenreComposante,
                                                                            r.NumeroComposante) != 0)
          continue;
        Base->XiRelationGroupeComposante->CreerArticle(r);
        Relations.push_back(r);
      }
    OctetsRelations = mallinfo2().uordblks - avant;
  }
  void CreerClasse(int AIndice)
  {
    TypeClasse c;
    Base->XiClasse->InitialiserEnregistrementType(c);
    c.Nom = QStringLiteral("%1%2").arg(QStringList{"2nde ", "1ère ", "Tle "}[AIndice % 3]).arg(AIndice);
    TypeContraintesClasse k;
    Base->XiContraintesClasse->InitialiserEnregistrementType(k);
    c.NumeroContraintes = Base->XiContraintesClasse->CreerArticle(k);
    const uint32_t classe = Base->XiClasse->CreerArticle(c);
    Classes.push_back(classe);
    const std::pair<QString, QStringList> partitions[] = {{"Demi-groupes", {"G1", "G2"}},
                                                          {"Langues", {"Allemand", "Espagnol", "Italien"}}};
    for (const auto& [nom, noms] : partitions) {
      TypePartition p;
      Base->XiPartition->InitialiserEnregistrementType(p);
      p.NumeroClasse = classe;
      p.Nom = nom;
      const uint32_t partition = Base->XiPartition->CreerArticle(p);
      for (const QString& n : noms) {
        TypePartieDeClasse q;
        Base->XiPartieDeClasse->InitialiserEnregistrementType(q);
        q.NumeroClasse = classe;
        q.NumeroPartition = partition;
        q.Nom = n;
        Parties.push_back(Base->XiPartieDeClasse->CreerArticle(q));
      }
    }
  }
  uint32_t CreerGroupe(int AIndice)
  {
    TypeGroupe g;
    Base->XiGroupe->InitialiserEnregistrementType(g);
    g.NomKOLVANE = QStringLiteral("Groupe %1").arg(AIndice);
    g.NomZRT = Base->XiGroupe->NomZRTUnique(QStringLiteral("GR%1").arg(AIndice % 250), 0);
    return Base->XiGroupe->CreerArticle(g);
  }
};

TBaseGroupes& Base()
{
  static TBaseGroupes b;
  return b;
}

// ---- the plain containers: the same relations in hash maps both ways, the part's class beside ----

uint64_t Cle(TypeGenreRessource AGenre, uint32_t ANumero)
{
  return (uint64_t(AGenre) << 32) | ANumero;
}

struct TConteneurs {
  std::unordered_map<uint64_t, std::vector<uint32_t>> GroupesDeComposante;
  std::unordered_map<uint32_t, std::vector<TypeGenreRessourceEtNumero>> ComposantesDeGroupe;
  std::unordered_map<uint32_t, uint32_t> ClasseDePartie;
  TConteneurs()
  {
    for (const TypeRelationGroupeComposante& r : Base().Relations) {
      GroupesDeComposante[Cle(r.GenreComposante, r.NumeroComposante)].push_back(r.NumeroGroupe);
      ComposantesDeGroupe[r.NumeroGroupe].push_back({r.GenreComposante, r.NumeroComposante});
    }
    for (uint32_t p : Base().Parties) ClasseDePartie[p] = Base().Base->XiPartieDeClasse->ClasseDeLaPartie(p);
  }
  std::vector<uint32_t> ClassesDuGroupe(uint32_t AGroupe) const
  {
    std::vector<uint32_t> r;
    const auto it = ComposantesDeGroupe.find(AGroupe);
    if (it == ComposantesDeGroupe.end()) return r;
    for (const TypeGenreRessourceEtNumero& c : it->second)
      r.push_back(c.Genre == Classe ? c.Numero : ClasseDePartie.at(c.Numero));
    std::sort(r.begin(), r.end());
    r.erase(std::unique(r.begin(), r.end()), r.end());
    return r;
  }
};

TConteneurs& Conteneurs()
{
  static TConteneurs c;
  return c;
}

// ---- SQLite ----

struct TSqliteGroupes {
  banc::TSqliteMemoire Db{"CREATE TABLE composition(groupe INTEGER, genre INTEGER, composante INTEGER);"
                          "CREATE TABLE parties(numero INTEGER PRIMARY KEY, classe INTEGER);"
                          "CREATE UNIQUE INDEX groupe_composante ON composition(groupe, genre, composante);"
                          "CREATE INDEX composante_groupe ON composition(genre, composante, groupe);"};
  sqlite3_stmt* Groupes = nullptr;
  sqlite3_stmt* Classes = nullptr;
  TSqliteGroupes()
  {
    Db.Executer("BEGIN");
    sqlite3_stmt* ins = Db.Preparer("INSERT INTO composition VALUES(?, ?, ?)");
    for (const TypeRelationGroupeComposante& r : Base().Relations) {
      sqlite3_bind_int64(ins, 1, r.NumeroGroupe);
      sqlite3_bind_int(ins, 2, int(r.GenreComposante));
      sqlite3_bind_int64(ins, 3, r.NumeroComposante);
      sqlite3_step(ins);
      sqlite3_reset(ins);
    }
    sqlite3_finalize(ins);
    ins = Db.Preparer("INSERT INTO parties VALUES(?, ?)");
    for (uint32_t p : Base().Parties) {
      sqlite3_bind_int64(ins, 1, p);
      sqlite3_bind_int64(ins, 2, Base().Base->XiPartieDeClasse->ClasseDeLaPartie(p));
      sqlite3_step(ins);
      sqlite3_reset(ins);
    }
    sqlite3_finalize(ins);
    Db.Executer("COMMIT");
    Groupes = Db.Preparer("SELECT groupe FROM composition WHERE genre = ?1 AND composante = ?2 ORDER BY groupe");
    Classes = Db.Preparer("SELECT DISTINCT CASE c.genre WHEN 2 THEN c.composante ELSE p.classe END AS classe "
                          "FROM composition c LEFT JOIN parties p ON c.genre = 3 AND p.numero = c.composante "
                          "WHERE c.groupe = ?1 ORDER BY classe");
  }
  ~TSqliteGroupes()
  {
    sqlite3_finalize(Groupes);
    sqlite3_finalize(Classes);
  }
};

TSqliteGroupes& Sqlite()
{
  static TSqliteGroupes s;
  return s;
}

// Every class and every part, as (kind, number).
const std::vector<TypeGenreRessourceEtNumero>& Composantes()
{
  static const std::vector<TypeGenreRessourceEtNumero> v = [] {
    std::vector<TypeGenreRessourceEtNumero> x;
    for (uint32_t c : Base().Classes) x.push_back({Classe, c});
    for (uint32_t p : Base().Parties) x.push_back({PartieDivision, p});
    return x;
  }();
  return v;
}

// ---- the groups of each class and each part ----

void GroupesDeComposanteProjet(benchmark::State& AEtat)
{
  TXiRelationGroupeComposante& composition = *Base().Base->XiRelationGroupeComposante;
  for (auto _ : AEtat) {
    uint64_t somme = 0;
    for (const TypeGenreRessourceEtNumero& c : Composantes())
      for (uint32_t g : composition.GroupesContenantLaComposante(c.Genre, c.Numero)) somme += g;
    benchmark::DoNotOptimize(somme);
  }
  AEtat.counters["relations"] = double(Base().Relations.size());
  AEtat.counters["octets_par_relation"] = double(Base().OctetsRelations) / double(Base().Relations.size());
  AEtat.counters["taille_enregistrement"] = double(sizeof(TypeRelationGroupeComposante));
}
BENCHMARK(GroupesDeComposanteProjet)->Name("GroupesDeComposante/projet")->Unit(benchmark::kMicrosecond);

void GroupesDeComposanteReference(benchmark::State& AEtat)
{
  const TConteneurs& c = Conteneurs();
  for (auto _ : AEtat) {
    uint64_t somme = 0;
    for (const TypeGenreRessourceEtNumero& k : Composantes()) {
      const auto it = c.GroupesDeComposante.find(Cle(k.Genre, k.Numero));
      if (it == c.GroupesDeComposante.end()) continue;
      std::vector<uint32_t> groupes = it->second; // the same copy out as the table's answer
      for (uint32_t g : groupes) somme += g;
    }
    benchmark::DoNotOptimize(somme);
  }
}
BENCHMARK(GroupesDeComposanteReference)->Name("GroupesDeComposante/reference")->Unit(benchmark::kMicrosecond);

void GroupesDeComposanteSqlite(benchmark::State& AEtat)
{
  TSqliteGroupes& s = Sqlite();
  for (auto _ : AEtat) {
    int64_t somme = 0;
    for (const TypeGenreRessourceEtNumero& k : Composantes()) {
      sqlite3_bind_int(s.Groupes, 1, int(k.Genre));
      sqlite3_bind_int64(s.Groupes, 2, k.Numero);
      somme += banc::TSqliteMemoire::SommeColonne(s.Groupes);
    }
    benchmark::DoNotOptimize(somme);
  }
}
BENCHMARK(GroupesDeComposanteSqlite)->Name("GroupesDeComposante/sqlite")->Unit(benchmark::kMicrosecond);

// ---- the classes of each group ----

void ClassesDuGroupeProjet(benchmark::State& AEtat)
{
  TXiRelationGroupeComposante& composition = *Base().Base->XiRelationGroupeComposante;
  for (auto _ : AEtat) {
    uint64_t somme = 0;
    for (uint32_t g : Base().Groupes)
      for (uint32_t c : composition.ClassesDuGroupe(g)) somme += c;
    benchmark::DoNotOptimize(somme);
  }
}
BENCHMARK(ClassesDuGroupeProjet)->Name("ClassesDuGroupe/projet")->Unit(benchmark::kMicrosecond);

void ClassesDuGroupeReference(benchmark::State& AEtat)
{
  const TConteneurs& c = Conteneurs();
  for (auto _ : AEtat) {
    uint64_t somme = 0;
    for (uint32_t g : Base().Groupes)
      for (uint32_t k : c.ClassesDuGroupe(g)) somme += k;
    benchmark::DoNotOptimize(somme);
  }
}
BENCHMARK(ClassesDuGroupeReference)->Name("ClassesDuGroupe/reference")->Unit(benchmark::kMicrosecond);

void ClassesDuGroupeSqlite(benchmark::State& AEtat)
{
  TSqliteGroupes& s = Sqlite();
  for (auto _ : AEtat) {
    int64_t somme = 0;
    for (uint32_t g : Base().Groupes) {
      sqlite3_bind_int64(s.Classes, 1, g);
      somme += banc::TSqliteMemoire::SommeColonne(s.Classes);
    }
    benchmark::DoNotOptimize(somme);
  }
}
BENCHMARK(ClassesDuGroupeSqlite)->Name("ClassesDuGroupe/sqlite")->Unit(benchmark::kMicrosecond);

} // namespace kol::bench_groupes

int main(int argc, char** argv)
{
  std::vector<kol::TModule> modules = kol::ModulesCoreEtNet();
  for (const kol::TModule& m : kol::ModulesData()) modules.push_back(m);
  return kol::ExecuterBancs(argc, argv, modules);
}
