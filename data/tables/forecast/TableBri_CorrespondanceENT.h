#pragma once
// The users of this product matched with their identifiers in the region's digital workspace, for single sign-on.
#include "data/tables/TableBri.h"
#include "net/platform/Type_LoginCrypte.h"

namespace kol {

KOL_ENUMERATION(TypeGenreRessourceCorrespondanceENT, uint8_t,
                (GRCE_Personnel)(GRCE_Eleve)(GRCE_Professeur)(GRCE_Responsable))

// The login is kept enciphered and never traced.
struct TypeCorrespondanceENT {
  uint32_t Ident = 0;
  TypeLoginCrypte IdentKOLVANE;
  TypeGenreRessourceCorrespondanceENT GenreRessource = TypeGenreRessourceCorrespondanceENT::GRCE_Personnel;
  QString IdentENT;
};
KOL_DECRIRE_ENREGISTREMENT(TypeCorrespondanceENT, (Ident)(IdentKOLVANE)(GenreRessource)(IdentENT))
KOL_TABLE_BRI_EXTERNE(TypeCorrespondanceENT)

class TXiCorrespondanceENT : public TXiBri<TypeCorrespondanceENT> {
  KOL_CLASSE(TXiCorrespondanceENT, TXiClientServeur_)
  TXiCorrespondanceENT();
  TIndexComparaison<TypeCorrespondanceENT>* TriGenreLoginIdentENT;
};

} // namespace kol
