#pragma once
// The absences and lateness of a demo school's year.
#include <cstdint>
#include <vector>

namespace kol {
class TBaseXiBri;
}

namespace kol::demo {

class TAleaDemo;
enum class TypeEcoleDemo : uint8_t;

// Pupil absences and lateness over the year's weeks, at the places of the weekly courses: most pupils have a few, a
// small share of them many; motives drawn among the base's, the teacher who noted it among AProfesseurs.
void CreerAbsencesEtRetards(TBaseXiBri& ABase, TAleaDemo& AAlea, TypeEcoleDemo AEcole,
                            const std::vector<uint32_t>& AProfesseurs);

struct TypeAbsencesDemo {
  int32_t Absences;
  int32_t Retards;
};
const TypeAbsencesDemo& AbsencesDemo(TypeEcoleDemo AEcole);

} // namespace kol::demo
