#include "data/parameters/ParametresPrevisionnel.h"
#include "data/tables/GestionnairesArticlesInitiaux_Matieres.h"
#include "data/tables/TableBri_Discipline.h"
#include "data/tables/TableBri_DisciplineGEP.h"
#include "data/tables/TableBri_MetaMatiere.h"
#include "data/tables/TableBri_Matiere.h"
#include <gtest/gtest.h>

namespace kol::data_test {

using enum TypeOrigineCreationMetaMatiere;

class Matieres : public ::testing::Test {
protected:
  uint32_t Meta(const QString& ALibelle, TypeOrigineCreationMetaMatiere AOrigine = OCMM_Utilisateur,
                int32_t ACouleur = 0x123456)
  {
    TypeMetaMatiere m;
    metas.InitialiserEnregistrementType(m);
    m.Libelle = ALibelle;
    m.OrigineCreation = AOrigine;
    m.CouleurMeta = ACouleur;
    return metas.CreerArticle(m);
  }
  uint32_t Matiere(const QString& ALibelle, const QString& ACode, uint32_t AMeta = 0, int32_t ACouleur = 0x0000FF)
  {
    TypeMatiere m;
    matieres.InitialiserEnregistrementType(m);
    m.Libelle = ALibelle;
    m.Code = ACode;
    m.NumeroMetaMatiere = AMeta;
    m.CouleurMatiere = ACouleur;
    return matieres.CreerArticle(m);
  }
  TParametresPrevisionnel previsionnel;
  TXiDisciplineGEP disciplinesGEP;
  TXiDiscipline disciplines{&disciplinesGEP};
  TXiMetaMatiere metas{nullptr};
  TXiMatiere matieres{&previsionnel, &metas, &disciplines};
};

TEST_F(Matieres, NouvelleMatiereEtUnicite)
{
  TypeMatiere m;
  matieres.InitialiserEnregistrementType(m);
  EXPECT_EQ(m.CouleurMatiere, 12632256);
  EXPECT_EQ(m.ValeurTriMatiere, -2147483647);
  EXPECT_EQ(m.EffectifParGroupe, 15u);
  EXPECT_FALSE(m.EstExtraite);

  const uint32_t maths = Matiere("Mathématiques", "MATH");
  EXPECT_THROW(Matiere("Mathématiques", "MATH"), EExceptionCreationImpossible);
  const uint32_t autre = Matiere("Maths renforcées", "MATH");
  EXPECT_NE(autre, 0u);
  EXPECT_EQ(matieres.NumeroParLibelleCode("Mathématiques", "MATH"), maths);
  EXPECT_EQ(matieres.NumeroParLibelleCode("Mathematiques", "MATH"), 0u);

  QString t;
  matieres.LibelleMatiereAvecCode(maths, true, t);
  EXPECT_EQ(t, "MATH - Mathématiques");
  const uint32_t sansCode = Matiere("Étude", "");
  for (const bool avecCode : {false, true}) {
    matieres.LibelleMatiereAvecCode(sansCode, avecCode, t);
    EXPECT_EQ(t, "Étude");
  }
  matieres.LibelleMatiereAvecCode(999, true, t);
  EXPECT_TRUE(t.isEmpty());
}

TEST_F(Matieres, CouleurEtLanguesParLeGroupe)
{
  const uint32_t lv1 = Meta("LV1", OCMM_Pre_LV1, 0x00FF00);
  const uint32_t anglais = Matiere("Anglais", "AGL1", lv1, 0x0000FF);
  const uint32_t seule = Matiere("Latin", "LAT", 0, 0x0000FF);
  const uint32_t orpheline = Matiere("Grec", "GRC", 999, 0x0000FF);
  EXPECT_EQ(matieres.CouleurDeMatiere(anglais), 0x00FF00);
  EXPECT_EQ(matieres.CouleurDeMatiere(seule), 0x0000FF);
  EXPECT_EQ(matieres.CouleurDeMatiere(orpheline), 65535);
  EXPECT_EQ(matieres.CouleurDeMatiere(0), 12632256);

  EXPECT_TRUE(matieres.EstMatiereLV1(anglais));
  EXPECT_FALSE(matieres.EstMatiereLV2(anglais));
  EXPECT_FALSE(matieres.EstMatiereLV1(seule));
  EXPECT_FALSE(metas.EstLV1(0));
  EXPECT_FALSE(metas.EstLV2(0)); // no group labelled "LV2": 0 must not match the missing one
  EXPECT_TRUE(metas.EstLangueVivante(lv1));
}

TEST_F(Matieres, GroupesPredefinisProteges)
{
  const uint32_t francais = Meta("Français", OCMM_Pre_Francais);
  const uint32_t arts = Meta("Histoire des arts", OCMM_Pre_HistoireDesArts);
  const uint32_t perso = Meta("Ateliers");
  EXPECT_THROW(Meta("Ateliers"), EExceptionCreationImpossible);
  EXPECT_FALSE(metas.ArticleModifiable(francais));
  EXPECT_FALSE(metas.ArticleSupprimable(francais));
  EXPECT_TRUE(metas.ArticleModifiable(perso));
  EXPECT_TRUE(metas.ArticleSupprimable(perso));
  EXPECT_FALSE(metas.ArticleModifiable(999));
  EXPECT_FALSE(metas.ArticleSupprimable(0));

  EXPECT_EQ(metas.MetaMatierePredefinie(OCMM_Pre_Francais), francais);
  EXPECT_EQ(metas.MetaMatierePredefinie(OCMM_Pre_HistoireDesArts), arts);
  EXPECT_EQ(metas.MetaMatierePredefinie(OCMM_Utilisateur), 0u);
  EXPECT_EQ(metas.MetaMatierePredefinie(TypeOrigineCreationMetaMatiere(31)), 0u);
  EXPECT_TRUE(metas.EstHistoireDesArts(arts));
  EXPECT_FALSE(metas.EstHistoireDesArts(0));

  TypeMetaMatiere m;
  metas.InitialiserEnregistrementType(m);
  EXPECT_EQ(m.Ordre, 4294967295u);
  EXPECT_TRUE(m.EstAffichee);
  EXPECT_EQ(m.CouleurMeta, 65535);
}

// Each row: the label asked, whether through the ASCII form, whether "Éducation musicale" is found.
TEST_F(Matieres, GroupeParLibelleSansAccents)
{
  const uint32_t musique = Meta("Éducation musicale");
  Meta("Education physique");
  Meta("Éducation musicale 2");
  struct Cas {
    const char16_t* Libelle;
    bool ViaAscii;
    bool Trouve;
  };
  for (const Cas& c : {Cas{u"Éducation musicale", false, true}, Cas{u"education musicale", false, false},
                       Cas{u"education musicale", true, true}, Cas{u" EDUCATION MUSICALE ", true, true},
                       Cas{u"Éducation musicales", true, false}, Cas{u"Éducation", true, false}}) {
    SCOPED_TRACE(QString::fromUtf16(c.Libelle).toStdString());
    EXPECT_EQ(metas.MetaMatiereParLibelle(QString::fromUtf16(c.Libelle), c.ViaAscii) == musique, c.Trouve);
  }
}

TEST_F(Matieres, MatiereVideReservee)
{
  TGestionnaireArticlesInitiauxMatiere(&matieres).GererArticlesFixes(true);
  EXPECT_EQ(matieres.MatiereVide(), 0u);
  EXPECT_EQ(matieres.NombreArticles(), 0u);
  TGestionnaireArticlesInitiauxMatiere(&matieres).GererArticlesFixes(false);
  const uint32_t vide = matieres.MatiereVide();
  ASSERT_NE(vide, 0u);
  TypeMatiere m;
  matieres.LireArticle(vide, m);
  EXPECT_TRUE(TXiMatiere::EstMatiereVide(m));
  EXPECT_EQ(m.CouleurMatiere, 12632256);
  EXPECT_FALSE(matieres.ArticleModifiable(vide));
  EXPECT_FALSE(matieres.ArticleSupprimable(vide));

  const uint32_t a = Matiere("Anglais", "AGL");
  const uint32_t b = Matiere("Allemand", "ALL");
  EXPECT_TRUE(matieres.ArticleSupprimable(a));
  EXPECT_EQ(matieres.NombreMatieres(), 2);
  matieres.MarquerToutesExtraites(true);
  for (uint32_t n : {a, b}) {
    matieres.LireArticle(n, m);
    EXPECT_TRUE(m.EstExtraite);
  }
  matieres.LireArticle(vide, m);
  EXPECT_FALSE(m.EstExtraite);
  matieres.MarquerToutesExtraites(false);
  matieres.LireArticle(a, m);
  EXPECT_FALSE(m.EstExtraite);

  // found again, not made twice
  TGestionnaireArticlesInitiauxMatiere(&matieres).GererArticlesFixes(false);
  EXPECT_EQ(matieres.MatiereVide(), vide);
  EXPECT_EQ(matieres.NombreArticles(), 3u);
  matieres.Vider();
  EXPECT_EQ(matieres.MatiereVide(), 0u);
}

TEST_F(Matieres, Disciplines)
{
  TypeDisciplineGEP g;
  g.Nom = "L1300";
  const uint32_t gep = disciplinesGEP.CreerArticle(g);
  TypeDiscipline d;
  d.Nom = "MATHS";
  d.Libelle = "Mathématiques";
  d.NumeroDisciplineGEP = gep;
  const uint32_t maths = disciplines.CreerArticle(d);
  EXPECT_THROW(disciplines.CreerArticle(d), EExceptionCreationImpossible);
  d.Nom.clear();
  d.NumeroDisciplineGEP = 0;
  const uint32_t vide = disciplines.CreerArticle(d);
  EXPECT_EQ(disciplines.NumeroParNom("MATHS"), maths);
  EXPECT_EQ(disciplines.DisciplineVide(), vide);
  std::vector<uint32_t> liste;
  disciplines.DisciplinesDeLaDisciplineGEP(gep, liste);
  EXPECT_EQ(liste, std::vector<uint32_t>{maths});
  QString t;
  disciplines.LibelleDiscipline(maths, t);
  EXPECT_EQ(t, "Mathématiques");
  disciplines.NomDiscipline(999, t);
  EXPECT_TRUE(t.isEmpty());
}

} // namespace kol::data_test
