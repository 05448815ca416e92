#include "data/tables/TableBri_ModeleTravailAFaire.h"
#include <gtest/gtest.h>

namespace kol::data_test {

using enum TypeOrigineCreationModeleTravailAFaire;

namespace {

class ModelesTravailAFaire : public ::testing::Test {
protected:
  uint32_t Modele(uint32_t AProfesseur, const QString& ALibelle,
                  TypeOrigineCreationModeleTravailAFaire AOrigine = OCMTAF_Utilisateur)
  {
    TypeModeleTravailAFaire m;
    modeles.InitialiserEnregistrementType(m);
    m.NumeroProfesseur = AProfesseur;
    m.Libelle = ALibelle;
    m.OrigineCreation = AOrigine;
    return modeles.CreerArticle(m);
  }
  TXiModeleTravailAFaire modeles{nullptr};
};

} // namespace

TEST_F(ModelesTravailAFaire, UnLibelleParProfesseur)
{
  const uint32_t commun = Modele(0, "Relire la leçon");
  const uint32_t a = Modele(7, "Relire la leçon");
  const uint32_t b = Modele(8, "Relire la leçon");
  EXPECT_NE(commun, 0u);
  EXPECT_NE(a, 0u);
  EXPECT_NE(b, 0u);
  EXPECT_THROW(Modele(7, "Relire la leçon"), EExceptionCreationImpossible);

  EXPECT_EQ(modeles.ModeleDuProfesseur(7, "Relire la leçon"), a);
  EXPECT_EQ(modeles.ModeleDuProfesseur(0, "Relire la leçon"), commun);
  EXPECT_EQ(modeles.ModeleDuProfesseur(9, "Relire la leçon"), 0u);
  const uint32_t c = Modele(7, "Apprendre le poème");
  std::vector<uint32_t> liste;
  modeles.ModelesDuProfesseur(7, liste);
  EXPECT_EQ(liste, (std::vector<uint32_t>{c, a}));
  modeles.ModelesDuProfesseur(9, liste);
  EXPECT_TRUE(liste.empty());
}

TEST_F(ModelesTravailAFaire, ModelesPredefinisProteges)
{
  const uint32_t chapitre = Modele(0, "Chapitre", OCMTAF_Pre_Chapitre);
  const uint32_t perso = Modele(0, "Exercices n° 3");
  EXPECT_EQ(modeles.ArticleDOrigine(OCMTAF_Pre_Chapitre), chapitre);
  // a second one of an origin, even for another teacher
  EXPECT_THROW(Modele(4, "Chapitre", OCMTAF_Pre_Chapitre), EExceptionCreationImpossible);
  EXPECT_FALSE(modeles.ArticleModifiable(chapitre));
  EXPECT_FALSE(modeles.ArticleSupprimable(chapitre));
  EXPECT_TRUE(modeles.ArticleModifiable(perso));
  EXPECT_TRUE(modeles.ArticleSupprimable(perso));
  EXPECT_FALSE(modeles.ArticleModifiable(999));
}

TEST(ModeleTravailAFaire, OrigineDuLibelle)
{
  const struct {
    const char* Libelle;
    TypeOrigineCreationModeleTravailAFaire Origine;
  } cas[] = {
      {"Leçon du jour", OCMTAF_Pre_LeconDuJour}, {"Révisions", OCMTAF_Pre_Revision},
      {"Chapitre", OCMTAF_Pre_Chapitre},         {"CHAPITRE", OCMTAF_Pre_Chapitre},
      {"Exercices n°", OCMTAF_Pre_Exercices},    {"Rédaction", OCMTAF_Pre_Redaction},
      {"Chapitre ", OCMTAF_Utilisateur},         {" Chapitre", OCMTAF_Utilisateur},
      {"Chapitres", OCMTAF_Utilisateur},         {"", OCMTAF_Utilisateur},
  };
  for (const auto& c : cas)
    EXPECT_EQ(TXiModeleTravailAFaire::OrigineDuLibelle(QString::fromUtf8(c.Libelle)), c.Origine) << c.Libelle;
}

TEST_F(ModelesTravailAFaire, ArticlesInitiaux)
{
  const uint32_t chapitre = Modele(0, "CHAPITRE");
  const uint32_t perso = Modele(5, "Rédaction");
  const uint32_t espace = Modele(0, "Révisions ");
  TGestionnaireArticlesInitiauxModeleTravailAFaire gestionnaire(&modeles);

  // a base read from the server is left as it is
  gestionnaire.GererArticlesFixes(true);
  EXPECT_EQ(modeles.NombreArticles(), 3u);
  EXPECT_EQ(modeles.ArticleDOrigine(OCMTAF_Pre_Chapitre), 0u);

  gestionnaire.GererArticlesFixes(false);
  EXPECT_EQ(modeles.ArticleDOrigine(OCMTAF_Pre_Chapitre), chapitre);
  EXPECT_EQ(modeles.NombreArticles(), 7u);
  for (auto origine : {OCMTAF_Pre_LeconDuJour, OCMTAF_Pre_Revision, OCMTAF_Pre_Exercices, OCMTAF_Pre_Redaction}) {
    const uint32_t n = modeles.ArticleDOrigine(origine);
    ASSERT_NE(n, 0u);
    EXPECT_NE(n, perso);
    EXPECT_NE(n, espace);
    EXPECT_EQ(modeles.EnregistrementType(n)->NumeroProfesseur, 0u);
    EXPECT_EQ(modeles.EnregistrementType(n)->Libelle, TXiModeleTravailAFaire::LibelleDOrigine(origine));
  }
  // a second pass makes nothing more
  gestionnaire.GererArticlesFixes(false);
  EXPECT_EQ(modeles.NombreArticles(), 7u);
}

} // namespace kol::data_test
