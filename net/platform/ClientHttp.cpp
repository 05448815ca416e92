#include "net/platform/ClientHttp.h"
#include "core/object/Format.h"
#include "platform/codepage/PageDeCode.h"
#include "platform/http/RequeteCurl.h"

namespace kol {

KOL_RS(SessionWinHttp_RS_EchecWinhttp, u"Échec de la requête http");
KOL_RS(SessionWinHttp_RS_EchecWinhttp_DS, u"Échec de la requête http (0x%0:.8x) : %1:s");
KOL_RS(SessionWinHttp_RS_WinHttpInvalidHeader, u"Entête HTTP invalide.");
KOL_RS(SessionWinHttp_RS_WinHttpAutoProxyServiceError, u"Auncun proxy n'a pu être localisé pour l'URL spécifiée.");
KOL_RS(SessionWinHttp_RS_WinHttpClientCertNoPrivateKey,
       u"Le contexte pour le certificat SSL client ne dispose pas d'une clé privée associée.");
KOL_RS(SessionWinHttp_RS_WinHttpClientCertNoAccessPrivateKey,
       u"L'application n'a pas les privilèges requis pour accéder à la clé privée associée au certificat client.");
KOL_RS(SessionWinHttp_RS_AutreErreurWinHttp, u"Erreur non précisée.");

namespace {
QString TexteErreur(uint32_t code)
{
  if (code == 0) return ChargerChaineRessource(SessionWinHttp_RS_EchecWinhttp);
  QString texte = MessageErreurCurl(int(code));
  if (texte.isEmpty()) {
    switch (code) {
    case 12153: texte = ChargerChaineRessource(SessionWinHttp_RS_WinHttpInvalidHeader); break;
    case 12178: texte = ChargerChaineRessource(SessionWinHttp_RS_WinHttpAutoProxyServiceError); break;
    case 12185: texte = ChargerChaineRessource(SessionWinHttp_RS_WinHttpClientCertNoPrivateKey); break;
    case 12186: texte = ChargerChaineRessource(SessionWinHttp_RS_WinHttpClientCertNoAccessPrivateKey); break;
    default: texte = ChargerChaineRessource(SessionWinHttp_RS_AutreErreurWinHttp);
    }
  }
  return Format(SessionWinHttp_RS_EchecWinhttp_DS, {code, texte});
}
} // namespace

EExceptionWinhttp::EExceptionWinhttp(uint32_t code) : Exception(TexteErreur(code)), FCode(code) {}

void DecomposerUrl(TypeUrlDecomposee& url, const QString& adresse)
{
  TUrlCurl p;
  if (int e = DecouperUrlCurl(adresse, p)) throw EExceptionWinhttp(uint32_t(e));
  if (p.Schema == QLatin1String("http"))
    url.Https = false;
  else if (p.Schema == QLatin1String("https"))
    url.Https = true;
  url.NomServeur = p.Hote;
  url.PortIp = p.Port;
  url.Identifiant = p.Utilisateur;
  url.MotDePasse = p.MotDePasse;
  url.ParamUrl = p.Chemin;
  url.ExtraInfo = p.Requete.isEmpty() ? QString() : u'?' + p.Requete;
}

QString EnteteAutorisation(const TypeUrlDecomposee& url)
{
  if (url.Identifiant.isEmpty()) return {};
  const QByteArray b64 = platform::EncoderAnsi(url.Identifiant + u':' + url.MotDePasse).toBase64();
  QByteArray lignes;
  for (qsizetype i = 0; i < b64.size(); i += 76) {
    if (i > 0) lignes += "\r\n";
    lignes += b64.mid(i, 76);
  }
  return QStringLiteral("Authorization: Basic ") + QString::fromLatin1(lignes);
}

TClientHttp::TClientHttp(IAttenteRetourAsynchrone* attente, uint16_t port, const QString& serveur)
    : FAttente(attente), FPort(port), FServeur(serveur)
{}

TRequeteHttp::TRequeteHttp(const TClientHttp& client, bool https, const QString& chemin, const QString& verbe)
    : FAttente(client.Attente()),
      FRequete(std::make_unique<TRequeteCurl>(client.Serveur(), client.Port(), https, chemin, verbe))
{}

TRequeteHttp::~TRequeteHttp()
{
  // Waits for the request's thread before the state it reports into goes.
  FRequete.reset();
}

void TRequeteHttp::AjouterCertificatClient(const QString& certificat, const QString& cle)
{
  FRequete->DefinirCertificatClient(certificat, cle);
}

void TRequeteHttp::DefinirAutorites(const QString& fichier)
{
  FRequete->DefinirAutorites(fichier);
}
void TRequeteHttp::DefinirTailleMaxReponse(qint64 taille)
{
  FRequete->DefinirTailleMaxReponse(taille);
}

void TRequeteHttp::Executer(const QByteArray& corps, const QString& entetes)
{
  const QStringList lignes = entetes.split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
  FReponse.clear();
  if (!FAttente) {
    if (int e = FRequete->Executer(corps, lignes)) throw EExceptionWinhttp(uint32_t(e));
    FReponse = FRequete->Reponse();
    return;
  }
  {
    std::lock_guard l(FSectionCritique);
    FTraitee = FErreur = false;
    FCodeErreur = 0;
  }
  IPtr<IAttenteRetourAsynchrone> attente = FAttente;
  FRequete->Demarrer(corps, lignes, [this, attente](int code) {
    {
      std::lock_guard l(FSectionCritique);
      if (code == 0)
        FTraitee = true;
      else {
        FErreur = true;
        FCodeErreur = uint32_t(code);
      }
    }
    attente->Signaler();
  });
  for (;;) {
    bool traitee, erreur;
    uint32_t code;
    {
      std::lock_guard l(FSectionCritique);
      traitee = FTraitee;
      erreur = FErreur;
      code = FCodeErreur;
    }
    if (traitee) break;
    if (erreur) throw EExceptionWinhttp(code);
    FAttente->Attendre();
  }
  FReponse = FRequete->Reponse();
}

QString TRequeteHttp::LireEntete(uint32_t niveau) const
{
  QString r;
  switch (niveau) {
  case WINHTTP_QUERY_STATUS_CODE:
    if (FRequete->StatutHttp() != 0) r = QString::number(FRequete->StatutHttp());
    break;
  case WINHTTP_QUERY_STATUS_TEXT: r = FRequete->TexteStatut(); break;
  case WINHTTP_QUERY_RAW_HEADERS_CRLF: r = FRequete->EntetesBruts(); break;
  default: break;
  }
  // The system's answer fits a buffer of 500 characters.
  return r.size() >= 500 ? QString() : r;
}

} // namespace kol
