#include "data/tables/TableBri_Departement.h"
#include <gtest/gtest.h>

namespace kol {
namespace {

TEST(Departement, NormaliserCodeDepartement)
{
  const struct {
    const char16_t* code;
    const char16_t* attendu;
  } cas[] = {
      {u"", u""},       {u" 1 ", u"001"},   {u"\t7\r\n", u"007"}, {u"75", u"075"}, {u"075", u"075"},
      {u"974", u"974"}, {u"2a", u"2A"},     {u" 2b", u"2B"},      {u"-1", u"0-1"}, {u"+5", u"0+5"},
      {u"   ", u""},    {u"1234", u"1234"}, {u"9a", u"9A"},       {u"é1", u"É1"},
  };
  for (const auto& c : cas)
    EXPECT_EQ(TXiDepartement::NormaliserCodeDepartement(QString::fromUtf16(c.code)), QString::fromUtf16(c.attendu))
        << QString::fromUtf16(c.code).toStdString();
}

TEST(Departement, RecherchesParCode)
{
  TXiDepartement t;
  TypeDepartement d;
  d.Code = "069";
  d.Libelle = "Rhône";
  const uint32_t rhone = t.CreerArticle(d);
  d.Code = "2A";
  d.Libelle = "Corse-du-Sud";
  const uint32_t corse = t.CreerArticle(d);
  EXPECT_THROW(t.CreerArticle(d), EExceptionCreationImpossible) << "the code is unique";
  EXPECT_EQ(t.NumeroParCode("069"), rhone);
  EXPECT_EQ(t.NumeroParCode("69"), 0u);
  EXPECT_EQ(t.NumeroParCodeNormalise(" 69 "), rhone);
  EXPECT_EQ(t.NumeroParCodeNormalise("2a"), corse);
  EXPECT_EQ(t.NumeroParCodeNormalise(""), 0u);
  EXPECT_EQ(t.CodeDuDepartement(corse), "2A");
  EXPECT_EQ(t.CodeDuDepartement(0), "");
  t.SupprimerArticle(corse);
  EXPECT_EQ(t.CodeDuDepartement(corse), "");
}

} // namespace
} // namespace kol
