#pragma once
// The login dialog: identifier, password, access mode (administrative, teacher, school life), for the administrative
// mode the connection mode or a base of a previous year; it submits the login to the state machine's check. The
// rules live here; a view shows the dialog and asks its questions.
#include "app/client/InterfacesConnexion.h"
#include "app/client/VueQuestions.h"
#include "core/object/Ressources.h"

namespace kol {

enum class TypeModeDeLogin : uint8_t;

KOL_RS_DECLARER(EcnIdentification_RS_Titre);
KOL_RS_DECLARER(EcnIdentification_RS_Identifiant);
KOL_RS_DECLARER(EcnIdentification_RS_MotDePasse);
KOL_RS_DECLARER(EcnIdentification_RS_ModeConnexion);
KOL_RS_DECLARER(EcnIdentification_RS_Automatique);
KOL_RS_DECLARER(EcnIdentification_RS_Modification);
KOL_RS_DECLARER(EcnIdentification_RS_Consultation);
KOL_RS_DECLARER(EcnIdentification_RS_ModeAdministratif);
KOL_RS_DECLARER(EcnIdentification_RS_ModeEnseignant);
KOL_RS_DECLARER(EcnIdentification_RS_ModeVieScolaire);
KOL_RS_DECLARER(EcnIdentification_RS_BasesAnneesPrecedentes);
KOL_RS_DECLARER(EcnIdentification_RS_ConsulterAnneePrecedente);
KOL_RS_DECLARER(EcnIdentification_RS_Valider);
KOL_RS_DECLARER(EcnIdentification_RS_Annuler);
KOL_RS_DECLARER(EcnIdentification_RS_Annee_S);
KOL_RS_DECLARER(EcnIdentification_RS_MotDePasseObligatoire);
KOL_RS_DECLARER(EcnIdentification_RS_Resolution_DD);

// The radio buttons of the group "Mode de connexion" ("Automatique" is hidden).
enum class TypeModeConnexionIdentification : uint8_t { Automatique, Modification, Consultation };

// The fields of the dialog that take the focus in turn.
enum class TypeChampIdentification : uint8_t { Identifiant, MotDePasse, Valider };

// What the dialog shows.
struct TypeAffichageIdentification {
  QString Titre;
  int32_t LongueurMaxIdentifiant = 32;
  QString Identifiant;
  // The password's length only: its text never leaves the dialog but to the login.
  int32_t LongueurMotDePasse = 0;
  TypeModeDeLogin ModeAcces{};
  TypeModeConnexionIdentification ModeConnexion = TypeModeConnexionIdentification::Modification;
  bool GroupeModeConnexionActif = false;
  bool AnneesPrecedentesVisibles = false;
  bool AnneePrecedenteCochee = false;
  bool ComboAnneesActif = false;
  QStringList Annees;
  int32_t AnneeChoisie = -1;
  TypeChampIdentification Focus = TypeChampIdentification::Identifiant;
  bool Actif = true;
  bool ValiderActif = true;
};

struct IVueEcranIdentification : virtual IVueQuestions {
  virtual void Afficher(const TypeAffichageIdentification& aAffichage) = 0;
  virtual void Masquer() = 0;
  virtual std::optional<QString> SaisirIdentifiant(const QString& aLibelle, int32_t aLongueurMax) = 0;
  // Read without echo; nothing when the person gave up.
  virtual std::optional<QString> SaisirMotDePasse(const QString& aLibelle) = 0;
};

// The screen is too small when narrower than 640 and lower than 480 pixels; the message then.
QString VerifierResolutionEcran(int32_t aLargeur, int32_t aHauteur);

// What the login built from the dialog's fields carries to IGestionVerificationMDPAvecMode::Identifier.
struct TypeLoginIdentification {
  QString Login;
  QString MotDePasse;
  QString LoginPersonne;
  QString MotDePassePersonne;
  TypeStatutConnection Statut = TypeStatutConnection::DemandeConsult;
  uint8_t ModeAcces = 0;
  uint8_t GenreBase = 1;
  QString IdentifiantBase;
};

class TEcranIdentification {
public:
  explicit TEcranIdentification(IVueEcranIdentification& aVue);
  ~TEcranIdentification();
  TEcranIdentification(const TEcranIdentification&) = delete;
  TEcranIdentification& operator=(const TEcranIdentification&) = delete;

  // The machine's check; fetched from the extension registry when nil.
  void SetVerification(IPtr<IGestionVerificationMDPAvecMode> aVerification);

  // Shown: fields emptied, the stored access mode and the previous years asked of the check.
  void Afficher();
  void Masquer();
  bool Visible() const { return FVisible; }
  void Activer(bool aActif);
  void ActiverValider(bool aActif);
  bool PeutValider() const { return FVisible && FActif && FValiderActif; }

  // ---- what the person does ----
  void ChoisirModeAcces(TypeModeDeLogin aMode);
  void ChoisirModeConnexion(TypeModeConnexionIdentification aMode);
  void CocherAnneePrecedente(bool aCoche);
  void ChoisirAnnee(int32_t aIndex);
  void SaisirIdentifiant(const QString& aTexte);
  void SaisirMotDePasse(const QString& aTexte);
  // Leaving a field upper-cases its text.
  void QuitterChamp(TypeChampIdentification aChamp);
  // Enter moves the focus on; it never submits.
  void ToucheEntree();
  // The arrows in the access-mode buttons.
  void ToucheFleche(bool aGauche);
  // False when refused (the reason shown) or not possible now.
  bool Valider();
  void Annuler();

  // One turn of questions in the dialog's order: access mode, connection mode or previous year, identifier,
  // password, then "Valider"; giving up cancels.
  void Dialoguer();

  const TypeAffichageIdentification& Affichage() const { return FAffichage; }
  // The login "Valider" would send now.
  TypeLoginIdentification Login() const;

private:
  void Disposer(bool aRemplirAnnees);
  void Montrer();
  void OublierMotDePasse();
  IPtr<IGestionVerificationMDPAvecMode> Verification() const;

  IVueEcranIdentification& FVue;
  IPtr<IGestionVerificationMDPAvecMode> FVerification;
  TypeAffichageIdentification FAffichage;
  QString FMotDePasse;
  QString FIdentifiantBase;
  TArrayInfosBaseAnneePrecedente FAnnees;
  bool FEnCreation = false;
  bool FVisible = false;
  bool FActif = true;
  bool FValiderActif = true;
};

} // namespace kol
