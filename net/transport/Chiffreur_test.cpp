#include "net/transport/Chiffreur.h"
#include "core/object/Sources.h"
#include "net/platform/Cryptage.h"
#include "net/platform/Hachage.h"
#include "net/platform/Type_LoginCrypte.h"
#include "net/platform/Type_MotDePasseCrypte.h"
#include <QtEndian>
#include <gtest/gtest.h>
#include <set>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

using namespace kol;

namespace {

// Known answers, computed apart from the code under test:
//   key  = MD5("Kolvane-canal") = b02dfce308c05d2038248be3abaa66bf   (md5sum)
//   IV   = 000102030405060708090a0b0c0d0e0f
//   openssl enc -aes-128-cbc -K <key> -iv <IV>            (PKCS#7)
//   openssl enc -aes-128-cbc -nopad / -aes-128-ecb -nopad  (no padding)
const QString kCle = QStringLiteral("Kolvane-canal");
const char* const kCleHex = "b02dfce308c05d2038248be3abaa66bf";
const char* const kVecteurHex = "000102030405060708090a0b0c0d0e0f";

struct CasEnveloppe {
  const char* nom;
  QByteArray clair;
  const char* md5;
  const char* tailles; // T then N, little-endian
  const char* chiffre;
};

const CasEnveloppe kEnveloppes[] = {
    {"vide", QByteArray(), "d41d8cd98f00b204e9800998ecf8427e", "38000000 00000000", "5325c415b0e928c61de678cf428e5d37"},
    {"un bloc plein", QByteArray("0123456789abcdef"), "4032af8d61035123906e58e067140cc5", "48000000 10000000",
     "4576428675ca408ad1bad2cd7b66847c00ec066a8bc406525672544c522cef82"},
    {"texte accentué", QStringLiteral("Bonjour, canal chiffré").toUtf8(), "2650a154801a2f5a20635d7f2eaec7f0",
     "48000000 17000000", "9c901798e5f38bb10b082d25afb30c3ad62da490ce8e39ba126f7a1ee87c67f2"},
};

// Vectors drawn as 00 01 02 ... so that envelopes are known in advance.
class Chiffreur : public ::testing::Test {
protected:
  void SetUp() override
  {
    DefinirSourceAleatoire([](void* d, size_t n) {
      for (size_t i = 0; i < n; ++i) static_cast<uint8_t*>(d)[i] = uint8_t(i);
    });
  }
  void TearDown() override { DefinirSourceAleatoire({}); }

