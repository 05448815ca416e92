#include "platform/resources/ModulesRessources.h"
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace kol::platform {
namespace {

TEST(ModulesRessources, ConteneurAllerRetourEtBornes)
{
  TContenuModuleRessources c;
  c.Donnees.insert(QStringLiteral("CHAINES"), "<chaines/>");
  c.Chaines.insert(65535, QStringLiteral("été"));
  const QByteArray octets = EcrireConteneurRessources(c);
  TContenuModuleRessources lu;
  ASSERT_TRUE(LireConteneurRessources(octets, lu));
  EXPECT_EQ(lu.Donnees, c.Donnees);
  EXPECT_EQ(lu.Chaines, c.Chaines);
  // Every cut, a count or a size past the bytes left, an unknown kind, trailing bytes: refused.
  for (qsizetype n = 0; n < octets.size(); ++n) EXPECT_FALSE(LireConteneurRessources(octets.left(n), lu)) << n;
  const QByteArray refuses[] = {
      QByteArray("KOLRSRC1\xff\xff\xff\x7f", 12),
      QByteArray("KOLRSRC1\x01\x00\x00\x00\x01\x01\x00\x00\x00"
                 "A"
                 "\xff\xff\xff\xff",
                 18),
      QByteArray("KOLRSRC1\x01\x00\x00\x00\x03\x00\x00\x00\x00\x00\x00\x00\x00", 17),
      octets + "x",
      QByteArray("KOLRSRC2\x00\x00\x00\x00", 12),
  };
  for (const QByteArray& r : refuses) EXPECT_FALSE(LireConteneurRessources(r, lu)) << r.toHex().toStdString();
  EXPECT_TRUE(LireConteneurRessources(QByteArray("KOLRSRC1\x00\x00\x00\x00", 12), lu));
}

TEST(ModulesRessources, ModulesChargesEtAttaches)
{
  QTemporaryDir dossier;
  TContenuModuleRessources c;
  c.Donnees.insert(QStringLiteral("CHAINES"), "x");
  c.Chaines.insert(7, QStringLiteral("sept"));
  QFile f(dossier.filePath(QStringLiteral("M.kres")));
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.write(EcrireConteneurRessources(c));
  f.close();
  const HModule h = ChargerModuleDonnees(f.fileName());
  ASSERT_NE(h, 0u);
  EXPECT_NE(h, ChargerModuleDonnees(f.fileName())) << "each load has its own handle";
  QByteArray d;
  EXPECT_TRUE(LireDonneesModule(h, QStringLiteral("chaines"), d));
  EXPECT_EQ(d, QByteArray("x"));
  QString t;
  EXPECT_TRUE(LireChaineModule(h, 7, t));
  EXPECT_EQ(t, QStringLiteral("sept"));
  EXPECT_FALSE(LireChaineModule(h, 8, t));
  LibererModule(h);
  EXPECT_FALSE(ModuleCharge(h));
  EXPECT_FALSE(LireDonneesModule(h, QStringLiteral("CHAINES"), d));
  EXPECT_EQ(ChargerModuleDonnees(dossier.filePath(QStringLiteral("Absent.kres"))), 0u);
  LibererModule(HModuleProgramme);
  EXPECT_TRUE(ModuleCharge(HModuleProgramme));
}

} // namespace
} // namespace kol::platform
