#pragma once
// The product's connection state machine and its eight states: which window each state shows, what it fetches or
// loads on arrival and what it does while current, from the search for servers to a loaded base and back. The
// machine also answers the login dialog.
#include "app/client/MachineAEtatsClientBrivel.h"

namespace kol {

class TMachineAEtatsKolvaneClient;

class TEtatKolvaneClientEnRechercheDeServeurs : public TEtatBrivelEnRechercheDeServeurs {
  KOL_CLASSE(TEtatKolvaneClientEnRechercheDeServeurs, TEtatBrivelEnRechercheDeServeurs)
  using TEtatBrivelEnRechercheDeServeurs::TEtatBrivelEnRechercheDeServeurs;
  void SurArrivee(TEtatConnexionClient* aPrecedent) override;
};

class TEtatKolvaneClientRechercheDeServeursSuspendue : public TEtatBrivelRechercheDeServeursSuspendue {
  KOL_CLASSE(TEtatKolvaneClientRechercheDeServeursSuspendue, TEtatBrivelRechercheDeServeursSuspendue)
  using TEtatBrivelRechercheDeServeursSuspendue::TEtatBrivelRechercheDeServeursSuspendue;
  // Right after the start, with the server's address and port as the only two parameters, connects at once.
  void SurArrivee(TEtatConnexionClient* aPrecedent) override;
  void SurIdle(bool& aFini) override;
};

class TEtatKolvaneClientEnCoursDeConnexion : public TEtatBrivelEnCoursDeConnexion {
  KOL_CLASSE(TEtatKolvaneClientEnCoursDeConnexion, TEtatBrivelEnCoursDeConnexion)
  using TEtatBrivelEnCoursDeConnexion::TEtatBrivelEnCoursDeConnexion;
};

class TEtatKolvaneClientConnecte : public TEtatBrivelConnecte {
  KOL_CLASSE(TEtatKolvaneClientConnecte, TEtatBrivelConnecte)
  using TEtatBrivelConnecte::TEtatBrivelConnecte;
  // Fetches the users base, then shows the login dialog.
  void SurArrivee(TEtatConnexionClient* aPrecedent) override;
};

class TEtatKolvaneClientDeconnecte : public TEtatBrivelDeconnecte {
  KOL_CLASSE(TEtatKolvaneClientDeconnecte, TEtatBrivelDeconnecte)
  using TEtatBrivelDeconnecte::TEtatBrivelDeconnecte;
  void SurArrivee(TEtatConnexionClient* aPrecedent) override;
  void SurIdle(bool& aFini) override;
};

class TEtatKolvaneClientLogue : public TEtatBrivelLogue {
  KOL_CLASSE(TEtatKolvaneClientLogue, TEtatBrivelLogue)
  using TEtatBrivelLogue::TEtatBrivelLogue;
  // Loads the base of the kind asked for.
  void SurArrivee(TEtatConnexionClient* aPrecedent) override;
};

class TEtatKolvaneClientDelogue : public TEtatBrivelDelogue {
  KOL_CLASSE(TEtatKolvaneClientDelogue, TEtatBrivelDelogue)
  using TEtatBrivelDelogue::TEtatBrivelDelogue;
  void SurArrivee(TEtatConnexionClient* aPrecedent) override;
  void SurIdle(bool& aFini) override;
};

class TEtatKolvaneClientBaseChargee : public TEtatBrivelBaseChargee {
  KOL_CLASSE(TEtatKolvaneClientBaseChargee, TEtatBrivelBaseChargee)
  using TEtatBrivelBaseChargee::TEtatBrivelBaseChargee;
  bool OnPeutSeDeconnecter() override { return true; }
  bool OnPeutSeLoguer() override { return true; }
  void SurArrivee(TEtatConnexionClient* aPrecedent) override;
  void SurIdle(bool& aFini) override;
};

class TMachineAEtatsKolvaneClient : public TMachineAEtatsClientBrivel,
                                    public virtual IMachineAEtatsKolvaneClient,
                                    public virtual IGestionVerificationMDPAvecMode {
  KOL_CLASSE(TMachineAEtatsKolvaneClient, TMachineAEtatsClientBrivel)
  KOL_INTERFACES(TMachineAEtatsClientBrivel, IMachineAEtatsKolvaneClient, IGestionVerificationMDPAvecMode)
public:
  explicit TMachineAEtatsKolvaneClient(bool aLiberationAutomatique = true);

  void CreerEtats() override;
  // The data module logs out.
  void ActionSeDeloguer() override;

  // ---- IMachineAEtatsKolvaneClient ----
  void DeloguerPourInactivite() override;
  // Tells the users to take the update from the server's disk when the program runs from there and is older.
  void VerifierMiseAJourClient() override;

  // ---- IGestionVerificationMDPAvecMode ----
  void InformationsIdentification(uint8_t& aModeAcces, QString& aIdentifiantBase,
                                  TArrayInfosBaseAnneePrecedente& aBasesAnneesPrecedentes) override;
  bool Identifier(const QString& aLogin, const QString& aMotDePasse, const QString& aLoginPersonne,
                  const QString& aMotDePassePersonne, uint8_t aGenreBase, const QString& aIdentifiantBase,
                  uint8_t aReserve, uint8_t aModeAcces, TypeStatutConnection aStatut) override;
  void AnnulerIdentification() override;

protected:
  // Whether the program runs from the server's disk.
  virtual bool ProgrammeSurDisqueDistant();
};

} // namespace kol
