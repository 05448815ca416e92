#include "data/values/Times.h"
#include "core/object/Exception.h"
#include "core/object/Format.h"
#include "core/object/Sources.h"
#include "core/testing/Essais.h"
#include <gtest/gtest.h>
#include <cmath>
#include <limits>

using namespace kol;
using essai::ClasseEtMessage;

namespace {

constexpr int32_t Min32 = std::numeric_limits<int32_t>::min();
constexpr int32_t Max32 = std::numeric_limits<int32_t>::max();

std::string ErreurEntier(const char* texte)
{
  return std::string("EConvertError|'") + texte + "' n'est pas une valeur entière correcte";
}

} // namespace

TEST(Times, StrToInt)
{
  const struct {
    const char* Texte;
    int32_t Valeur;
  } bons[] = {{"0", 0},     {"  12", 12}, {"+7", 7},   {"-2147483648", Min32}, {"2147483647", Max32},
              {"$FF", 255}, {"0x10", 16}, {"x1f", 31}, {"$FFFFFFFF", -1},      {"-$10", -16},
              {"007", 7},   {"-0", 0}};
  for (const auto& c : bons) EXPECT_EQ(StrToInt(QString::fromUtf8(c.Texte)), c.Valeur) << c.Texte;

  const char* mauvais[] = {
      "",   " ", "-",   "+",   "12 ",        "2147483648", "-2147483649", "1e3",
      "0x", "$", "$1G", "1,5", "$100000000", "１２",       "\t1",         "99999999999999999999999"};
  for (const char* t : mauvais)
    EXPECT_EQ(ClasseEtMessage([&] { StrToInt(QString::fromUtf8(t)); }), ErreurEntier(t)) << t;
}

TEST(Times, MinutesEtCentiemes)
{
  const struct {
    int32_t Centiemes, Minutes;
  } versMinutes[] = {{-150, -90}, {150, 90}, {0, 0}, {1, 1}, {99, 59}, {100, 60}, {Min32, -1288490189}};
  for (const auto& c : versMinutes) EXPECT_EQ(TCustomTime::CentihourToMinute(c.Centiemes), c.Minutes) << c.Centiemes;

  const struct {
    int32_t Minutes, Centiemes;
  } versCentiemes[] = {{20, 33}, {1, 2}, {-90, -150}, {60, 100}, {59, 98}, {0, 0}};
  for (const auto& c : versCentiemes) EXPECT_EQ(TCustomTime::MinuteToCentihour(c.Minutes), c.Centiemes) << c.Minutes;
  // Beyond 32 bits the conversion is refused instead of wrapping.
  EXPECT_THROW(TCustomTime::MinuteToCentihour(Max32), ERangeError);

  // A whole number of minutes survives the trip through hundredths.
  for (int32_t m = -3000; m <= 3000; ++m)
    ASSERT_EQ(TCustomTime::CentihourToMinute(TCustomTime::MinuteToCentihour(m)), m);
}

TEST(Times, TextesEnMinutes)
{
  const struct {
    int32_t Minutes;
    const char* Texte;
  } ecrits[] = {{90, "1h30"}, {-5, "-0h05"}, {0, "0h00"}, {1440, "24h00"}, {Min32, "-35791394h08"}};
  for (const auto& c : ecrits) EXPECT_EQ(TCustomTime::MinuteToString(c.Minutes), QString::fromUtf8(c.Texte));

  const struct {
    const char* Texte;
    int32_t Minutes;
  } lus[] = {{"1h75", 135}, {"-2h00", -120}, {"45", 45}, {"h15", 15},    {"-h15", -15},
             {"1.30", 90},  {"5-3", -3},     {"--5", 5}, {" 1h 05", 65}, {"0h$10", 16}};
  for (const auto& c : lus) EXPECT_EQ(TCustomTime::StringToMinute(QString::fromUtf8(c.Texte)), c.Minutes) << c.Texte;

  // The integer conversion's error names the part it could not read.
  const struct {
    const char* Texte;
    const char* Partie;
  } refuses[] = {{"", ""},         {"2h", ""},     {"abc", "abc"},   {"1h30mn", "30mn"}, {"45 mn", "45 mn"},
                 {"1H30", "1H30"}, {"1h.5", ".5"}, {"8h30h", "30h"}, {"1,5", "1,5"}};
  for (const auto& c : refuses)
    EXPECT_EQ(ClasseEtMessage([&] { TCustomTime::StringToMinute(QString::fromUtf8(c.Texte)); }), ErreurEntier(c.Partie))
        << c.Texte;
  EXPECT_THROW(TCustomTime::StringToMinute(QStringLiteral("35791395h00")), ERangeError);

  for (int32_t m = -3000; m <= 3000; ++m) ASSERT_EQ(TCustomTime::StringToMinute(TCustomTime::MinuteToString(m)), m);
  EXPECT_EQ(TCustomTime::StringToMinute(TCustomTime::MinuteToString(Min32)), Min32);
}

