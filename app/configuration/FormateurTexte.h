#pragma once
// Formatters that write every value as text (the HTML journal is written through one). Reading needs a token reader,
// which these two do not give: their reads fail; the conversions of a token back to a value are theirs.
#include "core/object/Exception.h"
#include "core/serial/Description.h"
#include "core/serial/Formatter.h"
#include <QString>

namespace kol {

KOL_RS_DECLARER(FormateurTexte_RS_PasUneValeurBooleenne_S);
KOL_RS_DECLARER(FormateurTexte_RS_DebordementEntier);
KOL_RS_DECLARER(FormateurTexte_RS_MauvaisFormat);
KOL_RS_DECLARER(FormateurTexte_RS_NombreDeCaracteres_S);

class TCustomFormateurTexte : public TCustomFormatter {
  KOL_CLASSE(TCustomFormateurTexte, TCustomFormatter)
  // On the given stream (not owned) or, without one, an in-memory stream of its own.
  TCustomFormateurTexte(QIODevice* flux, TEncodage encodage = TEncodage::UTF8, bool leverExceptions = true);

  using TCustomFormatter::Read;
  using TCustomFormatter::Write;

  // Written before the first text when the stream is at its start.
  QString Preambule;

  int32_t Write(bool v) override;
  int32_t Read(bool& v) override;
  int32_t Write(QChar v) override;
  int32_t Read(QChar& v) override;
  int32_t Write(int8_t v) override;
  int32_t Read(int8_t& v) override;
  int32_t Write(int16_t v) override;
  int32_t Read(int16_t& v) override;
  int32_t Write(int32_t v) override;
  int32_t Read(int32_t& v) override;
  int32_t Write(int64_t v) override;
  int32_t Read(int64_t& v) override;
  int32_t Write(uint8_t v) override;
  int32_t Read(uint8_t& v) override;
  int32_t Write(uint16_t v) override;
  int32_t Read(uint16_t& v) override;
  int32_t Write(uint32_t v) override;
  int32_t Read(uint32_t& v) override;
  int32_t Write(float v) override;
  int32_t Read(float& v) override;
  int32_t Write(double v) override;
  int32_t Read(double& v) override;
  int32_t Write(const TExtended& v) override;
  int32_t Read(TExtended& v) override;
  int32_t Write(TDateTime v) override;
  int32_t Read(TDateTime& v) override;
  int32_t Write(const QString& v) override;
  int32_t Read(QString& v) override;
  int32_t Write(const TGUID& v) override;
  int32_t Read(TGUID& v) override;
  int32_t OuvrirBlocEcriture(const QString&) override { return 0; }
  int32_t OuvrirBlocLecture(const QString&) override { return 0; }
  int32_t FermerBlocEcriture() override { return 0; }
  int32_t FermerBlocLecture() override { return 0; }

  // An enumeration by its member's name; ERangeError for a value outside the type.
  template <EnumerationDecrite E>
  int32_t EcrireEnumeration(E e)
  {
    const char* nom = NomValeur(e);
    if (!*nom) throw ERangeError(Serialisation_RS_ErreurEcritureFlux);
    return EcrireTexte(QString::fromLatin1(nom));
  }
  template <EnumerationDecrite E>
  int32_t LireEnumeration(E& e)
  {
    QString jeton;
    if (!Jeton(jeton)) return Echec();
    if (!ValeurDeNom(jeton.toLatin1().constData(), e)) throw EReadError(Serialisation_RS_ErreurLectureFlux);
    return int32_t(jeton.size());
  }

  // Encodes and writes the text (after the preamble at the stream's start); -1 or the write error when short.
  virtual int32_t EcrireTexte(const QString& texte);

  // Token to value, with the system's errors.
  static bool VersBooleen(const QString& texte);
  // Within [min, max], else EConvertError "Débordement d'entier".
  static int64_t VersEntier(const QString& texte, int64_t min, int64_t max);
  static uint64_t VersNaturel(const QString& texte, uint64_t max);
  // "yyyy-mm-ddThh:nn:ss", else Exception "Mauvais format".
  static TDateTime VersDateHeure(const QString& texte);
  static QChar VersCaractere(const QString& texte);

protected:
  // The next token; none here.
  virtual bool Jeton(QString&) { return false; }
  int32_t Echec();

private:
  template <class T, class F>
  int32_t LireValeur(T& v, F convertir);
};

// Each text on its own line, after the current indentation; blocks indent by one unit.
class TFormateurTexte : public TCustomFormateurTexte {
  KOL_CLASSE(TFormateurTexte, TCustomFormateurTexte)
  TFormateurTexte(QIODevice* flux, const QString& uniteIndentation, TEncodage encodage = TEncodage::UTF8,
                  bool leverExceptions = true);

  int32_t EcrireTexte(const QString& texte) override;
  int32_t OuvrirBlocEcriture(const QString&) override;
  int32_t FermerBlocEcriture() override;

  QString UniteIndentation;
  QString Indentation;
};

} // namespace kol
