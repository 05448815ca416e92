#include "core/values/Comparateurs.h"
#include <QCollator>
#include <QLocale>
#include <cmath>
#include <cstring>
#include <unicode/ucol.h>

namespace kol {

namespace {
// Collators are not shared between threads.
QCollator& Collateur(bool sensibleCasse)
{
  thread_local QCollator insensible = [] {
    QCollator c(QLocale::system());
    c.setCaseSensitivity(Qt::CaseInsensitive);
    return c;
  }();
  thread_local QCollator sensible = [] {
    QCollator c(QLocale::system());
    c.setCaseSensitivity(Qt::CaseSensitive);
    return c;
  }();
  return sensibleCasse ? sensible : insensible;
}

// The collator's own engine, set as the collator above sets it, so that its sort keys are the collator's bytes; none
// for the C locale, whose keys are the text's UTF-8 bytes.
struct TypeCollateurDirect {
  UCollator* Collateur = nullptr;
  bool OuvertureEchouee = false; // the collator then gives empty keys
  explicit TypeCollateurDirect(bool sensibleCasse)
  {
    const QLocale locale = QLocale::system();
    if (locale.language() == QLocale::C) return;
    const QByteArray nom = locale.bcp47Name().replace('-', '_').toLatin1();
    UErrorCode etat = U_ZERO_ERROR;
    Collateur = ucol_open(nom.constData(), &etat);
    if (U_FAILURE(etat)) {
      Collateur = nullptr;
      OuvertureEchouee = true;
      return;
    }
    const auto regler = [this](UColAttribute attribut, UColAttributeValue valeur) {
      UErrorCode e = U_ZERO_ERROR;
      ucol_setAttribute(Collateur, attribut, valeur, &e);
    };
    regler(UCOL_NORMALIZATION_MODE, UCOL_ON);
    regler(UCOL_STRENGTH, sensibleCasse ? UCOL_DEFAULT_STRENGTH : UCOL_SECONDARY);
    regler(UCOL_NUMERIC_COLLATION, UCOL_OFF);
    regler(UCOL_ALTERNATE_HANDLING, UCOL_NON_IGNORABLE);
  }
  TypeCollateurDirect(const TypeCollateurDirect&) = delete;
  TypeCollateurDirect& operator=(const TypeCollateurDirect&) = delete;
  ~TypeCollateurDirect()
  {
    if (Collateur) ucol_close(Collateur);
  }
};

TypeCollateurDirect& CollateurDirect(bool sensibleCasse)
{
  thread_local TypeCollateurDirect insensible(false);
  thread_local TypeCollateurDirect sensible(true);
  return sensibleCasse ? sensible : insensible;
}

bool Signe(int c, int32_t& r)
{
  r = c < 0 ? -1 : (c > 0 ? 1 : 0);
  return r != 0;
}
} // namespace

bool ComparerZonesMemoire(const void* a, const void* b, std::size_t longueur, int32_t& r) noexcept
{
  return Signe(longueur == 0 ? 0 : std::memcmp(a, b, longueur), r);
}

bool ComparerChaines(const QString& a, const QString& b, int32_t& r)
{
  // the same text is equal under any collation: index comparisons on several fields meet it at every tie
  if (a == b) {
    r = 0;
    return false;
  }
  return Signe(Collateur(false).compare(a, b), r);
}

bool ComparerTextes(const QString& a, const QString& b, int32_t& r)
{
  return ComparerChaines(a, b, r);
}

bool ComparerChainesSensiblesCasse(const QString& a, const QString& b, int32_t& r)
{
  if (a == b) {
    r = 0;
    return false;
  }
  return Signe(Collateur(true).compare(a, b), r);
}

QCollatorSortKey CleCollation(const QString& a, bool ASensibleCasse)
{
  return Collateur(ASensibleCasse).sortKey(a);
}

int32_t OctetsCollation(const QString& a, bool ASensibleCasse, uint8_t* ABuffer, int32_t ATaille)
{
  const TypeCollateurDirect& c = CollateurDirect(ASensibleCasse);
  if (!c.Collateur) {
    if (c.OuvertureEchouee) return 0;
    const QByteArray u = a.toUtf8();
    if (u.size() <= ATaille) std::memcpy(ABuffer, u.constData(), size_t(u.size()));
    return int32_t(u.size());
  }
  // the length ICU answers counts the final zero
  const int32_t n = ucol_getSortKey(c.Collateur, reinterpret_cast<const UChar*>(a.utf16()), int32_t(a.size()), ABuffer,
                                    ATaille);
  return n > 0 ? n - 1 : 0;
}

bool ReelsEgauxAvecTolerance(long double a, long double b) noexcept
{
  const long double tolerance = std::fmax(std::fmin(std::fabs(a), std::fabs(b)) * 1E-12L, 1E-12L);
  return std::fabs(a - b) <= tolerance;
}

bool ComparerReelsArrondis(double a, double b, int32_t& r) noexcept
{
  uint64_t ba, bb;
  std::memcpy(&ba, &a, 8);
  std::memcpy(&bb, &b, 8);
  if (ba == bb || ReelsEgauxAvecTolerance(a, b)) {
    r = 0;
    return false;
  }
  return detail::Comparer3(a, b, r);
}

bool ComparerMois(TDateTime a, TDateTime b, int32_t& r)
{
  const QDate da = a.VersQDate(), db = b.VersQDate();
  return ComparerEntiers(da.year() * 12 + da.month(), db.year() * 12 + db.month(), r);
}

} // namespace kol
