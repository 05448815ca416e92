#pragma once
// The channel's cipher: AES-128 with the key's own vector and chaining state (TChiffreurAES128), and the
// self-describing envelope of enciphered frames and of the login secrets (TChiffreurClientServeur):
//   0  16 bytes  initialisation vector, drawn for this envelope
//   16 16 bytes  MD5 of the clear text
//   32 u32       total size T = ((N or 15) + 1) + 40
//   36 u32       clear size N
//   40 T - 40    AES-128-CBC of the clear text, PKCS#7 padded
// Random bytes come from the injectable source of core (OctetsAleatoires), digests from Hachage.h.
#include "core/object/Exception.h"
#include "core/object/Ressources.h"
#include <QByteArray>
#include <QString>
#include <array>
#include <cstdint>
#include <memory>

struct evp_cipher_ctx_st;

namespace kol {

KOL_RS_DECLARER(Chiffrement_RS_EchecChiffrement);
KOL_RS_DECLARER(Chiffrement_RS_EchecChiffrement_DS);

struct TypeLoginCrypte;
struct TypeMotDePasseCrypte;

// Every failed cipher operation; Code() is the library's error code, or 0.
class EExceptionChiffrement : public Exception {
  KOL_EXCEPTION_CORPS(EExceptionChiffrement, Exception)
  // 0: "Échec de l'opération de chiffrement"; otherwise the code and the library's text for it.
  explicit EExceptionChiffrement(uint32_t code, const QString& texteSysteme = QString());
  uint32_t Code() const { return FCode; }

private:
  uint32_t FCode = 0;
};

using TCleAES128 = std::array<uint8_t, 16>;
using TVecteurAES128 = std::array<uint8_t, 16>;

// Cipher modes, with the values the system gives them.
constexpr uint32_t CRYPT_MODE_CBC = 1;
constexpr uint32_t CRYPT_MODE_ECB = 2;

class TChiffreurAES128 {
public:
  // Raises EExceptionChiffrement on a mode other than CBC or ECB.
  TChiffreurAES128(const TCleAES128& cle, uint32_t mode);
  // Key: MD5 of the text's UTF-8 bytes.
  TChiffreurAES128(const QString& cle, uint32_t mode);
  // A random key.
  explicit TChiffreurAES128(uint32_t mode);
  ~TChiffreurAES128();
  TChiffreurAES128(const TChiffreurAES128&) = delete;
  TChiffreurAES128& operator=(const TChiffreurAES128&) = delete;

  TCleAES128 GetCle() const { return FCle; }
  uint32_t GetMode() const { return FMode; }
  // The vector set on the key (zero until set). Setting it also restarts the chaining.
  TVecteurAES128 GetVecteurInitialisation() const { return FVecteur; }
  void SetVecteurInitialisation(const TVecteurAES128& vecteur);
  static TVecteurAES128 GenererVecteurInitialisation();

  static int32_t TailleAvecPadding(int32_t tailleSansPadding) { return (tailleSansPadding | 15) + 1; }
  static int32_t TailleAvecPaddingMaison(int32_t taille) { return (taille + 15) / 16 * 16; }

  // Final sequence, PKCS#7 padding added: tailleChiffre must be TailleAvecPadding(tailleAChiffrer).
  void Chiffrer(const void* aChiffrer, int32_t tailleAChiffrer, int32_t tailleChiffre, void* chiffre);
  QByteArray Chiffrer(const void* aChiffrer, int32_t tailleAChiffrer);
  QByteArray Chiffrer(const QByteArray& aChiffrer);
  QByteArray ChiffrerTexte(const QString& aChiffrer); // its UTF-8 bytes

  // Final sequence, padding checked and removed. Both buffers hold tailleBuffers bytes. False when the cipher
  // text is refused (size, padding: a wrong key shows there), never clear garbage.
  bool TryDechiffrer(const void* aDechiffrer, void* dechiffre, int32_t& tailleDechiffre, int32_t tailleBuffers);
  // The same without a work buffer: deciphers into tampon, which holds taille + 16 bytes and keeps what a refused
  // text left there (the caller wipes it).
  bool TryDechiffrerDansTampon(const void* aDechiffrer, int32_t taille, void* tampon, int32_t& tailleDechiffre);
  // The same, raising EExceptionChiffrement(0) instead of answering false.
  QByteArray Dechiffrer(const void* aDechiffrer, int32_t taille);
  QByteArray Dechiffrer(const QByteArray& aDechiffrer);

