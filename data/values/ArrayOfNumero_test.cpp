#include "data/values/ArrayOfNumero.h"
#include <gtest/gtest.h>

using namespace kol;

namespace {

TEST(ArrayOfNumero, OptionsDeCreation)
{
  struct Cas {
    bool doublons;
    bool trie;
    bool toujoursTrie;
    bool doublonsAutorises;
    std::vector<uint32_t> apres;
  };
  const Cas cas[] = {
      {true, true, true, true, {2, 4, 4}},
      {false, true, true, false, {2, 4}},
      {true, false, false, true, {4, 2, 4}},
      {false, false, false, true, {4, 2, 4}},
  };
  for (const Cas& c : cas) {
    auto t = TArrayOfNumero::CreateAvecOptions(c.doublons, c.trie);
    t->AjouterTableau({4, 2, 4});
    const std::string nom = std::to_string(c.doublons) + "/" + std::to_string(c.trie);
    EXPECT_EQ(t->ToujoursTrie(), c.toujoursTrie) << nom;
    EXPECT_EQ(t->DoublonsAutorises(), c.doublonsAutorises) << nom;
    EXPECT_EQ(t->VersTableauDynamique(), c.apres) << nom;
  }
}

TEST(ArrayOfNumero, RelueSousSaPropreClasse)
{
  auto t = TArrayOfNumero::CreateAvecOptions(false, true);
  t->AjouterTableau({7, 3});
  Possede<TCustomArray> c(t->Cloner());
  auto* clone = dynamic_cast<TArrayOfNumero*>(c.get());
  ASSERT_NE(clone, nullptr);
  EXPECT_EQ(clone->VersTableauDynamique(), (std::vector<uint32_t>{3, 7}));
  // The cardinal type still names the plain cardinal array as its array class.
  auto avec = Supports<IAvecClasseArray>(TMethodesCardinal::DeclarerMetaInfo());
  ASSERT_TRUE(avec);
  EXPECT_EQ(static_cast<IInterface*>(avec->GetMetaInfoClasseArray()),
            TArrayOfCardinal::DeclarerMetaInfoClasse().identite());
}

} // namespace
