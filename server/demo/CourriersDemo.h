#pragma once
// The demo school's correspondence with families: letter and SMS templates, the letters sent over the year about
// pupils to their first legal guardian (to the pupil when it has none), and the communications that follow them
// (the letters themselves, telephone calls and interviews).
#include <cstdint>

namespace kol {
class TBaseXiBri;
}

namespace kol::demo {

class TAleaDemo;
enum class TypeEcoleDemo : uint8_t;

// The pupils with their guardians, the staff and the year's dates must exist already, and the predefined media.
void CreerCourriers(TBaseXiBri& ABase, TAleaDemo& AAlea, TypeEcoleDemo AEcole);

} // namespace kol::demo
