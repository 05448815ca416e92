#include "net/platform/MiseAJourModules.h"
#include "core/object/Exception.h"
#include "core/object/Traceur.h"
#include "net/platform/Hachage.h"
#include <QBuffer>
#include <QFile>
#include <QTemporaryDir>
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

// A one-answer-per-connection HTTP server on 127.0.0.1, keeping the requests it received.
class ServeurEssai {
public:
  explicit ServeurEssai(std::vector<QByteArray> reponses) : FReponses(std::move(reponses))
  {
    FSocket = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ::bind(FSocket, reinterpret_cast<sockaddr*>(&a), sizeof a);
    socklen_t l = sizeof a;
    ::getsockname(FSocket, reinterpret_cast<sockaddr*>(&a), &l);
    FPort = ntohs(a.sin_port);
    ::listen(FSocket, 8);
    FFil = std::thread([this] {
      for (const QByteArray& reponse : FReponses) {
        const int c = ::accept(FSocket, nullptr, nullptr);
        if (c < 0) return;
        QByteArray requete;
        char tampon[4096];
        for (;;) {
          const int fin = requete.indexOf("\r\n\r\n");
          if (fin >= 0) {
            const int i = requete.toLower().indexOf("content-length:");
            const int attendu = i < 0 ? 0 : requete.mid(i + 15, requete.indexOf('\r', i) - i - 15).trimmed().toInt();
            if (requete.size() >= fin + 4 + attendu) break;
          }
          const ssize_t n = ::recv(c, tampon, sizeof tampon, 0);
          if (n <= 0) break;
          requete.append(tampon, n);
        }
        Requetes.push_back(requete);
        ::send(c, reponse.constData(), size_t(reponse.size()), MSG_NOSIGNAL);
        ::close(c);
      }
    });
  }
  ~ServeurEssai()
  {
    ::shutdown(FSocket, SHUT_RDWR);
    FFil.join();
    ::close(FSocket);
  }
  uint16_t Port() const { return FPort; }
  std::vector<QByteArray> Requetes;

private:
  std::vector<QByteArray> FReponses;
  int FSocket = -1;
  uint16_t FPort = 0;
  std::thread FFil;
};

QByteArray Reponse(const QByteArray& statut, const QByteArray& corps)
{
  return "HTTP/1.1 " + statut + "\r\nContent-Length: " + QByteArray::number(corps.size()) +
         "\r\nConnection: close\r\n\r\n" + corps;
}

class MiseAJourModule : public ::testing::Test {
protected:
  QString Fichier() const { return FDossier.filePath(QStringLiteral("En.kres")); }
  void Ecrire(const QByteArray& octets)
  {
    QFile f(Fichier());
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(octets);
  }
  QByteArray Lire() const
  {
    QFile f(Fichier());
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("(absent)");
  }
  QString Chemin(const ServeurEssai& s, const char* identifiants = "") const
  {
    return QStringLiteral("http://") + QLatin1String(identifiants) + QStringLiteral("127.0.0.1:") +
           QString::number(s.Port()) + QStringLiteral("/maj/");
  }
  QTemporaryDir FDossier;
};

QByteArray Md5(const QByteArray& o) { return MD5EnHexa(CalculerMD5Octets(o)).toLatin1(); }

TEST_F(MiseAJourModule, EmpreinteEgaleRienATelecharger)
{
  Ecrire("ancien");
  ServeurEssai serveur({Reponse("200 OK", Md5("ancien").toLower())});
  TTraceurTexte traceur;
  EXPECT_TRUE(MettreAJourModuleDeRessources(Fichier(), Chemin(serveur, "lecteur:secret@"), &traceur));
  ASSERT_EQ(serveur.Requetes.size(), 1u);
  EXPECT_TRUE(serveur.Requetes[0].startsWith("GET /maj/En.kres.md5 HTTP/1.1"));
  EXPECT_TRUE(serveur.Requetes[0].contains("Authorization: Basic bGVjdGV1cjpzZWNyZXQ="));
  EXPECT_EQ(Lire(), QByteArray("ancien"));
  QBuffer* trace = static_cast<QBuffer*>(traceur.Stream());
  const QString texte = QString::fromUtf8(trace->data());
  EXPECT_TRUE(texte.contains(QStringLiteral(" MD5 OK, pas de MAJ"))) << texte.toStdString();
  EXPECT_TRUE(texte.contains(QStringLiteral(" est à jour")));
  // The address is traced without its user and password.
  EXPECT_FALSE(texte.contains(QStringLiteral("secret")));
  EXPECT_FALSE(texte.contains(QStringLiteral("lecteur")));
}

TEST_F(MiseAJourModule, Telechargements)
{
  const QByteArray nouveau = "nouveau module";
  struct Cas {
    const char* nom;
    bool local;
    std::vector<QByteArray> reponses;
    bool aJour;
    QByteArray contenu;
    size_t requetes;
  };
  const Cas cas[] = {
      {"empreinte differente", true, {Reponse("200 OK", Md5(nouveau)), Reponse("200 OK", nouveau)}, true, nouveau, 2},
      {"saut de ligne: toujours telecharge", true,
       {Reponse("200 OK", Md5("ancien") + "\r\n"), Reponse("200 OK", "ancien")}, true, "ancien", 2},
      {"pas d'empreinte", true, {Reponse("404 Not Found", ""), Reponse("200 OK", nouveau)}, true, nouveau, 2},
      {"corps non conforme a l'empreinte", true,
       {Reponse("200 OK", Md5(nouveau)), Reponse("200 OK", "module abime")}, false, "ancien", 2},
      {"module absent du serveur", true, {Reponse("200 OK", Md5(nouveau)), Reponse("404 Not Found", "")}, false,
       "ancien", 2},
      {"pas de fichier local", false, {Reponse("200 OK", nouveau)}, true, nouveau, 1},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    QFile::remove(Fichier());
    if (c.local) Ecrire("ancien");
    ServeurEssai serveur(c.reponses);
    EXPECT_EQ(MettreAJourModuleDeRessources(Fichier(), Chemin(serveur), nullptr), c.aJour);
    EXPECT_EQ(Lire(), c.contenu);
    EXPECT_EQ(serveur.Requetes.size(), c.requetes);
    EXPECT_TRUE(serveur.Requetes.back().startsWith("GET /maj/En.kres HTTP/1.1"));
  }
}

TEST_F(MiseAJourModule, AdresseMalformeeLeve)
{
  EXPECT_THROW(MettreAJourModuleDeRessources(Fichier(), QStringLiteral("pas une adresse/"), nullptr), Exception);
  EXPECT_EQ(AdresseSansIdentifiants(QStringLiteral("https://u:p@h.exemple:8443/a/b?x=1")),
            QStringLiteral("https://h.exemple:8443/a/b?x=1"));
}

} // namespace
} // namespace kol
