// The list of open net bases: one owned base per number, freed when replaced or asked.
#include "core/object/ListeNetBases.h"
#include "core/object/ApplicationVarnholt.h"
#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace kol;

namespace {

struct TBaseCompteur : TObject {
  explicit TBaseCompteur(std::vector<int>& liberees, int numero) : Liberees(liberees), Numero(numero) {}
  ~TBaseCompteur() override { Liberees.push_back(Numero); }
  std::vector<int>& Liberees;
  int Numero;
};

TEST(ListeNetBases, UneBaseParNumero)
{
  std::vector<int> liberees;
  {
    TListeNetBases liste;
    auto* une = new TBaseCompteur(liberees, 1);
    liste.AssignerNetBase(1, une);
    liste.AssignerNetBase(4, new TBaseCompteur(liberees, 4));
    EXPECT_TRUE(liste.NetBaseAssignee(1));
    EXPECT_FALSE(liste.NetBaseAssignee(2));
    EXPECT_EQ(liste.NetBaseNumero(1), une);
    EXPECT_EQ(liste.NetBaseNumero(2), nullptr);

    liste.AssignerNetBase(1, new TBaseCompteur(liberees, 10)); // the former one goes
    EXPECT_EQ(liberees, std::vector<int>{1});
    liste.FreeNetBase(4);
    liste.FreeNetBase(4);
    EXPECT_EQ(liberees, (std::vector<int>{1, 4}));
    EXPECT_FALSE(liste.NetBaseAssignee(4));
  }
  EXPECT_EQ(liberees, (std::vector<int>{1, 4, 10}));
}

TEST(ListeNetBases, NumeroCourant)
{
  const int32_t avant = GetNumeroBaseCourante();
  SetNumeroBaseCourante(3);
  EXPECT_EQ(GetNumeroBaseCourante(), 3);
  SetNumeroBaseCourante(avant);
}

TEST(ApplicationVarnholt, DossierTemporaireParApplicationEtVersion)
{
  QTemporaryDir temporaire;
  const QByteArray avant = qgetenv("TMPDIR");
  qputenv("TMPDIR", temporaire.path().toLocal8Bit());
  TApplicationVarnholt application(QStringLiteral("Kolvane"), TypeVersion::Creer({11, 0, 2}));
  const QString dossier = application.RepertoireTemporaire();
  if (avant.isEmpty())
    qunsetenv("TMPDIR");
  else
    qputenv("TMPDIR", avant);
  EXPECT_EQ(dossier, temporaire.path() + QStringLiteral("/Varnholt/Kolvane/11/TApplicationVarnholt/"));
  EXPECT_TRUE(QFileInfo(dossier).isDir());
}

} // namespace