  // In place and without padding, chaining on from the previous call: the size must be a multiple of 16 (the
  // caller fills the last block).
  void ChiffrerPaddingMaison(void* donnees, int32_t taille);
  void DechiffrerPaddingMaison(void* donnees, int32_t taille);

private:
  friend class TChiffreurClientServeur;
  struct TLibererContexte {
    void operator()(evp_cipher_ctx_st* c) const;
  };
  using TContexte = std::unique_ptr<evp_cipher_ctx_st, TLibererContexte>;
  // Answers the output size, or -1 when the library refuses the data (bad padding, size).
  int32_t Operer(bool chiffrer, bool final, const uint8_t* entree, int32_t taille, uint8_t* sortie);
  // The library's context of one direction, keyed once; each operation only restarts it from its vector.
  evp_cipher_ctx_st* Contexte(bool chiffrer);

  TCleAES128 FCle{};
  uint32_t FMode = CRYPT_MODE_CBC;
  TVecteurAES128 FVecteur{};
  TVecteurAES128 FRegistre{}; // chaining state between non-final calls
  TContexte FChiffrement, FDechiffrement;
};

class TChiffreurClientServeur {
public:
  static constexpr int32_t TailleEntete = 40;

  // AES-128-CBC keyed with the MD5 of the text's UTF-8 bytes.
  explicit TChiffreurClientServeur(const QString& cle);
  // Keyed from the stored login blocks (their clear text, assembled by TexteCle and never kept).
  TChiffreurClientServeur(const TypeLoginCrypte& login, const TypeLoginCrypte& loginEtendu);
  TChiffreurClientServeur(const TypeLoginCrypte& login, const TypeMotDePasseCrypte& motDePasse,
                          const TypeLoginCrypte& loginEtendu, const TypeMotDePasseCrypte& motDePasseEtendu);

  // The key texts of the login exchange; the server assembles the same.
  static QString TexteCle(const QString& login, const QString& loginEtendu);
  static QString TexteCle(const QString& login, const QString& motDePasse, const QString& loginEtendu,
                          const QString& motDePasseEtendu);

  // Raises EExceptionChiffrement(0) on a negative size or one whose envelope exceeds 2^31 - 1 bytes.
  static int32_t TailleApresChiffrement(int32_t tailleDonneesEnClair);
  // N from the header. Raises EExceptionChiffrement(0) unless the size is at least 40, equals the header's T and
  // equals TailleApresChiffrement of the header's N.
  static int32_t TailleApresDechiffrement(const void* donneesChiffrees, int32_t tailleDonneesChiffrees);

  // tailleChiffre must be TailleApresChiffrement(tailleAChiffrer).
  void Chiffrer(const void* aChiffrer, int32_t tailleAChiffrer, int32_t tailleChiffre, void* chiffre);
  QByteArray Chiffrer(const QByteArray& aChiffrer);

  // tailleDechiffre must be TailleApresDechiffrement of the envelope (raises otherwise). False when the cipher
  // text, the clear size or the digest is wrong; the output is written only on success.
  bool TryDechiffrer(const void* aDechiffrer, int32_t tailleADechiffrer, int32_t tailleDechiffre, void* dechiffre);
  // The same without a work buffer: deciphers into tampon, which holds TailleTampon(tailleADechiffrer) bytes and
  // keeps garbage on failure (a caller that drops it then saves a copy of the clear text).
  static int32_t TailleTampon(int32_t tailleADechiffrer) { return tailleADechiffrer - TailleEntete + 16; }
  bool TryDechiffrerDansTampon(const void* aDechiffrer, int32_t tailleADechiffrer, int32_t tailleDechiffre,
                               void* tampon);
  void Dechiffrer(const void* aDechiffrer, int32_t tailleADechiffrer, int32_t tailleDechiffre, void* dechiffre);
  QByteArray Dechiffrer(const QByteArray& aDechiffrer);

private:
  TChiffreurAES128 FChiffreur;
};

} // namespace kol
