#pragma once
// Indexes of a table: the number-order index every table owns, and comparison indexes over record fields (unique or
// not, possibly filtered). A comparison index keeps a sorted list of article numbers; non-unique entries, and the
// unique ones of an index whose keys a hash checks, first wait in a pending set merged in one sorted pass before the
// next read.
#include "core/xi/Xi.h"
#include <QCollator>
#include <QString>
#include <array>
#include <memory>
#include <optional>

namespace kol {

struct TypeParcoursIndex;

class TIndexXi : public THookXi {
  KOL_CLASSE(TIndexXi, THookXi)
  // (data, stored record, key record, leading fields compared, 0 for all)
  using TypeComparaison = int32_t (*)(const void* ADonnees, const void* AStocke, const void* AClef, int32_t ANbChamps);

  TIndexXi(TXi* ATable, std::unique_ptr<TObject> AObjet, TypeComparaison AComparaison, const void* ADonnees)
      : THookXi(ATable), FObjet(std::move(AObjet)), FComparaison(AComparaison), FDonnees(ADonnees)
  {}

  std::unique_ptr<TObject> InitTransaction() override { return nullptr; }
  // Steps to the next rank and gives its number (0 past the end).
  virtual void Suivant(uint32_t& ARang, uint32_t& ANumero) = 0;
  virtual uint32_t NumeroDeRang(uint32_t ARang) = 0;
  virtual uint32_t RangDeNumero(uint32_t ANumero) = 0;
  virtual std::vector<uint32_t> ListeNumeros() = 0;
  virtual int32_t NombreArticles() = 0;
  virtual QString ToString() const;

  int32_t Comparer(const void* AStocke, const void* AClef, int32_t ANbChamps = 0) const
  {
    return FComparaison(FDonnees, AStocke, AClef, ANbChamps);
  }
  // The live article ANumero against a key record, over every field (as Comparer of its record).
  int32_t ComparerArticle(uint32_t ANumero, const void* AClef)
  {
    return ComparerEnregistrement(FTable->Enregistrement(FTable->ArticleValide(ANumero)), AClef);
  }
  // The same for the record of a live article already at hand.
  virtual int32_t ComparerEnregistrement(const void* AEnregistrement, const void* AClef)
  {
    return Comparer(AEnregistrement, AClef, 0);
  }
  // NumeroDeRang, and the article when the index gives it without the table's slots (nullptr otherwise).
  virtual uint32_t NumeroEtArticleDeRang(uint32_t ARang, TArticleXi_*& AArticle)
  {
    AArticle = nullptr;
    return NumeroDeRang(ARang);
  }

protected:
  std::unique_ptr<TObject> FObjet; // the field comparer the index was built from, or nothing
  TypeComparaison FComparaison;
  const void* FDonnees;
};

class TIndexCreation_ : public TIndexXi {
  KOL_CLASSE(TIndexCreation_, TIndexXi)
  explicit TIndexCreation_(TXi* ATable);
  void Rollback(TObject*) override {}
  void Commit(TObject*) override {}
  void Suivant(uint32_t& ARang, uint32_t& ANumero) override;
  uint32_t NumeroDeRang(uint32_t ARang) override;
  uint32_t RangDeNumero(uint32_t ANumero) override;
  std::vector<uint32_t> ListeNumeros() override { return FTable->ListeNumeros(); }
  int32_t NombreArticles() override { return int32_t(FTable->NombreArticles()); }
  int32_t ComparerEnregistrement(const void*, const void*) override { return 0; }
};

class TIndexComparaison_ : public TIndexXi {
  KOL_CLASSE(TIndexComparaison_, TIndexXi)
  // Registers the index as a hook of the table, which then owns it.
  TIndexComparaison_(TXi* ATable, std::unique_ptr<TObject> AProprietaireFiltre, TFiltreIndex AFiltre,
                     TypeComparaison AComparaison, const void* ADonnees, std::vector<TInfoChamp*> AChamps);
  // Over a field comparer, which the index owns.
  TIndexComparaison_(TXi* ATable, std::unique_ptr<TObject> AProprietaireFiltre, TFiltreIndex AFiltre,
                     std::unique_ptr<TComparateurChamps> AComparateur);
  ~TIndexComparaison_() override;
  static TIndexComparaison_* CreateParChamps(TXi* ATable, std::unique_ptr<TObject> AProprietaireFiltre,
                                             TFiltreIndex AFiltre, std::unique_ptr<TComparateurChamps> AComparateur);
  // Takes the index out of its table's hooks; the caller owns it then.
  void RetirerIndex();

