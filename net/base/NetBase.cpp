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
#include "net/base/NetBaseOutils.h"
#include "core/serial/ProxyServiceInvocable.h"
#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <algorithm>

namespace kol {

using netbase::Trois;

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
KOL_RS(NetBase_RS_FinDeFichierCoupee, u"Fin de fichier coupée");
KOL_RS(NetBase_RS_OctetsCoupesConserves_S_D_D_S,
       u"Fichier %s : %d octets coupés à partir de la position %d, conservés dans %s");
KOL_RS(NetBase_RS_OctetsCoupesNonConserves_S_S, u"Les octets coupés du fichier %s ne peuvent être conservés : %s");

namespace {

// The table's reference to its persistence would keep a network table alive past its base.
void LibererNetDonnee(Possede<TCustomNetDonnee>& ADonnee)
{
  if (auto* t = dynamic_cast<TNetXi*>(ADonnee.get());
      t && t->Table() && t->Table()->GetPersistance().get() == static_cast<IPersistanceXi*>(t))
    t->Table()->SetPersistance(IPtr<IPersistanceXi>());
  ADonnee.reset();
}

} // namespace

// ---- default customisation ----

void TCustomInstanciateurBase::BaseLueDepuisFlux(TNetBase* ANetBase)
{
  if (ANetBase && ANetBase->NumeroBase() == 0) FBaseCourante = ANetBase;
}

void TCustomInstanciateurBase::BaseLiberee(TNetBase* ANetBase)
{
  if (FBaseCourante == ANetBase) FBaseCourante = nullptr;
}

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
  FFichiers.emplace_back(FClassePremierFichier->Creer(this, FClasseFormatter, QString()));
  FFichierPrincipal = FFichiers.back().get();
  PreparerFichier(FFichierPrincipal);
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

bool TNetBase::EstChargee()
{
  return Etat(cEtatNetBaseChargee);
}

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

void TNetBase::AvantLecture(IPtr<IResultat>& AErreur)
{
  AErreur.reset();
}

void TNetBase::ApresLecture(IProgressionNetBase*, IPtr<IResultat>& AErreur)
{
  AErreur.reset();
}

void TNetBase::ApresEnregistrerSous(const QString&, IProgressionNetBase*) {}

void TNetBase::InstancierDonnees()
{
  InstancierParametres();
}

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

bool TNetBase::GereParametresUtilisateur(bool)
{
  return false;
}

bool TNetBase::ParametresUtilisateurParDefautAutorises()
{
  return true;
}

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

bool TNetBase::ChoisirFichierEnregistrerSous(const QString&, QString&, bool&)
{
  return false;
}

void TNetBase::MemoriserBaseRecente()
{
  if (!FNomFichier.isEmpty()) MemoriserBase(FNomFichier);
}

void TNetBase::AvantConversion(const QStringList&) {}

void TNetBase::CreerNotifiant(int32_t aSeuil, int32_t aNbNotifications, uint32_t aAutorisationsSpeciales)
{
  FNotifiant = std::make_unique<TNetNotifiantReseau>(aSeuil, aAutorisationsSpeciales, aNbNotifications);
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

void TNetBase::ParametresUtilisateurParDefaut(IPtr<IResultat>& AErreur)
{
  AErreur.reset();
}

void TNetBase::LireParametresUtilisateur(TNetFichier*, IProgressionNetBase*, IPtr<IResultat>& AErreur)
{
  AErreur.reset();
}

void TNetBase::EcrireParametresUtilisateur(TNetFichier*, IPtr<IResultat>& AErreur)
{
  AErreur.reset();
}

void TNetBase::ApresParametresUtilisateur(IPtr<IResultat>& AErreur)
{
  AErreur.reset();
}

bool TNetBase::EstEnSimulation()
{
  return FNumeroBase != 0;
}

bool TNetBase::EnTransaction()
{
  return false;
}

void TNetBase::DebuterTraitementReseau()
{
  if (FTraitementReseauEnCours) return;
  FTraitementReseauEnCours = true;
  if (FNotifiant) FNotifiant->CommencerTraitementReseau();
}

void TNetBase::RafraichirProxies()
{
  FProxiesCourants = FProxiesClients ? FProxiesClients.get() : FProxiesLocaux.get();
  if (FBaseXi && !Etat(cEtatNetBaseCopie))
    TSetupBaseXi::FixerServices(FBaseXi, FCompteurSimulation > 0 ? FProxiesLocaux.get() : FProxiesCourants);
}

Possede<TNetBase> TNetBase::NouvelleBase(int32_t ANumeroBase, TypeClasseSessionDeTravail AClasseSessionDeTravail,
                                         TypeClasseNetFichier AClassePremierFichier,
                                         TMulticastEventsManager* AGestionnaireEvenementsApplication,
                                         const IPtr<IPersonnalisationNetBase>& APersonnalisation,
                                         TypeClasseFormatter AClasseFormatter, uint32_t AEtats, TBaseXi* ABaseXi)
{
  return Possede<TNetBase>(Nouveau<TNetBase>(ANumeroBase, AClasseSessionDeTravail, AClassePremierFichier,
                                             AGestionnaireEvenementsApplication, APersonnalisation, AClasseFormatter,
                                             AEtats, ABaseXi));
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
  if (!FContexte) FContexte = NouvelleInterface<IContexteSerialisation, TContexteSerialisationNetBase>(this);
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
  if (Trois(FVersion) < Trois(VersionProgramme()))
    ActiverEtat(cEtatNetBaseConversionDue);
  else
    DesactiverEtat(cEtatNetBaseConversionDue);
}

void TNetBase::ActiverEtat(int32_t AEtat)
{
  if (AEtat < 0 || AEtat > 31 || Etat(AEtat)) return;
  for (TNetXi* t : std::vector<TNetXi*>(FTables))
    if (auto n = Supports<INotificationEtatNetBase>(static_cast<INetEnvoiPartiel*>(t))) n->AvantActivationEtat(AEtat);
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

Possede<TNetBase> TNetBase::CreerCopie()
{
  Possede<TNetBase> copie =
      NouvelleBase(FNumeroBase, nullptr, FClassePremierFichier, FGestionnaireEvenementsApplication, {},
                   FClasseFormatter, 1u << cEtatNetBaseCopie, FBaseXi);
  IdentifiantPourCopie(copie->FIdentifiantBase);
  copie->FGestionnaireResultatVerrouillage = FGestionnaireResultatVerrouillage;
  copie->SetIdentificateurFichiers(FIdentificateurFichiers);
  copie->SetBaseSource(this);
  return copie;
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

void TNetBase::NouvelIdentifiant()
{
  FIdentifiantBase = TVHFactoryGUID::CreateGUID();
}

void TNetBase::IdentifiantPourCopie(QString& ATexte)
{
  if (Etat(cEtatNetBaseSansIdentifiantCopie))
    ATexte.clear();
  else
    ATexte = FIdentifiantBase;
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
      TSingletonVerifiables::GetService()->Enlever(static_cast<IVerifiable*>(FVerificateur.get()));
    FVerificateur.reset();
  }
  FVerificateur.reset(AVerificateur);
  if (FVerificateur) TSingletonVerifiables::GetService()->Ajouter(static_cast<IVerifiable*>(FVerificateur.get()));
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

bool TNetBase::SessionModifiee()
{
  return FSessionDeTravail && FSessionDeTravail->Demarree();
}

void TNetBase::NomAffichageBase(QString& ATexte) const
{
  if (!FNomAffichage.isEmpty()) {
    ATexte = FNomAffichage;
    return;
  }
  ATexte = QFileInfo(QString(FNomFichier).replace(QLatin1Char('\\'), QLatin1Char('/'))).fileName();
}

} // namespace kol
