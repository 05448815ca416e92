#pragma once
// Method pointers that compare by identity, multicast events that call their handlers in order of addition, and
// the manager giving each event type one shared event.
#include "core/object/Objet.h"
#include <array>
#include <atomic>
#include <cstring>
#include <memory>
#include <type_traits>
#include <typeindex>
#include <unordered_map>
#include <utility>
#include <vector>

namespace kol {

namespace detail {
[[noreturn]] void MethodeVide();
[[noreturn]] void ArgumentHorsLimites();
uint64_t NouveauJeton();
} // namespace detail

template <class Signature>
class TMethode;

// A method pointer: an object and a member function, a plain function, or a function object identified by the
// token made when it was wrapped. Two method pointers are equal when their code and their object are the same.
template <class R, class... A>
class TMethode<R(A...)> {
public:
  using Signature = R(A...);
  using Resultat = R;

  TMethode() noexcept = default;
  TMethode(std::nullptr_t) noexcept {}

  template <class C, class O, class = std::enable_if_t<std::is_convertible_v<O*, C*>>>
  TMethode(O* objet, R (C::*methode)(A...)) noexcept
  {
    Lier<C>(static_cast<C*>(objet), methode);
  }
  template <class C, class O, class = std::enable_if_t<std::is_convertible_v<const O*, const C*>>>
  TMethode(const O* objet, R (C::*methode)(A...) const) noexcept
  {
    Lier<const C>(static_cast<const C*>(objet), methode);
  }
  TMethode(R (*fonction)(A...)) noexcept
  {
    if (!fonction) return;
    static_assert(sizeof(fonction) <= sizeof(m_code));
    std::memcpy(m_code.data(), &fonction, sizeof(fonction));
    m_appel = [](const TMethode& m, A... a) -> R {
      R (*f)(A...);
      std::memcpy(&f, m.m_code.data(), sizeof(f));
      return f(std::forward<A>(a)...);
    };
  }

  // Wraps a function object under a new token: only copies of the answer compare equal to it.
  template <class F>
  static TMethode Fonction(F&& f)
  {
    using Fn = std::decay_t<F>;
    TMethode m;
    auto p = std::make_shared<Fn>(std::forward<F>(f));
    m.m_objet = p.get();
    m.m_fonctor = std::move(p);
    const uint64_t jeton = detail::NouveauJeton();
    std::memcpy(m.m_code.data(), &jeton, sizeof(jeton));
    m.m_appel = [](const TMethode& x, A... a) -> R { return (*static_cast<Fn*>(x.m_objet))(std::forward<A>(a)...); };
    return m;
  }

  R operator()(A... a) const
  {
    if (!m_appel) detail::MethodeVide();
    return m_appel(*this, std::forward<A>(a)...);
  }

  explicit operator bool() const noexcept { return m_appel != nullptr; }
  bool operator==(const TMethode& o) const noexcept
  {
    return m_appel == o.m_appel && m_objet == o.m_objet && m_code == o.m_code;
  }
  bool operator==(std::nullptr_t) const noexcept { return m_appel == nullptr; }
  // The object half of the method pointer (nullptr for a plain function).
  const void* Objet() const noexcept { return m_objet; }

private:
  using Appel = R (*)(const TMethode&, A...);

  template <class C, class M>
  void Lier(C* objet, M methode)
  {
    if (!methode) return;
    static_assert(sizeof(M) <= sizeof(m_code));
    m_objet = const_cast<std::remove_const_t<C>*>(objet);
    std::memcpy(m_code.data(), &methode, sizeof(methode));
    // One thunk per class and member type, so equal bytes of two unrelated member pointers never compare equal.
    m_appel = [](const TMethode& m, A... a) -> R {
      M f;
      std::memcpy(&f, m.m_code.data(), sizeof(f));
      return (static_cast<C*>(m.m_objet)->*f)(std::forward<A>(a)...);
    };
  }

