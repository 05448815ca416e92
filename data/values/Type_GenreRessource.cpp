#include "data/values/Type_GenreRessource.h"

namespace kol {

void GenreRessourceEtNumero(TypeGenreRessource AGenre, uint32_t ANumero, TypeGenreRessourceEtNumero& APaire)
{
  APaire.Genre = AGenre;
  APaire.Numero = ANumero;
}

} // namespace kol
