#pragma once
// Typed tables over a described record type: the article class, the article description built once per type, the
// typed current-article manager whose window is a record, and the table template, a thin layer of casts over the
// non-template engine. A table declares its indexes in its constructor, before any article exists:
//
//   class TXiExemple : public TXiC<TypeExemple> {
//   public:
//     TXiExemple() { FIndexNom = DeclarerIndex(false, {"Nom", "!Rang"}); }
//     TIndexComparaison<TypeExemple>* FIndexNom;
//   };
#include "core/serial/Description.h"
#include "core/serial/InfosChamps.h"
#include "core/xi/Courant.h"
#include "core/xi/Index.h"
#include <cstring>
#include <type_traits>

namespace kol {

template <class T>
class TArticle : public TArticleXi_ {
public:
  // The description of the record type, as a table of these articles takes it.
  static void DecrireType(TypeDescriptionArticle& ADescription);
  T Enregistrement{};
};

// The description of the articles of T, built once.
template <EnregistrementDecrit T>
const TypeDescriptionArticle& DescriptionArticle()
{
  static const TypeDescriptionArticle d = [] {
    TypeDescriptionArticle x;
    x.TypeInfo = InfoTypeDe<T>();
    x.AvecFinalisation = !std::is_trivially_copyable_v<T>;
    x.DestructeurNecessaire = false;
    const TArticle<T> exemple;
    x.Decalage = int32_t(reinterpret_cast<const char*>(&exemple.Enregistrement) -
                         reinterpret_cast<const char*>(static_cast<const TArticleXi_*>(&exemple)));
    x.Taille = int32_t(sizeof(T));
    if constexpr (std::is_trivially_copyable_v<T>)
      x.Copier = [](const void* s, void* d) { std::memcpy(d, s, sizeof(T)); };
    else
      x.Copier = [](const void* s, void* d) { *static_cast<T*>(d) = *static_cast<const T*>(s); };
    x.Finaliser = [](void* e, bool) { *static_cast<T*>(e) = T{}; };
    if constexpr (std::equality_comparable<T>)
      x.Egaux = [](const void* a, const void* b) { return *static_cast<const T*>(a) == *static_cast<const T*>(b); };
    else
      x.Egaux = [](const void* a, const void* b) { return std::memcmp(a, b, sizeof(T)) == 0; };
    x.Article = DescriptionObjetsAlloues<TArticle<T>>();
    x.Enregistrement = DescriptionObjetsAlloues<T>();
    return x;
  }();
  return d;
}

template <class T>
void TArticle<T>::DecrireType(TypeDescriptionArticle& ADescription)
{
  ADescription = DescriptionArticle<T>();
}

// The current-article manager of a typed table; its window is Contenu.
template <class T>
class TGestionCourant : public TGestionCourant_ {
public:
  explicit TGestionCourant(TXiCourant* ATable);
  ~TGestionCourant() override;
  T Contenu{};
};

template <class T>
TGestionCourant<T>::TGestionCourant(TXiCourant* ATable) : TGestionCourant_(ATable, nullptr)
{
  FPointeurFenetre = &Contenu;
}

template <class T>
TGestionCourant<T>::~TGestionCourant() = default;

// An index over T: typed key reads.
template <class T>
class TIndexComparaison : public TIndexComparaison_ {
public:
  using TIndexComparaison_::Chercher;
  using TIndexComparaison_::ListeNumerosCle;
  using TIndexComparaison_::NumeroALaPlace;
  using TIndexComparaison_::TIndexComparaison_;
  uint32_t Chercher(const T& AClef, int32_t ANbChamps = 0) { return Chercher(&AClef, ANbChamps); }
  uint32_t NumeroALaPlace(const T& AClef, int32_t ANbChamps = 0) { return NumeroALaPlace(&AClef, ANbChamps); }
  std::vector<uint32_t> ListeNumerosCle(const T& AClef, int32_t ANbChamps = 0)
  {
    return ListeNumerosCle(&AClef, ANbChamps);
  }
};

// A table over the record type T. TBase is the engine class under it (the current-article table here; the
// client-server tables put theirs).
template <EnregistrementDecrit T, class TBase = TXiCourant>
class TXiC : public TBase {
public:
  using TypeEnregistrement = T;

  TXiC() : TBase(DescriptionArticle<T>()) { this->InstallerGestionCourant(); }
  ~TXiC() override;

