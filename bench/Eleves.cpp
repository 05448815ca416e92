// The pupils of a lycée-sized school base (2,400 pupils with French names, accents and homonyms) on the pupils table,
// for the lookups the screens make most: a pupil by identity, and the homonyms of a name ignoring case and accents;
// each beside plain containers (hash maps over folded keys) and SQLite in memory with indexes doing the same work.
#include "bench/Demarrage.h"
#include "bench/References.h"
#include "core/text/Utilitaires.h"
#include "data/ModulesData.h"
#include "data/base/BaseXiKol.h"
#include "data/tables/TableBri_Authentifiant.h"
#include "data/tables/TableBri_Eleve.h"
#include "data/tables/TableBri_Etablissement.h"
#include "data/tables/TableBri_EtablissementBase.h"
#include <QDate>
#include <benchmark/benchmark.h>
#include <malloc.h>
#include <unordered_map>
#include <vector>

namespace kol::bench_eleves {

constexpr int N = 2'400;

const char16_t* const cNoms[] = {
    u"Martin",   u"Bernard",  u"Thomas",    u"Petit",     u"Robert",   u"Richard",   u"Durand",   u"Dubois",
    u"Moreau",   u"Laurent",  u"Simon",     u"Michel",    u"Lefèvre",  u"Leroy",     u"Roux",     u"David",
    u"Bertrand", u"Morel",    u"Fournier",  u"Girard",    u"Bonnet",   u"Dupont",    u"Lambert",  u"Fontaine",
    u"Rousseau", u"Vincent",  u"Müller",    u"Lefèbvre",  u"Faure",    u"André",     u"Mercier",  u"Blanc",
    u"Guérin",   u"Boyer",    u"Garnier",   u"Chevalier", u"François", u"Legrand",   u"Gauthier", u"Garcia",
    u"Perrin",   u"Robin",    u"Clément",   u"Morin",     u"Nicolas",  u"Henry",     u"Roussel",  u"Mathieu",
    u"Gautier",  u"Masson",   u"Marchand",  u"Duval",     u"Denis",    u"Dumont",    u"Marié",    u"Lemaire",
    u"Noël",     u"Meyer",    u"Dufour",    u"Meunier",   u"Brun",     u"Blanchard", u"Giraud",   u"Joly",
    u"Rivière",  u"Lucas",    u"Brunet",    u"Gaillard",  u"Barbier",  u"Arnaud",    u"Martínez", u"Gérard",
    u"Roche",    u"Renard",   u"Schmitt",   u"Roy",       u"Leroux",   u"Colin",     u"Vidal",    u"Caron",
    u"Picard",   u"Roger",    u"Fabre",     u"Aubert",    u"Lemoine",  u"Renaud",    u"Dumas",    u"Lacroix",
    u"Olivier",  u"Philippe", u"Bourgeois", u"Pierre",    u"Benoît",   u"Rey",       u"Léger",    u"Bérard"};
const char16_t* const cPrenoms[] = {
    u"Léa",     u"Emma",    u"Chloé",   u"Inès",   u"Jade",   u"Louise", u"Zoé",    u"Élodie", u"Anaïs",
    u"Camille", u"Manon",   u"Sarah",   u"Lucas",  u"Hugo",   u"Louis",  u"Nathan", u"Enzo",   u"Léo",
    u"Gabriel", u"Jules",   u"Raphaël", u"Arthur", u"Noé",    u"Maël",   u"Théo",   u"Mathéo", u"Ethan",
    u"Adam",    u"Timothé", u"Clément", u"Océane", u"Maëlys", u"Lina",   u"Célia",  u"Agathe", u"Héloïse"};
constexpr int cNombreNoms = int(std::size(cNoms));
constexpr int cNombrePrenoms = int(std::size(cPrenoms));

struct TypeIdentite {
  QString Nom, Prenom;
  TDateTime Naissance;
};

// About one pupil in twelve shares surname and first name with another (born another day).
const std::vector<TypeIdentite>& Identites()
{
  static const std::vector<TypeIdentite> v = [] {
    std::vector<TypeIdentite> x;
    x.reserve(N);
    for (int i = 0; i < N; ++i) {
      const int k = (i * 7919) % (cNombreNoms * 27);
      const QDate naissance = QDate(2007, 9, 1).addDays((i * 37) % 1460);
      x.push_back({QString::fromUtf16(cNoms[k % cNombreNoms]), QString::fromUtf16(cPrenoms[(k / 3) % cNombrePrenoms]),
                   TDateTime::DepuisQDate(naissance)});
    }
    return x;
  }();
  return v;
}

// The names as a user types them: no accents, other case.
const std::vector<std::pair<QString, QString>>& Saisies()
{
  static const std::vector<std::pair<QString, QString>> v = [] {
    std::vector<std::pair<QString, QString>> x;
    for (const TypeIdentite& i : Identites())
      x.emplace_back(ConvertirEncodage(i.Nom, TEncoding::ASCII()).toUpper(),
                     ConvertirEncodage(i.Prenom, TEncoding::ASCII()).toLower());
    return x;
  }();
  return v;
}

// ---- the pupils table of a school base ----

struct TBaseEleves {
  std::unique_ptr<TBaseXiKol> Base = TBaseXi::Creer<TBaseXiKol>(0);
  size_t OctetsEleves = 0;
  int32_t Refuses = 0;

