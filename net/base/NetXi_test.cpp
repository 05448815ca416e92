// Network table: the stream form of a table's articles, reading and writing with their errors, modification
// commands, the persistence of changes made on the client, and the stand-in persistence.
#include "net/base/NetXi.h"
#include "core/object/Ressources.h"
#include "core/xi/ArticlesInitiaux.h"
#include "core/xi/BaseXi.h"
#include "core/xi/Courant.h"
#include "net/testing/NetXiEssai.h"
#include "net/files/NetResultat.h"
#include <gtest/gtest.h>

using namespace kol;
using namespace kol::netxi_test;

namespace {

// Little-endian bytes, written by hand so that the expected forms do not come from the code under test.
struct Flux {
  QByteArray b;
  Flux& u32(uint32_t v)
  {
    for (int i = 0; i < 4; ++i) b.append(char((v >> (8 * i)) & 0xFF));
    return *this;
  }
  Flux& texte(const QByteArray& utf8)
  {
    u32(uint32_t(utf8.size()));
    b.append(utf8);
    return *this;
  }
  Flux& octets(const char* s, int n)
  {
    b.append(s, n);
    return *this;
  }
  Flux& arti() { return octets("ArTi", 4); }
  Flux& anec() { return octets("AnEc", 4); }
  Flux& ff(int n)
  {
    b.append(QByteArray(n, char(0xFF)));
    return *this;
  }
  // A typed wire record.
  Flux& fiche(uint32_t ident, const QByteArray& nom, int32_t valeur, uint32_t parent)
  {
    return u32(ident).texte(nom).u32(uint32_t(valeur)).u32(parent);
  }
  // A raw wire record.
  Flux& brute(uint32_t ident, int32_t valeur, uint32_t parent) { return u32(ident).u32(uint32_t(valeur)).u32(parent); }
};

uint32_t Creer(TXi& table, const TypeFicheEssai& f)
{
  return table.Creer(&f);
}

std::vector<TypeFicheEssai> Contenu(const TXiFicheEssai& table)
{
  std::vector<TypeFicheEssai> r;
  for (uint32_t n : table.ListeNumerosParIdent())
    r.push_back(*static_cast<const TypeFicheEssai*>(table.EnregistrementDe(n)));
  return r;
}

void ExpectFiches(const std::vector<TypeFicheEssai>& a, const std::vector<TypeFicheEssai>& b)
{
  ASSERT_EQ(a.size(), b.size());
  for (size_t i = 0; i < a.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(a[i].Ident, b[i].Ident);
    EXPECT_EQ(a[i].Nom, b[i].Nom);
    EXPECT_EQ(a[i].Valeur, b[i].Valeur);
    EXPECT_EQ(a[i].Parent, b[i].Parent);
  }
}

// A table whose first article (number 1) has ident 2 and refers to the second (number 2, ident 1): the stream must
// follow idents, not numbers. Last ident 5.
void Remplir(TXiFicheEssai& table)
{
  ASSERT_EQ(Creer(table, Fiche(2, QStringLiteral("Bé"), 20, 2)), 1u);
  ASSERT_EQ(Creer(table, Fiche(1, QStringLiteral("A"), 10)), 2u);
  table.FixerCompteurIdent(5);
}

QByteArray Ecrire(TNetXi& netXi)
{
  auto f = FormatterEcriture();
  netXi.Serialiser(f.get(), nullptr);
  return Octets(*f);
}

void Lire(TNetXi& netXi, const QByteArray& octets)
{
  QByteArray copie = octets;
  QBuffer flux(&copie);
  flux.open(QIODevice::ReadOnly);
  Possede<TBinaryFormatter> f(Nouveau<TBinaryFormatter>(TEncodage::UTF8, true, &flux, false));
  netXi.Deserialiser(f.get(), nullptr);
}

// Reads `compte` entries (no header) and gives the gathered error.
IPtr<IResultat> LireEntrees(TNetXi& netXi, const QByteArray& octets, uint32_t compte)
{
  QByteArray copie = octets;
  QBuffer flux(&copie);
  flux.open(QIODevice::ReadOnly);
  Possede<TBinaryFormatter> f(Nouveau<TBinaryFormatter>(TEncodage::UTF8, true, &flux, false));
  netXi.SetCompte(compte);
  IPtr<IResultat> erreur;
  netXi.LireDonnee(f.get(), erreur);
  return erreur;
}

// Every message of the result tree, depth first, the root first.
QStringList Messages(const IPtr<IResultat>& r)
{
  QStringList l;
  if (!r) return l;
  l << r->Message();
  for (const auto& s : r->TousLesSousResultats()) l << s->Message();
  return l;
}

template <class E, class F>
QString MessageLeve(F&& faire)
{
  try {
    faire();
  } catch (const E& e) {
    return e.Message();
  }
  ADD_FAILURE() << "nothing raised";
  return {};
}

} // namespace

