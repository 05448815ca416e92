#pragma once
// Mutual references between counted objects: each member of a group is held, without counting, by a link registered
// under a GUID, and any link of the group reaches what another holds. The group's registry lives as long as its
// last link.
#include "core/object/Objet.h"
#include <unordered_map>

namespace kol {

struct ILienInterfaces : virtual IInterface {
  KOL_IID("{AD4279C9-5EB6-4632-A027-22506A81D04F}");
  // A counted copy of what the link holds.
  virtual void Valeur(IPtr<IInterface>& valeur) = 0;
  // Held without counting.
  virtual void SetValeur(IInterface* valeur) = 0;
  virtual void ValeurDuLien(const TGUID& guid, IPtr<IInterface>& valeur) = 0;
  virtual void DefinirValeurDuLien(const TGUID& guid, IInterface* valeur) = 0;

protected:
  ~ILienInterfaces() = default;
};

class TLienInterfaces;

class TReferencementMutuelDInterfaces : public TObject {
  KOL_CLASSE(TReferencementMutuelDInterfaces, TObject)
  TReferencementMutuelDInterfaces() = default;
  TReferencementMutuelDInterfaces(const TReferencementMutuelDInterfaces&) = delete;
  TReferencementMutuelDInterfaces& operator=(const TReferencementMutuelDInterfaces&) = delete;

  // The link registered under the GUID, or a new one that registers itself.
  void Lien(const TGUID& guid, IPtr<ILienInterfaces>& lien);
  // Nil removes the GUID's entry.
  void DefinirLien(const TGUID& guid, TLienInterfaces* lien);
  // Removes the GUID's entry only while it is that link (a link replaced under its GUID leaves the new one).
  void RetirerLien(const TGUID& guid, TLienInterfaces* lien);
  int32_t GetNombreLiens() const { return int32_t(FAssociations.size()); }

private:
  std::unordered_map<TGUID, TLienInterfaces*, HachageGuid> FAssociations; // neither counted nor owned
};

class TLienInterfaces : public TObjetInterfacable, public virtual ILienInterfaces {
  KOL_CLASSE(TLienInterfaces, TObjetInterfacable)
  KOL_INTERFACES(TObjetInterfacable, ILienInterfaces)
  // Self-releasing; registers itself in the registry under the GUID.
  TLienInterfaces(TReferencementMutuelDInterfaces* registre, const TGUID& guid);
  // Unregisters itself; the last link of a registry frees it.
  ~TLienInterfaces() override;

  void Valeur(IPtr<IInterface>& valeur) override { valeur = IPtr<IInterface>(FValeur); }
  void SetValeur(IInterface* valeur) override { FValeur = valeur; }
  void ValeurDuLien(const TGUID& guid, IPtr<IInterface>& valeur) override;
  void DefinirValeurDuLien(const TGUID& guid, IInterface* valeur) override;

private:
  TReferencementMutuelDInterfaces* FRegistre;
  TGUID FGuid;
  IInterface* FValeur = nullptr;
};

} // namespace kol
