#pragma once
// The servers the user typed in and the two fixed servers for working from outside the school, kept in a table and
// saved with the link's ports and the last access mode in "Client.cfg"; servers imported from "ParamConnex.ini" or
// from the registry; launchers that start the client on one server.
#include "core/object/Ressources.h"
#include "core/xi/XiTypee.h"
#include "net/format/ChaineCourte.h"
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>

namespace kol {

KOL_RS_DECLARER(KolParametreClient_RS_MauvaisFormatParamConnex_D);
KOL_RS_DECLARER(KolParametreClient_RS_ConnexionAuServeur_S);
KOL_RS_DECLARER(KolParametreClient_RS_DescriptionRaccourci_S);
KOL_RS_DECLARER(KolParametreClient_RS_ServeurLocal);
KOL_RS_DECLARER(KolParametreClient_RS_ClientCfgIllisible_S);

// 300 bytes, also the record of "Client.cfg".
struct TypeServeursIP {
  static constexpr int32_t TailleOctets = 300;
  bool HorsEtablissement = false;
  uint32_t NumeroEtablissement = 0;
  TypeChaineCourte60 NomMachine;
  TypeChaineCourte32 NomPort;
  TypeChaineCourte50 Designation;

  void EcrireOctets(uint8_t* destination) const;
  // False when a stored length exceeds its field.
  bool LireOctets(const uint8_t* source);
};
KOL_DECRIRE_ENREGISTREMENT(TypeServeursIP, (HorsEtablissement)(NumeroEtablissement)(NomMachine)(NomPort)(Designation))

class TXiServeursIP : public TXiC<TypeServeursIP> {
public:
  TXiServeursIP();
  // Order 0: the address. Order 1, unique: outside flag, number, address, port.
  TIndexComparaison<TypeServeursIP>* FTriNomMachine;
  TIndexComparaison<TypeServeursIP>* FTriCle;
};

// The process-wide table (made by ReinitialiserServeursIP; null before).
TXiServeursIP* ServeursIP();
void ReinitialiserServeursIP();
void LibererServeursIP();
// Modifies the outside server of that number, or creates it.
void EnregistrerServeurHorsEtablissement(uint32_t numero, const TypeServeursIP& serveur);
// Makes that outside server current; False when there is none.
bool AccederServeurHorsEtablissement(uint32_t numero);

// Set by the server-choice screen: the workstation's own parameters, the choice as stored, no "Client.cfg" beside
// the program when the screen was made.
extern bool ParametresPoste;
extern uint8_t ParametresPosteStockes;
extern bool ClientCfgAbsent;

// What "Client.cfg" holds of the client link.
struct TypeParametresLien {
  static const QString PortUdpDefaut;
  static const QString PortTcpDefaut;
  QString PortUdp = PortUdpDefaut;
  QString PortTcp = PortTcpDefaut;
  uint8_t ModeConnexion = 0; // 0 UDP presence, 1 TCP
  uint8_t ModeAcces = 0;
};

// Where the files are and what the rest of the program says of the installation.
struct TEmplacementsParametresClient {
  QString RepertoireProgramme;   // "ParamConnex.ini", and "Client.cfg" by default
  QString RepertoirePoste;       // the workstation's own "Client.cfg"
  bool SurDisqueServeur = false; // the program runs from the server's disk
  // A user value of the product's key "Client"; empty when absent.
  std::function<QString(const QString&)> LireValeurClient;
  // The program that launchers start.
  QString Programme;

  // The program's folder, the user's data folder + "KOLVANE_TEMP", the registry's values; on the server's disk as
  // the registered application says (not without one).
  static TEmplacementsParametresClient ParDefaut();
  QString FichierChargement() const;
  QString FichierSauvegarde() const;
};

enum class TypeResultatLectureClientCfg : uint8_t { Lu, MarqueurInconnu, Illisible };

namespace ClientCfg {
constexpr int16_t Marqueur = -2;
// The layout of ports and records changed with this version.
constexpr uint8_t VersionChainesLarges = 11;
// Reads the whole file: nothing is applied unless every part was read. The table is emptied before its records go in.
TypeResultatLectureClientCfg Lire(const QByteArray& octets, TypeParametresLien& lien, uint8_t& choix,
                                  TXiServeursIP& serveurs);
// The writer's version is the program's (21.0.0.15 without application information); records in order 1.
QByteArray Ecrire(const TypeParametresLien& lien, uint8_t choix, TXiServeursIP& serveurs);
} // namespace ClientCfg

// Loads "Client.cfg" (or the registry's servers), then imports "ParamConnex.ini". A file that cannot be read is
// deleted, the link gets its default UDP port, and the reason is in `erreur`.
void ChargerParametresConnexion(const TEmplacementsParametresClient& emplacements, TypeParametresLien& lien,
                                QString* erreur = nullptr);
// False when the file could not be written (the previous one is then left as it was).
bool SauverParametresConnexion(const TEmplacementsParametresClient& emplacements, const TypeParametresLien& lien);
void LireServeursRegistre(const TEmplacementsParametresClient& emplacements);
// True when a server was added.
bool ImporterParamConnex(const TEmplacementsParametresClient& emplacements);

namespace Raccourci {
constexpr int32_t Cree = 0;
constexpr int32_t Echec = 1;
constexpr int32_t DejaPresent = 2;
constexpr int32_t NonCree = 3;
// Places: desktop, quick launch, "send to", start menu.
constexpr int32_t Bureau = 0;
constexpr int32_t LancementRapide = 1;
constexpr int32_t EnvoyerVers = 2;
constexpr int32_t MenuDemarrer = 3;
} // namespace Raccourci

// A launcher ("<name>.desktop") in the folder of the place; the arguments each quoted.
int32_t CreerRaccourci(const QString& nom, const QString& cible, const QStringList& arguments, const QString& icone,
                       const QString& description, const QString& repertoireTravail, int32_t place,
                       const QString& sousDossier);

} // namespace kol
