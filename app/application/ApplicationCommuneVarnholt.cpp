#include "app/application/ApplicationCommuneVarnholt.h"
#include "app/application/FenetresMessages.h"
#include "app/application/InformationApplicationKV.h"
#include "app/application/LigneDeCommande.h"
#include "app/application/ServiceNT.h"
#include "app/application/TexteErreur.h"
#include "core/text/Programme.h"
#include "core/object/Exception.h"
#include "core/object/Extensions.h"
#include "core/object/Format.h"
#include "core/serial/Resultat.h"
#include "net/remote/InterlocuteurReseau.h"

namespace kol {

KOL_RS(ApplicationCommuneVarnholt_RS_FinDeTraitement, u"Fin de traitement");
KOL_RS(ApplicationCommuneVarnholt_RS_Fermer, u"&Fermer");
KOL_RS(ApplicationCommuneVarnholt_RS_ErreurBaseDeDonnees, u"Erreur Base de données");
KOL_RS(ApplicationCommuneVarnholt_RS_ConversionInvalide_S, u"Transtypage incorrect : %s");

IPtr<IModeCommit> GetModeCommit()
{
  return GetExtensionDe<IModeCommit>();
}

TApplicationCommuneVarnholt* GetApplicationCommune()
{
  TApplicationVarnholt* a = GetInstanceApplication();
  auto* c = dynamic_cast<TApplicationCommuneVarnholt*>(a);
  if (!c) throw EInvalidCast(Format(ApplicationCommuneVarnholt_RS_ConversionInvalide_S, {a->ClassName()}));
  return c;
}

namespace {

enum TypeActionService { AS_Aucune, AS_Installer, AS_Desinstaller, AS_DesinstallerVarnholt };

const QString Installer = QStringLiteral("InstallerServiceNT");
const QString Desinstaller = QStringLiteral("DesinstallerServiceNT");
const QString DesinstallerVarnholt = QStringLiteral("DesinstallerServicesNTVarnholt");
const QString Identifiant = QStringLiteral("Identifiant");
const QString Titre = QStringLiteral("Titre");
const QString Descriptif = QStringLiteral("Descriptif");
const QString Groupe = QStringLiteral("Groupe");
const QString NomApplicationService = QStringLiteral("NomApplication");
const QString Critere = QStringLiteral("Critere");

bool SwitchPresent(const QString& ASwitch)
{
  QString valeur;
  return TCmdLine::ValeurParam(ASwitch, valeur);
}

// Installers name themselves with "install" or "uninstall" (case ignored) to silence the result.
bool SwitchSansCasse(const QString& ASwitch)
{
  for (int32_t i = 1; i <= TCmdLine::ParamCount(); ++i) {
    const QString p = TCmdLine::ParamStr(i);
    if ((p.startsWith(u'-') || p.startsWith(u'/')) && QStringView(p).mid(1).compare(ASwitch, Qt::CaseInsensitive) == 0)
      return true;
  }
  return false;
}

// Every "-" switch of a service line is one of ours, and every named value is there, is not a switch and holds no
// control character; "/" begins paths as well as switches, so only the known names count as switches.
void ControlerLigneService()
{
  const QStringList nommes = {Identifiant, Titre, Descriptif, Groupe, NomApplicationService, Critere};
  const QStringList actions = {Installer, Desinstaller, DesinstallerVarnholt};
  for (int32_t i = 1; i <= TCmdLine::ParamCount(); ++i) {
    const QString p = TCmdLine::ParamStr(i);
    const QString nom = p.mid(1);
    const bool nomme = nommes.contains(nom) && (p.startsWith(u'-') || p.startsWith(u'/'));
    if (nomme) {
      const QString valeur = TCmdLine::ParamStr(i + 1);
      if (i + 1 > TCmdLine::ParamCount() || valeur.startsWith(u'-') ||
          (valeur.startsWith(u'/') && (nommes.contains(valeur.mid(1)) || actions.contains(valeur.mid(1)))))
        throw Exception(Format(Programme_RS_ValeurAttendue_S, {p}));
      if (std::any_of(valeur.begin(), valeur.end(), [](QChar c) { return c.category() == QChar::Other_Control; }))
        throw Exception(Format(ServiceNT_RS_ValeurIncorrecte_S, {nom}));
      ++i;
      continue;
    }
    if (!p.startsWith(u'-') || p.startsWith(QLatin1String("--"))) continue;
    if (actions.contains(nom) || nom.compare(QLatin1String("svc"), Qt::CaseInsensitive) == 0 ||
        nom.compare(QLatin1String("install"), Qt::CaseInsensitive) == 0 ||
        nom.compare(QLatin1String("uninstall"), Qt::CaseInsensitive) == 0)
      continue;
    throw Exception(Format(Programme_RS_OptionInconnue_S, {p}));
  }
}

// The value of a named switch; a required one that is absent raises.
QString Valeur(const QString& ASwitch, bool ARequis, bool* APresent = nullptr)
{
  QString valeur;
  const bool present = TCmdLine::ValeurParam(ASwitch, valeur);
  if (APresent) *APresent = present;
  if (!present && ARequis) throw Exception(Format(ServiceNT_RS_ParametreManquant_S, {ASwitch}));
  return valeur;
}

// What the service is given besides the switches of the command itself.
QStringList ParametresSupplementaires()
{
  const QStringList avecValeur = {Identifiant, Titre, Descriptif, Groupe, NomApplicationService, Critere};
  QStringList r;
  for (int32_t i = 1; i <= TCmdLine::ParamCount(); ++i) {
    if (TCmdLine::IemeParametreEst(i, Installer) || TCmdLine::IemeParametreEst(i, Desinstaller)) continue;
    if (std::any_of(avecValeur.begin(), avecValeur.end(),
                    [i](const QString& s) { return TCmdLine::IemeParametreEst(i, s); })) {
      ++i;
      continue;
    }
    r << TCmdLine::ParamStr(i);
  }
  return r;
}

} // namespace

TApplicationCommuneVarnholt::TApplicationCommuneVarnholt(const QString& ANomApplication, const TypeVersion& AVersion)
    : TApplicationDBVarnholt(ANomApplication, AVersion)
{}

void TApplicationCommuneVarnholt::AfficherErreur(const QString& ATitre, const QString& AMessage)
{
  AfficherFenetreMessage(AMessage, ATitre, IconeErreur);
}

void TApplicationCommuneVarnholt::AfficherInformation(const QString& ATitre, const QString& AMessage)
{
  TFichePatience fiche(NomApplication(), ATitre);
  fiche.AjouterTexte(AMessage + QLatin1Char('\n'));
  fiche.AjouterTexte(ChargerChaineRessource(ApplicationCommuneVarnholt_RS_FinDeTraitement) + QLatin1Char('\n'));
  fiche.SetBouton(ChargerChaineRessource(ApplicationCommuneVarnholt_RS_Fermer));
  fiche.AttendreFermeture();
}

bool TApplicationCommuneVarnholt::ExecuterCommandesService()
{
  if (TApplicationDBVarnholt::ExecuterCommandesService()) return true;
  const int action = SwitchPresent(DesinstallerVarnholt) ? AS_DesinstallerVarnholt
                     : SwitchPresent(Desinstaller)       ? AS_Desinstaller
                     : SwitchPresent(Installer)          ? AS_Installer
                                                         : AS_Aucune;
  if (action == AS_Aucune) return false;
  try {
    ExecuterCommandeService(action);
  } catch (const Exception& e) {
    AfficherFenetreMessage(e.Message(), QString(), IconeErreur);
    FCodeSortie = 1;
  }
  return true;
}

void TApplicationCommuneVarnholt::ExecuterCommandeService(int AAction)
{
  ControlerLigneService();
  TServiceNTVarnholt& service = TServiceNTVarnholt::Instance();
  const bool installer = AAction == AS_Installer;
  const struct {
    const QString& Nom;
    bool Requis;
    void (TServiceNTVarnholt::*Ecrire)(const QString&);
  } valeurs[] = {{Identifiant, AAction != AS_DesinstallerVarnholt, &TServiceNTVarnholt::SetIdentifiant},
                 {Titre, installer, &TServiceNTVarnholt::SetTitre},
                 {Descriptif, installer, &TServiceNTVarnholt::SetDescription}};
  for (const auto& v : valeurs) {
    bool present = false;
    const QString valeur = Valeur(v.Nom, v.Requis, &present);
    if (present) (service.*v.Ecrire)(valeur);
  }
  service.SetGroupe(Valeur(Groupe, false));
  const QString nomApplication = Valeur(NomApplicationService, AAction != AS_DesinstallerVarnholt);
  const QString critere = Valeur(Critere, AAction == AS_DesinstallerVarnholt);
  if (AAction != AS_DesinstallerVarnholt && !TServiceControlManager::IdentifiantValide(service.Identifiant()))
    throw Exception(Format(ServiceNT_RS_IdentifiantIncorrect_S, {service.Identifiant()}));
  service.SetParametres(ParametresSupplementaires());

  if (AAction == AS_DesinstallerVarnholt) {
    QString message;
    TServiceControlManager::DesinstallerServicesVarnholt(critere, message);
    if (!message.isEmpty()) AfficherFenetreMessage(message, QString(), IconeAvertissement);
    return;
  }
  const bool reussi = installer ? InstallerServiceNT() : DesinstallerServiceNT();
  if (!reussi) FCodeSortie = 1;
  if (SwitchSansCasse(installer ? QStringLiteral("install") : QStringLiteral("uninstall"))) return;
  if (!reussi)
    AfficherFenetreMessage(ChargerChaineRessource(ServiceNT_RS_Renouveler), QString(), IconeAvertissement);
  else
    AfficherFenetreMessage(
        Format(installer ? ServiceNT_RS_InstallationReussie_S : ServiceNT_RS_DesinstallationReussie_S,
               {nomApplication}),
        QString(), IconeAvertissement);
}

bool TApplicationCommuneVarnholt::InstallerServiceNT()
{
  return TServiceControlManager::InstallerServiceNT(TServiceNTVarnholt::Instance());
}

bool TApplicationCommuneVarnholt::DesinstallerServiceNT()
{
  return TServiceControlManager::DesinstallerServiceNT(TServiceNTVarnholt::Instance().Identifiant());
}

void TApplicationCommuneVarnholt::DemarrerServiceNT()
{
  if (TServiceNTVarnholt::Instance().EstLance()) TServiceNTVarnholt::Instance().Demarrer();
}

void TApplicationCommuneVarnholt::ArreterServiceNT()
{
  if (TServiceNTVarnholt::Instance().EstLance()) TServiceNTVarnholt::Instance().Arreter();
}

QString TApplicationCommuneVarnholt::IdentifiantServiceNT() const
{
  return TServiceNTVarnholt::Instance().Identifiant();
}
void TApplicationCommuneVarnholt::SetIdentifiantServiceNT(const QString& AValeur)
{
  TServiceNTVarnholt::Instance().SetIdentifiant(AValeur);
}
QString TApplicationCommuneVarnholt::TitreServiceNT() const
{
  return TServiceNTVarnholt::Instance().Titre();
}
void TApplicationCommuneVarnholt::SetTitreServiceNT(const QString& AValeur)
{
  TServiceNTVarnholt::Instance().SetTitre(AValeur);
}
QString TApplicationCommuneVarnholt::DescriptifServiceNT() const
{
  return TServiceNTVarnholt::Instance().Description();
}
void TApplicationCommuneVarnholt::SetDescriptifServiceNT(const QString& AValeur)
{
  TServiceNTVarnholt::Instance().SetDescription(AValeur);
}
QString TApplicationCommuneVarnholt::GroupeServiceNT() const
{
  return TServiceNTVarnholt::Instance().Groupe();
}
void TApplicationCommuneVarnholt::SetGroupeServiceNT(const QString& AValeur)
{
  TServiceNTVarnholt::Instance().SetGroupe(AValeur);
}
QStringList TApplicationCommuneVarnholt::ParametresServiceNT() const
{
  return TServiceNTVarnholt::Instance().Parametres();
}
void TApplicationCommuneVarnholt::SetParametresServiceNT(const QStringList& AValeur)
{
  TServiceNTVarnholt::Instance().SetParametres(AValeur);
}
bool TApplicationCommuneVarnholt::EstLanceCommeService() const
{
  return TServiceNTVarnholt::Instance().EstLance();
}

void TApplicationCommuneVarnholt::ArreterThreadServiceNT()
{
  TServiceNTVarnholt::Instance().ArreterThreadService();
}

void TApplicationCommuneVarnholt::InitialiserServices()
{
  TApplicationDBVarnholt::InitialiserServices();
  VerifierVersionWindows();
  VerifierMSXML();
  InstallerGestionnaireInterlocuteurs();
}

void TApplicationCommuneVarnholt::InitialiserIHM()
{
  TApplicationDBVarnholt::InitialiserIHM();
  if (!GetModeCommit())
    TSingletonDictionnaireExtensions::AjouterExtension(
        IModeCommit::IID, NouvelleInterface<IModeCommit, TModeCommitApplication>(true).identite());
}

void TApplicationCommuneVarnholt::Finaliser()
{
  RetirerGestionnaireInterlocuteurs();
  TSingletonDictionnaireExtensions::SupprimerExtension(IModeCommit::IID);
  TApplicationDBVarnholt::Finaliser();
}

void TApplicationCommuneVarnholt::SurErreurVerification(const IPtr<IErreur>& AErreur)
{
  if (!AErreur) return;
  QString texte;
  TexteErreur(AErreur, true, QStringLiteral("\r\n"), texte);
  AfficherInformation(ChargerChaineRessource(ApplicationCommuneVarnholt_RS_ErreurBaseDeDonnees), texte);
}

bool TApplicationCommuneVarnholt::EtatApplication(uint8_t)
{
  return false;
}

bool TApplicationCommuneVarnholt::DemanderUsageExclusif(bool AExclusif, int32_t AParametre, bool ASansConfirmation)
{
  return ChangerUsageExclusif(AExclusif, 0, true, AParametre, ASansConfirmation);
}

bool TApplicationCommuneVarnholt::ChangerUsageExclusif(bool, int32_t, bool, int32_t, bool)
{
  return true;
}

} // namespace kol