  bool EstIndexDeclare() const
  {
    return FFiltre == TAuxDeclIndex::MethodeDeclarationIndex(true) ||
           FFiltre == TAuxDeclIndex::MethodeDeclarationIndex(false);
  }
  bool EstIndexUnique() const { return FFiltre == TAuxDeclIndex::MethodeDeclarationIndex(true); }
  const std::vector<TInfoChamp*>& Champs() const { return FChamps; }
  TypeModeIndexation Mode(const void* AEnregistrement) const { return FFiltre(AEnregistrement); }

  // ---- key reads ----
  uint32_t RangCle(const void* AClef, int32_t ANbChamps, bool& ATrouve);
  uint32_t Chercher(const void* AClef, int32_t ANbChamps = 0);
  // The first article at or after the key (0 past the end): approximate look-ups read that one article only.
  uint32_t NumeroALaPlace(const void* AClef, int32_t ANbChamps = 0);
  // Whether a unique key of one integer column is also hashed; then the number of the article of key AValeur (0 when
  // none). Unique keys of several integer columns may be hashed too, for Chercher over every field.
  bool AvecHachage() const { return FHachage != nullptr && FNbColonnes == 1; }
  uint32_t ChercherValeur(int64_t AValeur);
  // Room in the hash for ANombre more keys.
  void PrevoirCles(uint32_t ANombre);
  // The first matching rank (ARang) and the count of matching articles.
  uint32_t PremierRangEtNombreCle(const void* AClef, int32_t ANbChamps, uint32_t& ARang);
  std::vector<uint32_t> ListeNumerosCle(const void* AClef, int32_t ANbChamps = 0);
  std::vector<TArticleXi_*> ArticlesCle(const void* AClef, int32_t ANbChamps = 0);
  uint32_t NombreArticlesCle(const void* AClef, int32_t ANbChamps = 0);

  // ---- hook reactions ----
  bool AvantCreation(uint32_t ANumero, const void* AEnregistrement) override;
  void ApresCreation(uint32_t ANumero) override;
  bool AvantModification(uint32_t ANumero, const void* AAncien, const void* ANouveau) override;
  void ApresModification(uint32_t ANumero) override;
  bool AvantSuppression(uint32_t ANumero, const void* AEnregistrement) override;
  void ApresSuppression(uint32_t ANumero) override;
  void ApresVidage() override;
  std::unique_ptr<TObject> InitTransaction() override;
  void Rollback(TObject*) override;
  void Commit(TObject*) override;

  void Suivant(uint32_t& ARang, uint32_t& ANumero) override;
  uint32_t NumeroDeRang(uint32_t ARang) override;
  uint32_t RangDeNumero(uint32_t ANumero) override;
  std::vector<uint32_t> ListeNumeros() override;
  int32_t NombreArticles() override;
  // Suivant, and a request to the processor for the slots and the articles of the ranks a walk reaches next.
  void SuivantEnAvance(uint32_t& ARang, uint32_t& ANumero);
  // Whether a walk's places are still those of the list: nothing pending, no change since AVersion (a walk is placed
  // only while nothing waits, and a number put to wait changes the version).
  bool PlacesValides(uint64_t AVersion) const { return FListeTriee.Version() == AVersion; }
  // How the listed entries lead to their articles without the slots (for an index whose filter reads nothing but the
  // record): an index keeping no key beside its numbers keeps the article's address there, one keeping a key of at
  // most 4 bytes keeps the article's 32-bit name from the table's allocator in the high half (0 when it has none).
  enum class TypeArticlesDansListe : uint8_t { Aucun, Adresse, Poignee };
  TypeArticlesDansListe ArticlesDansListe() const { return FArticlesDansListe; }
  bool AdressesDansListe() const { return FArticlesDansListe == TypeArticlesDansListe::Adresse; }
  static TArticleXi_* ArticleDEntree(const TypeEntreeTriee& AEntree)
  {
    return reinterpret_cast<TArticleXi_*>(static_cast<intptr_t>(AEntree.Cle()));
  }
  // The article of a listed entry as the entry gives it; nullptr when it gives none (then its slot tells).
  TArticleXi_* ArticleDeListe(const TypeEntreeTriee& AEntree) const
  {
    if (FArticlesDansListe == TypeArticlesDansListe::Adresse) return ArticleDEntree(AEntree);
    if (FArticlesDansListe == TypeArticlesDansListe::Poignee && AEntree.CleHaute != 0)
      return reinterpret_cast<TArticleXi_*>(FTable->AllocateurArticles().ElementDePoignee(AEntree.CleHaute));
    return nullptr;
  }
  // Gives a walk standing at its rank the place after it, when the number there is the walk's and nothing is
  // pending; no place otherwise (its next step goes by Suivant).
  void PlacerParcours(TypeParcoursIndex& AParcours) const;
  // An integer first column compared here, without the field comparer.
  int32_t ComparerEnregistrement(const void* AEnregistrement, const void* AClef) override;
  uint32_t NumeroEtArticleDeRang(uint32_t ARang, TArticleXi_*& AArticle) override;

