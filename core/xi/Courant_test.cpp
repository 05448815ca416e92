#include "core/object/OptionsLibrairies.h"
#include "core/testing/XiEssai.h"
#include <gtest/gtest.h>
#include <random>

namespace kol::xi_test {
namespace {

class Courant : public ::testing::Test {
protected:
  void SetUp() override
  {
    for (int32_t r : {30, 10, 20}) t.Creer(Fiche(r, 1, false, "n" + QString::number(r)));
  }
  TXiFiche t;
  TGestionCourant<TypeFiche>& g = t.Courant();
};

TEST_F(Courant, AccederEtFenetre)
{
  EXPECT_TRUE(g.Acceder(2));
  EXPECT_EQ(g.Contenu.Rang, 10);
  EXPECT_EQ(TGestionCourant_::StatutDernierAcces(), 1);
  EXPECT_FALSE(g.Acceder(0));
  EXPECT_EQ(g.Contenu, TypeFiche{});
  EXPECT_EQ(g.NumeroArticleCourant(), 0u);
  EXPECT_EQ(TGestionCourant_::StatutDernierAcces(), 0);
}

TEST_F(Courant, ParcoursParRang)
{
  std::vector<int32_t> vus;
  for (bool ok = g.AccederAuPremier(t.FIndexRang); ok; ok = g.Avancer(t.FIndexRang)) vus.push_back(g.Contenu.Rang);
  EXPECT_EQ(vus, (std::vector<int32_t>{10, 20, 30}));
  EXPECT_EQ(TGestionCourant_::StatutDernierAcces(), 0); // past the last one
  EXPECT_EQ(g.Contenu, TypeFiche{});
  // backwards from no position starts at the last rank
  EXPECT_TRUE(g.Reculer(t.FIndexRang));
  EXPECT_EQ(g.Contenu.Rang, 30);
  EXPECT_TRUE(g.AccederAuPremier(t.FIndexRang));
  EXPECT_FALSE(g.Reculer(t.FIndexRang));
}

TEST_F(Courant, ChercherDonneLeStatutDeLaCle)
{
  struct Cas {
    int32_t rang;
    uint32_t rangAtteint;
    int32_t statut;
    int32_t trouve;
  };
  for (const Cas& c : {Cas{20, 2, 1, 20}, Cas{15, 2, 2, 20}, Cas{31, 4, 0, 0}}) {
    SCOPED_TRACE(c.rang);
    g.Contenu = Fiche(c.rang);
    EXPECT_EQ(g.Chercher(t.FIndexRang), c.rangAtteint);
    EXPECT_EQ(TGestionCourant_::StatutDernierAcces(), c.statut);
    EXPECT_EQ(g.Contenu.Rang, c.trouve);
  }
}

// Reached by rank, the status says whether the window held the article's key: over every field of the index, in
// its direction, whatever the first field says.
TEST(CourantParRang, StatutSelonLaCleDeLIndex)
{
  struct TXiSens : TXiFiche {
    TXiSens()
    {
      FInverse = DeclarerIndex(false, {"!Rang"});
      FGroupeRang = DeclarerIndex(true, {"Groupe", "Rang"});
    }
    TIndexComparaison<TypeFiche>* FInverse;
    TIndexComparaison<TypeFiche>* FGroupeRang;
  };
  TXiSens t;
  t.Creer(Fiche(10, 1));
  t.Creer(Fiche(20, 1));
  auto& g = t.Courant();
  struct Cas {
    const char* Nom;
    TIndexXi* Index;
    TypeFiche Fenetre;
    uint32_t Rang;
    int32_t Statut;
  };
  const Cas cas[] = {
      {"cle egale", t.FIndexRang, Fiche(10, 5), 1, 1},
      {"cle differente", t.FIndexRang, Fiche(11, 1), 1, 2},
      {"inverse egale", t.FInverse, Fiche(20), 1, 1},
      {"inverse differente", t.FInverse, Fiche(10), 1, 2},
      {"premier champ egal, second non", t.FGroupeRang, Fiche(11, 1), 1, 2},
      {"deux champs egaux", t.FGroupeRang, Fiche(20, 1, true, "autre"), 2, 1},
      {"premier champ different", t.FGroupeRang, Fiche(10, 2), 1, 2},
      {"index des numeros", t.IndexCreation(), Fiche(99, 9), 2, 1},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.Nom);
    g.Contenu = c.Fenetre;
    EXPECT_TRUE(g.AccederParRang(c.Index, c.Rang));
    EXPECT_EQ(TGestionCourant_::StatutDernierAcces(), c.Statut);
  }
}

TEST_F(Courant, PileDeSauvegarde)
{
  EXPECT_FALSE(g.Restaurer());
  g.Acceder(1);
  for (int i = 0; i < 10; ++i) g.Sauver();
  EXPECT_EQ(g.CapacitePile(), 10u);
  g.Sauver();
  EXPECT_EQ(g.CapacitePile(), 16u);
  for (int i = 0; i < 6; ++i) g.Sauver();
  EXPECT_EQ(g.CapacitePile(), 25u);
  g.Acceder(3);
  g.Sauver();
  g.Acceder(2);
  EXPECT_TRUE(g.Restaurer());
  EXPECT_EQ(g.NumeroArticleCourant(), 3u);
  EXPECT_EQ(g.HauteurPile(), 17u);
}

TEST_F(Courant, ModificationsSuppressionEtRollback)
{
  g.Acceder(1);
  t.Modifier(1, Fiche(31, 2));
  EXPECT_EQ(g.Contenu.Rang, 31); // refreshed from another buffer
  g.Contenu.Rang = 99;
  EXPECT_TRUE(g.AnnulerModifications());
  EXPECT_EQ(g.Contenu.Rang, 31);

  OptionsLibrairies().xi.verifximodifie = true;
  EXPECT_TRUE(g.NonModifie());
  g.Contenu.Groupe = 8;
  EXPECT_FALSE(g.NonModifie());
  OptionsLibrairies().xi.verifximodifie = false;

  t.InitTransaction();
  g.Contenu = Fiche(32, 3);
  EXPECT_TRUE(t.Modifier(1, &g.Contenu));
  t.Rollback();
  EXPECT_EQ(g.Contenu.Rang, 31); // the window holds the record as restored

  EXPECT_FALSE(t.Modifier(1, Fiche(10))); // refused by the unique index
  EXPECT_EQ(TGestionCourant_::StatutDernierAcces(), cStatutXiModificationRefusee);
  EXPECT_TRUE(t.Supprimer(1));
  EXPECT_EQ(g.NumeroArticleCourant(), 0u);
  EXPECT_EQ(g.Contenu, TypeFiche{});
}

TEST_F(Courant, CreerEtAcceder)
{
  g.Contenu = Fiche(40, 5);
  const uint32_t n = g.CreerEtAcceder();
  EXPECT_EQ(n, 4u);
  EXPECT_EQ(g.NumeroArticleCourant(), 4u);
  EXPECT_EQ(TGestionCourant_::StatutDernierAcces(), cStatutXiCree);
  EXPECT_EQ(g.CreerEtAcceder(), 0u); // same rank again: refused
  EXPECT_EQ(g.NumeroArticleCourant(), 4u);
}

// A walk of the window over a table of several blocks, forwards and backwards, on indexes whose lists give the
// articles and on the numbers' index, while articles are modified, deleted, created and rolled back between steps:
// the window always holds the record of the number reached, and that number is the one after (before) the last in
// the index's present order.
TEST(CourantParRang, LaFenetreSuitLIndexSousChangements)
{
  TXiFiche t;
  std::mt19937 alea(5);
  auto tirage = [&](int a, int b) { return std::uniform_int_distribution<int>(a, b)(alea); };
  auto fiche = [&] {
    return Fiche(tirage(0, 1000000), tirage(0, 30), tirage(0, 1) == 1, QString::number(tirage(0, 99)));
  };
  for (int i = 0; i < 1500; ++i) t.Creer(fiche());
  auto& g = t.Courant();
  for (TIndexXi* index : {static_cast<TIndexXi*>(t.FIndexRang), static_cast<TIndexXi*>(t.FIndexGroupe),
                          static_cast<TIndexXi*>(t.FIndexActifs), t.IndexCreation()}) {
    SCOPED_TRACE(index->ToString().toStdString());
    for (const int sens : {1, -1}) {
      bool ok = sens > 0 ? g.AccederAuPremier(index) : g.AccederAuDernier(index);
      for (int pas = 0; ok; ++pas) {
        const uint32_t n = g.NumeroArticleCourant();
        ASSERT_TRUE(t.NumeroValide(n)) << pas;
        ASSERT_EQ(g.Contenu, *t.EnregistrementType(n)) << pas;
        if (pas % 40 == 7) {
          // changes elsewhere, the current article's key moved, some of them undone
          const bool transaction = pas % 80 == 7;
          if (transaction) t.InitTransaction();
          const std::vector<uint32_t> vivants = t.ListeNumeros();
          const uint32_t autre = vivants[size_t(tirage(0, int(vivants.size()) - 1))];
          if (autre != n) t.Supprimer(autre);
          t.Creer(fiche());
          TypeFiche f = g.Contenu;
          f.Rang = tirage(0, 1000000);
          f.Groupe = tirage(0, 30);
          t.Modifier(n, f);
          if (transaction) t.Rollback();
          ASSERT_EQ(g.Contenu, *t.EnregistrementType(n)) << pas;
        }
        const uint32_t rang = index->RangDeNumero(n);
        const uint32_t attendu =
            sens > 0 ? index->NumeroDeRang(rang + 1) : (rang > 1 ? index->NumeroDeRang(rang - 1) : 0);
        ok = sens > 0 ? g.Avancer(index) : g.Reculer(index);
        ASSERT_EQ(g.NumeroArticleCourant(), ok ? attendu : 0u) << pas;
      }
    }
  }
}

} // namespace
} // namespace kol::xi_test
