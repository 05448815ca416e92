#include "data/tables/schoollife/TableBri_LettreType.h"
#include "data/tables/TableCP_FichierExterne.h"
#include "data/values/OrdinalVerifie.h"

namespace kol {

std::vector<uint32_t> TXiLettreType::NumerosParGenreEtCategorie(TypeGenreIndividuMessage AGenreDestinataire,
                                                                TypeCategorieMessage ACategorie)
{
  return NumerosParGenreEtCategorie(OrdinalVerifie(AGenreDestinataire), OrdinalVerifie(ACategorie));
}

QString TXiLettreType::RepertoireFichiersExternes()
{
  return FFichiersExternes ? FFichiersExternes->RepertoireRacineDuGenre(cGenreDocuments) : QString();
}

TypeCategorieMessage TXiLettreType::CategorieDeLaLettre(const TypeLettreTypeCP& ALettre)
{
  return ValeurDeLOctetBas<TypeCategorieMessage>(ALettre._Categorie);
}

TypeGenreIndividuMessage TXiLettreType::GenreDestinataireDeLaLettre(const TypeLettreTypeCP& ALettre)
{
  return ValeurDeLOctetBas<TypeGenreIndividuMessage>(ALettre._GenreDestinataire);
}

void TGestionnaireArticlesInitiauxLettreType::GererArticlesFixes(bool)
{
  for (uint32_t n : FTable->ListeNumeros()) {
    const int32_t o = FTable->EnregistrementType(n)->_OrigineCreation;
    if (o > 0 && o < NombreValeurs<TypeOrigineCreationLettreType>) FTable->ProtegerLettre(n);
  }
}

} // namespace kol
