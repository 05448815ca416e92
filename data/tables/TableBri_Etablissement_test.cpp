#include "data/tables/TableBri_Etablissement.h"
#include "data/testing/EtablissementsEssai.h"
#include <gtest/gtest.h>

namespace kol {
namespace {

class Etablissement : public ::testing::Test, protected essai::TTablesEtablissementsEssai {
protected:
  void SetUp() override { DeclarerReferencements(); }
  uint32_t Creer(const QString& ANom, const QString& ARNE, uint32_t AGenre = 0)
  {
    TypeEtablissement e;
    e.Nom = ANom;
    e.NumeroRNE = ARNE;
    e.NumeroGenreEtablissement = AGenre;
    return etablissements.CreerArticle(e);
  }
  uint32_t Entete(const QString& ALibelle, TypeOrigineCreationEntete AOrigine)
  {
    TypeEnteteCP e;
    entetes.InitialiserEnregistrementType(e);
    e.Libelle = ALibelle;
    e.OrigineCreation = AOrigine;
    return entetes.CreerArticle(e);
  }
  uint32_t Base(uint32_t AEtablissement, TypeRangEtablissement ARang)
  {
    TypeEtablissementBase b;
    base.InitialiserEnregistrementType(b);
    b.NumeroEtablissement = AEtablissement;
    b.Rang = ARang;
    return base.CreerArticle(b);
  }
};

TEST_F(Etablissement, RNEEtNoms)
{
  const uint32_t a = Creer("Collège Jean Moulin", "0691234A");
  EXPECT_THROW(Creer("Autre", "0691234A"), EExceptionCreationImpossible);
  const uint32_t b = Creer("Collège Jean Moulin", "");
  const uint32_t c = Creer("Lycée", "");
  EXPECT_EQ(etablissements.NumeroParRNE("0691234A"), a);
  EXPECT_EQ(etablissements.NumeroParRNE(""), 0u) << "even with establishments without RNE";
  EXPECT_EQ(etablissements.NumeroParRNE("0000000X"), 0u);
  EXPECT_EQ(etablissements.EtablissementsParNom("Collège Jean Moulin"), (std::vector<uint32_t>{a, b}));
  EXPECT_EQ(etablissements.EtablissementsDuGenre(0), (std::vector<uint32_t>{a, b, c}));
  // an RNE given later is checked like a new one
  TypeEtablissement e;
  etablissements.LireArticle(c, e);
  e.NumeroRNE = "0691234A";
  EXPECT_THROW(etablissements.ModifierArticle(c, e), EExceptionModificationImpossible);
  EXPECT_THROW(Creer("Sans zone", "", 42), EExceptionReferencementInvalide);
}

TEST_F(Etablissement, GenresIntegres)
{
  using enum TypeOrigineCreationGenreEtablissement;
  auto creer = [&](const char* libelle, TypeOrigineCreationGenreEtablissement origine) {
    TypeGenreEtablissement g;
    genres.InitialiserEnregistrementType(g);
    g.Libelle = libelle;
    g.OrigineCreation = origine;
    return genres.CreerArticle(g);
  };
  const uint32_t vide = creer("", OCGE_Vide), college = creer("COLLEGE", OCGE_Pre_College);
  const uint32_t lycee = creer("LYCEE", OCGE_Pre_Lycee), ecole = creer("ECOLE", OCGE_Utilisateur);
  EXPECT_THROW(creer("AUTRE COLLEGE", OCGE_Pre_College), EExceptionCreationImpossible);
  for (uint32_t n : {vide, college, lycee}) {
    EXPECT_TRUE(genres.EstGenrePredefini(n));
    EXPECT_FALSE(genres.ArticleModifiable(n));
    EXPECT_FALSE(genres.ArticleSupprimable(n));
  }
  for (uint32_t n : {ecole, 0u, 99u}) {
    EXPECT_FALSE(genres.EstGenrePredefini(n));
    EXPECT_TRUE(genres.ArticleModifiable(n));
    EXPECT_TRUE(genres.ArticleSupprimable(n));
  }
  genres.FixerGenreVide(vide);
  EXPECT_EQ(genres.GenreVide(), vide);
  genres.Vider();
  EXPECT_EQ(genres.GenreVide(), 0u);
}

TEST_F(Etablissement, EtablissementsDeLaBase)
{
  const uint32_t principale = Entete("Principal", TypeOrigineCreationEntete::OCE_Pre_Principal);
  entetes.FixerEnteteParDefaut(principale);
  const uint32_t autre = Entete("Autre", TypeOrigineCreationEntete::OCE_Utilisateur);
  const uint32_t e1 = Creer("A", ""), e2 = Creer("B", ""), e3 = Creer("C", "");

  EXPECT_EQ(base.NumeroEtablissementPrincipal(), 0u);
  EXPECT_FALSE(base.EstMultiEtablissement());
  const uint32_t p = Base(e1, TypeRangEtablissement::Et_Principal);
  EXPECT_FALSE(base.EstMultiEtablissement());
  EXPECT_THROW(Base(e2, TypeRangEtablissement::Et_Principal), EExceptionCreationImpossible);
  const uint32_t s1 = Base(e2, TypeRangEtablissement::Et_Secondaire);
  const uint32_t s2 = Base(e3, TypeRangEtablissement::Et_Secondaire);
  EXPECT_TRUE(base.EstMultiEtablissement());
  EXPECT_EQ(base.NumeroEtablissementPrincipal(), p);
  EXPECT_EQ(base.NumeroParRang(TypeRangEtablissement::Et_Secondaire), 0u);

  const TypeEtablissementBase* r = base.EnregistrementType(s1);
  EXPECT_FALSE(r->Sensible);
  EXPECT_EQ(r->OrigineConstruction, TypeOrigineConstruction::OC_NouvelleBase);
  EXPECT_EQ(r->NumeroEnteteParDefaut, principale);
  EXPECT_EQ(base.EtablissementsBaseDeLEntete(principale), (std::vector<uint32_t>{p, s1, s2}));

  EXPECT_FALSE(base.ArticleSupprimable(p));
  base.SupprimerArticle(s2);

  // both references refuse 0
  TypeEtablissementBase b;
  base.InitialiserEnregistrementType(b);
  b.Rang = TypeRangEtablissement::Et_Secondaire;
  EXPECT_THROW(base.CreerArticle(b), EExceptionReferencementInvalide);
  b.NumeroEtablissement = e3;
  b.NumeroEnteteParDefaut = 0;
  EXPECT_THROW(base.CreerArticle(b), EExceptionReferencementInvalide);
  b.NumeroEnteteParDefaut = autre;
  base.CreerArticle(b);
  EXPECT_THROW(entetes.SupprimerArticle(autre), EExceptionReferencementArticleSurSuppression);
}

TEST_F(Etablissement, Entetes)
{
  TypeEnteteCP e;
  entetes.InitialiserEnregistrementType(e);
  EXPECT_EQ(e.OrigineCreation, TypeOrigineCreationEntete::OCE_Utilisateur);
  EXPECT_TRUE(e.AfficherLeLogo && e.AfficherLeTexte && e.Proportions && e.AffichageADroite && e.AffichageCadre);
  EXPECT_EQ(e.AlignementTexte, TypeAlignementTexte::at_Gauche);
  EXPECT_EQ(e.AutorisationTexte, (TypeLogoAutorisationTexte{true, true, true, true, true}));
  EXPECT_EQ(e.Height, (TypeLogoTaille{9, 9, 8, 8, 8}));
  EXPECT_EQ(e.Style, (TypeLogoStyle{2, 2, 0, 1, 0}));
  EXPECT_EQ(e.TailleR, 84u);
  EXPECT_EQ(e.TailleB, 84u);

  const uint32_t principale = Entete("Principal", TypeOrigineCreationEntete::OCE_Pre_Principal);
  EXPECT_THROW(Entete("Second principal", TypeOrigineCreationEntete::OCE_Pre_Principal), EExceptionCreationImpossible);
  EXPECT_THROW(Entete("Principal", TypeOrigineCreationEntete::OCE_Utilisateur), EExceptionCreationImpossible);
  const uint32_t autre = Entete("Autre", TypeOrigineCreationEntete::OCE_Utilisateur);
  EXPECT_EQ(entetes.EnteteParDefaut(), 0u);
  entetes.FixerEnteteParDefaut(principale);
  EXPECT_EQ(entetes.NumeroParLibelle("Autre"), autre);
  EXPECT_EQ(entetes.NumeroParLibelle("Nulle"), 0u);
  EXPECT_FALSE(entetes.ArticleSupprimable(principale));
  EXPECT_TRUE(entetes.ArticleModifiable(principale)) << "its texts and logo are the user's to set";
  EXPECT_TRUE(entetes.ArticleSupprimable(autre));
  entetes.SupprimerArticle(autre);
  entetes.Vider();
  EXPECT_EQ(entetes.EnteteParDefaut(), 0u);
}

} // namespace
} // namespace kol
