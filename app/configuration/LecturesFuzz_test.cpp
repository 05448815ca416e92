// The inputs kept for the fuzz targets of the shell's readers, replayed: each ends read or refused, and the valid
// ones read back whole.
#include "app/configuration/KolParametreClient.h"
#include "app/configuration/XMLUtils.h"
#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

namespace kol {
namespace {

QFileInfoList Entrees(const char* cible)
{
  return QDir(QStringLiteral(KOL_TESTDATA "/fuzz/") + QLatin1String(cible)).entryInfoList(QDir::Files, QDir::Name);
}

QByteArray Lire(const QFileInfo& f)
{
  QFile fichier(f.filePath());
  return fichier.open(QIODevice::ReadOnly) ? fichier.readAll() : QByteArray();
}

TEST(LecturesFuzz, ClientCfg)
{
  const QFileInfoList entrees = Entrees("lire_client_cfg");
  ASSERT_FALSE(entrees.isEmpty());
  for (const QFileInfo& f : entrees) {
    SCOPED_TRACE(f.fileName().toStdString());
    TXiServeursIP serveurs;
    TypeParametresLien lien;
    uint8_t choix = 0;
    const auto r = ClientCfg::Lire(Lire(f), lien, choix, serveurs);
    EXPECT_EQ(r == TypeResultatLectureClientCfg::Lu, f.fileName().startsWith(QLatin1String("valide")));
    if (r != TypeResultatLectureClientCfg::Lu) continue;
    EXPECT_GT(serveurs.NombreArticles(), 0u);
    TXiServeursIP relus;
    EXPECT_EQ(ClientCfg::Lire(ClientCfg::Ecrire(lien, choix, serveurs), lien, choix, relus),
              TypeResultatLectureClientCfg::Lu);
    EXPECT_EQ(relus.NombreArticles(), serveurs.NombreArticles());
  }
}

TEST(LecturesFuzz, Xcfg)
{
  const QFileInfoList entrees = Entrees("lire_xcfg");
  ASSERT_FALSE(entrees.isEmpty());
  for (const QFileInfo& f : entrees) {
    SCOPED_TRACE(f.fileName().toStdString());
    DocumentXml d;
    const bool lu = d.Charger(Lire(f));
    if (f.fileName().startsWith(QLatin1String("valide"))) {
      EXPECT_TRUE(lu);
    }
    if (!lu || d.Racine().Nom() != QLatin1String("ROOT")) continue;
    // A sort whose moves could go round in circles still ends.
    TXMLFormateur::TrierNoeudsFils(d.Racine(), QStringLiteral("NOM"));
    EXPECT_FALSE(d.EnOctets().isEmpty());
  }
}

} // namespace
} // namespace kol
