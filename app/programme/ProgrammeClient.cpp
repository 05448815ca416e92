#include "app/programme/ProgrammeClient.h"
#include "app/application/ApplicationClient.h"
#include "app/client/GestionMessageALireClient.h"
#include "app/client/EcransConnexionConsole.h"
#include "app/client/InstallationClient.h"
#include "app/client/UtilitairesTransfertBase.h"
#include "app/client/VuesConsoleConnexion.h"
#include "core/object/ListeNetBases.h"
#include "app/client/MachineAEtatsKolvaneClient.h"
#include "app/programme/EcransProgramme.h"
#include "core/object/Exception.h"
#include "core/object/Extensions.h"
#include "core/object/Format.h"
#include "core/xi/Xi.h"
#include "data/base/BaseXiKol.h"
#include "data/base/BaseXiUtilisateurs.h"
#include "net/base/UtilisateurConnecte.h"
#include "net/client/I_GestionBaseUtilisateurs.h"
#include "net/client/VhClient.h"
#include "net/platform/Type_LoginCrypte.h"
#include "net/transport/MessagesAvecDelai.h"
#include "server/demo/EcoleDemo.h"
#include "server/serveur/ResumeEcole.h"
#include <QElapsedTimer>
#include <QTextStream>
#include <unistd.h>

