#pragma once
// HTTP and HTTPS requests over libcurl, run on the caller's thread or on a worker thread of their own.
// TLS peer and host name are always verified; only http and https are spoken, redirects included.
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>
#include <memory>

namespace kol {

// Error codes beyond libcurl's own, with the numbers of the system's HTTP layer.
namespace CodeHttp {
constexpr int Succes = 0;
constexpr int UrlInvalide = 12005;
constexpr int SchemaInconnu = 12006;
constexpr int EnteteInvalide = 12153;
constexpr int CertificatSansCle = 12185;
constexpr int ReponseTropGrande = 12300; // our own: the body passed the request's bound
} // namespace CodeHttp

// An address cut into its parts; a missing port is the scheme's.
struct TUrlCurl {
  QString Schema, Hote, Utilisateur, MotDePasse, Chemin, Requete; // Requete without its "?"
  uint16_t Port = 0;
};
// 0, or UrlInvalide (an address without a scheme is not one), or SchemaInconnu.
int DecouperUrlCurl(const QString& url, TUrlCurl& parties);

// libcurl's text for its codes; empty for other codes.
QString MessageErreurCurl(int code);

class TRequeteCurl {
public:
  TRequeteCurl(const QString& serveur, uint16_t port, bool https, const QString& chemin, const QString& verbe);
  ~TRequeteCurl(); // waits for a started request
  TRequeteCurl(const TRequeteCurl&) = delete;
  TRequeteCurl& operator=(const TRequeteCurl&) = delete;

  // Client certificate and key files (PEM); set before running.
  void DefinirCertificatClient(const QString& certificat, const QString& cle);
  // Bound on the response body (64 MiB by default).
  void DefinirTailleMaxReponse(qint64 taille);
  // Authority files for tests against a server of their own; never turns verification off.
  void DefinirAutorites(const QString& fichierAutorites);

  // Synchronous: 0 or an error code. Header lines are "Name: value", without line breaks.
  int Executer(const QByteArray& corps, const QStringList& entetes);
  // Asynchronous: runs on a worker thread and calls 'fin' there with the result code. 0 when started.
  int Demarrer(const QByteArray& corps, const QStringList& entetes, std::function<void(int)> fin);

  // After the run (or once 'fin' was called).
  QByteArray Reponse() const;
  int StatutHttp() const;       // 0 when no status line came
  QString TexteStatut() const;  // the reason phrase of the last status line
  QString EntetesBruts() const; // the last response's header lines, CR LF after each

  struct Etat;

private:
  std::unique_ptr<Etat> d;
};

} // namespace kol
