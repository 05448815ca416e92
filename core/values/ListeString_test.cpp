#include "core/values/ListeString.h"
#include "core/object/Exception.h"
#include "core/object/Objet.h"
#include <QStringList>
#include <gtest/gtest.h>
#include <random>

using namespace kol;

namespace {
QStringList Chaines(const TypeListeString& l)
{
  return QStringList(l.begin(), l.end());
}
} // namespace

TEST(ListeString, IndicesEtRecherches)
{
  TypeListeString l{QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("a")};
  EXPECT_EQ(l.GetElement(-1), QStringLiteral("a"));
  EXPECT_THROW(l.GetElement(3), ERangeError);
  EXPECT_THROW(l.SetElement(-4, QString()), ERangeError);
  EXPECT_EQ(l.IndexDe(QStringLiteral("a")), 0);
  EXPECT_EQ(l.IndexDe(QStringLiteral("a"), 1), 2);
  EXPECT_EQ(l.IndexDe(QStringLiteral("A")), -4); // exact, case-sensitive
  EXPECT_EQ(l.IndexDe(QStringLiteral("z")), -4);
  EXPECT_EQ(l.DernierIndexDe(QStringLiteral("a"), 0), 2); // 0: the whole list from the end
  EXPECT_EQ(l.DernierIndexDe(QStringLiteral("a"), 2), 0);
  EXPECT_EQ(l.DernierIndexDe(QStringLiteral("z")), -4);
  EXPECT_TRUE(l.Contient(QStringLiteral("b")));
  try {
    l.GetElement(3);
  } catch (const ERangeError& e) {
    EXPECT_EQ(e.Message(), QStringLiteral("Erreur de vérification d'étendue"));
  }
}