TEST(Times, TextesEnCentiemes)
{
  const struct {
    int32_t Centiemes;
    bool Minimiser;
    const char* Texte;
  } ecrits[] = {{150, false, "1,50"}, {150, true, "1,5"}, {200, true, "2"},   {200, false, "2,00"},
                {105, true, "1,05"},  {110, true, "1,1"}, {5, false, "0,05"}, {-150, false, "-1,50"},
                {0, true, "0"},       {0, false, "0,00"}, {-7, true, "-0,07"}};
  for (const auto& c : ecrits)
    EXPECT_EQ(TCustomTime::CentihourToString(c.Centiemes, c.Minimiser), QString::fromUtf8(c.Texte)) << c.Texte;

  const struct {
    const char* Texte;
    int32_t Centiemes;
  } lus[] = {{"1,5", 105}, {"1,50", 150}, {",25", 25}, {"-1,50", -150}, {"150", 150}, {"1,555", 655}};
  for (const auto& c : lus) EXPECT_EQ(TCustomTime::StringToCentihour(QString::fromUtf8(c.Texte)), c.Centiemes);
  EXPECT_EQ(ClasseEtMessage([] { TCustomTime::StringToCentihour(QStringLiteral("1,")); }), ErreurEntier(""));
  EXPECT_EQ(ClasseEtMessage([] { TCustomTime::StringToCentihour(QStringLiteral("1.5")); }), ErreurEntier("1.5"));

  // The full form reads back; the minimised one does not always ("1,5" is 105 hundredths).
  for (int32_t c = -2000; c <= 2000; ++c)
    ASSERT_EQ(TCustomTime::StringToCentihour(TCustomTime::CentihourToString(c, false)), c);
  EXPECT_EQ(TCustomTime::StringToCentihour(TCustomTime::CentihourToString(150, true)), 105);
}

TEST(Times, HeureEnChaine)
{
  const struct {
    int32_t Centiemes;
    bool EnCentiemes, AvecSeparateur;
    const char* Separateur;
    const char* Texte;
  } cas[] = {{5, false, true, "", "0h03"},    {5, true, true, "", "0,05"},    {150, false, false, "", "130"},
             {150, false, true, ":", "1:30"}, {150, true, true, ":", "1,50"}, {-150, false, true, "", "-1h30"},
             {-5, true, true, "", "-0,05"},   {0, false, true, "", "0h00"},   {199, false, true, "", "1h59"},
             {-1, false, false, "", "-001"}};
  for (const auto& c : cas)
    EXPECT_EQ(TCustomTime::HeureEnChaine(c.Centiemes, c.EnCentiemes, c.AvecSeparateur, QString::fromUtf8(c.Separateur)),
              QString::fromUtf8(c.Texte))
        << c.Texte;
}

