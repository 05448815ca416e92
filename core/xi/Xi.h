#pragma once
// Articles and tables: a table keeps its articles in a slot array indexed by article number, reuses the lowest free
// number first, keeps a default article that stands for "none", runs every change through its hooks (which may refuse
// it) and follows nested transactions opened only when the first change arrives.
#include "core/object/Exception.h"
#include "core/object/Objet.h"
#include "core/object/Ressources.h"
#include "core/xi/Allocateurs.h"
#include "core/xi/CollectionsTransactionnelles.h"
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

namespace kol {

struct TInfoType;
class TInfoChamp;
class TInfosChamps;
class TComparateurChamps;
class TXi;
class THookXi;
class TIndexXi;
class TIndexCreation_;
class TIndexComparaison_;
class TInfosTransaction;

KOL_RS_DECLARER(XiObj_RS_ArticleInexistant);
KOL_RS_DECLARER(XiObj_RS_AucuneTransaction);

// Status of the last operation of a table.
inline constexpr int32_t cStatutXiCree = 1;
inline constexpr int32_t cStatutXiFait = 0;
inline constexpr int32_t cStatutXiCreationRefusee = -2;
inline constexpr int32_t cStatutXiSuppressionInexistant = -3;
inline constexpr int32_t cStatutXiModificationInexistant = -4;
inline constexpr int32_t cStatutXiModificationRefusee = -5;
// A hook stopped the deletion: reported as a failure, so that no caller takes the article for deleted.
inline constexpr int32_t cStatutXiSuppressionRefusee = -6;

// What ArticleParNumero gives for a number that names no live article.
inline constexpr int32_t cAbsentNil = 0;
inline constexpr int32_t cAbsentException = 1;
inline constexpr int32_t cAbsentDefaut = 2;
inline constexpr int32_t cAbsentDefautLecture = 3;

// The mode an index's filter gives each record.
enum class TypeModeIndexation : uint8_t { modeNonIndexe = 0, modeUnique = 1, modeNonUnique = 2 };

// A filter: code and data, compared by identity.
struct TFiltreIndex {
  TypeModeIndexation (*Code)(const void* AData, const void* AEnregistrement) = nullptr;
  const void* Data = nullptr;
  TypeModeIndexation operator()(const void* AEnregistrement) const { return Code(Data, AEnregistrement); }
  friend bool operator==(const TFiltreIndex&, const TFiltreIndex&) = default;
};

struct TAuxDeclIndex {
  static TypeModeIndexation DeclIndexUnique(const void*, const void*) { return TypeModeIndexation::modeUnique; }
  static TypeModeIndexation DeclIndexNonUnique(const void*, const void*) { return TypeModeIndexation::modeNonUnique; }
  static TFiltreIndex MethodeDeclarationIndex(bool AUnique)
  {
    return {AUnique ? &DeclIndexUnique : &DeclIndexNonUnique, nullptr};
  }
};

// Filter on a Boolean field: the mode stored for the field's value.
class TFiltreChampBool : public TObject {
  KOL_CLASSE(TFiltreChampBool, TObject)
  TFiltreChampBool(std::ptrdiff_t AOffset, TypeModeIndexation ASiFaux, TypeModeIndexation ASiVrai)
      : FOffset(AOffset), FModes{ASiFaux, ASiVrai}
  {}
  static TypeModeIndexation Filtrer(const void* AData, const void* AEnregistrement)
  {
    const auto* f = static_cast<const TFiltreChampBool*>(AData);
    return f->FModes[(*(static_cast<const uint8_t*>(AEnregistrement) + f->FOffset) & 0x7F) ? 1 : 0];
  }
  TFiltreIndex Filtre() const { return {&Filtrer, this}; }
  // The one mode given to the records it indexes; modeNonIndexe when it gives two.
  TypeModeIndexation ModeIndexe() const
  {
    if (FModes[0] == TypeModeIndexation::modeNonIndexe) return FModes[1];
    if (FModes[1] == TypeModeIndexation::modeNonIndexe || FModes[1] == FModes[0]) return FModes[0];
    return TypeModeIndexation::modeNonIndexe;
  }

private:
  std::ptrdiff_t FOffset;
  TypeModeIndexation FModes[2];
};

// Header of every article object; the record follows at the description's offset.
class TArticleXi_ {
public:
  static constexpr int32_t cTransactionArticleLibere = -1;
  // 0 untouched; level tag + 1 created in that level, + 2 backed up in it; -2 created then committed outermost;
  // -1 released.
  int32_t FTransaction = 0;
  uint32_t FNumero = 0; // 0 in the default article
};

// How the records of a table are laid out, copied and reset.
struct TypeDescriptionArticle {
  const TInfoType* TypeInfo = nullptr;
  bool AvecFinalisation = false;
  bool DestructeurNecessaire = false;
  int32_t Decalage = 0; // offset of the record in the article object
  int32_t Taille = 0;   // record size
  void (*Copier)(const void* ASource, void* ADestination) = nullptr;
  // Releases the record's managed fields; the record stays a valid value, the zero record when AEffacer.
  void (*Finaliser)(void* AEnregistrement, bool AEffacer) = nullptr;
  // Whether two records hold the same values (the window check of the current-article manager).
  bool (*Egaux)(const void* A, const void* B) = nullptr;
  TDescriptionObjetsAlloues Article;        // article objects (header + record)
  TDescriptionObjetsAlloues Enregistrement; // bare records (scratch buffers)
};

class EExceptionArticleInexistant : public Exception {
  KOL_EXCEPTION_CORPS(EExceptionArticleInexistant, Exception)
  EExceptionArticleInexistant(const TXi* ATable, uint32_t ANumero);
  const TXi* Table() const { return FTable; }
  uint32_t Numero() const { return FNumero; }

private:
  const TXi* FTable = nullptr;
  uint32_t FNumero = 0;
};

// A hook: asked before and told after every change of its table, follows its transactions. Owned by the table.
class THookXi : public TObjetInterfacable {
  KOL_CLASSE(THookXi, TObjetInterfacable)
  KOL_SANS_COMPTAGE
  explicit THookXi(TXi* ATable) : FTable(ATable) {}
  TXi* Table() const { return FTable; }

