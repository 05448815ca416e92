#pragma once
// The guardians of a demo school's pupils and the pupils' files.
#include <cstdint>

namespace kol {
class TBaseXiBri;
}

namespace kol::demo {

class TAleaDemo;

// One or two guardians for each family, with their contact details and logins, linked to the family's pupils (a
// pupil now and then joins the family of an earlier pupil of the same name, whose guardians it shares); then
// ADossiers pupil files on the base's file objects, places and actors, dated over the last school year and this one.
void CreerResponsablesEtDossiers(TBaseXiBri& ABase, TAleaDemo& AAlea, int32_t ADossiers);

} // namespace kol::demo
