#include "data/values/Codage.h"
#include "core/object/Sources.h"

namespace kol {

namespace {

// Uniform in 0 .. n-1: draws in the biased tail of the 32-bit range are thrown back.
int32_t IndiceAleatoire(uint32_t n)
{
  const uint32_t limite = UINT32_MAX - UINT32_MAX % n;
  uint32_t v = 0;
  do v = Aleatoire32();
  while (v >= limite);
  return int32_t(v % n);
}

} // namespace

QString TCustomCodage::GetRandomString(int32_t ANombreCaracteres, bool ASansRepetition, bool AAvecChiffres,
                                       bool AMelangerMinEtMaj)
{
  QString alphabet = QStringLiteral("ABCDEFHJKMNPQRSTUVWXYZ");
  if (AAvecChiffres) alphabet += QStringLiteral("2345789");
  if (AMelangerMinEtMaj) alphabet += QStringLiteral("abcdefhjkmnpqrstuvwxyz");
  const int32_t n = int32_t(alphabet.size());
  QString s;
  if (ANombreCaracteres <= 0) return s;
  s.reserve(ANombreCaracteres);
  const bool sansRepetition = ASansRepetition && n > ANombreCaracteres;
  while (s.size() < ANombreCaracteres) {
    QChar c = alphabet[IndiceAleatoire(uint32_t(n))];
    while (sansRepetition && s.contains(c)) c = alphabet[IndiceAleatoire(uint32_t(n))];
    s += c;
  }
  return s;
}

} // namespace kol
