#include "core/object/Exception.h"
#include "core/text/FluxTexte.h"
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace kol;

TEST(FluxTexte, DetectionDeLaMarque)
{
  struct Cas {
    QByteArray octets;
    TEncoding* attendu;
    QString texte;
  };
  const Cas cas[] = {
      {QByteArray("\xEF\xBB\xBF"
                  "\xC3\xA9t\xC3\xA9"),
       TEncoding::UTF8(), QStringLiteral("été")},
      {QByteArray("\xFF\xFE"
                  "\xE9\x00t\x00",
                  6),
       TEncoding::Unicode(), QStringLiteral("ét")},
      {QByteArray("\xFE\xFF"
                  "\x00\xE9\x00t",
                  6),
       TEncoding::BigEndianUnicode(), QStringLiteral("ét")},
      {QByteArray("\xE9t\x80"), TEncoding::ANSI(), QStringLiteral("ét€")}, // no mark: the default
  };
  for (const Cas& c : cas) {
    TFluxMemoireTexte m;
    m.setData(c.octets);
    QString texte;
    TEncoding* effectif = nullptr;
    EXPECT_EQ(m.LireContenu(texte, TEncoding::ANSI(), effectif), c.octets.size());
    EXPECT_EQ(effectif, c.attendu);
    EXPECT_EQ(texte, c.texte);
  }
}

TEST(FluxTexte, FichierMarqueUTF8EtDefaut)
{
  QTemporaryDir dossier;
  const QString chemin = dossier.filePath(QStringLiteral("t.txt"));
  {
    TFichierTexte f(chemin);
    EXPECT_EQ(f.EcrireContenu(QStringLiteral("Noël"), TEncoding::UTF8()), 3 + 5);
  }
  {
    QFile brut(chemin);
    ASSERT_TRUE(brut.open(QIODevice::ReadOnly));
    EXPECT_EQ(brut.readAll(), QByteArray("\xEF\xBB\xBFNo\xC3\xABl"));
  }
  TFichierTexte f(chemin);
  QString texte;
  TEncoding* effectif = nullptr;
  EXPECT_EQ(f.LireContenu(texte, TEncoding::ANSI(), effectif), 8);
  EXPECT_EQ(texte, QStringLiteral("Noël"));
  EXPECT_EQ(effectif, TEncoding::UTF8());

  // Writing an empty text truncates, without a mark.
  TFichierTexte g(chemin);
  EXPECT_EQ(g.EcrireContenu(QString(), TEncoding::UTF8()), 0);
  g.close();
  EXPECT_EQ(QFileInfo(chemin).size(), 0);
  TFichierTexte h(chemin);
  EXPECT_EQ(h.LireContenu(texte, nullptr), 0);
  EXPECT_TRUE(texte.isEmpty());
}

TEST(FluxTexte, EcritureRemplaceLeContenuPrecedent)
{
  TFluxMemoireTexte m;
  m.EcrireContenu(QStringLiteral("un long texte"), TEncoding::Unicode());
  EXPECT_EQ(m.EcrireContenu(QStringLiteral("ab"), TEncoding::ANSI()), 2);
  EXPECT_EQ(m.data(), QByteArray("ab"));
  QString t;
  EXPECT_EQ(m.LireContenu(t, TEncoding::UTF8()), 2);
  EXPECT_EQ(t, QStringLiteral("ab"));
}

TEST(FluxTexte, RessourceAbsente)
{
  EXPECT_THROW(TRessourceTexte(QStringLiteral("INEXISTANTE"), QStringLiteral("RCDATA")), EFOpenError);
}

TEST(SautsDeLigne, Normalisation)
{
  const QString entree = QStringLiteral("a\r\r\n\nb\rc\n");
  EXPECT_EQ(NormaliserSautsDeLigne(entree, TypeSautDeLigne::CRLF), QStringLiteral("a\r\n\r\n\r\nb\r\nc\r\n"));
  EXPECT_EQ(NormaliserSautsDeLigne(entree, TypeSautDeLigne::LF), QStringLiteral("a\n\n\nb\nc\n"));
  EXPECT_EQ(NormaliserSautsDeLigne(entree, TypeSautDeLigne::CR), QStringLiteral("a\r\r\rb\rc\r"));
  EXPECT_EQ(NormaliserSautsDeLigne(QStringLiteral("\r\r\n\n"), TypeSautDeLigne::CRLF), QStringLiteral("\r\n\r\n\r\n"));
  EXPECT_EQ(SautDeLigneParType(TypeSautDeLigne::CRLF), QStringLiteral("\r\n"));
}

TEST(SautsDeLigne, Coupure)
{
  struct Cas {
    const char16_t* texte;
    int largeur;
    const char16_t* attendu;
  };
  const Cas cas[] = {
      {u"court", 10, u"court"},
      {u"le petit chat dort", 10, u"le petit |chat dort"},
      {u"anticonstitutionnellement", 10, u"anticonsti|tutionnell|ement"},
      {u"ab cd|efghij klm", 6, u"ab cd|efghij| klm"},
      {u"un deux trois quatre", 0, u"un deux trois quatre"},
  };
  for (const Cas& c : cas)
    EXPECT_EQ(CouperLignes(QString::fromUtf16(c.texte), QStringLiteral("|"), c.largeur), QString::fromUtf16(c.attendu))
        << QString::fromUtf16(c.texte).toStdString();
  EXPECT_EQ(CouperLignesParType(QStringLiteral("aaaa bbbb"), 5, TypeSautDeLigne::LF), QStringLiteral("aaaa \nbbbb"));
}
