// Room groups (with groups inside groups) and the links between class parts, in a new school's base.
#include "data/tables/TableBri_Partition.h"
#include "data/tables/TableBri_PartieDeClasse.h"
#include "data/tables/assessment/TableBri_RelationPartiesDeClasse.h"
#include "data/tables/assessment/TableBri_RelationSalles.h"
#include "data/tables/assessment/TableBri_Salle.h"
#include "data/testing/NouvelleBaseEssai.h"
#include <gtest/gtest.h>

namespace kol::data_test {
namespace {

using TNumerosSalles = std::vector<uint32_t>;

// S1 in G1, G1 and S2 in G2, S3 and the empty group G3 in nothing.
class GroupesDeSalles : public ::testing::Test {
protected:
  uint32_t Salle(const QString& ANom, int32_t AOccurences)
  {
    TypeSalle s;
    base->XiSalle->InitialiserEnregistrementType(s);
    s.Nom = ANom;
    s.NombreDOccurences = AOccurences;
    return base->XiSalle->CreerArticle(s);
  }
  uint32_t Membre(uint32_t AGroupe, uint32_t ASalle, uint32_t APriorite)
  {
    return relations.CreerArticle({0, AGroupe, ASalle, APriorite});
  }

  std::unique_ptr<TBaseXiKol> base = NouvelleBaseEcole();
  TXiRelationSalles& relations = *base->XiRelationSalles;
  const uint32_t s1 = Salle("S1", 1), s2 = Salle("S2", 1), s3 = Salle("S3", 1);
  const uint32_t g1 = Salle("G1", 2), g2 = Salle("G2", 3), g3 = Salle("G3", 2);
  const uint32_t s1g1 = Membre(g1, s1, 3), g1g2 = Membre(g2, g1, 1), s2g2 = Membre(g2, s2, 5);
};

TEST_F(GroupesDeSalles, Chaines)
{
  struct Cas {
    const char* Nom;
    uint32_t Salle, Groupe, Racine, Superieur;
    int32_t Genre;
  };
  const Cas cas[] = {
      {"hors groupe", s3, 0, s3, 0, 1},   {"dans un sous-groupe", s1, g1, g2, g2, 13},
      {"dans un groupe", s2, g2, g2, g2, 5}, {"groupe membre", g1, g2, g2, g2, 6},
      {"groupe racine", g2, 0, g2, 0, 2},  {"inexistante", 999, 0, 999, 0, 0},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.Nom);
    EXPECT_EQ(relations.GroupeDeLaSalle(c.Salle), c.Groupe);
    EXPECT_EQ(relations.RacineDeLaSalle(c.Salle), c.Racine);
    EXPECT_EQ(relations.GroupeSuperieur(c.Salle), c.Superieur);
    EXPECT_EQ(relations.GenreDeLaSalle(c.Salle), c.Genre);
  }
  EXPECT_EQ(relations.RelationsDeLaSalle(s1), TNumerosSalles{s1g1});
}

TEST_F(GroupesDeSalles, MembresDuGroupe)
{
  using R = TXiRelationSalles;
  struct Cas {
    int32_t Options;
    TNumerosSalles Relations, Salles;
    int32_t Occurences;
  };
  const Cas cas[] = {
      {R::cMembresSimples, {s2g2}, {s2}, 1},
      {R::cMembresGroupes, {g1g2}, {g1}, 2},
      // only the sub-groups' simple members, not the direct ones
      {R::cMembresDesSousGroupes, {s1g1}, {s1}, 1},
      {R::cMembresSimples | R::cMembresGroupes | R::cMembresDesSousGroupes, {s2g2, g1g2, s1g1}, {s2, g1, s1}, 4},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.Options);
    EXPECT_EQ(relations.RelationsDuGroupe(g2, c.Options), c.Relations);
    EXPECT_EQ(relations.SallesDuGroupe(g2, c.Options), c.Salles);
    EXPECT_EQ(relations.NombreDOccurencesDuGroupe(g2, c.Options), c.Occurences);
  }
  EXPECT_EQ(relations.PrioriteMaxDuGroupe(g2), 5u);
  EXPECT_EQ(relations.PrioriteMaxDuGroupe(g3), 0u);
  EXPECT_EQ(relations.NombreDOccurencesDuGroupe(g3, R::cMembresSimples | R::cMembresGroupes), 0);
}

TEST_F(GroupesDeSalles, Refus)
{
  EXPECT_THROW(Membre(g1, s1, 9), Exception);
  const uint32_t initiale = base->XiSalle->NumeroSalleInitiale();
  ASSERT_NE(initiale, 0u);
  EXPECT_THROW(Membre(g3, initiale, 1), EExceptionReferencementInvalide);
  EXPECT_THROW(Membre(initiale, s3, 1), EExceptionReferencementInvalide);
  // a room with members holds on to them
  EXPECT_THROW(base->XiSalle->SupprimerArticle(s1), Exception);
}

TEST(RelationsPartiesDeClasse, PairesOrdonnees)
{
  const auto base = NouvelleBaseEcole();
  const uint32_t classe = CreerClasseEssai(*base, "2nde A");
  TypePartition partition;
  base->XiPartition->InitialiserEnregistrementType(partition);
  partition.NumeroClasse = classe;
  partition.Nom = QStringLiteral("Langues");
  const uint32_t numeroPartition = base->XiPartition->CreerArticle(partition);
  auto partie = [&](const QString& ANom) {
    TypePartieDeClasse p;
    base->XiPartieDeClasse->InitialiserEnregistrementType(p);
    p.NumeroClasse = classe;
    p.NumeroPartition = numeroPartition;
    p.Nom = ANom;
    return base->XiPartieDeClasse->CreerArticle(p);
  };
  const uint32_t a = partie("A"), b = partie("B"), c = partie("C");
  TXiRelationPartiesDeClasse& liens = *base->XiRelationPartiesDeClasse;
  const uint32_t ba = liens.CreerArticle({0, b, a, true, false});
  const uint32_t ac = liens.CreerArticle({0, a, c, false, true});
  EXPECT_EQ(liens.ChercherRelation(b, a), ba);
  EXPECT_EQ(liens.ChercherRelation(a, b), 0u);
  EXPECT_FALSE(liens.ExisteRelation(a, b));
  EXPECT_EQ(liens.RelationsEntre(a, b), TNumerosSalles{ba});
  EXPECT_EQ(liens.RelationsDeLaPartie(a), (TNumerosSalles{ac, ba}));
  EXPECT_EQ(liens.PartiesAssociees(a), TNumerosSalles{c});
  EXPECT_THROW(liens.CreerArticle({0, b, a, false, false}), Exception);
  const uint32_t vide = base->XiPartieDeClasse->PartieVide();
  ASSERT_NE(vide, 0u);
  EXPECT_THROW(liens.CreerArticle({0, vide, a, false, false}), EExceptionReferencementInvalide);
  EXPECT_THROW(liens.CreerArticle({0, a, vide, false, false}), EExceptionReferencementInvalide);
}

} // namespace
} // namespace kol::data_test
