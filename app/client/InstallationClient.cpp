#include "app/client/InstallationClient.h"
#include "app/application/FenetresMessages.h"
#include "app/client/AutomatesTestConnexion.h"
#include "app/client/DeclarationFichiersInternet.h"
#include "app/client/FicheNetClient.h"
#include "app/client/GestionMessageALireClient.h"
#include "app/client/GestionReriRuzClient.h"
#include "app/client/InformationsConnexion.h"
#include "app/client/InstanciateursClient.h"
#include "app/client/MachineAEtatsKolvaneClient.h"
#include "app/client/OutilsBasesClient.h"
#include "app/client/ServicesAffichageClient.h"
#include "core/object/ApplicationVarnholt.h"
#include "core/object/Exception.h"
#include "core/object/Extensions.h"
#include "core/object/ListeNetBases.h"
#include "core/values/InformationApplication.h"
#include "net/base/UtilisateurConnecte.h"
#include "net/client/I_GestionBaseUtilisateurs.h"
#include "net/client/VhClient.h"
#include "net/platform/ObjRegistre.h"
#include "net/remote/InterlocuteurReseau.h"

namespace kol {

KOL_RS(InstallationClient_RS_FichierSkin, u"DividezEkin2011.skn");

namespace {

// The requests of the embedded HTML editor that the browser hands to the program.
const char16_t* const TraitementsNavigateur[] = {u"varnholt_action:DictionnaireVarnholt",
                                                 u"varnholt_action:mathml2xhtml", u"DocJoint"};

} // namespace

TInstallationClient::TInstallationClient(TParametresInstallationClient AParametres)
    : FParametres(std::move(AParametres))
{}

TInstallationClient::~TInstallationClient() = default;

void TInstallationClient::Noter(const QString& ATexte)
{
  if (FParametres.Journal) FParametres.Journal(ATexte);
}

void TInstallationClient::Enregistrer(const QString& ANom, std::initializer_list<TGUID> AIID, IInterface* AObjet)
{
  const IPtr<IInterface> garde(AObjet);
  TSingletonDictionnaireExtensions::AjouterExtension(AIID, AObjet);
  Noter(u'+' + ANom);
}

void TInstallationClient::Retirer(const QString& ANom, const TGUID& AIID)
{
  if (!TSingletonDictionnaireExtensions::GetExtension(AIID)) return;
  TSingletonDictionnaireExtensions::SupprimerExtension(AIID);
  Noter(u'-' + ANom);
}

// ---- the graphical level ----

void TInstallationClient::InitialiserServicesGraphiques()
{
  auto* skin = Nouveau<TGestionSkinClientGraphique>(ChargerChaineRessource(InstallationClient_RS_FichierSkin));
  skin->SelectionnerJeuCouleurs(1);
  Enregistrer(QStringLiteral("IGestionSkin"), {IGestionSkin::IID}, skin->AsIInterface());
  Enregistrer(QStringLiteral("IGestionMenuContextuelListe"), {IGestionMenuContextuelListe::IID},
              Nouveau<TGestionnaireMenuContextuelListe>()->AsIInterface());
  Enregistrer(QStringLiteral("IDefinitionImpression"), {IDefinitionImpression::IID, IDefinitionImpressionBri::IID},
              Nouveau<TDefinitionImpressionClient>()->AsIInterface());
}

void TInstallationClient::FinaliserServicesGraphiques()
{
  Retirer(QStringLiteral("IGestionMenuContextuelListe"), IGestionMenuContextuelListe::IID);
  Retirer(QStringLiteral("IDefinitionImpression"), IDefinitionImpression::IID);
  Retirer(QStringLiteral("IGestionSkin"), IGestionSkin::IID);
}

// ---- the client level ----

void TInstallationClient::InitialiserServices()
{
  // The common level made the interlocutors' manager; the road's data module makes its own with its link's.
  RetirerGestionnaireInterlocuteurs();
  FConnexion = std::make_unique<TServicesConnexionClient>(std::move(FParametres.Connexion));
  Noter(QStringLiteral("+connexion"));
  Enregistrer(QStringLiteral("IInstanciateurGestionnaireFichier"), {IInstanciateurGestionnaireFichier::IID},
              Nouveau<TInstanciateurGestionnaireFichierClients>()->AsIInterface());

  // Behind their closed gates: the command line opens nothing.
  TParametresAutomateTest automates;
  EnregistrerAutomatesTest(automates);

  Enregistrer(QStringLiteral("IGestionMessageALireClient"), {IGestionMessageALireClient::IID},
              Nouveau<TGestionMessageALireClient>(GetExtensionDe<IGestionUtilisateurConnecte>(),
                                                  GetExtensionDe<IGestionBaseUtilisateurs>())
                  ->AsIInterface());

  TAccesEtatReriRuz acces;
  acces.UtilisateurConnecte = [](uint8_t& AMode, uint32_t& AIdent) {
    if (IPtr<IGestionUtilisateurConnecte> u = GetExtensionDe<IGestionUtilisateurConnecte>()) {
      AMode = u->GetModeDeLogin();
      AIdent = u->GetIdentEffectif();
    }
  };
  Enregistrer(QStringLiteral("IGestionReriRuzClient"), {IGestionReriRuzClient::IID},
              Nouveau<TGestionReriRuzClientKV>(std::move(acces))->AsIInterface());
  Enregistrer(QStringLiteral("IInstanciateursObjetGraphiqueClient"), {IInstanciateursObjetGraphiqueClient::IID},
              Nouveau<TInstanciateursObjetGraphiqueClient>()->AsIInterface());
  for (const char16_t* url : TraitementsNavigateur)
    TVHSchemeHandler::AjouterTraitement({QString::fromUtf16(url), nullptr});
}

void TInstallationClient::InitialiserIHM()
{
  // The application's registry area and its count of remembered bases (10, or the stored one).
  if (InstanceApplicationAssignee()) InitialiserRegistre(GetInstanceApplication()->Version(), 10);
  TVhClientDonnees* lien = FConnexion->Fiche().ClientDonnees();
  Enregistrer(QStringLiteral("IInfosReriRuz"), {IInfosReriRuz::IID},
              Nouveau<TInfosReriRuzClient>(lien->GestionnaireEvenements, static_cast<ICommuniquantReseau*>(lien))
                  ->AsIInterface());
  FConnexion->Demarrer();
  Noter(QStringLiteral("démarrer"));
  if (InstanceApplicationAssignee())
    GetInstanceApplication()->GestionnaireIdleSupplementaire = TIdleEvent(this, &TInstallationClient::TraiterRepos);
  if (FParametres.Arguments.size() == 2) {
    FConnexion->Informations().SetAdresseIP(FParametres.Arguments.at(0));
    FConnexion->Informations().SetPortTCP(FParametres.Arguments.at(1));
  }
  VerifierFichiersNavigateur();
}

void TInstallationClient::TraiterRepos(TObject*, bool& ADone)
{
  if (!FConnexion) return;
  TMachineAEtatsKolvaneClient& machine = FConnexion->Machine();
  machine.Traiter(ADone);
  if (FParametres.ApresTraitement) FParametres.ApresTraitement();
  // A transition queued by the idle work, or by the watch, is made at the next pass, without waiting for an event.
  if (!machine.Pile().empty()) ADone = false;
}

void TInstallationClient::VerifierFichiersNavigateur()
{
  const QString fichier =
      FParametres.FichierDeclaration.isEmpty() ? FichierDeclarationProgramme() : FParametres.FichierDeclaration;
  const TDeclarationFichiersInternet declaration(fichier, QString(), QStringLiteral("Client"));
  if (!declaration.ExisteFichiersIncorrects()) return;
  QString message;
  declaration.GetMessageFichiersIncorrects(message);
  // The machine is not stepped while the message is shown.
  TApplicationVarnholt* application = InstanceApplicationAssignee() ? GetInstanceApplication() : nullptr;
  TIdleEvent repos;
  if (application) repos = std::exchange(application->GestionnaireIdleSupplementaire, TIdleEvent());
  AfficherFenetreMessage(message, QString(), IconeAvertissement);
  if (application) application->GestionnaireIdleSupplementaire = repos;
  if (!FParametres.Debogage) throw Exception(message);
}

void TInstallationClient::Finaliser()
{
  if (InstanceApplicationAssignee()) GetInstanceApplication()->GestionnaireIdleSupplementaire = TIdleEvent();
  if (FConnexion && FConnexion->Machine().EnMarche()) {
    FConnexion->Machine().Arreter();
    Noter(QStringLiteral("arrêter"));
  }
  // The bases go before the services they use.
  for (int32_t numero = 0; numero < 64; ++numero)
    if (listenetbases::EstNetBaseAssignee(numero)) listenetbases::LibererNetBase(numero);
  Retirer(QStringLiteral("IInstanciateursObjetGraphiqueClient"), IInstanciateursObjetGraphiqueClient::IID);
  Retirer(QStringLiteral("IInfosReriRuz"), IInfosReriRuz::IID);
  Retirer(QStringLiteral("IGestionReriRuzClient"), IGestionReriRuzClient::IID);
  for (const char16_t* url : TraitementsNavigateur) TVHSchemeHandler::RetirerTraitement(QString::fromUtf16(url));
  if (FConnexion) {
    FConnexion.reset();
    Noter(QStringLiteral("-connexion"));
  }
  Retirer(QStringLiteral("IInformationApplication"), IInformationApplication::IID);
  Retirer(QStringLiteral("IInstanciateurGestionnaireFichier"), IInstanciateurGestionnaireFichier::IID);
  Retirer(QStringLiteral("IGestionMessageALireClient"), IGestionMessageALireClient::IID);
  RetirerAutomatesTest();
}

bool TInstallationClient::EtatApplication(uint8_t AGenre)
{
  if (AGenre == 0) return true;
  if (!FConnexion) return false;
  TFicheNetClient& fiche = FConnexion->Fiche();
  TVhClientDonnees* lien = fiche.ClientDonnees();
  const bool exclusif = lien && lien->Tcp()->ModeExclusifServeurActif();
  IPtr<IGestionUtilisateurConnecte> utilisateur = GetExtensionDe<IGestionUtilisateurConnecte>();
  const bool consultation =
      !exclusif && utilisateur && utilisateur->GetGenreUtilisateur() == uint8_t(TypeStatutConnection::AutoriseConsult);
  const auto administrateur = [&] {
    return utilisateur && utilisateur->EstAdministrateur(FConnexion->Outils().IdentProfilServeurCourant()) &&
           fiche.ModeExclusifPossible() && !consultation;
  };
  switch (AGenre) {
  case 1: return exclusif;
  case 2: return consultation;
  case 3: return administrateur() && fiche.ModeExclusifPossible();
  case 4: return administrateur();
  default: return false;
  }
}

bool TInstallationClient::ChangerUsageExclusif(bool AExclusif, int32_t AValeur, bool ASansConfirmation)
{
  return FConnexion && FConnexion->Fiche().ChangerModeExclusif(!AExclusif, uint8_t(AValeur), ASansConfirmation);
}

} // namespace kol
