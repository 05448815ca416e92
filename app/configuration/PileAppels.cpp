#include "app/configuration/PileAppels.h"
#include <QFileInfo>
#include <cxxabi.h>
#include <cstdlib>
#include <dlfcn.h>
#include <execinfo.h>
#include <memory>

namespace kol {

namespace {

struct LibererC {
  void operator()(char* p) const { std::free(p); }
};

QString Routine(const char* symbole)
{
  if (!symbole) return QStringLiteral("(?)");
  int statut = 0;
  std::unique_ptr<char, LibererC> demele(abi::__cxa_demangle(symbole, nullptr, nullptr, &statut));
  return QString::fromUtf8(statut == 0 && demele ? demele.get() : symbole);
}

} // namespace

void CapturerPile(TypePileAppels& adresses, int32_t aSauter)
{
  adresses.fill(0);
  // This function's own frame comes first.
  constexpr int Marge = 64;
  void* trames[Marge + 28];
  const int n = backtrace(trames, Marge + 28);
  size_t stockees = 0;
  for (int i = 1 + std::max(aSauter, 0); i < n && stockees < adresses.size(); ++i) {
    const auto a = reinterpret_cast<uintptr_t>(trames[i]);
    Dl_info info{};
    if (!dladdr(trames[i], &info)) break;
    adresses[stockees++] = a - 4;
  }
}

void TextePile(const TypePileAppels& adresses, const QString& prefixe, int32_t premier, int32_t maximum, QString& texte)
{
  texte.clear();
  int32_t lignes = 0;
  for (int32_t i = std::max(premier - 1, 0); i <= 26 && adresses[size_t(i)] != 0; ++i) {
    if (maximum > 0 && lignes >= maximum) break;
    texte += prefixe + QStringLiteral(" (") + QString::number(i - premier + 1) + QStringLiteral(") : ") +
             DescriptionAdresse(adresses[size_t(i)]) + QStringLiteral("\r\n");
    ++lignes;
  }
}

QString DescriptionAdresse(uintptr_t adresse)
{
  QString module = QStringLiteral("(no debug info)"), routine = QStringLiteral("(?)");
  Dl_info info{};
  if (dladdr(reinterpret_cast<void*>(adresse), &info)) {
    module = info.dli_fname ? QFileInfo(QString::fromLocal8Bit(info.dli_fname)).fileName() : QStringLiteral("(?)");
    routine = Routine(info.dli_sname);
  }
  return QStringLiteral("Module ") + module + QStringLiteral(" Routine ") + routine + QStringLiteral(" Ligne (?) ($") +
         QString::number(quint64(adresse), 16).toUpper().rightJustified(8, u'0') + u')';
}

} // namespace kol
