#pragma once
// The structure of a demo school over its classes: each cut into halves and into its modern-language parts,
// and groups that gather parts of neighbouring classes (languages) or whole classes (options).
#include <cstdint>
#include <vector>

namespace kol {
class TBaseXiBri;
}

namespace kol::demo {

class TAleaDemo;

// Partitions and parts of every class given, then ANombreGroupes groups over them.
void CreerPartiesEtGroupes(TBaseXiBri& ABase, TAleaDemo& AAlea, const std::vector<uint32_t>& AClasses,
                           int32_t ANombreGroupes);

} // namespace kol::demo
