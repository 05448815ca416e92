#include "data/values/EnsembleString.h"
#include "core/object/Exception.h"
#include "core/testing/Essais.h"
#include <gtest/gtest.h>
#include <random>
#include <set>

using namespace kol;

namespace {

QStringList Textes(const TypeEnsembleString& e)
{
  return QStringList(e.begin(), e.end());
}

} // namespace

TEST(EnsembleString, AjoutTrieSansDoublon)
{
  TypeEnsembleString e;
  EXPECT_TRUE(e.AjouterTexte(QStringLiteral("b")));
  EXPECT_TRUE(e.AjouterTexte(QStringLiteral("c"))); // after the last
  EXPECT_TRUE(e.AjouterTexte(QStringLiteral("a")));
  EXPECT_TRUE(e.AjouterTexte(QStringLiteral("Z"))); // upper case sorts before every lower-case letter
  EXPECT_TRUE(e.AjouterTexte(QStringLiteral("é")));
  EXPECT_FALSE(e.AjouterTexte(QStringLiteral("b")));
  EXPECT_FALSE(e.AjouterTexte(QStringLiteral("é")));
  EXPECT_EQ(Textes(e), (QStringList{"Z", "a", "b", "c", "é"}));
  EXPECT_TRUE(e.Contient(QStringLiteral("c")));
  EXPECT_FALSE(e.Contient(QStringLiteral("C")));

  int32_t p = -1;
  EXPECT_TRUE(e.ChercherTexte(QStringLiteral("b"), p));
  EXPECT_EQ(p, 2);
  EXPECT_FALSE(e.ChercherTexte(QStringLiteral("bb"), p));
  EXPECT_EQ(p, 3);
  EXPECT_FALSE(e.ChercherTexte(QStringLiteral("a"), p, 2)); // from a lowest position
  EXPECT_EQ(p, 2);

  EXPECT_EQ(e.Element(-1), QStringLiteral("é"));
  EXPECT_EQ(e.Element(0), QStringLiteral("Z"));
  EXPECT_EQ(essai::ClasseEtMessage([&] { e.Element(5); }), "ERangeError|Erreur de vérification d'étendue");
  EXPECT_EQ(essai::ClasseEtMessage([&] { e.Element(-6); }), "ERangeError|Erreur de vérification d'étendue");
}

TEST(EnsembleString, TableauxEtFusion)
{
  TypeEnsembleString e;
  e.AffecterTableau({QStringLiteral("d"), QStringLiteral("b"), QStringLiteral("d")});
  EXPECT_EQ(Textes(e), (QStringList{"b", "d"}));
  e.AjouterTableau({QStringLiteral("a"), QStringLiteral("b")});
  EXPECT_EQ(Textes(e), (QStringList{"a", "b", "d"}));
  e.UnionTableau({QStringLiteral("e"), QStringLiteral("c"), QStringLiteral("a"), QStringLiteral("e")});
  EXPECT_EQ(Textes(e), (QStringList{"a", "b", "c", "d", "e"}));
  e.AffecterTableau({QStringLiteral("x")});
  EXPECT_EQ(Textes(e), QStringList{"x"});

  const TypeEnsembleString a{QStringLiteral("a"), QStringLiteral("c"), QStringLiteral("e")};
  const TypeEnsembleString b{QStringLiteral("b"), QStringLiteral("c"), QStringLiteral("f")};
  TypeEnsembleString c;
  TypeEnsembleString::Fusionner(a, b, c);
  EXPECT_EQ(Textes(c), (QStringList{"a", "b", "c", "e", "f"}));
  TypeEnsembleString::Fusionner(c, {}, c);
  EXPECT_EQ(c.Count(), 5);
  TypeEnsembleString vide;
  TypeEnsembleString::Fusionner(vide, vide, c);
  EXPECT_TRUE(c.EstVide());

  const auto tableau = a.VersTableau();
  EXPECT_EQ(tableau.Length(), 3);
  EXPECT_EQ(tableau[2], QStringLiteral("e"));
}

TEST(EnsembleString, CopieSurEcritureEtIteration)
{
  TypeEnsembleString a{QStringLiteral("m"), QStringLiteral("n")};
  TypeEnsembleString b = a;
  auto it = a.CreerIterateur();
  b.AjouterTexte(QStringLiteral("a"));
  a.ViderEnsemble();
  EXPECT_EQ(a.Count(), 0);
  EXPECT_EQ(Textes(b), (QStringList{"a", "m", "n"}));
  // The iterator walks the texts as they were.
  QStringList vus;
  QString t;
  while (TypeEnsembleString::IterateurASuivant(it)) {
    TypeEnsembleString::IterateurSuivant(it, t);
    vus << t;
  }
  EXPECT_EQ(vus, (QStringList{"m", "n"}));
  b.Liberer();
  EXPECT_TRUE(b.EstVide());
}

TEST(EnsembleString, AccordAvecStdSet)
{
  std::mt19937 alea(5);
  TypeEnsembleString e;
  std::set<QString> reference;
  for (int i = 0; i < 2000; ++i) {
    const QString t = QString::number(alea() % 300, 36);
    ASSERT_EQ(e.AjouterTexte(t), reference.insert(t).second);
    if (i % 500 == 499) {
      TypeEnsembleString copie = e;
      copie.UnionTableau({QStringLiteral("~"), QStringLiteral("0")});
      reference.insert(QStringLiteral("~"));
      reference.insert(QStringLiteral("0"));
      e = copie;
    }
  }
  QStringList attendu(reference.begin(), reference.end());
  EXPECT_EQ(Textes(e), attendu);
}
