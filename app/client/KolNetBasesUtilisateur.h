#pragma once
// The product's net base on a user's workstation, of which the client's net base is one kind: what the screens
// follow of a loaded base subscribes here.
#include "net/base/NetBaseMonoFichier.h"

namespace kol {

class TKolNetBasesUtilisateur : public TNetBaseMonoFichier {
  KOL_CLASSE(TKolNetBasesUtilisateur, TNetBaseMonoFichier)
  using TNetBaseMonoFichier::TNetBaseMonoFichier;
};

} // namespace kol