// ---- stream form ----

TEST(NetXi, FormeTypeeEtBrute)
{
  struct Cas {
    const char* nom;
    bool type;
    QByteArray attendu;
  };
  const Cas cas[] = {
      {"typé", true, Flux().u32(5).u32(2).arti().fiche(1, "A", 10, 0).arti().fiche(2, "B\xC3\xA9", 20, 1).b},
      {"brut", false, Flux().u32(5).u32(2).arti().brute(1, 10, 0).arti().brute(2, 20, 1).b},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    TXiFicheEssai source;
    Remplir(source);
    std::unique_ptr<TNetXi> netSource(c.type ? static_cast<TNetXi*>(new TNetXiFiche(nullptr, &source))
                                             : new TNetXiFicheBrute(nullptr, &source));
    const QByteArray octets = Ecrire(*netSource);
    EXPECT_EQ(octets.toHex(' '), c.attendu.toHex(' '));
    EXPECT_EQ(netSource->Compte(), 2u);

    TXiFicheEssai relue;
    std::unique_ptr<TNetXi> netRelue(c.type ? static_cast<TNetXi*>(new TNetXiFiche(nullptr, &relue))
                                            : new TNetXiFicheBrute(nullptr, &relue));
    Lire(*netRelue, octets);
    EXPECT_EQ(relue.CompteurIdent(), 5u);
    std::vector<TypeFicheEssai> attendu = Contenu(source);
    // The reader numbers in stream order: ident 1 becomes number 1, and B's parent follows.
    attendu[0].Parent = 0;
    attendu[1].Parent = relue.NumeroParIdent(1);
    if (!c.type)
      for (auto& f : attendu) f.Nom.clear();
    ExpectFiches(Contenu(relue), attendu);
    EXPECT_EQ(relue.NumeroParIdent(1), 1u);
    EXPECT_EQ(Ecrire(*netRelue).toHex(' '), c.attendu.toHex(' '));
  }
}

TEST(NetXi, TaillesEtSerialiseurs)
{
  EXPECT_EQ((TNetXiBriType<TypeFicheEssai, TypeNetFicheBrute>::TailleReseau()), 12);
  TXiFicheEssai table;
  TNetXiFiche type(nullptr, &table);
  TNetXiFicheBrute brute(nullptr, nullptr);
  EXPECT_EQ(brute.TailleEnregistrement(), 12);
  EXPECT_FALSE(dynamic_cast<TSerialisateurParametreRaw*>(type.SerialisateurEnregistrement()));
  EXPECT_TRUE(dynamic_cast<TSerialisateurParametreRaw*>(brute.SerialisateurEnregistrement()));
  QString classe;
  type.NomClasseDonnees(classe);
  EXPECT_EQ(classe, QStringLiteral("TXiFicheEssai"));
  brute.NomClasseDonnees(classe);
  EXPECT_TRUE(classe.isEmpty());
  EXPECT_EQ(brute.NombreArticles(), 0);
  EXPECT_EQ(type.TexteArticleInexistant(), QStringLiteral("Article inexistant FICHE (TXiFicheEssai)"));
}

// ---- reading ----

