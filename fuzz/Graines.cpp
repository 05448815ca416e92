// kolvane-graines <corpus>: writes the seeds of the whole-base fuzz targets into <corpus>/<target>/.
#include "core/object/Demarrage.h"
#include "net/testing/GrainesBaseFuzz.h"
#include "fuzz/LectureBaseFuzz.h"
#include "net/ModulesNet.h"
#include <QDir>
#include <QFile>
#include <cstdio>

namespace {

bool Ecrire(const QString& dossier, const QString& nom, const QByteArray& octets)
{
  if (!QDir().mkpath(dossier)) return false;
  QFile f(QDir(dossier).filePath(nom));
  return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(octets) == octets.size();
}

} // namespace

int main(int argc, char** argv)
{
  using namespace kol;
  if (argc != 2) {
    std::fputs("kolvane-graines <corpus>\n", stderr);
    return 2;
  }
  const TDemarrage demarrage(argc, argv, ModulesCoreEtNet());
  const netbase_test::TProgrammeEssai programme;
  const QString corpus = QString::fromLocal8Bit(argv[1]);
  bool ok = true;
  for (const bool avecArticles : {false, true}) {
    const QString nom = avecArticles ? QStringLiteral("graine-articles") : QStringLiteral("graine-vide");
    const QByteArray agglomere = fuzz::FluxBaseValide(
        NouvelleInterface<IPersonnalisationNetBase, netbase_test::TPersonnalisationEssai>(), avecArticles);
    ok &= Ecrire(corpus + QStringLiteral("/lire_base_agglomeree"), nom, agglomere);
    // That target's first byte chooses a base with or without the program's files.
    const QByteArray conteneur = fuzz::FluxBaseValide(
        NouvelleInterface<IPersonnalisationNetBase, fuzz::TPersonnalisationConteneur>(), avecArticles);
    for (const char premier : {'\0', '\1'})
      ok &= Ecrire(corpus + QStringLiteral("/lire_base_conteneur"),
                   nom + QLatin1Char('-') + QString::number(int(premier)), QByteArray(1, premier) + conteneur);
  }
  return ok ? 0 : 1;
}
