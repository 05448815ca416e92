#include "data/tables/assessment/TableBri_Bulletin.h"
#include "core/testing/Essais.h"
#include "data/tables/TableCP_Entete.h"
#include <gtest/gtest.h>

namespace kol::data_test {

namespace {

// The layouts over a letterhead table whose default is "Principal", wired as the base wires them.
class Bulletins : public ::testing::Test {
protected:
  void SetUp() override
  {
    TypeEnteteCP e;
    entetes.InitialiserEnregistrementType(e);
    e.Libelle = "Principal";
    principal = entetes.CreerArticle(e);
    e.Libelle = "Second";
    second = entetes.CreerArticle(e);
    entetes.FixerEnteteParDefaut(principal);
    bulletins.DeclarerReferencements();
  }
  uint32_t Creer(const QString& ANom,
                 TypeOrigineCreationBulletin AOrigine = TypeOrigineCreationBulletin::OCB_Utilisateur)
  {
    TypeBulletin b;
    bulletins.InitialiserEnregistrementType(b);
    b.Nom = ANom;
    b.OrigineCreation = AOrigine;
    return bulletins.CreerArticle(b);
  }
  TXiEnteteCP entetes;
  TXiBulletin bulletins{&entetes};
  uint32_t principal = 0, second = 0;
};

TEST_F(Bulletins, NouvelleMaquette)
{
  using enum TypeAppreciationGenerale;
  using enum TypeGenreOrientation;
  TypeBulletin b;
  bulletins.InitialiserEnregistrementType(b);
  EXPECT_EQ(b.OrigineCreation, TypeOrigineCreationBulletin::OCB_Utilisateur);
  EXPECT_EQ(b.Titre, "Bulletin du <<Période>>");
  EXPECT_EQ(b.NomEntete, "VARNHOLT");
  EXPECT_EQ(b.NumeroEntete, principal);
  EXPECT_EQ(b.AfficherDestinataire, TypeAffichageDestinataire::AD_AfficherAdresse);
  EXPECT_TRUE(b.DestinataireFormatEnveloppe && b.AfficherMoyenneEleve && b.AfficherMoyenneClasse &&
              b.AfficherMoyenneGenerale && b.AfficherAbsences_Pied && b.AfficherRetards_Pied && b.OrientationPortrait &&
              b.AfficherProfPrincipal);
  EXPECT_FALSE(b.AfficherCoefficient || b.AfficherClassementEleve || b.AfficherECTS || b.AfficherNomCoSignataire);
  EXPECT_EQ(b.Appreciations[0], (TypeIntituleBulletin{"Appréciations", true}));
  EXPECT_EQ(b.Appreciations[2], (TypeIntituleBulletin{"Conseil", false}));
  EXPECT_EQ(b.NombreAppreciations, 3u);
  QStringList affichees;
  for (const TypeIntituleBulletin& a : b.AppreciationsGenerales.Elements)
    if (a.Affiche) affichees << a.IntituleBulletin;
  EXPECT_EQ(affichees, (QStringList{"Appréciation globale", "Appréciation CPE"}));
  EXPECT_EQ(b.AppreciationsGenerales[AG_Mention].IntituleBulletin, "Mentions");
  EXPECT_EQ(b.OrientationVisible.Elements, (std::array<bool, 7>{false, true, true, true, true, false, false}));
  EXPECT_EQ(b.ASSR.IntituleBulletin, "Attestation Scolaire de Sécurité Routière ");
  EXPECT_EQ(b.AFPS.IntituleBulletin, "Unité d'enseignement \"Prévention et secours civiques de niveau 1\"");
  EXPECT_FALSE(b.AFPS.Affiche);
  for (const TypeEsthetiqueBulletin& e : b.EsthetiqueBulletin.Elements)
    EXPECT_EQ(e, (TypeEsthetiqueBulletin{false, 0xFFFFFF}));
  EXPECT_EQ(b.NomSignataire, "Le Chef d'Etablissement");
}

TEST_F(Bulletins, NomsOriginesEtEntetes)
{
  const uint32_t a = Creer("Collège");
  const uint32_t b = Creer("Lycée");
  EXPECT_THROW(Creer("COLLÈGE"), EExceptionCreationImpossible);
  const uint32_t standard = Creer("Standard", TypeOrigineCreationBulletin::OCB_Pre_Standard);
  EXPECT_THROW(Creer("Autre standard", TypeOrigineCreationBulletin::OCB_Pre_Standard), EExceptionCreationImpossible);
  EXPECT_EQ(bulletins.NumeroParOrigine(TypeOrigineCreationBulletin::OCB_Pre_Standard), standard);
  EXPECT_EQ(bulletins.NumeroParOrigine(TypeOrigineCreationBulletin::OCB_Utilisateur), 0u);

  TypeBulletin r;
  bulletins.LireArticle(b, r);
  r.NumeroEntete = second;
  bulletins.ModifierArticle(b, r);
  EXPECT_EQ(bulletins.BulletinsDeLEntete(principal), (std::vector<uint32_t>{a, standard}));
  EXPECT_EQ(bulletins.BulletinsDeLEntete(second), std::vector<uint32_t>{b});
  r.NumeroEntete = 0;
  EXPECT_THROW(bulletins.ModifierArticle(b, r), EExceptionReferencementInvalide);
  EXPECT_THROW(entetes.SupprimerArticle(second), EExceptionReferencementArticleSurSuppression);

  EXPECT_TRUE(bulletins.AucunBulletinAvecECTS());
  r.NumeroEntete = second;
  r.AfficherECTS = true;
  bulletins.ModifierArticle(b, r);
  EXPECT_FALSE(bulletins.AucunBulletinAvecECTS());
  bulletins.Vider();
  EXPECT_TRUE(bulletins.AucunBulletinAvecECTS());
}

TEST_F(Bulletins, MaquetteStandard)
{
  TGestionnaireArticlesInitiauxBulletin g(&bulletins);
  // read from the server: found by name only
  g.GererArticlesFixes(true);
  EXPECT_EQ(bulletins.NombreArticles(), 0u);
  EXPECT_EQ(bulletins.NumeroBulletinStandard(), 0u);
  Creer("Trimestre");
  const uint32_t recu = Creer("Standard");
  g.GererArticlesFixes(true);
  EXPECT_EQ(bulletins.NumeroBulletinStandard(), recu);
  EXPECT_FALSE(bulletins.ArticleModifiable(recu));

  bulletins.Vider();
  EXPECT_EQ(bulletins.NumeroBulletinStandard(), 0u);
  EXPECT_TRUE(bulletins.ArticleModifiable(recu));
  g.GererArticlesFixes(false);
  const uint32_t standard = bulletins.NumeroBulletinStandard();
  ASSERT_NE(standard, 0u);
  EXPECT_EQ(bulletins.EnregistrementType(standard)->OrigineCreation, TypeOrigineCreationBulletin::OCB_Pre_Standard);
  EXPECT_EQ(bulletins.EnregistrementType(standard)->NumeroEntete, principal);
  EXPECT_EQ(bulletins.ArticlesProteges(), TypeEnsembleCardinal{standard});
  for (uint32_t n : {0u, standard + 1, 7u}) {
    EXPECT_TRUE(bulletins.ArticleModifiable(n));
    EXPECT_TRUE(bulletins.ArticleSupprimable(n));
  }
  EXPECT_FALSE(bulletins.ArticleSupprimable(standard));
  g.GererArticlesFixes(false);
  EXPECT_EQ(bulletins.NombreArticles(), 1u);
}

TEST(TableBulletin, NomStandard)
{
  struct Cas {
    const char* nom;
    bool standard;
  };
  for (const Cas& k : {Cas{"Standard", true}, Cas{"STANDARD", true}, Cas{"standard", true}, Cas{"Standard ", false},
                       Cas{" Standard", false}, Cas{"Standards", false}, Cas{"", false}}) {
    SCOPED_TRACE(k.nom);
    EXPECT_EQ(TXiBulletin::EstNomStandard(k.nom), k.standard);
  }
}

} // namespace

} // namespace kol::data_test