  static QByteArray Attendue(const CasEnveloppe& c)
  {
    return QByteArray::fromHex(kVecteurHex) + QByteArray::fromHex(c.md5) + QByteArray::fromHex(c.tailles) +
           QByteArray::fromHex(c.chiffre);
  }
};

TEST_F(Chiffreur, EnveloppesReponsesConnues)
{
  for (const CasEnveloppe& c : kEnveloppes) {
    SCOPED_TRACE(c.nom);
    const QByteArray attendue = Attendue(c);
    TChiffreurClientServeur chiffreur(kCle);
    const QByteArray enveloppe = chiffreur.Chiffrer(c.clair);
    EXPECT_EQ(enveloppe.toHex(), attendue.toHex());
    EXPECT_EQ(TChiffreurClientServeur::TailleApresDechiffrement(attendue.constData(), int32_t(attendue.size())),
              c.clair.size());
    EXPECT_EQ(TChiffreurClientServeur(kCle).Dechiffrer(attendue), c.clair);
  }
}

TEST_F(Chiffreur, TaillesDEnveloppe)
{
  const std::pair<int32_t, int32_t> cas[] = {{0, 56}, {1, 56}, {15, 56}, {16, 72}, {17, 72}, {122, 168}, {4096, 4152}};
  for (const auto& [n, t] : cas) {
    EXPECT_EQ(TChiffreurClientServeur::TailleApresChiffrement(n), t) << n;
    EXPECT_EQ(TChiffreurAES128::TailleAvecPadding(n), t - 40) << n;
  }
  EXPECT_THROW(TChiffreurClientServeur::TailleApresChiffrement(-1), EExceptionChiffrement);
  EXPECT_THROW(TChiffreurClientServeur::TailleApresChiffrement(INT32_MAX - 20), EExceptionChiffrement);
  EXPECT_EQ(TChiffreurAES128::TailleAvecPaddingMaison(0), 0);
  EXPECT_EQ(TChiffreurAES128::TailleAvecPaddingMaison(17), 32);
  EXPECT_EQ(TChiffreurAES128::TailleAvecPaddingMaison(32), 32);
}

// Header damage: a read error, never an answer.
TEST_F(Chiffreur, EntetesIncoherentsLevent)
{
  const QByteArray bonne = Attendue(kEnveloppes[2]); // 72 bytes, N = 23
  auto avecMot = [&](int offset, uint32_t valeur) {
    QByteArray e = bonne;
    qToLittleEndian<uint32_t>(valeur, e.data() + offset);
    return e;
  };
  const std::pair<const char*, QByteArray> cas[] = {
      {"39 octets", bonne.left(39)},
      {"en-tête seul", bonne.left(40)},
      {"tronquée", bonne.left(71)},
      {"allongée", bonne + QByteArray(16, '\0')},
      {"T différent de la taille", avecMot(32, 88)},
      {"N hors de T", avecMot(36, 40)},
      {"N négatif", avecMot(36, 0xFFFFFFFFu)},
      {"N près de 2^32", avecMot(36, 0xFFFFFFF0u)},
  };
  for (const auto& [nom, e] : cas) {
    SCOPED_TRACE(nom);
    try {
      TChiffreurClientServeur(kCle).Dechiffrer(e);
      FAIL();
    } catch (const EExceptionChiffrement& x) {
      EXPECT_EQ(x.Message(), QStringLiteral("Échec de l'opération de chiffrement"));
      EXPECT_EQ(x.Code(), 0u);
    }
  }
  // An empty envelope whose header claims 40 bytes and N = -1 (which pads to 0 in 32 bits) is refused too.
  QByteArray quarante = bonne.left(40);
  qToLittleEndian<uint32_t>(40, quarante.data() + 32);
  qToLittleEndian<uint32_t>(0xFFFFFFFFu, quarante.data() + 36);
  EXPECT_THROW(TChiffreurClientServeur::TailleApresDechiffrement(quarante.constData(), 40), EExceptionChiffrement);

  // The caller's clear size must match the header's.
  char sortie[64];
  TChiffreurClientServeur c(kCle);
  EXPECT_THROW(c.TryDechiffrer(bonne.constData(), 72, 22, sortie), EExceptionChiffrement);
  // And enciphering wants exactly the envelope's size.
  char grand[128];
  EXPECT_THROW(c.Chiffrer("abc", 3, 57, grand), EExceptionChiffrement);
}

// Consistent header, wrong content: false, output untouched; Dechiffrer raises.
TEST_F(Chiffreur, ContenuFauxDonneFaux)
{
  const QByteArray bonne = Attendue(kEnveloppes[2]);
  auto altere = [&](int offset) {
    QByteArray e = bonne;
    e[offset] = char(e[offset] ^ 0x01);
    return e;
  };
  struct Cas {
    const char* nom;
    QByteArray enveloppe;
    QString cle;
  };
  const Cas cas[] = {
      {"autre clé", bonne, QStringLiteral("Kolvane-canaL")},
      {"vecteur altéré", altere(3), kCle},
      {"empreinte altérée", altere(20), kCle},
      {"premier bloc altéré", altere(41), kCle},
      {"remplissage altéré", altere(71), kCle},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    QByteArray sortie(23, 'Z');
    TChiffreurClientServeur chiffreur(c.cle);
    EXPECT_FALSE(chiffreur.TryDechiffrer(c.enveloppe.constData(), 72, 23, sortie.data()));
    EXPECT_EQ(sortie, QByteArray(23, 'Z'));
    QByteArray tampon(TChiffreurClientServeur::TailleTampon(72), '\0');
    EXPECT_FALSE(chiffreur.TryDechiffrerDansTampon(c.enveloppe.constData(), 72, 23, tampon.data()));
    EXPECT_THROW(chiffreur.Dechiffrer(c.enveloppe), EExceptionChiffrement);
  }
  // The same object deciphers a sound envelope afterwards.
  TChiffreurClientServeur chiffreur(kCle);
  QByteArray sortie(23, 'Z');
  EXPECT_FALSE(chiffreur.TryDechiffrer(altere(50).constData(), 72, 23, sortie.data()));
  EXPECT_TRUE(chiffreur.TryDechiffrer(bonne.constData(), 72, 23, sortie.data()));
  EXPECT_EQ(sortie, kEnveloppes[2].clair);
  // In place: the clear text at the start of a buffer with a block of room beyond the cipher text.
  QByteArray tampon(TChiffreurClientServeur::TailleTampon(72), 'Z');
  ASSERT_EQ(tampon.size(), 48);
  EXPECT_TRUE(chiffreur.TryDechiffrerDansTampon(bonne.constData(), 72, 23, tampon.data()));
  EXPECT_EQ(tampon.left(23), kEnveloppes[2].clair);
}

TEST(ChiffreurAleatoire, VecteursFraisParEnveloppe)
{
  TChiffreurClientServeur c(QStringLiteral("clé du canal"));
  const QByteArray clair("même texte, même clé");
  const QByteArray a = c.Chiffrer(clair), b = c.Chiffrer(clair);
  EXPECT_NE(a.left(16), b.left(16));
  EXPECT_NE(a.mid(40), b.mid(40));
  EXPECT_EQ(a.mid(16, 24), b.mid(16, 24)); // digest and sizes
  EXPECT_EQ(c.Dechiffrer(a), clair);
  EXPECT_EQ(TChiffreurClientServeur(QStringLiteral("clé du canal")).Dechiffrer(b), clair);
}

// Vectors are drawn ahead a block at a time: all distinct across several blocks, in each thread, and a forked
// child never hands out the ones its parent holds next.
TEST(ChiffreurAleatoire, VecteursDistinctsEntreBlocsThreadsEtFourches)
{
  std::set<TVecteurAES128> vus;
  for (int i = 0; i < 300; ++i) EXPECT_TRUE(vus.insert(TChiffreurAES128::GenererVecteurInitialisation()).second);
  std::thread([&] {
    for (int i = 0; i < 100; ++i) EXPECT_TRUE(vus.insert(TChiffreurAES128::GenererVecteurInitialisation()).second);
  }).join();

  int tube[2];
  ASSERT_EQ(pipe(tube), 0);
  const pid_t enfant = fork();
  ASSERT_GE(enfant, 0);
  if (enfant == 0) {
    const TVecteurAES128 v = TChiffreurAES128::GenererVecteurInitialisation();
    _exit(write(tube[1], v.data(), v.size()) == ssize_t(v.size()) ? 0 : 1);
  }
  close(tube[1]);
  TVecteurAES128 duFils{};
  EXPECT_EQ(read(tube[0], duFils.data(), duFils.size()), ssize_t(duFils.size()));
  close(tube[0]);
  int etat = 0;
  waitpid(enfant, &etat, 0);
  EXPECT_TRUE(WIFEXITED(etat) && WEXITSTATUS(etat) == 0);
  EXPECT_NE(duFils, TChiffreurAES128::GenererVecteurInitialisation());
  EXPECT_EQ(vus.count(duFils), 0u);
}

TEST_F(Chiffreur, AESReponsesConnuesEtChainage)
{
  const TCleAES128 cle = CalculerMD5Chaine(kCle);
  EXPECT_EQ(QByteArray(reinterpret_cast<const char*>(cle.data()), 16).toHex(), QByteArray(kCleHex));
  TChiffreurAES128 aes(kCle, CRYPT_MODE_CBC);
  EXPECT_EQ(aes.GetCle(), cle);
  EXPECT_EQ(aes.GetMode(), CRYPT_MODE_CBC);
  EXPECT_EQ(aes.GetVecteurInitialisation(), TVecteurAES128{});
  const TVecteurAES128 vecteur = TChiffreurAES128::GenererVecteurInitialisation();
  EXPECT_EQ(QByteArray(reinterpret_cast<const char*>(vecteur.data()), 16).toHex(), QByteArray(kVecteurHex));
  aes.SetVecteurInitialisation(vecteur);

  // Padded: the final sequence restarts from the vector, so the same text gives the same bytes twice.
  EXPECT_EQ(aes.Chiffrer(kEnveloppes[1].clair).toHex(), QByteArray(kEnveloppes[1].chiffre));
  EXPECT_EQ(aes.Chiffrer(kEnveloppes[1].clair).toHex(), QByteArray(kEnveloppes[1].chiffre));
  EXPECT_EQ(aes.ChiffrerTexte(QStringLiteral("Bonjour, canal chiffré")).toHex(), QByteArray(kEnveloppes[2].chiffre));
  EXPECT_EQ(aes.Dechiffrer(QByteArray::fromHex(kEnveloppes[2].chiffre)), kEnveloppes[2].clair);

  // Without padding, two calls chain like one.
  const char* const chaine32 = "4576428675ca408ad1bad2cd7b66847cb8ecfb950bb67055eca632f8998c3f98";
  QByteArray donnees("0123456789abcdef0123456789abcdef");
  aes.ChiffrerPaddingMaison(donnees.data(), 16);
  aes.ChiffrerPaddingMaison(donnees.data() + 16, 16);
  EXPECT_EQ(donnees.toHex(), QByteArray(chaine32));
  aes.SetVecteurInitialisation(vecteur);
  aes.DechiffrerPaddingMaison(donnees.data(), 32);
  EXPECT_EQ(donnees, QByteArray("0123456789abcdef0123456789abcdef"));

  TChiffreurAES128 ecb(cle, CRYPT_MODE_ECB);
  QByteArray blocs("0123456789abcdef0123456789abcdef");
  ecb.ChiffrerPaddingMaison(blocs.data(), 32);
  EXPECT_EQ(blocs.toHex(), QByteArray("07bc767491d13cd87d9b2c030e1f08c007bc767491d13cd87d9b2c030e1f08c0"));
}

TEST_F(Chiffreur, AESRefus)
{
  TChiffreurAES128 aes(kCle, CRYPT_MODE_CBC);
  char tampon[64] = {};
  EXPECT_THROW(aes.ChiffrerPaddingMaison(tampon, 15), EExceptionChiffrement);
  EXPECT_THROW(aes.DechiffrerPaddingMaison(tampon, 17), EExceptionChiffrement);
  EXPECT_THROW(aes.Chiffrer(tampon, 16, 16, tampon + 16), EExceptionChiffrement);
  EXPECT_THROW(aes.Chiffrer(tampon, -1), EExceptionChiffrement);
  EXPECT_THROW(TChiffreurAES128(kCle, 3), EExceptionChiffrement);

  int32_t n = -5;
  // Not whole blocks, or nothing at all: refused by the result.
  EXPECT_FALSE(aes.TryDechiffrer(tampon, tampon + 32, n, 17));
  EXPECT_EQ(n, 0);
  EXPECT_FALSE(aes.TryDechiffrer(tampon, tampon + 32, n, 0));
  EXPECT_THROW(aes.Dechiffrer(QByteArray(16, '\0')), EExceptionChiffrement); // padding of zeros

  // A random key comes from the injected source.
  EXPECT_EQ(TChiffreurAES128(CRYPT_MODE_CBC).GetCle(), TChiffreurAES128::GenererVecteurInitialisation());

  const EExceptionChiffrement e(0x8009000Bu, QStringLiteral("Clé non valide"));
  EXPECT_EQ(e.Message(), QStringLiteral("Échec de l'opération de chiffrement (0x8009000B) : Clé non valide"));
}

TEST(ChiffreurLogin, CleAssembleeDesBlocsStockes)
{
  TypeLoginCrypte login, etendu;
  TypeMotDePasseCrypte mdp, mdpEtendu;
  CrypterChaine(QStringLiteral("dupont"), login.FValeurCryptee.data(), int(login.FValeurCryptee.size()));
  CrypterChaine(QStringLiteral("ENT-4521"), etendu.FValeurCryptee.data(), int(etendu.FValeurCryptee.size()));
  CrypterChaine(QStringLiteral("s3cret"), mdp.FValeurCryptee.data(), int(mdp.FValeurCryptee.size()));
  CrypterChaine(QStringLiteral("autre"), mdpEtendu.FValeurCryptee.data(), int(mdpEtendu.FValeurCryptee.size()));

  // The peer assembles the same text from the clear credentials.
  const QByteArray clair("défi");
  const QByteArray e2 = TChiffreurClientServeur(login, etendu).Chiffrer(clair);
  EXPECT_EQ(
      TChiffreurClientServeur(TChiffreurClientServeur::TexteCle(QStringLiteral("dupont"), QStringLiteral("ENT-4521")))
          .Dechiffrer(e2),
      clair);
  const QByteArray e4 = TChiffreurClientServeur(login, mdp, etendu, mdpEtendu).Chiffrer(clair);
  const QString texte4 = TChiffreurClientServeur::TexteCle(QStringLiteral("dupont"), QStringLiteral("s3cret"),
                                                           QStringLiteral("ENT-4521"), QStringLiteral("autre"));
  EXPECT_EQ(TChiffreurClientServeur(texte4).Dechiffrer(e4), clair);

  // Each credential counts, and so does its place.
  const QString echange = TChiffreurClientServeur::TexteCle(QStringLiteral("dupont"), QStringLiteral("autre"),
                                                            QStringLiteral("ENT-4521"), QStringLiteral("s3cret"));
  const QString decale = TChiffreurClientServeur::TexteCle(QStringLiteral("dupon"), QStringLiteral("ts3cret"),
                                                           QStringLiteral("ENT-4521"), QStringLiteral("autre"));
  for (const QString& t : {echange, decale}) {
    QByteArray sortie(clair.size(), '\0');
    EXPECT_FALSE(TChiffreurClientServeur(t).TryDechiffrer(e4.constData(), int32_t(e4.size()), int32_t(clair.size()),
                                                          sortie.data()));
  }
}

TEST(ChiffreurLogin, CaracteresDuTexteDeCleReglables)
{
  // Default: delimiter 02, separators 1F then 1E.
  EXPECT_EQ(TChiffreurClientServeur::TexteCle(QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c"),
                                              QStringLiteral("d")),
            QStringLiteral("\x02"
                           "a\x1E"
                           "b\x1F"
                           "c\x1E"
                           "d\x02"));
  TParametresCryptage p = ParametresCryptageParDefaut();
  p.DelimiteurCle = u'|';
  p.SeparateurCle1 = u';';
  p.SeparateurCle2 = u':';
  DefinirParametresCryptage(p);
  EXPECT_EQ(TChiffreurClientServeur::TexteCle(QStringLiteral("a"), QStringLiteral("c")), QStringLiteral("|a;c|"));
  EXPECT_EQ(TChiffreurClientServeur::TexteCle(QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c"),
                                              QStringLiteral("d")),
            QStringLiteral("|a:b;c:d|"));
  DefinirParametresCryptage(ParametresCryptageParDefaut());
}

} // namespace
