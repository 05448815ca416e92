#include "app/client/VerificateurBaseKol.h"
#include "core/xi/XiClientServeur.h"
#include "data/base/BaseXiKol.h"

namespace kol {

TVerificateurBaseKol::TVerificateurBaseKol(TBaseXiKol* ABaseXi, const TypeOptionsVerification& AOptions)
    : TVerificateurBase(ABaseXi, AOptions)
{}

void TVerificateurBaseKol::AjouterVerificateursTables()
{
  for (TXi* table : BaseXi()->Tables()) {
    auto* xi = dynamic_cast<TXiClientServeur_*>(table);
    // the checkers are keyed by table class
    if (!xi || VerificateurTable(xi->ClassName())) continue;
    AjouterVerificateurTable<TVerificateurTable>(xi);
  }
}

TypeOptionsVerification OptionsVerificateurBaseClient()
{
  return {TypeOptionVerification::OV_AvecMessage};
}

} // namespace kol
