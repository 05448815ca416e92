#include "platform/xml/DocumentXml.h"
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace kol::platform {
namespace {

TEST(DocumentXml, GardeLesBlancsEtNeFusionnePasLesTextes)
{
  DocumentXml d;
  ASSERT_TRUE(d.Charger("<?xml version=\"1.0\"?>\n<ROOT>\n\t<A x=\"1\"/>\n</ROOT>"));
  NoeudXml racine = d.Racine();
  ASSERT_EQ(racine.Enfants().size(), 3u);
  // Two text nodes side by side stay two nodes.
  ASSERT_TRUE(racine.Inserer(d.CreerTexte(QStringLiteral("\t"))));
  ASSERT_TRUE(racine.Inserer(d.CreerTexte(QStringLiteral("\r\n"))));
  EXPECT_EQ(racine.Enfants().size(), 5u);
  EXPECT_EQ(d.EnOctets(),
            QByteArray("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<ROOT>\r\n\t<A x=\"1\"/>\r\n\t\r\n</ROOT>\n"));
}

TEST(DocumentXml, RefuseCeQuiViendraitDAilleurs)
{
  QTemporaryDir dossier;
  QFile secret(dossier.filePath(QStringLiteral("secret")));
  ASSERT_TRUE(secret.open(QIODevice::WriteOnly));
  secret.write("confidentiel");
  secret.close();
  const QByteArray externe = "<?xml version=\"1.0\"?><!DOCTYPE r [<!ENTITY e SYSTEM \"file://" +
                             QFile::encodeName(secret.fileName()) + "\">]><r>&e;</r>";
  const QByteArray interne = "<!DOCTYPE r [<!ENTITY a \"aaaaaaaaaa\"><!ENTITY b \"&a;&a;&a;&a;\">]><r>&b;</r>";
  for (const QByteArray& texte : {externe, interne, QByteArray("<r>non fermé"), QByteArray()}) {
    SCOPED_TRACE(texte.toStdString());
    DocumentXml d;
    QString erreur;
    EXPECT_FALSE(d.Charger(texte, &erreur));
    EXPECT_FALSE(erreur.isEmpty());
    EXPECT_FALSE(d.Racine());
    EXPECT_FALSE(d.EnOctets().contains("confidentiel"));
  }
}

TEST(DocumentXml, NoeudRetireResteUtilisableEtSeReinsere)
{
  DocumentXml d;
  ASSERT_TRUE(d.Charger("<R><A><B/></A><C/></R>"));
  NoeudXml a = d.Racine().SelectionnerPremier(QStringLiteral("A"));
  NoeudXml b = a.SelectionnerPremier(QStringLiteral("B"));
  a.Retirer();
  b.Retirer();
  EXPECT_EQ(a.Nom(), QStringLiteral("A"));
  EXPECT_FALSE(a.Parent());
  // Back under C, and a node never put back is freed with the document (the leak checker says so).
  NoeudXml c = d.Racine().SelectionnerPremier(QStringLiteral("C"));
  EXPECT_TRUE(c.Inserer(b));
  EXPECT_FALSE(b.Inserer(c)) << "a node cannot go under its own descendant";
  d.CreerElement(QStringLiteral("jamais"));
  EXPECT_EQ(d.EnOctets(), QByteArray("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<R><C><B/></C></R>\n"));
}

TEST(DocumentXml, SelectionEtAttributs)
{
  DocumentXml d;
  ASSERT_TRUE(d.Charger("<R><G V=\"2\">texte &amp; suite</G><G/></R>"));
  const auto groupes = d.NoeudDocument().Selectionner(QStringLiteral("/R/G"));
  ASSERT_EQ(groupes.size(), 2u);
  EXPECT_EQ(groupes[0].Texte(), QStringLiteral("texte & suite"));
  EXPECT_EQ(groupes[0].Valeur(), QString()) << "an element has no node value";
  const NoeudXml v = d.Racine().SelectionnerPremier(QStringLiteral("G/@V"));
  EXPECT_EQ(v.Genre(), GenreNoeudXml::Attribut);
  EXPECT_EQ(v.Valeur(), QStringLiteral("2"));
  EXPECT_TRUE(d.Racine().Selectionner(QStringLiteral("][")).empty());
  QString valeur;
  NoeudXml g = groupes[1];
  EXPECT_FALSE(g.LireAttribut(QStringLiteral("V"), valeur));
  g.EcrireAttribut(QStringLiteral("V"), QStringLiteral("<\"&>"));
  EXPECT_TRUE(g.LireAttribut(QStringLiteral("V"), valeur));
  EXPECT_EQ(valeur, QStringLiteral("<\"&>"));
  g.SupprimerAttribut(QStringLiteral("V"));
  EXPECT_FALSE(g.LireAttribut(QStringLiteral("V"), valeur));
}

TEST(DocumentXml, FichierEcritParRemplacementEtPrive)
{
  QTemporaryDir dossier;
  const QString chemin = dossier.filePath(QStringLiteral("p.xcfg"));
  DocumentXml d;
  ASSERT_TRUE(d.Charger("<ROOT/>"));
  ASSERT_TRUE(d.EnregistrerFichier(chemin));
  EXPECT_EQ(QFile(chemin).permissions() & (QFile::ReadOther | QFile::ReadGroup), QFile::Permissions());
  DocumentXml relu;
  EXPECT_TRUE(relu.ChargerFichier(chemin));
  EXPECT_EQ(relu.Racine().Nom(), QStringLiteral("ROOT"));
  EXPECT_FALSE(relu.ChargerFichier(dossier.filePath(QStringLiteral("absent"))));
}

} // namespace
} // namespace kol::platform
