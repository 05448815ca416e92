#include "net/transport/Type_CommIp.h"
#include "core/object/Format.h"
#include "net/format/BinaryFormatter.h"
#include <QFile>
#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

using namespace kol;

namespace {

// A socket of the test itself bound to a free port of the loopback address (or of the IPv6 "any" address).
struct SocketLocal {
  int fd = -1;
  int32_t port = 0;
  SocketLocal(int famille, int type)
  {
    fd = ::socket(famille, type, 0);
    if (fd < 0) return;
    int r;
    if (famille == AF_INET) {
      sockaddr_in a{};
      a.sin_family = AF_INET;
      a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
      r = ::bind(fd, reinterpret_cast<sockaddr*>(&a), sizeof a);
    } else {
      sockaddr_in6 a{};
      a.sin6_family = AF_INET6;
      a.sin6_addr = in6addr_any;
      r = ::bind(fd, reinterpret_cast<sockaddr*>(&a), sizeof a);
    }
    if (r == 0 && type == SOCK_STREAM) r = ::listen(fd, 1);
    sockaddr_storage s{};
    socklen_t n = sizeof s;
    if (r != 0 || ::getsockname(fd, reinterpret_cast<sockaddr*>(&s), &n) != 0) {
      Fermer();
      return;
    }
    port = famille == AF_INET ? ntohs(reinterpret_cast<sockaddr_in*>(&s)->sin_port)
                              : ntohs(reinterpret_cast<sockaddr_in6*>(&s)->sin6_port);
  }
  ~SocketLocal() { Fermer(); }
  void Fermer()
  {
    if (fd >= 0) ::close(fd);
    fd = -1;
  }
};

QString NomDuProgramme()
{
  QFile f(QStringLiteral("/proc/self/comm"));
  if (!f.open(QIODevice::ReadOnly)) return QString();
  return QString::fromLocal8Bit(f.readAll()).trimmed();
}

} // namespace

TEST(Type_CommIp, TextesDesExceptions)
{
  EXPECT_EQ(EConversionPortImpossible(QStringLiteral("http-alt")).Message(),
            QStringLiteral("Impossible d'activer l'application sur le port 'http-alt'. Vérifier votre configuration "
                           "réseau ou essayer avec le n° de port correspondant."));
  const EErreurReseau reseau(10054, QStringLiteral("192.168.1.2"));
  EXPECT_EQ(reseau.Message(),
            QStringLiteral("Une erreur réseau est survenue (\"(10054)\" sur le socket \"192.168.1.2\")."));
  EXPECT_EQ(reseau.GetMessageDErreur(), QStringLiteral("(10054)"));
  EXPECT_EQ(reseau.CodeErreur(), 10054);
  // The message is also the carried result's, so it crosses the wire with the exception.
  ASSERT_TRUE(const_cast<EErreurReseau&>(reseau).GetResultat());
  EXPECT_EQ(const_cast<EErreurReseau&>(reseau).GetResultat()->Message(), reseau.Message());
  EXPECT_TRUE(const_cast<EErreurReseau&>(reseau).GetResultat()->EstErreur());
}

TEST(Type_CommIp, ActivationImpossibleNommeLeProgramme)
{
  const QString programme = NomDuProgramme();
  ASSERT_FALSE(programme.isEmpty());
  struct Cas {
    int famille, type;
    TypeDefinitionProtocole protocole;
    const char* texte;
  };
  const Cas cas[] = {
      {AF_INET, SOCK_DGRAM, TypeDefinitionProtocole::UDP, "UDP"},
      {AF_INET, SOCK_STREAM, TypeDefinitionProtocole::TCP, "TCP"},
      {AF_INET6, SOCK_DGRAM, TypeDefinitionProtocole::UDP, "UDP"}, // a dual-stack socket holds the IPv4 port too
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.famille * 10 + c.type);
    SocketLocal s(c.famille, c.type);
    if (s.fd < 0) {
      EXPECT_EQ(c.famille, AF_INET6) << "no IPv4 socket";
      continue;
    }
    EXPECT_EQ(ApplicationUtilisantPort(c.protocole, s.port), programme);
    const EActivationImpossible e(c.protocole, s.port);
    EXPECT_EQ(e.Message(), Format(QStringLiteral("Impossible d'activer l'application sur le port %s %d car "
                                                 "l'application %s utilise ce port."),
                                  {c.texte, s.port, programme}));
    EXPECT_EQ(e.PortNum(), s.port);
  }
}

