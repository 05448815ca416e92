#pragma once
// The checker of a school base read by the client: one table checker per table of the base, each checking that every
// reference of every article leads to a live article. Installed on the net base each time its data has been read.
#include "net/base/Verificateur.h"

namespace kol {

class TBaseXiKol;

class TVerificateurBaseKol : public TVerificateurBase {
  KOL_CLASSE(TVerificateurBaseKol, TVerificateurBase)
public:
  TVerificateurBaseKol(TBaseXiKol* ABaseXi, const TypeOptionsVerification& AOptions);
  // One checker per table class, in the base's order.
  void AjouterVerificateursTables() override;
};

// The option set of the checker installed at the end of a read: reports with a message (the byte 4).
TypeOptionsVerification OptionsVerificateurBaseClient();

} // namespace kol
