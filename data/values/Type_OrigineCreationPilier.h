#pragma once
// The predefined competence pillars: each origin with its fixed code, its one-letter code and its key.
#include "core/serial/Description.h"
#include <QString>

namespace kol {

KOL_ENUMERATION(
    TypeOrigineCreationPilier, uint8_t,
    (OCPIL_Utilisateur)(OCPIL_LVE_A2)(OCPIL_LANGFRANC)(OCPIL_MATH)(OCPIL_INFCOM)(OCPIL_HUMAN)(OCPIL_CIVIQ)(OCPIL_AUTOINI)(OCPIL_CSCT))

struct TypeDefinitionPilier {
  const char16_t* Code;   // empty for the school's own
  const char16_t* Lettre; // empty for the school's own
  const char16_t* Cle;
};

// Out of range: the school's own pillar's definition.
const TypeDefinitionPilier& DefinitionPilier(TypeOrigineCreationPilier AOrigine);

// The two other codes the computing pillar may carry.
inline constexpr char16_t cCodePilierB2iCollege[] = u"B2I Collège";
inline constexpr char16_t cCodePilierB2iLycee[] = u"B2I Lycée";

} // namespace kol
