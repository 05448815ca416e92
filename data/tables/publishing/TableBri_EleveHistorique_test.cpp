#include "data/tables/publishing/TableBri_EleveHistorique.h"
#include "data/testing/CycleParametres.h"
#include <gtest/gtest.h>

namespace kol::data_test {
namespace {

// A pupil of the history is one name, first name and birth date.
TEST(TableEleveHistorique, Identite)
{
  TXiEleveHistorique eleves;
  auto creer = [&](const QString& ANom, const QString& APrenom, TDateTime ANaissance) {
    TypeEleveHistorique e;
    e.Nom = ANom;
    e.Prenom = APrenom;
    e.DateDeNaissance = ANaissance;
    return eleves.CreerArticle(e);
  };
  const uint32_t a = creer("Martin", "Léa", Date(2001, 3, 14));
  EXPECT_THROW(creer("Martin", "Léa", Date(2001, 3, 14)), EExceptionCreationImpossible);
  const uint32_t b = creer("Martin", "Léa", Date(2002, 3, 14));
  EXPECT_EQ(eleves.NumeroParIdentite("Martin", "Léa", Date(2001, 3, 14)), a);
  EXPECT_EQ(eleves.NumeroParIdentite("Martin", "Léa", Date(2002, 3, 14)), b);
  EXPECT_EQ(eleves.NumeroParIdentite("Martin", "Lea", Date(2001, 3, 14)), 0u);
  EXPECT_EQ(eleves.NumeroParIdentite("Martin", "Léa", Date(2003, 3, 14)), 0u);
}

} // namespace
} // namespace kol::data_test
