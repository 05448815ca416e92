// The login exchange against known answers: a client written here from the wire definitions alone (raw socket,
// zlib, OpenSSL), with a counting random source, so that a fault shared with the transport code cannot pass.
#include "core/object/Sources.h"
#include "core/testing/Essais.h"
#include "server/serveur/ServeurKolvane.h"
#include <QTcpSocket>
#include <QtEndian>
#include <gtest/gtest.h>
#include <openssl/evp.h>
#include <openssl/md5.h>
#include <zlib.h>

using namespace kol;
using namespace kol::serveur;
using kol::essai::Attendre;

namespace {

QByteArray Md5(const QByteArray& o)
{
  unsigned char d[16];
  unsigned int n = 0;
  EVP_Digest(o.constData(), size_t(o.size()), d, &n, EVP_md5(), nullptr);
  return QByteArray(reinterpret_cast<const char*>(d), 16);
}

QByteArray Aes(bool chiffrer, const QByteArray& cle, const QByteArray& iv, const QByteArray& entree)
{
  EVP_CIPHER_CTX* ctx = EVP_CIPHER_CTX_new();
  EVP_CipherInit_ex(ctx, EVP_aes_128_cbc(), nullptr, reinterpret_cast<const uchar*>(cle.constData()),
                    reinterpret_cast<const uchar*>(iv.constData()), chiffrer ? 1 : 0);
  QByteArray sortie(entree.size() + 16, '\0');
  int n = 0, m = 0;
  bool ok = EVP_CipherUpdate(ctx, reinterpret_cast<uchar*>(sortie.data()), &n,
                             reinterpret_cast<const uchar*>(entree.constData()), int(entree.size())) == 1;
  ok = ok && EVP_CipherFinal_ex(ctx, reinterpret_cast<uchar*>(sortie.data()) + n, &m) == 1;
  EVP_CIPHER_CTX_free(ctx);
  return ok ? sortie.left(n + m) : QByteArray();
}

// Key: MD5 of the UTF-8 key text. Envelope: vector, MD5 of the clear text, total size, clear size, cipher text.
QByteArray Cle(const QString& texte)
{
  return Md5(texte.toUtf8());
}

QByteArray Enveloppe(const QString& texteCle, const QByteArray& iv, const QByteArray& clair)
{
  const QByteArray chiffre = Aes(true, Cle(texteCle), iv, clair);
  QByteArray e = iv + Md5(clair) + QByteArray(8, '\0') + chiffre;
  qToLittleEndian<uint32_t>(uint32_t(e.size()), e.data() + 32);
  qToLittleEndian<uint32_t>(uint32_t(clair.size()), e.data() + 36);
  return e;
}

// The clear text, empty when anything disagrees.
QByteArray Ouvrir(const QString& texteCle, const QByteArray& e)
{
  if (e.size() < 40 || qFromLittleEndian<uint32_t>(e.constData() + 32) != uint32_t(e.size())) return {};
  const QByteArray clair = Aes(false, Cle(texteCle), e.left(16), e.mid(40));
  if (clair.size() != qsizetype(qFromLittleEndian<uint32_t>(e.constData() + 36)) || Md5(clair) != e.mid(16, 16))
    return {};
  return clair;
}

QByteArray Zlib(const QByteArray& o, bool compresser)
{
  if (compresser) {
    uLongf n = compressBound(uLong(o.size()));
    QByteArray r(qsizetype(n), '\0');
    compress2(reinterpret_cast<Bytef*>(r.data()), &n, reinterpret_cast<const Bytef*>(o.constData()), uLong(o.size()),
              Z_DEFAULT_COMPRESSION);
    return r.left(qsizetype(n));
  }
  QByteArray r(1 << 16, '\0');
  uLongf n = uLongf(r.size());
  if (uncompress(reinterpret_cast<Bytef*>(r.data()), &n, reinterpret_cast<const Bytef*>(o.constData()),
                 uLong(o.size())) != Z_OK)
    return {};
  return r.left(qsizetype(n));
}

QByteArray Entete(uint8_t format, qsizetype longueur)
{
  QByteArray e(6, '\0');
  e[0] = 1;
  e[1] = char(format);
  qToLittleEndian<uint32_t>(uint32_t(longueur), e.data() + 2);
  return e;
}

// A frame: order record (version 1, 0, code, connection, kind, size, parameter), zlib, header; enciphered around
// the whole plain frame when a key text is given.
QByteArray Trame(uint32_t code, int32_t ident, const QByteArray& parametre, const QString& cle = {},
                 const QByteArray& iv = QByteArray(16, 'v'))
{
  QByteArray r(15, '\0');
  r[0] = 1;
  qToLittleEndian<uint32_t>(code, r.data() + 2);
  qToLittleEndian<int32_t>(ident, r.data() + 6);
  r[10] = 2;
  qToLittleEndian<uint32_t>(uint32_t(parametre.size()), r.data() + 11);
  const QByteArray z = Zlib(r + parametre, true);
  const QByteArray plaine = Entete(1, z.size()) + z;
  if (cle.isNull()) return plaine;
  const QByteArray e = Enveloppe(cle, iv, plaine);
  return Entete(2, e.size()) + e;
}

struct TOrdre {
  uint32_t Code = 0;
  int32_t Ident = 0;
  uint8_t Genre = 0;
  QByteArray Parametre;
};

// Takes one whole frame from the front of the bytes, if there is one.
bool LireTrame(QByteArray& flux, const QString& cle, TOrdre& ordre)
{
  if (flux.size() < 6) return false;
  const uint32_t l = qFromLittleEndian<uint32_t>(flux.constData() + 2);
  if (flux.size() < qsizetype(6 + l)) return false;
  const uint8_t format = uint8_t(flux[1]);
  QByteArray plaine = flux.left(6 + l);
  flux.remove(0, 6 + l);
  if (format == 2) plaine = Ouvrir(cle, plaine.mid(6));
  EXPECT_EQ(plaine.isEmpty(), false) << "enveloppe illisible";
  const QByteArray r = Zlib(plaine.mid(6), false);
  EXPECT_GE(r.size(), 15);
  ordre.Code = qFromLittleEndian<uint32_t>(r.constData() + 2);
  ordre.Ident = qFromLittleEndian<int32_t>(r.constData() + 6);
  ordre.Genre = uint8_t(r[10]);
  ordre.Parametre = r.mid(15);
  EXPECT_EQ(qsizetype(qFromLittleEndian<uint32_t>(r.constData() + 11)), ordre.Parametre.size());
  return true;
}

class EchangeLogin : public ::testing::Test {
protected:
  void SetUp() override
  {
    TUtilisateursServeur u;
    u.Ajouter(QStringLiteral("dupont"), QStringLiteral("s3cret"));
    FServeur = std::make_unique<TServeurKolvane>(TOptionsServeur{}, std::move(u));
    FServeur->Demarrer();
    FSocket.connectToHost(QHostAddress::LocalHost, FServeur->Port());
    ASSERT_TRUE(Attendre([&] { return FSocket.state() == QAbstractSocket::ConnectedState; }));
  }
  void TearDown() override
  {
    DefinirSourceAleatoire({});
    FSocket.abort();
    FServeur.reset();
  }
  TOrdre Recevoir(const QString& cle = {})
  {
    TOrdre o;
    bool pris = false;
    EXPECT_TRUE(Attendre([&] {
      if (!pris) {
        FFlux += FSocket.readAll();
        pris = LireTrame(FFlux, cle, o);
      }
      return pris;
    }));
    return o;
  }

