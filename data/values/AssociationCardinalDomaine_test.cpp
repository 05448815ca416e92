#include "data/values/AssociationCardinalDomaine.h"
#include "data/values/MappingCardinalDomaine.h"
#include "data/values/TypesParcours.h"
#include <gtest/gtest.h>
#include <vector>

using namespace kol;

namespace {

TypeDomaine DomaineDesSemaines(std::initializer_list<int> semaines)
{
  uint64_t bits = 0;
  for (int s : semaines) bits |= uint64_t(1) << s;
  return TypeDomaine::DepuisSemaines(bits);
}

// Counts the domains that stop being held.
class TAssociationDomainesComptes : public TAssociationCardinalDomaine {
public:
  TAssociationDomainesComptes(bool parValeur, bool uniques)
      : TAssociationCardinalDomaine(TypeDomaine{}, parValeur, true, uniques)
  {}
  ~TAssociationDomainesComptes() override { Vider(); }
  std::vector<uint64_t> Liberes;

protected:
  void ValeurLiberee(const TypeDomaine& d) override { Liberes.push_back(d.Semaines()); }
};

std::vector<uint32_t> ClesDeLAssociation(TAssociationCardinalDomaine_BASE& a)
{
  std::vector<uint32_t> r;
  uint32_t c = 0;
  for (bool ok = a.PremiereCle(c); ok; ok = a.CleSuivante(c)) r.push_back(c);
  return r;
}

TEST(AssociationCardinalDomaine, ComparaisonDesDomaines)
{
  struct Cas {
    TypeDomaine a, b;
    int32_t attendu;
  };
  const Cas cas[] = {
      {DomaineDesSemaines({3}), DomaineDesSemaines({4}), -1},
      {DomaineDesSemaines({4}), DomaineDesSemaines({3, 4}), 1},
      {DomaineDesSemaines({10}), DomaineDesSemaines({10}), 0},
      {DomaineDesSemaines({}), DomaineDesSemaines({52}), 1},
  };
  for (const Cas& c : cas) EXPECT_EQ(ComparerDomaines(c.a, c.b), c.attendu);
}

TEST(AssociationCardinalDomaine, JamaisDEntreeAuDomaineParDefaut)
{
  TAssociationCardinalDomaine a;
  a.AffecterDomaine(5, DomaineDesSemaines({}));
  EXPECT_EQ(a.Nombre(), 0);
  a.AffecterDomaine(5, DomaineDesSemaines({2, 3}));
  a.AffecterDomaine(5, DomaineDesSemaines({2, 3}));
  EXPECT_EQ(a.Nombre(), 1);
  a.AffecterDomaine(5, DomaineDesSemaines({}));
  EXPECT_EQ(a.Nombre(), 0);
  TypeDomaine d = DomaineDesSemaines({9});
  EXPECT_FALSE(a.DomaineDe(5, d));
  EXPECT_TRUE(d.EstVide());

  a.AjouterAuDomaine(7, DomaineDesSemaines({1}));
  a.AjouterAuDomaine(7, DomaineDesSemaines({2}));
  EXPECT_TRUE(a.DomaineDe(7, d));
  EXPECT_EQ(d.Semaines(), DomaineDesSemaines({1, 2}).Semaines());

  a.AffecterDomaine(0xFFFFFFF0u, DomaineDesSemaines({4}));
  a.AffecterDomaine(3, DomaineDesSemaines({4}));
  EXPECT_EQ(ClesDeLAssociation(a), (std::vector<uint32_t>{3, 7, 0xFFFFFFF0u}));
  TypeListeNumerosEtDomaines liste;
  a.ListeNumerosEtDomaines(liste);
  ASSERT_EQ(liste.Count(), 3);
  EXPECT_EQ(liste[2].Numero, 0xFFFFFFF0u);
}

TEST(AssociationCardinalDomaine, PlusieursEntreesParCleEtNotifications)
{
  const TypeDomaine A = DomaineDesSemaines({1}), B = DomaineDesSemaines({2}), C = DomaineDesSemaines({3});
  TAssociationDomainesComptes a(true, false);
  a.AffecterDomaine(3, A);
  a.AffecterDomaine(3, B);
  a.AffecterDomaine(4, C);
  a.AffecterDomaine(4, A);
  EXPECT_EQ(a.Nombre(), 2);
  EXPECT_EQ(ClesDeLAssociation(a), (std::vector<uint32_t>{3, 4}));
  std::vector<uint64_t> valeurs;
  TypeDomaine d;
  for (bool ok = a.PremiereValeur(d); ok; ok = a.ValeurSuivante(d)) valeurs.push_back(d.Semaines());
  EXPECT_EQ(valeurs, (std::vector<uint64_t>{A.Semaines(), B.Semaines(), C.Semaines()}));

  a.AffecterDomaine(3, DomaineDesSemaines({})); // A is still held by 4: only B goes
  EXPECT_EQ(a.Liberes, (std::vector<uint64_t>{B.Semaines()}));
  a.Vider();
  EXPECT_EQ(a.Liberes.size(), 3u);
  EXPECT_EQ(a.Nombre(), 0);

  TAssociationDomainesComptes u(false, true);
  u.AffecterDomaine(1, A);
  u.AffecterDomaine(1, B); // the replaced domain stops being held
  EXPECT_EQ(u.Liberes, (std::vector<uint64_t>{A.Semaines()}));
}

TEST(MappingCardinalDomaine, DernierEcritEnTeteParValeur)
{
  TMappingCardinalDomaine m;
  m.InitialiserAvecLookupInverse(true);
  EXPECT_TRUE(m.Valeur(8).EstVide());
  m.AffecterValeur(2, DomaineDesSemaines({5}));
  m.AffecterValeur(1, DomaineDesSemaines({6}));
  auto avant = m.Clefs(true, false);
  m.AffecterValeur(2, DomaineDesSemaines({7}));
  std::vector<uint32_t> clefs;
  for (auto it = m.Clefs(true, false); it.MoveNext();) clefs.push_back(it.Courant());
  EXPECT_EQ(clefs, (std::vector<uint32_t>{2, 1}));
  clefs.clear();
  while (avant.MoveNext()) clefs.push_back(avant.Courant());
  EXPECT_EQ(clefs, (std::vector<uint32_t>{1, 2}));
  EXPECT_EQ(m.Nombre(), 2);
  EXPECT_EQ(m.Valeur(2).Semaines(), DomaineDesSemaines({7}).Semaines());
  const TMappingCardinalDomaine copie = m;
  EXPECT_TRUE(copie.Existe(1));
}

} // namespace
