#pragma once
// Client-server tables: the table under every table of the school data. It gives each new article a protected ident,
// keeps the references declared from its fields to other tables (and those of other tables to it), and offers guarded
// create, modify and delete operations that check them and raise instead of returning status codes. When a
// persistence is attached, the guarded operations hand the change to it once their checks pass.
#include "core/serial/Description.h"
#include "core/object/Exception.h"
#include "core/object/Ressources.h"
#include "core/values/EnsembleCardinal.h"
#include "core/xi/References.h"
#include "core/xi/XiTypee.h"
#include <map>
#include <memory>
#include <utility>
#include <vector>

namespace kol {

KOL_RS_DECLARER(XiCS_RS_ErreurReferencement);
KOL_RS_DECLARER(XiCS_RS_ModificationChampProtege);
KOL_RS_DECLARER(XiCS_RS_ErreurModification);
KOL_RS_DECLARER(XiCS_RS_ErreurCreation);
KOL_RS_DECLARER(XiCS_RS_SuppressionArticleReference);
KOL_RS_DECLARER(XiCS_RS_ErreurSuppression);

// What a table's changes become once checked (the network table).
struct IPersistanceXi : virtual IInterface {
  KOL_IID("{138BD8AB-C48E-4CFB-A310-A11BED962A40}");
  virtual uint32_t CreerArticle(const void* AEnregistrement) = 0;
  virtual void ModifierArticle(uint32_t ANumero, const void* AEnregistrement) = 0;
  virtual void SupprimerArticle(uint32_t ANumero) = 0;
  virtual QString NomTable() = 0;

protected:
  ~IPersistanceXi() = default;
};

struct IXiClientServeur : virtual IInterface {
  KOL_IID("{A2413BD6-3364-4962-806E-9F975AB2BE78}");
  virtual IPtr<IPersistanceXi> GetPersistance() = 0;
  virtual void SetPersistance(const IPtr<IPersistanceXi>& APersistance) = 0;

protected:
  ~IXiClientServeur() = default;
};

class EExceptionReferencementInvalide : public Exception {
  KOL_EXCEPTION_CORPS(EExceptionReferencementInvalide, Exception)
  explicit EExceptionReferencementInvalide(const TReferencements& AReferencements);
  const TReferencements& Referencements() const { return FReferencements; }

private:
  TReferencements FReferencements;
};

class EExceptionReferencementArticleSurSuppression : public Exception {
  KOL_EXCEPTION_CORPS(EExceptionReferencementArticleSurSuppression, Exception)
  EExceptionReferencementArticleSurSuppression(const TXiClientServeur_* ATable, const TReferencements& AEntrants,
                                               uint32_t ANumeroArticle);
  const TReferencements& Referencements() const { return FReferencements; }
  const TXiClientServeur_* Table() const { return FTable; }
  uint32_t NumeroArticle() const { return FNumeroArticle; }

private:
  TReferencements FReferencements;
  const TXiClientServeur_* FTable = nullptr;
  uint32_t FNumeroArticle = 0;
};

KOL_EXCEPTION(EExceptionModificationIdent, Exception)
KOL_EXCEPTION(EExceptionModificationImpossible, Exception)
KOL_EXCEPTION(EExceptionCreationImpossible, Exception)

// A hook kept the article: nothing was deleted, as for a missing article, but the message says what happened.
class EExceptionSuppressionImpossible : public EExceptionArticleInexistant {
  KOL_EXCEPTION_CORPS(EExceptionSuppressionImpossible, EExceptionArticleInexistant)
  EExceptionSuppressionImpossible(const TXi* ATable, uint32_t ANumero);
};

// The base-wide association from each value of a genre enumeration to a table.
class TAssocParGenreValeurEtTable : public TObject {
  KOL_CLASSE(TAssocParGenreValeurEtTable, TObject)
  template <EnumerationDecrite E>
  void Declarer(E AValeur, TXiClientServeur_* ATable)
  {
    auto& tables = FAssoc[InfoTypeDe<E>()];
    if (tables.empty()) tables.resize(size_t(NombreValeurs<E>));
    tables[GenreEnregistrement(AValeur)] = ATable;
  }
  template <EnumerationDecrite E>
  const std::vector<TXiClientServeur_*>& TablesDeGenre() const
  {
    return TablesDeGenre(InfoTypeDe<E>());
  }
  template <EnumerationDecrite E>
  TXiClientServeur_* TableDuGenre(E AValeur) const
  {
    const auto& t = TablesDeGenre<E>();
    const size_t g = GenreEnregistrement(AValeur);
    return g < t.size() ? t[g] : nullptr;
  }
  template <EnumerationDecrite E>
  static size_t GenreEnregistrement(E AValeur)
  {
    return size_t(static_cast<uint8_t>(AValeur));
  }
  // Empty when nothing is declared for that genre type.
  const std::vector<TXiClientServeur_*>& TablesDeGenre(const TInfoType* AInfosGenre) const;

private:
  std::map<const TInfoType*, std::vector<TXiClientServeur_*>> FAssoc;
};

// One (table, number) that a record refers to.
struct TypeArticleReference {
  TXiClientServeur_* Table = nullptr;
  uint32_t Numero = 0;
  friend bool operator==(const TypeArticleReference&, const TypeArticleReference&) = default;
};

class TXiClientServeur_ : public TXiCourant, public virtual IXiClientServeur {
  KOL_CLASSE(TXiClientServeur_, TXiCourant)
  KOL_INTERFACES(TXiCourant, IXiClientServeur)
  explicit TXiClientServeur_(const TypeDescriptionArticle& ADescription);
  ~TXiClientServeur_() override;

