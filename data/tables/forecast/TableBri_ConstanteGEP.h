#pragma once
// The constants of the ministry's exchange: weeks in the year, the meal sequence and the day's sequences, in the
// unit the import gives them.
#include "data/tables/TableBri.h"
#include <array>

namespace kol {

struct TypeSequenceEtDuree {
  uint32_t HeureDebut = 0;
  uint32_t Duree = 0;
  friend bool operator==(const TypeSequenceEtDuree&, const TypeSequenceEtDuree&) = default;
};
KOL_DECRIRE_ENREGISTREMENT(TypeSequenceEtDuree, (HeureDebut)(Duree))
using TypeSequencesEtDurees = std::array<TypeSequenceEtDuree, 25>;

struct TypeConstanteGEP {
  uint32_t Ident = 0;
  uint32_t NombreSemainesAnnuelles = 0;
  uint32_t DebutSequenceRepas = 0;
  uint32_t DureeSequenceRepas = 0;
  TypeSequencesEtDurees SequenceEtDuree{};
};
KOL_DECRIRE_ENREGISTREMENT(TypeConstanteGEP,
                           (Ident)(NombreSemainesAnnuelles)(DebutSequenceRepas)(DureeSequenceRepas)(SequenceEtDuree))
KOL_TABLE_BRI_EXTERNE(TypeConstanteGEP)

class TXiConstanteGEP_Base : public TXiBri<TypeConstanteGEP> {
  KOL_CLASSE(TXiConstanteGEP_Base, TXiClientServeur_)
};

class TXiConstanteGEP : public TXiConstanteGEP_Base {
  KOL_CLASSE(TXiConstanteGEP, TXiConstanteGEP_Base)
};

} // namespace kol
