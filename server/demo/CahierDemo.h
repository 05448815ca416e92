#pragma once
// The demo school's workbook: entries on the courses' sessions week after week, with what was done (contents of the
// usual categories, some taken from the teachers' progressions), homework for the next session, and the visas of the
// management; beside it, a few progressions and the teachers' attached web links.
#include <cstdint>
#include <vector>

namespace kol {
class TBaseXiBri;
}

namespace kol::demo {

class TAleaDemo;

// AEntrees entries over the courses made, week by week from the year's first; the staff and the classes' levels
// must exist already.
void CreerCahierDeTexte(TBaseXiBri& ABase, TAleaDemo& AAlea, int32_t AEntrees,
                        const std::vector<uint32_t>& AProfesseurs);

} // namespace kol::demo