  // Raises when two neighbours are out of order (debug check), the pending ones merged first; reads the records,
  // never the key cache.
  void VerifierTri()
  {
    Fusionner();
    VerifierListe();
  }

protected:
  // The first key column of every article: an integer or a plain value of at most 8 bytes sits beside its number in
  // the sorted list (the entries there all have the index's one mode), so that a bisection step reads one place; a
  // text's collation key is kept per article number with a generation (any change of the article marks it stale, a
  // rollback or an emptying makes them all stale at once), so that a step compares bytes, not texts by the collator.
  // Integer columns are packed there, as many leading ones as fit in 8 bytes, each made unsigned and turned for "!",
  // so that one unsigned comparison of two keys orders them as their columns do (a one-byte leading column ties on
  // nearly every comparison).
  enum class TypeCleCache : uint8_t {
    Aucune, // the comparison reads the records
    Entier, // leading integer columns, packed and compared here
    Octets, // a plain value of at most 8 bytes, compared by the field's comparer on a copy
    Texte   // a string, compared by its collation key
  };
  static constexpr uint64_t cEtatTexteVide = 0x80;
  // The bytes of a text's collation key: the first 8 also in Tete (big-endian, zeros past the end), so that most
  // comparisons are one of integers; the bytes inline when they are few, else on the heap.
  struct TypeCleTexte {
    static constexpr uint32_t cCourt = 36;
    uint64_t Tete = 0;
    std::unique_ptr<uint8_t[]> Long;
    uint32_t Longueur = 0;
    uint8_t Court[cCourt] = {};
    const uint8_t* Octets() const { return Long ? Long.get() : Court; }
    void Affecter(const uint8_t* AOctets, uint32_t ALongueur);
    void Vider()
    {
      Long.reset();
      Longueur = 0;
      Tete = 0;
    }
  };
  // One cache line an article.
  struct alignas(64) TypeEntreeTexte {
    TypeCleTexte Cle;
    uint64_t Etat = 0; // generation << 8, cEtatTexteVide, mode
  };
  // The key side of a search, read once from the key record.
  struct TypeCleRecherche {
    const void* Clef;
    const void* Adresse; // of the first column
    int64_t Valeur;      // Entier
    TypeCleTexte Texte;
    bool TexteVide = false;
  };
  using TypeComparateurChamp = int32_t (*)(const void*, const void*);
  using TypeLecteurEntier = int64_t (*)(const void*);
  // An integer column packed in the key.
  struct TypeColonneCle {
    std::ptrdiff_t Decalage = 0;
    uint8_t Octets = 0;
    uint64_t Masque = 0;    // of its width
    uint64_t Inversion = 0; // the sign bit of a signed column, every bit of a reversed one
  };
  static constexpr int32_t cMaxColonnesCle = 8;
  // One packed column's value as it stands in the key.
  static uint64_t CodeColonne(const TypeColonneCle& AColonne, uint64_t ABrut)
  {
    return (ABrut & AColonne.Masque) ^ AColonne.Inversion;
  }
  // Whether the key alone decides a comparison over ANbChamps fields (0: all) when it ties.
  bool CleDecide(int32_t ANbChamps) const { return FToutDansCle || (ANbChamps >= 1 && ANbChamps <= FNbColonnes); }