  virtual bool AvantCreation(uint32_t /*ANumero*/, const void* /*AEnregistrement*/) { return true; }
  virtual void ApresCreation(uint32_t /*ANumero*/) {}
  virtual bool AvantModification(uint32_t /*ANumero*/, const void* /*AAncien*/, const void* /*ANouveau*/)
  {
    return true;
  }
  virtual void ApresModification(uint32_t /*ANumero*/) {}
  virtual bool AvantSuppression(uint32_t /*ANumero*/, const void* /*AEnregistrement*/) { return true; }
  virtual void ApresSuppression(uint32_t /*ANumero*/) {}
  virtual void ApresVidage() {}
  // A level opens: the object that saves the hook's state for it, or none.
  virtual std::unique_ptr<TObject> InitTransaction() = 0;
  virtual void Rollback(TObject* ASauvegarde) = 0;
  virtual void Commit(TObject* ASauvegarde) = 0;

protected:
  TXi* FTable;
};

// The state fields of a table as a level found them; derived tables add theirs (ident counter ...).
class TEtatXi {
public:
  virtual ~TEtatXi() = default;
  TInfosTransaction* FInfosTransaction = nullptr;
  uint32_t FNbTransactionsDemandees = 0; // in a snapshot: the begins the level absorbed
  uint32_t FNombreArticles = 0;
};

// Cursor over the live articles in number order.
struct TypeParcoursArticles {
  const TXi* Table = nullptr;
  uint32_t Numero = 0;
};

class TXi : public TObjetInterfacable {
  KOL_CLASSE(TXi, TObjetInterfacable)
  KOL_SANS_COMPTAGE
  explicit TXi(const TypeDescriptionArticle& ADescription);
  ~TXi() override;
  TXi(const TXi&) = delete;
  TXi& operator=(const TXi&) = delete;

