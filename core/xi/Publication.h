#pragma once
// Publish/subscribe along event paths (arrays of strings such as "XICS", a table's class name, an operation name and
// an article number), kept in a tree whose nodes are path elements: a notification reaches the subscribers of the
// deepest matching node, then those of each ancestor. Also the base parameter objects (settings blocks of a base),
// which publish their changes and hand them to their persistence.
#include "core/object/Evenements.h"
#include "core/object/Objet.h"
#include "core/serial/DictionnaireParametres.h"
#include <QString>
#include <QStringList>
#include <cstdint>
#include <memory>
#include <vector>

namespace kol {

class TPublisher;
class TParametresBase;

using TypeCheminEvenement = QStringList;
// The publisher, the part of the path below the subscriber's node, and the notifier's argument.
using TypeCallbackNotification = TMethode<void(TPublisher* sender, const TypeCheminEvenement& evenement, void* arg)>;

enum class TypeOperation : uint8_t {
  cNotifGenerique,
  cNotifAvantCreation,
  cNotifApresCreation,
  cNotifAvantModification,
  cNotifApresModification,
  cNotifAvantSuppression,
  cNotifApresSuppression,
};
enum class TypeOperationOuverture : uint8_t {
  cNotifAvantOuverture,
  cNotifApresOuverture,
  cNotifAvantFermeture,
  cNotifApresFermeture,
};
enum class TypeOperationAPIHebdo : uint8_t {
  cNotifAnnulationCours,
  cNotifApresModifSubst,
  cNotifAvantSupprSubst,
  cNotifApresSupprSubst,
};

// The vocabulary of event paths.
class TVHEvent {
public:
  static inline const QString Application = QStringLiteral("APPLICATION");
  static inline const QString Base = QStringLiteral("BASE");
  static inline const QString Xics = QStringLiteral("XICS");
  static inline const QString ParamBase = QStringLiteral("PARAMBASE");
  static inline const QString Api = QStringLiteral("API");
  static inline const QString Hebdo = QStringLiteral("HEBDO");
  static inline const QString Ressource = QStringLiteral("RESSOURCE");

  static QString ToEvent(TypeOperation op);
  static QString ToEvent(TypeOperationOuverture op);
  static QString ToEvent(TypeOperationAPIHebdo op);
  // False when the text names no value of the enumeration.
  static bool FromEvent(const QString& nom, TypeOperation& op);
  static bool FromEvent(const QString& nom, TypeOperationOuverture& op);
  static bool FromEvent(const QString& nom, TypeOperationAPIHebdo& op);
};

// One node of the subscription tree.
class TNoeudEvenement : public TObject {
  KOL_CLASSE(TNoeudEvenement, TObject)
  TNoeudEvenement(const QString& contenu, TNoeudEvenement* parent);

  // Length in the high byte, then the last three characters; only speeds up the search.
  static uint32_t Hacher(const QString& s);

  QString FContenu;
  int32_t FNbDesactivations = 0;
  TNoeudEvenement* FParent = nullptr;
  int32_t FNiveau = 0;
  uint32_t FHashContenu = 0;
  std::vector<std::unique_ptr<TNoeudEvenement>> FSuffixes;
  std::vector<TypeCallbackNotification> FCallbacks;

  TNoeudEvenement* Enfant(const QString& element, uint32_t hash) const;
  bool EstInutile() const { return FParent && FNbDesactivations == 0 && FCallbacks.empty() && FSuffixes.empty(); }
};

class TPublisher : public TObject {
  KOL_CLASSE(TPublisher, TObject)
  TPublisher();
  ~TPublisher() override;

  // False when the callback was already subscribed at that node.
  bool Abonner(const TypeCheminEvenement& chemin, const TypeCallbackNotification& callback);
  bool AbonnerATout(const TypeCallbackNotification& callback);
  // From the node of exactly that path; True when removed.
  bool Desabonner(const TypeCheminEvenement& chemin, const TypeCallbackNotification& callback);
  void AbonnerOuDesabonner(bool abonner, const TypeCheminEvenement& chemin, const TypeCallbackNotification& callback);
  // Every callback of every node; the nodes stay.
  void ViderAbonnes();
  // The deepest matching node first, then its ancestors; a disabled node on the way silences the whole path.
  void Notifier(const TypeCheminEvenement& chemin, void* arg = nullptr);
  // False disables the node of the path (counted), True enables it again.
  void ActivationEvenement(const TypeCheminEvenement& chemin, bool activer);

  const TNoeudEvenement* Racine() const { return FRacine.get(); }

private:
  TNoeudEvenement* Chercher(const TypeCheminEvenement& chemin, bool creer, bool notification) const;
  void Nettoyer(TNoeudEvenement* noeud);

  std::unique_ptr<TNoeudEvenement> FRacine;
};

class TPublisherStd : public TPublisher {
  KOL_CLASSE(TPublisherStd, TPublisher)
  // When True, the notifying operations of this and the derived publishers publish nothing.
  virtual bool NotificationsBloquees() = 0;

