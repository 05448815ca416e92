#include "app/client/FicheNetClient.h"
#include "app/application/ApplicationCommuneVarnholt.h"
#include "app/client/KolNetBaseClient.h"
#include "app/client/ProfesseurCourant.h"
#include "core/object/ApplicationVarnholt.h"
#include "core/object/Extensions.h"
#include "core/object/Format.h"
#include "core/object/ListeNetBases.h"
#include "core/object/Sources.h"
#include "core/values/InformationApplication.h"
#include "net/base/NetBase.h"
#include "net/client/ModuleConnexionClient.h"
#include "net/client/UtilisateurConnecte.h"
#include "net/files/Progression.h"
#include "net/files/TraceSimple.h"
#include "net/transport/MessagesAvecDelai.h"
#include <QFileInfo>
#include <QIODevice>
#include <QScopeGuard>
#include <QTimer>
#include <algorithm>
#include <cmath>
#include <utility>

namespace kol {

KOL_RS(FicheNetClient_RS_ConnexionEnCours, u"Connexion en cours ...");
KOL_RS(FicheNetClient_RS_TraitementServeur, u"Traitement sur le serveur en cours ...");
KOL_RS(FicheNetClient_RS_ConnexionImpossible, u"Connexion impossible");
KOL_RS(FicheNetClient_RS_ServeurIncompatible_S, u"Le serveur choisi n'est pas compatible avec un client %s.");
KOL_RS(FicheNetClient_RS_ServeurIntrouvable_D,
       u"Le serveur est introuvable (erreur n° %d).\r\nVérifiez :\r\n- les paramètres de connexion\r\n- l'état du "
       u"serveur\r\n- la configuration du  réseau");
KOL_RS(FicheNetClient_RS_AdresseInconnue_D,
       u"Adresse de connexion inconnue (erreur n° %d).\r\nVérifiez :\r\n- les paramètres saisis.");
KOL_RS(FicheNetClient_RS_ErreurReseau, u"Erreur réseau");
KOL_RS(FicheNetClient_RS_ConnexionInterrompue, u"Connexion interrompue");
KOL_RS(FicheNetClient_RS_ServeurInaccessible_D,
       u"Le serveur n'est plus accessible (erreur n° %d).\r\nVérifiez :\r\n- le fonctionnement du réseau\r\n- le "
       u"fonctionnement du serveur");
KOL_RS(FicheNetClient_RS_SuperviseurDejaConnecte, u"Le superviseur est déjà connecté sur un autre poste.");
KOL_RS(FicheNetClient_RS_AccesBaseImpossible, u"Accès à la base impossible !");
KOL_RS(FicheNetClient_RS_IdentifiantIncorrect, u"Votre identifiant ou votre mot de passe est incorrect.");
KOL_RS(FicheNetClient_RS_Recommencer, u"Veuillez recommencer.");
KOL_RS(FicheNetClient_RS_InternetInterdit, u"Vous n'êtes pas autorisé à vous connecter en modification par Internet !");
KOL_RS(FicheNetClient_RS_ModeRefuse, u"Vous n'avez pas l'autorisation de vous connecter dans ce mode ! ");
KOL_RS(FicheNetClient_RS_InterrompueParAdministrateur,
       u"Votre connexion a été interrompue par l'administrateur système");
KOL_RS(FicheNetClient_RS_AccesInterdit, u"Accès à la base interdit !");
KOL_RS(FicheNetClient_RS_AdresseIpInterdite,
       u"La connexion à la base n'est pas autorisée à partir de ce poste. Son adresse IP est interdite.");
KOL_RS(FicheNetClient_RS_ClientInterdit_S, u"Vous n'êtes pas autorisé à lancer %s depuis cette machine.");
KOL_RS(FicheNetClient_RS_NomClient, u"KOLVANE Client");
KOL_RS(FicheNetClient_RS_AccesSuspendu, u"Accès à la base suspendu !");
KOL_RS(FicheNetClient_RS_TropDIdentifications,
       u"Vous avez dépassé le nombre de mauvaises identifications autorisées. Votre accès à la base est "
       u"momentanément suspendu.");
KOL_RS(FicheNetClient_RS_Patienter, u"Veuillez patienter avant de vous reconnecter.");
KOL_RS(FicheNetClient_RS_VersionsIncompatiblesTitre, u"Versions du client et du serveur incompatibles :");
KOL_RS(FicheNetClient_RS_VersionClient, u"Version du client :");
KOL_RS(FicheNetClient_RS_VersionServeur, u"Version du serveur :");
KOL_RS(FicheNetClient_RS_InactiviteTexte, u"Vous avez été déconnecté suite à une inactivité prolongée.");
KOL_RS(FicheNetClient_RS_InactiviteTitre, u"Déconnexion automatique");
KOL_RS(FicheNetClient_RS_UsageExclusif, u"USAGE EXCLUSIF");
KOL_RS(FicheNetClient_RS_QuitterExclusif,
       u"Vous voulez quitter le mode usage exclusif et des modifications de la base n'ont pas été enregistrées.");
KOL_RS(FicheNetClient_RS_EnregistrerModifications, u"Voulez-vous enregistrer ces modifications ?");
KOL_RS(FicheNetClient_RS_PasserExclusif,
       u"Vous allez passer en mode usage exclusif : tous les utilisateurs connectés en modification seront mis en "
       u"consultation");
KOL_RS(FicheNetClient_RS_EspacesIndisponibles,
       u"et les Espaces publiés par KOLVANE.net seront momentanément indisponibles");
KOL_RS(FicheNetClient_RS_ConfirmerExclusif, u"Confirmez-vous le passage en mode exclusif ?");
KOL_RS(FicheNetClient_RS_ExclusifNecessaire, u"Cette action nécessite de passer en mode exclusif.");
KOL_RS(FicheNetClient_RS_ExclusifIndisponible,
       u"Ce mode étant momentanément indisponible, veuillez patienter quelques minutes ...");
KOL_RS(FicheNetClient_RS_VeuillezPatienter, u"Veuillez patienter ...");
KOL_RS(FicheNetClient_RS_ExclusifAccorde, u"Vous êtes en mode à usage exclusif !");
KOL_RS(FicheNetClient_RS_ExclusifRefuse,
       u"Impossible de passer en mode exclusif pour l'instant. Veuillez réitérer votre demande un peu plus tard.");
KOL_RS(FicheNetClient_RS_ConsultationTemporaire,
       u"Des opérations doivent être effectuées sur la base de données. Vous êtes temporairement mis en mode "
       u"consultation.");
KOL_RS(FicheNetClient_RS_AdministrateurTermine,
       u"L'administrateur a terminé ses opérations sur la base. Cette dernière va être mise à jour et vous allez "
       u"retrouver vos droits.");
KOL_RS(FicheNetClient_RS_LectureBase, u"Lecture de la base...");
KOL_RS(FicheNetClient_RS_VersionsBaseIncompatibles,
       u"Les versions du serveur et du client sont incompatibles : veuillez vérifier vos installations.");
KOL_RS(FicheNetClient_RS_ErreurChargement, u"Erreur lors du chargement de la base");
KOL_RS(FicheNetClient_RS_ChargementImpossible, u"Impossible de charger la base");
KOL_RS(FicheNetClient_RS_ControleFichiers, u"Contrôle des fichiers");

namespace {

const QString TraceME = QStringLiteral("DebugME");
constexpr uint32_t DelaiMessage = 5000;
constexpr uint8_t ProcessClient = uint8_t(TypeGenreProcess::GP_Client);
bool GChargementBase = false;

QString R(const TChaineRessource& r)
{
  return ChargerChaineRessource(r);
}

QString VraiFaux(bool v)
{
  return v ? QStringLiteral("VRAI") : QStringLiteral("FAUX");
}

// A box shown for a while, that goes away by itself.
void AfficherPendant(const QString& aTitre, const QString& aTexte)
{
  AfficherMessageTemporise(aTexte, aTitre, DelaiMessage, TGenreBoiteMessage::gbmInformation,
                           BoutonsMessage({bmValider}));
}

bool LanceCommeService()
{
  if (!InstanceApplicationAssignee()) return false;
  auto* application = dynamic_cast<TApplicationCommuneVarnholt*>(GetInstanceApplication());
  return application && application->EstLanceCommeService();
}

// The idle services stay off while a box is up, and come back as they were.
auto SuspendreServicesAuRepos()
{
  TApplicationVarnholt* application = InstanceApplicationAssignee() ? GetInstanceApplication() : nullptr;
  const bool actifs = application && application->ServicesAuReposActifs();
  if (application) application->SetServicesAuReposActifs(false);
  return qScopeGuard([application, actifs] {
    if (application) application->SetServicesAuReposActifs(actifs);
  });
}

} // namespace

bool ChargementBaseEnCours()
{
  return GChargementBase;
}

TypeDecisionVersion DecisionVersion(const TypeVersion& aProgramme, const TypeVersion& aServeur, bool aSurDisqueDistant)
{
  const TypeVersion version = TypeVersion::CopierTronque(aProgramme, 4);
  const TypeVersion serveur = TypeVersion::CopierTronque(aServeur, 4);
  const TypeVersion trois = TypeVersion::CopierTronque(version, 3);
  const bool memesTrois = TypeVersion::CopierTronque(serveur, 3) == trois;
  if (trois <= serveur && serveur <= version) return TypeDecisionVersion::Acceptee;
  if (aSurDisqueDistant) return memesTrois ? TypeDecisionVersion::Acceptee : TypeDecisionVersion::Refusee;
  if (serveur >= version && TypeVersion::CopierTronque(serveur, 2) == TypeVersion::CopierTronque(version, 2))
    return memesTrois ? TypeDecisionVersion::AcceptableApresMiseAJour : TypeDecisionVersion::RefuseeApresMiseAJour;
  return memesTrois ? TypeDecisionVersion::Refusee : TypeDecisionVersion::Incompatible;
}

QString NomBaseSansSuffixe(const QString& aNom)
{
  if (QFileInfo(aNom).suffix().compare(QLatin1String("vkm"), Qt::CaseInsensitive) != 0) return aNom;
  const qsizetype p = aNom.lastIndexOf(QLatin1String(" - "));
  if (p <= 0) return aNom;
  return aNom.left(p) + QStringLiteral(".vkm");
}

// ---- creation ----

TFicheNetClient::TFicheNetClient(const TEmplacementsParametresClient& aEmplacements,
                                 IPtr<IEcransFicheNetClient> aEcrans, IPtr<IServicesFicheNetClient> aServices,
                                 TReglagesFicheNetClient aReglages)
    : TObjetInterfacable(false), FEmplacements(aEmplacements), FEcrans(std::move(aEcrans)),
      FServices(std::move(aServices)), FReglages(std::move(aReglages)), FTimerExclusif(std::make_unique<QTimer>())
{
  FTimerExclusif->setInterval(50);
  QObject::connect(FTimerExclusif.get(), &QTimer::timeout, [this] { TraiterChangementExclusif(); });
  CreerLien();
  FChangementExclusifEnAttente = false;
  FClientCfgAbsentAuDepart = !QFileInfo::exists(FEmplacements.FichierChargement());
  ChargerParametresConnexion();
  FMiseAJourEnCours = false;
  SurChangementModeExclusif = nullptr;
  AvantSortieModeExclusif = nullptr;
}

void TFicheNetClient::CreerLien()
{
  FModule = std::make_unique<TModuleConnexionClient>(
      [] { return GetNumeroBaseCourante() != 0; },
      [] {
        auto* base = dynamic_cast<TNetBase*>(listenetbases::NetBaseCourante());
        return base ? Supports<ISimulationNetBase>(base->AsIInterface()) : IPtr<ISimulationNetBase>();
      });
  TVhClientDonnees& c = FModule->Client();
  c.SetPortUdpServeur(TypeParametresLien::PortUdpDefaut);
  c.SetPortTcpServeur(TypeParametresLien::PortTcpDefaut);
  c.SetGenreApplication(TypeGenreProcess::GP_Client);
  c.SetNomApplication(QStringLiteral("KOLVANE"));
  c.SetKeepSocketTcpAlive(true);
  c.SetAdresseIpServeur(QStringLiteral("127.0.0.1"));
  c.ConnexionTcpAutomatique = false;

  c.SurActivationTcp = TCommunicationIp::TSurNotification(this, &TFicheNetClient::ActivationTcp);
  c.SurConnexionServeur = TCommunicationTcp::TSurConnexionSocket(this, &TFicheNetClient::ConnexionServeur);
  c.SurDesactivationTcp = TCommunicationIp::TSurNotification(this, &TFicheNetClient::DesactivationTcp);
  c.SurDeconnexionServeur = TCommunicationTcp::TSurConnexionSocket(this, &TFicheNetClient::DeconnexionServeur);
  c.SurReceptionHostServeur = TCommunicationIp::TSurReceptionHostServeur(this, &TFicheNetClient::HostServeurRecu);
  auto rafraichir = TVhClientServeur::TOnModificationBaseUtilisateurs::Fonction([this](uint8_t, uint32_t) {
    if (FEcrans) FEcrans->RafraichirAdministrationUtilisateurs();
  });
  c.SurChangementUtilisateurs = rafraichir;
  c.SurChangementGroupesUtilisateurs = rafraichir;
  c.SurChangementProfilsServeurs = rafraichir;
  c.SurChangementAffectationsUtilisateurs = rafraichir;
  c.OnRequeteProgressionAttenteReponse =
      TVhClient::TRequeteProgression(this, &TFicheNetClient::ProgressionAttenteReponse);
  c.SurErreurSocketTcp() = TCommunicationTcp::TSurErreurSocket(this, &TFicheNetClient::ErreurSocket);
  c.SurMauvaisFormatEchangeDonnees = TCommunicationIp::TSurMauvaisFormat(this, &TFicheNetClient::MauvaisFormat);
  c.OnVerifierVersionServeur = TVhClient::TVerifierVersion(this, &TFicheNetClient::VerifierVersionServeur);
  c.SurReponseLogin = TVhClient::TTraitementReponseLogin(this, &TFicheNetClient::ReponseLogin);
  c.DeconnexionApplicatif = TCommunicationTcp::TSurDeconnexionApplicatif(this, &TFicheNetClient::DeconnexionApplicatif);
  // The module's own handler starts and ends the base's simulation: it runs first.
  FChangementModeExclusifModule = c.SurChangementModeExclusif;
  c.SurChangementModeExclusif =
      TCommunicationTcp::TOnChangementModeExclusif(this, &TFicheNetClient::ModeExclusifChange);
  c.SurChangementVerrouModeExclusif =
      TCommunicationTcp::TOnChangementVerrouModeExclusif(this, &TFicheNetClient::VerrouModeExclusifChange);
  c.SurReponseDemandeModeExclusif =
      TVhClientDonnees::TOnReponseModeExclusif(this, &TFicheNetClient::ReponseDemandeModeExclusif);
  FDebutRequete = TNotifyEvent(this, &TFicheNetClient::DebutRequete);
  FFinRequete = TNotifyEvent(this, &TFicheNetClient::FinRequete);
  c.TraiterDebutRequete().Add(FDebutRequete);
  c.TraiterFinRequete().Add(FFinRequete);
}

TFicheNetClient::~TFicheNetClient()
{
  FTimerExclusif->stop();
  if (ParametresPoste || ClientCfgAbsent || FClientCfgAbsentAuDepart) SauverParametresConnexion();
  if (FProgression) FProgression->Fermer();
  FProgression.reset();
  TVhClientDonnees& c = FModule->Client();
  c.TraiterDebutRequete().Remove(FDebutRequete);
  c.TraiterFinRequete().Remove(FFinRequete);
  // Nothing the link reports while it closes reaches a half-destroyed module.
  c.SurActivationTcp = nullptr;
  c.SurConnexionServeur = nullptr;
  c.SurDesactivationTcp = nullptr;
  c.SurDeconnexionServeur = nullptr;
  c.SurReceptionHostServeur = nullptr;
  c.SurErreurSocketTcp() = nullptr;
  c.SurReponseLogin = nullptr;
  c.DeconnexionApplicatif = nullptr;
  c.SurChangementModeExclusif = FChangementModeExclusifModule;
  c.SurChangementVerrouModeExclusif = nullptr;
  c.SurReponseDemandeModeExclusif = nullptr;
  c.OnRequeteProgressionAttenteReponse = nullptr;
  FModule.reset();
}

TVhClientDonnees* TFicheNetClient::ClientDonnees()
{
  return &FModule->Client();
}

IPtr<IMachineAEtatsKolvaneClient> TFicheNetClient::Machine() const
{
  return GetExtensionDe<IMachineAEtatsKolvaneClient>();
}

TypeVersion TFicheNetClient::VersionProgramme() const
{
  TypeVersion v = TypeVersion::Creer({21, 0, 0, 15});
  if (IPtr<IInformationApplication> info = GetInformationApplication()) info->GetVersion(v);
  return v;
}

// ---- connection parameters ----

void TFicheNetClient::ChargerParametresConnexion()
{
  TVhClientDonnees& c = FModule->Client();
  TypeParametresLien lien;
  lien.PortUdp = c.PortUdpServeur();
  lien.PortTcp = c.PortTcpServeur();
  lien.ModeAcces = FModeAcces;
  kol::ChargerParametresConnexion(FEmplacements, lien);
  c.SetPortUdpServeur(lien.PortUdp);
  c.SetPortTcpServeur(lien.PortTcp);
  FModeAcces = lien.ModeAcces;
}

void TFicheNetClient::SauverParametresConnexion()
{
  TVhClientDonnees& c = FModule->Client();
  TypeParametresLien lien;
  lien.PortUdp = c.PortUdpServeur();
  lien.PortTcp = c.PortTcpServeur();
  lien.ModeAcces = FModeAcces;
  kol::SauverParametresConnexion(FEmplacements, lien);
}

// ---- messages and progress ----

void TFicheNetClient::AfficherMessage(const QString& aTitre, const QString& aTexte, uint8_t aGenre)
{
  auto reprise = SuspendreServicesAuRepos();
  AfficherMessageAvecDelai(TGenreBoiteMessage(aGenre), aTexte, aTitre, BoutonsMessage({bmValider}),
                           LanceCommeService() ? DelaiMessage : 0);
}

void TFicheNetClient::AfficherErreurEnAttente()
{
  if (FTexteErreur.isEmpty()) return;
  const QString texte = std::exchange(FTexteErreur, {});
  const QString titre = std::exchange(FTitreErreur, {});
  AfficherMessage(titre, texte, 3);
}

void TFicheNetClient::AfficherMessageDeconnexionEnAttente()
{
  if (FTexteDeconnexion.isEmpty()) return;
  const QString texte = std::exchange(FTexteDeconnexion, {});
  const QString titre = std::exchange(FTitreDeconnexion, {});
  AfficherMessage(titre, texte, 3);
}

void TFicheNetClient::DefinirMessageInactivite()
{
  FTexteDeconnexion = R(FicheNetClient_RS_InactiviteTexte);
  FTitreDeconnexion = R(FicheNetClient_RS_InactiviteTitre);
}

void TFicheNetClient::AfficherProgression(const QString& aTexte, uint8_t aGenre)
{
  if (!FProgression && FEcrans) FProgression = FEcrans->CreerProgression(aGenre);
  if (!FProgression) return;
  FProgression->SetTexte(aTexte);
  FProgression->Afficher();
}

void TFicheNetClient::MettreAJourProgression(const QString& aTexte, int64_t aPosition, int64_t aMaximum, bool aCreer)
{
  if (!FProgression && aCreer && FEcrans) FProgression = FEcrans->CreerProgression(0);
  if (!FProgression) return;
  if (!aTexte.isEmpty()) FProgression->SetTexte(aTexte);
  FProgression->SetMaximum(aMaximum);
  FProgression->SetPosition(aPosition);
  FProgression->Afficher();
}

void TFicheNetClient::FermerProgression()
{
  if (IPtr<IProgression> p = std::move(FProgression)) p->Fermer();
}

// ---- events of the link ----

void TFicheNetClient::ActivationTcp(TObject*)
{
  AfficherProgression(R(FicheNetClient_RS_ConnexionEnCours), 2);
}

void TFicheNetClient::ConnexionServeur(TObject*, int32_t, int32_t)
{
  FermerProgression();
}

void TFicheNetClient::DesactivationTcp(TObject*)
{
  FermerProgression();
  AbandonnerAttenteExclusif();
  if (IPtr<IMachineAEtatsKolvaneClient> m = Machine()) m->PasserDeconnecte();
}

void TFicheNetClient::DeconnexionServeur(TObject*, int32_t, int32_t)
{
  AbandonnerAttenteExclusif();
  if (IPtr<IMachineAEtatsKolvaneClient> m = Machine()) m->PasserDeconnecte();
}

void TFicheNetClient::AbandonnerAttenteExclusif()
{
  if (FAttenteExclusif && FEcrans) FEcrans->FermerAttenteModeExclusif();
}

bool TFicheNetClient::HostServeurRecu(TObject* Sender, int32_t, const TypeEnvoiHostServeur& aHost)
{
  if (Sender != FModule->Client().Tcp()) return true;
  FNomFichierServeur = aHost.NomFichier.VersChaine();
  FIdentifiantBase = aHost.IdentifiantBase.VersChaine();
  if (IPtr<IMachineAEtatsKolvaneClient> m = Machine()) m->PasserConnecte();
  return true;
}

void TFicheNetClient::DebutRequete(TObject*)
{
  if (InstanceApplicationAssignee())
    if (auto* a = dynamic_cast<TApplicationCommuneVarnholt*>(GetInstanceApplication()))
      a->DebutRequete(FContexteRequete);
}

void TFicheNetClient::FinRequete(TObject*)
{
  if (InstanceApplicationAssignee())
    if (auto* a = dynamic_cast<TApplicationCommuneVarnholt*>(GetInstanceApplication())) a->FinRequete(FContexteRequete);
}

void TFicheNetClient::ProgressionAttenteReponse(TObject*, IPtr<IProgression>& aProgression)
{
  aProgression.reset();
  if (!FEcrans) return;
  aProgression = FEcrans->CreerProgression(2);
  if (aProgression) aProgression->SetTexte(R(FicheNetClient_RS_TraitementServeur));
}

void TFicheNetClient::ErreurSocket(TObject*, QTcpSocket* aSocket, TErrorEvent aErreur, int32_t& aCode)
{
  const TChaineRessource* texte = &FicheNetClient_RS_ServeurInaccessible_D;
  const TChaineRessource* titre = &FicheNetClient_RS_ErreurReseau;
  switch (aErreur) {
  case TErrorEvent::eeConnect:
    titre = &FicheNetClient_RS_ConnexionImpossible;
    texte = &FicheNetClient_RS_ServeurIntrouvable_D;
    break;
  case TErrorEvent::eeLookup:
    titre = &FicheNetClient_RS_ConnexionImpossible;
    texte = &FicheNetClient_RS_AdresseInconnue_D;
    break;
  case TErrorEvent::eeSend:
  case TErrorEvent::eeReceive:
  case TErrorEvent::eeDisconnect: titre = &FicheNetClient_RS_ConnexionInterrompue; break;
  default: break;
  }
  // Pending before the link goes down: the disconnected state shows them.
  FTitreErreur = R(*titre);
  FTexteErreur = Format(*texte, {aCode});
  aCode = 0;
  if (aErreur != TErrorEvent::eeSend) FModule->Client().Tcp()->FermerConnexion(aSocket);
}

void TFicheNetClient::MauvaisFormat(const TypeAdresseDistant&, const QString&, const QString&)
{
  FTitreErreur = R(FicheNetClient_RS_ConnexionImpossible);
  FTexteErreur =
      Format(FicheNetClient_RS_ServeurIncompatible_S, {TypeVersion::CopierTronque(VersionProgramme(), 4).EnChaine()});
}

bool TFicheNetClient::VerifierVersionServeur(const TypeVersion& aVersion)
{
  const TypeVersion programme = VersionProgramme();
  const bool surDisque = InstanceApplicationAssignee() && GetInstanceApplication()->EstSurDisqueDistant();
  const TypeDecisionVersion decision = DecisionVersion(programme, aVersion, surDisque);
  switch (decision) {
  case TypeDecisionVersion::Acceptee: return true;
  case TypeDecisionVersion::Refusee: return false;
  case TypeDecisionVersion::AcceptableApresMiseAJour:
  case TypeDecisionVersion::RefuseeApresMiseAJour: {
    if (FMiseAJourEnCours) return false;
    const bool resultat = decision == TypeDecisionVersion::AcceptableApresMiseAJour;
    FMiseAJourEnCours = true;
    auto fin = qScopeGuard([this] { FMiseAJourEnCours = false; });
    if (FReglages.MiseAJourAutomatique && FServices && FServices->MiseAJourAutomatique(aVersion) &&
        InstanceApplicationAssignee())
      GetInstanceApplication()->Terminer();
    return resultat;
  }
  case TypeDecisionVersion::Incompatible: break;
  }
  AfficherMessage(R(FicheNetClient_RS_VersionsIncompatiblesTitre),
                  R(FicheNetClient_RS_VersionClient) + QStringLiteral(" ") +
                      TypeVersion::CopierTronque(programme, 4).EnChaine() + QStringLiteral("\r\n") +
                      R(FicheNetClient_RS_VersionServeur) + QStringLiteral(" ") +
                      TypeVersion::CopierTronque(aVersion, 4).EnChaine(),
                  0);
  return false;
}

uint32_t TFicheNetClient::IdentProfesseurCourant() const
{
  return professeur_courant::Ident();
}

void TFicheNetClient::ReponseLogin(int32_t, uint8_t, uint32_t, uint32_t aIdentPersonne, TypeStatutConnection aStatut,
                                   TypeResultatReponseLogin aResultat)
{
  bool accepte = false;
  switch (aResultat) {
  case TypeResultatReponseLogin::LoginOk: {
    // The person is named by its ident in the school base; the user of the users base is no teacher.
    const bool vieScolaire = FModule->Client().StatutDemande == TypeStatutConnection::DemandeModifRestreinte;
    FIdentPersonnelCourant = vieScolaire ? aIdentPersonne : 0;
    professeur_courant::DefinirIdent(vieScolaire ? 0 : aIdentPersonne);
    TKolNetBaseClient::LierProfesseurCourantBase0();
    FAccesConnexion = aStatut;
    accepte = true;
    break;
  }
  case TypeResultatReponseLogin::UtilisateurDejaLogue:
    AfficherMessage({}, R(FicheNetClient_RS_SuperviseurDejaConnecte), 0);
    break;
  case TypeResultatReponseLogin::MotDePasseIncorrect:
  case TypeResultatReponseLogin::LoginInconnu:
    AfficherMessage(R(FicheNetClient_RS_AccesBaseImpossible),
                    R(FicheNetClient_RS_IdentifiantIncorrect) + QStringLiteral("\r") + R(FicheNetClient_RS_Recommencer),
                    0);
    break;
  case TypeResultatReponseLogin::ConnexionInternetInterdite:
    AfficherMessage({}, R(FicheNetClient_RS_InternetInterdit), 0);
    break;
  case TypeResultatReponseLogin::ConnexionRefusee: AfficherMessage({}, R(FicheNetClient_RS_ModeRefuse), 0); break;
  default: break;
  }
  FResultatModalOk = accepte;
  IPtr<IMachineAEtatsKolvaneClient> m = Machine();
  if (!m) return;
  if (accepte)
    m->PasserLogue();
  else
    m->PasserConnecte();
}

void TFicheNetClient::DeconnexionApplicatif(TObject*, int32_t, TypeModeDeconnexionApplicatif aCause, double aDuree)
{
  if (FEcrans) FEcrans->SortirDesSaisiesEnCours();
  switch (aCause) {
  case TypeModeDeconnexionApplicatif::MDA_DeconnexionParAdministrateur:
  case TypeModeDeconnexionApplicatif::MDA_ArretFonctionServeur:
    FTexteErreur = R(FicheNetClient_RS_InterrompueParAdministrateur);
    break;
  case TypeModeDeconnexionApplicatif::MDA_AdresseIpInterdite:
    FTitreErreur = R(FicheNetClient_RS_AccesInterdit);
    FTexteErreur = R(FicheNetClient_RS_AdresseIpInterdite);
    break;
  case TypeModeDeconnexionApplicatif::MDA_AdresseIpInterditeACeTypeDeClient:
    FTexteErreur = Format(FicheNetClient_RS_ClientInterdit_S, {R(FicheNetClient_RS_NomClient)});
    break;
  case TypeModeDeconnexionApplicatif::MDA_AdresseIpBlacklistee:
    // A duration the peer sends is bounded: a year at most, never in the past.
    FFinSuspension = TDateTime(Maintenant().Valeur + std::clamp(std::isfinite(aDuree) ? aDuree : 0.0, 0.0, 366.0));
    FTitreErreur = R(FicheNetClient_RS_AccesSuspendu);
    FTexteErreur = R(FicheNetClient_RS_TropDIdentifications) + QStringLiteral("\r\n") + R(FicheNetClient_RS_Patienter);
    break;
  default: break;
  }
}

// ---- exclusive mode ----

bool TFicheNetClient::ModeExclusifPossible()
{
  TVhClientDonnees& c = FModule->Client();
  return !c.RequeteEnCours() && !c.VerrouModeExclusifActif();
}

bool TFicheNetClient::ChangerModeExclusif(bool aQuitter, uint8_t aProcess, bool aSansConfirmation)
{
  TVhClientDonnees& c = FModule->Client();
  if (!c.ConnecteEnTcp() || c.ModeExclusifEnCours() == !aQuitter) return true;
  const QString usage = R(FicheNetClient_RS_UsageExclusif);
  if (aQuitter) {
    TBoutonMessage choix = bmOui;
    if (!aSansConfirmation) {
      choix = AfficherMessageAvecDelai(TGenreBoiteMessage::gbmConfirmation,
                                       usage + QStringLiteral("\r\n") + R(FicheNetClient_RS_QuitterExclusif) +
                                           QStringLiteral("\r\n") + R(FicheNetClient_RS_EnregistrerModifications),
                                       usage, BoutonsMessage({bmOui, bmNon, bmAnnuler}));
      if (choix == bmAnnuler) return false;
    }
    if (AvantSortieModeExclusif) AvantSortieModeExclusif();
    if (choix == bmOui) {
      if (FServices) FServices->EnregistrerLaBaseCourante();
      TTraceSimple::FormatterEtTracer(TraceME,
                                      QStringLiteral("Envoi de la base suite à un retour de mode exclusif en "
                                                     "validant"),
                                      {}, 1);
      c.LibererModeExclusif(1, aProcess, true);
    } else {
      TTraceSimple::FormatterEtTracer(
          TraceME, QStringLiteral("Rechargement de la base suite à un retour de mode exclusif sans valider"), {}, 1);
      c.LibererModeExclusif(0, aProcess, true);
      if (aProcess != 1)
        if (IPtr<IMachineAEtatsKolvaneClient> m = Machine()) m->PasserLogue();
    }
    return !c.ModeExclusifEnCours();
  }
  if (!ModeExclusifPossible()) {
    AfficherMessage({},
                    R(FicheNetClient_RS_ExclusifNecessaire) + QStringLiteral("\r\n") +
                        R(FicheNetClient_RS_ExclusifIndisponible),
                    0);
    return false;
  }
  if (!aSansConfirmation && AfficherMessageAvecDelai(TGenreBoiteMessage::gbmConfirmation,
                                                     R(FicheNetClient_RS_PasserExclusif) + QStringLiteral(" ") +
                                                         R(FicheNetClient_RS_EspacesIndisponibles) +
                                                         QStringLiteral(".\r") + R(FicheNetClient_RS_ConfirmerExclusif),
                                                     usage, BoutonsMessage({bmOui, bmNon})) != bmOui)
    return false;
  FExclusifAccorde = false;
  c.DemanderModeExclusif(aProcess);
  FAttenteExclusif = true;
  const auto finAttente = qScopeGuard([this] { FAttenteExclusif = false; });
  if (FEcrans) FEcrans->AttendreModeExclusif(R(FicheNetClient_RS_VeuillezPatienter));
  // The server's answer comes before its announcement of the change: the grant says it went on.
  return FExclusifAccorde;
}

void TFicheNetClient::ReponseDemandeModeExclusif(TObject*, bool aAccorde)
{
  FExclusifAccorde = aAccorde;
  if (FEcrans) FEcrans->FermerAttenteModeExclusif();
  AfficherMessage({}, R(aAccorde ? FicheNetClient_RS_ExclusifAccorde : FicheNetClient_RS_ExclusifRefuse), 0);
}

void TFicheNetClient::ModeExclusifChange(TObject* Sender, bool aEntree, TypeGenreProcess aProcess,
                                         int32_t aIdentConnexion, bool aValidation, uint8_t aAction, int32_t aDemandeur)
{
  TVhClientDonnees& c = FModule->Client();
  if (aDemandeur == c.IdentConnexion()) {
    if (IPtr<IControleurActiviteUtilisateur> controleur = GetExtensionDe<IControleurActiviteUtilisateur>()) {
      if (aEntree)
        controleur->Arreter();
      else
        controleur->Demarrer();
    }
    if (FChangementModeExclusifModule)
      FChangementModeExclusifModule(Sender, aEntree, aProcess, aIdentConnexion, aValidation, aAction, aDemandeur);
    return;
  }
  FDernierChangementExclusif = {aEntree, uint8_t(aProcess), aIdentConnexion, aValidation, aAction, aDemandeur};
  TTraceSimple::FormatterEtTracer(
      TraceME, QStringLiteral("Changement mode exclusif (ME=%s Process=%s #%d Validation=%s Action=%s Demandeur=%d)"),
      {VraiFaux(aEntree), TexteGenreProcess(aProcess), aIdentConnexion, VraiFaux(aValidation),
       TexteActionExclusive(TypeActionExclusive(aAction)), aDemandeur},
      1);
  const bool saisie = FEcrans && FEcrans->SortirDesSaisiesEnCours();
  const bool fenetre = FEcrans && FEcrans->FermerFenetresSecondaires();
  if (saisie || fenetre || c.RequeteEnCours() || c.OrdreSynchroneEnAttente()) {
    FChangementExclusifEnAttente = true;
    FTimerExclusif->start();
    return;
  }
  FChangementExclusifEnAttente = true;
  TraiterChangementExclusif();
}

void TFicheNetClient::TraiterChangementExclusif()
{
  TVhClientDonnees& c = FModule->Client();
  if (!c.ConnecteEnTcp()) {
    FTimerExclusif->stop();
    FChangementExclusifEnAttente = false;
    return;
  }
  if (c.RequeteEnCours() || c.OrdreSynchroneEnAttente()) return;
  if (FEcrans && (FEcrans->SortirDesSaisiesEnCours() || FEcrans->FermerFenetresSecondaires())) return;
  FTimerExclusif->stop();
  const TChangementExclusif& ch = FDernierChangementExclusif;
  if (ch.Process == ProcessClient || c.ModeExclusifEnCours()) return;
  FChangementExclusifEnAttente = false;
  const QString usage = R(FicheNetClient_RS_UsageExclusif);
  if (ch.Entree) {
    TTraceSimple::FormatterEtTracer(TraceME, QStringLiteral("Passage en mode exclusif"), {}, 1);
    if (FEcrans) FEcrans->SortirDesSaisiesEnCours();
    if (ch.Action < 2) AfficherPendant(usage, R(FicheNetClient_RS_ConsultationTemporaire));
    if (FEcrans) FEcrans->RafraichirAffichages();
  } else {
    TTraceSimple::FormatterEtTracer(TraceME, QStringLiteral("Sortie du mode exclusif"), {}, 1);
    if (ch.Action < 2) AfficherPendant({}, usage + QStringLiteral("\r\n") + R(FicheNetClient_RS_AdministrateurTermine));
    if (ch.Validation) {
      TTraceSimple::FormatterEtTracer(
          TraceME, QStringLiteral("Rechargement de la base suite à un retour de mode exclusif en validant"), {}, 1);
      if (IPtr<IMachineAEtatsKolvaneClient> m = Machine()) m->PasserLogue();
    } else if (FEcrans) {
      FEcrans->RafraichirAffichages();
    }
  }
  if (SurChangementModeExclusif) SurChangementModeExclusif();
}

void TFicheNetClient::VerrouModeExclusifChange(TObject*, bool aVerrou, TypeGenreProcess aProcess,
                                               int32_t aIdentConnexion)
{
  TTraceSimple::FormatterEtTracer(TraceME, QStringLiteral("Changement verrou mode exclusif (Verrou=%s Process=%s #%d)"),
                                  {VraiFaux(aVerrou), TexteGenreProcess(aProcess), aIdentConnexion}, 1);
}

// ---- logout and base ----

void TFicheNetClient::Deloguer()
{
  TVhClientDonnees& c = FModule->Client();
  if (!c.ConnecteEnTcp()) return;
  if (FEcrans) FEcrans->FermerBaseDansInterface();
  c.Deconnecter();
  if (IPtr<IMachineAEtatsKolvaneClient> m = Machine()) m->PasserDelogue();
  if (FEcrans) FEcrans->RestaurerFenetrePrincipale();
}

bool TFicheNetClient::ChargerBase(TNetBase*& aNetBase, ITelechargeurNetBase* aTelechargeur, uint8_t aGenreBase)
{
  TVhClientDonnees& c = FModule->Client();
  bool lue = false;
  {
    GChargementBase = true;
    auto finChargement = qScopeGuard([] { GChargementBase = false; });
    c.DebuterRequete();
    std::unique_ptr<QIODevice> fluxBase;
    std::unique_ptr<QIODevice> fluxParametres;
    auto toujours = qScopeGuard([&] {
      FermerProgression();
      if (c.RequeteEnCours()) c.TerminerRequete();
      fluxBase.reset();
      fluxParametres.reset();
    });
    try {
      AfficherProgression({}, 32);
      QString titre;
      uint8_t mode = 0;
      uint32_t ident = 0;
      uint32_t identEtendu = 0;
      if (IPtr<IGestionUtilisateurConnecte> u = TVhClientServeur::GetGestionUtilisateurConnecte()) {
        mode = u->GetModeDeLogin();
        ident = u->GetIdentUtilisateur();
        identEtendu = u->GetIdentUtilisateurEtendu();
      }
      if (!aTelechargeur) throw Exception(R(FicheNetClient_RS_ErreurChargement));
      aTelechargeur->Telecharger(FProgression.get(), mode, ident, identEtendu, fluxBase, fluxParametres, titre);
      MettreAJourProgression(R(FicheNetClient_RS_LectureBase), 0, 100, true);
      TNetBase* base = aNetBase ? aNetBase : dynamic_cast<TNetBase*>(listenetbases::NetBaseCourante());
      bool versionsIncompatibles = false;
      try {
        // The published base is of the version the server announced with it; bases of other years and archives
        // come as they were written.
        versionsIncompatibles =
            aGenreBase != 3 && aGenreBase != 4 &&
            TypeVersion::CopierTronque(c.VersionServeur(), 3) != TypeVersion::CopierTronque(VersionProgramme(), 3);
        if (!versionsIncompatibles && base && fluxBase && (fluxBase->isOpen() || fluxBase->open(QIODevice::ReadOnly))) {
          // the name the base came under is the one its copy in the net-base cache goes by
          const QString nom = LireFluxBaseServeur(*base, *fluxBase);
          if (!nom.isEmpty()) base->SetNomFichier(nom, true);
          lue = true;
        }
      } catch (const Exception&) {
        lue = false;
      }
      FermerProgression();
      if (lue) {
        aNetBase = base;
        base->SetNomAffichage(titre);
        if (fluxParametres) {
          if (!fluxParametres->isOpen()) fluxParametres->open(QIODevice::ReadOnly);
          IPtr<IResultat> erreur;
          base->LireInfosUtilisateurDansStream(fluxParametres.get(), nullptr, erreur);
        }
        FermerProgression();
        if (IPtr<IMachineAEtatsKolvaneClient> m = Machine()) m->PasserBaseChargee();
      } else if (versionsIncompatibles) {
        AfficherPendant({}, R(FicheNetClient_RS_VersionsBaseIncompatibles));
      } else {
        AfficherPendant({}, R(FicheNetClient_RS_ErreurChargement));
      }
    } catch (const Exception& e) {
      lue = false;
      AfficherMessage(R(FicheNetClient_RS_ChargementImpossible), e.Message(), 0);
    }
  }
  if (!lue) {
    ChangerModeExclusif(true, 1, false);
    const int32_t numero = GetNumeroBaseCourante();
    if (numero != 0 && listenetbases::EstNetBaseAssignee(numero)) {
      if (auto* base = dynamic_cast<TNetBase*>(listenetbases::NetBaseNumero(numero))) base->FermerBase();
      listenetbases::LibererNetBase(numero);
    }
    aNetBase = nullptr;
    if (IPtr<IMachineAEtatsKolvaneClient> m = Machine()) m->SeDeloguer();
  }
  return lue;
}

void TFicheNetClient::MettreAJourVisibiliteSelonUtilisateur(bool aForcer)
{
  IPtr<IGestionUtilisateurConnecte> u = TVhClientServeur::GetGestionUtilisateurConnecte();
  if (!u || !FServices) return;
  const auto mode = TypeModeDeLogin(u->GetModeDeLogin());
  // The administrative mode names nobody in the school base.
  if (mode == TypeModeDeLogin::ML_ModeAdministratif) return;
  if (u->EstAdministrateur(FModule->Client().NumeroProfilServeur())) return;
  const uint32_t ident = u->GetIdentEffectif();
  if (mode == TypeModeDeLogin::ML_VieScolaire) {
    FServices->RecalculerRessourcesVisiblesPersonnel(ident);
    return;
  }
  FServices->RecalculerVisibiliteProfesseur(ident, FServices->ClassesVisiblesProfesseur(ident), aForcer);
}

void TFicheNetClient::ControlerFichiersApresChargement(const TypeVersion& aVersion, TNetBase* aNetBase,
                                                       bool aProgression)
{
  if (aProgression) AfficherProgression(R(FicheNetClient_RS_ControleFichiers), 0);
  auto fermer = qScopeGuard([&] {
    if (aProgression) FermerProgression();
  });
  if (!FServices) return;
  FServices->ControlerFichiers(aVersion, aNetBase);
  uint32_t professeur = 0;
  if (FReglages.MotDePasseFictifProfesseur.isEmpty() || !FServices->ProfesseurReference(aNetBase, professeur)) return;
  if (FServices->MotDePasseHorsLigne(aNetBase, professeur) != FReglages.MotDePasseFictifProfesseur)
    FServices->StockerMotDePasseHorsLigne(aNetBase, professeur, FReglages.MotDePasseFictifProfesseur);
}

} // namespace kol
