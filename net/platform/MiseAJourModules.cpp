#include "net/platform/MiseAJourModules.h"
#include "core/object/Traceur.h"
#include "core/text/ChangementDeLangue.h"
#include "net/platform/ClientHttp.h"
#include "net/platform/Hachage.h"
#include "platform/codepage/PageDeCode.h"
#include "platform/resources/ModulesRessources.h"
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QUrl>

namespace kol {

namespace {

void Tracer(TCustomTraceur* traceur, const QString& ligne)
{
  if (traceur) traceur->TracerChaine(ligne);
}

bool EstEmpreinteMD5(const QString& texte)
{
  if (texte.size() != 32) return false;
  for (QChar c : texte)
    if (!((c >= u'0' && c <= u'9') || (c >= u'a' && c <= u'f') || (c >= u'A' && c <= u'F'))) return false;
  return true;
}

bool StatutOK(const TRequeteHttp& requete)
{
  return requete.LireEntete(WINHTTP_QUERY_STATUS_CODE) == QStringLiteral("200");
}

} // namespace

QString AdresseSansIdentifiants(const QString& adresse)
{
  QUrl url(adresse);
  if (!url.isValid()) return QStringLiteral("?");
  url.setUserInfo(QString());
  return url.toString();
}

bool MettreAJourModuleDeRessources(const QString& fichier, const QString& cheminMiseAJour, TCustomTraceur* traceur)
{
  const QString adresse = cheminMiseAJour + QFileInfo(fichier).fileName();
  Tracer(traceur,
         QStringLiteral("Mise à jour de ") + fichier + QStringLiteral(" depuis ") + AdresseSansIdentifiants(adresse));
  TypeUrlDecomposee url;
  DecomposerUrl(url, adresse);
  TClientHttp client(nullptr, url.PortIp, url.NomServeur);
  const QString entetes = EnteteAutorisation(url);

  bool aJour = false;
  QString empreinteAttendue; // the server's digest, when it gave one
  if (QFile::exists(fichier)) {
    QFile f(fichier);
    QString locale;
    if (f.open(QIODevice::ReadOnly)) locale = MD5EnHexa(CalculerMD5Flux(f));
    TRequeteHttp requete(client, url.Https, url.ParamUrl + QStringLiteral(".md5"), QStringLiteral("GET"));
    requete.DefinirTailleMaxReponse(4096);
    requete.Executer({}, entetes);
    if (StatutOK(requete)) {
      const QString corps = platform::DecoderAnsi(requete.Reponse());
      aJour = !locale.isEmpty() && corps.compare(locale, Qt::CaseInsensitive) == 0;
      if (EstEmpreinteMD5(corps.trimmed())) empreinteAttendue = corps.trimmed();
      Tracer(traceur, fichier + (aJour ? QStringLiteral(" MD5 OK, pas de MAJ")
                                       : QStringLiteral(" MD5 invalide, mise à jour nécessaire")));
    }
  }
  if (!aJour) {
    TRequeteHttp requete(client, url.Https, url.ParamUrl, QStringLiteral("GET"));
    requete.DefinirTailleMaxReponse(platform::TailleMaxModuleRessources);
    requete.Executer({}, entetes);
    if (StatutOK(requete)) {
      const bool conforme =
          empreinteAttendue.isEmpty() ||
          MD5EnHexa(CalculerMD5Octets(requete.Reponse())).compare(empreinteAttendue, Qt::CaseInsensitive) == 0;
      if (conforme) {
        // Written beside the module, then renamed over it: a failed download never leaves half a module.
        QSaveFile f(fichier);
        aJour = f.open(QIODevice::WriteOnly) && f.write(requete.Reponse()) == requete.Reponse().size() && f.commit();
      }
    }
  }
  Tracer(traceur,
         aJour ? fichier + QStringLiteral(" est à jour") : QStringLiteral("Échec de la mise à jour de ") + fichier);
  return aJour;
}

void InitialiserMiseAJourModules()
{
  DefinirMiseAJourModulesRessources(&MettreAJourModuleDeRessources);
  // The core's start-up load ran before the download was available: load again, refreshed.
  if (!TChangementDeLangue::CheminMiseAJour().isEmpty()) InitialiserChangementDeLangue();
}

void FinaliserMiseAJourModules()
{
  DefinirMiseAJourModulesRessources(nullptr);
}

} // namespace kol
