#include "core/object/Exception.h"
#include "core/testing/Essais.h"
#include "core/text/Entites.h"
#include "core/text/Utilitaires.h"
#include <gtest/gtest.h>

using namespace kol;
using kol::essai::MessageDe;

namespace {} // namespace

TEST(Entites, Tables)
{
  const TEntitesSgml sgml;
  const TEntitesXml xml;
  const TEntitesHtml& html = EntitesHtml();
  EXPECT_EQ(sgml.NombreEntites(), 4);
  EXPECT_EQ(xml.NombreEntites(), 5);
  EXPECT_EQ(html.NombreEntites(), 252);
  EXPECT_EQ(xml.CodeDeLEntite(QStringLiteral("&apos;")), 39);
  EXPECT_EQ(html.CodeDeLEntite(QStringLiteral("&apos;")), -1);
  struct Cas {
    const char* entite;
    int code;
  };
  const Cas cas[] = {{"&nbsp;", 160},  {"&copy;", 169},    {"&eacute;", 233}, {"&yuml;", 255},   {"&fnof;", 402},
                     {"&Omega;", 937}, {"&sigmaf;", 962},  {"&piv;", 982},    {"&image;", 8465}, {"&crarr;", 8629},
                     {"&sdot;", 8901}, {"&rang;", 9002},   {"&diams;", 9830}, {"&OElig;", 338},  {"&Yuml;", 376},
                     {"&zwj;", 8205},  {"&permil;", 8240}, {"&euro;", 8364},  {"&quot;", 34},    {"&gt;", 62}};
  for (const Cas& c : cas) {
    EXPECT_EQ(html.CodeDeLEntite(QLatin1String(c.entite)), c.code) << c.entite;
    EXPECT_EQ(html.EntiteDuCaractere(QChar(char16_t(c.code))), QLatin1String(c.entite));
  }
  EXPECT_EQ(html.EntiteDuCaractere(QChar(u'A')), QStringLiteral("&#65;"));
}

TEST(Entites, NomsEtCodes)
{
  const TEntitesXml xml;
  const TEntitesHtml& html = EntitesHtml();
  EXPECT_EQ(html.RemplacerNomsEntitesParCodes(QStringLiteral("a&copy;b&#65;c")), QStringLiteral("a&#169;b&#65;c"));
  EXPECT_EQ(MessageDe<EConvertError>([&] { xml.RemplacerNomsEntitesParCodes(QStringLiteral("&copy;")); }),
            QStringLiteral("L'entité '&copy;' est inconnue"));
  EXPECT_EQ(html.RemplacerCodesEntitesParNoms(QStringLiteral("&#169;&#65;&lt;&#38;")),
            QStringLiteral("&copy;&#65;&lt;&amp;"));
}

TEST(Entites, ErreursAvecPositionsDepuisUn)
{
  const TEntitesHtml& html = EntitesHtml();
  EXPECT_EQ(MessageDe<EConvertError>([&] { html.RemplacerNomsEntitesParCodes(QStringLiteral("ab & cd")); }),
            QStringLiteral("Une entité n'est pas terminée dans la chaîne 'ab & cd' à la position 4"));
  EXPECT_EQ(MessageDe<EConvertError>([&] { html.RemplacerNomsEntitesParCodes(QStringLiteral("x&amp;y&#70000;")); }),
            QStringLiteral("L'entité '&#70000;' est invalide, chaîne 'x&amp;y&#70000;', position 8"));
  EXPECT_EQ(MessageDe<EConvertError>([&] { html.RemplacerCodesEntitesParNoms(QStringLiteral("&#12a;")); }),
            QStringLiteral("L'entité '&#12a;' est invalide, chaîne '&#12a;', position 1"));
  EXPECT_EQ(MessageDe<EConvertError>([&] { html.RemplacerCodesEntitesParNoms(QStringLiteral("zz&#12")); }),
            QStringLiteral("Une entité n'est pas terminée dans la chaîne 'zz&#12' à la position 3"));
  EXPECT_EQ(MessageDe<EConvertError>([&] { DecoderEntites(QStringLiteral("&#;"), html, false); }),
            QStringLiteral("L'entité '&#;' est invalide, chaîne '&#;', position 1"));
}

