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
#include <algorithm>

namespace kol {

KOL_RS(NetBase_RS_LectureBaseVersionUlterieureImpossible, u"Lecture de base ultérieure impossible");
KOL_RS(NetBase_RS_ConversionBase, u"Conversion de la base de %s en %s");
KOL_RS(NetBase_RS_CreationBase, u"Création de la base %s");
KOL_RS(NetBase_RS_FichierInexistant, u"Le fichier n'existe pas !");
KOL_RS(NetBase_RS_FichierAccesImpossible, u"Le fichier est utilisé par un autre processus");
KOL_RS(NetBase_RS_FichierInvalide, u"Fichier invalide");
KOL_RS(NetBase_RS_Enregistrement, u"Enregistrement base en cours");
KOL_RS(NetBase_RS_LectureBase, u"Lecture de la base %s");
KOL_RS(NetBase_RS_ErreurLectureBase, u"Erreur lecture base");
KOL_RS(NetBase_RS_ErreurEcritureBase, u"Erreur écriture base");
KOL_RS(NetBase_RS_FichierNonVerrouille, u"Fichier %s non verrouillé");
KOL_RS(NetBase_RS_ErreurEcritureFichierFermeture, u"Erreur écriture fichier : fermeture base");
KOL_RS(NetBase_RS_FlushEnErreur, u"Flush en erreur");
KOL_RS(NetBase_RS_ErreurEcritureFichierFlush, u"Erreur écriture fichier : Flush");

namespace {

TypeVersion Trois(const TypeVersion& v) { return TypeVersion::CopierTronque(v, 3); }

bool EstFichierParametres(TNetFichier* f)
{
  return Supports<INetFichierParametres>(static_cast<INetFichier*>(f)) != nullptr;
}

// The table's reference to its persistence would keep a network table alive past its base.
void LibererNetDonnee(Possede<TCustomNetDonnee>& ADonnee)
{
  if (auto* t = dynamic_cast<TNetXi*>(ADonnee.get());
      t && t->Table() && t->Table()->GetPersistance().get() == static_cast<IPersistanceXi*>(t))
    t->Table()->SetPersistance(IPtr<IPersistanceXi>());
  ADonnee.reset();
}

} // namespace

// ---- file identification ----

TIdentificateurFichiers::TIdentificateurFichiers(const IPtr<IListeNetFormatterClass>& liste,
                                                 TypeProduitVarnholt produit, bool liberationAutomatique)
    : TObjetInterfacable(liberationAutomatique), FListe(liste), FProduit(produit)
{
}

namespace {
// A recognised file whose version goes beyond the program's is left for the base to refuse.
int32_t CodeIdentification(int32_t lu, const TypeVersion& version)
{
  if (lu != 1) return lu < 0 ? lu : -1;
  TypeVersion programme;
  if (auto info = GetInformationApplication()) info->GetVersion(programme);
  return Trois(version) > Trois(programme) ? 1 : 0;
}
} // namespace

int32_t TIdentificateurFichiers::IdentifierFichier(const QString& nomFichier, TypeClasseNetFormatter& classe,
                                                   TypeProduitVarnholt& produit, TypeVersion& version)
{
  classe = nullptr;
  if (!FListe) return -1;
  return CodeIdentification(FListe->LireVersion(nomFichier, classe, produit, version), version);
}

int32_t TIdentificateurFichiers::IdentifierFlux(IFormatter* formatter, const QString& extension,
                                                TypeClasseNetFormatter& classe, TypeProduitVarnholt& produit,
                                                TypeVersion& version)
{
  classe = nullptr;
  if (!FListe) return -1;
  return CodeIdentification(FListe->LireVersionFlux(formatter, extension, produit, version, classe), version);
}

// ---- default customisation ----

void TCustomInstanciateurBase::BaseLueDepuisFlux(TNetBase* ANetBase)
{
  if (ANetBase && ANetBase->NumeroBase() == 0) FBaseCourante = ANetBase;
}

void TCustomInstanciateurBase::BaseLiberee(TNetBase* ANetBase)
{
  if (FBaseCourante == ANetBase) FBaseCourante = nullptr;
}

// ---- reading-stream providers ----

TFournisseurFluxLecture::~TFournisseurFluxLecture()
{
  for (auto* f : FSauves) Liberateur()(f);
}

void TFournisseurFluxLecture::Preparer(const std::vector<TNetFichier*>& AFichiers)
{
  FSauves.clear();
  size_t i = 0;
  try {
    for (; i < AFichiers.size(); ++i) {
      TNetFichier* f = AFichiers[i];
      auto* memoire = new QBuffer;
      memoire->open(QIODevice::ReadWrite);
      Possede<TFichierReseau> objet;
      try {
        RemplirFlux(memoire, f);
        memoire->seek(0);
      } catch (...) {
        delete memoire;
        throw;
      }
      objet.reset(Nouveau<TFichierReseau>(memoire, ClasseFormatter<TBinaryFormatter>(), true));
      FSauves.push_back(f->LacherFichierReseau());
      f->SetFichierReseau(objet.release());
    }
  } catch (...) {
    // The files prepared so far get their own objects back.
    for (size_t k = 0; k < FSauves.size(); ++k) AFichiers[k]->SetFichierReseau(FSauves[k]);
    FSauves.clear();
    throw;
  }
}

void TFournisseurFluxLecture::Restaurer(const std::vector<TNetFichier*>& AFichiers)
{
  for (size_t k = 0; k < FSauves.size() && k < AFichiers.size(); ++k) AFichiers[k]->SetFichierReseau(FSauves[k]);
  for (size_t k = AFichiers.size(); k < FSauves.size(); ++k) Liberateur()(FSauves[k]);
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

void TFournisseurFluxLectureFluxAgglomere::RemplirFlux(QIODevice* ACible, TNetFichier*) { FSource->Read(ACible); }

// ---- serialisation context ----

TContexteSerialisationNetBase::TContexteSerialisationNetBase(TNetBase* ANetBase, bool liberationAutomatique)
    : TContexteSerialisation(liberationAutomatique), FNetBase(ANetBase)
{
  EnregistrerObjet(QStringLiteral("NetBase"), ANetBase);
  EnregistrerObjet(QStringLiteral("BaseXi"), ANetBase ? ANetBase->BaseXi() : nullptr);
}

TObject* TContexteSerialisationNetBase::ObjetParNom(const QString& nom)
{
  if (FNetBase) {
    if (TCustomNetDonnee* d = FNetBase->NetDonnee(nom)) return d;
  }
  return TContexteSerialisation::ObjetParNom(nom);
}

// ---- net base ----

TNetBase::TNetBase(int32_t ANumeroBase, TypeClasseSessionDeTravail AClasseSessionDeTravail,
                   TypeClasseNetFichier AClassePremierFichier,
                   TMulticastEventsManager* AGestionnaireEvenementsApplication,
                   const IPtr<IPersonnalisationNetBase>& APersonnalisation, TypeClasseFormatter AClasseFormatter,
                   uint32_t AEtats, TBaseXi* ABaseXi)
    : TObjetInterfacable(false), FGestionnaireEvenementsApplication(AGestionnaireEvenementsApplication),
      FGestionnaireEvenements(std::make_unique<TMulticastEventsManager>()),
      FClasseSessionDeTravail(AClasseSessionDeTravail ? AClasseSessionDeTravail
                                                      : ClasseSessionDeTravail<TNetSessionDeTravail>()),
      FClassePremierFichier(AClassePremierFichier ? AClassePremierFichier : ClasseNetFichier<TNetFichierParametres>()),
      FEtats(AEtats),
      FClasseFormatter(AClasseFormatter ? AClasseFormatter : ::kol::ClasseFormatter<TBinaryFormatter>()),
      FPersonnalisation(APersonnalisation), FNumeroBase(ANumeroBase)
{
  if (FPersonnalisation) FPersonnalisation->GetIdentificateurFichiers(FIdentificateurFichiers);
  FFichierPrincipal = FClassePremierFichier->Creer(this, FClasseFormatter, QString());
  FFichiers.emplace_back(FFichierPrincipal);
  if (FIdentificateurFichiers)
    FFichierPrincipal->SetListeFormatterClass(FIdentificateurFichiers->ListeFormatterClass());
  if (!FNomFichier.isEmpty()) FFichierPrincipal->SetNomFichier(FNomFichier);
  SetBaseXi(ABaseXi);
}

TNetBase::~TNetBase()
{
  FDestructionEnCours = true;
  TNetBase::SetBaseXi(nullptr);
  FBaseSource = nullptr;
  FConvertisseurs.reset();
  FProxiesCourants = nullptr;
  FProxiesLocaux.reset();
  FProxiesClients.reset();
  SetVerificateur(nullptr);
  OublierNetDonnees();
  FSessionDeTravail.reset();
  FContexte.reset();
  FFichiers.clear();
  FFichierPrincipal = nullptr;
  FFichiersAvantConversion.reset();
  FNotifiant.reset();
  Notifier(TypeEvenementNetBase::evt_DestructionBase);
  FGestionnaireEvenements.reset();
}

bool TNetBase::ObtenirInterface(const TGUID& iid, void** obj)
{
  if (iid == ISessionDeTravail::IID) {
    IPtr<ISessionDeTravail> s = GetSessionDeTravail();
    *obj = nullptr;
    return s && s->QueryInterface(iid, obj) == S_OK_;
  }
  if (iid == INetFichierParametres::IID) {
    *obj = nullptr;
    return FFichierPrincipal && FFichierPrincipal->QueryInterface(iid, obj) == S_OK_;
  }
  return TObjetInterfacable::ObtenirInterface(iid, obj);
}

// ---- events ----

TMulticastEvent<TEvenementNetBase>& TNetBase::EvenementNetBase()
{
  return FGestionnaireEvenements->Event<TEvenementNetBase>();
}

TMulticastEvent<TNotifOpenCloseBaseXi>* TNetBase::EvenementOuvertureBaseXi()
{
  return FGestionnaireEvenementsApplication ? &FGestionnaireEvenementsApplication->Event<TNotifOpenCloseBaseXi>()
                                            : nullptr;
}

void TNetBase::Notifier(TypeEvenementNetBase AEvenement)
{
  if (FGestionnaireEvenements) EvenementNetBase()(this, AEvenement);
}

void TNetBase::NotifierBaseXi(TypeOperationOuverture AOperation)
{
  if (auto* e = EvenementOuvertureBaseXi()) (*e)(FBaseXi, AOperation);
}

// ---- virtual operations ----

bool TNetBase::EstChargee() { return Etat(cEtatNetBaseChargee); }

void TNetBase::SetBaseXi(TBaseXi* ABaseXi)
{
  // The base left behind keeps no list of ours, which may go before it.
  if (FBaseXi && FBaseXi != ABaseXi && !Etat(cEtatNetBaseCopie) && FBaseXi->Services() &&
      (FBaseXi->Services() == FProxiesLocaux.get() || FBaseXi->Services() == FProxiesClients.get()))
    TSetupBaseXi::FixerServices(FBaseXi, nullptr);
  FBaseXi = ABaseXi;
  if (FContexte) FContexte->EnregistrerObjet(QStringLiteral("BaseXi"), ABaseXi);
  RafraichirProxies();
}

void TNetBase::AvantLecture(IPtr<IResultat>& AErreur) { AErreur.reset(); }

void TNetBase::ApresLecture(IProgressionNetBase*, IPtr<IResultat>& AErreur) { AErreur.reset(); }

void TNetBase::ApresEnregistrerSous(const QString&, IProgressionNetBase*) {}

void TNetBase::InstancierDonnees() { InstancierParametres(); }

void TNetBase::InstancierParametres() {}

void TNetBase::CopierParametres(TNetBase* AAutre)
{
  if (AAutre) FGenreProduit = AAutre->FGenreProduit;
}

bool TNetBase::VerifierVersionFichier(int32_t ACode, TypeClasseNetFormatter, IPtr<IResultat>& AErreur,
                                      const TypeVersion& AVersion)
{
  if (ACode != 1 || Trois(AVersion) <= Trois(VersionProgramme())) return false;
  AErreur = NouvelleErreur(ChargerChaineRessource(NetBase_RS_LectureBaseVersionUlterieureImpossible));
  return true;
}

void TNetBase::ModesOuvertureParDefaut(TypeModesOuverture& AModes)
{
  AModes = {TypeModeOuvertureFichier::GOF_LectureEcriture};
}

void TNetBase::OuvrirFichiers(const TypeModesOuverture& AModes, uint32_t AFiltre,
                              IGestionnaireResultatVerrouillage* AReceveur)
{
  IGestionnaireResultatVerrouillage* receveur = AReceveur ? AReceveur : FGestionnaireResultatVerrouillage.get();
  const bool creationOuCopie = Etat(cEtatNetBaseCreation) || Etat(cEtatNetBaseEnregistrerSous);
  for (size_t k = 0; k < AModes.size(); ++k) {
    const TypeModeOuvertureFichier mode = AModes[k];
    QStringList echecs, absents;
    std::vector<TNetFichier*> crees;
    for (TNetFichier* f : ListeFichiers()) {
      if ((AFiltre & 1u) && EstFichierParametres(f)) continue;
      if ((AFiltre & 2u) && f->GetFichierReseau()) continue;
      f->Fermer();
      IPtr<IResultat> erreur;
      auto creer = [&] {
        try {
          f->Creer(int32_t(mode), erreur);
        } catch (const Exception& e) {
          erreur = NouvelleErreur(e.Message());
        }
        if (erreur) echecs.append(f->GetNomFichier());
        else crees.push_back(f);
      };
      if (creationOuCopie) {
        if (f->Existe()) {
          f->Ouvrir(int32_t(mode), false, erreur);
          if (erreur) echecs.append(f->GetNomFichier());
        } else {
          creer();
        }
      } else if (f->Existe()) {
        f->Ouvrir(int32_t(mode), false, erreur);
        if (erreur) echecs.append(f->GetNomFichier());
      } else if (f->LisibleDansVersion()) {
        if (Etat(cEtatNetBaseEcriture)) creer();
        else absents.append(f->GetNomFichier());
      }
    }
    if (!absents.isEmpty()) FichiersAbsents(absents);
    if (echecs.isEmpty()) {
      FModeOuverture = mode;
      if (receveur) receveur->OuvertureReussie(this, mode);
      return;
    }
    FermerFichiers();
    for (TNetFichier* f : crees) f->Supprimer();
    if (receveur)
      receveur->EchecOuverture(this, mode, echecs,
                               k + 1 < AModes.size() ? AModes[k + 1] : TypeModeOuvertureFichier::GOF_Aucun);
  }
}

void TNetBase::ListeFichiersComplementaires(int32_t, QStringList& AListe) { AListe.clear(); }

void TNetBase::FichiersAbsents(const QStringList&) {}

void TNetBase::SupprimerFichiers(const QStringList& AChemins)
{
  for (const QString& chemin : AChemins) {
    const QFileInfo info(chemin);
    // A link to a folder goes as a link; the folder it leads to stays.
    if (info.isSymLink() && info.isDir()) QFile::remove(chemin);
    else if (info.exists() || info.isSymLink()) TFile::Delete(chemin);
  }
}

bool TNetBase::GereParametresUtilisateur(bool) { return false; }

bool TNetBase::ParametresUtilisateurParDefautAutorises() { return true; }

void TNetBase::ControlerApresLecture() {}

void TNetBase::TexteConversion(const TypeVersion& AVersion, QString& ATexte)
{
  QString origine, cible;
  if (auto info = GetInformationApplication()) {
    info->LibelleVersion(FVersionOrigine, 4, QString(), origine);
    info->LibelleVersion(AVersion, 4, QString(), cible);
  } else {
    origine = TypeVersion::CopierTronque(FVersionOrigine, 4).EnChaine();
    cible = TypeVersion::CopierTronque(AVersion, 4).EnChaine();
  }
  ATexte = Format(NetBase_RS_ConversionBase, {origine, cible});
}

void TNetBase::ApresConversion(const TypeVersion&) {}

bool TNetBase::ChoisirFichierEnregistrerSous(const QString&, QString&, bool&) { return false; }

void TNetBase::MemoriserBaseRecente()
{
  if (!FNomFichier.isEmpty()) MemoriserBase(FNomFichier);
}

void TNetBase::AvantConversion(const QStringList&) {}

void TNetBase::InitialiserBaseVide(const TRappelInitialisationBase& ARappel, bool AEvenements,
                                   IPtr<IResultat>& AErreur)
{
  AErreur.reset();
  try {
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
  } catch (...) {
    FermerBase();
    throw;
  }
}

void TNetBase::CreerBase(const QString& ANomFichier, const TypeModesOuverture& AModes, IPtr<IResultat>& AErreur,
                         int32_t AGenreUtilisateur, uint32_t AIdentUtilisateur,
                         IGestionnaireResultatVerrouillage* AReceveur, IProgressionNetBase* AProgression)
{
  AErreur.reset();
  SetNomFichier(ANomFichier, false);
  ActiverEtat(cEtatNetBaseCreation);
  try {
    TypeModesOuverture modes = AModes;
    if (modes.empty()) ModesOuvertureParDefaut(modes);
    OuvrirFichiers(modes, 0, AReceveur);
    if (AProgression) AProgression->SetTitre(Format(NetBase_RS_CreationBase, {ANomFichier}));
    Enregistrer(AGenreUtilisateur, AIdentUtilisateur, AErreur, AReceveur, 1, AProgression);
    if (AProgression) PreparerProgression(AProgression);
    if (FPersonnalisation) FPersonnalisation->BaseLiberee(this);
    CreerTables();
    AvantLectureFichiers(0);
    // The new files are read back.
    IPtr<IFournisseurFluxLecture> fournisseur =
        NouvelleInterface<IFournisseurFluxLecture, TFournisseurFluxLectureFichiersVerrouilles>();
    LireBase(fournisseur.get(), AProgression, AErreur);
    if (GereParametresUtilisateur(true))
      ChargerParametresUtilisateur(AGenreUtilisateur, AIdentUtilisateur, AProgression);
    ApresOuverture(FVersion, 0, AProgression);
    Enregistrer(AGenreUtilisateur, AIdentUtilisateur, AErreur, AReceveur, 1, AProgression);
    MemoriserBaseRecente();
    Notifier(TypeEvenementNetBase::evt_FinLectureBase);
    Notifier(TypeEvenementNetBase::evt_FinLectureParametresUtilisateurs);
  } catch (...) {
    try {
      Fermer(false, AGenreUtilisateur, AProgression, AIdentUtilisateur);
    } catch (const Exception&) {
    }
    ApresEchecOuverture();
    DesactiverEtat(cEtatNetBaseCreation);
    throw;
  }
  DesactiverEtat(cEtatNetBaseCreation);
}

void TNetBase::CreerNotifiant(int32_t aSeuil, int32_t aNbNotifications, uint32_t aAutorisationsSpeciales)
{
  FNotifiant = std::make_unique<TNetNotifiantReseau>(aSeuil, aAutorisationsSpeciales, aNbNotifications);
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
  try {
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
      try {
        erreur.reset();
        f->Lire(&lues, AProgression, erreur);
      } catch (...) {
        AFournisseur->Restaurer(un);
        throw;
      }
      AFournisseur->Restaurer(un);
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
  } catch (...) {
    // A read that stops leaves no read under way and no converters for the next one.
    DesactiverEtat(cEtatNetBaseChargement);
    FConvertisseurs.reset();
    throw;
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

bool TNetBase::AvantLectureFichiers(int32_t) { return true; }

bool TNetBase::ApresOuverture(const TypeVersion&, int32_t, IProgressionNetBase*) { return true; }

void TNetBase::Fermer(bool ASauverParametresUtilisateur, int32_t AGenreUtilisateur,
                      IProgressionNetBase* AProgression, uint32_t AIdentUtilisateur)
{
  if (ASauverParametresUtilisateur && GereParametresUtilisateur(false)) {
    try {
      EnregistrerParametresUtilisateurDe(AGenreUtilisateur, AIdentUtilisateur, AProgression);
    } catch (const Exception&) {
    }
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
  auto fin = [&] {
    if (propres) DesactiverEtat(cEtatNetBaseEcriture);
  };
  try {
    if (AProgression) {
      AProgression->SetPosition(0);
      AProgression->Total(NombreFichiers() + NombreTables());
    }
    if (propres) OuvrirFichiers({FModeOuverture}, 3u, AReceveur);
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
    fin();
    throw EExceptionEcritureFichier(AErreur);
  } catch (const Exception& e) {
    AffecterErreur(NouvelleErreur(e.Message()), AErreur, entete);
    fin();
    throw EExceptionEcritureFichier(AErreur);
  } catch (...) {
    fin();
    throw;
  }
  fin();
}

void TNetBase::ApresEchecOuverture() {}

TypeVersion TNetBase::VersionProgramme()
{
  TypeVersion v;
  if (auto info = GetInformationApplication()) info->GetVersion(v);
  return v;
}

TNetXi* TNetBase::AjouterTable(TypeClasseNetXi AClasseNetXi, TClasse AClasseTable, int32_t ANombreNumeros,
                               TTableauOuvert<uint8_t> ANumeros, const QString& AExtension, const QString& ANom)
{
  TXiClientServeur_* table = FBaseXi && AClasseTable ? FBaseXi->TableDeClasse(AClasseTable) : nullptr;
  const TypeVersion version = TypeVersion::Creer(ANumeros);
  if (AClasseNetXi && FVersion >= version) {
    TNetXi* netXi = AClasseNetXi->Creer(this, version, ANombreNumeros, ANom, table, FBaseXi);
    netXi->SetConvertisseurs(FConvertisseurs.get());
    AjouterNetDonneeAuFichier(AExtension, netXi);
    return netXi;
  }
  // A copy binds nothing to the in-memory tables: they are the original's.
  if (table && !Etat(cEtatNetBaseCopie)) {
    auto* bidon = Nouveau<TPersistanceBidonPourIdentsAuto>(table);
    table->SetPersistance(IPtr<IPersistanceXi>(static_cast<IPersistanceXi*>(bidon)));
    bidon->Liberer(); // the table's reference is the last one
  }
  return nullptr;
}

void TNetBase::CreerTables()
{
  if (FBaseXi) {
    FBaseXi->Vider();
    FBaseXi->BaseXi();
  }
  if (!(Etat(cEtatNetBaseLectureFluxAgrege) && !Etat(cEtatNetBaseImport)) && FPersonnalisation)
    FPersonnalisation->TablesCreees(this);
}

void TNetBase::Fermeture()
{
  if (FPersonnalisation) {
    FPersonnalisation->AvantFermeture(this);
    FPersonnalisation->BaseLiberee(this);
  }
  DesactiverEtat(cEtatNetBaseChargee);
  Notifier(TypeEvenementNetBase::evt_ChargementBaseChange);
  SetNomFichier(QString(), true);
  if (FProxiesLocaux) FProxiesLocaux->Vider();
  if (FProxiesClients) FProxiesClients->Vider();
}

void TNetBase::SauverCourants()
{
  for (TNetXi* t : FTables)
    if (auto* x = dynamic_cast<TXiCourant*>(t->Table()); x && x->GestionCourant()) x->GestionCourant()->Sauver();
}

void TNetBase::RestaurerCourants(int32_t)
{
  for (TNetXi* t : FTables)
    if (auto* x = dynamic_cast<TXiCourant*>(t->Table()); x && x->GestionCourant()) x->GestionCourant()->Restaurer();
}

void TNetBase::ParametresUtilisateurParDefaut(IPtr<IResultat>& AErreur) { AErreur.reset(); }

void TNetBase::LireParametresUtilisateur(TNetFichier*, IProgressionNetBase*, IPtr<IResultat>& AErreur)
{
  AErreur.reset();
}

void TNetBase::EcrireParametresUtilisateur(TNetFichier*, IPtr<IResultat>& AErreur) { AErreur.reset(); }

void TNetBase::ApresParametresUtilisateur(IPtr<IResultat>& AErreur) { AErreur.reset(); }

bool TNetBase::SetNomFichier(const QString& ANom, bool ANomSeul)
{
  const QString ancien = FNomFichier;
  const QString complet = ANom.isEmpty() ? QString() : TFile::ExpandName(ANom);
  bool resultat = true;
  if (ANomSeul) {
    FNomFichier = complet;
  } else {
    const QString ancienPremier = FFichierPrincipal->GetNomFichier();
    try {
      FFichierPrincipal->SetNomFichier(complet, true);
    } catch (const Exception&) {
      FFichierPrincipal->SetNomFichier(ancienPremier);
      return false;
    }
    // The others go in the same folder as the first, whatever the current folder later is.
    for (TNetFichier* f : ListeFichiers()) {
      if (f == FFichierPrincipal) continue;
      try {
        f->SetNomFichier(complet, false);
      } catch (const Exception&) {
        resultat = false;
      }
    }
    if (resultat) FNomFichier = FFichierPrincipal->GetNomFichier();
  }
  if (resultat && FNomFichier != ancien) Notifier(TypeEvenementNetBase::evt_NomBaseChange);
  return resultat;
}

void TNetBase::FichierDetruit(TNetFichier* AFichier)
{
  if (AFichier == FFichierPrincipal) FFichierPrincipal = nullptr;
}

bool TNetBase::EstEnSimulation() { return FNumeroBase != 0; }

bool TNetBase::EnTransaction() { return false; }

void TNetBase::DebuterTraitementReseau()
{
  if (FTraitementReseauEnCours) return;
  FTraitementReseauEnCours = true;
  if (FNotifiant) FNotifiant->CommencerTraitementReseau();
}

void TNetBase::TerminerTraitementReseau()
{
  FTraitementReseauEnCours = false;
  if (FNotifiant) FNotifiant->TerminerTraitementReseau();
  try {
    for (TNetFichier* f : ListeFichiers())
      if (f->GetEcrit()) f->ViderTampons();
  } catch (const EExceptionEcritureFichierPhysique&) {
    if (auto journaux = GetJournauxEvenements())
      journaux->EcrireEvenement(QStringLiteral("Base"), PrioriteJournal::Anomalie(),
                                ChargerChaineRessource(NetBase_RS_ErreurEcritureFichierFermeture), ChargerChaineRessource(NetBase_RS_FlushEnErreur),
                                1);
    FermerBase();
    throw EExceptionArretServeurNecessaire(NouvelleErreur(ChargerChaineRessource(NetBase_RS_ErreurEcritureFichierFlush)));
  }
}

void TNetBase::RafraichirProxies()
{
  FProxiesCourants = FProxiesClients ? FProxiesClients.get() : FProxiesLocaux.get();
  if (FBaseXi && !Etat(cEtatNetBaseCopie))
    TSetupBaseXi::FixerServices(FBaseXi, FCompteurSimulation > 0 ? FProxiesLocaux.get() : FProxiesCourants);
}

TNetBase* TNetBase::NouvelleBase(int32_t ANumeroBase, TypeClasseSessionDeTravail AClasseSessionDeTravail,
                                 TypeClasseNetFichier AClassePremierFichier,
                                 TMulticastEventsManager* AGestionnaireEvenementsApplication,
                                 const IPtr<IPersonnalisationNetBase>& APersonnalisation,
                                 TypeClasseFormatter AClasseFormatter, uint32_t AEtats, TBaseXi* ABaseXi)
{
  return Nouveau<TNetBase>(ANumeroBase, AClasseSessionDeTravail, AClassePremierFichier,
                           AGestionnaireEvenementsApplication, APersonnalisation, AClasseFormatter, AEtats, ABaseXi);
}

IPtr<ISessionDeTravail> TNetBase::GetSessionDeTravail()
{
  if (!FSessionDeTravail && FClasseSessionDeTravail && !FDestructionEnCours)
    FSessionDeTravail = IPtr<ISessionDeTravail>(static_cast<ISessionDeTravail*>(FClasseSessionDeTravail(
        FGestionnaireEvenements.get(), this, static_cast<IInterface*>(static_cast<IInfosNetBase*>(this)))));
  return FSessionDeTravail;
}

void TNetBase::SetEcritureDirecteEtDiffusionActives(bool AValeur)
{
  if (AValeur == FEcritureDirecteEtDiffusionActives) return;
  FEcritureDirecteEtDiffusionActives = AValeur;
  if (AValeur && FObservateurEcritureDirecte) FObservateurEcritureDirecte->EcritureDirecteActive(this);
}

IPtr<IContexteSerialisation> TNetBase::ContexteSerialisation()
{
  if (!FContexte)
    FContexte = NouvelleInterface<IContexteSerialisation, TContexteSerialisationNetBase>(this);
  return FContexte;
}

// ---- versions and states ----

void TNetBase::SetVersion(const TypeVersion& AVersion, bool AVersionOrigine)
{
  if (Trois(AVersion) == Trois(FVersion)) {
    FVersion = AVersion;
    if (AVersionOrigine) FVersionOrigine = AVersion;
    return;
  }
  // A base read into a newer major version gets a new identifier.
  if (!FVersion.Numeros.empty() && FVersion < TypeVersion::CopierTronque(AVersion, 2)) NouvelIdentifiant();
  FVersion = AVersion;
  if (AVersionOrigine) FVersionOrigine = AVersion;
  if (!FVersion.Numeros.empty() && FVersion != VersionProgramme())
    FConvertisseurs.reset(new TDictionnaireConvertisseurs());
  ApresChangementVersion();
}

void TNetBase::ApresChangementVersion()
{
  OublierNetDonnees();
  if (FParcoursFichiers) {
    while (FFichiers.size() > 1) {
      FFichiersEcartes.push_back(std::move(FFichiers.back()));
      FFichiers.pop_back();
    }
  } else {
    GarderPremiersFichiers(1);
  }
  if (FVersion.Numeros.empty()) {
    FVersionOrigine = TypeVersion();
    return;
  }
  InstancierDonnees();
  if (Trois(FVersion) < Trois(VersionProgramme())) ActiverEtat(cEtatNetBaseConversionDue);
  else DesactiverEtat(cEtatNetBaseConversionDue);
}

void TNetBase::ActiverEtat(int32_t AEtat)
{
  if (AEtat < 0 || AEtat > 31 || Etat(AEtat)) return;
  for (TNetXi* t : std::vector<TNetXi*>(FTables))
    if (auto n = Supports<INotificationEtatNetBase>(static_cast<INetEnvoiPartiel*>(t)))
      n->AvantActivationEtat(AEtat);
  FEtats |= 1u << AEtat;
  if (AEtat == cEtatNetBaseEnvoiPartiel)
    for (TNetFichier* f : ListeFichiers()) f->SetEnvoiPartiel(true);
}

void TNetBase::DesactiverEtat(int32_t AEtat)
{
  if (AEtat < 0 || AEtat > 31 || !Etat(AEtat)) return;
  FEtats &= ~(1u << AEtat);
  if (AEtat == cEtatNetBaseEnvoiPartiel)
    for (TNetFichier* f : ListeFichiers()) f->SetEnvoiPartiel(false);
  for (TNetXi* t : std::vector<TNetXi*>(FTables))
    if (auto n = Supports<INotificationEtatNetBase>(static_cast<INetEnvoiPartiel*>(t)))
      n->ApresDesactivationEtat(AEtat);
}

// ---- whole base ----

void TNetBase::SetBaseSource(TNetBase* ABase)
{
  FBaseSource = ABase;
  CopierParametres(ABase);
  if (ABase) SetVersion(ABase->FVersion, false);
}

TNetBase* TNetBase::CreerCopie()
{
  TNetBase* copie = NouvelleBase(FNumeroBase, nullptr, FClassePremierFichier, FGestionnaireEvenementsApplication, {},
                                 FClasseFormatter, 1u << cEtatNetBaseCopie, FBaseXi);
  try {
    IdentifiantPourCopie(copie->FIdentifiantBase);
    copie->FGestionnaireResultatVerrouillage = FGestionnaireResultatVerrouillage;
    copie->SetIdentificateurFichiers(FIdentificateurFichiers);
    copie->SetBaseSource(this);
  } catch (...) {
    Liberateur()(copie);
    throw;
  }
  return copie;
}

void TNetBase::IdentifierFichier(const QString& ANomFichier, TypeClasseNetFormatter& AClasse,
                                 TypeProduitVarnholt& AProduit, TypeVersion& AVersion)
{
  AClasse = nullptr;
  AVersion = TypeVersion();
  const int32_t code = FIdentificateurFichiers
                           ? FIdentificateurFichiers->IdentifierFichier(ANomFichier, AClasse, AProduit, AVersion)
                           : -1;
  LeverErreurIdentification(code, AClasse, AVersion);
}

void TNetBase::LeverErreurIdentification(int32_t ACode, TypeClasseNetFormatter AClasse, const TypeVersion& AVersion)
{
  IPtr<IResultat> erreur;
  if (!VerifierVersionFichier(ACode, AClasse, erreur, AVersion)) {
    switch (ACode) {
    case -3:
      erreur = NouvelleErreur(ChargerChaineRessource(NetBase_RS_FichierInexistant));
      break;
    case -2:
      erreur = NouvelleErreur(ChargerChaineRessource(NetBase_RS_FichierAccesImpossible));
      break;
    case -1:
    case 1:
      erreur = NouvelleErreur(ChargerChaineRessource(NetBase_RS_FichierInvalide));
      break;
    default:
      break;
    }
  }
  if (erreur) throw EExceptionNet(erreur);
}

void TNetBase::IdentifierFichierOuvert(int32_t& AResultat, TypeVersion& AVersion, TypeClasseNetFormatter* AClasse)
{
  AVersion = TypeVersion();
  if (AClasse) *AClasse = nullptr;
  if (!FFichierPrincipal) {
    AResultat = -3;
    return;
  }
  TFichierReseau* objet = FFichierPrincipal->GetFichierReseau();
  if (!objet || !FIdentificateurFichiers) {
    AResultat = -1;
    return;
  }
  TypeClasseNetFormatter classe = nullptr;
  TypeProduitVarnholt produit = TypeProduitVarnholt::PVH_NONASSIGNE;
  AResultat = FIdentificateurFichiers->IdentifierFlux(objet->Formatter(), FFichierPrincipal->GetExtension(), classe,
                                                      produit, AVersion);
  if (AClasse) *AClasse = classe;
}

bool TNetBase::EstLisible(const QString& ANomFichier)
{
  bool lisible = false;
  try {
    TypeClasseNetFormatter classe = nullptr;
    TypeProduitVarnholt produit = TypeProduitVarnholt::PVH_NONASSIGNE;
    TypeVersion version;
    IdentifierFichier(ANomFichier, classe, produit, version);
    SetVersion(version, true);
    SetNomFichier(ANomFichier, false);
    OuvrirFichiers({TypeModeOuvertureFichier::GOF_LectureSeule}, 0, nullptr);
    if (PremierFichierOuvert()) {
      CreerTables();
      auto liste =
          FIdentificateurFichiers ? FIdentificateurFichiers->ListeFormatterClass() : IPtr<IListeNetFormatterClass>();
      TypeClasseNetFormatter lecture =
          liste ? liste->ClasseLecturePourFlux(FFichierPrincipal->GetFichierReseau()->Formatter(),
                                               FFichierPrincipal->GetExtension())
                : nullptr;
      if (!lecture) throw EExceptionFormatFichierInconnu(NouvelleErreur(ChargerChaineRessource(NetFichier_RS_FormatInconnu)));
      Possede<TNetFormatter> lecteur(lecture->CreerSurFichier(FFichierPrincipal));
      IPtr<IResultat> erreur;
      lecteur->LireEnteteFichier(erreur);
      if (erreur) throw EExceptionLectureFichier(erreur);
      lisible = true;
    }
  } catch (const Exception&) {
    lisible = false;
  }
  FermerFichiers();
  return lisible;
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
    if (lu) {
      const TypeVersion programme = VersionProgramme();
      const bool conversion = Trois(FVersionOrigine) != Trois(programme);
      if (conversion) {
        FFichiersAvantConversion = std::make_unique<QStringList>();
        NomsFichiers(*FFichiersAvantConversion);
        AvantConversion(*FFichiersAvantConversion);
      }
      SetVersion(programme, false);
      if (conversion) {
        try {
          OuvrirFichiers({FModeOuverture}, 1u, AReceveur);
        } catch (...) {
          FFichiersAvantConversion.reset();
          throw;
        }
        QStringList actuels;
        NomsFichiers(actuels);
        for (const QString& nom : actuels) FFichiersAvantConversion->removeAll(nom);
        if (FFichiersAvantConversion->isEmpty()) FFichiersAvantConversion.reset();
      }
      ApresConversion(FVersion);
      ControlerApresLecture();
      controle = true;
      ApresOuverture(FVersion, 0, AProgression);
      Notifier(TypeEvenementNetBase::evt_FinLectureBase);
    }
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

void TNetBase::CreerNouvelleBase(const QString& ANomFichier, const TypeModesOuverture& AModes,
                                 IPtr<IResultat>& AErreur, IGestionnaireResultatVerrouillage* AReceveur,
                                 int32_t AGenreUtilisateur, uint32_t AIdentUtilisateur,
                                 IProgressionNetBase* AProgression, const TRappelInitialisationBase& ARappel,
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

void TNetBase::LireDepuisFluxAgglomere(IBinaryFormatter* AFormatter, IProgressionNetBase* AProgression,
                                       IPtr<IResultat>& AErreur)
{
  ActiverEtat(cEtatNetBaseLectureFluxAgrege);
  try {
    const IPtr<IBinaryFormatter> source(AFormatter);
    IPtr<IFournisseurFluxLecture> fournisseur =
        NouvelleInterface<IFournisseurFluxLecture, TFournisseurFluxLectureFluxAgglomere>(source);
    LireBase(fournisseur.get(), AProgression, AErreur);
    Notifier(TypeEvenementNetBase::evt_FinLectureBase);
  } catch (...) {
    DesactiverEtat(cEtatNetBaseLectureFluxAgrege);
    throw;
  }
  DesactiverEtat(cEtatNetBaseLectureFluxAgrege);
}

void TNetBase::Enregistrer(int32_t AGenreUtilisateur, uint32_t AIdentUtilisateur, IPtr<IResultat>& AErreur,
                           IGestionnaireResultatVerrouillage* AReceveur, int32_t AModeParametresUtilisateur,
                           IProgressionNetBase* AProgression)
{
  if (AProgression) AProgression->SetTitre(ChargerChaineRessource(NetBase_RS_Enregistrement));
  Ecrire(nullptr, AProgression, AErreur, AReceveur);
  if (AModeParametresUtilisateur == 2 || (AModeParametresUtilisateur == 1 && GereParametresUtilisateur(false))) {
    try {
      EnregistrerParametresUtilisateurDe(AGenreUtilisateur, AIdentUtilisateur, AProgression);
    } catch (const Exception&) {
    }
  }
}

void TNetBase::FermerBase()
{
  if (FBaseXi) NotifierBaseXi(TypeOperationOuverture::cNotifAvantFermeture);
  Fermeture();
  if (FBaseXi) {
    FBaseXi->Vider();
    NotifierBaseXi(TypeOperationOuverture::cNotifApresFermeture);
  }
}

void TNetBase::FermerFichiers()
{
  for (TNetFichier* f : ListeFichiers()) f->Fermer();
}

bool TNetBase::VerifierFichiersOuverts(bool AReouvrir)
{
  // A file counts as open when its object is there and still answers; reopening is tried when allowed.
  for (TNetFichier* f : ListeFichiers()) {
    try {
      TFichierReseau* objet = f->GetFichierReseau();
      if (objet && (objet->FichierReseauEstValide() || qobject_cast<QBuffer*>(objet->Formatter()->Flux()))) continue;
      if (!AReouvrir) return false;
      f->Fermer();
      IPtr<IResultat> erreur;
      f->Ouvrir(int32_t(FModeOuverture), false, erreur);
      if (erreur) return false;
    } catch (const Exception&) {
      return false;
    }
  }
  return true;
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

void TNetBase::NouvelIdentifiant() { FIdentifiantBase = TVHFactoryGUID::CreateGUID(); }

void TNetBase::IdentifiantPourCopie(QString& ATexte)
{
  if (Etat(cEtatNetBaseSansIdentifiantCopie)) ATexte.clear();
  else ATexte = FIdentifiantBase;
}

void TNetBase::EcrireDansFormatter(IBinaryFormatter* AFormatter, bool AVerifier)
{
  if (AVerifier && !VerifierFichiersOuverts(true))
    throw EExceptionEcritureFichier(NouvelleErreur(ChargerChaineRessource(NetBase_RS_ErreurEcritureBase)));
  for (TNetFichier* f : ListeFichiers()) f->EcrireDansFormatter(AFormatter);
}

// ---- files ----

TNetFichier* TNetBase::Fichier(int32_t APosition) const
{
  return APosition >= 0 && size_t(APosition) < FFichiers.size() ? FFichiers[size_t(APosition)].get() : nullptr;
}

TNetFichier* TNetBase::FichierParExtension(const QString& AExtension) const
{
  for (const auto& f : FFichiers)
    if (f->GetExtension().compare(AExtension, Qt::CaseInsensitive) == 0) return f.get();
  return nullptr;
}

void TNetBase::NomsFichiers(QStringList& ANoms) const
{
  ANoms.clear();
  for (const auto& f : FFichiers) ANoms.append(f->GetNomFichier());
}

std::vector<TNetFichier*> TNetBase::ListeFichiers() const
{
  std::vector<TNetFichier*> r;
  r.reserve(FFichiers.size());
  for (const auto& f : FFichiers) r.push_back(f.get());
  return r;
}

int32_t TNetBase::NombreFichiersAbsents() const
{
  int32_t n = 0;
  for (const auto& f : FFichiers)
    if (!f->Existe()) ++n;
  return n;
}

void TNetBase::DeplacerFichierApres(const QString& AExtension, const QString& AExtensionSuivie)
{
  TNetFichier* deplace = FichierParExtension(AExtension);
  TNetFichier* suivi = FichierParExtension(AExtensionSuivie);
  if (!deplace || !suivi || deplace == suivi) return;
  auto it = std::find_if(FFichiers.begin(), FFichiers.end(), [&](const auto& f) { return f.get() == deplace; });
  Possede<TNetFichier> tenu = std::move(*it);
  FFichiers.erase(it);
  auto apres = std::find_if(FFichiers.begin(), FFichiers.end(), [&](const auto& f) { return f.get() == suivi; });
  FFichiers.insert(apres + 1, std::move(tenu));
}

void TNetBase::GarderPremiersFichiers(int32_t ANombre)
{
  while (FFichiers.size() > size_t(std::max(ANombre, 0))) {
    Possede<TNetFichier> f = std::move(FFichiers.back());
    FFichiers.pop_back();
    f.reset();
  }
}

void TNetBase::AjouterNetDonneeAuFichier(const QString& AExtension, TCustomNetDonnee* ADonnee)
{
  TNetFichier* fichier = FichierParExtension(AExtension);
  // Files set aside by a version change come back in the order the new version asks for them.
  for (auto it = FFichiersEcartes.begin(); !fichier && it != FFichiersEcartes.end(); ++it)
    if ((*it)->GetExtension().compare(AExtension, Qt::CaseInsensitive) == 0) {
      fichier = it->get();
      FFichiers.push_back(std::move(*it));
      FFichiersEcartes.erase(it);
      break;
    }
  if (!fichier) {
    fichier = Nouveau<TNetFichier>(this, FClasseFormatter, AExtension);
    FFichiers.emplace_back(fichier);
    if (FIdentificateurFichiers) fichier->SetListeFormatterClass(FIdentificateurFichiers->ListeFormatterClass());
    if (!FNomFichier.isEmpty()) fichier->SetNomFichier(FNomFichier);
  }
  if (ADonnee) {
    EnregistrerNetDonnee(ADonnee);
    fichier->AjouterNetDonnee(ADonnee);
  }
}

bool TNetBase::PremierFichierOuvert() const
{
  return FFichierPrincipal && FFichierPrincipal->GetFichierReseau() &&
         FFichierPrincipal->GetFichierReseau()->FichierReseauEstValide();
}

// ---- data objects ----

void TNetBase::EnregistrerNetDonnee(TCustomNetDonnee* ADonnee)
{
  if (!ADonnee) return;
  for (auto& [nom, donnee] : FNetDonnees) {
    if (donnee.get() == ADonnee) return;
    if (nom == ADonnee->Nom()) {
      // The former object of that name goes.
      if (auto* t = dynamic_cast<TNetXi*>(donnee.get())) FTables.erase(std::find(FTables.begin(), FTables.end(), t));
      LibererNetDonnee(donnee);
      donnee.reset(ADonnee);
      if (auto* t = dynamic_cast<TNetXi*>(ADonnee)) FTables.push_back(t);
      return;
    }
  }
  FNetDonnees.emplace_back(ADonnee->Nom(), Possede<TCustomNetDonnee>(ADonnee));
  if (auto* t = dynamic_cast<TNetXi*>(ADonnee)) FTables.push_back(t);
}

TCustomNetDonnee* TNetBase::NetDonnee(const QString& ANom) const
{
  QString nom = ANom;
  if (FTraducteurNoms) FTraducteurNoms->TraduireNomNetDonnee(ANom, FVersionOrigine, nom);
  for (const auto& [n, donnee] : FNetDonnees)
    if (n == nom) return donnee.get();
  return nullptr;
}

TNetXi* TNetBase::TableParNom(const QString& ANom) const
{
  QString nom = ANom;
  if (FTraducteurNoms) FTraducteurNoms->TraduireNomNetDonnee(ANom, FVersionOrigine, nom);
  for (TNetXi* t : FTables)
    if (t->Nom() == nom) return t;
  return nullptr;
}

TNetXi* TNetBase::Table(int32_t APosition) const
{
  return APosition >= 0 && size_t(APosition) < FTables.size() ? FTables[size_t(APosition)] : nullptr;
}

void TNetBase::OublierNetDonnees()
{
  FTables.clear();
  // Last registered first; each leaves its file on the way.
  while (!FNetDonnees.empty()) {
    Possede<TCustomNetDonnee> d = std::move(FNetDonnees.back().second);
    FNetDonnees.pop_back();
    LibererNetDonnee(d);
  }
}

void TNetBase::InitialiserTablesBaseVide()
{
  for (TNetXi* t : std::vector<TNetXi*>(FTables))
    if (auto i = Supports<IInitialisationBaseVide>(static_cast<INetEnvoiPartiel*>(t))) i->InitialiserBaseVide();
}

// ---- other parts ----

void TNetBase::SetIdentificateurFichiers(const IPtr<IIdentificateurFichiers>& AIdentificateur)
{
  FIdentificateurFichiers = AIdentificateur;
  const IPtr<IListeNetFormatterClass> liste =
      AIdentificateur ? AIdentificateur->ListeFormatterClass() : IPtr<IListeNetFormatterClass>();
  for (TNetFichier* f : ListeFichiers()) f->SetListeFormatterClass(liste);
}

void TNetBase::SetVerificateur(TVerificateurBase* AVerificateur)
{
  if (FVerificateur.get() == AVerificateur) return;
  if (FVerificateur) {
    if (TSingletonVerifiables::ServiceCree())
      TSingletonVerifiables::GetService()->EnleverInterface(static_cast<IVerifiable*>(FVerificateur.get()));
    FVerificateur.reset();
  }
  FVerificateur.reset(AVerificateur);
  if (FVerificateur)
    TSingletonVerifiables::GetService()->AjouterInterface(static_cast<IVerifiable*>(FVerificateur.get()));
}

IPtr<IVerifiable> TNetBase::GetVerificateur() const
{
  return FVerificateur ? IPtr<IVerifiable>(static_cast<IVerifiable*>(FVerificateur.get())) : IPtr<IVerifiable>();
}

void TNetBase::SetProxiesLocaux(TListeProxiesServicesInvocables* AListe)
{
  Possede<TListeProxiesServicesInvocables> ancienne = std::move(FProxiesLocaux);
  FProxiesLocaux.reset(AListe);
  RafraichirProxies();
}

void TNetBase::SetProxiesClients(TListeProxiesServicesInvocables* AListe)
{
  Possede<TListeProxiesServicesInvocables> ancienne = std::move(FProxiesClients);
  FProxiesClients.reset(AListe);
  RafraichirProxies();
}

bool TNetBase::SessionModifiee() { return FSessionDeTravail && FSessionDeTravail->Demarree(); }

void TNetBase::NomAffichageBase(QString& ATexte) const
{
  if (!FNomAffichage.isEmpty()) {
    ATexte = FNomAffichage;
    return;
  }
  ATexte = QFileInfo(QString(FNomFichier).replace(QLatin1Char('\\'), QLatin1Char('/'))).fileName();
}

// ---- application class ----

TApplicationDBVarnholt::TApplicationDBVarnholt(const QString& ANomApplication, const TypeVersion& AVersion)
    : TApplicationVarnholt(ANomApplication, AVersion), FAbonne(GestionnaireEvenements())
{
  if (FAbonne) {
    FAbonne->Event<TErreurVerificationEvent>().Add(
        TErreurVerificationEvent(this, &TApplicationDBVarnholt::SurErreurVerification));
    FAbonne->Event<TActivationServiceEvent>().Add(
        TActivationServiceEvent(this, &TApplicationDBVarnholt::SurActivationService));
  }
}

TApplicationDBVarnholt::~TApplicationDBVarnholt()
{
  // The manager may have gone with the events unit.
  if (FAbonne && FAbonne == GestionnaireEvenements()) {
    FAbonne->Event<TErreurVerificationEvent>().Remove(
        TErreurVerificationEvent(this, &TApplicationDBVarnholt::SurErreurVerification));
    FAbonne->Event<TActivationServiceEvent>().Remove(
        TActivationServiceEvent(this, &TApplicationDBVarnholt::SurActivationService));
  }
}

void TApplicationDBVarnholt::SurErreurVerification(const IPtr<IErreur>&) {}

void TApplicationDBVarnholt::SurActivationService(TServiceApplication*, bool) {}

IPtr<IInstanciateurGestionnaireFichier> GetInstanciateurGestionnaireFichier()
{
  return GetExtensionDe<IInstanciateurGestionnaireFichier>();
}


} // namespace kol
