#pragma once
// The body of every test program's main: fixes the world (home and XDG folders in a temporary folder, Paris time,
// French locale), then hands over to `executer`, which starts the program, runs the tests and shuts it down.
#include <functional>

namespace kol {

int LancerEssais(int argc, char** argv, const std::function<int(int& argc, char** argv)>& executer);
// The platform layers' own: the application object and the French formats, no unit start-up.
int ExecuterEssaisPlateforme(int& argc, char** argv);

} // namespace kol
