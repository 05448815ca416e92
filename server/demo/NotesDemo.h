#pragma once
// The demo school's marks: a teaching service for each subject of each class, assignments through the year in each
// service, counted in the term of their date, and every pupil of the class marked in each, with the absences,
// exemptions and work not handed in of a real year.
#include <cstdint>
#include <vector>

namespace kol {
class TBaseXiBri;
}

namespace kol::demo {

class TAleaDemo;

// About 300 marks per pupil; AEleves[i] belongs to AClasses[i % size]. The marking periods must exist.
void CreerServicesEtNotes(TBaseXiBri& ABase, TAleaDemo& AAlea, const std::vector<uint32_t>& AClasses,
                          const std::vector<uint32_t>& AEleves, const std::vector<uint32_t>& AMatieres,
                          const std::vector<uint32_t>& AProfesseurs);

} // namespace kol::demo
