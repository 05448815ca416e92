#include "app/client/MachineAEtatsKolvaneClient.h"
#include "app/application/LigneDeCommande.h"
#include "app/client/AutomateClient.h"
#include "app/client/InformationsConnexion.h"
#include "app/client/InterfacesEtatsClient.h"
#include "app/client/MessagesUtilisateurs.h"
#include "core/object/ApplicationVarnholt.h"
#include "core/object/Extensions.h"
#include "core/object/ListeNetBases.h"
#include "core/values/InformationApplication.h"
#include "net/base/GestionCacheNetBase.h"
#include "net/base/NetBase.h"
#include "net/base/UtilisateurConnecte.h"
#include "net/client/VhClient.h"
#include "net/transfert/GenreBaseDemandee.h"
#include <QCoreApplication>
#include <QScopeGuard>

namespace kol {

namespace {

const QString EntreeInfosDynamiques = QStringLiteral("CmdParamsInfosDynamiques");

TMachineAEtatsKolvaneClient& MachineKolvane(TMachineAEtatsClient& aMachine)
{
  return static_cast<TMachineAEtatsKolvaneClient&>(aMachine);
}

IPtr<IModuleDonneesClient> ModuleDonnees(const TMachineAEtatsClientVarnholt& aMachine)
{
  return Supports<IModuleDonneesClient>(aMachine.GestionClient());
}

void ArreterControleurActivite()
{
  if (IPtr<IControleurActiviteUtilisateur> controleur = GetExtensionDe<IControleurActiviteUtilisateur>())
    controleur->Arreter();
}

// The windows of the server choice: the main window hidden, the server-choice screen shown, the login dialog hidden.
void MontrerChoixServeur()
{
  if (IPtr<IEcransConnexion> ecrans = GetExtensionDe<IEcransConnexion>()) {
    ecrans->RestaurerApplication();
    ecrans->AfficherEcranPrincipal(false);
    ecrans->AfficherEcranClient(true);
    ecrans->AfficherIdentification(false);
  }
}

// False while a secondary window or an in-place entry is left: the next idle call tries again. Once nothing is
// left, the base on screen is closed.
bool FenetresFermees(TypeFenetreReference aReference)
{
  if (IPtr<IEcransConnexion> ecrans = GetExtensionDe<IEcransConnexion>()) {
    if (ecrans->DemanderFinSaisieEnCours(true)) {
      ecrans->FermerFenetresSecondaires(aReference);
      return false;
    }
    if (ecrans->FermerFenetresSecondaires(aReference)) return false;
  }
  if (IPtr<IGestionnaireFichierClient> fichier = GetExtensionDe<IGestionnaireFichierClient>())
    fichier->FermerBaseDansInterface();
  return true;
}

// The idle work of the states that lead back to the search for servers: the pending error once the windows are
// closed, then the search.
void RetournerALaRecherche(TMachineAEtatsClientVarnholt& aMachine)
{
  if (!FenetresFermees(TypeFenetreReference::EcranClient)) return;
  if (const IPtr<IGestionClient>& gestion = aMachine.GestionClient()) gestion->AfficherErreurEnAttente();
  aMachine.RechercherServeurs();
}

} // namespace

// ---- states ----

void TEtatKolvaneClientEnRechercheDeServeurs::SurArrivee(TEtatConnexionClient*)
{
  if (IPtr<IAutomateClient> automate = GetExtensionDe<IAutomateClient>())
    if (automate->EssaiConnexion()) return;
  IPtr<IGestionInfosDynamiques> infos = GetExtensionDe<IGestionInfosDynamiques>();
  if (!infos) return;
  infos->AfficherInfos(infos->ModeAffichage() == 2 ? std::vector<uint8_t>{3} : std::vector<uint8_t>{1, 3}, false);
  infos->ConstruireMenusDynamiques(EntreeInfosDynamiques, false, true);
  if (IPtr<IEcransConnexion> ecrans = GetExtensionDe<IEcransConnexion>())
    if (ecrans->NombreSousEntreesMenuEcranClient(EntreeInfosDynamiques) > 0)
      ecrans->AfficherMenuEcranClient(QStringLiteral("Assistance"), true);
}

void TEtatKolvaneClientRechercheDeServeursSuspendue::SurArrivee(TEtatConnexionClient* aPrecedent)
{
  MontrerChoixServeur();
  // The set-up has already written the address and port into the connection information.
  if (!aPrecedent && TCmdLine::ParamCount() == 2) MachineVarnholt().SeConnecter();
}

void TEtatKolvaneClientRechercheDeServeursSuspendue::SurIdle(bool&)
{
  RetournerALaRecherche(MachineVarnholt());
}

void TEtatKolvaneClientConnecte::SurArrivee(TEtatConnexionClient*)
{
  auto arreter = qScopeGuard([] { ArreterControleurActivite(); });
  TMachineAEtatsClientVarnholt& machine = MachineVarnholt();
  if (!machine.RecupererBaseUtilisateurs()) return;
  if (IPtr<IAutomateClient> automate = GetExtensionDe<IAutomateClient>())
    if (automate->EssaiLogin()) return;
  if (IPtr<IOutilsBasesClient> outils = GetExtensionDe<IOutilsBasesClient>())
    if (TVhClientDonnees* client = machine.ClientDonnees())
      outils->DefinirProfilServeurCourant(client->NumeroProfilServeur());
  if (IPtr<IEcransConnexion> ecrans = GetExtensionDe<IEcransConnexion>()) {
    ecrans->AfficherEcranPrincipal(true);
    ecrans->ActiverEcranPrincipal(false);
    ecrans->AfficherEcranClient(false);
    ecrans->ActiverIdentification(true);
    ecrans->AfficherIdentification(true);
    ecrans->ActiverValiderIdentification(true);
  }
}

void TEtatKolvaneClientDeconnecte::SurArrivee(TEtatConnexionClient*)
{
  MontrerChoixServeur();
  ArreterControleurActivite();
}

void TEtatKolvaneClientDeconnecte::SurIdle(bool&)
{
  RetournerALaRecherche(MachineVarnholt());
}

void TEtatKolvaneClientLogue::SurArrivee(TEtatConnexionClient*)
{
  TMachineAEtatsKolvaneClient& machine = MachineKolvane(Machine());
  if (IPtr<IEcransConnexion> ecrans = GetExtensionDe<IEcransConnexion>()) {
    ecrans->AfficherEcranPrincipal(true);
    ecrans->ActiverEcranPrincipal(false);
    ecrans->AfficherEcranClient(false);
    ecrans->AfficherIdentification(false);
  }
  machine.VerifierMiseAJourClient();
  if (IPtr<IGestionnaireFichierClient> fichier = GetExtensionDe<IGestionnaireFichierClient>())
    fichier->FermerBaseDansInterface();

  IPtr<IInformationsConnexion> info = GetExtensionDe<IInformationsConnexion>();
  const uint8_t genre = info ? info->GetGenreBaseDemandee() : 0;
  const QString baseDemandee = info ? info->GetBaseDemandee() : QString();
  IPtr<IOutilsBasesClient> outils = GetExtensionDe<IOutilsBasesClient>();
  const int32_t numero = GetNumeroBaseCourante();
  // The instanciator lives as long as the loading.
  IPtr<IInstanciateurBase> instanciateur;
  IPtr<ITelechargeurNetBase> telechargeur;
  TObject* netBase = nullptr;
  switch (TypeGenreBaseDemandee(genre)) {
  case TypeGenreBaseDemandee::GBD_BasePubliee: {
    netBase = ListeNetBases()->GetNetBase(numero);
    if (outils) {
      uint8_t mode = 0;
      if (IPtr<IGestionUtilisateurConnecte> utilisateur = GetExtensionDe<IGestionUtilisateurConnecte>())
        mode = utilisateur->GetModeDeLogin();
      telechargeur = outils->CreerTelechargeurServeurPublie(GetExtensionDe<IGestionCacheNetBase>(),
                                                            outils->NomsTablesAPart(mode), baseDemandee);
    }
    break;
  }
  case TypeGenreBaseDemandee::GBD_BaseAnneePrecedente:
    if (IPtr<IGestionBasesAnneesPrecedentesClient> precedentes =
            GetExtensionDe<IGestionBasesAnneesPrecedentesClient>()) {
      precedentes->CreerTelechargeur(baseDemandee, 0, instanciateur, telechargeur);
      netBase = ListeNetBases()->GetNetBase(numero, instanciateur.get());
    }
    break;
  case TypeGenreBaseDemandee::GBD_BaseArchive:
  case TypeGenreBaseDemandee::GBD_BaseSauvegarde:
    if (outils) {
      instanciateur = outils->CreerInstanciateurBaseClient(genre);
      netBase = ListeNetBases()->GetNetBase(numero, instanciateur.get());
      if (auto* nb = dynamic_cast<TNetBase*>(netBase)) nb->ActiverEtat(12);
      telechargeur = outils->CreerTelechargeurArchive(baseDemandee, genre);
    }
    break;
  default: break;
  }

  auto* base = dynamic_cast<TNetBase*>(netBase);
  if (IPtr<IModuleDonneesClient> module = ModuleDonnees(machine)) module->ChargerBase(base, telechargeur, genre);
  if (base && genre == uint8_t(TypeGenreBaseDemandee::GBD_BaseAnneePrecedente)) base->SetNomAffichage(baseDemandee);
  ArreterControleurActivite();
}

void TEtatKolvaneClientDelogue::SurArrivee(TEtatConnexionClient*)
{
  ArreterControleurActivite();
}

void TEtatKolvaneClientDelogue::SurIdle(bool&)
{
  if (!FenetresFermees(TypeFenetreReference::EcranPrincipal)) return;
  if (IPtr<IModuleDonneesClient> module = ModuleDonnees(MachineVarnholt()))
    module->AfficherMessageDeconnexionEnAttente();
  MachineVarnholt().PasserConnecte();
}

void TEtatKolvaneClientBaseChargee::SurArrivee(TEtatConnexionClient*)
{
  if (IPtr<IEcransConnexion> ecrans = GetExtensionDe<IEcransConnexion>()) {
    ecrans->AfficherEcranPrincipal(true);
    ecrans->ActiverEcranPrincipal(true);
    ecrans->AfficherEcranClient(false);
    ecrans->AfficherIdentification(false);
  }
  if (IPtr<IAutomateClient> automate = GetExtensionDe<IAutomateClient>()) automate->BaseChargee();
  if (IPtr<IControleurActiviteUtilisateur> controleur = GetExtensionDe<IControleurActiviteUtilisateur>())
    controleur->Demarrer();
}

void TEtatKolvaneClientBaseChargee::SurIdle(bool&)
{
  if (IPtr<IAutomateClient> automate = GetExtensionDe<IAutomateClient>()) automate->TraiterBaseChargee();
  EmpilerNumeroBaseCourante();
  auto restaurer = qScopeGuard([] { DepilerNumeroBaseCourante(); });
  SetNumeroBaseCourante(0);
  IPtr<IEcransConnexion> ecrans = GetExtensionDe<IEcransConnexion>();
  if (!ecrans || !ecrans->EcranPrincipalActif() || ecrans->CompositionCouranteConstruite()) return;
  ecrans->RafraichirEcranPrincipal();
  if (IPtr<IAvertissementsImport> avertissements = GetExtensionDe<IAvertissementsImport>())
    avertissements->AfficherAvertissementsDernierImport();
}

// ---- machine ----

TMachineAEtatsKolvaneClient::TMachineAEtatsKolvaneClient(bool aLiberationAutomatique)
    : TMachineAEtatsClientBrivel(aLiberationAutomatique)
{
  InitialiserEtats();
}

void TMachineAEtatsKolvaneClient::CreerEtats()
{
  AjouterEtat(std::make_unique<TEtatKolvaneClientEnRechercheDeServeurs>(*this));
  AjouterEtat(std::make_unique<TEtatKolvaneClientRechercheDeServeursSuspendue>(*this));
  AjouterEtat(std::make_unique<TEtatKolvaneClientEnCoursDeConnexion>(*this));
  AjouterEtat(std::make_unique<TEtatKolvaneClientConnecte>(*this));
  AjouterEtat(std::make_unique<TEtatKolvaneClientDeconnecte>(*this));
  AjouterEtat(std::make_unique<TEtatKolvaneClientLogue>(*this));
  AjouterEtat(std::make_unique<TEtatKolvaneClientDelogue>(*this));
  AjouterEtat(std::make_unique<TEtatKolvaneClientBaseChargee>(*this));
}

void TMachineAEtatsKolvaneClient::ActionSeDeloguer()
{
  if (IPtr<IModuleDonneesClient> module = ModuleDonnees(*this)) module->Deloguer();
}

void TMachineAEtatsKolvaneClient::DeloguerPourInactivite()
{
  if (IPtr<IModuleDonneesClient> module = ModuleDonnees(*this)) module->DefinirMessageInactivite();
  SeDeloguer();
}

bool TMachineAEtatsKolvaneClient::ProgrammeSurDisqueDistant()
{
  return InstanceApplicationAssignee() && GetInstanceApplication()->EstSurDisqueDistant();
}

void TMachineAEtatsKolvaneClient::VerifierMiseAJourClient()
{
  IPtr<IInformationApplication> information = GetInformationApplication();
  TVhClientDonnees* client = ClientDonnees();
  if (!information || !client) return;
  TypeVersion programme;
  information->GetVersion(programme);
  const TypeVersion serveur = client->VersionServeur();
  if (!(programme < serveur) || !ProgrammeSurDisqueDistant()) return;
  IPtr<IServiceMessagesUtilisateurs> messages = GetServiceMessagesUtilisateurs();
  if (!messages) return;
  QString nom;
  information->GetNomApplication(nom);
  messages->PosterMessage(QStringLiteral("APPLICATIF"),
                          Possede<TMessageUtilisateur>(new TMessageMiseAJourClientSurDisqueDistant(
                              nom, QCoreApplication::applicationDirPath() + QLatin1Char('/'),
                              serveur.EnChaine(QStringLiteral("."), 1), programme.EnChaine(QStringLiteral("."), 1))));
}

void TMachineAEtatsKolvaneClient::InformationsIdentification(uint8_t& aModeAcces, QString& aIdentifiantBase,
                                                             TArrayInfosBaseAnneePrecedente& aBasesAnneesPrecedentes)
{
  aModeAcces = 0;
  aIdentifiantBase.clear();
  aBasesAnneesPrecedentes.clear();
  if (GestionClient()) aModeAcces = GestionClient()->GetModeAcces();
  if (IPtr<IModuleDonneesClient> module = ModuleDonnees(*this)) aIdentifiantBase = module->IdentifiantBase();
  if (IPtr<IGestionBasesAnneesPrecedentesClient> precedentes = GetExtensionDe<IGestionBasesAnneesPrecedentesClient>())
    precedentes->ListeBasesAnneesPrecedentes(aBasesAnneesPrecedentes);
}

bool TMachineAEtatsKolvaneClient::Identifier(const QString& aLogin, const QString& aMotDePasse,
                                             const QString& aLoginPersonne, const QString& aMotDePassePersonne,
                                             uint8_t aGenreBase, const QString& aIdentifiantBase, uint8_t,
                                             uint8_t aModeAcces, TypeStatutConnection aStatut)
{
  IPtr<IInformationsConnexion> info = InformationsConnexion();
  info->SetModeDeLogin(aModeAcces);
  info->SetLogin(EcrireLoginCrypte(aLogin));
  info->SetMotDePasse(EcrireMotDePasseCrypte(aMotDePasse));
  info->SetLoginEtendu(EcrireLoginCrypte(aLoginPersonne));
  info->SetMotDePasseEtendu(EcrireMotDePasseCrypte(aMotDePassePersonne));
  info->SetGenreBaseDemandee(aGenreBase);
  info->SetBaseDemandee(aIdentifiantBase);
  if (TVhClientDonnees* client = ClientDonnees()) client->StatutDemande = aStatut;
  if (GestionClient()) GestionClient()->SetModeAcces(aModeAcces);
  SeLoguer(aStatut);
  return true;
}

void TMachineAEtatsKolvaneClient::AnnulerIdentification()
{
  SeDeconnecter();
}

} // namespace kol
