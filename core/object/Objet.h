#pragma once
// Root of the class hierarchy: class identity by the system's own class names, interfaces identified by GUID,
// the reference-counted interfaced object and its extensible variant.
#include "core/object/Guid.h"
#include <QString>
#include <cstdint>
#include <memory>
#include <type_traits>
#include <unordered_map>
#include <utility>

namespace kol {

class TObject;

// Run-time class descriptor: the system's class name, the parent class and the virtual constructor.
struct TClasseInfo {
  const char* Nom;
  const TClasseInfo* Parent;
  TObject* (*Creer)(bool liberationAutomatique); // nullptr for abstract classes
  bool HeriteDe(const TClasseInfo* ancetre) const;
  QString NomClasse() const { return QString::fromLatin1(Nom); }
};
using TClasse = const TClasseInfo*;

namespace detail {
template <class T>
constexpr auto Fabrique()
{
  if constexpr (!std::is_abstract_v<T> && std::is_constructible_v<T, bool>)
    return +[](bool a) -> TObject* { return new T(a); };
  else
    return static_cast<TObject* (*)(bool)>(nullptr);
}
} // namespace detail

// Declares the class identity of Nom (placed first in the class body; leaves access public).
#define KOL_CLASSE(Nom, Parent)                                                                                        \
public:                                                                                                                \
  static ::kol::TClasse Classe()                                                                                       \
  {                                                                                                                    \
    static const ::kol::TClasseInfo info{#Nom, Parent::Classe(), ::kol::detail::Fabrique<Nom>()};                      \
    return &info;                                                                                                      \
  }                                                                                                                    \
  ::kol::TClasse ClassType() const override                                                                            \
  {                                                                                                                    \
    return Nom::Classe();                                                                                              \
  }

class TObject {
public:
  TObject() = default;
  virtual ~TObject() = default;
  static TClasse Classe();
  virtual TClasse ClassType() const { return Classe(); }
  QString ClassName() const { return ClassType()->NomClasse(); }
  bool InheritsFrom(TClasse c) const { return ClassType()->HeriteDe(c); }
  // Ends the owner's use of the object; interfaced objects may keep their memory while referenced.
  virtual void Free() { delete this; }
};

struct Liberateur {
  void operator()(TObject* o) const
  {
    if (o) o->Free();
  }
};
// An object owned by its creator.
template <class T>
using Possede = std::unique_ptr<T, Liberateur>;

constexpr int32_t S_OK_ = 0;
constexpr int32_t E_NOINTERFACE_ = int32_t(0x80004002u);

// The root interface. Every interface derives from it virtually, so an object has one IInterface identity.
struct IInterface {
  static constexpr TGUID IID = GuidDe("{00000000-0000-0000-C000-000000000046}");
  virtual int32_t QueryInterface(const TGUID& iid, void** obj) = 0;
  virtual int32_t _AddRef() = 0;
  virtual int32_t _Release() = 0;

protected:
  ~IInterface() = default;
};
#define KOL_IID(guid) static constexpr ::kol::TGUID IID = ::kol::GuidDe(guid)

// Counted interface reference.
template <class I>
class IPtr {
public:
  IPtr() noexcept = default;
  IPtr(std::nullptr_t) noexcept {}
  IPtr(I* p) noexcept : m_p(p)
  {
    if (m_p) m_p->_AddRef();
  }
  IPtr(const IPtr& o) noexcept : IPtr(o.m_p) {}
  IPtr(IPtr&& o) noexcept : m_p(std::exchange(o.m_p, nullptr)) {}
  template <class J, class = std::enable_if_t<std::is_convertible_v<J*, I*>>>
  IPtr(const IPtr<J>& o) noexcept : IPtr(static_cast<I*>(o.get()))
  {}
  template <class J, class = std::enable_if_t<std::is_convertible_v<J*, I*>>>
  IPtr(IPtr<J>&& o) noexcept : m_p(o.detacher())
  {}
  ~IPtr() { reset(); }
  IPtr& operator=(IPtr o) noexcept
  {
    std::swap(m_p, o.m_p);
    return *this;
  }
  // Takes a reference already counted for us.
  static IPtr Adopter(I* p) noexcept
  {
    IPtr r;
    r.m_p = p;
    return r;
  }
  I* detacher() noexcept { return std::exchange(m_p, nullptr); }
  void reset() noexcept
  {
    if (I* p = std::exchange(m_p, nullptr)) p->_Release();
  }
  I* get() const noexcept { return m_p; }
  I* operator->() const noexcept { return m_p; }
  I& operator*() const noexcept { return *m_p; }
  explicit operator bool() const noexcept { return m_p != nullptr; }
  IInterface* identite() const noexcept { return m_p ? static_cast<IInterface*>(m_p) : nullptr; }
  template <class J>
  bool operator==(const IPtr<J>& o) const noexcept
  {
    return identite() == o.identite();
  }
  bool operator==(std::nullptr_t) const noexcept { return m_p == nullptr; }

private:
  I* m_p = nullptr;
};

// QueryInterface with a typed answer; empty when the object lacks the interface.
template <class I>
IPtr<I> Supports(IInterface* obj)
{
  void* p = nullptr;
  if (obj && obj->QueryInterface(I::IID, &p) == S_OK_ && p) return IPtr<I>::Adopter(static_cast<I*>(p));
  return {};
}
template <class I, class J>
IPtr<I> Supports(const IPtr<J>& obj)
{
  return Supports<I>(obj.identite());
}

namespace detail {
template <class Self, class... Is>
void* ChercherInterface(Self* self, const TGUID& iid)
{
  void* r = nullptr;
  (void)((iid == Is::IID ? (r = static_cast<Is*>(self), true) : false) || ...);
  return r;
}
} // namespace detail

// The interface table of a class: its own interfaces, then its parent's.
#define KOL_INTERFACES(Parent, ...)                                                                                    \
protected:                                                                                                             \
  void* InterfacePropre(const ::kol::TGUID& iid) override                                                              \
  {                                                                                                                    \
    if (void* p = ::kol::detail::ChercherInterface<std::remove_pointer_t<decltype(this)>, __VA_ARGS__>(this, iid))     \
      return p;                                                                                                        \
    return Parent::InterfacePropre(iid);                                                                               \
  }                                                                                                                    \
                                                                                                                       \
public:

struct IAvecConteneur : virtual IInterface {
  KOL_IID("{9F05F894-1D75-4419-9290-49726A62FAA8}");
  virtual bool AffecterConteneur(IInterface* conteneur) = 0;

protected:
  ~IAvecConteneur() = default;
};

class TObjetInterfacable : public TObject, public virtual IAvecConteneur {
  KOL_CLASSE(TObjetInterfacable, TObject)
  explicit TObjetInterfacable(bool liberationAutomatique = false);
  TObjetInterfacable(IInterface* conteneur, bool liberationAutomatique); // CreateAvecConteneur
  ~TObjetInterfacable() override;

  virtual bool ObtenirInterface(const TGUID& iid, void** obj);
  int32_t QueryInterface(const TGUID& iid, void** obj) override;
  int32_t _AddRef() override;
  int32_t _Release() override;
  bool AffecterConteneur(IInterface* conteneur) override;

  void SansLiberationAutomatique() { FLiberationAutomatique = false; }
  void Liberer();
  void Free() override;
  // Called once the most-derived constructor has finished (Nouveau does it).
  void ApresConstruction() { FConstruit = true; }

  int32_t CompteurReferences() const { return FCompteurReferences; }
  IInterface* Conteneur() const { return FConteneur; }
  bool LiberationAutomatique() const { return FLiberationAutomatique; }
  bool EnDestruction() const { return FEnDestruction; }
  IInterface* AsIInterface() { return static_cast<IInterface*>(this); }

  // _Release that accepts a nil object (-1).
  static int32_t Relacher(TObjetInterfacable* o) { return o ? o->_Release() : -1; }

protected:
  // Copies start with a fresh count (exceptions are copied when raised).
  TObjetInterfacable(const TObjetInterfacable&) : TObjetInterfacable(false) { FConstruit = true; }
  TObjetInterfacable& operator=(const TObjetInterfacable&) { return *this; }
  virtual void* InterfacePropre(const TGUID& iid);
  // Runs destruction, keeping the memory while own references remain.
  void Detruire();

private:
  int32_t FCompteurReferences = 0;
  IInterface* FConteneur = nullptr;
  bool FLiberationAutomatique = false;
  bool FConstruit = false;
  bool FEnDestruction = false;
  bool FMemoireAttendue = false; // destroyed by its owner while references remained
};

// Creates an interfaced object and marks it constructed.
template <class T, class... A>
T* Nouveau(A&&... a)
{
  T* o = new T(std::forward<A>(a)...);
  o->ApresConstruction();
  return o;
}
// Creates a self-releasing object held by an interface reference.
template <class I, class T, class... A>
IPtr<I> NouvelleInterface(A&&... a)
{
  return IPtr<I>(static_cast<I*>(Nouveau<T>(std::forward<A>(a)...)));
}

// Objects that answer interfaces without being counted (tables, hooks, exceptions).
#define KOL_SANS_COMPTAGE                                                                                              \
  int32_t _AddRef() override                                                                                           \
  {                                                                                                                    \
    return -1;                                                                                                         \
  }                                                                                                                    \
  int32_t _Release() override                                                                                          \
  {                                                                                                                    \
    return -1;                                                                                                         \
  }

struct IInterfaceExtensible : virtual IInterface {
  KOL_IID("{E9500582-8844-43F5-AF12-3923B0E5892D}");
  virtual bool AjouterExtension(const TGUID& iid, IInterface* extension) = 0;

protected:
  ~IInterfaceExtensible() = default;
};

class TObjetInterfacableExtensible : public TObjetInterfacable, public virtual IInterfaceExtensible {
  KOL_CLASSE(TObjetInterfacableExtensible, TObjetInterfacable)
  KOL_INTERFACES(TObjetInterfacable, IInterfaceExtensible)
  explicit TObjetInterfacableExtensible(bool liberationAutomatique = false);
  ~TObjetInterfacableExtensible() override;
  bool ObtenirInterface(const TGUID& iid, void** obj) override;
  bool AjouterExtension(const TGUID& iid, IInterface* extension) override;

private:
  struct Extension {
    void* interface;
    IInterface* objet;
  };
  std::unique_ptr<std::unordered_map<TGUID, Extension, HachageGuid>> FExtensions;
};

} // namespace kol
