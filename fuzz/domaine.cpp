// Fuzz target: the two text readers of week domains end with a domain whatever the text, and a text the strict
// reader accepts is written back as a text it reads to the same weeks.
#include "core/serial/Domaine.h"
#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t taille)
{
  const QString texte = QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(taille));
  kol::TypeDomaine d;
  if (d.DepuisChaine(texte)) {
    kol::TypeDomaine relu;
    if (!relu.DepuisChaine(d.EnChaine()) || !(relu == d)) __builtin_trap();
  }
  const kol::TDateTime premierJour(41155); // Monday 3 September 2012
  kol::TMethodesDomaine::CreerDepuisStrDomaine(texte, false, premierJour);
  kol::TMethodesDomaine::CreerDepuisStrDomaine(texte, true, premierJour);
  return 0;
}
