#include "data/tables/TableBri_MEF.h"
#include "data/parameters/ParametresPrevisionnel.h"
#include "data/tables/TableBri_MEFGEP.h"
#include "data/tables/TableBri_MEFStat4GEP.h"
#include "data/tables/TableBri_Niveau.h"
#include <gtest/gtest.h>

namespace kol::data_test {
namespace {

class MEF : public ::testing::Test {
protected:
  void SetUp() override { mefs.DeclarerReferencements(); }
  uint32_t Creer(const QString& ACode, const QString& ACode2, uint32_t ANiveau = 0)
  {
    TypeMEF m;
    mefs.InitialiserEnregistrementType(m);
    m.Code = ACode;
    m.Code2 = ACode2;
    m.NumeroNiveau = ANiveau;
    return mefs.CreerArticle(m);
  }
  uint32_t Niveau(const QString& ALibelle)
  {
    TypeNiveau n;
    niveaux.InitialiserEnregistrementType(n);
    n.Libelle = ALibelle;
    return niveaux.CreerArticle(n);
  }
  TParametresPrevisionnel previsionnel;
  TXiNiveau niveaux;
  TXiMEFStat4GEP stat4;
  TXiMEFGEP mefgep{&stat4};
  TXiMEF mefs{&previsionnel, &niveaux, &mefgep};
};

TEST_F(MEF, CodesNiveauxEtEffectifParDefaut)
{
  TypeMEF m;
  mefs.InitialiserEnregistrementType(m);
  EXPECT_EQ(m.EffectifParClasse, 30u);
  TypeMEF attendu;
  attendu.EffectifParClasse = 30;
  EXPECT_EQ(m, attendu);

  const uint32_t sixieme = Niveau("6EME"), cinquieme = Niveau("5EME");
  const uint32_t b = Creer("1001001211", "B", sixieme);
  const uint32_t a = Creer("1001001211", "A", cinquieme);
  const uint32_t c = Creer("1001001110", "", sixieme);
  EXPECT_THROW(Creer("1001001211", "A"), EExceptionCreationImpossible);
  EXPECT_THROW(Creer("X", "", 99), EExceptionReferencementInvalide);
  EXPECT_EQ(mefs.NumeroParCode("1001001211", "A"), a);
  EXPECT_EQ(mefs.NumeroParCode("1001001211", "B"), b);
  EXPECT_EQ(mefs.NumeroParCode("1001001211", ""), 0u);
  EXPECT_EQ(mefs.MEFsDuNiveau(sixieme), (std::vector<uint32_t>{c, b}));
  EXPECT_EQ(mefs.NiveauDuMEF(a), cinquieme);
  EXPECT_EQ(mefs.NiveauDuMEF(0), 0u);
  EXPECT_EQ(mefs.MEFsDuMEFGEP(0), (std::vector<uint32_t>{b, a, c}));
}

} // namespace
} // namespace kol::data_test
