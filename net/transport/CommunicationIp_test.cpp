#include "net/transport/CommunicationIp.h"
#include "core/object/Sources.h"
#include "net/transport/BufferDynamique.h"
#include <QtEndian>
#include <gtest/gtest.h>
#include <vector>
#include <zlib.h>

using namespace kol;

namespace {

// Known answers, written by hand from the frame's definition (no compressor involved):
//   order record: code 3, connection 7, kind 2 (unique), no parameter
//     01 00 | 03000000 | 07000000 | 02 | 00000000
//   zlib stream: header 78 01, one stored final block (01, LEN 000f, NLEN fff0), the record, Adler-32 (big-endian)
//   frame: 01 01 | L = 0x1a | zlib stream
const char* const kEnregistrementHex = "010003000000070000000200000000";
const char* const kTramePlaineHex = "01011a0000007801010f00f0ff010003000000070000000200000000008e000e";
// The same frame enciphered on the key text "clé du canal", vector 00 01 .. 0f, computed apart with
//   md5 of the key's UTF-8, then openssl enc -aes-128-cbc -K <md5> -iv 000102..0f (PKCS#7)
const char* const kTrameChiffreeHex =
    "010258000000000102030405060708090a0b0c0d0e0fb18f53228f630ba795bab4cb8c8c6ce35800000020000000971ad54041f28634a"
    "c09a7e52af807e30d77109c13879746fda0507af5dccf451ef9847660cd10350a3078473a42f72f";
const QString kCleCanal = QStringLiteral("clé du canal");

QByteArray Hex(const char* h)
{
  return QByteArray::fromHex(h);
}

// A frame around any payload, so that malformed ones can be written by hand.
QByteArray Trame(uint8_t version, uint8_t format, uint32_t longueur, const QByteArray& payload = {})
{
  QByteArray t(6, '\0');
  t[0] = char(version);
  t[1] = char(format);
  qToLittleEndian<uint32_t>(longueur, t.data() + 2);
  return t + payload;
}

QByteArray Zlib(const QByteArray& clair)
{
  uLongf n = compressBound(uLong(clair.size()));
  QByteArray z(qsizetype(n), '\0');
  compress2(reinterpret_cast<Bytef*>(z.data()), &n, reinterpret_cast<const Bytef*>(clair.constData()),
            uLong(clair.size()), Z_DEFAULT_COMPRESSION);
  z.resize(qsizetype(n));
  return z;
}

QByteArray TrameOrdre(uint32_t code, const QByteArray& parametre, TypeInfosEchange infos = {})
{
  QByteArray t;
  EXPECT_TRUE(ConstruireTrame(
      ConstruireEnregistrementOrdre(infos, code, 1, parametre.constData(), uint32_t(parametre.size())).constData(),
      uint32_t(15 + parametre.size()), t));
  return t;
}

struct OrdreRecu {
  uint32_t Code;
  TypeInfosEchange Infos;
  QByteArray Parametre;
};

// A transport that keeps what it sends and what it is told, with two orders of its own.
class TCommunicationEssai : public TCommunicationIp {
public:
  static constexpr uint32_t CodeEcho = 0x123;
  static constexpr uint32_t CodeStop = 0x124;
  static constexpr uint32_t CodeErreur = 0x125;

  TCommunicationEssai()
  {
    AjouterOrdre(CodeEcho, QStringLiteral("CM_ECHO"), TypeTraitementOrdre(this, &TCommunicationEssai::Recevoir),
                 uint32_t(-1), 0);
    AjouterOrdre(CodeStop, QStringLiteral("CM_STOP"), TypeTraitementOrdre(this, &TCommunicationEssai::Arreter), 0, 0);
    AjouterOrdre(CodeErreur, QStringLiteral("CM_ERREUR"), TypeTraitementOrdre(this, &TCommunicationEssai::Lever), 10,
                 0);
    SurMauvaisFormatEchangeDonnees = TSurMauvaisFormat::Fonction(
        [this](const TypeAdresseDistant&, const QString&, const QString& raison) { Rapports.push_back(raison); });
    Actif = true;
  }
  QString PortServeurEffectif() const override { return PortServeur; }
  void EnvoyerTrame(const TypeInfosEchange& infos, const uint8_t* trame, uint32_t taille) override
  {
    Envoyees.push_back({infos, QByteArray(reinterpret_cast<const char*>(trame), qsizetype(taille))});
  }
  bool ReceptionHostServeur(const TypeAdresseDistant& a, const TypeInfosEchange& i, uint32_t c, const uint8_t* p,
                            uint32_t t) override
  {
    Recus.push_back({c, i, QByteArray(reinterpret_cast<const char*>(p), qsizetype(t))});
    return TCommunicationIp::ReceptionHostServeur(a, i, c, p, t);
  }
  bool ReceptionDeconnexion(const TypeAdresseDistant& a, const TypeInfosEchange& i, uint32_t c, const uint8_t* p,
                            uint32_t t) override
  {
    Recus.push_back({c, i, QByteArray(reinterpret_cast<const char*>(p), qsizetype(t))});
    return TCommunicationIp::ReceptionDeconnexion(a, i, c, p, t);
  }
  bool ReceptionDemandeHost(const TypeAdresseDistant& a, const TypeInfosEchange& i, uint32_t c, const uint8_t* p,
                            uint32_t t) override
  {
    Recus.push_back({c, i, QByteArray(reinterpret_cast<const char*>(p), qsizetype(t))});
    return TCommunicationIp::ReceptionDemandeHost(a, i, c, p, t);
  }

