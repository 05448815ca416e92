#include "app/client/NotifiablesClient.h"
#include "app/client/ControleurActiviteUtilisateur.h"
#include "app/client/FicheNetClient.h"
#include "app/client/KolColon.h"
#include "app/client/Type_AffichageDomaineEvents.h"
#include "core/object/Extensions.h"
#include "core/xi/BaseXi.h"
#include "data/base/BaseXiBri.h"
#include "data/parameters/ParametresAnnee.h"
#include "data/parameters/ParametresConfiguration.h"
#include "data/parameters/ParametresGrille.h"
#include "data/tables/TableBri_Classe.h"
#include "data/tables/TableBri_Eleve.h"
#include "data/tables/TableBri_Etablissement.h"
#include "data/tables/TableBri_Groupe.h"
#include "data/tables/TableBri_Matiere.h"
#include "data/tables/TableBri_Niveau.h"
#include "data/tables/TableBri_Personnel.h"
#include "data/tables/TableBri_Professeur.h"
#include "data/tables/schoollife/TableBri_ObjetDossier.h"
#include "data/tables/schoollife/TableBri_MotifAbsenceEleve.h"
#include "data/tables/schoollife/TableBri_MotifRetard.h"
#include "data/tables/schoollife/TableBri_NaturePunition.h"
#include "data/tables/schoollife/TableBri_NatureSanction.h"
#include "net/base/NetBase.h"
#include <algorithm>
#include <limits>
#include <tuple>
#include <utility>

