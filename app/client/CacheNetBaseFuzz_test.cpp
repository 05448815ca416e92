// The inputs kept for the cache file reader's fuzz target, replayed as the target reads them: the first byte says
// whether the rest is the file (0), sealed (1) or compressed then sealed (2). Valid ones give a copy, others a reason.
#include "app/client/GestionCacheNetBaseClient.h"
#include "core/values/InformationApplication.h"
#include "net/testing/SqueletteEssai.h"
#include "net/transport/EnveloppeEchange.h"
#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

using namespace kol;

namespace {

class TListeFuzz : public TListeNetFormatterClass {
protected:
  void Remplir() override
  {
    FClasseEcriture = ClasseNetFormatter<essai::TFormatterBaseEssai>();
    FClassesLecture = {ClasseNetFormatter<essai::TFormatterBaseEssai>()};
  }
};

} // namespace

TEST(CacheNetBaseFuzz, EntreesConservees)
{
  const QFileInfoList entrees = QDir(QStringLiteral(KOL_TESTDATA "/fuzz/lire_cache_net_base"))
                                    .entryInfoList(QDir::Files, QDir::Name);
  ASSERT_FALSE(entrees.isEmpty());
  Possede<TGestionCacheNetBaseClient> cache(Nouveau<TGestionCacheNetBaseClient>(
      NouvelleInterface<IInformationApplication, TInformationApplication>(QStringLiteral("KOLVANE"),
                                                                           TypeVersion::Creer({21, 0, 0, 15})),
      NouvelleInterface<IListeNetFormatterClass, TListeFuzz>(), [] { return uint8_t(0); }));
  cache->TailleMaxFlux = 16 << 20;
  for (const QFileInfo& f : entrees) {
    SCOPED_TRACE(f.fileName().toStdString());
    QFile fichier(f.filePath());
    ASSERT_TRUE(fichier.open(QIODevice::ReadOnly));
    const QByteArray entree = fichier.readAll();
    ASSERT_FALSE(entree.isEmpty());
    QByteArray octets = entree.mid(1);
    if (entree[0] == 1) octets = ScellerEnveloppe(octets);
    if (entree[0] == 2) octets = ScellerEnveloppe(CompresserFlux(octets));
    QByteArray empreintes;
    std::unique_ptr<TSqueletteNetFichier> squelette;
    Possede<TBinaryFormatter> formatter;
    QString raison;
    const bool lu = cache->LireCopie(QStringLiteral("Ecole"), octets, empreintes, squelette, formatter, raison);
    EXPECT_EQ(lu, f.fileName().startsWith(QLatin1String("valide"))) << raison.toStdString();
    EXPECT_EQ(lu, squelette && formatter && !empreintes.isEmpty());
    EXPECT_EQ(lu, raison.isEmpty());
  }
}