namespace kol {

KOL_RS(ProgrammeClient_RS_EcoleInconnue_S, u"École de démonstration inconnue : %s (minimale, lycée ou cité)");
KOL_RS(ProgrammeClient_RS_Generation_S, u"Génération de l'école de démonstration « %s » ...");
KOL_RS(ProgrammeClient_RS_Locale_D, u"Mode : local, sans serveur ; école construite en %d ms");
KOL_RS(ProgrammeClient_RS_SansReseau, u"Réseau : aucun transfert, aucun cache (base construite sur ce poste)");
KOL_RS(ProgrammeClient_RS_IdentifiantsAbsents,
       u"L'utilisateur et son mot de passe sont attendus dans KOLVANE_UTILISATEUR et KOLVANE_MOT_DE_PASSE, ou sur un "
       u"terminal");
KOL_RS(ProgrammeClient_RS_Connexion_SS, u"Connexion au serveur %s:%s ...");
KOL_RS(ProgrammeClient_RS_Serveur_SSS, u"Serveur : %s:%s, version %s");
KOL_RS(ProgrammeClient_RS_Personne_SSS, u"Personne connectée : %s, mode %s, %s");
KOL_RS(ProgrammeClient_RS_BaseUtilisateurs_D, u"Base des utilisateurs : %d articles");
KOL_RS(ProgrammeClient_RS_BaseUtilisateursVide, u"Base des utilisateurs : vide (non lue)");
KOL_RS(ProgrammeClient_RS_Duree_D, u"Durée depuis le lancement : %d ms");
KOL_RS(ProgrammeClient_RS_TableUtilisateurs_SD, u"  %s : %d");
KOL_RS(ProgrammeClient_RS_BaseChargee_D, u"Base de l'établissement chargée en %d ms depuis le lancement");
KOL_RS(ProgrammeClient_RS_BaseNonRecue_S, u"Base de l'établissement : non reçue (%s)");
KOL_RS(ProgrammeClient_RS_NonTransporte,
       u"Le réseau ne transporte pas encore les tables scolaires : aucune n'a de forme réseau, le serveur ne peut "
       u"donc pas publier l'école qu'il tient");
KOL_RS(ProgrammeClient_RS_TablesNonTransportees_D,
       u"Tables de l'établissement non transportées : toutes, les %d de la base scolaire");
KOL_RS(ProgrammeClient_RS_Transfert_DD, u"Transfert de la base : %d octets reçus en %d ms");
KOL_RS(ProgrammeClient_RS_TransfertEchoue_DD, u"Transfert de la base : demandé, %d octets reçus, sans base, en %d ms");
KOL_RS(ProgrammeClient_RS_TransfertAucun, u"Transfert de la base : aucun");
KOL_RS(ProgrammeClient_RS_CacheServi, u"Cache : la base a été reconstituée depuis sa copie locale");
KOL_RS(ProgrammeClient_RS_CacheNonServi, u"Cache : une copie locale existait, elle n'a pas servi");
KOL_RS(ProgrammeClient_RS_CacheAucun, u"Cache : aucune copie locale de la base");
KOL_RS(ProgrammeClient_RS_LoginRefuse_S, u"Identification refusée : %s");
KOL_RS(ProgrammeClient_RS_DelaiDepasse, u"Le serveur n'a pas mené la connexion à son terme à temps");
KOL_RS(ProgrammeClient_RS_Deconnecte, u"Déconnecté.");
KOL_RS(ProgrammeClient_RS_ModeAdministratif, u"administratif");
KOL_RS(ProgrammeClient_RS_ModeEnseignant, u"enseignant");
KOL_RS(ProgrammeClient_RS_ModeVieScolaire, u"vie scolaire");

namespace {

// Same seed, same school.
constexpr uint64_t GraineDemo = 2026;
// The whole road, from the start to the logout, in milliseconds.
constexpr int DelaiRoute = 60000;

QString NomMode(uint8_t AMode)
{
  switch (AMode) {
  case 1: return ChargerChaineRessource(ProgrammeClient_RS_ModeEnseignant);
  case 2: return ChargerChaineRessource(ProgrammeClient_RS_ModeVieScolaire);
  default: return ChargerChaineRessource(ProgrammeClient_RS_ModeAdministratif);
  }
}

void ResumerUtilisateurs(QTextStream& AOut)
{
  IPtr<IGestionBaseUtilisateurs> g = GetExtensionDe<IGestionBaseUtilisateurs>();
  TBaseXi* base = g ? g->BaseUtilisateurs() : nullptr;
  if (!base) return;
  uint32_t total = 0;
  for (const TXi* t : base->Tables()) total += t->NombreArticles();
  if (total == 0) {
    AOut << ChargerChaineRessource(ProgrammeClient_RS_BaseUtilisateursVide) << '\n';
    return;
  }
  AOut << Format(ProgrammeClient_RS_BaseUtilisateurs_D, {int64_t(total)}) << '\n';
  for (const TXi* t : base->Tables())
    if (t->NombreArticles() > 0)
      AOut << Format(ProgrammeClient_RS_TableUtilisateurs_SD, {t->ClassName(), int64_t(t->NombreArticles())}) << '\n';
}

// What the fetch of the school's base carried, and whether the net-base cache served.
void ResumerTransfert(QTextStream& AOut)
{
  const TBilanTransfertBase& b = DernierTransfertBase();
  if (!b.Demande)
    AOut << ChargerChaineRessource(ProgrammeClient_RS_TransfertAucun) << '\n';
  else if (b.Recue)
    AOut << Format(ProgrammeClient_RS_Transfert_DD, {b.OctetsRecus, b.Millisecondes}) << '\n';
  else
    AOut << Format(ProgrammeClient_RS_TransfertEchoue_DD, {b.OctetsRecus, b.Millisecondes}) << '\n';
  AOut << ChargerChaineRessource(b.ServieParCache ? ProgrammeClient_RS_CacheServi
                                 : b.CopieLocale  ? ProgrammeClient_RS_CacheNonServi
                                                  : ProgrammeClient_RS_CacheAucun)
       << '\n';
}

// The tables a school base holds, none of which travels yet.
int32_t NombreTablesScolaires()
{
  return int32_t(TBaseXi::Creer<TBaseXiKol>(0)->Tables().size());
}

// Follows the road from the application's idle calls and tells how it ended.
struct TSuiviRoute {
  TSuiviRoute(QTextStream& AOut, const QStringList& AArguments) : Out(AOut), Arguments(AArguments) {}
  QTextStream& Out;
  QStringList Arguments;
  QElapsedTimer Chrono;
  QStringList Messages;
  bool IdentificationEnvoyee = false;
  qsizetype MessagesAvantLogin = 0;
  bool Logue = false;
  bool Fini = false;
  bool Deconnexion = false;
  int Code = 1;

  void Noter(const QString& AMessage, const QString& ATitre)
  {
    Messages << (ATitre.isEmpty() ? AMessage : ATitre + QStringLiteral(" : ") + AMessage).simplified();
    QTextStream(stderr) << Messages.last() << '\n';
  }

