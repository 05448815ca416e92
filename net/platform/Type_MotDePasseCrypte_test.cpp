#include "net/platform/Type_MotDePasseCrypte.h"
#include "core/object/Exception.h"
#include "core/testing/Essais.h"
#include "net/testing/BlocsCryptesEssai.h"
#include <QScopeGuard>
#include <gtest/gtest.h>

using namespace kol;
using kol::essai::MessageDe;
using kol::net_test::BlocSelonDefinition;
using kol::net_test::TSourceAleatoireComptee;

namespace {
std::vector<uint8_t> Octets(const TypeMotDePasseCrypte& b)
{
  return {b.FValeurCryptee.begin(), b.FValeurCryptee.end()};
}
} // namespace

// Upper-cased and never trimmed, or kept as typed; cut to 12 either way.
TEST(MotDePasseCrypte, BlocsConnus)
{
  struct Cas {
    QString saisi, garde, telQuel;
  } cas[] = {
      {QStringLiteral("s3cret"), QStringLiteral("S3CRET"), QStringLiteral("s3cret")},
      {QStringLiteral(" été "), QStringLiteral(" ÉTÉ "), QStringLiteral(" été ")},
      {QStringLiteral("abcdefghijklm"), QStringLiteral("ABCDEFGHIJKL"), QStringLiteral("abcdefghijkl")},
      {QString(), QString(), QString()},
  };
  for (const Cas& c : cas) {
    TSourceAleatoireComptee source;
    const TypeMotDePasseCrypte b = EcrireMotDePasseCrypte(c.saisi);
    const TypeMotDePasseCrypte t = EcrireMotDePasseCrypteTelQuel(c.saisi);
    EXPECT_EQ(Octets(b), BlocSelonDefinition({0x11, 0x12, 0x13, 0x14}, c.garde, 28)) << c.saisi.toStdString();
    EXPECT_EQ(Octets(t), BlocSelonDefinition({0x15, 0x16, 0x17, 0x18}, c.telQuel, 28)) << c.saisi.toStdString();
    EXPECT_EQ(LireMotDePasseCrypte(b), c.garde);
    EXPECT_EQ(LireMotDePasseCrypte(t), c.telQuel);
    EXPECT_EQ(MotDePasseNormalise(c.saisi), c.garde);
    // The two writings hold the same password ignoring case.
    EXPECT_TRUE(MotsDePasseCryptesEgaux(b, t));
  }
}

TEST(MotDePasseCrypte, ComparaisonEtFormeTexte)
{
  const TypeMotDePasseCrypte a = EcrireMotDePasseCrypte(u"abc"), b = EcrireMotDePasseCrypte(u"abc"),
                             d = EcrireMotDePasseCrypte(u"abd");
  EXPECT_NE(Octets(a), Octets(b));
  EXPECT_EQ(ComparerMotDePasseCryptes(a, b), 0);
  EXPECT_EQ(ComparerMotDePasseCryptes(a, d), -1);
  EXPECT_EQ(TComparerMotDePasseCrypte::GetComparateur()(&d, &a), 1);
  EXPECT_EQ(ExtensionDe(InfoTypeDe<TypeMotDePasseCrypte>())->Comparateur, TComparerMotDePasseCrypte::GetComparateur());

  const QString hexa = MotDePasseCrypteEnHexa(a);
  ASSERT_EQ(hexa.size(), 56);
  TypeMotDePasseCrypte relu;
  MotDePasseCrypteDepuisHexa(relu, hexa);
  EXPECT_EQ(Octets(relu), Octets(a));
  for (const QString& faux : {hexa.left(54), hexa + QStringLiteral("00"), hexa.toLower(), hexa.left(55) + u'Z'}) {
    TypeMotDePasseCrypte x = d;
    EXPECT_EQ(MessageDe<EConvertError>([&] { MotDePasseCrypteDepuisHexa(x, faux); }),
              QStringLiteral("Valeur héxadécimale incorrecte"));
    EXPECT_EQ(Octets(x), Octets(d));
  }
}

TEST(MotDePasseCrypte, ConversionDesAnciensBlocs)
{
  auto ancien = [](const QByteArray& clair, int taille) {
    std::vector<uint8_t> o(static_cast<size_t>(taille));
    CrypterBloc(clair.constData(), int(clair.size()), o.data(), true, taille);
    return o;
  };
  TypeMotDePasseCrypte b;
  ConvertirAncienMotDePasseCrypte(b, ancien("Secr\xE8t", 16), false);
  EXPECT_EQ(LireMotDePasseCrypte(b), QStringLiteral("SECRÈT"));
  ConvertirAncienMotDePasseCrypte(b, ancien("Secr\xE8t", 17), true);
  EXPECT_EQ(LireMotDePasseCrypte(b), QStringLiteral("Secrèt"));
  ConvertirAncienMotDePasseCrypte(b, ancien("0123456789abcdef", 20), true);
  EXPECT_EQ(LireMotDePasseCrypte(b), QStringLiteral("0123456789ab"));

  // The older stand-in for an empty password, once it is known, reads as the empty password; nothing else does.
  const std::vector<uint8_t> marque = ancien("<vide>-<vide", 16);
  ConvertirAncienMotDePasseCrypte(b, marque, true);
  EXPECT_EQ(LireMotDePasseCrypte(b), QStringLiteral("<vide>-<vide"));
  DefinirMarqueurAncienMotDePasseVide(QStringLiteral("<vide>-<vide"));
  auto retablir = qScopeGuard([] { DefinirMarqueurAncienMotDePasseVide({}); });
  ConvertirAncienMotDePasseCrypte(b, marque, true);
  EXPECT_EQ(LireMotDePasseCrypte(b), QString());
  ConvertirAncienMotDePasseCrypte(b, ancien("<VIDE>-<VIDE", 16), false);
  EXPECT_EQ(LireMotDePasseCrypte(b), QStringLiteral("<VIDE>-<VIDE"));
}
