#include "app/client/AutomatesTestConnexion.h"
#include "app/client/InformationsConnexion.h"
#include "app/client/InterfacesConnexion.h"
#include "core/object/Extensions.h"
#include "core/object/Format.h"
#include "core/object/ListeNetBases.h"
#include "core/object/Sources.h"
#include "net/base/Verificateur.h"
#include "net/files/TraceSimple.h"
#include <cmath>

namespace kol {

KOL_RS(AutomatesTestConnexion_RS_Demarrage, u"Démarrage ...");
KOL_RS(AutomatesTestConnexion_RS_Arret, u"Arrêt ...");
KOL_RS(AutomatesTestConnexion_RS_AbandonConnexion, u"Abandon de connexion au Serveur. Arrêt de l'application.");
KOL_RS(AutomatesTestConnexion_RS_EssaiConnexion_SS, u"Essai de connexion au Serveur %s:%s");
KOL_RS(AutomatesTestConnexion_RS_LoginImpossible, u"Login impossible. Arrêt du Client.");
KOL_RS(AutomatesTestConnexion_RS_LoginCompte_SS, u"Login au Serveur sur le compte %s %s");
KOL_RS(AutomatesTestConnexion_RS_DemandeArretClient, u"Demande d'arêt du Client");
KOL_RS(AutomatesTestConnexion_RS_DemandeArretClientLenteurs, u"Demande d'arrêt du Client");
KOL_RS(AutomatesTestConnexion_RS_ConnecteAuServeur, u"Connecté au Serveur ...");
KOL_RS(AutomatesTestConnexion_RS_LoginOk, u"Login ok.");
KOL_RS(AutomatesTestConnexion_RS_ErreurLogin_S, u"Erreur de login. Le Serveur a répondu : \"%s\".");
KOL_RS(AutomatesTestConnexion_RS_LogueAuServeur, u"Logué au Serveur ...");
KOL_RS(AutomatesTestConnexion_RS_BaseChargee, u"Base chargée ...");
KOL_RS(AutomatesTestConnexion_RS_Test_DS, u"Test %d : %s");
KOL_RS(AutomatesTestConnexion_RS_DureeNegative, u"?????????????????");
KOL_RS(AutomatesTestConnexion_RS_DureeJours_DD, u"%d jour(s) et %d heure(s)");
KOL_RS(AutomatesTestConnexion_RS_DureeHeures_DD, u"%d heure(s) et %d min.");
KOL_RS(AutomatesTestConnexion_RS_DureeMinutes_DD, u"%d min. %d s");
KOL_RS(AutomatesTestConnexion_RS_DureeSecondes_DD, u"%d s %d ms");
KOL_RS(AutomatesTestConnexion_RS_DureeMillisecondes_D, u"%d ms");
KOL_RS(AutomatesTestConnexion_RS_DureeMoinsDUneMs, u"<1ms");

namespace {

int32_t Entier(const QString& ATexte, int32_t ADefaut)
{
  bool ok = false;
  const int32_t v = ATexte.trimmed().toInt(&ok);
  return ok ? v : ADefaut;
}

} // namespace

QString TexteDureeTest(double AJours)
{
  if (!(AJours >= 0)) return ChargerChaineRessource(AutomatesTestConnexion_RS_DureeNegative);
  // Whole milliseconds first, so that each form splits the same count.
  const double ms = std::floor(AJours * 86400000.0 + 0.5);
  if (ms > 9.0e15) return ChargerChaineRessource(AutomatesTestConnexion_RS_DureeNegative);
  const int64_t n = int64_t(ms);
  constexpr int64_t seconde = 1000, minute = 60 * seconde, heure = 60 * minute, jour = 24 * heure;
  const auto deux = [](const TChaineRessource& r, int64_t a, int64_t b) { return Format(r, {int32_t(a), int32_t(b)}); };
  if (n > jour) return deux(AutomatesTestConnexion_RS_DureeJours_DD, n / jour, n % jour / heure);
  if (n > heure) return deux(AutomatesTestConnexion_RS_DureeHeures_DD, n / heure, n % heure / minute);
  if (n > minute) return deux(AutomatesTestConnexion_RS_DureeMinutes_DD, n / minute, n % minute / seconde);
  if (n > seconde) return deux(AutomatesTestConnexion_RS_DureeSecondes_DD, n / seconde, n % seconde);
  if (n > 1) return Format(AutomatesTestConnexion_RS_DureeMillisecondes_D, {int32_t(n)});
  return ChargerChaineRessource(AutomatesTestConnexion_RS_DureeMoinsDUneMs);
}

QString NomReponseLogin(uint8_t AReponse)
{
  static const char16_t* const noms[] = {u"LoginOk",
                                         u"UtilisateurDejaLogue",
                                         u"LoginDejaConnecte",
                                         u"MotDePasseIncorrect",
                                         u"LoginInconnu",
                                         u"GroupeInconnu",
                                         nullptr,
                                         u"ConnexionInternetInterdite",
                                         u"ConnexionRefusee",
                                         nullptr};
  const uint8_t r = AReponse & 0x7F;
  return r < 10 && noms[r] ? QString::fromUtf16(noms[r]) : QString();
}

// ---- connection test ----

TAutomateTestConnexionClient::TAutomateTestConnexionClient(TParametresAutomateTest AParametres, bool ATracesDeControle,
                                                           const QString& ANomTrace)
    : TObjetInterfacable(true), FParametres(std::move(AParametres))
{
  const auto valeur = [this](const char* nom) {
    return FParametres.Valeur ? FParametres.Valeur(QString::fromLatin1(nom)) : QString();
  };
  const auto motDePasse = [this](const char* nom) {
    return FParametres.MotDePasse ? FParametres.MotDePasse(QString::fromLatin1(nom)) : QString();
  };
  if (const QString fichier = valeur("Trace"); !fichier.isEmpty()) {
    FTrace = std::make_unique<TTraceSimple>(ANomTrace, ATracesDeControle, 1, true, fichier);
    FTrace->Activer(1);
    Tracer(ChargerChaineRessource(AutomatesTestConnexion_RS_Demarrage));
  }
  FNbCnx = Entier(valeur("NbCnx"), 3);
  FNbLogin = Entier(valeur("NbLogin"), 3);
  FAdresse = valeur("Adresse");
  FPort = valeur("Port");
  FLogin = EcrireLoginCrypte(valeur("Login"));
  FMotDePasse = EcrireMotDePasseCrypte(motDePasse("MdP"));
  FLoginEtendu = EcrireLoginCrypte(valeur("LoginEx"));
  FMotDePasseEtendu = EcrireMotDePasseCrypte(motDePasse("MdPEx"));
}

TAutomateTestConnexionClient::~TAutomateTestConnexionClient()
{
  Tracer(ChargerChaineRessource(AutomatesTestConnexion_RS_Arret));
}

void TAutomateTestConnexionClient::Tracer(const QString& ATexte)
{
  if (FTrace) FTrace->Tracer(ATexte, 1);
}

bool TAutomateTestConnexionClient::EssaiConnexion()
{
  if (FNbCnx <= 0) {
    Tracer(ChargerChaineRessource(AutomatesTestConnexion_RS_AbandonConnexion));
    if (FParametres.Quitter) FParametres.Quitter();
    return true;
  }
  Tracer(Format(AutomatesTestConnexion_RS_EssaiConnexion_SS, {FAdresse, FPort}));
  --FNbCnx;
  if (IPtr<IInformationsConnexion> infos = GetExtensionDe<IInformationsConnexion>()) {
    infos->SetAdresseIP(FAdresse);
    infos->SetPortTCP(FPort);
  }
  if (IPtr<IMachineAEtatsClientVarnholt> machine = GetExtensionDe<IMachineAEtatsClientVarnholt>())
    machine->SeConnecter();
  return true;
}

bool TAutomateTestConnexionClient::Login(bool AFixerMode)
{
  if (FNbLogin <= 0) {
    Tracer(ChargerChaineRessource(AutomatesTestConnexion_RS_LoginImpossible));
    if (FParametres.Quitter) FParametres.Quitter();
    return true;
  }
  Tracer(Format(AutomatesTestConnexion_RS_LoginCompte_SS, {LireLoginCrypte(FLogin), LireLoginCrypte(FLoginEtendu)}));
  --FNbLogin;
  if (IPtr<IInformationsConnexion> infos = GetExtensionDe<IInformationsConnexion>()) {
    if (AFixerMode) infos->SetModeDeLogin(0);
    infos->SetLogin(FLogin);
    infos->SetMotDePasse(FMotDePasse);
    infos->SetLoginEtendu(FLoginEtendu);
    infos->SetMotDePasseEtendu(FMotDePasseEtendu);
  }
  const TypeStatutConnection statut = LireLoginCrypte(FLoginEtendu).isEmpty() ? TypeStatutConnection::DemandeModif
                                                                              : TypeStatutConnection::DemandeInvite;
  if (FParametres.SetStatutDemande) FParametres.SetStatutDemande(statut);
  if (IPtr<IMachineAEtatsClientVarnholt> machine = GetExtensionDe<IMachineAEtatsClientVarnholt>())
    machine->SeLoguer(statut);
  return true;
}

bool TAutomateTestConnexionClient::EssaiLogin()
{
  return Login(true);
}

bool TAutomateTestConnexionClient::TraiterBaseChargee()
{
  if (!FDemandeArret) {
    FDemandeArret = true;
    if (FParametres.Quitter) FParametres.Quitter();
    Tracer(ChargerChaineRessource(AutomatesTestConnexion_RS_DemandeArretClient));
  }
  return false;
}

void TAutomateTestConnexionClient::Connecte()
{
  Tracer(ChargerChaineRessource(AutomatesTestConnexion_RS_ConnecteAuServeur));
}

void TAutomateTestConnexionClient::ReponseLogin(TypeResultatReponseLogin AResultat)
{
  if (AResultat == TypeResultatReponseLogin::LoginOk)
    Tracer(ChargerChaineRessource(AutomatesTestConnexion_RS_LoginOk));
  else
    Tracer(Format(AutomatesTestConnexion_RS_ErreurLogin_S, {NomReponseLogin(uint8_t(AResultat))}));
}

void TAutomateTestConnexionClient::Logue()
{
  Tracer(ChargerChaineRessource(AutomatesTestConnexion_RS_LogueAuServeur));
}

void TAutomateTestConnexionClient::BaseChargee()
{
  Tracer(ChargerChaineRessource(AutomatesTestConnexion_RS_BaseChargee));
  auto* base = dynamic_cast<TObjetInterfacable*>(listenetbases::NetBaseCourante());
  if (IPtr<IVerifiable> verifiable = base ? Supports<IVerifiable>(base->AsIInterface()) : IPtr<IVerifiable>()) {
    IPtr<IErreur> erreur;
    verifiable->Verifier(nullptr, erreur);
  }
}

// ---- network slowness test ----

TAutomateTestLenteursReseau::TAutomateTestLenteursReseau(TParametresAutomateTest AParametres)
    : TAutomateTestConnexionClient(AParametres, false, QStringLiteral("TraceTestLenteurs"))
{
  const auto valeur = [this](const char* nom) {
    return FParametres.Valeur ? FParametres.Valeur(QString::fromLatin1(nom)) : QString();
  };
  FNbEnvois = Entier(valeur("NbEnvois"), 3);
  FTailleEnvois = Entier(valeur("TailleEnvois"), 1000);
  FDelai = Entier(valeur("Delai"), 1000);
}

bool TAutomateTestLenteursReseau::EssaiLogin()
{
  return Login(false);
}

bool TAutomateTestLenteursReseau::TraiterBaseChargee()
{
  const auto maintenant = [this] { return FParametres.Maintenant ? FParametres.Maintenant() : Maintenant(); };
  if (FEtape == 1) {
    if ((maintenant().Valeur - FDebutEnvoi.Valeur) * 86400000.0 <= FDelai) return false;
  } else if (FEtape != 0) {
    return false;
  }
  if (FNbEnvoisFaits < FNbEnvois) {
    FDebutEnvoi = maintenant();
    ++FNbEnvoisFaits;
    FEtape = 2;
    const TDateTime debut = FParametres.EnvoyerTest ? FParametres.EnvoyerTest(FTailleEnvois) : FDebutEnvoi;
    FEtape = 1;
    Tracer(Format(AutomatesTestConnexion_RS_Test_DS,
                  {FNbEnvoisFaits, TexteDureeTest(maintenant().Valeur - debut.Valeur)}));
    return false;
  }
  if (FParametres.Quitter) FParametres.Quitter();
  Tracer(ChargerChaineRessource(AutomatesTestConnexion_RS_DemandeArretClientLenteurs));
  FEtape = 3;
  return false;
}

// ---- gates ----

bool PorteAutomateTestConnexion()
{
  return false;
}

bool PorteAutomateTestLenteursReseau()
{
  return false;
}

void EnregistrerAutomatesTest(const TParametresAutomateTest& AParametres)
{
  if (PorteAutomateTestConnexion())
    TSingletonDictionnaireExtensions::AjouterExtension(
        IAutomateClient::IID, NouvelleInterface<IAutomateClient, TAutomateTestConnexionClient>(AParametres).identite());
  if (PorteAutomateTestLenteursReseau())
    TSingletonDictionnaireExtensions::AjouterExtension(
        IAutomateClient::IID, NouvelleInterface<IAutomateClient, TAutomateTestLenteursReseau>(AParametres).identite());
}

void RetirerAutomatesTest()
{
  if (PorteAutomateTestConnexion() || PorteAutomateTestLenteursReseau())
    TSingletonDictionnaireExtensions::SupprimerExtension(IAutomateClient::IID);
}

} // namespace kol