  using TBase::Creer;
  using TBase::Modifier;
  uint32_t Creer(const T& AEnregistrement) { return this->Creer(static_cast<const void*>(&AEnregistrement)); }
  bool Modifier(uint32_t ANumero, const T& AEnregistrement)
  {
    return this->Modifier(ANumero, static_cast<const void*>(&AEnregistrement));
  }

  // The record of an article object.
  static const T& Contenu(const TArticleXi_* AArticle)
  {
    return static_cast<const TArticle<T>*>(AArticle)->Enregistrement;
  }
  // The record of a live article, nullptr otherwise.
  const T* EnregistrementType(uint32_t ANumero) const { return static_cast<const T*>(this->EnregistrementDe(ANumero)); }
  // Copies the record of article N (the default record when N is not live); True when N is live.
  bool LireArticle(uint32_t ANumero, T& AEnregistrement) const
  {
    return this->LireEnregistrement(ANumero, &AEnregistrement);
  }
  void LireArticleExistant(uint32_t ANumero, T& AEnregistrement) const
  {
    this->VerifierNumero(ANumero, false);
    this->LireEnregistrement(ANumero, &AEnregistrement);
  }
  bool TrouverArticleParNumero(uint32_t ANumero, TArticle<T>*& AArticle) const
  {
    AArticle = static_cast<TArticle<T>*>(this->ArticleParNumero(ANumero, cAbsentNil));
    return AArticle != nullptr;
  }

  void InitialiserEnregistrement(void* AEnregistrement) override
  {
    InitialiserEnregistrementType(*static_cast<T*>(AEnregistrement));
  }
  virtual void InitialiserEnregistrementType(T& AEnregistrement) { AEnregistrement = T{}; }

  std::unique_ptr<TGestionCourant_> CreerGestionCourant() override
  {
    return std::make_unique<TGestionCourant<T>>(this);
  }
  TGestionCourant<T>& Courant() const { return static_cast<TGestionCourant<T>&>(*this->GestionCourant()); }

  // An index ordered by the named fields ("!" reverses one); raises EExceptionErreurCreationIndex.
  TIndexComparaison<T>* DeclarerIndex(bool AUnique, const QStringList& AChamps)
  {
    return new TIndexComparaison<T>(this, nullptr, TAuxDeclIndex::MethodeDeclarationIndex(AUnique),
                                    TComparateurChamps::CreerDepuisChamps(AChamps, this->GetInfosChamps()));
  }
  TIndexComparaison<T>* DeclarerIndexParFonction(bool AUnique, TIndexXi::TypeComparaison AComparaison,
                                                 const void* ADonnees)
  {
    return new TIndexComparaison<T>(this, nullptr, TAuxDeclIndex::MethodeDeclarationIndex(AUnique), AComparaison,
                                    ADonnees, std::vector<TInfoChamp*>{});
  }
  // An index whose filter decides, per record, whether and how the article is indexed.
  TIndexComparaison<T>* DeclarerIndexFiltre(const QStringList& AChamps, TFiltreIndex AFiltre,
                                            std::unique_ptr<TObject> AProprietaireFiltre)
  {
    return new TIndexComparaison<T>(this, std::move(AProprietaireFiltre), AFiltre,
                                    TComparateurChamps::CreerDepuisChamps(AChamps, this->GetInfosChamps()));
  }
  // Only the articles whose Boolean field is True ("!" before its name: False).
  TIndexComparaison<T>* DeclarerIndexFiltre(const QStringList& AChamps, const QString& AChampBool, bool AUnique)
  {
    std::unique_ptr<TObject> objet;
    const TFiltreIndex filtre = this->FiltreChampBool(AChampBool, AUnique, objet);
    return DeclarerIndexFiltre(AChamps, filtre, std::move(objet));
  }
};

// Declared, not defined in the class: the destructor of every level of a table would otherwise be emitted in each
// unit that destroys one.
template <EnregistrementDecrit T, class TBase>
TXiC<T, TBase>::~TXiC() = default;

// The generic code of a typed table's record type, declared in the table's header and emitted once, in its unit:
// the table's layer over TBase, its current-article manager and its index class.
#define KOL_XI_TYPEE_EXTERNE(T, TBase)                                                                                 \
  extern template class ::kol::TXiC<T, TBase>;                                                                         \
  extern template class ::kol::TGestionCourant<T>;                                                                     \
  extern template class ::kol::TIndexComparaison<T>;
#define KOL_XI_TYPEE_INSTANCIEE(T, TBase)                                                                              \
  template class ::kol::TXiC<T, TBase>;                                                                                \
  template class ::kol::TGestionCourant<T>;                                                                            \
  template class ::kol::TIndexComparaison<T>;

} // namespace kol
