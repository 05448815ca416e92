#pragma once
// The options layer over the library options: each field read and written by its dotted name, with the record's
// name and each field's description; and the debug logger that writes nothing.
#include <QString>
#include <QStringList>
#include <QVariant>

namespace kol {

class TOptionsWrapperLibrairies {
public:
  // "Options Librairies".
  static QString NomOptions();
  // The dotted names, in the record's order ("debug", "trace.actif", ... "assertions.asm_int_3" ...).
  static QStringList Champs();
  // Empty for a name that is not a field.
  static QString Description(const QString& AChamp);
  // The value of the process-wide options; invalid for a name that is not a field. The assertion mode reads as its
  // ordinal.
  static QVariant Lire(const QString& AChamp);
  // False, and nothing written, for an unknown name or a value that does not convert to the field's type (an
  // assertion mode outside its members, a negative or out-of-range number for an unsigned field).
  static bool Ecrire(const QString& AChamp, const QVariant& AValeur);
};

// A debug logger by tags and indentation.
class TLoggerDebug {
public:
  virtual ~TLoggerDebug() = default;
  virtual void Tracer(const QString& ATag, const QString& ATexte) = 0;
  virtual void Indenter() = 0;
  virtual void Desindenter() = 0;
};

// The logger of a program that traces nothing.
class TNilLogger : public TLoggerDebug {
public:
  void Tracer(const QString&, const QString&) override {}
  void Indenter() override {}
  void Desindenter() override {}
};

} // namespace kol
