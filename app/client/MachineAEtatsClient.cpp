#include "app/client/MachineAEtatsClient.h"
#include "app/client/InformationsConnexion.h"
#include "core/object/ApplicationVarnholt.h"
#include "core/object/Exception.h"
#include "core/object/Extensions.h"
#include "net/client/VhClient.h"
#include "net/files/TraceSimple.h"
#include "net/platform/ComposantRegistre.h"
#include "platform/paths/Chemins.h"
#include <QCoreApplication>
#include <QFileInfo>
#include <QScopeGuard>

namespace kol {

KOL_RS(MachineAEtatsClient_RS_DejaEnMarche, u"Machine à états déjà en marche !!");
KOL_RS(MachineAEtatsClient_RS_NonDemarree, u"Machine à états non démarrée !!");
KOL_RS(MachineAEtatsClient_RS_InformationsConnexionAbsentes, u"Informations de connexion absentes");

namespace {

// The program's name with ".MachineAEtats.Traces", in the traces folder.
QString FichierTrace()
{
  QString programme = QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName();
  if (programme.isEmpty()) programme = QStringLiteral("Kolvane");
  return platform::VersCheminDonnees(platform::RepertoireTraces() + QLatin1Char('/') + programme +
                                     QStringLiteral(".MachineAEtats.Traces"));
}

int32_t NiveauTrace()
{
  ComposantRegistre::TRegistre registre;
  registre.Racine = QStringLiteral("Software\\Varnholt\\Traces");
  return registre.LireEntierMachine(QStringLiteral("EtatsClient"), 0);
}

QString NomEtat(const TEtatConnexionClient* aEtat)
{
  return aEtat ? aEtat->ClassName() : QString();
}

} // namespace

TMachineAEtatsClientVarnholt& TEtatConnexionClientVarnholt::MachineVarnholt() const
{
  return static_cast<TMachineAEtatsClientVarnholt&>(Machine());
}

// ---- TMachineAEtatsClient ----

TMachineAEtatsClient::TMachineAEtatsClient(bool aLiberationAutomatique)
    : TObjetInterfacable(aLiberationAutomatique),
      FTrace(std::make_unique<TTraceSimple>(QStringLiteral("TraceMachineAEtats"), true, 1, true, FichierTrace()))
{
  FTrace->Activer(NiveauTrace());
  FTrace->Tracer(QStringLiteral("Traces des changements d'état :"), 1);
}

TMachineAEtatsClient::~TMachineAEtatsClient() = default;

void TMachineAEtatsClient::InitialiserEtats()
{
  if (FEtatsCrees) return;
  CreerEtats();
  FEtatsCrees = true;
}

void TMachineAEtatsClient::Demarrer(TEtatConnexionClient* aPremier)
{
  if (FEnMarche) throw Exception(MachineAEtatsClient_RS_DejaEnMarche);
  InitialiserEtats();
  FEtatCourant = nullptr;
  EmpilerEtat(aPremier);
  FEnMarche = true;
  FEnPause = false;
  FTrace->FormatterEtTracer(QStringLiteral("Démarrage de la machine à états sur l'état \"%s\""), {NomEtat(aPremier)},
                            1);
}

void TMachineAEtatsClient::Suspendre()
{
  if (!FEnMarche) throw Exception(MachineAEtatsClient_RS_NonDemarree);
  FEnPause = true;
}

void TMachineAEtatsClient::Reprendre()
{
  if (!FEnMarche) throw Exception(MachineAEtatsClient_RS_NonDemarree);
  FEnPause = false;
}

void TMachineAEtatsClient::Arreter()
{
  if (!FEnMarche) return;
  if (FEtatCourant) FEtatCourant->SurDepart(nullptr);
  FEnMarche = false;
}

QString TMachineAEtatsClient::TextePile() const
{
  QString texte = QStringLiteral("[");
  for (const TEtatConnexionClient* etat : FPile) texte += etat->ClassName() + QStringLiteral(", ");
  return texte + QLatin1Char(']');
}

void TMachineAEtatsClient::EmpilerEtat(TEtatConnexionClient* aEtat)
{
  if (!aEtat) return;
  if (!FPile.empty() && FPile.back() == aEtat) return;
  FPile.push_back(aEtat);
  FTrace->FormatterEtTracer(QStringLiteral("Ajout d'un nouvel état (%s). Pile : %s"), {aEtat->ClassName(), TextePile()},
                            1);
}

bool TMachineAEtatsClient::Transiter()
{
  if (!FEnMarche || FEnPause || FPile.empty()) return false;
  TEtatConnexionClient* nouveau = FPile.front();
  FPile.pop_front();
  TEtatConnexionClient* ancien = std::exchange(FEtatCourant, nouveau);
  // A state that fails to leave or to arrive does not hold the machine back: the transition is made.
  if (ancien) {
    try {
      ancien->SurDepart(nouveau);
    } catch (...) {}
  }
  FTrace->FormatterEtTracer(QStringLiteral("Transition de l'état \"%s\" à l'état \"%s\""),
                            {NomEtat(ancien), NomEtat(nouveau)}, 1);
  try {
    nouveau->SurArrivee(ancien);
  } catch (...) {}
  return true;
}

void TMachineAEtatsClient::Traiter(bool& aFini)
{
  if (!FEnMarche || FEnPause) return;
  if (Transiter())
    aFini = false;
  else if (FEtatCourant)
    FEtatCourant->SurIdle(aFini);
}

TEtatConnexionClient* TMachineAEtatsClient::EtatDeClasse(TClasse aClasse) const
{
  for (const auto& etat : FEtats)
    if (etat->InheritsFrom(aClasse)) return etat.get();
  return nullptr;
}

// ---- TMachineAEtatsClientVarnholt ----

void TMachineAEtatsClientVarnholt::Demarrer(const IPtr<IGestionClient>& aGestionClient)
{
  if (EnMarche()) throw Exception(MachineAEtatsClient_RS_DejaEnMarche);
  FGestionClient = aGestionClient;
  InitialiserEtats();
  TMachineAEtatsClient::Demarrer(EtatDeClasse(TEtatRechercheDeServeursSuspendue::Classe()));
}

void TMachineAEtatsClientVarnholt::Arreter()
{
  FGestionClient.reset();
  TMachineAEtatsClient::Arreter();
}

IPtr<IInformationsConnexion> TMachineAEtatsClientVarnholt::InformationsConnexion()
{
  IPtr<IInformationsConnexion> info = GetExtensionDe<IInformationsConnexion>();
  if (!info) throw Exception(MachineAEtatsClient_RS_InformationsConnexionAbsentes);
  return info;
}

TVhClientDonnees* TMachineAEtatsClientVarnholt::ClientDonnees() const
{
  return FGestionClient ? FGestionClient->ClientDonnees() : nullptr;
}

TVhClientDonnees& TMachineAEtatsClientVarnholt::ClientDemarre() const
{
  TVhClientDonnees* client = ClientDonnees();
  if (!client) throw Exception(MachineAEtatsClient_RS_NonDemarree);
  return *client;
}

TEtatConnexionClientVarnholt* TMachineAEtatsClientVarnholt::EtatCourantVarnholt() const
{
  return dynamic_cast<TEtatConnexionClientVarnholt*>(EtatCourant());
}

template <class F>
bool TMachineAEtatsClientVarnholt::Autorise(F aGarde) const
{
  TEtatConnexionClientVarnholt* etat = EtatCourantVarnholt();
  return etat && (etat->*aGarde)();
}

void TMachineAEtatsClientVarnholt::PasserEtat(TClasse aClasse)
{
  EmpilerEtat(EtatDeClasse(aClasse));
}

bool TMachineAEtatsClientVarnholt::LancerRechercheServeurs()
{
  TVhClientDonnees* client = ClientDonnees();
  if (!client) return false;
  client->Desactiver(uint8_t(TypeModeDeconnexionApplicatif::MDA_Silencieux), 0, false);
  bool active = false;
  switch (client->ModeSocket()) {
  case 0: active = client->Activer(TVhClientServeur::TransportUdp); break;
  case 1: active = client->Activer(TVhClientServeur::TransportTcp); break;
  default: break;
  }
  if (active) PasserEnRechercheDeServeurs();
  return active;
}

bool TMachineAEtatsClientVarnholt::RecupererBaseUtilisateurs()
{
  TVhClientDonnees& client = ClientDemarre();
  TApplicationVarnholt* application = InstanceApplicationAssignee() ? GetInstanceApplication() : nullptr;
  if (!application) return client.RecupererBaseUtilisateurs();
  // The idle work must not run inside the synchronous exchange.
  const bool actifs = application->ServicesAuReposActifs();
  application->SetServicesAuReposActifs(false);
  auto retablir = qScopeGuard([&] { application->SetServicesAuReposActifs(actifs); });
  return client.RecupererBaseUtilisateurs();
}

bool TMachineAEtatsClientVarnholt::RechercherServeurs()
{
  if (ConnexionDirecte()) return SeConnecter();
  if (!Autorise(&TEtatConnexionClientVarnholt::OnPeutRechercherServeurs)) return false;
  ActionRechercherServeurs();
  return true;
}

void TMachineAEtatsClientVarnholt::PasserEnRechercheDeServeurs()
{
  PasserEtat(TEtatEnRechercheDeServeurs::Classe());
}

bool TMachineAEtatsClientVarnholt::SuspendreRechercheServeurs()
{
  if (!Autorise(&TEtatConnexionClientVarnholt::OnPeutSuspendreRechercheServeurs)) return false;
  ActionSuspendreRechercheServeurs();
  return true;
}

void TMachineAEtatsClientVarnholt::PasserEnRechercheSuspendue()
{
  PasserEtat(TEtatRechercheDeServeursSuspendue::Classe());
}

bool TMachineAEtatsClientVarnholt::SeConnecter()
{
  if (!Autorise(&TEtatConnexionClientVarnholt::OnPeutSeConnecter)) return false;
  ActionSeConnecter();
  return true;
}

void TMachineAEtatsClientVarnholt::PasserConnecte()
{
  PasserEtat(TEtatConnecte::Classe());
}

bool TMachineAEtatsClientVarnholt::SeDeconnecter()
{
  if (!Autorise(&TEtatConnexionClientVarnholt::OnPeutSeDeconnecter)) return false;
  ActionSeDeconnecter();
  return true;
}

void TMachineAEtatsClientVarnholt::PasserDeconnecte()
{
  PasserEtat(TEtatDeconnecte::Classe());
}

bool TMachineAEtatsClientVarnholt::SeLoguer(TypeStatutConnection aStatut)
{
  if (!Autorise(&TEtatConnexionClientVarnholt::OnPeutSeLoguer)) return false;
  ActionSeLoguer(aStatut);
  return true;
}

void TMachineAEtatsClientVarnholt::PasserLogue()
{
  PasserEtat(TEtatLogue::Classe());
}

bool TMachineAEtatsClientVarnholt::SeDeloguer()
{
  if (!Autorise(&TEtatConnexionClientVarnholt::OnPeutSeDeloguer)) return false;
  ActionSeDeloguer();
  return true;
}

void TMachineAEtatsClientVarnholt::PasserDelogue()
{
  PasserEtat(TEtatDelogue::Classe());
}

void TMachineAEtatsClientVarnholt::PasserBaseChargee()
{
  PasserEtat(TEtatBaseChargee::Classe());
}

bool TMachineAEtatsClientVarnholt::Activer()
{
  if (!Autorise(&TEtatConnexionClientVarnholt::OnPeutActiver)) return false;
  ActionActiver();
  return true;
}

void TMachineAEtatsClientVarnholt::PasserActive()
{
  PasserEtat(TEtatActive::Classe());
}

bool TMachineAEtatsClientVarnholt::Desactiver()
{
  if (!Autorise(&TEtatConnexionClientVarnholt::OnPeutDesactiver)) return false;
  ActionDesactiver();
  return true;
}

void TMachineAEtatsClientVarnholt::PasserDesactive()
{
  PasserEtat(TEtatDesactive::Classe());
}

void TMachineAEtatsClientVarnholt::ActionSeConnecter()
{
  TVhClientDonnees& client = ClientDemarre();
  IPtr<IInformationsConnexion> info = InformationsConnexion();
  // The link checks the server's version itself when the server describes itself.
  client.ConnecterA(info->GetAdresseIP(), info->GetPortTCP());
  PasserEtat(TEtatEnCoursDeConnexion::Classe());
}

void TMachineAEtatsClientVarnholt::ActionSeDeconnecter()
{
  ClientDemarre().Desactiver(uint8_t(TypeModeDeconnexionApplicatif::MDA_Aucun), 0, false);
}

void TMachineAEtatsClientVarnholt::ActionSeLoguer(TypeStatutConnection aStatut)
{
  TVhClientDonnees& client = ClientDemarre();
  IPtr<IInformationsConnexion> info = InformationsConnexion();
  client.StatutDemande = aStatut;
  const TypeMotDePasseCrypte motDePasse = info->GetMotDePasse();
  const TypeLoginCrypte loginEtendu = info->GetLoginEtendu();
  const TypeMotDePasseCrypte motDePasseEtendu = info->GetMotDePasseEtendu();
  const TypeLoginCrypte login = info->GetLogin();
  const auto mode = TypeModeDeLogin(info->GetModeDeLogin());
  client.Identifier(client.IdentConnexion(), mode, login, motDePasse, loginEtendu, motDePasseEtendu);
}

} // namespace kol
