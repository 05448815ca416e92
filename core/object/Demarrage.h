#pragma once
// The one start-up of every kind of program (client, server, test binaries, benchmarks, fuzz targets): the Qt
// application object, the user's locale with numbers in the C form, the French formats, then the units' start-up,
// finalised in reverse when it goes.
#include "core/object/Modules.h"
#include <exception>
#include <memory>
#include <vector>

class QCoreApplication;

namespace kol {

class TDemarrage {
public:
  // argc and argv are the program's own: the application object keeps them.
  TDemarrage(int& argc, char** argv, const std::vector<TModule>& modules);
  ~TDemarrage();
  TDemarrage(const TDemarrage&) = delete;
  TDemarrage& operator=(const TDemarrage&) = delete;

  QCoreApplication& Application() const { return *FApplication; }

private:
  std::unique_ptr<QCoreApplication> FApplication;
};

// While a handler is given (the application object's loop gives its own), an exception raised by what an event runs
// goes to it instead of crossing the Qt event loop; without one it passes through as before. Answers the former.
using TGestionnaireExceptionEvenement = void (*)(const std::exception& AException);
TGestionnaireExceptionEvenement DefinirGestionnaireExceptionEvenement(TGestionnaireExceptionEvenement AGestionnaire);

// For what has no main of its own (benchmarks, fuzz targets): started on the first call, never finalised.
void DemarrerUneFois(const std::vector<TModule>& modules);

} // namespace kol
