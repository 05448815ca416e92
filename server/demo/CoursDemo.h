#pragma once
// The rooms of a demo school, and who and where each of its weekly courses is taught.
#include <cstdint>

namespace kol {
class TBaseXiBri;
}

namespace kol::demo {

class TAleaDemo;
enum class TypeEcoleDemo : uint8_t;

// Classrooms, laboratories, computer rooms, gymnasiums and the library, then each weekly course given a teacher of
// its subject, its class (a part of it for a child course, a group of its parts for a language) and a room of the
// kind the subject needs; free ones are preferred where a few draws find them. A parent course takes its class only.
void CreerSallesEtRessourcesDesCours(TBaseXiBri& ABase, TAleaDemo& AAlea, TypeEcoleDemo AEcole);

} // namespace kol::demo
