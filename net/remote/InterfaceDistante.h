#pragma once
// Interfaces called remotely, declared once:
//
//   KOL_INTERFACE_DISTANTE(IServiceX, "{...GUID...}",
//     ((stdcall, bool, Creer, (constante, TypeX, AArticle), (out, uint32_t, ANumero)))
//     ((safecall, QString, Nom, (valeur, uint32_t, ANumero)))
//     ((stdcall, void, Vider)))
//
// Modes: valeur (T), constante (const T&), var (T&), out (T&, nothing sent), adresse (T&, sent and received in
// place). Types must not contain a comma (use an alias). The macro gives the interface (its methods numbered from 3
// in declaration order, after the three of IInterface), a typed stub that hands every call to a concentrator, a
// dispatcher that calls an implementation's method by its number, and the declaration from which the service
// description (sizes and offsets of the original 32-bit calling rules) is built. Register it at start-up with
// RecenserInterfaceDistante so that descriptions received from a peer can be bound to it.
#include "core/serial/Description.h"
#include "core/values/EnsembleCardinal.h"
#include "net/format/SerialisationParametres.h"
#include "net/remote/ConcentrateurDInterface.h"
#include <boost/preprocessor/arithmetic/add.hpp>
#include <boost/preprocessor/arithmetic/sub.hpp>
#include <boost/preprocessor/cat.hpp>
#include <boost/preprocessor/punctuation/comma_if.hpp>
#include <boost/preprocessor/repetition/repeat.hpp>
#include <boost/preprocessor/seq/for_each_i.hpp>
#include <boost/preprocessor/stringize.hpp>
#include <boost/preprocessor/tuple/elem.hpp>
#include <boost/preprocessor/tuple/size.hpp>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

