#include "server/serveur/ServeurKolvane.h"
#include "server/serveur/ServeurLogin.h"
#include "core/object/Extensions.h"
#include "core/object/Sources.h"
#include "core/object/Format.h"
#include "net/base/OrdresStreamBase.h"
#include "net/client/UtilisateurConnecte.h"
#include "net/format/BinaryFormatter.h"
#include "net/format/CommandeModification.h"
#include "net/format/CommandesComposites.h"
#include "net/format/NetFormatter.h"
#include "net/platform/Cryptage.h"
#include "net/platform/Type_LoginCrypte.h"
#include "net/remote/InterlocuteurReseau.h"
#include "net/remote/ProxyGeneriqueServiceInvocable.h"
#include "net/client/ProxiesBaseCliente.h"
#include "server/serveur/ServicesBaseUtilisateursServeur.h"
#include "net/remote/ServiceGestionProxies.h"
#include "net/transport/Chiffreur.h"
#include "net/transport/CommunicationTcpClient.h"
#include <QHostAddress>
#include <QHostInfo>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>
#include <QtEndian>
#include <algorithm>
#include <cstring>

namespace kol::serveur {

KOL_RS(ServeurKolvane_RS_EcouteImpossible_SD, u"Le serveur ne peut pas écouter sur %s, port %d");
KOL_RS(ServeurKolvane_RS_MauvaisFormat_DS, u"Connexion n° %d : %s");
KOL_RS(ServeurKolvane_RS_DeconnexionClient_DD, u"Déconnexion de la connexion n° %d, cause %d");

// The server's own interlocutor: processes received orders in place, against its own proxy list.
class TInterlocuteurServeurKolvane : public TInterlocuteur {
  KOL_CLASSE(TInterlocuteurServeurKolvane, TInterlocuteur)
  TInterlocuteurServeurKolvane() : TInterlocuteur(0, TComportementLocal::Classe())
  {
    FListeProxies.reset(new TListeProxiesServicesInvocables());
  }
  TListeProxiesServicesInvocables& Liste() { return *FListeProxies; }
};

namespace {

// Hands a client the proxies of the server's own list; there is no base here, so no annex-data manager.
class TServiceGestionProxiesServeur : public TObjetInterfacable, public virtual IServiceGestionProxies {
  KOL_CLASSE(TServiceGestionProxiesServeur, TObjetInterfacable)
  KOL_INTERFACES(TObjetInterfacable, IServiceGestionProxies)
  explicit TServiceGestionProxiesServeur(TListeProxiesServicesInvocables* liste)
      : TObjetInterfacable(true), FListe(liste)
  {}
  void RecupererProxies(uint32_t ATypeDeClient, TypeTableauProxies& ATableauProxies,
                        IPtr<IGestionDonneesAnnexes>& AGestion) override
  {
    ATableauProxies = FListe->TableauProxies(ATypeDeClient);
    AGestion = nullptr;
  }

private:
  TListeProxiesServicesInvocables* FListe;
};

// The server holds one base, whose services are those of its own list: that list is the base's.
class TServiceIdentifiantProxiesServeur : public TObjetInterfacable, public virtual IServiceIdentifiantProxiesBase {
  KOL_CLASSE(TServiceIdentifiantProxiesServeur, TObjetInterfacable)
  KOL_INTERFACES(TObjetInterfacable, IServiceIdentifiantProxiesBase)
  explicit TServiceIdentifiantProxiesServeur(const TGUID& AIdentifiant)
      : TObjetInterfacable(true), FIdentifiant(AIdentifiant)
  {}
  void IdentifiantProxiesBase(TypeIdentifiantProxies& AIdentifiant) override
  {
    AIdentifiant = IdentifiantEnOctets(FIdentifiant);
  }

private:
  TGUID FIdentifiant;
};

QByteArray Octets(const uint8_t* p, uint32_t n)
{
  return QByteArray(reinterpret_cast<const char*>(p), qsizetype(n));
}

bool StatutModification(TypeStatutConnection s)
{
  return s == TypeStatutConnection::AutoriseModif || s == TypeStatutConnection::AutoriseModifRestreinte;
}

} // namespace

// ---- life ----

TServeurKolvane::TServeurKolvane(const TOptionsServeur& aOptions, TUtilisateursServeur aUtilisateurs)
    : FOptions(aOptions), FUtilisateurs(std::move(aUtilisateurs))
{
  GenreApplication = TypeGenreProcess::GP_Serveur;
  AdresseLocale = FOptions.Adresse;
  PortLocal = QString::number(FOptions.Port);
  auto ordre = [this](uint32_t code, const char* nom, auto methode, uint32_t min, uint32_t max) {
    AjouterOrdre(code, QString::fromLatin1(nom), TypeTraitementOrdre(this, methode), max, min);
  };
  // An envelope is at least 56 bytes; the login requests carry small ones.
  ordre(CM_DEMANDER_IDENTIFICATION, "CM_DEMANDER_IDENTIFICATION", &TServeurKolvane::ReceptionIdentification, 57,
        1 + 296);
  ordre(CM_DEMANDER_AUTHENTIFICATION, "CM_DEMANDER_AUTHENTIFICATION", &TServeurKolvane::ReceptionAuthentification, 56,
        296);
  ordre(CM_DEMANDER_LOGIN, "CM_DEMANDER_LOGIN", &TServeurKolvane::ReceptionLogin, 8, 8);
  ordre(CM_DEMANDER_DECONNEXION, "CM_DEMANDER_DECONNEXION", &TServeurKolvane::ReceptionLogout, 0, 0);
  ordre(CM_DEMANDER_MODE_EXCLUSIF, "CM_DEMANDER_MODE_EXCLUSIF", &TServeurKolvane::ReceptionDemandeModeExclusif, 1, 1);
  ordre(CM_LIBERER_MODE_EXCLUSIF, "CM_LIBERER_MODE_EXCLUSIF", &TServeurKolvane::ReceptionLiberationModeExclusif, 2, 2);
  ordre(CM_SIGNALER_TRAITEMENT_LONG, "CM_SIGNALER_TRAITEMENT_LONG", &TServeurKolvane::ReceptionTraitementLong, 403,
        403);
  ordre(CM_ENVOYER_MESSAGE, "CM_ENVOYER_MESSAGE", &TServeurKolvane::ReceptionMessage, 424, 424);
  SurOrdreReseau = TSurOrdreReseau(this, &TServeurKolvane::OrdreReseauRecu);

  FInterlocuteur = Nouveau<TInterlocuteurServeurKolvane>();
  FRefInterlocuteur = IPtr<IInterlocuteur>(static_cast<IInterlocuteur*>(FInterlocuteur));
  auto contexte = NouvelleInterface<IContexteSerialisation, TContexteSerialisation>();
  FInterlocuteur->SetContexte(contexte.identite());
  auto* gestion = Nouveau<TServiceGestionProxiesServeur>(&FInterlocuteur->Liste());
  FRefGestionProxies = IPtr<IInterface>(gestion->AsIInterface());
  RecenserProxy(FInterlocuteur->Liste(), IServiceGestionProxies::IID,
                TProxyAutoServiceInvocable::Pour<IServiceGestionProxies>(), gestion->AsIInterface(), 0xFFFFFFFFu);
  FInterlocuteur->AjouterListeProxies(&FInterlocuteur->Liste());
  auto* identifiant = Nouveau<TServiceIdentifiantProxiesServeur>(FInterlocuteur->Liste().IdentifiantReseau());
  FRefIdentifiantProxies = IPtr<IInterface>(identifiant->AsIInterface());
  RecenserProxy(FInterlocuteur->Liste(), IServiceIdentifiantProxiesBase::IID,
                TProxyAutoServiceInvocable::Pour<IServiceIdentifiantProxiesBase>(), identifiant->AsIInterface(),
                0xFFFFFFFFu);

  auto* servicesUtilisateurs = Nouveau<TServicesBaseUtilisateursServeur>(*this);
  FRefServicesBaseUtilisateurs = IPtr<IInterface>(servicesUtilisateurs->AsIInterface());
  servicesUtilisateurs->Offrir();

  const auto ip = QHostAddress(FOptions.Adresse);
  FUdp = std::make_unique<TServeurUdp>(*this, ip.isLoopback());
  FTransferts = Nouveau<TGestionnaireTransfertFluxServeur>(Script);
  FRefTransferts = IPtr<IGestionnaireTransfertFlux>(static_cast<IGestionnaireTransfertFlux*>(FTransferts));
  TSingletonDictionnaireExtensions::AjouterExtension(IGestionnaireTransfertFlux::IID, FRefTransferts.get());
  FBases.Installer(*FTransferts, Script);
}

TServeurKolvane::~TServeurKolvane()
{
  if (Actif) Desactiver(0, true);
  FUdp.reset();
  for (auto& [ident, c] : FConnexions)
    if (c->Socket) QObject::disconnect(c->Socket, nullptr, &FContexteQt, nullptr);
  FConnexions.clear();
  if (FEcoute) QObject::disconnect(FEcoute.get(), nullptr, &FContexteQt, nullptr);
  FEcoute.reset();
  // The proxies hold the service, which holds the list: emptied, the cycle is broken.
  FInterlocuteur->Liste().Vider();
  FInterlocuteur->RetirerListeProxies(&FInterlocuteur->Liste());
  FRefGestionProxies.reset();
  FRefIdentifiantProxies.reset();
  FRefServicesBaseUtilisateurs.reset();
  FRefInterlocuteur.reset();
  if (GetExtensionDe<IGestionnaireTransfertFlux>() == FRefTransferts)
    TSingletonDictionnaireExtensions::SupprimerExtension(IGestionnaireTransfertFlux::IID);
}

bool TServeurKolvane::ConnexionCouranteAdministre()
{
  const TConnexionServeur* c = FCourante;
  if (!c || c->Fermee || !c->Logue || !c->Utilisateur || c->ModeDeLogin != 0 ||
      c->Statut != TypeStatutConnection::AutoriseModif)
    return false;
  return BaseUtilisateursAJour().Autorisation(IdentDansBaseUtilisateurs(*c->Utilisateur)) ==
         TypeGenreAutorisation::GA_Admin;
}

TListeProxiesServicesInvocables& TServeurKolvane::Proxies()
{
  return FInterlocuteur->Liste();
}
IInterlocuteur* TServeurKolvane::Interlocuteur() const
{
  return FRefInterlocuteur.get();
}

uint16_t TServeurKolvane::Port() const
{
  return FEcoute && FEcoute->isListening() ? FEcoute->serverPort() : 0;
}

void TServeurKolvane::Demarrer()
{
  if (!Activer(true))
    throw Exception(Format(ServeurKolvane_RS_EcouteImpossible_SD, {FOptions.Adresse, int32_t(FOptions.Port)}));
}

void TServeurKolvane::Arreter(TypeModeDeconnexionApplicatif aCause)
{
  Desactiver(uint8_t(aCause), true);
}

bool TServeurKolvane::ActiverCommunication()
{
  const QHostAddress adresse(FOptions.Adresse);
  if (adresse.isNull() || adresse.protocol() != QAbstractSocket::IPv4Protocol) return false;
  FEcoute = std::make_unique<QTcpServer>();
  QTcpServer* ecoute = FEcoute.get();
  QObject::connect(ecoute, &QTcpServer::newConnection, &FContexteQt, [this, ecoute] {
    while (QTcpSocket* s = ecoute->nextPendingConnection()) Proteger([this, s] { NouvelleConnexion(s); });
  });
  // TCP and UDP share the port number: with port 0, tries a few ports the system gives until UDP gets it too.
  for (int essai = 0; essai < 20; ++essai) {
    if (!ecoute->listen(adresse, FOptions.Port)) return false;
    FUdp->PortLocal = QString::number(ecoute->serverPort());
    FUdp->AdresseLocale = QStringLiteral("0.0.0.0");
    try {
      if (FUdp->Activer(true)) return TCommunicationTcp::ActiverCommunication();
    } catch (const Exception&) {
      if (FOptions.Port != 0) throw;
    }
    ecoute->close();
  }
  return false;
}

bool TServeurKolvane::DesactiverCommunication(uint8_t aMode)
{
  if (FUdp && FUdp->Actif) FUdp->Desactiver(aMode, true);
  // The notice waits for the clients to read it: with none to tell, the stop is immediate.
  const bool r = TCommunicationTcp::DesactiverCommunication(Connexions().empty() ? 0 : aMode);
  for (auto& [ident, c] : FConnexions) Fermer(*c);
  std::vector<int32_t> idents;
  for (auto& [ident, c] : FConnexions) idents.push_back(ident);
  for (int32_t i : idents) Retirer(i);
  if (FEcoute) FEcoute->close();
  FDetenteurExclusif = FDetenteurTraitementLong = 0;
  return r;
}

// ---- connections ----

TConnexionServeur* TServeurKolvane::Trouver(int32_t aIdent) const
{
  auto it = FConnexions.find(aIdent);
  return it == FConnexions.end() ? nullptr : it->second.get();
}

TConnexionServeur* TServeurKolvane::TrouverSocket(QTcpSocket* aSocket) const
{
  for (auto& [ident, c] : FConnexions)
    if (c->Socket == aSocket) return c.get();
  return nullptr;
}

std::vector<int32_t> TServeurKolvane::Connexions() const
{
  std::vector<int32_t> r;
  for (auto& [ident, c] : FConnexions)
    if (!c->Fermee) r.push_back(ident);
  return r;
}

const TConnexionServeur* TServeurKolvane::Connexion(int32_t aIdent) const
{
  return Trouver(aIdent);
}

void TServeurKolvane::NouvelleConnexion(QTcpSocket* aSocket)
{
  auto c = std::make_unique<TConnexionServeur>();
  c->Ident = FNumeroSuivant++;
  c->Socket = aSocket;
  InitialiserContextesCanal(c->Contextes);
  const int32_t ident = c->Ident;
  QObject::connect(aSocket, &QTcpSocket::readyRead, &FContexteQt,
                   [this, aSocket] { Proteger([&] { Lire(aSocket); }); });
  QObject::connect(aSocket, &QTcpSocket::bytesWritten, &FContexteQt, [this, ident] {
    Proteger([&] {
      if (TConnexionServeur* x = Trouver(ident)) Ecrire(*x);
    });
  });
  QObject::connect(aSocket, &QTcpSocket::disconnected, &FContexteQt, [this, ident] {
    Proteger([&] {
      if (TConnexionServeur* x = Trouver(ident)) Fermer(*x);
    });
  });
  QObject::connect(aSocket, &QTcpSocket::errorOccurred, &FContexteQt, [this, ident](QAbstractSocket::SocketError) {
    Proteger([&] {
      if (TConnexionServeur* x = Trouver(ident)) Fermer(*x);
    });
  });
  FConnexions[ident] = std::move(c);
  // The client learns its connection number from the notice's exchange information.
  uint8_t p[8] = {};
  qToLittleEndian<int32_t>(ident, p + 4);
  EnvoyerOrdre({ident, TypeGenreEchange::GE_Unique}, CM_ENVOYER_IDENT_CONNEXION, 1, p, sizeof p);
}

void TServeurKolvane::Lire(QTcpSocket* aSocket)
{
  TConnexionServeur* c = TrouverSocket(aSocket);
  if (!c || c->Fermee) return;
  TConnexionServeur* avant = FCourante;
  FCourante = c;
  struct Fin {
    TConnexionServeur*& courante;
    TConnexionServeur* avant;
    ~Fin() { courante = avant; }
  } fin{FCourante, avant};
  LireDonnees(aSocket);
}

void TServeurKolvane::Ecrire(TConnexionServeur& aConnexion)
{
  if (aConnexion.Fermee) return;
  TSocketTcp s(aConnexion.Socket);
  FEmission = &aConnexion;
  EcrireDonnees(&s, aConnexion.Emission);
  FEmission = nullptr;
}

void TServeurKolvane::Fermer(TConnexionServeur& aConnexion)
{
  if (aConnexion.Fermee) return;
  aConnexion.Fermee = true;
  QuitterSession(aConnexion, TypeActionExclusive::AE_ChangementConnexion);
  FTransferts->ConnexionFermee(aConnexion.Ident);
  if (QTcpSocket* s = aConnexion.Socket) {
    QObject::disconnect(s, nullptr, &FContexteQt, nullptr);
    // What was written still goes out before the close, even when the loop stops next.
    s->flush();
    s->disconnectFromHost();
  }
  // The connection's buffers may be in use by the frame being read: it goes once that is over.
  const int32_t ident = aConnexion.Ident;
  QTimer::singleShot(0, &FContexteQt, [this, ident] { Retirer(ident); });
}

void TServeurKolvane::Retirer(int32_t aIdent)
{
  auto it = FConnexions.find(aIdent);
  if (it == FConnexions.end()) return;
  if (FCourante == it->second.get() || FEmission == it->second.get()) {
    QTimer::singleShot(0, &FContexteQt, [this, aIdent] { Retirer(aIdent); });
    return;
  }
  if (QTcpSocket* s = it->second->Socket) {
    QObject::disconnect(s, nullptr, &FContexteQt, nullptr);
    s->deleteLater();
  }
  FConnexions.erase(it);
}

bool TServeurKolvane::DonneesConnexion(QTcpSocket* aSocket, int aDirection, TBufferDynamique*& aBuffer,
                                       TypeContexteCanal*& aContexte, QString& aMachine)
{
  TConnexionServeur* c = TrouverSocket(aSocket);
  if (!c || c->Fermee || aDirection < 0 || aDirection > 1) return false;
  aBuffer = aDirection == 0 ? &c->Emission : &c->Reception;
  aContexte = &c->Contextes[aDirection];
  aMachine = c->HostRecu ? c->HostClient.Host.VersChaine() : aSocket->peerAddress().toString();
  return true;
}

// Before the login, only the users base may be asked for (OrdreReseauRecu sorts by class): the login dialog needs it.
bool TServeurKolvane::OrdreReseauAutorise(const TypeAdresseDistant&, const TypeInfosEchange&)
{
  return FCourante && !FCourante->Fermee && (FCourante->Logue || FCourante->HostRecu);
}

void TServeurKolvane::Rapporter(const QString& aTexte)
{
  if (Journal) Journal(aTexte);
}

void TServeurKolvane::SignalerMauvaisFormat(const TypeAdresseDistant& aAdresseDistant, const QString& aMachine,
                                            const QString& aRaison)
{
  // A peer that sends what cannot be read is not trusted further: the stream may be out of step.
  const int32_t ident = FCourante ? FCourante->Ident : 0;
  if (FCourante) Fermer(*FCourante);
  Rapporter(Format(ServeurKolvane_RS_MauvaisFormat_DS, {ident, aRaison}));
  TCommunicationTcp::SignalerMauvaisFormat(aAdresseDistant, aMachine, aRaison);
}

void TServeurKolvane::FermerConnexion(QTcpSocket* aSocket)
{
  TConnexionServeur* c = aSocket ? TrouverSocket(aSocket) : FEmission;
  if (c) Fermer(*c);
}

void TServeurKolvane::SocketFermee(QTcpSocket*) {}

void TServeurKolvane::AvantTraitementOrdre(const TypeAdresseDistant&, const TypeInfosEchange&, uint32_t aOrdreId)
{
  Script.OrdreRecu(aOrdreId);
  if (!FCourante) return;
  if (auto m = Script.Prendre(TypeMalfacon::Deconnexion)) {
    // Once the order is handled: its answer goes before the cause.
    const int32_t ident = FCourante->Ident;
    const auto cause = TypeModeDeconnexionApplicatif(m->Valeur);
    QTimer::singleShot(0, &FContexteQt, [this, ident, cause] { Deconnecter(ident, cause); });
  }
}

// ---- sending ----

void TServeurKolvane::EnvoyerTrame(const TypeInfosEchange& aInfos, const uint8_t* aTrame, uint32_t aTaille)
{
  std::vector<int32_t> cibles;
  for (auto& [ident, c] : FConnexions) {
    if (c->Fermee) continue;
    bool oui = false;
    switch (aInfos.Genre) {
    case TypeGenreEchange::GE_Unique: oui = ident == aInfos.IdentConnexion; break;
    case TypeGenreEchange::GE_TousConnectes: oui = true; break;
    case TypeGenreEchange::GE_TousLogues:
    case TypeGenreEchange::GE_TousLoguesAvecBasePublieeDemandee: oui = c->Logue; break;
    case TypeGenreEchange::GE_TousConnectesSauf: oui = ident != aInfos.IdentConnexion; break;
    case TypeGenreEchange::GE_TousLoguesSauf: oui = c->Logue && ident != aInfos.IdentConnexion; break;
    case TypeGenreEchange::GE_Diffusion: break;
    }
    if (oui) cibles.push_back(ident);
  }
  const QByteArray trame = Octets(aTrame, aTaille);
  for (int32_t ident : cibles)
    if (TConnexionServeur* c = Trouver(ident)) EnvoyerA(*c, trame);
}

void TServeurKolvane::EnvoyerA(TConnexionServeur& aConnexion, const QByteArray& aTramePlaine)
{
  if (aConnexion.Fermee) return;
  if (Script.Prendre(TypeMalfacon::Fermer)) {
    Fermer(aConnexion);
    return;
  }
  QByteArray plaine = aTramePlaine;
  if (Script.Prendre(TypeMalfacon::ZlibCasse) && plaine.size() > TailleEnteteTrame + 2)
    for (qsizetype i = TailleEnteteTrame + 2; i < plaine.size(); ++i) plaine[i] = char(~uint8_t(plaine[i]));
  QByteArray trame;
  const bool chiffre = aConnexion.Contextes[0].Format == 2;
  if (chiffre && Script.Prendre(TypeMalfacon::Clair)) {
    trame = plaine;
  } else if (chiffre && Script.Prendre(TypeMalfacon::CleFausse)) {
    TypeContexteCanal autre = aConnexion.Contextes[0];
    autre.Cle = CleCanalAleatoire();
    trame = ChiffrerTrame(plaine, autre);
  } else {
    trame = ChiffrerTrame(plaine, aConnexion.Contextes[0]);
  }
  if (auto m = Script.Prendre(TypeMalfacon::Version)) trame[0] = char(m->Valeur);
  if (auto m = Script.Prendre(TypeMalfacon::Format)) trame[1] = char(m->Valeur);
  if (Script.Prendre(TypeMalfacon::LongueurExcessive))
    qToLittleEndian<uint32_t>(TailleMaxTrame + 1, reinterpret_cast<uchar*>(trame.data()) + 2);
  if (auto m = Script.Prendre(TypeMalfacon::Retard)) {
    const int32_t ident = aConnexion.Ident;
    QTimer::singleShot(int(m->Valeur), &FContexteQt,
                       [this, ident, trame] { Proteger([&] { EmettreA(ident, trame); }); });
    return;
  }
  EmettreA(aConnexion.Ident, trame);
}

void TServeurKolvane::EmettreA(int32_t aIdent, const QByteArray& aTrame)
{
  TConnexionServeur* c = Trouver(aIdent);
  if (!c || c->Fermee) return;
  QTcpSocket* s = c->Socket;
  TSocketTcp socket(s);
  TConnexionServeur* avant = FEmission;
  FEmission = c;
  EnvoyerDonnees(&socket, c->Emission, reinterpret_cast<const uint8_t*>(aTrame.constData()), uint32_t(aTrame.size()));
  FEmission = avant;
  // Bytes left queued while the socket layer holds nothing would wait for a write event that never comes.
  if (!c->Fermee && !c->Emission.EstVide() && s->bytesToWrite() == 0)
    QTimer::singleShot(0, &FContexteQt, [this, aIdent] {
      if (TConnexionServeur* x = Trouver(aIdent)) Proteger([&] { Ecrire(*x); });
    });
}

void TServeurKolvane::Repondre(TConnexionServeur& aConnexion, uint32_t aCode, QByteArray aParametre)
{
  if (Script.Prendre(TypeMalfacon::TailleHorsBornes)) aParametre.append('\0');
  EnvoyerOrdre({aConnexion.Ident, TypeGenreEchange::GE_Unique}, aCode, 1, aParametre.constData(),
               uint32_t(aParametre.size()));
}

TypeEnvoiHostServeur TServeurKolvane::HostServeur() const
{
  TypeEnvoiHostServeur h;
  h.NomFichier = FOptions.NomFichier;
  h.Host = QHostInfo::localHostName();
  h.PortTCP = Port();
  h.VersionBase = TypeNetVersion::DepuisVersion(FOptions.Version);
  h.IdentProfilServeur = FOptions.IdentProfilServeur;
  // the published base is the one announced unless another is named: its name is what the clients' caches go by
  h.IdentifiantBase = FOptions.IdentifiantBase.isEmpty() ? FBases.NomPubliee() : FOptions.IdentifiantBase;
  return h;
}

void TServeurKolvane::DemanderReconnexion(int32_t aIdent)
{
  if (TConnexionServeur* c = Trouver(aIdent)) Repondre(*c, CM_RECONNEXION, {});
}

void TServeurKolvane::DebuterRequete(int32_t aIdent)
{
  if (TConnexionServeur* c = Trouver(aIdent)) Repondre(*c, CM_DEBUT_REQUETE, {});
}

void TServeurKolvane::TerminerRequete(int32_t aIdent)
{
  if (TConnexionServeur* c = Trouver(aIdent)) Repondre(*c, CM_FIN_REQUETE, {});
}

void TServeurKolvane::Deconnecter(int32_t aIdent, TypeModeDeconnexionApplicatif aCause)
{
  TConnexionServeur* c = Trouver(aIdent);
  if (!c || c->Fermee) return;
  const double duree = aCause == TypeModeDeconnexionApplicatif::MDA_AdresseIpBlacklistee ? FOptions.DureeSuspension : 0;
  Repondre(*c, CM_DECONNEXION, ParametreDeconnexion(aCause, duree));
  Fermer(*c);
}

bool TServeurKolvane::PousserOrdre(TOrdreReseau* aOrdre, const TypeInfosEchange& aInfos, uint32_t aInterlocuteur)
{
  IPtr<IInterface> contexte;
  FInterlocuteur->GetContexte(contexte);
  auto f = FormatterMemoire({}, contexte.get());
  f->EcrireObjet(static_cast<TObject*>(aOrdre), TFSModeRequete::Classe());
  TypeEnvoiOrdreReseau e;
  e.Infos = aInfos;
  e.NomClasse = aOrdre->ClassName();
  e.Interlocuteur = aInterlocuteur;
  e.Ordre = OctetsMemoire(*f);
  return PousserOrdreSerialise(e);
}

bool TServeurKolvane::PousserOrdreSerialise(const TypeEnvoiOrdreReseau& aEnvoi)
{
  return EnvoyerOrdreReseau(aEnvoi.Infos, aEnvoi);
}

// ---- host records and disconnection ----

bool TServeurKolvane::ReceptionHostServeur(const TypeAdresseDistant&, const TypeInfosEchange&, uint32_t,
                                           const uint8_t* aParametre, uint32_t aTaille)
{
  TConnexionServeur* c = FCourante;
  if (!c || c->Fermee) return false;
  QByteArray host(TypeEnvoiHostClient::TailleOctets, '\0');
  std::memcpy(host.data(), aParametre, std::min<size_t>(aTaille, size_t(host.size())));
  c->HostClient = TypeEnvoiHostClient::DepuisOctets(host);
  c->HostRecu = true;
  const QByteArray h = HostServeur().EnOctets();
  Repondre(*c, CM_ENVOYER_HOST, h);
  return true;
}

bool TServeurKolvane::ReceptionDemandeHost(const TypeAdresseDistant&, const TypeInfosEchange&, uint32_t, const uint8_t*,
                                           uint32_t)
{
  if (FCourante && !FCourante->Fermee) Repondre(*FCourante, CM_ENVOYER_HOST, HostServeur().EnOctets());
  return true;
}

bool TServeurKolvane::ReceptionDeconnexion(const TypeAdresseDistant&, const TypeInfosEchange&, uint32_t,
                                           const uint8_t* aParametre, uint32_t)
{
  TConnexionServeur* c = FCourante;
  if (!c) return false;
  Rapporter(Format(ServeurKolvane_RS_DeconnexionClient_DD, {c->Ident, int32_t(aParametre[0])}));
  Fermer(*c);
  return false;
}

// ---- exclusive mode, long processing ----

void TServeurKolvane::QuitterSession(TConnexionServeur& aConnexion, TypeActionExclusive aAction)
{
  if (FDetenteurExclusif == aConnexion.Ident) LibererModeExclusif(aConnexion, false, aAction);
  if (FDetenteurTraitementLong == aConnexion.Ident) {
    FDetenteurTraitementLong = 0;
    AnnoncerTraitementLong(aConnexion.Ident, false, {});
  }
}

void TServeurKolvane::AnnoncerModeExclusif(int32_t aDetenteur, bool aMode, bool aValidation,
                                           TypeActionExclusive aAction)
{
  auto parametre = [&](TypeGenreProcess genre) {
    QByteArray p(8, '\0');
    p[0] = char(genre);
    p[1] = char(aMode);
    p[2] = char(aValidation);
    p[3] = char(aAction);
    qToLittleEndian<int32_t>(aDetenteur, reinterpret_cast<uchar*>(p.data()) + 4);
    return p;
  };
  // The holder's own flag is the client's; for everyone else the server is taken, and locked.
  if (TConnexionServeur* d = Trouver(aDetenteur); d && !d->Fermee)
    Repondre(*d, CM_MODE_EXCLUSIF_MODIFIE, parametre(TypeGenreProcess::GP_Client));
  QByteArray p = parametre(TypeGenreProcess::GP_Serveur);
  if (Script.Prendre(TypeMalfacon::TailleHorsBornes)) p.append('\0');
  EnvoyerOrdre({aDetenteur, TypeGenreEchange::GE_TousLoguesSauf}, CM_MODE_EXCLUSIF_MODIFIE, 1, p.constData(),
               uint32_t(p.size()));
  const uint8_t verrou[2] = {uint8_t(TypeGenreProcess::GP_Serveur), uint8_t(aMode)};
  EnvoyerOrdre({aDetenteur, TypeGenreEchange::GE_TousLoguesSauf}, CM_VERROU_MODE_EXCLUSIF_MODIFIE, 1, verrou, 2);
}

void TServeurKolvane::LibererModeExclusif(TConnexionServeur& aConnexion, bool aValidation, TypeActionExclusive aAction)
{
  FDetenteurExclusif = 0;
  AnnoncerModeExclusif(aConnexion.Ident, false, aValidation, aAction);
}

void TServeurKolvane::AnnoncerTraitementLong(int32_t aDetenteur, bool aDebut, const QByteArray& aLibelle)
{
  QByteArray p(1 + TypeChaineCourte200::TailleOctets, '\0');
  p[0] = char(aDebut);
  if (aDebut) p.replace(1, qMin(aLibelle.size(), qsizetype(TypeChaineCourte200::TailleOctets)), aLibelle);
  p.resize(1 + TypeChaineCourte200::TailleOctets);
  EnvoyerOrdre({aDetenteur, TypeGenreEchange::GE_TousLoguesSauf}, CM_TRAITEMENT_LONG_MODIFIE, 1, p.constData(),
               uint32_t(p.size()));
}

bool TServeurKolvane::ReceptionDemandeModeExclusif(const TypeAdresseDistant&, const TypeInfosEchange&, uint32_t,
                                                   const uint8_t*, uint32_t)
{
  TConnexionServeur* c = FCourante;
  if (!c || c->Fermee) return false;
  const bool accorde =
      c->Logue && StatutModification(c->Statut) && (FDetenteurExclusif == 0 || FDetenteurExclusif == c->Ident);
  Repondre(*c, CM_REPONDRE_DEM_MODE_EXCLUSIF, QByteArray(1, char(accorde ? 1 : 0)));
  if (accorde && FDetenteurExclusif == 0) {
    FDetenteurExclusif = c->Ident;
    AnnoncerModeExclusif(c->Ident, true, false, TypeActionExclusive::AE_ChangementManuelMode);
  }
  return true;
}

bool TServeurKolvane::ReceptionLiberationModeExclusif(const TypeAdresseDistant&, const TypeInfosEchange&, uint32_t,
                                                      const uint8_t* aParametre, uint32_t)
{
  TConnexionServeur* c = FCourante;
  if (!c || c->Fermee) return false;
  const bool detenteur = c->Logue && FDetenteurExclusif == c->Ident;
  // The change goes first, so that the client's flag is down when its wait ends.
  if (detenteur) LibererModeExclusif(*c, aParametre[0] != 0, TypeActionExclusive::AE_ChangementManuelMode);
  Repondre(*c, CM_REPONDRE_LIB_MODE_EXCLUSIF, QByteArray(1, char(detenteur ? 1 : 0)));
  return true;
}

bool TServeurKolvane::ReceptionTraitementLong(const TypeAdresseDistant&, const TypeInfosEchange&, uint32_t,
                                              const uint8_t* aParametre, uint32_t aTaille)
{
  TConnexionServeur* c = FCourante;
  if (!c || c->Fermee) return false;
  const bool debut = aParametre[0] != 0;
  bool accepte = false;
  if (c->Logue) {
    if (debut)
      accepte = FDetenteurTraitementLong == 0 || FDetenteurTraitementLong == c->Ident;
    else
      accepte = FDetenteurTraitementLong == c->Ident;
  }
  if (accepte) FDetenteurTraitementLong = debut ? c->Ident : 0;
  // The client always waits for this answer.
  Repondre(*c, CM_REPONDRE_TRAITEMENT_LONG, QByteArray(1, char(accepte ? 1 : 0)));
  if (accepte) AnnoncerTraitementLong(c->Ident, debut, Octets(aParametre + 1, aTaille - 1));
  return true;
}

// ---- messages ----

bool TServeurKolvane::ReceptionMessage(const TypeAdresseDistant&, const TypeInfosEchange&, uint32_t,
                                       const uint8_t* aParametre, uint32_t aTaille)
{
  TConnexionServeur* c = FCourante;
  if (!c || c->Fermee) return false;
  if (!c->Logue || !c->Utilisateur) return true;
  QByteArray message = Octets(aParametre, aTaille);
  auto* p = reinterpret_cast<uchar*>(message.data());
  // The sender is the connection it came from, whatever it wrote.
  qToLittleEndian<uint32_t>(uint32_t(c->Ident), p + 4);
  message.replace(12, 68, BlocLogin(c->Utilisateur->Login));
  p = reinterpret_cast<uchar*>(message.data());
  const int32_t destinataire = qFromLittleEndian<int32_t>(p + 8);
  // Left zero by the client when it addresses a connection, or everyone.
  QString loginDest;
  if (std::any_of(p + 80, p + 148, [](uint8_t o) { return o != 0; })) {
    TypeLoginCrypte bloc;
    std::memcpy(bloc.FValeurCryptee.data(), p + 80, bloc.FValeurCryptee.size());
    loginDest = LireLoginCrypte(bloc);
  }
  std::vector<int32_t> cibles;
  for (auto& [ident, x] : FConnexions) {
    if (x->Fermee || !x->Logue || !x->Utilisateur) continue;
    if (destinataire != 0) {
      if (ident == destinataire) cibles.push_back(ident);
    } else if (!loginDest.isEmpty()) {
      if (FUtilisateurs.ParLogin(loginDest) == x->Utilisateur) cibles.push_back(ident);
    } else if (ident != c->Ident) {
      cibles.push_back(ident);
    }
  }
  for (int32_t ident : cibles)
    EnvoyerOrdre({ident, TypeGenreEchange::GE_Unique}, CM_ENVOYER_MESSAGE, 1, message.constData(),
                 uint32_t(message.size()));
  return true;
}

// ---- network orders ----

void TServeurKolvane::OrdreReseauRecu(TObject*, const TypeAdresseDistant&, uint32_t aTaille, const uint8_t* aOrdre,
                                      uint32_t aInterlocuteur, uint32_t aAutorisationsSpeciales,
                                      const QString& aNomClasse, const TypeInfosEchange&)
{
  TConnexionServeur* c = FCourante;
  if (!c || c->Fermee) return;
  const TClasse classe = ClasseOrdreReseau(aNomClasse);
  if (!classe) return;
  if (!c->Logue && !classe->HeriteDe(TCommandeRecupererBaseUtilisateurs::Classe())) return;
  // Changes of the base go to the other clients as they came: the server holds no base to apply them to.
  if (classe->HeriteDe(TCommandeModification::Classe()) || classe->HeriteDe(TNotificationsReseau::Classe())) {
    TypeEnvoiOrdreReseau e;
    e.Infos = {c->Ident, TypeGenreEchange::GE_TousLoguesSauf};
    e.NomClasse = aNomClasse;
    e.AutorisationsSpeciales = aAutorisationsSpeciales;
    e.Interlocuteur = aInterlocuteur;
    e.Ordre = Octets(aOrdre, aTaille);
    PousserOrdreSerialise(e);
    return;
  }
  IPtr<IInterface> contexte;
  FInterlocuteur->GetContexte(contexte);
  bool attend = true;
  QString nomReponse;
  QByteArray reponse;
  try {
    auto f = FormatterMemoire(Octets(aOrdre, aTaille), contexte.get());
    Possede<TObject> recu(f->LireObjet(TFSModeRequete::Classe(), TOrdreReseau::Classe()));
    auto* ordre = dynamic_cast<TOrdreReseau*>(recu.get());
    if (!ordre) return;
    ordre->SetInterlocuteur(FInterlocuteur);
    ordre->SetIdentConnexionEmetteur(c->Ident);
    attend = ordre->AttendReponse();
    IPtr<IResultat> r;
    // The users base is the server's own, never one this process may hold for a client.
    if (auto* base = dynamic_cast<TCommandeRecupererBaseUtilisateurs*>(ordre)) {
      const TBaseUtilisateursServeur& utilisateurs = BaseUtilisateursAJour();
      base->SetFlux(Script.Prendre(TypeMalfacon::BaseUtilisateursAncienne) ? utilisateurs.FluxAncien()
                                                                           : utilisateurs.Flux());
      // always the whole base: the client's assignments need the server profiles a partial stream leaves out
      base->SetPartiel(false);
      // the format word follows the stream's size
      if (auto m = Script.Prendre(TypeMalfacon::BaseUtilisateursFormat); m && base->Flux().size() >= 6) {
        QByteArray flux = base->Flux();
        qToLittleEndian<uint16_t>(uint16_t(m->Valeur), flux.data() + 4);
        base->SetFlux(flux);
      }
    } else if (dynamic_cast<TCommandeSignalerDechargementBase*>(ordre)) {
      FDechargementsSignales.push_back(c->Ident);
    } else {
      ordre->TraiterLocalement(r);
    }
    // A stalled transfer: the piece is taken and its answer never comes.
    if ((dynamic_cast<TCommandeDemanderFlux*>(ordre) || dynamic_cast<TCommandeEnvoyerFlux*>(ordre)) &&
        Script.Prendre(TypeMalfacon::FluxBloque))
      return;
    if (auto* telechargement = dynamic_cast<TOrdreGetStreamBase*>(ordre); telechargement && PendantTelechargementBase)
      PendantTelechargementBase(c->Ident, telechargement->NumeroBase);
    if (!attend || c->Fermee) return;
    auto fr = FormatterMemoire({}, contexte.get());
    fr->EcrireObjet(static_cast<TObject*>(ordre), TFSModeReponse::Classe());
    nomReponse = ordre->ClassName();
    reponse = OctetsMemoire(*fr);
  } catch (const std::exception& e) {
    if (!attend) return;
    TOrdreDeclencherException exception(e, FInterlocuteur);
    auto fr = FormatterMemoire({}, contexte.get());
    fr->EcrireObjet(static_cast<TObject*>(&exception), TFSModeReponse::Classe());
    nomReponse = exception.ClassName();
    reponse = OctetsMemoire(*fr);
  }
  if (Script.Prendre(TypeMalfacon::AutreClasse)) {
    TCommandeTestConnexion autre(FInterlocuteur);
    auto fr = FormatterMemoire({}, contexte.get());
    fr->EcrireObjet(static_cast<TObject*>(&autre), TFSModeReponse::Classe());
    nomReponse = autre.ClassName();
    reponse = OctetsMemoire(*fr);
  }
  if (c->Fermee) return;
  TypeReponseOrdreReseau r;
  r.NomClasse = nomReponse;
  r.Ordre = reponse;
  if (Script.Prendre(TypeMalfacon::TailleHorsBornes)) r.Ordre.append('\0');
  RepondreOrdreReseau({c->Ident, TypeGenreEchange::GE_Unique}, r);
}

} // namespace kol::serveur
