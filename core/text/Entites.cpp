#include "core/text/Entites.h"
#include "core/object/Exception.h"
#include "core/object/Singleton.h"
#include "core/object/Format.h"
#include "core/text/Utilitaires.h"

namespace kol {

KOL_RS(EntiteSgml_RS_EntiteNonTerminee_SD, u"Une entité n'est pas terminée dans la chaîne '%0:s' à la position %1:d");
KOL_RS(EntiteSgml_RS_EntiteHorsBorne_SSD, u"L'entité '&#%0:s;' est invalide, chaîne '%1:s', position %2:d");
KOL_RS(EntiteSgml_RS_EntiteInconnue_S, u"L'entité '%s' est inconnue");

namespace {

struct Entite {
  uint16_t code;
  const char* nom;
};

// HTML 4.01: Latin-1 (160 to 255, in code order), then the symbols and the special characters.
constexpr const char* kLatin1[96] = {
    "nbsp",   "iexcl",  "cent",   "pound",  "curren", "yen",    "brvbar", "sect",   "uml",    "copy",   "ordf",
    "laquo",  "not",    "shy",    "reg",    "macr",   "deg",    "plusmn", "sup2",   "sup3",   "acute",  "micro",
    "para",   "middot", "cedil",  "sup1",   "ordm",   "raquo",  "frac14", "frac12", "frac34", "iquest", "Agrave",
    "Aacute", "Acirc",  "Atilde", "Auml",   "Aring",  "AElig",  "Ccedil", "Egrave", "Eacute", "Ecirc",  "Euml",
    "Igrave", "Iacute", "Icirc",  "Iuml",   "ETH",    "Ntilde", "Ograve", "Oacute", "Ocirc",  "Otilde", "Ouml",
    "times",  "Oslash", "Ugrave", "Uacute", "Ucirc",  "Uuml",   "Yacute", "THORN",  "szlig",  "agrave", "aacute",
    "acirc",  "atilde", "auml",   "aring",  "aelig",  "ccedil", "egrave", "eacute", "ecirc",  "euml",   "igrave",
    "iacute", "icirc",  "iuml",   "eth",    "ntilde", "ograve", "oacute", "ocirc",  "otilde", "ouml",   "divide",
    "oslash", "ugrave", "uacute", "ucirc",  "uuml",   "yacute", "thorn",  "yuml",
};

constexpr Entite kAutres[] = {
    {402, "fnof"},    {913, "Alpha"},   {914, "Beta"},     {915, "Gamma"},    {916, "Delta"},   {917, "Epsilon"},
    {918, "Zeta"},    {919, "Eta"},     {920, "Theta"},    {921, "Iota"},     {922, "Kappa"},   {923, "Lambda"},
    {924, "Mu"},      {925, "Nu"},      {926, "Xi"},       {927, "Omicron"},  {928, "Pi"},      {929, "Rho"},
    {931, "Sigma"},   {932, "Tau"},     {933, "Upsilon"},  {934, "Phi"},      {935, "Chi"},     {936, "Psi"},
    {937, "Omega"},   {945, "alpha"},   {946, "beta"},     {947, "gamma"},    {948, "delta"},   {949, "epsilon"},
    {950, "zeta"},    {951, "eta"},     {952, "theta"},    {953, "iota"},     {954, "kappa"},   {955, "lambda"},
    {956, "mu"},      {957, "nu"},      {958, "xi"},       {959, "omicron"},  {960, "pi"},      {961, "rho"},
    {962, "sigmaf"},  {963, "sigma"},   {964, "tau"},      {965, "upsilon"},  {966, "phi"},     {967, "chi"},
    {968, "psi"},     {969, "omega"},   {977, "thetasym"}, {978, "upsih"},    {982, "piv"},     {8226, "bull"},
    {8230, "hellip"}, {8242, "prime"},  {8243, "Prime"},   {8254, "oline"},   {8260, "frasl"},  {8472, "weierp"},
    {8465, "image"},  {8476, "real"},   {8482, "trade"},   {8501, "alefsym"}, {8592, "larr"},   {8593, "uarr"},
    {8594, "rarr"},   {8595, "darr"},   {8596, "harr"},    {8629, "crarr"},   {8656, "lArr"},   {8657, "uArr"},
    {8658, "rArr"},   {8659, "dArr"},   {8660, "hArr"},    {8704, "forall"},  {8706, "part"},   {8707, "exist"},
    {8709, "empty"},  {8711, "nabla"},  {8712, "isin"},    {8713, "notin"},   {8715, "ni"},     {8719, "prod"},
    {8721, "sum"},    {8722, "minus"},  {8727, "lowast"},  {8730, "radic"},   {8733, "prop"},   {8734, "infin"},
    {8736, "ang"},    {8743, "and"},    {8744, "or"},      {8745, "cap"},     {8746, "cup"},    {8747, "int"},
    {8756, "there4"}, {8764, "sim"},    {8773, "cong"},    {8776, "asymp"},   {8800, "ne"},     {8801, "equiv"},
    {8804, "le"},     {8805, "ge"},     {8834, "sub"},     {8835, "sup"},     {8836, "nsub"},   {8838, "sube"},
    {8839, "supe"},   {8853, "oplus"},  {8855, "otimes"},  {8869, "perp"},    {8901, "sdot"},   {8968, "lceil"},
    {8969, "rceil"},  {8970, "lfloor"}, {8971, "rfloor"},  {9001, "lang"},    {9002, "rang"},   {9674, "loz"},
    {9824, "spades"}, {9827, "clubs"},  {9829, "hearts"},  {9830, "diams"},   {338, "OElig"},   {339, "oelig"},
    {352, "Scaron"},  {353, "scaron"},  {376, "Yuml"},     {710, "circ"},     {732, "tilde"},   {8194, "ensp"},
    {8195, "emsp"},   {8201, "thinsp"}, {8204, "zwnj"},    {8205, "zwj"},     {8206, "lrm"},    {8207, "rlm"},
    {8211, "ndash"},  {8212, "mdash"},  {8216, "lsquo"},   {8217, "rsquo"},   {8218, "sbquo"},  {8220, "ldquo"},
    {8221, "rdquo"},  {8222, "bdquo"},  {8224, "dagger"},  {8225, "Dagger"},  {8240, "permil"}, {8249, "lsaquo"},
    {8250, "rsaquo"}, {8364, "euro"},
};

QString Entourer(const char* nom)
{
  return u'&' + QLatin1String(nom) + u';';
}

QString EntiteNumerique(uint32_t code)
{
  return QStringLiteral("&#") + QString::number(code) + u';';
}

// The integer of a numeric entity (decimal digits only): -1 when it is not one from 0 to 65,535.
int32_t CodeNumerique(QStringView s)
{
  if (s.isEmpty()) return -1;
  int32_t v = 0;
  for (QChar c : s) {
    const char16_t u = c.unicode();
    if (u < '0' || u > '9') return -1;
    v = v * 10 + (u - '0');
    if (v > 0xFFFF) return -1;
  }
  return v;
}

[[noreturn]] void NonTerminee(const QString& texte, qsizetype position)
{
  throw EConvertError(Format(EntiteSgml_RS_EntiteNonTerminee_SD, {texte, int64_t(position) + 1}));
}

[[noreturn]] void HorsBorne(QStringView nombre, const QString& texte, qsizetype position)
{
  throw EConvertError(Format(EntiteSgml_RS_EntiteHorsBorne_SSD, {nombre.toString(), texte, int64_t(position) + 1}));
}

// The code of the numeric entity starting at p ("&#"), with q its ";".
int32_t CodeVerifie(const QString& texte, qsizetype p, qsizetype q)
{
  const QStringView nombre = QStringView(texte).sliced(p + 2, q - p - 2);
  const int32_t code = CodeNumerique(nombre);
  if (code < 0) HorsBorne(nombre, texte, p);
  return code;
}

} // namespace

TEntitesSgml::TEntitesSgml()
{
  Enregistrer(34, QStringLiteral("&quot;"));
  Enregistrer(38, QStringLiteral("&amp;"));
  Enregistrer(60, QStringLiteral("&lt;"));
  Enregistrer(62, QStringLiteral("&gt;"));
}

void TEntitesSgml::Enregistrer(uint32_t code, const QString& nom)
{
  const auto ancien = FDict.constFind(code);
  if (ancien != FDict.constEnd()) FRevDict.remove(*ancien);
  const auto ancienCode = FRevDict.constFind(nom);
  if (ancienCode != FRevDict.constEnd()) FDict.remove(uint32_t(*ancienCode));
  FDict.insert(code, nom);
  FRevDict.insert(nom, int32_t(code));
}

QString TEntitesSgml::EntiteDuCaractere(QChar caractere) const
{
  const auto i = FDict.constFind(caractere.unicode());
  return i != FDict.constEnd() ? *i : EntiteNumerique(caractere.unicode());
}

QString TEntitesSgml::RemplacerNomsEntitesParCodes(const QString& texte) const
{
  QString r;
  r.reserve(texte.size());
  qsizetype i = 0;
  for (;;) {
    const qsizetype p = texte.indexOf(u'&', i);
    if (p < 0) {
      r += QStringView(texte).sliced(i);
      return r;
    }
    r += QStringView(texte).sliced(i, p - i);
    const qsizetype q = texte.indexOf(u';', p + 1);
    if (q < 0) NonTerminee(texte, p);
    if (p + 1 < q && texte[p + 1] == u'#') {
      CodeVerifie(texte, p, q);
      r += QStringView(texte).sliced(p, q - p + 1);
    } else {
      const QString entite = texte.mid(p, q - p + 1);
      const auto code = FRevDict.constFind(entite);
      if (code == FRevDict.constEnd()) throw EConvertError(Format(EntiteSgml_RS_EntiteInconnue_S, {entite}));
      r += EntiteNumerique(uint32_t(*code));
    }
    i = q + 1;
  }
}

QString TEntitesSgml::RemplacerCodesEntitesParNoms(const QString& texte) const
{
  QString r;
  r.reserve(texte.size());
  qsizetype i = 0;
  for (;;) {
    const qsizetype p = texte.indexOf(QLatin1String("&#"), i);
    if (p < 0) {
      r += QStringView(texte).sliced(i);
      return r;
    }
    r += QStringView(texte).sliced(i, p - i);
    const qsizetype q = texte.indexOf(u';', p + 2);
    if (q < 0) NonTerminee(texte, p);
    const int32_t code = CodeVerifie(texte, p, q);
    const auto nom = FDict.constFind(uint32_t(code));
    if (nom != FDict.constEnd())
      r += *nom;
    else
      r += QStringView(texte).sliced(p, q - p + 1);
    i = q + 1;
  }
}

TEntitesXml::TEntitesXml()
{
  Enregistrer(39, QStringLiteral("&apos;"));
}

TEntitesHtml::TEntitesHtml()
{
  for (int i = 0; i < 96; ++i) Enregistrer(uint32_t(160 + i), Entourer(kLatin1[i]));
  for (const Entite& e : kAutres) Enregistrer(e.code, Entourer(e.nom));
}

const TEntitesHtml& EntitesHtml()
{
  return TSingleton<TEntitesHtml>::Instance();
}

QString EncoderEntitesXml(const QString& texte, bool guillemets)
{
  QString r;
  r.reserve(texte.size() + texte.size() / 8);
  for (QChar c : texte) {
    switch (c.unicode()) {
    case u'&': r += QLatin1String("&amp;"); break;
    case u'<': r += QLatin1String("&lt;"); break;
    case u'>': r += QLatin1String("&gt;"); break;
    case u'"':
      if (guillemets) {
        r += QLatin1String("&quot;");
        break;
      }
      [[fallthrough]];
    default: r += c;
    }
  }
  return r;
}

QString DecoderEntites(const QString& texte, const TEntitesSgml& table, bool garderAscii)
{
  const QString numerique = table.RemplacerNomsEntitesParCodes(texte);
  QString r;
  r.reserve(numerique.size());
  bool garde = false;
  qsizetype i = 0;
  for (;;) {
    const qsizetype p = numerique.indexOf(QLatin1String("&#"), i);
    if (p < 0) break;
    r += QStringView(numerique).sliced(i, p - i);
    // Every entity left is numeric, terminated and in range: the first step checked them.
    const qsizetype q = numerique.indexOf(u';', p + 2);
    const int32_t code = CodeVerifie(numerique, p, q);
    if (garderAscii && code < 128) {
      r += QStringView(numerique).sliced(p, q - p + 1);
      garde = true;
    } else {
      r += QChar(char16_t(code));
    }
    i = q + 1;
  }
  r += QStringView(numerique).sliced(i);
  return garde ? table.RemplacerCodesEntitesParNoms(r) : r;
}

QString EncoderCaracteresHorsPageDeCode(const QString& texte, const TEncoding* encodage, const TEntitesHtml* table)
{
  if (!table) table = &EntitesHtml();
  if (!encodage) encodage = TEncoding::Default();
  QString r = texte;
  // Each turn replaces one character everywhere, by an ASCII entity: the count bounds the turns.
  for (qsizetype tours = 0; tours <= texte.size(); ++tours) {
    const QString retour = encodage->GetString(encodage->GetBytes(r));
    if (retour == r) break;
    qsizetype i = 0;
    const qsizetype n = std::min(r.size(), retour.size());
    while (i < n && r[i] == retour[i]) ++i;
    if (i >= r.size()) break;
    const QChar c = r[i];
    r.replace(c, table->EntiteDuCaractere(c));
  }
  return r;
}

QString SautsDeLigneEnHtml(const QString& texte)
{
  QString r = texte;
  r.replace(QLatin1String("\r\n"), QLatin1String("<br>\r\n"));
  return r;
}

} // namespace kol
