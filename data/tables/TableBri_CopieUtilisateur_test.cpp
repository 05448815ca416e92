#include "data/tables/TableBri_CopieUtilisateur.h"
#include <gtest/gtest.h>

namespace kol::data_test {
namespace {

class CopieUtilisateur : public ::testing::Test {
protected:
  void SetUp() override { utilisateurs.DeclarerReferencements(); }
  uint32_t Groupe(const QString& ANom, uint32_t AOriginal)
  {
    return groupes.CreerArticle(TypeCopieGroupeUtilisateur{0, ANom, AOriginal});
  }
  uint32_t Utilisateur(const QString& ANom, uint32_t AOriginal, uint32_t AGroupe = 0)
  {
    return utilisateurs.CreerArticle(TypeCopieUtilisateur{0, ANom, AOriginal, AGroupe});
  }
  TXiCopieGroupeUtilisateur groupes;
  TXiCopieUtilisateur utilisateurs{&groupes};
};

TEST_F(CopieUtilisateur, OriginauxEtHomonymes)
{
  const uint32_t direction = Groupe("Direction", 4);
  EXPECT_THROW(Groupe("Autre", 4), EExceptionCreationImpossible);
  const uint32_t sans1 = Groupe("Sans", 0), sans2 = Groupe("Sans", 0);
  EXPECT_EQ(groupes.NumeroParOriginal(4), direction);
  EXPECT_EQ(groupes.NumeroParOriginal(0), 0u);
  // several of that name: the first whose original is not set
  EXPECT_EQ(groupes.NumeroParNom("Sans"), sans1);
  (void)sans2;

  const uint32_t dupont1 = Utilisateur("Dupont", 12, direction);
  const uint32_t dupont2 = Utilisateur("Dupont", 0);
  const uint32_t seul = Utilisateur("Martin", 13, direction);
  EXPECT_EQ(utilisateurs.NumeroParNom("Dupont"), dupont2);
  EXPECT_EQ(utilisateurs.NumeroParNom("Martin"), seul);
  EXPECT_EQ(utilisateurs.NumeroParNom("Durand"), 0u);
  EXPECT_EQ(utilisateurs.NumeroParOriginal(12), dupont1);
  EXPECT_THROW(Utilisateur("Autre", 13), EExceptionCreationImpossible);
  EXPECT_THROW(Utilisateur("Autre", 14, 99), EExceptionReferencementInvalide);
  EXPECT_EQ(utilisateurs.CopiesDuGroupe(direction), (std::vector<uint32_t>{dupont1, seul}));
  EXPECT_THROW(groupes.SupprimerArticle(direction), EExceptionReferencementArticleSurSuppression);
}

} // namespace
} // namespace kol::data_test
