// The memory path of the binary formatters (their own moves over a QBuffer's bytes) against the stream path (a file):
// the same bytes, the same values, the same errors, and the stream exactly where the formatter ends, whether asked of
// the formatter (Flux()) or looked at on the stream itself once the formatter has gone.
#include "net/format/BinaryFormatter.h"
#include <QBuffer>
#include <QTemporaryFile>
#include <QtEndian>
#include <functional>
#include <gtest/gtest.h>

using namespace kol;

namespace {

struct Valeur {
  QString nom;
  std::function<int32_t(TBinaryFormatter&)> ecrire;
  // The value read, as text; "" when the read failed.
  std::function<int32_t(TBinaryFormatter&, QString&)> lire;
};

QString Texte(const QString& s)
{
  QString t;
  for (QChar c : s) t += QString::number(c.unicode(), 16) + u' ';
  return t;
}
QString Texte(QChar v)
{
  return QString::number(v.unicode());
}
QString Texte(const TGUID& v)
{
  return v.toString();
}
template <class T>
QString Texte(const T& v)
{
  return QString::number(v);
}
QString Texte(const TExtended& v)
{
  return QString::fromLatin1(QByteArray(reinterpret_cast<const char*>(v.Octets.data()), 10).toHex());
}

template <class T>
Valeur V(const QString& nom, T v)
{
  return {nom, [v](TBinaryFormatter& f) { return f.Write(v); },
          [](TBinaryFormatter& f, QString& lu) {
            T x{};
            const int32_t r = f.Read(x);
            lu = r < 0 ? QString() : Texte(x);
            return r;
          }};
}

Valeur Brut(const QString& nom, QByteArray octets)
{
  return {nom,
          [octets](TBinaryFormatter& f) {
            return f.Write(static_cast<const void*>(octets.constData()), int32_t(octets.size()));
          },
          [n = octets.size()](TBinaryFormatter& f, QString& lu) {
            QByteArray x(n, '\0');
            const int32_t r = f.Read(static_cast<void*>(x.data()), int32_t(n));
            lu = r < 0 ? QString() : QString::fromLatin1(x.toHex());
            return r;
          }};
}

std::vector<Valeur> Valeurs()
{
  QString paire;
  paire += QChar(0xD83D);
  paire += QChar(0xDE00);
  QString seuls = QStringLiteral("a");
  seuls += QChar(0xDC00);
  seuls += QChar(0xD800);
  seuls += u'b';
  seuls += QChar(0xD83D); // a high half at the very end
  QString grande;
  for (int i = 0; i < 30000; ++i) grande += QChar(u"aé€"[i % 3]);
  QByteArray gros(70000, '\0');
  for (int i = 0; i < gros.size(); ++i) gros[i] = char(i * 7);
  return {V(QStringLiteral("vrai"), true),
          V(QStringLiteral("faux"), false),
          V(QStringLiteral("car"), QChar(0x20AC)),
          V(QStringLiteral("i8"), int8_t(-5)),
          V(QStringLiteral("i16"), int16_t(-300)),
          V(QStringLiteral("i32"), int32_t(-70000)),
          V(QStringLiteral("i64"), int64_t(-1) << 40),
          V(QStringLiteral("u8"), uint8_t(200)),
          V(QStringLiteral("u16"), uint16_t(60000)),
          V(QStringLiteral("u32"), uint32_t(4000000000u)),
          V(QStringLiteral("simple"), 1.5f),
          V(QStringLiteral("double"), -2.25),
          V(QStringLiteral("etendu"), TExtended(3.0L)),
          V(QStringLiteral("guid"), TGUID(QStringLiteral("{8108BB82-8C3D-43F2-9B13-B5E18CE1B96A}"))),
          V(QStringLiteral("vide"), QString()),
          V(QStringLiteral("videNonNul"), QStringLiteral("")),
          V(QStringLiteral("ascii"), QStringLiteral("Dupont")),
          V(QStringLiteral("accents"), QStringLiteral("Élodie 6ème ß €")),
          V(QStringLiteral("paire"), paire),
          V(QStringLiteral("demiPaires"), seuls),
          V(QStringLiteral("bom"), QString(QChar(0xFEFF)) + QLatin1Char('x')),
          V(QStringLiteral("grande"), grande),
          Brut(QStringLiteral("brutVide"), QByteArray()),
          Brut(QStringLiteral("brutGros"), gros)};
}

// A formatter of either kind over a stream of either kind.
struct Banc {
  Banc(bool avecTaille, bool memoire, TEncodage encodage, bool lever = true)
  {
    if (memoire) {
      flux = std::make_unique<QBuffer>();
    } else {
      auto fichier = std::make_unique<QTemporaryFile>();
      EXPECT_TRUE(fichier->open());
      flux = std::move(fichier);
    }
    if (memoire) flux->open(QIODevice::ReadWrite);
    f.reset(avecTaille ? Nouveau<TBinaryFormatterWithSize>(encodage, lever, flux.get(), false)
                       : Nouveau<TBinaryFormatter>(encodage, lever, flux.get(), false));
  }
  void Remplacer(const QByteArray& octets)
  {
    flux->seek(0);
    if (auto* b = dynamic_cast<QBuffer*>(flux.get()))
      b->buffer() = octets;
    else
      static_cast<QFile*>(flux.get())->resize(0), flux->write(octets);
    flux->seek(0);
  }
  // Where the formatter stands, as its callers see it.
  qint64 Position() { return f->Flux()->pos(); }
  // The formatter gone: where the stream itself stands.
  qint64 PositionApres()
  {
    f.reset();
    return flux->pos();
  }
  QByteArray Octets()
  {
    const qint64 p = f->Flux()->pos();
    flux->seek(0);
    const QByteArray o = flux->readAll();
    flux->seek(p);
    return o;
  }
  std::unique_ptr<QIODevice> flux;
  Possede<TBinaryFormatter> f;
};

struct Config {
  bool avecTaille;
  TEncodage encodage;
};
const Config Configs[] = {{false, TEncodage::UTF8}, {true, TEncodage::UTF8}, {false, TEncodage::Ansi}};

TEST(BinaryFormatterMemoire, MemesOctetsMemesValeursMemesPositions)
{
  for (const Config& c : Configs) {
    SCOPED_TRACE(c.avecTaille ? "avec taille" : "simple");
    Banc memoire(c.avecTaille, true, c.encodage), fichier(c.avecTaille, false, c.encodage);
    for (const Valeur& v : Valeurs()) {
      SCOPED_TRACE(v.nom.toStdString());
      EXPECT_EQ(v.ecrire(*memoire.f), v.ecrire(*fichier.f));
      EXPECT_EQ(memoire.Position(), fichier.flux->pos());
    }
    const QByteArray octets = fichier.Octets();
    EXPECT_EQ(memoire.Octets(), octets);
    EXPECT_EQ(memoire.flux->size(), octets.size()); // room taken for a text's widest form goes back
    memoire.f->Flux()->seek(0);
    fichier.flux->seek(0);
    for (const Valeur& v : Valeurs()) {
      SCOPED_TRACE(v.nom.toStdString());
      QString a, b;
      EXPECT_EQ(v.lire(*memoire.f, a), v.lire(*fichier.f, b));
      EXPECT_EQ(a, b);
      EXPECT_EQ(memoire.Position(), fichier.flux->pos());
    }
  }
}

// The stream itself, never asked of the formatter, stands where the formatter ended once it has gone: after every
// prefix of the writes, and of the reads.
TEST(BinaryFormatterMemoire, FluxAJourQuandLeFormatterFinit)
{
  const std::vector<Valeur> valeurs = Valeurs();
  for (const Config& c : Configs) {
    SCOPED_TRACE(c.avecTaille ? "avec taille" : "simple");
    Banc source(c.avecTaille, true, c.encodage);
    std::vector<qint64> fins;
    for (const Valeur& v : valeurs) {
      v.ecrire(*source.f);
      fins.push_back(source.Position());
    }
    const QByteArray tout = source.Octets();
    for (std::size_t n = 0; n <= valeurs.size(); ++n) {
      SCOPED_TRACE(testing::Message() << n << " valeurs");
      const qint64 attendue = n == 0 ? 0 : fins[n - 1];
      Banc ecriture(c.avecTaille, true, c.encodage);
      for (std::size_t i = 0; i < n; ++i) valeurs[i].ecrire(*ecriture.f);
      EXPECT_EQ(ecriture.PositionApres(), attendue);
      EXPECT_EQ(static_cast<QBuffer*>(ecriture.flux.get())->data(), tout.left(attendue));
      Banc lecture(c.avecTaille, true, c.encodage);
      lecture.Remplacer(tout);
      for (std::size_t i = 0; i < n; ++i) {
        QString lu;
        valeurs[i].lire(*lecture.f, lu);
      }
      EXPECT_EQ(lecture.PositionApres(), attendue);
    }
  }
}

// Every cut of the stream: the read that fails, how it fails and where it leaves the stream are the same.
TEST(BinaryFormatterMemoire, EntreeTronqueeMemeErreurMemePosition)
{
  std::vector<Valeur> valeurs = Valeurs();
  valeurs.erase(valeurs.end() - 3, valeurs.end()); // the big ones: each cut below is a whole read
  for (const Config& c : Configs) {
    Banc source(c.avecTaille, true, c.encodage);
    for (const Valeur& v : valeurs) v.ecrire(*source.f);
    const QByteArray tout = source.Octets();
    for (bool lever : {true, false}) {
      for (qsizetype coupe = 0; coupe < tout.size(); ++coupe) {
        SCOPED_TRACE(testing::Message() << "coupe " << coupe << (lever ? " lever" : " -1"));
        Banc memoire(c.avecTaille, true, c.encodage, lever), fichier(c.avecTaille, false, c.encodage, lever);
        memoire.Remplacer(tout.left(coupe));
        fichier.Remplacer(tout.left(coupe));
        for (const Valeur& v : valeurs) {
          QString a, b;
          int32_t ra = 0, rb = 0;
          bool ea = false, eb = false;
          try {
            ra = v.lire(*memoire.f, a);
          } catch (const EReadError&) {
            ea = true;
          }
          try {
            rb = v.lire(*fichier.f, b);
          } catch (const EReadError&) {
            eb = true;
          }
          ASSERT_EQ(ea, eb) << v.nom.toStdString();
          ASSERT_EQ(ra, rb) << v.nom.toStdString();
          ASSERT_EQ(a, b) << v.nom.toStdString();
          ASSERT_EQ(memoire.Position(), fichier.flux->pos()) << v.nom.toStdString();
          if (ea) break;
        }
        ASSERT_EQ(memoire.PositionApres(), fichier.flux->pos());
      }
    }
  }
}

// Text read from a peer is decoded as QString::fromUtf8 decodes it, malformed or not.
TEST(BinaryFormatterMemoire, TexteMalFormeDecodeCommeQt)
{
  // The last ones: runs of ASCII around and across eight-byte steps.
  const QByteArray cas[] = {"\xC3\xA9t\xC3\xA9",
                            "\xEF\xBB\xBF"
                            "a",
                            "a\xEF\xBB\xBF",
                            "\xC0\x80",
                            "\xE0\x80\xAF",
                            "\xED\xA0\x80",
                            "\xF4\x90\x80\x80",
                            "\xF0\x9F\x98\x80",
                            "\xEF\xBF\xBE",
                            "\xEF\xB7\x90",
                            "\xC3",
                            "a\x80z",
                            "\xF8\x88\x80\x80\x80",
                            QByteArray("a\0b", 3),
                            "\xE2\x82",
                            "\xE2\x82\xAC",
                            "abcdefgh",
                            "abcdefghijklmnopq",
                            "abcdefg\xC3\xA9",
                            "abcdefgh\xC3\xA9ijklmnopqrstuvw",
                            "abcdefghijklmnop\x80",
                            "abcdefghijklmno\xC3",
                            QByteArray("abcdefg\0ijklmnop", 16)};
  for (bool memoire : {true, false}) {
    for (const QByteArray& octets : cas) {
      SCOPED_TRACE(octets.toHex().toStdString());
      Banc b(false, memoire, TEncodage::UTF8);
      QByteArray flux(4, '\0');
      qToLittleEndian(uint32_t(octets.size()), flux.data());
      b.Remplacer(flux + octets);
      QString lu = QStringLiteral("ancien contenu");
      EXPECT_EQ(b.f->Read(lu), 4 + octets.size());
      EXPECT_EQ(lu, QString::fromUtf8(octets));
      EXPECT_EQ(lu.isNull(), QString::fromUtf8(octets).isNull());
    }
  }
}

// Formatters sharing one stream see each other's moves; a caller sees them through Flux(), and what it does to the
// stream after asking is where the next value goes.
TEST(BinaryFormatterMemoire, FluxPartage)
{
  QBuffer flux;
  flux.open(QIODevice::ReadWrite);
  Possede<TBinaryFormatter> a(Nouveau<TBinaryFormatter>(TEncodage::UTF8, true, &flux, false));
  Possede<TBinaryFormatter> b(Nouveau<TBinaryFormatterWithSize>(TEncodage::UTF8, true, &flux, false));
  a->Write(int32_t(7));
  EXPECT_EQ(a->Flux()->pos(), 4);
  b->Write(QStringLiteral("é"));
  a->Write(uint8_t(0x20));
  EXPECT_EQ(b->Flux()->pos(), 11);
  flux.write("!", 1);
  a->Write(uint16_t(0x4142));
  EXPECT_EQ(flux.data(), QByteArray::fromHex("07000000 02000000 c3a9 20 21 4241"));
  a->Flux()->seek(4);
  QString s;
  EXPECT_EQ(b->Read(s), 6);
  EXPECT_EQ(s, QStringLiteral("é"));
  EXPECT_EQ(a->Flux()->pos(), 10);
  // Overwriting inside the stream keeps its end.
  b->Flux()->seek(0);
  a->Write(QString());
  EXPECT_EQ(b->Flux()->pos(), 4);
  EXPECT_EQ(flux.size(), 14);
  // Another stream taken meanwhile puts this one in step.
  QBuffer autre;
  autre.open(QIODevice::ReadWrite);
  Possede<TBinaryFormatter> c(Nouveau<TBinaryFormatter>(TEncodage::UTF8, true, &autre, false));
  a->Write(uint8_t(1));
  c->Write(uint8_t(2));
  EXPECT_EQ(flux.pos(), 5);
  // A stream that cannot take or give bytes fails as the stream would.
  QBuffer lecture;
  lecture.setData("\x01\x02", 2);
  lecture.open(QIODevice::ReadOnly);
  Possede<TBinaryFormatter> d(Nouveau<TBinaryFormatter>(TEncodage::UTF8, true, &lecture, false));
  EXPECT_THROW(d->Write(int32_t(1)), EWriteError);
  int32_t i = 0;
  EXPECT_THROW(d->Read(i), EReadError);
  EXPECT_EQ(d->Flux()->pos(), 2);
}

// A stream that goes before its formatter is never touched again, nor taken for the next stream made in its place.
TEST(BinaryFormatterMemoire, FluxDetruitAvantLeFormatter)
{
  Possede<TBinaryFormatter> f;
  {
    auto flux = std::make_unique<QBuffer>();
    flux->open(QIODevice::ReadWrite);
    f.reset(Nouveau<TBinaryFormatter>(TEncodage::UTF8, true, flux.get(), false));
    f->Write(int32_t(1));
  }
  QByteArray octets = QByteArray::fromHex("0500000006000000");
  QBuffer suivant(&octets);
  suivant.open(QIODevice::ReadOnly);
  Possede<TBinaryFormatter> g(Nouveau<TBinaryFormatter>(TEncodage::UTF8, true, &suivant, false));
  int32_t v = 0;
  g->Read(v);
  EXPECT_EQ(v, 5);
  f.reset();
  g->Read(v);
  EXPECT_EQ(v, 6);
  g.reset();
  EXPECT_EQ(suivant.pos(), 8);
}

} // namespace

// A formatter over given bytes reads them from the start; what is written there never reaches the caller's array,
// which it shares until then.
TEST(BinaryFormatterMemoire, FormatterSurOctetsDonnes)
{
  const QByteArray octets = QByteArray::fromHex("0500000006000000");
  auto f = FormatterMemoire(octets);
  EXPECT_EQ(f->Flux()->pos(), 0);
  EXPECT_EQ(f->OctetsRestants(), 8);
  int32_t v = 0;
  f->Read(v);
  EXPECT_EQ(v, 5);
  f->Write(int32_t(9));
  f->Write(uint8_t(1));
  EXPECT_EQ(OctetsMemoire(*f), QByteArray::fromHex("050000000900000001"));
  EXPECT_EQ(octets, QByteArray::fromHex("0500000006000000"));
  f->Flux()->seek(4);
  f->Read(v);
  EXPECT_EQ(v, 9);
}