  void PreparerCache();
  // The integer columns packed in the key; their bits.
  int32_t PreparerColonnes();
  // Look-ups over ANbChamps fields that the packed integer key decides alone (no record read, no comparer called):
  // the searched key's code over the columns asked, shifted down, and the shift that brings an entry's key there.
  bool RecherchePackee(int32_t ANbChamps) const { return FGenreCle == TypeCleCache::Entier && CleDecide(ANbChamps); }
  struct TypeCodeRecherche {
    uint64_t Code;
    uint32_t Decalage;
  };
  TypeCodeRecherche CodeRecherche(const void* AClef, int32_t ANbChamps) const;
  // The first position whose entry's code is not below ACode.
  int32_t PremierePlaceCode(TypeCodeRecherche ACode);
  // The count of entries from APos whose code is ACode.
  uint32_t NombreCode(int32_t APos, TypeCodeRecherche ACode);
  // The blocks of the sorted list as packed look-ups read them: each one's entries and the key of its last, in one
  // array that a bisection reads without touching the blocks. Made once the look-ups since the list's last change would
  // have paid for it, kept while the list keeps its version; nullptr until then.
  struct TypeRepertoire;
  const TypeRepertoire* Repertoire();
  // The first rank of a key decided by the packed key, and how many entries have it.
  uint32_t PlageCode(const void* AClef, int32_t ANbChamps, uint32_t& ARang);
  TypeCleRecherche CleRecherche(const void* AClef);
  // The collation key of a text (the last one asked is kept: a creation searches its place, then keeps its key).
  void CleTexte(const QString& ATexte, TypeCleTexte& ACle);
  bool CleDansListe() const { return FGenreCle == TypeCleCache::Entier || FGenreCle == TypeCleCache::Octets; }
  // The key kept beside the number for a record (0 when the list keeps none).
  int64_t CleDe(const void* AEnregistrement) const;
  TypeEntreeTriee EntreeDe(uint32_t ANumero, const void* AEnregistrement) const;
  // The key of an entry, as CleDe gave it.
  int64_t CleEntree(const TypeEntreeTriee& AEntree) const
  {
    if (FArticlesDansListe != TypeArticlesDansListe::Poignee) return AEntree.Cle();
    return int64_t(AEntree.CleBasse);
  }
  // The packed keys of two entries, or of an entry and a searched key, over their first ANbColonnes columns.
  int32_t ComparerCodes(int64_t A, int64_t B, int32_t ANbColonnes) const
  {
    const uint32_t decalage = FBitsApres[size_t(ANbColonnes)];
    const uint64_t a = uint64_t(A) >> decalage, b = uint64_t(B) >> decalage;
    return int32_t(a > b) - int32_t(a < b);
  }
  void AssurerCache()
  {
    if (FGenreCle == TypeCleCache::Texte && FTailleCache < FTable->NumeroMaximum()) AgrandirCache();
  }
  void AgrandirCache();
  void InvaliderCle(uint32_t ANumero);
  void NoterRenduParRollback(uint32_t ANumero);
  // The entry of an article that has just been written.
  void RafraichirCle(uint32_t ANumero);
  const TypeEntreeTexte& EntreeTexte(uint32_t ANumero);
  // Stored entry AEntree against the key (as Comparer over ANbChamps fields), and the article's mode.
  int32_t ComparerEntree(const TypeEntreeTriee& AEntree, const TypeCleRecherche& AClef, int32_t ANbChamps,
                         TypeModeIndexation& AMode);
  // The same for a live article, in or out of the list.
  int32_t ComparerAuCache(uint32_t ANumero, const TypeCleRecherche& AClef, int32_t ANbChamps, TypeModeIndexation& AMode)
  {
    return ComparerEntree(EntreeDe(ANumero, Rec(ANumero)), AClef, ANbChamps, AMode);
  }
  // Two entries of indexed articles over every field, in the order of the index (key, mode, number).
  int32_t OrdreEntrees(const TypeEntreeTriee& A, const TypeEntreeTriee& B);
  int32_t OrdreAuCache(uint32_t A, uint32_t B) { return OrdreEntrees(EntreeDe(A, Rec(A)), EntreeDe(B, Rec(B))); }

