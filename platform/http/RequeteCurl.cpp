#include "platform/http/RequeteCurl.h"
#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <curl/curl.h>
#include <mutex>
#include <thread>

namespace kol {

namespace {

void InitialiserCurl()
{
  static std::once_flag fait;
  std::call_once(fait, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

QString PartieUrl(CURLU* u, CURLUPart partie)
{
  char* texte = nullptr;
  QString r;
  if (curl_url_get(u, partie, &texte, 0) == CURLUE_OK && texte) r = QString::fromUtf8(texte);
  curl_free(texte);
  return r;
}

// Bytes outside printable ASCII are percent-encoded; line breaks and other controls make the path invalid.
bool EncoderChemin(const QString& chemin, QByteArray& r)
{
  const QByteArray octets = chemin.toUtf8();
  if (!octets.startsWith('/')) r += '/';
  for (char c : octets) {
    const auto o = uint8_t(c);
    if (o < 0x20 || o == 0x7F) return false;
    if (o == 0x20 || o > 0x7F) {
      static const char hex[] = "0123456789ABCDEF";
      r += '%';
      r += hex[o >> 4];
      r += hex[o & 15];
    } else {
      r += c;
    }
  }
  return true;
}

bool HoteValide(const QString& h)
{
  if (h.isEmpty()) return false;
  if (h.startsWith(u'[') && h.endsWith(u']')) {
    for (QChar c : h.mid(1, h.size() - 2))
      if (!(c.isDigit() || (c.toLower() >= u'a' && c.toLower() <= u'f') || c == u':' || c == u'.')) return false;
    return true;
  }
  for (QChar c : h)
    if (!(c.isLetterOrNumber() || c == u'.' || c == u'-' || c == u'_') || c.unicode() > 0x7F) return false;
  return true;
}

} // namespace

struct TRequeteCurl::Etat {
  QByteArray Url;
  QByteArray Verbe;
  bool Https = false;
  QByteArray Certificat, Cle, Autorites;
  qint64 TailleMax = 64 * 1024 * 1024;
  bool UrlValide = false;

  mutable std::mutex Verrou;
  QByteArray Reponse;
  QByteArray EntetesCourants;
  int Statut = 0;
  QString TexteStatut;
  bool Depasse = false;

  std::thread Travailleur;

  static size_t Ecrire(char* p, size_t taille, size_t n, void* e)
  {
    auto* self = static_cast<Etat*>(e);
    const size_t total = taille * n;
    std::lock_guard l(self->Verrou);
    if (qint64(self->Reponse.size()) + qint64(total) > self->TailleMax) {
      self->Depasse = true;
      return 0;
    }
    self->Reponse.append(p, qsizetype(total));
    return total;
  }

  static size_t Entete(char* p, size_t taille, size_t n, void* e)
  {
    auto* self = static_cast<Etat*>(e);
    const size_t total = taille * n;
    QByteArray ligne(p, qsizetype(total));
    std::lock_guard l(self->Verrou);
    // A new status line (an interim answer, a redirect) starts the headers over.
    if (ligne.startsWith("HTTP/")) {
      self->EntetesCourants.clear();
      const QByteArray sans = ligne.trimmed();
      const int e1 = sans.indexOf(' ');
      const int e2 = e1 < 0 ? -1 : sans.indexOf(' ', e1 + 1);
      self->Statut = e1 < 0 ? 0 : sans.mid(e1 + 1, e2 < 0 ? -1 : e2 - e1 - 1).toInt();
      self->TexteStatut = e2 < 0 ? QString() : QString::fromLatin1(sans.mid(e2 + 1));
    }
    if (self->EntetesCourants.size() < 1024 * 1024) {
      const QByteArray t = ligne.trimmed();
      if (!t.isEmpty()) self->EntetesCourants += t + "\r\n";
    }
    return total;
  }

  int Lancer(const QByteArray& corps, const QStringList& entetes)
  {
    if (!UrlValide) return CodeHttp::UrlInvalide;
    curl_slist* liste = nullptr;
    for (const QString& e : entetes) {
      if (e.isEmpty()) continue;
      const QByteArray ligne = e.toLatin1();
      if (ligne.contains('\r') || ligne.contains('\n') || ligne.contains('\0') || ligne.indexOf(':') <= 0 ||
          QString::fromLatin1(ligne) != e) {
        curl_slist_free_all(liste);
        return CodeHttp::EnteteInvalide;
      }
      liste = curl_slist_append(liste, ligne.constData());
    }
    // The system's layer sends neither of these unless asked.
    liste = curl_slist_append(liste, "Expect:");
    liste = curl_slist_append(liste, "Accept:");
    {
      std::lock_guard l(Verrou);
      Reponse.clear();
      EntetesCourants.clear();
      Statut = 0;
      TexteStatut.clear();
      Depasse = false;
    }
    CURL* c = curl_easy_init();
    if (!c) {
      curl_slist_free_all(liste);
      return CURLE_FAILED_INIT;
    }
    const QByteArray agent = QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName().toUtf8();
    curl_easy_setopt(c, CURLOPT_URL, Url.constData());
    curl_easy_setopt(c, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(c, CURLOPT_REDIR_PROTOCOLS_STR, Https ? "https" : "http,https");
    curl_easy_setopt(c, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(c, CURLOPT_MAXREDIRS, 10L);
    curl_easy_setopt(c, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(c, CURLOPT_SSL_VERIFYHOST, 2L);
    if (!Autorites.isEmpty()) curl_easy_setopt(c, CURLOPT_CAINFO, Autorites.constData());
    if (!Certificat.isEmpty()) {
      curl_easy_setopt(c, CURLOPT_SSLCERT, Certificat.constData());
      if (!Cle.isEmpty()) curl_easy_setopt(c, CURLOPT_SSLKEY, Cle.constData());
    }
    curl_easy_setopt(c, CURLOPT_USERAGENT, agent.constData());
    // The system layer's default limits: 60 s to connect, 30 s without a byte.
    curl_easy_setopt(c, CURLOPT_CONNECTTIMEOUT, 60L);
    curl_easy_setopt(c, CURLOPT_LOW_SPEED_LIMIT, 1L);
    curl_easy_setopt(c, CURLOPT_LOW_SPEED_TIME, 30L);
    curl_easy_setopt(c, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(c, CURLOPT_HTTPHEADER, liste);
    curl_easy_setopt(c, CURLOPT_WRITEFUNCTION, &Etat::Ecrire);
    curl_easy_setopt(c, CURLOPT_WRITEDATA, this);
    curl_easy_setopt(c, CURLOPT_HEADERFUNCTION, &Etat::Entete);
    curl_easy_setopt(c, CURLOPT_HEADERDATA, this);
    if (Verbe == "HEAD") {
      curl_easy_setopt(c, CURLOPT_NOBODY, 1L);
    } else if (Verbe != "GET" || !corps.isEmpty()) {
      curl_easy_setopt(c, CURLOPT_POSTFIELDSIZE_LARGE, curl_off_t(corps.size()));
      curl_easy_setopt(c, CURLOPT_COPYPOSTFIELDS, corps.constData());
      if (Verbe != "POST") curl_easy_setopt(c, CURLOPT_CUSTOMREQUEST, Verbe.constData());
    }
    const CURLcode r = curl_easy_perform(c);
    curl_easy_cleanup(c);
    curl_slist_free_all(liste);
    std::lock_guard l(Verrou);
    if (r == CURLE_WRITE_ERROR && Depasse) return CodeHttp::ReponseTropGrande;
    return int(r);
  }
};

int DecouperUrlCurl(const QString& url, TUrlCurl& parties)
{
  InitialiserCurl();
  parties = {};
  CURLU* u = curl_url();
  if (!u) return CodeHttp::UrlInvalide;
  // No default scheme: an address without one is refused.
  const CURLUcode r = curl_url_set(u, CURLUPART_URL, url.toUtf8().constData(), CURLU_NON_SUPPORT_SCHEME);
  if (r != CURLUE_OK) {
    curl_url_cleanup(u);
    return CodeHttp::UrlInvalide;
  }
  parties.Schema = PartieUrl(u, CURLUPART_SCHEME).toLower();
  parties.Hote = PartieUrl(u, CURLUPART_HOST);
  parties.Utilisateur = PartieUrl(u, CURLUPART_USER);
  parties.MotDePasse = PartieUrl(u, CURLUPART_PASSWORD);
  parties.Chemin = PartieUrl(u, CURLUPART_PATH);
  parties.Requete = PartieUrl(u, CURLUPART_QUERY);
  char* port = nullptr;
  if (curl_url_get(u, CURLUPART_PORT, &port, CURLU_DEFAULT_PORT) == CURLUE_OK && port)
    parties.Port = uint16_t(QByteArray(port).toUInt());
  curl_free(port);
  curl_url_cleanup(u);
  return CodeHttp::Succes;
}

QString MessageErreurCurl(int code)
{
  if (code <= 0 || code >= CURL_LAST) return {};
  return QString::fromUtf8(curl_easy_strerror(CURLcode(code)));
}

TRequeteCurl::TRequeteCurl(const QString& serveur, uint16_t port, bool https, const QString& chemin,
                           const QString& verbe)
    : d(std::make_unique<Etat>())
{
  InitialiserCurl();
  d->Https = https;
  d->Verbe = verbe.isEmpty() ? QByteArray("GET") : verbe.toLatin1();
  QByteArray encode;
  bool verbeValide = !d->Verbe.isEmpty();
  for (char c : d->Verbe)
    if (!((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '-')) verbeValide = false;
  d->UrlValide = verbeValide && HoteValide(serveur) && EncoderChemin(chemin, encode);
  d->Url = (https ? QByteArray("https://") : QByteArray("http://")) + serveur.toLatin1();
  if (port != 0) d->Url += ':' + QByteArray::number(port);
  d->Url += encode;
}

TRequeteCurl::~TRequeteCurl()
{
  if (d->Travailleur.joinable()) d->Travailleur.join();
}

void TRequeteCurl::DefinirCertificatClient(const QString& certificat, const QString& cle)
{
  d->Certificat = QFile::encodeName(certificat);
  d->Cle = QFile::encodeName(cle);
}

void TRequeteCurl::DefinirTailleMaxReponse(qint64 taille)
{
  d->TailleMax = taille;
}

void TRequeteCurl::DefinirAutorites(const QString& fichierAutorites)
{
  d->Autorites = QFile::encodeName(fichierAutorites);
}

int TRequeteCurl::Executer(const QByteArray& corps, const QStringList& entetes)
{
  if (d->Travailleur.joinable()) d->Travailleur.join();
  return d->Lancer(corps, entetes);
}

int TRequeteCurl::Demarrer(const QByteArray& corps, const QStringList& entetes, std::function<void(int)> fin)
{
  if (d->Travailleur.joinable()) d->Travailleur.join();
  Etat* e = d.get();
  d->Travailleur = std::thread([e, corps, entetes, fin = std::move(fin)] {
    const int r = e->Lancer(corps, entetes);
    if (fin) fin(r);
  });
  return CodeHttp::Succes;
}

QByteArray TRequeteCurl::Reponse() const
{
  std::lock_guard l(d->Verrou);
  return d->Reponse;
}

int TRequeteCurl::StatutHttp() const
{
  std::lock_guard l(d->Verrou);
  return d->Statut;
}

QString TRequeteCurl::TexteStatut() const
{
  std::lock_guard l(d->Verrou);
  return d->TexteStatut;
}

QString TRequeteCurl::EntetesBruts() const
{
  std::lock_guard l(d->Verrou);
  return QString::fromLatin1(d->EntetesCourants);
}

} // namespace kol
