#include "app/client/EcnIdentification.h"
#include "core/object/Extensions.h"
#include "core/object/Format.h"
#include "net/client/VhClient.h"
#include "net/transfert/GenreBaseDemandee.h"
#include <QScopeGuard>

namespace kol {

KOL_RS(EcnIdentification_RS_Titre, u"Choix du mode d'accès");
KOL_RS(EcnIdentification_RS_Identifiant, u"Identifiant de connexion");
KOL_RS(EcnIdentification_RS_MotDePasse, u"Mot de passe :");
KOL_RS(EcnIdentification_RS_ModeConnexion, u"Mode de connexion");
KOL_RS(EcnIdentification_RS_Automatique, u"Automatique");
KOL_RS(EcnIdentification_RS_Modification, u"Modification");
KOL_RS(EcnIdentification_RS_Consultation, u"Consultation");
KOL_RS(EcnIdentification_RS_ModeAdministratif, u"Mode administratif");
KOL_RS(EcnIdentification_RS_ModeEnseignant, u"Mode enseignant");
KOL_RS(EcnIdentification_RS_ModeVieScolaire, u"Mode vie scolaire");
KOL_RS(EcnIdentification_RS_BasesAnneesPrecedentes, u"Bases années précédentes");
KOL_RS(EcnIdentification_RS_ConsulterAnneePrecedente, u"Consulter une année précédente");
KOL_RS(EcnIdentification_RS_Valider, u"Valider");
KOL_RS(EcnIdentification_RS_Annuler, u"Annuler");
KOL_RS(EcnIdentification_RS_Annee_S, u"Année %s");
KOL_RS(EcnIdentification_RS_MotDePasseObligatoire,
       u"La saisie du mot de passe est obligatoire pour se connecter au serveur");
KOL_RS(EcnIdentification_RS_Resolution_DD,
       u"KOLVANE ne fonctionne plus avec la résolution (%dx%d). Pour pouvoir lancer KOLVANE vous devez configurer "
       u"votre écran en en 1024*746 à partir de l'onglet \"paramètres\" des propriétés d'affichage du panneau de "
       u"configuration.");

namespace {

// The connection account of the teacher and school-life modes, whose person travels as the extended login.
const QString LoginInviteEcn = QStringLiteral("INV");

// Overwritten before it is let go, so that no copy of the text stays behind in freed memory.
void EffacerTexteEcn(QString& aTexte)
{
  aTexte.fill(QChar(0));
  aTexte.clear();
}

} // namespace

QString VerifierResolutionEcran(int32_t aLargeur, int32_t aHauteur)
{
  if (aLargeur < 640 && aHauteur < 480) return Format(EcnIdentification_RS_Resolution_DD, {640, 480});
  return {};
}

TEcranIdentification::TEcranIdentification(IVueEcranIdentification& aVue) : FVue(aVue)
{
  FEnCreation = true;
  FAffichage.Titre = ChargerChaineRessource(EcnIdentification_RS_Titre);
  FAffichage.ModeAcces = TypeModeDeLogin::ML_ModeAdministratif;
  Disposer(false);
  FEnCreation = false;
}

TEcranIdentification::~TEcranIdentification()
{
  OublierMotDePasse();
}

void TEcranIdentification::SetVerification(IPtr<IGestionVerificationMDPAvecMode> aVerification)
{
  FVerification = std::move(aVerification);
}

IPtr<IGestionVerificationMDPAvecMode> TEcranIdentification::Verification() const
{
  return FVerification ? FVerification : GetExtensionDe<IGestionVerificationMDPAvecMode>();
}

void TEcranIdentification::OublierMotDePasse()
{
  EffacerTexteEcn(FMotDePasse);
  FAffichage.LongueurMotDePasse = 0;
}

// The groups follow the access mode: the connection mode and the previous years belong to the administrative one.
void TEcranIdentification::Disposer(bool aRemplirAnnees)
{
  const bool administratif = FAffichage.ModeAcces == TypeModeDeLogin::ML_ModeAdministratif;
  FAffichage.LongueurMaxIdentifiant = 32;
  FAffichage.GroupeModeConnexionActif = administratif;
  FAffichage.AnneesPrecedentesVisibles = administratif && !FAnnees.empty();
  if (aRemplirAnnees) {
    FAffichage.ComboAnneesActif = false;
    FAffichage.Annees.clear();
    for (const TypeInfosBaseAnneePrecedente& base : FAnnees)
      FAffichage.Annees << Format(EcnIdentification_RS_Annee_S, {base.Nom});
    FAffichage.AnneeChoisie = FAnnees.empty() ? -1 : 0;
  }
}

void TEcranIdentification::Montrer()
{
  if (FVisible) FVue.Afficher(FAffichage);
}

void TEcranIdentification::Afficher()
{
  Disposer(false);
  OublierMotDePasse();
  FAffichage.AnneePrecedenteCochee = false;
  FIdentifiantBase.clear();
  FAnnees.clear();
  uint8_t mode = 0;
  if (IPtr<IGestionVerificationMDPAvecMode> verification = Verification())
    verification->InformationsIdentification(mode, FIdentifiantBase, FAnnees);
  FAffichage.Identifiant.clear();
  if (mode <= 2) FAffichage.ModeAcces = TypeModeDeLogin(mode);
  Disposer(true);
  FAffichage.Focus = TypeChampIdentification::Identifiant;
  FAffichage.ModeConnexion = TypeModeConnexionIdentification::Modification;
  FVisible = true;
  Montrer();
}

void TEcranIdentification::Masquer()
{
  OublierMotDePasse();
  if (!FVisible) return;
  FVisible = false;
  FVue.Masquer();
}

void TEcranIdentification::Activer(bool aActif)
{
  FActif = aActif;
  FAffichage.Actif = aActif;
  Montrer();
}

void TEcranIdentification::ActiverValider(bool aActif)
{
  FValiderActif = aActif;
  FAffichage.ValiderActif = aActif;
  Montrer();
}

void TEcranIdentification::ChoisirModeAcces(TypeModeDeLogin aMode)
{
  FAffichage.ModeAcces = aMode;
  if (FEnCreation) return;
  Disposer(false);
  FAffichage.Identifiant.clear();
  Montrer();
}

void TEcranIdentification::ChoisirModeConnexion(TypeModeConnexionIdentification aMode)
{
  FAffichage.ModeConnexion = aMode;
  Montrer();
}

void TEcranIdentification::CocherAnneePrecedente(bool aCoche)
{
  FAffichage.AnneePrecedenteCochee = aCoche;
  FAffichage.ComboAnneesActif = aCoche;
  FAffichage.GroupeModeConnexionActif = !aCoche;
  Montrer();
}

void TEcranIdentification::ChoisirAnnee(int32_t aIndex)
{
  if (aIndex < 0 || aIndex >= FAffichage.Annees.size()) return;
  FAffichage.AnneeChoisie = aIndex;
  Montrer();
}

void TEcranIdentification::SaisirIdentifiant(const QString& aTexte)
{
  FAffichage.Identifiant = aTexte.left(FAffichage.LongueurMaxIdentifiant);
}

void TEcranIdentification::SaisirMotDePasse(const QString& aTexte)
{
  OublierMotDePasse();
  FMotDePasse = aTexte;
  FAffichage.LongueurMotDePasse = int32_t(FMotDePasse.size());
}

void TEcranIdentification::QuitterChamp(TypeChampIdentification aChamp)
{
  if (aChamp == TypeChampIdentification::Identifiant) FAffichage.Identifiant = FAffichage.Identifiant.toUpper();
  // In place: toUpper() would leave the lower-case text behind in a released buffer.
  if (aChamp == TypeChampIdentification::MotDePasse)
    for (QChar& c : FMotDePasse) c = c.toUpper();
}

void TEcranIdentification::ToucheEntree()
{
  switch (FAffichage.Focus) {
  case TypeChampIdentification::Identifiant:
    QuitterChamp(TypeChampIdentification::Identifiant);
    FAffichage.Focus = TypeChampIdentification::MotDePasse;
    break;
  case TypeChampIdentification::MotDePasse:
    QuitterChamp(TypeChampIdentification::MotDePasse);
    FAffichage.Focus = TypeChampIdentification::Valider;
    break;
  case TypeChampIdentification::Valider: return;
  }
  Montrer();
}

void TEcranIdentification::ToucheFleche(bool aGauche)
{
  using M = TypeModeDeLogin;
  M suivant = M::ML_ModeAdministratif;
  switch (FAffichage.ModeAcces) {
  case M::ML_ModeAdministratif: suivant = aGauche ? M::ML_VieScolaire : M::ML_ModeEnseignant; break;
  case M::ML_ModeEnseignant: suivant = aGauche ? M::ML_ModeAdministratif : M::ML_VieScolaire; break;
  case M::ML_VieScolaire: suivant = aGauche ? M::ML_ModeEnseignant : M::ML_ModeAdministratif; break;
  }
  ChoisirModeAcces(suivant);
}

TypeLoginIdentification TEcranIdentification::Login() const
{
  using S = TypeStatutConnection;
  TypeLoginIdentification l;
  l.ModeAcces = uint8_t(FAffichage.ModeAcces);
  l.GenreBase = uint8_t(TypeGenreBaseDemandee::GBD_BasePubliee);
  l.IdentifiantBase = FIdentifiantBase;
  switch (FAffichage.ModeAcces) {
  case TypeModeDeLogin::ML_ModeAdministratif: {
    l.Login = FAffichage.Identifiant;
    l.MotDePasse = FMotDePasse;
    const int32_t annee = FAffichage.AnneeChoisie;
    if (FAffichage.AnneePrecedenteCochee && !FAnnees.empty() && annee >= 0 && annee < int32_t(FAnnees.size())) {
      l.Statut = S::DemandeConsult;
      l.GenreBase = uint8_t(TypeGenreBaseDemandee::GBD_BaseAnneePrecedente);
      l.IdentifiantBase = FAnnees[size_t(annee)].Identifiant;
    } else if (FAffichage.ModeConnexion == TypeModeConnexionIdentification::Automatique) {
      l.Statut = S::DemandeAutomatique;
    } else if (FAffichage.ModeConnexion == TypeModeConnexionIdentification::Modification) {
      l.Statut = S::DemandeModif;
    } else {
      l.Statut = S::DemandeConsult;
    }
    break;
  }
  case TypeModeDeLogin::ML_ModeEnseignant:
  case TypeModeDeLogin::ML_VieScolaire:
    l.Login = LoginInviteEcn;
    l.LoginPersonne = FAffichage.Identifiant;
    l.MotDePassePersonne = FMotDePasse;
    l.Statut =
        FAffichage.ModeAcces == TypeModeDeLogin::ML_ModeEnseignant ? S::DemandeInvite : S::DemandeModifRestreinte;
    break;
  }
  return l;
}

bool TEcranIdentification::Valider()
{
  if (!PeutValider()) return false;
  QuitterChamp(TypeChampIdentification::Identifiant);
  QuitterChamp(TypeChampIdentification::MotDePasse);
  if (FMotDePasse.isEmpty()) {
    FVue.Message(FAffichage.Titre, ChargerChaineRessource(EcnIdentification_RS_MotDePasseObligatoire));
    return false;
  }
  ActiverValider(false);
  Activer(false);
  TypeLoginIdentification l = Login();
  OublierMotDePasse();
  const auto effacer = qScopeGuard([&] {
    EffacerTexteEcn(l.MotDePasse);
    EffacerTexteEcn(l.MotDePassePersonne);
  });
  if (IPtr<IGestionVerificationMDPAvecMode> verification = Verification())
    verification->Identifier(l.Login, l.MotDePasse, l.LoginPersonne, l.MotDePassePersonne, l.GenreBase,
                             l.IdentifiantBase, 0, l.ModeAcces, l.Statut);
  return true;
}

void TEcranIdentification::Annuler()
{
  OublierMotDePasse();
  if (IPtr<IGestionVerificationMDPAvecMode> verification = Verification()) verification->AnnulerIdentification();
}

void TEcranIdentification::Dialoguer()
{
  if (!PeutValider()) return;
  using M = TypeModeDeLogin;
  const std::optional<int32_t> mode = FVue.Choisir(FAffichage.Titre,
                                                   {ChargerChaineRessource(EcnIdentification_RS_ModeAdministratif),
                                                    ChargerChaineRessource(EcnIdentification_RS_ModeEnseignant),
                                                    ChargerChaineRessource(EcnIdentification_RS_ModeVieScolaire)},
                                                   int32_t(FAffichage.ModeAcces));
  if (!mode || *mode < 0 || *mode > 2) return Annuler();
  if (M(*mode) != FAffichage.ModeAcces) ChoisirModeAcces(M(*mode));

  if (FAffichage.ModeAcces == M::ML_ModeAdministratif) {
    bool anneePrecedente = false;
    if (FAffichage.AnneesPrecedentesVisibles &&
        FVue.Confirmer(ChargerChaineRessource(EcnIdentification_RS_ConsulterAnneePrecedente))) {
      const std::optional<int32_t> annee =
          FVue.Choisir(ChargerChaineRessource(EcnIdentification_RS_BasesAnneesPrecedentes), FAffichage.Annees, 0);
      if (!annee) return Annuler();
      anneePrecedente = *annee >= 0 && *annee < FAffichage.Annees.size();
      if (anneePrecedente) {
        CocherAnneePrecedente(true);
        ChoisirAnnee(*annee);
      }
    }
    if (!anneePrecedente) {
      CocherAnneePrecedente(false);
      const std::optional<int32_t> cnx = FVue.Choisir(ChargerChaineRessource(EcnIdentification_RS_ModeConnexion),
                                                      {ChargerChaineRessource(EcnIdentification_RS_Modification),
                                                       ChargerChaineRessource(EcnIdentification_RS_Consultation)},
                                                      0);
      if (!cnx) return Annuler();
      ChoisirModeConnexion(*cnx == 1 ? TypeModeConnexionIdentification::Consultation
                                     : TypeModeConnexionIdentification::Modification);
    }
  }

  const std::optional<QString> identifiant = FVue.SaisirIdentifiant(
      ChargerChaineRessource(EcnIdentification_RS_Identifiant), FAffichage.LongueurMaxIdentifiant);
  if (!identifiant) return Annuler();
  SaisirIdentifiant(*identifiant);
  ToucheEntree();
  std::optional<QString> motDePasse = FVue.SaisirMotDePasse(ChargerChaineRessource(EcnIdentification_RS_MotDePasse));
  if (!motDePasse) return Annuler();
  SaisirMotDePasse(*motDePasse);
  EffacerTexteEcn(*motDePasse);
  ToucheEntree();
  Valider();
}

} // namespace kol
