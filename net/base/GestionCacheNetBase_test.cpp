#include "net/base/GestionCacheNetBase.h"
#include "net/testing/CacheNetBaseEssai.h"
#include "net/format/NetFormatter.h"
#include <gtest/gtest.h>

using namespace kol;
using namespace kol::essai;

namespace {

struct Cache {
  Possede<TGestionCacheNetBase> gestion{
      Nouveau<TGestionCacheNetBase>(NouvelleInterface<IListeNetFormatterClass, TListeFormatterBaseEssai>())};
  QByteArray empreintes;
  std::unique_ptr<TSqueletteNetFichier> squelette;
  Possede<TBinaryFormatter> formatter;
  bool Lire(const QString& nom) { return gestion->LireCache(nom, empreintes, squelette, formatter); }
};

} // namespace

TEST(GestionCacheNetBase, SeulsLesBlocsChangesVoyagentEtLeFluxEstReconstitue)
{
  Cache c;
  const QByteArray ancien = BaseCacheEssai(1).Octets();
  TFichierBaseEssai modifiee = BaseCacheEssai(1);
  modifiee.Donnees[0].second[TailleBlocCacheNetBase + 5] ^= 0x5A; // one block of ELEVES
  const QByteArray nouveau = modifiee.Octets();

  c.gestion->Conserver(QStringLiteral("Ecole"), ancien);
  ASSERT_TRUE(c.Lire(QStringLiteral("Ecole")));
  ASSERT_TRUE(c.squelette && c.formatter);
  EXPECT_FALSE(c.empreintes.isEmpty());
  EXPECT_EQ(c.squelette->GetNombreElements(), 3);

  const QByteArray minimal = FluxMinimal(nouveau, c.empreintes);
  EXPECT_LT(minimal.size(), TailleBlocCacheNetBase + 1024); // one block of data, not the base
  QByteArray complet;
  c.gestion->ReconstituerFlux(minimal, c.formatter.get(), *c.squelette, complet);
  EXPECT_EQ(complet, nouveau);
}

TEST(GestionCacheNetBase, SansCopieUtilisableRienNEstDonne)
{
  struct Cas {
    const char* Nom;
    QByteArray Copie; // none kept when empty
  };
  const Cas cas[] = {{"aucune copie", {}},
                     {"flux d'un format inconnu", QByteArray(400, 'x')},
                     {"flux tronqué", BaseCacheEssai(1).Octets().left(350)}};
  for (const Cas& t : cas) {
    Cache c;
    if (!t.Copie.isEmpty()) c.gestion->Conserver(QStringLiteral("Ecole"), t.Copie);
    EXPECT_FALSE(c.Lire(QStringLiteral("Ecole"))) << t.Nom;
    EXPECT_TRUE(c.empreintes.isEmpty()) << t.Nom;
    EXPECT_FALSE(c.squelette) << t.Nom;
    EXPECT_FALSE(c.formatter) << t.Nom;
  }
}

TEST(GestionCacheNetBase, FluxMinimalAbimeDonneUnFluxVide)
{
  Cache c;
  c.gestion->Conserver(QStringLiteral("Ecole"), BaseCacheEssai(1).Octets());
  ASSERT_TRUE(c.Lire(QStringLiteral("Ecole")));
  const QByteArray minimal = FluxMinimal(BaseCacheEssai(2).Octets(), c.empreintes);
  for (const QByteArray& abime : {minimal.left(minimal.size() / 2), minimal.left(minimal.size() - 2), QByteArray()}) {
    QByteArray complet("ancien");
    c.gestion->ReconstituerFlux(abime, c.formatter.get(), *c.squelette, complet);
    EXPECT_TRUE(complet.isEmpty());
  }
}
