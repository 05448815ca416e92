#pragma once
// What the pieces of the connection road ask of one another: the TCP data module, the state machine, the login
// dialog's check, the base downloaders, the previous-years service and the inactivity controller. Each is reached
// through the extension registry, so that none of them includes another's class.
#include "core/object/DateTime.h"
#include "core/object/Objet.h"
#include "net/transport/Type_CommIp.h"
#include <QByteArray>
#include <QString>
#include <cstdint>
#include <memory>
#include <vector>

class QIODevice;

namespace kol {

class TVhClientDonnees;
struct IProgression;
struct IInstanciateurBase;

// The client's TCP data module as the state machine keeps it.
struct IGestionClient : virtual IInterface {
  KOL_IID("{FADA6CE6-9B49-4606-B3B4-D9D130BA20F2}");
  virtual TVhClientDonnees* ClientDonnees() = 0;
  // Until when a new connection is refused after too many failed identifications (0: none).
  virtual TDateTime FinSuspension() = 0;
  virtual uint8_t GetModeAcces() = 0;
  virtual void SetModeAcces(uint8_t aMode) = 0;
  virtual void SauverParametresConnexion() = 0;
  virtual void AfficherErreurEnAttente() = 0;

protected:
  ~IGestionClient() = default;
};

// Fetches a base and the connected user's parameters; every implementation empties its outputs first.
struct ITelechargeurNetBase : virtual IInterface {
  KOL_IID("{4F310230-3ED1-4CA8-B6CC-03D84D82C255}");
  virtual void Telecharger(IProgression* aProgression, uint8_t aGenreUtilisateur, uint32_t aIdentUtilisateur,
                           uint32_t aIdentEtendu, std::unique_ptr<QIODevice>& aFluxBase,
                           std::unique_ptr<QIODevice>& aFluxParametresUtilisateur, QString& aTitre) = 0;

protected:
  ~ITelechargeurNetBase() = default;
};

struct TypeInfosBaseAnneePrecedente {
  QString Identifiant;
  QString Nom;
  QString NomBaseChoisie;
  TDateTime DateDebut;
  TDateTime DateFin;
  QString Empreinte;
  uint32_t NoVersion = 0;
  uint32_t NoSousVersion = 0;
  uint32_t NoRelease = 0;
  bool BasePreparationAnneeSuivante = false;
};
using TArrayInfosBaseAnneePrecedente = std::vector<TypeInfosBaseAnneePrecedente>;

// The bytes of a previous year's base sent to the server, with the four values its request carries.
struct TypeDonneesBaseAnneePrecedente {
  QByteArray Octets;
  uint32_t Valeur1 = 0;
  uint32_t Valeur2 = 0;
  uint32_t Valeur3 = 0;
  uint32_t Valeur4 = 0;
};

struct IGestionBasesAnneesPrecedentesClient : virtual IInterface {
  KOL_IID("{25697470-AD8E-422E-B6F2-0A57BCC9E411}");
  virtual void ListeBasesAnneesPrecedentes(TArrayInfosBaseAnneePrecedente& aListe) = 0;
  virtual void CreerTelechargeur(const QString& aIdentifiantBase, uint8_t aOption,
                                 IPtr<IInstanciateurBase>& aInstanciateur,
                                 IPtr<ITelechargeurNetBase>& aTelechargeur) = 0;
  virtual void EnvoyerBaseAnneePrecedente(const QString& aNom, const QString& aTexte,
                                          const TypeDonneesBaseAnneePrecedente& aDonnees) = 0;

protected:
  ~IGestionBasesAnneesPrecedentesClient() = default;
};

// Logs the user out after a delay without keyboard or mouse activity.
struct IControleurActiviteUtilisateur : virtual IInterface {
  KOL_IID("{86D044D6-FE7E-4514-A3D7-0A88B8DB5A63}");
  virtual void Arreter() = 0;
  virtual void Demarrer() = 0;
  virtual void SetDelai(int32_t aSecondes) = 0;
  virtual bool EstActif() = 0;
  virtual int32_t GetDelai() = 0;
  virtual void InitialiserDelai() = 0;
  virtual TDateTime GetHeureExpiration() = 0;

protected:
  ~IControleurActiviteUtilisateur() = default;
};

// The connection state machine: guarded operations answer false, and do nothing, when the current state refuses
// them; the Passer... operations queue a state.
struct IMachineAEtatsClientVarnholt : virtual IInterface {
  KOL_IID("{C6EE436C-60A7-40F4-B23D-6EE9A31283A8}");
  virtual void Demarrer(const IPtr<IGestionClient>& aGestionClient) = 0;
  virtual void Suspendre() = 0;
  virtual void Reprendre() = 0;
  virtual void Arreter() = 0;
  virtual void Traiter(bool& aFini) = 0;
  virtual bool LancerRechercheServeurs() = 0;
  virtual bool RecupererBaseUtilisateurs() = 0;
  virtual bool RechercherServeurs() = 0;
  virtual void PasserEnRechercheDeServeurs() = 0;
  virtual bool SuspendreRechercheServeurs() = 0;
  virtual void PasserEnRechercheSuspendue() = 0;
  virtual bool SeConnecter() = 0;
  virtual void PasserConnecte() = 0;
  virtual bool SeDeconnecter() = 0;
  virtual void PasserDeconnecte() = 0;
  virtual bool SeLoguer(TypeStatutConnection aStatut) = 0;
  virtual void PasserLogue() = 0;
  virtual bool SeDeloguer() = 0;
  virtual void PasserDelogue() = 0;
  virtual void PasserBaseChargee() = 0;
  virtual bool Activer() = 0;
  virtual void PasserActive() = 0;
  virtual bool Desactiver() = 0;
  virtual void PasserDesactive() = 0;

protected:
  ~IMachineAEtatsClientVarnholt() = default;
};

struct IMachineAEtatsClientBrivel : virtual IMachineAEtatsClientVarnholt {
  KOL_IID("{973F4335-7E2B-405F-BB5F-B972B12F172B}");

protected:
  ~IMachineAEtatsClientBrivel() = default;
};

struct IMachineAEtatsKolvaneClient : virtual IMachineAEtatsClientBrivel {
  KOL_IID("{EA90181F-A08B-42FA-889F-5CD4A737FBB9}");
  virtual void DeloguerPourInactivite() = 0;
  virtual void VerifierMiseAJourClient() = 0;

protected:
  ~IMachineAEtatsKolvaneClient() = default;
};

// What the login dialog asks of the machine.
struct IGestionVerificationMDPAvecMode : virtual IInterface {
  KOL_IID("{9E248CF0-BECE-4CDF-A8EA-F5161B5B99B8}");
  virtual void InformationsIdentification(uint8_t& aModeAcces, QString& aIdentifiantBase,
                                          TArrayInfosBaseAnneePrecedente& aBasesAnneesPrecedentes) = 0;
  virtual bool Identifier(const QString& aLogin, const QString& aMotDePasse, const QString& aLoginPersonne,
                          const QString& aMotDePassePersonne, uint8_t aGenreBase, const QString& aIdentifiantBase,
                          uint8_t aReserve, uint8_t aModeAcces, TypeStatutConnection aStatut) = 0;
  virtual void AnnulerIdentification() = 0;

protected:
  ~IGestionVerificationMDPAvecMode() = default;
};

} // namespace kol