  // ---- virtual operations ----
  // A new snapshot of the state fields (derived tables answer their own state class).
  virtual std::unique_ptr<TEtatXi> CreerEtat() const;
  // Takes the state fields back from a snapshot.
  virtual void CopierEtat(const TEtatXi& ASource);
  virtual void Commit();
  virtual void Rollback();
  virtual uint32_t Creer(const void* AEnregistrement);
  virtual bool Modifier(uint32_t ANumero, const void* AEnregistrement);
  virtual void InitialiserEnregistrement(void* /*AEnregistrement*/) {}
  virtual bool Supprimer(uint32_t ANumero);
  virtual bool ArticleModifiable(uint32_t /*ANumero*/) { return true; }
  virtual bool ArticleSupprimable(uint32_t /*ANumero*/) { return true; }
  virtual TXi* InitTransaction();
  virtual void Vider();

  // ---- numbers and articles ----
  static uint32_t NombreArticles(const TXi* ATable) { return ATable ? ATable->FNombreArticles : 0; }
  uint32_t NombreArticles() const { return FNombreArticles; }
  // Highest number of the range (live and free numbers).
  uint32_t NumeroMaximum() const { return FNombreArticles + uint32_t(FNumerosLibres.Count()); }
  bool NumeroValide(uint32_t ANumero) const
  {
    return ANumero >= 1 && ANumero <= NumeroMaximum() &&
           (FNumerosLibres.Count() == 0 || FArticles[int32_t(ANumero - 1)] != nullptr);
  }
  void VerifierNumero(uint32_t ANumero, bool AZeroAutorise) const;
  static void VerifierNumero(const TXi* ATable, uint32_t ANumero, bool AZeroAutorise);
  TArticleXi_* ArticleParNumero(uint32_t ANumero, int32_t AModeAbsent) const;
  // The live article of a valid number (no check).
  TArticleXi_* ArticleValide(uint32_t ANumero) const { return FArticles[int32_t(ANumero - 1)]; }
  // Where the slot of a number in the range lies (no check), for a walk that asks the memory for it ahead.
  const void* AdresseEmplacement(uint32_t ANumero) const { return &FArticles[int32_t(ANumero - 1)]; }
  void* Enregistrement(TArticleXi_* AArticle) const
  {
    return reinterpret_cast<char*>(AArticle) + FDescription.Decalage;
  }
  const void* Enregistrement(const TArticleXi_* AArticle) const
  {
    return reinterpret_cast<const char*>(AArticle) + FDescription.Decalage;
  }
  // The record of a live article, nullptr otherwise.
  const void* EnregistrementDe(uint32_t ANumero) const
  {
    return NumeroValide(ANumero) ? Enregistrement(ArticleValide(ANumero)) : nullptr;
  }
  bool LireEnregistrement(uint32_t ANumero, void* ABuffer) const;
  std::vector<uint32_t> ListeNumeros() const;
  std::vector<uint32_t> NumerosValides(std::span<const uint32_t> ANumeros) const;
  const TArticleXi_* ArticleParDefaut() const { return FArticleParDefaut; }

  // Scratch records (search keys, temporary copies), zero records when AEffacer.
  void* AllouerEnregistrement(bool AEffacer = true);
  void LibererEnregistrement(void* ABuffer, bool AFinaliser = true);

  const TypeDescriptionArticle& Description() const { return FDescription; }
  // Where the article objects come from (their 32-bit names, for lists that keep them beside the numbers).
  const TAllocateurArticlesXi& AllocateurArticles() const { return FAllocateurArticles; }
  const TInfosChamps& GetInfosChamps() const;
  std::vector<TInfoChamp*> ComparerContenus(const void* AContenu1, const void* AContenu2) const;

