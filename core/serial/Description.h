#pragma once
// Description of record and enumeration types, written once beside the type over Boost.Preprocessor sequences:
//
//   struct TypeEleve { int32_t Numero; QString Nom; TypeDuree Duree; };
//   KOL_DECRIRE_ENREGISTREMENT(TypeEleve, (Numero)(Nom)(Duree))
//
//   KOL_ENUMERATION(TypeGenre, uint8_t, (gPremier)(gSecond))      // declares the enum class and describes it
//   KOL_DECRIRE_ENUMERATION(TypeExistant, (eA)(eB))              // describes an enum class declared elsewhere
//
// Fields are listed in the record's declaration order (the table checks it). The macros are used in the namespace of
// the type; the description is found by argument-dependent lookup, so nested namespaces work too.
// Every described type gets its run-time type information (TraitsInfoType), whose extension (TExtensionInfoType)
// carries what field descriptions need: fields, value names, the index of an enumeration-indexed array, behaviours
// declared by the type, and its size and alignment in the original 32-bit layout.
#include "core/serial/InfoType.h"
#include <array>
#include <boost/preprocessor/punctuation/comma_if.hpp>
#include <boost/preprocessor/seq/enum.hpp>
#include <boost/preprocessor/seq/for_each.hpp>
#include <boost/preprocessor/seq/for_each_i.hpp>
#include <boost/preprocessor/seq/size.hpp>
#include <boost/preprocessor/stringize.hpp>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <initializer_list>
#include <type_traits>
#include <vector>

namespace kol {

struct IFormatterTypesSimples;
class TStringReprDecl;

// Behaviours of a value given by address.
// Comparer: -1, 0 or 1.
using TComparateur_ = int32_t (*)(const void* a, const void* b);
// Serialiser: writes the value (lecture false) or reads it into the address (lecture true); answers the formatter's
// byte count (-1 on a failure the formatter does not raise).
using TSerialiseur_ = int32_t (*)(bool lecture, void* valeur, IFormatterTypesSimples* formatter);
// Text form: a stateless declaration object.
using TClassStringReprDecl = const TStringReprDecl*;

// Base of the declared comparers: a type names its comparer class with KOL_DEFAULT_COMPARER, so that the field
// comparators of indexes order a field of that type by it.
struct TComparerDecl {};

// Declaration classes, used through their static members only:
//   struct TComparerX : TComparerDecl { static TComparateur_ GetComparateur(); };
//   struct TSerializerX { static TSerialiseur_ GetSerialiseur(); };
//   struct TStringReprX : TStringReprDecl { ... static const TStringReprX Instance; };  (see InfosChamps.h)
// A type attaches them with these macros, beside its declaration (same namespace).
#define KOL_DEFAULT_COMPARER(Type, Decl)                                                                               \
  [[maybe_unused]] inline ::kol::TComparateur_ KolDefaultComparer(const Type*)                                         \
  {                                                                                                                    \
    return Decl::GetComparateur();                                                                                     \
  }
#define KOL_DEFAULT_SERIALIZER(Type, Decl)                                                                             \
  [[maybe_unused]] inline ::kol::TSerialiseur_ KolDefaultSerializer(const Type*)                                       \
  {                                                                                                                    \
    return Decl::GetSerialiseur();                                                                                     \
  }
#define KOL_DEFAULT_STRINGREPR(Type, Decl)                                                                             \
  [[maybe_unused]] inline ::kol::TClassStringReprDecl KolDefaultStringRepr(const Type*)                                \
  {                                                                                                                    \
    return &Decl::Instance;                                                                                            \
  }

// One field of a described record.
struct TDescriptionChamp {
  const char* Nom;
  std::ptrdiff_t Offset; // in this program's memory
  const TInfoType* Type; // nullptr: the field's type has no type information
};

// What TInfoType::Extension points to for the types described here (and for leaf types that declare behaviours).
struct TExtensionInfoType {
  // tkRecord
  std::vector<TDescriptionChamp> Champs;
  bool Compacte = false; // packed record: no alignment in the original layout
  // tkEnumeration: value names, low to high
  std::vector<const char*> NomsValeurs;
  // tkArray: index enumeration of an array indexed by an enumeration (nullptr otherwise), and element count
  const TInfoType* IndexEnumeration = nullptr;
  int32_t NombreElements = 0;
  // Behaviours declared by the type (nullptr: the default of its kind)
  TComparateur_ Comparateur = nullptr;
  TSerialiseur_ Serialiseur = nullptr;
  TClassStringReprDecl StringRepr = nullptr;
  // Original 32-bit layout, when the type sets it (0: computed from its kind and fields)
  int32_t TailleOriginale = 0;
  int32_t AlignementOriginal = 0;
};

inline const TExtensionInfoType* ExtensionDe(const TInfoType* t)
{
  return t ? static_cast<const TExtensionInfoType*>(t->Extension) : nullptr;
}

// ---- records and enumerations ----

#define KOL_DETAIL_DESCR_CHAMP(r, Type, Champ) f(BOOST_PP_STRINGIZE(Champ), &Type::Champ);

#define KOL_DETAIL_DECRIRE_ENREGISTREMENT(Type, Champs, EstCompacte)                                                   \
  struct KolDescription_##Type {                                                                                       \
    using T = Type;                                                                                                    \
    static constexpr const char* Nom = #Type;                                                                          \
    static constexpr int NombreChamps = BOOST_PP_SEQ_SIZE(Champs);                                                     \
    static constexpr bool Compacte = EstCompacte;                                                                      \
    template <class F>                                                                                                 \
    static void PourChaqueChamp(F&& f)                                                                                 \
    {                                                                                                                  \
      BOOST_PP_SEQ_FOR_EACH(KOL_DETAIL_DESCR_CHAMP, Type, Champs)                                                      \
    }                                                                                                                  \
  };                                                                                                                   \
  [[maybe_unused]] inline KolDescription_##Type KolDescription(const Type*)                                            \
  {                                                                                                                    \
    return {};                                                                                                         \
  }

