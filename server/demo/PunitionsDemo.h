#pragma once
// The demo school's discipline: punishments given by teachers and staff over the year, the detentions and community
// work scheduled (some in several sessions, some moved to a postponement, served or not), and sanctions.
#include <cstdint>
#include <vector>

namespace kol {
class TBaseXiBri;
}

namespace kol::demo {

class TAleaDemo;

// The pupils, staff, subjects and the year must exist already.
void CreerPunitionsEtSanctions(TBaseXiBri& ABase, TAleaDemo& AAlea, int32_t APunitions, int32_t ASanctions,
                               const std::vector<uint32_t>& AProfesseurs);

} // namespace kol::demo