  TBaseEleves()
  {
    Base->GererArticlesInitiaux(nullptr, false);
    TypeEtablissement e;
    e.Nom = QStringLiteral("Lycée Victor Hugo");
    TypeEtablissementBase p;
    Base->XiEtablissementBase->InitialiserEnregistrementType(p);
    p.NumeroEtablissement = Base->XiEtablissement->CreerArticle(e);
    Base->XiEtablissementBase->CreerArticle(p);
    std::vector<uint32_t> logins;
    for (int i = 0; i < 2 * N; ++i) {
      TypeAuthentifiant a;
      Base->XiAuthentifiant->InitialiserAuthentifiant(TypeGenreConnexion::GConnex_Eleves,
                                                      TypeGenreAuthentifiant::GAut_Brivel, a);
      a.Login = EcrireLoginCrypte(QStringLiteral("e%1").arg(i));
      logins.push_back(Base->XiAuthentifiant->CreerArticle(a));
    }
    const size_t avant = mallinfo2().uordblks;
    for (int i = 0; i < N; ++i) {
      const TypeIdentite& id = Identites()[size_t(i)];
      TypeEleve e;
      Base->XiEleve->InitialiserEnregistrementType(e);
      e.Nom = id.Nom;
      e.Prenom = id.Prenom;
      e.InfoNaissance.Date = id.Naissance;
      e.NumeroAuthentifiant = logins[size_t(2 * i)];
      e.NumeroAuthentifiantENT = logins[size_t(2 * i + 1)];
      try {
        Base->XiEleve->CreerArticle(e);
      } catch (const Exception&) {
        ++Refuses;
      }
    }
    OctetsEleves = mallinfo2().uordblks - avant;
  }
};

TBaseEleves& Base()
{
  static TBaseEleves b;
  return b;
}

// ---- the plain containers ----

struct TConteneurs {
  std::vector<TypeIdentite> Eleves;
  std::unordered_map<QString, uint32_t> ParIdentite;               // case-folded name, first name, date
  std::unordered_map<QString, std::vector<uint32_t>> ParNomsPlies; // accents and case folded names
  TConteneurs()
  {
    for (const TypeIdentite& i : Identites()) {
      const auto n = uint32_t(Eleves.size() + 1);
      if (!ParIdentite.emplace(CleIdentite(i.Nom, i.Prenom, i.Naissance), n).second) continue;
      Eleves.push_back(i);
      ParNomsPlies[banc::Plier(i.Nom) + u'\t' + banc::Plier(i.Prenom)].push_back(n);
    }
  }
  static QString CleIdentite(const QString& ANom, const QString& APrenom, TDateTime ADate)
  {
    return ANom.toCaseFolded() + u'\t' + APrenom.toCaseFolded() + u'\t' + QString::number(ADate.Valeur);
  }
};

TConteneurs& Conteneurs()
{
  static TConteneurs c;
  return c;
}

// ---- SQLite ----

int ComparerSansAccentsSqlite(void*, int l1, const void* p1, int l2, const void* p2)
{
  return ComparerSansAccents(QString::fromUtf8(static_cast<const char*>(p1), l1),
                             QString::fromUtf8(static_cast<const char*>(p2), l2));
}

struct TSqliteEleves {
  banc::TSqliteMemoire Db{"CREATE TABLE eleves(nom TEXT, prenom TEXT, naissance REAL);"};
  sqlite3_stmt* Identite = nullptr;
  sqlite3_stmt* Homonymes = nullptr;
  TSqliteEleves()
  {
    sqlite3_create_collation(Db.db, "SA", SQLITE_UTF8, nullptr, &ComparerSansAccentsSqlite);
    Db.Executer("CREATE UNIQUE INDEX identite ON eleves(nom COLLATE FR, prenom COLLATE FR, naissance);"
                "CREATE INDEX noms ON eleves(nom COLLATE SA, prenom COLLATE SA);");
    Db.Executer("BEGIN");
    sqlite3_stmt* ins = Db.Preparer("INSERT OR IGNORE INTO eleves VALUES(?, ?, ?)");
    for (const TypeIdentite& i : Identites()) {
      const QByteArray nom = i.Nom.toUtf8(), prenom = i.Prenom.toUtf8();
      sqlite3_bind_text(ins, 1, nom.constData(), int(nom.size()), SQLITE_TRANSIENT);
      sqlite3_bind_text(ins, 2, prenom.constData(), int(prenom.size()), SQLITE_TRANSIENT);
      sqlite3_bind_double(ins, 3, i.Naissance.Valeur);
      sqlite3_step(ins);
      sqlite3_reset(ins);
    }
    sqlite3_finalize(ins);
    Db.Executer("COMMIT");
    Identite =
        Db.Preparer("SELECT rowid FROM eleves WHERE nom = ?1 COLLATE FR AND prenom = ?2 COLLATE FR AND naissance = ?3");
    Homonymes = Db.Preparer("SELECT rowid FROM eleves WHERE nom = ?1 COLLATE SA AND prenom = ?2 COLLATE SA");
  }
  ~TSqliteEleves()
  {
    sqlite3_finalize(Identite);
    sqlite3_finalize(Homonymes);
  }
  int64_t Executer(sqlite3_stmt* AStatement, const QString& ANom, const QString& APrenom, const TDateTime* ADate)
  {
    const QByteArray nom = ANom.toUtf8(), prenom = APrenom.toUtf8();
    sqlite3_bind_text(AStatement, 1, nom.constData(), int(nom.size()), SQLITE_STATIC);
    sqlite3_bind_text(AStatement, 2, prenom.constData(), int(prenom.size()), SQLITE_STATIC);
    if (ADate) sqlite3_bind_double(AStatement, 3, ADate->Valeur);
    return banc::TSqliteMemoire::SommeColonne(AStatement);
  }
};

TSqliteEleves& Sqlite()
{
  static TSqliteEleves s;
  return s;
}

// ---- a pupil by identity, for every pupil ----

void IdentiteProjet(benchmark::State& AEtat)
{
  const TXiEleve& eleves = *Base().Base->XiEleve;
  for (auto _ : AEtat) {
    uint64_t somme = 0;
    for (const TypeIdentite& i : Identites()) somme += eleves.NumeroParIdentite(i.Nom, i.Prenom, i.Naissance);
    benchmark::DoNotOptimize(somme);
  }
  AEtat.counters["refuses"] = Base().Refuses;
  AEtat.counters["octets_par_eleve"] = double(Base().OctetsEleves) / N;
  AEtat.counters["taille_enregistrement"] = double(sizeof(TypeEleve));
}
BENCHMARK(IdentiteProjet)->Name("Identite/projet")->Unit(benchmark::kMicrosecond);

void IdentiteReference(benchmark::State& AEtat)
{
  const TConteneurs& c = Conteneurs();
  for (auto _ : AEtat) {
    uint64_t somme = 0;
    for (const TypeIdentite& i : Identites()) {
      const auto it = c.ParIdentite.find(TConteneurs::CleIdentite(i.Nom, i.Prenom, i.Naissance));
      somme += it == c.ParIdentite.end() ? 0 : it->second;
    }
    benchmark::DoNotOptimize(somme);
  }
}
BENCHMARK(IdentiteReference)->Name("Identite/reference")->Unit(benchmark::kMicrosecond);

void IdentiteSqlite(benchmark::State& AEtat)
{
  TSqliteEleves& s = Sqlite();
  for (auto _ : AEtat) {
    int64_t somme = 0;
    for (const TypeIdentite& i : Identites()) somme += s.Executer(s.Identite, i.Nom, i.Prenom, &i.Naissance);
    benchmark::DoNotOptimize(somme);
  }
}
BENCHMARK(IdentiteSqlite)->Name("Identite/sqlite")->Unit(benchmark::kMicrosecond);

// ---- the homonyms of a name typed without accents, for every pupil ----

void HomonymesProjet(benchmark::State& AEtat)
{
  const TXiEleve& eleves = *Base().Base->XiEleve;
  for (auto _ : AEtat) {
    size_t nombre = 0;
    for (const auto& [nom, prenom] : Saisies()) nombre += eleves.ElevesHomonymes(nom, prenom).size();
    AEtat.counters["trouves"] = double(nombre);
  }
}
BENCHMARK(HomonymesProjet)->Name("Homonymes/projet")->Unit(benchmark::kMicrosecond);

void HomonymesReference(benchmark::State& AEtat)
{
  const TConteneurs& c = Conteneurs();
  for (auto _ : AEtat) {
    size_t nombre = 0;
    for (const auto& [nom, prenom] : Saisies()) {
      const auto it = c.ParNomsPlies.find(banc::Plier(nom) + u'\t' + banc::Plier(prenom));
      if (it != c.ParNomsPlies.end()) nombre += it->second.size();
    }
    AEtat.counters["trouves"] = double(nombre);
  }
}
BENCHMARK(HomonymesReference)->Name("Homonymes/reference")->Unit(benchmark::kMicrosecond);

void HomonymesSqlite(benchmark::State& AEtat)
{
  TSqliteEleves& s = Sqlite();
  for (auto _ : AEtat) {
    int64_t somme = 0;
    for (const auto& [nom, prenom] : Saisies()) somme += s.Executer(s.Homonymes, nom, prenom, nullptr);
    benchmark::DoNotOptimize(somme);
  }
}
BENCHMARK(HomonymesSqlite)->Name("Homonymes/sqlite")->Unit(benchmark::kMicrosecond);

} // namespace kol::bench_eleves

int main(int argc, char** argv)
{
  std::vector<kol::TModule> modules = kol::ModulesCoreEtNet();
  for (const kol::TModule& m : kol::ModulesData()) modules.push_back(m);
  return kol::ExecuterBancs(argc, argv, modules);
}
