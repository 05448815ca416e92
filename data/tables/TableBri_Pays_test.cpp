#include "data/tables/TableBri_Pays.h"
#include <gtest/gtest.h>

namespace kol {
namespace {

TEST(Pays, NomsCodesEtNationalites)
{
  TXiPays t;
  auto creer = [&](const char* code, const char* nom, const char* nationalite) {
    TypePays p;
    p.Code = code;
    p.Nom = nom;
    p.Nationalite = nationalite;
    return t.CreerArticle(p);
  };
  const uint32_t france = creer("100", "FRANCE", "Française");
  const uint32_t monaco = creer("100", "MONACO", "Monégasque");
  EXPECT_THROW(creer("101", "FRANCE", "Autre"), EExceptionCreationImpossible);
  EXPECT_THROW(creer("102", "BELGIQUE", "Française"), EExceptionCreationImpossible);
  creer("103", "SANS", "");
  EXPECT_THROW(creer("104", "VIDE", ""), EExceptionCreationImpossible) << "the empty nationality is unique too";
  EXPECT_EQ(t.TriCode->ListeNumerosCle(TypePays{0, "100", {}, {}}, 1), (std::vector<uint32_t>{france, monaco}));
  EXPECT_EQ(t.NumeroParNom("MONACO"), monaco);
  EXPECT_EQ(t.NumeroParNom("ITALIE"), 0u);
  EXPECT_EQ(t.NomDuPays(france), "FRANCE");
  EXPECT_EQ(t.NomDuPays(0), "");
}

} // namespace
} // namespace kol
