#pragma once
// The login holders: one login block and one password block for one kind of authentication and one population.
#include "core/object/DateTime.h"
#include "data/tables/TableBri.h"
#include "data/values/Type_GenreAuthentifiant.h"
#include "data/values/Type_GenreConnexionAuthentifiant.h"
#include "data/values/Type_ModificationMotDePasseAuthentifiant.h"
#include "net/platform/Type_LoginCrypte.h"
#include "net/platform/Type_MotDePasseCrypte.h"

namespace kol {

// No managed field: articles are copied byte by byte.
struct TypeAuthentifiant {
  uint32_t Ident = 0;
  TypeGenreAuthentifiant GenreAuthentifiant = TypeGenreAuthentifiant::GAut_Brivel;
  TypeGenreConnexion GenreConnexion = TypeGenreConnexion::GConnex_PersonnelProfs;
  TypeLoginCrypte Login;
  TypeMotDePasseCrypte MotDePasse;
  bool MasquerMDP = false; // hidden on screens and printouts
  TypeModificationMotDePasse GenreModifMDP = TypeModificationMotDePasse::TMMDP_Initialisation;
  TDateTime DateModifMDP;
};
KOL_DECRIRE_ENREGISTREMENT(
    TypeAuthentifiant,
    (Ident)(GenreAuthentifiant)(GenreConnexion)(Login)(MotDePasse)(MasquerMDP)(GenreModifMDP)(DateModifMDP))
static_assert(std::is_trivially_copyable_v<TypeAuthentifiant>);
KOL_TABLE_BRI_EXTERNE(TypeAuthentifiant)

class TXiAuthentifiant_Base : public TXiBri<TypeAuthentifiant> {
  KOL_CLASSE(TXiAuthentifiant_Base, TXiClientServeur_)
  TXiAuthentifiant_Base();

  // Login blocks compare by their texts ignoring case, whatever their heads.
  TIndexComparaison<TypeAuthentifiant>* TriLogin;
  TIndexComparaison<TypeAuthentifiant>* TriGenres;
};

class TXiAuthentifiant : public TXiAuthentifiant_Base {
  KOL_CLASSE(TXiAuthentifiant, TXiAuthentifiant_Base)
  // The empty login and password, each under a fresh head, set now by the initial password.
  void InitialiserEnregistrementType(TypeAuthentifiant& AEnregistrement) override;

  // The holder of that login (any head, any case) for the two kinds; 0 when none.
  uint32_t NumeroAuthentifiantParLogin(const TypeLoginCrypte& ALogin, TypeGenreAuthentifiant AGenre,
                                       TypeGenreConnexion AGenreConnexion);
  void InitialiserAuthentifiantENT(TypeGenreConnexion AGenreConnexion, TypeAuthentifiant& AEnregistrement);
  void InitialiserAuthentifiant(TypeGenreConnexion AGenreConnexion, TypeGenreAuthentifiant AGenre,
                                TypeAuthentifiant& AEnregistrement);
};

} // namespace kol