namespace kol {

enum class TConventionAppel : uint8_t { Stdcall, Safecall };
enum class TGenreDeclarationParametre : uint8_t { Valeur, Constante, Var, Out, Adresse };

struct TDeclarationParametre {
  const char* Nom = "";
  TGenreDeclarationParametre Genre = TGenreDeclarationParametre::Valeur;
  IPtr<ISerialisateurParametre> (*Serialisateur)(const QString& chemin,
                                                 const TDeclarateurClasses& declarateur) = nullptr;
  const TInfoType* (*Type)() = nullptr;
};

struct TDeclarationMethode {
  const char* Nom = "";
  TConventionAppel Convention = TConventionAppel::Stdcall;
  bool AvecResultat = false;
  TDeclarationParametre Resultat; // when AvecResultat
  std::vector<TDeclarationParametre> Parametres;
};

struct TDeclarationInterface {
  const char* Nom = "";
  TGUID Guid;
  std::vector<TDeclarationMethode> Methodes; // numbers 3 on
  TFabriqueTalon CreerTalon = nullptr;
  // Calls method `numero` of the implementation (the interface pointer) with the call's values, laid out as the
  // description's parameters; an unknown number raises "L'indice de méthode %d est invalide".
  void (*Distribuer)(void* interface, int32_t numero, void** valeurs) = nullptr;
};

// The process-wide list of remote interfaces, by GUID; a second declaration under a GUID replaces nothing.
void RecenserInterfaceDistante(const TDeclarationInterface& declaration);
const TDeclarationInterface* InterfaceDistante(const TGUID& guid);

// ---- what a parameter's C++ type is on the wire and in the values of a call ----

// M is the type held in the values of a call (what the serialiser works on); the conversions go between the
// caller's type and M.
template <class T, class = void>
struct TraitsParametre {
  using M = T;
  static const TInfoType* Type() { return InfoTypeDe<T>(); }
  static IPtr<ISerialisateurParametre> Serialisateur(const QString& chemin, const TDeclarateurClasses& declarateur)
  {
    return CreerSerialisateurAuto(chemin, InfoTypeDe<T>(), declarateur);
  }
  static void VersMemoire(const T& v, M& m) { m = v; }
  static void DepuisMemoire(const M& m, T& v) { v = m; }
};

namespace detail {
template <class T>
struct EstIPtr : std::false_type {};
template <class I>
struct EstIPtr<IPtr<I>> : std::true_type {};
} // namespace detail

template <class E>
struct TraitsParametre<std::vector<E>, std::enable_if_t<!detail::EstIPtr<E>::value>> {
  using M = std::vector<E>;
  static const TInfoType* Type() { return InfoTypeDe<M>(); }
  static IPtr<ISerialisateurParametre> Serialisateur(const QString& chemin, const TDeclarateurClasses& declarateur)
  {
    DeclarerTableauDynamique<E>();
    return CreerSerialisateurAuto(chemin, InfoTypeDe<M>(), declarateur);
  }
  static void VersMemoire(const M& v, M& m) { m = v; }
  static void DepuisMemoire(const M& m, M& v) { v = m; }
};

template <class I>
struct TraitsParametre<IPtr<I>> {
  using M = IPtr<IInterface>;
  static const TInfoType* Type() { return InfoTypeDe<IPtr<I>>(); }
  static IPtr<ISerialisateurParametre> Serialisateur(const QString&, const TDeclarateurClasses&)
  {
    return IPtr<ISerialisateurParametre>(Nouveau<TSerialisateurParametreInterface>(I::IID));
  }
  static void VersMemoire(const IPtr<I>& v, M& m) { m = IPtr<IInterface>(v.identite()); }
  static void DepuisMemoire(const M& m, IPtr<I>& v) { v = Supports<I>(m.get()); }
};

IPtr<ISerialisateurParametre> SerialisateurTableauInterfaces(const QString& chemin, const TGUID& guid);

template <class I>
struct TraitsParametre<std::vector<IPtr<I>>> {
  using M = std::vector<IPtr<IInterface>>;
  static const TInfoType* Type() { return InfoTypeDe<std::vector<IPtr<I>>>(); }
  static IPtr<ISerialisateurParametre> Serialisateur(const QString& chemin, const TDeclarateurClasses&)
  {
    return SerialisateurTableauInterfaces(chemin, I::IID);
  }
  static void VersMemoire(const std::vector<IPtr<I>>& v, M& m)
  {
    m.clear();
    m.reserve(v.size());
    for (const auto& e : v) m.emplace_back(e.identite());
  }
  static void DepuisMemoire(const M& m, std::vector<IPtr<I>>& v)
  {
    v.clear();
    v.reserve(m.size());
    for (const auto& e : m) v.push_back(Supports<I>(e.get()));
  }
};

template <class C>
struct TraitsParametre<C*, std::enable_if_t<std::is_base_of_v<TObject, C>>> {
  using M = TObject*;
  static const TInfoType* Type() { return InfoTypeDe<C*>(); }
  static IPtr<ISerialisateurParametre> Serialisateur(const QString&, const TDeclarateurClasses& declarateur)
  {
    if constexpr (std::is_base_of_v<TObjetSerialisable, C>) C::DeclarerMetaInfoClasse();
    if (declarateur) declarateur(C::Classe());
    return IPtr<ISerialisateurParametre>(Nouveau<TSerialisateurParametreObject>(C::Classe()));
  }
  static void VersMemoire(C* v, M& m) { m = v; }
  static void DepuisMemoire(M m, C*& v) { v = dynamic_cast<C*>(m); }
};

// Open array parameters (array of T) are TTableauOuvert views, passed by value or const only: the elements read on
// the called side live for the call.
IPtr<ISerialisateurParametre> SerialisateurTableauOuvert(const QString& chemin, const TInfoType* element,
                                                         int32_t tailleElement, const TDeclarateurClasses& declarateur);

template <class T>
struct TraitsParametre<TTableauOuvert<T>> {
  using M = TypeTableauOuvert;
  static const TInfoType* Type()
  {
    static const TInfoType info = [] {
      TInfoType t;
      t.Genre = TGenreType::tkArray;
      t.Nom = "array of";
      t.Taille = sizeof(TypeTableauOuvert);
      t.Element = InfoTypeDe<T>();
      return t;
    }();
    return &info;
  }
  static IPtr<ISerialisateurParametre> Serialisateur(const QString& chemin, const TDeclarateurClasses& declarateur)
  {
    return SerialisateurTableauOuvert(chemin, InfoTypeDe<T>(), int32_t(sizeof(T)), declarateur);
  }
  static void VersMemoire(const TTableauOuvert<T>& v, M& m)
  {
    m.PtrValeurs = v.size() ? const_cast<T*>(v.data()) : nullptr;
    m.TailleMoinsUn = v.size() ? v.Longueur() - 1 : -1;
  }
  static void DepuisMemoire(const M& m, TTableauOuvert<T>& v)
  {
    const bool vide = !m.PtrValeurs || m.TailleMoinsUn < 0;
    v = vide ? TTableauOuvert<T>()
             : TTableauOuvert<T>(static_cast<const T*>(m.PtrValeurs), std::size_t(m.TailleMoinsUn) + 1);
  }
};

namespace detail {

// One argument of a call on the calling side: its place in the call's values.
template <class T>
struct TTenue {
  using Tr = TraitsParametre<T>;
  using M = typename Tr::M;
  static constexpr bool Direct = std::is_same_v<M, T>;
  explicit TTenue(const T& v)
  {
    if constexpr (Direct) {
      p = const_cast<M*>(&v); // read only, unless the argument is itself an output (non-const)
    } else {
      Tr::VersMemoire(v, copie);
      p = &copie;
    }
  }
  TTenue() : p(&copie) {}
  void Rendre(T& v)
  {
    if constexpr (!Direct) Tr::DepuisMemoire(copie, v);
  }
  void Rendre(const T&) {}
  T Valeur()
  {
    if constexpr (Direct) {
      return std::move(copie);
    } else {
      T v{};
      Tr::DepuisMemoire(copie, v);
      return v;
    }
  }
  M copie{};
  M* p;
};

// One argument of a call on the called side: the caller's type over the value read.
template <class T>
struct TAcces {
  using Tr = TraitsParametre<T>;
  using M = typename Tr::M;
  static constexpr bool Direct = std::is_same_v<M, T>;
  explicit TAcces(void* valeur) : m(static_cast<M*>(valeur))
  {
    if constexpr (!Direct) Tr::DepuisMemoire(*m, copie);
  }
  T& Ref()
  {
    if constexpr (Direct)
      return *m;
    else
      return copie;
  }
  void Rendre()
  {
    if constexpr (!Direct) Tr::VersMemoire(copie, *m);
  }
  M* m;
  std::conditional_t<Direct, char, T> copie{};
};

template <TConventionAppel C, bool AvecR, std::size_t N>
struct TDispositionValeurs {
  static constexpr std::size_t Debut = (C == TConventionAppel::Safecall || AvecR) ? 1 : 0;
  static constexpr std::size_t Resultat = C == TConventionAppel::Safecall ? Debut + N : 0;
  static constexpr std::size_t Total = Debut + N + ((C == TConventionAppel::Safecall && AvecR) ? 1 : 0);
};

template <TConventionAppel C, class R, class... T>
R AppelerDistant(TConcentrateurDInterface* concentrateur, int32_t numero, T&... arguments)
{
  constexpr bool avecR = !std::is_void_v<R>;
  using D = TDispositionValeurs<C, avecR, sizeof...(T)>;
  std::tuple<TTenue<std::remove_const_t<T>>...> tenues(arguments...);
  void* valeurs[D::Total > 0 ? D::Total : 1] = {};
  int32_t hresult = 0;
  using RB = std::conditional_t<avecR, R, int32_t>;
  TTenue<RB> resultat;
  [&]<std::size_t... I>(std::index_sequence<I...>)
  {
    ((valeurs[D::Debut + I] = std::get<I>(tenues).p), ...);
  }
  (std::index_sequence_for<T...>{});
  if constexpr (C == TConventionAppel::Safecall) {
    valeurs[0] = &hresult;
    if constexpr (avecR) valeurs[D::Resultat] = resultat.p;
  } else if constexpr (avecR) {
    valeurs[0] = resultat.p;
  }
  concentrateur->Appeler(numero, concentrateur->TailleAppel(numero), valeurs);
  [&]<std::size_t... I>(std::index_sequence<I...>)
  {
    (std::get<I>(tenues).Rendre(arguments), ...);
  }
  (std::index_sequence_for<T...>{});
  if constexpr (avecR) return resultat.Valeur();
}

template <TConventionAppel C, class R, class... T, class F>
void ExecuterLocal(void** valeurs, F&& appel)
{
  constexpr bool avecR = !std::is_void_v<R>;
  using D = TDispositionValeurs<C, avecR, sizeof...(T)>;
  auto acces = [&]<std::size_t... I>(std::index_sequence<I...>)
  {
    return std::tuple<TAcces<T>...>(TAcces<T>(valeurs[D::Debut + I])...);
  }
  (std::index_sequence_for<T...>{});
  auto executer = [&]<std::size_t... I>(std::index_sequence<I...>)->decltype(auto)
  {
    return appel(std::get<I>(acces).Ref()...);
  };
  if constexpr (avecR) {
    R r = executer(std::index_sequence_for<T...>{});
    TraitsParametre<R>::VersMemoire(r, *static_cast<typename TraitsParametre<R>::M*>(valeurs[D::Resultat]));
  } else {
    executer(std::index_sequence_for<T...>{});
  }
  std::apply([](auto&... a) { (a.Rendre(), ...); }, acces);
  if constexpr (C == TConventionAppel::Safecall) *static_cast<int32_t*>(valeurs[0]) = 0;
}

template <class T>
struct EstTableauOuvert : std::false_type {};
template <class T>
struct EstTableauOuvert<TTableauOuvert<T>> : std::true_type {};
[[noreturn]] void TableauOuvertEnSortie(const char* nom);

template <class T>
TDeclarationParametre Parametre(const char* nom, TGenreDeclarationParametre genre)
{
  if constexpr (EstTableauOuvert<T>::value)
    if (genre != TGenreDeclarationParametre::Valeur && genre != TGenreDeclarationParametre::Constante)
      TableauOuvertEnSortie(nom);
  return {nom, genre, &TraitsParametre<T>::Serialisateur, &TraitsParametre<T>::Type};
}

template <TConventionAppel C, class R>
TDeclarationMethode Methode(const char* nom, std::vector<TDeclarationParametre> parametres)
{
  TDeclarationMethode m;
  m.Nom = nom;
  m.Convention = C;
  m.AvecResultat = !std::is_void_v<R>;
  if constexpr (!std::is_void_v<R>) m.Resultat = Parametre<R>("Result", TGenreDeclarationParametre::Out);
  m.Parametres = std::move(parametres);
  return m;
}

} // namespace detail
} // namespace kol

