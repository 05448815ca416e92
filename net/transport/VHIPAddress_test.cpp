#include "net/transport/VHIPAddress.h"
#include "core/object/Format.h"
#include "net/format/BinaryFormatter.h"
#include <QBuffer>
#include <gtest/gtest.h>

using namespace kol;

namespace {

struct CasAdresse {
  const char* texte;
  const char* attendu; // nullptr: no address
};

const CasAdresse casAdresses[] = {
    {"127.0.0.1", "127.0.0.1"},
    {"10.0.0. 1", "10.0.0.1"}, // blanks removed
    {" 192 .168.1.20 ", "192.168.1.20"},
    {"255.255.255.255", "255.255.255.255"},
    {"0.0.0.0", "0.0.0.0"},
    {"10.1", "10.0.0.1"},   // a.b: b fills 24 bits
    {"10.1.2", "10.1.0.2"}, // a.b.c: c fills 16 bits
    {"127.65535", "127.0.255.255"},
    {"16909060", "1.2.3.4"}, // one 32-bit number
    {"0x7f.1", "127.0.0.1"}, // hexadecimal
    {"0X7F.0.0.0X1", "127.0.0.1"},
    {"0177.0.0.01", "127.0.0.1"}, // octal
    {"010.010.010.010", "8.8.8.8"},
    {"0", "0.0.0.0"},
    {"abc", nullptr},
    {"", nullptr},
    {"   ", nullptr},
    {"1.2.3.4.5", nullptr},
    {"256.0.0.1", nullptr}, // a byte above 255
    {"1.2.3.256", nullptr},
    {"1.2.65536", nullptr},
    {"1.16777216", nullptr},
    {"4294967296", nullptr}, // above 32 bits
    {"99999999999999999999999", nullptr},
    {"08.0.0.1", nullptr}, // 8 is no octal digit
    {"0x", nullptr},
    {"0xg.0.0.1", nullptr},
    {"1..2.3", nullptr},
    {"1.2.3.", nullptr},
    {".1.2.3", nullptr},
    {"1.2.3.4x", nullptr},
    {"1.2.3.4\t", nullptr}, // only blanks are removed
    {"-1.2.3.4", nullptr},
    {"+1.2.3.4", nullptr},
    {"１.2.3.4", nullptr},   // full-width digit
    {"0xffffffff", nullptr}, // the failure value spelt otherwise
    {"255.255.255.0xff", nullptr},
};

} // namespace

TEST(TIPAddress, ParseFormes)
{
  for (const CasAdresse& c : casAdresses) {
    SCOPED_TRACE(c.texte);
    const auto adr = TIPAddress::Parse(QString::fromUtf8(c.texte));
    int32_t a, b, cc, d;
    const bool ok = TIPAddress::Parse(QString::fromUtf8(c.texte), a, b, cc, d);
    IPtr<IErreur> erreur;
    QString texte;
    const bool essai = TIPAddress::TryParse(QString::fromUtf8(c.texte), texte, erreur);
    if (c.attendu) {
      ASSERT_TRUE(adr.has_value());
      EXPECT_EQ(adr->ToString(), QString::fromLatin1(c.attendu));
      EXPECT_TRUE(ok);
      EXPECT_EQ(Format(QStringLiteral("%d.%d.%d.%d"), {a, b, cc, d}), QString::fromLatin1(c.attendu));
      EXPECT_TRUE(essai);
      EXPECT_EQ(texte, QString::fromLatin1(c.attendu));
      EXPECT_FALSE(erreur);
    } else {
      EXPECT_FALSE(adr.has_value());
      EXPECT_FALSE(ok);
      EXPECT_EQ(a | b | cc | d, 0);
      EXPECT_FALSE(essai);
      ASSERT_TRUE(erreur);
      EXPECT_EQ(erreur->Message(), Format(QStringLiteral("la chaîne %s n'est pas une adresse valide"), {c.texte}));
      EXPECT_TRUE(erreur->EstErreur());
    }
  }
}

