#include "core/object/Format.h"
#include "core/object/Exception.h"
#include "core/object/Ressources.h"
#include <cmath>
#include <cstdio>

namespace kol {

KOL_RS(SysConst_RS_FormatIncorrect, u"Le format '%s' est incorrect ou incompatible avec l'argument");

TFormatSettings& FormatSettings()
{
  static TFormatSettings s;
  return s;
}

TDecimal VersDecimal(long double v, int chiffres)
{
  TDecimal d;
  if (std::isnan(v)) {
    d.Special = true;
    d.Chiffres = "NAN";
    return d;
  }
  if (std::isinf(v)) {
    d.Special = true;
    d.Negatif = v < 0;
    d.Chiffres = v < 0 ? "-INF" : "INF";
    return d;
  }
  d.Negatif = std::signbit(v);
  if (v == 0) return d;
  chiffres = std::clamp(chiffres, 1, 18);
  // Exact expansion to 40 significant digits, then our own rounding (half away from zero).
  char buf[96];
  std::snprintf(buf, sizeof buf, "%.39Le", std::fabs(v));
  std::string m;
  const char* p = buf;
  for (; *p && *p != 'e'; ++p)
    if (*p >= '0' && *p <= '9') m.push_back(*p);
  int exp10 = std::atoi(p + 1) + 1;
  if ((int)m.size() > chiffres) {
    const bool hausse = m[chiffres] >= '5';
    m.resize(chiffres);
    if (hausse) {
      int i = chiffres - 1;
      while (i >= 0 && m[i] == '9') m[i--] = '0';
      if (i < 0) {
        m.insert(m.begin(), '1');
        m.pop_back();
        ++exp10;
      } else {
        ++m[i];
      }
    }
  }
  while (!m.empty() && m.back() == '0') m.pop_back();
  d.Chiffres = m;
  d.Exposant = exp10;
  return d;
}

TDecimal ArrondirDecimal(TDecimal d, int decimales)
{
  if (d.Special || d.Chiffres.empty()) return d;
  const int garde = d.Exposant + decimales; // digits kept
  if (garde >= (int)d.Chiffres.size()) return d;
  if (garde < 0) {
    d.Chiffres.clear();
    return d;
  }
  const bool hausse = d.Chiffres[garde] >= '5';
  d.Chiffres.resize(garde);
  if (hausse) {
    int i = garde - 1;
    while (i >= 0 && d.Chiffres[i] == '9') d.Chiffres[i--] = '0';
    if (i < 0) {
      d.Chiffres.insert(d.Chiffres.begin(), '1');
      ++d.Exposant;
    } else {
      ++d.Chiffres[i];
    }
  }
  while (!d.Chiffres.empty() && d.Chiffres.back() == '0') d.Chiffres.pop_back();
  return d;
}

namespace {

QString Speciale(const TDecimal& d)
{
  return QString::fromLatin1(d.Chiffres.c_str());
}

QString AvecMilliers(const QString& entiers)
{
  QString r;
  const int n = entiers.size();
  for (int i = 0; i < n; ++i) {
    if (i > 0 && (n - i) % 3 == 0) r += FormatSettings().ThousandSeparator;
    r += entiers[i];
  }
  return r;
}

} // namespace

QString FormaterFixe(long double v, int decimales, bool milliers)
{
  TDecimal d = ArrondirDecimal(VersDecimal(v), decimales);
  if (d.Special) return Speciale(d);
  QString entiers, fraction;
  const std::string& c = d.Chiffres;
  for (int i = 0; i < d.Exposant; ++i) entiers += QChar(i < (int)c.size() ? c[i] : '0');
  if (entiers.isEmpty()) entiers = QStringLiteral("0");
  for (int i = 0; i < decimales; ++i) {
    const int k = d.Exposant + i;
    fraction += QChar(k >= 0 && k < (int)c.size() ? c[k] : '0');
  }
  QString r = milliers ? AvecMilliers(entiers) : entiers;
  if (decimales > 0) r += FormatSettings().DecimalSeparator + fraction;
  if (d.Negatif && !c.empty()) r.prepend(u'-');
  return r;
}

QString FormaterScientifique(long double v, int precision, int chiffresExposant)
{
  TDecimal d = VersDecimal(v, precision);
  if (d.Special) return Speciale(d);
  std::string c = d.Chiffres;
  const int exposant = c.empty() ? 0 : d.Exposant - 1;
  c.resize(std::max(precision, 1), '0');
  QString r;
  if (d.Negatif && !d.Chiffres.empty()) r += u'-';
  r += QChar(c[0]);
  if (c.size() > 1) r += FormatSettings().DecimalSeparator + QString::fromLatin1(c.c_str() + 1);
  r += exposant < 0 ? QStringLiteral("E-") : QStringLiteral("E+");
  r += QString::number(std::abs(exposant)).rightJustified(chiffresExposant, u'0');
  return r;
}

QString FormaterGeneral(long double v, int precision)
{
  TDecimal d = VersDecimal(v, precision);
  if (d.Special) return Speciale(d);
  const std::string& c = d.Chiffres;
  if (c.empty()) return QStringLiteral("0");
  QString r;
  if (d.Negatif) r += u'-';
  if (d.Exposant > precision || d.Exposant < -3) {
    r += QChar(c[0]);
    if (c.size() > 1) r += FormatSettings().DecimalSeparator + QString::fromLatin1(c.c_str() + 1);
    const int e = d.Exposant - 1;
    r += e < 0 ? QStringLiteral("E-") : QStringLiteral("E");
    r += QString::number(std::abs(e));
    return r;
  }
  if (d.Exposant <= 0) {
    r += u'0';
    r += FormatSettings().DecimalSeparator;
    r += QString(-d.Exposant, u'0');
    r += QString::fromLatin1(c.c_str());
    return r;
  }
  for (int i = 0; i < d.Exposant; ++i) r += QChar(i < (int)c.size() ? c[i] : '0');
  if ((int)c.size() > d.Exposant) r += FormatSettings().DecimalSeparator + QString::fromLatin1(c.c_str() + d.Exposant);
  return r;
}

QString FloatToStr(long double v)
{
  return FormaterGeneral(v, 15);
}

QString Format(const QString& motif, std::initializer_list<TVarRec> args)
{
  return Format(motif, args.begin(), int(args.size()));
}

QString Format(const TChaineRessource& message, std::initializer_list<TVarRec> args)
{
  return Format(ChargerChaineRessource(message), args.begin(), int(args.size()));
}

namespace {

[[noreturn]] void ErreurFormat(const QString& motif)
{
  throw EConvertError(ChargerChaineRessource(SysConst_RS_FormatIncorrect).replace(QStringLiteral("%s"), motif));
}

// One conversion: ["-"] [width] ["." precision] type, the index having set the next argument.
struct TSpecification {
  bool Gauche = false;
  int Largeur = -1;
  int Precision = -1;
  QChar Type;
};

// Walks the pattern and hands out the arguments in turn.
class TLecteurMotif {
public:
  TLecteurMotif(const QString& motif, const TVarRec* args, int nombre) : FMotif(motif), FArgs(args), FNombre(nombre) {}

