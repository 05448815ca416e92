#pragma once
// The main file of a school base: a parameter file, whose parameter section is to hold the school's settings blocks.
// Those blocks are not built yet: the section is read and written empty.
#include "net/files/NetFichier.h"

namespace kol {

class TNetFichierParametresKOL : public TNetFichierParametres {
  KOL_CLASSE(TNetFichierParametresKOL, TNetFichierParametres)
  using TNetFichierParametres::TNetFichierParametres;
};

} // namespace kol
