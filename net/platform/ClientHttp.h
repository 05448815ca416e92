#pragma once
// A small HTTP client: one client per server and port, one request per verb and path, run synchronously or
// asynchronously with a waiting object; the address split and the basic authorisation header.
#include "core/object/Exception.h"
#include "core/object/Ressources.h"
#include <QByteArray>
#include <QString>
#include <cstdint>
#include <memory>
#include <mutex>

namespace kol {

class TRequeteCurl;

KOL_RS_DECLARER(SessionWinHttp_RS_EchecWinhttp);
KOL_RS_DECLARER(SessionWinHttp_RS_EchecWinhttp_DS);
KOL_RS_DECLARER(SessionWinHttp_RS_WinHttpInvalidHeader);
KOL_RS_DECLARER(SessionWinHttp_RS_WinHttpAutoProxyServiceError);
KOL_RS_DECLARER(SessionWinHttp_RS_WinHttpClientCertNoPrivateKey);
KOL_RS_DECLARER(SessionWinHttp_RS_WinHttpClientCertNoAccessPrivateKey);
KOL_RS_DECLARER(SessionWinHttp_RS_AutreErreurWinHttp);

// Every failure of this unit.
class EExceptionWinhttp : public Exception {
  KOL_EXCEPTION_CORPS(EExceptionWinhttp, Exception)
  explicit EExceptionWinhttp(uint32_t code);
  uint32_t Code() const { return FCode; }

private:
  uint32_t FCode = 0;
};

struct TypeUrlDecomposee {
  bool Https = false;
  QString NomServeur;
  uint16_t PortIp = 0;
  QString Identifiant;
  QString MotDePasse;
  QString ParamUrl;  // the path
  QString ExtraInfo; // the query with its "?"
};

// Raises EExceptionWinhttp on a malformed address (one without a scheme among them).
void DecomposerUrl(TypeUrlDecomposee& url, const QString& adresse);
// "Authorization: Basic " and the Base64 of "user:password" as ANSI text; empty without a user.
QString EnteteAutorisation(const TypeUrlDecomposee& url);

struct IAttenteRetourAsynchrone : virtual IInterface {
  KOL_IID("{6D833844-7B19-415A-8A8E-41181CDF1B18}");
  // The caller's thread waits a moment.
  virtual void Attendre() = 0;
  // From the request's thread, when it is done or failed.
  virtual void Signaler() = 0;
  virtual void Interrompre() = 0; // not used by the requests

protected:
  ~IAttenteRetourAsynchrone() = default;
};

// Header query levels answered by LireEntete.
enum : uint32_t { WINHTTP_QUERY_STATUS_CODE = 19, WINHTTP_QUERY_STATUS_TEXT = 20, WINHTTP_QUERY_RAW_HEADERS_CRLF = 22 };

class TClientHttp : public TObject {
  KOL_CLASSE(TClientHttp, TObject)
  TClientHttp(IAttenteRetourAsynchrone* attente, uint16_t port, const QString& serveur);
  const QString& Serveur() const { return FServeur; }
  uint16_t Port() const { return FPort; }
  const IPtr<IAttenteRetourAsynchrone>& Attente() const { return FAttente; }

private:
  IPtr<IAttenteRetourAsynchrone> FAttente;
  uint16_t FPort;
  QString FServeur;
};

class TRequeteHttp : public TObject {
  KOL_CLASSE(TRequeteHttp, TObject)
  TRequeteHttp(const TClientHttp& client, bool https, const QString& chemin, const QString& verbe);
  ~TRequeteHttp() override;

  // Headers: lines separated by CR LF. The body is in Reponse afterwards.
  void Executer(const QByteArray& corps, const QString& entetes);
  // Client certificate and key (PEM files); its result is ignored, as the system's option is.
  void AjouterCertificatClient(const QString& certificat, const QString& cle = {});
  // Authorities to trust besides the system's (tests with a server of their own).
  void DefinirAutorites(const QString& fichier);
  void DefinirTailleMaxReponse(qint64 taille);
  // A response header by level; empty when there is no answer (or it passes 500 characters).
  QString LireEntete(uint32_t niveau) const;
  // The body of the last answer.
  const QByteArray& Reponse() const { return FReponse; }

private:
  QByteArray FReponse;
  IPtr<IAttenteRetourAsynchrone> FAttente;
  std::unique_ptr<TRequeteCurl> FRequete;
  std::mutex FSectionCritique;
  bool FTraitee = false;
  bool FErreur = false;
  uint32_t FCodeErreur = 0;
};

} // namespace kol
