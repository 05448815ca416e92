#include "data/tables/TableBri_GenreEtablissement.h"

namespace kol {

KOL_TABLE_BRI_INSTANCIEE(TypeGenreEtablissement)

TXiGenreEtablissement_Base::TXiGenreEtablissement_Base()
{
  TriLibelle = DeclarerIndex(true, {"Libelle"});
  DeclarerOrigineCreation();
}

void TXiGenreEtablissement::InitialiserEnregistrementType(TypeGenreEtablissement& AEnregistrement)
{
  TXiGenreEtablissement_Base::InitialiserEnregistrementType(AEnregistrement);
  AEnregistrement.OrigineCreation = TypeOrigineCreationGenreEtablissement::OCGE_Utilisateur;
}

} // namespace kol
