#pragma once
// The base checker of the common tables, first level of the product's base checkers.
#include "net/base/Verificateur.h"

namespace kol {

class TVerificateurBaseCP : public TVerificateurBase {
  KOL_CLASSE(TVerificateurBaseCP, TVerificateurBase)
  TVerificateurBaseCP(TBaseXi* ABaseXi, const TypeOptionsVerification& AOptions) : TVerificateurBase(ABaseXi, AOptions)
  {}
  // The common tables have no checker in this library yet: the levels above declare theirs.
  void AjouterVerificateursTables() override {}
};

} // namespace kol
