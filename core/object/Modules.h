#pragma once
// Start-up registration: one ordered table of unit initialisations, run once by each program and test binary,
// finalised in reverse order, then the singletons.
#include <vector>

namespace kol {

struct TModule {
  const char* Nom;
  void (*Initialiser)();
  void (*Finaliser)();
};

// The units of the core library, in initialisation order.
const std::vector<TModule>& ModulesCore();

void InitialiserModules(const std::vector<TModule>& modules);
// Finalises the initialised units in reverse order, then FinaliserClasses.
void FinaliserModules();

} // namespace kol
