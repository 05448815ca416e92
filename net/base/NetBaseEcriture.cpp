#include "net/base/NetBase.h"
#include "core/object/Journaux.h"
#include "core/object/ListeNetBases.h"
#include "core/object/Format.h"
#include "core/serial/ExceptionsReseau.h"
#include "core/xi/Courant.h"
#include "net/base/Verificateur.h"
#include "net/files/VHFile.h"
#include "net/format/BinaryFormatter.h"
#include "net/format/VHFactoryGUID.h"
#include "net/platform/ObjRegistre.h"
#include "net/remote/NetNotifiantReseau.h"
#include "core/serial/ProxyServiceInvocable.h"
#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QScopeGuard>
#include <algorithm>

namespace kol {

void TNetBase::InitialiserBaseVide(const TRappelInitialisationBase& ARappel, bool AEvenements, IPtr<IResultat>& AErreur)
{
  AErreur.reset();
  // The failure that stopped the initialisation is the one that goes on.
  auto fermer = qScopeGuard([&] {
    try {
      FermerBase();
    } catch (const Exception&) {}
  });
  {
    FGenreProduit =
        FIdentificateurFichiers ? FIdentificateurFichiers->GenreProduit() : TypeProduitVarnholt::PVH_NONASSIGNE;
    SetVersion(VersionProgramme(), true);
    CreerTables();
    if (ARappel) ARappel(this);
    NouvelIdentifiant();
    InitialiserTablesBaseVide();
    if (FBaseXi) {
      FBaseXi->GererArticlesInitiaux(nullptr, false);
      FBaseXi->DeclarerValeursInterditesTables();
    }
    ParametresUtilisateurParDefaut(AErreur);
    if (AEvenements) {
      ActiverEtat(cEtatNetBaseChargee);
      Notifier(TypeEvenementNetBase::evt_ChargementBaseChange);
      Notifier(TypeEvenementNetBase::evt_FinLectureBase);
      Notifier(TypeEvenementNetBase::evt_FinLectureParametresUtilisateurs);
    }
  }
  fermer.dismiss();
}

void TNetBase::CreerBase(const QString& ANomFichier, const TypeModesOuverture& AModes, IPtr<IResultat>& AErreur,
                         int32_t AGenreUtilisateur, uint32_t AIdentUtilisateur,
                         IGestionnaireResultatVerrouillage* AReceveur, IProgressionNetBase* AProgression)
{
  AErreur.reset();
  SetNomFichier(ANomFichier, false);
  ActiverEtat(cEtatNetBaseCreation);
  const auto fin = qScopeGuard([&] { DesactiverEtat(cEtatNetBaseCreation); });
  auto echec = qScopeGuard([&] {
    try {
      Fermer(false, AGenreUtilisateur, AProgression, AIdentUtilisateur);
      ApresEchecOuverture();
    } catch (const Exception&) {}
  });
  {
    TypeModesOuverture modes = AModes;
    if (modes.empty()) ModesOuvertureParDefaut(modes);
    OuvrirFichiers(modes, 0, AReceveur);
    if (AProgression) AProgression->SetTitre(Format(NetBase_RS_CreationBase, {ANomFichier}));
    // The new base is read back before it is kept: the read brings each table's ident counter up to the idents
    // stored, and the customisation may complete the base once it is open. The first pass goes through memory, so
    // that the files are written once, as they stand after it.
    Possede<TBinaryFormatter> premierePasse(Nouveau<TBinaryFormatter>(TEncodage::UTF8, true));
    if (AProgression) AProgression->SetTitre(ChargerChaineRessource(NetBase_RS_Enregistrement));
    Ecrire(premierePasse.get(), AProgression, AErreur, AReceveur);
    EnregistrerParametresUtilisateurSelonMode(1, AGenreUtilisateur, AIdentUtilisateur, AProgression);
    premierePasse->Flux()->seek(0);
    if (AProgression) PreparerProgression(AProgression);
    if (FPersonnalisation) FPersonnalisation->BaseLiberee(this);
    CreerTables();
    AvantLectureFichiers(0);
    IPtr<IFournisseurFluxLecture> fournisseur =
        NouvelleInterface<IFournisseurFluxLecture, TFournisseurFluxLectureFluxAgglomere>(
            IPtr<IBinaryFormatter>(premierePasse.get()));
    LireBase(fournisseur.get(), AProgression, AErreur);
    if (GereParametresUtilisateur(true))
      ChargerParametresUtilisateur(AGenreUtilisateur, AIdentUtilisateur, AProgression);
    ApresOuverture(FVersion, 0, AProgression);
    Enregistrer(AGenreUtilisateur, AIdentUtilisateur, AErreur, AReceveur, 1, AProgression);
    MemoriserBaseRecente();
    Notifier(TypeEvenementNetBase::evt_FinLectureBase);
    Notifier(TypeEvenementNetBase::evt_FinLectureParametresUtilisateurs);
  }
  echec.dismiss();
}

void TNetBase::Fermer(bool ASauverParametresUtilisateur, int32_t AGenreUtilisateur, IProgressionNetBase* AProgression,
                      uint32_t AIdentUtilisateur)
{
  if (ASauverParametresUtilisateur && GereParametresUtilisateur(false)) {
    try {
      EnregistrerParametresUtilisateurDe(AGenreUtilisateur, AIdentUtilisateur, AProgression);
    } catch (const Exception&) {}
  }
  FermerBase();
}

void TNetBase::Ecrire(IBinaryFormatter* ACible, IProgressionNetBase* AProgression, IPtr<IResultat>& AErreur,
                      IGestionnaireResultatVerrouillage* AReceveur)
{
  AErreur.reset();
  const QString entete = ChargerChaineRessource(NetBase_RS_ErreurEcritureBase);
  const bool propres = ACible == nullptr;
  if (propres) {
    DesactiverEtat(cEtatNetBaseConversionDue);
    if (FFichiersAvantConversion) {
      SupprimerFichiers(*FFichiersAvantConversion);
      FFichiersAvantConversion.reset();
    }
    ActiverEtat(cEtatNetBaseEcriture);
  }
  const auto fin = qScopeGuard([&] {
    if (propres) DesactiverEtat(cEtatNetBaseEcriture);
  });
  try {
    if (AProgression) {
      AProgression->SetPosition(0);
      AProgression->Total(NombreFichiers() + NombreTables());
    }
    if (propres) {
      OuvrirFichiers({FModeOuverture}, 3u, AReceveur);
      SupprimerTemporairesEcriture();
    }
    for (TNetFichier* f : ListeFichiers()) {
      IPtr<IResultat> erreur;
      f->Ecrire(ACible, AProgression, erreur);
      AffecterErreur(erreur, AErreur, entete);
      if (AProgression) AProgression->Avancer(1);
    }
    if (!Etat(cEtatNetBaseGarderSession) && FSessionDeTravail) FSessionDeTravail->Terminer();
    if (propres && FObservateurEcritureDirecte && FEcritureDirecteEtDiffusionActives)
      FObservateurEcritureDirecte->EcritureDirecteActive(this);
  } catch (EExceptionNet& e) {
    AffecterErreur(e.GetResultat(), AErreur, entete);
    throw EExceptionEcritureFichier(AErreur);
  } catch (const Exception& e) {
    AffecterErreur(NouvelleErreur(e.Message()), AErreur, entete);
    throw EExceptionEcritureFichier(AErreur);
  }
}

void TNetBase::CreerNouvelleBase(const QString& ANomFichier, const TypeModesOuverture& AModes, IPtr<IResultat>& AErreur,
                                 IGestionnaireResultatVerrouillage* AReceveur, int32_t AGenreUtilisateur,
                                 uint32_t AIdentUtilisateur, IProgressionNetBase* AProgression,
                                 const TRappelInitialisationBase& ARappel,
                                 const IPtr<IParametrageCreationBase>& AParametrage)
{
  struct TParametrage {
    IPtr<IParametrageCreationBase>& champ;
    ~TParametrage() { champ.reset(); }
  } parametrage{FParametrageCreation};
  FParametrageCreation = AParametrage;
  SetNomFichier(ANomFichier, false);
  InitialiserBaseVide(ARappel, false, AErreur);
  CreerBase(ANomFichier, AModes, AErreur, AGenreUtilisateur, AIdentUtilisateur, AReceveur, AProgression);
}

void TNetBase::Enregistrer(int32_t AGenreUtilisateur, uint32_t AIdentUtilisateur, IPtr<IResultat>& AErreur,
                           IGestionnaireResultatVerrouillage* AReceveur, int32_t AModeParametresUtilisateur,
                           IProgressionNetBase* AProgression)
{
  if (AProgression) AProgression->SetTitre(ChargerChaineRessource(NetBase_RS_Enregistrement));
  Ecrire(nullptr, AProgression, AErreur, AReceveur);
  EnregistrerParametresUtilisateurSelonMode(AModeParametresUtilisateur, AGenreUtilisateur, AIdentUtilisateur,
                                            AProgression);
}

void TNetBase::EnregistrerParametresUtilisateurSelonMode(int32_t AMode, int32_t AGenreUtilisateur,
                                                         uint32_t AIdentUtilisateur, IProgressionNetBase* AProgression)
{
  if (AMode == 2 || (AMode == 1 && GereParametresUtilisateur(false))) {
    try {
      EnregistrerParametresUtilisateurDe(AGenreUtilisateur, AIdentUtilisateur, AProgression);
    } catch (const Exception&) {}
  }
}

} // namespace kol
