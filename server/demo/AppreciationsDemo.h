#pragma once
// The demo school's report-card appreciations: in a third of the teaching services, one for each pupil of the
// service's class in each term, with the pupil's trend.
#include <cstdint>
#include <vector>

namespace kol {
class TBaseXiBri;
}

namespace kol::demo {

class TAleaDemo;

// AEleves[i] belongs to AClasses[i % size]; the services and the marking periods must exist.
void CreerAppreciations(TBaseXiBri& ABase, TAleaDemo& AAlea, const std::vector<uint32_t>& AClasses,
                        const std::vector<uint32_t>& AEleves);

} // namespace kol::demo
