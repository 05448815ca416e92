#pragma once
// The application-wide extension registry (interface GUID -> implementing object) and the instanciator base.
#include "core/object/Objet.h"
#include "core/object/Ressources.h"
#include "core/object/Singleton.h"
#include <initializer_list>
#include <unordered_map>

namespace kol {

KOL_RS_DECLARER(Extensions_RS_DoublonsNonAutorises);

class TDictionnaireExtensions : public TObject {
  KOL_CLASSE(TDictionnaireExtensions, TObject)
  TDictionnaireExtensions() = default;
  ~TDictionnaireExtensions() override;
  TDictionnaireExtensions(const TDictionnaireExtensions&) = delete;
  TDictionnaireExtensions& operator=(const TDictionnaireExtensions&) = delete;

  // Raises EListError "Doublons non autorisés" for a GUID already present; nothing is replaced.
  void AjouterExtension(const TGUID& iid, IInterface* extension);
  void AjouterExtension(std::initializer_list<TGUID> iids, IInterface* extension);
  IPtr<IInterface> GetExtension(TGUID iid) const;
  // Removes the GUID and every other GUID registered with the same reference.
  void SupprimerExtension(TGUID iid);
  void ViderExtensions();
  int Nombre() const { return int(FExtensions.size()); }

private:
  std::unordered_map<TGUID, IPtr<IInterface>, HachageGuid> FExtensions;
};

// Class-level access to the process-wide registry, made on first use and freed at program end.
struct TSingletonDictionnaireExtensions : TClasseFinalisable {
  static void AjouterExtension(const TGUID& iid, IInterface* extension);
  static void AjouterExtension(std::initializer_list<TGUID> iids, IInterface* extension);
  // Nil when nothing is registered under the GUID; never raises.
  static IPtr<IInterface> GetExtension(const TGUID& iid);
  static void SupprimerExtension(const TGUID& iid);
  static void ViderExtensions();
};

// The accessor pattern: the registered object cast to I (nil stays nil).
template <class I>
IPtr<I> GetExtensionDe(const TGUID& iid = I::IID)
{
  return Supports<I>(TSingletonDictionnaireExtensions::GetExtension(iid));
}

struct IInstanciateur : virtual IInterface {
  KOL_IID("{5449CB8D-ED4A-4D07-BB78-D8E2E1175E9C}");
  virtual TObject* Instancier() = 0;
  // The new object's IInterface; empty when Instancier gave none.
  virtual IPtr<IInterface> InstancierInterface() = 0;

protected:
  ~IInstanciateur() = default;
};

class TCustomInstanciateur : public TObjetInterfacable, public virtual IInstanciateur {
  KOL_CLASSE(TCustomInstanciateur, TObjetInterfacable)
  KOL_INTERFACES(TObjetInterfacable, IInstanciateur)
  explicit TCustomInstanciateur(TClasse classe, bool liberationAutomatique = true)
      : TObjetInterfacable(liberationAutomatique), FClasse(classe)
  {}
  TObject* Instancier() override = 0;
  IPtr<IInterface> InstancierInterface() override;
  TClasse ClasseInstanciee() const { return FClasse; }

private:
  TClasse FClasse;
};

} // namespace kol
