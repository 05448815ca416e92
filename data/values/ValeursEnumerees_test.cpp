#include "data/values/ValeursEnumerees.h"
#include "core/serial/Description.h"
#include <gtest/gtest.h>
#include <cstring>

namespace kol::essai_enumerees {

KOL_ENUMERATION(TypeCouleur, uint8_t, (cRouge)(cVert)(cBleu))
using TypeCouleurs = TEnsemble<TypeCouleur>;

struct TypeFiche {
  int32_t Numero = 0;
};
KOL_DECRIRE_ENREGISTREMENT(TypeFiche, (Numero))

QString Texte(const void* v, const TInfoType* t)
{
  QString texte = QStringLiteral("?");
  TexteValeurEnumeree(v, t, texte);
  return texte;
}

TEST(ValeursEnumerees, ValiditeEtTexte)
{
  const TInfoType* enumeration = InfoTypeDe<TypeCouleur>();
  const TInfoType* ensemble = InfoTypeDe<TypeCouleurs>();

  TypeCouleur c = TypeCouleur::cBleu;
  EXPECT_TRUE(ValeurEnumereeValide(&c, enumeration));
  EXPECT_EQ(Texte(&c, enumeration), QStringLiteral("cBleu"));
  uint8_t hors = 3; // one above the highest ordinal
  EXPECT_FALSE(ValeurEnumereeValide(&hors, enumeration));
  EXPECT_EQ(Texte(&hors, enumeration), QStringLiteral("3"));

  TypeCouleurs s{TypeCouleur::cBleu, TypeCouleur::cRouge};
  EXPECT_TRUE(ValeurEnumereeValide(&s, ensemble));
  EXPECT_EQ(Texte(&s, ensemble), QStringLiteral("[cRouge, cBleu]"));
  TypeCouleurs vide;
  EXPECT_EQ(Texte(&vide, ensemble), QStringLiteral("[]"));
  s.Octets[0] |= 0x08; // a member the enumeration does not define
  EXPECT_FALSE(ValeurEnumereeValide(&s, ensemble));
  EXPECT_EQ(Texte(&s, ensemble), QStringLiteral("[cRouge, cBleu]"));

  bool b = true;
  EXPECT_EQ(Texte(&b, InfoTypeDe<bool>()), QStringLiteral("True"));
  uint8_t deux = 2;
  EXPECT_FALSE(ValeurEnumereeValide(&deux, InfoTypeDe<bool>()));

  TypeFiche f;
  int32_t n = 7;
  EXPECT_TRUE(ValeurEnumereeValide(&f, InfoTypeDe<TypeFiche>()));
  EXPECT_TRUE(ValeurEnumereeValide(&n, InfoTypeDe<int32_t>()));
  EXPECT_TRUE(ValeurEnumereeValide(&n, nullptr));
  EXPECT_EQ(Texte(&f, InfoTypeDe<TypeFiche>()), QStringLiteral("Unknown type"));
  EXPECT_EQ(Texte(&n, nullptr), QString());
}

} // namespace kol::essai_enumerees