TEST(TIPAddress, ConstantesEtOrdreReseau)
{
  EXPECT_EQ(TIPAddress::Any().ToString(), QStringLiteral("0.0.0.0"));
  EXPECT_EQ(TIPAddress::Loopback().ToString(), QStringLiteral("127.0.0.1"));
  EXPECT_EQ(TIPAddress::Broadcast().ToString(), QStringLiteral("255.255.255.255"));
  // The address value holds the bytes as a socket address does: first octet in the low byte.
  EXPECT_EQ(TIPAddress::Loopback().GetAddressBytes(), 0x0100007Fu);
  EXPECT_EQ(TIPAddress::Loopback().AddressFamily(), 2);
  EXPECT_EQ(TIPAddress::EnChaine(0x0403020Au), QStringLiteral("10.2.3.4"));

  EXPECT_TRUE(TIPAddress::Parse(QStringLiteral("127.200.1.1"))->IsLoopback());
  EXPECT_FALSE(TIPAddress::Parse(QStringLiteral("1.0.0.127"))->IsLoopback());

  const TIPAddress a = TIPAddress::Loopback(), b = *TIPAddress::Parse(QStringLiteral("0x7f.0.0.1")),
                   c = TIPAddress::Any();
  EXPECT_TRUE(TIPAddress::Equal(&a, &b));
  EXPECT_FALSE(TIPAddress::Equal(&a, &c));
  EXPECT_FALSE(TIPAddress::Equal(&a, nullptr));
  EXPECT_FALSE(TIPAddress::Equal(nullptr, nullptr));

  EXPECT_EQ(TIPAddress::HostToNetworkOrder(uint16_t(0x1F90)), 0x901F);
  EXPECT_EQ(TIPAddress::HostToNetworkOrder(uint32_t(0x01020304)), 0x04030201u);
  EXPECT_EQ(TIPAddress::HostToNetworkOrder(uint64_t(0x0102030405060708ull)), 0x0807060504030201ull);
  EXPECT_EQ(TIPAddress::NetworkToHostOrder(TIPAddress::HostToNetworkOrder(uint64_t(0xDEADBEEF01ull))), 0xDEADBEEF01ull);
}

TEST(TIPEndPoint, TexteEtAdresseSocket)
{
  TIPEndPoint p(TIPAddress::Loopback(), 8080);
  EXPECT_EQ(p.ToString(), QStringLiteral("127.0.0.1:8080"));
  EXPECT_EQ(p.Famille(), 2);
  EXPECT_EQ(p.VersSockAddr().toHex(' '), QByteArray("02 00 1f 90 7f 00 00 01 00 00 00 00 00 00 00 00"));
}

TEST(TIPEndPoint, OctetsEcritsEtRelus)
{
  Possede<TBinaryFormatter> f{Nouveau<TBinaryFormatter>(TEncodage::UTF8, true)};
  TIPEndPoint p(TIPAddress::Loopback(), 8080);
  p.Serialiser(f.get(), TFSComplet::Classe());
  EXPECT_EQ(qobject_cast<QBuffer*>(f->Flux())->data().toHex(' '), QByteArray("7f 00 00 01 1f 90"));

  f->Flux()->seek(0);
  TIPEndPoint relu;
  relu.Deserialiser(f.get(), TFSComplet::Classe());
  EXPECT_EQ(relu.ToString(), QStringLiteral("127.0.0.1:8080"));

  // A stream cut inside the port is a read error.
  QBuffer octets;
  octets.setData(QByteArray::fromHex("7f00000190"));
  octets.open(QIODevice::ReadOnly);
  Possede<TBinaryFormatter> court{Nouveau<TBinaryFormatter>(TEncodage::UTF8, true, &octets)};
  TIPEndPoint tronque;
  EXPECT_THROW(tronque.Deserialiser(court.get(), TFSComplet::Classe()), EReadError);
}

TEST(TIPEndPoint, ObjetParSonNom)
{
  // Written as an object, it comes back as a TIPEndPoint when one is expected.
  Possede<TBinaryFormatter> f{Nouveau<TBinaryFormatter>(TEncodage::UTF8, true)};
  TIPEndPoint p(*TIPAddress::Parse(QStringLiteral("192.168.0.3")), 443);
  f->EcrireObjet(static_cast<TObject*>(&p), TFSComplet::Classe());
  f->Flux()->seek(0);
  Possede<TObject> lu{f->LireObjet(TFSComplet::Classe(), TIPEndPoint::Classe())};
  auto* relu = dynamic_cast<TIPEndPoint*>(lu.get());
  ASSERT_NE(relu, nullptr);
  EXPECT_EQ(relu->ToString(), QStringLiteral("192.168.0.3:443"));
}
