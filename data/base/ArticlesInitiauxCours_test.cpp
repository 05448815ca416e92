// The predefined articles of the course settings tables, made on a new base only, and what they are kept from.
#include "data/base/BaseXiBri.h"
#include "data/base/BaseXiKol.h"
#include "data/parameters/ParametresAnnee.h"
#include "data/tables/TableBri_Alternance.h"
#include "data/tables/TableBri_Cours.h"
#include "data/tables/TableBri_LibelleCours.h"
#include "data/tables/TableBri_Modalite.h"
#include "data/tables/TableBri_Ponderation.h"
#include "data/tables/TableBri_Site.h"
#include <gtest/gtest.h>

namespace kol::data_test {

using enum TypeOrigineCreationAlternance;

// Each row: whether the base was downloaded (then nothing is made, and nothing found is remembered).
TEST(ArticlesInitiauxCours, CreesSurUneBaseNeuveSeulement)
{
  for (const bool telechargee : {false, true}) {
    SCOPED_TRACE(telechargee);
    const auto base = TBaseXi::Creer<TBaseXiKol>(0);
    base->ParametresAnnee->ModifierNombreSemaines(35);
    base->GererArticlesInitiaux(nullptr, telechargee);
    TXiAlternance& alternances = *base->XiAlternance;
    EXPECT_EQ(alternances.NombreArticles(), telechargee ? 0u : 5u);
    EXPECT_EQ(base->XiLibelleCours->NombreArticles(), telechargee ? 0u : 3u);
    EXPECT_EQ(base->XiModalite->NombreArticles(), telechargee ? 0u : 2u);
    EXPECT_EQ(base->XiPonderation->NombreArticles(), telechargee ? 0u : 2u);
    EXPECT_EQ(base->XiSite->NombreArticles(), telechargee ? 0u : 1u);
    EXPECT_EQ(base->XiSite->SitePrincipal() != 0, !telechargee);
    if (telechargee) {
      EXPECT_EQ(alternances.NumeroParOrigine(OCA_Vide), 0u);
      continue;
    }
    struct Attendue {
      TypeOrigineCreationAlternance Origine;
      const char* Code;
      uint32_t Numerateur;
      TypeChoixFrequencePlace Frequence;
      int32_t Semaines;
    };
    using enum TypeFrequencePlace;
    const Attendue attendues[] = {{OCA_Vide, "", 0, {H}, 0},
                                  {OCA_Pre_H, "H", 35, {H}, 52},
                                  {OCA_Pre_Q, "Q", 18, {QZ1, QZ2}, 52},
                                  {OCA_Pre_Q1, "Q1", 18, {QZ1}, 52},
                                  {OCA_Pre_Q2, "Q2", 18, {QZ2}, 52}};
    for (const Attendue& a : attendues) {
      const uint32_t n = alternances.NumeroParOrigine(a.Origine);
      TypeAlternance r;
      ASSERT_TRUE(alternances.LireArticle(n, r));
      EXPECT_EQ(r.OrigineCreation, a.Origine);
      EXPECT_EQ(r.Code, QString::fromLatin1(a.Code));
      EXPECT_EQ(r.Numerateur, a.Numerateur);
      EXPECT_EQ(r.ChoixFrequence, a.Frequence);
      EXPECT_EQ(r.DomaineAlternance.NombreSemaines(), a.Semaines);
      EXPECT_FALSE(alternances.ArticleSupprimable(n));
    }
    TXiLibelleCours& libelles = *base->XiLibelleCours;
    const uint32_t tp = libelles.ArticleDOrigine(TypeOrigineCreationLibelleCours::OCLC_Pre_TP);
    EXPECT_EQ(libelles.LibelleCoursParLibelle("Travaux pratiques"), tp);
    EXPECT_FALSE(libelles.ArticleModifiable(tp));
    TXiModalite& modalites = *base->XiModalite;
    TypeModalite m;
    EXPECT_EQ(modalites.ModaliteDeCode("CG", m), modalites.ModaliteCG());
    EXPECT_EQ(modalites.ModaliteDeCode("", m), modalites.ModaliteVide());
    TXiPonderation& ponderations = *base->XiPonderation;
    EXPECT_EQ(ponderations.PonderationDeValeur(60, 60), ponderations.PonderationNeutre());
    EXPECT_TRUE(ponderations.EstPredefinie(ponderations.PonderationDeValeur(50, 60)));
    TypeSite s;
    ASSERT_TRUE(base->XiSite->LireArticle(base->XiSite->SitePrincipal(), s));
    EXPECT_EQ(s.Nom, "Principal");
    EXPECT_EQ(s.Couleur, 12632256);

    // a second pass finds them all and makes none
    base->GererArticlesInitiaux(nullptr, false);
    EXPECT_EQ(alternances.NombreArticles(), 5u);
    EXPECT_EQ(libelles.NombreArticles(), 3u);
    EXPECT_EQ(ponderations.NombreArticles(), 2u);
  }
}

// A user's label of a predefined text takes that origin instead of a second article.
TEST(ArticlesInitiauxCours, LibelleUtilisateurPrendLOrigine)
{
  const auto base = TBaseXi::Creer<TBaseXiKol>(0);
  TXiLibelleCours& libelles = *base->XiLibelleCours;
  TypeLibelleCours l;
  l.Libelle = "Travaux pratiques";
  const uint32_t n = libelles.CreerArticle(l);
  EXPECT_TRUE(libelles.ArticleModifiable(n));
  base->GererArticlesInitiaux(nullptr, false);
  EXPECT_EQ(libelles.NombreArticles(), 3u);
  EXPECT_EQ(libelles.ArticleDOrigine(TypeOrigineCreationLibelleCours::OCLC_Pre_TP), n);
  EXPECT_FALSE(libelles.ArticleModifiable(n));
}

// The main site may be renamed, never deleted; another site may be deleted once no course refers to it.
TEST(ArticlesInitiauxCours, SitePrincipal)
{
  const auto base = TBaseXi::Creer<TBaseXiKol>(0);
  base->GererArticlesInitiaux(nullptr, false);
  TXiSite& sites = *base->XiSite;
  const uint32_t principal = sites.SitePrincipal();
  EXPECT_TRUE(sites.ArticleModifiable(principal));
  EXPECT_FALSE(sites.ArticleSupprimable(principal));
  TypeSite s;
  sites.LireArticle(principal, s);
  s.Nom = "Centre";
  sites.ModifierArticle(principal, s);

  TypeSite annexe;
  annexe.Nom = "Annexe";
  const uint32_t a = sites.CreerArticle(annexe);
  EXPECT_TRUE(sites.ArticleSupprimable(a));
  TypeCours c;
  base->XiCours->InitialiserEnregistrementType(c);
  c.NumeroSite = a;
  const uint32_t cours = base->XiCours->CreerArticle(c);
  EXPECT_THROW(sites.SupprimerArticle(a), EExceptionReferencementArticleSurSuppression);
  base->XiCours->SupprimerArticle(cours);
  sites.SupprimerArticle(a);
  EXPECT_EQ(sites.NombreArticles(), 1u);
}

} // namespace kol::data_test
