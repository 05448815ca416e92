#include "data/tables/TableBri_Authentifiant.h"
#include "core/object/Sources.h"

namespace kol {

KOL_TABLE_BRI_INSTANCIEE(TypeAuthentifiant)

TXiAuthentifiant_Base::TXiAuthentifiant_Base()
{
  TriLogin = DeclarerIndex(true, {"Login", "GenreAuthentifiant", "GenreConnexion"});
  TriGenres = DeclarerIndex(false, {"GenreAuthentifiant", "GenreConnexion"});
}

void TXiAuthentifiant::InitialiserEnregistrementType(TypeAuthentifiant& AEnregistrement)
{
  TXiAuthentifiant_Base::InitialiserEnregistrementType(AEnregistrement);
  AEnregistrement.MasquerMDP = false;
  AEnregistrement.Login = EcrireLoginCrypte({});
  AEnregistrement.MotDePasse = EcrireMotDePasseCrypte({});
  AEnregistrement.GenreModifMDP = TypeModificationMotDePasse::TMMDP_Initialisation;
  AEnregistrement.DateModifMDP = Maintenant();
}

uint32_t TXiAuthentifiant::NumeroAuthentifiantParLogin(const TypeLoginCrypte& ALogin, TypeGenreAuthentifiant AGenre,
                                                       TypeGenreConnexion AGenreConnexion)
{
  TypeAuthentifiant clef;
  clef.Login = ALogin;
  clef.GenreAuthentifiant = AGenre;
  clef.GenreConnexion = AGenreConnexion;
  return TriLogin->Chercher(clef);
}

void TXiAuthentifiant::InitialiserAuthentifiantENT(TypeGenreConnexion AGenreConnexion,
                                                   TypeAuthentifiant& AEnregistrement)
{
  InitialiserAuthentifiant(AGenreConnexion, TypeGenreAuthentifiant::GAut_ENT, AEnregistrement);
}

void TXiAuthentifiant::InitialiserAuthentifiant(TypeGenreConnexion AGenreConnexion, TypeGenreAuthentifiant AGenre,
                                                TypeAuthentifiant& AEnregistrement)
{
  InitialiserEnregistrementType(AEnregistrement);
  AEnregistrement.GenreAuthentifiant = AGenre;
  AEnregistrement.GenreConnexion = AGenreConnexion;
}

} // namespace kol
