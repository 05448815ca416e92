#include "app/configuration/JournalEvenements.h"
#include "app/configuration/FormateurTexte.h"
#include "app/configuration/VhRegistre.h"
#include "core/object/ApplicationVarnholt.h"
#include "core/object/Format.h"
#include "core/object/Sources.h"
#include "platform/files/FichierPartage.h"
#include "platform/paths/Chemins.h"
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <algorithm>
#include <syslog.h>

namespace kol {

KOL_RS(JournalEvenements_RS_Interne, u"Interne");
KOL_RS(JournalEvenements_RS_TailleMaximaleAtteinte, u"Taille maximale atteinte");
KOL_RS(JournalEvenements_RS_SauvegardeDansLeFichier, u"Sauvegarde dans le fichier : ");
KOL_RS(JournalEvenements_RS_ActiverJavascript,
       u"Pour afficher le journal d'évènements vous devez activer le Javascript.");
KOL_RS(JournalEvenements_RS_ChoisissezLesFiltres,
       u"Choisissez les filtres à appliquer sur les évènements du journal :");
KOL_RS(JournalEvenements_RS_ListeDesEvenements, u"Liste des évènements correspondants aux filtres appliqués :");
KOL_RS(JournalEvenements_RS_Divers, u"Divers");
KOL_RS(JournalEvenements_RS_Base, u"Base");
KOL_RS(JournalEvenements_RS_Archivage, u"Archivage");
KOL_RS(JournalEvenements_RS_Sauvegarde, u"Sauvegarde");
KOL_RS(JournalEvenements_RS_Analyse, u"Analyse");
KOL_RS(JournalEvenements_RS_TacheDeFond, u"TacheDeFond");
KOL_RS(JournalEvenements_RS_AntiVirus, u"AntiVirus");
KOL_RS(JournalEvenements_RS_Export, u"Export");

TOuvrirDocument OuvrirDocumentParDefaut()
{
  return [](const QString& chemin) { QProcess::startDetached(QStringLiteral("xdg-open"), {chemin}); };
}

namespace JournalEvenements {

namespace {

const QChar MarqueOrdre(0xFEFF);

// The journal's folder is the user's alone.
bool DossierPrive(const QString& dossier)
{
  if (!QDir().mkpath(dossier)) return false;
  return QFile::setPermissions(dossier, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

QString EntreGuillemets(const QString& v)
{
  return u'"' + EchapperValeur(v) + u'"';
}

QString RepertoireParDefaut()
{
  if (InstanceApplicationAssignee())
    return GetInstanceApplication()->RepertoireDonneesUtilisateur() + QStringLiteral("JournalEvenements");
  return platform::RepertoireDonneesApplication() + QStringLiteral("/JournalEvenements/");
}

} // namespace

QString EchapperValeur(const QString& valeur)
{
  QString r;
  r.reserve(valeur.size() + 8);
  for (qsizetype i = 0; i < valeur.size(); ++i) {
    const QChar c = valeur[i];
    switch (c.unicode()) {
    case u'&': r += QLatin1String("&amp;"); break;
    case u'<': r += QLatin1String("&lt;"); break;
    case u'>': r += QLatin1String("&gt;"); break;
    case u'"': r += QLatin1String("&quot;"); break;
    case u'\'': r += QLatin1String("&#39;"); break;
    case u'\\': r += QLatin1String("\\\\"); break;
    case u'\r':
      // CR LF is one line break.
      if (i + 1 < valeur.size() && valeur[i + 1] == u'\n') ++i;
      r += QLatin1String("\\n");
      break;
    case u'\n': r += QLatin1String("\\n"); break;
    default:
      // Other control characters and the line separators that end a script string.
      if (c.unicode() < 0x20 || c.unicode() == 0x2028 || c.unicode() == 0x2029)
        r += QStringLiteral("\\u%1").arg(c.unicode(), 4, 16, QLatin1Char('0'));
      else
        r += c;
    }
  }
  return r;
}

// ---- HTML journal ----

TJournalEvenementsHTML::TJournalEvenementsHTML(const QString& repertoire, bool liberationAutomatique)
    : TObjetInterfacable(liberationAutomatique), FRepertoire(repertoire.isEmpty() ? RepertoireParDefaut() : repertoire),
      FRepertoireAffichage(platform::RepertoireTemporaire()), FOuvrirDocument(OuvrirDocumentParDefaut())
{
  const QString interne = ChargerChaineRessource(JournalEvenements_RS_Interne);
  DeclarerCategorie(interne, interne, interne, true, 1, 1);
}

TJournalEvenementsHTML::~TJournalEvenementsHTML() = default;

QString TJournalEvenementsHTML::Dossier() const
{
  QString d = platform::VersCheminDisque(FRepertoire);
  if (!d.endsWith(u'/')) d += u'/';
  return d;
}

void TJournalEvenementsHTML::GetNomFichier(QString& nom)
{
  nom = Dossier() + FNomBase + FExtension;
}

QIODevice* TJournalEvenementsHTML::GetFlux()
{
  return FFichier.get();
}

void TJournalEvenementsHTML::DeclarerCategorie(const QString& ident, const QString& nom, const QString& description,
                                               bool obligatoire, uint32_t niveauMax, uint32_t niveauActivation)
{
  FCategories[ident] = std::make_unique<TCategorie>(ident, nom, description, obligatoire, niveauActivation, niveauMax);
}

void TJournalEvenementsHTML::SetNiveauActivation(const QString& ident, uint32_t niveau)
{
  auto it = FCategories.find(ident);
  if (it != FCategories.end()) it->second->FNiveauActivation = niveau;
}

bool TJournalEvenementsHTML::Ouvrir()
{
  if (FFichier) return true;
  QString nom;
  GetNomFichier(nom);
  auto f = std::make_unique<QFile>(nom);
  // Opened without a lock: a browser or a copy may read it while the program writes.
  if (!f->open(QIODevice::ReadWrite, QFile::ReadOwner | QFile::WriteOwner)) return false;
  f->setPermissions(QFile::ReadOwner | QFile::WriteOwner);
  FFormateur = std::make_unique<TFormateurTexte>(f.get(), QStringLiteral("  "));
  FFormateur->Preambule = MarqueOrdre;
  FFichier = std::move(f);
  return true;
}

void TJournalEvenementsHTML::EcrireEntete()
{
  FFichier->seek(0);
  FFormateur->Indentation.clear();
  FFormateur->EcrireTexte(EnTetePage());
}

void TJournalEvenementsHTML::EcrireEvenement(const QString& categorie, const QString& priorite,
                                             const QString& information, const QString& detail, uint32_t niveau)
{
  auto it = FCategories.find(categorie);
  if (it == FCategories.end() || it->second->FNiveauActivation < niveau) return;
  try {
    if (!DossierPrive(Dossier()) || !Ouvrir()) return;
    if (FFichier->size() == 0) EcrireEntete();
    if (FFichier->size() > FTailleMax) Sauvegarder();
    Ecrire(categorie, priorite, information, detail);
  } catch (const std::exception&) {
    // An event that cannot be written is lost.
  }
}

void TJournalEvenementsHTML::Ecrire(const QString& categorie, const QString& priorite, const QString& information,
                                    const QString& detail)
{
  const QDateTime moment = MaintenantQ();
  const QTime h = moment.time();
  const QString heure = Format(QStringLiteral("%.2d:%.2d:%.2d:%d"), {h.hour(), h.minute(), h.second(), h.msec()});
  const QString date = moment.date().toString(QStringLiteral("dd/MM/yyyy"));
  auto it = FCategories.find(categorie);
  const QString nomCategorie = it != FCategories.end() ? it->second->FNom : categorie;
  const QStringList valeurs{EntreGuillemets(QString::number(QCoreApplication::applicationPid())),
                            EntreGuillemets(nomCategorie),
                            EntreGuillemets(priorite),
                            EntreGuillemets(information),
                            EntreGuillemets(detail),
                            EntreGuillemets(date),
                            EntreGuillemets(heure)};
  FFichier->seek(FFichier->size());
  FFormateur->EcrireTexte(QStringLiteral("<SCRIPT>AjouterEvenement (") + valeurs.join(QStringLiteral(", ")) +
                          QStringLiteral(");</SCRIPT>"));
  FFichier->flush();
}

void TJournalEvenementsHTML::Sauvegarder()
{
  FFichier->flush();
  const QString sauvegarde = Dossier() + FPrefixeSauvegarde + u'_' +
                             MaintenantQ().toString(QStringLiteral("dd_MM_yy__HH_mm_ss_zzz")) + FExtension;
  // Without its copy the file is not emptied: nothing written is lost.
  if (!QFile::copy(FFichier->fileName(), sauvegarde)) return;
  QFile::setPermissions(sauvegarde, QFile::ReadOwner | QFile::WriteOwner);
  FFichier->resize(0);
  EcrireEntete();
  const QString interne = ChargerChaineRessource(JournalEvenements_RS_Interne);
  Ecrire(interne, PrioriteJournal::Informations(), ChargerChaineRessource(JournalEvenements_RS_TailleMaximaleAtteinte),
         ChargerChaineRessource(JournalEvenements_RS_SauvegardeDansLeFichier) + sauvegarde);
  SupprimerAncienneSauvegarde();
}

void TJournalEvenementsHTML::SupprimerAncienneSauvegarde()
{
  QFileInfoList sauvegardes;
  const QFileInfoList entrees =
      QDir(Dossier()).entryInfoList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System);
  for (const QFileInfo& f : entrees)
    if (f.fileName().startsWith(FPrefixeSauvegarde, Qt::CaseInsensitive)) sauvegardes.append(f);
  if (sauvegardes.size() <= FNombreSauvegardesMax) return;
  auto creation = [](const QFileInfo& f) {
    const QDateTime b = f.birthTime();
    return b.isValid() ? b : f.lastModified();
  };
  const QFileInfo plusAncienne =
      *std::min_element(sauvegardes.begin(), sauvegardes.end(), [&](const QFileInfo& a, const QFileInfo& b) {
        const QDateTime ca = creation(a), cb = creation(b);
        return ca != cb ? ca < cb : a.fileName() < b.fileName();
      });
  // A link goes as a link; a real folder stays.
  if (plusAncienne.isSymLink() || !plusAncienne.isDir()) QFile::remove(plusAncienne.filePath());
}

void TJournalEvenementsHTML::AfficherJournal()
{
  try {
    if (!DossierPrive(Dossier()) || !Ouvrir()) return;
    if (FFichier->size() == 0) EcrireEntete();
    FFichier->flush();
    QFile source(FFichier->fileName());
    if (!source.open(QIODevice::ReadOnly)) return;
    const QString copie = platform::VersCheminDisque(FRepertoireAffichage) + u'/' + FNomBase + QStringLiteral(".html");
    // Written beside and renamed over: a link planted under that name in a shared folder is replaced, not followed.
    if (!platform::RemplacerFichier(QDir::cleanPath(copie), source.readAll(), 0600)) return;
    if (FOuvrirDocument) FOuvrirDocument(QDir::cleanPath(copie));
  } catch (const std::exception&) {}
}

// ---- system log ----

namespace {

void EcrireSyslog(TEventLogger::TypeEvenement type, const QString&, const QString& message, uint32_t)
{
  using T = TEventLogger::TypeEvenement;
  int priorite = LOG_USER | LOG_INFO;
  switch (type) {
  case T::Erreur: priorite = LOG_USER | LOG_ERR; break;
  case T::Avertissement: priorite = LOG_USER | LOG_WARNING; break;
  case T::Information: break;
  case T::SuccesAudit: priorite = LOG_AUTHPRIV | LOG_NOTICE; break;
  case T::EchecAudit: priorite = LOG_AUTHPRIV | LOG_WARNING; break;
  }
  syslog(priorite, "%s", message.toUtf8().constData());
}

TEventLogger::TEcrivain& Ecrivain()
{
  static TEventLogger::TEcrivain e = &EcrireSyslog;
  return e;
}

const QString CleJournalApplication = QStringLiteral("\\SYSTEM\\CurrentControlSet\\Services\\EventLog\\Application");

} // namespace

void TEventLogger::DefinirEcrivain(TEcrivain ecrivain)
{
  Ecrivain() = ecrivain ? std::move(ecrivain) : &EcrireSyslog;
}

TEventLogger::TEventLogger(const QString& nomSource) : FNomSource(nomSource) {}

TEventLogger::~TEventLogger()
{
  if (FSourceEnregistree) closelog();
}

void TEventLogger::AjouterClesDeRegistre(const QString& fichierMessages)
{
  // Once per writer, whatever came of it: the values never change, and each write of a hive goes to disk.
  if (FClesEcrites) return;
  FClesEcrites = true;
  VhRegistre::TRegistre r(CleJournalApplication + u'\\' + FNomSource);
  r.EcrireMachineClefStr(QStringLiteral("EventMessageFile"),
                         fichierMessages.isEmpty() ? QCoreApplication::applicationFilePath() : fichierMessages,
                         TypeRegistreAlternatif::RA_Registre64);
  if (r.FWasError) return;
  r.EcrireMachineClefInt(QStringLiteral("TypesSupported"), 7, TypeRegistreAlternatif::RA_Registre64);
}

void TEventLogger::SupprimerClesDeRegistre()
{
  VhRegistre::TRegistre r(CleJournalApplication);
  r.DetruireMachineClef(FNomSource, TypeRegistreAlternatif::RA_Registre64);
  FClesEcrites = false;
}

void TEventLogger::LogMessage(const QString& message, TypeEvenement type, uint32_t numeroMessage, uint16_t)
{
  if (!FSourceEnregistree) {
    FIdentSyslog = FNomSource.trimmed().toUtf8();
    openlog(FIdentSyslog.constData(), LOG_PID, LOG_USER);
    FSourceEnregistree = true;
  }
  Ecrivain()(type, FNomSource, message, numeroMessage);
}

void TEventLogger::EcrireMessageErreur(const QString& m, uint32_t n, uint16_t c)
{
  LogMessage(m, TypeEvenement::Erreur, n, c);
}
void TEventLogger::EcrireMessageAvertissement(const QString& m, uint32_t n, uint16_t c)
{
  LogMessage(m, TypeEvenement::Avertissement, n, c);
}
void TEventLogger::EcrireMessageInformation(const QString& m, uint32_t n, uint16_t c)
{
  LogMessage(m, TypeEvenement::Information, n, c);
}
void TEventLogger::EcrireMessageSuccesSecurite(const QString& m, uint32_t n, uint16_t c)
{
  LogMessage(m, TypeEvenement::SuccesAudit, n, c);
}
void TEventLogger::EcrireMessageEchecSecurite(const QString& m, uint32_t n, uint16_t c)
{
  LogMessage(m, TypeEvenement::EchecAudit, n, c);
}

TJournalEvenementsWindows::TJournalEvenementsWindows(bool liberationAutomatique)
    : TObjetInterfacable(liberationAutomatique),
      FLogger(
          std::make_unique<TEventLogger>(QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName() + u' '))
{
  for (const TChaineRessource* rs :
       {&JournalEvenements_RS_Divers, &JournalEvenements_RS_Base, &JournalEvenements_RS_Archivage,
        &JournalEvenements_RS_Sauvegarde, &JournalEvenements_RS_Analyse, &JournalEvenements_RS_TacheDeFond,
        &JournalEvenements_RS_AntiVirus, &JournalEvenements_RS_Export})
    FCategories[ChargerChaineRessource(*rs)] = ++FNombreCategories;
}

uint32_t TJournalEvenementsWindows::NumeroCategorie(const QString& ident) const
{
  auto it = FCategories.find(ident);
  return it == FCategories.end() ? 0 : it->second;
}

void TJournalEvenementsWindows::DeclarerCategorie(const QString& ident, const QString& nom, const QString&, bool,
                                                  uint32_t, uint32_t)
{
  if (!nom.isEmpty() && !FCategories.count(ident)) FCategories[ident] = ++FNombreCategories;
}

void TJournalEvenementsWindows::EcrireEvenement(const QString& categorie, const QString& priorite,
                                                const QString& information, const QString& detail, uint32_t)
{
  FLogger->AjouterClesDeRegistre(QCoreApplication::applicationFilePath());
  const QString message =
      categorie + QStringLiteral("\r\n") + information + QStringLiteral("\r\n") + detail + QStringLiteral("\r\n");
  const uint32_t numero = NumeroCategorie(categorie);
  if (priorite == PrioriteJournal::Informations())
    FLogger->EcrireMessageInformation(message, numero, 0);
  else if (priorite == PrioriteJournal::Avertissement())
    FLogger->EcrireMessageAvertissement(message, numero, 0);
  else if (priorite == PrioriteJournal::SuccesSecurite())
    FLogger->EcrireMessageSuccesSecurite(message, numero, 0);
  else if (priorite == PrioriteJournal::EchecSecurite())
    FLogger->EcrireMessageEchecSecurite(message, numero, 0);
  else
    FLogger->EcrireMessageErreur(message, numero, 0);
}

// ---- both ----

TJournaux::TJournaux(const QString& repertoireHTML, bool liberationAutomatique)
    : kol::TJournaux(liberationAutomatique), FRepertoireHTML(repertoireHTML)
{}

void TJournaux::OuvrirJournaux()
{
  DefinirJournal(TypeGenreJournalEvenement::GJE_HTML,
                 NouvelleInterface<IJournalEvenements, TJournalEvenementsHTML>(FRepertoireHTML));
  DefinirJournal(TypeGenreJournalEvenement::GJE_Windows,
                 NouvelleInterface<IJournalEvenements, TJournalEvenementsWindows>());
}

} // namespace JournalEvenements

} // namespace kol