  Appel m_appel = nullptr;
  void* m_objet = nullptr;
  std::array<unsigned char, 16> m_code{};
  std::shared_ptr<void> m_fonctor;
};

// Declares an event type: a method pointer type of its own, so that two events with the same parameters stay two
// event types for the manager. Usage: KOL_EVENEMENT(TNotifFermetureApplication, void(TObject* Sender));
#define KOL_EVENEMENT(Nom, ...)                                                                                        \
  struct Nom : ::kol::TMethode<__VA_ARGS__> {                                                                          \
    using ::kol::TMethode<__VA_ARGS__>::TMethode;                                                                      \
    Nom(const ::kol::TMethode<__VA_ARGS__>& m) : ::kol::TMethode<__VA_ARGS__>(m) {}                                    \
  };

KOL_EVENEMENT(TNotifyEvent, void(TObject* Sender))

template <class T = void>
class TMulticastEvent;

// The part of a multicast event that does not depend on its event type.
template <>
class TMulticastEvent<void> : public TObject {
  KOL_CLASSE(TMulticastEvent, TObject)
  // Nestable; invocation is suppressed while above 0.
  void Disable() { ++FDisableCount; }
  void Enable() { --FDisableCount; }
  bool Desactive() const { return FDisableCount > 0; }
  virtual int Count() const = 0;

protected:
  int32_t FDisableCount = 0;
};

namespace detail {
// The typed half: the handler list and the dispatcher with the event type's own parameters.
template <class T, class Signature>
class TEvenementType;
template <class T, class R, class... A>
class TEvenementType<T, R(A...)> : public TMulticastEvent<void> {
  static_assert((!std::is_rvalue_reference_v<A> && ...), "every handler receives the same arguments");

public:
  // Handlers added meanwhile are left for the next invocation; a removal shifts the later handlers, and a list
  // grown shorter than the position reached raises EArgumentOutOfRangeException. A handler's exception stops it.
  R Dispatch(A... a)
  {
    if (FDisableCount <= 0) {
      const size_t n = FHandlers.size();
      for (size_t i = 0; i < n; ++i) {
        if (i >= FHandlers.size()) ArgumentHorsLimites();
        const T h = FHandlers[i]; // the handler may remove itself
        h(a...);
      }
    }
    if constexpr (!std::is_void_v<R>) return R{};
  }

protected:
  std::vector<T> FHandlers;
};
} // namespace detail

// A multicast event of event type T (a TMethode or a type made by KOL_EVENEMENT). Used on the main thread only.
template <class T>
class TMulticastEvent : public detail::TEvenementType<T, typename T::Signature> {
  using Base = detail::TEvenementType<T, typename T::Signature>;
  using Base::FHandlers;

public:
  TMulticastEvent() = default;
  TMulticastEvent(const TMulticastEvent&) = delete;
  TMulticastEvent& operator=(const TMulticastEvent&) = delete;

  // No duplicate check: the same handler may be added several times.
  void Add(const T& handler) { FHandlers.push_back(handler); }
  // Wraps a function object, adds it and answers the method pointer to give to Remove.
  template <class F, class = std::enable_if_t<!std::is_convertible_v<F, T>>>
  T Add(F&& f)
  {
    T m = T::Fonction(std::forward<F>(f));
    FHandlers.push_back(m);
    return m;
  }
  int IndexOf(const T& handler) const
  {
    for (size_t i = 0; i < FHandlers.size(); ++i)
      if (FHandlers[i] == handler) return int(i);
    return -1;
  }
  // Removes the first entry equal to the handler; answers its former position, or -1.
  int Remove(const T& handler)
  {
    const int i = IndexOf(handler);
    if (i >= 0) FHandlers.erase(FHandlers.begin() + i);
    return i;
  }
  int Count() const override { return int(FHandlers.size()); }
  const T& Handler(int i) const { return FHandlers.at(size_t(i)); }

  // The dispatching method pointer: calling it invokes the event.
  T Invoke() { return T(static_cast<Base*>(this), &Base::Dispatch); }
  template <class... B>
  decltype(auto) operator()(B&&... b)
  {
    return Base::Dispatch(std::forward<B>(b)...);
  }
};

// One shared event per event type, made on the first request and owned by the manager.
class TMulticastEventsManager : public TObject {
  KOL_CLASSE(TMulticastEventsManager, TObject)
  TMulticastEventsManager() = default;
  ~TMulticastEventsManager() override;

  template <class T>
  TMulticastEvent<T>& Event()
  {
    auto& e = FMultiCastEventDict[std::type_index(typeid(T))];
    if (!e) e = std::make_unique<TMulticastEvent<T>>();
    return static_cast<TMulticastEvent<T>&>(*e);
  }

private:
  std::unordered_map<std::type_index, std::unique_ptr<TMulticastEvent<>>> FMultiCastEventDict;
};

// The process-wide manager, from the unit's initialisation to its finalisation; nullptr outside.
TMulticastEventsManager* MulticastEventsManager();
void InitialiserEvenements();
void FinaliserEvenements();

} // namespace kol
