#include "app/configuration/XMLUtils.h"
#include "core/object/Exception.h"
#include <QFile>
#include <functional>
#include <gtest/gtest.h>

namespace kol {
namespace {

// A file as the program writes it: tabs, CR LF, comments over the groups.
const QByteArray Base = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n"
                        "<ROOT VERSION=\"21.0.0.15\">\r\n"
                        "\t<GROUPE NOM=\"b\"/>\r\n"
                        "\t<!--commentaire de A-->\r\n"
                        "\t<GROUPE NOM=\"A\">\r\n"
                        "\t\t<VALEUR>1</VALEUR>\r\n"
                        "\t</GROUPE>\r\n"
                        "\t<GROUPE NOM=\"c\"/>\r\n"
                        "\t<VIDE/>\r\n"
                        "</ROOT>\r\n";

NoeudXml Groupe(DocumentXml& d, const char* nom)
{
  return d.Racine().SelectionnerPremier(QStringLiteral("GROUPE[@NOM='%1']").arg(QLatin1String(nom)));
}

NoeudXml Vide(DocumentXml& d)
{
  return d.Racine().SelectionnerPremier(QStringLiteral("VIDE"));
}

// Each case works on the base file; its result is compared with the file of the same name under testdata.
// KOL_ECRIRE_REFERENCES=1 writes the files instead (to be read by eye before they are committed).
TEST(XMLFormateur, GardeLIndentation)
{
  struct Cas {
    const char* nom;
    std::function<void(DocumentXml&)> operation;
  };
  NoeudXml n;
  const Cas cas[] = {
      {"ajout_fin",
       [&](DocumentXml& d) { TXMLFormateur::AjouterElement(d.Racine(), QStringLiteral("NOUVEAU"), -1, n); }},
      {"ajout_dans_vide",
       [&](DocumentXml& d) {
         TXMLFormateur::AjouterElement(Vide(d), QStringLiteral("UN"), QStringLiteral("1"), -1, n);
         TXMLFormateur::AjouterElement(Vide(d), QStringLiteral("DEUX"), 99, n);
       }},
      {"ajout_avant",
       [&](DocumentXml& d) { TXMLFormateur::AjouterElement(d.Racine(), QStringLiteral("AVANT"), Groupe(d, "c"), n); }},
      {"ajout_position",
       [&](DocumentXml& d) { TXMLFormateur::AjouterElement(d.Racine(), QStringLiteral("EN1"), 1, n); }},
      {"commentaires",
       [&](DocumentXml& d) {
         TXMLFormateur::AjouterCommentaireTitre(d.Racine(), QStringLiteral("Titre"), Groupe(d, "b"));
         TXMLFormateur::AjouterCommentaire(Groupe(d, "A"), QStringLiteral("*"), {}, n);
         TXMLFormateur::AjouterCommentaire(Vide(d), QStringLiteral("a--b-"), {}, n);
       }},
      {"deplacement_avec_commentaire", [&](DocumentXml& d) { TXMLFormateur::DeplacerElement(Groupe(d, "A"), 1); }},
      {"tri",
       [&](DocumentXml& d) {
         EXPECT_TRUE(TXMLFormateur::TrierNoeudsFils(d.Racine(), QStringLiteral("NOM")));
         EXPECT_FALSE(TXMLFormateur::TrierNoeudsFils(d.Racine(), QStringLiteral("NOM")));
       }},
      {"suppression_derniere", [&](DocumentXml& d) { TXMLFormateur::SupprimerElement(Vide(d)); }},
      {"suppression_milieu", [&](DocumentXml& d) { TXMLFormateur::SupprimerElement(Groupe(d, "c")); }},
      {"suppression_avec_commentaire", [&](DocumentXml& d) { TXMLFormateur::SupprimerElement(Groupe(d, "A")); }},
      {"suppression_avec_commentaire_colle",
       [&](DocumentXml& d) {
         TXMLFormateur::AjouterXML(Vide(d), QStringLiteral("<!--a--><X/><!--b--><!--c-->"));
         TXMLFormateur::SupprimerElement(Vide(d).SelectionnerPremier(QStringLiteral("X")));
       }},
      {"ajout_xml",
       [&](DocumentXml& d) { TXMLFormateur::AjouterXML(Vide(d), QStringLiteral("<X a=\"1\"/>texte<!--c--><Y/>")); }},
  };
  const bool ecrire = qEnvironmentVariableIntValue("KOL_ECRIRE_REFERENCES") == 1;
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    DocumentXml d;
    ASSERT_TRUE(d.Charger(Base));
    c.operation(d);
    QFile reference(QStringLiteral(KOL_TESTDATA "/configuration/formateur_%1.xml").arg(QLatin1String(c.nom)));
    if (ecrire) {
      ASSERT_TRUE(reference.open(QIODevice::WriteOnly));
      reference.write(d.EnOctets());
      continue;
    }
    ASSERT_TRUE(reference.open(QIODevice::ReadOnly));
    EXPECT_EQ(d.EnOctets().toStdString(), reference.readAll().toStdString());
  }
}

TEST(XMLFormateur, LigneDEtoilesSelonLaProfondeur)
{
  DocumentXml d;
  ASSERT_TRUE(d.Charger("<ROOT><A><B/></A></ROOT>"));
  NoeudXml b = d.Racine().SelectionnerPremier(QStringLiteral("A/B")), commentaire;
  EXPECT_EQ(TXMLFormateur::Indentation(d.Racine()), 0);
  EXPECT_EQ(TXMLFormateur::Indentation(b), 2);
  TXMLFormateur::AjouterCommentaire(b, QStringLiteral("*"), {}, commentaire);
  EXPECT_EQ(commentaire.Valeur(), QString(61, u'*'));
}

TEST(XMLFormateur, XmlInvalideLeve)
{
  DocumentXml d;
  ASSERT_TRUE(d.Charger("<ROOT/>"));
  EXPECT_THROW(TXMLFormateur::AjouterXML(d.Racine(), QStringLiteral("<a>")), Exception);
  EXPECT_FALSE(d.Racine().PremierEnfant());
}

TEST(XMLUtils, LecturesAvecDefaut)
{
  DocumentXml d;
  ASSERT_TRUE(d.Charger("<ROOT><N>42</N><T>x</T><E/><A v=\"7\"/></ROOT>"));
  const NoeudXml r = d.Racine();
  struct Cas {
    const char* xpath;
    int32_t entier;
  };
  for (const Cas c : {Cas{"N", 42}, Cas{"T", -1}, Cas{"E", -1}, Cas{"absent", -1}, Cas{"A/@v", 7}}) {
    SCOPED_TRACE(c.xpath);
    EXPECT_EQ(LireEntier(r, QString::fromLatin1(c.xpath), -1), c.entier);
  }
  QString s;
  LireTexteDef(r, QStringLiteral("absent"), QStringLiteral("défaut"), s);
  EXPECT_EQ(s, QStringLiteral("défaut"));
  LireTexteDef(r, QStringLiteral("E"), QStringLiteral("défaut"), s);
  EXPECT_EQ(s, QString());
  LireTexte(r.SelectionnerPremier(QStringLiteral("T")), s);
  EXPECT_EQ(s, QStringLiteral("x"));
  LireValeurNoeud(r, QStringLiteral("A/@v"), s);
  EXPECT_EQ(s, QStringLiteral("7"));
  EXPECT_TRUE(ExisteNoeud(r, QStringLiteral("E")));
  NoeudXml a = r.SelectionnerPremier(QStringLiteral("A"));
  EcrireAttribut(a, QStringLiteral("v"), std::nullopt);
  EXPECT_FALSE(ExisteNoeud(r, QStringLiteral("A/@v")));
  NoeudXml ajoute;
  AjouterNoeudEntier(r, QStringLiteral("M"), -5, ajoute);
  AjouterNoeudTexte(r, QStringLiteral("V"), QString(), ajoute);
  EXPECT_EQ(LireEntier(r, QStringLiteral("M"), 0), -5);
  EXPECT_FALSE(ajoute.PremierEnfant()) << "no text child for an empty text";
}

} // namespace
} // namespace kol
