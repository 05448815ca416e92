#pragma once
// The demo school's non-teaching staff: management, school life, supervision, office and others, each with a
// function of its kind, the authorisation profile that goes with it, its logins, and the classes the school-life
// officers are in charge of.
#include <cstdint>
#include <vector>

namespace kol {
class TBaseXiBri;
}

namespace kol::demo {

class TAleaDemo;

// ANombre staff members beside the built-in ones; the functions of every kind but teaching must exist already.
void CreerPersonnels(TBaseXiBri& ABase, TAleaDemo& AAlea, int32_t ANombre, const std::vector<uint32_t>& AClasses);

} // namespace kol::demo
