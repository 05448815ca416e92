#include "core/object/Objet.h"

namespace kol {

bool TClasseInfo::HeriteDe(const TClasseInfo* ancetre) const
{
  for (const TClasseInfo* c = this; c; c = c->Parent)
    if (c == ancetre) return true;
  return false;
}

TClasse TObject::Classe()
{
  static const TClasseInfo info{"TObject", nullptr, nullptr};
  return &info;
}

TObjetInterfacable::TObjetInterfacable(bool liberationAutomatique) : FLiberationAutomatique(liberationAutomatique) {}

TObjetInterfacable::TObjetInterfacable(IInterface* conteneur, bool liberationAutomatique)
    : FConteneur(conteneur), FLiberationAutomatique(liberationAutomatique)
{}

TObjetInterfacable::~TObjetInterfacable()
{
  FEnDestruction = true;
  FLiberationAutomatique = false;
  FConteneur = nullptr; // never released: it was never counted
}

void* TObjetInterfacable::InterfacePropre(const TGUID& iid)
{
  if (iid == IInterface::IID) return static_cast<IInterface*>(this);
  if (iid == IAvecConteneur::IID) return static_cast<IAvecConteneur*>(this);
  return nullptr;
}

bool TObjetInterfacable::ObtenirInterface(const TGUID& iid, void** obj)
{
  *obj = InterfacePropre(iid);
  if (!*obj) return false;
  _AddRef();
  return true;
}

int32_t TObjetInterfacable::QueryInterface(const TGUID& iid, void** obj)
{
  if (FConteneur) return FConteneur->QueryInterface(iid, obj);
  return ObtenirInterface(iid, obj) ? S_OK_ : E_NOINTERFACE_;
}

int32_t TObjetInterfacable::_AddRef()
{
  if (FConteneur) return FConteneur->_AddRef();
  return ++FCompteurReferences;
}

int32_t TObjetInterfacable::_Release()
{
  // An aggregated object lives as long as its controlling object, which destroys it.
  if (FConteneur) {
    try {
      return FConteneur->_Release();
    } catch (...) {
      return -1;
    }
  }
  const int32_t r = --FCompteurReferences;
  if (r == 0) {
    if (FMemoireAttendue) {
      delete this;
    } else if (FLiberationAutomatique && FConstruit && !FEnDestruction) {
      try {
        Detruire();
      } catch (...) {}
    }
  }
  return r;
}

void TObjetInterfacable::Detruire()
{
  FEnDestruction = true;
  FLiberationAutomatique = false;
  if (FCompteurReferences == 0 || FConteneur)
    delete this;
  else
    FMemoireAttendue = true; // the last release returns the memory
}

void TObjetInterfacable::Liberer()
{
  if (FConstruit && !FConteneur && FCompteurReferences == 0)
    Detruire();
  else
    FLiberationAutomatique = true;
}

void TObjetInterfacable::Free()
{
  if (!FEnDestruction) Detruire();
}

bool TObjetInterfacable::AffecterConteneur(IInterface* conteneur)
{
  if (FConteneur) return false;
  FConteneur = conteneur;
  for (int32_t i = 0; i < FCompteurReferences; ++i) conteneur->_AddRef();
  FCompteurReferences = 0;
  return true;
}

TObjetInterfacableExtensible::TObjetInterfacableExtensible(bool liberationAutomatique)
    : TObjetInterfacable(liberationAutomatique)
{}

TObjetInterfacableExtensible::~TObjetInterfacableExtensible()
{
  if (FExtensions) {
    auto extensions = std::move(FExtensions);
    for (auto& [iid, e] : *extensions) {
      // The extension's count is ours; one that releases itself goes with its host.
      auto* objet = dynamic_cast<TObjetInterfacable*>(e.objet);
      if (objet && objet->LiberationAutomatique()) delete objet;
    }
  }
}

bool TObjetInterfacableExtensible::ObtenirInterface(const TGUID& iid, void** obj)
{
  if (TObjetInterfacable::ObtenirInterface(iid, obj)) return true;
  if (FExtensions) {
    auto it = FExtensions->find(iid);
    if (it != FExtensions->end()) {
      *obj = it->second.interface;
      _AddRef();
      return true;
    }
  }
  return false;
}

bool TObjetInterfacableExtensible::AjouterExtension(const TGUID& iid, IInterface* extension)
{
  if (!FExtensions) FExtensions = std::make_unique<std::unordered_map<TGUID, Extension, HachageGuid>>();
  if (!extension) return false;
  IPtr<IInterface> garde(extension);
  void* p = nullptr;
  if (extension->QueryInterface(iid, &p) != S_OK_ || !p) return false;
  // p is counted on the extension; once aggregated its count is handed to us.
  auto relacherP = [&] {
    if (auto* o = dynamic_cast<TObjetInterfacable*>(extension)) o->_Release();
  };
  if (FExtensions->count(iid)) {
    relacherP();
    return false;
  }
  IPtr<IAvecConteneur> avec = Supports<IAvecConteneur>(extension);
  if (!avec || !avec->AffecterConteneur(AsIInterface())) {
    avec.reset();
    relacherP();
    return false;
  }
  avec.reset();
  (*FExtensions)[iid] = Extension{p, extension};
  relacherP();
  return true;
}

} // namespace kol