TEST(NetXi, LectureDesEntrees)
{
  struct Cas {
    const char* nom;
    QByteArray entrees;
    uint32_t compte;
    std::vector<uint32_t> identsCrees;
    QStringList erreurs; // depth first, the root first
    uint32_t dernierIdent;
  };
  const QString chargement = QStringLiteral("LireDonnee FICHE : Erreur chargement");
  const QString convertion = QStringLiteral("LireArticle FICHE : Erreur de convertion");
  const Cas cas[] = {
      {"article non écrit puis un article",
       Flux().anec().arti().fiche(3, "C", 30, 0).b,
       2,
       {3},
       {chargement, QStringLiteral("FICHE - Article non écrit")},
       4},
      {"ident plus haut que le dernier", Flux().arti().fiche(9, "C", 30, 0).b, 1, {9}, {}, 9},
      {"ident plus bas que le dernier", Flux().arti().fiche(2, "C", 30, 0).b, 1, {2}, {}, 4},
      {"ident nul",
       Flux().arti().fiche(0, "C", 30, 0).b,
       1,
       {},
       {chargement, convertion, QStringLiteral("LireArticle FICHE : Ident = 0")},
       4},
      {"référence inconnue: l'article est créé",
       Flux().arti().fiche(6, "C", 30, 77).b,
       1,
       {6},
       {chargement, convertion, QStringLiteral("Erreur conversion déserialisation FICHE (TXiFicheEssai)"),
        QStringLiteral("Ressource inexistante")},
       6},
      {"abandon demandé par la conversion", Flux().arti().fiche(6, "C", cValeurAbandon, 0).b, 1, {}, {}, 4},
      {"création refusée par un index",
       Flux().arti().fiche(6, "C", 30, 0).arti().fiche(7, "D", 30, 0).b,
       2,
       {6},
       {chargement, QStringLiteral("LireArticle FICHE : Erreur de création - ") +
                        [] {
                          TXiFicheEssai t;
                          return t.FIndexValeur->ToString();
                        }()},
       7},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    TXiFicheEssai table;
    table.FixerCompteurIdent(4);
    TNetXiFiche netXi(nullptr, &table);
    const IPtr<IResultat> erreur = LireEntrees(netXi, c.entrees, c.compte);
    EXPECT_EQ(Messages(erreur), c.erreurs);
    std::vector<uint32_t> idents;
    for (const auto& f : Contenu(table)) idents.push_back(f.Ident);
    EXPECT_EQ(idents, c.identsCrees);
    EXPECT_EQ(table.CompteurIdent(), c.dernierIdent);
  }
}

TEST(NetXi, EntreesIllisibles)
{
  struct Cas {
    const char* nom;
    QByteArray entrees;
    uint32_t compte;
  };
  const Cas cas[] = {
      {"marqueur inconnu", Flux().octets("ArTj", 4).fiche(3, "C", 30, 0).b, 1},
      {"flux vide là où un marqueur est dû", QByteArray(), 1},
      {"compte plus grand que le flux", Flux().arti().fiche(3, "C", 30, 0).b, 1000000},
      {"marqueur tronqué", QByteArray("ArT", 3), 1},
      {"enregistrement tronqué", Flux().arti().u32(3).u32(1000).b, 1},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    TXiFicheEssai table;
    TNetXiFiche netXi(nullptr, &table);
    const QString m = MessageLeve<EExceptionLectureFichier>([&] { LireEntrees(netXi, c.entrees, c.compte); });
    if (std::string_view(c.nom) != "enregistrement tronqué") {
      EXPECT_EQ(m, QStringLiteral("FICHE - Canary article non vérifié (décalage ?)"));
    }
  }
}

TEST(NetXi, EnregistrementVide)
{
  struct Cas {
    const char* nom;
    TypeOptionsNetTable options;
    bool cree;
  };
  for (const Cas& c : {Cas{"option active", {0, 1, 0, 1}, false}, Cas{"option inactive", {0, 1, 0, 0}, true}}) {
    SCOPED_TRACE(c.nom);
    TXiFicheEssai table;
    TNetXiFicheBrute netXi(nullptr, &table, c.options);
    const IPtr<IResultat> erreur = LireEntrees(netXi, Flux().arti().ff(12).arti().brute(2, 5, 0).b, 2);
    // Read as a record, the 0xFF slot refers to an ident that does not exist: created, with an error.
    EXPECT_EQ(bool(erreur), c.cree);
    EXPECT_EQ(table.NombreArticles(), c.cree ? 2u : 1u);
    EXPECT_NE(table.NumeroParIdent(2), 0u);
  }
  // Without tags a reader takes records back to back.
  TXiFicheEssai table;
  TNetXiFicheBrute netXi(nullptr, &table, {0, 0, 0, 1});
  EXPECT_FALSE(LireEntrees(netXi, Flux().brute(4, 1, 0).ff(12).brute(5, 2, 4).b, 3));
  ASSERT_EQ(table.NombreArticles(), 2u);
  EXPECT_EQ(Contenu(table)[1].Parent, table.NumeroParIdent(4));
}

