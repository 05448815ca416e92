#include "app/client/KolFormattersKolVane.h"

namespace kol {

void TListeNetFormatterClassKolVane::Remplir()
{
  FClasseEcriture = ClasseNetFormatter<TKolFormatterKOLMonoFichier>();
  FClassesLecture = {ClasseNetFormatter<TKolFormatterKOLMonoFichier>()};
}

} // namespace kol
