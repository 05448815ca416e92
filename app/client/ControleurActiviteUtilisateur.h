#pragma once
// The inactivity watch: keyboard and mouse events seen by the application's event filter restart the count; when
// the delay passes without any, the controller's expiry runs. One controller per process.
#include "app/client/InterfacesConnexion.h"
#include "platform/xml/DocumentXml.h"
#include <QString>
#include <functional>
#include <memory>

class QTimer;

namespace kol {

// Where the controller keeps its delay: an element of a configuration document, saved to its file on change.
struct TConfigurationControleurActivite {
  platform::NoeudXml Noeud;
  QString Fichier;
};

// The input events that the watch tells apart.
enum class TypeEntreeUtilisateur : uint8_t { Clavier, BoutonSouris, DeplacementSouris };

class TControleurActiviteUtilisateur : public TObjetInterfacable, public virtual IControleurActiviteUtilisateur {
  KOL_CLASSE(TControleurActiviteUtilisateur, TObjetInterfacable)
  KOL_INTERFACES(TObjetInterfacable, IControleurActiviteUtilisateur)
  // A delay of 0 takes the default; the configuration, when given, may replace it.
  TControleurActiviteUtilisateur(const TConfigurationControleurActivite* AConfiguration, int32_t ADelai,
                                 bool liberationAutomatique = true);
  ~TControleurActiviteUtilisateur() override;

  virtual void SurExpiration() = 0;
  int32_t GetDelai() override { return FDelai; }
  void InitialiserDelai() override { FDelai = cDelaiParDefaut; }

  void Arreter() override;
  // A delay of 0 stops the watch.
  void Demarrer() override;
  void SetDelai(int32_t aSecondes) override;
  bool EstActif() override;
  TDateTime GetHeureExpiration() override { return FHeureExpiration; }

  // What the event filter saw; counts only while watching. A mouse move counts when the application is active and
  // the pointer moved.
  void EntreeRecue(TypeEntreeUtilisateur AGenre, int32_t AX = 0, int32_t AY = 0);
  void SignalerActivite();
  // The delay passed without activity.
  void SurTimer();

  // The controller of the process; none when there is none.
  static TControleurActiviteUtilisateur* Courant();
  // Whether the application is the active one (the GUI's state by default).
  static void DefinirApplicationActive(std::function<bool()> AFonction);

  static constexpr int32_t cDelaiParDefaut = 180;

private:
  class TFiltre;
  void LireConfiguration();

  std::unique_ptr<TConfigurationControleurActivite> FConfiguration;
  int32_t FDelai = 0;
  TDateTime FHeureExpiration;
  std::unique_ptr<QTimer> FTimer;
  std::unique_ptr<TFiltre> FFiltre;
  int16_t FDernierX = 0;
  int16_t FDernierY = 0;
};

// The windows the program opened besides its main window: registered while open, asked to close when the user is
// logged out for inactivity. The base-file dialogs are cancelled first, then the others closed, newest first.
struct IFenetreSecondaire {
  virtual void Fermer() = 0;
  virtual bool EstDialogueFichier() const { return false; }

protected:
  ~IFenetreSecondaire() = default;
};

namespace fenetres_secondaires {
void Ajouter(IFenetreSecondaire* AFenetre);
void Retirer(IFenetreSecondaire* AFenetre);
// Windows that register or unregister while this runs are taken into account.
void FermerFenetresSecondaires();
} // namespace fenetres_secondaires

// The client's controller: watches only while the current base asks for automatic disconnection, and logs the
// user out through the connection state machine.
class TControleurActiviteUtilisateurClient : public TControleurActiviteUtilisateur {
  KOL_CLASSE(TControleurActiviteUtilisateurClient, TControleurActiviteUtilisateur)
  explicit TControleurActiviteUtilisateurClient(bool liberationAutomatique = true)
      : TControleurActiviteUtilisateur(nullptr, 0, liberationAutomatique)
  {}

  // The base's automatic-disconnection settings ("DECO", "DELAI" of its configuration parameters).
  struct TypeDeconnexionAutomatique {
    bool Active = false;
    int32_t Delai = 3600;
  };
  // Reads the settings of the current base; none until the configuration parameters are set.
  static void DefinirLectureParametres(std::function<TypeDeconnexionAutomatique()> ALecture);

  void SurExpiration() override;
  // 0 unless the current net base is loaded and asks for automatic disconnection.
  int32_t GetDelai() override;
};

} // namespace kol
