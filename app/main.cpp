// kolvane: the client program. For now it reads files written by the binary formatters and prints them.
#include "core/object/Exception.h"
#include "core/object/Modules.h"
#include <QCoreApplication>
#include <QLocale>
#include <QTextStream>
#include <clocale>

namespace kol {
const std::vector<TModule>& ModulesNet();
}

int main(int argc, char** argv)
{
  std::setlocale(LC_ALL, "");
  std::setlocale(LC_NUMERIC, "C");
  QCoreApplication app(argc, argv);
  QLocale::setDefault(QLocale(QLocale::French, QLocale::France));
  std::vector<kol::TModule> modules = kol::ModulesCore();
  for (const auto& m : kol::ModulesNet()) modules.push_back(m);
  kol::InitialiserModules(modules);
  QTextStream out(stdout);
  int r = 0;
  try {
    out << "Kolvane\n";
  } catch (const kol::Exception& e) {
    QTextStream(stderr) << e.Message() << '\n';
    r = 1;
  }
  kol::FinaliserModules();
  return r;
}
