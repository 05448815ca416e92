#pragma once
// The server-choice screen: the servers of the local network that answer the presence broadcast, the servers typed
// in by address, the two fixed servers for working from outside the school; ports checked, shortcuts, the choice of
// the connection parameters, and "Se connecter". The rules live here; a view shows the screen and asks its
// questions.
#include "app/client/VueQuestions.h"
#include "app/configuration/KolParametreClient.h"
#include "core/object/Objet.h"
#include "core/object/Ressources.h"
#include <functional>
#include <vector>

namespace kol {

class TVhClientDonnees;

KOL_RS_DECLARER(EcnClient_RS_TitreClient);
KOL_RS_DECLARER(EcnClient_RS_TitreNet);
KOL_RS_DECLARER(EcnClient_RS_TitreRelais);
KOL_RS_DECLARER(EcnClient_RS_OngletEtablissement);
KOL_RS_DECLARER(EcnClient_RS_OngletExterieur);
KOL_RS_DECLARER(EcnClient_RS_PremierEtablissement);
KOL_RS_DECLARER(EcnClient_RS_DeuxiemeEtablissement);
KOL_RS_DECLARER(EcnClient_RS_Adresse);
KOL_RS_DECLARER(EcnClient_RS_PortTcp);
KOL_RS_DECLARER(EcnClient_RS_Description);
KOL_RS_DECLARER(EcnClient_RS_SeConnecter);
KOL_RS_DECLARER(EcnClient_RS_ReinitialiserPortUdp);
KOL_RS_DECLARER(EcnClient_RS_CreerRaccourci);
KOL_RS_DECLARER(EcnClient_RS_ModifierParametres);
KOL_RS_DECLARER(EcnClient_RS_Quitter);
KOL_RS_DECLARER(EcnClient_RS_Poste);
KOL_RS_DECLARER(EcnClient_RS_NomBase);
KOL_RS_DECLARER(EcnClient_RS_Version);
KOL_RS_DECLARER(EcnClient_RS_AdresseOuDomaine);
KOL_RS_DECLARER(EcnClient_RS_DesignationServeur);
KOL_RS_DECLARER(EcnClient_RS_Nouveau);
KOL_RS_DECLARER(EcnClient_RS_NouveauServeur);
KOL_RS_DECLARER(EcnClient_RS_ListeUdp);
KOL_RS_DECLARER(EcnClient_RS_ListeSaisie);
KOL_RS_DECLARER(EcnClient_RS_ServeurIndetermine);
KOL_RS_DECLARER(EcnClient_RS_HotePort_SD);
KOL_RS_DECLARER(EcnClient_RS_Doublon);
KOL_RS_DECLARER(EcnClient_RS_Supprimer);
KOL_RS_DECLARER(EcnClient_RS_LeServeurSelectionne);
KOL_RS_DECLARER(EcnClient_RS_LesServeursSelectionnes);
KOL_RS_DECLARER(EcnClient_RS_ConfirmerSuppression);
KOL_RS_DECLARER(EcnClient_RS_ServiceIntrouvable_S);
KOL_RS_DECLARER(EcnClient_RS_PortReserve_D);
KOL_RS_DECLARER(EcnClient_RS_PortInvalide_D);
KOL_RS_DECLARER(EcnClient_RS_AucunServeur);
KOL_RS_DECLARER(EcnClient_RS_CommentaireModifiable);
KOL_RS_DECLARER(EcnClient_RS_CommentaireLecture);
KOL_RS_DECLARER(EcnClient_RS_ConnexionBase);
KOL_RS_DECLARER(EcnClient_RS_Avec);
KOL_RS_DECLARER(EcnClient_RS_Le);
KOL_RS_DECLARER(EcnClient_RS_RaccourciCree);
KOL_RS_DECLARER(EcnClient_RS_RaccourciImpossible);
KOL_RS_DECLARER(EcnClient_RS_RaccourciExistant);
KOL_RS_DECLARER(EcnClient_RS_ChoixParametres);
KOL_RS_DECLARER(EcnClient_RS_InstalleSur);
KOL_RS_DECLARER(EcnClient_RS_ParametresClient);
KOL_RS_DECLARER(EcnClient_RS_ParametresPoste);

// The port rule's protocols.
enum class TypeProtocolePort : uint8_t { Tcp, Udp };

// What the port rule says of a text: accepted (with a warning or not) or refused, and the message to show.
struct TypeVerificationPort {
  bool Accepte = true;
  QString Message;
};
TypeVerificationPort VerifierPort(const QString& aTexte, TypeProtocolePort aProtocole);

// The program's folder as the connection-parameters dialog names it: beyond 42 characters, its start up to a
// separator, " ...", then its last folder.
QString DossierAbrege(const QString& aDossier);

// The flags of the connection parameters that the screen shows and edits.
struct IEcranClient : virtual IInterface {
  KOL_IID("{A1318919-4320-40ED-81B7-4B039A0F7A28}");
  virtual bool GetParametresPoste() = 0;
  virtual void SetParametresPoste(bool aValeur) = 0;
  virtual uint8_t GetParametresPosteStockes() = 0;
  virtual void SetParametresPosteStockes(uint8_t aValeur) = 0;

protected:
  ~IEcranClient() = default;
};

// One row of a list: its columns, in italics when the server has not described itself.
struct TypeLigneEcranClient {
  QStringList Colonnes;
  bool Italique = false;
};

// One of the two fixed servers of the outside tab.
struct TypeServeurHorsEtablissementAffiche {
  QString Adresse;
  QString Port;
  QString Description;
};

// What the screen shows.
struct TypeAffichageEcranClient {
  QString Legende;
  QString Titre;
  bool OngletsVisibles = true;
  // 0: from inside the school, 1: from outside.
  int32_t Onglet = 0;
  QString TitreListeUdp;
  QString TitreListeSaisie;
  QString PortUdp;
  // The presence list and the status panel, while the link looks for servers by presence.
  bool ListeUdpActive = false;
  bool PanneauPortUdpActif = false;
  bool ReinitialiserPortUdpVisible = false;
  std::vector<TypeLigneEcranClient> LignesUdp;
  std::vector<TypeLigneEcranClient> LignesSaisies;
  bool ListeSaisieModifiable = false;
  TypeServeurHorsEtablissementAffiche HorsEtablissement[2];
  bool HorsEtablissementModifiable = false;
  QString CommentaireHorsEtablissement;
  bool SeConnecterActif = false;
  bool CreerRaccourciActif = false;
  bool ModifierParametresVisible = false;
};

struct IVueEcranClient : virtual IVueQuestions {
  virtual void Afficher(const TypeAffichageEcranClient& aAffichage) = 0;
  virtual void Masquer() = 0;
};

// Where the screen reads and writes what is not the link's.
struct TReglagesEcranClient {
  TEmplacementsParametresClient Emplacements;
  // A user value of the product's key "Client"; the registry's when nil.
  std::function<void(const QString&, const QString&)> EcrireValeurClient;
  // Closing the screen ends the program; the application object is told when nil.
  std::function<void()> Terminer;
};

class TEcranClient {
public:
  // Creates the screen: the server table made anew, the connection-parameter flags from where the program runs.
  TEcranClient(IVueEcranClient& aVue, TReglagesEcranClient aReglages);
  ~TEcranClient();
  TEcranClient(const TEcranClient&) = delete;
  TEcranClient& operator=(const TEcranClient&) = delete;

