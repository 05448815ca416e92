#include "net/platform/Type_MotDePasseCrypte.h"
#include "net/platform/Cryptage.h"

namespace kol {

QString LireMotDePasseCrypte(const TypeMotDePasseCrypte& bloc)
{
  return DecrypterChaine(bloc.FValeurCryptee.data(), int(bloc.FValeurCryptee.size()));
}

} // namespace kol
