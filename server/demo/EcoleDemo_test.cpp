// The demo schools: names and sizes, and one seed giving one school.
#include "server/demo/EcoleDemo.h"
#include "core/xi/BaseXi.h"
#include "data/base/BaseXiKol.h"
#include "data/tables/TableBri_Matiere.h"
#include "server/demo/AleaDemo.h"
#include "server/demo/NomsDemo.h"
#include <gtest/gtest.h>
#include <set>

namespace kol::demo {

namespace {

TEST(EcoleDemo, NomsDesEcoles)
{
  struct Cas {
    const char16_t* Nom;
    bool Connu;
    TypeEcoleDemo Ecole;
  };
  const Cas cas[] = {{u"minimale", true, TypeEcoleDemo::Minimale},
                     {u"lycée", true, TypeEcoleDemo::Lycee},
                     {u"cité", true, TypeEcoleDemo::Cite},
                     {u"lycee", false, {}},
                     {u"", false, {}},
                     {u"LYCÉE", false, {}}};
  for (const Cas& c : cas) {
    TypeEcoleDemo e = TypeEcoleDemo::Cite;
    const bool connu = EcoleDemoDepuisNom(QString::fromUtf16(c.Nom), e);
    EXPECT_EQ(connu, c.Connu) << QString::fromUtf16(c.Nom).toStdString();
    if (connu) {
      EXPECT_EQ(e, c.Ecole);
    }
  }
  EXPECT_EQ(EffectifsDemo(TypeEcoleDemo::Lycee).Eleves, 2400);
  EXPECT_EQ(EffectifsDemo(TypeEcoleDemo::Lycee).Classes, 76);
}

TEST(EcoleDemo, AleaReproductibleEtBorne)
{
  TAleaDemo a(42), b(42), c(43);
  bool different = false;
  for (int i = 0; i < 1000; ++i) {
    const uint32_t x = a.Entier(7);
    EXPECT_EQ(x, b.Entier(7));
    EXPECT_LT(x, 7u);
    different |= x != c.Entier(7);
    const int32_t y = a.Entre(-3, 3);
    b.Entre(-3, 3);
    c.Entre(-3, 3);
    EXPECT_GE(y, -3);
    EXPECT_LE(y, 3);
  }
  EXPECT_TRUE(different);
  EXPECT_EQ(a.Entier(0), 0u);
  EXPECT_EQ(a.Entre(5, 5), 5);
}

TEST(EcoleDemo, NomsAvecAccentsEtHomonymes)
{
  TAleaDemo alea(7);
  std::set<QString> vus;
  bool homonyme = false, accent = false;
  for (int i = 0; i < 400; ++i) {
    const QString nom = NomDeFamille(alea) + u' ' + Prenom(alea, uint8_t(1 + i % 2));
    homonyme |= !vus.insert(nom).second;
    for (QChar ch : nom) accent |= ch.unicode() > 0x7F;
  }
  EXPECT_TRUE(homonyme);
  EXPECT_TRUE(accent);
}

std::vector<QString> Matieres(uint64_t AGraine)
{
  const auto base = CreerEcoleDemo(TypeEcoleDemo::Minimale, AGraine);
  std::vector<QString> r;
  const TXiMatiere& t = *base->XiMatiere;
  for (uint32_t n = 1; n <= t.NumeroMaximum(); ++n)
    if (const TypeMatiere* m = t.EnregistrementType(n); m && !TXiMatiere::EstMatiereVide(*m))
      r.push_back(m->Code + u'|' + m->Libelle + u'|' + QString::number(m->CouleurMatiere));
  return r;
}

TEST(EcoleDemo, UneGraineUneEcole)
{
  const auto a = Matieres(2026), b = Matieres(2026), c = Matieres(2027);
  EXPECT_EQ(a.size(), size_t(EffectifsDemo(TypeEcoleDemo::Minimale).Matieres));
  EXPECT_EQ(a, b);
  EXPECT_NE(a, c);
}

} // namespace

} // namespace kol::demo