#define KOL_DECRIRE_ENREGISTREMENT(Type, Champs) KOL_DETAIL_DECRIRE_ENREGISTREMENT(Type, Champs, false)
// A packed record of the original (fields not aligned in its 32-bit layout).
#define KOL_DECRIRE_ENREGISTREMENT_COMPACTE(Type, Champs) KOL_DETAIL_DECRIRE_ENREGISTREMENT(Type, Champs, true)

#define KOL_DETAIL_DESCR_NOM(r, data, i, Valeur) BOOST_PP_COMMA_IF(i) BOOST_PP_STRINGIZE(Valeur)
#define KOL_DETAIL_DESCR_VALEUR(r, Type, i, Valeur) BOOST_PP_COMMA_IF(i) Type::Valeur

#define KOL_DECRIRE_ENUMERATION(Type, Valeurs)                                                                         \
  struct KolDescription_##Type {                                                                                       \
    using T = Type;                                                                                                    \
    static constexpr const char* Nom = #Type;                                                                          \
    static constexpr int NombreValeurs = BOOST_PP_SEQ_SIZE(Valeurs);                                                   \
    static constexpr std::array<const char*, NombreValeurs> Noms{                                                      \
        {BOOST_PP_SEQ_FOR_EACH_I(KOL_DETAIL_DESCR_NOM, ~, Valeurs)}};                                                  \
    static constexpr std::array<Type, NombreValeurs> Liste{                                                            \
        {BOOST_PP_SEQ_FOR_EACH_I(KOL_DETAIL_DESCR_VALEUR, Type, Valeurs)}};                                            \
  };                                                                                                                   \
  [[maybe_unused]] inline KolDescription_##Type KolDescription(const Type*)                                            \
  {                                                                                                                    \
    return {};                                                                                                         \
  }

// Declares an enumeration (values 0, 1, 2 ... in order) with its description.
#define KOL_ENUMERATION(Type, SousJacent, Valeurs)                                                                     \
  enum class Type : SousJacent { BOOST_PP_SEQ_ENUM(Valeurs) };                                                         \
  KOL_DECRIRE_ENUMERATION(Type, Valeurs)

template <class T>
concept TypeDecrit = requires
{
  KolDescription(static_cast<const T*>(nullptr));
};
template <class T>
using DescriptionDe = decltype(KolDescription(static_cast<const T*>(nullptr)));
template <class T>
concept EnregistrementDecrit = std::is_class_v<T> && TypeDecrit<T>;
template <class E>
concept EnumerationDecrite = std::is_enum_v<E> && TypeDecrit<E>;

template <EnumerationDecrite E>
inline constexpr int NombreValeurs = DescriptionDe<E>::NombreValeurs;

// The value's name ("" out of range), and the value of a name (case-sensitive; false when none).
template <EnumerationDecrite E>
constexpr const char* NomValeur(E e)
{
  const auto i = std::size_t(std::underlying_type_t<E>(e));
  return i < DescriptionDe<E>::Noms.size() ? DescriptionDe<E>::Noms[i] : "";
}
template <EnumerationDecrite E>
bool ValeurDeNom(const char* nom, E& e)
{
  for (std::size_t i = 0; i < DescriptionDe<E>::Noms.size(); ++i)
    if (std::strcmp(DescriptionDe<E>::Noms[i], nom) == 0) {
      e = DescriptionDe<E>::Liste[i];
      return true;
    }
  return false;
}

