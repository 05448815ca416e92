#include "data/values/Type_EtatReriRuz.h"
#include <gtest/gtest.h>

using namespace kol;

TEST(EtatReriRuz, Libelles)
{
  const char16_t* attendus[] = {
      u"ReriRuz non activé", u"Erreur d'activation de ReriRuz", u"ReriRuz actif", u"", u"", u"", u""};
  for (int i = 0; i < NombreValeurs<TypeEtatReriRuz>; ++i)
    EXPECT_EQ(LibelleEtatReriRuz(TypeEtatReriRuz(i)), QString::fromUtf16(attendus[i])) << i;
  EXPECT_EQ(LibelleEtatReriRuz(TypeEtatReriRuz(7)), QString());
}