#define KOL_DETAIL_ID_CONV_stdcall ::kol::TConventionAppel::Stdcall
#define KOL_DETAIL_ID_CONV_safecall ::kol::TConventionAppel::Safecall
#define KOL_DETAIL_ID_GENRE_valeur ::kol::TGenreDeclarationParametre::Valeur
#define KOL_DETAIL_ID_GENRE_constante ::kol::TGenreDeclarationParametre::Constante
#define KOL_DETAIL_ID_GENRE_var ::kol::TGenreDeclarationParametre::Var
#define KOL_DETAIL_ID_GENRE_out ::kol::TGenreDeclarationParametre::Out
#define KOL_DETAIL_ID_GENRE_adresse ::kol::TGenreDeclarationParametre::Adresse
#define KOL_DETAIL_ID_TYPE_valeur(T) T
#define KOL_DETAIL_ID_TYPE_constante(T) const T&
#define KOL_DETAIL_ID_TYPE_var(T) T&
#define KOL_DETAIL_ID_TYPE_out(T) T&
#define KOL_DETAIL_ID_TYPE_adresse(T) T&

#define KOL_DETAIL_ID_CONV(m) BOOST_PP_CAT(KOL_DETAIL_ID_CONV_, BOOST_PP_TUPLE_ELEM(0, m))
#define KOL_DETAIL_ID_R(m) BOOST_PP_TUPLE_ELEM(1, m)
#define KOL_DETAIL_ID_NOM(m) BOOST_PP_TUPLE_ELEM(2, m)
#define KOL_DETAIL_ID_NB(m) BOOST_PP_SUB(BOOST_PP_TUPLE_SIZE(m), 3)
#define KOL_DETAIL_ID_P(i, m) BOOST_PP_TUPLE_ELEM(BOOST_PP_ADD(i, 3), m)

