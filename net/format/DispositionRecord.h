#pragma once
// The layout of a described record as the original 32-bit program laid it out (offsets and sizes that travel in
// service descriptions), beside where each field lies in this program's memory.
#include "core/serial/InfoType.h"
#include <QString>
#include <cstddef>
#include <vector>

namespace kol {

struct TypeInfoChampEnregistement {
  const TInfoType* PtrInfoChamp = nullptr; // nullptr: carried as raw bytes
  int32_t Offset = 0;                      // original layout
  int32_t Taille = 0;                      // original layout: up to the next field, or the record's end
  QString Nom;
  std::ptrdiff_t OffsetMemoire = 0; // this program's memory
  int32_t TailleMemoire = 0;
};

struct TypeInfoEnregistrement {
  int32_t TailleTotale = 0; // original layout
  int32_t TailleMemoire = 0;
  std::vector<TypeInfoChampEnregistement> InfoChamps;
};

// Fields in their declared order; fields that overlay earlier ones (a variant part) become one raw entry
// "PartieVariable" + the type's name running to the record's end. A record without description gives no field.
TypeInfoEnregistrement LireInfoEnregistrement(const TInfoType* type);

} // namespace kol
