#include "core/object/Sources.h"
#include "core/object/Exception.h"
#include "platform/crypto/Crypto.h"
#include <mutex>

namespace kol {

namespace {
struct Sources {
  std::mutex verrou;
  TSourceHorloge horloge;
  TSourceAleatoire aleatoire;
  TSourceGuid guid;
};
Sources& LesSources()
{
  static Sources s;
  return s;
}
template <class F>
F Lire(F Sources::*membre)
{
  Sources& s = LesSources();
  std::lock_guard<std::mutex> g(s.verrou);
  return s.*membre;
}
template <class F>
void Ecrire(F Sources::*membre, F source)
{
  Sources& s = LesSources();
  std::lock_guard<std::mutex> g(s.verrou);
  s.*membre = std::move(source);
}
} // namespace

void DefinirSourceHorloge(TSourceHorloge source)
{
  Ecrire(&Sources::horloge, std::move(source));
}
void DefinirSourceAleatoire(TSourceAleatoire source)
{
  Ecrire(&Sources::aleatoire, std::move(source));
}
void DefinirSourceGuid(TSourceGuid source)
{
  Ecrire(&Sources::guid, std::move(source));
}

QDateTime MaintenantQ()
{
  if (TSourceHorloge f = Lire(&Sources::horloge)) return f();
  return QDateTime::currentDateTime();
}

TDateTime Maintenant()
{
  return TDateTime::DepuisQDateTime(MaintenantQ());
}

void OctetsAleatoires(void* destination, size_t longueur)
{
  if (TSourceAleatoire f = Lire(&Sources::aleatoire)) {
    f(destination, longueur);
    return;
  }
  try {
    platform::OctetsAleatoiresSysteme(destination, longueur);
  } catch (const platform::ErreurCrypto& e) {
    throw EOSError(QString::fromLocal8Bit(e.what()));
  }
}

bool SourceAleatoireSysteme()
{
  return !Lire(&Sources::aleatoire);
}

uint32_t Aleatoire32()
{
  uint8_t o[4];
  OctetsAleatoires(o, 4);
  return uint32_t(o[0]) | uint32_t(o[1]) << 8 | uint32_t(o[2]) << 16 | uint32_t(o[3]) << 24;
}

TGUID NouveauGuid()
{
  if (TSourceGuid f = Lire(&Sources::guid)) return f();
  return QUuid::createUuid();
}

} // namespace kol
