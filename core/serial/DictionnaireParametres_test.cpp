#include "core/serial/DictionnaireParametres.h"
#include "core/serial/Parametres.h"
#include "core/serial/ExceptionsReseau.h"
#include <gtest/gtest.h>

namespace kol {
namespace {

template <class P>
IPtr<ICustomParametre> Parametre(const char* nom, const typename P::TValeur& v)
{
  return IPtr<ICustomParametre>(P::Creer(QString::fromLatin1(nom), v));
}

class DictionnaireParametres : public testing::Test {
protected:
  void SetUp() override
  {
    TypeDomaine semaines;
    semaines.InclureIntervalle(1, 3);
    d.Add(QStringLiteral("Actif"), Parametre<TParametreBooleen>("Actif", true));
    d.Add(QStringLiteral("Nombre"), Parametre<TParametreInteger>("Nombre", -7));
    d.Add(QStringLiteral("Masque"), Parametre<TParametreCardinal>("Masque", 0xFFFFFFFFu));
    d.Add(QStringLiteral("Nom"), Parametre<TParametreString>("Nom", QStringLiteral("Lycée")));
    d.Add(QStringLiteral("Taux"), Parametre<TParametreReal>("Taux", 0.25));
    d.Add(QStringLiteral("Date"), Parametre<TParametreDateTime>("Date", TDateTime(41155)));
    d.Add(QStringLiteral("Grand"), Parametre<TParametreInt64>("Grand", int64_t(1) << 40));
    d.Add(QStringLiteral("Semaines"), Parametre<TParametreDomaine>("Semaines", semaines));
  }
  TDictionnaireParametres d;
};

TEST_F(DictionnaireParametres, LectureParType)
{
  EXPECT_TRUE(d.GetBoolean(QStringLiteral("Actif")));
  EXPECT_EQ(d.GetInteger(QStringLiteral("Nombre")), -7);
  EXPECT_EQ(d.GetCardinal(QStringLiteral("Masque")), 0xFFFFFFFFu);
  EXPECT_EQ(d.GetChaine(QStringLiteral("Nom")), QStringLiteral("Lycée"));
  EXPECT_EQ(d.GetReal(QStringLiteral("Taux")), 0.25);
  EXPECT_EQ(d.GetDateTime(QStringLiteral("Date")), TDateTime(41155));
  EXPECT_EQ(d.GetInt64(QStringLiteral("Grand")), int64_t(1) << 40);
  EXPECT_EQ(d.GetDomaine(QStringLiteral("Semaines")).EnChaine(), QStringLiteral("[1..3]"));
  EXPECT_TRUE(d.GetParametre(QStringLiteral("Nom")));
  EXPECT_FALSE(d.GetParametre(QStringLiteral("Absent")));
}

TEST_F(DictionnaireParametres, NomAbsent)
{
  int32_t v = 42;
  EXPECT_FALSE(d.TryGetInteger(QStringLiteral("Absent"), v));
  EXPECT_EQ(v, 42);
  // Names differ by case: another parameter.
  EXPECT_FALSE(d.TryGetInteger(QStringLiteral("nombre"), v));
  try {
    d.GetInteger(QStringLiteral("Absent"));
    FAIL() << "no exception";
  } catch (EExceptionLectureFichier& e) {
    EXPECT_EQ(e.Message(), QStringLiteral("Nom de paramètres inconnu"));
    EXPECT_TRUE(e.GetResultat()->EstErreur());
  }
}

TEST_F(DictionnaireParametres, MauvaisType)
{
  int32_t v = 0;
  QString s;
  TypeDomaine dom;
  const auto transtypage = [](auto&& appel) {
    try {
      appel();
      return QString();
    } catch (const EInvalidCast& e) {
      return e.Message();
    }
  };
  const QString attendu = QStringLiteral("Transtypage de classe incorrect");
  EXPECT_EQ(transtypage([&] { d.TryGetInteger(QStringLiteral("Nom"), v); }), attendu);
  EXPECT_EQ(transtypage([&] { d.GetChaine(QStringLiteral("Nombre")); }), attendu);
  EXPECT_EQ(transtypage([&] { d.TryGetDomaine(QStringLiteral("Grand"), dom); }), attendu);
  // A cardinal is no integer, even when its value would fit.
  EXPECT_EQ(transtypage([&] { d.GetInteger(QStringLiteral("Masque")); }), attendu);
  // A name registered without a parameter reads as a wrong class rather than crashing.
  d.AddOrSetValue(QStringLiteral("Vide"), {});
  EXPECT_EQ(transtypage([&] { d.TryGetChaine(QStringLiteral("Vide"), s); }), attendu);
}

TEST_F(DictionnaireParametres, OperationsDuDictionnaire)
{
  EXPECT_THROW(d.Add(QStringLiteral("Nom"), Parametre<TParametreString>("Nom", QStringLiteral("x"))), EListError);
  d.AddOrSetValue(QStringLiteral("Nom"), Parametre<TParametreString>("Nom", QStringLiteral("Collège")));
  EXPECT_EQ(d.GetChaine(QStringLiteral("Nom")), QStringLiteral("Collège"));
  d.Remove(QStringLiteral("Actif"));
  EXPECT_FALSE(d.ContainsKey(QStringLiteral("Actif")));
  // The entries after the removed one are still found.
  EXPECT_EQ(d.GetInteger(QStringLiteral("Nombre")), -7);
  EXPECT_EQ(d.GetDomaine(QStringLiteral("Semaines")).NombreSemaines(), 3);
  EXPECT_EQ(d.Count(), 7);
  EXPECT_EQ(d.Entrees().front().first, QStringLiteral("Nombre"));
  d.Clear();
  EXPECT_EQ(d.Count(), 0);
}

} // namespace
} // namespace kol