class TEcouteurEssai : public TObjetInterfacable, public virtual IGestionCleEtrangereALaPosition {
  KOL_CLASSE(TEcouteurEssai, TObjetInterfacable)
  KOL_INTERFACES(TObjetInterfacable, IGestionCleEtrangereALaPosition)
  TEcouteurEssai() : TObjetInterfacable(false) {}
  void ArticleALaPosition(TXiClientServeur_*, uint32_t ANumero, int64_t APosition) override
  {
    Vus.emplace_back(ANumero, APosition);
  }
  std::vector<std::pair<uint32_t, int64_t>> Vus;
};

TEST(NetXi, PositionsEtApresLecture)
{
  TXiFicheEssai table;
  TNetXiFiche netXi(nullptr, &table);
  TEcouteurEssai ecouteur;
  netXi.SetGestionCleEtrangere(&ecouteur);
  // 4 + 4 + 5 + 4 + 4 = 21 bytes for the first entry.
  EXPECT_FALSE(LireEntrees(netXi, Flux().arti().fiche(1, "A", 1, 0).arti().fiche(2, "B", 2, 1).b, 2));
  EXPECT_EQ(ecouteur.Vus, (std::vector<std::pair<uint32_t, int64_t>>{{1, 0}, {2, 21}}));
  EXPECT_EQ(netXi.Journal, (std::vector<QString>{QStringLiteral("ApresLecture 1"), QStringLiteral("ApresLecture 2")}));
  netXi.SetGestionCleEtrangere(nullptr);
}

TEST(NetXi, ErreursGroupeesALaFinDeLaLecture)
{
  TXiFicheEssai table;
  TNetXiFiche netXi(nullptr, &table);
  const QByteArray octets = Flux().u32(0).u32(2).anec().arti().fiche(3, "C", 30, 0).b;
  const QString m = MessageLeve<EExceptionDeserializationNetDonnee>([&] { Lire(netXi, octets); });
  EXPECT_TRUE(m.contains(QStringLiteral("FICHE"))) << m.toStdString();
  EXPECT_EQ(table.NombreArticles(), 1u);
}

// ---- writing ----

TEST(NetXi, EcriturePartielleEtArticleNonConvertible)
{
  TXiFicheEssai table;
  Remplir(table);
  ASSERT_NE(Creer(table, Fiche(4, QStringLiteral("D"), cValeurNonSerialisable)), 0u);
  TNetXiFiche netXi(nullptr, &table);

  // Everything: the failed article is tagged and has no record; the error is gathered and raised at the end.
  auto f = FormatterEcriture();
  const QString m = MessageLeve<EExceptionSerializationNetDonnee>([&] { netXi.Serialiser(f.get(), nullptr); });
  EXPECT_EQ(Octets(*f).toHex(' '),
            Flux().u32(5).u32(3).arti().fiche(1, "A", 10, 0).arti().fiche(2, "B\xC3\xA9", 20, 1).anec().b.toHex(' '));
  EXPECT_FALSE(m.isEmpty());
  IPtr<IResultat> erreur;
  auto g = FormatterEcriture();
  netXi.SetCompte(3);
  netXi.EcrireDonnee(g.get(), erreur);
  EXPECT_EQ(Messages(erreur), (QStringList{QStringLiteral("Erreur écriture données de la table FICHE"),
                                           QStringLiteral("Erreur conversion sérialisation FICHE"),
                                           QStringLiteral("Ressource inexistante")}));

  // Partial: exactly the set, ascending idents, whatever order they were added in.
  netXi.SetEnvoiPartiel(true);
  EXPECT_TRUE(netXi.AjouterIdentEnvoiPartiel(2));
  EXPECT_TRUE(netXi.AjouterIdentEnvoiPartiel(1));
  EXPECT_FALSE(netXi.AjouterIdentEnvoiPartiel(2));
  EXPECT_EQ(netXi.GetIdentEnvoiPartiel(0), 1u);
  EXPECT_EQ(netXi.NombreIdentsEnvoiPartiel(), 2);
  EXPECT_EQ(Ecrire(netXi).toHex(' '),
            Flux().u32(5).u32(2).arti().fiche(1, "A", 10, 0).arti().fiche(2, "B\xC3\xA9", 20, 1).b.toHex(' '));
  // An ident without article: fewer entries than announced, the write stops.
  netXi.AjouterIdentEnvoiPartiel(99);
  auto h = FormatterEcriture();
  EXPECT_EQ(MessageLeve<EExceptionEcritureFichier>([&] { netXi.Serialiser(h.get(), nullptr); }),
            QStringLiteral("Erreur écriture données de la table FICHE"));
  // Switching partial sending empties the set.
  netXi.SetEnvoiPartiel(false);
  EXPECT_EQ(netXi.NombreIdentsEnvoiPartiel(), 0);
}

