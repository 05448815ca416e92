#include "data/tables/TableBri_InspecteurPedagogique.h"
#include "core/testing/Essais.h"
#include "data/parameters/ParametresContact.h"
#include "data/tables/TableBri_Authentifiant.h"
#include "data/tables/TableBri_Civilite.h"
#include "data/tables/TableBri_Coordonnees.h"
#include <gtest/gtest.h>
#include <functional>

namespace kol::data_test {
namespace {

// The inspectors with the tables they refer to; two login holders to give them.
class InspecteurPedagogique : public ::testing::Test {
protected:
  void SetUp() override
  {
    inspecteurs.DeclarerReferencements();
    int32_t k = 0;
    for (uint32_t* n : {&login1, &login2}) {
      TypeAuthentifiant a;
      authentifiants.InitialiserAuthentifiant(TypeGenreConnexion::GConnex_Academie, TypeGenreAuthentifiant::GAut_Brivel,
                                              a);
      a.Login = EcrireLoginCrypte(QStringLiteral("ipr") + QString::number(++k));
      *n = authentifiants.CreerArticle(a);
    }
  }
  uint32_t Creer(const QString& ANom, const QString& APrenom, uint32_t ACoordonnees = 0)
  {
    TypeInspecteurPedagogique i;
    inspecteurs.InitialiserEnregistrementType(i);
    i.Nom = ANom;
    i.Prenom = APrenom;
    i.NumeroAuthentifiant = login1;
    i.NumeroAuthentifiantENT = login2;
    i.NumeroCoordonnees = ACoordonnees;
    return inspecteurs.CreerArticle(i);
  }
  uint32_t Coordonnees(const QString& AEmail, uint32_t AVille = 0)
  {
    TypeCoordonnees c;
    coordonnees.InitialiserEnregistrementType(c);
    c.Email = AEmail;
    c.NumeroVille = AVille;
    return coordonnees.CreerArticle(c);
  }
  std::vector<bool> Extraits()
  {
    std::vector<bool> r;
    for (uint32_t n : inspecteurs.ListeNumeros()) r.push_back(inspecteurs.EnregistrementType(n)->EstExtrait);
    return r;
  }
  TParametresContact contact;
  TXiAuthentifiant authentifiants;
  TXiCivilite civilites;
  TXiCoordonnees coordonnees{&contact, nullptr, nullptr, nullptr};
  TXiInspecteurPedagogique inspecteurs{&authentifiants, &civilites, &coordonnees};
  uint32_t login1 = 0, login2 = 0;
};

// Each row: a change to a valid inspector, and whether its creation is accepted.
TEST_F(InspecteurPedagogique, CreationEtReferences)
{
  const uint32_t durand = Creer("Durand", "Anne");
  EXPECT_EQ(inspecteurs.NombreInspecteursExtraits(), 1);
  EXPECT_EQ(inspecteurs.NumeroParNomPrenom("Durand", "Anne"), durand);
  EXPECT_THROW(Creer("Durand", "Anne"), EExceptionCreationImpossible);
  struct Cas {
    const char* nom;
    std::function<void(TypeInspecteurPedagogique&)> changer;
    bool accepte;
  };
  const std::vector<Cas> cas = {
      {"valide", [](auto&) {}, true},
      {"sans login", [](auto& i) { i.NumeroAuthentifiant = 0; }, false},
      {"sans login ENT", [](auto& i) { i.NumeroAuthentifiantENT = 0; }, false},
      {"sans login CAS", [](auto& i) { i.NumeroAuthentifiantCAS = 0; }, true},
      {"login CAS absent", [](auto& i) { i.NumeroAuthentifiantCAS = 9; }, false},
      {"civilite absente", [](auto& i) { i.NumeroCivilite = 9; }, false},
      {"coordonnees absentes", [](auto& i) { i.NumeroCoordonnees = 9; }, false},
  };
  int32_t k = 0;
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    TypeInspecteurPedagogique i;
    inspecteurs.InitialiserEnregistrementType(i);
    i.Nom = QString::number(++k);
    i.NumeroAuthentifiant = login1;
    i.NumeroAuthentifiantENT = login2;
    c.changer(i);
    EXPECT_EQ(essai::ClasseEtMessage([&] { inspecteurs.CreerArticle(i); }).empty(), c.accepte);
  }
  EXPECT_EQ(inspecteurs.InspecteursDeLAuthentifiantENT(login2).size(), 3u);
  EXPECT_EQ(inspecteurs.InspecteursDeLAuthentifiant(login2).size(), 0u);
}

TEST_F(InspecteurPedagogique, RechercheParIdentite)
{
  const uint32_t helene = Creer("Lefèvre", "Hélène");
  Creer("Martin", "Paul");
  EXPECT_EQ(inspecteurs.InspecteurParIdentite("Lefèvre", "Hélène", false), helene);
  EXPECT_EQ(inspecteurs.InspecteurParIdentite("Lefevre", "Helene", false), 0u);
  EXPECT_EQ(inspecteurs.InspecteurParIdentite("LEFEVRE", "helene", true), helene);
  EXPECT_EQ(inspecteurs.InspecteurParIdentite("Lefevre", "Paul", true), 0u);
  // one article is looked at: the first at or after the pair has another name
  EXPECT_EQ(inspecteurs.InspecteurParIdentite("Lefevre", "H", true), 0u);
}

TEST_F(InspecteurPedagogique, Coordonnees)
{
  const uint32_t avecEmail = Creer("A", "a", Coordonnees(" a@b.fr ", 0));
  const uint32_t blanc = Creer("B", "b", Coordonnees("  "));
  const uint32_t sans = Creer("C", "c");
  EXPECT_THROW(inspecteurs.VilleDeLInspecteur(9), EExceptionArticleInexistant);
  EXPECT_EQ(inspecteurs.VilleDeLInspecteur(sans), 0u);
  EXPECT_TRUE(inspecteurs.CourrierAutoriseDeLInspecteur(sans));
  EXPECT_TRUE(inspecteurs.AEmailInspecteur(avecEmail));
  EXPECT_FALSE(inspecteurs.AEmailInspecteur(blanc));
  EXPECT_FALSE(inspecteurs.AuMoinsUnAvecEmail({}));
  EXPECT_FALSE(inspecteurs.AuMoinsUnAvecEmail({9, 0, blanc, sans}));
  EXPECT_TRUE(inspecteurs.AuMoinsUnAvecEmail({9, avecEmail}));
  EXPECT_EQ(inspecteurs.InspecteursDeLaVille(0), (std::vector<uint32_t>{avecEmail, blanc, sans}));
  EXPECT_EQ(inspecteurs.NombreInspecteursDeLaVille(4), 0);
}

TEST_F(InspecteurPedagogique, Extraction)
{
  const uint32_t a = Creer("A", "a");
  const uint32_t b = Creer("B", "b");
  const uint32_t c = Creer("C", "c");
  inspecteurs.ModifierExtraction({}, false);
  EXPECT_EQ(Extraits(), (std::vector<bool>{true, true, true}));
  inspecteurs.ModifierExtraction({b, 9}, false);
  EXPECT_EQ(Extraits(), (std::vector<bool>{true, false, true}));
  EXPECT_EQ(inspecteurs.InspecteursExtraits(), (std::vector<uint32_t>{a, c}));
  inspecteurs.ModifierExtraction({b}, true);
  EXPECT_EQ(Extraits(), (std::vector<bool>{false, true, false}));
  inspecteurs.ModifierExtraction({}, true);
  EXPECT_EQ(inspecteurs.NombreInspecteursExtraits(), 0);
  inspecteurs.MarquerTousExtraits();
  EXPECT_EQ(inspecteurs.NombreInspecteursExtraits(), 3);
}

} // namespace
} // namespace kol::data_test
