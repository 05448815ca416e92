#pragma once
// A text without the blanks and control characters (codes up to 32) at its two ends.
#include <QString>

namespace kol {

inline QString Rogner(const QString& ATexte)
{
  qsizetype debut = 0, fin = ATexte.size();
  while (debut < fin && ATexte[debut].unicode() <= u' ') ++debut;
  while (fin > debut && ATexte[fin - 1].unicode() <= u' ') --fin;
  return ATexte.mid(debut, fin - debut);
}

} // namespace kol
