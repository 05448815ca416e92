#include "data/values/Type_EnsembleDateTime.h"
#include <cmath>
#include <gtest/gtest.h>

namespace kol {
namespace {

TEST(TypeEnsembleDateTime, OrdreSansRepetitionEtPositions)
{
  TypeEnsembleDateTime e;
  EXPECT_EQ(e.Nombre(), 0);
  EXPECT_TRUE(e.Ajouter(TDateTime(40000.5)));
  EXPECT_TRUE(e.Ajouter(TDateTime(39000)));
  EXPECT_FALSE(e.Ajouter(TDateTime(40000.5)));
  EXPECT_TRUE(e.Ajouter(TDateTime(41000)));
  ASSERT_EQ(e.Nombre(), 3);
  EXPECT_EQ(e.Date(0), TDateTime(39000));
  EXPECT_EQ(e.Date(2), TDateTime(41000));
  EXPECT_EQ(e.Date(3), TDateTime());
  EXPECT_EQ(e.Date(-1), TDateTime());
  EXPECT_FALSE(e.Ajouter(TDateTime(std::nan(""))));

  TypeEnsembleDateTime copie = e;
  EXPECT_TRUE(copie.Retirer(TDateTime(40000.5)));
  EXPECT_FALSE(copie.Retirer(TDateTime(40000.5)));
  EXPECT_EQ(copie.Nombre(), 2);
  EXPECT_EQ(e.Nombre(), 3);
  EXPECT_TRUE(e.Contient(TDateTime(40000.5)));
  EXPECT_FALSE(copie.Contient(TDateTime(40000.5)));
  e.Vider();
  EXPECT_EQ(e.Nombre(), 0);
}

} // namespace
} // namespace kol
