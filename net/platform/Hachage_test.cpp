#include "core/object/Exception.h"
#include "net/platform/Cryptage.h"
#include "net/platform/CryptographieMS.h"
#include "net/platform/Hachage.h"
#include <QBuffer>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace kol;

TEST(Hachage, ReponsesConnuesEnHexaMajuscule)
{
  EXPECT_EQ(MD5EnHexa(CalculerMD5Chaine(QString())), QStringLiteral("D41D8CD98F00B204E9800998ECF8427E"));
  EXPECT_EQ(MD5EnHexa(CalculerMD5Octets("abc")), QStringLiteral("900150983CD24FB0D6963F7D28E17F72"));
  // The string is hashed as UTF-8: "é" is C3 A9.
  EXPECT_EQ(CalculerMD5Chaine(QStringLiteral("é")), CalculerMD5("\xC3\xA9", 2));
  EXPECT_EQ(SHA256EnHexa(CalculerSHA256Chaine(QStringLiteral("abc"))),
            QStringLiteral("BA7816BF8F01CFEA414140DE5DAE2223B00361A396177A9CB410FF61F20015AD"));
  const TSHA1 sha1 = CalculerSHA1Octets(QByteArray("abc"));
  EXPECT_EQ(OctetsEnHexa(sha1.data(), sha1.size()), QStringLiteral("A9993E364706816ABA3E25717850C26C9CD0D89D"));
  const uint8_t abc[] = {'a', 'b', 'c'};
  EXPECT_EQ(CalculerSHA1Octets(abc, 3), sha1);
}

TEST(Hachage, HexaSHA256AllerRetour)
{
  const TSHA256 d = CalculerSHA256("xyz", 3);
  const QString h = SHA256EnHexa(d);
  EXPECT_EQ(h.size(), 64);
  EXPECT_TRUE(SHA256Egaux(HexaEnSHA256(h), d));
  EXPECT_THROW(HexaEnSHA256(h.toLower()), EConvertError);
  EXPECT_THROW(HexaEnSHA256(h.left(62)), EConvertError);
}

TEST(Hachage, FluxFichierHacheEnEntierEtPositionRestauree)
{
  QTemporaryDir dossier;
  QFile f(dossier.filePath(QStringLiteral("donnees.bin")));
  ASSERT_TRUE(f.open(QIODevice::ReadWrite));
  QByteArray contenu;
  for (int i = 0; i < 40000; ++i) contenu.append(char(i * 7));
  f.write(contenu);
  f.seek(12345);
  EXPECT_TRUE(MD5Egaux(CalculerMD5Flux(f), CalculerMD5Octets(contenu)));
  EXPECT_EQ(f.pos(), 12345);
  EXPECT_EQ(CalculerSHA256Flux(f), CalculerSHA256(contenu.constData(), size_t(contenu.size())));
  EXPECT_EQ(f.pos(), 12345);

  QBuffer memoire(&contenu);
  memoire.open(QIODevice::ReadOnly);
  memoire.seek(contenu.size());
  EXPECT_EQ(CalculerMD5Flux(memoire), CalculerMD5Octets(contenu));
}

TEST(Hachage, MessagesDErreur)
{
  uint8_t d[16];
  try {
    CalculerHachage(CALG_MD5, "a", 1, 20, d);
    FAIL();
  } catch (const Exception& e) {
    EXPECT_EQ(e.Message(), QStringLiteral("La valeur de hachage n'a pas la taille attendue"));
  }
  try {
    CalculerHachage(0x1234, "a", 1, 16, d);
    FAIL();
  } catch (const Exception& e) {
    EXPECT_TRUE(e.Message().startsWith(QStringLiteral("Échec de l'opération de hachage (0x80090008) : ")))
        << e.Message().toStdString();
  }
}

TEST(Hachage, ContexteAcquisUneFois)
{
  const intptr_t c = TSingletonCryptographieMS::GetContexte();
  EXPECT_NE(c, 0);
  TSingletonCryptographieMS::Initialiser();
  EXPECT_EQ(TSingletonCryptographieMS::GetContexte(), c);
}

TEST(Hexa, ConversionsEtRefus)
{
  const uint8_t o[] = {0x00, 0x0F, 0xA5, 0xFF};
  EXPECT_EQ(OctetsEnHexa(o, 4), QStringLiteral("000FA5FF"));
  uint8_t d[4] = {};
  EXPECT_TRUE(HexaEnOctets(u"000FA5FF", d, 4));
  EXPECT_EQ(std::memcmp(d, o, 4), 0);
  EXPECT_TRUE(HexaEnOctets(u"", d, 0));

  struct Cas {
    const char16_t* texte;
    int n;
  };
  const Cas refus[] = {{u"000fa5ff", 4}, {u"000FA5F", 4}, {u"000FA5FF0", 4}, {u"0G", 1}, {u" 0", 1}, {u"", 1}};
  for (const Cas& c : refus) EXPECT_FALSE(HexaEnOctets(c.texte, d, c.n)) << QString::fromUtf16(c.texte).toStdString();

  // The pairs before the bad digit are already written.
  uint8_t e[2] = {0, 0};
  EXPECT_FALSE(HexaEnOctets(u"ABzz", e, 2));
  EXPECT_EQ(e[0], 0xAB);
  try {
    HexaEnOctetsOuErreur(u"ab", e, 1);
    FAIL();
  } catch (const EConvertError& x) {
    EXPECT_EQ(x.Message(), QStringLiteral("Valeur héxadécimale incorrecte"));
  }
}
