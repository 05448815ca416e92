#include "core/object/ApplicationVarnholt.h"
#include "core/object/Assertions.h"
#include "core/object/Demarrage.h"
#include "core/object/Exception.h"
#include "core/object/OptionsLibrairies.h"
#include "core/object/ServicesApplication.h"
#include "platform/paths/Chemins.h"
#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QScopeGuard>
#include <QThread>

namespace kol {

KOL_RS(ApplicationVarnholt_RS_ApplicationNonInitialisee, u"Varnholt : Application non initialisée");

namespace {

std::unique_ptr<TApplicationVarnholt> g_instance;
TApplicationVarnholt* g_enBoucle = nullptr;

void ExceptionDUnEvenement(const std::exception& AException)
{
  if (g_enBoucle) g_enBoucle->GererException(AException);
}

QString AvecSeparateur(QString dossier)
{
  if (!dossier.endsWith(QLatin1Char('/'))) dossier += QLatin1Char('/');
  return dossier;
}

QString DossierProgramme()
{
  return QCoreApplication::instance() ? QCoreApplication::applicationDirPath() : QDir::currentPath();
}

// Mount-point escapes of /proc/self/mountinfo ("\040" for a blank...).
QString Desechapper(const QByteArray& champ)
{
  QByteArray r;
  for (qsizetype i = 0; i < champ.size(); ++i) {
    if (champ[i] == '\\' && i + 3 < champ.size()) {
      bool ok = false;
      const int c = champ.mid(i + 1, 3).toInt(&ok, 8);
      if (ok) {
        r += char(c);
        i += 3;
        continue;
      }
    }
    r += champ[i];
  }
  return QFile::decodeName(r);
}

bool TypeDistant(const QString& type, const QString& source)
{
  static const QStringList distants = {QStringLiteral("nfs"),     QStringLiteral("nfs4"),  QStringLiteral("cifs"),
                                       QStringLiteral("smb3"),    QStringLiteral("smbfs"), QStringLiteral("9p"),
                                       QStringLiteral("afs"),     QStringLiteral("ceph"),  QStringLiteral("glusterfs"),
                                       QStringLiteral("lustre"),  QStringLiteral("ncpfs"), QStringLiteral("davfs"),
                                       QStringLiteral("iso9660"), QStringLiteral("udf"),   QStringLiteral("sshfs")};
  if (distants.contains(type) || type.startsWith(QLatin1String("fuse."))) return true;
  return source.startsWith(QLatin1String("//"));
}

} // namespace

bool EstCheminSurDisqueDistant(const QString& AChemin)
{
  if (AChemin.isEmpty()) return false;
  const QString chemin = QFileInfo(platform::VersCheminDisque(AChemin)).absoluteFilePath();
  QFile f(QStringLiteral("/proc/self/mountinfo"));
  if (!f.open(QIODevice::ReadOnly)) return false;
  QString meilleur;
  bool distant = false;
  for (const QByteArray& ligne : f.readAll().split('\n')) {
    // id parent maj:min root mount-point options [optional...] - type source super-options
    const QList<QByteArray> champs = ligne.split(' ');
    const qsizetype tiret = champs.indexOf("-");
    if (champs.size() < 5 || tiret < 0 || tiret + 2 >= champs.size()) continue;
    const QString point = Desechapper(champs[4]);
    const bool contient = chemin == point || point == QLatin1String("/") || chemin.startsWith(AvecSeparateur(point));
    if (!contient || point.size() < meilleur.size()) continue;
    meilleur = point;
    distant = TypeDistant(QString::fromLatin1(champs[tiret + 1]), Desechapper(champs[tiret + 2]));
  }
  return distant;
}

// ---- instance ----

TApplicationVarnholt* GetInstanceApplication()
{
  if (!g_instance) throw Exception(ApplicationVarnholt_RS_ApplicationNonInitialisee);
  return g_instance.get();
}

bool InstanceApplicationAssignee()
{
  return g_instance != nullptr;
}

bool EnregistrerInstanceApplication(std::unique_ptr<TApplicationVarnholt> AApplication)
{
  if (g_instance) return false;
  g_instance = std::move(AApplication);
  return true;
}

void LibererInstanceApplication()
{
  g_instance.reset();
}

// ---- TApplicationVarnholt ----

TApplicationVarnholt::TApplicationVarnholt(const QString& ANomApplication, const TypeVersion& AVersion)
    : FNomApplication(ANomApplication), FVersion(AVersion)
{
  FNomCourt = QCoreApplication::instance() ? QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName()
                                           : ANomApplication;
  FSurDisqueDistant = EstCheminSurDisqueDistant(DossierProgramme());
  ApresCreation();
  FPremierMessage = std::make_unique<TMulticastEvent<TNotifyEvent>>();
}

TApplicationVarnholt::~TApplicationVarnholt() = default;

TMulticastEventsManager* TApplicationVarnholt::GestionnaireEvenements() const
{
  return MulticastEventsManager();
}

QString TApplicationVarnholt::RepertoireTemporaire() const
{
  const QString majeure = FVersion.Numeros.empty() ? QStringLiteral("0") : QString::number(FVersion.Numeros.front());
  QString dossier = platform::RepertoireTemporaire() + QStringLiteral("Varnholt/") + FNomApplication +
                    QLatin1Char('/') + majeure + QLatin1Char('/') + ClassName();
  QDir().mkpath(dossier);
  return dossier + QLatin1Char('/');
}

QString TApplicationVarnholt::RepertoireDonneesUtilisateur() const
{
  const QString donnees = platform::RepertoireDonneesApplication();
  if (donnees.isEmpty()) return AvecSeparateur(DossierProgramme());
  const QString majeure = FVersion.Numeros.empty() ? QStringLiteral("0") : QString::number(FVersion.Numeros.front());
  const QString dossier =
      donnees + QLatin1Char('/') + FNomCourt + QLatin1Char('-') + majeure + QLatin1Char('-') + ClassName();
  QDir().mkpath(dossier);
  return dossier + QLatin1Char('/');
}

void TApplicationVarnholt::AfficherErreur(const QString& ATitre, const QString& AMessage)
{
  MessageSimple(ATitre, AMessage, MB_OK | MB_ICONHAND);
}

void TApplicationVarnholt::AfficherInformation(const QString& ATitre, const QString& AMessage)
{
  MessageSimple(ATitre, AMessage, MB_OK | MB_ICONASTERISK);
}

TObject* TApplicationVarnholt::CreerFiche(TClasse AClasse)
{
  if (!AClasse || !AClasse->Creer) return nullptr;
  FFiches.emplace_back(AClasse->Creer(false));
  return FFiches.back().get();
}

void TApplicationVarnholt::Executer()
{
  try {
    if (ExecuterCommandesService()) return;
    const auto fin = qScopeGuard([this] {
      try {
        Finaliser();
      } catch (...) {
        // a shutdown that fails ends the run all the same
      }
    });
    bool boucle = true;
    try {
      InitialiserServices();
      InitialiserIHM();
    } catch (const EAbort&) {
      Terminer();
    } catch (const Exception& e) {
      if (!e.Message().isEmpty()) AfficherErreur(QString(), e.Message());
      Terminer();
    } catch (...) {
      boucle = false;
    }
    if (boucle) BouclePrincipale();
  } catch (...) {
    // never raises
  }
}

void TApplicationVarnholt::InitialiserServices()
{
  if (++FProfondeur > 1 || !QCoreApplication::instance()) return;
  InstallerGestionnaireAssertion();
  if (OnIdle) FIdlePrecedent = OnIdle;
  OnIdle = TIdleEvent(this, &TApplicationVarnholt::CrochetIdle);
  DemarrerServiceNT();
}

void TApplicationVarnholt::CrochetIdle(TObject* ASender, bool& ADone)
{
  if (!FIdleActif) return;
  if (FIdlePrecedent) FIdlePrecedent(ASender, ADone);
  if (GestionnaireIdleSupplementaire) GestionnaireIdleSupplementaire(ASender, ADone);
  TServicesApplication::Instance().Invoquer(TypeService::S_OnIdle);
}

void TApplicationVarnholt::Terminer()
{
  FTermine = true;
  if (QCoreApplication::instance())
    if (QAbstractEventDispatcher* d = QAbstractEventDispatcher::instance()) d->wakeUp();
}

void TApplicationVarnholt::GererMessage()
{
  QAbstractEventDispatcher* d = QAbstractEventDispatcher::instance(QThread::currentThread());
  if (!d) {
    Terminer();
    return;
  }
  if (d->processEvents(QEventLoop::AllEvents)) return;
  // nothing was waiting: the queue is empty
  TServicesApplication::Instance().Invoquer(TypeService::S_Defaut);
  if (FTermine) return;
  bool fini = true;
  if (OnIdle) OnIdle(this, fini);
  if (fini && !FTermine) d->processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
}

void TApplicationVarnholt::GererException(const std::exception& AException)
{
  if (const auto* e = dynamic_cast<const Exception*>(&AException)) {
    if (!dynamic_cast<const EAbort*>(e)) AfficherErreur(QString(), e->Message());
    return;
  }
  AfficherErreur(QString(), QString::fromLocal8Bit(AException.what()));
}

void TApplicationVarnholt::SurPremierMessage()
{
  if (FPremierMessageLeve) return;
  FPremierMessageLeve = true;
  (*FPremierMessage)(this);
}

void TApplicationVarnholt::BouclePrincipale()
{
  FEnBoucle = true;
  // what an event raises is handled like an exception of the loop's own pass
  TApplicationVarnholt* const boucleAvant = std::exchange(g_enBoucle, this);
  const TGestionnaireExceptionEvenement avant = DefinirGestionnaireExceptionEvenement(&ExceptionDUnEvenement);
  const auto fin = qScopeGuard([this, boucleAvant, avant] {
    FEnBoucle = false;
    g_enBoucle = boucleAvant;
    DefinirGestionnaireExceptionEvenement(avant);
  });
  while (!FTermine) {
    try {
      GererMessage();
      SurPremierMessage();
    } catch (const std::exception& e) {
      GererException(e);
    } catch (...) {
      // nothing that is not an exception of ours or of the library crosses the loop
    }
  }
  TServicesApplication::Instance().Invoquer(TypeService::S_Defaut);
  TServicesApplication::Instance().Arreter();
}

void TApplicationVarnholt::Finaliser()
{
  if (FProfondeur == 1 && QCoreApplication::instance()) {
    FEvenements.Event<TNotifFermetureApplication>()(this);
    ArreterServiceNT();
    OnIdle = {};
    // the objects made through the application go, last made first
    while (!FFiches.empty()) {
      Possede<TObject> fiche = std::move(FFiches.back());
      FFiches.pop_back();
    }
    RetirerGestionnaireAssertion();
  }
  --FProfondeur;
  ArreterThreadServiceNT();
}

} // namespace kol