TEST(ListeString, Modifications)
{
  TypeListeString l{QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c"), QStringLiteral("b")};
  EXPECT_LT(l.Retirer(QStringLiteral("z")), 0);
  EXPECT_EQ(l.Count(), 4);
  EXPECT_EQ(l.Retirer(QStringLiteral("b"), true), 3);
  EXPECT_EQ(l.Retirer(QStringLiteral("a")), 0);
  EXPECT_EQ(Chaines(l), (QStringList{QStringLiteral("b"), QStringLiteral("c")}));

  l.Inserer(0, QStringLiteral("x"));
  l.Inserer(3, QStringLiteral("y")); // at the count: appended
  l.Inserer(-1, QStringLiteral("w"));
  EXPECT_EQ(l.JoindreVirgule(), QStringLiteral("x, b, c, w, y"));
  EXPECT_THROW(l.Inserer(6, QString()), ERangeError);
  l.Deplacer(0, 4);
  EXPECT_EQ(l.Joindre(QStringLiteral("/")), QStringLiteral("b/c/w/y/x"));
  l.Deplacer(3, 1);
  EXPECT_EQ(l.Joindre(QStringLiteral("/")), QStringLiteral("b/y/c/w/x"));
  EXPECT_EQ(l.Extraire(1), QStringLiteral("y"));
  EXPECT_EQ(l.Extraire(-1), QStringLiteral("x"));
  EXPECT_EQ(l.Joindre(QString()), QStringLiteral("bcw"));
  l.SetElement(0, QStringLiteral("B"));
  EXPECT_EQ(l.GetElement(0), QStringLiteral("B"));

  TypeListeString t{QStringLiteral("q"), QStringLiteral("r"), QStringLiteral("q"), QStringLiteral("q")};
  EXPECT_EQ(t.RetirerTout(QStringLiteral("q")), 3);
  EXPECT_EQ(Chaines(t), QStringList{QStringLiteral("r")});
  EXPECT_EQ(t.RetirerTout(QStringLiteral("q")), 0);
  t.AjouterListe(t);
  EXPECT_EQ(t.JoindreVirgule(), QStringLiteral("r, r"));
  t.AffecterTableau({QStringLiteral("s")});
  EXPECT_EQ(t.JoindreVirgule(), QStringLiteral("s"));
  EXPECT_EQ(TypeListeString().JoindreVirgule(), QString());
}

TEST(ListeString, CopieSurEcriture)
{
  TypeListeString a{QStringLiteral("un"), QStringLiteral("deux")};
  TypeListeString b = a;
  b.Ajouter(QStringLiteral("trois"));
  b.SetElement(0, QStringLiteral("UN"));
  EXPECT_EQ(a.JoindreVirgule(), QStringLiteral("un, deux"));
  EXPECT_EQ(b.JoindreVirgule(), QStringLiteral("UN, deux, trois"));
  EXPECT_TRUE(a.Different(b));

  TypeListeString c;
  c.Affecter(a);
  EXPECT_TRUE(c.Egal(a));
  c.Trier();
  c.Extraire(0);
  EXPECT_EQ(a.JoindreVirgule(), QStringLiteral("un, deux"));

  const TStringDynArray tableau = TableauChaines({QStringLiteral("x"), QStringLiteral("y")});
  TypeListeString d;
  d.AffecterTableauDynamique(tableau);
  d.Deplacer(0, 1);
  EXPECT_EQ(tableau[0], QStringLiteral("x"));
  EXPECT_EQ(d.JoindreVirgule(), QStringLiteral("y, x"));
  const TStringDynArray v = d.VersTableau();
  EXPECT_EQ(v.Length(), 2);

  auto it = a.IterateurFwd();
  a.Vider();
  EXPECT_EQ(a.Count(), 0);
  QStringList vus;
  while (it.ExisteSuivant()) vus << it.Suivant();
  EXPECT_EQ(vus, (QStringList{QStringLiteral("un"), QStringLiteral("deux")}));
}

TEST(ListeString, Tri)
{
  TypeListeString l{QStringLiteral("b"), QStringLiteral("a"), QStringLiteral("B"), QStringLiteral("é"),
                    QStringLiteral("ab")};
  l.Trier();
  // Ordinal: upper case before lower case, accents after ASCII.
  EXPECT_EQ(l.JoindreVirgule(), QStringLiteral("B, a, ab, b, é"));

  std::mt19937 alea(3);
  TypeListeString grande;
  QStringList reference;
  for (int i = 0; i < 1000; ++i) {
    const QString s = QString::number(alea() % 300);
    grande.Ajouter(s);
    reference << s;
  }
  grande.Trier([](const QString& a, const QString& b) { return a.toInt() - b.toInt(); });
  std::sort(reference.begin(), reference.end(),
            [](const QString& a, const QString& b) { return a.toInt() < b.toInt(); });
  EXPECT_EQ(Chaines(grande), reference);
}

TEST(ListeObjet, AjoutsEtRetraits)
{
  TObject a, b;
  TypeListeObjet l;
  EXPECT_EQ(l.Ajouter(&a), 0);
  EXPECT_EQ(l.Ajouter(&b), 1);
  l.AjouterTableau({&a, nullptr});
  const TypeListeObjet copie = l;
  EXPECT_EQ(l.RetirerTout(&a), 2);
  EXPECT_EQ(l.Count(), 2);
  EXPECT_EQ(l[0], &b);
  EXPECT_EQ(l[1], nullptr);
  EXPECT_EQ(copie.Count(), 4);
  auto it = copie.IterateurFwd();
  int n = 0;
  while (it.ExisteSuivant()) n += it.Suivant() == &a;
  EXPECT_EQ(n, 2);
  EXPECT_EQ(copie.VersTableau().Length(), 4);
  l.Vider();
  EXPECT_TRUE(l.EstVide());
  EXPECT_THROW(l.GetElement(0), ERangeError);
}

TEST(ListeString, TableauxOuverts)
{
  const TCardinalDynArray c = TableauCardinaux({3, 1, 2});
  EXPECT_EQ(std::vector<uint32_t>(c.begin(), c.end()), (std::vector<uint32_t>{3, 1, 2}));
  EXPECT_EQ(TableauCardinaux({}).Length(), 0);
}
