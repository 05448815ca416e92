#pragma once
// Test helper: an HTTP server of the test's own on 127.0.0.1.
#include <QByteArray>
#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace kol::essai {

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

inline QByteArray Reponse(const QByteArray& statut, const QByteArray& corps)
{
  return "HTTP/1.1 " + statut + "\r\nContent-Length: " + QByteArray::number(corps.size()) +
         "\r\nConnection: close\r\n\r\n" + corps;
}

} // namespace kol::essai
