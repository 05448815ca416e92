#include "platform/crypto/Crypto.h"
#include <openssl/err.h>
#include <openssl/evp.h>
#include <openssl/rand.h>
#include <climits>
#include <cstdio>
#include <cstring>

namespace kol::platform {

namespace {
[[noreturn]] void Echouer()
{
  unsigned long code = ERR_get_error();
  char texte[256] = {};
  if (code)
    ERR_error_string_n(code, texte, sizeof texte);
  else
    std::snprintf(texte, sizeof texte, "unknown failure");
  ERR_clear_error();
  throw ErreurCrypto(code, texte);
}

const EVP_MD* Algorithme(AlgoHachage algo)
{
  switch (algo) {
  case AlgoHachage::MD5: return EVP_md5();
  case AlgoHachage::SHA1: return EVP_sha1();
  case AlgoHachage::SHA256: return EVP_sha256();
  }
  return nullptr;
}
} // namespace

int TailleHachage(AlgoHachage algo)
{
  switch (algo) {
  case AlgoHachage::MD5: return 16;
  case AlgoHachage::SHA1: return 20;
  case AlgoHachage::SHA256: return 32;
  }
  return 0;
}

THachage::THachage(AlgoHachage algo) : m_ctx(EVP_MD_CTX_new()), m_algo(algo)
{
  if (!m_ctx) Echouer();
  if (EVP_DigestInit_ex(static_cast<EVP_MD_CTX*>(m_ctx), Algorithme(algo), nullptr) != 1) {
    EVP_MD_CTX_free(static_cast<EVP_MD_CTX*>(m_ctx));
    m_ctx = nullptr;
    Echouer();
  }
}

THachage::~THachage()
{
  EVP_MD_CTX_free(static_cast<EVP_MD_CTX*>(m_ctx));
}

void THachage::Ajouter(const void* donnees, size_t longueur)
{
  if (longueur == 0) return;
  if (EVP_DigestUpdate(static_cast<EVP_MD_CTX*>(m_ctx), donnees, longueur) != 1) Echouer();
}

int THachage::Terminer(void* destination, int capacite)
{
  unsigned char valeur[EVP_MAX_MD_SIZE];
  unsigned int taille = 0;
  if (EVP_DigestFinal_ex(static_cast<EVP_MD_CTX*>(m_ctx), valeur, &taille) != 1) Echouer();
  const int n = int(taille) < capacite ? int(taille) : capacite;
  if (n > 0) std::memcpy(destination, valeur, size_t(n));
  return int(taille);
}

QByteArray Hacher(AlgoHachage algo, const void* donnees, size_t longueur)
{
  THachage h(algo);
  h.Ajouter(donnees, longueur);
  QByteArray r(TailleHachage(algo), '\0');
  h.Terminer(r.data(), int(r.size()));
  return r;
}

void OctetsAleatoiresSysteme(void* destination, size_t longueur)
{
  auto* p = static_cast<unsigned char*>(destination);
  while (longueur > 0) {
    const int n = longueur > size_t(INT_MAX) ? INT_MAX : int(longueur);
    if (RAND_bytes(p, n) != 1) Echouer();
    p += n;
    longueur -= size_t(n);
  }
}

} // namespace kol::platform
