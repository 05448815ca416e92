#pragma once
// Which of the suite's products send or use a message template, and to whom a template is shown.
#include "core/serial/Description.h"
#include "core/values/InformationApplication.h"
#include <cstdint>

namespace kol {

// The suite's products from the timetabling product to the planning one; ordinal 0 is PVH_ZRT.
KOL_ENUMERATION(TypeProduitMessage, uint8_t, (PVH_ZRT)(PVH_KOLVANE)(PVH_VX))
using TypeProduitsMessage = TEnsemble<TypeProduitMessage>;

constexpr TypeProduitVarnholt ProduitVarnholtDuMessage(TypeProduitMessage AProduit)
{
  return TypeProduitVarnholt(uint8_t(AProduit) + uint8_t(TypeProduitVarnholt::PVH_ZRT));
}

// Bit n of a template's _OptionsVisibilite is value n.
KOL_ENUMERATION(TypeOptionsVisibiliteMessage, uint8_t,
                (OVM_Administrateur)(OVM_Client)(OVM_Eleves)(OVM_HTTP)(OVM_Stages)(OVM_VS))

} // namespace kol
