#pragma once
// The kinds of timetable resources, and the (kind, article number) pair by which one resource of any kind is named.
#include "core/serial/Description.h"
#include <cstdint>
#include <vector>

namespace kol {

KOL_ENUMERATION(TypeGenreRessource, uint8_t, (Professeur)(Groupe)(Classe)(PartieDivision)(Salle))

struct TypeGenreRessourceEtNumero {
  TypeGenreRessource Genre = TypeGenreRessource::Professeur;
  uint32_t Numero = 0; // in the table of that kind
  friend bool operator==(const TypeGenreRessourceEtNumero&, const TypeGenreRessourceEtNumero&) = default;
};
KOL_DECRIRE_ENREGISTREMENT(TypeGenreRessourceEtNumero, (Genre)(Numero))

using TGenreRessourceEtNumeroDynArray = std::vector<TypeGenreRessourceEtNumero>;

// The same pair without alignment, for compact storage: the kind's byte, then the number.
#pragma pack(push, 1)
struct TypeGenreRessourceEtNumeroPacked {
  TypeGenreRessource Genre = TypeGenreRessource::Professeur;
  uint32_t Numero = 0;
};
#pragma pack(pop)
static_assert(sizeof(TypeGenreRessourceEtNumeroPacked) == 5);
KOL_DECRIRE_ENREGISTREMENT_COMPACTE(TypeGenreRessourceEtNumeroPacked, (Genre)(Numero))

void GenreRessourceEtNumero(TypeGenreRessource AGenre, uint32_t ANumero, TypeGenreRessourceEtNumero& APaire);
inline TypeGenreRessourceEtNumero GenreRessourceEtNumero(TypeGenreRessource AGenre, uint32_t ANumero)
{
  return {AGenre, ANumero};
}
inline bool EstEgal(const TypeGenreRessourceEtNumero& A, const TypeGenreRessourceEtNumero& B)
{
  return A.Genre == B.Genre && A.Numero == B.Numero;
}
// By kind, then by number (unsigned).
inline bool EstInferieur(const TypeGenreRessourceEtNumero& A, const TypeGenreRessourceEtNumero& B)
{
  const auto ga = uint8_t(A.Genre), gb = uint8_t(B.Genre);
  return ga < gb || (ga == gb && A.Numero < B.Numero);
}

} // namespace kol
