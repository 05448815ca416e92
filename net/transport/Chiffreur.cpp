#include "net/transport/Chiffreur.h"
#include "net/platform/Cryptage.h"
#include "core/object/Sources.h"
#include "core/object/Format.h"
#include "net/platform/Hachage.h"
#include "net/platform/Type_LoginCrypte.h"
#include "net/platform/Type_MotDePasseCrypte.h"
#include <QtEndian>
#include <pthread.h>
#include <openssl/crypto.h>
#include <openssl/err.h>
#include <openssl/evp.h>
#include <atomic>
#include <climits>
#include <cstring>
#include <memory>
#include <vector>

namespace kol {

KOL_RS(Chiffrement_RS_EchecChiffrement, u"Échec de l'opération de chiffrement");
KOL_RS(Chiffrement_RS_EchecChiffrement_DS, u"Échec de l'opération de chiffrement (0x%0:.8x) : %1:s");

namespace {

QString MessageChiffrement(uint32_t code, const QString& texte)
{
  if (code == 0) return ChargerChaineRessource(Chiffrement_RS_EchecChiffrement);
  return Format(Chiffrement_RS_EchecChiffrement_DS, {code, texte});
}

// The library's last error.
[[noreturn]] void EchecBibliotheque()
{
  const unsigned long code = ERR_get_error();
  char texte[256] = {};
  if (code) ERR_error_string_n(code, texte, sizeof texte);
  ERR_clear_error();
  throw EExceptionChiffrement(uint32_t(code), QString::fromLatin1(texte));
}

[[noreturn]] void Echec()
{
  throw EExceptionChiffrement(0);
}

// Work buffers that may hold clear text are wiped before they are freed. Left uninitialised: every byte read from
// one was written by the cipher first.
struct TTampon {
  explicit TTampon(int32_t taille) : Octets(new uint8_t[size_t(taille)]), Taille(size_t(taille)) {}
  ~TTampon() { OPENSSL_cleanse(Octets.get(), Taille); }
  uint8_t* data() { return Octets.get(); }
  std::unique_ptr<uint8_t[]> Octets;
  size_t Taille;
};

// Fetched once: the implicit fetch behind EVP_aes_128_cbc() costs more than enciphering a small frame.
const EVP_CIPHER* Algorithme(bool cbc)
{
  static EVP_CIPHER* const aesCbc = EVP_CIPHER_fetch(nullptr, "AES-128-CBC", nullptr);
  static EVP_CIPHER* const aesEcb = EVP_CIPHER_fetch(nullptr, "AES-128-ECB", nullptr);
  const EVP_CIPHER* c = cbc ? aesCbc : aesEcb;
  if (c) return c;
  return cbc ? EVP_aes_128_cbc() : EVP_aes_128_ecb();
}

// Forks seen in this process: a child must not hand out the vectors its parent drew ahead.
std::atomic<uint32_t> gFourches{0};

void NoterFourche()
{
  gFourches.fetch_add(1, std::memory_order_relaxed);
}

// Vectors drawn from the system's generator a block at a time, per thread: one call to the generator costs more
// than enciphering a small frame. Vectors go out in clear and only have to be unpredictable, which holds for bytes
// drawn ahead as for bytes drawn now.
class TReserveVecteurs {
public:
  TReserveVecteurs()
  {
    static const bool inscrit = pthread_atfork(nullptr, nullptr, &NoterFourche) == 0;
    (void)inscrit;
  }
  ~TReserveVecteurs() { OPENSSL_cleanse(FOctets, sizeof FOctets); }
  void Prendre(TVecteurAES128& v)
  {
    const uint32_t fourches = gFourches.load(std::memory_order_relaxed);
    if (FPosition == sizeof FOctets || fourches != FFourches) {
      OctetsAleatoires(FOctets, sizeof FOctets);
      FPosition = 0;
      FFourches = fourches;
    }
    std::memcpy(v.data(), FOctets + FPosition, v.size());
    OPENSSL_cleanse(FOctets + FPosition, v.size());
    FPosition += v.size();
  }

private:
  uint8_t FOctets[64 * sizeof(TVecteurAES128)];
  size_t FPosition = sizeof FOctets;
  uint32_t FFourches = 0;
};

// MD5 with the algorithm fetched once and a context kept by the thread; any failure goes through CalculerMD5,
// which raises with the digest's own message.
TMD5 EmpreinteMD5(const void* donnees, size_t taille)
{
  static EVP_MD* const md5 = EVP_MD_fetch(nullptr, "MD5", nullptr);
  struct TContexteMD {
    EVP_MD_CTX* c = EVP_MD_CTX_new();
    ~TContexteMD() { EVP_MD_CTX_free(c); }
  };
  thread_local TContexteMD contexte;
  TMD5 r;
  unsigned int n = 0;
  if (md5 && contexte.c && EVP_DigestInit_ex(contexte.c, md5, nullptr) == 1 &&
      EVP_DigestUpdate(contexte.c, donnees, taille) == 1 && EVP_DigestFinal_ex(contexte.c, r.data(), &n) == 1 &&
      n == r.size())
    return r;
  ERR_clear_error();
  return CalculerMD5(donnees, taille);
}

} // namespace

EExceptionChiffrement::EExceptionChiffrement(uint32_t code, const QString& texteSysteme)
    : Exception(MessageChiffrement(code, texteSysteme)), FCode(code)
{}

// ---- TChiffreurAES128 ----

TChiffreurAES128::TChiffreurAES128(const TCleAES128& cle, uint32_t mode) : FCle(cle), FMode(mode)
{
  if (mode != CRYPT_MODE_CBC && mode != CRYPT_MODE_ECB) Echec();
}

TChiffreurAES128::TChiffreurAES128(const QString& cle, uint32_t mode) : TChiffreurAES128(CalculerMD5Chaine(cle), mode)
{}

TChiffreurAES128::TChiffreurAES128(uint32_t mode) : FMode(mode)
{
  if (mode != CRYPT_MODE_CBC && mode != CRYPT_MODE_ECB) Echec();
  try {
    OctetsAleatoires(FCle.data(), FCle.size());
  } catch (const Exception&) {
    throw EExceptionChiffrement(0);
  }
}

TChiffreurAES128::~TChiffreurAES128()
{
  OPENSSL_cleanse(FCle.data(), FCle.size());
}

void TChiffreurAES128::SetVecteurInitialisation(const TVecteurAES128& vecteur)
{
  FVecteur = vecteur;
  FRegistre = vecteur;
}

TVecteurAES128 TChiffreurAES128::GenererVecteurInitialisation()
{
  TVecteurAES128 v;
  try {
    if (SourceAleatoireSysteme()) {
      thread_local TReserveVecteurs reserve;
      reserve.Prendre(v);
    } else {
      OctetsAleatoires(v.data(), v.size());
    }
  } catch (const Exception&) {
    throw EExceptionChiffrement(0);
  }
  return v;
}

void TChiffreurAES128::TLibererContexte::operator()(evp_cipher_ctx_st* c) const
{
  EVP_CIPHER_CTX_free(c);
}

EVP_CIPHER_CTX* TChiffreurAES128::Contexte(bool chiffrer)
{
  TContexte& c = chiffrer ? FChiffrement : FDechiffrement;
  if (!c) {
    TContexte nouveau(EVP_CIPHER_CTX_new());
    if (!nouveau) EchecBibliotheque();
    if (EVP_CipherInit_ex(nouveau.get(), Algorithme(FMode == CRYPT_MODE_CBC), nullptr, FCle.data(), nullptr,
                          chiffrer ? 1 : 0) != 1)
      EchecBibliotheque();
    c = std::move(nouveau);
  }
  return c.get();
}

int32_t TChiffreurAES128::Operer(bool chiffrer, bool final, const uint8_t* entree, int32_t taille, uint8_t* sortie)
{
  const bool cbc = FMode == CRYPT_MODE_CBC;
  EVP_CIPHER_CTX* ctx = Contexte(chiffrer);
  // The key stays; the vector and any state of the previous operation are reset.
  if (EVP_CipherInit_ex(ctx, nullptr, nullptr, nullptr, cbc ? FRegistre.data() : nullptr, chiffrer ? 1 : 0) != 1)
    EchecBibliotheque();
  EVP_CIPHER_CTX_set_padding(ctx, final ? 1 : 0);
  // The next chaining state: the last cipher block of this call (read before an in-place call overwrites it).
  TVecteurAES128 suivant = final ? FVecteur : FRegistre;
  if (!final && cbc && !chiffrer && taille >= 16) std::memcpy(suivant.data(), entree + taille - 16, 16);
  static const uint8_t vide = 0;
  int n1 = 0, n2 = 0;
  if (EVP_CipherUpdate(ctx, sortie, &n1, taille ? entree : &vide, taille) != 1) EchecBibliotheque();
  if (EVP_CipherFinal_ex(ctx, sortie + n1, &n2) != 1) {
    FRegistre = FVecteur;
    if (chiffrer) EchecBibliotheque();
    ERR_clear_error();
    return -1;
  }
  if (!final && cbc && chiffrer && taille >= 16) std::memcpy(suivant.data(), sortie + taille - 16, 16);
  // A final sequence restarts the chaining from the key's vector.
  FRegistre = suivant;
  return n1 + n2;
}

void TChiffreurAES128::Chiffrer(const void* aChiffrer, int32_t tailleAChiffrer, int32_t tailleChiffre, void* chiffre)
{
  if (tailleAChiffrer < 0 || tailleAChiffrer > INT32_MAX - 16 || tailleChiffre != TailleAvecPadding(tailleAChiffrer))
    Echec();
  // The whole output is padded blocks: the library never writes past tailleChiffre bytes.
  const int32_t n =
      Operer(true, true, static_cast<const uint8_t*>(aChiffrer), tailleAChiffrer, static_cast<uint8_t*>(chiffre));
  if (n != tailleChiffre) Echec();
}

QByteArray TChiffreurAES128::Chiffrer(const void* aChiffrer, int32_t tailleAChiffrer)
{
  if (tailleAChiffrer < 0 || tailleAChiffrer > INT32_MAX - 16) Echec();
  QByteArray r(TailleAvecPadding(tailleAChiffrer), Qt::Uninitialized);
  Chiffrer(aChiffrer, tailleAChiffrer, int32_t(r.size()), r.data());
  return r;
}

QByteArray TChiffreurAES128::Chiffrer(const QByteArray& aChiffrer)
{
  if (aChiffrer.size() > INT32_MAX - 16) Echec();
  return Chiffrer(aChiffrer.constData(), int32_t(aChiffrer.size()));
}

QByteArray TChiffreurAES128::ChiffrerTexte(const QString& aChiffrer)
{
  return Chiffrer(aChiffrer.toUtf8());
}

bool TChiffreurAES128::TryDechiffrer(const void* aDechiffrer, void* dechiffre, int32_t& tailleDechiffre,
                                     int32_t tailleBuffers)
{
  tailleDechiffre = 0;
  if (tailleBuffers < 0 || tailleBuffers > INT32_MAX - 16) return false;
  TTampon travail(tailleBuffers + 16);
  int32_t n = 0;
  if (!TryDechiffrerDansTampon(aDechiffrer, tailleBuffers, travail.data(), n)) return false;
  if (n > 0) std::memcpy(dechiffre, travail.data(), size_t(n));
  tailleDechiffre = n;
  return true;
}

bool TChiffreurAES128::TryDechiffrerDansTampon(const void* aDechiffrer, int32_t taille, void* tampon,
                                               int32_t& tailleDechiffre)
{
  tailleDechiffre = 0;
  if (taille < 0 || taille > INT32_MAX - 16) return false;
  const int32_t n =
      Operer(false, true, static_cast<const uint8_t*>(aDechiffrer), taille, static_cast<uint8_t*>(tampon));
  if (n < 0 || n > taille) return false;
  tailleDechiffre = n;
  return true;
}

QByteArray TChiffreurAES128::Dechiffrer(const void* aDechiffrer, int32_t taille)
{
  if (taille < 0) Echec();
  QByteArray r(taille, Qt::Uninitialized);
  int32_t n = 0;
  if (!TryDechiffrer(aDechiffrer, r.data(), n, taille)) Echec();
  r.truncate(n);
  return r;
}

QByteArray TChiffreurAES128::Dechiffrer(const QByteArray& aDechiffrer)
{
  if (aDechiffrer.size() > INT32_MAX - 16) Echec();
  return Dechiffrer(aDechiffrer.constData(), int32_t(aDechiffrer.size()));
}

void TChiffreurAES128::ChiffrerPaddingMaison(void* donnees, int32_t taille)
{
  if (taille < 0 || taille % 16 != 0) Echec();
  TTampon travail(taille + 16);
  if (Operer(true, false, static_cast<const uint8_t*>(donnees), taille, travail.data()) != taille) Echec();
  if (taille) std::memcpy(donnees, travail.data(), size_t(taille));
}

void TChiffreurAES128::DechiffrerPaddingMaison(void* donnees, int32_t taille)
{
  if (taille < 0 || taille % 16 != 0) Echec();
  TTampon travail(taille + 16);
  if (Operer(false, false, static_cast<const uint8_t*>(donnees), taille, travail.data()) != taille) Echec();
  if (taille) std::memcpy(donnees, travail.data(), size_t(taille));
}

// ---- TChiffreurClientServeur ----

TChiffreurClientServeur::TChiffreurClientServeur(const QString& cle) : FChiffreur(cle, CRYPT_MODE_CBC) {}

TChiffreurClientServeur::TChiffreurClientServeur(const TypeLoginCrypte& login, const TypeLoginCrypte& loginEtendu)
    : FChiffreur(TexteCle(LireLoginCrypte(login), LireLoginCrypte(loginEtendu)), CRYPT_MODE_CBC)
{}

TChiffreurClientServeur::TChiffreurClientServeur(const TypeLoginCrypte& login, const TypeMotDePasseCrypte& motDePasse,
                                                 const TypeLoginCrypte& loginEtendu,
                                                 const TypeMotDePasseCrypte& motDePasseEtendu)
    : FChiffreur(TexteCle(LireLoginCrypte(login), LireMotDePasseCrypte(motDePasse), LireLoginCrypte(loginEtendu),
                          LireMotDePasseCrypte(motDePasseEtendu)),
                 CRYPT_MODE_CBC)
{}

QString TChiffreurClientServeur::TexteCle(const QString& login, const QString& loginEtendu)
{
  const TParametresCryptage& p = ParametresCryptage();
  return QChar(p.DelimiteurCle) + login + QChar(p.SeparateurCle1) + loginEtendu + QChar(p.DelimiteurCle);
}

QString TChiffreurClientServeur::TexteCle(const QString& login, const QString& motDePasse, const QString& loginEtendu,
                                          const QString& motDePasseEtendu)
{
  const TParametresCryptage& p = ParametresCryptage();
  return QChar(p.DelimiteurCle) + login + QChar(p.SeparateurCle2) + motDePasse + QChar(p.SeparateurCle1) + loginEtendu +
         QChar(p.SeparateurCle2) + motDePasseEtendu + QChar(p.DelimiteurCle);
}

int32_t TChiffreurClientServeur::TailleApresChiffrement(int32_t tailleDonneesEnClair)
{
  if (tailleDonneesEnClair < 0 || tailleDonneesEnClair > INT32_MAX - 16 - TailleEntete) Echec();
  return TChiffreurAES128::TailleAvecPadding(tailleDonneesEnClair) + TailleEntete;
}

int32_t TChiffreurClientServeur::TailleApresDechiffrement(const void* donneesChiffrees, int32_t tailleDonneesChiffrees)
{
  if (tailleDonneesChiffrees < TailleEntete) Echec();
  const auto* o = static_cast<const uint8_t*>(donneesChiffrees);
  const uint32_t total = qFromLittleEndian<uint32_t>(o + 32);
  const uint32_t clair = qFromLittleEndian<uint32_t>(o + 36);
  // In 64 bits: a forged clear size near 2^32 must not wrap round to a plausible total.
  const uint64_t attendu = (uint64_t(clair) | 15) + 1 + uint64_t(TailleEntete);
  if (total != uint32_t(tailleDonneesChiffrees) || attendu != uint64_t(tailleDonneesChiffrees)) Echec();
  return int32_t(clair);
}

void TChiffreurClientServeur::Chiffrer(const void* aChiffrer, int32_t tailleAChiffrer, int32_t tailleChiffre,
                                       void* chiffre)
{
  if (tailleChiffre != TailleApresChiffrement(tailleAChiffrer)) Echec();
  auto* o = static_cast<uint8_t*>(chiffre);
  const TVecteurAES128 vecteur = TChiffreurAES128::GenererVecteurInitialisation();
  const TMD5 empreinte = EmpreinteMD5(aChiffrer, size_t(tailleAChiffrer));
  std::memcpy(o, vecteur.data(), 16);
  std::memcpy(o + 16, empreinte.data(), 16);
  qToLittleEndian<uint32_t>(uint32_t(tailleChiffre), o + 32);
  qToLittleEndian<uint32_t>(uint32_t(tailleAChiffrer), o + 36);
  FChiffreur.SetVecteurInitialisation(vecteur);
  FChiffreur.Chiffrer(aChiffrer, tailleAChiffrer, tailleChiffre - TailleEntete, o + TailleEntete);
}

QByteArray TChiffreurClientServeur::Chiffrer(const QByteArray& aChiffrer)
{
  if (aChiffrer.size() > INT32_MAX) Echec();
  QByteArray r(TailleApresChiffrement(int32_t(aChiffrer.size())), Qt::Uninitialized);
  Chiffrer(aChiffrer.constData(), int32_t(aChiffrer.size()), int32_t(r.size()), r.data());
  return r;
}

bool TChiffreurClientServeur::TryDechiffrerDansTampon(const void* aDechiffrer, int32_t tailleADechiffrer,
                                                      int32_t tailleDechiffre, void* tampon)
{
  if (tailleDechiffre != TailleApresDechiffrement(aDechiffrer, tailleADechiffrer)) Echec();
  const auto* o = static_cast<const uint8_t*>(aDechiffrer);
  TVecteurAES128 vecteur;
  std::memcpy(vecteur.data(), o, 16);
  FChiffreur.SetVecteurInitialisation(vecteur);
  // The block beyond the cipher text is the room the library may ask for.
  auto* clair = static_cast<uint8_t*>(tampon);
  const int32_t n = FChiffreur.Operer(false, true, o + TailleEntete, tailleADechiffrer - TailleEntete, clair);
  if (n != tailleDechiffre) return false;
  const TMD5 empreinte = EmpreinteMD5(clair, size_t(n));
  return CRYPTO_memcmp(empreinte.data(), o + 16, 16) == 0;
}

bool TChiffreurClientServeur::TryDechiffrer(const void* aDechiffrer, int32_t tailleADechiffrer, int32_t tailleDechiffre,
                                            void* dechiffre)
{
  if (tailleDechiffre != TailleApresDechiffrement(aDechiffrer, tailleADechiffrer)) Echec();
  // The clear text goes out only once its digest is checked.
  TTampon travail(TailleTampon(tailleADechiffrer));
  if (!TryDechiffrerDansTampon(aDechiffrer, tailleADechiffrer, tailleDechiffre, travail.data())) return false;
  if (tailleDechiffre > 0) std::memcpy(dechiffre, travail.data(), size_t(tailleDechiffre));
  return true;
}

void TChiffreurClientServeur::Dechiffrer(const void* aDechiffrer, int32_t tailleADechiffrer, int32_t tailleDechiffre,
                                         void* dechiffre)
{
  if (!TryDechiffrer(aDechiffrer, tailleADechiffrer, tailleDechiffre, dechiffre)) Echec();
}

QByteArray TChiffreurClientServeur::Dechiffrer(const QByteArray& aDechiffrer)
{
  if (aDechiffrer.size() > INT32_MAX) Echec();
  const auto taille = int32_t(aDechiffrer.size());
  QByteArray r(TailleApresDechiffrement(aDechiffrer.constData(), taille), Qt::Uninitialized);
  Dechiffrer(aDechiffrer.constData(), taille, int32_t(r.size()), r.data());
  return r;
}

} // namespace kol