  void MettreEnAttente(uint32_t ANumero)
  {
    FEnAttente.Add(ANumero);
    FListeTriee.MarquerChangement();
  }
  void Fusionner()
  {
    if (FEnAttente.Count() > 0) FusionnerAttente();
  }
  void FusionnerAttente();
  // 1-based rank of the place of (key, mode, number) from position ADebut of the sorted list.
  uint32_t ChercherPlace(int32_t ADebut, const void* AClef, int32_t ANbChamps, TypeModeIndexation AMode,
                         uint32_t ANumero, bool& ATrouve);
  uint32_t RangExact(const void* AEnregistrement, TypeModeIndexation AMode, uint32_t ANumero);
  // Whether an article other than ANumero, placed or pending, has the record's key; ARang receives the place of
  // (key, unique, ANumero) in the list once the pending ones are placed.
  bool CleOccupee(const void* AEnregistrement, uint32_t ANumero, uint32_t& ARang);
  void LocaliserAncien(uint32_t ANumero, const void* AAncien);
  // The hash of a unique integer key, kept beside the sorted list (which stays the truth for ranks and order).
  struct TypeHachage;
  void HacherAjout(int64_t ACle, uint32_t ANumero);
  void HacherRetrait(int64_t ACle);
  void RafraichirEntreeSurPlace(uint32_t ANumero);
  const void* Rec(uint32_t ANumero) const { return FTable->Enregistrement(FTable->ArticleValide(ANumero)); }
  void VerifierListe() const;
  void VerifierSiDemande() const;

  TListeTrieeParNumeros FListeTriee;
  std::vector<TInfoChamp*> FChamps;
  TypeModeIndexation FModeNouveau = TypeModeIndexation::modeNonIndexe;
  uint8_t FEtatAncien = 0; // 0 not located, 1 pending, 2 not indexed, 3 sorted list
  bool FSurPlace = false;  // the record under modification is the stored one, written in place
  TFiltreIndex FFiltre;
  std::unique_ptr<TObject> FProprietaireFiltre;
  uint32_t FDernierRang = 0;
  int32_t FPositionAncienne = 0;
  uint32_t FRangInsertion = 0;
  TEnsemble_Transactionnel FEnAttente;

