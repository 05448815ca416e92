#include "net/transport/EnveloppeEchange.h"
#include "core/object/Exception.h"
#include "net/transport/Chiffreur.h"
#include <QtEndian>
#include <openssl/crypto.h>
#include <openssl/err.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/rsa.h>
#include <cstring>
#include <memory>

namespace kol {

KOL_RS(EnveloppeEchange_RS_ProblemeDechiffrementCleAES, u"Problème déchiffrement clé AES");
KOL_RS(EnveloppeEchange_RS_EnveloppeInvalide, u"Enveloppe chiffrée invalide");
KOL_RS(EnveloppeEchange_RS_CleRSAInvalide, u"Paire de clés RSA invalide");

namespace {

const char* const CleProgramme =
    "-----BEGIN RSA PRIVATE KEY-----\n"
    "MIIEogIBAAKCAQEA037n9xgBE2ozjRCVQu396LMO3NiC6CM2MTVLSddwrH3cPun8\n"
    "PSfAo5CWwFwiqVcp8Jl72HJhbdg/QCGkGhV9u/MHxU4mX+EjN83s+cJi7Q09dZzn\n"
    "DF/m7frMQi6kdTpvKBH4oxc8u40cHAEWNY7LSU1vCmZB6wVjJ+bP0t00YhokvRGU\n"
    "tDKWk6vsD+TNTkedHCaKnVaNRCHX55MyMJcphX13zMF8U3VAf5XPr4iQzu9wVt9Z\n"
    "1r347AG6wjPFzV6fTO/Oc6wldXqq0B4smBWq2TRsKRLzMkifbGwDz4m04LyjbBt8\n"
    "d5ee6ToT/vA5FyGaReKqoa3mLk5c2wLLeRX5owIDAQABAoIBAEupU2f47O2aqT2W\n"
    "iKdsh9D3OeJ1DIPqkOkSxU/x5Gu5DRFu2N+x+H8ra1r+uyG0vprF9eHNraBD5ADX\n"
    "6CKyvIwAGjASULUtUFGW+GezjHt8qJeKXbf2GSHa/rbQg+IyWPDPWRFTb1UzWrKE\n"
    "CwN3Ba/AJXDle0COaVYtgvzPSP2s8N+Uyed8+TLEnZ5XbYnOdpu0C9uSz1WhTulo\n"
    "yPe7rhqUnjvUL15fRBT6YikWFi0dxlyLKh33cukvSxVXZ0kSDQYr+ca1mFkrq8pX\n"
    "+mi+LnXxvdtpP17OtucBdnT1uXxoYNlNr1PXU0o8T9zYGSurfCXDYepkwCbVDUNO\n"
    "cC9O2VECgYEA9tqOMqGwnpCsf8LmFn8EYGLnNyq67bow/rWdR8Ma/XZxMi3SdM9L\n"
    "VgFSn3gh0y8ZLw1/Hr1C+TzjJjH2FLJXH76BOeBFt5dMVl8j0v8J+/7IosfnUzgr\n"
    "IoMGpZJrSZoAaEU+umvOPm0qGsEfXBunZj99lz1lARHRx/ZNlon8d1MCgYEA21T5\n"
    "hU4AOPMQRxWCh2LXz+i7bhJ8lOeJUe3QOC0AayrbJlEauYyIGQm5mObudzpNYBze\n"
    "uZrdHLuBOBbnh3HUyMKNsy327garDqyyNhThvbv+QsvoSOR04BjRgnwprVQ4vg0x\n"
    "CM5Sftl6cAmvDtoGhkZO+rTakcscbEVhxnbhunECgYAQmITy1nf/UQ6n0DyTyppK\n"
    "uJt+0/qZPOlKVn9qca2A2NOnYflCLSWNdK1PV04+2m3BAhFHycWU6AkFalp27b55\n"
    "vd8GOxO00hEpxV+tMcREEs7+Up40tBQCT/jEbOGVoyrf17ft5I2LGN+5yL4I/Tr1\n"
    "3tLcth3yQnZuERsKQeCdTQKBgEg8/4WxQA+Btr3Czt/qZSwb+gdx3UhpzeeHDQpD\n"
    "gBzL26wOEGBGcdjVRCShAq+QK0XZnF3DLMo204N2v8Dzc+K/eU4neGnDFnnZ1URM\n"
    "smD8Vu0HHbVMUVYxtmdkn5Fv6NRnodvFoJQY6uOVvOuGUZnN9FtMT6SvIehjHaXx\n"
    "J71xAoGAGU4Jb9qC6d06CCPsaN315MHFtfie6ifwmFkwkDfaq0V4urzuZDBPtljG\n"
    "rhRoJHpc4fhP1cu250RT+eyROEaFSi0zEDIrU0qruoJwGC7b2V9gODc5VC2v8zjX\n"
    "Nvbv4cJcPBlldP7u5XWHcX06lcZt99032ZrcmPp1DlmDm8Z4uJw=\n"
    "-----END RSA PRIVATE KEY-----\n";

struct TLibererCle {
  void operator()(EVP_PKEY* k) const { EVP_PKEY_free(k); }
};
struct TLibererContexte {
  void operator()(EVP_PKEY_CTX* c) const { EVP_PKEY_CTX_free(c); }
};
using TCle = std::unique_ptr<EVP_PKEY, TLibererCle>;
using TContexte = std::unique_ptr<EVP_PKEY_CTX, TLibererContexte>;

TCle LireCle(const QByteArray& pem)
{
  std::unique_ptr<BIO, decltype(&BIO_free)> bio(BIO_new_mem_buf(pem.constData(), int(pem.size())), &BIO_free);
  TCle cle(bio ? PEM_read_bio_PrivateKey(bio.get(), nullptr, nullptr, nullptr) : nullptr);
  ERR_clear_error();
  if (!cle || EVP_PKEY_get_base_id(cle.get()) != EVP_PKEY_RSA || EVP_PKEY_get_size(cle.get()) != TailleBlocCleEnveloppe)
    return nullptr;
  return cle;
}

struct TReglage {
  QByteArray Pem = QByteArray(CleProgramme);
  TCle Cle = LireCle(QByteArray(CleProgramme));
};
TReglage& Reglage()
{
  static TReglage r;
  return r;
}

[[noreturn]] void Invalide()
{
  throw Exception(ChargerChaineRessource(EnveloppeEchange_RS_EnveloppeInvalide));
}

TContexte Contexte()
{
  TContexte ctx(EVP_PKEY_CTX_new(Reglage().Cle.get(), nullptr));
  if (!ctx) throw EExceptionChiffrement(uint32_t(ERR_get_error()));
  return ctx;
}

// The key then the vector.
struct TBlocCle {
  uint8_t Octets[32];
  ~TBlocCle() { OPENSSL_cleanse(Octets, sizeof Octets); }
};

} // namespace

QByteArray CleEnveloppeEchange()
{
  return Reglage().Pem;
}

void DefinirCleEnveloppeEchange(const QByteArray& pem)
{
  const QByteArray texte = pem.isEmpty() ? QByteArray(CleProgramme) : pem;
  TCle cle = LireCle(texte);
  if (!cle) throw Exception(ChargerChaineRessource(EnveloppeEchange_RS_CleRSAInvalide));
  Reglage().Pem = texte;
  Reglage().Cle = std::move(cle);
}

QByteArray ScellerEnveloppe(const QByteArray& clair)
{
  TChiffreurAES128 aes(CRYPT_MODE_CBC);
  aes.SetVecteurInitialisation(TChiffreurAES128::GenererVecteurInitialisation());
  TBlocCle bloc;
  const TCleAES128 k = aes.GetCle();
  const TVecteurAES128 v = aes.GetVecteurInitialisation();
  std::memcpy(bloc.Octets, k.data(), 16);
  std::memcpy(bloc.Octets + 16, v.data(), 16);

  QByteArray resultat(TailleEnteteEnveloppe, Qt::Uninitialized);
  TContexte ctx = Contexte();
  size_t taille = TailleBlocCleEnveloppe;
  if (EVP_PKEY_sign_init(ctx.get()) != 1 || EVP_PKEY_CTX_set_rsa_padding(ctx.get(), RSA_PKCS1_PADDING) != 1 ||
      EVP_PKEY_sign(ctx.get(), reinterpret_cast<uint8_t*>(resultat.data()), &taille, bloc.Octets,
                    sizeof bloc.Octets) != 1 ||
      taille != size_t(TailleBlocCleEnveloppe)) {
    const unsigned long code = ERR_get_error();
    ERR_clear_error();
    throw EExceptionChiffrement(uint32_t(code));
  }
  const QByteArray chiffre = aes.Chiffrer(clair);
  qToLittleEndian<uint32_t>(uint32_t(chiffre.size()), resultat.data() + TailleBlocCleEnveloppe);
  resultat.append(chiffre);
  return resultat;
}

QByteArray OuvrirEnveloppe(const QByteArray& enveloppe)
{
  if (enveloppe.size() < TailleEnteteEnveloppe) Invalide();
  const uint32_t n = qFromLittleEndian<uint32_t>(enveloppe.constData() + TailleBlocCleEnveloppe);
  // The size is checked against the bytes there are before anything is made of that size.
  if (int64_t(n) != int64_t(enveloppe.size()) - TailleEnteteEnveloppe || n == 0 || n % 16 != 0) Invalide();

  TBlocCle bloc;
  size_t taille = sizeof bloc.Octets;
  TContexte ctx = Contexte();
  const bool ouvert =
      EVP_PKEY_verify_recover_init(ctx.get()) == 1 &&
      EVP_PKEY_CTX_set_rsa_padding(ctx.get(), RSA_PKCS1_PADDING) == 1 &&
      EVP_PKEY_verify_recover(ctx.get(), bloc.Octets, &taille,
                              reinterpret_cast<const uint8_t*>(enveloppe.constData()), TailleBlocCleEnveloppe) == 1 &&
      taille == sizeof bloc.Octets;
  ERR_clear_error();
  if (!ouvert) throw Exception(ChargerChaineRessource(EnveloppeEchange_RS_ProblemeDechiffrementCleAES));

  TCleAES128 k;
  TVecteurAES128 v;
  std::memcpy(k.data(), bloc.Octets, 16);
  std::memcpy(v.data(), bloc.Octets + 16, 16);
  TChiffreurAES128 aes(k, CRYPT_MODE_CBC);
  aes.SetVecteurInitialisation(v);
  const auto* chiffre = enveloppe.constData() + TailleEnteteEnveloppe;
  // Deciphered straight into the result, with the block of room the library may ask for: no work buffer of the
  // whole size. What a refused text leaves there is wiped before it goes.
  QByteArray clair(qsizetype(n) + 16, Qt::Uninitialized);
  int32_t tailleClair = 0;
  if (!aes.TryDechiffrerDansTampon(chiffre, int32_t(n), clair.data(), tailleClair)) {
    OPENSSL_cleanse(clair.data(), size_t(clair.size()));
    Invalide();
  }
  clair.truncate(tailleClair);
  return clair;
}

} // namespace kol
