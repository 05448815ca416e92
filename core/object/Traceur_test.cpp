#include "core/object/Traceur.h"
#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace kol;

namespace {
QByteArray Contenu(TCustomTraceur& t)
{
  return qobject_cast<QBuffer*>(t.Stream())->data();
}
const QByteArray BOM("\xEF\xBB\xBF");
} // namespace

TEST(Traceur, PremiereLigneApresMarqueUtf8)
{
  TCustomTraceur t;
  EXPECT_TRUE(t.EnMemoire());
  EXPECT_EQ(t.TracerChaine(QStringLiteral("été")), QStringLiteral("été\r\n"));
  t.TracerChaine(QStringLiteral("b"));
  EXPECT_EQ(Contenu(t), BOM + QByteArray("\xC3\xA9t\xC3\xA9\r\nb\r\n"));
  EXPECT_EQ(t.LigneCourante(), 2);
}

TEST(Traceur, TexteVideOuTraceurInactifNEcritRien)
{
  TCustomTraceur t;
  EXPECT_EQ(t.TracerChaine(QString()), QString());
  t.SetActif(false);
  EXPECT_EQ(t.TracerChaine(QStringLiteral("x")), QString());
  EXPECT_EQ(t.TracerAttribut(QStringLiteral("a"), QStringLiteral("b")), QString());
  EXPECT_EQ(t.LigneCourante(), 0);
  EXPECT_TRUE(Contenu(t).isEmpty());
}

TEST(Traceur, FormesDesLignes)
{
  TCustomTraceur t;
  t.SetAvecNumerosDeLigne(true);
  EXPECT_EQ(t.TracerChaine(QStringLiteral("x")), QStringLiteral("[     1 ] x\r\n"));
  t.SetAvecNumerosDeLigne(false);
  t.SetIndentation(2);
  t.SetTailleIndent(3);
  EXPECT_EQ(t.TracerChaine(QStringLiteral("a\r\nb")), QStringLiteral("      a\r\n      b\r\n"));
  t.SetIndentation(0);
  EXPECT_EQ(t.TracerAttribut(QStringLiteral("Valeur"), QStringLiteral("5")), QStringLiteral("Valeur = 5\r\n"));
  EXPECT_EQ(t.TracerChaine(QStringLiteral("%d-%s"), {7, QStringLiteral("z")}), QStringLiteral("7-z\r\n"));
  t.SetAvecNumerosDeLigne(true);
  t.SetAvecDateEtHeure(true);
  const QString l = t.TracerChaine(QStringLiteral("d"));
  EXPECT_TRUE(
      QRegularExpression(QStringLiteral("^\\[     5 \\] \\d\\d/\\d\\d/\\d\\d \\d\\d:\\d\\d:\\d\\d \\| d\\r\\n$"))
          .match(l)
          .hasMatch())
      << l.toStdString();
}

TEST(Traceur, BornesDeLIndentation)
{
  TCustomTraceur t;
  t.SetIndentation(3);
  t.SetTailleIndent(0);
  EXPECT_EQ(t.TailleIndent(), 1);
  t.SetTailleIndent(20);
  EXPECT_EQ(t.TailleIndent(), 8);
  EXPECT_EQ(t.Indentation(), 3);
  t.SetIndentation(-4);
  EXPECT_EQ(t.Indentation(), 0);
}

TEST(Traceur, ParagraphesEtEvenement)
{
  TTraceurTexte t;
  QStringList vues;
  t.SetOnTraceChangeEvent([&](TCustomTraceur* s, const QString& l) {
    EXPECT_EQ(s, &t);
    vues << l;
  });
  QString r = t.TracerDebutParagraphe(QStringLiteral("Donnee"), QStringLiteral("INTEGER"));
  r += t.TracerAttribut(QStringLiteral("Valeur"), QStringLiteral("5"));
  r += t.TracerFinParagraphe(QStringLiteral("Donnee"));
  r += t.TracerChaine(QStringLiteral("fin"));
  EXPECT_EQ(r, QStringLiteral("INTEGER\r\n  Valeur = 5\r\nfin\r\n"));
  EXPECT_EQ(vues.join(QString()), r);
  // The plain tracer does not indent paragraphs.
  TCustomTraceur c;
  EXPECT_EQ(c.TracerDebutParagraphe(QStringLiteral("classe"), QStringLiteral("T")) +
                c.TracerChaine(QStringLiteral("x")),
            QStringLiteral("T\r\nx\r\n"));
  EXPECT_EQ(c.TracerFinParagraphe(QStringLiteral("classe")), QString());
}

TEST(Traceur, FichierExistantCompleteEtEffacer)
{
  QTemporaryDir dir;
  const QString nom = dir.filePath(QStringLiteral("t.traces"));
  {
    QFile f(nom);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("avant\r\n");
  }
  {
    TCustomTraceur t(nom);
    EXPECT_FALSE(t.EnMemoire());
    t.TracerChaine(QStringLiteral("apres"));
  }
  QFile f(nom);
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  EXPECT_EQ(f.readAll(), QByteArray("avant\r\napres\r\n"));
  f.close();
  {
    TCustomTraceur t(nom);
    t.Effacer();
    t.TracerChaine(QStringLiteral("neuf"));
  }
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  EXPECT_EQ(f.readAll(), BOM + QByteArray("neuf\r\n"));
}

TEST(Traceur, FichierImpossibleTraceEnMemoire)
{
  TCustomTraceur t(QDir::tempPath() + QStringLiteral("/dossier-absent-kolvane/x/t.traces"));
  EXPECT_TRUE(t.EnMemoire());
  t.TracerChaine(QStringLiteral("x"));
  EXPECT_EQ(Contenu(t), BOM + QByteArray("x\r\n"));
  t.Effacer();
  EXPECT_TRUE(Contenu(t).isEmpty());
}

namespace {
class TTracableEssai : public TCustomTracable {
  KOL_CLASSE(TTracableEssai, TCustomTracable)
  using TCustomTracable::TCustomTracable;
  QString TracerAttributs(TCustomTraceur* t) override
  {
    return t->TracerAttribut(QStringLiteral("Nom"), QStringLiteral("n"));
  }
  QString TracerContenu(bool complet, TCustomTraceur* t) override
  {
    return complet ? t->TracerChaine(QStringLiteral("contenu")) : QString();
  }
};
} // namespace

TEST(Traceur, ObjetTracable)
{
  TTraceurTexte t;
  TTracableEssai o;
  EXPECT_EQ(o.Tracer(true, &t), QStringLiteral("TTracableEssai\r\n    Nom = n\r\n    contenu\r\n"));
  EXPECT_EQ(t.Indentation(), 0);
  o.SetTracable(false);
  EXPECT_EQ(o.Tracer(true, &t), QString());
  // Through the interface, with the default tracer.
  o.SetTracable(true);
  IPtr<ITracable> i = Supports<ITracable>(o.AsIInterface());
  ASSERT_TRUE(i);
  const auto avant = TTraceurParDefaut::Traceur()->LigneCourante();
  EXPECT_EQ(i->Tracer(false, nullptr), QStringLiteral("TTracableEssai\r\n  Nom = n\r\n"));
  EXPECT_EQ(TTraceurParDefaut::Traceur()->LigneCourante(), avant + 2);
  EXPECT_EQ(TTraceurParDefaut::Traceur(), TTraceurParDefaut::Traceur());
}
