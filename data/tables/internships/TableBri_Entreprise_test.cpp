#include "data/tables/internships/TableBri_Entreprise.h"
#include <gtest/gtest.h>

namespace kol::data_test {
namespace {

using NumerosEntreprises = std::vector<uint32_t>;

class TEntreprisesEssai : public ::testing::Test {
protected:
  TEntreprisesEssai() : Table(nullptr, nullptr, nullptr, nullptr, nullptr, nullptr) {}
  uint32_t Creer(const QString& ANom, uint32_t ADomaine = 0, bool AExtraite = true)
  {
    TypeEntreprise e;
    Table.InitialiserEnregistrementType(e);
    e.RaisonSociale = ANom;
    e.NumeroDomaineProfessionnel = ADomaine;
    e.EstExtrait = AExtraite;
    return Table.CreerArticle(e);
  }
  std::vector<bool> Extraites(std::initializer_list<uint32_t> ANumeros)
  {
    std::vector<bool> r;
    for (uint32_t n : ANumeros) r.push_back(Table.EstExtraite(n));
    return r;
  }
  TXiEntreprise Table;
};

TEST_F(TEntreprisesEssai, UneNouvelleEstExtraite)
{
  TypeEntreprise e;
  Table.InitialiserEnregistrementType(e);
  EXPECT_TRUE(e.EstExtrait);
}

TEST_F(TEntreprisesEssai, RecherchesParRaisonSociale)
{
  const uint32_t acme = Creer("Acmé");
  const uint32_t bazar = Creer("Bazar", 0, false);
  const uint32_t cafe = Creer("Café");
  struct Cas {
    const char* texte;
    bool replier;
    uint32_t attendu;
  };
  for (const Cas& c : {Cas{"Acmé", false, acme}, Cas{"Acme", false, 0}, Cas{"acme", true, acme},
                       Cas{"CAFE", true, cafe}, Cas{"Caf", true, 0}, Cas{"Zèbre", true, 0}}) {
    SCOPED_TRACE(c.texte);
    EXPECT_EQ(Table.NumeroParRaisonSociale(QString::fromUtf8(c.texte), c.replier), c.attendu);
  }
  // type-ahead: the first extracted one at or after the text, whatever its name
  EXPECT_EQ(Table.PremiereExtraiteAPartirDe("B"), cafe);
  EXPECT_EQ(Table.PremiereExtraiteAPartirDe("Bazar"), cafe);
  EXPECT_EQ(Table.PremiereExtraiteAPartirDe(""), acme);
  EXPECT_EQ(Table.PremiereExtraiteAPartirDe("Zz"), 0u);
  EXPECT_EQ(Table.NombreDExtraites(), 2u);
  (void)bazar;
}

TEST_F(TEntreprisesEssai, Extraction)
{
  const uint32_t a = Creer("A");
  const uint32_t b = Creer("B", 0, false);
  const uint32_t c = Creer("C");
  struct Cas {
    const char* nom;
    std::vector<uint32_t> numeros;
    bool exclusif;
    std::vector<bool> attendues;
  };
  const Cas cas[] = {{"vide, exclusif: plus aucune", {}, true, {false, false, false}},
                     {"vide, non exclusif: rien ne change", {}, false, {true, false, true}},
                     {"exclusif: exactement celles-la", {b, c}, true, {false, true, true}},
                     {"non exclusif: retirees", {a, b}, false, {false, false, true}}};
  for (const Cas& k : cas) {
    SCOPED_TRACE(k.nom);
    Table.AffecterEstExtrait(a, true);
    Table.AffecterEstExtrait(b, false);
    Table.AffecterEstExtrait(c, true);
    Table.AffecterExtraction(k.numeros, k.exclusif);
    EXPECT_EQ(Extraites({a, b, c}), k.attendues);
  }
  Table.ExtraireToutes();
  EXPECT_EQ(Table.NombreDExtraites(), 3u);
}

TEST_F(TEntreprisesEssai, EntreprisesDesDomaines)
{
  const uint32_t z = Creer("Zinc", 1);
  const uint32_t a = Creer("Alu", 1);
  const uint32_t b = Creer("Bois", 2);
  Creer("Cuir", 3);
  EXPECT_EQ(Table.EntreprisesDuDomaineParRaisonSociale(1), (NumerosEntreprises{a, z}));
  const uint32_t domaines[] = {2, 1, 2};
  EXPECT_EQ(Table.EntreprisesDesDomaines(domaines), (NumerosEntreprises{b, z, a}));
}

} // namespace
} // namespace kol::data_test