  bool Recevoir(const TypeAdresseDistant&, const TypeInfosEchange& i, uint32_t c, const uint8_t* p, uint32_t t)
  {
    Recus.push_back({c, i, QByteArray(reinterpret_cast<const char*>(p), qsizetype(t))});
    return true;
  }
  bool Arreter(const TypeAdresseDistant& a, const TypeInfosEchange& i, uint32_t c, const uint8_t* p, uint32_t t)
  {
    Recevoir(a, i, c, p, t);
    return false;
  }
  bool Lever(const TypeAdresseDistant&, const TypeInfosEchange&, uint32_t, const uint8_t*, uint32_t)
  {
    throw EConvertError(QStringLiteral("erreur du traitement"));
  }

  struct Envoi {
    TypeInfosEchange Infos;
    QByteArray Trame;
  };
  std::vector<Envoi> Envoyees;
  std::vector<OrdreRecu> Recus;
  std::vector<QString> Rapports;
};

class CommunicationIp : public ::testing::Test {
protected:
  void SetUp() override
  {
    DefinirSourceAleatoire([](void* d, size_t n) {
      for (size_t i = 0; i < n; ++i) static_cast<uint8_t*>(d)[i] = uint8_t(i);
    });
  }
  void TearDown() override { DefinirSourceAleatoire({}); }

  void Recevoir(const QByteArray& octets) { FBuffer.Put(octets.constData(), int32_t(octets.size())); }
  void Traiter() { FComm.TraiterTrames(FBuffer, FAdresse, QStringLiteral("machine"), FContexte); }
  // One read: whether a frame was taken, and the order it carried.
  bool Lire(OrdreRecu& o)
  {
    return FComm.LireTrame(FBuffer, FAdresse, QStringLiteral("machine"), FContexte, o.Code, o.Infos, o.Parametre);
  }

