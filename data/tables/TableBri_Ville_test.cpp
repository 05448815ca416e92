#include "data/tables/TableBri_Ville.h"
#include "data/tables/TableBri_Departement.h"
#include <gtest/gtest.h>

namespace kol {
namespace {

class Ville : public ::testing::Test {
protected:
  void SetUp() override { villes.DeclarerReferencements(); }
  uint32_t Departement(const QString& ACode)
  {
    TypeDepartement d;
    d.Code = ACode;
    d.Libelle = "D" + ACode;
    return departements.CreerArticle(d);
  }
  uint32_t Creer(const QString& ALibelle, uint32_t ADepartement)
  {
    TypeVille v;
    v.Libelle = ALibelle;
    v.NumeroDepartement = ADepartement;
    return villes.CreerArticle(v);
  }
  TXiDepartement departements;
  TXiVille villes{&departements};
};

TEST_F(Ville, HomonymesEtDepartements)
{
  const uint32_t rhone = Departement("069"), sarthe = Departement("072");
  const uint32_t sansCode = Departement("");
  const uint32_t lyon = Creer("LYON", rhone);
  const uint32_t parigne72 = Creer("PARIGNE", sarthe);
  const uint32_t parigneRhone = Creer("PARIGNE", rhone);
  EXPECT_THROW(Creer("PARIGNE", sarthe), EExceptionCreationImpossible);
  EXPECT_THROW(Creer("X", 99), EExceptionReferencementInvalide);
  const uint32_t seule = Creer("MONTSEC", 0);
  const uint32_t orpheline = Creer("NULLEPART", sansCode);

  EXPECT_EQ(villes.NumeroParLibelleEtDepartement("PARIGNE", sarthe), parigne72);
  EXPECT_EQ(villes.NumeroParLibelleEtDepartement("PARIGNE", 0), 0u);
  EXPECT_EQ(villes.VillesDuDepartement(rhone), (std::vector<uint32_t>{lyon, parigneRhone}));
  EXPECT_TRUE(villes.VillesDuDepartement(99).empty());

  EXPECT_EQ(villes.LibelleAvecCodeDepartement(lyon), "LYON (069)");
  EXPECT_EQ(villes.LibelleAvecCodeDepartement(seule), "MONTSEC");
  EXPECT_EQ(villes.LibelleAvecCodeDepartement(orpheline), "NULLEPART");
  EXPECT_EQ(villes.LibelleAvecCodeDepartement(0), "");
  EXPECT_EQ(villes.CodeDepartementEtLibelle(lyon), "069 LYON");
  EXPECT_EQ(villes.CodeDepartementEtLibelle(seule), "MONTSEC");
  EXPECT_EQ(villes.CodeDepartementEtLibelle(77), "");
  EXPECT_EQ(villes.LibelleDeLaVille(parigne72), "PARIGNE");

  EXPECT_THROW(departements.SupprimerArticle(rhone), EExceptionReferencementArticleSurSuppression);
}

// Each row: a name asked, with or without the department condition, and the town found (by its name here).
TEST_F(Ville, SeuleVilleDUnNom)
{
  const uint32_t rhone = Departement("069"), sarthe = Departement("072");
  Creer("Évry", rhone);
  Creer("Orléans", 0);
  Creer("PARIGNE", sarthe);
  Creer("PARIGNE", rhone);
  Creer("Sées", 0);
  Creer("Seez", rhone);
  const struct {
    const char16_t* nom;
    bool sansDepartement;
    const char16_t* trouvee; // empty: 0
  } cas[] = {
      {u"Évry", false, u"Évry"},
      {u"EVRY", false, u"Évry"},
      {u"évry", true, u""},
      {u"orleans", false, u"Orléans"},
      {u"ORLÉANS", true, u"Orléans"},
      {u"PARIGNE", false, u""},
      {u"Parigné", false, u""},
      {u"PARIGNE", true, u""},
      {u"Paris", false, u""},
      {u"Zèbre", false, u""},
      {u"", false, u""},
      {u"Sées", false, u"Sées"},
      {u"Seez", false, u"Seez"},
  };
  for (const auto& c : cas) {
    const QString nom = QString::fromUtf16(c.nom);
    SCOPED_TRACE(nom.toStdString());
    const uint32_t n = villes.NumeroVilleParLibelle(nom, c.sansDepartement);
    EXPECT_EQ(villes.LibelleDeLaVille(n), QString::fromUtf16(c.trouvee));
  }
}

} // namespace
} // namespace kol
