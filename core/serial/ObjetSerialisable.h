#pragma once
// Serialisable objects: written as their class's meta-information name then their own form, re-created by name
// through the instanciators attached to that meta-information.
#include "core/object/Extensions.h"
#include "core/object/MetaInfo.h"
#include "core/serial/FSComplet.h"

namespace kol {

struct IInstanciateurObjetSerialisable : virtual IInterface {
  KOL_IID("{A664AAF8-770B-407F-A93F-BDA33DEF5137}");
  virtual TObject* Instancier(bool liberationAutomatique) = 0;

protected:
  ~IInstanciateurObjetSerialisable() = default;
};

// Class-level operations are static members; a class reaches its own through this macro, placed first in its body
// instead of KOL_CLASSE. DeclarerMetaInfoClasse then runs the declaration steps of the nearest class that defines
// DeclarerMetaInfoClasseDe, with the most derived DeclarerInstanciateurs.
#define KOL_SERIALISABLE(Nom, Parent)                                                                                  \
  KOL_CLASSE(Nom, Parent)                                                                                              \
  KOL_META_INFO_DECLAREE(Nom)
// The class-level declaration and its virtual access, shared by serialisable objects and exceptions.
#define KOL_META_INFO_DECLAREE(Nom)                                                                                    \
  static ::kol::IPtr<::kol::IMetaInfoClasse> DeclarerMetaInfoClasse()                                                  \
  {                                                                                                                    \
    return DeclarerMetaInfoClasseDe<Nom>();                                                                            \
  }                                                                                                                    \
  ::kol::IPtr<::kol::IMetaInfoClasse> MetaInfoClasseDeclaree() override                                                \
  {                                                                                                                    \
    return Nom::DeclarerMetaInfoClasse();                                                                              \
  }

class TObjetSerialisable : public TObjetInterfacable, public virtual IFSComplet, public virtual IAvecMetaInfoClasse {
  KOL_CLASSE(TObjetSerialisable, TObjetInterfacable)
  static IPtr<IMetaInfoClasse> DeclarerMetaInfoClasse() { return DeclarerMetaInfoClasseDe<TObjetSerialisable>(); }
  // DeclarerMetaInfoClasse of the object's own class.
  virtual IPtr<IMetaInfoClasse> MetaInfoClasseDeclaree() { return DeclarerMetaInfoClasse(); }
  KOL_INTERFACES(TObjetInterfacable, IFSComplet, IAvecMetaInfoClasse)
  explicit TObjetSerialisable(bool liberationAutomatique = false) : TObjetInterfacable(liberationAutomatique) {}

  void Serialiser(IFormatter* formatter, TypeClasseFormatSerialisation format) override;
  void Deserialiser(IFormatter* formatter, TypeClasseFormatSerialisation format) override;
  IPtr<IMetaInfoClasse> GetMetaInfoClasse() override;

  // The one-byte header: false; its value is ignored when read.
  static void EcrireEntete(IFormatter* formatter);
  static void LireEntete(IFormatter* formatter);

  // Attaches a TInstanciateurObjetSerialisable under IInstanciateur and another under
  // IInstanciateurObjetSerialisable.
  template <class C>
  static void DeclarerInstanciateurs(IInterfaceExtensible* metaInfo)
  {
    DeclarerInstanciateursObjet(C::Classe(), metaInfo);
  }
  // The class's meta-information, its instanciators attached on the first call.
  template <class C>
  static IPtr<IMetaInfoClasse> DeclarerMetaInfoClasseDe()
  {
    TVerrouMetaInfo verrou;
    IPtr<IMetaInfoClasse> m = TSingletonMetaInfo::GetMetaInfoClasse(C::Classe());
    if (m && !Supports<IInstanciateur>(m)) C::template DeclarerInstanciateurs<C>(m.get());
    return m;
  }

  // Called by the instanciators once an object is made for reading.
  virtual void ApresInstanciation() {}

protected:
  static void DeclarerInstanciateursObjet(TClasse classe, IInterfaceExtensible* metaInfo);
};

// A new object of the class, constructed and told it was instanciated (freed again if that raises); nil when the class
// cannot be created.
TObject* InstancierClasse(TClasse classe, bool liberationAutomatique);

class TInstanciateurObjetSerialisable : public TCustomInstanciateur, public virtual IInstanciateurObjetSerialisable {
  KOL_CLASSE(TInstanciateurObjetSerialisable, TCustomInstanciateur)
  KOL_INTERFACES(TCustomInstanciateur, IInstanciateurObjetSerialisable)
  explicit TInstanciateurObjetSerialisable(TClasse classe) : TCustomInstanciateur(classe, true) {}
  // Objects re-created while reading are made without automatic release.
  TObject* Instancier() override { return Instancier(false); }
  TObject* Instancier(bool liberationAutomatique) override;
};

} // namespace kol
