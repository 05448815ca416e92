#include "data/tables/publishing/TableBri_InternetCategorie.h"
#include "data/tables/TableCP_FichierExterne.h"

namespace kol {

KOL_TABLE_BRI_INSTANCIEE(TypeInternetCategorie)

namespace internetcategorie {
// Declaration value of the origin index: unique for a predefined category, out of the index otherwise.
TypeModeIndexation FiltrePredefinie(const void* ATable, const void* AEnregistrement)
{
  const auto* table = static_cast<const TXiInternetCategorie_Base*>(ATable);
  return table->EstCategoriePredefinie(*static_cast<const TypeInternetCategorie*>(AEnregistrement))
             ? TypeModeIndexation::modeUnique
             : TypeModeIndexation::modeNonIndexe;
}
} // namespace internetcategorie

TXiInternetCategorie_Base::TXiInternetCategorie_Base(TXiFichierExterne* AFichiersExternes)
    : FFichiersExternes(AFichiersExternes)
{
  TriNom = DeclarerIndex(true, {"Nom"});
  DeclarerOrigineCreation(TFiltreIndex{&internetcategorie::FiltrePredefinie, this});
  TriFichierExterne = DeclarerIndex(false, {"NumeroFichierExterne"});
}

void TXiInternetCategorie_Base::DeclarerReferencements()
{
  DeclarerReference("NumeroFichierExterne", FFichiersExternes, true);
}

bool TXiInternetCategorie::EstCategoriePredefinie(const TypeInternetCategorie& ACategorie) const
{
  const auto o = uint8_t(ACategorie.OrigineCreation);
  return o >= uint8_t(TypeOrigineCreationInternetCategorie::OCIC_Pre_Sorties) &&
         o <= uint8_t(TypeOrigineCreationInternetCategorie::OCIC_Pre_Divers);
}

bool TXiInternetCategorie::ArticleModifiable(uint32_t ANumero)
{
  const TypeInternetCategorie* c = EnregistrementType(ANumero);
  return c && c->OrigineCreation == TypeOrigineCreationInternetCategorie::OCIC_Utilisateur;
}

bool TXiInternetCategorie::ArticleSupprimable(uint32_t ANumero)
{
  return ArticleModifiable(ANumero);
}

void TXiInternetCategorie::InitialiserEnregistrementType(TypeInternetCategorie& AEnregistrement)
{
  TXiInternetCategorie_Base::InitialiserEnregistrementType(AEnregistrement);
  AEnregistrement.OrigineCreation = TypeOrigineCreationInternetCategorie::OCIC_Utilisateur;
}

} // namespace kol
