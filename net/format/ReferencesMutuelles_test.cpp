#include "net/format/ReferencesMutuelles.h"
#include "core/serial/Comparaison.h"
#include <gtest/gtest.h>

using namespace kol;

namespace {
constexpr TGUID G1 = GuidDe("{11111111-0000-0000-0000-000000000001}");
constexpr TGUID G2 = GuidDe("{11111111-0000-0000-0000-000000000002}");

// Counts its destructions, to show that links keep nothing alive.
int g_detruits = 0;
class TMembre : public TCustomComparable {
  KOL_CLASSE(TMembre, TCustomComparable)
  TMembre() : TCustomComparable(true) {}
  ~TMembre() override { ++g_detruits; }
  TypeResultatComparaison ComparerA(TObject*, int32_t) override { return 0; }
};
} // namespace

TEST(ReferencesMutuelles, DeuxObjetsSeJoignentSansSeGarder)
{
  g_detruits = 0;
  auto* registre = new TReferencementMutuelDInterfaces;
  IPtr<ILienInterfaces> lienA, lienB;
  registre->Lien(G1, lienA);
  registre->Lien(G2, lienB);
  EXPECT_EQ(registre->GetNombreLiens(), 2);
  {
    IPtr<IComparable> a = NouvelleInterface<IComparable, TMembre>();
    IPtr<IComparable> b = NouvelleInterface<IComparable, TMembre>();
    lienA->SetValeur(a.get());
    lienB->DefinirValeurDuLien(G2, b.get());
    IPtr<IInterface> vu;
    lienA->ValeurDuLien(G2, vu);
    EXPECT_TRUE(vu == b);
    lienB->ValeurDuLien(G1, vu);
    EXPECT_TRUE(vu == a);
    vu.reset();
    lienA->SetValeur(nullptr);
    lienB->SetValeur(nullptr);
  }
  EXPECT_EQ(g_detruits, 2); // the links counted neither object
  lienA.reset();
  EXPECT_EQ(registre->GetNombreLiens(), 1);
  IPtr<IInterface> vide;
  lienB->ValeurDuLien(G1, vide); // a new link for G1, gone at once
  EXPECT_FALSE(vide);
  EXPECT_EQ(registre->GetNombreLiens(), 1);
  lienB.reset(); // the last link frees the registry (the sanitiser build sees a leak otherwise)
}

TEST(ReferencesMutuelles, MemeLienTantQuIlVit)
{
  auto* registre = new TReferencementMutuelDInterfaces;
  IPtr<ILienInterfaces> l1, l2, garde;
  registre->Lien(G2, garde);
  registre->Lien(G1, l1);
  registre->Lien(G1, l2);
  EXPECT_TRUE(l1 == l2);
  const void* ancien = l1.get();
  l1.reset();
  l2.reset();
  EXPECT_EQ(registre->GetNombreLiens(), 1);
  registre->Lien(G1, l1);
  EXPECT_EQ(registre->GetNombreLiens(), 2);
  (void)ancien;
  l1.reset();
  garde.reset();
}

TEST(ReferencesMutuelles, UnLienRemplaceNeRetirePasSonSuccesseur)
{
  auto* registre = new TReferencementMutuelDInterfaces;
  IPtr<ILienInterfaces> ancien, nouveau;
  registre->Lien(G1, ancien);
  nouveau = IPtr<ILienInterfaces>(Nouveau<TLienInterfaces>(registre, G1));
  ancien.reset();
  EXPECT_EQ(registre->GetNombreLiens(), 1);
  IPtr<ILienInterfaces> encore;
  registre->Lien(G1, encore);
  EXPECT_TRUE(encore == nouveau);
  encore.reset();
  nouveau.reset();
}
