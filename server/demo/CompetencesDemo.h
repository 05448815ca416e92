#pragma once
// The demo school's competences: the common base's seven pillars at step "P3", their elements, competences and
// sub-items, which classes work on them; each pupil's pillar records, with assessed competences and sub-items; and
// evaluations in half the teaching services, each on three items with every pupil's result, a few from past years.
#include <cstdint>
#include <vector>

namespace kol {
class TBaseXiBri;
}

namespace kol::demo {

class TAleaDemo;

// AEleves[i] belongs to AClasses[i % size]; the services, the levels and the acquisition levels must exist.
void CreerCompetences(TBaseXiBri& ABase, TAleaDemo& AAlea, const std::vector<uint32_t>& AClasses,
                      const std::vector<uint32_t>& AEleves, const std::vector<uint32_t>& AProfesseurs);

} // namespace kol::demo
