#pragma once
// Consistency checks of an in-memory base. A base checker owns one table checker per table; a table checker first
// checks that every reference of every article leads to a live article (repairing through the correctors declared
// per reference field), then runs the article and table checks its descendants declare. Whatever is found comes back
// as plain-text reports carried by errors.
#include "core/serial/Description.h"
#include "core/object/Evenements.h"
#include "core/object/Traceur.h"
#include "core/serial/Resultat.h"
#include "core/object/Ressources.h"
#include <QScopeGuard>
#include <QString>
#include <cstdint>
#include <map>
#include <memory>
#include <vector>

namespace kol {

class TBaseXi;
class TXiClientServeur_;
class TInfoChamp;

KOL_RS_DECLARER(Verificateur_RS_SuppressionEffectuee);
KOL_RS_DECLARER(Verificateur_RS_SuppressionImpossible);
KOL_RS_DECLARER(Verificateur_RS_ModificationEffectuee);
KOL_RS_DECLARER(Verificateur_RS_ModificationImpossible);
KOL_RS_DECLARER(Verificateur_RS_ModificationNumeroInvalide);

KOL_ENUMERATION(TypeOptionVerification, uint8_t,
                (OV_AvecCorrection)(OV_ArretSurErreur)(OV_AvecMessage)(OV_InvocationManuelle))
using TypeOptionsVerification = TEnsemble<TypeOptionVerification>;

struct TChaineVerification {
  // "Inconnu" for a value out of the enumeration.
  static QString StrOptionVerification(TypeOptionVerification AOption);
  // "[a,b]"; a run of two or more consecutive members is written "first..last".
  static QString StrOptionsVerification(const TypeOptionsVerification& AOptions);
};

struct IOptionsVerification : virtual IInterface {
  KOL_IID("{F2597D3B-62EE-4B6B-A481-24EB2443BD5C}");
  virtual TypeOptionsVerification Options() = 0;
  virtual bool ArretDemande() = 0;
  virtual IOptionsVerification* SetArret(bool AValeur) = 0;

protected:
  ~IOptionsVerification() = default;
};

class TImplOptionsVerification : public TObjetInterfacable, public virtual IOptionsVerification {
  KOL_CLASSE(TImplOptionsVerification, TObjetInterfacable)
  KOL_INTERFACES(TObjetInterfacable, IOptionsVerification)
  explicit TImplOptionsVerification(const TypeOptionsVerification& AOptions)
      : TObjetInterfacable(true), FOptions(AOptions)
  {}
  static IPtr<IOptionsVerification> Creer(const TypeOptionsVerification& AOptions);

  TypeOptionsVerification Options() override { return FOptions; }
  bool ArretDemande() override { return FArret; }
  IOptionsVerification* SetArret(bool AValeur) override
  {
    FArret = AValeur;
    return this;
  }

private:
  TypeOptionsVerification FOptions;
  bool FArret = false;
};

// The options of the checks of one table, with what the checks tell the loop.
class TOptionsVerificationArticle : public TImplOptionsVerification {
  KOL_CLASSE(TOptionsVerificationArticle, TImplOptionsVerification)
  using TImplOptionsVerification::TImplOptionsVerification;
  int32_t NombreCorrections = 0; // reset before each article or table check
  bool Retester = true;          // test the same article again after a correction
  bool ContinuerTable = true;    // go on with the next articles
};

class TVerificationUnitaire : public TObject {
  KOL_CLASSE(TVerificationUnitaire, TObject)
  TVerificationUnitaire() = default;
  TVerificationUnitaire(const TVerificationUnitaire&) = delete;
  TVerificationUnitaire& operator=(const TVerificationUnitaire&) = delete;

  // Number 0: no article; "%s (Table %s ArticleNumero %d)" with one, "%s (Table %s)" without.
  virtual IPtr<IErreur> GenerationErreurStandard(const QString& AInfos, uint32_t ANumeroArticle);
  virtual void Init(TBaseXi* ABaseXi, TXiClientServeur_* AXi);

