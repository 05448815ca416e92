// The web settings' value texts: known answers of each kind, round trips, and bad texts falling back.
#include "data/values/HttpChaine.h"
#include "core/object/Exception.h"
#include "core/serial/Domaine.h"
#include "core/values/Calendrier.h"
#include <gtest/gtest.h>

namespace kol {

namespace {

TDateTime DateHttp(int32_t AAnnee, int32_t AMois, int32_t AJour, int32_t AH = 0, int32_t AM = 0, int32_t AS = 0)
{
  return TDateTime(TMethodesCalendrier::EncoderDate(AAnnee, AMois, AJour).Valeur +
                   (AH * 3600 + AM * 60 + AS) / 86400.0);
}

TEST(HttpChaine, DecodageInformationCoupeAuSeparateurEntier)
{
  struct Cas {
    QString Texte, Separateur, Morceau, Reste;
  };
  const Cas cas[] = {
      {"12/05/2011", "/", "12", "05/2011"},
      {"abc", "/", "abc", ""},
      {"a:b::c", "::", "a:b", "c"},
      {"a:b", "::", "a:b", ""},
      {"abc", "", "abc", ""},
      {"/x", "/", "", "x"},
  };
  for (const Cas& c : cas) {
    QString texte = c.Texte;
    EXPECT_EQ(_THttpChaine::DecodageInformation(texte, c.Separateur), c.Morceau) << c.Texte.toStdString();
    EXPECT_EQ(texte, c.Reste) << c.Texte.toStdString();
  }
}

TEST(HttpChaine, DecodeursConsommentLeMorceauMemeFaux)
{
  QString texte = QStringLiteral("-3;x");
  uint32_t cardinal = 7;
  EXPECT_FALSE(_THttpChaine::DecoderCardinal(texte, ";", cardinal));
  EXPECT_EQ(cardinal, 7u);
  EXPECT_EQ(texte, "x");
  int32_t entier = 9;
  EXPECT_FALSE(_THttpChaine::DecoderInteger(texte, ";", entier));
  EXPECT_EQ(entier, 9);
  EXPECT_TRUE(texte.isEmpty());
  texte = QStringLiteral("-3;99999999999;42");
  EXPECT_TRUE(_THttpChaine::DecoderInteger(texte, ";", entier));
  EXPECT_EQ(entier, -3);
  EXPECT_FALSE(_THttpChaine::DecoderInteger(texte, ";", entier)); // past 32 bits
  EXPECT_TRUE(_THttpChaine::DecoderCardinal(texte, ";", cardinal));
  EXPECT_EQ(cardinal, 42u);
}

TEST(HttpChaine, BooleensEtNombres)
{
  for (const char* vrai : {"1", "true", "True", "TRUE"}) EXPECT_TRUE(_THttpChaine::StringToBoolean(vrai)) << vrai;
  for (const char* faux : {"0", "yes", "", " 1", "truex"}) EXPECT_FALSE(_THttpChaine::StringToBoolean(faux)) << faux;
  EXPECT_EQ(_THttpChaine::BooleanToString(true), "true");
  EXPECT_EQ(_THttpChaine::BooleanToString(false), "false");

  EXPECT_EQ(_THttpChaine::IntegerToString(-5, 4), "00-5");
  EXPECT_EQ(_THttpChaine::CardinalToString(7, 0), "7");
  EXPECT_EQ(_THttpChaine::CardinalToString(123, 2), "123");
  EXPECT_EQ(_THttpChaine::CardinalToString(4000000000u, 0), "4000000000");

  struct Cas {
    const char* Texte;
    uint32_t Cardinal;
    int32_t Entier;
  };
  const Cas cas[] = {
      {"12", 12, 12},
      {"-3", 0, -3},
      {"abc", 0, 0},
      {"", 0, 0},
      {"4294967297", 1, 1},
      {"4294967295", 4294967295u, -1},
      {"99999999999999999999", 0, 0},
  };
  for (const Cas& c : cas) {
    EXPECT_EQ(_THttpChaine::StringToCardinal(c.Texte), c.Cardinal) << c.Texte;
    EXPECT_EQ(_THttpChaine::StringToInteger(c.Texte), c.Entier) << c.Texte;
  }

  EXPECT_EQ(_THttpChaine::DoubleToString(2.5), "2,5");
  EXPECT_EQ(_THttpChaine::DoubleToString(-1), "-1");
  EXPECT_EQ(_THttpChaine::StringToDouble("2.5"), 0);
  EXPECT_EQ(_THttpChaine::StringToDouble("2,5"), 2.5);
  EXPECT_EQ(_THttpChaine::StringToDouble("n'importe"), 0);
  EXPECT_EQ(_THttpChaine::StringToDouble("inf"), 0);
  for (double v : {0.1, 1234.5678, -7.25, 1e-7})
    EXPECT_DOUBLE_EQ(_THttpChaine::StringToDouble(_THttpChaine::DoubleToString(v)), v);
}

TEST(HttpChaine, CouleursStockeesBleuVertRouge)
{
  EXPECT_EQ(_THttpChaine::TColorToString(255), "#FF0000");
  EXPECT_EQ(_THttpChaine::StringToTColor("#FF0000"), 255);
  EXPECT_EQ(_THttpChaine::TColorToString(0xACA0FF), "#FFA0AC");
  for (int32_t c : {0, 0x123456, 0xFFFFFF, 0x00FF00})
    EXPECT_EQ(_THttpChaine::StringToTColor(_THttpChaine::TColorToString(c)), c);
  for (const char* mauvais : {"#GG0000", "#FF 000", "rouge"})
    EXPECT_THROW(_THttpChaine::StringToTColor(mauvais), EConvertError) << mauvais;
}

TEST(HttpChaine, EnsemblesDomainesEtChampsDeBits)
{
  TypeEnsembleHttp e;
  e.Inclure(1);
  e.Inclure(3);
  EXPECT_EQ(_THttpChaine::TypeEnsembleToString(e, 5), "10100");
  TypeEnsembleHttp lu;
  _THttpChaine::StringToTypeEnsemble("10100", 80, lu);
  EXPECT_EQ(lu, e);
  _THttpChaine::StringToTypeEnsemble("1111111", 3, lu); // cut at the count
  EXPECT_TRUE(lu.Contient(3));
  EXPECT_FALSE(lu.Contient(4));
  _THttpChaine::StringToTypeEnsemble(QString(100, u'1'), 100, lu); // nothing past element 87
  EXPECT_TRUE(lu.Contient(87));
  EXPECT_EQ(_THttpChaine::TypeEnsembleToString(lu, 100), QString(87, u'1') + QString(13, u'0'));
  e.Inclure(80);
  EXPECT_EQ(_THttpChaine::TypeEnsembleToString(e, 80).size(), 80);
  _THttpChaine::StringToTypeEnsemble(_THttpChaine::TypeEnsembleToString(e, 80), 80, lu);
  EXPECT_EQ(lu, e);

  EXPECT_EQ(_THttpChaine::TypeDomaineToString(TypeDomaine{}), QString(52, u'0'));
  TypeDomaine d = _THttpChaine::StringToTypeDomaine("101");
  EXPECT_EQ(d.NombreSemaines(), 2);
  EXPECT_TRUE(d.Contient(1) && d.Contient(3));
  d = _THttpChaine::StringToTypeDomaine(QString(60, u'1'));
  EXPECT_EQ(d.NombreSemaines(), 52);
  d.Exclure(10);
  EXPECT_EQ(_THttpChaine::StringToTypeDomaine(_THttpChaine::TypeDomaineToString(d)), d);
  EXPECT_EQ(_THttpChaine::StringCourteToTypeDomaine(_THttpChaine::TypeDomaineToStringCourte(d)), d);

  EXPECT_EQ(_THttpChaine::TypeChampsDeBitsToString({}), "");
  EXPECT_EQ(_THttpChaine::TypeChampsDeBitsToString({true, false, true}), "101");
}

TEST(HttpChaine, EnsemblesDEnumerationEnNombre)
{
  TFontStyles s{TFontStyle::fsBold, TFontStyle::fsUnderline};
  EXPECT_EQ(_THttpChaine::SetOfToString(&s, InfoTypeDe<TFontStyles>()), "5");
  int32_t pasUnEnsemble = 3;
  EXPECT_EQ(_THttpChaine::SetOfToString(&pasUnEnsemble, InfoTypeDe<int32_t>()), "");
}

TEST(HttpChaine, DatesAvecEtSansHeure)
{
  EXPECT_EQ(_THttpChaine::TDateTimeToString(DateHttp(2012, 3, 5), true), "05/03/2012");
  EXPECT_EQ(_THttpChaine::TDateTimeToString(DateHttp(2012, 3, 5, 8, 5, 9), true), "05/03/2012 08:05:09");
  EXPECT_EQ(_THttpChaine::TDateTimeToString(DateHttp(2012, 3, 5, 8, 5, 9), false), "05/03/2012");

  struct Cas {
    const char* Texte;
    bool AvecHeure;
    TDateTime Attendue;
  };
  const Cas cas[] = {
      {"5.3.2012 8:30", true, DateHttp(2012, 3, 5, 8, 30)},
      {"5.3.2012 8:30", false, DateHttp(2012, 3, 5)},
      {"05/03/2012 08:05:09", true, DateHttp(2012, 3, 5, 8, 5, 9)},
      {"31/02/2012", false, TDateTime{}},
      {"", true, TDateTime{}},
      {"5/3/12", false, DateHttp(12, 3, 5)},
      {"5/3/2012 25:00", true, TDateTime{}},
      {"x/y/z", true, TDateTime{}},
      {"5/3", false, TDateTime{}},
  };
  for (const Cas& c : cas)
    EXPECT_NEAR(_THttpChaine::StringToTDateTime(c.Texte, c.AvecHeure).Valeur, c.Attendue.Valeur, 1e-9) << c.Texte;
  // before the date origin too, the time of day reads back
  for (const char* texte : {"01/01/1850 10:00:00", "31/12/1000 00:00:01", "29/12/1899 23:59:59"})
    EXPECT_EQ(_THttpChaine::TDateTimeToString(_THttpChaine::StringToTDateTime(texte, true), true), QString(texte));
  const TDateTime d = DateHttp(2026, 12, 18, 23, 59, 58);
  EXPECT_NEAR(_THttpChaine::StringToTDateTime(_THttpChaine::TDateTimeToString(d, true), true).Valeur, d.Valeur, 1e-9);
}

TEST(HttpChaine, AlignementsEtStyles)
{
  for (TAlignment a : {TAlignment::taLeftJustify, TAlignment::taRightJustify, TAlignment::taCenter})
    EXPECT_EQ(_THttpChaine::StringToTAlignment(_THttpChaine::TAlignmentToString(a)), a);
  EXPECT_EQ(_THttpChaine::StringToTAlignment("tacenter"), TAlignment::taLeftJustify);

  const TFontStyles grasSouligne{TFontStyle::fsBold, TFontStyle::fsUnderline};
  EXPECT_EQ(_THttpChaine::TFontStylesToString(grasSouligne), "fsBoldfsUnderline");
  EXPECT_EQ(_THttpChaine::StringToTFontStyles("fsBoldfsUnderline"), grasSouligne);
  EXPECT_EQ(_THttpChaine::TFontStylesToString({}), "");
  EXPECT_EQ(_THttpChaine::StringToTFontStyles("xfsItalicx fsbold"), TFontStyles{TFontStyle::fsItalic});
}

TEST(HttpChaine, FormaterNombreAuSeparateurDuPoste)
{
  EXPECT_EQ(_THttpChaine::FormaterNombre("1.5 et 2,25"), "1,5 et 2,25");
}

} // namespace

} // namespace kol
