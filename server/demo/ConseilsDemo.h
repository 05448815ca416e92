#pragma once
// The demo school's class councils and parent-teacher meetings, with the times their participants cannot attend.
#include <cstdint>
#include <vector>

namespace kol {
class TBaseXiBri;
}

namespace kol::demo {

class TAleaDemo;

// A council session per term with a council for every class (its course holds the class and the class's teachers),
// convoking a head of the school, the class's school-life officer, two pupils and a guardian of each; the spans in
// which some teachers and guardians cannot attend, and some councils cannot be held. Then two meeting sessions in
// which a third of the pupils meet two or three of their teachers, with the guardians who come, placed in turn,
// and the minutes some teachers and guardians are not there. AEleves[i] belongs to AClasses[i % size]; the
// services, the staff and the guardians must exist.
void CreerConseilsEtRencontres(TBaseXiBri& ABase, TAleaDemo& AAlea, const std::vector<uint32_t>& AClasses,
                               const std::vector<uint32_t>& AEleves);

} // namespace kol::demo
