#pragma once
// The body of every test program's main: fixes the world (home and XDG folders in a temporary folder, Paris time,
// French locale), then runs the tests between the program's own start-up and shut-down.
#include <functional>

namespace kol {

int LancerEssais(int argc, char** argv, const std::function<void()>& demarrer, const std::function<void()>& arreter);

} // namespace kol
