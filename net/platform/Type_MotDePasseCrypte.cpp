#include "net/platform/Type_MotDePasseCrypte.h"
#include "net/platform/Cryptage.h"

namespace kol {

QString LireMotDePasseCrypte(const TypeMotDePasseCrypte& bloc)
{
  return DecrypterChaine(bloc.FValeurCryptee.data(), int(bloc.FValeurCryptee.size()));
}

TypeMotDePasseCrypte EcrireMotDePasseCrypte(const QString& motDePasse)
{
  TypeMotDePasseCrypte bloc;
  CrypterChaine(motDePasse, bloc.FValeurCryptee.data(), int(bloc.FValeurCryptee.size()));
  return bloc;
}

} // namespace kol
