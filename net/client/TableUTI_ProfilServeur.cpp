#include "net/client/TableUTI_ProfilServeur.h"

namespace kol {

const TypeProfilServeur* TXiProfilServeur::ProfilParIdent(uint32_t AIdent) const
{
  const uint32_t numero = AIdent == 0 ? 0 : NumeroParIdent(AIdent);
  return numero == 0 ? nullptr : static_cast<const TypeProfilServeur*>(EnregistrementDe(numero));
}

} // namespace kol