  // Appends the child's message and its children's, one per line, then lets the child go.
  static void ChainerErreurEtDetruireErreurFille(QString& AStrErreur, IPtr<IErreur>& AErreurFille);
  // Through the table's guarded operations; the result says what was done.
  IPtr<IErreur> SuppressionArticle(uint32_t ANumeroArticle);
  IPtr<IErreur> ModificationArticle(uint32_t ANumeroArticle, const void* AEnregistrement);

  TBaseXi* BaseXi() const { return FBaseXi; }
  TXiClientServeur_* XiObj() const { return FXiObj; }

protected:
  TBaseXi* FBaseXi = nullptr;
  TXiClientServeur_* FXiObj = nullptr;
};

class TVerificationArticle : public TVerificationUnitaire {
  KOL_CLASSE(TVerificationArticle, TVerificationUnitaire)
  // Only with an article number.
  IPtr<IErreur> GenerationErreurStandard(const QString& AInfos, uint32_t ANumeroArticle) override;
  virtual IPtr<IErreur> Tester(uint32_t ANumeroArticle, TOptionsVerificationArticle* AOptions);
  // Here: nothing corrected, and no retest.
  virtual IPtr<IErreur> Corriger(uint32_t ANumeroArticle, TOptionsVerificationArticle* AOptions);

  uint32_t FTickCount = 0; // milliseconds spent, for the cost report
};

class TVerificationTable : public TVerificationUnitaire {
  KOL_CLASSE(TVerificationTable, TVerificationUnitaire)
  virtual IPtr<IErreur> Tester(TOptionsVerificationArticle* AOptions);
  virtual IPtr<IErreur> Corriger(TOptionsVerificationArticle* AOptions);
};

struct TVerificationArticles {
  // Test, report and correct one article until it passes, a stop is asked or the article is gone.
  static void VerifierLArticleNumero(TVerificationArticle* AVerificateur, uint32_t ANumeroArticle, QString& AStrErreur,
                                     TOptionsVerificationArticle* AOptions);
  static void VerifierLaTable(TVerificationTable* AVerificateur, QString& AStrErreur,
                              TOptionsVerificationArticle* AOptions);
};

struct ICorrecteurArticle : virtual IInterface {
  KOL_IID("{A7480A43-44B6-4C81-A459-1C621D982FBD}");
  // True when the field exists and is a Cardinal.
  virtual bool Init(TBaseXi* ABaseXi, TXiClientServeur_* AXi) = 0;
  virtual TInfoChamp* Champ() = 0;
  virtual IPtr<IErreur> Corriger(uint32_t ANumeroArticle) = 0;

protected:
  ~ICorrecteurArticle() = default;
};

class TCorrecteurArticle : public TObjetInterfacable, public virtual ICorrecteurArticle {
  KOL_CLASSE(TCorrecteurArticle, TObjetInterfacable)
  KOL_INTERFACES(TObjetInterfacable, ICorrecteurArticle)
  explicit TCorrecteurArticle(const QString& ANomChamp) : TObjetInterfacable(true), FNomChamp(ANomChamp) {}
  bool Init(TBaseXi* ABaseXi, TXiClientServeur_* AXi) override;
  TInfoChamp* Champ() override { return FChamp; }
  IPtr<IErreur> Corriger(uint32_t) override { return {}; }

protected:
  TBaseXi* FBaseXi = nullptr;
  TXiClientServeur_* FXiObj = nullptr;
  TInfoChamp* FChamp = nullptr;
  QString FNomChamp;
};

// Deletes the article.
class TCorrecteurSuppression : public TCorrecteurArticle {
  KOL_CLASSE(TCorrecteurSuppression, TCorrecteurArticle)
  using TCorrecteurArticle::TCorrecteurArticle;
  IPtr<IErreur> Corriger(uint32_t ANumeroArticle) override;
};

// Writes a value into the field.
class TCorrecteurModification : public TCorrecteurArticle {
  KOL_CLASSE(TCorrecteurModification, TCorrecteurArticle)
  TCorrecteurModification(const QString& ANomChamp, uint32_t AValeur) : TCorrecteurArticle(ANomChamp), FValeur(AValeur)
  {}
  IPtr<IErreur> Corriger(uint32_t ANumeroArticle) override;

private:
  uint32_t FValeur;
};

// Table class name -> numbers of the articles whose references are wrong (ascending).
using TArticlesEnErreur = std::map<QString, std::vector<uint32_t>>;

class TVerificateurTable : public TObject {
  KOL_CLASSE(TVerificateurTable, TObject)
  // A checker of class T; with AAvecInit its checks and correctors are declared.
  template <class T>
  static Possede<T> Creer(TBaseXi* ABaseXi, bool AAvecInit, TXiClientServeur_* AXi)
  {
    Possede<T> v(new T(ABaseXi, AXi));
    if (AAvecInit) v->Initialiser();
    return v;
  }
  TVerificateurTable(TBaseXi* ABaseXi, TXiClientServeur_* AXi) : FBaseXi(ABaseXi), FXiObj(AXi) {}
  ~TVerificateurTable() override;
  TVerificateurTable(const TVerificateurTable&) = delete;
  TVerificateurTable& operator=(const TVerificateurTable&) = delete;

