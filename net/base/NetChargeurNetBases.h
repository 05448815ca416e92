#pragma once
// Several net bases open side by side under names (base comparison, base-reading checks), one of them current.
#include "core/object/Objet.h"
#include "net/platform/Tableaux.h"
#include <QString>

namespace kol {

class TNetBase;

class TNetChargeurNetBases : public TObject {
  KOL_CLASSE(TNetChargeurNetBases, TObject)
  // Base number 0 becomes current and is filed under the name.
  explicit TNetChargeurNetBases(const QString& ANomNetBase);
  // Base number 0 becomes current again; the bases stay in the list of net bases.
  ~TNetChargeurNetBases() override;
  TNetChargeurNetBases(const TNetChargeurNetBases&) = delete;
  TNetChargeurNetBases& operator=(const TNetChargeurNetBases&) = delete;

  // Files the base of the next number under the name; the application's factory makes it when there is none.
  void AjouterNetBase(const QString& ANomNetBase);
  void RetirerNetBase(const QString& ANomNetBase);
  // Nil for a name with no base; otherwise its number becomes current.
  TNetBase* ChoisirNetBase(const QString& ANomNetBase);
  // In the order of the names, each base becomes current and is closed.
  void FermerNetBases();

  int32_t DernierRangBase() const { return FDernierRangBase; }

private:
  Possede<TAssociationStringObject> FNetBases;
  int32_t FDernierRangBase = 0;
};

} // namespace kol
