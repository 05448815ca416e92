#pragma once
// What the screens keep outside the base and must follow when it changes: the selections of the absence and
// lateness statistics views, and the criteria of the lists and printouts. The graphical client's listener subscribes
// to the school base's publisher while the base is loaded; the loaded-base watch subscribes it then, and
// unsubscribes it when the base is unloaded or goes.
#include "core/object/Objet.h"
#include "core/values/EnsembleCardinal.h"
#include "core/xi/Publication.h"
#include <QStringList>
#include <array>
#include <functional>
#include <vector>

namespace kol {

class TNetBase;
class TBaseXi;
class TBaseXiBri;
class TXi;
enum class TypeEvenementNetBase : uint8_t;

// The selections of the three absence and lateness statistics views, and of the per-resource statistics.
struct TSelectionsStatistiquesAbsences {
  struct TVue {
    TypeEnsembleCardinal Classes, MotifsAbsence, MotifsRetard, Professeurs, Matieres;
  };
  std::array<TVue, 3> Vues;
  TypeEnsembleCardinal ProfesseursParRessource, MatieresParRessource;

  void AjouterClasse(uint32_t ANumero);
  void RetirerClasse(uint32_t ANumero);
  void ViderClasses();
  void AjouterProfesseur(uint32_t ANumero);
  void RetirerProfesseur(uint32_t ANumero);
  void AjouterMatiere(uint32_t ANumero);
  void AjouterMotifAbsence(uint32_t ANumero);
  void RetirerMotifAbsence(uint32_t ANumero);
  void AjouterMotifRetard(uint32_t ANumero);
  void RetirerMotifRetard(uint32_t ANumero);
};

// The process's selections (the views keep theirs for the program's life).
TSelectionsStatistiquesAbsences& SelectionsStatistiquesAbsences();

// What the lists and printouts do when the base changes; an empty one is not called.
struct TCriteresClient {
  std::function<void()> ReinitialiserCriteresClasses;
  std::function<void()> ReinitialiserCriteresCourriersEleves;
  std::function<void()> ReinitialiserCriteresPunitions;
  std::function<void()> RecalculerCriteresSanctions;
  std::function<void()> ReinitialiserJoursAppelsNonFaits;
  std::function<void()> RecalculerDomaines;
  std::function<void()> RecalculerPeriodes;
  // The article just made by this user or received joins the current extraction (table, article).
  std::function<void(TXi* ATable, uint32_t ANumero)> InclureDansExtraction;
};

// The process's criteria.
TCriteresClient& CriteresClient();
// Every criterion of the lists starts again, in order: classes, pupils' letters, punishments, sanctions, calls not
// made.
void ReinitialiserCriteresExtraction();

// Who may have decided the sanctions the lists show: 0 stands for no decider.
struct TCriteresExtractionSanction {
  TypeEnsembleCardinal TabDecideur;
};
TCriteresExtractionSanction& CriteresExtractionSanction();
// No decider, then every staff member allowed to give sanctions; only the first without a staff table.
void ActualiserDecideursCriteresSanctions(TBaseXiBri* ABase, TCriteresExtractionSanction& ACriteres);

// A change of a table as its subscribers read it: the operation, and the article (0 when none).
struct TChangementTable {
  TypeOperation Operation = TypeOperation::cNotifGenerique;
  uint32_t Numero = 0;
};
// The operation and number from the part of the path below a table's node. Below an operation's node (a
// subscription to one operation) only the number is left: the operation is then AOperation.
TChangementTable LireChangement(const TypeCheminEvenement& AChemin,
                                TypeOperation AOperation = TypeOperation::cNotifGenerique);

// Something subscribed to a base's publisher while the base is loaded.
struct INotifiableBase {
  virtual ~INotifiableBase() = default;
  virtual void AAbonner(bool AAbonner) = 0;
};

class TNotifiableKOL_ClientsGraphiques : public INotifiableBase {
public:
  TNotifiableKOL_ClientsGraphiques(TNetBase* ANetBase, TBaseXiBri* ABaseXiKOL);
  ~TNotifiableKOL_ClientsGraphiques() override;
  TNotifiableKOL_ClientsGraphiques(const TNotifiableKOL_ClientsGraphiques&) = delete;
  TNotifiableKOL_ClientsGraphiques& operator=(const TNotifiableKOL_ClientsGraphiques&) = delete;

  // Subscribes (true) or unsubscribes (false) every handler; twice the same way does it once. While subscribed, the
  // inactivity controller reads the automatic-disconnection settings of this base.
  void AAbonner(bool AAbonner) override;
  bool Abonne() const { return FAbonne; }