  // Here: forgets every check and corrector; descendants then declare theirs.
  virtual void Initialiser();

  QString GetClassXi() const;
  // The checker owns what it is given; each check is bound to the base and the table.
  void AjouterVerificationArticle(TVerificationArticle* AVerification);
  void AjouterVerificationTable(TVerificationTable* AVerification);
  void AjouterVerificationUnitaire(TVerificationUnitaire* AVerification);
  // Kept only when the corrector finds its field.
  void DeclarerCorrecteurReference(const IPtr<ICorrecteurArticle>& ACorrecteur);

  void VerifierReferencements(IOptionsVerification* AOptions, TArticlesEnErreur* AArticlesEnErreur,
                              IPtr<IErreur>& AErreur);
  void VerifierSpecifiques(IOptionsVerification* AOptions, const std::vector<uint32_t>& AArticlesNonVerifies,
                           IPtr<IErreur>& AErreur);

  // Corrects with a fresh checker of class T: its own declarations when AVerifications is empty, else those
  // checks (which it takes). The result goes under "RÉSUMÉ CORRECTIONS" in AErreur.
  template <class T>
  static void CorrigerUnitaire(TBaseXi* ABaseXi, TXiClientServeur_* AXi, IPtr<IErreur>& AErreur,
                               const std::vector<TVerificationUnitaire*>& AVerifications = {})
  {
    // The checks are the checker's once it is made; until then they are still ours to free.
    auto liberer = qScopeGuard([&] {
      for (TVerificationUnitaire* x : AVerifications) x->Free();
    });
    Possede<TVerificateurTable> v = Creer<T>(ABaseXi, AVerifications.empty(), AXi);
    liberer.dismiss();
    v->CorrigerAvecVerifications(AErreur, AVerifications);
  }

  // The article check of highest cost above AValeurMax (the first among equals), with its rank from 0.
  void ChercherCoutMaximum(TVerificationArticle*& AVerificateur, uint32_t& AValeurMax, int32_t& ARang) const;

  TBaseXi* BaseXi() const { return FBaseXi; }
  TXiClientServeur_* XiObj() const { return FXiObj; }
  int32_t NombreVerificationsArticles() const
  {
    return FVerificateursArticles ? int32_t(FVerificateursArticles->size()) : 0;
  }
  int32_t NombreVerificationsTables() const { return FVerificateursTable ? int32_t(FVerificateursTable->size()) : 0; }
  TVerificationArticle* VerificationArticle(int32_t AIndice) const
  {
    return (*FVerificateursArticles)[size_t(AIndice)].get();
  }
  int32_t NombreCorrecteurs() const { return FCorrecteursArticles ? int32_t(FCorrecteursArticles->size()) : 0; }

private:
  void CorrigerAvecVerifications(IPtr<IErreur>& AErreur, const std::vector<TVerificationUnitaire*>& AVerifications);