  void Resumer(TServicesConnexionClient& AConnexion, bool AChargee)
  {
    // the run's time, not the summary's
    const int64_t duree = Chrono.elapsed();
    const TVhClientDonnees* lien = AConnexion.Fiche().ClientDonnees();
    Out << Format(ProgrammeClient_RS_Serveur_SSS,
                  {Arguments.value(0), Arguments.value(1), lien ? lien->VersionServeur().EnChaine() : QString()})
        << '\n';
    if (IPtr<IGestionUtilisateurConnecte> u = GetExtensionDe<IGestionUtilisateurConnecte>())
      Out << Format(ProgrammeClient_RS_Personne_SSS, {LireLoginCrypte(u->GetLogin()), NomMode(u->GetModeDeLogin()),
                                                      LibelleStatutConnexion(u->GetGenreUtilisateur())})
          << '\n';
    ResumerUtilisateurs(Out);
    if (AChargee)
      Out << Format(ProgrammeClient_RS_BaseChargee_D, {int64_t(Chrono.elapsed())}) << '\n';
    else
      Out << Format(ProgrammeClient_RS_BaseNonRecue_S, {Messages.value(Messages.size() - 1)}) << '\n';
    ResumerTransfert(Out);
    Out << ChargerChaineRessource(ProgrammeClient_RS_NonTransporte) << '\n';
    Out << Format(ProgrammeClient_RS_TablesNonTransportees_D, {NombreTablesScolaires()}) << '\n';
    Out << Format(ProgrammeClient_RS_Duree_D, {duree}) << '\n';
    Out.flush();
  }
};

// The client program whose error and information boxes go where the windows' messages go.
class TApplicationProgramme : public TApplicationClient {
public:
  TApplicationProgramme(std::unique_ptr<IInstallationClient> AInstallation,
                        std::function<void(const QString&, const QString&)> AAfficher)
      : TApplicationClient(std::move(AInstallation)), FAfficher(std::move(AAfficher))
  {}
  void AfficherErreur(const QString& ATitre, const QString& AMessage) override { FAfficher(AMessage, ATitre); }
  void AfficherInformation(const QString& ATitre, const QString& AMessage) override { FAfficher(AMessage, ATitre); }

private:
  std::function<void(const QString&, const QString&)> FAfficher;
};

} // namespace

bool ArgumentsServeur(const QStringList& AArguments)
{
  if (AArguments.size() != 2 || AArguments.at(0).startsWith(u'-') || AArguments.at(0).startsWith(u'/')) return false;
  bool ok = false;
  const uint port = AArguments.at(1).toUInt(&ok);
  return ok && port > 0 && port <= 65535;
}

int ExecuterDemo(QTextStream& AOut, const QString& AEcole)
{
  demo::TypeEcoleDemo ecole{};
  if (!demo::EcoleDemoDepuisNom(AEcole, ecole)) throw Exception(Format(ProgrammeClient_RS_EcoleInconnue_S, {AEcole}));
  AOut << Format(ProgrammeClient_RS_Generation_S, {demo::NomEcoleDemo(ecole)}) << '\n';
  AOut.flush();
  QElapsedTimer chrono;
  chrono.start();
  const std::unique_ptr<TBaseXiKol> base = demo::CreerEcoleDemo(ecole, GraineDemo);
  const qint64 duree = chrono.elapsed();
  for (const QString& ligne : serveur::ResumeEcole(*base)) AOut << ligne << '\n';
  AOut << Format(ProgrammeClient_RS_Locale_D, {int64_t(duree)}) << '\n';
  AOut << ChargerChaineRessource(ProgrammeClient_RS_SansReseau) << '\n';
  return 0;
}

int ExecuterRoute(QTextStream& AOut, const QStringList& AArguments)
{
  const QString login = qEnvironmentVariable("KOLVANE_UTILISATEUR");
  // Without both from the environment, the login dialog asks on the terminal (the password without echo).
  const bool dialogue = !(qEnvironmentVariableIsSet("KOLVANE_MOT_DE_PASSE") && !login.isEmpty());
  QString motDePasse;
  if (!dialogue) {
    motDePasse = qEnvironmentVariable("KOLVANE_MOT_DE_PASSE");
    // Kept nowhere else, not even for the processes this one would start.
    qunsetenv("KOLVANE_MOT_DE_PASSE");
  }
  if (dialogue ? !::isatty(STDIN_FILENO) : motDePasse.isEmpty())
    throw Exception(ChargerChaineRessource(ProgrammeClient_RS_IdentifiantsAbsents));

  TSuiviRoute suivi(AOut, AArguments);
  suivi.Chrono.start();
  AOut << Format(ProgrammeClient_RS_Connexion_SS, {AArguments.value(0), AArguments.value(1)}) << '\n';
  AOut.flush();
  // What the windows would show goes to the error output as it comes, and the last one into the summary.
  GestionnaireMessageAvecDelai = [&suivi](TGenreBoiteMessage, const QString& aMessage, const QString& aTitre,
                                          TBoutonsMessage, uint32_t) {
    suivi.Noter(aMessage, aTitre);
    return bmOui;
  };
  GestionnaireMessageTemporise = [&suivi](const QString& aMessage, const QString& aTitre, uint32_t, TGenreBoiteMessage,
                                          TBoutonsMessage, int32_t, bool) { suivi.Noter(aMessage, aTitre); };

  TParametresInstallationClient p;
  p.Connexion.Emplacements = TEmplacementsParametresClient::ParDefaut();
  // The login dialog sends the login itself, and so do the program's screens once they show it.
  TEcransProgramme* ecransProgramme = nullptr;
  IPtr<IEcransConnexion> gardeEcrans;
  if (dialogue) {
    TOptionsVueConsole options;
    options.Identifiant = login;
    auto* ecrans = Nouveau<TEcransConnexionConsole>(p.Connexion.Emplacements, options);
    p.Connexion.Ecrans = IPtr<IEcransConnexion>(static_cast<IEcransConnexion*>(ecrans));
    p.Connexion.EcransFiche = IPtr<IEcransFicheNetClient>(static_cast<IEcransFicheNetClient*>(ecrans));
  } else {
    ecransProgramme = CreerEcransProgramme(login, std::move(motDePasse));
    TEcransProgramme* ecrans = ecransProgramme;
    p.Connexion.Ecrans = IPtr<IEcransConnexion>(static_cast<IEcransConnexion*>(ecrans));
    p.Connexion.EcransFiche = IPtr<IEcransFicheNetClient>(static_cast<IEcransFicheNetClient*>(ecrans));
    gardeEcrans = p.Connexion.Ecrans;
    ecrans->SurIdentificationEnvoyee = [&suivi] {
      suivi.IdentificationEnvoyee = true;
      suivi.MessagesAvantLogin = suivi.Messages.size();
    };
  }
  p.Arguments = AArguments;
  TInstallationClient* installation = nullptr;
  const auto terminer = [&suivi](int code) {
    suivi.Fini = true;
    suivi.Code = code;
    GetInstanceApplication()->Terminer();
  };
  // The road is watched after each idle step of the machine: connected, the login is sent; the base loaded, it is
  // summed up and the user logs out; back at "connecté" with a new message, the login or the base was refused.
  p.ApresTraitement = [&] {
    if (suivi.Fini) return;
    TMachineAEtatsKolvaneClient& machine = installation->Connexion()->Machine();
    TEtatConnexionClient* etat = machine.EtatCourant();
    const bool connecte = dynamic_cast<TEtatKolvaneClientConnecte*>(etat) != nullptr;
    if (dynamic_cast<TEtatKolvaneClientLogue*>(etat)) suivi.Logue = true;
    if (connecte && !suivi.IdentificationEnvoyee) {
      // On a terminal the person validates at their pace; from the environment, the screens say when it has gone.
      if (dialogue) {
        suivi.IdentificationEnvoyee = true;
        suivi.MessagesAvantLogin = suivi.Messages.size();
      }
    } else if (dynamic_cast<TEtatKolvaneClientBaseChargee*>(etat) && !suivi.Deconnexion) {
      // The messages left for this person, as the main screen fetches them when the base becomes live.
      if (IPtr<IGestionMessageALireClient> messages = GetGestionMessageALireClient())
        messages->LireMessages(
            {1}, {QString::fromUtf16(CategorieMessagesApplicatif), listenetbases::NomAffichageNetBaseNumero(0)});
      suivi.Resumer(*installation->Connexion(), true);
      suivi.Deconnexion = machine.SeDeloguer();
    } else if (connecte && suivi.Deconnexion) {
      AOut << ChargerChaineRessource(ProgrammeClient_RS_Deconnecte) << '\n';
      terminer(0);
    } else if (connecte && suivi.Messages.size() > suivi.MessagesAvantLogin) {
      if (suivi.Logue) {
        suivi.Resumer(*installation->Connexion(), false);
        machine.SeDeloguer();
        AOut << ChargerChaineRessource(ProgrammeClient_RS_Deconnecte) << '\n';
      } else {
        AOut << Format(ProgrammeClient_RS_LoginRefuse_S, {suivi.Messages.last()}) << '\n';
      }
      terminer(suivi.Logue ? 0 : 1);
    } else if (suivi.Chrono.elapsed() > DelaiRoute) {
      AOut << ChargerChaineRessource(ProgrammeClient_RS_DelaiDepasse) << '\n';
      terminer(1);
    }
  };
  auto installationPossedee = std::make_unique<TInstallationClient>(std::move(p));
  installation = installationPossedee.get();
  EnregistrerInstanceApplication(std::make_unique<TApplicationProgramme>(
      std::move(installationPossedee), [&suivi](const QString& m, const QString& t) { suivi.Noter(m, t); }));
  TApplicationVarnholt* application = GetInstanceApplication();
  application->Executer();
  // The screens, held until here, tell nothing more to what this run leaves behind.
  if (ecransProgramme) ecransProgramme->SurIdentificationEnvoyee = nullptr;
  gardeEcrans.reset();
  AOut.flush();
  GestionnaireMessageAvecDelai = nullptr;
  GestionnaireMessageTemporise = nullptr;
  return suivi.Fini ? suivi.Code : 1;
}

} // namespace kol