TEST(NetXi, EcritureArticleInexistantEtEnregistrementSeul)
{
  TXiFicheEssai table;
  Remplir(table);
  TNetXiFiche netXi(nullptr, &table);
  auto f = FormatterEcriture();
  IPtr<IResultat> erreur;
  netXi.EcrireArticle(f.get(), 42, erreur);
  EXPECT_EQ(Messages(erreur), QStringList{QStringLiteral("Demande écriture article inexistant")});
  EXPECT_TRUE(Octets(*f).isEmpty());

  // One record alone: no tag, converted both ways.
  const TypeFicheEssai b = *static_cast<const TypeFicheEssai*>(table.EnregistrementDe(1));
  auto g = FormatterEcriture();
  netXi.EcrireEnregistrement(&b, g.get());
  EXPECT_EQ(Octets(*g).toHex(' '), Flux().fiche(2, "B\xC3\xA9", 20, 1).b.toHex(' '));
  QByteArray copie = Octets(*g);
  QBuffer flux(&copie);
  flux.open(QIODevice::ReadOnly);
  Possede<TBinaryFormatter> l(Nouveau<TBinaryFormatter>(TEncodage::UTF8, true, &flux, false));
  TypeFicheEssai relu;
  netXi.LireEnregistrement(&relu, l.get());
  ExpectFiches({relu}, {b});

  uint32_t ident = 7;
  netXi.SerialiserArticle(42, ident, netXi.ConteneurEnregistrement(), erreur);
  EXPECT_EQ(ident, 0u);
  netXi.SerialiserArticle(1, ident, netXi.ConteneurEnregistrement(), erreur);
  EXPECT_EQ(ident, 2u);
  EXPECT_EQ(static_cast<TypeNetFicheEssai*>(netXi.ConteneurEnregistrement()->FAdresseValeur)->Parent, 1u);
}

// ---- commands ----

namespace {
void MettreDansConteneur(TNetXi& netXi, const TypeNetFicheEssai& r)
{
  *static_cast<TypeNetFicheEssai*>(netXi.ConteneurEnregistrement()->FAdresseValeur) = r;
}
TypeNetFicheEssai FicheReseau(uint32_t ident, int32_t valeur, uint32_t parent = 0)
{
  TypeNetFicheEssai r;
  r.Ident = ident;
  r.Nom = QStringLiteral("N");
  r.Valeur = valeur;
  r.Parent = parent;
  return r;
}
} // namespace

TEST(NetXi, Commandes)
{
  for (const bool chargement : {false, true}) {
    SCOPED_TRACE(chargement);
    TProprietaireEssai base(chargement ? 1u << cEtatNetBaseChargement : 0);
    TXiFicheEssai table;
    Remplir(table);
    TNetXiFiche netXi(&base, &table);
    IPtr<IResultat> erreur;

    MettreDansConteneur(netXi, FicheReseau(8, 80, 1));
    netXi.TraiterCommande(netXi.ConteneurEnregistrement(), TypeNetCommande::C, erreur, 8);
    EXPECT_FALSE(erreur);
    const uint32_t n = table.NumeroParIdent(8);
    ASSERT_EQ(n, 3u);
    EXPECT_EQ(table.CompteurIdent(), 8u);
    EXPECT_EQ(Contenu(table).back().Parent, table.NumeroParIdent(1));

    MettreDansConteneur(netXi, FicheReseau(8, 81));
    netXi.TraiterCommande(netXi.ConteneurEnregistrement(), TypeNetCommande::M, erreur, 8);
    EXPECT_FALSE(erreur);
    EXPECT_EQ(static_cast<const TypeFicheEssai*>(table.EnregistrementDe(n))->Valeur, 81);

    netXi.TraiterCommande(netXi.ConteneurEnregistrement(), TypeNetCommande::S, erreur, 8);
    EXPECT_FALSE(erreur);
    EXPECT_EQ(table.NumeroParIdent(8), 0u);

    const std::vector<QString> hors = {"AvantCommande 0 0", "Avant 0 0", "Apres 0 3", "ApresCommande 0 3",
                                       "AvantCommande 1 3", "Avant 1 3", "Apres 1 3", "ApresCommande 1 3",
                                       "AvantCommande 2 3", "Avant 2 3", "Apres 2 3", "ApresCommande 2 3"};
    const std::vector<QString> pendant = {"ApresLecture 3", "ApresLecture 3", "Rejete"};
    EXPECT_EQ(netXi.Journal, chargement ? pendant : hors);

    // M and S for an ident that no article bears.
    netXi.Journal.clear();
    for (auto g : {TypeNetCommande::M, TypeNetCommande::S}) {
      netXi.TraiterCommande(netXi.ConteneurEnregistrement(), g, erreur, 99);
      EXPECT_FALSE(erreur);
    }
    EXPECT_TRUE(netXi.Journal.empty());
    EXPECT_EQ(table.NombreArticles(), 2u);
  }
}