  TBaseXi* FBaseXi;
  TXiClientServeur_* FXiObj;
  std::unique_ptr<std::vector<Possede<TVerificationArticle>>> FVerificateursArticles;
  std::unique_ptr<std::vector<Possede<TVerificationTable>>> FVerificateursTable;
  std::unique_ptr<std::map<const TInfoChamp*, IPtr<ICorrecteurArticle>>> FCorrecteursArticles;
};

struct IVerifiable : virtual IInterface {
  KOL_IID("{20794879-75EE-4787-B1BE-D16471FBCA7B}");
  virtual void Desactiver() = 0;
  virtual bool GetVerificationActive() = 0;
  virtual void SetVerificationActive(bool AValeur) = 0;
  // No options: the object's own. The error is empty when nothing was found.
  virtual void Verifier(IOptionsVerification* AOptions, IPtr<IErreur>& AErreur) = 0;

protected:
  ~IVerifiable() = default;
};

KOL_EVENEMENT(TNotifChangementActivite, void(IVerifiable* AVerifiable))

class TCustomVerifiable : public TObjetInterfacable, public virtual IVerifiable, public virtual ITracable {
  KOL_CLASSE(TCustomVerifiable, TObjetInterfacable)
  KOL_INTERFACES(TObjetInterfacable, IVerifiable, ITracable)
  explicit TCustomVerifiable(const TypeOptionsVerification& AOptions) : FOptions(AOptions) {}
  ~TCustomVerifiable() override;

  void Desactiver() override { SetVerificationActive(false); }
  bool GetVerificationActive() override { return FActif; }
  // Tells the change, when there is one.
  void SetVerificationActive(bool AValeur) override;
  void Verifier(IOptionsVerification*, IPtr<IErreur>& AErreur) override { AErreur = nullptr; }

  bool GetTracable() override;
  void SetTracable(bool AValeur) override;
  QString TracerAttributs(TCustomTraceur* ATraceur) override;
  QString TracerContenu(bool AComplet, TCustomTraceur* ATraceur) override;
  QString Tracer(bool AComplet, TCustomTraceur* ATraceur) override;
  QString TexteResume() override { return QString(); }

  const TypeOptionsVerification& Options() const { return FOptions; }
  const TNotifChangementActivite& OnChangementActivite() const { return FOnChangementActivite; }
  void SetOnChangementActivite(const TNotifChangementActivite& AEvenement) { FOnChangementActivite = AEvenement; }

private:
  TCustomTracable& Tracable();

  Possede<TCustomTracable> FTracable;
  bool FActif = true;
  TNotifChangementActivite FOnChangementActivite;
  TypeOptionsVerification FOptions;
};

class TVerificateurBase : public TCustomVerifiable {
  KOL_CLASSE(TVerificateurBase, TCustomVerifiable)
  // A checker of class T with its table checkers declared.
  template <class T, class... A>
  static Possede<T> Creer(A&&... AArguments)
  {
    Possede<T> v(Nouveau<T>(std::forward<A>(AArguments)...));
    v->AjouterVerificateursTables();
    v->CompleterVerificateursTables();
    return v;
  }
  ~TVerificateurBase() override;

  virtual void AjouterVerificateursTables() = 0;
  virtual void CompleterVerificateursTables() {}

  // Keyed by its table's class name; a second one for the same class raises EListError.
  TVerificateurTable* AjouterVerificateurTable(Possede<TVerificateurTable> AVerificateur);
  template <class T>
  T* AjouterVerificateurTable(TXiClientServeur_* ATable)
  {
    return static_cast<T*>(AjouterVerificateurTable(TVerificateurTable::Creer<T>(FBaseXi, true, ATable)));
  }
  // nullptr when the table has none.
  TVerificateurTable* VerificateurTable(const QString& AClasseTable) const;

  void VerifierReferencementsBase(IOptionsVerification* AOptions, TArticlesEnErreur* AArticlesEnErreur,
                                  IPtr<IErreur>& AErreur);
  void VerifierSpecifiquesBase(IOptionsVerification* AOptions, const TArticlesEnErreur* AArticlesEnErreur,
                               IPtr<IErreur>& AErreur);
  void Verifier(IOptionsVerification* AOptions, IPtr<IErreur>& AErreur) override;

  TBaseXi* BaseXi() const { return FBaseXi; }

protected:
  TVerificateurBase(TBaseXi* ABaseXi, const TypeOptionsVerification& AOptions)
      : TCustomVerifiable(AOptions), FBaseXi(ABaseXi)
  {}

private:
  void RapporterCouts(uint32_t ATotal);

  std::map<QString, Possede<TVerificateurTable>> FVerificateursTables;
  TBaseXi* FBaseXi;
};

} // namespace kol
