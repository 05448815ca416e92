#include "net/platform/Type_LoginCrypte.h"
#include "net/platform/Cryptage.h"

namespace kol {

QString LireLoginCrypte(const TypeLoginCrypte& bloc)
{
  return DecrypterChaine(bloc.FValeurCryptee.data(), int(bloc.FValeurCryptee.size()));
}

} // namespace kol
