#pragma once
// The persistent and network form of one base: the network files holding its data objects, the base's version and
// the version it was read with, opening, creating, reading and writing the whole base, the registration of its
// network tables and other data objects by name, its state flags, its events and its service proxy lists.
#include "core/object/Evenements.h"
#include "core/object/Extensions.h"
#include "core/values/InformationApplication.h"
#include "core/xi/BaseXi.h"
#include "net/base/ApplicationDBVarnholt.h"
#include "net/base/FournisseurFluxLecture.h"
#include "net/base/NetBaseInterfaces.h"
#include "net/base/NetXi.h"
#include "net/base/ServiceVerifiables.h"
#include "net/files/NetFichier.h"
#include "net/format/NetFormatter.h"
#include "net/remote/NetSessionDeTravail.h"
#include "net/remote/OrdreInvocationService.h"
#include <QStringList>
#include <memory>
#include <vector>

namespace kol {

class TNetBase;
class TNetNotifiantReseau;
class TVerificateurBase;
class TListeProxiesServicesInvocables;
struct IVerifiable;
struct TClasseNetXi;
using TypeClasseNetXi = const TClasseNetXi*;

KOL_RS_DECLARER(NetBase_RS_LectureBaseVersionUlterieureImpossible);
KOL_RS_DECLARER(NetBase_RS_ConversionBase);
KOL_RS_DECLARER(NetBase_RS_CreationBase);
KOL_RS_DECLARER(NetBase_RS_FichierInexistant);
KOL_RS_DECLARER(NetBase_RS_FichierAccesImpossible);
KOL_RS_DECLARER(NetBase_RS_FichierInvalide);
KOL_RS_DECLARER(NetBase_RS_Enregistrement);
KOL_RS_DECLARER(NetBase_RS_LectureBase);
KOL_RS_DECLARER(NetBase_RS_ErreurLectureBase);
KOL_RS_DECLARER(NetBase_RS_ErreurEcritureBase);
KOL_RS_DECLARER(NetBase_RS_FichierNonVerrouille);
KOL_RS_DECLARER(NetBase_RS_ErreurEcritureFichierFermeture);
KOL_RS_DECLARER(NetBase_RS_FlushEnErreur);
KOL_RS_DECLARER(NetBase_RS_ErreurEcritureFichierFlush);
KOL_RS_DECLARER(NetBase_RS_ChargementParametresUtilisateur);
KOL_RS_DECLARER(NetBase_RS_EnregistrementParametreUtilisateur);
KOL_RS_DECLARER(NetBase_RS_RefusVersionUlterieure);
KOL_RS_DECLARER(NetBase_RS_RefusBaseMalCompactee);
KOL_RS_DECLARER(NetBase_RS_ErreurCopieFichier);
KOL_RS_DECLARER(NetBase_RS_CopieSurLaBaseSource);
KOL_RS_DECLARER(NetBase_RS_SuppressionHomonymesImpossible);
KOL_RS_DECLARER(NetBase_RS_ExceptionLectureParametresUtilisateurs);
KOL_RS_DECLARER(NetBase_RS_ExceptionLectureFluxParametresUtilisateurs);
KOL_RS_DECLARER(NetBase_RS_FinDeFichierCoupee);
KOL_RS_DECLARER(NetBase_RS_OctetsCoupesConserves_S_D_D_S);
KOL_RS_DECLARER(NetBase_RS_OctetsCoupesNonConserves_S_S);

// Identification by the formatter classes of one list.
class TIdentificateurFichiers : public TObjetInterfacable, public virtual IIdentificateurFichiers {
  KOL_CLASSE(TIdentificateurFichiers, TObjetInterfacable)
  KOL_INTERFACES(TObjetInterfacable, IIdentificateurFichiers)
  TIdentificateurFichiers(const IPtr<IListeNetFormatterClass>& liste, TypeProduitVarnholt produit,
                          bool liberationAutomatique = true);
  int32_t IdentifierFichier(const QString& nomFichier, TypeClasseNetFormatter& classe, TypeProduitVarnholt& produit,
                            TypeVersion& version) override;
  int32_t IdentifierFlux(IFormatter* formatter, const QString& extension, TypeClasseNetFormatter& classe,
                         TypeProduitVarnholt& produit, TypeVersion& version) override;
  IPtr<IListeNetFormatterClass> ListeFormatterClass() override { return FListe; }
  TypeProduitVarnholt GenreProduit() override { return FProduit; }

private:
  IPtr<IListeNetFormatterClass> FListe;
  TypeProduitVarnholt FProduit;
};

// The default customisation; a product's instanciator derives from it.
class TCustomInstanciateurBase : public TCustomInstanciateur, public virtual IPersonnalisationNetBase {
  KOL_CLASSE(TCustomInstanciateurBase, TCustomInstanciateur)
  KOL_INTERFACES(TCustomInstanciateur, IPersonnalisationNetBase)
  explicit TCustomInstanciateurBase(TClasse classe = nullptr, bool liberationAutomatique = true)
      : TCustomInstanciateur(classe, liberationAutomatique)
  {}
  TObject* Instancier() override { return nullptr; }
  void TablesCreees(TNetBase*) override {}
  // A base of number 0 read from a stream becomes the current one.
  void BaseLueDepuisFlux(TNetBase* ANetBase) override;
  void BaseLiberee(TNetBase* ANetBase) override;
  void AvantFermeture(TNetBase*) override {}
  void GetIdentificateurFichiers(IPtr<IIdentificateurFichiers>& AIdentificateur) override { AIdentificateur.reset(); }
  bool NouvelIdentifiantPourCopie() override { return true; }