  void Afficher();
  void Masquer();
  bool Visible() const { return FVisible; }
  // Shown, the link looking for servers, and no connection asked for since it was shown.
  bool PretADialoguer() const { return FVisible && !FConnexionDemandee && ConnexionPossible(); }
  // The lists read again from the link's present servers and the server table.
  void Rafraichir();
  const TypeAffichageEcranClient& Affichage() const { return FAffichage; }

  // ---- what the person does ----
  void ChangerOnglet(int32_t aOnglet);
  // Selecting in one list clears the other; -1 selects nothing.
  void SelectionnerUdp(int32_t aLigne);
  void SelectionnerSaisie(int32_t aLigne);
  // "Se connecter" of the inside tab; false when nothing was asked of the machine.
  bool SeConnecter();
  // "Se connecter" of a group box of the outside tab (0 or 1), after its fields are stored.
  bool SeConnecterHorsEtablissement(int32_t aNumero);
  // The fields of an outside server left: both servers stored.
  void SaisirHorsEtablissement(int32_t aNumero, const QString& aAdresse, const QString& aPort,
                               const QString& aDescription);
  // A typed server modified (its row) or created (-1); false, the reason shown, when refused.
  bool EnregistrerServeur(int32_t aLigne, const QString& aAdresse, const QString& aPort, const QString& aDescription);
  // After confirmation; false when not confirmed or not allowed.
  bool SupprimerServeurs(const std::vector<int32_t>& aLignes);
  bool ChangerPortUdp(const QString& aTexte);
  void ReinitialiserPortUdp();
  // The outcome, one of Raccourci's; NonCree with no selection.
  int32_t CreerRaccourci();
  // The connection-parameters dialog validated with that choice (true: the workstation's own).
  void ValiderParametresConnexion(bool aParametresPoste);
  void Quitter();

  // One turn of questions: the servers to choose from, then what to do with the chosen one or the command chosen.
  void Dialoguer();

private:
  TVhClientDonnees* Lien() const;
  bool Modifiable() const { return ParametresPoste || ClientCfgAbsent; }
  bool ConnexionPossible() const;
  void LireParametresPoste();
  void Montrer();
  bool Connecter(const QString& aAdresse, const QString& aPort, const TypeNetVersion* aVersion);
  void SauverParametres();
  QString Suffixe() const;
  QString Composant() const;
  void DialoguerServeurSaisi(int32_t aLigne);
  void DialoguerHorsEtablissement(int32_t aNumero);

  IVueEcranClient& FVue;
  TReglagesEcranClient FReglages;
  TypeAffichageEcranClient FAffichage;
  // Article numbers of the rows: present servers, typed servers.
  std::vector<uint32_t> FNumerosUdp;
  std::vector<uint32_t> FNumerosSaisis;
  int32_t FSelectionUdp = -1;
  int32_t FSelectionSaisie = -1;
  bool FVisible = false;
  bool FConnexionDemandee = false;
};

} // namespace kol
