#pragma once
// Which table an evaluation is in: this year's evaluations or those kept from past years; the school base associates
// each kind with its table.
#include "core/serial/Description.h"

namespace kol {

KOL_ENUMERATION(TypeGenreEvaluation, uint8_t, (tGE_Evaluation)(tGE_EvaluationHistorique))

} // namespace kol
