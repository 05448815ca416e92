#pragma once
// A link of an attached document: a web address, or a file of the base's external files.
#include "core/serial/Description.h"
#include <QString>

namespace kol {

KOL_ENUMERATION(TypeNatureLienExterne, uint8_t, (DJ_URL)(DJ_Fichier))

struct TypeLienExterne {
  TypeNatureLienExterne NatureDocument = TypeNatureLienExterne::DJ_URL;
  QString LibellePublie;
  QString AdressePhysique;           // of a DJ_URL link
  uint32_t NumeroFichierExterne = 0; // of a DJ_Fichier link; 0: none
};
KOL_DECRIRE_ENREGISTREMENT(TypeLienExterne, (NatureDocument)(LibellePublie)(AdressePhysique)(NumeroFichierExterne))

// A file link, texts empty, no file.
inline void InitialiserLienExterne(TypeLienExterne& ALien)
{
  ALien = TypeLienExterne{};
  ALien.NatureDocument = TypeNatureLienExterne::DJ_Fichier;
}
inline bool EstLienURL(const TypeLienExterne& ALien)
{
  return ALien.NatureDocument == TypeNatureLienExterne::DJ_URL;
}
inline bool EstLienFichier(const TypeLienExterne& ALien)
{
  return ALien.NatureDocument == TypeNatureLienExterne::DJ_Fichier;
}

} // namespace kol
