#pragma once
// A formatter for tests that writes each value as one text line "kind:value", so that a test reads the order of the
// formatter operations an object makes; it reads the same lines back and checks their kinds.
#include "core/serial/Formatter.h"
#include <QBuffer>
#include <QStringList>

namespace kol::test {

class TFormatterJournal : public TCustomFormatter {
  KOL_CLASSE(TFormatterJournal, TCustomFormatter)
  explicit TFormatterJournal(bool leverExceptions = true) : TCustomFormatter(TEncodage::UTF8, leverExceptions) {}

  using TCustomFormatter::Read;
  using TCustomFormatter::Write;

  int32_t Write(bool v) override { return Ecrire("b", v ? "1" : "0"); }
  int32_t Read(bool& v) override
  {
    return Lire("b", v, [](const QString& t) { return t == QLatin1String("1"); });
  }
  int32_t Write(QChar v) override { return Ecrire("c", QString(v)); }
  int32_t Read(QChar& v) override
  {
    return Lire("c", v, [](const QString& t) { return t.isEmpty() ? QChar() : t[0]; });
  }
  int32_t Write(int8_t v) override { return Ecrire("i8", QString::number(v)); }
  int32_t Read(int8_t& v) override
  {
    return Lire("i8", v, [](const QString& t) { return int8_t(t.toInt()); });
  }
  int32_t Write(int16_t v) override { return Ecrire("i16", QString::number(v)); }
  int32_t Read(int16_t& v) override
  {
    return Lire("i16", v, [](const QString& t) { return int16_t(t.toInt()); });
  }
  int32_t Write(int32_t v) override { return Ecrire("i32", QString::number(v)); }
  int32_t Read(int32_t& v) override
  {
    return Lire("i32", v, [](const QString& t) { return int32_t(t.toInt()); });
  }
  int32_t Write(int64_t v) override { return Ecrire("i64", QString::number(v)); }
  int32_t Read(int64_t& v) override
  {
    return Lire("i64", v, [](const QString& t) { return t.toLongLong(); });
  }
  int32_t Write(uint8_t v) override { return Ecrire("u8", QString::number(v)); }
  int32_t Read(uint8_t& v) override
  {
    return Lire("u8", v, [](const QString& t) { return uint8_t(t.toUInt()); });
  }
  int32_t Write(uint16_t v) override { return Ecrire("u16", QString::number(v)); }
  int32_t Read(uint16_t& v) override
  {
    return Lire("u16", v, [](const QString& t) { return uint16_t(t.toUInt()); });
  }
  int32_t Write(uint32_t v) override { return Ecrire("u32", QString::number(v)); }
  int32_t Read(uint32_t& v) override
  {
    return Lire("u32", v, [](const QString& t) { return t.toUInt(); });
  }
  int32_t Write(float v) override { return Ecrire("f", QString::number(v)); }
  int32_t Read(float& v) override
  {
    return Lire("f", v, [](const QString& t) { return t.toFloat(); });
  }
  int32_t Write(double v) override { return Ecrire("d", QString::number(v, 'g', 17)); }
  int32_t Read(double& v) override
  {
    return Lire("d", v, [](const QString& t) { return t.toDouble(); });
  }
  int32_t Write(const TExtended& v) override { return Ecrire("x", QString::number(double(v.Valeur()), 'g', 17)); }
  int32_t Read(TExtended& v) override
  {
    return Lire("x", v, [](const QString& t) { return TExtended(static_cast<long double>(t.toDouble())); });
  }
  int32_t Write(const QString& v) override { return Ecrire("s", v); }
  int32_t Read(QString& v) override
  {
    return Lire("s", v, [](const QString& t) { return t; });
  }
  int32_t Write(const TGUID& v) override { return Ecrire("g", GuidEnTexte(v)); }
  int32_t Read(TGUID& v) override
  {
    return Lire("g", v, [](const QString& t) { return TGUID::fromString(t); });
  }
  int32_t OuvrirBlocEcriture(const QString& nom) override { return Ecrire("<", nom); }
  int32_t OuvrirBlocLecture(const QString& nom) override
  {
    QString n;
    return Lire("<", n, [](const QString& t) { return t; }) < 0 || n != nom ? Echec() : 0;
  }
  int32_t FermerBlocEcriture() override { return Ecrire(">", QString()); }
  int32_t FermerBlocLecture() override
  {
    QString n;
    return Lire(">", n, [](const QString& t) { return t; });
  }

  // The lines written, from the start of the stream.
  QStringList Journal() const
  {
    auto* b = static_cast<QBuffer*>(FFlux);
    QStringList l = QString::fromUtf8(b->data()).split(QLatin1Char('\n'));
    if (!l.isEmpty() && l.last().isEmpty()) l.removeLast();
    return l;
  }
  void Rembobiner() { FFlux->seek(0); }

private:
  int32_t Ecrire(const char* genre, const QString& valeur)
  {
    const QByteArray ligne = QByteArray(genre) + ':' + valeur.toUtf8() + '\n';
    return FFlux->write(ligne) == ligne.size() ? int32_t(ligne.size()) : Echec(false);
  }
  template <class T, class F>
  int32_t Lire(const char* genre, T& v, F convertir)
  {
    const QByteArray ligne = FFlux->readLine();
    const QByteArray prefixe = QByteArray(genre) + ':';
    if (!ligne.endsWith('\n') || !ligne.startsWith(prefixe)) return Echec();
    v = convertir(QString::fromUtf8(ligne.mid(prefixe.size(), ligne.size() - prefixe.size() - 1)));
    return int32_t(ligne.size());
  }
  int32_t Echec(bool lecture = true)
  {
    if (FLeverExceptions) {
      if (lecture) throw ErreurLecture();
      throw ErreurEcriture();
    }
    return -1;
  }
};

} // namespace kol::test