// ---- sets of an enumeration: the original's byte form, bit i of value i ----

template <EnumerationDecrite E>
class TEnsemble {
public:
  static constexpr int Taille = int(TailleEnsemble(0, NombreValeurs<E> - 1));
  constexpr TEnsemble() = default;
  constexpr TEnsemble(std::initializer_list<E> valeurs)
  {
    for (E e : valeurs) Inclure(e);
  }
  constexpr bool Contient(E e) const
  {
    const auto i = unsigned(std::underlying_type_t<E>(e));
    return i < unsigned(NombreValeurs<E>) && (Octets[i / 8] >> (i % 8)) & 1;
  }
  constexpr void Inclure(E e)
  {
    const auto i = unsigned(std::underlying_type_t<E>(e));
    if (i < unsigned(NombreValeurs<E>)) Octets[i / 8] |= uint8_t(1u << (i % 8));
  }
  constexpr void Exclure(E e)
  {
    const auto i = unsigned(std::underlying_type_t<E>(e));
    if (i < unsigned(NombreValeurs<E>)) Octets[i / 8] &= uint8_t(~(1u << (i % 8)));
  }
  constexpr bool EstVide() const
  {
    for (auto o : Octets)
      if (o) return false;
    return true;
  }
  friend constexpr TEnsemble operator+(TEnsemble a, const TEnsemble& b)
  {
    for (int i = 0; i < Taille; ++i) a.Octets[i] |= b.Octets[i];
    return a;
  }
  friend constexpr TEnsemble operator-(TEnsemble a, const TEnsemble& b)
  {
    for (int i = 0; i < Taille; ++i) a.Octets[i] &= uint8_t(~b.Octets[i]);
    return a;
  }
  friend constexpr TEnsemble operator*(TEnsemble a, const TEnsemble& b)
  {
    for (int i = 0; i < Taille; ++i) a.Octets[i] &= b.Octets[i];
    return a;
  }
  friend constexpr bool operator==(const TEnsemble&, const TEnsemble&) = default;

  std::array<uint8_t, Taille> Octets{}; // the byte form
};

// ---- arrays indexed by an enumeration ----

template <EnumerationDecrite E, class T>
struct TTableauEnum {
  std::array<T, NombreValeurs<E>> Elements{};
  constexpr T& operator[](E e) { return Elements[std::size_t(std::underlying_type_t<E>(e))]; }
  constexpr const T& operator[](E e) const { return Elements[std::size_t(std::underlying_type_t<E>(e))]; }
  friend bool operator==(const TTableauEnum&, const TTableauEnum&) = default;
};

// ---- run-time type information of described types ----

namespace detail {

template <class T>
concept AInfoType = requires
{
  TraitsInfoType<T>::Info();
};

template <class T>
const TInfoType* InfoTypeOuNul()
{
  if constexpr (AInfoType<T>)
    return TraitsInfoType<T>::Info();
  else
    return nullptr;
}

// Behaviours declared by the type itself (KOL_DEFAULT_...).
template <class T>
void DeclarationsType(TExtensionInfoType& x)
{
  if constexpr (requires { KolDefaultComparer(static_cast<const T*>(nullptr)); })
    x.Comparateur = KolDefaultComparer(static_cast<const T*>(nullptr));
  if constexpr (requires { KolDefaultSerializer(static_cast<const T*>(nullptr)); })
    x.Serialiseur = KolDefaultSerializer(static_cast<const T*>(nullptr));
  if constexpr (requires { KolDefaultStringRepr(static_cast<const T*>(nullptr)); })
    x.StringRepr = KolDefaultStringRepr(static_cast<const T*>(nullptr));
}

template <class T>
std::vector<TDescriptionChamp> ChampsDe()
{
  std::vector<TDescriptionChamp> champs;
  champs.reserve(DescriptionDe<T>::NombreChamps);
  const T exemple{};
  const auto* base = reinterpret_cast<const char*>(&exemple);
  DescriptionDe<T>::PourChaqueChamp([&](const char* nom, auto membre) {
    using TypeChamp = std::remove_cvref_t<decltype(exemple.*membre)>;
    champs.push_back({nom, reinterpret_cast<const char*>(&(exemple.*membre)) - base, InfoTypeOuNul<TypeChamp>()});
  });
  return champs;
}

} // namespace detail

