#include "data/tables/TableBri_Coordonnees.h"
#include "data/parameters/ParametresContact.h"
#include "data/tables/TableBri_CoordonneesMemoire.h"
#include "data/tables/TableBri_Departement.h"
#include "data/tables/TableBri_Pays.h"
#include "data/tables/TableBri_Ville.h"
#include <gtest/gtest.h>

namespace kol {
namespace {

// The places and both contact tables, wired as the base wires them.
class Coordonnees : public ::testing::Test {
protected:
  void SetUp() override
  {
    villes.DeclarerReferencements();
    coordonnees.DeclarerReferencements();
    memoire.DeclarerReferencements();
    TypeDepartement d;
    d.Code = "069";
    rhone = departements.CreerArticle(d);
    d.Code = "072";
    sarthe = departements.CreerArticle(d);
    TypeVille v;
    v.Libelle = "LYON";
    v.NumeroDepartement = rhone;
    lyon = villes.CreerArticle(v);
    v.Libelle = "MONTSEC";
    v.NumeroDepartement = 0;
    montsec = villes.CreerArticle(v);
    TypePays p;
    p.Nom = "FRANCE";
    france = pays.CreerArticle(p);
  }
  TypeCoordonnees Nouvelle(uint32_t AVille, uint32_t ADepartement, uint32_t APays = 0)
  {
    TypeCoordonnees c;
    coordonnees.InitialiserEnregistrementType(c);
    c.NumeroVille = AVille;
    c.NumeroDepartement = ADepartement;
    c.NumeroPays = APays;
    return c;
  }
  TParametresContact parametres;
  TXiDepartement departements;
  TXiVille villes{&departements};
  TXiPays pays;
  TXiCoordonnees coordonnees{&parametres, &villes, &pays, &departements};
  TXiCoordonneesMemoire memoire{&departements, &villes, &pays};
  uint32_t rhone = 0, sarthe = 0, lyon = 0, montsec = 0, france = 0;
};

TEST_F(Coordonnees, NouvelArticle)
{
  const uint32_t a = coordonnees.CreerArticle(Nouvelle(0, 0));
  parametres.ModifierIndicatifTelephoniqueParametre("+32");
  const uint32_t b = coordonnees.CreerArticle(Nouvelle(0, 0));
  const TypeCoordonnees* ra = coordonnees.EnregistrementType(a);
  ASSERT_TRUE(ra);
  EXPECT_TRUE(ra->CourrierPapierAutorise);
  EXPECT_FALSE(ra->SMSAutorise);
  EXPECT_FALSE(ra->EmailAutorise);
  EXPECT_FALSE(ra->AdressePrivee);
  EXPECT_EQ(ra->TelephonePortable.Indicatif, "+33") << "the setting at creation, not the current one";
  EXPECT_EQ(coordonnees.EnregistrementType(b)->TelephonePortable.Indicatif, "+32");

  TypeCoordonnees m;
  memoire.InitialiserEnregistrementType(m);
  EXPECT_FALSE(m.CourrierPapierAutorise);
  EXPECT_FALSE(m.SMSAutorise || m.EmailAutorise || m.AdressePrivee);
  EXPECT_EQ(m.TelephonePortable.Indicatif, "");
  // in memory, two articles may share an ident
  m.Ident = 7;
  memoire.Creer(m);
  memoire.Creer(m);
  EXPECT_EQ(memoire.NombreArticles(), 2u);
}

TEST_F(Coordonnees, DepartementEtLecteurs)
{
  const uint32_t propre = coordonnees.CreerArticle(Nouvelle(lyon, sarthe, france));
  const uint32_t parVille = coordonnees.CreerArticle(Nouvelle(lyon, 0));
  const uint32_t aucun = coordonnees.CreerArticle(Nouvelle(montsec, 0));
  const uint32_t vide = coordonnees.CreerArticle(Nouvelle(0, 0));
  EXPECT_EQ(coordonnees.DepartementDesCoordonnees(propre), sarthe);
  EXPECT_EQ(coordonnees.DepartementDesCoordonnees(parVille), rhone);
  EXPECT_EQ(coordonnees.DepartementDesCoordonnees(aucun), 0u);
  EXPECT_EQ(coordonnees.DepartementDesCoordonnees(vide), 0u);
  EXPECT_THROW(coordonnees.DepartementDesCoordonnees(0), EExceptionArticleInexistant);
  EXPECT_THROW(coordonnees.DepartementDesCoordonnees(99), EExceptionArticleInexistant);

  EXPECT_EQ(coordonnees.CoordonneesDeLaVille(lyon), (std::vector<uint32_t>{propre, parVille}));
  EXPECT_EQ(coordonnees.CoordonneesDuDepartement(sarthe), (std::vector<uint32_t>{propre}));
  EXPECT_EQ(coordonnees.CoordonneesDuPays(france), (std::vector<uint32_t>{propre}));
  EXPECT_TRUE(coordonnees.CoordonneesDuDepartement(rhone).empty());
  EXPECT_EQ(coordonnees.LibelleVilleDesCoordonnees(propre), "LYON");
  EXPECT_EQ(coordonnees.NomPaysDesCoordonnees(propre), "FRANCE");
  EXPECT_EQ(coordonnees.NomPaysDesCoordonnees(parVille), "");

  coordonnees.SupprimerArticle(vide);
  for (uint32_t n : {0u, vide, 99u}) {
    EXPECT_EQ(coordonnees.VilleDesCoordonnees(n), 0u);
    EXPECT_EQ(coordonnees.PaysDesCoordonnees(n), 0u);
    EXPECT_EQ(coordonnees.EmailDesCoordonnees(n), "");
    EXPECT_EQ(coordonnees.LibelleVilleDesCoordonnees(n), "");
  }
}

TEST_F(Coordonnees, References)
{
  EXPECT_THROW(coordonnees.CreerArticle(Nouvelle(99, 0)), EExceptionReferencementInvalide);
  EXPECT_THROW(memoire.CreerArticle(Nouvelle(0, 0, 99)), EExceptionReferencementInvalide);
  coordonnees.CreerArticle(Nouvelle(montsec, 0));
  TypeCoordonnees m = Nouvelle(0, sarthe);
  memoire.CreerArticle(m);
  m = Nouvelle(0, 0, france);
  memoire.CreerArticle(m);
  EXPECT_THROW(villes.SupprimerArticle(montsec), EExceptionReferencementArticleSurSuppression);
  EXPECT_THROW(departements.SupprimerArticle(sarthe), EExceptionReferencementArticleSurSuppression);
  EXPECT_THROW(pays.SupprimerArticle(france), EExceptionReferencementArticleSurSuppression);
  EXPECT_EQ(memoire.CoordonneesDuPays(france).size(), 1u);
}

} // namespace
} // namespace kol
