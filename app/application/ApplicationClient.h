#pragma once
// The levels of the graphical client and of the client program itself.
#include "app/application/ApplicationNote.h"

namespace kol {

class TApplicationClientGraphique : public TApplicationNoteBase {
  KOL_CLASSE(TApplicationClientGraphique, TApplicationNoteBase)
  using TApplicationNoteBase::TApplicationNoteBase;
};

// The client program; what it registers and creates at set-up comes with its connection.
class TApplicationClient : public TApplicationClientGraphique {
  KOL_CLASSE(TApplicationClient, TApplicationClientGraphique)
  TApplicationClient();
};

} // namespace kol
