#include "data/tables/schoollife/TableBri_SMSType.h"
#include "data/values/OrdinalVerifie.h"

namespace kol {

std::vector<uint32_t> TXiSMSType::NumerosParGenreEtCategorie(TypeGenreIndividuMessage AGenreDestinataire,
                                                             TypeCategorieMessage ACategorie)
{
  return NumerosParGenreEtCategorie(OrdinalVerifie(AGenreDestinataire), OrdinalVerifie(ACategorie));
}

std::vector<uint32_t> TXiSMSType::NumerosSMSParGenreEtLibelle(TypeGenreIndividuMessage AGenreDestinataire,
                                                              const QString& ALibelle)
{
  TypeSMSTypeCP clef;
  clef._GenreDestinataire = OrdinalVerifie(AGenreDestinataire);
  clef.Libelle = ALibelle;
  return TriGenreDestinataireLibelle->ListeNumerosCle(clef, 2);
}

TypeCategorieMessage TXiSMSType::CategorieDuSMS(const TypeSMSTypeCP& ASMS)
{
  return ValeurDeLOctetBas<TypeCategorieMessage>(ASMS._Categorie);
}

TypeGenreIndividuMessage TXiSMSType::GenreDestinataireDuSMS(const TypeSMSTypeCP& ASMS)
{
  return ValeurDeLOctetBas<TypeGenreIndividuMessage>(ASMS._GenreDestinataire);
}

} // namespace kol