  std::unique_ptr<TServeurKolvane> FServeur;
  QTcpSocket FSocket;
  QByteArray FFlux;
};

TEST_F(EchangeLogin, VecteursConnus)
{
  // The connection number first, plain: (0, n) with the exchange naming n.
  const TOrdre ident = Recevoir();
  EXPECT_EQ(ident.Code, 0x110002u);
  EXPECT_EQ(ident.Genre, 2);
  ASSERT_EQ(ident.Parametre.toHex(), QByteArray("0000000001000000"));
  const int32_t n = ident.Ident;
  EXPECT_EQ(n, 1);

  // Identification: mode byte, then the mask under "\x02login\x1Flogin étendu\x02", the login as the client's block
  // holds it (trimmed, upper-cased), the password too (upper-cased).
  const QByteArray masque = QByteArray::fromHex("03e1051f47aa0c1d3b28f6124e1771c9");
  FSocket.write(Trame(0x40101, n,
                      QByteArray(1, '\1') + Enveloppe(QStringLiteral(u"\x02"
                                                                     "DUPONT"
                                                                     u"\x1F"
                                                                     u"\x02"),
                                                      QByteArray(16, 'i'), masque)));
  uint8_t compteur = 0;
  DefinirSourceAleatoire([&](void* d, size_t l) {
    for (size_t i = 0; i < l; ++i) static_cast<uint8_t*>(d)[i] = compteur++;
  });
  const TOrdre id = Recevoir();
  ASSERT_EQ(id.Code, 0x40102u);
  ASSERT_EQ(id.Parametre.size(), 82 + 72);
  const QByteArray& p = id.Parametre;
  EXPECT_EQ(p.left(8).toHex(), QByteArray("0000000001000000")); // user kind, 3 bytes, user number 1
  EXPECT_EQ(p.mid(76, 6).toHex(), QByteArray("000000000000"));  // extended number, result 0, one byte
  // The secret drawn first (00..0F), enciphered under "\x02login\x1Epassword\x1Fext\x1Eext password\x02" with the
  // vector drawn after the 4-byte head of the login block (14..23).
  const QString cle4 = QStringLiteral(u"\x02"
                                      "DUPONT"
                                      u"\x1E"
                                      "S3CRET"
                                      u"\x1F"
                                      u"\x1E"
                                      u"\x02");
  const QByteArray secret = QByteArray::fromHex("000102030405060708090a0b0c0d0e0f");
  EXPECT_EQ(p.mid(82).toHex(),
            Enveloppe(cle4, QByteArray::fromHex("1415161718191a1b1c1d1e1f20212223"), secret).toHex());

  // Authentication: the secret at the mask's positions among 32 bytes, then a challenge.
  QByteArray clair(48, '\x55');
  for (int i = 0; i < 16; ++i) clair[uint8_t(masque[i]) & 0x1F] = secret[i];
  DefinirSourceAleatoire({});
  FSocket.write(Trame(0x40103, n, Enveloppe(cle4, QByteArray(16, 'a'), clair)));
  compteur = 0x40;
  DefinirSourceAleatoire([&](void* d, size_t l) {
    for (size_t i = 0; i < l; ++i) static_cast<uint8_t*>(d)[i] = compteur++;
  });
  const TOrdre auth = Recevoir();
  ASSERT_EQ(auth.Code, 0x40104u);
  ASSERT_EQ(auth.Parametre.size(), 172 + 168);
  EXPECT_EQ(auth.Parametre.left(168), QByteArray(168, '\0'));
  EXPECT_EQ(qFromLittleEndian<uint32_t>(auth.Parametre.constData() + 168), 168u);
  // The channel key text: 16 drawn bytes (40..4F) in hexadecimal, as a 60-character short string (length, UTF-16).
  const QString canal = QStringLiteral("404142434445464748494a4b4c4d4e4f");
  QByteArray cleCourte(122, '\0');
  qToLittleEndian<uint16_t>(32, cleCourte.data());
  for (int i = 0; i < 32; ++i) cleCourte[2 + 2 * i] = canal.toLatin1()[i];
  EXPECT_EQ(auth.Parametre.mid(172).toHex(),
            Enveloppe(cle4, QByteArray::fromHex("505152535455565758595a5b5c5d5e5f"), cleCourte).toHex());
  DefinirSourceAleatoire({});

  // From now on, both ways enciphered under the channel key; a login asking for modification is granted.
  FSocket.write(Trame(0x40001, n, QByteArray::fromHex("0000000003000000"), canal));
  const TOrdre login = Recevoir(canal);
  EXPECT_EQ(login.Code, 0x40003u);
  EXPECT_EQ(login.Ident, n);
  EXPECT_EQ(login.Parametre.toHex(), QByteArray("0000")); // AutoriseModif, LoginOk
  EXPECT_TRUE(FServeur->Connexion(n)->Logue);

  // A plain frame is refused now: the connection ends.
  FSocket.write(Trame(0x60001, n, QByteArray(1, '\1')));
  ASSERT_TRUE(Attendre([&] { return FSocket.state() == QAbstractSocket::UnconnectedState; }));
}

TEST_F(EchangeLogin, AuthentificationRefusee)
{
  const int32_t n = Recevoir().Ident;
  const QByteArray masque = QByteArray::fromHex("000102030405060708090a0b0c0d0e0f");
  FSocket.write(Trame(0x40101, n,
                      QByteArray(1, '\0') + Enveloppe(QStringLiteral(u"\x02"
                                                                     "DUPONT"
                                                                     u"\x1F"
                                                                     u"\x02"),
                                                      QByteArray(16, 'i'), masque)));
  const TOrdre id = Recevoir();
  ASSERT_EQ(id.Parametre[80], 0);
  // The right key but a wrong secret, then a second try without a new identification: both refused.
  const QString cle4 = QStringLiteral(u"\x02"
                                      "DUPONT"
                                      u"\x1E"
                                      "S3CRET"
                                      u"\x1F"
                                      u"\x1E"
                                      u"\x02");
  const QByteArray secret = Ouvrir(cle4, id.Parametre.mid(82));
  ASSERT_EQ(secret.size(), 16);
  QByteArray clair = secret + QByteArray(32, '\0');
  clair[3] = char(clair[3] ^ 1);
  for (int essai = 0; essai < 2; ++essai) {
    FSocket.write(
        Trame(0x40103, n, Enveloppe(cle4, QByteArray(16, 'a'), essai == 0 ? clair : secret + QByteArray(32, '\0'))));
    const TOrdre auth = Recevoir();
    ASSERT_EQ(auth.Code, 0x40104u);
    EXPECT_EQ(uint8_t(auth.Parametre[0]), 3) << essai; // MotDePasseIncorrect
    EXPECT_GE(auth.Parametre.size(), 174);
  }
  // Without authentication, a login is refused and the channel stays plain.
  FSocket.write(Trame(0x40001, n, QByteArray::fromHex("0000000003000000")));
  EXPECT_EQ(Recevoir().Parametre.toHex(), QByteArray("0608")); // NonAutorise, ConnexionRefusee
}

} // namespace
