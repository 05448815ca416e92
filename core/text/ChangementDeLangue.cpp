#include "core/text/ChangementDeLangue.h"
#include "core/object/Exception.h"
#include "core/object/Traceur.h"
#include "platform/codepage/PageDeCode.h"
#include "platform/resources/ModulesRessources.h"
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringList>
#include <atomic>
#include <mutex>
#include <vector>

namespace kol {

KOL_RS(ChangementDeLangue_RS_FichierConfigIncorrect, u"Fichier Config.lng incorrect");

namespace {

constexpr qint64 TailleMaxFichierLangue = 1024 * 1024;

std::atomic<TMiseAJourModuleRessources> g_miseAJour{nullptr};

struct EtatLangue {
  std::mutex Verrou;
  bool Lu = false;
  QString Texte;
  QString Dossier;
  std::unique_ptr<std::vector<IPtr<INotifiableChangementDeLangue>>> Notifiables;
};

EtatLangue& Etat()
{
  static EtatLangue e;
  return e;
}

QString TexteFichierLangue()
{
  EtatLangue& e = Etat();
  const QString dossier = TChangementDeLangue::DossierProgramme();
  std::lock_guard v(e.Verrou);
  if (!e.Lu) {
    e.Lu = true;
    QFile f(dossier + QStringLiteral("/Config.lng"));
    // A missing, unreadable or oversized file counts as empty.
    if (f.open(QIODevice::ReadOnly) && f.size() <= TailleMaxFichierLangue) {
      const QByteArray octets = f.read(TailleMaxFichierLangue + 1);
      if (octets.size() <= TailleMaxFichierLangue) e.Texte = platform::DecoderAnsi(octets);
    }
  }
  return e.Texte;
}

// A module name from the language file stays inside the program's folder.
bool NomModuleSur(const QString& valeur)
{
  if (valeur.isEmpty() || valeur.contains(QChar(0))) return false;
  const QString chemin = QString(valeur).replace(QLatin1Char('\\'), QLatin1Char('/'));
  if (chemin.startsWith(QLatin1Char('/')) || (chemin.size() > 1 && chemin[1] == u':')) return false;
  for (const QString& partie : chemin.split(QLatin1Char('/')))
    if (partie == QStringLiteral("..")) return false;
  return true;
}

std::vector<IPtr<INotifiableChangementDeLangue>> CopieNotifiables()
{
  EtatLangue& e = Etat();
  std::lock_guard v(e.Verrou);
  return e.Notifiables ? *e.Notifiables : std::vector<IPtr<INotifiableChangementDeLangue>>{};
}

struct TLocale {
  uint32_t Numero;
  const char* Langue;
  const char* Pays;
};
constexpr TLocale Locales[] = {
    {1036, "fr", "FR"}, {2060, "fr", "BE"}, {3084, "fr", "CA"}, {4108, "fr", "CH"}, {5132, "fr", "LU"},
    {1033, "en", "US"}, {2057, "en", "GB"}, {1031, "de", "DE"}, {3079, "de", "AT"}, {2055, "de", "CH"},
    {1034, "es", "ES"}, {3082, "es", "ES"}, {1040, "it", "IT"}, {2070, "pt", "PT"}, {1046, "pt", "BR"},
    {1043, "nl", "NL"}, {2067, "nl", "BE"}, {1045, "pl", "PL"}, {1049, "ru", "RU"}, {1055, "tr", "TR"},
    {1025, "ar", "SA"}, {1053, "sv", "SE"}, {1030, "da", "DK"}, {1044, "nb", "NO"}, {1035, "fi", "FI"},
};

} // namespace

void DefinirMiseAJourModulesRessources(TMiseAJourModuleRessources miseAJour)
{
  g_miseAJour.store(miseAJour);
}

bool NomsDeLaLocale(uint32_t locale, QString& langue, QString& pays)
{
  for (const TLocale& l : Locales)
    if (l.Numero == locale) {
      langue = QLatin1String(l.Langue);
      pays = QLatin1String(l.Pays);
      return true;
    }
  langue.clear();
  pays.clear();
  return false;
}

// --- TModuleDeRessources ---

TModuleDeRessources::TModuleDeRessources(const QString& nomFichier, TCustomTraceur* traceur)
    : FNomFichier(nomFichier), FTraceur(traceur)
{}

TModuleDeRessources::~TModuleDeRessources()
{
  if (FHandle) platform::LibererModule(FHandle);
}

bool TModuleDeRessources::MettreAJour(const QString& cheminMiseAJour)
{
  const TMiseAJourModuleRessources f = g_miseAJour.load();
  return f && f(FNomFichier, cheminMiseAJour, FTraceur);
}

bool TModuleDeRessources::Charger()
{
  if (FHandle) platform::LibererModule(FHandle);
  FHandle = platform::ChargerModuleDonnees(FNomFichier);
  return FHandle != 0;
}

// --- TChangementDeLangue ---

bool TChangementDeLangue::EnregistrerNotifiable(INotifiableChangementDeLangue* notifiable)
{
  if (!notifiable) return false;
  EtatLangue& e = Etat();
  std::lock_guard v(e.Verrou);
  if (!e.Notifiables) e.Notifiables = std::make_unique<std::vector<IPtr<INotifiableChangementDeLangue>>>();
  const IPtr<INotifiableChangementDeLangue> p(notifiable);
  for (const auto& n : *e.Notifiables)
    if (n == p) return false;
  e.Notifiables->push_back(p);
  return true;
}

bool TChangementDeLangue::DesenregistrerNotifiable(INotifiableChangementDeLangue* notifiable)
{
  IPtr<INotifiableChangementDeLangue> retire; // released outside the lock
  EtatLangue& e = Etat();
  std::lock_guard v(e.Verrou);
  if (!e.Notifiables || !notifiable) return false;
  const IPtr<INotifiableChangementDeLangue> p(notifiable);
  for (auto it = e.Notifiables->begin(); it != e.Notifiables->end(); ++it)
    if (*it == p) {
      retire = std::move(*it);
      e.Notifiables->erase(it);
      if (e.Notifiables->empty()) e.Notifiables.reset();
      return true;
    }
  return false;
}

bool TChangementDeLangue::MenuChangementDeLangueAutorise()
{
  return TexteFichierLangue().contains(QStringLiteral("\r\nMenuChangementDeLangue=Visible"));
}

QString TChangementDeLangue::CheminMiseAJour()
{
  const QString texte = TexteFichierLangue();
  static const QString motif = QStringLiteral("\r\nCheminMiseAJour=");
  const qsizetype i = texte.indexOf(motif);
  if (i < 0) return {};
  const qsizetype debut = i + motif.size();
  qsizetype fin = texte.indexOf(QStringLiteral("\r\n"), debut);
  if (fin < 0) fin = texte.size();
  return texte.mid(debut, fin - debut);
}

QString TChangementDeLangue::NomModulePourLaLocale(uint32_t locale, bool AAvecVerifPresenceDll)
{
  const QString texte = TexteFichierLangue();
  if (texte.isEmpty()) return {};
  QString langue, pays, tag;
  if (locale != 0 && NomsDeLaLocale(locale, langue, pays)) tag = langue + QLatin1Char('-') + pays;
  const bool telechargeable = !CheminMiseAJour().isEmpty();
  const QString dossier = DossierProgramme();
  for (const QString& ligne : texte.split(QStringLiteral("\r\n"))) {
    const qsizetype egal = ligne.indexOf(QLatin1Char('='));
    if (egal < 0) continue;
    const QString cle = ligne.left(egal);
    if (cle != tag && cle != langue && cle != QStringLiteral("Defaut")) continue;
    const QString valeur = ligne.mid(egal + 1);
    if (!NomModuleSur(valeur)) continue;
    const QString candidat = dossier + QLatin1Char('/') + QString(valeur).replace(QLatin1Char('\\'), QLatin1Char('/'));
    if (!AAvecVerifPresenceDll || QFileInfo::exists(candidat) || telechargeable) return candidat;
  }
  throw Exception(ChangementDeLangue_RS_FichierConfigIncorrect);
}

bool TChangementDeLangue::ChargerModuleDeRessources(const QString& fichier, TCustomTraceur* traceur)
{
  TModuleDeRessources module(fichier, traceur);
  const QString chemin = CheminMiseAJour();
  if (!chemin.isEmpty()) {
    try {
      module.MettreAJour(chemin);
    } catch (...) {
      // the local file is used as it is
    }
  }
  if (!module.Charger()) return false;
  const auto notifiables = CopieNotifiables();
  for (const auto& n : notifiables)
    if (!n->PreparerChangementDeLangue(module.Handle())) return false;
  if (traceur) traceur->TracerChaine(QStringLiteral("Chargement de ") + fichier);
  for (platform::HModule m : platform::ListeModules()) {
    const platform::HModule ancien = platform::ModuleRessourcesDe(m);
    if (ancien && ancien != m) platform::LibererModule(ancien);
    platform::DefinirModuleRessources(m, platform::ChargerModuleDonnees(fichier));
  }
  for (const auto& n : notifiables) n->AppliquerChangementDeLangue(module.Handle());
  return true;
}

bool TChangementDeLangue::ChargerModuleDeRessources(uint32_t locale, TCustomTraceur* traceur)
{
  const QString nom = NomModulePourLaLocale(locale, true);
  if (nom.isEmpty()) return false;
  return ChargerModuleDeRessources(nom, traceur);
}

QString TChangementDeLangue::DossierProgramme()
{
  EtatLangue& e = Etat();
  {
    std::lock_guard v(e.Verrou);
    if (!e.Dossier.isEmpty()) return e.Dossier;
  }
  if (QCoreApplication::instance()) return QCoreApplication::applicationDirPath();
  return QFileInfo(QStringLiteral("/proc/self/exe")).canonicalFilePath().section(QLatin1Char('/'), 0, -2);
}

void TChangementDeLangue::DefinirDossierProgramme(const QString& dossier)
{
  EtatLangue& e = Etat();
  std::lock_guard v(e.Verrou);
  e.Dossier = dossier;
}

void TChangementDeLangue::OublierFichierLangue()
{
  EtatLangue& e = Etat();
  std::lock_guard v(e.Verrou);
  e.Lu = false;
  e.Texte.clear();
}

void InitialiserChangementDeLangue()
{
  // As the program's own loading of its resource module: any failure leaves the French texts.
  try {
    TChangementDeLangue::ChargerModuleDeRessources(0u, nullptr);
  } catch (...) {}
}

} // namespace kol
