#include "net/client/VhClient.h"
#include "core/values/InformationApplication.h"
#include "core/object/Sources.h"
#include "core/serial/FSModeReponse.h"
#include "net/client/UtilisateurConnecte.h"
#include "net/files/TraceSimple.h"
#include "net/format/BinaryFormatter.h"
#include "net/format/CommandeModification.h"
#include "net/transport/Chiffreur.h"
#include "net/transport/VHIPAddress.h"
#include <QSysInfo>
#include <QTimer>
#include <QtEndian>

namespace kol {

namespace {

constexpr int32_t TailleSecretIdentification = 16;
constexpr int32_t PositionEnveloppeIdentification = 82;
constexpr int32_t PositionEnveloppeAuthentification = 172;

QString VraiFaux(bool v)
{
  return v ? QStringLiteral("VRAI") : QStringLiteral("FAUX");
}

// The clear text of an envelope of the expected size, or nothing.
bool OuvrirEnveloppe(TChiffreurClientServeur& aChiffreur, const uint8_t* aEnveloppe, int64_t aTaille,
                     int32_t aTailleClaire, uint8_t* aClair)
{
  if (aTaille < TChiffreurClientServeur::TailleEntete || aTaille > INT32_MAX) return false;
  try {
    if (TChiffreurClientServeur::TailleApresDechiffrement(aEnveloppe, int32_t(aTaille)) != aTailleClaire) return false;
    return aChiffreur.TryDechiffrer(aEnveloppe, int32_t(aTaille), aTailleClaire, aClair);
  } catch (const Exception&) {
    return false;
  }
}

} // namespace

// ---- TVhClient ----

TVhClient::TVhClient()
    : FTraiterDebutRequete(std::make_unique<TMulticastEvent<TNotifyEvent>>()),
      FTraiterFinRequete(std::make_unique<TMulticastEvent<TNotifyEvent>>())
{
  AffecterUdp(std::make_unique<TCommunicationUdpClient>());
  AffecterTcp(std::make_unique<TCommunicationTcpClient>());
  SurReponseLogin = nullptr;
  ConnexionTcpAutomatique = true;
  ReinitialiserPorts();
}

TVhClient::~TVhClient()
{
  LibererTransports();
  FTraiterDebutRequete.reset();
  FTraiterFinRequete.reset();
}

void TVhClient::TransportsUdp()
{
  TVhClientServeur::TransportsUdp();
  TCommunicationUdpClient& u = *Udp();
  u.SurChangementServeurs = TCommunicationIp::TSurNotification(this, &TVhClient::ServeursPresentsModifies);
  u.RemplirHostClient = TCommunicationIp::TRemplirHostClient(this, &TVhClient::PreparerHostClient);
  u.SurReceptionHostServeur = TCommunicationIp::TSurReceptionHostServeur(this, &TVhClient::HostServeurRecu);
  u.SurOrdreReseau = TCommunicationIp::TSurOrdreReseau(this, &TVhClient::OrdreUdpRecu);
  u.SurReponseOrdreReseau = TCommunicationIp::TSurReponseOrdreReseau(this, &TVhClient::ReponseRecue);
}

void TVhClient::TransportsTcp()
{
  TVhClientServeur::TransportsTcp();
  TCommunicationTcpClient& t = *Tcp();
  t.SurMauvaisFormatEchangeDonnees = TCommunicationIp::TSurMauvaisFormat::Fonction(
      [this](const TypeAdresseDistant& a, const QString& m, const QString& r) {
        if (SurMauvaisFormatEchangeDonnees) SurMauvaisFormatEchangeDonnees(a, m, r);
      });
  t.RemplirHostClient = TCommunicationIp::TRemplirHostClient(this, &TVhClient::PreparerHostClient);
  t.SurReceptionHostServeur = TCommunicationIp::TSurReceptionHostServeur(this, &TVhClient::HostServeurRecu);
  t.SurOrdreReseau = TCommunicationIp::TSurOrdreReseau(this, &TVhClient::OrdreTcpRecu);
  t.SurReponseOrdreReseau = TCommunicationIp::TSurReponseOrdreReseau(this, &TVhClient::ReponseRecue);
  t.SurDebutRequete = TCommunicationTcpClient::TSurRequete(this, &TVhClient::DebutRequeteServeur);
  t.SurFinRequete = TCommunicationTcpClient::TSurRequete(this, &TVhClient::FinRequeteServeur);
  t.SurRequeteEnCours = TCommunicationIp::TSurNotification::Fonction([this](TObject*) { RequeteEnCoursDebutee(); });
  t.SurFinRequeteEnCours = TCommunicationTcpClient::TSurFinRequeteEnCours::Fonction([this](bool, bool) {
    const bool normale = FFinRequeteNormale;
    FFinRequeteNormale = false;
    RequeteEnCoursTerminee(normale);
  });
  t.AjouterOrdre(CM_RECONNEXION, QStringLiteral("CM_RECONNEXION"),
                 TypeTraitementOrdre(this, &TVhClient::TraiterReconnexion), 0, 0);
  t.AjouterOrdre(CM_REPONDRE_IDENTIFICATION, QStringLiteral("CM_REPONDRE_IDENTIFICATION"),
                 TypeTraitementOrdre(this, &TVhClient::ReponseIdentification), 582, 82);
  t.AjouterOrdre(CM_REPONDRE_AUTHENTIFICATION, QStringLiteral("CM_REPONDRE_AUTHENTIFICATION"),
                 TypeTraitementOrdre(this, &TVhClient::ReponseAuthentification), 674, 174);
  t.AjouterOrdre(CM_REPONDRE_LOGIN, QStringLiteral("CM_REPONDRE_LOGIN"),
                 TypeTraitementOrdre(this, &TVhClient::ReponseLogin), 2, 2);
  t.AjouterOrdre(CM_REPONDRE_DEM_MODE_EXCLUSIF, QStringLiteral("CM_REPONDRE_DEM_MODE_EXCLUSIF"),
                 TypeTraitementOrdre(this, &TVhClient::ReponseDemandeModeExclusif), 1, 1);
  t.AjouterOrdre(CM_REPONDRE_LIB_MODE_EXCLUSIF, QStringLiteral("CM_REPONDRE_LIB_MODE_EXCLUSIF"),
                 TypeTraitementOrdre(this, &TVhClient::ReponseLiberationModeExclusif), 1, 1);
  t.AjouterOrdre(CM_MODE_EXCLUSIF_MODIFIE, QStringLiteral("CM_MODE_EXCLUSIF_MODIFIE"),
                 TypeTraitementOrdre(this, &TVhClient::ModeExclusifChange), 8, 8);
  t.AjouterOrdre(CM_VERROU_MODE_EXCLUSIF_MODIFIE, QStringLiteral("CM_VERROU_MODE_EXCLUSIF_MODIFIE"),
                 TypeTraitementOrdre(this, &TVhClient::VerrouModeExclusifChange), 2, 2);
}

QString TVhClient::PortUdpServeur() const
{
  return Udp()->PortServeur;
}
QString TVhClient::PortTcpServeur() const
{
  return Tcp()->PortServeur;
}

void TVhClient::SetPortUdpServeur(const QString& aPort)
{
  Udp()->PortServeur = aPort;
  if (!aPort.isEmpty() && FPortsSauves[0].isEmpty()) FPortsSauves[0] = aPort;
}

void TVhClient::SetPortTcpServeur(const QString& aPort)
{
  Tcp()->PortServeur = aPort;
  if (!aPort.isEmpty() && FPortsSauves[1].isEmpty()) FPortsSauves[1] = aPort;
}

void TVhClient::ReinitialiserPorts()
{
  TVhClientServeur::ReinitialiserPorts();
  Udp()->PortServeur = FPortsSauves[0];
  Tcp()->PortServeur = FPortsSauves[1];
  Tcp()->ModeSocket = 0;
}

void TVhClient::ConnecterA(const QString& aAdresse, const QString& aPort)
{
  Desactiver(uint8_t(TypeModeDeconnexionApplicatif::MDA_Silencieux), TransportUdp, false);
  Tcp()->AdresseServeur = aAdresse;
  Tcp()->PortServeur = aPort;
  Activer(TransportTcp);
}

void TVhClient::Identifier(int32_t aIdentConnexion, TypeModeDeLogin aMode, const TypeLoginCrypte& aLogin,
                           const TypeMotDePasseCrypte& aMotDePasse, const TypeLoginCrypte& aLoginEtendu,
                           const TypeMotDePasseCrypte& aMotDePasseEtendu)
{
  MemoriserIdentification(aIdentConnexion, aMode, aLogin, aMotDePasse, aLoginEtendu, aMotDePasseEtendu);
  Tcp()->DemanderIdentification(uint8_t(aMode), aLogin, aLoginEtendu, aIdentConnexion);
}

void TVhClient::MemoriserIdentification(int32_t aIdentConnexion, TypeModeDeLogin aMode, const TypeLoginCrypte& aLogin,
                                        const TypeMotDePasseCrypte& aMotDePasse, const TypeLoginCrypte& aLoginEtendu,
                                        const TypeMotDePasseCrypte& aMotDePasseEtendu)
{
  if (aIdentConnexion != IdentConnexion()) return;
  ModeDeLogin = aMode;
  Login = aLogin;
  MotDePasse = aMotDePasse;
  LoginEtendu = aLoginEtendu;
  MotDePasseEtendu = aMotDePasseEtendu;
}

void TVhClient::Deconnecter(int32_t aIdentConnexion)
{
  Tcp()->DemanderDeconnexion(aIdentConnexion);
}

bool TVhClient::RecupererBaseUtilisateurs()
{
  if (IPtr<IGestionNetBaseUtilisateurs> base = GetExtensionDe<IGestionNetBaseUtilisateurs>()) {
    base->LibererBase();
    base->CreerBase();
  }
  return RecupererBaseUtilisateursServeur(true);
}

bool TVhClient::VerifierVersionServeur(const TypeVersion& aVersion)
{
  FVersionServeur = aVersion;
  if (OnVerifierVersionServeur) return OnVerifierVersionServeur(aVersion);
  TypeVersion programme;
  if (IPtr<IInformationApplication> info = GetInformationApplication()) info->GetVersion(programme);
  return TypeVersion::CopierTronque(aVersion, 3) == TypeVersion::CopierTronque(programme, 3);
}

bool TVhClient::EstDisponible()
{
  if (FonctionOccupe && FonctionOccupe()) return false;
  return !ModeExclusifEnCours();
}

void TVhClient::TerminerRequete()
{
  FFinRequeteNormale = true;
  Tcp()->FinRequete();
  FFinRequeteNormale = false;
}

void TVhClient::FinRequeteInterrompue()
{
  FFinRequeteNormale = false;
  Tcp()->FinRequete();
}

void TVhClient::DemanderModeExclusif(uint8_t aOctet)
{
  Tcp()->DemanderModeExclusif(aOctet);
}

bool TVhClient::LibererModeExclusif(uint8_t aOctet1, uint8_t aOctet2, bool aAttendre)
{
  return Tcp()->LibererModeExclusif(aOctet1, aOctet2, aAttendre);
}

uint8_t TVhClient::SignalerTraitementLong(const QString& aLibelle)
{
  return Tcp()->SignalerTraitementLong(true, aLibelle);
}
uint8_t TVhClient::SignalerFinTraitementLong()
{
  return Tcp()->SignalerTraitementLong(false, QString());
}

void TVhClient::EnvoyerMessage(int32_t aDestinataire, TypeGenreMessage aGenre, uint32_t aPrmCard1,
                               const QString& aTexte)
{
  TypeMessageStr m;
  m.Genre = aGenre;
  m.Destinataire = aDestinataire;
  m.Heure = Maintenant().Valeur;
  m.Msg = aTexte;
  m.PrmCard1 = aPrmCard1;
  EnvoyerMessageServeur(Tcp()->InfosConnexion(0), m);
}

void TVhClient::EnvoyerMessage(int32_t aDestinataire, const QString& aTexte)
{
  EnvoyerMessage(aDestinataire, TypeGenreMessage::GM_Libre, 0, aTexte);
}

void TVhClient::EnvoyerMessageUtilisateur(const TypeLoginCrypte& aLogin, const QString& aTexte)
{
  TypeMessageStr m;
  m.Genre = TypeGenreMessage::GM_Libre;
  m.UtilisateurDest = aLogin;
  m.Heure = Maintenant().Valeur;
  m.Msg = aTexte;
  EnvoyerMessageServeur(Tcp()->InfosConnexion(0), m);
}

// ---- host records ----

void TVhClient::PreparerHostClient(TObject*, int32_t, TypeEnvoiHostClient& aHost)
{
  aHost.Genre = GenreApplication();
  aHost.Host = QSysInfo::machineHostName();
}

bool TVhClient::HostServeurRecu(TObject* Sender, int32_t aIdentConnexion, const TypeEnvoiHostServeur& aHost)
{
  if (ConnexionTcpAutomatique && Sender == Udp()) {
    TXiServeurPresent& serveurs = Udp()->Serveurs();
    if (const uint32_t n = serveurs.ChercherIdent(aIdentConnexion)) {
      TypeServeurIP serveur;
      serveurs.LireArticle(n, serveur);
      uint16_t port = 0;
      const QHostAddress ip = AdresseDeSockAddr(serveur.Adresse, port);
      Tcp()->PortServeur = QString::number(aHost.PortTCP);
      Tcp()->AdresseServeur = ip.toString();
      Tcp()->Activer(false);
      Udp()->Desactiver(0, false);
      return false;
    }
  }
  return !SurReceptionHostServeur || SurReceptionHostServeur(Sender, aIdentConnexion, aHost);
}

// ---- login exchange ----

bool TVhClient::TraiterReconnexion(const TypeAdresseDistant&, const TypeInfosEchange&, uint32_t, const uint8_t*,
                                   uint32_t)
{
  Identifier(IdentConnexion(), ModeDeLogin, Login, MotDePasse, LoginEtendu, MotDePasseEtendu);
  return true;
}

void TVhClient::RefuserEchange(int32_t aIdentConnexion, TypeResultatReponseLogin aResultat)
{
  if (SurReponseLogin) SurReponseLogin(aIdentConnexion, 0, 0, 0, TypeStatutConnection::NonAutorise, aResultat);
}

bool TVhClient::ReponseIdentification(const TypeAdresseDistant&, const TypeInfosEchange& aInfos, uint32_t,
                                      const uint8_t* aParametre, uint32_t aTaille)
{
  if (!ConnexionAcceptee(aInfos) || aTaille <= 84) return true;
  switch (aParametre[80]) {
  case 0: {
    GenreUtilisateur = aParametre[0];
    IdentUtilisateur = qFromLittleEndian<uint32_t>(aParametre + 4);
    IdentEtendu = qFromLittleEndian<uint32_t>(aParametre + 76);
    std::array<uint8_t, TailleSecretIdentification> secret{};
    TChiffreurClientServeur chiffreur(Login, MotDePasse, LoginEtendu, MotDePasseEtendu);
    if (!OuvrirEnveloppe(chiffreur, aParametre + PositionEnveloppeIdentification,
                         int64_t(aTaille) - PositionEnveloppeIdentification, TailleSecretIdentification,
                         secret.data())) {
      // Sealed under the four credentials: a reply that does not open means a wrong password, or a peer that
      // does not know it. Nothing more goes on that channel. The refusal is told first, so that the deactivation
      // that follows has the last word (a client left "connected" on a closed channel could not log in again).
      RefuserEchange(aInfos.IdentConnexion, TypeResultatReponseLogin::MotDePasseIncorrect);
      Desactiver(0, TransportUdp | TransportTcp, true);
      return true;
    }
    Tcp()->DemanderAuthentification(secret, Login, MotDePasse, LoginEtendu, MotDePasseEtendu, IdentConnexion());
    secret.fill(0);
    break;
  }
  case 4: RefuserEchange(aInfos.IdentConnexion, TypeResultatReponseLogin::LoginInconnu); break;
  default: break;
  }
  return true;
}

bool TVhClient::ReponseAuthentification(const TypeAdresseDistant&, const TypeInfosEchange& aInfos, uint32_t,
                                        const uint8_t* aParametre, uint32_t aTaille)
{
  if (!ConnexionAcceptee(aInfos)) return true;
  switch (aParametre[0]) {
  case 0: {
    const uint32_t longueur = qFromLittleEndian<uint32_t>(aParametre + 168);
    std::array<uint8_t, TypeChaineCourte60::TailleOctets> clair{};
    TChiffreurClientServeur chiffreur(Login, MotDePasse, LoginEtendu, MotDePasseEtendu);
    bool ouverte = longueur <= aTaille - PositionEnveloppeAuthentification &&
                   OuvrirEnveloppe(chiffreur, aParametre + PositionEnveloppeAuthentification, longueur,
                                   TypeChaineCourte60::TailleOctets, clair.data());
    TypeChaineCourte60 cle;
    if (ouverte) {
      cle.LireOctets(clair.data());
      ouverte = cle.FLongueur > 0 && cle.FLongueur <= TypeChaineCourte60::Capacite;
    }
    clair.fill(0);
    if (!ouverte) {
      // Never an enciphered channel under an empty key: the exchange ends here (the refusal told first).
      RefuserEchange(aInfos.IdentConnexion, TypeResultatReponseLogin::MotDePasseIncorrect);
      Desactiver(0, TransportUdp | TransportTcp, true);
      return true;
    }
    for (TypeContexteCanal& c : Tcp()->ContextesCanal) {
      c.Format = 2;
      c.Cle = cle;
    }
    cle = TypeChaineCourte60();
    Tcp()->DemanderLogin(NumeroProfilServeur(), uint8_t(StatutDemande), IdentConnexion());
    break;
  }
  case 3: RefuserEchange(aInfos.IdentConnexion, TypeResultatReponseLogin::MotDePasseIncorrect); break;
  default: break;
  }
  return true;
}

bool TVhClient::ReponseLogin(const TypeAdresseDistant&, const TypeInfosEchange& aInfos, uint32_t,
                             const uint8_t* aParametre, uint32_t aTaille)
{
  if (!ConnexionAcceptee(aInfos) || aTaille != 2) return true;
  const int32_t ident = aInfos.IdentConnexion;
  const uint8_t statut = aParametre[0];
  const uint8_t resultat = aParametre[1];
  // The users base comes through a synchronous order, whose answer the socket delivers only once this
  // notification is over: the rest of the login runs right after it.
  QTimer::singleShot(0, &FContexteQt, [this, ident, statut, resultat] { TerminerLogin(ident, statut, resultat); });
  return true;
}

void TVhClient::TerminerLogin(int32_t aIdentConnexion, uint8_t aStatut, uint8_t aResultat)
{
  if (TypeResultatReponseLogin(aResultat) == TypeResultatReponseLogin::LoginOk) {
    try {
      RecupererBaseUtilisateursServeur(false);
    } catch (const Exception&) {
      // The users base stays as it was; the login is still reported.
    }
  }
  if (IPtr<IGestionUtilisateurConnecte> g = GetGestionUtilisateurConnecte())
    g->SetUtilisateurConnecte(aStatut, GenreUtilisateur, IdentUtilisateur, IdentEtendu);
  if (SurReponseLogin)
    SurReponseLogin(aIdentConnexion, GenreUtilisateur, IdentUtilisateur, IdentEtendu, TypeStatutConnection(aStatut),
                    TypeResultatReponseLogin(aResultat));
}

// ---- routing ----

void TVhClient::OrdreTcpRecu(TObject*, const TypeAdresseDistant& aAdresse, uint32_t aTaille, const uint8_t* aOctets,
                             uint32_t aInterlocuteur, uint32_t aAutorisationsSpeciales, const QString& aNomClasse,
                             const TypeInfosEchange& aInfos)
{
  if (!ClasseParNom(aNomClasse)) return;
  bool traiter = false;
  switch (aInfos.Genre) {
  case TypeGenreEchange::GE_TousConnectes:
  case TypeGenreEchange::GE_TousLogues:
  case TypeGenreEchange::GE_TousLoguesAvecBasePublieeDemandee: traiter = true; break;
  case TypeGenreEchange::GE_Unique: traiter = aInfos.IdentConnexion == IdentConnexion(); break;
  case TypeGenreEchange::GE_TousConnectesSauf:
  case TypeGenreEchange::GE_TousLoguesSauf: traiter = aInfos.IdentConnexion != IdentConnexion(); break;
  default: break;
  }
  if (traiter)
    OrdreRecuTcp(aAdresse, aTaille, aOctets, aInterlocuteur, aAutorisationsSpeciales, aNomClasse, aInfos, true);
}

void TVhClient::OrdreUdpRecu(TObject*, const TypeAdresseDistant& aAdresse, uint32_t aTaille, const uint8_t* aOctets,
                             uint32_t aInterlocuteur, uint32_t aAutorisationsSpeciales, const QString& aNomClasse,
                             const TypeInfosEchange& aInfos)
{
  if (aInfos.Genre != TypeGenreEchange::GE_Unique || aInfos.IdentConnexion != IdentConnexion() ||
      !ClasseParNom(aNomClasse))
    return;
  OrdreRecuUdp(aAdresse, aTaille, aOctets, aInterlocuteur, aAutorisationsSpeciales, aNomClasse, aInfos);
}

void TVhClient::ReponseRecue(const TypeInfosEchange&, const QString& aNomClasse, uint32_t aTaille,
                             const uint8_t* aOctets)
{
  auto& attente = ListeOrdresEnAttente();
  if (attente.empty()) return;
  const TInfosOrdreEnAttente enregistrement = attente.front();
  attente.pop_front();
  if (enregistrement.FMode == TypeModeEnvoiOrdre::MEO_Synchrone) {
    StockerReponse(aNomClasse, aTaille, aOctets);
    return;
  }
  try {
    auto f = FormatterMemoire(QByteArray(reinterpret_cast<const char*>(aOctets), qsizetype(aTaille)),
                              enregistrement.FContexte.get());
    Possede<TObject> objet(f->LireObjet(TFSModeReponse::Classe(), TOrdreReseau::Classe()));
    if (auto* ordre = dynamic_cast<TOrdreReseau*>(objet.get())) {
      IPtr<IResultat> resultat;
      ordre->TraiterReponse(resultat);
    }
  } catch (const Exception&) {
    // Nobody waits for this answer: its failure ends here, and the frames after it are still read.
  }
}

// ---- events ----

void TVhClient::LeverEvenementCommunication(TypeEvenementCommunicationClient aEvenement, int32_t aIdentLocal,
                                            int32_t aIdentConnexion)
{
  if (GestionnaireEvenements)
    GestionnaireEvenements->Event<TEvenementCommunicationClient>()(static_cast<ICommuniquantReseau*>(this), aEvenement,
                                                                   aIdentLocal, aIdentConnexion);
}

void TVhClient::ServeursPresentsModifies(TObject*)
{
  if (EnDestruction()) return;
  LeverEvenementCommunication(TypeEvenementCommunicationClient::ECC_ChangementServeursPresents, 0, 0);
  if (SurChangementServeursPresents) SurChangementServeursPresents(this);
}

void TVhClient::CommunicationPrete(TObject* Sender, int32_t aValeur1, int32_t aValeur2)
{
  LeverEvenementCommunication(TypeEvenementCommunicationClient::ECC_CommunicationPrete, aValeur1, aValeur2);
  TVhClientServeur::CommunicationPrete(Sender, aValeur1, aValeur2);
}

void TVhClient::DeconnexionServeur(TObject* Sender, int32_t aIdentConnexion, int32_t aZero)
{
  LeverEvenementCommunication(TypeEvenementCommunicationClient::ECC_DeconnexionTCP, aIdentConnexion, aZero);
  TVhClientServeur::DeconnexionServeur(Sender, aIdentConnexion, aZero);
}

void TVhClient::DesactivationTcp(TObject* Sender)
{
  FVersionServeur = TypeVersion();
  TVhClientServeur::DesactivationTcp(Sender);
}

IPtr<IProgression> TVhClient::CreerFenetreAttente()
{
  IPtr<IProgression> p;
  if (OnRequeteProgressionAttenteReponse) OnRequeteProgressionAttenteReponse(this, p);
  return p;
}

bool TVhClient::MessageServeur(const TypeAdresseDistant& aAdresse, const TypeInfosEchange& aInfos, uint32_t aOrdreId,
                               const uint8_t* aParametre, uint32_t aTaille)
{
  // Messages for other connections belong to relaying, which the client does not do.
  if (aInfos.IdentConnexion != IdentConnexion() && aInfos.IdentConnexion != 0) return true;
  return TVhClientServeur::MessageServeur(aAdresse, aInfos, aOrdreId, aParametre, aTaille);
}

void TVhClient::DebutRequeteServeur(TObject*, int32_t)
{
  (*FTraiterDebutRequete)(this);
}
void TVhClient::FinRequeteServeur(TObject*, int32_t)
{
  (*FTraiterFinRequete)(this);
}

// ---- TVhClientDonnees ----

TVhClientDonnees::TVhClientDonnees()
{
  SetNumeroProfilServeur(0);
}

TVhClientDonnees::~TVhClientDonnees()
{
  LibererTransports();
}

void TVhClientDonnees::MemoriserIdentification(int32_t, TypeModeDeLogin aMode, const TypeLoginCrypte& aLogin,
                                               const TypeMotDePasseCrypte& aMotDePasse,
                                               const TypeLoginCrypte& aLoginEtendu,
                                               const TypeMotDePasseCrypte& aMotDePasseEtendu)
{
  ModeDeLogin = aMode;
  Login = aLogin;
  MotDePasse = aMotDePasse;
  LoginEtendu = aLoginEtendu;
  MotDePasseEtendu = aMotDePasseEtendu;
}

void TVhClientDonnees::Deconnecter(int32_t aIdentConnexion)
{
  TVhClient::Deconnecter(aIdentConnexion);
  InitialiserContextesCanal(Tcp()->ContextesCanal);
}

void TVhClientDonnees::PreparerHostClient(TObject* Sender, int32_t aIdentConnexion, TypeEnvoiHostClient& aHost)
{
  if (RemplirHost) RemplirHost(Sender, aIdentConnexion, aHost);
  TVhClient::PreparerHostClient(Sender, aIdentConnexion, aHost);
}

bool TVhClientDonnees::HostServeurRecu(TObject* Sender, int32_t aIdentConnexion, const TypeEnvoiHostServeur& aHost)
{
  if (Sender == Tcp() && !VerifierVersionServeur(aHost.VersionBase.VersVersion())) {
    Desactiver(uint8_t(TypeModeDeconnexionApplicatif::MDA_VersionsIncompatibles), TransportUdp | TransportTcp, false);
    return true;
  }
  SetNumeroProfilServeur(aHost.IdentProfilServeur);
  return TVhClient::HostServeurRecu(Sender, aIdentConnexion, aHost);
}

bool TVhClientDonnees::ReponseDemandeModeExclusif(const TypeAdresseDistant&, const TypeInfosEchange&, uint32_t,
                                                  const uint8_t* aParametre, uint32_t aTaille)
{
  if (aTaille == 1 && SurReponseDemandeModeExclusif) SurReponseDemandeModeExclusif(this, aParametre[0] != 0);
  return true;
}

bool TVhClientDonnees::ReponseLiberationModeExclusif(const TypeAdresseDistant&, const TypeInfosEchange&, uint32_t,
                                                     const uint8_t* aParametre, uint32_t aTaille)
{
  if (aTaille != 1) return true;
  if (SurReponseLiberationModeExclusif) SurReponseLiberationModeExclusif(this, aParametre[0] != 0);
  Tcp()->TerminerAttente(aParametre[0] != 0);
  return true;
}

bool TVhClientDonnees::ModeExclusifChange(const TypeAdresseDistant&, const TypeInfosEchange& aInfos, uint32_t,
                                          const uint8_t* aParametre, uint32_t aTaille)
{
  if (aTaille != 8) return true;
  const auto genre = TypeGenreProcess(aParametre[0]);
  const bool mode = aParametre[1] != 0;
  const bool validation = aParametre[2] != 0;
  const uint8_t action = aParametre[3];
  const int32_t demandeur = qFromLittleEndian<int32_t>(aParametre + 4);
  TTraceSimple::FormatterEtTracer(
      QStringLiteral("DebugME"),
      QStringLiteral("Changement de mode exclusif : ME = %s, GenreProcess = %s, IdentDemandeur = %d, Validation = %s, "
                     "Action = %s"),
      {VraiFaux(mode), TexteGenreProcess(genre), demandeur, VraiFaux(validation),
       TexteActionExclusive(TypeActionExclusive(action))},
      1);
  Tcp()->Action = action;
  Tcp()->IdentDemandeur = demandeur;
  Tcp()->Valider = validation;
  Tcp()->ChangerModeExclusif(mode, genre, aInfos.IdentConnexion);
  return true;
}

bool TVhClientDonnees::VerrouModeExclusifChange(const TypeAdresseDistant&, const TypeInfosEchange& aInfos, uint32_t,
                                                const uint8_t* aParametre, uint32_t aTaille)
{
  if (aTaille != 2) return true;
  const auto genre = TypeGenreProcess(aParametre[0]);
  const bool verrou = aParametre[1] != 0;
  TTraceSimple::FormatterEtTracer(
      QStringLiteral("DebugME"),
      QStringLiteral("Changement de verrou du mode exclusif : Verrou = %s, GenreProcess = %s, IdentClient = %d"),
      {VraiFaux(verrou), TexteGenreProcess(genre), aInfos.IdentConnexion}, 1);
  Tcp()->ChangerVerrou(verrou, genre, aInfos.IdentConnexion);
  return true;
}

void TVhClientDonnees::RequeteEnCoursDebutee()
{
  FCommandesEnAttente = std::make_unique<std::vector<TBufferCommandeModification>>();
}

void TVhClientDonnees::RequeteEnCoursTerminee(bool aNormale)
{
  // Taken out first: nothing replayed can be held again, and the list is gone on every way out.
  std::unique_ptr<std::vector<TBufferCommandeModification>> commandes = std::move(FCommandesEnAttente);
  if (!commandes || !aNormale) return;
  for (const TBufferCommandeModification& c : *commandes) {
    try {
      OrdreRecuTcp(c.FAdresseEmetteur, uint32_t(c.FParametre.size()),
                   reinterpret_cast<const uint8_t*>(c.FParametre.constData()), c.FIdentifiantInterlocuteur,
                   c.FAutorisationsSpeciales, c.FNomOrdre, c.FInfosEchange, false);
    } catch (const Exception&) {
      // One failing command does not keep the next ones from the base.
    }
  }
}

bool TVhClientDonnees::TraiterOrdreSpecial(TClasse aClasse, const TypeAdresseDistant& aAdresse, uint32_t aTaille,
                                           const uint8_t* aOctets, uint32_t aInterlocuteur,
                                           uint32_t aAutorisationsSpeciales, const QString& aNomClasse,
                                           const TypeInfosEchange& aInfos)
{
  if (!aClasse || !aClasse->HeriteDe(TCommandeModification::Classe()) || !RequeteEnCours() || !FCommandesEnAttente)
    return TVhClient::TraiterOrdreSpecial(aClasse, aAdresse, aTaille, aOctets, aInterlocuteur, aAutorisationsSpeciales,
                                          aNomClasse, aInfos);
  TBufferCommandeModification c;
  c.FRequestClass = aClasse;
  c.FAdresseEmetteur = aAdresse;
  c.FInfosEchange = aInfos;
  c.FNomOrdre = aNomClasse;
  c.FAutorisationsSpeciales = aAutorisationsSpeciales;
  c.FIdentifiantInterlocuteur = aInterlocuteur;
  c.FParametre = QByteArray(reinterpret_cast<const char*>(aOctets), qsizetype(aTaille));
  FCommandesEnAttente->push_back(std::move(c));
  return true;
}

void TVhClientDonnees::DeconnexionApplicatifRecue(TObject* Sender, int32_t aIdentConnexion,
                                                  TypeModeDeconnexionApplicatif aCause, double aDateHeure)
{
  Tcp()->Desactiver(0, true);
  TVhClient::DeconnexionApplicatifRecue(Sender, aIdentConnexion, aCause, aDateHeure);
}

} // namespace kol