  // The parameter's value comes as the notification's argument.
  void OnChangeGestionFilieres(TPublisher*, const TypeCheminEvenement&, void* AValeur);
  void OnChangeJoursOuvres(TPublisher*, const TypeCheminEvenement&, void*);
  void OnChangeDatesAnneeScolaire(TPublisher*, const TypeCheminEvenement&, void*);
  void OnChangeSemainesCalendaires(TPublisher*, const TypeCheminEvenement&, void*);
  void OnChangeMotifAbsenceEleve(TPublisher*, const TypeCheminEvenement& AChemin, void*);
  void OnChangeProfesseur(TPublisher*, const TypeCheminEvenement& AChemin, void*);
  void OnChangeClasse(TPublisher*, const TypeCheminEvenement& AChemin, void*);
  void OnChangeGroupe(TPublisher*, const TypeCheminEvenement& AChemin, void*);
  void OnChangeEleve(TPublisher*, const TypeCheminEvenement& AChemin, void*);
  void OnChangePersonnel(TPublisher*, const TypeCheminEvenement& AChemin, void*);
  void OnChangeEtablissement(TPublisher*, const TypeCheminEvenement& AChemin, void*);
  void OnChangeMotifRetard(TPublisher*, const TypeCheminEvenement& AChemin, void*);
  void OnChangeNaturePunition(TPublisher*, const TypeCheminEvenement& AChemin, void*);
  void OnChangeNatureSanction(TPublisher*, const TypeCheminEvenement& AChemin, void*);
  void OnChangeNiveau(TPublisher*, const TypeCheminEvenement& AChemin, void*);
  void OnChangeObjetDossier(TPublisher*, const TypeCheminEvenement& AChemin, void*);
  // Subscribed to creations only.
  void OnChangeMatiere(TPublisher*, const TypeCheminEvenement& AChemin, void*);
  // The inactivity watch starts again on the base's new settings.
  void OnChangeParametresDeconnexionAutomatique(TPublisher*, const TypeCheminEvenement&, void*);

private:
  using THandler = void (TNotifiableKOL_ClientsGraphiques::*)(TPublisher*, const TypeCheminEvenement&, void*);
  // A deletion is told after the fact without its article: the one announced just before is taken.
  TChangementTable Changement(const TypeCheminEvenement& AChemin);

  TNetBase* FNetBase;
  TBaseXiBri* FBaseXiKOL;
  bool FAbonne = false;
  uint32_t FSupprime = 0;
};

// The heavy client's listener of a published base: the automatic-disconnection settings restart the inactivity
// watch, and a change of the teaching services, classes or groups recomputes what the connected person sees of them.
class TNotifiableKOL_ClientLourd : public INotifiableBase {
public:
  explicit TNotifiableKOL_ClientLourd(TNetBase* ANetBase);
  ~TNotifiableKOL_ClientLourd() override;
  TNotifiableKOL_ClientLourd(const TNotifiableKOL_ClientLourd&) = delete;
  TNotifiableKOL_ClientLourd& operator=(const TNotifiableKOL_ClientLourd&) = delete;

  // The net tables "SERVICE", "CLASSE" and "GROUPE" are looked up by name in the net base; one it has not is
  // skipped, either way. Twice the same way does it once.
  void AAbonner(bool AAbonner) override;
  bool Abonne() const { return FBaseXi != nullptr; }

  // Creations, modifications and deletions only.
  void MAJVisibiliteClasseGroupeServiceSelonOptions(TPublisher*, const TypeCheminEvenement& AChemin, void*);
  void OnChangeParametresDeconnexionAutomatique(TPublisher*, const TypeCheminEvenement&, void*);
  // A base has been read: a teacher or a staff member sees what their options give, then every criterion of the
  // lists starts again.
  void InitialiserCriteresExtraction();

  // The names of the net tables followed.
  static const QStringList& TablesSuivies();

private:
  void RecalculerVisibilite();

  TNetBase* FNetBase;
  // The school base subscribed to, so that unsubscribing leaves the same publisher.
  TBaseXi* FBaseXi = nullptr;
};

// Subscribes a listener to a net base's publisher while the base is loaded: at once when it is, then at each change
// of its loading; unsubscribed when unloaded, when the watch goes or when the base goes first. A local base gets none.
class TSuiviChargementBase {
public:
  TSuiviChargementBase(TNetBase* ANetBase, std::unique_ptr<INotifiableBase> ANotifiable);
  ~TSuiviChargementBase();
  TSuiviChargementBase(const TSuiviChargementBase&) = delete;
  TSuiviChargementBase& operator=(const TSuiviChargementBase&) = delete;
  INotifiableBase* Notifiable() const { return FNotifiable.get(); }

private:
  void SurEvenementNetBase(TNetBase* ANetBase, TypeEvenementNetBase AEvenement);

  TNetBase* FNetBase;
  std::unique_ptr<INotifiableBase> FNotifiable;
};

} // namespace kol
