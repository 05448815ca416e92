#include "data/tables/TableBri_Modalite.h"
#include "data/tables/TableBri_ModaliteGEP.h"
#include <gtest/gtest.h>

namespace kol::data_test {

using enum TypeOrigineCreationModalite;

class Modalite : public ::testing::Test {
protected:
  void SetUp() override { modalites.DeclarerReferencements(); }
  uint32_t Creer(const QString& ACode, TypeOrigineCreationModalite AOrigine, uint32_t AGEP = 0)
  {
    TypeModalite m;
    modalites.InitialiserEnregistrementType(m);
    m.Code = ACode;
    m.OrigineCreation = AOrigine;
    m.NumeroModaliteGEP = AGEP;
    return modalites.CreerArticle(m);
  }
  TXiModaliteGEP gep;
  TXiModalite modalites{&gep};
};

TEST_F(Modalite, OriginesCodesEtModalitesMinisterielles)
{
  TypeModaliteGEP g;
  g.Code = "CG";
  g.CoEns = true;
  const uint32_t cg = gep.CreerArticle(g);
  TypeModaliteGEP lu;
  EXPECT_EQ(gep.ModaliteGEPDeCode("CG", lu), cg);
  EXPECT_TRUE(lu.CoEns);
  EXPECT_EQ(gep.ModaliteGEPDeCode("XX", lu), 0u);

  const uint32_t u1 = Creer("A", OCMod_Utilisateur, cg);
  const uint32_t u2 = Creer("B", OCMod_Utilisateur, cg);
  const uint32_t vide = Creer("", OCMod_Vide);
  EXPECT_THROW(Creer("", OCMod_Utilisateur), EExceptionCreationImpossible);
  EXPECT_THROW(Creer("V", OCMod_Vide), EExceptionCreationImpossible);
  // a ministry modality that does not exist is refused; none is allowed
  EXPECT_THROW(Creer("C", OCMod_Utilisateur, 99), EExceptionReferencementInvalide);

  EXPECT_EQ(modalites.ModaliteDOrigine(OCMod_Utilisateur), 0u);
  EXPECT_EQ(modalites.ModaliteDOrigine(OCMod_Vide), vide);
  EXPECT_EQ(modalites.ModaliteDOrigine(OCMod_Pre_CG), 0u);
  std::vector<uint32_t> liees;
  modalites.ModalitesDeLaModaliteGEP(cg, liees);
  EXPECT_EQ(liees, (std::vector<uint32_t>{u1, u2}));
  TypeModalite m;
  EXPECT_EQ(modalites.ModaliteDeCode("B", m), u2);
  EXPECT_EQ(m.NumeroModaliteGEP, cg);
  EXPECT_THROW(gep.SupprimerArticle(cg), EExceptionReferencementArticleSurSuppression);
}

// The two remembered modalities are kept from changes; another of the same origin is not.
TEST_F(Modalite, VideEtCGProtegees)
{
  const uint32_t vide = Creer("", OCMod_Vide);
  const uint32_t cg = Creer("CG", OCMod_Pre_CG);
  const uint32_t u = Creer("U", OCMod_Utilisateur);
  EXPECT_TRUE(modalites.ArticleSupprimable(vide));
  modalites.FixerModaliteVide(vide);
  modalites.FixerModaliteCG(cg);
  EXPECT_EQ(modalites.ModaliteCG(), cg);
  for (uint32_t p : {vide, cg}) {
    EXPECT_FALSE(modalites.ArticleModifiable(p));
    EXPECT_FALSE(modalites.ArticleSupprimable(p));
  }
  EXPECT_TRUE(modalites.ArticleModifiable(u));
  modalites.Vider();
  EXPECT_EQ(modalites.ModaliteVide(), 0u);
  EXPECT_EQ(modalites.ModaliteCG(), 0u);
}

} // namespace kol::data_test
