#include "core/object/Demarrage.h"
#include <QCoreApplication>
#include <QLocale>
#include <clocale>

namespace kol {

TDemarrage::TDemarrage(int& argc, char** argv, const std::vector<TModule>& modules)
{
  std::setlocale(LC_ALL, "");
  FApplication = std::make_unique<QCoreApplication>(argc, argv);
  // The application object has just set every category from the environment: numbers read and written by the C
  // library keep their C form whatever the user's locale.
  std::setlocale(LC_NUMERIC, "C");
  QLocale::setDefault(QLocale(QLocale::French, QLocale::France));
  InitialiserModules(modules);
}

TDemarrage::~TDemarrage() { FinaliserModules(); }

void DemarrerUneFois(const std::vector<TModule>& modules)
{
  static int argc = 1;
  static char nom[] = "kolvane";
  static char* argv[] = {nom, nullptr};
  // Kept for the whole process: the runs end with it.
  static TDemarrage* demarrage = new TDemarrage(argc, argv, modules);
  (void)demarrage;
}

} // namespace kol
