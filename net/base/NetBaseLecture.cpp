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

#include "net/base/NetBaseOutils.h"
namespace kol {

using netbase::Trois;

// ---- reading-stream providers ----

TFournisseurFluxLecture::~TFournisseurFluxLecture() = default;

void TFournisseurFluxLecture::Preparer(const std::vector<TNetFichier*>& AFichiers)
{
  FSauves.clear();
  // On a failure, the files prepared so far get their own objects back.
  auto rendre = qScopeGuard([&] { Restaurer(AFichiers); });
  for (TNetFichier* f : AFichiers) {
    auto memoire = std::make_unique<QBuffer>();
    memoire->open(QIODevice::ReadWrite);
    RemplirFlux(memoire.get(), f);
    memoire->seek(0);
    Possede<TFichierReseau> objet(Nouveau<TFichierReseau>(memoire.get(), ClasseFormatter<TBinaryFormatter>(), true));
    memoire.release(); // the object owns it now
    FSauves.push_back(f->LacherFichierReseau());
    f->SetFichierReseau(std::move(objet));
  }
  rendre.dismiss();
}

void TFournisseurFluxLecture::Restaurer(const std::vector<TNetFichier*>& AFichiers)
{
  for (size_t k = 0; k < FSauves.size() && k < AFichiers.size(); ++k)
    AFichiers[k]->SetFichierReseau(std::move(FSauves[k]));
  FSauves.clear();
}

void TFournisseurFluxLectureFichiersVerrouilles::RemplirFlux(QIODevice* ACible, TNetFichier* AFichier)
{
  TFichierReseau* objet = AFichier->GetFichierReseau();
  if (!objet)
    throw EExceptionLectureFichier(
        NouvelleErreur(Format(NetBase_RS_FichierNonVerrouille, {AFichier->GetNomFichier()})));
  QIODevice* source = objet->Formatter()->Flux();
  const qint64 position = source->pos();
  QByteArray contenu;
  if (source->seek(0)) contenu = source->readAll();
  source->seek(position);
  if (contenu.size() < source->size() || ACible->write(contenu) != contenu.size())
    throw EExceptionLectureFichier(NouvelleErreur(Format(NetFichier_RS_ErreurLecture_S, {AFichier->GetNomFichier()})));
}

void TFournisseurFluxLectureFluxAgglomere::RemplirFlux(QIODevice* ACible, TNetFichier*)
{
  FSource->Read(ACible);
}

void TNetBase::LireBase(IFournisseurFluxLecture* AFournisseur, IProgressionNetBase* AProgression,
                        IPtr<IResultat>& AErreur)
{
  AErreur.reset();
  const QString entete = ChargerChaineRessource(NetBase_RS_ErreurLectureBase);
  NotifierBaseXi(TypeOperationOuverture::cNotifAvantOuverture);
  if (AProgression) AProgression->SetPosition(0);
  IPtr<IResultat> erreur;
  AvantLecture(erreur);
  AffecterErreur(erreur, AErreur, entete);
  DesactiverEtat(cEtatNetBaseChargee);
  ActiverEtat(cEtatNetBaseChargement);
  QStringList lues;
  // A file's header may change the base's version, and so its list of files: each file is filled just before it
  // is read, and the walk follows the list as it stands.
  struct TParcours {
    TNetBase* base;
    explicit TParcours(TNetBase* b) : base(b) { base->FParcoursFichiers = true; }
    ~TParcours()
    {
      base->FParcoursFichiers = false;
      base->FFichiersEcartes.clear();
    }
  };
  {
    // A read that stops leaves no read under way and no converters for the next one.
    auto arret = qScopeGuard([&] {
      DesactiverEtat(cEtatNetBaseChargement);
      FConvertisseurs.reset();
    });
    TParcours parcours(this);
    std::vector<TNetFichier*> faits;
    for (;;) {
      TNetFichier* f = nullptr;
      for (const auto& x : FFichiers)
        if (std::find(faits.begin(), faits.end(), x.get()) == faits.end()) {
          f = x.get();
          break;
        }
      if (!f) break;
      faits.push_back(f);
      const std::vector<TNetFichier*> un{f};
      AFournisseur->Preparer(un);
      {
        const auto restaurer = qScopeGuard([&] { AFournisseur->Restaurer(un); });
        erreur.reset();
        f->Lire(&lues, AProgression, erreur);
      }
      AffecterErreur(erreur, AErreur, entete);
      if (AProgression) AProgression->Avancer(1);
    }
    const bool depuisFlux = Etat(cEtatNetBaseLectureFluxAgrege) && !Etat(cEtatNetBaseImport);
    if (FBaseXi) {
      for (int32_t i = 0; i < FBaseXi->NombreTables(); ++i) {
        TXiClientServeur_* table = FBaseXi->GetTableParIndice(i);
        if (table && !lues.contains(table->ClassName())) FBaseXi->GererArticlesInitiaux(table->ClassType(), depuisFlux);
      }
      FBaseXi->DeclarerValeursInterditesTables();
    }
    if (FConvertisseurs) FConvertisseurs->TraiterPostLecture();
    arret.dismiss();
  }
  DesactiverEtat(cEtatNetBaseChargement);
  if (Etat(cEtatNetBaseLectureFluxAgrege) && !Etat(cEtatNetBaseImport) && FPersonnalisation)
    FPersonnalisation->BaseLueDepuisFlux(this);
  Notifier(TypeEvenementNetBase::evt_FinLectureDonnees);
  erreur.reset();
  ApresLecture(AProgression, erreur);
  AffecterErreur(erreur, AErreur, entete);
  ActiverEtat(cEtatNetBaseChargee);
  Notifier(TypeEvenementNetBase::evt_ChargementBaseChange);
  NotifierBaseXi(TypeOperationOuverture::cNotifApresOuverture);
  FConvertisseurs.reset();
}

bool TNetBase::AvantLectureFichiers(int32_t)
{
  return true;
}

bool TNetBase::ApresOuverture(const TypeVersion&, int32_t, IProgressionNetBase*)
{
  return true;
}

void TNetBase::ConclureOuverture(IGestionnaireResultatVerrouillage* AReceveur, IProgressionNetBase* AProgression,
                                 bool& AControle)
{
  const TypeVersion programme = VersionProgramme();
  const bool conversion = Trois(FVersionOrigine) != Trois(programme);
  if (conversion) {
    FFichiersAvantConversion = std::make_unique<QStringList>();
    NomsFichiers(*FFichiersAvantConversion);
    AvantConversion(*FFichiersAvantConversion);
  }
  SetVersion(programme, false);
  if (conversion) {
    auto oublier = qScopeGuard([&] { FFichiersAvantConversion.reset(); });
    OuvrirFichiers({FModeOuverture}, 1u, AReceveur);
    oublier.dismiss();
    QStringList actuels;
    NomsFichiers(actuels);
    for (const QString& nom : actuels) FFichiersAvantConversion->removeAll(nom);
    if (FFichiersAvantConversion->isEmpty()) FFichiersAvantConversion.reset();
  }
  ApresConversion(FVersion);
  ControlerApresLecture();
  AControle = true;
  ApresOuverture(FVersion, 0, AProgression);
  Notifier(TypeEvenementNetBase::evt_FinLectureBase);
}

void TNetBase::OuvrirBase(const QString& ANomFichier, const TypeModesOuverture& AModes, IPtr<IResultat>& AErreur,
                          IGestionnaireResultatVerrouillage* AReceveur, int32_t AGenreUtilisateur,
                          uint32_t AIdentUtilisateur, IProgressionNetBase* AProgression)
{
  AErreur.reset();
  FIdentifiantBase.clear();
  FModeOuverture = TypeModeOuvertureFichier::GOF_Aucun;
  bool lu = false, controle = false, reessai = false;
  std::exception_ptr exception;
  try {
    TypeClasseNetFormatter classe = nullptr;
    TypeProduitVarnholt produit = TypeProduitVarnholt::PVH_NONASSIGNE;
    TypeVersion version;
    IdentifierFichier(ANomFichier, classe, produit, version);
    FGenreProduit = produit;
    SetVersion(version, true);
    SetNomFichier(ANomFichier, false);
    TypeModesOuverture modes = AModes;
    if (modes.empty()) ModesOuvertureParDefaut(modes);
    OuvrirFichiers(modes, 0, AReceveur);
    // Held for writing, nobody else replaces these files now.
    if (FModeOuverture == TypeModeOuvertureFichier::GOF_LectureEcriture ||
        FModeOuverture == TypeModeOuvertureFichier::GOF_LectureEcritureExclusive)
      SupprimerTemporairesEcriture();
    CreerTables();
    AvantLectureFichiers(0);
    if (AProgression) PreparerProgression(AProgression);
    try {
      IPtr<IFournisseurFluxLecture> fournisseur =
          NouvelleInterface<IFournisseurFluxLecture, TFournisseurFluxLectureFichiersVerrouilles>();
      LireBase(fournisseur.get(), AProgression, AErreur);
      if (GereParametresUtilisateur(true)) {
        ChargerParametresUtilisateur(AGenreUtilisateur, AIdentUtilisateur, AProgression);
      } else if (ParametresUtilisateurParDefautAutorises()) {
        IPtr<IResultat> erreur;
        ParametresUtilisateurParDefaut(erreur);
      }
      lu = true;
    } catch (const EExceptionLectureCommandesSurConversion&) {
      reessai = true;
    }
    if (lu) ConclureOuverture(AReceveur, AProgression, controle);
  } catch (...) {
    exception = std::current_exception();
  }
  if (AProgression) AProgression->Terminer();
  if (lu && controle && !exception) {
    MemoriserBaseRecente();
    return;
  }
  FermerFichiers();
  FermerBase();
  ApresEchecOuverture();
  if (exception) std::rethrow_exception(exception);
  if (reessai && FGestionnaireConversion &&
      FGestionnaireConversion->ReessayerApresConversion(ANomFichier, FGenreProduit, AProgression, FVersionOrigine)) {
    OuvrirBase(ANomFichier, AModes, AErreur, AReceveur, AGenreUtilisateur, AIdentUtilisateur, AProgression);
    return;
  }
  throw EExceptionAbandonLecture(TypeCauseAbandonLecture::ErreurInconnue, AErreur);
}

void TNetBase::LireDepuisFluxAgglomere(IBinaryFormatter* AFormatter, IProgressionNetBase* AProgression,
                                       IPtr<IResultat>& AErreur)
{
  ActiverEtat(cEtatNetBaseLectureFluxAgrege);
  const auto fin = qScopeGuard([&] { DesactiverEtat(cEtatNetBaseLectureFluxAgrege); });
  const IPtr<IBinaryFormatter> source(AFormatter);
  IPtr<IFournisseurFluxLecture> fournisseur =
      NouvelleInterface<IFournisseurFluxLecture, TFournisseurFluxLectureFluxAgglomere>(source);
  LireBase(fournisseur.get(), AProgression, AErreur);
  Notifier(TypeEvenementNetBase::evt_FinLectureBase);
}

void TNetBase::PreparerProgression(IProgressionNetBase* AProgression)
{
  if (!AProgression) return;
  const TypeVersion programme = VersionProgramme();
  QString titre;
  if (Trois(FVersionOrigine) < Trois(programme) || Etat(cEtatNetBaseConversionDue))
    TexteConversion(programme, titre);
  else
    titre = Format(NetBase_RS_LectureBase, {FNomFichier});
  AProgression->SetTitre(titre);
  AProgression->SetPosition(0);
  AProgression->Total(NombreFichiers() + NombreTables());
}

} // namespace kol
