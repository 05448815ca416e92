#include "net/platform/ClientHttp.h"
#include "net/testing/ServeurHttpEssai.h"
#include <arpa/inet.h>
#include <atomic>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace kol {
namespace {

using essai::Reponse;
using essai::ServeurEssai;

TEST(ClientHttp, RequeteSynchroneEtEntetes)
{
  ServeurEssai serveur({Reponse("200 OK", "bonjour"), Reponse("404 Not Found", ""), Reponse("200 OK", "")});
  TClientHttp client(nullptr, serveur.Port(), QStringLiteral("127.0.0.1"));
  TypeUrlDecomposee url;
  DecomposerUrl(url, QStringLiteral("http://lecteur:secret@127.0.0.1/maj/Module.dat?v=1"));
  {
    TRequeteHttp r(client, false, url.ParamUrl + url.ExtraInfo, QStringLiteral("GET"));
    r.Executer({}, EnteteAutorisation(url));
    EXPECT_EQ(r.Reponse(), QByteArray("bonjour"));
    EXPECT_EQ(r.LireEntete(WINHTTP_QUERY_STATUS_CODE), QStringLiteral("200"));
    EXPECT_EQ(r.LireEntete(WINHTTP_QUERY_STATUS_TEXT), QStringLiteral("OK"));
    EXPECT_TRUE(r.LireEntete(99).isEmpty());
  }
  {
    TRequeteHttp r(client, false, QStringLiteral("/absent"), QStringLiteral("POST"));
    r.Executer("<xml/>", QStringLiteral("Content-Type: text/xml"));
    EXPECT_EQ(r.LireEntete(WINHTTP_QUERY_STATUS_CODE), QStringLiteral("404"));
  }
  {
    TRequeteHttp r(client, false, QStringLiteral("/vide"), QStringLiteral("GET"));
    r.Executer({}, {});
    EXPECT_TRUE(r.Reponse().isEmpty());
  }
  ASSERT_EQ(serveur.Requetes.size(), 3u);
  EXPECT_TRUE(serveur.Requetes[0].startsWith("GET /maj/Module.dat?v=1 HTTP/1.1\r\n"));
  EXPECT_TRUE(serveur.Requetes[0].contains("\r\nAuthorization: Basic bGVjdGV1cjpzZWNyZXQ=\r\n"));
  EXPECT_TRUE(serveur.Requetes[1].startsWith("POST /absent "));
  EXPECT_TRUE(serveur.Requetes[1].endsWith("\r\n\r\n<xml/>"));
}

TEST(ClientHttp, EnteteAutorisation)
{
  TypeUrlDecomposee u;
  EXPECT_TRUE(EnteteAutorisation(u).isEmpty());
  u.Identifiant = QStringLiteral("nom");
  EXPECT_EQ(EnteteAutorisation(u), QStringLiteral("Authorization: Basic bm9tOg=="));
  u.Identifiant = QStringLiteral("é");
  u.MotDePasse = QStringLiteral("x");
  EXPECT_EQ(EnteteAutorisation(u), QStringLiteral("Authorization: Basic 6Tp4")); // ANSI E9
  u.Identifiant = QString(60, u'a');
  u.MotDePasse = QString(10, u'b');
  const QString h = EnteteAutorisation(u);
  const QString b64 = h.mid(21);
  EXPECT_EQ(b64.indexOf(QStringLiteral("\r\n")), 76);
  EXPECT_EQ(QByteArray::fromBase64(b64.toLatin1().replace("\r\n", "")),
            QByteArray(60, 'a') + ':' + QByteArray(10, 'b'));
}

TEST(ClientHttp, DecoupageDAdresses)
{
  TypeUrlDecomposee u;
  DecomposerUrl(u, QStringLiteral("https://u:p@maj.example.org:8443/a/b.md5?x=1&y=2"));
  EXPECT_TRUE(u.Https);
  EXPECT_EQ(u.NomServeur, QStringLiteral("maj.example.org"));
  EXPECT_EQ(u.PortIp, 8443);
  EXPECT_EQ(u.Identifiant, QStringLiteral("u"));
  EXPECT_EQ(u.MotDePasse, QStringLiteral("p"));
  EXPECT_EQ(u.ParamUrl, QStringLiteral("/a/b.md5"));
  EXPECT_EQ(u.ExtraInfo, QStringLiteral("?x=1&y=2"));
  DecomposerUrl(u, QStringLiteral("http://maj.example.org"));
  EXPECT_FALSE(u.Https);
  EXPECT_EQ(u.PortIp, 80);
  EXPECT_TRUE(u.Identifiant.isEmpty());
  for (const char* mauvaise : {"maj.example.org/a", "", "http://", "://x"}) {
    try {
      DecomposerUrl(u, QString::fromLatin1(mauvaise));
      ADD_FAILURE() << mauvaise;
    } catch (const EExceptionWinhttp& e) {
      EXPECT_EQ(e.Code(), 12005u);
    }
  }
}

TEST(ClientHttp, TextesDErreur)
{
  const struct {
    uint32_t code;
    const char16_t* texte;
  } cas[] = {
      {0, u"Échec de la requête http"},
      {12153, u"Échec de la requête http (0x00002F79) : Entête HTTP invalide."},
      {12178, u"Échec de la requête http (0x00002F92) : Auncun proxy n'a pu être localisé pour l'URL spécifiée."},
      {12185, u"Échec de la requête http (0x00002F99) : Le contexte pour le certificat SSL client ne dispose pas "
              u"d'une clé privée associée."},
      {12186, u"Échec de la requête http (0x00002F9A) : L'application n'a pas les privilèges requis pour accéder à "
              u"la clé privée associée au certificat client."},
      {99999, u"Échec de la requête http (0x0001869F) : Erreur non précisée."},
  };
  for (const auto& c : cas) EXPECT_EQ(EExceptionWinhttp(c.code).Message(), QString::fromUtf16(c.texte)) << c.code;
  EXPECT_TRUE(EExceptionWinhttp(7).Message().startsWith(QStringLiteral("Échec de la requête http (0x00000007) : ")));
}

TEST(ClientHttp, EchecsQuiLevent)
{
  ServeurEssai serveur({Reponse("200 OK", QByteArray(5000, 'x'))});
  TClientHttp client(nullptr, serveur.Port(), QStringLiteral("127.0.0.1"));
  {
    // A header holding a line break could add a header of its own.
    TRequeteHttp r(client, false, QStringLiteral("/"), QStringLiteral("GET"));
    EXPECT_THROW(r.Executer({}, QStringLiteral("X-A: 1\nX-B: 2")), EExceptionWinhttp);
  }
  {
    TRequeteHttp r(client, false, QStringLiteral("/"), QStringLiteral("GET"));
    r.DefinirTailleMaxReponse(1000);
    EXPECT_THROW(r.Executer({}, {}), EExceptionWinhttp);
  }
  {
    TRequeteHttp r(client, false, QStringLiteral("/a\r\nX: y"), QStringLiteral("GET"));
    EXPECT_THROW(r.Executer({}, {}), EExceptionWinhttp);
  }
}

TEST(ClientHttp, ServeurAbsent)
{
  // A port just freed: nothing listens there.
  const int s = ::socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in a{};
  a.sin_family = AF_INET;
  a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  ::bind(s, reinterpret_cast<sockaddr*>(&a), sizeof a);
  socklen_t l = sizeof a;
  ::getsockname(s, reinterpret_cast<sockaddr*>(&a), &l);
  ::close(s);
  TClientHttp ferme(nullptr, ntohs(a.sin_port), QStringLiteral("127.0.0.1"));
  for (bool https : {false, true}) {
    TRequeteHttp r(ferme, https, QStringLiteral("/"), QStringLiteral("GET"));
    try {
      r.Executer({}, {});
      ADD_FAILURE();
    } catch (const EExceptionWinhttp& e) {
      EXPECT_EQ(e.Code(), 7u); // could not connect
    }
  }
}

class AttenteEssai : public TObjetInterfacable, public virtual IAttenteRetourAsynchrone {
  KOL_CLASSE(AttenteEssai, TObjetInterfacable)
  KOL_INTERFACES(TObjetInterfacable, IAttenteRetourAsynchrone)
  AttenteEssai() : TObjetInterfacable(true) {}
  void Attendre() override
  {
    ++Attentes;
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  void Signaler() override { ++Signaux; }
  void Interrompre() override {}
  std::atomic<int> Attentes{0}, Signaux{0};
};

TEST(ClientHttp, RequeteAsynchrone)
{
  ServeurEssai serveur({Reponse("200 OK", "asynchrone"), Reponse("200 OK", "")});
  auto* attente = Nouveau<AttenteEssai>();
  IPtr<IAttenteRetourAsynchrone> tenue(attente);
  TClientHttp client(attente, serveur.Port(), QStringLiteral("127.0.0.1"));
  TRequeteHttp r(client, false, QStringLiteral("/a"), QStringLiteral("GET"));
  r.Executer({}, {});
  EXPECT_EQ(r.Reponse(), QByteArray("asynchrone"));
  EXPECT_EQ(attente->Signaux.load(), 1);
  TRequeteHttp erreur(client, false, QStringLiteral("/b"), QStringLiteral("GET"));
  EXPECT_THROW(erreur.Executer({}, QStringLiteral("Mauvais")), EExceptionWinhttp);
}

} // namespace
} // namespace kol
