#include "core/object/Extensions.h"
#include "core/object/Exception.h"
#include "core/object/Singleton.h"
#include <vector>

namespace kol {

KOL_RS(Extensions_RS_DoublonsNonAutorises, u"Doublons non autorisés");

TDictionnaireExtensions::~TDictionnaireExtensions()
{
  // Releasing may run code that looks in the registry again: empty it first.
  auto extensions = std::move(FExtensions);
  FExtensions.clear();
}

void TDictionnaireExtensions::AjouterExtension(const TGUID& iid, IInterface* extension)
{
  if (FExtensions.count(iid)) throw EListError(Extensions_RS_DoublonsNonAutorises);
  FExtensions.emplace(iid, IPtr<IInterface>(extension));
}

void TDictionnaireExtensions::AjouterExtension(std::initializer_list<TGUID> iids, IInterface* extension)
{
  for (const TGUID& iid : iids) AjouterExtension(iid, extension);
}

IPtr<IInterface> TDictionnaireExtensions::GetExtension(TGUID iid) const
{
  auto it = FExtensions.find(iid);
  return it == FExtensions.end() ? IPtr<IInterface>() : it->second;
}

void TDictionnaireExtensions::SupprimerExtension(TGUID iid)
{
  auto it = FExtensions.find(iid);
  if (it == FExtensions.end()) return;
  IPtr<IInterface> extension = std::move(it->second);
  FExtensions.erase(it);
  if (!extension) return;
  std::vector<TGUID> memes;
  for (const auto& [g, e] : FExtensions)
    if (e.get() == extension.get()) memes.push_back(g);
  for (const TGUID& g : memes) FExtensions.erase(g);
}

void TDictionnaireExtensions::ViderExtensions()
{
  auto extensions = std::move(FExtensions);
  FExtensions.clear();
}

namespace {
TDictionnaireExtensions& Dictionnaire()
{
  return TSingleton<TDictionnaireExtensions>::Instance();
}
} // namespace

void TSingletonDictionnaireExtensions::AjouterExtension(const TGUID& iid, IInterface* extension)
{
  Dictionnaire().AjouterExtension(iid, extension);
}

void TSingletonDictionnaireExtensions::AjouterExtension(std::initializer_list<TGUID> iids, IInterface* extension)
{
  Dictionnaire().AjouterExtension(iids, extension);
}

IPtr<IInterface> TSingletonDictionnaireExtensions::GetExtension(const TGUID& iid)
{
  return Dictionnaire().GetExtension(iid);
}

void TSingletonDictionnaireExtensions::SupprimerExtension(const TGUID& iid)
{
  Dictionnaire().SupprimerExtension(iid);
}

void TSingletonDictionnaireExtensions::ViderExtensions()
{
  Dictionnaire().ViderExtensions();
}

IPtr<IInterface> TCustomInstanciateur::InstancierInterface()
{
  TObject* o = Instancier();
  if (!o) return {};
  return IPtr<IInterface>(dynamic_cast<IInterface*>(o));
}

} // namespace kol