  static TypeCheminEvenement EvenementApi(const QString& objetRef, TypeOperation operation, int32_t numero = 0);
  static TypeCheminEvenement EvenementApi(const QStringList& elements);
  void NotifierApi(const QString& objetRef, TypeOperation operation, void* arg, int32_t numero = 0);
  static TypeCheminEvenement EvenementApiHebdo(TypeOperationAPIHebdo operation, int32_t numero);
  static TypeCheminEvenement EvenementApiHebdo(TypeOperationAPIHebdo operation, int32_t numero1, int32_t numero2);
  void NotifierApiHebdo(TypeOperationAPIHebdo operation, void* arg, int32_t numero);
  void NotifierApiHebdo(TypeOperationAPIHebdo operation, void* arg, int32_t numero1, int32_t numero2);

  // Reading a received path.
  static TypeOperation QuelleOperation(const QString& morceau);
  static int32_t QuelArticle(const QString& morceau);
  static int32_t Article(const TypeCheminEvenement& chemin);
  static TypeOperation OpEtArticle(const TypeCheminEvenement& chemin, int32_t& numero);
  static TypeOperation NetXiOpEtArticle(const TypeCheminEvenement& chemin, int32_t& numero, QString& table);
  static TypeOperation OpEtParametre(const TypeCheminEvenement& chemin, QString& nom);

  // Display inhibition disables the node "API" while the counter is above 0.
  void InhiberAffichage();
  void DesinhiberAffichage();
  void BloquerApi() { ++FCompteurBlocageApi; }
  void DebloquerApi()
  {
    if (FCompteurBlocageApi > 0) --FCompteurBlocageApi;
  }
  bool GetBlocageApi() const { return FCompteurBlocageApi > 0; }

private:
  int32_t FCompteurInhibationAffichage = 0;
  int32_t FCompteurBlocageApi = 0;
};

class TPublisherParametresBase : public TPublisherStd {
  KOL_CLASSE(TPublisherParametresBase, TPublisherStd)
  static TypeCheminEvenement CheminParametreBase(const TParametresBase* parametreBase, TypeOperation operation,
                                                 const QString& nomParametre = QString());
  void NotifierParametreBase(const TParametresBase* parametreBase, TypeOperation operation, void* arg,
                             const QString& nomParametre = QString());
  void GestionAbonnementParametreBase(bool abonner, const TParametresBase* parametreBase, TypeOperation operation,
                                      const QString& nomParametre, const TypeCallbackNotification& callback);
};

using TTableauParametres = std::vector<IPtr<ICustomParametre>>;

// The persistence of a settings block (its network form).
struct IPersistanceParametresBase : virtual IInterface {
  KOL_IID("{5B772963-6907-4E2F-8129-D98AE765679A}");
  // Saves what a rollback of the current base transaction needs.
  virtual void AvantModification() = 0;
  // Records one change: a code and typed parameters (count of them used).
  virtual void NotifierModification(int32_t numeroParametre, const TTableauParametres& valeurs, bool option,
                                    int32_t nombre) = 0;
  // True when the change is not to be recorded.
  virtual bool ModificationLocale() = 0;
  virtual int32_t NumeroBase() = 0;
  virtual QString NomFichierBase() = 0;
  virtual bool BaseChargee() = 0;

protected:
  ~IPersistanceParametresBase() = default;
};

// A settings block of a base. The life of a change: gather the changed values as typed parameters named after the
// setting; when there is one, PreparerModification, write the values, EnregistrerModification unless
// SansEnregistrement, then NotifierParametreBase (cNotifApresModification, name).
class TParametresBase : public TObjetInterfacable {
  KOL_CLASSE(TParametresBase, TObjetInterfacable)
  explicit TParametresBase(bool liberationAutomatique = false);

  virtual void InitialiserValeursParDefaut() = 0;
  virtual void AppliquerModification(int32_t code, const TDictionnaireParametres& parametres) = 0;

  void PreparerModification();
  bool SansEnregistrement();
  void EnregistrerModification(int32_t code, const TTableauParametres& parametres, bool option, int32_t dernier);

  static IPtr<ICustomParametre> ParametreBooleen(const QString& nom, bool valeur);
  static IPtr<ICustomParametre> ParametreInteger(const QString& nom, int32_t valeur);
  static IPtr<ICustomParametre> ParametreCardinal(const QString& nom, uint32_t valeur);
  static IPtr<ICustomParametre> ParametreString(const QString& nom, const QString& valeur);
  static IPtr<ICustomParametre> ParametreReal(const QString& nom, double valeur);
  static IPtr<ICustomParametre> ParametreDateTime(const QString& nom, TDateTime valeur);
  static IPtr<ICustomParametre> ParametreInt64(const QString& nom, int64_t valeur);
  static IPtr<ICustomParametre> ParametreDomaine(const QString& nom, const TypeDomaine& valeur);
  // Appends, growing the array by 10 entries at a time.
  static void AjouterParametre(TTableauParametres& tableau, const IPtr<ICustomParametre>& parametre, int32_t& compte);

  const IPtr<IPersistanceParametresBase>& Persistance() const { return FPersistance; }
  void SetPersistance(const IPtr<IPersistanceParametresBase>& persistance) { FPersistance = persistance; }
  TPublisherParametresBase* Publisher() const { return FPublisher; }
  void SetPublisher(TPublisherParametresBase* publisher) { FPublisher = publisher; }

protected:
  // Makes sure the eight typed parameter classes can be read by name; run by the constructor.
  static void RecenserTypesParametres();

private:
  IPtr<IPersistanceParametresBase> FPersistance;
  TPublisherParametresBase* FPublisher = nullptr; // the base's, not owned
};

} // namespace kol
