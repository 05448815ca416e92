#include "core/object/Exception.h"
#include "core/object/Ressources.h"

namespace kol {

Exception::Exception(const TChaineRessource& rs) : FMessage(ChargerChaineRessource(rs)) {}

const char* Exception::what() const noexcept
{
  FWhat = FMessage.toUtf8();
  return FWhat.constData();
}

} // namespace kol
