#include "app/application/ServiceNT.h"
#include "app/application/LigneDeCommande.h"
#include "core/object/ApplicationVarnholt.h"
#include "core/object/Format.h"
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSaveFile>
#include <QSocketNotifier>
#include <QThread>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/statfs.h>
#include <sys/un.h>
#include <unistd.h>

namespace kol {

KOL_RS(ServiceNT_RS_ParametreManquant_S, u"Paramètre \"%s\" manquant");
KOL_RS(ServiceNT_RS_IdentifiantIncorrect_S, u"Identifiant de service incorrect : %s");
KOL_RS(ServiceNT_RS_ValeurIncorrecte_S, u"Valeur incorrecte pour le paramètre \"%s\"");
KOL_RS(ServiceNT_RS_InstallationReussie_S,
       u"Au prochain démarrage de l'ordinateur %s sera exécuté comme un service Windows.");
KOL_RS(ServiceNT_RS_DesinstallationReussie_S,
       u"Au prochain démarrage de l'ordinateur %s ne sera plus exécuté comme un service Windows.");
KOL_RS(ServiceNT_RS_Renouveler, u"Veuillez renouveler l'opération plus tard.");
KOL_RS(ServiceNT_RS_EtatSupprime_S,
       u"Le service %s a été supprimé, il n'est plus enregistré comme service Windows ...");
KOL_RS(
    ServiceNT_RS_EtatArrete_S,
    u"Le service %s est arrêté, vous devez fermer le gestionnaire des services Windows et recommencer l'opération ou "
    u"redémarrer Windows.");
KOL_RS(ServiceNT_RS_EtatDemarrage_S, u"Le service %s est en cours de démarrage ...");
KOL_RS(ServiceNT_RS_EtatArret_S, u"Le service %s est en cours d'arrêt ...");
KOL_RS(ServiceNT_RS_EtatLance_S, u"Le service %s est lancé ...");
KOL_RS(ServiceNT_RS_EtatRedemarrage_S, u"Le service %s est en cours de redémarrage ...");
KOL_RS(ServiceNT_RS_EtatSuspension_S, u"Le service %s va être suspendu ...");
KOL_RS(ServiceNT_RS_EtatSuspendu_S, u"Le service %s est suspendu ...");

namespace {

const QString PrefixeTitre = QStringLiteral("Varnholt - ");

std::unique_ptr<TServiceNTVarnholt> g_service;
int g_tubeSignal = -1;

void SurSigterm(int)
{
  const char c = 1;
  if (g_tubeSignal >= 0) (void)!::write(g_tubeSignal, &c, 1);
}

// ---- systemctl ----

int ExecuterProcessus(const QString& AProgramme, const QStringList& AArguments, QString& ASortie)
{
  QProcess p;
  p.start(AProgramme, AArguments);
  if (!p.waitForStarted(10000)) return -1;
  if (!p.waitForFinished(60000)) {
    p.kill();
    p.waitForFinished();
    return -1;
  }
  ASortie = QString::fromLocal8Bit(p.readAllStandardOutput());
  return p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
}

TExecuteurCommande g_executeur = &ExecuterProcessus;
QString g_dossierUnites;
int32_t g_delaiDesinstallation = 1000;

bool Systeme()
{
  return ::geteuid() == 0;
}

int Systemctl(QStringList AArguments, QString& ASortie)
{
  if (!Systeme()) AArguments.prepend(QStringLiteral("--user"));
  return g_executeur(QStringLiteral("systemctl"), AArguments, ASortie);
}

int Systemctl(const QStringList& AArguments)
{
  QString sortie;
  return Systemctl(AArguments, sortie);
}

QString NomUnite(const QString& AIdentifiant)
{
  return AIdentifiant + QStringLiteral(".service");
}

QString FichierUnite(const QString& AIdentifiant)
{
  return TServiceControlManager::DossierUnites() + QLatin1Char('/') + NomUnite(AIdentifiant);
}

bool SansControle(const QString& ATexte)
{
  return std::none_of(ATexte.begin(), ATexte.end(), [](QChar c) { return c.category() == QChar::Other_Control; });
}

QString EchapperSpecificateurs(QString ATexte)
{
  return ATexte.replace(QLatin1Char('%'), QStringLiteral("%%"));
}

struct TUnite {
  QString Identifiant, Titre, ExecStart;
};

// The units of the folder whose description is one of the maker's titles.
std::vector<TUnite> UnitesVarnholt()
{
  std::vector<TUnite> r;
  const QDir dossier(TServiceControlManager::DossierUnites());
  for (const QString& nom : dossier.entryList({QStringLiteral("*.service")}, QDir::Files, QDir::Name)) {
    QFile f(dossier.filePath(nom));
    if (!f.open(QIODevice::ReadOnly)) continue;
    TUnite u;
    u.Identifiant = nom.chopped(8);
    for (const QString& ligne : QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'))) {
      if (ligne.startsWith(QLatin1String("Description=")))
        u.Titre = ligne.mid(12).replace(QStringLiteral("%%"), QStringLiteral("%"));
      else if (ligne.startsWith(QLatin1String("ExecStart=")))
        u.ExecStart = ligne.mid(10);
    }
    if (u.Titre.startsWith(PrefixeTitre)) r.push_back(u);
  }
  return r;
}

} // namespace

// ---- TServiceNTVarnholt ----

TServiceNTVarnholt::TServiceNTVarnholt()
{
  const QStringList p = TCmdLine::Parametres();
  for (int32_t i = 1; i <= TCmdLine::ParamCount() && i < p.size(); ++i)
    if (p[i].compare(QLatin1String("-svc"), Qt::CaseInsensitive) == 0 ||
        p[i].compare(QLatin1String("/svc"), Qt::CaseInsensitive) == 0)
      FEstLance = true;
}

TServiceNTVarnholt::~TServiceNTVarnholt()
{
  ArreterThreadService();
}

TServiceNTVarnholt& TServiceNTVarnholt::Instance()
{
  if (!g_service) g_service = std::make_unique<TServiceNTVarnholt>();
  return *g_service;
}

QString TServiceNTVarnholt::ParametresEnTexte() const
{
  QString r;
  for (const QString& p : FParametresLigneDeCommande) r += QStringLiteral(" \"") + p + QLatin1Char('"');
  return r;
}

QString TServiceNTVarnholt::NomAffichage() const
{
  return PrefixeTitre + FTitre;
}

bool TServiceNTVarnholt::Notifier(const QString& ANotice)
{
  const QByteArray chemin = qgetenv("NOTIFY_SOCKET");
  sockaddr_un adresse{};
  if (chemin.isEmpty() || (chemin[0] != '/' && chemin[0] != '@') || size_t(chemin.size()) >= sizeof(adresse.sun_path))
    return false;
  adresse.sun_family = AF_UNIX;
  std::memcpy(adresse.sun_path, chemin.constData(), size_t(chemin.size()));
  if (chemin[0] == '@') adresse.sun_path[0] = '\0'; // abstract namespace
  const int s = ::socket(AF_UNIX, SOCK_DGRAM | SOCK_CLOEXEC, 0);
  if (s < 0) return false;
  const QByteArray notice = ANotice.toUtf8();
  const ssize_t n =
      ::sendto(s, notice.constData(), size_t(notice.size()), MSG_NOSIGNAL, reinterpret_cast<const sockaddr*>(&adresse),
               socklen_t(offsetof(sockaddr_un, sun_path) + size_t(chemin.size())));
  ::close(s);
  return n == notice.size();
}

void TServiceNTVarnholt::Demarrer()
{
  if (!FSurArret && QCoreApplication::instance() && ::pipe2(FTube, O_CLOEXEC | O_NONBLOCK) == 0) {
    g_tubeSignal = FTube[1];
    struct sigaction action {};
    action.sa_handler = &SurSigterm;
    ::sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    ::sigaction(SIGTERM, &action, nullptr);
    FSurArret = std::make_unique<QSocketNotifier>(FTube[0], QSocketNotifier::Read);
    QObject::connect(FSurArret.get(), &QSocketNotifier::activated, [this] {
      char tampon[16];
      while (::read(FTube[0], tampon, sizeof(tampon)) > 0) {}
      Controler(1);
    });
  }
  Notifier(QStringLiteral("READY=1"));
}

void TServiceNTVarnholt::Controler(uint32_t ACode)
{
  if (ACode != 1) return;
  Notifier(QStringLiteral("STOPPING=1"));
  FArretEnCours = true;
  if (InstanceApplicationAssignee()) GetInstanceApplication()->Terminer();
}

void TServiceNTVarnholt::Arreter()
{
  if (!FArretEnCours) Controler(1);
}

void TServiceNTVarnholt::ArreterThreadService()
{
  if (!FSurArret) return;
  ::signal(SIGTERM, SIG_DFL);
  FSurArret.reset();
  g_tubeSignal = -1;
  ::close(FTube[0]);
  ::close(FTube[1]);
  FTube[0] = FTube[1] = -1;
}

void InitialiserServiceNT()
{
  TServiceNTVarnholt::Instance();
}

void FinaliserServiceNT()
{
  g_service.reset();
}

// ---- TServiceControlManager ----

TExecuteurCommande TServiceControlManager::DefinirExecuteur(TExecuteurCommande AExecuteur)
{
  return std::exchange(g_executeur, AExecuteur ? std::move(AExecuteur) : TExecuteurCommande(&ExecuterProcessus));
}

QString TServiceControlManager::DefinirDossierUnites(const QString& ADossier)
{
  return std::exchange(g_dossierUnites, ADossier);
}

int32_t TServiceControlManager::DefinirDelaiDesinstallation(int32_t AMs)
{
  return std::exchange(g_delaiDesinstallation, AMs);
}

QString TServiceControlManager::DossierUnites()
{
  if (!g_dossierUnites.isEmpty()) return g_dossierUnites;
  if (Systeme()) return QStringLiteral("/etc/systemd/system");
  const QByteArray config = qgetenv("XDG_CONFIG_HOME");
  const QString base =
      config.startsWith('/') ? QFile::decodeName(config) : QDir::homePath() + QStringLiteral("/.config");
  return base + QStringLiteral("/systemd/user");
}

bool TServiceControlManager::IdentifiantValide(const QString& AIdentifiant)
{
  if (AIdentifiant.isEmpty() || AIdentifiant.size() > 200 || AIdentifiant[0] == u'-' || AIdentifiant[0] == u'.')
    return false;
  return std::all_of(AIdentifiant.begin(), AIdentifiant.end(), [](QChar c) {
    return (c.unicode() < 128 && c.isLetterOrNumber()) || QStringView(u":_.-@").contains(c);
  });
}

QString TServiceControlManager::ArgumentUnite(const QString& AArgument)
{
  QString r;
  for (QChar c : AArgument) {
    if (c == u'\\' || c == u'"') r += u'\\';
    if (c == u'%') r += u'%';
    if (c == u'$') r += u'$';
    r += c;
  }
  return u'"' + r + u'"';
}

bool TServiceControlManager::InstallerServiceNT(const TServiceNTVarnholt& AService)
{
  if (AService.EstLance() || !IdentifiantValide(AService.Identifiant())) return false;
  const QStringList textes =
      QStringList{AService.Titre(), AService.Description(), AService.Groupe()} + AService.Parametres();
  if (!std::all_of(textes.begin(), textes.end(), SansControle)) return false;

  QString execStart = ArgumentUnite(QCoreApplication::applicationFilePath());
  for (const QString& p : AService.Parametres()) execStart += u' ' + ArgumentUnite(p);
  execStart += QStringLiteral(" -svc");
  QString unite = QStringLiteral("[Unit]\nDescription=") + EchapperSpecificateurs(AService.NomAffichage()) +
                  QStringLiteral("\nX-Descriptif=") + AService.Description() + u'\n';
  if (!AService.Groupe().isEmpty()) unite += QStringLiteral("X-Groupe=") + AService.Groupe() + u'\n';
  // three restarts (after 60 s) within 30 minutes, then the manager gives up
  unite += QStringLiteral("StartLimitIntervalSec=1800\nStartLimitBurst=3\n\n[Service]\nType=notify\nNotifyAccess=main\n"
                          "ExecStart=") +
           execStart + QStringLiteral("\nRestart=on-failure\nRestartSec=60\n\n[Install]\nWantedBy=") +
           (Systeme() ? QStringLiteral("multi-user.target") : QStringLiteral("default.target")) + u'\n';

  if (!QDir().mkpath(DossierUnites())) return false;
  QSaveFile f(FichierUnite(AService.Identifiant()));
  if (!f.open(QIODevice::WriteOnly) || f.write(unite.toUtf8()) < 0 || !f.commit()) return false;
  Systemctl({QStringLiteral("daemon-reload")});
  return Systemctl({QStringLiteral("enable"), QStringLiteral("--"), NomUnite(AService.Identifiant())}) == 0;
}

bool TServiceControlManager::DesinstallerServiceNT(const QString& AIdentifiant)
{
  if (!IdentifiantValide(AIdentifiant) || !QFile::exists(FichierUnite(AIdentifiant))) return false;
  Systemctl({QStringLiteral("disable"), QStringLiteral("--"), NomUnite(AIdentifiant)});
  const bool supprime = QFile::remove(FichierUnite(AIdentifiant));
  Systemctl({QStringLiteral("daemon-reload")});
  return supprime;
}

uint32_t TServiceControlManager::EtatDuServiceNT(const QString& AIdentifiant)
{
  if (!IdentifiantValide(AIdentifiant)) return 0;
  QString sortie;
  if (Systemctl({QStringLiteral("show"), QStringLiteral("--property=LoadState,ActiveState"), QStringLiteral("--"),
                 NomUnite(AIdentifiant)},
                sortie) != 0)
    return 0;
  QString chargement, activite;
  for (const QString& ligne : sortie.split(u'\n')) {
    if (ligne.startsWith(QLatin1String("LoadState="))) chargement = ligne.mid(10).trimmed();
    if (ligne.startsWith(QLatin1String("ActiveState="))) activite = ligne.mid(12).trimmed();
  }
  if (activite == QLatin1String("active") || activite == QLatin1String("reloading")) return SERVICE_RUNNING;
  if (activite == QLatin1String("activating")) return SERVICE_START_PENDING;
  if (activite == QLatin1String("deactivating")) return SERVICE_STOP_PENDING;
  return chargement == QLatin1String("not-found") || chargement.isEmpty() ? 0 : SERVICE_STOPPED;
}

bool TServiceControlManager::StopperServiceNT(const QString& AIdentifiant)
{
  return IdentifiantValide(AIdentifiant) &&
         Systemctl({QStringLiteral("stop"), QStringLiteral("--"), NomUnite(AIdentifiant)}) == 0;
}

bool TServiceControlManager::ChercherServicesVarnholt(QStringList& AIdentifiants, QStringList& ATitres,
                                                      const QString& ACritere, const QString& AExecutable)
{
  bool trouve = false;
  for (const TUnite& u : UnitesVarnholt()) {
    if (!ACritere.isEmpty() && !u.Titre.contains(ACritere)) continue;
    if (!AExecutable.isEmpty()) {
      const QString exec = u.ExecStart.toUpper(), exe = AExecutable.toUpper();
      if (!exec.startsWith(exe) && !exec.startsWith(u'"' + exe)) continue;
    }
    AIdentifiants << u.Identifiant;
    ATitres << u.Titre;
    trouve = true;
  }
  return trouve;
}

bool TServiceControlManager::IlExisteUnServiceVarnholt(const QString& ACritere, const QString& AExecutable)
{
  QStringList identifiants, titres;
  return ChercherServicesVarnholt(identifiants, titres, ACritere, AExecutable);
}

void TServiceControlManager::DesinstallerServicesVarnholt(const QString& ACritere, QString& AMessage)
{
  static const TChaineRessource* const messages[] = {&ServiceNT_RS_EtatSupprime_S,   &ServiceNT_RS_EtatArrete_S,
                                                     &ServiceNT_RS_EtatDemarrage_S,  &ServiceNT_RS_EtatArret_S,
                                                     &ServiceNT_RS_EtatLance_S,      &ServiceNT_RS_EtatRedemarrage_S,
                                                     &ServiceNT_RS_EtatSuspension_S, &ServiceNT_RS_EtatSuspendu_S};
  AMessage.clear();
  QStringList identifiants, titres;
  ChercherServicesVarnholt(identifiants, titres, ACritere, QString());
  for (qsizetype i = 0; i < identifiants.size(); ++i) {
    DesinstallerServiceNT(identifiants[i]);
    if (g_delaiDesinstallation > 0) QThread::msleep(ulong(g_delaiDesinstallation));
    const uint32_t etat = EtatDuServiceNT(identifiants[i]);
    if (!AMessage.isEmpty()) AMessage += QStringLiteral("\r\n");
    AMessage += Format(*messages[etat < 8 ? etat : 0], {titres[i]});
  }
}

// ---- TVHPartition ----

uint32_t TVHPartition::GetVolumeInformation(const QString& AChemin)
{
  if (AChemin.isEmpty() || EstDisqueDistant(AChemin)) return 0;
  const QByteArray chemin = QFile::encodeName(AChemin);
  struct statfs fs {};
  if (::statfs(chemin.constData(), &fs) != 0) return 0;
  int valeurs[2];
  std::memcpy(valeurs, &fs.f_fsid, sizeof(valeurs));
  const uint32_t numero = uint32_t(valeurs[0]) ^ uint32_t(valeurs[1]);
  if (numero) return numero;
  struct stat st {};
  return ::stat(chemin.constData(), &st) == 0 ? uint32_t(st.st_dev) : 0;
}

bool TVHPartition::EstDisqueDistant(const QString& AChemin)
{
  return EstCheminSurDisqueDistant(AChemin);
}

} // namespace kol
