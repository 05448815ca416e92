#include "net/platform/Type_LoginCrypte.h"
#include "core/text/Utilitaires.h"
#include "net/platform/Cryptage.h"
#include <algorithm>
#include <limits>

namespace kol {

namespace {
constexpr int cTailleBlocLogin = int(std::tuple_size_v<decltype(TypeLoginCrypte::FValeurCryptee)>);
static_assert((cTailleBlocLogin - 4) / 2 == cLongueurMaxLogin);
} // namespace

QString LoginNormalise(QStringView login)
{
  return AnsiUpperCase(Rogner(login)).left(cLongueurMaxLogin);
}

QString LireLoginCrypte(const TypeLoginCrypte& bloc)
{
  return DecrypterChaine(bloc.FValeurCryptee.data(), cTailleBlocLogin);
}

TypeLoginCrypte EcrireLoginCrypte(QStringView login)
{
  TypeLoginCrypte bloc;
  CrypterChaine(LoginNormalise(login), bloc.FValeurCryptee.data(), cTailleBlocLogin);
  return bloc;
}

QString LoginCrypteEnHexa(const TypeLoginCrypte& bloc)
{
  return OctetsEnHexa(bloc.FValeurCryptee.data(), bloc.FValeurCryptee.size());
}

void LoginCrypteDepuisHexa(TypeLoginCrypte& bloc, QStringView texte)
{
  TypeLoginCrypte lu;
  HexaEnOctetsOuErreur(texte, lu.FValeurCryptee.data(), cTailleBlocLogin);
  bloc = lu;
}

int32_t ComparerLoginsCryptes(const TypeLoginCrypte& a, const TypeLoginCrypte& b)
{
  return ComparerBlocsCryptes(a.FValeurCryptee.data(), b.FValeurCryptee.data(), cTailleBlocLogin);
}

bool LoginsCryptesEgaux(const TypeLoginCrypte& a, const TypeLoginCrypte& b)
{
  return ComparerLoginsCryptes(a, b) == 0;
}

void ConvertirAncienLoginCrypte(TypeLoginCrypte& bloc, QByteArrayView ancien)
{
  bloc =
      EcrireLoginCrypte(DecrypterChaineAnsi(reinterpret_cast<const uint8_t*>(ancien.data()),
                                            int(std::min<qsizetype>(ancien.size(), std::numeric_limits<int>::max()))));
}

int32_t TComparerLoginCrypte::ComparerLoginsCryptes(const void* a, const void* b)
{
  return kol::ComparerLoginsCryptes(*static_cast<const TypeLoginCrypte*>(a), *static_cast<const TypeLoginCrypte*>(b));
}

} // namespace kol
