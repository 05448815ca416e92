#pragma once
// Times and durations as minutes, hundredths of an hour (centihours: 150 is an hour and a half) and date-times, their
// texts (8h30, 8,50), the five-character times typed in masked fields (08h30), and the time at which an action runs.
#include "core/object/DateTime.h"
#include <QString>
#include <cstdint>

namespace kol {

// The unit's text settings, set once at start (InitialiserTimes).
struct TReglagesTimes {
  QString SeparateurHeure = QStringLiteral("h");
  // The program's decimal separator at start.
  QString SeparateurCentiemes = QStringLiteral(",");
  QString UniteMinutes = QStringLiteral("mn");
  QString UniteSecondes = QStringLiteral("s");
};
const TReglagesTimes& ReglagesTimes();
void InitialiserTimes();

// The platform's integer conversion: blanks before, a sign, decimal digits or hexadecimal after "$" or "0x", nothing
// after; EConvertError "'%s' n'est pas une valeur entière correcte" for anything else or a value outside 32 bits.
int32_t StrToInt(const QString& texte);

// Results beyond 32 bits raise ERangeError; texts that are not numbers raise StrToInt's error.
class TCustomTime {
public:
  // "." when the hour separator is "h", else "h".
  static QString SeparateurHeureEtranger();

  static int32_t CentihourToMinute(int32_t centiemes);
  static int32_t MinuteToCentihour(int32_t minutes);
  // 90 gives 1h30, -5 gives -0h05.
  static QString MinuteToString(int32_t minutes);
  // Everything after a first "-" is read and negated; "1h75" is 135 minutes, "h15" and "15" are 15.
  static int32_t StringToMinute(const QString& texte);
  // 150 gives 1,50, or 1,5 minimised; 200 minimised gives 2.
  static QString CentihourToString(int32_t centiemes, bool minimiser);
  // What follows the separator is a whole number of hundredths, whatever its digits: "1,5" is 105.
  static int32_t StringToCentihour(const QString& texte);
  // Hours, then the separator, then two digits of hundredths (enCentiemes) or of minutes.
  static QString HeureEnChaine(int32_t centiemes, bool enCentiemes, bool avecSeparateur, const QString& separateur);

  // Checks and repairs a masked time "HHxMM" (x the abbreviation, compared without case); a text shorter than five
  // characters is refused.
  static bool ValideTime(QString& texte, const QString& abreviation);
  // True, and the text emptied, when its two hour and two minute positions are blank (or missing).
  static bool EmptyTime(QString& texte);

  // The time of day; 1.0 (a whole day) when the hours, taken on 16 bits, exceed 23. Minutes taken on 16 bits above 59
  // raise EConvertError.
  static TDateTime EncoderHeures(int32_t heures, int32_t minutes);
  static int32_t DateTimeEnMinutes(TDateTime t);
  static TDateTime MinutesEnDateTime(int32_t minutes);
};

class TUtilitaireDate {
public:
  // t, or now when t is infinite.
  static TDateTime DateTimeExecution(TDateTime t);
};

} // namespace kol
