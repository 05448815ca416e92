#pragma once
// The school base's letterheads: the shared table as the school makes it.
#include "data/tables/TableCP_Entete.h"

namespace kol {

class TXiEntete : public TXiEnteteCP {
  KOL_CLASSE(TXiEntete, TXiEnteteCP)
};

} // namespace kol