  // ---- further virtual operations ----
  virtual void DeclarerReferencements() {}
  virtual void DeclarerValeursInterdites() {}
  // The index over "ident" (none when the record has no ident field).
  virtual TIndexComparaison_* CreerIndexIdent(bool AUnique);
  virtual TypeModeIndexation GenreIndexIdent() const { return FModeIndexIdent; }

  std::unique_ptr<TEtatXi> CreerEtat() const override;
  void CopierEtat(const TEtatXi& ASource) override;

  // A new empty table answering ATable's class, over the same articles, with none of what the typed constructors
  // add (indexes, current-article manager); nullptr for nullptr. It bears the class name only: never cast it to the
  // model's C++ type.
  static std::unique_ptr<TXiClientServeur_> CreerTableMemeClasse(const TXiClientServeur_* ATable);

  IPtr<IPersistanceXi> GetPersistance() override { return FPersistance; }
  void SetPersistance(const IPtr<IPersistanceXi>& APersistance) override { FPersistance = APersistance; }

  // ---- idents ----
  uint32_t NouvelIdent();
  void FixerCompteurIdent(uint32_t AValeur);
  uint32_t CompteurIdent() const { return FCompteurIdent; }
  TIndexComparaison_* IndexIdent() const { return FIndexIdent; }
  TInfoChamp* ChampIdent() const { return FChampIdent; }
  uint32_t IdentEnregistrement(const void* ARecord) const;
  void FixerIdentEnregistrement(void* ARecord, uint32_t AIdent) const;
  uint32_t NumeroParIdent(uint32_t AIdent) const;
  uint32_t IdentParNumero(uint32_t ANumero) const;
  uint32_t NumeroParIdentVerifie(uint32_t AIdent) const;
  uint32_t IdentParNumeroVerifie(uint32_t ANumero) const;
  std::vector<uint32_t> ListeNumerosParIdent() const;

  // ---- declaring ----
  void FixerAssocGenre(TAssocParGenreValeurEtTable* AAssoc) { FAssocGenre = AAssoc; }
  TAssocParGenreValeurEtTable* AssocGenre() const { return FAssocGenre; }
  void DeclarerReference(const QString& ANomChamp, TXiClientServeur_* ATableDest, bool ANullAutorise);
  void DeclarerReferenceParIdent(const QString& ANomChamp, TXiClientServeur_* ATableDest, bool ANullAutorise);
  void DeclarerReferenceParGenre(const TInfoType* AInfosGenre, bool AParIdent, bool ANullAutorise,
                                 const QString& ANomChampGenre, const QString& ANomChamp);
  void DeclarerValeurInterdite(const QString& ANomChamp, uint32_t AValeur);
  // Before a new declaration: the values of an earlier read may name other articles.
  void OublierValeursInterdites();
  void DeclarerValeurInterditeParGenre(const QString& ANomChamp, int32_t AGenre, uint32_t AValeur);

  // ---- checking ----
  TReferencements DeclarationsInvalides(const void* ARecord) const;
  void VerifierReferences(const void* ARecord) const;
  bool ReferencesValides(uint32_t ANumero) const;
  void AutoriserReferencesNulles(bool AValeur);
  bool ReferencesNullesAutorisees() const { return FAutoriserReferencesNulles; }