namespace kol {

// ---- selections and criteria ----

void TSelectionsStatistiquesAbsences::AjouterClasse(uint32_t ANumero)
{
  for (TVue& v : Vues) v.Classes.Ajouter(ANumero);
}

void TSelectionsStatistiquesAbsences::RetirerClasse(uint32_t ANumero)
{
  for (TVue& v : Vues) v.Classes.Retirer(ANumero);
}

void TSelectionsStatistiquesAbsences::ViderClasses()
{
  for (TVue& v : Vues) v.Classes.Vider();
}

void TSelectionsStatistiquesAbsences::AjouterProfesseur(uint32_t ANumero)
{
  for (TVue& v : Vues) v.Professeurs.Ajouter(ANumero);
  ProfesseursParRessource.Ajouter(ANumero);
}

void TSelectionsStatistiquesAbsences::RetirerProfesseur(uint32_t ANumero)
{
  for (TVue& v : Vues) v.Professeurs.Retirer(ANumero);
  ProfesseursParRessource.Retirer(ANumero);
}

void TSelectionsStatistiquesAbsences::AjouterMatiere(uint32_t ANumero)
{
  for (TVue& v : Vues) v.Matieres.Ajouter(ANumero);
  MatieresParRessource.Ajouter(ANumero);
}

void TSelectionsStatistiquesAbsences::AjouterMotifAbsence(uint32_t ANumero)
{
  for (TVue& v : Vues) v.MotifsAbsence.Ajouter(ANumero);
}

void TSelectionsStatistiquesAbsences::RetirerMotifAbsence(uint32_t ANumero)
{
  for (TVue& v : Vues) v.MotifsAbsence.Retirer(ANumero);
}

void TSelectionsStatistiquesAbsences::AjouterMotifRetard(uint32_t ANumero)
{
  for (TVue& v : Vues) v.MotifsRetard.Ajouter(ANumero);
}

void TSelectionsStatistiquesAbsences::RetirerMotifRetard(uint32_t ANumero)
{
  for (TVue& v : Vues) v.MotifsRetard.Retirer(ANumero);
}

TSelectionsStatistiquesAbsences& SelectionsStatistiquesAbsences()
{
  static TSelectionsStatistiquesAbsences selections;
  return selections;
}

TCriteresClient& CriteresClient()
{
  static TCriteresClient criteres;
  return criteres;
}

TCriteresExtractionSanction& CriteresExtractionSanction()
{
  static TCriteresExtractionSanction criteres;
  return criteres;
}

void ActualiserDecideursCriteresSanctions(TBaseXiBri* ABase, TCriteresExtractionSanction& ACriteres)
{
  ACriteres.TabDecideur.Vider();
  ACriteres.TabDecideur.Ajouter(0);
  if (!ABase || !ABase->XiPersonnel) return;
  for (uint32_t n : ABase->XiPersonnel->ListeNumeros())
    if (const TypePersonnel* p = ABase->XiPersonnel->EnregistrementType(n); p && p->AutoriseSanction)
      ACriteres.TabDecideur.Ajouter(n);
}

namespace {

template <class E, class... A>
void Declencher(A&&... AArguments)
{
  if (TMulticastEventsManager* m = MulticastEventsManager()) m->Event<E>()(std::forward<A>(AArguments)...);
}

void Appeler(const std::function<void()>& f)
{
  if (f) f();
}

void Inclure(TXi* ATable, uint32_t ANumero)
{
  if (ANumero != 0 && CriteresClient().InclureDansExtraction) CriteresClient().InclureDansExtraction(ATable, ANumero);
}

bool Est(const TChangementTable& c, std::initializer_list<TypeOperation> operations)
{
  for (TypeOperation o : operations)
    if (c.Operation == o) return true;
  return false;
}

constexpr TypeOperation Creation = TypeOperation::cNotifApresCreation;
constexpr TypeOperation Modification = TypeOperation::cNotifApresModification;
constexpr TypeOperation Suppression = TypeOperation::cNotifApresSuppression;

// The listener whose base the inactivity controller reads; only it may take the reading away.
const TNotifiableKOL_ClientsGraphiques* LecteurDeconnexion = nullptr;

} // namespace

TChangementTable LireChangement(const TypeCheminEvenement& AChemin, TypeOperation AOperation)
{
  TChangementTable c;
  if (AOperation != TypeOperation::cNotifGenerique) {
    c.Operation = AOperation;
    if (!AChemin.isEmpty()) c.Numero = AChemin.front().toUInt();
    return c;
  }
  if (!AChemin.isEmpty()) TVHEvent::FromEvent(AChemin.front(), c.Operation);
  if (AChemin.size() > 1) c.Numero = AChemin.at(1).toUInt();
  return c;
}

// ---- the graphical client's listener ----

TNotifiableKOL_ClientsGraphiques::TNotifiableKOL_ClientsGraphiques(TNetBase* ANetBase, TBaseXiBri* ABaseXiKOL)
    : FNetBase(ANetBase), FBaseXiKOL(ABaseXiKOL)
{}

TNotifiableKOL_ClientsGraphiques::~TNotifiableKOL_ClientsGraphiques()
{
  AAbonner(false);
}

void TNotifiableKOL_ClientsGraphiques::AAbonner(bool AAbonner)
{
  if (AAbonner == FAbonne || !FBaseXiKOL) return;
  FAbonne = AAbonner;
  TPublisherBaseXi* publisher = FBaseXiKOL->Publisher();
  const auto parametre = [&](const TParametresBase* p, const char16_t* nom, THandler h) {
    if (!p) return;
    publisher->AbonnerOuDesabonner(
        AAbonner, TPublisherParametresBase::CheminParametreBase(p, Modification, QString::fromUtf16(nom)),
        TypeCallbackNotification(this, h));
  };
  parametre(FBaseXiKOL->ParametresConfiguration, u"FILIERE",
            &TNotifiableKOL_ClientsGraphiques::OnChangeGestionFilieres);
  parametre(FBaseXiKOL->ParametresGrille, u"JOURSOUVRES", &TNotifiableKOL_ClientsGraphiques::OnChangeJoursOuvres);
  parametre(FBaseXiKOL->ParametresAnnee, u"DATESANNEESCOLAIRE",
            &TNotifiableKOL_ClientsGraphiques::OnChangeDatesAnneeScolaire);
  parametre(FBaseXiKOL->ParametresConfiguration, u"SEMAINESCALENDAIRES",
            &TNotifiableKOL_ClientsGraphiques::OnChangeSemainesCalendaires);
  parametre(FBaseXiKOL->ParametresConfiguration, u"DECONNEXION",
            &TNotifiableKOL_ClientsGraphiques::OnChangeParametresDeconnexionAutomatique);
  using TLecture = TControleurActiviteUtilisateurClient::TypeDeconnexionAutomatique;
  if (AAbonner && FBaseXiKOL->ParametresConfiguration) {
    LecteurDeconnexion = this;
    TControleurActiviteUtilisateurClient::DefinirLectureParametres([p = FBaseXiKOL->ParametresConfiguration] {
      const uint32_t delai = std::min<uint32_t>(p->DelaiDeconnexionAutomatique(), std::numeric_limits<int32_t>::max());
      return TLecture{p->ActivationDeconnexionAutomatique(), int32_t(delai)};
    });
  } else if (!AAbonner && LecteurDeconnexion == this) {
    LecteurDeconnexion = nullptr;
    TControleurActiviteUtilisateurClient::DefinirLectureParametres({});
  }
  using O = TypeOperation;
  const std::tuple<TXi*, THandler, TypeOperation> tables[] = {
      {static_cast<TXi*>(FBaseXiKOL->XiMotifAbsenceEleve), &TNotifiableKOL_ClientsGraphiques::OnChangeMotifAbsenceEleve,
       O::cNotifGenerique},
      {static_cast<TXi*>(FBaseXiKOL->XiProfesseur), &TNotifiableKOL_ClientsGraphiques::OnChangeProfesseur,
       O::cNotifGenerique},
      {static_cast<TXi*>(FBaseXiKOL->XiClasse), &TNotifiableKOL_ClientsGraphiques::OnChangeClasse, O::cNotifGenerique},
      {static_cast<TXi*>(FBaseXiKOL->XiGroupe), &TNotifiableKOL_ClientsGraphiques::OnChangeGroupe, O::cNotifGenerique},
      {static_cast<TXi*>(FBaseXiKOL->XiEleve), &TNotifiableKOL_ClientsGraphiques::OnChangeEleve, O::cNotifGenerique},
      {static_cast<TXi*>(FBaseXiKOL->XiPersonnel), &TNotifiableKOL_ClientsGraphiques::OnChangePersonnel,
       O::cNotifGenerique},
      {static_cast<TXi*>(FBaseXiKOL->XiEtablissement), &TNotifiableKOL_ClientsGraphiques::OnChangeEtablissement,
       O::cNotifGenerique},
      {static_cast<TXi*>(FBaseXiKOL->XiMotifRetard), &TNotifiableKOL_ClientsGraphiques::OnChangeMotifRetard,
       O::cNotifGenerique},
      {static_cast<TXi*>(FBaseXiKOL->XiNaturePunition), &TNotifiableKOL_ClientsGraphiques::OnChangeNaturePunition,
       O::cNotifGenerique},
      {static_cast<TXi*>(FBaseXiKOL->XiNatureSanction), &TNotifiableKOL_ClientsGraphiques::OnChangeNatureSanction,
       O::cNotifGenerique},
      {static_cast<TXi*>(FBaseXiKOL->XiNiveau), &TNotifiableKOL_ClientsGraphiques::OnChangeNiveau, O::cNotifGenerique},
      {static_cast<TXi*>(FBaseXiKOL->XiObjetDossier), &TNotifiableKOL_ClientsGraphiques::OnChangeObjetDossier,
       O::cNotifGenerique},
      {static_cast<TXi*>(FBaseXiKOL->XiMatiere), &TNotifiableKOL_ClientsGraphiques::OnChangeMatiere,
       O::cNotifApresCreation},
  };
  for (const auto& [table, handler, operation] : tables) {
    if (!table) continue;
    const TypeCallbackNotification rappel(this, handler);
    if (AAbonner)
      publisher->AbonnerTable(table, operation, 0, rappel);
    else
      publisher->DesabonnerTable(table, operation, 0, rappel);
  }
}

void TNotifiableKOL_ClientsGraphiques::OnChangeParametresDeconnexionAutomatique(TPublisher*, const TypeCheminEvenement&,
                                                                                void*)
{
  if (TControleurActiviteUtilisateur* controleur = TControleurActiviteUtilisateur::Courant()) controleur->Demarrer();
}

TChangementTable TNotifiableKOL_ClientsGraphiques::Changement(const TypeCheminEvenement& AChemin)
{
  TChangementTable c = LireChangement(AChemin);
  if (c.Operation == TypeOperation::cNotifAvantSuppression) FSupprime = c.Numero;
  if (c.Operation == Suppression && c.Numero == 0) c.Numero = std::exchange(FSupprime, 0u);
  return c;
}

void TNotifiableKOL_ClientsGraphiques::OnChangeGestionFilieres(TPublisher*, const TypeCheminEvenement&, void* AValeur)
{
  if (!AValeur) return;
  const bool gestion = *static_cast<const uint8_t*>(AValeur) != 0;
  ModifierAttributsColonne(TypeEnumereListe::ListeImpressionClasse, QStringLiteral("ColClasseFiliere"), gestion,
                           {TypeAttributColonne::ColAutorise, TypeAttributColonne::ColVisible});
}

void TNotifiableKOL_ClientsGraphiques::OnChangeJoursOuvres(TPublisher*, const TypeCheminEvenement&, void*)
{
  Appeler(CriteresClient().ReinitialiserJoursAppelsNonFaits);
  Appeler(CriteresClient().RecalculerDomaines);
  Declencher<TJoursFeriesMettreAJourObjetDomaineEvent>();
}

void TNotifiableKOL_ClientsGraphiques::OnChangeDatesAnneeScolaire(TPublisher*, const TypeCheminEvenement&, void*)
{
  if (FBaseXiKOL->ParametresAnnee)
    Declencher<TReinitialiserDatesObjetDomaineEvent>(FBaseXiKOL->ParametresAnnee->DomaineAnnee());
  Appeler(CriteresClient().RecalculerPeriodes);
  Appeler(CriteresClient().RecalculerDomaines);
  Declencher<TJoursFeriesMettreAJourObjetDomaineEvent>();
}

void TNotifiableKOL_ClientsGraphiques::OnChangeSemainesCalendaires(TPublisher*, const TypeCheminEvenement&, void*)
{
  Declencher<TSemainesCalendairesMettreAJourObjetDomaineEvent>();
}

void TNotifiableKOL_ClientsGraphiques::OnChangeMotifAbsenceEleve(TPublisher*, const TypeCheminEvenement& AChemin, void*)
{
  const TChangementTable c = Changement(AChemin);
  if (c.Numero == 0) return;
  if (Est(c, {Creation, Modification}))
    SelectionsStatistiquesAbsences().AjouterMotifAbsence(c.Numero);
  else if (c.Operation == Suppression)
    SelectionsStatistiquesAbsences().RetirerMotifAbsence(c.Numero);
}

void TNotifiableKOL_ClientsGraphiques::OnChangeMotifRetard(TPublisher*, const TypeCheminEvenement& AChemin, void*)
{
  const TChangementTable c = Changement(AChemin);
  if (c.Numero == 0) return;
  if (c.Operation == Creation)
    SelectionsStatistiquesAbsences().AjouterMotifRetard(c.Numero);
  else if (c.Operation == Suppression)
    SelectionsStatistiquesAbsences().RetirerMotifRetard(c.Numero);
}

void TNotifiableKOL_ClientsGraphiques::OnChangeNaturePunition(TPublisher*, const TypeCheminEvenement& AChemin, void*)
{
  if (Est(Changement(AChemin), {Creation, Suppression})) Appeler(CriteresClient().ReinitialiserCriteresPunitions);
}

void TNotifiableKOL_ClientsGraphiques::OnChangeNatureSanction(TPublisher*, const TypeCheminEvenement& AChemin, void*)
{
  if (Est(Changement(AChemin), {Creation, Suppression})) Appeler(CriteresClient().RecalculerCriteresSanctions);
}

void TNotifiableKOL_ClientsGraphiques::OnChangeObjetDossier(TPublisher*, const TypeCheminEvenement& AChemin, void*)
{
  if (!Est(Changement(AChemin), {Creation, Suppression})) return;
  Appeler(CriteresClient().ReinitialiserCriteresPunitions);
  Appeler(CriteresClient().RecalculerCriteresSanctions);
}

void TNotifiableKOL_ClientsGraphiques::OnChangeProfesseur(TPublisher*, const TypeCheminEvenement& AChemin, void*)
{
  const TChangementTable c = Changement(AChemin);
  if (c.Operation == Creation) {
    Appeler(CriteresClient().ReinitialiserCriteresPunitions);
    if (c.Numero) SelectionsStatistiquesAbsences().AjouterProfesseur(c.Numero);
    Inclure(static_cast<TXi*>(FBaseXiKOL->XiProfesseur), c.Numero);
  } else if (c.Operation == Suppression) {
    if (c.Numero) SelectionsStatistiquesAbsences().RetirerProfesseur(c.Numero);
    Appeler(CriteresClient().ReinitialiserCriteresPunitions);
  }
}

void TNotifiableKOL_ClientsGraphiques::OnChangeClasse(TPublisher*, const TypeCheminEvenement& AChemin, void*)
{
  const TChangementTable c = Changement(AChemin);
  if (!Est(c, {Creation, Modification, Suppression})) return;
  if (c.Operation == Creation) Inclure(static_cast<TXi*>(FBaseXiKOL->XiClasse), c.Numero);
  if (c.Numero == 0) return;
  if (c.Operation == Suppression)
    SelectionsStatistiquesAbsences().RetirerClasse(c.Numero);
  else
    SelectionsStatistiquesAbsences().AjouterClasse(c.Numero);
  const bool classeVide = FBaseXiKOL->XiClasse && c.Numero == FBaseXiKOL->XiClasse->ClasseVide();
  if (c.Operation == Creation && classeVide) return;
  Appeler(CriteresClient().ReinitialiserCriteresClasses);
  Appeler(CriteresClient().ReinitialiserCriteresCourriersEleves);
}

void TNotifiableKOL_ClientsGraphiques::OnChangeGroupe(TPublisher*, const TypeCheminEvenement& AChemin, void*)
{
  const TChangementTable c = Changement(AChemin);
  if (c.Operation == Creation) {
    if (FBaseXiKOL->XiGroupe && c.Numero == FBaseXiKOL->XiGroupe->GroupeVide()) return;
    Inclure(static_cast<TXi*>(FBaseXiKOL->XiGroupe), c.Numero);
    Appeler(CriteresClient().ReinitialiserCriteresClasses);
    Appeler(CriteresClient().ReinitialiserCriteresCourriersEleves);
  } else if (c.Operation == Suppression) {
    Appeler(CriteresClient().ReinitialiserCriteresClasses);
  }
}

void TNotifiableKOL_ClientsGraphiques::OnChangeEleve(TPublisher*, const TypeCheminEvenement& AChemin, void*)
{
  const TChangementTable c = Changement(AChemin);
  if (c.Operation == Creation) Inclure(static_cast<TXi*>(FBaseXiKOL->XiEleve), c.Numero);
}

void TNotifiableKOL_ClientsGraphiques::OnChangePersonnel(TPublisher*, const TypeCheminEvenement& AChemin, void*)
{
  const TChangementTable c = Changement(AChemin);
  if (!Est(c, {Creation, Modification})) return;
  Appeler(CriteresClient().ReinitialiserCriteresPunitions);
  ActualiserDecideursCriteresSanctions(FBaseXiKOL, CriteresExtractionSanction());
  Inclure(static_cast<TXi*>(FBaseXiKOL->XiPersonnel), c.Numero);
}

void TNotifiableKOL_ClientsGraphiques::OnChangeEtablissement(TPublisher*, const TypeCheminEvenement& AChemin, void*)
{
  if (Est(Changement(AChemin), {Creation, Modification})) Appeler(CriteresClient().ReinitialiserCriteresClasses);
}

void TNotifiableKOL_ClientsGraphiques::OnChangeNiveau(TPublisher*, const TypeCheminEvenement& AChemin, void*)
{
  const TChangementTable c = Changement(AChemin);
  if (c.Operation == Creation && c.Numero == 0) return;
  Appeler(CriteresClient().ReinitialiserCriteresClasses);
  Appeler(CriteresClient().ReinitialiserCriteresCourriersEleves);
}

void TNotifiableKOL_ClientsGraphiques::OnChangeMatiere(TPublisher*, const TypeCheminEvenement& AChemin, void*)
{
  const TChangementTable c = LireChangement(AChemin, Creation);
  if (c.Numero != 0) SelectionsStatistiquesAbsences().AjouterMatiere(c.Numero);
}

// ---- the heavy client's listener ----

TNotifiableKOL_ClientLourd::TNotifiableKOL_ClientLourd(TNetBase* ANetBase) : FNetBase(ANetBase) {}

TNotifiableKOL_ClientLourd::~TNotifiableKOL_ClientLourd()
{
  AAbonner(false);
}

const QStringList& TNotifiableKOL_ClientLourd::TablesSuivies()
{
  static const QStringList noms{QStringLiteral("SERVICE"), QStringLiteral("CLASSE"), QStringLiteral("GROUPE")};
  return noms;
}

void TNotifiableKOL_ClientLourd::AAbonner(bool AAbonner)
{
  if (AAbonner == Abonne() || !FNetBase) return;
  TBaseXi* base = AAbonner ? FNetBase->BaseXi() : std::exchange(FBaseXi, nullptr);
  if (!base) return;
  if (AAbonner) FBaseXi = base;
  TPublisherBaseXi* publisher = base->Publisher();
  if (auto* bri = dynamic_cast<TBaseXiBri*>(base); bri && bri->ParametresConfiguration)
    publisher->AbonnerOuDesabonner(
        AAbonner,
        TPublisherParametresBase::CheminParametreBase(bri->ParametresConfiguration, Modification,
                                                      QStringLiteral("DECONNEXION")),
        TypeCallbackNotification(this, &TNotifiableKOL_ClientLourd::OnChangeParametresDeconnexionAutomatique));
  const TypeCallbackNotification rappel(this,
                                        &TNotifiableKOL_ClientLourd::MAJVisibiliteClasseGroupeServiceSelonOptions);
  for (const QString& nom : TablesSuivies()) {
    TNetXi* table = FNetBase->TableParNom(nom);
    if (!table || !table->Table()) continue;
    if (AAbonner)
      publisher->AbonnerTable(table->Table(), TypeOperation::cNotifGenerique, 0, rappel);
    else
      publisher->DesabonnerTable(table->Table(), TypeOperation::cNotifGenerique, 0, rappel);
  }
}

void TNotifiableKOL_ClientLourd::RecalculerVisibilite()
{
  IPtr<IGestionClient> gestion = GetExtensionDe<IGestionClient>();
  if (auto* fiche = dynamic_cast<TFicheNetClient*>(gestion.get())) fiche->MettreAJourVisibiliteSelonUtilisateur(false);
}

void TNotifiableKOL_ClientLourd::MAJVisibiliteClasseGroupeServiceSelonOptions(TPublisher*,
                                                                              const TypeCheminEvenement& AChemin, void*)
{
  if (Est(LireChangement(AChemin), {Creation, Modification, Suppression})) RecalculerVisibilite();
}

void TNotifiableKOL_ClientLourd::OnChangeParametresDeconnexionAutomatique(TPublisher*, const TypeCheminEvenement&,
                                                                          void*)
{
  if (TControleurActiviteUtilisateur* controleur = TControleurActiviteUtilisateur::Courant()) controleur->Demarrer();
}

void ReinitialiserCriteresExtraction()
{
  const TCriteresClient& c = CriteresClient();
  Appeler(c.ReinitialiserCriteresClasses);
  Appeler(c.ReinitialiserCriteresCourriersEleves);
  Appeler(c.ReinitialiserCriteresPunitions);
  Appeler(c.RecalculerCriteresSanctions);
  Appeler(c.ReinitialiserJoursAppelsNonFaits);
}

void TNotifiableKOL_ClientLourd::InitialiserCriteresExtraction()
{
  RecalculerVisibilite();
  ReinitialiserCriteresExtraction();
}

// ---- the loaded-base watch ----

TSuiviChargementBase::TSuiviChargementBase(TNetBase* ANetBase, std::unique_ptr<INotifiableBase> ANotifiable)
    : FNetBase(ANetBase), FNotifiable(std::move(ANotifiable))
{
  if (!FNetBase) return;
  FNetBase->EvenementNetBase().Add(TEvenementNetBase(this, &TSuiviChargementBase::SurEvenementNetBase));
  if (FNetBase->EstChargee()) FNotifiable->AAbonner(true);
}

TSuiviChargementBase::~TSuiviChargementBase()
{
  if (FNotifiable) FNotifiable->AAbonner(false);
  if (FNetBase)
    FNetBase->EvenementNetBase().Remove(TEvenementNetBase(this, &TSuiviChargementBase::SurEvenementNetBase));
}

void TSuiviChargementBase::SurEvenementNetBase(TNetBase* ANetBase, TypeEvenementNetBase AEvenement)
{
  if (ANetBase != FNetBase) return;
  if (AEvenement == TypeEvenementNetBase::evt_ChargementBaseChange) {
    FNotifiable->AAbonner(FNetBase->EstChargee());
  } else if (AEvenement == TypeEvenementNetBase::evt_DestructionBase) {
    // The base goes before the watch: nothing of it may be touched after this.
    FNotifiable->AAbonner(false);
    FNetBase->EvenementNetBase().Remove(TEvenementNetBase(this, &TSuiviChargementBase::SurEvenementNetBase));
    FNetBase = nullptr;
  }
}

} // namespace kol