TEST(NetXi, CommandesRefusees)
{
  TXiFicheEssai table;
  Remplir(table);
  TNetXiFiche netXi(nullptr, &table);
  IPtr<IResultat> erreur;
  struct Cas {
    const char* nom;
    TypeNetCommande genre;
    TypeNetFicheEssai fiche;
    uint32_t ident;
    QString debut;
  };
  const Cas cas[] = {
      {"création en double", TypeNetCommande::C, FicheReseau(9, 10), 9,
       QStringLiteral("Impossible de créer un article (FICHE) - Erreur = ")},
      {"modification en double", TypeNetCommande::M, FicheReseau(2, 10), 2,
       QStringLiteral("Impossible de modifier unarticle (FICHE) - Erreur = ")},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    MettreDansConteneur(netXi, c.fiche);
    netXi.TraiterCommande(netXi.ConteneurEnregistrement(), c.genre, erreur, c.ident);
    ASSERT_TRUE(erreur);
    EXPECT_TRUE(erreur->Message().startsWith(c.debut)) << erreur->Message().toStdString();
    EXPECT_EQ(erreur->Message(), c.debut + QString::number(-TGestionCourant_::StatutDernierAcces()));
  }
  EXPECT_EQ(table.NombreArticles(), 2u);
}

// ---- persistence ----

TEST(NetXi, Persistance)
{
  TProprietaireEssai base;
  TXiFicheEssai table;
  Remplir(table);
  {
    TNetXiFiche netXi(&base, &table);
    EXPECT_EQ(table.GetPersistance().get(), static_cast<IPersistanceXi*>(&netXi));

    // Through the guarded operation of the table: the net table gives the ident.
    const uint32_t n = table.CreerArticle(Fiche(0, QStringLiteral("E"), 50));
    EXPECT_EQ(static_cast<const TypeFicheEssai*>(table.EnregistrementDe(n))->Ident, 6u);
    EXPECT_EQ(table.CompteurIdent(), 6u);

    TypeFicheEssai f = Fiche(0, QStringLiteral("F"), 60);
    uint32_t m = 0;
    EXPECT_FALSE(netXi.CreerArticleResultat(&f, m));
    EXPECT_EQ(f.Ident, 7u); // copied back

    // Refused by the unique index: the last ident stays, the index is named.
    TypeFicheEssai double_ = Fiche(0, QStringLiteral("G"), 60);
    uint32_t zero = 1;
    IPtr<IResultat> r = netXi.CreerArticleResultat(&double_, zero);
    ASSERT_TRUE(r);
    EXPECT_EQ(zero, 0u);
    EXPECT_EQ(table.CompteurIdent(), 7u);
    auto* refus = dynamic_cast<TResultatBaseCreationImpossible*>(r.identite());
    ASSERT_TRUE(refus);
    EXPECT_EQ(refus->InfosIndex(), table.FIndexValeur->ToString());
    EXPECT_EQ(refus->NetXi(), &netXi);
    EXPECT_THROW(table.CreerArticle(Fiche(0, QStringLiteral("G"), 60)), EResultatAnnulation);

    TypeFicheEssai mod = *static_cast<const TypeFicheEssai*>(table.EnregistrementDe(n));
    mod.Valeur = 10; // taken by A
    r = netXi.ModifierArticleResultat(n, &mod);
    ASSERT_TRUE(dynamic_cast<TResultatBaseModificationImpossible*>(r.identite()));
    EXPECT_TRUE(dynamic_cast<TResultatBaseModificationImpossible*>(r.identite())->AvecInfosIndex());
    mod.Valeur = 55;
    table.ModifierArticle(n, mod);
    EXPECT_EQ(static_cast<const TypeFicheEssai*>(table.EnregistrementDe(n))->Valeur, 55);

    table.SupprimerArticle(n);
    EXPECT_FALSE(table.NumeroValide(n));
    r = netXi.SupprimerArticleResultat(n);
    EXPECT_TRUE(dynamic_cast<TResultatBaseSuppressionImpossible*>(r.identite()));

    EXPECT_EQ(
        netXi.Journal,
        (std::vector<QString>{"Avant 0 0", "Enregistrer 0 3", "Apres 0 3", "Avant 0 0", "Enregistrer 0 4", "Apres 0 4",
                              "Avant 0 0", "Avant 0 0", "Avant 1 3", "Avant 1 3", "Enregistrer 1 3", "Apres 1 3",
                              "Avant 2 3", "Enregistrer 2 3", "Apres 2 3", "Avant 2 3", "Enregistrer 2 3"}));
    EXPECT_EQ(base.Session.Demarrages, 4);
    EXPECT_EQ(netXi.NomTable(), QStringLiteral("FICHE"));
  }
  EXPECT_FALSE(table.GetPersistance());

  // The copy of a base binds nothing.
  TProprietaireEssai copie(1u << cEtatNetBaseCopie);
  TNetXiFiche netCopie(&copie, &table);
  EXPECT_FALSE(table.GetPersistance());
}

