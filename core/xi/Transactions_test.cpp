#include "core/xi/ObjetTransactionnel.h"
#include "core/xi/Transactions.h"
#include "core/testing/XiEssai.h"
#include <gtest/gtest.h>

namespace kol::xi_test {
namespace {

// The visible state of a table: "n=rang/groupe ..." then "| libres" then the order of the Groupe index.
QString Etat(TXiFiche& t)
{
  QStringList s;
  for (uint32_t n : t.ListeNumeros()) {
    const TypeFiche* f = t.EnregistrementType(n);
    s << QString::number(n) + u'=' + QString::number(f->Rang) + u'/' + QString::number(f->Groupe);
  }
  QStringList l;
  for (uint32_t n : t.NumerosLibres()) l << QString::number(n);
  QStringList g;
  for (uint32_t n : t.FIndexGroupe->ListeNumeros()) g << QString::number(n);
  return s.join(QChar(u' ')) + QStringLiteral(" | ") + l.join(QChar(u',')) + QStringLiteral(" | ") +
         g.join(QChar(u','));
}

enum class Op { Debut, Commit, Rollback, Creer, Modifier, Supprimer, Vider };
struct Pas {
  Op op;
  uint32_t numero = 0;
  int32_t rang = 0;
  int32_t groupe = 0;
};
struct Script {
  const char* nom;
  std::vector<Pas> pas;
  const char* attendu;
  int niveau = 0; // levels left open
};

// Every script starts from articles 1..5 (rang = 10 n, groupe = n % 2).
const Script Scripts[] = {
    {"debut commit sans changement", {{Op::Debut}, {Op::Commit}}, "1=10/1 2=20/0 3=30/1 4=40/0 5=50/1 |  | 2,4,1,3,5"},
    {"debut debut creer commit rollback",
     {{Op::Debut}, {Op::Debut}, {Op::Creer, 0, 60}, {Op::Commit}, {Op::Rollback}},
     "1=10/1 2=20/0 3=30/1 4=40/0 5=50/1 |  | 2,4,1,3,5"},
    {"creer puis modifier dans un niveau interne annule",
     {{Op::Debut}, {Op::Creer, 0, 60, 1}, {Op::Debut}, {Op::Modifier, 6, 61, 0}, {Op::Rollback}, {Op::Commit}},
     "1=10/1 2=20/0 3=30/1 4=40/0 5=50/1 6=60/1 |  | 2,4,1,3,5,6"},
    {"modifier deux fois puis rollback",
     {{Op::Debut}, {Op::Modifier, 4, 41, 1}, {Op::Modifier, 4, 42, 1}, {Op::Rollback}},
     "1=10/1 2=20/0 3=30/1 4=40/0 5=50/1 |  | 2,4,1,3,5"},
    {"supprimer puis rollback",
     {{Op::Debut}, {Op::Supprimer, 4}, {Op::Rollback}},
     "1=10/1 2=20/0 3=30/1 4=40/0 5=50/1 |  | 2,4,1,3,5"},
    {"supprimer un article cree dans le niveau puis commit",
     {{Op::Debut}, {Op::Creer, 0, 60}, {Op::Supprimer, 6}, {Op::Commit}},
     "1=10/1 2=20/0 3=30/1 4=40/0 5=50/1 |  | 2,4,1,3,5"},
    {"numeros libres restaures",
     {{Op::Supprimer, 2}, {Op::Debut}, {Op::Creer, 0, 21}, {Op::Supprimer, 5}, {Op::Supprimer, 4}, {Op::Rollback}},
     "1=10/1 3=30/1 4=40/0 5=50/1 | 2 | 4,1,3,5"},
    {"vider puis rollback",
     {{Op::Debut}, {Op::Vider}, {Op::Creer, 0, 7}, {Op::Rollback}},
     "1=10/1 2=20/0 3=30/1 4=40/0 5=50/1 |  | 2,4,1,3,5"},
    {"vider puis commit", {{Op::Debut}, {Op::Vider}, {Op::Creer, 0, 7}, {Op::Commit}}, "1=7/0 |  | 1"},
    {"commit interne puis rollback externe",
     {{Op::Debut},
      {Op::Modifier, 1, 11, 0},
      {Op::Debut},
      {Op::Supprimer, 2},
      {Op::Creer, 0, 70},
      {Op::Commit},
      {Op::Rollback}},
     "1=10/1 2=20/0 3=30/1 4=40/0 5=50/1 |  | 2,4,1,3,5"},
    {"commit interne puis commit externe",
     {{Op::Debut},
      {Op::Modifier, 1, 11, 0},
      {Op::Debut},
      {Op::Supprimer, 2},
      {Op::Modifier, 1, 12, 0},
      {Op::Commit},
      {Op::Commit}},
     "1=12/0 3=30/1 4=40/0 5=50/1 | 2 | 1,4,3,5"},
    {"rollback interne garde le niveau externe",
     {{Op::Debut}, {Op::Supprimer, 3}, {Op::Debut}, {Op::Modifier, 1, 11, 0}, {Op::Rollback}},
     "1=10/1 2=20/0 4=40/0 5=50/1 | 3 | 2,4,1,5",
     1},
    {"index en attente puis rollback",
     {{Op::Debut}, {Op::Modifier, 5, 50, 0}, {Op::Creer, 0, 60, 0}, {Op::Rollback}},
     "1=10/1 2=20/0 3=30/1 4=40/0 5=50/1 |  | 2,4,1,3,5"},
};

class TransactionsScripts : public ::testing::TestWithParam<Script> {};

TEST_P(TransactionsScripts, DonnentLeResultatAttendu)
{
  const Script& s = GetParam();
  TXiFiche t;
  for (uint32_t n = 1; n <= 5; ++n) ASSERT_EQ(t.Creer(Fiche(int32_t(10 * n), int32_t(n % 2))), n);
  t.FIndexGroupe->ListeNumeros(); // merged before the script
  for (const Pas& p : s.pas) {
    switch (p.op) {
    case Op::Debut: t.InitTransaction(); break;
    case Op::Commit: t.Commit(); break;
    case Op::Rollback: t.Rollback(); break;
    case Op::Creer: ASSERT_NE(t.Creer(Fiche(p.rang, p.groupe)), 0u); break;
    case Op::Modifier: ASSERT_TRUE(t.Modifier(p.numero, Fiche(p.rang, p.groupe))); break;
    case Op::Supprimer: ASSERT_TRUE(t.Supprimer(p.numero)); break;
    case Op::Vider: t.Vider(); break;
    }
  }
  EXPECT_EQ(Etat(t), QString::fromUtf8(s.attendu));
  EXPECT_EQ(t.NiveauTransaction(), s.niveau);
  EXPECT_EQ(t.EnTransaction(), s.niveau > 0);
}

INSTANTIATE_TEST_SUITE_P(Xi, TransactionsScripts, ::testing::ValuesIn(Scripts), [](const auto& info) {
  std::string n = info.param.nom;
  for (char& c : n)
    if (!isalnum(uint8_t(c))) c = '_';
  return n;
});

TEST(Transactions, UnDebutSansChangementNOuvreRien)
{
  TXiFiche t;
  t.InitTransaction();
  EXPECT_TRUE(t.EnTransaction());
  EXPECT_EQ(t.NiveauTransaction(), 0);
  t.Commit();
  EXPECT_FALSE(t.EnTransaction());
  EXPECT_THROW(t.Commit(), Exception);
  EXPECT_THROW(t.Rollback(), Exception);
}

TEST(Transactions, UneSeuleSauvegardeParArticleEtParNiveau)
{
  TXiFiche t;
  t.Creer(Fiche(1));
  t.InitTransaction();
  t.Modifier(1, Fiche(2));
  const int32_t tag = t.ArticleValide(1)->FTransaction;
  EXPECT_EQ(tag, 4 + 2);
  t.Modifier(1, Fiche(3));
  EXPECT_EQ(t.ArticleValide(1)->FTransaction, tag);
  t.InitTransaction();
  t.Creer(Fiche(9));
  EXPECT_EQ(t.ArticleValide(2)->FTransaction, 8 + 1);
  t.Commit();
  EXPECT_EQ(t.ArticleValide(2)->FTransaction, 4 + 1); // now created in the enclosing level
  t.Commit();
  EXPECT_EQ(t.ArticleValide(2)->FTransaction, -2);
  EXPECT_EQ(t.ArticleValide(1)->FTransaction, 0);
}

// The base-wide transaction, over two tables and the singletons.
class TCompteur : public TObjetTransactionnel {
  KOL_CLASSE(TCompteur, TObjetTransactionnel)
  void Fixer(int32_t v)
  {
    if (SauvegardeDemandee()) {
      auto copie = std::make_unique<TCompteur>();
      copie->FValeur = FValeur;
      InstallerSauvegarde(std::move(copie));
    }
    FValeur = v;
  }
  void RestaurerDepuis(const TObjetTransactionnel& s) override { FValeur = static_cast<const TCompteur&>(s).FValeur; }
  void LibererSauvegarde() override { ++Liberees; }
  void AnnulerSansSauvegarde() override { ++Annulations; }
  int32_t FValeur = 0;
  static inline int Liberees = 0;
  static inline int Annulations = 0;
};

TEST(Transactions, TransactionDeBase)
{
  TXiFiche a, b;
  a.Creer(Fiche(1));
  TCollectionSingletonsTransactionnels singletons;
  auto* compteur = static_cast<TCompteur*>(singletons.Ajouter(std::make_unique<TCompteur>()));
  compteur->Fixer(5);
  std::vector<TXi*> tables{&a, nullptr, &b};
  TypeTransactionBaseXi tr;
  TSetupTransactionsXi::DemarrerTransactionTables(tables, &singletons, tr);
  EXPECT_EQ(tr.Tables, tables);
  compteur->InitTransaction(); // the base-wide begin leaves the singletons to their owner
  a.Modifier(1, Fiche(2));
  b.Creer(Fiche(3));
  compteur->Fixer(6);
  TSetupTransactionsXi::RollbackTables(tr);
  EXPECT_TRUE(tr.Tables.empty());
  EXPECT_EQ(a.EnregistrementType(1)->Rang, 1);
  EXPECT_EQ(b.NombreArticles(), 0u);
  EXPECT_EQ(compteur->FValeur, 5);
  EXPECT_FALSE(a.EnTransaction() || b.EnTransaction() || compteur->EnTransaction());
}

// ---- transactional singletons ----

enum class OpS { Debut, Commit, Rollback, Fixer };
struct ScriptSingleton {
  const char* nom;
  std::vector<std::pair<OpS, int32_t>> pas;
  int32_t valeur;
  int32_t niveau;
  int annulations = 0;
};

const ScriptSingleton ScriptsSingletons[] = {
    {"deux debuts en attente", {{OpS::Debut, 0}, {OpS::Debut, 0}}, 1, 2},
    {"rollback d un debut en attente", {{OpS::Debut, 0}, {OpS::Debut, 0}, {OpS::Rollback, 0}}, 1, 1},
    {"rollback sans sauvegarde", {{OpS::Debut, 0}, {OpS::Rollback, 0}, {OpS::Rollback, 0}}, 1, 0, 1},
    {"rollback restaure", {{OpS::Debut, 0}, {OpS::Fixer, 2}, {OpS::Fixer, 3}, {OpS::Rollback, 0}}, 1, 0},
    {"commit garde", {{OpS::Debut, 0}, {OpS::Fixer, 2}, {OpS::Commit, 0}}, 2, 0},
    {"debuts absorbes",
     {{OpS::Debut, 0}, {OpS::Debut, 0}, {OpS::Fixer, 2}, {OpS::Commit, 0}, {OpS::Rollback, 0}},
     1,
     0},
    {"niveaux imbriques",
     {{OpS::Debut, 0}, {OpS::Fixer, 2}, {OpS::Debut, 0}, {OpS::Fixer, 3}, {OpS::Rollback, 0}},
     2,
     1},
    {"commit interne rollback externe",
     {{OpS::Debut, 0}, {OpS::Fixer, 2}, {OpS::Debut, 0}, {OpS::Fixer, 3}, {OpS::Commit, 0}, {OpS::Rollback, 0}},
     1,
     0},
};

class SingletonsScripts : public ::testing::TestWithParam<ScriptSingleton> {};

TEST_P(SingletonsScripts, DonnentLeResultatAttendu)
{
  const ScriptSingleton& s = GetParam();
  TCompteur c;
  c.FValeur = 1;
  TCompteur::Annulations = 0;
  for (const auto& [op, v] : s.pas) {
    switch (op) {
    case OpS::Debut: c.InitTransaction(); break;
    case OpS::Commit: c.Commit(); break;
    case OpS::Rollback: c.Rollback(); break;
    case OpS::Fixer: c.Fixer(v); break;
    }
  }
  EXPECT_EQ(c.FValeur, s.valeur);
  EXPECT_EQ(c.NiveauTransaction(), s.niveau);
  EXPECT_EQ(TCompteur::Annulations, s.annulations);
}

INSTANTIATE_TEST_SUITE_P(Xi, SingletonsScripts, ::testing::ValuesIn(ScriptsSingletons), [](const auto& info) {
  std::string n = info.param.nom;
  for (char& c : n)
    if (!isalnum(uint8_t(c))) c = '_';
  return n;
});

TEST(Singletons, DetruitEnTransactionRevientEnArriere)
{
  TCompteur::Liberees = 0;
  {
    TCompteur c;
    c.InitTransaction();
    c.Fixer(2);
    c.InitTransaction();
    c.Fixer(3);
  }
  EXPECT_EQ(TCompteur::Liberees, 2);
}

} // namespace
} // namespace kol::xi_test