TEST(Type_CommIp, ActivationImpossibleSansProprietaire)
{
  int32_t port;
  {
    SocketLocal s(AF_INET, SOCK_DGRAM);
    ASSERT_GE(s.fd, 0);
    port = s.port;
  }
  // The port was freed: nobody to name. The other protocol's table is not consulted either.
  EXPECT_EQ(ApplicationUtilisantPort(TypeDefinitionProtocole::UDP, port), QString());
  EXPECT_EQ(EActivationImpossible(TypeDefinitionProtocole::UDP, port).Message(),
            Format(QStringLiteral("Impossible d'activer l'application sur le port UDP %d. Vérifier qu'il n'est pas "
                                  "déjà utilisé par une autre application."),
                   {port}));
  SocketLocal tcp(AF_INET, SOCK_STREAM);
  ASSERT_GE(tcp.fd, 0);
  EXPECT_EQ(ApplicationUtilisantPort(TypeDefinitionProtocole::UDP, tcp.port), QString());
  for (int32_t horsBornes : {0, -1, 65536})
    EXPECT_EQ(ApplicationUtilisantPort(TypeDefinitionProtocole::TCP, horsBornes), QString());
}

TEST(Type_CommIp, HierarchieEtRetourParLeFil)
{
  try {
    throw EActivationImpossible(TypeDefinitionProtocole::TCP, 0);
  } catch (const EExceptionNet& e) {
    EXPECT_STREQ(e.ClassType()->Nom, "EActivationImpossible");
    EXPECT_TRUE(e.InheritsFrom(EExceptionReseau::Classe()));
  }
  // Written then read by name, the exception comes back with its class and message.
  Possede<TBinaryFormatter> f{Nouveau<TBinaryFormatter>(TEncodage::UTF8, true)};
  EErreurReseau e(10061, QStringLiteral("10.0.0.2"));
  f->EcrireObjet(static_cast<TObject*>(&e), TFSComplet::Classe());
  f->Flux()->seek(0);
  Possede<TObject> lu{f->LireObjet(TFSComplet::Classe(), Exception::Classe())};
  auto* relu = dynamic_cast<EErreurReseau*>(lu.get());
  ASSERT_NE(relu, nullptr);
  EXPECT_EQ(relu->Message(), e.Message());
  ASSERT_TRUE(relu->GetResultat());
  EXPECT_EQ(relu->GetResultat()->Message(), e.Message());
}

TEST(Type_CommIp, LibellesEtProtocoles)
{
  struct Cas {
    uint8_t statut;
    const char16_t* libelle;
  };
  const Cas cas[] = {
      {0, u"Connecté en modification"},
      {1, u"Connecté en modification"},
      {2, u"Connecté en consultation"},
      {3, u""},
      {5, u""},
      {6, u"Connexion en cours"},
      {7, u"Connexion en cours"},
      {8, u"Connexion en cours"},
      {9, u""},
      {0x80, u"Connecté en modification"},
      {0x82, u"Connecté en consultation"},
      {0x86, u"Connexion en cours"},
  };
  for (const Cas& c : cas) EXPECT_EQ(LibelleStatutConnexion(c.statut), QString::fromUtf16(c.libelle)) << int(c.statut);
  EXPECT_EQ(TexteProtocole(TypeDefinitionProtocole::UDP), QStringLiteral("UDP"));
  EXPECT_EQ(TexteProtocole(TypeDefinitionProtocole::TCP), QStringLiteral("TCP"));
  EXPECT_EQ(TexteProtocole(TypeDefinitionProtocole(7)), QStringLiteral("???"));
}