TEST(NetXi, PersistanceBidon)
{
  TXiFicheEssai table;
  Remplir(table);
  TPersistanceBidonPourIdentsAuto bidon(&table);
  table.SetPersistance(IPtr<IPersistanceXi>(static_cast<IPersistanceXi*>(&bidon)));
  EXPECT_EQ(bidon.NomTable(), QStringLiteral("TXiFicheEssai_tmp"));
  const uint32_t n = table.CreerArticle(Fiche(0, QStringLiteral("E"), 50));
  EXPECT_EQ(static_cast<const TypeFicheEssai*>(table.EnregistrementDe(n))->Ident, 6u);
  EXPECT_THROW(table.CreerArticle(Fiche(0, QStringLiteral("E"), 50)), EExceptionCreationImpossible);
  EXPECT_EQ(table.CompteurIdent(), 6u);
  TypeFicheEssai f = *static_cast<const TypeFicheEssai*>(table.EnregistrementDe(n));
  f.Valeur = 10;
  EXPECT_THROW(table.ModifierArticle(n, f), EExceptionModificationImpossible);
  table.SupprimerArticle(n);
  EXPECT_THROW(bidon.SupprimerArticle(n), EExceptionArticleInexistant);
  table.SetPersistance({});
}

TEST(NetXi, Messages)
{
  struct Cas {
    const TChaineRessource& rs;
    const char16_t* texte;
  };
  const Cas cas[] = {
      {NetXi_RS_CanaryNonVerifie_S, u"%s - Canary article non vérifié (décalage ?)"},
      {NetXi_RS_ArticleNonEcrit_S, u"%s - Article non écrit"},
      {NetXi_RS_ErreurConvertion_S, u"LireArticle %s : Erreur de convertion"},
      {NetXi_RS_IdentNul_S, u"LireArticle %s : Ident = 0"},
      {NetXi_RS_ErreurCreation_SS, u"LireArticle %s : Erreur de création - %s"},
      {NetXi_RS_ErreurChargement_S, u"LireDonnee %s : Erreur chargement"},
      {NetXi_RS_ErreurEcritureDonnees_S, u"Erreur écriture données de la table %s"},
      {NetXi_RS_EcritureArticleInexistant, u"Demande écriture article inexistant"},
      {NetXi_RS_Exception, u"Exception = "},
      {NetXi_RS_ArticleInexistant_SS, u"Article inexistant %s (%s)"},
      {NetXi_RS_ErreurConversionDeserialisation_SS, u"Erreur conversion déserialisation %s (%s)"},
      {NetXi_RS_ErreurConversionSerialisation_S, u"Erreur conversion sérialisation %s"},
      {NetXi_RS_TraiterCommandeErreurCreation, u"Impossible de créer un article (%s) - Erreur = %d"},
      {NetXi_RS_TraiterCommandeErreurModification, u"Impossible de modifier unarticle (%s) - Erreur = %d"},
      {NetXi_RS_TraiterCommandeErreurSuppression, u"Impossible de supprimer un article (%s) - Erreur = %d"},
  };
  for (const Cas& c : cas) EXPECT_EQ(ChargerChaineRessource(c.rs), QString::fromUtf16(c.texte));
}