  TCommunicationEssai FComm;
  TBufferDynamique FBuffer;
  TypeAdresseDistant FAdresse{};
  TypeContexteCanal FContexte;
};

TEST_F(CommunicationIp, RegistreOrdresIntegres)
{
  struct Cas {
    uint32_t code;
    const char* nom;
    uint32_t min, max;
  };
  for (const Cas& c : {Cas{3, "CM_DEMANDER_HOST", 0, 0}, Cas{6, "CM_ENVOYER_HOST", 33, 10240},
                       Cas{0x0A0001, "CM_DECONNEXION", 16, 16}, Cas{0x123, "CM_ECHO", 0, 0x0C800000}}) {
    TypeOrdreReseau o;
    ASSERT_TRUE(FComm.ChercherOrdre(c.code, o)) << c.nom;
    EXPECT_EQ(o.Nom, QString::fromLatin1(c.nom));
    EXPECT_EQ(o.TailleMin, c.min) << c.nom;
    EXPECT_EQ(o.TailleMax, c.max) << c.nom;
    EXPECT_TRUE(bool(o.TraitementOrdre));
    EXPECT_EQ(FComm.NomOrdre(c.code), QString::fromLatin1(c.nom));
  }
  TypeOrdreReseau o;
  EXPECT_FALSE(FComm.ChercherOrdre(0x12345, o));
  EXPECT_EQ(FComm.NomOrdre(0xABC12), QStringLiteral("abc12"));
  EXPECT_THROW(FComm.AjouterOrdre(6, QStringLiteral("DOUBLE"), nullptr, 0, 0), Exception);
  EXPECT_EQ(FComm.AdresseLocale, QStringLiteral("0.0.0.0"));
  EXPECT_EQ(FComm.AdresseServeur, QStringLiteral("127.0.0.1"));
  EXPECT_EQ(FComm.GenreApplication, TypeGenreProcess::GP_Client);
}

TEST_F(CommunicationIp, OctetsConnusDeLaTrame)
{
  TypeInfosEchange infos{7, TypeGenreEchange::GE_Unique};
  const QByteArray enregistrement = ConstruireEnregistrementOrdre(infos, CM_DEMANDER_HOST, 1, nullptr, 0);
  EXPECT_EQ(enregistrement.toHex(), QByteArray(kEnregistrementHex));

  // The frame written: header, then a zlib stream that inflates to the record.
  FComm.DemanderHost(infos);
  ASSERT_EQ(FComm.Envoyees.size(), 1u);
  const QByteArray t = FComm.Envoyees[0].Trame;
  ASSERT_GT(t.size(), 8);
  EXPECT_EQ(t.left(2).toHex(), QByteArray("0101"));
  EXPECT_EQ(qFromLittleEndian<uint32_t>(t.constData() + 2), uint32_t(t.size() - 6));
  EXPECT_EQ(uint8_t(t[6]), 0x78); // zlib wrapper
  QByteArray clair(64, '\0');
  uLongf n = 64;
  ASSERT_EQ(uncompress(reinterpret_cast<Bytef*>(clair.data()), &n, reinterpret_cast<const Bytef*>(t.constData() + 6),
                       uLong(t.size() - 6)),
            Z_OK);
  EXPECT_EQ(clair.left(qsizetype(n)).toHex(), QByteArray(kEnregistrementHex));

  // The frame read: the hand-written one gives the order back.
  Recevoir(Hex(kTramePlaineHex));
  OrdreRecu o;
  ASSERT_TRUE(Lire(o));
  EXPECT_EQ(o.Code, CM_DEMANDER_HOST);
  EXPECT_EQ(o.Infos, infos);
  EXPECT_TRUE(o.Parametre.isEmpty());
  EXPECT_TRUE(FBuffer.EstVide());
  EXPECT_TRUE(FComm.Rapports.empty());
}

TEST_F(CommunicationIp, TrameChiffree)
{
  TypeContexteCanal chiffre;
  chiffre.Format = 2;
  chiffre.Cle = kCleCanal;
  EXPECT_EQ(ChiffrerTrame(Hex(kTramePlaineHex), chiffre).toHex(), QByteArray(kTrameChiffreeHex));
  EXPECT_EQ(ChiffrerTrame(Hex(kTramePlaineHex), TypeContexteCanal{}).toHex(), QByteArray(kTramePlaineHex));

  struct Cas {
    const char* nom;
    uint8_t format;
    QString cle;
    uint32_t code; // 0: consumed with no order
  };
  const Cas cas[] = {{"bonne clé", 2, kCleCanal, CM_DEMANDER_HOST},
                     {"mauvaise clé", 2, QStringLiteral("autre"), 0},
                     {"contexte en clair", 1, kCleCanal, 0}};
  for (const Cas& c : cas) {
    FContexte.Format = c.format;
    FContexte.Cle = c.cle;
    Recevoir(Hex(kTrameChiffreeHex));
    OrdreRecu o;
    EXPECT_TRUE(Lire(o)) << c.nom;
    EXPECT_EQ(o.Code, c.code) << c.nom;
    EXPECT_TRUE(FBuffer.EstVide()) << c.nom;
  }
  EXPECT_TRUE(FComm.Rapports.empty());

  // A plain frame is taken whatever the reception context says.
  Recevoir(Hex(kTramePlaineHex));
  OrdreRecu o;
  EXPECT_TRUE(Lire(o));
  EXPECT_EQ(o.Code, CM_DEMANDER_HOST);

  // An envelope whose header disagrees with its size is a decoding exception.
  QByteArray mauvaise = Hex(kTrameChiffreeHex);
  qToLittleEndian<uint32_t>(0x59, mauvaise.data() + 6 + 32);
  FContexte = chiffre;
  Recevoir(mauvaise);
  EXPECT_FALSE(Lire(o));
  ASSERT_EQ(FComm.Rapports.size(), 1u);
  EXPECT_TRUE(FComm.Rapports[0].startsWith(QStringLiteral("Exception ("))) << FComm.Rapports[0].toStdString();
  EXPECT_TRUE(FBuffer.EstVide());
}

TEST_F(CommunicationIp, TramesPartiellesEtMultiples)
{
  const QByteArray parametre("abcdef");
  const QByteArray a = TrameOrdre(TCommunicationEssai::CodeEcho, parametre, {1, TypeGenreEchange::GE_Unique});
  const QByteArray b = TrameOrdre(TCommunicationEssai::CodeEcho, QByteArray("z"), {2, TypeGenreEchange::GE_Diffusion});

  // Byte by byte: nothing is decoded before the last byte of the first frame.
  for (qsizetype i = 0; i + 1 < a.size(); ++i) {
    Recevoir(a.mid(i, 1));
    Traiter();
    ASSERT_TRUE(FComm.Recus.empty()) << i;
  }
  Recevoir(a.right(1) + b.left(3));
  Traiter();
  ASSERT_EQ(FComm.Recus.size(), 1u);
  EXPECT_EQ(FComm.Recus[0].Parametre, parametre);
  EXPECT_EQ(FComm.Recus[0].Infos.IdentConnexion, 1);
  EXPECT_EQ(FBuffer.GetSize(), 3);
  Recevoir(b.mid(3));
  Traiter();
  ASSERT_EQ(FComm.Recus.size(), 2u);
  EXPECT_EQ(FComm.Recus[1].Parametre, QByteArray("z"));
  EXPECT_EQ(FComm.Recus[1].Infos.Genre, TypeGenreEchange::GE_Diffusion);

  // Several in one reception, in order; the frames after a handler answering false wait.
  FComm.Recus.clear();
  const QByteArray stop = TrameOrdre(TCommunicationEssai::CodeStop, {});
  Recevoir(b + a + stop + a + b);
  Traiter();
  ASSERT_EQ(FComm.Recus.size(), 3u);
  EXPECT_EQ(FComm.Recus[2].Code, TCommunicationEssai::CodeStop);
  EXPECT_EQ(FBuffer.GetSize(), a.size() + b.size());
  Traiter();
  EXPECT_EQ(FComm.Recus.size(), 5u);
  EXPECT_TRUE(FBuffer.EstVide());
  EXPECT_TRUE(FComm.Rapports.empty());

  // Nothing is read while inactive.
  FComm.Actif = false;
  Recevoir(a);
  Traiter();
  EXPECT_EQ(FComm.Recus.size(), 5u);
  EXPECT_EQ(FBuffer.GetSize(), a.size());
}

TEST_F(CommunicationIp, TramesMalformeesVidentLeBuffer)
{
  const QByteArray suite = TrameOrdre(TCommunicationEssai::CodeEcho, QByteArray("x"));
  QByteArray enregistrementMenteur = ConstruireEnregistrementOrdre({}, TCommunicationEssai::CodeEcho, 1, "abc", 3);
  qToLittleEndian<uint32_t>(100, enregistrementMenteur.data() + 11);
  QByteArray bombe = ConstruireEnregistrementOrdre({}, TCommunicationEssai::CodeEcho, 1, nullptr, 0);
  qToLittleEndian<uint32_t>(0x0C800000, bombe.data() + 11);
  const QByteArray zMenteur = Zlib(enregistrementMenteur);
  const QByteArray zBombe = Zlib(bombe);
  const QByteArray zCourt = Zlib(QByteArray("\x01\x00\x03", 3));
  QByteArray enregistrementLong = ConstruireEnregistrementOrdre({}, TCommunicationEssai::CodeEcho, 1, "abc", 3);
  qToLittleEndian<uint32_t>(2, enregistrementLong.data() + 11);
  const QByteArray zLong = Zlib(enregistrementLong);
  const QByteArray plainDansEnveloppe = TrameOrdre(TCommunicationEssai::CodeEcho, QByteArray("x"));
  const QString taille = QStringLiteral("Exception (Taille erronée !) pendant le décodége de l'ordre");
  struct Cas {
    const char* nom;
    QByteArray octets;
    QString rapport;
    bool chiffre = false; // reception context enciphered
  };
  TypeContexteCanal chiffre;
  chiffre.Format = 2;
  chiffre.Cle = kCleCanal;
  QByteArray enveloppeFausse = ChiffrerTrame(plainDansEnveloppe, chiffre);
  qToLittleEndian<uint32_t>(0x59, enveloppeFausse.data() + 6 + 32);
  const Cas cas[] = {
      {"version 2", Trame(2, 1, 0), QStringLiteral("Version 2 non supportée")},
      {"format 3", Trame(1, 3, 0), QStringLiteral("Format 3 inconnu")},
      {"longueur au-delà", Trame(1, 1, 0x0C800001), taille},
      {"longueur négative", Trame(1, 2, 0x80000000), taille},
      {"pas du zlib", Trame(1, 1, 4, QByteArray("abcd")),
       QStringLiteral("Exception (Erreur de décompression (-3)) pendant le décodége de l'ordre")},
      {"paramètre annoncé plus long", Trame(1, 0, uint32_t(zMenteur.size()), zMenteur), taille},
      {"paramètre annoncé plus court", Trame(1, 1, uint32_t(zLong.size()), zLong), taille},
      {"paramètre démesuré", Trame(1, 1, uint32_t(zBombe.size()), zBombe), taille},
      {"en-tête d'ordre tronqué", Trame(1, 1, uint32_t(zCourt.size()), zCourt), taille},
      {"en clair sur canal chiffré", plainDansEnveloppe, QStringLiteral("Trame en clair refusée sur un canal chiffré"),
       true},
      {"enveloppe incohérente", enveloppeFausse,
       QStringLiteral("Exception (Échec de l'opération de chiffrement) pendant le décodége de l'ordre"), true},
  };
  for (const Cas& c : cas) {
    FComm.Rapports.clear();
    FComm.Recus.clear();
    FContexte = c.chiffre ? chiffre : TypeContexteCanal{};
    Recevoir(c.octets + suite);
    Traiter();
    ASSERT_EQ(FComm.Rapports.size(), 1u) << c.nom;
    EXPECT_EQ(FComm.Rapports[0], c.rapport) << c.nom;
    EXPECT_TRUE(FComm.Recus.empty()) << c.nom;
    EXPECT_TRUE(FBuffer.EstVide()) << c.nom;
  }

  // A length at the limit is legal: the frame waits for its bytes.
  FContexte = TypeContexteCanal{};
  FComm.Rapports.clear();
  Recevoir(Trame(1, 1, 0x0C800000, QByteArray(10, 'a')));
  OrdreRecu o;
  EXPECT_FALSE(Lire(o));
  EXPECT_TRUE(FComm.Rapports.empty());
  EXPECT_EQ(FBuffer.GetSize(), 16);
}

TEST_F(CommunicationIp, DispatchEtRapports)
{
  struct Cas {
    const char* nom;
    uint32_t code;
    QByteArray parametre;
    bool suite;
    QString rapport; // empty: none
    size_t recus;
  };
  const Cas cas[] = {
      {"inconnu", 0x12345, {}, true, QStringLiteral("Ordre réseau (0x12345) non trouvé"), 0},
      {"code nul avec paramètre", 0, QByteArray("a"), true, QStringLiteral("Ordre réseau (0) non trouvé"), 0},
      {"code nul vide", 0, {}, true, {}, 0},
      {"déconnexion courte", CM_DECONNEXION, QByteArray(15, '\0'), true,
       QStringLiteral("Taille erronée (15 hors de [16,16])pour ordre CM_DECONNEXION (0xA0001)"), 0},
      {"hôte trop court", CM_ENVOYER_HOST, QByteArray(32, '\0'), true,
       QStringLiteral("Taille erronée (32 hors de [33,10240])pour ordre CM_ENVOYER_HOST (0x6)"), 0},
      {"traitement qui lève", TCommunicationEssai::CodeErreur, {}, false, {}, 0},
      {"demande d'hôte", CM_DEMANDER_HOST, {}, true, {}, 1},
      {"hôte", CM_ENVOYER_HOST, QByteArray(305, '\1'), true, {}, 1},
      {"déconnexion", CM_DECONNEXION, QByteArray(16, '\0'), false, {}, 1},
  };
  for (const Cas& c : cas) {
    FComm.Rapports.clear();
    FComm.Recus.clear();
    const bool suite = FComm.TraiterOrdreReseau(FAdresse, QStringLiteral("m"), uint32_t(c.parametre.size()),
                                                reinterpret_cast<const uint8_t*>(c.parametre.constData()), c.code, {});
    EXPECT_EQ(suite, c.suite) << c.nom;
    if (c.rapport.isEmpty())
      EXPECT_TRUE(FComm.Rapports.empty()) << c.nom;
    else
      EXPECT_EQ(FComm.Rapports.size() == 1 ? FComm.Rapports[0].toStdString() : std::string(), c.rapport.toStdString())
          << c.nom;
    EXPECT_EQ(FComm.Recus.size(), c.recus) << c.nom;
  }

  // A handler that is not assigned stops the reading.
  FComm.AjouterOrdre(0x200, QStringLiteral("CM_SANS"), nullptr, 0, 0);
  EXPECT_FALSE(FComm.TraiterOrdreReseau(FAdresse, {}, 0, nullptr, 0x200, {}));
}

TEST_F(CommunicationIp, EnvoiDesOrdresIntegres)
{
  FComm.NomApplication = QStringLiteral("Client");
  FComm.RemplirHostClient =
      TCommunicationIp::TRemplirHostClient::Fonction([](TObject*, int32_t, TypeEnvoiHostClient& h) {
        h.Genre = TypeGenreProcess::GP_Client;
        h.Host = QStringLiteral("poste-12");
        h.Version.NoVersion = 2026;
      });
  const TypeInfosEchange infos{4, TypeGenreEchange::GE_Unique};
  FComm.EnvoyerHostClient(infos);
  FComm.EnvoyerDeconnexion(infos, TypeModeDeconnexionApplicatif::MDA_VersionsIncompatibles, 45000.5);
  ASSERT_EQ(FComm.Envoyees.size(), 2u);

  // What was sent is read back by a peer.
  for (const auto& e : FComm.Envoyees) {
    EXPECT_EQ(e.Infos, infos);
    Recevoir(e.Trame);
  }
  std::vector<OrdreRecu> lus(2);
  ASSERT_TRUE(Lire(lus[0]));
  ASSERT_TRUE(Lire(lus[1]));
  EXPECT_EQ(lus[0].Code, CM_ENVOYER_HOST);
  ASSERT_EQ(lus[0].Parametre.size(), 305);
  EXPECT_EQ(uint8_t(lus[0].Parametre[0]), uint8_t(TypeGenreProcess::GP_Client));
  EXPECT_EQ(lus[0].Parametre.mid(1, 9), QByteArray("\x08poste-12"));
  EXPECT_EQ(qFromLittleEndian<uint32_t>(lus[0].Parametre.constData() + 33 + 256), 2026u);
  const TypeEnvoiHostClient h = TypeEnvoiHostClient::DepuisOctets(lus[0].Parametre);
  EXPECT_EQ(h.Host.VersChaine(), QStringLiteral("poste-12"));

  EXPECT_EQ(lus[1].Code, CM_DECONNEXION);
  EXPECT_EQ(lus[1].Parametre.toHex(), QByteArray("05000000000000000000000010f9e540"));
  EXPECT_EQ(lus[1].Infos, infos);
}

TEST(ConvertirHostServeur, FormesSuccessives)
{
  // A record of each size: byte i holds i + 1 (so every offset is recognisable), names in 0 to 82.
  auto Source = [](uint32_t taille) {
    QByteArray s(qsizetype(taille), '\0');
    for (uint32_t i = 0; i < taille; ++i) s[i] = char(i + 1);
    return s;
  };
  struct Cas {
    uint32_t taille;
    uint32_t port, version; // offsets in the source; version: of the four numbers
    bool nomApplication;
    int32_t profil;
  };
  for (const Cas& c : {Cas{108, 84, 92, false, -1}, Cas{109, 83, 89, false, 105}, Cas{360, 84, 88 + 256, true, -1},
                       Cas{361, 83, 85 + 256, true, 357}, Cas{402, 83, 85 + 256, true, 357}}) {
    const QByteArray s = Source(c.taille);
    const QByteArray r = ConvertirHostServeur(reinterpret_cast<const uint8_t*>(s.constData()), c.taille);
    ASSERT_EQ(r.size(), 402);
    EXPECT_EQ(r.left(83), s.left(83)) << c.taille;
    EXPECT_EQ(r.mid(83, 2), s.mid(c.port, 2)) << c.taille;
    EXPECT_EQ(r.mid(85 + 256, 16), s.mid(c.version, 16)) << c.taille;
    if (c.nomApplication)
      EXPECT_EQ(r.mid(85, 256), s.mid(c.version - 256, 256)) << c.taille;
    else
      EXPECT_EQ(r.mid(85, 256), QByteArray(256, '\0')) << c.taille;
    EXPECT_EQ(r.mid(357, 4), c.profil < 0 ? QByteArray(4, '\0') : s.mid(c.profil, 4)) << c.taille;
    EXPECT_EQ(r.mid(361), c.taille == 402 ? s.mid(361) : QByteArray(41, '\0')) << c.taille;
  }
  const QByteArray s = Source(200);
  EXPECT_EQ(ConvertirHostServeur(reinterpret_cast<const uint8_t*>(s.constData()), 200), QByteArray(402, '\0'));

  TypeEnvoiHostServeur h;
  h.NomFichier = QStringLiteral("base.kol");
  h.PortTCP = 49300;
  h.IdentProfilServeur = 9;
  const TypeEnvoiHostServeur relu = TypeEnvoiHostServeur::DepuisOctets(h.EnOctets());
  EXPECT_EQ(relu.NomFichier.VersChaine(), QStringLiteral("base.kol"));
  EXPECT_EQ(relu.PortTCP, 49300);
  EXPECT_EQ(relu.IdentProfilServeur, 9u);
  EXPECT_THROW(TypeEnvoiHostServeur::DepuisOctets(QByteArray(401, '\0')), EReadError);
}

TEST_F(CommunicationIp, ActivationEtDesactivation)
{
  FComm.Actif = false;
  int activations = 0, desactivations = 0;
  bool accepter = false;
  FComm.SurRequeteActivation = TCommunicationIp::TSurRequete::Fonction([&](TObject*) { return accepter; });
  FComm.SurActivation = TCommunicationIp::TSurNotification::Fonction([&](TObject*) { ++activations; });
  FComm.SurDesactivation = TCommunicationIp::TSurNotification::Fonction([&](TObject*) { ++desactivations; });

  EXPECT_FALSE(FComm.Activer());
  EXPECT_EQ(activations, 0);
  EXPECT_TRUE(FComm.Activer(true));
  EXPECT_FALSE(FComm.Activer(true)); // already active
  accepter = true;
  EXPECT_EQ(activations, 1);

  // Deactivation with a cause tells the peer first.
  EXPECT_TRUE(FComm.Desactiver(uint8_t(TypeModeDeconnexionApplicatif::MDA_ArretFonctionServeur)));
  EXPECT_FALSE(FComm.Actif);
  EXPECT_EQ(desactivations, 1);
  ASSERT_EQ(FComm.Envoyees.size(), 1u);
  Recevoir(FComm.Envoyees[0].Trame);
  OrdreRecu o;
  ASSERT_TRUE(Lire(o));
  EXPECT_EQ(o.Code, CM_DECONNEXION);
  EXPECT_EQ(uint8_t(o.Parametre[0]), 4);
  EXPECT_FALSE(FComm.Desactiver());

  EXPECT_TRUE(FComm.AccepterConnexion(FAdresse));
  FComm.SurRequeteConnexion =
      TCommunicationIp::TSurRequeteConnexion::Fonction([](TObject*, const TypeAdresseDistant&) { return false; });
  EXPECT_FALSE(FComm.AccepterConnexion(FAdresse));
  EXPECT_TRUE(FComm.SignalerHostServeur(1, FAdresse, TypeEnvoiHostServeur{}));
}

TEST_F(CommunicationIp, OrdresReseauTransportes)
{
  TypeEnvoiOrdreReseau e;
  e.Infos = {12, TypeGenreEchange::GE_Unique};
  e.NomClasse = QStringLiteral("TCommandeTestConnexion");
  e.AutorisationsSpeciales = 0x11223344;
  e.Interlocuteur = 5;
  e.Ordre = QByteArray("ordre serialise");
  const QByteArray o = e.EnOctets();
  ASSERT_EQ(o.size(), 277 + e.Ordre.size());
  EXPECT_EQ(o.left(9).toHex(), QByteArray("01000c000000021600")); // version, 0, connection, kind, name length
  EXPECT_EQ(o.mid(265, 12).toHex(), QByteArray("44332211050000000f000000"));
  EXPECT_EQ(o.mid(277), e.Ordre);

  TypeReponseOrdreReseau r;
  r.NomClasse = e.NomClasse;
  r.Ordre = QByteArray("reponse");
  const QByteArray ro = r.EnOctets();
  EXPECT_EQ(ro.mid(258, 4).toHex(), QByteArray("07000000"));

  // Sent through the frame and read back.
  FComm.EnvoyerOrdreReseau(e.Infos, e);
  FComm.RepondreOrdreReseau(e.Infos, r);
  ASSERT_EQ(FComm.Envoyees.size(), 2u);
  Recevoir(FComm.Envoyees[0].Trame + FComm.Envoyees[1].Trame);
  OrdreRecu lu, lu2;
  ASSERT_TRUE(Lire(lu));
  ASSERT_TRUE(Lire(lu2));
  EXPECT_EQ(lu.Code, CM_ENVOYER_OrdreReseau);
  EXPECT_EQ(lu2.Code, CM_REPONDRE_OrdreReseau);
  TypeEnvoiOrdreReseau e2;
  ASSERT_TRUE(TypeEnvoiOrdreReseau::Lire(reinterpret_cast<const uint8_t*>(lu.Parametre.constData()),
                                         uint32_t(lu.Parametre.size()), e2));
  EXPECT_EQ(e2.NomClasse, e.NomClasse);
  EXPECT_EQ(e2.Infos, e.Infos);
  EXPECT_EQ(e2.AutorisationsSpeciales, e.AutorisationsSpeciales);
  EXPECT_EQ(e2.Interlocuteur, 5u);
  EXPECT_EQ(e2.Ordre, e.Ordre);
  TypeReponseOrdreReseau r2;
  ASSERT_TRUE(TypeReponseOrdreReseau::Lire(reinterpret_cast<const uint8_t*>(lu2.Parametre.constData()),
                                           uint32_t(lu2.Parametre.size()), r2));
  EXPECT_EQ(r2.NomClasse, r.NomClasse);
  EXPECT_EQ(r2.Ordre, r.Ordre);

  // Malformed records are refused, never read past.
  auto Modifie = [&](qsizetype position, const QByteArray& octets) {
    QByteArray m = o;
    m.replace(position, octets.size(), octets);
    return m;
  };
  struct Cas {
    const char* nom;
    QByteArray octets;
  };
  const Cas cas[] = {
      {"en-tête tronqué", o.left(276)},
      {"ordre annoncé plus long", Modifie(273, QByteArray::fromHex("10000000"))},
      {"taille démesurée", Modifie(273, QByteArray::fromHex("ffffffff"))},
      {"nom trop long", Modifie(7, QByteArray::fromHex("8100"))},
      {"version 2", Modifie(0, QByteArray::fromHex("02"))},
  };
  for (const Cas& c : cas) {
    TypeEnvoiOrdreReseau x;
    EXPECT_FALSE(TypeEnvoiOrdreReseau::Lire(reinterpret_cast<const uint8_t*>(c.octets.constData()),
                                            uint32_t(c.octets.size()), x))
        << c.nom;
  }
  TypeEnvoiOrdreReseau v0;
  const QByteArray version0 = Modifie(0, QByteArray::fromHex("00"));
  EXPECT_TRUE(TypeEnvoiOrdreReseau::Lire(reinterpret_cast<const uint8_t*>(version0.constData()),
                                         uint32_t(version0.size()), v0));
  TypeReponseOrdreReseau rx;
  EXPECT_FALSE(TypeReponseOrdreReseau::Lire(reinterpret_cast<const uint8_t*>(ro.constData()), 261, rx));
}

// An order is compressed from its chunks as they lie: the frame must be, byte for byte, that of the joined record.
TEST_F(CommunicationIp, OrdreCompresseEnMorceauxCommeSonEnregistrement)
{
  QByteArray mele(300'000, '\0');
  for (qsizetype i = 0; i < mele.size(); ++i)
    mele[i] = (i / 700) % 3 ? char("Dupont 6e B "[i % 12]) : char(i * 2654435761u >> 13);
  const QByteArray ordres[] = {QByteArray(), QByteArray("ordre serialise"), mele};
  for (const QByteArray& ordre : ordres) {
    SCOPED_TRACE(ordre.size());
    TypeEnvoiOrdreReseau e;
    e.Infos = {7, TypeGenreEchange::GE_Unique};
    e.NomClasse = QStringLiteral("TCommandeTestConnexion");
    e.Ordre = ordre;
    TypeReponseOrdreReseau r;
    r.NomClasse = e.NomClasse;
    r.Ordre = ordre;
    FComm.Envoyees.clear();
    ASSERT_TRUE(FComm.EnvoyerOrdreReseau(e.Infos, e));
    ASSERT_TRUE(FComm.RepondreOrdreReseau(e.Infos, r));
    ASSERT_EQ(FComm.Envoyees.size(), 2u);
    const std::pair<uint32_t, QByteArray> joints[] = {{CM_ENVOYER_OrdreReseau, e.EnOctets()},
                                                      {CM_REPONDRE_OrdreReseau, r.EnOctets()}};
    for (size_t i = 0; i < 2; ++i) {
      const QByteArray enregistrement = ConstruireEnregistrementOrdre(
          e.Infos, joints[i].first, 1, joints[i].second.constData(), uint32_t(joints[i].second.size()));
      QByteArray attendue;
      ASSERT_TRUE(ConstruireTrame(enregistrement.constData(), uint32_t(enregistrement.size()), attendue));
      EXPECT_EQ(FComm.Envoyees[i].Trame, attendue);
    }
  }
  // Read without a copy, the order is a view of the record's bytes.
  TypeEnvoiOrdreReseau e;
  e.NomClasse = QStringLiteral("TCommandeTestConnexion");
  e.Ordre = QByteArray("ordre");
  const QByteArray o = e.EnOctets();
  TypeEnvoiOrdreReseau vue;
  ASSERT_TRUE(
      TypeEnvoiOrdreReseau::Lire(reinterpret_cast<const uint8_t*>(o.constData()), uint32_t(o.size()), vue, true));
  EXPECT_EQ(vue.Ordre, e.Ordre);
  EXPECT_EQ(vue.Ordre.constData(), o.constData() + TypeEnvoiOrdreReseau::TailleEntete);
}

// Frames of every size in a row, the compression work buffer growing past what a thread keeps and back: each one
// reads back as its record.
TEST(ConstruireTrame, TaillesSuccessives)
{
  for (const qsizetype taille :
       {qsizetype(0), qsizetype(1000), qsizetype(6) << 20, qsizetype(1000), qsizetype(70'000)}) {
    SCOPED_TRACE(taille);
    QByteArray parametre(taille, '\0');
    for (qsizetype i = 0; i < taille; ++i) parametre[i] = char((i * 2654435761u) >> (i % 5 ? 24 : 3));
    const QByteArray enregistrement = ConstruireEnregistrementOrdre({3, TypeGenreEchange::GE_Unique}, 0x42, 1,
                                                                    parametre.constData(), uint32_t(taille));
    QByteArray trame;
    ASSERT_TRUE(ConstruireTrame(enregistrement.constData(), uint32_t(enregistrement.size()), trame));
    uint32_t code = 0;
    TypeInfosEchange infos;
    QByteArray lu;
    DecoderEnregistrementOrdre(trame.constData() + TailleEnteteTrame, uint32_t(trame.size() - TailleEnteteTrame), code,
                               infos, lu);
    EXPECT_EQ(code, 0x42u);
    EXPECT_EQ(infos.IdentConnexion, 3);
    EXPECT_EQ(lu, parametre);
  }
}

// Altered frames, cut anywhere: the reader dispatches, waits or reports, and the queue stays sound.
TEST_F(CommunicationIp, TramesAltereesSansDommage)
{
  TypeContexteCanal chiffre;
  chiffre.Format = 2;
  chiffre.Cle = kCleCanal;
  const QByteArray sains[] = {TrameOrdre(TCommunicationEssai::CodeEcho, QByteArray(300, 'p')),
                              ChiffrerTrame(TrameOrdre(TCommunicationEssai::CodeEcho, QByteArray("q")), chiffre),
                              Hex(kTramePlaineHex)};
  uint32_t graine = 12345;
  auto Suivant = [&graine] { return graine = graine * 1103515245u + 12345u, graine >> 8; };
  for (int essai = 0; essai < 600; ++essai) {
    QByteArray t = sains[essai % 3];
    for (int k = int(Suivant() % 4); k >= 0; --k) t[qsizetype(Suivant() % uint32_t(t.size()))] = char(Suivant());
    FContexte = (essai & 1) ? chiffre : TypeContexteCanal{};
    FBuffer.Clear();
    const qsizetype morceau = qsizetype(Suivant() % 40) + 1;
    for (qsizetype i = 0; i < t.size(); i += morceau) {
      Recevoir(t.mid(i, morceau));
      ASSERT_NO_THROW(Traiter()) << essai;
      ASSERT_TRUE(FBuffer.Check()) << essai;
    }
  }
}

TEST(ClasseOrdreReseau, FamilleAttendue)
{
  struct Cas {
    const char* nom;
    bool ordre;
  };
  for (const Cas& c : {Cas{"TCommandeTestConnexion", true}, Cas{"tcommandetestconnexion", true},
                       Cas{"TIPEndPoint", false}, Cas{"TObject", false}, Cas{"", false}, Cas{"TInconnue", false}}) {
    const TClasse classe = ClasseOrdreReseau(QString::fromLatin1(c.nom));
    EXPECT_EQ(classe != nullptr, c.ordre) << c.nom;
    if (classe) {
      EXPECT_TRUE(classe->HeriteDe(TOrdreReseau::Classe())) << c.nom;
    }
  }
}

// The transports hand on a serialised order only when its class is a network order.
class TCommunicationOrdres : public TCommunicationEssai {
public:
  TCommunicationOrdres()
  {
    AjouterOrdre(CM_ENVOYER_OrdreReseau, QStringLiteral("CM_ENVOYER_OrdreReseau"),
                 TypeTraitementOrdre(this, &TCommunicationOrdres::Envoi), uint32_t(-1), 277);
    AjouterOrdre(CM_REPONDRE_OrdreReseau, QStringLiteral("CM_REPONDRE_OrdreReseau"),
                 TypeTraitementOrdre(this, &TCommunicationOrdres::Reponse), uint32_t(-1), 262);
    SurOrdreReseau = TSurOrdreReseau::Fonction(
        [this](TObject*, const TypeAdresseDistant&, uint32_t t, const uint8_t*, uint32_t, uint32_t, const QString& nom,
               const TypeInfosEchange&) { Livres.push_back(nom + QString::number(t)); });
    SurReponseOrdreReseau = TSurReponseOrdreReseau::Fonction(
        [this](const TypeInfosEchange&, const QString& nom, uint32_t t, const uint8_t*) {
          Livres.push_back(QStringLiteral("R") + nom + QString::number(t));
        });
  }
  bool Envoi(const TypeAdresseDistant& a, const TypeInfosEchange&, uint32_t, const uint8_t* p, uint32_t t)
  {
    return DelivrerOrdreReseau(a, p, t);
  }
  bool Reponse(const TypeAdresseDistant& a, const TypeInfosEchange& i, uint32_t, const uint8_t* p, uint32_t t)
  {
    return DelivrerReponseOrdreReseau(a, i, p, t);
  }
  std::vector<QString> Livres;
};

TEST(ClasseOrdreReseau, SeulsLesOrdresSontLivres)
{
  TCommunicationOrdres comm;
  struct Cas {
    const char* classe;
    bool reponse;
    QString livre; // empty: reported instead
  };
  const Cas cas[] = {{"TCommandeTestConnexion", false, QStringLiteral("TCommandeTestConnexion2")},
                     {"TCommandeTestConnexion", true, QStringLiteral("RTCommandeTestConnexion2")},
                     {"TIPEndPoint", false, {}},
                     {"TIPEndPoint", true, {}}};
  for (const Cas& c : cas) {
    comm.Livres.clear();
    comm.Rapports.clear();
    QByteArray o;
    if (c.reponse) {
      TypeReponseOrdreReseau r;
      r.NomClasse = QString::fromLatin1(c.classe);
      r.Ordre = "ab";
      o = r.EnOctets();
    } else {
      TypeEnvoiOrdreReseau e;
      e.NomClasse = QString::fromLatin1(c.classe);
      e.Ordre = "ab";
      o = e.EnOctets();
    }
    EXPECT_TRUE(comm.TraiterOrdreReseau({}, {}, uint32_t(o.size()), reinterpret_cast<const uint8_t*>(o.constData()),
                                        c.reponse ? CM_REPONDRE_OrdreReseau : CM_ENVOYER_OrdreReseau, {}));
    if (c.livre.isEmpty()) {
      EXPECT_TRUE(comm.Livres.empty()) << c.classe;
      ASSERT_EQ(comm.Rapports.size(), 1u) << c.classe;
      EXPECT_EQ(comm.Rapports[0], QStringLiteral("Classe d'ordre réseau inattendue (TIPEndPoint)"));
    } else {
      EXPECT_EQ(comm.Livres, std::vector<QString>{c.livre}) << c.classe;
      EXPECT_TRUE(comm.Rapports.empty()) << c.classe;
    }
  }
}

} // namespace

// The channel keeps its cipher from frame to frame and follows its key text: every frame is the one a fresh channel
// would send, and a copied channel works on its own.
TEST_F(CommunicationIp, CanalGardeSonChiffrementEtSuitSaCle)
{
  TypeContexteCanal canal;
  canal.Format = 2;
  const QString autre = QStringLiteral("une autre clé");
  for (const QString& cle : {kCleCanal, kCleCanal, autre, kCleCanal}) {
    canal.Cle = cle;
    TypeContexteCanal neuf;
    neuf.Format = 2;
    neuf.Cle = cle;
    const QByteArray trame = ChiffrerTrame(Hex(kTramePlaineHex), canal);
    EXPECT_EQ(trame, ChiffrerTrame(Hex(kTramePlaineHex), neuf));
    if (cle == kCleCanal) {
      EXPECT_EQ(trame.toHex(), QByteArray(kTrameChiffreeHex));
    }
    FContexte = canal;
    Recevoir(trame);
    OrdreRecu o;
    ASSERT_TRUE(Lire(o));
    EXPECT_EQ(o.Code, CM_DEMANDER_HOST);
  }
  TypeContexteCanal copie = canal;
  copie.Cle = autre;
  Recevoir(ChiffrerTrame(Hex(kTramePlaineHex), canal));
  OrdreRecu o;
  ASSERT_TRUE(Lire(o));
  EXPECT_EQ(o.Code, CM_DEMANDER_HOST);
  FContexte = copie;
  Recevoir(ChiffrerTrame(Hex(kTramePlaineHex), canal));
  ASSERT_TRUE(Lire(o));
  EXPECT_EQ(o.Code, 0u); // enciphered under the other key
  EXPECT_TRUE(FComm.Rapports.empty());
}