// Numeric entities are decimal only: the hexadecimal form is an invalid entity on every path.
TEST(Entites, FormeHexadecimaleRefusee)
{
  const TEntitesHtml& html = EntitesHtml();
  const struct {
    std::function<QString(const QString&)> conversion;
    const char* texte;
    const char* message;
  } cas[] = {
      {[&](const QString& t) { return DecoderEntites(t, html, false); }, "a&#x41;",
       "L'entité '&#x41;' est invalide, chaîne 'a&#x41;', position 2"},
      {[&](const QString& t) { return DecoderEntites(t, TEntitesXml(), true); }, "&#X26;",
       "L'entité '&#X26;' est invalide, chaîne '&#X26;', position 1"},
      {[&](const QString& t) { return html.RemplacerCodesEntitesParNoms(t); }, "&#169;&#xA9;",
       "L'entité '&#xA9;' est invalide, chaîne '&#169;&#xA9;', position 7"},
      {[&](const QString& t) { return html.RemplacerNomsEntitesParCodes(t); }, "&copy;&#x26;",
       "L'entité '&#x26;' est invalide, chaîne '&copy;&#x26;', position 7"},
  };
  for (const auto& c : cas)
    EXPECT_EQ(MessageDe<EConvertError>([&] { c.conversion(QString::fromUtf8(c.texte)); }), QString::fromUtf8(c.message))
        << c.texte;
}

TEST(Entites, Decodage)
{
  const TEntitesHtml& html = EntitesHtml();
  EXPECT_EQ(DecoderEntites(QStringLiteral("&#60;b&gt; &eacute;t&#233;"), html, true), QStringLiteral("&lt;b&gt; été"));
  EXPECT_EQ(DecoderEntites(QStringLiteral("&#60;b&gt; &eacute;&#65;"), html, false), QStringLiteral("<b> éA"));
  // Decoded characters are not decoded again.
  EXPECT_EQ(DecoderEntites(QStringLiteral("&amp;lt;"), html, false), QStringLiteral("&lt;"));
  EXPECT_EQ(DecoderEntites(QStringLiteral("&#39;&apos;"), TEntitesXml(), true), QStringLiteral("&apos;&apos;"));
  EXPECT_EQ(DecoderEntites(QStringLiteral("&#39;"), html, true), QStringLiteral("&#39;"));
  EXPECT_THROW(DecoderEntites(QStringLiteral("&inconnue;"), html, false), EConvertError);
}

TEST(Entites, EncodageXmlEtHtml)
{
  EXPECT_EQ(EncoderEntitesXml(QStringLiteral("<a&b>\"c\""), false), QStringLiteral("&lt;a&amp;b&gt;\"c\""));
  EXPECT_EQ(EncoderEntitesXml(QStringLiteral("\"&amp;\""), true), QStringLiteral("&quot;&amp;amp;&quot;"));
  EXPECT_EQ(SautsDeLigneEnHtml(QStringLiteral("a\r\nb\nc\r\n")), QStringLiteral("a<br>\r\nb\nc<br>\r\n"));
}

TEST(Entites, CaracteresHorsPageDeCode)
{
  const QString francais = QStringLiteral("Élève à l'œuvre : 10 €");
  EXPECT_EQ(EncoderCaracteresHorsPageDeCode(francais, TEncoding::ANSI()), francais);
  EXPECT_EQ(EncoderCaracteresHorsPageDeCode(francais, TEncoding::UTF8()), francais);
  EXPECT_EQ(EncoderCaracteresHorsPageDeCode(francais, TEncoding::ASCII()),
            QStringLiteral("&Eacute;l&egrave;ve &agrave; l'&oelig;uvre : 10 &euro;"));
  EXPECT_EQ(EncoderCaracteresHorsPageDeCode(QStringLiteral("\u4E2D€"), TEncoding::ANSI()), QStringLiteral("&#20013;€"));
}
