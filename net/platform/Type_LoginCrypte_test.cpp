#include "net/platform/Type_LoginCrypte.h"
#include "core/object/Exception.h"
#include "core/testing/Essais.h"
#include "net/testing/BlocsCryptesEssai.h"
#include <gtest/gtest.h>

using namespace kol;
using kol::essai::MessageDe;
using kol::net_test::BlocSelonDefinition;
using kol::net_test::TSourceAleatoireComptee;

namespace {
std::vector<uint8_t> Octets(const TypeLoginCrypte& b)
{
  return {b.FValeurCryptee.begin(), b.FValeurCryptee.end()};
}
} // namespace

// What a block holds of a typed login: trimmed of blanks and control characters, upper-cased, cut to 32.
TEST(LoginCrypte, BlocsConnus)
{
  const QString trenteTrois = QStringLiteral("abcdefghijklmnopqrstuvwxyz0123456");
  struct Cas {
    QString saisi, garde;
  } cas[] = {
      {QStringLiteral("  dupont "), QStringLiteral("DUPONT")},
      {QStringLiteral("\t\x01élève.ç\r\n"), QStringLiteral("ÉLÈVE.Ç")},
      {QStringLiteral(" a b "), QStringLiteral("A B")},
      {QString::fromUtf16(u"stra\u00dfe"), QString::fromUtf16(u"STRA\u00dfE")}, // one character for one
      {trenteTrois, trenteTrois.left(32).toUpper()},
      // Cut after the trim: a blank may end what is kept.
      {QString(31, u'a') + QStringLiteral(" b"), QString(31, u'A') + u' '},
      {QString(), QString()},
      {QStringLiteral(" \t "), QString()},
  };
  for (const Cas& c : cas) {
    TSourceAleatoireComptee source;
    const TypeLoginCrypte b = EcrireLoginCrypte(c.saisi);
    EXPECT_EQ(Octets(b), BlocSelonDefinition({0x11, 0x12, 0x13, 0x14}, c.garde, 68)) << c.saisi.toStdString();
    EXPECT_EQ(LireLoginCrypte(b), c.garde);
    EXPECT_EQ(LoginNormalise(c.saisi), c.garde);
  }
}

TEST(LoginCrypte, EgalitePourLeTexteSansCasse)
{
  const TypeLoginCrypte a = EcrireLoginCrypte(u"martin"), b = EcrireLoginCrypte(u" MARTIN");
  EXPECT_NE(Octets(a), Octets(b)); // fresh heads
  EXPECT_TRUE(LoginsCryptesEgaux(a, b));
  EXPECT_TRUE(LoginsCryptesEgaux(a, a));
  // Blocks written elsewhere keep their case: still equal.
  TypeLoginCrypte minuscules;
  CrypterChaine(QStringLiteral("martin"), minuscules.FValeurCryptee.data(), 68);
  EXPECT_EQ(ComparerLoginsCryptes(minuscules, a), 0);
  const TypeLoginCrypte c = EcrireLoginCrypte(u"émile"), d = EcrireLoginCrypte(u"zoe");
  EXPECT_EQ(ComparerLoginsCryptes(c, a), -1); // by the French collation, not by code
  EXPECT_EQ(ComparerLoginsCryptes(d, a), 1);
  EXPECT_FALSE(LoginsCryptesEgaux(c, d));
  // The declared comparer is the one fields of this type are compared by.
  EXPECT_EQ(ExtensionDe(InfoTypeDe<TypeLoginCrypte>())->Comparateur, TComparerLoginCrypte::GetComparateur());
  EXPECT_EQ(TComparerLoginCrypte::GetComparateur()(&d, &c), 1);
}

TEST(LoginCrypte, FormeTexte)
{
  TSourceAleatoireComptee source(0xAB);
  const TypeLoginCrypte b = EcrireLoginCrypte(u"dupont");
  const QString hexa = LoginCrypteEnHexa(b);
  ASSERT_EQ(hexa.size(), 136);
  EXPECT_TRUE(hexa.startsWith(QStringLiteral("ABACADAE")));
  EXPECT_EQ(hexa, QString::fromLatin1(
                      QByteArray(reinterpret_cast<const char*>(b.FValeurCryptee.data()), 68).toHex().toUpper()));
  TypeLoginCrypte relu;
  LoginCrypteDepuisHexa(relu, hexa);
  EXPECT_EQ(Octets(relu), Octets(b));
  EXPECT_EQ(LoginCrypteEnHexa(relu), hexa);

  QString minuscule = hexa;
  minuscule[7] = u'e';
  QString apresF = hexa;
  apresF[100] = u'G';
  for (const QString& faux : {hexa.left(134), hexa + QStringLiteral("00"), minuscule, apresF, QString()}) {
    TypeLoginCrypte x = b;
    EXPECT_EQ(MessageDe<EConvertError>([&] { LoginCrypteDepuisHexa(x, faux); }),
              QStringLiteral("Valeur héxadécimale incorrecte"));
    EXPECT_EQ(Octets(x), Octets(b)); // left as it was
  }
}

// Older blocks: the same scrambling over 8-bit text, any length, an odd last byte left clear.
TEST(LoginCrypte, ConversionDesAnciensBlocs)
{
  struct Cas {
    QByteArray clair;
    int taille;
    QString lu;
  } cas[] = {
      {QByteArray("  dupont\0zz", 11), 36, QStringLiteral("DUPONT")},
      {QByteArray("\xE9l\xE8ve"), 15, QStringLiteral("ÉLÈVE")},
      {QByteArray(40, 'x'), 45, QString(32, u'X')},
      {QByteArray(), 4, QString()},
  };
  for (const Cas& c : cas) {
    std::vector<uint8_t> ancien(size_t(c.taille));
    CrypterBloc(c.clair.constData(), int(c.clair.size()), ancien.data(), true, c.taille);
    TypeLoginCrypte b;
    ConvertirAncienLoginCrypte(b, ancien);
    EXPECT_EQ(LireLoginCrypte(b), c.lu) << c.taille;
    ConvertirAncienLoginCrypte(b, QByteArray(reinterpret_cast<const char*>(ancien.data()), c.taille));
    EXPECT_EQ(LireLoginCrypte(b), c.lu) << c.taille;
  }
  TypeLoginCrypte b = EcrireLoginCrypte(u"x");
  ConvertirAncienLoginCrypte(b, QByteArray("ab")); // shorter than a head
  EXPECT_EQ(LireLoginCrypte(b), QString());
}
