#include "core/serial/Duree.h"
#include "core/object/Exception.h"
#include "core/values/Arithmetique.h"
#include "core/values/Comparateurs.h"
#include <QLocale>
#include <QRegularExpression>
#include <cmath>
#include <cstring>
#include <functional>
#include <optional>

namespace kol {

KOL_RS(FormateurDuree_RS_FormatDureeNegative_S, u"- %s");
KOL_RS(FormateurDuree_RS_CaractereInattendu_SS, u"Caractère inattendu \"%0:s\" après \"%1:s\".");
KOL_RS(FormateurDuree_RS_NombreDeMinutesIncorrect_D, u"Nombre de minutes incorrect \"%d\".");
KOL_RS(FormateurDuree_RS_NombreDeSecondesIncorrect_D, u"Nombre de secondes incorrect \"%d\".");
KOL_RS(FormateurDuree_RS_UniteInconnue_SS, u"Séparateur horaire inconnu \"%0:s\" au lieu de \"%1:s\".");
KOL_RS(FormateurDuree_RS_UniteInconnue_SSS, u"Unité inconnue \"%0:s\", les unités connues sont \"%1:s\" et \"%2:s\".");
KOL_RS(FormateurDuree_RS_UniteInconnue_SSSS,
       u"Unité inconnue \"%0:s\", les unités connues sont \"%1:s\", \"%2:s\" et \"%3:s\".");
KOL_RS(FormateurDuree_RS_ErreurChaineEnDuree_S, u"Impossible de convertir en durée la chaîne \"%s\".");
KOL_RS(FormateurDuree_RS_FormatNombreDecimalDHeures, u"0.00");

// ---- TypeDuree ----

void TypeDuree::Initialiser(double unitesParJour, double nombre)
{
  FValeur = double((long double)nombre / unitesParJour);
}

double TypeDuree::EnUnites(double unitesParJour) const
{
  return double((long double)FValeur * unitesParJour);
}

int32_t TypeDuree::DureeEnEntierArrondi(double unitesParJour) const
{
  return TMethodesMathematique::ReelEnEntier(TypeArrondi::ArrondiAuPlusProche, EnUnites(unitesParJour));
}

int32_t TypeDuree::EnCentiemes() const
{
  return ConvertirMinutesEnCentiemes().DureeEnEntierArrondi(2400);
}

TypeDuree TypeDuree::ConvertirMinutesEnCentiemes() const
{
  if (std::isnan(FValeur) || std::fabs((long double)FValeur * 5760) > 2147483647.0L) return *this;
  const long double c = (long double)FValeur * 5760;                  // quarter-minutes
  const long double b = TMethodesMathematique::PartieEntiere(c / 12); // 3-minute blocks
  const long double e = c - 12 * b;
  long double e2;
  if (e < 3)
    e2 = e;
  else if (e < 4)
    e2 = 5 * e - 12;
  else if (e < 8)
    e2 = e + 4;
  else if (e < 9)
    e2 = 5 * e - 28;
  else
    e2 = e + 8;
  return {double((20 * b + e2) / 9600)};
}

TypeDuree TypeDuree::ConvertirCentiemesEnMinutes() const
{
  if (std::isnan(FValeur) || std::fabs((long double)FValeur * 9600) > 2147483647.0L) return *this;
  const long double c = (long double)FValeur * 9600; // 240ths of an hour
  const long double b = TMethodesMathematique::PartieEntiere(c / 20);
  const long double e = c - 20 * b;
  long double e2;
  if (e < 3)
    e2 = e;
  else if (e < 8)
    e2 = (e + 12) / 5;
  else if (e < 12)
    e2 = e - 4;
  else if (e < 17)
    e2 = (e + 28) / 5;
  else
    e2 = e - 8;
  return {double((12 * b + e2) / 5760)};
}

bool TypeDuree::EstNan() const
{
  return std::isnan(FValeur);
}
bool TypeDuree::EstInfinie() const
{
  return std::isinf(FValeur);
}

int32_t TypeDuree::Comparer(TypeDuree a, TypeDuree b)
{
  return ComparerReel(a, b.FValeur);
}

int32_t TypeDuree::ComparerReel(TypeDuree a, double r)
{
  int32_t resultat = 0;
  ComparerReelsArrondis(a.FValeur, r, resultat);
  return resultat;
}

double TypeDuree::Rapport(TypeDuree a, TypeDuree b)
{
  return double((long double)a.FValeur / b.FValeur);
}

int32_t TypeDuree::DivisionEntiere(TypeDuree a, TypeDuree b)
{
  if (b.FValeur == 0) return TMethodesMathematique::InfiniPositif;
  return TMethodesMathematique::PartieEntiere((long double)a.FValeur / b.FValeur);
}

void TypeDuree::Ajouter(TypeDuree& a, TypeDuree b)
{
  a = a + b;
}
double TypeDuree::PlusReel(TypeDuree a, double r)
{
  return a.FValeur + r;
}

TypeDuree operator+(TypeDuree a, TypeDuree b)
{
  return {a.FValeur + b.FValeur};
}
TypeDuree operator-(TypeDuree a, TypeDuree b)
{
  return {a.FValeur - b.FValeur};
}
TypeDuree operator-(TypeDuree a)
{
  return {-a.FValeur};
}
TypeDuree operator*(TypeDuree a, double r)
{
  return {double((long double)a.FValeur * r)};
}
TypeDuree operator*(double r, TypeDuree a)
{
  return a * r;
}
TypeDuree operator/(TypeDuree a, double r)
{
  return {double((long double)a.FValeur / r)};
}

int32_t TComparerDuree::ComparerDurees(const void* a, const void* b)
{
  if (std::memcmp(a, b, sizeof(double)) == 0) return 0;
  return TypeDuree::Comparer(*static_cast<const TypeDuree*>(a), *static_cast<const TypeDuree*>(b));
}

// ---- errors ----

TErreurChaineEnDuree::TErreurChaineEnDuree(const QString& texte, const QString& detail)
    : TErreur(Format(FormateurDuree_RS_ErreurChaineEnDuree_S, {texte}))
{
  if (!detail.isEmpty()) Texte += u' ' + detail;
}

TErreurChaineEnDuree::TErreurChaineEnDuree(const QString& texte, const TChaineRessource& format,
                                           std::initializer_list<TVarRec> args)
    : TErreurChaineEnDuree(texte, Format(format, args))
{}

void InitialiserDuree()
{
  TVerrouMetaInfo verrou;
  TErreurChaineEnDuree::DeclarerMetaInfoClasse();
}

TypeDuree TCustomFormateurDuree::ChaineEnDureeDef(const QString& texte, TypeDuree defaut) const
{
  TypeDuree d;
  return TryChaineEnDuree(texte, d) ? defaut : d;
}

TypeDuree TCustomFormateurDuree::ChaineEnDuree(const QString& texte) const
{
  TypeDuree d;
  if (TErreurDuree e = TryChaineEnDuree(texte, d)) e->Lever();
  return d;
}

namespace {

// Hours with the thousands separator between groups of three digits.
QString Grouper(int64_t n, const QString& separateur)
{
  const QString chiffres = QString::number(n);
  QString r;
  for (qsizetype i = 0; i < chiffres.size(); ++i) {
    if (i > 0 && (chiffres.size() - i) % 3 == 0) r += separateur;
    r += chiffres[i];
  }
  return r;
}

QString DeuxChiffres(int64_t n)
{
  return QString::number(n).rightJustified(2, u'0');
}

QString Negatif(double v, const QString& texte)
{
  return v < 0 ? Format(FormateurDuree_RS_FormatDureeNegative_S, {texte}) : texte;
}

// One step of the parse: a number, its unit and where its first inner thousands separator is (-1 when none).
struct TJeton {
  int64_t Nombre;
  qsizetype PositionSeparateur;
  QString Unite;
};
// What a step gives: nothing (accepted), an empty text (the general error) or a detail message.
using TIssue = std::optional<QString>;

// The common parse of the hours-and-minutes forms; `etape` takes each token. On success, `negatif` tells the sign.
TIssue Analyser(const QString& t, const QString& masqueUnites, const QString& masqueSeparateur, bool& negatif,
                const std::function<TIssue(const TJeton&)>& etape)
{
  const qsizetype n = t.size();
  qsizetype pos = 0;
  auto sauter = [&](const char16_t* ensemble) {
    while (pos < n && QStringView(ensemble).contains(t[pos])) ++pos;
  };
  sauter(u" (");
  QString signe;
  while (pos < n && (t[pos] == u'+' || t[pos] == u'-')) signe += t[pos++];
  sauter(u" (");
  negatif = signe == QLatin1String("-");
  while (pos < n) {
    const qsizetype debut = pos;
    QString chiffres;
    auto chiffre = [&](qsizetype i) { return t[i] >= u'0' && t[i] <= u'9'; };
    while (pos < n && (chiffre(pos) || masqueSeparateur.contains(t[pos]))) {
      if (chiffre(pos)) chiffres += t[pos];
      ++pos;
    }
    // A separator counts only inside the number (digits on both sides): a blank separator may end it.
    qsizetype posSeparateur = -1;
    for (qsizetype i = debut, premierChiffre = -1; i < pos && posSeparateur < 0; ++i) {
      if (chiffre(i)) {
        if (premierChiffre < 0) premierChiffre = i;
        continue;
      }
      if (premierChiffre < 0) continue;
      for (qsizetype k = i + 1; k < pos; ++k)
        if (chiffre(k)) {
          posSeparateur = i;
          break;
        }
    }
    sauter(u" ");
    QString unite;
    while (pos < n && masqueUnites.contains(t[pos])) unite += t[pos++];
    qsizetype posParenthese = -1;
    while (pos < n && (t[pos] == u' ' || t[pos] == u')')) {
      if (t[pos] == u')' && posParenthese < 0) posParenthese = pos;
      ++pos;
    }
    if (pos == debut) return QString(); // a character that belongs to no part
    if (posParenthese >= 0 && pos < n)
      return Format(FormateurDuree_RS_CaractereInattendu_SS, {QStringLiteral(")"), t.left(posParenthese)});
    bool ok = true;
    const int64_t nombre = chiffres.isEmpty() ? 0 : chiffres.toLongLong(&ok);
    if (!ok || nombre > 2147483647) return QString();
    if (TIssue issue = etape({nombre, posSeparateur, unite})) return issue;
  }
  return std::nullopt;
}

QString SeparateurInattendu(const QString& t, qsizetype pos)
{
  return Format(FormateurDuree_RS_CaractereInattendu_SS, {QString(t[pos]), t.left(pos)});
}

bool MemeUnite(const QString& a, const QString& b)
{
  return a.compare(b, Qt::CaseInsensitive) == 0;
}

TErreurDuree Echec(const QString& texte, const QString& detail, TypeDuree& duree)
{
  duree = TypeDuree::Nan();
  return NouvelleInterface<IErreur, TErreurChaineEnDuree>(texte, detail);
}

// A real number written with the given decimal separator (no thousands separator); false when it is not one.
bool LireReel(const QString& texte, QChar separateurDecimal, long double& v)
{
  QString s = texte.trimmed();
  if (separateurDecimal != u'.') {
    if (s.contains(u'.')) return false;
    s.replace(separateurDecimal, u'.');
  }
  static const QRegularExpression motif(QStringLiteral("^[+-]?([0-9]+\\.?[0-9]*|\\.[0-9]+)([eE][+-]?[0-9]+)?$"));
  if (!motif.match(s).hasMatch()) return false;
  bool ok = false;
  const double d = QLocale::c().toDouble(s, &ok);
  if (!ok || !std::isfinite(d)) return false;
  v = d;
  return true;
}

// A number pattern "0.00", "0.###": as many decimals as '0' (at least) and '#' (at most) after the point.
QString FormaterMotif(long double v, const QString& motif)
{
  const qsizetype point = motif.indexOf(u'.');
  const int minimum = point < 0 ? 0 : int(motif.mid(point + 1).count(u'0'));
  const int maximum = point < 0 ? 0 : minimum + int(motif.mid(point + 1).count(u'#'));
  QString texte = FormaterFixe(v, maximum);
  const QChar sep = FormatSettings().DecimalSeparator;
  const qsizetype virgule = texte.indexOf(sep);
  if (virgule >= 0) {
    qsizetype fin = texte.size();
    while (fin - virgule - 1 > minimum && texte[fin - 1] == u'0') --fin;
    if (fin - virgule - 1 == 0) --fin;
    texte.truncate(fin);
  }
  return texte;
}

} // namespace

// ---- hours and minutes ----

TFormateurDureeEnHeuresEtMinutes::TFormateurDureeEnHeuresEtMinutes(const QString& uniteHeures,
                                                                   const QString& separateurMilliers,
                                                                   const QString& uniteMinutes)
    : FUniteHeures(uniteHeures), FUniteMinutes(uniteMinutes), FSeparateurMilliers(separateurMilliers),
      FMasqueUnites(uniteHeures.toUpper() + uniteHeures.toLower() + uniteMinutes.toUpper() + uniteMinutes.toLower()),
      FMasqueSeparateurMilliers(separateurMilliers.toUpper() + separateurMilliers.toLower())
{}

QString TFormateurDureeEnHeuresEtMinutes::DureeEnChaine(TypeDuree duree) const
{
  if (duree.EstNan() || duree.EstInfinie()) return QString();
  const int64_t n = TypeDuree{std::fabs(duree.FValeur)}.DureeEnEntierArrondi(1440);
  return Negatif(duree.FValeur,
                 Grouper(n / 60, FSeparateurMilliers) + FUniteHeures + DeuxChiffres(n % 60) + FUniteMinutes);
}

TErreurDuree TFormateurDureeEnHeuresEtMinutes::TryChaineEnDuree(const QString& texte, TypeDuree& duree) const
{
  int64_t heures = -1, minutes = -1;
  bool negatif = false;
  TIssue issue = Analyser(texte, FMasqueUnites, FMasqueSeparateurMilliers, negatif, [&](const TJeton& j) -> TIssue {
    if (MemeUnite(j.Unite, FUniteHeures)) {
      if (heures >= 0 || minutes >= 0) return QString();
      heures = j.Nombre;
      return std::nullopt;
    }
    if (j.PositionSeparateur >= 0) return SeparateurInattendu(texte, j.PositionSeparateur);
    if (j.Unite.isEmpty() || MemeUnite(j.Unite, FUniteMinutes)) {
      if (minutes >= 0) return QString();
      if (j.Nombre >= 60) return Format(FormateurDuree_RS_NombreDeMinutesIncorrect_D, {j.Nombre});
      minutes = j.Nombre;
      return std::nullopt;
    }
    if (FUniteMinutes.isEmpty()) return Format(FormateurDuree_RS_UniteInconnue_SS, {j.Unite, FUniteHeures});
    return Format(FormateurDuree_RS_UniteInconnue_SSS, {j.Unite, FUniteHeures, FUniteMinutes});
  });
  if (!issue && heures < 0 && minutes < 0) issue = QString();
  if (issue) return Echec(texte, *issue, duree);
  const long double total = (long double)(std::max<int64_t>(heures, 0) * 60 + std::max<int64_t>(minutes, 0)) / 1440;
  duree.FValeur = double(negatif ? -total : total);
  return nullptr;
}

// ---- hours, minutes and seconds ----

TFormateurDureeEnHeuresEtMinutesEtSecondes::TFormateurDureeEnHeuresEtMinutesEtSecondes(
    const QString& uniteHeures, const QString& separateurMilliers, const QString& uniteSecondes,
    const QString& uniteMinutes)
    : FUniteHeures(uniteHeures), FUniteMinutes(uniteMinutes), FUniteSecondes(uniteSecondes),
      FSeparateurMilliers(separateurMilliers),
      FMasqueUnites(uniteHeures.toUpper() + uniteHeures.toLower() + uniteMinutes.toUpper() + uniteMinutes.toLower() +
                    uniteSecondes.toUpper() + uniteSecondes.toLower()),
      FMasqueSeparateurMilliers(separateurMilliers.toUpper() + separateurMilliers.toLower())
{}

QString TFormateurDureeEnHeuresEtMinutesEtSecondes::DureeEnChaine(TypeDuree duree) const
{
  if (duree.EstNan() || duree.EstInfinie()) return QString();
  const int64_t n = TypeDuree{std::fabs(duree.FValeur)}.DureeEnEntierArrondi(86400);
  return Negatif(duree.FValeur, Grouper(n / 3600, FSeparateurMilliers) + FUniteHeures + u' ' +
                                    DeuxChiffres(n / 60 % 60) + FUniteMinutes + u' ' + DeuxChiffres(n % 60) +
                                    FUniteSecondes);
}

TErreurDuree TFormateurDureeEnHeuresEtMinutesEtSecondes::TryChaineEnDuree(const QString& texte, TypeDuree& duree) const
{
  int64_t heures = -1, minutes = -1, secondes = -1;
  bool negatif = false;
  TIssue issue = Analyser(texte, FMasqueUnites, FMasqueSeparateurMilliers, negatif, [&](const TJeton& j) -> TIssue {
    if (MemeUnite(j.Unite, FUniteHeures)) {
      if (heures >= 0 || minutes >= 0 || secondes >= 0) return QString();
      heures = j.Nombre;
      return std::nullopt;
    }
    if (j.PositionSeparateur >= 0) return SeparateurInattendu(texte, j.PositionSeparateur);
    if (!j.Unite.isEmpty() && MemeUnite(j.Unite, FUniteMinutes)) {
      if (minutes >= 0 || secondes >= 0) return QString();
      if (j.Nombre >= 60) return Format(FormateurDuree_RS_NombreDeMinutesIncorrect_D, {j.Nombre});
      minutes = j.Nombre;
      return std::nullopt;
    }
    if (j.Unite.isEmpty() || MemeUnite(j.Unite, FUniteSecondes)) {
      if (secondes >= 0) return QString();
      if (j.Nombre >= 60) return Format(FormateurDuree_RS_NombreDeSecondesIncorrect_D, {j.Nombre});
      secondes = j.Nombre;
      return std::nullopt;
    }
    return Format(FormateurDuree_RS_UniteInconnue_SSSS, {j.Unite, FUniteHeures, FUniteMinutes, FUniteSecondes});
  });
  if (!issue && heures < 0 && minutes < 0 && secondes < 0) issue = QString();
  if (issue) return Echec(texte, *issue, duree);
  const long double total = (long double)(std::max<int64_t>(heures, 0) * 3600 + std::max<int64_t>(minutes, 0) * 60 +
                                          std::max<int64_t>(secondes, 0)) /
                            86400;
  duree.FValeur = double(negatif ? -total : total);
  return nullptr;
}

// ---- decimal hours, hours and hundredths ----

QString TFormateurDureeEnNombreDecimalDHeures::DureeEnChaine(TypeDuree duree) const
{
  if (duree.EstNan() || duree.EstInfinie()) return QString();
  return FormaterMotif((long double)duree.FValeur * 24,
                       ChargerChaineRessource(FormateurDuree_RS_FormatNombreDecimalDHeures));
}

TErreurDuree TFormateurDureeEnNombreDecimalDHeures::TryChaineEnDuree(const QString& texte, TypeDuree& duree) const
{
  long double heures = 0;
  if (!LireReel(texte, FormatSettings().DecimalSeparator, heures)) return Echec(texte, QString(), duree);
  duree.FValeur = double(heures / 24);
  return nullptr;
}

QString TFormateurDureeEnHeuresEtCentiemes::DureeEnChaine(TypeDuree duree) const
{
  return TFormateurDureeEnNombreDecimalDHeures::DureeEnChaine(duree.ConvertirMinutesEnCentiemes());
}

TErreurDuree TFormateurDureeEnHeuresEtCentiemes::TryChaineEnDuree(const QString& texte, TypeDuree& duree) const
{
  TErreurDuree e = TFormateurDureeEnNombreDecimalDHeures::TryChaineEnDuree(texte, duree);
  if (!e) duree = duree.ConvertirCentiemesEnMinutes();
  return e;
}

// ---- debugging ----

QString TFormateurDureePourDebogage::DureeEnChaine(TypeDuree duree) const
{
  const double v = duree.FValeur;
  if (std::isnan(v)) return QStringLiteral("NAN");
  if (std::isinf(v)) return v > 0 ? QStringLiteral("+ infini") : QStringLiteral("- infini");
  if (TypeDuree::ComparerReel(duree, 0) == 0) return QStringLiteral("0");
  QString texte = FormaterGeneral(v, 15).replace(FormatSettings().DecimalSeparator, u'.') + QStringLiteral(" soit");
  if (v < 0) texte += QStringLiteral("- ");
  struct Unite {
    int facteur;
    const char* singulier;
    const char* pluriel;
  };
  static const Unite unites[] = {{1, "jour", "jours"},
                                 {24, "heure", "heures"},
                                 {60, "minute", "minutes"},
                                 {60, "seconde", "secondes"},
                                 {1000, "milli-seconde", "milli-secondes"}};
  long double reste = std::fabs((long double)v);
  for (const Unite& u : unites) {
    reste *= u.facteur;
    const long double n = Int(reste);
    if (n == 1)
      texte += QStringLiteral(" 1 ") + QLatin1String(u.singulier);
    else if (n != 0)
      texte += u' ' + FormaterGeneral(n, 18) + u' ' + QLatin1String(u.pluriel);
    reste -= n;
  }
  return texte;
}

TErreurDuree TFormateurDureePourDebogage::TryChaineEnDuree(const QString& texte, TypeDuree& duree) const
{
  if (texte == QLatin1String("NAN")) {
    duree = TypeDuree::Nan();
    return nullptr;
  }
  if (texte == QLatin1String("+ infini") || texte == QLatin1String("- infini")) {
    duree.FValeur =
        texte[0] == u'+' ? std::numeric_limits<double>::infinity() : -std::numeric_limits<double>::infinity();
    return nullptr;
  }
  const qsizetype blanc = texte.indexOf(u' ');
  long double v = 0;
  if (!LireReel(blanc < 0 ? texte : texte.left(blanc), u'.', v)) return Echec(texte, QString(), duree);
  duree.FValeur = double(v);
  return nullptr;
}

} // namespace kol
