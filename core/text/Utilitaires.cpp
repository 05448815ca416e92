#include "core/text/Utilitaires.h"
#include "platform/codepage/PageDeCode.h"
#include <QCollator>
#include <QLocale>
#include <array>

namespace kol {

namespace {

// Visits the code points of a text; a lone surrogate is given as itself.
template <class F>
void ParCodePoint(QStringView texte, F&& f)
{
  const qsizetype n = texte.size();
  for (qsizetype i = 0; i < n; ++i) {
    const char16_t c = texte[i].unicode();
    if (QChar::isHighSurrogate(c) && i + 1 < n && QChar::isLowSurrogate(texte[i + 1].unicode())) {
      f(QChar::surrogateToUcs4(c, texte[i + 1].unicode()), true);
      ++i;
    } else {
      f(char32_t(c), false);
    }
  }
}

void AjouterCodePoint(QString& s, char32_t cp)
{
  if (QChar::requiresSurrogates(cp)) {
    s += QChar(QChar::highSurrogate(cp));
    s += QChar(QChar::lowSurrogate(cp));
  } else {
    s += QChar(char16_t(cp));
  }
}

// The base letter of an accented letter: its canonical decomposition followed to the first character; the no-break
// space is a space.
char32_t Base(char32_t cp)
{
  for (int garde = 0; garde < 8; ++garde) {
    const QChar::Decomposition tag = QChar::decompositionTag(cp);
    if (tag != QChar::Canonical && tag != QChar::NoBreak) break;
    const QString d = QChar::decomposition(cp);
    if (d.isEmpty()) break;
    cp = d.at(0).isHighSurrogate() && d.size() > 1 ? QChar::surrogateToUcs4(d.at(0), d.at(1)) : d.at(0).unicode();
  }
  return cp;
}

class TEncodingUTF8 : public TEncoding {
public:
  QByteArray GetBytes(QStringView texte) const override { return texte.toUtf8(); }
  QString GetString(QByteArrayView octets) const override { return QString::fromUtf8(octets); }
  QByteArray GetPreamble() const override { return QByteArray("\xEF\xBB\xBF", 3); }
  int CodePage() const override { return 65001; }
};

class TEncodingUTF16 : public TEncoding {
public:
  explicit TEncodingUTF16(bool grosBoutiste) : m_gros(grosBoutiste) {}
  QByteArray GetBytes(QStringView texte) const override
  {
    QByteArray r(texte.size() * 2, Qt::Uninitialized);
    for (qsizetype i = 0; i < texte.size(); ++i) {
      const char16_t c = texte[i].unicode();
      r[2 * i + (m_gros ? 1 : 0)] = char(c & 0xFF);
      r[2 * i + (m_gros ? 0 : 1)] = char(c >> 8);
    }
    return r;
  }
  QString GetString(QByteArrayView octets) const override
  {
    QString r(octets.size() / 2, Qt::Uninitialized);
    for (qsizetype i = 0; i < r.size(); ++i) {
      const uint8_t a = uint8_t(octets[2 * i]), b = uint8_t(octets[2 * i + 1]);
      r[i] = QChar(m_gros ? char16_t(a << 8 | b) : char16_t(b << 8 | a));
    }
    if (octets.size() % 2) r += QChar(QChar::ReplacementCharacter);
    return r;
  }
  QByteArray GetPreamble() const override { return m_gros ? QByteArray("\xFE\xFF", 2) : QByteArray("\xFF\xFE", 2); }
  int CodePage() const override { return m_gros ? 1201 : 1200; }

private:
  bool m_gros;
};

// Single-byte code pages with the best fit of the platform: a character the page lacks is written as its base
// letter when the page holds that, otherwise as "?".
class TEncodingOctet : public TEncoding {
public:
  QByteArray GetBytes(QStringView texte) const override
  {
    QByteArray r;
    r.reserve(texte.size());
    ParCodePoint(texte, [&](char32_t cp, bool) {
      int o = Octet(cp);
      if (o < 0) o = Octet(Base(cp));
      r += char(o < 0 ? '?' : o);
    });
    return r;
  }
  QString GetString(QByteArrayView octets) const override
  {
    QString r(octets.size(), Qt::Uninitialized);
    for (qsizetype i = 0; i < octets.size(); ++i) r[i] = QChar(Caractere(uint8_t(octets[i])));
    return r;
  }

protected:
  virtual int Octet(char32_t cp) const = 0; // -1 when the page lacks it
  virtual char16_t Caractere(uint8_t o) const = 0;
};

class TEncodingASCII : public TEncodingOctet {
public:
  int CodePage() const override { return 20127; }

protected:
  int Octet(char32_t cp) const override { return cp < 0x80 ? int(cp) : -1; }
  char16_t Caractere(uint8_t o) const override { return o < 0x80 ? o : u'?'; }
};

class TEncoding1252 : public TEncodingOctet {
public:
  int CodePage() const override { return platform::PageDeCodeAnsi; }

protected:
  int Octet(char32_t cp) const override
  {
    uint8_t o = 0;
    return cp <= 0xFFFF && platform::OctetAnsi(char16_t(cp), o) ? int(o) : -1;
  }
  char16_t Caractere(uint8_t o) const override { return platform::CaractereAnsi(o); }
};

bool EstBlanc(QChar c)
{
  return c == u' ' || c == u'\t';
}

} // namespace

TEncoding* TEncoding::UTF8()
{
  static TEncodingUTF8 e;
  return &e;
}

TEncoding* TEncoding::Unicode()
{
  static TEncodingUTF16 e(false);
  return &e;
}

TEncoding* TEncoding::BigEndianUnicode()
{
  static TEncodingUTF16 e(true);
  return &e;
}

TEncoding* TEncoding::ASCII()
{
  static TEncodingASCII e;
  return &e;
}

TEncoding* TEncoding::ANSI()
{
  static TEncoding1252 e;
  return &e;
}

bool TEncoding::IsStandardEncoding(const TEncoding* e)
{
  return e && (e == UTF8() || e == Unicode() || e == BigEndianUnicode() || e == ASCII() || e == ANSI());
}

TEncoding* TEncoding::GetEncoding(int codePage)
{
  switch (codePage) {
  case 65001: return new TEncodingUTF8();
  case 1200: return new TEncodingUTF16(false);
  case 1201: return new TEncodingUTF16(true);
  case 20127: return new TEncodingASCII();
  case 1252: return new TEncoding1252();
  default: return nullptr;
  }
}

QString AnsiUpperCase(QStringView texte)
{
  QString r;
  r.reserve(texte.size());
  ParCodePoint(texte, [&](char32_t cp, bool) { AjouterCodePoint(r, QChar::toUpper(cp)); });
  return r;
}

QString AnsiLowerCase(QStringView texte)
{
  QString r;
  r.reserve(texte.size());
  ParCodePoint(texte, [&](char32_t cp, bool) { AjouterCodePoint(r, QChar::toLower(cp)); });
  return r;
}

QByteArray VersAsciiApproche(QStringView texte)
{
  return TEncoding::ASCII()->GetBytes(texte);
}

bool CaracteresEgauxSansCasse(QChar c1, QChar c2)
{
  return c1 == c2 || c1.toUpper() == c2.toUpper() || c1.toLower() == c2.toLower();
}

QString CompleterADroite(const QString& texte, int longueur)
{
  if (texte.size() >= longueur) return texte;
  return texte + QString(longueur - texte.size(), u' ');
}

void SupprimerCaracteres(QString& texte, QStringView caracteres)
{
  texte.removeIf([&](QChar c) { return caracteres.contains(c); });
}

void RemplacerCaracteres(QString& texte, QStringView caracteres, const QString& remplacement)
{
  QString r;
  r.reserve(texte.size());
  for (QChar c : texte) {
    if (caracteres.contains(c))
      r += remplacement;
    else
      r += c;
  }
  texte = r;
}

void GarderChiffres(QString& texte)
{
  texte.removeIf([](QChar c) { return !EstChiffre(c); });
}

QString RemplacerFin(const QString& texte, const QString& marqueur, const QString& suffixe)
{
  const qsizetype i = marqueur.isEmpty() ? -1 : texte.indexOf(marqueur);
  return (i < 0 ? texte : texte.left(i)) + suffixe;
}

int SupprimerBlancsDebut(QString& texte)
{
  qsizetype n = 0;
  while (n < texte.size() && EstBlanc(texte[n])) ++n;
  texte.remove(0, n);
  return int(n);
}

int SupprimerBlancsFin(QString& texte)
{
  qsizetype n = 0;
  while (n < texte.size() && EstBlanc(texte[texte.size() - 1 - n])) ++n;
  texte.chop(n);
  return int(n);
}

int SupprimerBlancs(QString& texte)
{
  const int debut = SupprimerBlancsDebut(texte);
  return debut + SupprimerBlancsFin(texte);
}

QString Rogner(QStringView texte)
{
  qsizetype debut = 0, fin = texte.size();
  while (debut < fin && texte[debut].unicode() <= u' ') ++debut;
  while (fin > debut && texte[fin - 1].unicode() <= u' ') --fin;
  return texte.mid(debut, fin - debut).toString();
}

void RemplirAvec(QString& texte, QChar caractere)
{
  texte.fill(caractere);
}

void ExtraireJusquA(QString& texte, QChar separateur, QString& tete)
{
  const qsizetype i = texte.indexOf(separateur);
  if (i < 0) {
    tete = std::exchange(texte, QString());
  } else {
    tete = texte.left(i);
    texte.remove(0, i + 1);
  }
}

void ExtraireJusquAChaine(QString& texte, const QString& separateur, QString& tete)
{
  const qsizetype i = separateur.isEmpty() ? -1 : texte.indexOf(separateur);
  if (i < 0) {
    tete = std::exchange(texte, QString());
  } else {
    tete = texte.left(i);
    texte.remove(0, i + separateur.size());
  }
}

void AjouterAvecSeparateur(QString& texte, const QString& ajout, const QString& separateur)
{
  if (!texte.isEmpty()) texte += separateur;
  texte += ajout;
}

void AjouterLigne(QString& texte, const QString& ligne)
{
  AjouterAvecSeparateur(texte, ligne, QStringLiteral("\r\n"));
}

QStringList DecouperChaine(const QString& texte, const QString& separateur, int nombreMaximum)
{
  QStringList r;
  if (nombreMaximum == 0) return r;
  qsizetype pos = 0;
  int restant = nombreMaximum;
  for (;;) {
    // An empty separator never occurs, as with the original's search.
    const qsizetype i = restant == 1 || separateur.isEmpty() ? -1 : texte.indexOf(separateur, pos);
    if (i < 0) {
      r.append(texte.mid(pos));
      return r;
    }
    r.append(texte.mid(pos, i - pos));
    pos = i + separateur.size();
    if (restant > 0) --restant;
  }
}

namespace {

QString SansMarques(QStringView s)
{
  QString d = s.toString().normalized(QString::NormalizationForm_D);
  d.removeIf([](QChar c) { return c.category() == QChar::Mark_NonSpacing; });
  return d;
}

QCollator& CollateurSansCasse()
{
  thread_local QCollator c = [] {
    QCollator x(QLocale(QLocale::French, QLocale::France));
    x.setCaseSensitivity(Qt::CaseInsensitive);
    x.setIgnorePunctuation(false);
    return x;
  }();
  return c;
}

// What a character folds to without the collator: printable ASCII lower-cased, a Latin-1 letter whose decomposition
// is an ASCII letter and marks its letter; 0 for any other. Every printable ASCII character has a primary weight of
// its own and case is below the collator's strength, so two texts folding wholly are equal by the collator exactly
// when their folds are.
constexpr std::array<char16_t, 256> cPliage = [] {
  std::array<char16_t, 256> t{};
  for (char16_t c = 0x20; c < 0x7F; ++c) t[c] = c >= u'A' && c <= u'Z' ? char16_t(c + 32) : c;
  // from U+00C0, '.' for the letters that do not decompose (Æ, Ð, ×, Ø, Þ, ß and their small forms, ÷)
  constexpr const char* cLatin1 = "aaaaaa.ceeeeiiii.nooooo..uuuuy..aaaaaa.ceeeeiiii.nooooo..uuuuy.y";
  for (int i = 0; i < 64; ++i) t[size_t(0xC0 + i)] = cLatin1[i] == '.' ? 0 : char16_t(cLatin1[i]);
  return t;
}();

char16_t Plie(QChar c)
{
  return c.unicode() < 256 ? cPliage[c.unicode()] : 0;
}

// 1 or 0 when both texts fold wholly and their folds are equal or not; -1 when the collator must decide.
int PliesEgaux(QStringView a, QStringView b)
{
  for (QChar c : a)
    if (Plie(c) == 0) return -1;
  for (QChar c : b)
    if (Plie(c) == 0) return -1;
  if (a.size() != b.size()) return 0;
  for (qsizetype i = 0; i < a.size(); ++i)
    if (Plie(a[i]) != Plie(b[i])) return 0;
  return 1;
}

} // namespace

int ComparerSansAccents(QStringView a, QStringView b)
{
  const int r = CollateurSansCasse().compare(SansMarques(a), SansMarques(b));
  return r < 0 ? -1 : (r > 0 ? 1 : 0);
}

bool MemesSansAccents(QStringView a, QStringView b, TypeRognage rognage)
{
  if (rognage == TypeRognage::Rogner) {
    const QString ra = Rogner(a), rb = Rogner(b);
    return MemesSansAccents(ra, rb, TypeRognage::Aucun);
  }
  // homonym searches compare every candidate: most names fold without the collator
  if (const int r = PliesEgaux(a, b); r >= 0) return r == 1;
  return ComparerSansAccents(a, b) == 0;
}

QString ReplierAscii(const QString& texte)
{
  for (QChar c : texte)
    if (c.unicode() >= 0x80) return ConvertirEncodage(texte, TEncoding::ASCII());
  return texte;
}

int DetecterEncodage(QByteArrayView octets, TEncoding*& encodage, TEncoding* parDefaut)
{
  if (octets.startsWith("\xEF\xBB\xBF")) {
    encodage = TEncoding::UTF8();
    return 3;
  }
  if (octets.startsWith("\xFF\xFE")) {
    encodage = TEncoding::Unicode();
    return 2;
  }
  if (octets.startsWith("\xFE\xFF")) {
    encodage = TEncoding::BigEndianUnicode();
    return 2;
  }
  encodage = parDefaut;
  return 0;
}

void LibererEncodage(TEncoding*& encodage)
{
  if (!TEncoding::IsStandardEncoding(encodage)) delete encodage;
  encodage = nullptr;
}

QString ConvertirEncodage(const QString& texte, const TEncoding* encodage)
{
  return encodage->GetString(encodage->GetBytes(texte));
}

bool ContientNonAscii(QStringView texte)
{
  for (QChar c : texte)
    if (c.unicode() >= 128) return true;
  return false;
}

QString NomFichierValide(const QString& texte)
{
  QString r = QString::fromLatin1(VersAsciiApproche(texte));
  r.replace(u' ', u'_');
  // Control characters are refused by file systems too.
  r.removeIf([](QChar c) { return c.unicode() < 0x20 || QStringView(u"?*,\"~/\\<>:|").contains(c); });
  return r;
}

} // namespace kol
