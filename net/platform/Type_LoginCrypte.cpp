#include "net/platform/Type_LoginCrypte.h"
#include "net/platform/Cryptage.h"

namespace kol {

QString LireLoginCrypte(const TypeLoginCrypte& bloc)
{
  return DecrypterChaine(bloc.FValeurCryptee.data(), int(bloc.FValeurCryptee.size()));
}

TypeLoginCrypte EcrireLoginCrypte(const QString& login)
{
  TypeLoginCrypte bloc;
  CrypterChaine(login, bloc.FValeurCryptee.data(), int(bloc.FValeurCryptee.size()));
  return bloc;
}

} // namespace kol