  // ---- guarded operations ----
  // With an ident index, the new ident is written into ARecord.
  uint32_t CreerArticle(void* ARecord);
  void ModifierArticle(uint32_t ANumero, const void* ARecord);
  void SupprimerArticle(uint32_t ANumero);

  // ---- who refers (self-references left out) ----
  bool EstReference(uint32_t ANumero) const;
  bool EstReferenceParTable(uint32_t ANumero, const TXiClientServeur_* ATable) const;
  bool EstReferenceHorsTables(uint32_t ANumero, const std::vector<const TXiClientServeur_*>& ATables) const;
  uint32_t NombreReferencements(uint32_t ANumero) const;
  TypeListeCardinal ListeNumerosReferencantDepuisTable(uint32_t ANumero, const TXiClientServeur_* ATable) const;

  // ---- what a record refers to ----
  std::vector<TypeArticleReference> ArticlesReferences(uint32_t ANumero) const;
  bool TableReferenceeParChamp(const void* ARecord, const TInfoChamp* AChamp, TXiClientServeur_*& ATable) const;
  void RemplacerReferences(void* ARecord, bool AVerifier, TypeRemplacementReference ACallback, void* AData) const;
  std::vector<TXiClientServeur_*> TablesReferencant() const;
  std::vector<TInfoChamp*> ChampsAutoReferences() const;
  const TReferencements& ReferencementsEntrants() const { return FReferencementsEntrants; }
  TReferencements ReferencementsSortants() const;

  // ---- unique indexes ----
  TIndexComparaison_* PremierIndexUnique() const;
  TIndexComparaison_* IndexUniqueSansAutoReference() const;

  // ---- built-in articles: a one-byte origin field, 0 for an article made by a user, once the typed table declares
  // its origin index ----
  bool EstArticleIntegre(uint32_t ANumero) const;

  // ---- the remembered articles: the reserved one in slot 0, others in further slots ----
  uint32_t ArticleReserve() const { return ArticleRetenu(0); }
  // Follows the transactions: a rollback gives the previous one back.
  void RetenirArticle(uint32_t ANumero) { RetenirArticle(0, ANumero); }
  uint32_t ArticleRetenu(size_t AEmplacement) const;
  void RetenirArticle(size_t AEmplacement, uint32_t ANumero);
  bool EstArticleRetenu(uint32_t ANumero) const;

  // Built-in and remembered articles are kept from changes.
  bool ArticleModifiable(uint32_t ANumero) override;
  bool ArticleSupprimable(uint32_t ANumero) override;
  void Vider() override;

  // For the declarations: register or forget an incoming one.
  void AjouterReferencementEntrant(TReferencement* AReferencement);
  void RetirerReferencementEntrant(const TReferencement* AReferencement);

protected:
  // Called by the typed table's constructor, once CreerIndexIdent answers for it.
  void InstallerIndexIdent();
  void FixerModeIndexIdent(TypeModeIndexation AMode) { FModeIndexIdent = AMode; }
  TTableauInfoChamp ChampsDeclares(const QString& ANomChamp) const;
  bool EstProtege(uint32_t ANumero) const { return EstArticleRetenu(ANumero) || EstArticleIntegre(ANumero); }
  // The origin field of the built-in articles; raises EExceptionErreurCreationIndex unless it is a one-byte field.
  void FixerChampOrigine(const QString& ANomChamp);
  TReferencement* DeclarationSurChamp(const QString& ANomChamp) const;
  void AjouterDeclaration(TReferencement* AReferencement);

  int32_t FOffsetIdent = -1;
  uint32_t FCompteurIdent = 0;
  TIndexComparaison_* FIndexIdent = nullptr;
  TAssocParGenreValeurEtTable* FAssocGenre = nullptr;
  bool FAutoriserReferencesNulles = false;
  std::vector<std::unique_ptr<TReferencement>> FReferencements;
  TReferencements FReferencementsEntrants;
  IPtr<IPersistanceXi> FPersistance;
  TInfoChamp* FChampIdent = nullptr;
  TypeModeIndexation FModeIndexIdent = TypeModeIndexation::modeUnique;
  std::ptrdiff_t FDecalageOrigine = -1; // none declared
  std::vector<uint32_t> FArticlesRetenus;
};

// A client-server table over the record type T: a thin layer of typed casts, emitted once per record type (see
// KOL_XI_CLIENT_SERVEUR_EXTERNE). A derived table that wants another ident index passes its mode here, since a
// constructor cannot reach a derived class's override.
template <EnregistrementDecrit T>
class TXiClientServeur : public TXiC<T, TXiClientServeur_> {
public:
  explicit TXiClientServeur(TypeModeIndexation AModeIdent = TypeModeIndexation::modeUnique);
  ~TXiClientServeur() override;
  TIndexComparaison_* CreerIndexIdent(bool AUnique) override;
  TIndexComparaison<T>* IndexIdentType() const { return static_cast<TIndexComparaison<T>*>(this->FIndexIdent); }

