#pragma once
// The process's parameters as the program reads them: switches written "-" or "/" and a name, a value in the
// parameter that follows, and "--" ending what the program reads (what follows is for debugging).
#include "core/object/Singleton.h"
#include <QString>
#include <QStringList>
#include <cstdint>

namespace kol {

class TCmdLine : public TClasseNonInstanciable {
public:
  // The parameters before the first "--", the program excluded.
  static int32_t ParamCount();
  // Parameter i (0 is the program) up to ParamCount, else empty.
  static QString ParamStr(int32_t i);
  // Parameter i is exactly "-" or "/" followed by the switch (case counts).
  static bool IemeParametreEst(int32_t i, const QString& ASwitch);
  // At the first parameter that is the switch, the parameter after it (empty past the end) and True.
  static bool ValeurParam(const QString& ASwitch, QString& AValeur);
  // The parameters after "--".
  static QStringList ParamsDbg();
  // The process's parameters, the program first; given by a test or taken from the Qt application.
  static void DefinirParametres(const QStringList& AParametres);
  static QStringList Parametres();
};

} // namespace kol