// Parameter i of method tuple m: declaration, name, base type, declaration entry.
#define KOL_DETAIL_ID_PDECL(z, i, m)                                                                                   \
  BOOST_PP_COMMA_IF(i)                                                                                                 \
  BOOST_PP_CAT(KOL_DETAIL_ID_TYPE_, BOOST_PP_TUPLE_ELEM(0, KOL_DETAIL_ID_P(i, m)))                                     \
  (BOOST_PP_TUPLE_ELEM(1, KOL_DETAIL_ID_P(i, m))) BOOST_PP_TUPLE_ELEM(2, KOL_DETAIL_ID_P(i, m))
#define KOL_DETAIL_ID_PARG(z, i, m) , BOOST_PP_TUPLE_ELEM(2, KOL_DETAIL_ID_P(i, m))
#define KOL_DETAIL_ID_PTYPE(z, i, m) , BOOST_PP_TUPLE_ELEM(1, KOL_DETAIL_ID_P(i, m))
#define KOL_DETAIL_ID_PENTREE(z, i, m)                                                                                 \
  BOOST_PP_COMMA_IF(i)                                                                                                 \
  ::kol::detail::Parametre<BOOST_PP_TUPLE_ELEM(1, KOL_DETAIL_ID_P(i, m))>(BOOST_PP_STRINGIZE(BOOST_PP_TUPLE_ELEM(2, KOL_DETAIL_ID_P(i, m))), BOOST_PP_CAT(KOL_DETAIL_ID_GENRE_, BOOST_PP_TUPLE_ELEM(0, KOL_DETAIL_ID_P(i, m))))