  TNetBase* BaseCourante() const { return FBaseCourante; }

private:
  TNetBase* FBaseCourante = nullptr;
};

// The serialisation context of a net base: its data objects by name first.
class TContexteSerialisationNetBase : public TContexteSerialisation {
  KOL_CLASSE(TContexteSerialisationNetBase, TContexteSerialisation)
  explicit TContexteSerialisationNetBase(TNetBase* ANetBase, bool liberationAutomatique = true);
  TObject* ObjetParNom(const QString& nom) override;
  TNetBase* NetBase() const { return FNetBase; }

private:
  TNetBase* FNetBase;
};

// "Classes" of what a net base makes: a constructor to call.
struct TClasseNetFichier {
  TClasse Classe;
  TNetFichier* (*Creer)(INetBaseDuFichier* netBase, TypeClasseFormatter classeFormatter, const QString& extension);
};
using TypeClasseNetFichier = const TClasseNetFichier*;
template <class F>
TypeClasseNetFichier ClasseNetFichier()
{
  static const TClasseNetFichier c{F::Classe(), [](INetBaseDuFichier* b, TypeClasseFormatter f, const QString& e) {
                                     return static_cast<TNetFichier*>(Nouveau<F>(b, f, e));
                                   }};
  return &c;
}

using TypeClasseSessionDeTravail = TNetSessionDeTravail* (*)(TMulticastEventsManager* gestionnaire,
                                                             TObject* proprietaire, IInterface* interfaceProprietaire);
template <class S>
TypeClasseSessionDeTravail ClasseSessionDeTravail()
{
  return [](TMulticastEventsManager* g, TObject* p, IInterface* i) -> TNetSessionDeTravail* {
    return Nouveau<S>(g, p, i);
  };
}

// Owned by the list of net bases; never freed by its last reference.
class TNetBase : public TObjetInterfacable,
                 public virtual IInfosNetBase,
                 public virtual IBaseDeDonnees,
                 public virtual IControleBase,
                 public virtual IEtatsNetBase,
                 public INetBaseDuFichier {
  KOL_CLASSE(TNetBase, TObjetInterfacable)
  KOL_INTERFACES(TObjetInterfacable, IInfosNetBase, IBaseDeDonnees, IControleBase, IEtatsNetBase)
  KOL_SANS_COMPTAGE
  TNetBase(int32_t ANumeroBase, TypeClasseSessionDeTravail AClasseSessionDeTravail,
           TypeClasseNetFichier AClassePremierFichier, TMulticastEventsManager* AGestionnaireEvenementsApplication,
           const IPtr<IPersonnalisationNetBase>& APersonnalisation, TypeClasseFormatter AClasseFormatter,
           uint32_t AEtats, TBaseXi* ABaseXi);
  ~TNetBase() override;
  TNetBase(const TNetBase&) = delete;
  TNetBase& operator=(const TNetBase&) = delete;

  // ISessionDeTravail and INetFichierParametres are answered by the work session and the first file.
  bool ObtenirInterface(const TGUID& iid, void** obj) override;

  // ---- virtual operations ----
  virtual bool EstChargee();
  virtual void SetBaseXi(TBaseXi* ABaseXi);
  virtual void AvantLecture(IPtr<IResultat>& AErreur);
  virtual void ApresLecture(IProgressionNetBase* AProgression, IPtr<IResultat>& AErreur);
  virtual void ApresEnregistrerSous(const QString& AAncienNomFichier, IProgressionNetBase* AProgression);
  virtual void InstancierDonnees();
  virtual void InstancierParametres();
  virtual void CopierParametres(TNetBase* AAutre);
  // True when the code was handled here.
  virtual bool VerifierVersionFichier(int32_t ACode, TypeClasseNetFormatter AClasse, IPtr<IResultat>& AErreur,
                                      const TypeVersion& AVersion);
  virtual void ModesOuvertureParDefaut(TypeModesOuverture& AModes);
  // Bit 0 of the filter skips the parameter file, bit 1 the files already open.
  virtual void OuvrirFichiers(const TypeModesOuverture& AModes, uint32_t AFiltre,
                              IGestionnaireResultatVerrouillage* AReceveur);
  virtual void ListeFichiersComplementaires(int32_t AIgnore, QStringList& AListe);
  virtual void FichiersAbsents(const QStringList& AFichiers);
  virtual void SupprimerFichiers(const QStringList& AChemins);
  virtual bool GereParametresUtilisateur(bool ALecture);
  virtual bool ParametresUtilisateurParDefautAutorises();
  virtual void ControlerApresLecture();
  virtual void TexteConversion(const TypeVersion& AVersion, QString& ATexte);
  virtual void ApresConversion(const TypeVersion& AVersion);
  virtual bool ChoisirFichierEnregistrerSous(const QString& APropose, QString& ANom, bool& ASupprimerHomonymes);
  virtual void MemoriserBaseRecente();
  virtual void AvantConversion(const QStringList& ANomsFichiers);
  virtual void InitialiserBaseVide(const TRappelInitialisationBase& ARappel, bool AEvenements,
                                   IPtr<IResultat>& AErreur);
  virtual void CreerBase(const QString& ANomFichier, const TypeModesOuverture& AModes, IPtr<IResultat>& AErreur,
                         int32_t AGenreUtilisateur, uint32_t AIdentUtilisateur,
                         IGestionnaireResultatVerrouillage* AReceveur, IProgressionNetBase* AProgression);
  virtual void CreerNotifiant(int32_t aSeuil, int32_t aNbNotifications, uint32_t aAutorisationsSpeciales);
  virtual void LireBase(IFournisseurFluxLecture* AFournisseur, IProgressionNetBase* AProgression,
                        IPtr<IResultat>& AErreur);
  virtual bool AvantLectureFichiers(int32_t AIgnore);
  virtual bool ApresOuverture(const TypeVersion& AVersion, int32_t AIgnore, IProgressionNetBase* AProgression);
  virtual void Reserve29() {}
  virtual void Fermer(bool ASauverParametresUtilisateur, int32_t AGenreUtilisateur, IProgressionNetBase* AProgression,
                      uint32_t AIdentUtilisateur);
  // A nil target writes the base's own files.
  virtual void Ecrire(IBinaryFormatter* ACible, IProgressionNetBase* AProgression, IPtr<IResultat>& AErreur,
                      IGestionnaireResultatVerrouillage* AReceveur);
  // The base's files, then the files of its users folder.
  virtual bool SupprimerBase();
  // Codes 3 and 10 have a text; the "%s" of code 10 are the product's name, filled by the caller.
  virtual bool MessageRefusLecture(int32_t ACode, int32_t AIgnore, QString& ATexte, QString& ADetail);
  virtual void ApresEchecOuverture();
  TypeVersion VersionProgramme() override;
  virtual TNetXi* AjouterTable(TypeClasseNetXi AClasseNetXi, TClasse AClasseTable, int32_t ANombreNumeros,
                               TTableauOuvert<uint8_t> ANumeros, const QString& AExtension, const QString& ANom);
  virtual void CreerTables();
  virtual void Fermeture();
  virtual void SauverCourants();
  virtual void RestaurerCourants(int32_t ANiveau);
  virtual void CheminParametresUtilisateur(int32_t AGenreUtilisateur, uint32_t AIdentUtilisateur, QString& AChemin);
  virtual void CheminParametresImpression(int32_t AGenreUtilisateur, uint32_t AIdentUtilisateur, QString& AChemin);
  virtual void ParametresUtilisateurParDefaut(IPtr<IResultat>& AErreur);
  virtual void LireParametresUtilisateur(TNetFichier* AFichier, IProgressionNetBase* AProgression,
                                         IPtr<IResultat>& AErreur);
  virtual void EcrireParametresUtilisateur(TNetFichier* AFichier, IPtr<IResultat>& AErreur);
  virtual void ApresParametresUtilisateur(IPtr<IResultat>& AErreur);
  virtual bool SetNomFichier(const QString& ANom, bool ANomSeul);
  void FichierDetruit(TNetFichier* AFichier) override;
  bool EstEnSimulation() override;
  bool EnTransaction() override;
  // Nothing when a network treatment is already under way (see TraitementReseauEnCours).
  void DebuterTraitementReseau() override;
  void TerminerTraitementReseau() override;
  // The current proxy list and the one the in-memory base uses.
  virtual void RafraichirProxies();
  // The user's parameter file when there is one, else the defaults.
  virtual void ChargerParametresUtilisateur(int32_t AGenreUtilisateur, uint32_t AIdentUtilisateur,
                                            IProgressionNetBase* AProgression);
  virtual void EnregistrerParametresUtilisateurDe(int32_t AGenreUtilisateur, uint32_t AIdentUtilisateur,
                                                  IProgressionNetBase* AProgression);
  // A new base of this class (CreerCopie).
  virtual Possede<TNetBase> NouvelleBase(int32_t ANumeroBase, TypeClasseSessionDeTravail AClasseSessionDeTravail,
                                         TypeClasseNetFichier AClassePremierFichier,
                                         TMulticastEventsManager* AGestionnaireEvenementsApplication,
                                         const IPtr<IPersonnalisationNetBase>& APersonnalisation,
                                         TypeClasseFormatter AClasseFormatter, uint32_t AEtats, TBaseXi* ABaseXi);

  // ---- IInfosNetBase, IEtatsNetBase ----
  TypeVersion GetVersionOrigine() override { return FVersionOrigine; }
  TypeVersion GetVersion() override { return FVersion; }
  uint32_t GetEtats() override { return FEtats; }
  int32_t GetNumeroBase() override { return FNumeroBase; }
  IPtr<ISessionDeTravail> GetSessionDeTravail() override;

  // ---- IControleBase ----
  bool GetVerificationHorsTransaction() override { return FVerificationHorsTransaction; }
  void SetVerificationHorsTransaction(bool AValeur) override { FVerificationHorsTransaction = AValeur; }
  bool EcritureDirecteEtDiffusionActives() override { return FEcritureDirecteEtDiffusionActives; }
  void SetEcritureDirecteEtDiffusionActives(bool AValeur) override;

  // ---- INetBaseDuFichier ----
  bool LectureFluxAgrege() override { return Etat(cEtatNetBaseLectureFluxAgrege); }
  bool FormatterLectureToujoursCourant() override { return false; }
  void SetFormatterLectureCourant(TNetFormatter* AFormatter) override { FFormatterLectureCourant = AFormatter; }
  void SetGenreProduit(TypeProduitVarnholt AProduit) override { FGenreProduit = AProduit; }
  int32_t ModeOuverture() override { return int32_t(FModeOuverture); }
  int32_t NombreFichiers() override { return int32_t(FFichiers.size()); }
  int32_t NombreTablesEnregistrees() override { return int32_t(FTables.size()); }
  IPtr<IContexteSerialisation> ContexteSerialisation() override;
  // Beside the file, under the first free name of the rule; the event journals are told where.
  QString ConserverOctetsCoupes(const QString& ANomFichier, int64_t APosition, const QByteArray& AOctets) override;

  // ---- versions and states ----
  void SetVersion(const TypeVersion& AVersion, bool AVersionOrigine);
  // Registers the data objects of the version anew; while a read walks the files, the files it takes out stay
  // alive until the walk ends, and a file of the new version with the same extension is the same object.
  void ApresChangementVersion();
  void ActiverEtat(int32_t AEtat);
  void DesactiverEtat(int32_t AEtat);
  bool Etat(int32_t AEtat) const { return AEtat >= 0 && AEtat < 32 && (FEtats >> AEtat & 1u) != 0; }

  // ---- whole base ----
  void SetBaseSource(TNetBase* ABase);
  // Owned by the caller.
  Possede<TNetBase> CreerCopie();
  void IdentifierFichier(const QString& ANomFichier, TypeClasseNetFormatter& AClasse, TypeProduitVarnholt& AProduit,
                         TypeVersion& AVersion);
  void LeverErreurIdentification(int32_t ACode, TypeClasseNetFormatter AClasse, const TypeVersion& AVersion);
  void IdentifierFichierOuvert(int32_t& AResultat, TypeVersion& AVersion, TypeClasseNetFormatter* AClasse = nullptr);
  bool EstLisible(const QString& ANomFichier);
  void OuvrirBase(const QString& ANomFichier, const TypeModesOuverture& AModes, IPtr<IResultat>& AErreur,
                  IGestionnaireResultatVerrouillage* AReceveur, int32_t AGenreUtilisateur, uint32_t AIdentUtilisateur,
                  IProgressionNetBase* AProgression);
  void CreerNouvelleBase(const QString& ANomFichier, const TypeModesOuverture& AModes, IPtr<IResultat>& AErreur,
                         IGestionnaireResultatVerrouillage* AReceveur, int32_t AGenreUtilisateur,
                         uint32_t AIdentUtilisateur, IProgressionNetBase* AProgression,
                         const TRappelInitialisationBase& ARappel = {},
                         const IPtr<IParametrageCreationBase>& AParametrage = {});
  // Those of the CreerNouvelleBase under way; nil outside.
  const IPtr<IParametrageCreationBase>& ParametrageCreation() const { return FParametrageCreation; }
  void LireDepuisFluxAgglomere(IBinaryFormatter* AFormatter, IProgressionNetBase* AProgression,
                               IPtr<IResultat>& AErreur);
  // Mode 1 or 2 of the user's parameters.
  void Enregistrer(int32_t AGenreUtilisateur, uint32_t AIdentUtilisateur, IPtr<IResultat>& AErreur,
                   IGestionnaireResultatVerrouillage* AReceveur, int32_t AModeParametresUtilisateur,
                   IProgressionNetBase* AProgression);
  void FermerBase();
  void FermerFichiers();
  bool VerifierFichiersOuverts(bool AReouvrir);
  void PreparerProgression(IProgressionNetBase* AProgression);
  void NouvelIdentifiant();
  void IdentifiantPourCopie(QString& ATexte);
  void EcrireDansFormatter(IBinaryFormatter* AFormatter, bool AVerifier);

  // ---- companion files, copies and user parameters ----
  // The base file's folder and name without extension, the name trimmed of blanks and control characters; empty when
  // the name leaves nothing that can name a folder inside the base's own.
  static QString DossierAnnexes(const QString& ANomFichierBase);
  // The companion folder's "UTILISATEURS"; empty without a companion folder.
  static QString DossierUtilisateurs(const QString& ANomFichierBase);
  static void ExtensionsExclues(QStringList& AListe);
  // Symbolic links are never listed, nor the users folder when it is reached through one.
  static QStringList ListerFichiersAnnexes(const QString& ANomFichierBase, const QStringList& AExtensions,
                                           const std::vector<TNetFichier*>* AFichiers, bool AAvecDossierUtilisateurs,
                                           bool AExclusion);
  static void CopierFichiersAnnexes(const QString& ASource, const QString& ACible, IPtr<IResultat>& AErreur,
                                    bool ACopieDepuisDisque, const QStringList* AAnnexes,
                                    const std::vector<TNetFichier*>* AFichiers);
  static bool AjouterFichiersAZip(const QString& ANomFichierBase, TCompresseurZip* AZip, const QStringList* AAnnexes,
                                  const std::vector<TNetFichier*>* AFichiers);
  static bool AjouterFichiersBaseAZip(const QString& ANomFichierBase, TCompresseurZip* AZip, bool AExclusion,
                                      bool AAvecDossierUtilisateurs, const QStringList& AExtensions);
  void CopierFichiers(const QString& ACible, IPtr<IResultat>& AErreur);
  bool AjouterAZip(TCompresseurZip* AZip, const QStringList& AExtensions, bool AAvecDossierUtilisateurs,
                   bool AExclusion);
  // True when every file of the base was deleted.
  bool SupprimerFichiersBase();
  void EnregistrerUneCopieSous(const QString& ACible, const QStringList& AExtensions, IPtr<IResultat>& AErreur,
                               bool ASupprimerHomonymes, bool AAvecDossierUtilisateurs, bool AExclusion);
  void EnregistrerUneCopieSous(const QString& ACible, bool ASupprimerHomonymes, IPtr<IResultat>& AErreur);
  // Without a target, or with a choice mode other than 0, the name is asked (ChoisirFichierEnregistrerSous).
  void EnregistrerSous(const TypeModesOuverture& AModes, IProgressionNetBase* AProgression, IPtr<IResultat>& AErreur,
                       IGestionnaireResultatVerrouillage* AReceveur, const TypeCibleEnregistrerSous* ACible,
                       bool AAvecDossierUtilisateurs, bool AExclusion, const QStringList& AExtensions,
                       uint32_t AIdentUtilisateur, int32_t AGenreUtilisateur);
  void EnregistrerParametresUtilisateur(const QString& AChemin, IProgressionNetBase* AProgression);
  // The stream's next value holds the user parameters; an empty one gives the defaults.
  void LireInfosUtilisateurDansStream(QIODevice* AFlux, IProgressionNetBase* AProgression, IPtr<IResultat>& AErreur);
  // With AAvecTaille, one stream value of a sized formatter; else the bytes appended as they are.
  void EcrireInfosUtilisateurDansStream(QIODevice* AFlux, bool AAvecTaille, IPtr<IResultat>& AErreur);

  // ---- files ----
  TNetFichier* Fichier(int32_t APosition) const;
  TNetFichier* FichierParExtension(const QString& AExtension) const;
  void NomsFichiers(QStringList& ANoms) const;
  std::vector<TNetFichier*> ListeFichiers() const;
  int32_t NombreFichiersAbsents() const;
  void DeplacerFichierApres(const QString& AExtension, const QString& AExtensionSuivie);
  void GarderPremiersFichiers(int32_t ANombre);
  void AjouterNetDonneeAuFichier(const QString& AExtension, TCustomNetDonnee* ADonnee);
  bool PremierFichierOuvert() const;
  TNetFichier* FichierPrincipal() const { return FFichierPrincipal; }

  // ---- data objects ----
  // The base owns what it registers.
  void EnregistrerNetDonnee(TCustomNetDonnee* ADonnee);
  TCustomNetDonnee* NetDonnee(const QString& ANom) const;
  TNetXi* TableParNom(const QString& ANom) const;
  TNetXi* Table(int32_t APosition) const;
  int32_t NombreTables() const { return int32_t(FTables.size()); }
  void OublierNetDonnees();
  void InitialiserTablesBaseVide();

  // ---- other parts ----
  void SetIdentificateurFichiers(const IPtr<IIdentificateurFichiers>& AIdentificateur);
  const IPtr<IIdentificateurFichiers>& IdentificateurFichiers() const { return FIdentificateurFichiers; }
  void SetVerificateur(TVerificateurBase* AVerificateur);
  IPtr<IVerifiable> GetVerificateur() const;
  void SetProxiesLocaux(TListeProxiesServicesInvocables* AListe);
  void SetProxiesClients(TListeProxiesServicesInvocables* AListe);
  bool SessionModifiee();
  void NomAffichageBase(QString& ATexte) const;

  TMulticastEvent<TEvenementNetBase>& EvenementNetBase();
  // Nil without an application events manager.
  TMulticastEvent<TNotifOpenCloseBaseXi>* EvenementOuvertureBaseXi();

  // ---- fields ----
  TMulticastEventsManager* GestionnaireEvenementsApplication() const { return FGestionnaireEvenementsApplication; }
  TMulticastEventsManager* GestionnaireEvenements() const { return FGestionnaireEvenements.get(); }
  bool TraitementReseauEnCours() const { return FTraitementReseauEnCours; }
  TypeClasseSessionDeTravail ClasseSessionDeTravailBase() const { return FClasseSessionDeTravail; }
  TNetNotifiantReseau* Notifiant() const { return FNotifiant.get(); }
  void SetGestionnaireResultatVerrouillage(const IPtr<IGestionnaireResultatVerrouillage>& AGestionnaire)
  {
    FGestionnaireResultatVerrouillage = AGestionnaire;
  }
  const IPtr<IGestionnaireResultatVerrouillage>& GestionnaireResultatVerrouillage() const
  {
    return FGestionnaireResultatVerrouillage;
  }
  void SetGestionnaireConversion(const IPtr<IGestionnaireConversion>& AGestionnaire)
  {
    FGestionnaireConversion = AGestionnaire;
  }
  void SetObservateurEcritureDirecte(const IPtr<IObservateurEcritureDirecte>& AObservateur)
  {
    FObservateurEcritureDirecte = AObservateur;
  }
  TypeClasseFormatter ClasseFormatter() const { return FClasseFormatter; }
  const QString& IdentifiantBase() const { return FIdentifiantBase; }
  void SetIdentifiantBase(const QString& AIdentifiant) { FIdentifiantBase = AIdentifiant; }
  void SetTraducteurNoms(const IPtr<INetTranslateurNomNetDonnee>& ATraducteur) { FTraducteurNoms = ATraducteur; }
  TDictionnaireConvertisseurs* Convertisseurs() const { return FConvertisseurs.get(); }
  TNetBase* BaseSource() const { return FBaseSource; }
  TBaseXi* BaseXi() const { return FBaseXi; }
  const IPtr<IPersonnalisationNetBase>& Personnalisation() const { return FPersonnalisation; }
  int32_t NumeroBase() const { return FNumeroBase; }
  TypeModeOuvertureFichier ModeOuvertureFichiers() const { return FModeOuverture; }
  const QStringList* FichiersAvantConversion() const { return FFichiersAvantConversion.get(); }
  TListeProxiesServicesInvocables* ProxiesLocaux() const { return FProxiesLocaux.get(); }
  TListeProxiesServicesInvocables* ProxiesClients() const { return FProxiesClients.get(); }
  TListeProxiesServicesInvocables* ProxiesCourants() const { return FProxiesCourants; }
  uint32_t CompteurSimulation() const { return FCompteurSimulation; }
  void SetCompteurSimulation(uint32_t AValeur) { FCompteurSimulation = AValeur; }
  TypeProduitVarnholt GenreProduit() const { return FGenreProduit; }
  const QString& NomFichier() const { return FNomFichier; }
  const QString& NomAffichage() const { return FNomAffichage; }
  void SetNomAffichage(const QString& ANom) { FNomAffichage = ANom; }
  TNetFormatter* FormatterLectureCourant() const { return FFormatterLectureCourant; }

protected:
  void Notifier(TypeEvenementNetBase AEvenement);
  // Mode 2, or mode 1 when the base handles them: the user's parameters are saved, failures ignored.
  void EnregistrerParametresUtilisateurSelonMode(int32_t AMode, int32_t AGenreUtilisateur, uint32_t AIdentUtilisateur,
                                                 IProgressionNetBase* AProgression);
  // A file the base makes gets the events manager, the formatter classes and the base's name.
  void PreparerFichier(TNetFichier* AFichier);
  // The temporary files that an interrupted whole write of the files left beside them.
  void SupprimerTemporairesEcriture();
  // The steps of OuvrirBase after a read that succeeded: conversion, control, events.
  void ConclureOuverture(IGestionnaireResultatVerrouillage* AReceveur, IProgressionNetBase* AProgression,
                         bool& AControle);
  void NotifierBaseXi(TypeOperationOuverture AOperation);

  TMulticastEventsManager* FGestionnaireEvenementsApplication = nullptr;
  std::unique_ptr<TMulticastEventsManager> FGestionnaireEvenements;
  bool FTraitementReseauEnCours = false;
  Possede<TVerificateurBase> FVerificateur;
  IPtr<ISessionDeTravail> FSessionDeTravail;
  TypeClasseSessionDeTravail FClasseSessionDeTravail = nullptr;
  TypeClasseNetFichier FClassePremierFichier = nullptr;
  TNetFichier* FFichierPrincipal = nullptr; // owned through FFichiers
  bool FVerificationHorsTransaction = false;
  bool FEcritureDirecteEtDiffusionActives = false;
  std::unique_ptr<TNetNotifiantReseau> FNotifiant;
  IPtr<IGestionnaireResultatVerrouillage> FGestionnaireResultatVerrouillage;
  IPtr<IGestionnaireConversion> FGestionnaireConversion;
  IPtr<IObservateurEcritureDirecte> FObservateurEcritureDirecte;
  uint32_t FEtats = 0;
  TypeClasseFormatter FClasseFormatter = nullptr;
  QString FIdentifiantBase;
  IPtr<INetTranslateurNomNetDonnee> FTraducteurNoms;
  Possede<TDictionnaireConvertisseurs> FConvertisseurs;
  TNetBase* FBaseSource = nullptr;
  TBaseXi* FBaseXi = nullptr;
  IPtr<IPersonnalisationNetBase> FPersonnalisation;
  IPtr<IIdentificateurFichiers> FIdentificateurFichiers;
  int32_t FNumeroBase = 0;
  TypeModeOuvertureFichier FModeOuverture = TypeModeOuvertureFichier::GOF_Aucun;
  std::unique_ptr<QStringList> FFichiersAvantConversion;
  Possede<TListeProxiesServicesInvocables> FProxiesLocaux;
  Possede<TListeProxiesServicesInvocables> FProxiesClients;
  TListeProxiesServicesInvocables* FProxiesCourants = nullptr;
  uint32_t FCompteurSimulation = 0;
  TypeVersion FVersion;
  TypeVersion FVersionOrigine;
  TypeProduitVarnholt FGenreProduit = TypeProduitVarnholt::PVH_NONASSIGNE;
  QString FNomFichier;
  QString FNomAffichage;
  std::vector<Possede<TNetFichier>> FFichiers;
  std::vector<std::pair<QString, Possede<TCustomNetDonnee>>> FNetDonnees; // registration order
  std::vector<TNetXi*> FTables;
  TNetFormatter* FFormatterLectureCourant = nullptr;
  IPtr<IContexteSerialisation> FContexte;
  // Set by the destructor: files being freed tell nobody.
  bool FDestructionEnCours = false;
  // Set while LireBase walks the files; the files a version change takes out wait in FFichiersEcartes.
  bool FParcoursFichiers = false;
  IPtr<IParametrageCreationBase> FParametrageCreation;
  std::vector<Possede<TNetFichier>> FFichiersEcartes;
};

// The "class" of a network table: its constructor.
struct TClasseNetXi {
  TClasse Classe;
  TNetXi* (*Creer)(TNetBase* netBase, const TypeVersion& version, int32_t nombreNumeros, const QString& nom,
                   TXiClientServeur_* table, TBaseXi* baseXi);
};
template <class T>
TypeClasseNetXi ClasseNetXi()
{
  static const TClasseNetXi c{T::Classe(), [](TNetBase* b, const TypeVersion& v, int32_t n, const QString& nom,
                                              TXiClientServeur_* t, TBaseXi* x) {
                                static_assert(std::is_base_of_v<TNetXi, T>);
                                return static_cast<TNetXi*>(Nouveau<T>(static_cast<TObject*>(b), v, n, nom, t, x));
                              }};
  return &c;
}

} // namespace kol