  bool Fin() const { return FI >= FMotif.size(); }
  QChar Courant() const { return FMotif[FI]; }
  void Avancer() { ++FI; }

  // After a "%" that does not double: the conversion, up to its type letter included.
  TSpecification LireSpecification()
  {
    TSpecification s;
    int nb = LireNombre();
    if (!Fin() && Courant() == u':') {
      Avancer();
      if (nb < 0) nb = 0;
      FSuivant = nb;
      nb = -1;
    }
    if (!Fin() && Courant() == u'-') {
      s.Gauche = true;
      Avancer();
    }
    s.Largeur = nb >= 0 ? nb : LireNombre();
    if (!Fin() && Courant() == u'.') {
      Avancer();
      s.Precision = std::max(LireNombre(), 0);
    }
    if (Fin()) ErreurFormat(FMotif);
    s.Type = Courant().toLower();
    Avancer();
    return s;
  }

  const TVarRec::Valeur& ArgumentSuivant()
  {
    if (FSuivant >= FNombre || FSuivant < 0) ErreurFormat(FMotif);
    return FArgs[FSuivant++].valeur();
  }

private:
  // A number or "*" (the next argument); -1 when absent.
  int LireNombre()
  {
    if (!Fin() && Courant() == u'*') {
      Avancer();
      if (FSuivant >= FNombre) ErreurFormat(FMotif);
      const auto* p = std::get_if<int64_t>(&FArgs[FSuivant++].valeur());
      if (!p) ErreurFormat(FMotif);
      return int(*p);
    }
    if (Fin() || !Courant().isDigit()) return -1;
    int64_t v = 0;
    while (!Fin() && Courant() >= u'0' && Courant() <= u'9') {
      v = v * 10 + (Courant().unicode() - u'0');
      if (v > 1000000) ErreurFormat(FMotif);
      Avancer();
    }
    return int(v);
  }