TEST(Times, HeuresSaisiesDansUnMasque)
{
  const struct {
    const char* Texte;
    bool Valide;
    const char* Repare;
  } cas[] = {{"8 h30", true, " 8h30"}, {"08h  ", true, "08h00"}, {"25h00", false, ""},    {"12h70", false, ""},
             {"12H30", true, "12H30"}, {"12:30", false, ""},     {"  h  ", false, ""},    {"  h30", true, " 0h30"},
             {"23h59", true, "23h59"}, {"24h00", false, ""},     {"1ah00", false, ""},    {"12h3x", false, ""},
             {"12h", false, ""},       {"", false, ""},          {"3 h 5", true, " 3h05"}};
  for (const auto& c : cas) {
    QString t = QString::fromUtf8(c.Texte);
    EXPECT_EQ(TCustomTime::ValideTime(t, QStringLiteral("h")), c.Valide) << c.Texte;
    if (c.Valide) {
      EXPECT_EQ(t, QString::fromUtf8(c.Repare)) << c.Texte;
    }
  }

  QString vide = QStringLiteral("  h  ");
  EXPECT_TRUE(TCustomTime::EmptyTime(vide));
  EXPECT_TRUE(vide.isEmpty());
  QString rien;
  EXPECT_TRUE(TCustomTime::EmptyTime(rien));
  QString plein = QStringLiteral("  h 5");
  EXPECT_FALSE(TCustomTime::EmptyTime(plein));
  EXPECT_EQ(plein, QStringLiteral("  h 5"));
}

TEST(Times, DatesEtMinutes)
{
  EXPECT_EQ(TCustomTime::EncoderHeures(24, 0).Valeur, 1.0);
  EXPECT_EQ(TCustomTime::EncoderHeures(-1, 0).Valeur, 1.0);
  EXPECT_DOUBLE_EQ(TCustomTime::EncoderHeures(8, 30).Valeur, 8.5 / 24);
  EXPECT_EQ(ClasseEtMessage([] { TCustomTime::EncoderHeures(8, 60); }), "EConvertError|Argument d'heure incorrect");
  EXPECT_EQ(TCustomTime::MinutesEnDateTime(510).Valeur, TCustomTime::EncoderHeures(8, 30).Valeur);
  EXPECT_EQ(TCustomTime::MinutesEnDateTime(1440).Valeur, 1.0);
  EXPECT_THROW(TCustomTime::MinutesEnDateTime(-5), EConvertError);

  const struct {
    double Date;
    int32_t Minutes;
  } cas[] = {{8.5 / 24, 510},    {45000.75, 1080},   {-1.25, 360},         {0, 0},
             {0.99999999, 1439}, {0.99999999999, 0}, {1439.0 / 1440, 1439}};
  for (const auto& c : cas) EXPECT_EQ(TCustomTime::DateTimeEnMinutes(TDateTime(c.Date)), c.Minutes) << c.Date;
  for (int32_t m = 0; m < 1440; ++m) ASSERT_EQ(TCustomTime::DateTimeEnMinutes(TCustomTime::MinutesEnDateTime(m)), m);
  EXPECT_THROW(TCustomTime::DateTimeEnMinutes(TDateTime(std::nan(""))), ERangeError);
  EXPECT_THROW(TCustomTime::DateTimeEnMinutes(TDateTime(9223372036854775808.0)), ERangeError);
}

TEST(Times, DateTimeExecution)
{
  DefinirSourceHorloge([] { return QDateTime(QDate(2024, 9, 2), QTime(8, 0)); });
  const TDateTime maintenant = Maintenant();
  EXPECT_EQ(TUtilitaireDate::DateTimeExecution(TDateTime(std::numeric_limits<double>::infinity())), maintenant);
  EXPECT_EQ(TUtilitaireDate::DateTimeExecution(TDateTime(-std::numeric_limits<double>::infinity())), maintenant);
  EXPECT_EQ(TUtilitaireDate::DateTimeExecution(TDateTime(45000.5)).Valeur, 45000.5);
  DefinirSourceHorloge({});
}

TEST(Times, SeparateurEtranger)
{
  EXPECT_EQ(ReglagesTimes().SeparateurHeure, QStringLiteral("h"));
  EXPECT_EQ(ReglagesTimes().SeparateurCentiemes, QStringLiteral(","));
  EXPECT_EQ(TCustomTime::SeparateurHeureEtranger(), QStringLiteral("."));

  // The hundredths separator is the program's decimal separator at start.
  FormatSettings().DecimalSeparator = u'.';
  InitialiserTimes();
  EXPECT_EQ(TCustomTime::CentihourToString(150, false), QStringLiteral("1.50"));
  EXPECT_EQ(TCustomTime::StringToCentihour(QStringLiteral("1.5")), 105);
  FormatSettings().DecimalSeparator = u',';
  InitialiserTimes();
  EXPECT_EQ(TCustomTime::CentihourToString(150, false), QStringLiteral("1,50"));
}