  TypeCleCache FGenreCle = TypeCleCache::Aucune;
  bool FUnSeulChamp = false; // the key is the first column alone
  bool FToutDansCle = false; // every field is in the key: a tie of keys is a tie of records
  int32_t FNbColonnes = 0;   // columns in the key (integers packed; 1 otherwise)
  int32_t FSens = 1;         // -1 when the first column is reversed
  std::array<TypeColonneCle, cMaxColonnesCle> FColonnes{};
  std::array<uint8_t, cMaxColonnesCle + 1> FBitsApres{}; // bits of the key after the first n columns
  std::ptrdiff_t FDecalage = 0;                          // of the first column in the record
  int32_t FTailleChamp = 0;
  TypeComparateurChamp FComparateurPremier = nullptr;
  TypeLecteurEntier FLecteur = nullptr;
  TypeModeIndexation FModeIndexe = TypeModeIndexation::modeNonIndexe; // of every listed entry, keys beside them
  TypeArticlesDansListe FArticlesDansListe = TypeArticlesDansListe::Aucun;
  uint64_t FGeneration = 1;
  // The numbers whose records a rollback of each open level brings back without the hooks being told (modified or
  // deleted under it): only their cached keys are dropped then.
  std::vector<uint32_t> FRendusParRollback;
  std::vector<std::size_t> FNiveauxRendus;
  uint32_t FTailleCache = 0;
  std::vector<TypeEntreeTexte> FTextes;
  TypeCleTexte FDerniereCle;
  bool FDerniereCleValide = false;
  QString FDernierTexte;
  std::vector<uint8_t> FTamponCle;
  std::unique_ptr<TypeHachage> FHachage;
  std::unique_ptr<TypeRepertoire> FRepertoire;
  int64_t FCleAncienne = 0; // of the article under modification or deletion, for the hash
};

class TIndexComparaisonInterne_ : public TIndexComparaison_ {
  KOL_CLASSE(TIndexComparaisonInterne_, TIndexComparaison_)
  using TIndexComparaison_::TIndexComparaison_;
  QString ToString() const override;
};

// Iteration in the order of an index.
struct TypeParcoursIndex {
  TIndexXi* Index = nullptr;
  uint32_t Rang = 0;
  uint32_t Numero = 0;
  TArticleXi_* Article = nullptr;
  uint8_t Etat = 0;                          // 0 not started, 1 running, 2 ended
  TIndexComparaison_* Comparaison = nullptr; // the index when it is one: stepped without a virtual call
  // The next place of a comparison index's list and the end of its block, valid while the list has the version
  // Version: a step inside a block reads that place (and the number's slot when the entry leads to no article),
  // nothing else.
  const TypeEntreeTriee* Suivante = nullptr;
  const TypeEntreeTriee* FinBloc = nullptr;
  uint64_t Version = 0;
  TIndexComparaison_::TypeArticlesDansListe Articles{}; // how the entries lead to their articles
};

void InitialiserParcoursIndex(TypeParcoursIndex& AParcours, TIndexXi* AIndex);
// Starts at the first rank not below the key; True when an equal key exists.
bool InitialiserParcoursCle(TypeParcoursIndex& AParcours, TIndexComparaison_* AIndex, const void* AClef,
                            int32_t ANbChamps);
// A step by Suivant (first step, end of a block, a list changed under the walk).
bool AvancerParcoursIndexParRang(TypeParcoursIndex& AParcours);
inline bool AvancerParcoursIndex(TypeParcoursIndex& AParcours)
{
  if (AParcours.Suivante != AParcours.FinBloc && AParcours.Comparaison->PlacesValides(AParcours.Version)) {
    if (AParcours.Articles != TIndexComparaison_::TypeArticlesDansListe::Aucun) {
      // the article comes with the number: no slot to read, and the article some places on is asked ahead (every
      // line up to its record's end: which one the caller reads is not known here), so that the reads overlap
      const TXi* table = AParcours.Comparaison->Table();
      if (AParcours.FinBloc - AParcours.Suivante > 32)
        if (const TArticleXi_* loin = AParcours.Comparaison->ArticleDeListe(AParcours.Suivante[32])) {
          const char* p = reinterpret_cast<const char*>(loin);
          const TypeDescriptionArticle& d = table->Description();
          for (const char* fin = p + d.Decalage + d.Taille; p < fin; p += 64) __builtin_prefetch(p);
        }
      const TypeEntreeTriee& e = *AParcours.Suivante++;
      ++AParcours.Rang;
      AParcours.Numero = e.Numero;
      TArticleXi_* a = AParcours.Comparaison->ArticleDeListe(e);
      AParcours.Article = a ? a : table->ArticleValide(e.Numero);
      return true;
    }
    const uint32_t n = AParcours.Suivante->Numero;
    const TXi* table = AParcours.Comparaison->Table();
    if (table->NumeroValide(n)) {
      // the articles come in no memory order: the slot some places on and the article of a nearer one are asked
      // ahead, so that their misses overlap
      if (AParcours.FinBloc - AParcours.Suivante > 64) {
        const uint32_t loin = AParcours.Suivante[64].Numero, proche = AParcours.Suivante[32].Numero;
        if (loin <= table->NumeroMaximum()) __builtin_prefetch(table->AdresseEmplacement(loin));
        if (proche <= table->NumeroMaximum())
          if (const TArticleXi_* a = table->ArticleValide(proche)) {
            // every line of the article up to its record's end (a record of a dozen fields spans three)
            const char* p = reinterpret_cast<const char*>(a);
            const TypeDescriptionArticle& d = table->Description();
            const char* fin = p + d.Decalage + d.Taille;
            __builtin_prefetch(p);
            __builtin_prefetch(p + 64);
            if (p + 128 < fin) __builtin_prefetch(p + 128);
            if (p + 192 < fin) __builtin_prefetch(p + 192);
          }
      }
      ++AParcours.Suivante;
      ++AParcours.Rang;
      AParcours.Numero = n;
      AParcours.Article = table->ArticleValide(n);
      return true;
    }
  }
  return AvancerParcoursIndexParRang(AParcours);
}
bool LireParcoursIndex(TypeParcoursIndex& AParcours, void* ABuffer);

// The numbers of live articles indexed by AIndex, in its order (a number repeated next to itself given once when
// ASansDoublons).
std::vector<uint32_t> TrierNumerosSelonIndex(TIndexComparaison_* AIndex, std::span<const uint32_t> ANumeros,
                                             bool ASansDoublons);

} // namespace kol