#define KOL_DETAIL_ID_SIGNATURE(m)                                                                                     \
  KOL_DETAIL_ID_R(m) KOL_DETAIL_ID_NOM(m)(BOOST_PP_REPEAT(KOL_DETAIL_ID_NB(m), KOL_DETAIL_ID_PDECL, m))

#define KOL_DETAIL_ID_VIRTUELLE(r, data, i, m) virtual KOL_DETAIL_ID_SIGNATURE(m) = 0;

#define KOL_DETAIL_ID_TALON(r, data, i, m)                                                                             \
  KOL_DETAIL_ID_SIGNATURE(m) override                                                                                  \
  {                                                                                                                    \
    return ::kol::detail::AppelerDistant<KOL_DETAIL_ID_CONV(m), KOL_DETAIL_ID_R(m)>(                                   \
        this->FConcentrateur, (i) + 3 BOOST_PP_REPEAT(KOL_DETAIL_ID_NB(m), KOL_DETAIL_ID_PARG, m));                    \
  }

#define KOL_DETAIL_ID_DECL(r, data, i, m)                                                                              \
  BOOST_PP_COMMA_IF(i)                                                                                                 \
  ::kol::detail::Methode<KOL_DETAIL_ID_CONV(m), KOL_DETAIL_ID_R(m)>(                                                   \
      BOOST_PP_STRINGIZE(KOL_DETAIL_ID_NOM(m)), {BOOST_PP_REPEAT(KOL_DETAIL_ID_NB(m), KOL_DETAIL_ID_PENTREE, m)})

#define KOL_DETAIL_ID_CAS(r, Nom, i, m)                                                                                \
  case (i) + 3:                                                                                                        \
    ::kol::detail::ExecuterLocal<KOL_DETAIL_ID_CONV(m),                                                                \
                                 KOL_DETAIL_ID_R(m) BOOST_PP_REPEAT(KOL_DETAIL_ID_NB(m), KOL_DETAIL_ID_PTYPE, m)>(     \
        valeurs,                                                                                                       \
        [&](auto&... a) -> KOL_DETAIL_ID_R(m) { return static_cast<Nom*>(interface)->KOL_DETAIL_ID_NOM(m)(a...); });   \
    return;

#define KOL_INTERFACE_DISTANTE(Nom, Guid, Methodes)                                                                    \
  struct Nom : virtual ::kol::IInterface {                                                                             \
    KOL_IID(Guid);                                                                                                     \
    BOOST_PP_SEQ_FOR_EACH_I(KOL_DETAIL_ID_VIRTUELLE, ~, Methodes)                                                      \
    static const ::kol::TDeclarationInterface& DeclarationDistante();                                                  \
                                                                                                                       \
  protected:                                                                                                           \
    ~Nom() = default;                                                                                                  \
  };                                                                                                                   \
  class Nom##_Talon final : public ::kol::TTalon<Nom> {                                                                \
  public:                                                                                                              \
    using ::kol::TTalon<Nom>::TTalon;                                                                                  \
    BOOST_PP_SEQ_FOR_EACH_I(KOL_DETAIL_ID_TALON, ~, Methodes)                                                          \
  };                                                                                                                   \
  inline const ::kol::TDeclarationInterface& Nom::DeclarationDistante()                                                \
  {                                                                                                                    \
    static const ::kol::TDeclarationInterface d{#Nom,                                                                  \
                                                Nom::IID,                                                              \
                                                {BOOST_PP_SEQ_FOR_EACH_I(KOL_DETAIL_ID_DECL, ~, Methodes)},            \
                                                &::kol::TTalon<Nom>::template Creer<Nom##_Talon>,                      \
                                                [](void* interface, int32_t numero, void** valeurs) {                  \
                                                  switch (numero) {                                                    \
                                                    BOOST_PP_SEQ_FOR_EACH_I(KOL_DETAIL_ID_CAS, Nom, Methodes)          \
                                                  default: ::kol::TConcentrateurDInterface::MethodeInvalide(numero);   \
                                                  }                                                                    \
                                                }};                                                                    \
    return d;                                                                                                          \
  }
