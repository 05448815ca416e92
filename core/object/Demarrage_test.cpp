// The start-up that every program and test binary goes through (the test main is one of them).
#include "core/object/Demarrage.h"
#include <QLocale>
#include <clocale>
#include <cstdlib>
#include <gtest/gtest.h>

namespace {

TEST(Demarrage, LocaleDeLUtilisateurMaisNombresSousLaFormeC)
{
  // The application object sets every category from the environment; numbers must come back to C after it.
  EXPECT_STREQ(std::setlocale(LC_NUMERIC, nullptr), "C");
  EXPECT_EQ(std::strtod("2.5", nullptr), 2.5);
  EXPECT_STREQ(std::setlocale(LC_COLLATE, nullptr), "fr_FR.UTF-8");
  EXPECT_EQ(QLocale().language(), QLocale::French);
  EXPECT_EQ(QLocale().territory(), QLocale::France);
}

} // namespace
