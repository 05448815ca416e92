#include "net/transport/Type_CommIp.h"
#include "core/object/Format.h"
#include <QFile>
#include <QSet>
#include <cstring>
#include <dirent.h>
#include <unistd.h>

namespace kol {

KOL_RS(Type_CommIp_RS_ErreurConversionPortTcp,
       u"Impossible d'activer l'application sur le port '%s'. Vérifier votre configuration réseau ou essayer avec le "
       u"n° de port correspondant.");
KOL_RS(Type_CommIp_RS_ErreurActivationIpPrecis,
       u"Impossible d'activer l'application sur le port %s %d car l'application %s utilise ce port.");
KOL_RS(Type_CommIp_RS_ErreurActivationIpStandard,
       u"Impossible d'activer l'application sur le port %s %d. Vérifier qu'il n'est pas déjà utilisé par une autre "
       u"application.");
KOL_RS(Type_CommIp_RS_ErreurReseauFormat, u"Une erreur réseau est survenue (\"%s\" sur le socket \"%s\").");
KOL_RS(Type_CommIp_RS_ErreurGenerale, u"Erreur générale");
KOL_RS(Type_CommIp_RS_ErreurEnvoi, u"Erreur d'envoi");
KOL_RS(Type_CommIp_RS_ErreurLecture, u"Erreur de lecture");
KOL_RS(Type_CommIp_RS_ErreurConnexion, u"Connexion impossible");
KOL_RS(Type_CommIp_RS_ErreurFermetureConnexion, u"Erreur fermeture de connexion");
KOL_RS(Type_CommIp_RS_ErreurAcceptationConnexion, u"Problème acceptation connexion cliente");
KOL_RS(Type_CommIp_RS_ErreurInconnue, u"Erreur inconnue");
KOL_RS(Type_CommIp_RS_VerifierParametresCommunication,
       u"Vérifier les paramètres de communication et l'état des applications.");
KOL_RS(Autorisation_RS_ConnecteEnModification, u"Connecté en modification");
KOL_RS(Autorisation_RS_ConnecteEnConsultation, u"Connecté en consultation");
KOL_RS(Autorisation_RS_ConnexionEncours, u"Connexion en cours");

const char16_t* const TypeDefinitionProtocoleTexte[2] = {u"UDP", u"TCP"};

QString TexteProtocole(TypeDefinitionProtocole protocole)
{
  const auto i = uint8_t(protocole);
  return i < 2 ? QString::fromUtf16(TypeDefinitionProtocoleTexte[i]) : QStringLiteral("???");
}

QString LibelleStatutConnexion(uint8_t statut)
{
  switch (TypeStatutConnection(statut & 0x7F)) {
  case TypeStatutConnection::AutoriseModif:
  case TypeStatutConnection::AutoriseModifRestreinte:
    return ChargerChaineRessource(Autorisation_RS_ConnecteEnModification);
  case TypeStatutConnection::AutoriseConsult: return ChargerChaineRessource(Autorisation_RS_ConnecteEnConsultation);
  case TypeStatutConnection::NonAutorise:
  case TypeStatutConnection::DemandeInvite:
  case TypeStatutConnection::DemandeAdmin: return ChargerChaineRessource(Autorisation_RS_ConnexionEncours);
  default: return QString();
  }
}

// Owner of a port: the kernel's socket tables give the inode of each bound socket, and a process's open files
// name the inodes of its sockets.
namespace {

// Inodes of the sockets bound to the local port in one table ("/proc/net/udp" ...).
void InodesDuPort(const QString& table, int32_t port, QSet<QByteArray>& inodes)
{
  QFile f(table);
  if (!f.open(QIODevice::ReadOnly | QIODevice::Text)) return;
  f.readLine(); // header
  while (!f.atEnd()) {
    const QList<QByteArray> champs = f.readLine().simplified().split(' ');
    // sl local rem st tx:rx tr:when retrnsmt uid timeout inode ...
    if (champs.size() < 10) continue;
    const QByteArray& local = champs[1];
    const qsizetype deuxPoints = local.lastIndexOf(':');
    if (deuxPoints < 0) continue;
    bool ok = false;
    const int p = local.mid(deuxPoints + 1).toInt(&ok, 16);
    if (!ok || p != port) continue;
    const QByteArray& inode = champs[9];
    if (inode != "0") inodes.insert(inode);
  }
}

QString ProprietaireInodes(const QSet<QByteArray>& inodes)
{
  if (inodes.isEmpty()) return QString();
  DIR* proc = ::opendir("/proc");
  if (!proc) return QString();
  QString nom;
  while (nom.isEmpty()) {
    const dirent* e = ::readdir(proc);
    if (!e) break;
    const QByteArray pid(e->d_name);
    bool numerique = false;
    pid.toUInt(&numerique);
    if (!numerique) continue;
    const QByteArray dossierFd = "/proc/" + pid + "/fd";
    // Processes of other users are not readable: skipped.
    DIR* fds = ::opendir(dossierFd.constData());
    if (!fds) continue;
    bool trouve = false;
    while (const dirent* f = ::readdir(fds)) {
      char cible[128];
      const QByteArray lien = dossierFd + '/' + f->d_name;
      const ssize_t n = ::readlink(lien.constData(), cible, sizeof cible - 1);
      if (n <= 9) continue;
      const QByteArray c(cible, qsizetype(n));
      if (c.startsWith("socket:[") && c.endsWith(']') && inodes.contains(c.mid(8, c.size() - 9))) {
        trouve = true;
        break;
      }
    }
    ::closedir(fds);
    if (!trouve) continue;
    QFile comm(QString::fromLatin1("/proc/" + pid + "/comm"));
    if (comm.open(QIODevice::ReadOnly)) nom = QString::fromLocal8Bit(comm.read(256)).trimmed();
    break;
  }
  ::closedir(proc);
  return nom;
}

} // namespace

QString ApplicationUtilisantPort(TypeDefinitionProtocole protocole, int32_t port)
{
  if (port <= 0 || port > 0xFFFF) return QString();
  const QString nom = protocole == TypeDefinitionProtocole::TCP ? QStringLiteral("tcp") : QStringLiteral("udp");
  QSet<QByteArray> inodes;
  // A socket bound to the "any" address of IPv6 holds the IPv4 port too.
  InodesDuPort(QStringLiteral("/proc/net/") + nom, port, inodes);
  InodesDuPort(QStringLiteral("/proc/net/") + nom + u'6', port, inodes);
  return ProprietaireInodes(inodes);
}

// Exceptions

EExceptionReseau::EExceptionReseau(const QString& texte) : EExceptionNet(IPtr<IResultat>(Nouveau<TErreur>(texte))) {}

EConversionPortImpossible::EConversionPortImpossible(const QString& aPort)
    : EExceptionReseau(GetTexte(aPort)), FPort(aPort)
{}

QString EConversionPortImpossible::GetTexte(const QString& aPort)
{
  return Format(Type_CommIp_RS_ErreurConversionPortTcp, {aPort});
}

EActivationImpossible::EActivationImpossible(TypeDefinitionProtocole aProtocole, int32_t aPortNum)
    : EExceptionReseau(GetTexte(aProtocole, aPortNum)), FProtocole(aProtocole), FPortNum(aPortNum)
{}

QString EActivationImpossible::GetTexte(TypeDefinitionProtocole aProtocole, int32_t aPortNum)
{
  const QString protocole = TexteProtocole(aProtocole);
  const QString application = ApplicationUtilisantPort(aProtocole, aPortNum);
  if (!application.isEmpty())
    return Format(Type_CommIp_RS_ErreurActivationIpPrecis, {protocole, aPortNum, application});
  return Format(Type_CommIp_RS_ErreurActivationIpStandard, {protocole, aPortNum});
}

EErreurReseau::EErreurReseau(int32_t aErreur, const QString& aAdresse)
    : EExceptionReseau(GetTexte(aErreur, aAdresse)), FCodeErreur(aErreur), FAdrDistant(aAdresse)
{}

QString EErreurReseau::GetTexte(int32_t aErreur, const QString& aAdresse)
{
  return Format(Type_CommIp_RS_ErreurReseauFormat, {Format(QStringLiteral("(%d)"), {aErreur}), aAdresse});
}

QString EErreurReseau::GetMessageDErreur() const
{
  return Format(QStringLiteral("(%d)"), {FCodeErreur});
}

void InitialiserType_CommIp()
{
  TVerrouMetaInfo verrou;
  EExceptionReseau::DeclarerMetaInfoClasse();
  EConversionPortImpossible::DeclarerMetaInfoClasse();
  EActivationImpossible::DeclarerMetaInfoClasse();
  EErreurReseau::DeclarerMetaInfoClasse();
}

TypeErreurSysteme ErreurSysteme(int aNumero, const QString& aTexteQt)
{
  if (aNumero == 0) return {0, aTexteQt};
  return {int32_t(aNumero), QString::fromLocal8Bit(std::strerror(aNumero))};
}

} // namespace kol
