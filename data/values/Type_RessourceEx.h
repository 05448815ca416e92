#pragma once
// A reference to a resource of any kind (teacher, group, class, part of a class, room, pupil, guardian, staff
// member), and a growable list of them.
#include "core/serial/Description.h"
#include <cstdint>
#include <vector>

namespace kol {

KOL_ENUMERATION(TypeGenreRessourceEx, uint8_t,
                (ProfesseurEx)(GroupeEx)(ClasseEx)(PartieEx)(SalleEx)(EleveEx)(ResponsableEx)(PersonnelEx)(InvalideEx))

struct TypeRessourceEx {
  TypeGenreRessourceEx Genre = TypeGenreRessourceEx::InvalideEx;
  uint32_t Numero = 0; // in the table of that kind
  friend bool operator==(const TypeRessourceEx&, const TypeRessourceEx&) = default;
};
KOL_DECRIRE_ENREGISTREMENT(TypeRessourceEx, (Genre)(Numero))

using TypeRessourcesEx = std::vector<TypeRessourceEx>;

inline void InitialiserRessourceEx(TypeRessourceEx& ARessource, TypeGenreRessourceEx AGenre, uint32_t ANumero)
{
  ARessource.Genre = AGenre;
  ARessource.Numero = ANumero;
}
inline TypeRessourceEx RessourceExVide()
{
  return {TypeGenreRessourceEx::InvalideEx, 0};
}
// A reference names a resource only with a number and a valid kind.
inline bool EstRessourceExVide(const TypeRessourceEx& ARessource)
{
  return ARessource.Numero == 0 || ARessource.Genre == TypeGenreRessourceEx::InvalideEx;
}

// In the order added. A copy is a value of its own: adding to one leaves the other as it was.
class TypeListeRessourceEx {
public:
  // The capacity stays.
  void ViderListeRessourceEx() { FCount = 0; }
  void AjouterRessourceEx(const TypeRessourceEx& ARessource);
  // Exactly the used entries.
  TypeRessourcesEx TableauRessourcesEx() const { return TypeRessourcesEx(FItems.begin(), FItems.begin() + FCount); }
  int32_t Count() const { return FCount; }
  int32_t Capacite() const { return int32_t(FItems.size()); }

private:
  int32_t FCount = 0;
  TypeRessourcesEx FItems; // its length is the capacity
};

} // namespace kol
