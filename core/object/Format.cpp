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

QString Format(const QString& motif, const TVarRec* args, int nombre)
{
  auto erreur = [&]() -> EConvertError {
    return EConvertError(ChargerChaineRessource(SysConst_RS_FormatIncorrect).replace(QStringLiteral("%s"), motif));
  };
  QString r;
  r.reserve(motif.size() + 16 * nombre);
  int suivant = 0;
  const int n = motif.size();
  int i = 0;
  while (i < n) {
    const QChar ch = motif[i];
    if (ch != u'%') {
      r += ch;
      ++i;
      continue;
    }
    ++i;
    if (i >= n) throw erreur();
    if (motif[i] == u'%') {
      r += u'%';
      ++i;
      continue;
    }
    // Reads a number or "*"; -1 when absent.
    auto lireNombre = [&]() -> int {
      if (i < n && motif[i] == u'*') {
        ++i;
        if (suivant >= nombre) throw erreur();
        const auto* p = std::get_if<int64_t>(&args[suivant++].valeur());
        if (!p) throw erreur();
        return int(*p);
      }
      if (i >= n || !motif[i].isDigit()) return -1;
      int64_t v = 0;
      while (i < n && motif[i] >= u'0' && motif[i] <= u'9') {
        v = v * 10 + (motif[i].unicode() - u'0');
        if (v > 1000000) throw erreur();
        ++i;
      }
      return int(v);
    };
    int nb = lireNombre();
    if (i < n && motif[i] == u':') {
      ++i;
      if (nb < 0) nb = 0;
      suivant = nb;
      nb = -1;
    }
    bool gauche = false;
    if (i < n && motif[i] == u'-') {
      gauche = true;
      ++i;
    }
    int largeur = nb >= 0 ? nb : lireNombre();
    if (largeur < 0 && nb < 0) largeur = -1;
    int precision = -1;
    if (i < n && motif[i] == u'.') {
      ++i;
      precision = lireNombre();
      if (precision < 0) precision = 0;
    }
    if (i >= n) throw erreur();
    const QChar type = motif[i].toLower();
    ++i;
    if (suivant >= nombre || suivant < 0) throw erreur();
    const TVarRec::Valeur& v = args[suivant++].valeur();
    QString texte;
    auto reel = [&]() -> long double {
      if (auto* p = std::get_if<long double>(&v)) return *p;
      throw erreur();
    };
    switch (type.unicode()) {
    case u'd':
    case u'u': {
      const auto* p = std::get_if<int64_t>(&v);
      if (!p) throw erreur();
      int64_t x = *p;
      bool negatif = false;
      uint64_t absolu;
      if (type == u'u') {
        absolu = (x < 0 && x >= INT32_MIN) ? uint64_t(uint32_t(int32_t(x))) : uint64_t(x);
      } else {
        negatif = x < 0;
        absolu = negatif ? uint64_t(0) - uint64_t(x) : uint64_t(x);
      }
      texte = QString::number(absolu);
      if (precision > texte.size()) texte = texte.rightJustified(precision, u'0');
      if (negatif) texte.prepend(u'-');
      break;
    }
    case u'x': {
      const auto* p = std::get_if<int64_t>(&v);
      if (!p) throw erreur();
      const int64_t x = *p;
      const uint64_t u = (x < 0 && x >= INT32_MIN) ? uint64_t(uint32_t(int32_t(x))) : uint64_t(x);
      texte = QString::number(u, 16).toUpper();
      if (precision > texte.size()) texte = texte.rightJustified(precision, u'0');
      break;
    }
    case u'e':
      texte = FormaterScientifique(reel(), precision < 0 || precision > 18 ? 15 : std::max(precision, 1));
      break;
    case u'f':
      texte = FormaterFixe(reel(), precision < 0 || precision > 18 ? 2 : precision);
      break;
    case u'n':
      texte = FormaterFixe(reel(), precision < 0 || precision > 18 ? 2 : precision, true);
      break;
    case u'm':
      texte = FormaterFixe(reel(), precision < 0 || precision > 18 ? FormatSettings().CurrencyDecimals : precision, true) +
              u' ' + FormatSettings().CurrencyString;
      break;
    case u'g':
      texte = FormaterGeneral(reel(), precision < 0 || precision > 18 ? 15 : std::max(precision, 1));
      break;
    case u'p': {
      const auto* p = std::get_if<const void*>(&v);
      if (!p) throw erreur();
      texte = QString::number(quintptr(*p), 16).toUpper().rightJustified(sizeof(void*) * 2, u'0');
      break;
    }
    case u's': {
      if (const auto* s = std::get_if<QString>(&v))
        texte = *s;
      else if (const auto* c = std::get_if<QChar>(&v))
        texte = QString(*c);
      else
        throw erreur();
      if (precision >= 0 && precision < texte.size()) texte.truncate(precision);
      break;
    }
    default:
      throw erreur();
    }
    if (largeur > texte.size()) texte = gauche ? texte.leftJustified(largeur, u' ') : texte.rightJustified(largeur, u' ');
    r += texte;
  }
  return r;
}

} // namespace kol
