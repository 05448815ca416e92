#include "net/platform/Hachage.h"
#include "core/object/Exception.h"
#include "core/object/Format.h"
#include "net/platform/Cryptage.h"
#include "net/platform/CryptographieMS.h"
#include "platform/crypto/Crypto.h"
#include <QBuffer>
#include <QIODevice>
#include <cstring>

namespace kol {

KOL_RS(Hachage_RS_MauvaiseTaille, u"La valeur de hachage n'a pas la taille attendue");
KOL_RS(Hachage_RS_EchecHachage_DS, u"Échec de l'opération de hachage (0x%0:.8x) : %1:s");
KOL_RS(Hachage_RS_AlgorithmeNonValide, u"Algorithme non valide");

namespace {
constexpr qint64 kBlocFlux = 16384;

[[noreturn]] void EchecHachage(unsigned long code, const QString& texte)
{
  throw Exception(Format(Hachage_RS_EchecHachage_DS, {uint32_t(code), texte}));
}

platform::AlgoHachage Algorithme(TAlgId algo)
{
  switch (algo) {
  case CALG_MD5: return platform::AlgoHachage::MD5;
  case CALG_SHA1: return platform::AlgoHachage::SHA1;
  case CALG_SHA_256: return platform::AlgoHachage::SHA256;
  }
  EchecHachage(0x80090008u, ChargerChaineRessource(Hachage_RS_AlgorithmeNonValide)); // NTE_BAD_ALGID
}

// Creates the hash object, lets 'nourrir' feed it, then checks and writes the value.
template <class F>
void Hacher(TAlgId algo, int tailleAttendue, void* destination, F nourrir)
{
  TSingletonCryptographieMS::GetContexte();
  try {
    platform::THachage h(Algorithme(algo));
    nourrir(h);
    uint8_t valeur[64];
    const int taille = h.Terminer(valeur, sizeof valeur);
    if (taille != tailleAttendue || tailleAttendue < 0) throw Exception(Hachage_RS_MauvaiseTaille);
    std::memcpy(destination, valeur, size_t(taille));
  } catch (const platform::ErreurCrypto& e) {
    EchecHachage(e.Code(), QString::fromLocal8Bit(e.what()));
  }
}
} // namespace

void CalculerHachage(TAlgId algo, const void* adresse, size_t longueur, int tailleAttendue, void* destination)
{
  Hacher(algo, tailleAttendue, destination, [&](platform::THachage& h) { h.Ajouter(adresse, longueur); });
}

void CalculerHachageFlux(TAlgId algo, QIODevice& flux, int tailleAttendue, void* destination)
{
  if (auto* memoire = qobject_cast<QBuffer*>(&flux)) {
    const QByteArray& contenu = memoire->data();
    CalculerHachage(algo, contenu.constData(), size_t(contenu.size()), tailleAttendue, destination);
    return;
  }
  const qint64 position = flux.pos();
  struct Restaurer {
    QIODevice& f;
    qint64 p;
    ~Restaurer()
    {
      if (!f.isSequential()) f.seek(p);
    }
  } restaurer{flux, position};
  if (!flux.isSequential()) flux.seek(0);
  Hacher(algo, tailleAttendue, destination, [&](platform::THachage& h) {
    char bloc[kBlocFlux];
    for (;;) {
      const qint64 n = flux.read(bloc, kBlocFlux);
      if (n < 0) throw EReadError(flux.errorString());
      if (n == 0) break;
      h.Ajouter(bloc, size_t(n));
    }
  });
}

TMD5 CalculerMD5(const void* adresse, size_t longueur)
{
  TMD5 r;
  CalculerHachage(CALG_MD5, adresse, longueur, int(r.size()), r.data());
  return r;
}
TMD5 CalculerMD5Octets(const QByteArray& octets)
{
  return CalculerMD5(octets.constData(), size_t(octets.size()));
}
TMD5 CalculerMD5Chaine(const QString& chaine)
{
  return CalculerMD5Octets(chaine.toUtf8());
}
TMD5 CalculerMD5Flux(QIODevice& flux)
{
  TMD5 r;
  CalculerHachageFlux(CALG_MD5, flux, int(r.size()), r.data());
  return r;
}

TSHA256 CalculerSHA256(const void* adresse, size_t longueur)
{
  TSHA256 r;
  CalculerHachage(CALG_SHA_256, adresse, longueur, int(r.size()), r.data());
  return r;
}
TSHA256 CalculerSHA256Chaine(const QString& chaine)
{
  const QByteArray u = chaine.toUtf8();
  return CalculerSHA256(u.constData(), size_t(u.size()));
}
TSHA256 CalculerSHA256Flux(QIODevice& flux)
{
  TSHA256 r;
  CalculerHachageFlux(CALG_SHA_256, flux, int(r.size()), r.data());
  return r;
}

TSHA1 CalculerSHA1Octets(const uint8_t* octets, size_t longueur)
{
  TSHA1 r;
  CalculerHachage(CALG_SHA1, octets, longueur, int(r.size()), r.data());
  return r;
}
TSHA1 CalculerSHA1Octets(const QByteArray& octets)
{
  return CalculerSHA1Octets(reinterpret_cast<const uint8_t*>(octets.constData()), size_t(octets.size()));
}

QString MD5EnHexa(const TMD5& d)
{
  return OctetsEnHexa(d.data(), d.size());
}
QString SHA256EnHexa(const TSHA256& d)
{
  return OctetsEnHexa(d.data(), d.size());
}
TSHA256 HexaEnSHA256(const QString& texte)
{
  TSHA256 r;
  HexaEnOctetsOuErreur(texte, r.data(), int(r.size()));
  return r;
}
bool MD5Egaux(const TMD5& a, const TMD5& b)
{
  return a == b;
}
bool MD5Egaux(const uint8_t* a, const uint8_t* b)
{
  return std::memcmp(a, b, 16) == 0;
}
bool SHA256Egaux(const TSHA256& a, const TSHA256& b)
{
  return a == b;
}

} // namespace kol
