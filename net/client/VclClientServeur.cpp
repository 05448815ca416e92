#include "net/client/VclClientServeur.h"
#include "core/object/Extensions.h"
#include "core/serial/FSModeReponse.h"
#include "core/serial/FSModeRequete.h"
#include "core/serial/ExceptionsReseau.h"
#include "net/client/I_GestionBaseUtilisateurs.h"
#include "net/client/TableUTI_ProfilServeur.h"
#include "net/client/UtilisateurConnecte.h"
#include "net/format/BinaryFormatter.h"
#include "net/remote/InterlocuteurReseau.h"
#include "net/transport/MessagesAvecDelai.h"
#include <QCoreApplication>
#include <QScopeGuard>
#include <QTimer>
#include <QtEndian>
#include <cstring>

namespace kol {

KOL_RS(VclClientServeur_RS_ReponseInattendue_SS, u"Réponse inattendue du serveur \"%0:s\" au lieu de \"%1:s\"");
KOL_RS(VclClientServeur_RS_MessageDuServeur, u"Message du serveur");
KOL_RS(VclClientServeur_RS_Reentrance, u"EnvoyerOrdreReseauSynchrone : réentrance");
KOL_RS(VclClientServeur_RS_PerteConnexion, u"Erreur réseau : probablement dûe à une perte de connexion");

// ---- TypeMessageStr ----

QByteArray TypeMessageStr::EnOctets() const
{
  QByteArray o(TailleOctets, '\0');
  auto* p = reinterpret_cast<uint8_t*>(o.data());
  p[0] = uint8_t(Genre);
  qToLittleEndian<int32_t>(Emetteur, p + 4);
  qToLittleEndian<int32_t>(Destinataire, p + 8);
  std::memcpy(p + 12, UtilisateurEmet.FValeurCryptee.data(), 68);
  std::memcpy(p + 80, UtilisateurDest.FValeurCryptee.data(), 68);
  qToLittleEndian<double>(Heure, p + 152);
  Msg.EcrireOctets(p + 160);
  qToLittleEndian<uint32_t>(PrmCard1, p + 416);
  return o;
}

TypeMessageStr TypeMessageStr::DepuisOctets(const uint8_t* aOctets, uint32_t aTaille)
{
  if (aTaille != uint32_t(TailleOctets)) throw EReadError(QStringLiteral("TypeMessageStr"));
  TypeMessageStr m;
  m.Genre = TypeGenreMessage(aOctets[0]);
  m.Emetteur = qFromLittleEndian<int32_t>(aOctets + 4);
  m.Destinataire = qFromLittleEndian<int32_t>(aOctets + 8);
  std::memcpy(m.UtilisateurEmet.FValeurCryptee.data(), aOctets + 12, 68);
  std::memcpy(m.UtilisateurDest.FValeurCryptee.data(), aOctets + 80, 68);
  m.Heure = qFromLittleEndian<double>(aOctets + 152);
  m.Msg.LireOctets(aOctets + 160);
  m.PrmCard1 = qFromLittleEndian<uint32_t>(aOctets + 416);
  return m;
}

// ---- users-base notifications ----

namespace {

std::vector<TypeNotifierChangement>& ListeNotifiers(TypeNotifierBaseUtilisateurs aListe)
{
  static std::vector<TypeNotifierChangement> listes[4];
  return listes[size_t(aListe) & 3];
}

} // namespace

void AjouterNotifierChangement(TypeNotifierBaseUtilisateurs aListe, const TypeNotifierChangement& aNotifier)
{
  ListeNotifiers(aListe).push_back(aNotifier);
}

void EnleverNotifierChangement(TypeNotifierBaseUtilisateurs aListe, const TypeNotifierChangement& aNotifier)
{
  auto& l = ListeNotifiers(aListe);
  for (auto i = l.begin(); i != l.end(); ++i)
    if (*i == aNotifier) {
      l.erase(i);
      return;
    }
}

void NotifierChangement(TypeNotifierBaseUtilisateurs aListe, TObject* aTable, uint8_t aCommande, uint32_t aIdent)
{
  // A handler may remove itself: the list is walked on a copy.
  const std::vector<TypeNotifierChangement> copie = ListeNotifiers(aListe);
  for (const auto& n : copie) n(aCommande, aIdent, aTable);
}

// ---- TVhClientServeur ----

TVhClientServeur::TVhClientServeur() : TObjetInterfacable(false), FTimerAttente(std::make_unique<QTimer>())
{
  // The timer only wakes the nested loop so that the waiting window can show.
  FTimerAttente->setSingleShot(true);
  AjouterNotifierChangement(TypeNotifierBaseUtilisateurs::Utilisateurs,
                            TypeNotifierChangement(this, &TVhClientServeur::ChangementUtilisateurs));
  AjouterNotifierChangement(TypeNotifierBaseUtilisateurs::GroupesUtilisateurs,
                            TypeNotifierChangement(this, &TVhClientServeur::ChangementGroupesUtilisateurs));
  AjouterNotifierChangement(TypeNotifierBaseUtilisateurs::ProfilsServeurs,
                            TypeNotifierChangement(this, &TVhClientServeur::ChangementProfilsServeurs));
  AjouterNotifierChangement(TypeNotifierBaseUtilisateurs::AffectationsUtilisateurs,
                            TypeNotifierChangement(this, &TVhClientServeur::ChangementAffectationsUtilisateurs));
}

void TVhClientServeur::LibererTransports()
{
  FEnDestruction = true;
  FFinAttente = true;
  if (FUdp) FUdp->Desactiver(0, false);
  if (FTcp) FTcp->Desactiver(0, false);
  FTcp.reset();
  FUdp.reset();
}

TVhClientServeur::~TVhClientServeur()
{
  LibererTransports();
  FTimerAttente.reset();
  EnleverNotifierChangement(TypeNotifierBaseUtilisateurs::Utilisateurs,
                            TypeNotifierChangement(this, &TVhClientServeur::ChangementUtilisateurs));
  EnleverNotifierChangement(TypeNotifierBaseUtilisateurs::GroupesUtilisateurs,
                            TypeNotifierChangement(this, &TVhClientServeur::ChangementGroupesUtilisateurs));
  EnleverNotifierChangement(TypeNotifierBaseUtilisateurs::ProfilsServeurs,
                            TypeNotifierChangement(this, &TVhClientServeur::ChangementProfilsServeurs));
  EnleverNotifierChangement(TypeNotifierBaseUtilisateurs::AffectationsUtilisateurs,
                            TypeNotifierChangement(this, &TVhClientServeur::ChangementAffectationsUtilisateurs));
  FOrdresEnAttente.clear();
}

void TVhClientServeur::AffecterUdp(std::unique_ptr<TCommunicationUdpClient> aUdp)
{
  FUdp = std::move(aUdp);
  if (!FUdp) return;
  FUdp->GenreApplication = FGenreApplication;
  FUdp->NomApplication = FNomApplication;
  TransportsUdp();
}

void TVhClientServeur::AffecterTcp(std::unique_ptr<TCommunicationTcpClient> aTcp)
{
  FTcp = std::move(aTcp);
  if (!FTcp) return;
  FTcp->GenreApplication = FGenreApplication;
  FTcp->NomApplication = FNomApplication;
  TransportsTcp();
}

void TVhClientServeur::TransportsUdp()
{
  // The client's events are read when the component raises its own, so they may be assigned at any time.
  FUdp->SurRequeteActivation = TCommunicationIp::TSurRequete::Fonction(
      [this](TObject* s) { return !SurRequeteActivationUdp || SurRequeteActivationUdp(s); });
  FUdp->SurRequeteDesactivation = TCommunicationIp::TSurRequete::Fonction(
      [this](TObject* s) { return !SurRequeteDesactivationUdp || SurRequeteDesactivationUdp(s); });
  FUdp->SurActivation = TCommunicationIp::TSurNotification::Fonction([this](TObject* s) {
    if (SurActivationUdp) SurActivationUdp(s);
  });
  FUdp->SurDesactivation = TCommunicationIp::TSurNotification::Fonction([this](TObject* s) {
    if (SurDesactivationUdp) SurDesactivationUdp(s);
  });
  FUdp->SurRequeteConnexion = TCommunicationIp::TSurRequeteConnexion(this, &TVhClientServeur::ConnexionServeurAcceptee);
}

bool TVhClientServeur::ConnexionServeurAcceptee(TObject* Sender, const TypeAdresseDistant& aAdresse)
{
  return !SurRequeteConnexionServeur || SurRequeteConnexionServeur(Sender, aAdresse);
}

void TVhClientServeur::TransportsTcp()
{
  TCommunicationTcpClient& t = *FTcp;
  t.SurRequeteActivation = TCommunicationIp::TSurRequete::Fonction(
      [this](TObject* s) { return !SurRequeteActivationTcp || SurRequeteActivationTcp(s); });
  t.SurRequeteDesactivation = TCommunicationIp::TSurRequete::Fonction(
      [this](TObject* s) { return !SurRequeteDesactivationTcp || SurRequeteDesactivationTcp(s); });
  t.SurActivation = TCommunicationIp::TSurNotification::Fonction([this](TObject* s) {
    if (SurActivationTcp) SurActivationTcp(s);
  });
  t.SurDesactivation = TCommunicationIp::TSurNotification(this, &TVhClientServeur::DesactivationTcp);
  t.SurRequeteConnexion = TCommunicationIp::TSurRequeteConnexion(this, &TVhClientServeur::ConnexionServeurAcceptee);
  t.SurConnexion = TCommunicationTcp::TSurConnexionSocket(this, &TVhClientServeur::ConnexionServeur);
  t.SurDeconnexionSocket = TCommunicationTcp::TSurConnexionSocket(this, &TVhClientServeur::DeconnexionServeur);
  t.SurIdentConnexion = TCommunicationTcp::TSurIdentConnexion(this, &TVhClientServeur::CommunicationPrete);
  t.SurChangementModeExclusif = TCommunicationTcp::TOnChangementModeExclusif::Fonction(
      [this](TObject* s, bool v, TypeGenreProcess g, int32_t i, bool val, uint8_t a, int32_t d) {
        if (SurChangementModeExclusif) SurChangementModeExclusif(s, v, g, i, val, a, d);
      });
  t.SurChangementVerrouModeExclusif = TCommunicationTcp::TOnChangementVerrouModeExclusif::Fonction(
      [this](TObject* s, bool v, TypeGenreProcess g, int32_t i) {
        if (SurChangementVerrouModeExclusif) SurChangementVerrouModeExclusif(s, v, g, i);
      });
  t.OnDeconnexionApplicatif =
      TCommunicationTcp::TSurDeconnexionApplicatif(this, &TVhClientServeur::DeconnexionApplicatifRecue);
  t.AjouterOrdre(CM_ENVOYER_MESSAGE, QStringLiteral("CM_ENVOYER_MESSAGE"),
                 TypeTraitementOrdre(this, &TVhClientServeur::MessageServeur), TypeMessageStr::TailleOctets,
                 TypeMessageStr::TailleOctets);
}

void TVhClientServeur::SetPortUdpLocal(const QString& aPort)
{
  FUdp->PortLocal = aPort;
}
void TVhClientServeur::SetPortTcpLocal(const QString& aPort)
{
  FTcp->PortLocal = aPort;
}
QString TVhClientServeur::PortTcpLocal() const
{
  return FTcp->PortLocal;
}
uint8_t TVhClientServeur::ModeSocket() const
{
  return FTcp->ModeSocket;
}
void TVhClientServeur::SetModeSocket(uint8_t aMode)
{
  FTcp->ModeSocket = aMode;
}

void TVhClientServeur::SetGenreApplication(TypeGenreProcess aGenre)
{
  FGenreApplication = aGenre;
  if (FUdp) FUdp->GenreApplication = aGenre;
  if (FTcp) FTcp->GenreApplication = aGenre;
}

void TVhClientServeur::SetNomApplication(const QString& aNom)
{
  FNomApplication = aNom;
  if (FUdp) FUdp->NomApplication = FNomApplication;
  if (FTcp) FTcp->NomApplication = FNomApplication;
}

bool TVhClientServeur::KeepSocketTcpAlive() const
{
  return FTcp->KeepSocketTcpAlive;
}
void TVhClientServeur::SetKeepSocketTcpAlive(bool aValeur)
{
  FTcp->KeepSocketTcpAlive = aValeur;
}
TCommunicationTcp::TSurErreurSocket& TVhClientServeur::SurErreurSocketTcp()
{
  return FTcp->SurErreurSocket;
}
TCommunicationTcp::TOnChangementTraitementLongEnCours& TVhClientServeur::SurChangementTraitementLongEnCours()
{
  return FTcp->SurChangementTraitementLongEnCours;
}

const TypeProfilServeur* TVhClientServeur::ProfilServeur() const
{
  const TXiProfilServeur* table = TableProfilsServeur();
  return table ? table->ProfilParIdent(FNumeroProfilServeur) : nullptr;
}

void TVhClientServeur::SetNumeroProfilServeur(uint32_t aNumero)
{
  FNumeroProfilServeur = aNumero;
  ProfilServeurModifie();
}

bool TVhClientServeur::Activer(uint8_t aTransports)
{
  const bool udp = aTransports & TransportUdp;
  const bool tcp = aTransports & TransportTcp;
  bool accepte = true;
  if (udp && SurRequeteActivationUdp) accepte = SurRequeteActivationUdp(this);
  if (accepte && tcp && SurRequeteActivationTcp) accepte = SurRequeteActivationTcp(this);
  if (!accepte) return false;
  // An exception leaves both components stopped.
  auto echec = qScopeGuard([&] {
    FUdp->Desactiver(0, true);
    FTcp->Desactiver(0, true);
  });
  bool actif = !udp || FUdp->Activer(true);
  if (actif && tcp && !FTcp->Activer(true)) {
    FUdp->Desactiver(0, true);
    actif = false;
  }
  echec.dismiss();
  return actif;
}

void TVhClientServeur::Desactiver(uint8_t aMode, uint8_t aTransports, bool aForcer)
{
  if ((aTransports & (TransportUdp | TransportTcp)) == 0) aTransports = TransportUdp | TransportTcp;
  const bool udp = aTransports & TransportUdp;
  const bool tcp = aTransports & TransportTcp;
  if (!aForcer) {
    bool accepte = true;
    if (udp && SurRequeteDesactivationUdp) accepte = SurRequeteDesactivationUdp(this);
    if (accepte && tcp && SurRequeteDesactivationTcp) accepte = SurRequeteDesactivationTcp(this);
    if (!accepte) return;
  }
  if (udp) FUdp->Desactiver(aMode, true);
  if (tcp && (!udp || !FUdp->Actif)) FTcp->Desactiver(aMode, true);
}

void TVhClientServeur::ReinitialiserPorts()
{
  FUdp->PortLocal = QStringLiteral("0");
  FUdp->PortServeur = QStringLiteral("0");
  FTcp->PortLocal = QStringLiteral("0");
  FTcp->PortServeur = QStringLiteral("0");
}

bool TVhClientServeur::UdpActif()
{
  return FUdp && FUdp->Actif;
}
bool TVhClientServeur::TcpActif()
{
  return FTcp && FTcp->Actif;
}
bool TVhClientServeur::ModeExclusifEnCours()
{
  return FTcp && FTcp->ModeExclusifClient;
}

bool TVhClientServeur::OrdreSynchroneEnAttente() const
{
  for (const auto& o : FOrdresEnAttente)
    if (o.FMode == TypeModeEnvoiOrdre::MEO_Synchrone) return true;
  return false;
}

TCommunicationIp* TVhClientServeur::Transport(uint8_t aTransport) const
{
  if (aTransport == 0) return FUdp.get();
  return FTcp.get();
}

namespace {
// The order's interlocutor number (0 without one) and its serialisation context.
int32_t DestinationOrdre(TOrdreReseau* aOrdre, IPtr<IInterface>& aContexte)
{
  IInterlocuteur* interlocuteur = aOrdre->Interlocuteur();
  if (!interlocuteur) return 0;
  interlocuteur->GetContexte(aContexte);
  return interlocuteur->GetNumero();
}
} // namespace

void TVhClientServeur::Envoyer(uint8_t aTransport, const TypeInfosEchange& aInfos, uint32_t aAutorisationsSpeciales,
                               TOrdreReseau* aOrdre, IInterface* aContexte, int32_t aInterlocuteur)
{
  auto f = FormatterMemoire({}, aContexte);
  f->EcrireObjet(static_cast<TObject*>(aOrdre), TFSModeRequete::Classe());
  TypeEnvoiOrdreReseau envoi;
  envoi.Infos = aInfos;
  envoi.NomClasse = aOrdre->ClassName();
  envoi.AutorisationsSpeciales = aAutorisationsSpeciales;
  envoi.Interlocuteur = uint32_t(aInterlocuteur);
  envoi.Ordre = OctetsMemoire(*f);
  if (TCommunicationIp* t = Transport(aTransport)) t->EnvoyerOrdreReseau(aInfos, envoi);
}

void TVhClientServeur::EnvoyerOrdreReseauSynchrone(uint8_t aTransport, const TypeInfosEchange& aInfos,
                                                   IPtr<IResultat>& aResultat, uint32_t aAutorisationsSpeciales,
                                                   TOrdreReseau* aOrdre)
{
  aResultat.reset();
  if (!aOrdre) return;
  IPtr<IInterface> contexte;
  const int32_t numero = DestinationOrdre(aOrdre, contexte);
  if (!aOrdre->AttendReponse()) return;
  if (OrdreSynchroneEnAttente() || FEnvoiSynchroneEnCours) {
    aResultat = NouvelleErreur(ChargerChaineRessource(VclClientServeur_RS_Reentrance));
    return;
  }
  FEnvoiSynchroneEnCours = true;
  struct Fin {
    TVhClientServeur& c;
    TOrdreReseau* ordre;
    ~Fin()
    {
      c.FReponse.clear();
      c.FReponsePresente = false;
      // A record left by an interrupted wait must not take the next answer.
      for (auto i = c.FOrdresEnAttente.begin(); i != c.FOrdresEnAttente.end(); ++i)
        if (i->FOrdre == ordre && i->FMode == TypeModeEnvoiOrdre::MEO_Synchrone) {
          c.FOrdresEnAttente.erase(i);
          break;
        }
      c.ApresEnvoiSynchrone();
      c.FEnvoiSynchroneEnCours = false;
    }
  } fin{*this, aOrdre};
  if (GarderOrdresEnAttente()) FOrdresEnAttente.push_back({TypeModeEnvoiOrdre::MEO_Synchrone, aOrdre, contexte});
  FReponse.clear();
  FReponsePresente = false;
  FReponseNomClasse.clear();
  // Cleared before sending: a transport that fails while sending ends the wait before it starts.
  FFinAttente = false;
  AvantEnvoiSynchrone();
  Envoyer(aTransport, aInfos, aAutorisationsSpeciales, aOrdre, contexte.get(), numero);
  // Nothing can answer over a transport that is not active: waiting would never end.
  TCommunicationIp* transport = Transport(aTransport);
  if (transport && transport->Actif) AttendreReponse();
  if (!FReponsePresente || FReponse.isEmpty())
    throw Exception(ChargerChaineRessource(VclClientServeur_RS_PerteConnexion));

  auto f = FormatterMemoire(FReponse, contexte.get());
  IPtr<IMetaInfo> mi;
  try {
    f->LireMetaInfo(mi);
  } catch (const Exception&) {
    mi.reset();
  }
  const QString attendu = aOrdre->ClassName();
  if (mi && QString::compare(mi->GetNom(), attendu, Qt::CaseInsensitive) == 0) {
    TFSModeReponse::Classe()->Deserialiser(aOrdre->AsIInterface(), f.get());
    aResultat = aOrdre->GetResultatTraiter();
    return;
  }
  Possede<TObject> autre;
  try {
    f->Flux()->seek(0);
    autre.reset(f->LireObjet(TFSModeReponse::Classe(), TOrdreReseau::Classe()));
  } catch (const Exception&) {
    autre.reset();
  }
  auto* recu = dynamic_cast<TOrdreReseau*>(autre.get());
  if (!recu) {
    const QString nom = mi ? mi->GetNom() : FReponseNomClasse;
    throw Exception(Format(VclClientServeur_RS_ReponseInattendue_SS, {nom, attendu}));
  }
  IPtr<IResultat> r;
  recu->TraiterLocalement(r);
}

void TVhClientServeur::EnvoyerOrdreReseauAsynchrone(uint8_t aTransport, const TypeInfosEchange& aInfos,
                                                    IPtr<IResultat>& aResultat, uint32_t aAutorisationsSpeciales,
                                                    TOrdreReseau* aOrdre)
{
  aResultat.reset();
  if (!aOrdre) return;
  IPtr<IInterface> contexte;
  const int32_t numero = DestinationOrdre(aOrdre, contexte);
  if (GarderOrdresEnAttente() && aOrdre->AttendReponse())
    FOrdresEnAttente.push_back({TypeModeEnvoiOrdre::MEO_Asynchrone, aOrdre, contexte});
  Envoyer(aTransport, aInfos, aAutorisationsSpeciales, aOrdre, contexte.get(), numero);
}

void TVhClientServeur::AttendreReponse()
{
  if (!QCoreApplication::instance()) return;
  const bool afficher = AfficherAttente();
  QElapsedTimer chrono;
  bool fenetreDemandee = false;
  IPtr<IProgression> fenetre;
  if (afficher) {
    chrono.start();
    FTimerAttente->start(DelaiFenetreAttente);
  }
  struct Fin {
    TVhClientServeur& c;
    IPtr<IProgression>& fenetre;
    ~Fin()
    {
      if (c.FTimerAttente) c.FTimerAttente->stop();
      if (fenetre) fenetre->Fermer();
      fenetre.reset();
    }
  } fin{*this, fenetre};
  while (!FFinAttente && !QCoreApplication::closingDown()) {
    QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    if (afficher && !fenetreDemandee && chrono.elapsed() > DelaiFenetreAttente) {
      fenetreDemandee = true;
      FTimerAttente->stop();
      fenetre = CreerFenetreAttente();
      if (fenetre) fenetre->Afficher();
    }
  }
}

void TVhClientServeur::StockerReponse(const QString& aNomClasse, uint32_t aTaille, const uint8_t* aOctets)
{
  FReponse = QByteArray(reinterpret_cast<const char*>(aOctets), qsizetype(aTaille));
  FReponseNomClasse = aNomClasse;
  FReponsePresente = true;
  FFinAttente = true;
}

void TVhClientServeur::RepondreOrdre(uint8_t aTransport, TOrdreReseau* aOrdre, int32_t aIdentConnexion)
{
  IPtr<IInterface> contexte;
  if (IInterlocuteur* i = aOrdre->Interlocuteur()) i->GetContexte(contexte);
  TypeReponseOrdreReseau reponse;
  try {
    auto f = FormatterMemoire({}, contexte.get());
    f->EcrireObjet(static_cast<TObject*>(aOrdre), TFSModeReponse::Classe());
    reponse.NomClasse = aOrdre->ClassName();
    reponse.Ordre = OctetsMemoire(*f);
  } catch (const std::exception& e) {
    TOrdreDeclencherException exception(e, aOrdre->Interlocuteur());
    auto f = FormatterMemoire({}, contexte.get());
    f->EcrireObjet(static_cast<TObject*>(&exception), TFSModeReponse::Classe());
    reponse.NomClasse = exception.ClassName();
    reponse.Ordre = OctetsMemoire(*f);
  }
  if (TCommunicationIp* t = Transport(aTransport))
    t->RepondreOrdreReseau({aIdentConnexion, TypeGenreEchange::GE_Unique}, reponse);
}

bool TVhClientServeur::ExecuterOrdre(TOrdreReseau* aOrdre, uint8_t aTransport)
{
  AvantTraitementOrdre(aOrdre);
  {
    auto apres = qScopeGuard([&] { ApresTraitementOrdre(aOrdre); });
    IPtr<IResultat> resultat;
    aOrdre->TraiterLocalement(resultat);
    apres.dismiss();
  }
  ApresTraitementOrdre(aOrdre);
  if (aOrdre->AttendReponse()) RepondreOrdre(aTransport, aOrdre, aOrdre->IdentConnexionEmetteur());
  return true;
}

bool TVhClientServeur::OrdreRecu(uint8_t aTransport, uint32_t aTaille, const uint8_t* aOctets, uint32_t aInterlocuteur,
                                 const TypeInfosEchange& aInfos)
{
  IPtr<IGestionnaireInterlocuteurs> gestionnaire = GestionnaireInterlocuteurs();
  IPtr<IInterlocuteur> interlocuteur;
  if (!gestionnaire || !gestionnaire->Chercher(int32_t(aInterlocuteur), interlocuteur) || !interlocuteur) return true;
  IPtr<IInterface> contexte;
  interlocuteur->GetContexte(contexte);
  Possede<TObject> objet;
  TOrdreReseau* ordre = nullptr;
  try {
    auto f = FormatterMemoire(QByteArray(reinterpret_cast<const char*>(aOctets), qsizetype(aTaille)), contexte.get());
    objet.reset(f->LireObjet(TFSModeRequete::Classe(), TOrdreReseau::Classe()));
    ordre = dynamic_cast<TOrdreReseau*>(objet.get());
    if (!ordre) return true;
    ordre->SetInterlocuteur(interlocuteur.get());
    ordre->SetIdentConnexionEmetteur(aInfos.IdentConnexion);
    ExecuterOrdre(ordre, aTransport);
  } catch (const Exception& e) {
    const bool attendReponse = ordre ? ordre->AttendReponse() : !GarderOrdresEnAttente();
    objet.reset();
    if (attendReponse) {
      TOrdreDeclencherException exception(e, interlocuteur.get());
      RepondreOrdre(aTransport, &exception, aInfos.IdentConnexion);
    }
    if (dynamic_cast<const IArretServeurNecessaire*>(&e)) throw;
  }
  return true;
}

bool TVhClientServeur::OrdreRecuTcp(const TypeAdresseDistant& aAdresse, uint32_t aTaille, const uint8_t* aOctets,
                                    uint32_t aInterlocuteur, uint32_t aAutorisationsSpeciales,
                                    const QString& aNomClasse, const TypeInfosEchange& aInfos,
                                    bool aConsulterTraitementSpecial)
{
  // Asked once, when the order arrives: an order held during a request is not asked again when it is replayed.
  if (aConsulterTraitementSpecial &&
      !TraitementOrdreAutorise(aInfos.IdentConnexion, aNomClasse, aAutorisationsSpeciales, aInterlocuteur))
    return true;
  if (aConsulterTraitementSpecial && TraiterOrdreSpecial(ClasseParNom(aNomClasse), aAdresse, aTaille, aOctets,
                                                         aInterlocuteur, aAutorisationsSpeciales, aNomClasse, aInfos))
    return true;
  return OrdreRecu(1, aTaille, aOctets, aInterlocuteur, aInfos);
}

bool TVhClientServeur::OrdreRecuUdp(const TypeAdresseDistant&, uint32_t aTaille, const uint8_t* aOctets,
                                    uint32_t aInterlocuteur, uint32_t aAutorisationsSpeciales,
                                    const QString& aNomClasse, const TypeInfosEchange& aInfos)
{
  if (!TraitementOrdreAutorise(aInfos.IdentConnexion, aNomClasse, aAutorisationsSpeciales, aInterlocuteur)) return true;
  return OrdreRecu(0, aTaille, aOctets, aInterlocuteur, aInfos);
}

bool TVhClientServeur::TraitementOrdreAutorise(int32_t aIdentConnexion, const QString& aNomClasse,
                                               uint32_t aAutorisationsSpeciales, uint32_t aInterlocuteur)
{
  return !SurTraitementOrdreReseauAutorise ||
         SurTraitementOrdreReseauAutorise(aIdentConnexion, aNomClasse, aAutorisationsSpeciales, aInterlocuteur);
}

bool TVhClientServeur::EnvoyerMessageServeur(const TypeInfosEchange& aInfos, const TypeMessageStr& aMessage)
{
  return FTcp->EnvoyerMessage(aInfos, aMessage.EnOctets());
}

TClasse TVhClientServeur::ClasseParNom(const QString& aNom)
{
  return ClasseOrdreReseau(aNom);
}

IPtr<IGestionUtilisateurConnecte> TVhClientServeur::GetGestionUtilisateurConnecte()
{
  return GetExtensionDe<IGestionUtilisateurConnecte>();
}

bool TVhClientServeur::TryGetGestionUtilisateurConnecte(IPtr<IGestionUtilisateurConnecte>& aGestion)
{
  aGestion = GetGestionUtilisateurConnecte();
  return bool(aGestion);
}

void TVhClientServeur::DesactivationTcp(TObject* Sender)
{
  FFinAttente = true;
  if (SurDesactivationTcp) SurDesactivationTcp(Sender);
}

void TVhClientServeur::ChangementUtilisateurs(uint8_t aCommande, uint32_t aIdent, TObject*)
{
  if (SurChangementUtilisateurs) SurChangementUtilisateurs(aCommande, aIdent);
}

void TVhClientServeur::ChangementGroupesUtilisateurs(uint8_t aCommande, uint32_t aIdent, TObject*)
{
  if (SurChangementGroupesUtilisateurs) SurChangementGroupesUtilisateurs(aCommande, aIdent);
}

void TVhClientServeur::ChangementProfilsServeurs(uint8_t aCommande, uint32_t aIdent, TObject*)
{
  if (SurChangementProfilsServeurs) SurChangementProfilsServeurs(aCommande, aIdent);
}

void TVhClientServeur::ChangementAffectationsUtilisateurs(uint8_t aCommande, uint32_t aIdent, TObject*)
{
  if (SurChangementAffectationsUtilisateurs) SurChangementAffectationsUtilisateurs(aCommande, aIdent);
}

bool TVhClientServeur::MessageServeur(const TypeAdresseDistant&, const TypeInfosEchange&, uint32_t,
                                      const uint8_t* aParametre, uint32_t aTaille)
{
  const TypeMessageStr message = TypeMessageStr::DepuisOctets(aParametre, aTaille);
  if (SurReceptionMessage && SurReceptionMessage(this, message)) return true;
  AfficherMessageAvecDelai(TGenreBoiteMessage::gbmInformation, message.Msg.VersChaine(),
                           ChargerChaineRessource(VclClientServeur_RS_MessageDuServeur), BoutonsMessage({bmValider}));
  return true;
}

void TVhClientServeur::ConnexionServeur(TObject* Sender, int32_t aIdentConnexion, int32_t aZero)
{
  if (SurConnexionServeur) SurConnexionServeur(Sender, aIdentConnexion, aZero);
}

void TVhClientServeur::DeconnexionServeur(TObject* Sender, int32_t aIdentConnexion, int32_t aZero)
{
  FinRequeteInterrompue();
  FOrdresEnAttente.clear();
  if (SurDeconnexionServeur) SurDeconnexionServeur(Sender, aIdentConnexion, aZero);
}

void TVhClientServeur::FinRequeteInterrompue()
{
  FTcp->FinRequete();
}

void TVhClientServeur::DeconnexionApplicatifRecue(TObject* Sender, int32_t aIdentConnexion,
                                                  TypeModeDeconnexionApplicatif aCause, double aDateHeure)
{
  if (DeconnexionApplicatif) DeconnexionApplicatif(Sender, aIdentConnexion, aCause, aDateHeure);
}

void TVhClientServeur::CommunicationPrete(TObject* Sender, int32_t aValeur1, int32_t aValeur2)
{
  if (SurCommunicationPrete) SurCommunicationPrete(Sender, aValeur1, aValeur2);
}

} // namespace kol
