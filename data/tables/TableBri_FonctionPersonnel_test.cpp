#include "data/tables/TableBri_FonctionPersonnel.h"
#include <gtest/gtest.h>

namespace kol::data_test {
namespace {

using enum TypeOrigineCreationFonctionPersonnel;
using enum TypeGenreFonctionPersonnel;

uint32_t Creer(TXiFonctionPersonnel& ATable, const QString& ANom, TypeGenreFonctionPersonnel AGenre,
               TypeOrigineCreationFonctionPersonnel AOrigine = OCFP_Utilisateur)
{
  TypeFonctionPersonnel f;
  ATable.InitialiserEnregistrementType(f);
  f.Nom = ANom;
  f.GenreFonction = AGenre;
  f.OrigineCreation = AOrigine;
  return ATable.CreerArticle(f);
}

TEST(FonctionPersonnel, OriginesProtectionEtFonctionProfesseur)
{
  TXiFonctionPersonnel fonctions;
  TypeFonctionPersonnel f;
  fonctions.InitialiserEnregistrementType(f);
  EXPECT_EQ(f, (TypeFonctionPersonnel{0, OCFP_Utilisateur, {}, FP_Autre}));

  const uint32_t documentaliste = Creer(fonctions, "Documentaliste", FP_Autre);
  Creer(fonctions, "Intendant", FP_Administratif);
  EXPECT_EQ(fonctions.FonctionParOrigine(OCFP_Utilisateur), 0u);
  EXPECT_THROW(Creer(fonctions, "documentaliste", FP_Autre), EExceptionCreationImpossible);
  const uint32_t prof = Creer(fonctions, "Professeur", FP_Autre, OCFP_Professeur);
  EXPECT_THROW(Creer(fonctions, "Enseignant", FP_Autre, OCFP_Professeur), EExceptionCreationImpossible);
  EXPECT_EQ(fonctions.FonctionParOrigine(OCFP_Professeur), prof);

  // a built-in origin alone does not protect: the manager protects what it provides
  EXPECT_TRUE(fonctions.ArticleModifiable(prof));
  fonctions.ProtegerFonction(prof);
  fonctions.ProtegerFonction(99);
  EXPECT_FALSE(fonctions.ArticleModifiable(prof));
  EXPECT_FALSE(fonctions.ArticleSupprimable(prof));
  EXPECT_TRUE(fonctions.ArticleSupprimable(documentaliste));
  EXPECT_EQ(fonctions.FonctionProfesseur(), prof);

  // emptied: nothing protected, the teacher function looked up again
  fonctions.Vider();
  EXPECT_EQ(fonctions.FonctionProfesseur(), 0u);
  const uint32_t nouveau = Creer(fonctions, "Professeur", FP_Autre, OCFP_Professeur);
  EXPECT_EQ(fonctions.FonctionProfesseur(), nouveau);
  EXPECT_TRUE(fonctions.ArticleModifiable(nouveau));

  // a rolled back teacher function is not kept
  fonctions.Vider();
  fonctions.InitTransaction();
  fonctions.ProtegerFonction(Creer(fonctions, "Professeur", FP_Autre, OCFP_Professeur));
  EXPECT_NE(fonctions.FonctionProfesseur(), 0u);
  fonctions.Rollback();
  EXPECT_EQ(fonctions.FonctionProfesseur(), 0u);
  EXPECT_EQ(fonctions.NombreArticles(), 0u);
}

// Each row: a kind, whether it is management, whether it is outside supervision.
TEST(FonctionPersonnel, GenresDesFonctions)
{
  TXiFonctionPersonnel fonctions;
  struct Cas {
    TypeGenreFonctionPersonnel Genre;
    bool direction;
    bool horsSurveillance;
  };
  const Cas cas[] = {{FP_Aucune, false, false},       {FP_Direction, true, true},     {FP_VieScolaire, false, true},
                     {FP_Administratif, false, true}, {FP_Encadrement, false, false}, {FP_Autre, false, true}};
  for (const Cas& c : cas) {
    const QString nom = LibelleGenreFonctionPersonnel(c.Genre);
    SCOPED_TRACE(nom.toStdString());
    const uint32_t n = Creer(fonctions, nom, c.Genre);
    EXPECT_EQ(fonctions.GenreDeFonction(n), c.Genre);
    EXPECT_EQ(fonctions.EstFonctionDeDirection(n), c.direction);
    EXPECT_EQ(fonctions.EstFonctionHorsSurveillance(n), c.horsSurveillance);
    EXPECT_EQ(fonctions.FonctionsDuGenre(c.Genre), std::vector<uint32_t>{n});
  }
  EXPECT_EQ(fonctions.GenreDeFonction(99), FP_Aucune);
  EXPECT_FALSE(fonctions.EstFonctionHorsSurveillance(99));
  EXPECT_EQ(fonctions.NomDeFonction(99), QString());
  EXPECT_EQ(LibelleGenreFonctionPersonnel(FP_Encadrement), "Surveillance");
}

} // namespace
} // namespace kol::data_test
