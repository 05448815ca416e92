#include "core/object/Sources.h"
#include "core/testing/Essais.h"
#include "net/files/TraceSimple.h"
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace kol;
using kol::essai::Contenu;

namespace {
class TraceSimple : public ::testing::Test {
protected:
  void SetUp() override
  {
    const QDateTime fixe(QDate(2024, 9, 2), QTime(8, 5, 3, 7));
    DefinirSourceHorloge([fixe] { return fixe; });
  }
  void TearDown() override { DefinirSourceHorloge({}); }
  QTemporaryDir m_dossier;
};
} // namespace

TEST_F(TraceSimple, FormeDesLignesEtActivation)
{
  const QString chemin = m_dossier.filePath(QStringLiteral("sous/dossier/t.traces"));
  auto* t = new TTraceSimple(QStringLiteral("Essai"), true, 3, true, chemin);
  t->Activer(2);
  t->Tracer(QStringLiteral("ignorée"), 3);
  t->Tracer(QStringLiteral("écrite"), 2);
  t->Indenter();
  t->FormatterEtTracer(QStringLiteral("n=%d"), {42}, 1);
  t->TracerSi(QStringLiteral("non"), false, 1);
  t->Desindenter();
  t->Desindenter();
  t->Tracer(QStringLiteral("fin"), 1);
  delete t; // deactivates
  EXPECT_EQ(Contenu(chemin), QByteArray("02/09/2024 08:05:03:007 : Trace activ\xC3\xA9"
                                        "e (2).\r\n"
                                        "02/09/2024 08:05:03:007 : \xC3\xA9"
                                        "crite\r\n"
                                        "02/09/2024 08:05:03:007 :   n=42\r\n"
                                        "02/09/2024 08:05:03:007 : fin\r\n"
                                        "02/09/2024 08:05:03:007 : Trace d\xC3\xA9sactiv\xC3\xA9"
                                        "e.\r\n"));
  EXPECT_EQ(TTraceSimple::Trouver(QStringLiteral("Essai")), nullptr);
}

TEST_F(TraceSimple, OperationsParNom)
{
  const QString chemin = m_dossier.filePath(QStringLiteral("n.traces"));
  auto* t = new TTraceSimple(QStringLiteral("ParNom"), false, 1, false, chemin);
  TTraceSimple::Tracer(QStringLiteral("Inconnue"), QStringLiteral("rien"), 1);
  TTraceSimple::Activer(QStringLiteral("Inconnue"), 1);
  TTraceSimple::Tracer(QStringLiteral("ParNom"), QStringLiteral("inactive"), 1);
  TTraceSimple::Activer(QStringLiteral("ParNom"), 1);
  TTraceSimple::Indenter(QStringLiteral("ParNom"));
  TTraceSimple::Tracer(QStringLiteral("ParNom"), QStringLiteral("a"), 1);
  TTraceSimple::FormatterEtTracer(QStringLiteral("ParNom"), QStringLiteral("%s-%d"), {QStringLiteral("b"), 7}, 1);
  TTraceSimple::TracerSi(QStringLiteral("ParNom"), QStringLiteral("c"), true, 1);
  EXPECT_EQ(Contenu(chemin), QByteArray("  a\r\n  b-7\r\n  c\r\n"));
  TTraceSimple::Effacer(QStringLiteral("ParNom"));
  EXPECT_FALSE(QFile::exists(chemin));
  EXPECT_EQ(TTraceSimple::Trouver(QStringLiteral("ParNom")), t);
  delete t;
}

TEST_F(TraceSimple, FichierInaccessibleSansException)
{
  QFile bloque(m_dossier.filePath(QStringLiteral("fichier")));
  ASSERT_TRUE(bloque.open(QIODevice::WriteOnly));
  bloque.close();
  // Its folder would be a file: nothing is written, nothing is raised.
  TTraceSimple t(QStringLiteral("X"), true, 1, false, m_dossier.filePath(QStringLiteral("fichier/t.traces")));
  EXPECT_NO_THROW(t.Activer(1));
  EXPECT_NO_THROW(t.Tracer(QStringLiteral("x"), 1));
}