  // ---- hooks and indexes ----
  void AjouterHook(THookXi* AHook);
  void RetirerHook(THookXi* AHook);
  const std::vector<THookXi*>& Hooks() const { return FHooks; }
  std::vector<THookXi*> HooksRefusantCreation(const void* AEnregistrement) const;
  THookXi* HookRefus() const { return FHookRefus; }
  TIndexXi* IndexCreation() const;
  std::vector<TIndexComparaison_*> IndexesUniques() const;
  // Room for ANombre more articles in the slot array and the indexes' hashes (a whole-table read): allocates ahead,
  // changes nothing.
  void PrevoirArticles(uint32_t ANombre);
  // Places what waits in each comparison index, so that their first reads find them sorted (after a whole-table
  // read).
  void PlacerIndexes();
  TIndexComparaison_* IndexSurChamps(const QStringList& AChamps) const;
  // Non-unique index of the reference declarations, owned by the table.
  TIndexComparaison_* CreerIndexInterne(std::unique_ptr<TComparateurChamps> AComparateur);
  // Filter of a Boolean field ("!" before the name: the records whose field is False); with no name, the plain
  // declaration filter. AObjet receives the filter object that the index must own.
  TFiltreIndex FiltreChampBool(const QString& ANomChamp, bool AUnique, std::unique_ptr<TObject>& AObjet) const;

  // ---- transactions ----
  bool EnTransaction() const { return FNbTransactionsDemandees > 0 || FInfosTransaction; }
  void OuvrirTransactionSiDemandee()
  {
    if (FNbTransactionsDemandees > 0) OuvrirTransaction();
  }
  // Open levels (0 outside transactions).
  int32_t NiveauTransaction() const;

  int32_t Statut() const { return FStatut; }
  void FixerStatut(int32_t AStatut) { FStatut = AStatut; }

  // ---- iteration in number order ----
  static void InitialiserParcoursArticles(const TXi* ATable, TypeParcoursArticles& AParcours)
  {
    AParcours = {ATable, 0};
  }
  static bool AvancerParcoursArticles(TypeParcoursArticles& AParcours);
  static void CopierParcoursArticles(const TypeParcoursArticles& ASource, TypeParcoursArticles& ADestination)
  {
    ADestination = ASource;
  }

  // The free numbers, ascending (their set follows transactions).
  const TEnsemble_Transactionnel& NumerosLibres() const { return FNumerosLibres; }

protected:
  friend class TIndexCreation_;
  // A fresh article object of the table's class (zero record, number 0).
  TArticleXi_* NouvelArticle();
  void ReleaserArticle(TArticleXi_* AArticle); // deletion step: destroy or keep for the level
  // A released article keeps the -1 tag until its element is handed out again.
  void DetruireArticle(TArticleXi_* AArticle)
  {
    AArticle->FTransaction = TArticleXi_::cTransactionArticleLibere;
    FAllocateurArticles.DetruireObjet(AArticle);
  }
  void OuvrirTransaction();
  void CommitEnregistrementsNiveau(TInfosTransaction& ANiveau);
  void RollbackEnregistrementsNiveau(TInfosTransaction& ANiveau);
  void SauvegarderAvantModification(TArticleXi_* AArticle);
  void RollbackTout();

  TInfosTransaction* FInfosTransaction = nullptr;
  TAllocateurBackups FAllocateurSauvegardes;
  TAllocateurArticlesXi FAllocateurArticles;
  TAllocateurBufferTmp FAllocateurTampons;
  TypeDescriptionArticle FDescription;
  uint32_t FNombreArticles = 0;
  std::vector<THookXi*> FHooks; // owned
  TListeArticlesXi FArticles;
  TArticleXi_* FArticleParDefaut = nullptr;
  TEnsemble_Transactionnel FNumerosLibres;
  mutable const TInfosChamps* FInfosChamps = nullptr;
  std::unique_ptr<TIndexCreation_> FIndexCreation;
  THookXi* FHookRefus = nullptr;
  uint32_t FNbTransactionsDemandees = 0;
  int32_t FStatut = 0;
};

// Table contents as text for inspection. Each result is one block: the 32-bit marker DEADBEEF, the 32-bit byte
// count, then the texts of the field descriptions; empty when anything fails.
struct TDbgXi {
  static QByteArray DumpChamps(const TXi* ATable);
  // ANombre articles from rank APremierRang of the index (the number order when AIndex is null).
  static QByteArray DumpArticles(const TXi* ATable, TIndexXi* AIndex, int32_t ANombre, int32_t APremierRang);
  static void Rien() {}
};

} // namespace kol
