#include "app/client/EcnClient.h"
#include "app/application/InformationApplicationKV.h"
#include "app/client/FicheNetClient.h"
#include "app/client/InformationsConnexion.h"
#include "app/client/InterfacesConnexion.h"
#include "core/object/ApplicationVarnholt.h"
#include "core/object/Extensions.h"
#include "core/object/Format.h"
#include "core/object/Sources.h"
#include "core/text/Utilitaires.h"
#include "net/client/VhClient.h"
#include "net/platform/ObjRegistre.h"
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <netdb.h>

namespace kol {

KOL_RS(EcnClient_RS_TitreClient, u"KOLVANE client");
KOL_RS(EcnClient_RS_TitreNet, u"KOLVANE.net");
KOL_RS(EcnClient_RS_TitreRelais, u"KOLVANE relais");
KOL_RS(EcnClient_RS_OngletEtablissement, u"Connexion depuis l'établissement");
KOL_RS(EcnClient_RS_OngletExterieur, u"Connexion à l'extérieur de l'établissement");
KOL_RS(EcnClient_RS_PremierEtablissement, u"Premier établissement");
KOL_RS(EcnClient_RS_DeuxiemeEtablissement, u"Deuxième établissement");
KOL_RS(EcnClient_RS_Adresse, u"Adresse IP ou nom de domaine");
KOL_RS(EcnClient_RS_PortTcp, u"Port TCP");
KOL_RS(EcnClient_RS_Description, u"Description");
KOL_RS(EcnClient_RS_SeConnecter, u"Se connecter");
KOL_RS(EcnClient_RS_ReinitialiserPortUdp, u"Réinitialiser le port UDP");
KOL_RS(EcnClient_RS_CreerRaccourci, u"Créer un raccourci");
KOL_RS(EcnClient_RS_ModifierParametres, u"Modifier les paramètres de connexion");
KOL_RS(EcnClient_RS_Quitter, u"&Quitter");
KOL_RS(EcnClient_RS_Poste, u"Poste");
KOL_RS(EcnClient_RS_NomBase, u"Nom de la base");
KOL_RS(EcnClient_RS_Version, u"Version");
KOL_RS(EcnClient_RS_AdresseOuDomaine, u"Adresse IP ou domaine");
KOL_RS(EcnClient_RS_DesignationServeur, u"Désignation du serveur");
KOL_RS(EcnClient_RS_Nouveau, u"Nouveau");
KOL_RS(EcnClient_RS_NouveauServeur, u"Saisie d'un nouveau serveur KOLVANE");
KOL_RS(EcnClient_RS_ListeUdp, u"Serveurs du réseau accessibles au numéro de port UDP");
KOL_RS(EcnClient_RS_ListeSaisie, u"Serveurs accessibles par adresse IP ou nom de domaine");
KOL_RS(EcnClient_RS_ServeurIndetermine, u"Serveur indéterminé ...");
KOL_RS(EcnClient_RS_HotePort_SD, u"%s : %d");
KOL_RS(EcnClient_RS_Doublon, u"Cette adresse IP et ce port TCP sont déjà présents dans la liste ! ");
KOL_RS(EcnClient_RS_Supprimer, u"supprimer  ");
KOL_RS(EcnClient_RS_LeServeurSelectionne, u"le serveur sélèctionné");
KOL_RS(EcnClient_RS_LesServeursSelectionnes, u"les serveurs sélèctionnés");
KOL_RS(EcnClient_RS_ConfirmerSuppression, u"Confirmez-vous la suppression de ce serveur de la liste ?");
KOL_RS(EcnClient_RS_ServiceIntrouvable_S,
       u"Impossible de trouver le service %s. Vérifier l'orthographe ou définir le service.");
KOL_RS(EcnClient_RS_PortReserve_D, u"%d est un numéro de port TCP réservé. Il est possible que cela pose des "
                                   u"problèmes de compatibilité avec d'autres applications.");
KOL_RS(EcnClient_RS_PortInvalide_D, u"%d n'est pas un numéro de port valide.");
KOL_RS(EcnClient_RS_AucunServeur, u"Aucun serveur sélectionné !");
KOL_RS(EcnClient_RS_CommentaireModifiable,
       u"Saisissez l'adresse IP (ou le nom de domaine) et  le numéro de port TCP du serveur de l'établissement auquel "
       u"vous souhaitez vous connecter.");
KOL_RS(EcnClient_RS_CommentaireLecture, u"Serveurs de l'établissement auxquels vous pouvez vous connecter.");
KOL_RS(EcnClient_RS_ConnexionBase, u"Connexion à la base");
KOL_RS(EcnClient_RS_Avec, u" avec ");
KOL_RS(EcnClient_RS_Le, u"le ");
KOL_RS(EcnClient_RS_RaccourciCree, u"Raccourci créé !");
KOL_RS(EcnClient_RS_RaccourciImpossible, u"Impossible de créer le raccourci");
KOL_RS(EcnClient_RS_RaccourciExistant, u"Le raccourci existe déjà");
KOL_RS(EcnClient_RS_ChoixParametres, u"Choix des paramètres de connexion à utiliser");
KOL_RS(EcnClient_RS_InstalleSur, u"installé sur");
KOL_RS(EcnClient_RS_ParametresClient, u"Utiliser les paramètres définis pour le Client KOLVANE");
KOL_RS(EcnClient_RS_ParametresPoste, u"Utiliser les paramètres propres à ce poste");

namespace {

QString TexteEcn(const TChaineRessource& aRessource)
{
  return ChargerChaineRessource(aRessource);
}

const QString PortTcpNouveauServeur = QStringLiteral("49300");
const QString PortUdpSaisieDefaut = QStringLiteral("49500");
const QString ValeurConnexionExterieure = QStringLiteral("Connexion Extérieure");
// The marker, the version block and the stored choice of a "Client.cfg".
constexpr qint64 TailleChoixClientCfg = 67;

bool EstNombrePort(const QString& aTexte)
{
  if (aTexte.isEmpty()) return false;
  int i = aTexte.at(0) == u'-' || aTexte.at(0) == u'+' ? 1 : 0;
  if (i == aTexte.size()) return false;
  for (; i < aTexte.size(); ++i)
    if (!aTexte.at(i).isDigit() || aTexte.at(i).unicode() > 127) return false;
  return true;
}

// A port number through /etc/services: with the protocol's name, then with its number as text.
bool ServicePortConnu(const QString& aNom, TypeProtocolePort aProtocole)
{
  const QByteArray nom = aNom.toLocal8Bit();
  const bool tcp = aProtocole == TypeProtocolePort::Tcp;
  if (::getservbyname(nom.constData(), tcp ? "tcp" : "udp")) return true;
  return ::getservbyname(nom.constData(), tcp ? "6" : "17") != nullptr;
}

QString SansBlancsEcn(QString aTexte)
{
  aTexte.remove(u' ');
  return Rogner(aTexte);
}

TypeServeursIP ServeurEcn(bool aHors, uint32_t aNumero, const QString& aAdresse, const QString& aPort,
                          const QString& aDescription)
{
  TypeServeursIP s;
  s.HorsEtablissement = aHors;
  s.NumeroEtablissement = aNumero;
  s.NomMachine = aAdresse;
  s.NomPort = aPort;
  s.Designation = aDescription;
  return s;
}

QString TexteVersionEcn(const TypeNetVersion& aVersion)
{
  return QStringLiteral("%1.%2.%3.%4")
      .arg(aVersion.NoVersion)
      .arg(aVersion.NoSousVersion)
      .arg(aVersion.NoRelease)
      .arg(aVersion.NoSousRelease);
}

QString TexteAdresseEcn(const TypeAdresseDistant& aAdresse)
{
  uint16_t port = 0;
  return AdresseDeSockAddr(aAdresse, port).toString();
}

} // namespace

TypeVerificationPort VerifierPort(const QString& aTexte, TypeProtocolePort aProtocole)
{
  // A number too long for any integer is still a number: refused, not looked up as a service.
  if (!EstNombrePort(aTexte)) {
    if (ServicePortConnu(aTexte, aProtocole)) return {};
    return {true, Format(EcnClient_RS_ServiceIntrouvable_S, {aTexte})};
  }
  bool ok = false;
  const qlonglong port = aTexte.toLongLong(&ok);
  if (!ok)
    return {false, Format(TexteEcn(EcnClient_RS_PortInvalide_D).replace(QStringLiteral("%d"), QStringLiteral("%s")),
                          {aTexte})};
  if (port <= 0 || port > 65535) return {false, Format(EcnClient_RS_PortInvalide_D, {int64_t(port)})};
  if (port < 49152) return {true, Format(EcnClient_RS_PortReserve_D, {int32_t(port)})};
  return {};
}

QString DossierAbrege(const QString& aDossier)
{
  if (aDossier.size() <= 42) return aDossier;
  QString dossier = aDossier;
  while (dossier.size() > 1 && (dossier.endsWith(u'/') || dossier.endsWith(u'\\'))) dossier.chop(1);
  const qsizetype dernier = std::max(dossier.lastIndexOf(u'/'), dossier.lastIndexOf(u'\\'));
  const qsizetype premier = [&] {
    const qsizetype a = dossier.indexOf(u'/', 1), b = dossier.indexOf(u'\\', 1);
    return a < 0 ? b : b < 0 ? a : std::min(a, b);
  }();
  if (dernier <= 0 || premier < 0 || premier >= dernier) return aDossier;
  return dossier.left(premier + 1) + QStringLiteral(" ...") + dossier.mid(dernier);
}

// ---- screen ----

TEcranClient::TEcranClient(IVueEcranClient& aVue, TReglagesEcranClient aReglages)
    : FVue(aVue), FReglages(std::move(aReglages))
{
  const QString composant = Composant();
  FAffichage.OngletsVisibles = composant != QLatin1String("VODURADE");
  if (composant == QLatin1String("VODURADE"))
    FAffichage.Titre = TexteEcn(EcnClient_RS_TitreNet);
  else if (composant == QLatin1String("RELAIS"))
    FAffichage.Titre = TexteEcn(EcnClient_RS_TitreRelais);
  else
    FAffichage.Titre = TexteEcn(EcnClient_RS_TitreClient);
  if (IPtr<IInformationApplicationKV> kv = GetInformationApplicationKV())
    kv->LibelleProduitCourant(0, false, true, FAffichage.Legende);
  else if (IPtr<IInformationApplication> info = GetInformationApplication())
    info->GetNomProduit(FAffichage.Legende);
  FAffichage.TitreListeUdp = QStringLiteral("  ") + TexteEcn(EcnClient_RS_ListeUdp);
  FAffichage.TitreListeSaisie = QStringLiteral("  ") + TexteEcn(EcnClient_RS_ListeSaisie);

  ReinitialiserServeursIP();
  const TEmplacementsParametresClient& e = FReglages.Emplacements;
  ClientCfgAbsent = !QFileInfo::exists(e.RepertoireProgramme + QStringLiteral("/Client.cfg"));
  if (e.SurDisqueServeur) {
    ParametresPoste = ParametresPosteStockes != 0;
    FAffichage.ModifierParametresVisible = true;
    LireParametresPoste();
  } else {
    ParametresPoste = true;
    FAffichage.ModifierParametresVisible = false;
    const QString exterieur = e.LireValeurClient ? e.LireValeurClient(ValeurConnexionExterieure) : QString();
    FAffichage.Onglet = exterieur == QLatin1String("1") ? 1 : 0;
  }
}

TEcranClient::~TEcranClient() = default;

// The workstation's choice stored in its own "Client.cfg", on a program run from the server's disk.
void TEcranClient::LireParametresPoste()
{
  const QString dossier = FReglages.Emplacements.RepertoirePoste;
  if (dossier.isEmpty()) return;
  if (!QFileInfo(dossier).isDir()) {
    QDir().mkpath(dossier);
    return;
  }
  const QString fichier = dossier + QStringLiteral("/Client.cfg");
  if (!QFileInfo(fichier).isFile()) return;
  QFile f(fichier);
  QByteArray octets;
  if (f.open(QIODevice::ReadOnly)) octets = f.read(TailleChoixClientCfg);
  f.close();
  if (octets.size() < TailleChoixClientCfg ||
      qFromLittleEndian<int16_t>(reinterpret_cast<const uint8_t*>(octets.constData())) != ClientCfg::Marqueur) {
    QFile::remove(fichier);
    return;
  }
  ParametresPosteStockes = uint8_t(octets.at(TailleChoixClientCfg - 1));
  ParametresPoste = ParametresPosteStockes != 0;
}

QString TEcranClient::Composant() const
{
  QString composant;
  if (IPtr<IInformationApplication> info = GetInformationApplication()) info->GetComposant(composant);
  return composant.toUpper();
}

TVhClientDonnees* TEcranClient::Lien() const
{
  IPtr<IGestionClient> gestion = GetExtensionDe<IGestionClient>();
  return gestion ? gestion->ClientDonnees() : nullptr;
}

bool TEcranClient::ConnexionPossible() const
{
  TVhClientDonnees* lien = Lien();
  return lien && lien->UdpActif();
}

void TEcranClient::Montrer()
{
  if (FVisible) FVue.Afficher(FAffichage);
}

void TEcranClient::Afficher()
{
  FVisible = true;
  FConnexionDemandee = false;
  Rafraichir();
}

void TEcranClient::Masquer()
{
  FConnexionDemandee = false;
  if (!FVisible) return;
  FVisible = false;
  FVue.Masquer();
}

void TEcranClient::Rafraichir()
{
  TVhClientDonnees* lien = Lien();
  const bool modifiable = Modifiable();
  FAffichage.PanneauPortUdpActif = modifiable;
  FAffichage.ReinitialiserPortUdpVisible = modifiable;
  FAffichage.ListeSaisieModifiable = modifiable;
  FAffichage.HorsEtablissementModifiable = ParametresPoste;
  FAffichage.CommentaireHorsEtablissement =
      TexteEcn(ParametresPoste ? EcnClient_RS_CommentaireModifiable : EcnClient_RS_CommentaireLecture);
  FAffichage.PortUdp = lien ? lien->PortUdpServeur() : QString();
  FAffichage.ListeUdpActive = lien && lien->ModeSocket() == 0;

  FAffichage.LignesUdp.clear();
  FNumerosUdp.clear();
  if (lien && lien->Udp()) {
    TXiServeurPresent& presents = lien->Udp()->Serveurs();
    for (uint32_t n : presents.FIndexAffichage->ListeNumeros()) {
      const TypeServeurIP* s = presents.EnregistrementType(n);
      if (!s || !s->Visible) continue;
      TypeLigneEcranClient ligne;
      const QString fichier = s->Fichier.VersChaine();
      if (fichier.isEmpty()) {
        ligne.Italique = true;
        ligne.Colonnes = {TexteAdresseEcn(s->Adresse), TexteEcn(EcnClient_RS_ServeurIndetermine), QString()};
      } else {
        ligne.Colonnes = {Format(EcnClient_RS_HotePort_SD, {s->Host.VersChaine(), int32_t(s->PortTCPEcoute)}), fichier,
                          TexteVersionEcn(s->VersionBase)};
      }
      FAffichage.LignesUdp.push_back(std::move(ligne));
      FNumerosUdp.push_back(n);
    }
  }

  FAffichage.LignesSaisies.clear();
  FNumerosSaisis.clear();
  for (auto& h : FAffichage.HorsEtablissement) h = {};
  if (TXiServeursIP* serveurs = ServeursIP()) {
    for (uint32_t n : serveurs->FTriCle->ListeNumeros()) {
      const TypeServeursIP* s = serveurs->EnregistrementType(n);
      if (!s) continue;
      if (s->HorsEtablissement) {
        if (s->NumeroEtablissement < 2)
          FAffichage.HorsEtablissement[s->NumeroEtablissement] = {s->NomMachine.VersChaine(), s->NomPort.VersChaine(),
                                                                  s->Designation.VersChaine()};
        continue;
      }
      FAffichage.LignesSaisies.push_back(
          {{s->NomMachine.VersChaine(), s->NomPort.VersChaine(), s->Designation.VersChaine()}, false});
      FNumerosSaisis.push_back(n);
    }
  }
  if (FSelectionUdp >= int32_t(FNumerosUdp.size())) FSelectionUdp = -1;
  if (FSelectionSaisie >= int32_t(FNumerosSaisis.size())) FSelectionSaisie = -1;
  const bool une = (FSelectionUdp >= 0) != (FSelectionSaisie >= 0);
  FAffichage.SeConnecterActif = une && ConnexionPossible();
  FAffichage.CreerRaccourciActif = FAffichage.SeConnecterActif;
  Montrer();
}

void TEcranClient::ChangerOnglet(int32_t aOnglet)
{
  if (aOnglet != 0 && aOnglet != 1) return;
  FAffichage.Onglet = aOnglet;
  if (FReglages.EcrireValeurClient)
    FReglages.EcrireValeurClient(ValeurConnexionExterieure, QString::number(aOnglet));
  else
    EcrireValeurClient(ValeurConnexionExterieure, QString::number(aOnglet));
  Montrer();
}

void TEcranClient::SelectionnerUdp(int32_t aLigne)
{
  FSelectionUdp = aLigne >= 0 && aLigne < int32_t(FNumerosUdp.size()) ? aLigne : -1;
  if (FSelectionUdp >= 0) FSelectionSaisie = -1;
  Rafraichir();
}

void TEcranClient::SelectionnerSaisie(int32_t aLigne)
{
  FSelectionSaisie = aLigne >= 0 && aLigne < int32_t(FNumerosSaisis.size()) ? aLigne : -1;
  if (FSelectionSaisie >= 0) FSelectionUdp = -1;
  Rafraichir();
}

bool TEcranClient::Connecter(const QString& aAdresse, const QString& aPort, const TypeNetVersion* aVersion)
{
  IPtr<IInformationsConnexion> info = GetExtensionDe<IInformationsConnexion>();
  if (!info) return false;
  info->SetAdresseIP(aAdresse);
  info->SetPortTCP(aPort);
  if (aVersion) info->SetVersion(aVersion->VersVersion());
  IPtr<IMachineAEtatsClientVarnholt> machine = GetExtensionDe<IMachineAEtatsClientVarnholt>();
  FConnexionDemandee = machine && machine->SeConnecter();
  return FConnexionDemandee;
}

bool TEcranClient::SeConnecter()
{
  IPtr<IGestionClient> gestion = GetExtensionDe<IGestionClient>();
  if (gestion && gestion->FinSuspension().Valeur > Maintenant().Valeur) {
    FVue.Message(TexteEcn(FicheNetClient_RS_AccesSuspendu),
                 TexteEcn(FicheNetClient_RS_TropDIdentifications) + QStringLiteral("\r\n") +
                     TexteEcn(FicheNetClient_RS_Patienter),
                 10000);
    return false;
  }
  if (FSelectionUdp < 0) {
    if (FSelectionSaisie < 0) {
      FVue.Message(FAffichage.Titre, TexteEcn(EcnClient_RS_AucunServeur));
      return false;
    }
    const TypeServeursIP* s =
        ServeursIP() ? ServeursIP()->EnregistrementType(FNumerosSaisis[size_t(FSelectionSaisie)]) : nullptr;
    if (!s) return false;
    return Connecter(s->NomMachine.VersChaine(), s->NomPort.VersChaine(), nullptr);
  }
  TVhClientDonnees* lien = Lien();
  const TypeServeurIP* s =
      lien && lien->Udp() ? lien->Udp()->Serveurs().EnregistrementType(FNumerosUdp[size_t(FSelectionUdp)]) : nullptr;
  if (!s) return false;
  return Connecter(TexteAdresseEcn(s->Adresse), QString::number(s->PortTCPEcoute), &s->VersionBase);
}

bool TEcranClient::SeConnecterHorsEtablissement(int32_t aNumero)
{
  if (aNumero != 0 && aNumero != 1) return false;
  const TypeServeurHorsEtablissementAffiche& h = FAffichage.HorsEtablissement[aNumero];
  return Connecter(Rogner(h.Adresse), Rogner(h.Port), nullptr);
}

void TEcranClient::SaisirHorsEtablissement(int32_t aNumero, const QString& aAdresse, const QString& aPort,
                                           const QString& aDescription)
{
  if (aNumero != 0 && aNumero != 1) return;
  if (!ParametresPoste) return;
  FAffichage.HorsEtablissement[aNumero] = {aAdresse, aPort.isEmpty() ? PortTcpNouveauServeur : aPort, aDescription};
  if (!ServeursIP()) ReinitialiserServeursIP();
  for (uint32_t n = 0; n < 2; ++n) {
    const TypeServeurHorsEtablissementAffiche& h = FAffichage.HorsEtablissement[n];
    EnregistrerServeurHorsEtablissement(n,
                                        ServeurEcn(true, n, Rogner(h.Adresse), Rogner(h.Port), Rogner(h.Description)));
  }
  Rafraichir();
}

bool TEcranClient::EnregistrerServeur(int32_t aLigne, const QString& aAdresse, const QString& aPort,
                                      const QString& aDescription)
{
  if (!Modifiable()) return false;
  if (aLigne >= int32_t(FNumerosSaisis.size())) return false;
  if (!ServeursIP()) ReinitialiserServeursIP();
  TXiServeursIP& serveurs = *ServeursIP();
  const QString adresse = Rogner(aAdresse).left(TypeChaineCourte60::Capacite);
  if (adresse.isEmpty()) return false;
  const QString port = SansBlancsEcn(aPort.left(30));
  const TypeVerificationPort verification = VerifierPort(port, TypeProtocolePort::Tcp);
  if (!verification.Message.isEmpty()) FVue.Message(FAffichage.Titre, verification.Message);
  if (!verification.Accepte) return false;
  const TypeServeursIP s = ServeurEcn(false, 0, adresse, port, aDescription.left(50));
  const uint32_t present = serveurs.FTriCle->Chercher(s, 4);
  const uint32_t numero = aLigne >= 0 ? FNumerosSaisis[size_t(aLigne)] : 0;
  if (present && present != numero) {
    FVue.Message(FAffichage.Titre, TexteEcn(EcnClient_RS_Doublon));
    return false;
  }
  if (numero)
    serveurs.Modifier(numero, s);
  else
    serveurs.Creer(s);
  Rafraichir();
  return true;
}

bool TEcranClient::SupprimerServeurs(const std::vector<int32_t>& aLignes)
{
  if (!Modifiable() || !ServeursIP()) return false;
  std::vector<uint32_t> numeros;
  for (int32_t l : aLignes)
    if (l >= 0 && l < int32_t(FNumerosSaisis.size())) numeros.push_back(FNumerosSaisis[size_t(l)]);
  if (numeros.empty()) return false;
  if (!FVue.Confirmer(TexteEcn(EcnClient_RS_ConfirmerSuppression))) return false;
  for (uint32_t n : numeros) ServeursIP()->Supprimer(n);
  FSelectionSaisie = -1;
  Rafraichir();
  return true;
}

void TEcranClient::SauverParametres()
{
  if (IPtr<IGestionClient> gestion = GetExtensionDe<IGestionClient>()) gestion->SauverParametresConnexion();
}

bool TEcranClient::ChangerPortUdp(const QString& aTexte)
{
  if (!Modifiable()) return false;
  const QString texte = SansBlancsEcn(aTexte).left(5);
  const TypeVerificationPort verification = VerifierPort(texte, TypeProtocolePort::Udp);
  if (!verification.Message.isEmpty()) FVue.Message(FAffichage.Titre, verification.Message);
  if (!verification.Accepte) return false;
  TVhClientDonnees* lien = Lien();
  if (!lien) return false;
  const bool actif = lien->UdpActif();
  if (actif) lien->Desactiver(0, TVhClientServeur::TransportUdp, false);
  lien->SetPortUdpServeur(texte);
  if (actif) lien->Activer(TVhClientServeur::TransportUdp);
  Rafraichir();
  SauverParametres();
  return true;
}

void TEcranClient::ReinitialiserPortUdp()
{
  if (TVhClientDonnees* lien = Lien()) lien->SetPortUdpServeur(TypeParametresLien::PortUdpDefaut);
  SauverParametres();
  Rafraichir();
}

QString TEcranClient::Suffixe() const
{
  const QString composant = Composant();
  if (composant == QLatin1String("CLIENT")) return {};
  QString nom;
  if (IPtr<IInformationApplication> info = GetInformationApplication()) info->GetNomApplication(nom);
  return TexteEcn(EcnClient_RS_Avec) +
         (composant == QLatin1String("VODURADE") ? QString() : TexteEcn(EcnClient_RS_Le)) + nom;
}

int32_t TEcranClient::CreerRaccourci()
{
  QString nom, adresse, port;
  if (FSelectionUdp >= 0) {
    TVhClientDonnees* lien = Lien();
    const TypeServeurIP* s =
        lien && lien->Udp() ? lien->Udp()->Serveurs().EnregistrementType(FNumerosUdp[size_t(FSelectionUdp)]) : nullptr;
    if (!s) return Raccourci::NonCree;
    nom = TexteEcn(EcnClient_RS_ConnexionBase) + u' ' + s->Fichier.VersChaine();
    adresse = TexteAdresseEcn(s->Adresse);
    port = QString::number(s->PortTCPEcoute);
  } else if (FSelectionSaisie >= 0) {
    const TypeServeursIP* s =
        ServeursIP() ? ServeursIP()->EnregistrementType(FNumerosSaisis[size_t(FSelectionSaisie)]) : nullptr;
    if (!s) return Raccourci::NonCree;
    nom = Format(KolParametreClient_RS_ConnexionAuServeur_S, {s->Designation.VersChaine()});
    adresse = s->NomMachine.VersChaine();
    port = s->NomPort.VersChaine();
  } else {
    FVue.Message(FAffichage.Titre, TexteEcn(EcnClient_RS_AucunServeur));
    return Raccourci::NonCree;
  }
  const QString suffixe = Suffixe();
  const int32_t resultat =
      kol::CreerRaccourci(nom + suffixe, FReglages.Emplacements.Programme, {adresse, port}, QString(),
                          Format(KolParametreClient_RS_DescriptionRaccourci_S, {adresse}) + suffixe, QString(),
                          Raccourci::Bureau, QString());
  switch (resultat) {
  case Raccourci::Cree: FVue.Message(FAffichage.Titre, TexteEcn(EcnClient_RS_RaccourciCree)); break;
  case Raccourci::DejaPresent: FVue.Message(FAffichage.Titre, TexteEcn(EcnClient_RS_RaccourciExistant)); break;
  default: FVue.Message(FAffichage.Titre, TexteEcn(EcnClient_RS_RaccourciImpossible)); break;
  }
  return resultat;
}

void TEcranClient::ValiderParametresConnexion(bool aParametresPoste)
{
  if (aParametresPoste == ParametresPoste) return;
  ParametresPoste = aParametresPoste;
  ParametresPosteStockes = aParametresPoste ? 1 : 0;
  if (!aParametresPoste) SauverParametres();
  ReinitialiserServeursIP();
  if (IPtr<IGestionClient> gestion = GetExtensionDe<IGestionClient>())
    if (auto* fiche = dynamic_cast<TFicheNetClient*>(gestion.get())) fiche->ChargerParametresConnexion();
  ParametresPosteStockes = aParametresPoste ? 1 : 0;
  Rafraichir();
}

void TEcranClient::Quitter()
{
  if (FReglages.Terminer)
    FReglages.Terminer();
  else if (InstanceApplicationAssignee())
    GetInstanceApplication()->Terminer();
}

// ---- the console's turn ----

namespace {
QString LigneEcn(const TypeLigneEcranClient& aLigne)
{
  QStringList colonnes;
  for (const QString& c : aLigne.Colonnes)
    if (!c.isEmpty()) colonnes << c;
  return colonnes.join(QStringLiteral("  "));
}
} // namespace

void TEcranClient::Dialoguer()
{
  if (!FVisible) return;
  Rafraichir();
  // The lines in the screen's order, each with what choosing it does.
  QStringList lignes;
  std::vector<std::function<void()>> actions;
  auto ajouter = [&](const QString& aTexte, std::function<void()> aAction) {
    lignes << aTexte;
    actions.push_back(std::move(aAction));
  };
  for (size_t i = 0; i < FAffichage.LignesUdp.size(); ++i)
    ajouter(LigneEcn(FAffichage.LignesUdp[i]), [this, i] {
      ChangerOnglet(0);
      SelectionnerUdp(int32_t(i));
      const std::optional<int32_t> choix =
          FVue.Choisir(LigneEcn(FAffichage.LignesUdp[i]),
                       {TexteEcn(EcnClient_RS_SeConnecter), TexteEcn(EcnClient_RS_CreerRaccourci)}, 0);
      if (choix == 0) SeConnecter();
      if (choix == 1) CreerRaccourci();
    });
  for (size_t i = 0; i < FAffichage.LignesSaisies.size(); ++i)
    ajouter(LigneEcn(FAffichage.LignesSaisies[i]), [this, i] { DialoguerServeurSaisi(int32_t(i)); });
  if (FAffichage.OngletsVisibles)
    for (int32_t n = 0; n < 2; ++n) {
      const TypeServeurHorsEtablissementAffiche& h = FAffichage.HorsEtablissement[n];
      if (h.Adresse.isEmpty() && !FAffichage.HorsEtablissementModifiable) continue;
      const QString groupe = TexteEcn(n == 0 ? EcnClient_RS_PremierEtablissement : EcnClient_RS_DeuxiemeEtablissement);
      ajouter(
          TexteEcn(EcnClient_RS_OngletExterieur) + QStringLiteral(" - ") + groupe +
              (h.Adresse.isEmpty() ? QString() : QStringLiteral("  ") + LigneEcn({{h.Adresse, h.Port, h.Description}})),
          [this, n] { DialoguerHorsEtablissement(n); });
    }
  if (FAffichage.ListeSaisieModifiable)
    ajouter(TexteEcn(EcnClient_RS_NouveauServeur), [this] {
      const std::optional<QString> adresse =
          FVue.Saisir(TexteEcn(EcnClient_RS_AdresseOuDomaine), {}, TypeChaineCourte60::Capacite);
      if (!adresse) return;
      const std::optional<QString> port = FVue.Saisir(TexteEcn(EcnClient_RS_PortTcp), PortTcpNouveauServeur, 30);
      if (!port) return;
      const std::optional<QString> designation = FVue.Saisir(TexteEcn(EcnClient_RS_DesignationServeur), {}, 50);
      if (!designation) return;
      EnregistrerServeur(-1, *adresse, *port, *designation);
    });
  if (FAffichage.PanneauPortUdpActif)
    ajouter(Rogner(FAffichage.TitreListeUdp) + QStringLiteral(" : ") + FAffichage.PortUdp, [this] {
      const QString defaut = EstNombrePort(FAffichage.PortUdp) ? FAffichage.PortUdp : PortUdpSaisieDefaut;
      if (const std::optional<QString> port = FVue.Saisir(Rogner(FAffichage.TitreListeUdp), defaut, 5))
        ChangerPortUdp(*port);
    });
  if (FAffichage.ReinitialiserPortUdpVisible)
    ajouter(TexteEcn(EcnClient_RS_ReinitialiserPortUdp), [this] { ReinitialiserPortUdp(); });
  if (FAffichage.ModifierParametresVisible)
    ajouter(TexteEcn(EcnClient_RS_ModifierParametres), [this] {
      if (ParametresPoste) SauverParametres();
      const std::optional<int32_t> choix = FVue.Choisir(
          TexteEcn(EcnClient_RS_ChoixParametres) + QStringLiteral(" - ") + TexteEcn(EcnClient_RS_InstalleSur) + u' ' +
              DossierAbrege(FReglages.Emplacements.RepertoireProgramme),
          {TexteEcn(EcnClient_RS_ParametresClient), TexteEcn(EcnClient_RS_ParametresPoste)}, ParametresPoste ? 1 : 0);
      if (choix) ValiderParametresConnexion(*choix == 1);
    });
  ajouter(TexteEcn(EcnClient_RS_Quitter), [this] { Quitter(); });

  const std::optional<int32_t> choix = FVue.Choisir(FAffichage.Titre, lignes, lignes.isEmpty() ? -1 : 0);
  if (!choix) return Quitter();
  if (*choix >= 0 && *choix < int32_t(actions.size())) actions[size_t(*choix)]();
}

void TEcranClient::DialoguerServeurSaisi(int32_t aLigne)
{
  ChangerOnglet(0);
  SelectionnerSaisie(aLigne);
  QStringList commandes{TexteEcn(EcnClient_RS_SeConnecter), TexteEcn(EcnClient_RS_CreerRaccourci)};
  if (FAffichage.ListeSaisieModifiable)
    commandes << TexteEcn(EcnClient_RS_Supprimer) + TexteEcn(EcnClient_RS_LeServeurSelectionne);
  const std::optional<int32_t> choix = FVue.Choisir(LigneEcn(FAffichage.LignesSaisies[size_t(aLigne)]), commandes, 0);
  if (choix == 0) SeConnecter();
  if (choix == 1) CreerRaccourci();
  if (choix == 2) SupprimerServeurs({aLigne});
}

void TEcranClient::DialoguerHorsEtablissement(int32_t aNumero)
{
  ChangerOnglet(1);
  if (FAffichage.HorsEtablissementModifiable) {
    const TypeServeurHorsEtablissementAffiche h = FAffichage.HorsEtablissement[aNumero];
    const std::optional<QString> adresse =
        FVue.Saisir(TexteEcn(EcnClient_RS_Adresse), h.Adresse, TypeChaineCourte60::Capacite);
    if (!adresse) return;
    const std::optional<QString> port = FVue.Saisir(TexteEcn(EcnClient_RS_PortTcp), h.Port, 30);
    if (!port) return;
    const std::optional<QString> description = FVue.Saisir(TexteEcn(EcnClient_RS_Description), h.Description, 50);
    if (!description) return;
    SaisirHorsEtablissement(aNumero, *adresse, *port, *description);
  }
  SeConnecterHorsEtablissement(aNumero);
}

} // namespace kol