// Byte 0: the table reads and writes its wire records itself; tags stay the reader's choice.
class TNetXiFichePropre : public TNetXiFicheBrute {
public:
  explicit TNetXiFichePropre(TXiClientServeur_* ATable) : TNetXiFicheBrute(nullptr, ATable, {1, 1, 0, 0}) {}
  void LireEnregistrementPropre(IFormatter* formatter, void* AEnregistrement) override
  {
    auto& r = *static_cast<TypeNetFicheBrute*>(AEnregistrement);
    EXPECT_EQ(r.Ident, 0u); // initialised first
    formatter->Read(r.Ident);
    formatter->Read(r.Valeur);
  }
  void EcrireEnregistrementPropre(IFormatter* formatter, void* AEnregistrement) override
  {
    const auto& r = *static_cast<const TypeNetFicheBrute*>(AEnregistrement);
    formatter->Write(r.Ident);
    formatter->Write(r.Valeur);
  }
};

TEST(NetXi, EnregistrementLuEtEcritParLaTable)
{
  TXiFicheEssai source;
  Remplir(source);
  TNetXiFichePropre netSource(&source);
  const QByteArray attendu = Flux().u32(5).u32(2).arti().u32(1).u32(10).arti().u32(2).u32(20).b;
  const QByteArray octets = Ecrire(netSource);
  EXPECT_EQ(octets.toHex(' '), attendu.toHex(' '));

  TXiFicheEssai relue;
  TNetXiFichePropre netRelue(&relue);
  Lire(netRelue, octets);
  ASSERT_EQ(relue.NombreArticles(), 2u);
  EXPECT_EQ(Contenu(relue)[1].Valeur, 20);
  EXPECT_EQ(Contenu(relue)[1].Parent, 0u); // not stored by this form
}

namespace {
class TBaseFiche : public TBaseXi {
  KOL_CLASSE(TBaseFiche, TBaseXi)
  explicit TBaseFiche(int32_t ANumero) : TBaseXi(ANumero) {}
  void CreerTables() override { Fiches = AjouterTable(new TXiFicheEssai); }
  TXiFicheEssai* Fiches = nullptr;
};

class TGestionnaireFiches : public TGestionnaireArticlesInitiaux {
public:
  TGestionnaireFiches() : TGestionnaireArticlesInitiaux(false) {}
  void GererArticlesFixes(bool AIndicateur) override { Indicateurs.push_back(AIndicateur); }
  std::vector<bool> Indicateurs;
};
} // namespace

// After a read the base manages the table's initial articles, flagged only for an aggregated stream outside 12.
TEST(NetXi, ArticlesInitiauxApresLecture)
{
  struct Cas {
    uint32_t etats;
    bool indicateur;
  };
  const Cas cas[] = {{0, false},
                     {1u << cEtatNetBaseLectureFluxAgrege, true},
                     {1u << cEtatNetBaseLectureFluxAgrege | 1u << cEtatNetBaseImport, false}};
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.etats);
    TGestionnaireFiches gestionnaire; // outlives the base that refers to it
    auto base = TBaseXi::Creer<TBaseFiche>(1);
    base->DeclarerGestionnaireArticlesInitiaux(
        TXiFicheEssai::Classe(),
        IPtr<IGestionnaireArticlesInitiaux>(static_cast<IGestionnaireArticlesInitiaux*>(&gestionnaire)));
    TProprietaireEssai proprietaire(c.etats);
    TNetXiFiche netXi(&proprietaire, base->Fiches, {0, 1, 1, 0}, base.get());
    Lire(netXi, Flux().u32(1).u32(1).arti().fiche(1, "A", 1, 0).b);
    EXPECT_EQ(gestionnaire.Indicateurs, std::vector<bool>{c.indicateur});
  }
}
