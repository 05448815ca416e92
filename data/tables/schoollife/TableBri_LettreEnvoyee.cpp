#include "data/tables/schoollife/TableBri_LettreEnvoyee.h"
#include "data/values/OrdinalVerifie.h"

namespace kol {

void TXiLettreEnvoyee::DeclarerReferencements()
{
  TXiLettreEnvoyeeCP::DeclarerReferencements();
  DeclarerReferenceParGenreIndividuMessage(*this, "NumeroDestinataire", "_GenreDestinataire", true);
  DeclarerReferenceParGenreIndividuMessage(*this, "NumeroCible", "_GenreCible", true);
}

std::vector<uint32_t> TXiLettreEnvoyee::LettresDuGenre(TypeGenreIndividuMessage AGenre, TDateTime APremiere,
                                                       TDateTime ADerniere)
{
  return LettresDuGenreEntreDates(GenreIndividuMessageVersOrdinal(AGenre), APremiere, ADerniere);
}

std::vector<uint32_t> TXiLettreEnvoyee::LettresDuDestinataireDeGenre(uint32_t ADestinataire,
                                                                     TypeGenreIndividuMessage AGenre)
{
  return LettresDuDestinataire(ADestinataire, GenreIndividuMessageVersOrdinal(AGenre));
}

std::vector<uint32_t> TXiLettreEnvoyee::LettresDeLaCibleDeGenre(uint32_t ACible, TypeGenreIndividuMessage AGenre)
{
  return LettresDeLaCible(ACible, GenreIndividuMessageVersOrdinal(AGenre));
}

TypeCategorieMessage TXiLettreEnvoyee::CategorieDuRecord(const TypeLettreEnvoyeeCP& ALettre)
{
  return ValeurDeLOctetBas<TypeCategorieMessage>(ALettre._Categorie);
}

TypeGenreIndividuMessage TXiLettreEnvoyee::GenreDestinataireDuRecord(const TypeLettreEnvoyeeCP& ALettre)
{
  return ValeurDeLOctetBas<TypeGenreIndividuMessage>(ALettre._GenreDestinataire);
}

TypeGenreIndividuMessage TXiLettreEnvoyee::GenreCibleDuRecord(const TypeLettreEnvoyeeCP& ALettre)
{
  return ValeurDeLOctetBas<TypeGenreIndividuMessage>(ALettre._GenreCible);
}

} // namespace kol