  using TXiClientServeur_::CreerArticle;
  using TXiClientServeur_::ModifierArticle;
  uint32_t CreerArticle(T& ARecord) { return CreerArticle(static_cast<void*>(&ARecord)); }
  uint32_t CreerArticle(T&& ARecord) { return CreerArticle(static_cast<void*>(&ARecord)); }
  void ModifierArticle(uint32_t ANumero, const T& ARecord)
  {
    ModifierArticle(ANumero, static_cast<const void*>(&ARecord));
  }
  template <EnumerationDecrite E>
  void DeclarerReferenceParGenre(bool AParIdent, bool ANullAutorise, const QString& ANomChampGenre,
                                 const QString& ANomChamp)
  {
    TXiClientServeur_::DeclarerReferenceParGenre(InfoTypeDe<E>(), AParIdent, ANullAutorise, ANomChampGenre, ANomChamp);
  }

  // ---- built-in articles ----
  // Declares TriOrigine over the origin field: only the built-in articles, a second one of an origin refused.
  void DeclarerOrigineCreation(const QString& AChamp = QStringLiteral("OrigineCreation"));
  // The same where a filter of the table's own gives each origin its mode (some origins not indexed, or several
  // articles of one origin allowed).
  void DeclarerOrigineCreation(TFiltreIndex AFiltre, const QString& AChamp = QStringLiteral("OrigineCreation"));
  // The built-in article of that origin, 0 when none (or for the user's origin, 0).
  template <EnumerationDecrite E>
  uint32_t ArticleDOrigine(E AOrigine) const
  {
    if (!TriOrigine || uint8_t(AOrigine) == 0) return 0;
    T clef{};
    *(reinterpret_cast<uint8_t*>(&clef) + this->FDecalageOrigine) = uint8_t(AOrigine);
    return TriOrigine->Chercher(clef, 1);
  }

  TIndexComparaison<T>* TriOrigine = nullptr;
};

// Out of the class, so that a table's unit alone emits them (KOL_XI_CLIENT_SERVEUR_INSTANCIEE).
template <EnregistrementDecrit T>
TXiClientServeur<T>::TXiClientServeur(TypeModeIndexation AModeIdent)
{
  this->FixerModeIndexIdent(AModeIdent);
  this->InstallerIndexIdent();
}

template <EnregistrementDecrit T>
TXiClientServeur<T>::~TXiClientServeur() = default;

template <EnregistrementDecrit T>
TIndexComparaison_* TXiClientServeur<T>::CreerIndexIdent(bool AUnique)
{
  return this->FChampIdent ? this->DeclarerIndex(AUnique, {this->FChampIdent->FNomChamp}) : nullptr;
}

template <EnregistrementDecrit T>
void TXiClientServeur<T>::DeclarerOrigineCreation(const QString& AChamp)
{
  this->FixerChampOrigine(AChamp);
  TriOrigine = this->DeclarerIndexFiltre({AChamp}, AChamp, true);
}

template <EnregistrementDecrit T>
void TXiClientServeur<T>::DeclarerOrigineCreation(TFiltreIndex AFiltre, const QString& AChamp)
{
  this->FixerChampOrigine(AChamp);
  TriOrigine = this->DeclarerIndexFiltre({AChamp}, AFiltre, nullptr);
}

// The generic code of a client-server table's record type, declared in its header and emitted once, in its unit.
#define KOL_XI_CLIENT_SERVEUR_EXTERNE(T)                                                                               \
  KOL_XI_TYPEE_EXTERNE(T, ::kol::TXiClientServeur_)                                                                    \
  extern template class ::kol::TXiClientServeur<T>;
#define KOL_XI_CLIENT_SERVEUR_INSTANCIEE(T)                                                                            \
  KOL_XI_TYPEE_INSTANCIEE(T, ::kol::TXiClientServeur_)                                                                 \
  template class ::kol::TXiClientServeur<T>;

} // namespace kol
