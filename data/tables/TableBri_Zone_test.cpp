#include "data/tables/TableBri_Zone.h"
#include <gtest/gtest.h>

namespace kol {
namespace {

using enum TypeOrigineCreationZone;

TEST(Zone, ZonesIntegreesProtegees)
{
  TXiZone t;
  auto creer = [&](const char* libelle, TypeOrigineCreationZone origine, uint32_t ordre = 0) {
    TypeZone z;
    t.InitialiserEnregistrementType(z);
    EXPECT_EQ(z.OrigineCreation, OCZ_Utilisateur);
    z.Libelle = libelle;
    z.OrigineCreation = origine;
    z.Ordre = ordre;
    return t.CreerArticle(z);
  };
  const uint32_t etranger = creer("Étranger", OCZ_Pre_Etranger, 2);
  const uint32_t secteur = creer("PU Secteur", OCZ_Pre_PUSecteur, 1);
  const uint32_t a = creer("Zone A", OCZ_Utilisateur, 1);
  const uint32_t b = creer("Zone B", OCZ_Utilisateur, 1);
  EXPECT_THROW(creer("Autre étranger", OCZ_Pre_Etranger), EExceptionCreationImpossible);
  EXPECT_THROW(creer("Zone A", OCZ_Utilisateur), EExceptionCreationImpossible);

  EXPECT_EQ(t.ArticleDOrigine(OCZ_Pre_Etranger), etranger);
  EXPECT_EQ(t.ArticleDOrigine(OCZ_Pre_PRAcademie), 0u);
  EXPECT_EQ(t.TriOrigine->ListeNumeros(), (std::vector<uint32_t>{etranger, secteur}));
  EXPECT_EQ(t.TriOrdre->ListeNumeros(), (std::vector<uint32_t>{secteur, a, b, etranger}));

  const struct {
    const char* nom;
    uint32_t numero;
    bool protegee;
  } cas[] = {{"built-in", etranger, true},
             {"built-in 6", secteur, true},
             {"user", a, false},
             {"zero", 0, true},
             {"beyond", 99, true}};
  for (const auto& c : cas) {
    SCOPED_TRACE(c.nom);
    EXPECT_EQ(t.ArticleSupprimable(c.numero), !c.protegee);
    EXPECT_EQ(t.ArticleModifiable(c.numero), !c.protegee);
  }
  t.SupprimerArticle(a);
  EXPECT_FALSE(t.ArticleSupprimable(a)) << "no longer live";
}

} // namespace
} // namespace kol
