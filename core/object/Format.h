#pragma once
// The system's Format routine: "%[index:][-][width][.precision]type", types d u e f g n m p s x, "*" for a value
// taken from the arguments, "%%" for a percent sign. Reals use the program-wide number settings.
#include <QChar>
#include <QString>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <variant>

namespace kol {

// Program-wide number and date settings (the original's French settings by default).
struct TFormatSettings {
  QChar DecimalSeparator = u',';
  QChar ThousandSeparator = QChar(0x00A0);
  QChar DateSeparator = u'/';
  QChar TimeSeparator = u':';
  QString ShortDateFormat = QStringLiteral("dd/MM/yyyy");
  QString LongTimeFormat = QStringLiteral("hh:mm:ss");
  QString CurrencyString = QStringLiteral("€");
  int CurrencyDecimals = 2;
};
TFormatSettings& FormatSettings();

// One argument of Format.
class TVarRec {
public:
  using Valeur = std::variant<int64_t, long double, QString, QChar, const void*, bool>;
  TVarRec(int v) : m_v(int64_t(v)) {}
  TVarRec(unsigned v) : m_v(int64_t(v)) {}
  TVarRec(long v) : m_v(int64_t(v)) {}
  TVarRec(unsigned long v) : m_v(int64_t(v)) {}
  TVarRec(long long v) : m_v(int64_t(v)) {}
  TVarRec(unsigned long long v) : m_v(int64_t(v)) {}
  TVarRec(short v) : m_v(int64_t(v)) {}
  TVarRec(unsigned short v) : m_v(int64_t(v)) {}
  TVarRec(signed char v) : m_v(int64_t(v)) {}
  TVarRec(unsigned char v) : m_v(int64_t(v)) {}
  TVarRec(float v) : m_v((long double)v) {}
  TVarRec(double v) : m_v((long double)v) {}
  TVarRec(long double v) : m_v(v) {}
  TVarRec(const QString& v) : m_v(v) {}
  TVarRec(const char* v) : m_v(QString::fromUtf8(v)) {}
  TVarRec(const char16_t* v) : m_v(QString::fromUtf16(v)) {}
  TVarRec(const std::string& v) : m_v(QString::fromStdString(v)) {}
  TVarRec(QChar v) : m_v(v) {}
  TVarRec(char16_t v) : m_v(QChar(v)) {}
  TVarRec(bool v) : m_v(v) {}
  TVarRec(const void* v) : m_v(v) {}
  const Valeur& valeur() const { return m_v; }

private:
  Valeur m_v;
};

// Raises EConvertError "Format '%s' incorrect ou incompatible avec l'argument" on a bad pattern or argument.
QString Format(const QString& motif, std::initializer_list<TVarRec> args = {});
QString Format(const QString& motif, const TVarRec* args, int nombre);
// A declared message in the current language, formatted with its arguments (a message without arguments is
// ChargerChaineRessource alone).
struct TChaineRessource;
QString Format(const TChaineRessource& message, std::initializer_list<TVarRec> args);

// Decimal digits of a real as the original produced them: at most 18 significant digits, rounded half away from zero.
struct TDecimal {
  bool Negatif = false;
  bool Special = false; // NaN or infinite: Chiffres holds "NAN", "INF" or "-INF"
  std::string Chiffres; // significant digits, no leading zero ("" for zero)
  int Exposant = 0;     // value = 0.Chiffres * 10^Exposant
};
TDecimal VersDecimal(long double v, int chiffresSignificatifs = 18);
// Rounds to a number of digits after the decimal point.
TDecimal ArrondirDecimal(TDecimal d, int decimales);

// Fixed notation with 'decimales' decimals, optionally with thousands separators.
QString FormaterFixe(long double v, int decimales, bool milliers = false);
// General notation with 'precision' significant digits (FloatToStr is precision 15).
QString FormaterGeneral(long double v, int precision = 15);
// Scientific notation "d,ddd E+ddd" with 'precision' significant digits and at least 'chiffresExposant' exponent
// digits.
QString FormaterScientifique(long double v, int precision, int chiffresExposant = 3);
QString FloatToStr(long double v);

} // namespace kol
