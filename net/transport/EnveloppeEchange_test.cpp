#include "net/transport/EnveloppeEchange.h"
#include "core/object/Exception.h"
#include "core/testing/Essais.h"
#include <QtEndian>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/rsa.h>
#include <gtest/gtest.h>

using namespace kol;
using kol::essai::MessageDe;

namespace {

const QString CleAES = QStringLiteral("Problème déchiffrement clé AES");
const QString Invalide = QStringLiteral("Enveloppe chiffrée invalide");

// A fresh RSA pair of the given size, PEM of its private part.
QByteArray NouvellePaire(int bits)
{
  EVP_PKEY* k = EVP_RSA_gen(unsigned(bits));
  BIO* bio = BIO_new(BIO_s_mem());
  PEM_write_bio_PrivateKey(bio, k, nullptr, nullptr, 0, nullptr, nullptr);
  char* p = nullptr;
  const long n = BIO_get_mem_data(bio, &p);
  QByteArray pem(p, n);
  BIO_free(bio);
  EVP_PKEY_free(k);
  return pem;
}

struct TPaireRestauree {
  ~TPaireRestauree() { DefinirCleEnveloppeEchange({}); }
};

} // namespace

TEST(EnveloppeEchange, ScelleeEtOuverteAvecLaMemePaire)
{
  for (const QByteArray& clair : {QByteArray(), QByteArray("a"), QByteArray(16, 'x'), QByteArray(100000, '\x07')}) {
    const QByteArray e = ScellerEnveloppe(clair);
    const int32_t attendu = (int32_t(clair.size()) | 15) + 1;
    ASSERT_EQ(e.size(), TailleEnteteEnveloppe + attendu) << clair.size();
    EXPECT_EQ(qFromLittleEndian<uint32_t>(e.constData() + TailleBlocCleEnveloppe), uint32_t(attendu));
    EXPECT_EQ(OuvrirEnveloppe(e), clair) << clair.size();
    // A key and a vector drawn for each envelope.
    EXPECT_NE(ScellerEnveloppe(clair), e);
  }
}

TEST(EnveloppeEchange, EnveloppeAbimeeRefusee)
{
  const QByteArray e = ScellerEnveloppe(QByteArray(1000, 'k'));
  auto modifiee = [&](auto f) {
    QByteArray c = e;
    f(c);
    return c;
  };
  struct Cas {
    const char* nom;
    QByteArray octets;
    QString message;
  };
  const Cas cas[] = {
      {"vide", QByteArray(), Invalide},
      {"en-tête coupé", e.left(TailleEnteteEnveloppe - 1), Invalide},
      {"chiffré coupé", e.left(e.size() - 16), Invalide},
      {"octets en trop", e + QByteArray(16, '\0'), Invalide},
      {"taille annoncée nulle", modifiee([](QByteArray& c) {
         qToLittleEndian<uint32_t>(0, c.data() + TailleBlocCleEnveloppe);
         c.truncate(TailleEnteteEnveloppe);
       }),
       Invalide},
      {"taille énorme", modifiee([](QByteArray& c) { qToLittleEndian<uint32_t>(0xFFFFFFF0u, c.data() + 256); }),
       Invalide},
      {"bloc de clé altéré", modifiee([](QByteArray& c) { c[10] = char(c[10] ^ 1); }), CleAES},
      {"dernier bloc altéré", modifiee([](QByteArray& c) { c[c.size() - 1] = char(c[c.size() - 1] ^ 0x55); }),
       Invalide},
  };
  for (const Cas& t : cas) EXPECT_EQ(MessageDe([&] { OuvrirEnveloppe(t.octets); }), t.message) << t.nom;
}

TEST(EnveloppeEchange, LaPaireEstUnReglage)
{
  TPaireRestauree restaurer;
  const QByteArray programme = CleEnveloppeEchange();
  const QByteArray scellee = ScellerEnveloppe("classe de 6e");

  const QByteArray autre = NouvellePaire(2048);
  DefinirCleEnveloppeEchange(autre);
  EXPECT_EQ(CleEnveloppeEchange(), autre);
  EXPECT_EQ(MessageDe([&] { OuvrirEnveloppe(scellee); }), CleAES);
  EXPECT_EQ(OuvrirEnveloppe(ScellerEnveloppe("classe de 5e")), QByteArray("classe de 5e"));

  // A pair that cannot make a 256-byte block, or no pair at all, leaves the setting as it was.
  for (const QByteArray& refusee : {NouvellePaire(1024), QByteArray("-----BEGIN RSA PRIVATE KEY-----\nxx\n")}) {
    EXPECT_EQ(MessageDe([&] { DefinirCleEnveloppeEchange(refusee); }), QStringLiteral("Paire de clés RSA invalide"));
    EXPECT_EQ(CleEnveloppeEchange(), autre);
  }

  DefinirCleEnveloppeEchange({});
  EXPECT_EQ(CleEnveloppeEchange(), programme);
  EXPECT_EQ(OuvrirEnveloppe(scellee), QByteArray("classe de 6e"));
}
