#pragma once
// The public-holiday service of a base: it makes, changes, groups and checks the public holidays against the school
// year; the holidays table only keeps them. Declared here, below the tables and the serialisers that reach it through
// the base's list of service proxies (TBaseXi::GetService); implemented with the assessment services.
#include "core/object/Objet.h"

namespace kol {

struct IServiceJourFerie : virtual IInterface {
  KOL_IID("{BE165837-A130-48AF-8DDD-AC5E12EE4901}");

protected:
  ~IServiceJourFerie() = default;
};

} // namespace kol
