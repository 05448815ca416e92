#include "core/serial/Duree.h"
#include "core/serial/InfosChamps.h"
#include <gtest/gtest.h>
#include <cmath>

namespace kol {
namespace {

TypeDuree Minutes(double n)
{
  return TypeDuree::De(1440, n);
}

const QString Generale = QStringLiteral("Impossible de convertir en durée la chaîne \"%1\".");
QString General(const QString& texte)
{
  return QString(Generale).replace(QLatin1String("%1"), texte);
}

struct CasLecture {
  const char* texte;
  double minutes;         // expected when no error
  const char16_t* detail; // nullptr: success; u"": the general message alone
};

void VerifierLecture(const TCustomFormateurDuree& f, const CasLecture& c)
{
  SCOPED_TRACE(c.texte);
  const QString texte = QString::fromUtf8(c.texte);
  TypeDuree d;
  TErreurDuree e = f.TryChaineEnDuree(texte, d);
  if (!c.detail) {
    ASSERT_FALSE(e) << e->Message().toStdString();
    EXPECT_EQ(TypeDuree::Comparer(d, Minutes(c.minutes)), 0) << d.EnUnites(1440);
    return;
  }
  ASSERT_TRUE(e);
  const QString detail = QString::fromUtf16(c.detail);
  EXPECT_EQ(e->Message(), detail.isEmpty() ? General(texte) : General(texte) + u' ' + detail);
  EXPECT_TRUE(d.EstNan());
}

TEST(FormateurDuree, LectureHeuresEtMinutes)
{
  const TFormateurDureeEnHeuresEtMinutes f(QStringLiteral("h"), QStringLiteral(" "), QStringLiteral("mn"));
  const CasLecture cas[] = {
      {"2h30", 150, nullptr},
      {"45", 45, nullptr},
      {"2h", 120, nullptr},
      {"-1h15", -75, nullptr},
      {"2 H 05", 125, nullptr},
      {"20mn", 20, nullptr},
      {"(1h30)", 90, nullptr},
      {" ( -0h01 ) ", -1, nullptr},
      {"1 234h00", 1234 * 60, nullptr},
      {"1h75", 0, u"Nombre de minutes incorrect \"75\"."},
      {"30mn2h", 0, u""},
      {"1h2h", 0, u""},
      {"2m", 0, u"Unité inconnue \"m\", les unités connues sont \"h\" et \"mn\"."},
      {"2x", 0, u""},
      {"", 0, u""},
      {"-", 0, u""},
      {"1h1 5", 0, u"Caractère inattendu \" \" après \"1h1\"."},
      {"(1h)30", 0, u"Caractère inattendu \")\" après \"(1h\"."},
      {"99999999999h", 0, u""},
  };
  for (const CasLecture& c : cas) VerifierLecture(f, c);

  const TFormateurDureeEnHeuresEtMinutes sansMinutes(QStringLiteral(":"), QString(), QString());
  VerifierLecture(sansMinutes, {"12:30", 750, nullptr});
  VerifierLecture(sansMinutes, {"1::30", 0, u"Séparateur horaire inconnu \"::\" au lieu de \":\"."});
}

TEST(FormateurDuree, LectureHeuresMinutesEtSecondes)
{
  const TFormateurDureeEnHeuresEtMinutesEtSecondes f(QStringLiteral("h"), QStringLiteral(" "), QStringLiteral("s"),
                                                     QStringLiteral("mn"));
  const CasLecture cas[] = {
      {"1h02mn03s", (3600 + 120 + 3) / 60.0, nullptr},
      {"1h 02mn 03", (3600 + 120 + 3) / 60.0, nullptr},
      {"45", 0.75, nullptr},
      {"90", 0, u"Nombre de secondes incorrect \"90\"."},
      {"2mn75s", 0, u"Nombre de secondes incorrect \"75\"."},
      {"61mn", 0, u"Nombre de minutes incorrect \"61\"."},
      {"3s2mn", 0, u""},
      {"3mn1h", 0, u""},
      {"2hs", 0, u"Unité inconnue \"hs\", les unités connues sont \"h\", \"mn\" et \"s\"."},
  };
  for (const CasLecture& c : cas) VerifierLecture(f, c);
}

TEST(FormateurDuree, Ecriture)
{
  const TFormateurDureeEnHeuresEtMinutes hm(QStringLiteral("h"), QStringLiteral(" "), QString());
  const TFormateurDureeEnHeuresEtMinutesEtSecondes hms(QStringLiteral("h"), QStringLiteral(" "), QStringLiteral("s"),
                                                       QStringLiteral("mn"));
  const TFormateurDureeEnNombreDecimalDHeures dec;
  const TFormateurDureeEnHeuresEtCentiemes cent;
  const TFormateurDureePourDebogage deb;
  const double nan = std::nan(""), inf = INFINITY;
  struct Cas {
    const TCustomFormateurDuree* f;
    TypeDuree d;
    const char* attendu;
  };
  const Cas cas[] = {
      {&hm, Minutes(65), "1h05"},
      {&hm, Minutes(1234 * 60), "1 234h00"},
      {&hm, Minutes(-90), "- 1h30"},
      {&hm, Minutes(0.4), "0h00"},
      {&hm, {nan}, ""},
      {&hm, {inf}, ""},
      {&hms, TypeDuree::De(86400, 3723), "1h 02mn 03s"},
      {&hms, TypeDuree::De(86400, -59), "- 0h 00mn 59s"},
      {&dec, Minutes(90), "1,50"},
      {&dec, Minutes(80), "1,33"},
      {&dec, {-inf}, ""},
      {&cent, Minutes(80), "1,33"},
      {&cent, Minutes(1), "0,02"},
      {&cent, Minutes(3), "0,05"},
      {&cent, Minutes(-2), "-0,03"},
      {&deb, {1.5}, "1.5 soit 1 jour 12 heures"},
      {&deb, {0.75}, "0.75 soit 18 heures"},
      {&deb, {-0.5}, "-0.5 soit-  12 heures"},
      {&deb, {nan}, "NAN"},
      {&deb, {inf}, "+ infini"},
      {&deb, {-inf}, "- infini"},
      {&deb, {1e-15}, "0"},
  };
  for (const Cas& c : cas) EXPECT_EQ(c.f->DureeEnChaine(c.d), QString::fromUtf8(c.attendu)) << c.attendu;
}

TEST(FormateurDuree, LectureDecimaleEtCentiemes)
{
  const TFormateurDureeEnNombreDecimalDHeures dec;
  const TFormateurDureeEnHeuresEtCentiemes cent;
  const TFormateurDureePourDebogage deb;
  VerifierLecture(dec, {"1,5", 90, nullptr});
  VerifierLecture(dec, {" -0,25 ", -15, nullptr});
  VerifierLecture(dec, {"1.5", 0, u""});
  VerifierLecture(dec, {"1h", 0, u""});
  VerifierLecture(cent, {"1,33", 80, nullptr});
  VerifierLecture(cent, {"0,05", 3, nullptr});
  VerifierLecture(cent, {"abc", 0, u""});
  VerifierLecture(deb, {"0.75 soit 18 heures", 0.75 * 1440, nullptr});
  VerifierLecture(deb, {"0,75", 0, u""});
  TypeDuree d;
  EXPECT_FALSE(deb.TryChaineEnDuree(QStringLiteral("- infini"), d));
  EXPECT_TRUE(d.EstInfinie() && d.FValeur < 0);
  EXPECT_FALSE(deb.TryChaineEnDuree(QStringLiteral("NAN"), d));
  EXPECT_TRUE(d.EstNan());
}

TEST(FormateurDuree, ChaineEnDureeEtDefaut)
{
  const TFormateurDureeEnHeuresEtMinutes f(QStringLiteral("h"), QStringLiteral(" "), QStringLiteral("mn"));
  EXPECT_EQ(f.ChaineEnDuree(QStringLiteral("1h")), Minutes(60));
  EXPECT_EQ(f.ChaineEnDureeDef(QStringLiteral("zz"), Minutes(7)), Minutes(7));
  try {
    f.ChaineEnDuree(QStringLiteral("1h75"));
    FAIL();
  } catch (const EResultat& e) {
    EXPECT_TRUE(Supports<IErreur>(IPtr<IExceptionAvecResultat>(const_cast<EResultat*>(&e))->GetResultat()));
    EXPECT_EQ(e.Message(), General(QStringLiteral("1h75")) + QStringLiteral(" Nombre de minutes incorrect \"75\"."));
  }
}

// Whole minutes and hundredths of an hour correspond exactly, both ways.
TEST(TypeDuree, MinutesEtCentiemes)
{
  const std::pair<int, int> cas[] = {{0, 0}, {1, 2}, {2, 3}, {3, 5}, {6, 10}, {30, 50}, {60, 100}, {80, 133}, {-1, -2}};
  for (auto [minutes, centiemes] : cas) {
    SCOPED_TRACE(minutes);
    EXPECT_EQ(Minutes(minutes).EnCentiemes(), centiemes);
    EXPECT_EQ(TypeDuree::De(2400, centiemes).ConvertirCentiemesEnMinutes().DureeEnEntierArrondi(1440), minutes);
  }
  for (int m = -600; m <= 600; ++m) {
    const TypeDuree retour = Minutes(m).ConvertirMinutesEnCentiemes().ConvertirCentiemesEnMinutes();
    ASSERT_EQ(TypeDuree::Comparer(retour, Minutes(m)), 0) << m;
  }
  EXPECT_TRUE(TypeDuree::Nan().ConvertirMinutesEnCentiemes().EstNan());
  const TypeDuree enorme{1e9};
  EXPECT_EQ(enorme.ConvertirMinutesEnCentiemes().FValeur, 1e9);
}

TEST(TypeDuree, Operations)
{
  EXPECT_EQ(Minutes(90).EnUnites(24), 1.5);
  EXPECT_EQ(Minutes(89.5).DureeEnEntierArrondi(1440), 90);
  EXPECT_TRUE(Minutes(60) == 1.0 / 24);
  EXPECT_TRUE(Minutes(60) + Minutes(30) == Minutes(90));
  EXPECT_TRUE(Minutes(30) < Minutes(31));
  EXPECT_TRUE(-Minutes(30) == Minutes(-30));
  EXPECT_TRUE(2.0 * Minutes(30) == Minutes(60));
  EXPECT_TRUE(Minutes(60) / 4 == Minutes(15));
  EXPECT_EQ(TypeDuree::Rapport(Minutes(90), Minutes(60)), 1.5);
  EXPECT_EQ(TypeDuree::DivisionEntiere(Minutes(90), Minutes(60)), 1);
  EXPECT_EQ(TypeDuree::DivisionEntiere(Minutes(90), Minutes(0)), 2147483647);
  TypeDuree a = Minutes(10);
  TypeDuree::Ajouter(a, Minutes(5));
  EXPECT_TRUE(a == Minutes(15));
  // Within the comparers' tolerance.
  EXPECT_EQ(TypeDuree::Comparer({1.0}, {1.0 + 1e-13}), 0);
  EXPECT_EQ(TypeDuree::Comparer({1.0}, {1.0 + 1e-9}), -1);
}

struct TypeCours {
  int32_t Numero = 0;
  TypeDuree Duree;
};
KOL_DECRIRE_ENREGISTREMENT(TypeCours, (Numero)(Duree))

TEST(TypeDuree, ComparateurDeclare)
{
  const TInfoChamp* c = TInfosChamps::De<TypeCours>().GetInfoChamp(QStringLiteral("Duree"));
  ASSERT_NE(c, nullptr);
  EXPECT_EQ(c->FComparateur, &TComparerDuree::ComparerDurees);
  EXPECT_EQ(c->FOffset, 8);
  ASSERT_NE(TInfosChamps::De<TypeCours>().GetInfoChamp(QStringLiteral("Duree.FValeur")), nullptr);
  const TypeDuree nan1 = TypeDuree::Nan(), un{1.0}, presque{1.0 + 1e-13};
  EXPECT_EQ(TComparerDuree::ComparerDurees(&nan1, &nan1), 0);
  EXPECT_EQ(TComparerDuree::ComparerDurees(&un, &presque), 0);
}

} // namespace
} // namespace kol