  const QString& FMotif;
  const TVarRec* FArgs;
  const int FNombre;
  int FI = 0;
  int FSuivant = 0;
};

// "%d", "%u" and "%x"; a negative 32-bit value is its unsigned image for "%u" and "%x".
QString FormaterEntier(QChar type, const TVarRec::Valeur& v, int precision, const QString& motif)
{
  const auto* p = std::get_if<int64_t>(&v);
  if (!p) ErreurFormat(motif);
  const int64_t x = *p;
  const uint64_t image = (x < 0 && x >= INT32_MIN) ? uint64_t(uint32_t(int32_t(x))) : uint64_t(x);
  QString texte;
  bool negatif = false;
  if (type == u'x')
    texte = QString::number(image, 16).toUpper();
  else if (type == u'u')
    texte = QString::number(image);
  else {
    negatif = x < 0;
    texte = QString::number(negatif ? uint64_t(0) - uint64_t(x) : uint64_t(x));
  }
  if (precision > texte.size()) texte = texte.rightJustified(precision, u'0');
  if (negatif) texte.prepend(u'-');
  return texte;
}

// "%e", "%f", "%n", "%m" and "%g": a precision out of 0..18 takes the conversion's default.
QString FormaterReel(QChar type, const TVarRec::Valeur& v, int precision, const QString& motif)
{
  const auto* p = std::get_if<long double>(&v);
  if (!p) ErreurFormat(motif);
  const bool parDefaut = precision < 0 || precision > 18;
  switch (type.unicode()) {
  case u'e': return FormaterScientifique(*p, parDefaut ? 15 : std::max(precision, 1));
  case u'f': return FormaterFixe(*p, parDefaut ? 2 : precision);
  case u'n': return FormaterFixe(*p, parDefaut ? 2 : precision, true);
  case u'm':
    return FormaterFixe(*p, parDefaut ? FormatSettings().CurrencyDecimals : precision, true) + u' ' +
           FormatSettings().CurrencyString;
  default: return FormaterGeneral(*p, parDefaut ? 15 : std::max(precision, 1));
  }
}

QString FormaterArgument(const TSpecification& s, const TVarRec::Valeur& v, const QString& motif)
{
  switch (s.Type.unicode()) {
  case u'd':
  case u'u':
  case u'x': return FormaterEntier(s.Type, v, s.Precision, motif);
  case u'e':
  case u'f':
  case u'n':
  case u'm':
  case u'g': return FormaterReel(s.Type, v, s.Precision, motif);
  case u'p': {
    const auto* p = std::get_if<const void*>(&v);
    if (!p) ErreurFormat(motif);
    return QString::number(quintptr(*p), 16).toUpper().rightJustified(sizeof(void*) * 2, u'0');
  }
  case u's': {
    QString texte;
    if (const auto* t = std::get_if<QString>(&v))
      texte = *t;
    else if (const auto* c = std::get_if<QChar>(&v))
      texte = QString(*c);
    else
      ErreurFormat(motif);
    if (s.Precision >= 0 && s.Precision < texte.size()) texte.truncate(s.Precision);
    return texte;
  }
  default: ErreurFormat(motif);
  }
}

} // namespace

QString Format(const QString& motif, const TVarRec* args, int nombre)
{
  QString r;
  r.reserve(motif.size() + 16 * nombre);
  TLecteurMotif lecteur(motif, args, nombre);
  while (!lecteur.Fin()) {
    const QChar ch = lecteur.Courant();
    lecteur.Avancer();
    if (ch != u'%') {
      r += ch;
      continue;
    }
    if (lecteur.Fin()) ErreurFormat(motif);
    if (lecteur.Courant() == u'%') {
      r += u'%';
      lecteur.Avancer();
      continue;
    }
    const TSpecification s = lecteur.LireSpecification();
    QString texte = FormaterArgument(s, lecteur.ArgumentSuivant(), motif);
    if (s.Largeur > texte.size())
      texte = s.Gauche ? texte.leftJustified(s.Largeur, u' ') : texte.rightJustified(s.Largeur, u' ');
    r += texte;
  }
  return r;
}

} // namespace kol
