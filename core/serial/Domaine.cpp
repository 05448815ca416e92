#include "core/serial/Domaine.h"
#include "core/values/Calendrier.h"
#include <QDate>
#include <algorithm>
#include <utility>

namespace kol {

KOL_RS(MethodesDomaine_RS_Semaine, u"semaine");
KOL_RS(MethodesDomaine_RS_DomaineDu, u"du");
KOL_RS(MethodesDomaine_RS_DomaineAu, u"au");
KOL_RS(MethodesDomaine_RS_DomaineLe, u"le");
KOL_RS(MethodesDomaine_RS_DomaineEntreLe, u"entre le");
KOL_RS(MethodesDomaine_RS_DomaineEtLe, u"et le");

namespace {

using Suite = std::pair<int32_t, int32_t>;

// The runs of consecutive weeks, in order.
std::vector<Suite> Suites(const TypeDomaine& d)
{
  std::vector<Suite> r;
  for (int32_t s = 1; s <= TypeDomaine::NombreSemainesMax; ++s) {
    if (!d.Contient(s)) continue;
    if (!r.empty() && r.back().second == s - 1)
      r.back().second = s;
    else
      r.push_back({s, s});
  }
  return r;
}

// A week number of a text: an integer 1..52.
bool LireSemaine(const QString& texte, int32_t& semaine)
{
  bool ok = false;
  const int v = texte.toInt(&ok);
  if (!ok || v < 1 || v > TypeDomaine::NombreSemainesMax) return false;
  semaine = v;
  return true;
}

int32_t Jour(TDateTime d)
{
  return TMethodesCalendrier::Jour(d);
}

// Removes the first occurrence of a keyword, compared in lower case.
QString RetirerMotCle(const QString& format, const QString& motCle)
{
  const qsizetype i = format.toLower().indexOf(motCle);
  if (i < 0) return format;
  return format.left(i) + format.mid(i + motCle.size());
}

struct Comptes {
  int32_t Jours = 0, Numeros = 0, Mois = 0, Annees = 0;
  bool AnneeSiNecessaire = false;
};

Comptes LireComptes(const QString& reste)
{
  const QString r = reste.trimmed().toLower();
  Comptes c;
  c.Jours = int32_t(r.count(u'j'));
  c.Numeros = int32_t(r.count(u'd'));
  c.Mois = int32_t(r.count(u'm'));
  c.AnneeSiNecessaire = r.contains(QStringLiteral("fyy"));
  c.Annees = c.AnneeSiNecessaire ? 0 : int32_t(r.count(u'y'));
  return c;
}

QString EcrireDate(TDateTime date, int32_t jours, int32_t numeros, int32_t mois, int32_t annees)
{
  const QString sep = mois == 2 ? QStringLiteral("/") : QStringLiteral(" ");
  QString motif =
      QString(jours, u'd') + u' ' + QString(numeros, u'd') + sep + QString(mois, u'm') + sep + QString(annees, u'y');
  motif = motif.trimmed();
  if (motif.endsWith(u'/')) motif.chop(1);
  return FormaterDate(motif, date);
}

QString Assembler(std::initializer_list<QString> parties)
{
  QString r;
  for (const QString& p : parties) {
    if (p.isEmpty()) continue;
    if (!r.isEmpty()) r += u' ';
    r += p;
  }
  return r.trimmed();
}

} // namespace

// ---- TypeDomaine ----

uint64_t TypeDomaine::Image() const
{
  uint64_t v = 0;
  for (int i = 0; i < 7; ++i) v |= uint64_t(FSemaines[i]) << (8 * i);
  return v | (uint64_t(FEmpty) << 56);
}

void TypeDomaine::SetImage(uint64_t image)
{
  for (int i = 0; i < 7; ++i) FSemaines[i] = uint8_t(image >> (8 * i));
  FEmpty = uint8_t(image >> 56);
}

TypeDomaine TypeDomaine::DepuisSemaines(uint64_t bits)
{
  TypeDomaine d;
  d.SetImage(bits & MasqueSemaines);
  return d;
}

void TypeDomaine::Inclure(int32_t semaine)
{
  if (semaine < 0 || semaine > 55) return;
  FSemaines[semaine / 8] = uint8_t(FSemaines[semaine / 8] | (1u << (semaine % 8)));
}

void TypeDomaine::Exclure(int32_t semaine)
{
  if (semaine < 0 || semaine > 55) return;
  FSemaines[semaine / 8] = uint8_t(FSemaines[semaine / 8] & ~(1u << (semaine % 8)));
}

void TypeDomaine::InclureIntervalle(int32_t premiere, int32_t derniere)
{
  for (int32_t s = std::max(premiere, 0); s <= std::min(derniere, 55); ++s) Inclure(s);
}

void TypeDomaine::Affecter(const TypeDomaine& autre)
{
  std::copy(std::begin(autre.FSemaines), std::end(autre.FSemaines), std::begin(FSemaines));
  FEmpty = 0;
}

QString TypeDomaine::EnChaine() const
{
  const TypeDomaine d = DepuisSemaines(Image());
  return TMethodesDomaine::TraceDebug(d.FSemaines, NombreSemainesMax);
}

bool TypeDomaine::DepuisChaine(const QString& texte)
{
  Vider();
  if (texte.size() <= 1 || texte.front() != u'[' || texte.back() != u']') return false;
  const QString contenu = texte.mid(1, texte.size() - 2);
  if (contenu.isEmpty()) return true;
  for (const QString& element : contenu.split(u',')) {
    const qsizetype points = element.indexOf(QLatin1String(".."));
    if (points < 0) {
      int32_t s;
      if (!LireSemaine(element, s)) return false;
      Inclure(s);
    } else {
      int32_t a, b;
      if (!LireSemaine(element.left(points), a) || !LireSemaine(element.mid(points + 2), b)) return false;
      InclureIntervalle(a, b);
    }
  }
  return true;
}

int32_t TypeDomaine::NombreSemaines() const
{
  return int32_t(__builtin_popcountll(Semaines()));
}

int32_t TypeDomaine::PremiereSemaine() const
{
  const uint64_t s = Semaines();
  return s ? int32_t(__builtin_ctzll(s)) : 0;
}

int32_t TypeDomaine::DerniereSemaine() const
{
  const uint64_t s = Semaines();
  return s ? 63 - int32_t(__builtin_clzll(s)) : 0;
}

int32_t TypeDomaine::NiemeSemaine(int32_t n) const
{
  if (n < 1) return 0;
  for (int32_t s = 1; s <= NombreSemainesMax; ++s)
    if (Contient(s) && --n == 0) return s;
  return 0;
}

void TypeDomaine::BornesPremiereSuite(int32_t& premiere, int32_t& derniere, bool& continu) const
{
  premiere = PremiereSemaine();
  derniere = 0;
  continu = false;
  if (premiere == 0) return;
  derniere = premiere;
  while (derniere < NombreSemainesMax && Contient(derniere + 1)) ++derniere;
  continu = NombreSemaines() == derniere - premiere + 1;
}

TypeDomaineMensuel TypeDomaine::MoisComplets(TDateTime premierJourAnnee) const
{
  TypeDomaineMensuel r;
  for (int32_t m = 1; m <= 13; ++m) {
    const TypeDomaine s = TMethodesDomaine::SemainesDuMois(m, premierJourAnnee);
    if (!s.EstVide() && (s - *this).EstVide()) r.Inclure(m);
  }
  return r;
}

void TypeDomaine::DomaineDepuisMois(TypeDomaineMensuel mois, TDateTime premierJourAnnee)
{
  TypeDomaine r;
  for (int32_t m = 1; m <= 13; ++m)
    if (mois.Contient(m)) r = r + TMethodesDomaine::SemainesDuMois(m, premierJourAnnee);
  *this = r;
}

int32_t TypeDomaine::PremierMois(TypeDomaineMensuel mois)
{
  for (int32_t m = 1; m <= 15; ++m)
    if (mois.Contient(m)) return m;
  return 0;
}

int32_t TypeDomaine::DernierMois(TypeDomaineMensuel mois)
{
  for (int32_t m = 13; m >= 1; --m)
    if (mois.Contient(m)) return m;
  return 0;
}

// ---- type behaviours ----

int32_t TComparerDomaine::ComparerDomaines(const void* a, const void* b)
{
  const uint64_t x = static_cast<const TypeDomaine*>(a)->Semaines(), y = static_cast<const TypeDomaine*>(b)->Semaines();
  return x < y ? -1 : (x > y ? 1 : 0);
}

int32_t TComparerDomaine::ComparerDomainesCompat(const void* a, const void* b)
{
  const uint64_t x = static_cast<const TypeDomaine*>(a)->Semaines(), y = static_cast<const TypeDomaine*>(b)->Semaines();
  const uint64_t diff = x ^ y;
  if (!diff) return 0;
  const uint64_t premiere = diff & (~diff + 1);
  return (x & premiere) ? -1 : 1;
}

int32_t TSerializerDomaine::SerialiserDomaine(bool lecture, void* valeur, IFormatterTypesSimples* formatter)
{
  auto* d = static_cast<TypeDomaine*>(valeur);
  if (!lecture) return formatter->Write(int64_t(d->Image()));
  int64_t v = 0;
  const int32_t n = formatter->Read(v);
  if (n >= 0) d->SetImage(uint64_t(v));
  return n;
}

const TStringReprDomaine TStringReprDomaine::Instance{};

QString TStringReprDomaine::ToStringRepr(const void* valeur) const
{
  const auto* d = static_cast<const TypeDomaine*>(valeur);
  QString r = QStringLiteral("[");
  bool premier = true;
  for (int32_t s = 1; s <= TypeDomaine::NombreSemainesMax; ++s) {
    if (!d->Contient(s)) continue;
    if (!premier) r += u',';
    r += QString::number(s);
    premier = false;
  }
  return r + u']';
}

const TInfoType* TraitsInfoType<TypeDomaine>::Info()
{
  return InfoTypeFeuille<TypeDomaine>(TGenreType::tkRecord, "TypeDomaine", 8, 1);
}

// ---- TMethodesDomaine ----

bool TMethodesDomaine::EstContinu(const TypeDomaine& domaine)
{
  int32_t p, d;
  bool continu;
  domaine.BornesPremiereSuite(p, d, continu);
  return continu;
}

void TMethodesDomaine::RendreContinu(TypeDomaine& domaine)
{
  if (domaine.EstVide()) return;
  domaine.InclureIntervalle(domaine.PremiereSemaine(), domaine.DerniereSemaine());
}

void TMethodesDomaine::SupprimerLesSemaines(int32_t premiere, int32_t derniere, TypeDomaine& domaine)
{
  for (int32_t s = std::max(premiere, 0); s <= std::min(derniere, 55); ++s) domaine.Exclure(s);
}

void TMethodesDomaine::InverserLesSemaines(TypeDomaine& domaine, const TypeDomaine& masque)
{
  domaine = TypeDomaine::DepuisSemaines(domaine.Semaines() ^ masque.Semaines());
}

int32_t TMethodesDomaine::RangSemaine(int32_t semaine, const TypeDomaine& domaine)
{
  const bool present = domaine.Contient(semaine);
  int32_t n = 0;
  for (int32_t s = 1; s <= std::min(semaine, TypeDomaine::NombreSemainesMax); ++s)
    if (domaine.Contient(s) == present) ++n;
  return n;
}

bool TMethodesDomaine::PlusTardQue(const TypeDomaine& a, const TypeDomaine& b)
{
  return DomaineEnInt64(a) > DomaineEnInt64(b);
}

TypeDomaine TMethodesDomaine::PremieresSemaines(const TypeDomaine& domaine, int32_t n)
{
  TypeDomaine r;
  for (int32_t s = 1; s <= TypeDomaine::NombreSemainesMax && n > 0; ++s)
    if (domaine.Contient(s)) {
      r.Inclure(s);
      --n;
    }
  return r;
}

bool TMethodesDomaine::Etendre(int32_t semainesAvant, int32_t semainesApres, TypeDomaine& etendu,
                               const TypeDomaine& domaine)
{
  // A negative extension would leave the run in the working copy for ever.
  semainesAvant = std::max(semainesAvant, 0);
  semainesApres = std::max(semainesApres, 0);
  etendu = TypeDomaine();
  TypeDomaine travail = TypeDomaine::DepuisSemaines(domaine.Semaines());
  while (!travail.EstVide()) {
    int32_t premiere, derniere;
    bool continu;
    travail.BornesPremiereSuite(premiere, derniere, continu);
    const int32_t debut = semainesAvant >= premiere ? 1 : premiere - semainesAvant;
    const int32_t fin = std::min(derniere + semainesApres, TypeDomaine::NombreSemainesMax);
    if (debut < fin)
      etendu.InclureIntervalle(debut, fin);
    else
      etendu.Inclure(debut);
    travail = travail - etendu;
  }
  return !(etendu == domaine);
}

void TMethodesDomaine::EstEnQuinzaine(const TypeDomaine& domaine, int32_t& premiere, bool& quinzaine, int32_t& derniere)
{
  const std::vector<Suite> suites = Suites(domaine);
  premiere = 0;
  derniere = 0;
  quinzaine = false;
  if (suites.empty()) return;
  std::size_t n = 0;
  while (n < suites.size() && suites[n].first == suites[n].second &&
         (n == 0 || suites[n].first == suites[n - 1].first + 2))
    ++n;
  premiere = suites[0].first;
  if (n >= 2) {
    quinzaine = true;
    derniere = suites[n - 1].first;
  } else {
    derniere = suites[0].second;
  }
}

void TMethodesDomaine::RemplirLesSemainesEnQuinzaine(TypeDomaine& domaine)
{
  TypeDomaine travail = TypeDomaine::DepuisSemaines(domaine.Semaines());
  while (!travail.EstVide()) {
    int32_t premiere, derniere;
    bool quinzaine;
    EstEnQuinzaine(travail, premiere, quinzaine, derniere);
    if (quinzaine) domaine.InclureIntervalle(premiere, derniere);
    SupprimerLesSemaines(premiere, derniere, travail);
  }
}

TypeDomaine TMethodesDomaine::CreerDepuisDate(bool remplir, bool dateIncluse, TDateTime premierJourAnnee,
                                              TDateTime date)
{
  TypeDomaine r;
  const int32_t s = TMethodesCalendrier::NumeroSemaine(false, premierJourAnnee, date);
  if (s <= 0) return r;
  if (s <= TypeDomaine::NombreSemainesMax) {
    if (remplir)
      r.InclureIntervalle(1, dateIncluse ? s : s - 1);
    else
      r.Inclure(s);
  } else if (remplir) {
    r.InclureIntervalle(1, TypeDomaine::NombreSemainesMax);
  }
  return r;
}

TypeDomaine TMethodesDomaine::CreerDepuisDates(TDateTime premierJourAnnee, TDateTime dateA, TDateTime dateB)
{
  TypeDomaine r;
  const int32_t a = TMethodesCalendrier::NumeroSemaine(false, premierJourAnnee, dateA);
  const int32_t b = TMethodesCalendrier::NumeroSemaine(false, premierJourAnnee, dateB);
  auto valide = [](int32_t s) { return s >= 1 && s <= TypeDomaine::NombreSemainesMax; };
  if (!valide(a) || !valide(b)) return r;
  r.InclureIntervalle(std::min(a, b), std::max(a, b));
  return r;
}

TypeDomaine TMethodesDomaine::SemainesDuMois(int32_t mois, TDateTime premierJourAnnee)
{
  TypeDomaine r;
  if (mois < 1 || mois > 13) return r;
  int32_t debut, fin;
  TMethodesCalendrier::BornesSemainesDuMois(mois, debut, fin, premierJourAnnee);
  r.InclureIntervalle(std::max(debut, 1), std::min(fin, TypeDomaine::NombreSemainesMax));
  return r;
}

uint32_t TMethodesDomaine::TypeDomaineMensuelToCardinal(TypeDomaineMensuel mois)
{
  uint32_t r = 0;
  for (int32_t m = 1; m <= 13; ++m)
    if (mois.Contient(m)) r |= 1u << (m - 1);
  return r;
}

TypeDomaineMensuel TMethodesDomaine::CardinalToTypeDomaineMensuel(uint32_t masque)
{
  TypeDomaineMensuel r;
  for (int32_t m = 1; m <= 13; ++m)
    if (masque & (1u << (m - 1))) r.Inclure(m);
  return r;
}

int64_t TMethodesDomaine::DomaineEnInt64(const TypeDomaine& domaine)
{
  return int64_t(domaine.Image());
}

TypeDomaine TMethodesDomaine::Int64EnDomaine(int64_t valeur)
{
  TypeDomaine d;
  d.SetImage(uint64_t(valeur));
  return d;
}

TypeDomaine TMethodesDomaine::CreerDepuisString(const QString& texte)
{
  TypeDomaine r;
  if (texte.size() < TypeDomaine::NombreSemainesMax) return r;
  for (int32_t s = 1; s <= TypeDomaine::NombreSemainesMax; ++s)
    if (texte[s - 1] != u'0') r.Inclure(s);
  return r;
}

QString TMethodesDomaine::ToStringWithoutBracket(const TypeDomaine& domaine)
{
  QString r;
  r.reserve(TypeDomaine::NombreSemainesMax);
  for (int32_t s = 1; s <= TypeDomaine::NombreSemainesMax; ++s) r += domaine.Contient(s) ? u'1' : u'0';
  return r;
}

QString TMethodesDomaine::ToStrDomaine(const TypeDomaine& domaine, bool semainesCalendaires, TDateTime premierJourAnnee)
{
  QString r = QStringLiteral("[");
  bool premier = true;
  for (const Suite& s : Suites(domaine)) {
    if (!premier) r += u',';
    premier = false;
    r += TMethodesCalendrier::NumeroSemaineEnChaine(s.first, semainesCalendaires, premierJourAnnee);
    if (s.second > s.first)
      r += QLatin1String("..") +
           TMethodesCalendrier::NumeroSemaineEnChaine(s.second, semainesCalendaires, premierJourAnnee);
  }
  return r + u']';
}

TypeDomaine TMethodesDomaine::CreerDepuisStrDomaine(const QString& texte, bool semainesCalendaires,
                                                    TDateTime premierJourAnnee)
{
  TypeDomaine r;
  if (texte.isEmpty() || texte.front() != u'[' || texte.indexOf(u']') != texte.size() - 1) return r;
  const QString contenu = texte.mid(1, texte.size() - 2);
  std::vector<int32_t> nombres;
  if (!contenu.isEmpty()) {
    for (const QString& element : contenu.split(u',')) {
      const qsizetype point = element.indexOf(u'.');
      bool okA = false, okB = true;
      const int32_t a = (point < 0 ? element : element.left(point)).toInt(&okA);
      int32_t b = a;
      if (point >= 0) {
        qsizetype i = point;
        while (i < element.size() && element[i] == u'.') ++i;
        b = element.mid(i).toInt(&okB);
      }
      if (!okA || !okB) return r;
      // From a upwards, 53 followed by 1, up to b. The walk is bounded: the end may never come (a above 53).
      int32_t n = a;
      for (int pas = 0; pas <= 54; ++pas) {
        nombres.push_back(n);
        if (n == b) break;
        n = n == 53 ? 1 : n + 1;
      }
    }
  }
  if (!semainesCalendaires) {
    for (int32_t n : nombres)
      if (n >= 1 && n <= TypeDomaine::NombreSemainesMax) r.Inclure(n);
    return r;
  }
  const QDate p = TDateTime(TMethodesCalendrier::Jour(premierJourAnnee)).VersQDate();
  const int32_t semaineP = p.weekNumber();
  for (int32_t n : nombres) {
    const int32_t annee = n < semaineP ? p.year() + 1 : p.year();
    const QDate quatreJanvier(annee, 1, 4);
    const int32_t semainesAnnee = QDate(annee, 12, 28).weekNumber();
    if (n < 1 || n > semainesAnnee) continue;
    const QDate lundi = quatreJanvier.addDays(-(quatreJanvier.dayOfWeek() - 1) + 7 * (n - 1));
    const int32_t s = TMethodesCalendrier::NumeroSemaine(false, premierJourAnnee, TDateTime::DepuisQDate(lundi));
    if (s >= 1 && s <= TypeDomaine::NombreSemainesMax) r.Inclure(s);
  }
  return r;
}

QString TMethodesDomaine::ToStrSemaineDomaine(const TypeDomaine& domaine, bool semainesCalendaires,
                                              TDateTime premierJourAnnee)
{
  const int32_t p = domaine.PremiereSemaine(), d = domaine.DerniereSemaine();
  QString r = ChargerChaineRessource(MethodesDomaine_RS_Semaine) + u' ' +
              TMethodesCalendrier::NumeroSemaineEnChaine(p, semainesCalendaires, premierJourAnnee);
  if (d != p)
    r += QLatin1String(" - ") + TMethodesCalendrier::NumeroSemaineEnChaine(d, semainesCalendaires, premierJourAnnee);
  return r;
}

QString TMethodesDomaine::TraceDebug(const uint8_t* bits, int32_t plusGrand)
{
  auto present = [bits](int32_t e) { return (bits[e / 8] >> (e % 8)) & 1u; };
  QString r = QStringLiteral("[");
  bool premier = true;
  int32_t e = 1;
  while (e <= plusGrand) {
    if (!present(e)) {
      ++e;
      continue;
    }
    int32_t fin = e;
    while (fin < plusGrand && present(fin + 1)) ++fin;
    if (!premier) r += u',';
    premier = false;
    r += QString::number(e);
    if (fin > e) r += QLatin1String("..") + QString::number(fin);
    e = fin + 1;
  }
  return r + u']';
}

QString TMethodesDomaine::ToStrDate(const TypeDomaine& domaine, int32_t indexJourDebut, const QString& format,
                                    int32_t indexJourFin, TDateTime dateMax, TDateTime dateMin,
                                    TDateTime debutPremiereSemaine)
{
  if (domaine.EstVide()) return QStringLiteral("?");
  const double debut =
      std::max(debutPremiereSemaine.Valeur + (domaine.PremiereSemaine() - 1) * 7.0 + indexJourDebut, dateMin.Valeur);
  const double fin =
      std::min(debutPremiereSemaine.Valeur + (domaine.DerniereSemaine() - 1) * 7.0 + indexJourFin, dateMax.Valeur);
  const TDateTime premiere(Jour(TDateTime(debut))), derniere(Jour(TDateTime(fin)));
  const bool unJour = domaine.NombreSemaines() == 1 && indexJourDebut == indexJourFin;

  const QString minuscules = format.toLower();
  QString prefixe, separateur, reste = format;
  bool tiret = false;
  if (minuscules.contains(QLatin1String("au")) && minuscules.contains(QLatin1String("du"))) {
    prefixe = ChargerChaineRessource(unJour ? MethodesDomaine_RS_DomaineLe : MethodesDomaine_RS_DomaineDu);
    if (!unJour) separateur = ChargerChaineRessource(MethodesDomaine_RS_DomaineAu);
    reste = format.mid(4);
  } else if (minuscules.contains(QLatin1String("au"))) {
    separateur = ChargerChaineRessource(MethodesDomaine_RS_DomaineAu);
    reste = RetirerMotCle(format, QStringLiteral("au"));
  } else if (minuscules.contains(QLatin1String("entrele"))) {
    prefixe = ChargerChaineRessource(unJour ? MethodesDomaine_RS_DomaineLe : MethodesDomaine_RS_DomaineEntreLe);
    separateur = ChargerChaineRessource(MethodesDomaine_RS_DomaineEtLe);
    reste = RetirerMotCle(format, QStringLiteral("entrele"));
  } else if (minuscules.contains(QLatin1String("tiret"))) {
    separateur = QStringLiteral("-");
    tiret = true;
    reste = RetirerMotCle(format, QStringLiteral("tiret"));
  }
  const Comptes c = LireComptes(reste);

  int32_t a1, m1, j1, a2, m2, j2;
  TMethodesCalendrier::DecoderDate(premiere, a1, m1, j1);
  TMethodesCalendrier::DecoderDate(derniere, a2, m2, j2);
  const bool memeAnnee = a1 == a2, memeMois = memeAnnee && m1 == m2;
  const int32_t annees = c.AnneeSiNecessaire ? (memeAnnee ? 0 : 2) : c.Annees;
  if (unJour) return Assembler({prefixe, EcrireDate(premiere, c.Jours, c.Numeros, c.Mois, annees)});

  int32_t anneesPremiere = annees, moisPremiere = c.Mois;
  if (!tiret && c.Mois > 2 && memeAnnee) {
    anneesPremiere = 0;
    if (memeMois) moisPremiere = 0;
  }
  return Assembler({prefixe, EcrireDate(premiere, c.Jours, c.Numeros, moisPremiere, anneesPremiere), separateur,
                    EcrireDate(derniere, c.Jours, c.Numeros, c.Mois, annees)});
}

QString TMethodesDomaine::ToStrDatePremiereSemaine(const TypeDomaine& domaine, int32_t indexJourDebut,
                                                   const QString& format, TDateTime dateMin,
                                                   TDateTime debutPremiereSemaine)
{
  if (domaine.EstVide()) return QStringLiteral("?");
  QString prefixe, reste = format;
  if (format.toLower().contains(QLatin1String("le"))) {
    prefixe = ChargerChaineRessource(MethodesDomaine_RS_DomaineLe);
    reste = RetirerMotCle(format, QStringLiteral("le"));
  }
  const double debut =
      std::max(debutPremiereSemaine.Valeur + (domaine.PremiereSemaine() - 1) * 7.0 + indexJourDebut, dateMin.Valeur);
  const Comptes c = LireComptes(reste);
  return Assembler({prefixe, EcrireDate(TDateTime(Jour(TDateTime(debut))), c.Jours, c.Numeros, c.Mois, c.Annees)});
}

QString TMethodesDomaine::ToStrDates(const TypeDomaine& domaine, int32_t indexJourDebut, const QString& format,
                                     int32_t indexJourFin, TDateTime dateMax, TDateTime dateMin,
                                     TDateTime debutPremiereSemaine)
{
  return ToStrDatesAvecSeparateur(domaine, indexJourDebut, format, indexJourFin, QString(), dateMax, dateMin,
                                  debutPremiereSemaine);
}

QString TMethodesDomaine::ToStrDatesAvecSeparateur(const TypeDomaine& domaine, int32_t indexJourDebut,
                                                   const QString& format, int32_t indexJourFin,
                                                   const QString& separateur, TDateTime dateMax, TDateTime dateMin,
                                                   TDateTime debutPremiereSemaine)
{
  QString r;
  bool premier = true;
  for (const Suite& s : Suites(domaine)) {
    TypeDomaine suite;
    suite.InclureIntervalle(s.first, s.second);
    if (!premier && !separateur.isEmpty()) r += u' ' + separateur;
    premier = false;
    r += u' ' + ToStrDate(suite, indexJourDebut, format, indexJourFin, dateMax, dateMin, debutPremiereSemaine);
  }
  return r.trimmed();
}

// ---- typed parameter ----

IPtr<IMetaInfo> TMethodesValeurDomaine::DeclarerMetaInfo()
{
  return TSingletonMetaInfo::GetMetaInfo(GuidDe("{B4FD8BFA-4CC8-44D2-94F4-409DEE7B6160}"),
                                         QStringLiteral("TypeDomaine"));
}

TypeResultatComparaison TMethodesValeurDomaine::Comparer(const TypeDomaine& a, const TypeDomaine& b, int32_t mode,
                                                         TObject* param)
{
  return TMethodesInt64::Comparer(TMethodesDomaine::DomaineEnInt64(a), TMethodesDomaine::DomaineEnInt64(b), mode,
                                  param);
}

QString TMethodesValeurDomaine::Tracer(const TypeDomaine& v, bool, TCustomTraceur* traceur)
{
  return TracerDonnee(QStringLiteral("TypeDomaine"), v.EnChaine(), traceur);
}

void TMethodesValeurDomaine::Serialiser(const TypeDomaine& v, IFormatter* formatter, TypeClasseFormatSerialisation)
{
  formatter->Write(TMethodesDomaine::DomaineEnInt64(v));
}

TypeDomaine TMethodesValeurDomaine::Deserialiser(IFormatter* formatter, TypeClasseFormatSerialisation)
{
  int64_t v = 0;
  formatter->Read(v);
  return TMethodesDomaine::Int64EnDomaine(v);
}

void InitialiserDomaine()
{
  TVerrouMetaInfo verrou;
  TParametreDomaine::DeclarerMetaInfoClasse();
}

} // namespace kol