// A leaf type of its own (short strings, domains ...): its kind, name and original layout, plus the behaviours it
// declares with KOL_DEFAULT_...; element and other fields of TInfoType can be set by `completer`.
template <class T, class F = void (*)(TInfoType&)>
const TInfoType* InfoTypeFeuille(
    TGenreType genre, const char* nom, int32_t tailleOriginale, int32_t alignementOriginal,
    F completer = [](TInfoType&) {})
{
  static const TExtensionInfoType ext = [&] {
    TExtensionInfoType x;
    detail::DeclarationsType<T>(x);
    x.TailleOriginale = tailleOriginale;
    x.AlignementOriginal = alignementOriginal;
    return x;
  }();
  static const TInfoType info = [&] {
    TInfoType t;
    t.Genre = genre;
    t.Nom = nom;
    t.Taille = sizeof(T);
    t.Extension = &ext;
    completer(t);
    return t;
  }();
  return &info;
}

template <EnregistrementDecrit T>
struct TraitsInfoType<T, std::enable_if_t<EnregistrementDecrit<T>>> {
  static const TInfoType* Info()
  {
    // The record's own information first: a field may refer back to it through a pointer.
    static TExtensionInfoType ext;
    static const TInfoType info = [] {
      TInfoType t;
      t.Genre = TGenreType::tkRecord;
      t.Nom = DescriptionDe<T>::Nom;
      t.Taille = sizeof(T);
      t.Extension = &ext;
      return t;
    }();
    static const bool rempli = [] {
      ext.Compacte = DescriptionDe<T>::Compacte;
      detail::DeclarationsType<T>(ext);
      ext.Champs = detail::ChampsDe<T>();
      return true;
    }();
    (void)rempli;
    return &info;
  }
};

template <EnumerationDecrite E>
struct TraitsInfoType<E, std::enable_if_t<EnumerationDecrite<E>>> {
  static const TInfoType* Info()
  {
    static const TExtensionInfoType ext = [] {
      TExtensionInfoType x;
      x.NomsValeurs.assign(DescriptionDe<E>::Noms.begin(), DescriptionDe<E>::Noms.end());
      detail::DeclarationsType<E>(x);
      return x;
    }();
    static const TInfoType info = [] {
      TInfoType t = InfoTypeEnumeration<E>(DescriptionDe<E>::Nom, 0, NombreValeurs<E> - 1);
      t.Extension = &ext;
      return t;
    }();
    return &info;
  }
};

template <EnumerationDecrite E>
struct TraitsInfoType<TEnsemble<E>> {
  static const TInfoType* Info()
  {
    static const TInfoType info = InfoTypeEnsemble("set of", InfoTypeDe<E>());
    return &info;
  }
};

template <EnumerationDecrite E, class T>
struct TraitsInfoType<TTableauEnum<E, T>> {
  static const TInfoType* Info()
  {
    static const TExtensionInfoType ext = [] {
      TExtensionInfoType x;
      x.IndexEnumeration = InfoTypeDe<E>();
      x.NombreElements = NombreValeurs<E>;
      return x;
    }();
    static const TInfoType info = [] {
      TInfoType t;
      t.Genre = TGenreType::tkArray;
      t.Nom = "array";
      t.Taille = sizeof(TTableauEnum<E, T>);
      t.Element = detail::InfoTypeOuNul<T>();
      t.Extension = &ext;
      return t;
    }();
    return &info;
  }
};

// Static arrays indexed by integers.
template <class T, std::size_t N>
struct TraitsInfoType<std::array<T, N>> {
  static const TInfoType* Info()
  {
    static const TExtensionInfoType ext = [] {
      TExtensionInfoType x;
      x.NombreElements = int32_t(N);
      return x;
    }();
    static const TInfoType info = [] {
      TInfoType t;
      t.Genre = TGenreType::tkArray;
      t.Nom = "array";
      t.Taille = sizeof(std::array<T, N>);
      t.Element = detail::InfoTypeOuNul<T>();
      t.Extension = &ext;
      return t;
    }();
    return &info;
  }
};

// Object references (tkClass, with the declared class) and other pointers.
template <class T>
struct TraitsInfoType<T*, std::enable_if_t<std::is_base_of_v<TObject, T>>> {
  static const TInfoType* Info()
  {
    static const TInfoType info = [] {
      TInfoType t;
      t.Genre = TGenreType::tkClass;
      t.Nom = T::Classe()->Nom;
      t.Taille = sizeof(T*);
      t.Classe = T::Classe();
      return t;
    }();
    return &info;
  }
};

template <class I>
struct TraitsInfoType<IPtr<I>> {
  static const TInfoType* Info()
  {
    static const TInfoType info = [] {
      TInfoType t;
      t.Genre = TGenreType::tkInterface;
      t.Nom = "IInterface";
      t.Taille = sizeof(IPtr<I>);
      return t;
    }();
    return &info;
  }
};

} // namespace kol
