#include "net/platform/Type_MotDePasseCrypte.h"
#include "core/text/Utilitaires.h"
#include "net/platform/Cryptage.h"
#include <algorithm>
#include <limits>

namespace kol {

namespace {
constexpr int cTailleBlocMotDePasse = int(std::tuple_size_v<decltype(TypeMotDePasseCrypte::FValeurCryptee)>);
static_assert((cTailleBlocMotDePasse - 4) / 2 == cLongueurMaxMotDePasse);

QString& MarqueurVide()
{
  static QString marqueur;
  return marqueur;
}
} // namespace

QString MotDePasseNormalise(QStringView motDePasse)
{
  return AnsiUpperCase(motDePasse).left(cLongueurMaxMotDePasse);
}

QString LireMotDePasseCrypte(const TypeMotDePasseCrypte& bloc)
{
  return DecrypterChaine(bloc.FValeurCryptee.data(), cTailleBlocMotDePasse);
}

TypeMotDePasseCrypte EcrireMotDePasseCrypte(QStringView motDePasse)
{
  return EcrireMotDePasseCrypteTelQuel(MotDePasseNormalise(motDePasse));
}

TypeMotDePasseCrypte EcrireMotDePasseCrypteTelQuel(QStringView motDePasse)
{
  TypeMotDePasseCrypte bloc;
  CrypterChaine(motDePasse.left(cLongueurMaxMotDePasse).toString(), bloc.FValeurCryptee.data(), cTailleBlocMotDePasse);
  return bloc;
}

QString MotDePasseCrypteEnHexa(const TypeMotDePasseCrypte& bloc)
{
  return OctetsEnHexa(bloc.FValeurCryptee.data(), bloc.FValeurCryptee.size());
}

void MotDePasseCrypteDepuisHexa(TypeMotDePasseCrypte& bloc, QStringView texte)
{
  TypeMotDePasseCrypte lu;
  HexaEnOctetsOuErreur(texte, lu.FValeurCryptee.data(), cTailleBlocMotDePasse);
  bloc = lu;
}

int32_t ComparerMotDePasseCryptes(const TypeMotDePasseCrypte& a, const TypeMotDePasseCrypte& b)
{
  return ComparerBlocsCryptes(a.FValeurCryptee.data(), b.FValeurCryptee.data(), cTailleBlocMotDePasse);
}

bool MotsDePasseCryptesEgaux(const TypeMotDePasseCrypte& a, const TypeMotDePasseCrypte& b)
{
  return ComparerMotDePasseCryptes(a, b) == 0;
}

void ConvertirAncienMotDePasseCrypte(TypeMotDePasseCrypte& bloc, QByteArrayView ancien, bool garderCasse)
{
  QString texte = DecrypterChaineAnsi(reinterpret_cast<const uint8_t*>(ancien.data()),
                                      int(std::min<qsizetype>(ancien.size(), std::numeric_limits<int>::max())));
  if (!MarqueurVide().isEmpty() && texte == MarqueurVide()) texte.clear();
  bloc = garderCasse ? EcrireMotDePasseCrypteTelQuel(texte) : EcrireMotDePasseCrypte(texte);
}

void DefinirMarqueurAncienMotDePasseVide(const QString& marqueur)
{
  MarqueurVide() = marqueur;
}

int32_t TComparerMotDePasseCrypte::ComparerMotDePasseCryptes(const void* a, const void* b)
{
  return kol::ComparerMotDePasseCryptes(*static_cast<const TypeMotDePasseCrypte*>(a),
                                        *static_cast<const TypeMotDePasseCrypte*>(b));
}

} // namespace kol
