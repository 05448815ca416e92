#include "core/object/Exception.h"
#include "core/object/Format.h"
#include <gtest/gtest.h>

using namespace kol;

TEST(Format, Patterns)
{
  struct Cas {
    QString motif;
    std::vector<TVarRec> args;
    QString attendu;
  };
  const Cas cas[] = {
      {"%0:s et %1:s", {QString("a"), QString("b")}, "a et b"},
      {"%1:s puis %0:s puis %s", {QString("a"), QString("b")}, "b puis a puis b"},
      {"%d", {-42}, "-42"},
      {"%5d|", {42}, "   42|"},
      {"%-5d|", {42}, "42   |"},
      {"%.3d", {-5}, "-005"},
      {"%.8x", {255}, "000000FF"},
      {"%x", {-1}, "FFFFFFFF"},
      {"%u", {-1}, "4294967295"},
      {"%s", {QString("texte")}, "texte"},
      {"%.2s", {QString("texte")}, "te"},
      {"%*d", {4, 7}, "   7"},
      {"100%%", {}, "100%"},
      {"%.2f", {2.675L}, "2,68"},
      {"%.2f", {0.125}, "0,13"},
      {"%f", {-2.5}, "-2,50"},
      {"%n", {1234567.891}, QString("1") + QChar(0xA0) + "234" + QChar(0xA0) + "567,89"},
      {"%e", {1234.5}, "1,23450000000000E+003"},
      {"%g", {0.5}, "0,5"},
      {"%g", {1e20}, "1E20"},
      {"%2d:%.2d", {9, 5}, " 9:05"},
  };
  for (const Cas& c : cas)
    EXPECT_EQ(Format(c.motif, c.args.data(), int(c.args.size())), c.attendu) << c.motif.toStdString();
}

TEST(Format, BadPatternsRaise)
{
  EXPECT_THROW(Format("%d", {QString("x")}), EConvertError);
  EXPECT_THROW(Format("%s", {}), EConvertError);
  EXPECT_THROW(Format("%", {}), EConvertError);
  EXPECT_THROW(Format("%q", {1}), EConvertError);
  try {
    Format("%d", {1.5});
  } catch (const EConvertError& e) {
    EXPECT_EQ(e.Message(), "Le format '%d' est incorrect ou incompatible avec l'argument");
  }
}

TEST(Format, FloatToStr)
{
  EXPECT_EQ(FloatToStr(0.1), "0,1");
  EXPECT_EQ(FloatToStr(12.0), "12");
  EXPECT_EQ(FloatToStr(-1.25), "-1,25");
  EXPECT_EQ(FloatToStr(1.0 / 3), "0,333333333333333");
}
