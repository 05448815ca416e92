#include "net/format/ReferencesMutuelles.h"

namespace kol {

void TReferencementMutuelDInterfaces::Lien(const TGUID& guid, IPtr<ILienInterfaces>& lien)
{
  auto it = FAssociations.find(guid);
  if (it != FAssociations.end())
    lien = IPtr<ILienInterfaces>(it->second);
  else
    lien = IPtr<ILienInterfaces>(Nouveau<TLienInterfaces>(this, guid));
}

void TReferencementMutuelDInterfaces::DefinirLien(const TGUID& guid, TLienInterfaces* lien)
{
  if (lien)
    FAssociations[guid] = lien;
  else
    FAssociations.erase(guid);
}

void TReferencementMutuelDInterfaces::RetirerLien(const TGUID& guid, TLienInterfaces* lien)
{
  auto it = FAssociations.find(guid);
  if (it != FAssociations.end() && it->second == lien) FAssociations.erase(it);
}

TLienInterfaces::TLienInterfaces(TReferencementMutuelDInterfaces* registre, const TGUID& guid)
    : TObjetInterfacable(true), FRegistre(registre), FGuid(guid)
{
  if (FRegistre) FRegistre->DefinirLien(FGuid, this);
}

TLienInterfaces::~TLienInterfaces()
{
  if (!FRegistre) return;
  FRegistre->RetirerLien(FGuid, this);
  if (FRegistre->GetNombreLiens() == 0) delete FRegistre;
}

void TLienInterfaces::ValeurDuLien(const TGUID& guid, IPtr<IInterface>& valeur)
{
  IPtr<ILienInterfaces> lien;
  FRegistre->Lien(guid, lien);
  lien->Valeur(valeur);
}

void TLienInterfaces::DefinirValeurDuLien(const TGUID& guid, IInterface* valeur)
{
  IPtr<ILienInterfaces> lien;
  FRegistre->Lien(guid, lien);
  lien->SetValeur(valeur);
}

} // namespace kol
