#include "core/object/Objet.h"
#include "core/object/Singleton.h"
#include <gtest/gtest.h>
#include <vector>

using namespace kol;

namespace {

int g_detruits = 0;

struct IEssai : virtual IInterface {
  KOL_IID("{11111111-2222-3333-4444-555555555555}");
  virtual int Valeur() = 0;

protected:
  ~IEssai() = default;
};
struct IAutre : virtual IInterface {
  KOL_IID("{66666666-2222-3333-4444-555555555555}");

protected:
  ~IAutre() = default;
};

class TEssai : public TObjetInterfacable, public virtual IEssai {
  KOL_CLASSE(TEssai, TObjetInterfacable)
  KOL_INTERFACES(TObjetInterfacable, IEssai)
  explicit TEssai(bool a = false) : TObjetInterfacable(a) {}
  ~TEssai() override { ++g_detruits; }
  int Valeur() override { return 42; }
};

class TEssaiDerive : public TEssai {
  KOL_CLASSE(TEssaiDerive, TEssai)
  using TEssai::TEssai;
};

class TExtension : public TObjetInterfacable, public virtual IAutre {
  KOL_CLASSE(TExtension, TObjetInterfacable)
  KOL_INTERFACES(TObjetInterfacable, IAutre)
  explicit TExtension(bool a = true) : TObjetInterfacable(a) {}
  ~TExtension() override { ++g_detruits; }
};

} // namespace

TEST(Objet, ClassIdentityAndVirtualConstructor)
{
  EXPECT_EQ(TEssaiDerive::Classe()->NomClasse(), "TEssaiDerive");
  EXPECT_TRUE(TEssaiDerive::Classe()->HeriteDe(TObjetInterfacable::Classe()));
  EXPECT_FALSE(TEssai::Classe()->HeriteDe(TEssaiDerive::Classe()));
  TObject* o = TEssaiDerive::Classe()->Creer(false);
  EXPECT_EQ(o->ClassName(), "TEssaiDerive");
  o->Free();
}

TEST(Objet, ReleaseOfNilAndOwnershipModes)
{
  EXPECT_EQ(TObjetInterfacable::Relacher(nullptr), -1);
  g_detruits = 0;
  {
    // Owned: survives its count falling to 0.
    auto* o = Nouveau<TEssai>(false);
    {
      IPtr<IEssai> i(o);
      EXPECT_EQ(o->CompteurReferences(), 1);
    }
    EXPECT_EQ(g_detruits, 0);
    o->Free();
    EXPECT_EQ(g_detruits, 1);
  }
  {
    // Liberer with references left: destroyed at the last release.
    auto* o = Nouveau<TEssai>(false);
    IPtr<IEssai> i(o);
    o->Liberer();
    EXPECT_EQ(g_detruits, 1);
    i.reset();
    EXPECT_EQ(g_detruits, 2);
  }
  {
    // Liberer without references: at once.
    auto* o = Nouveau<TEssai>(false);
    o->Liberer();
    EXPECT_EQ(g_detruits, 3);
  }
  {
    // Freed by its owner while referenced: the memory waits for the last reference.
    auto* o = Nouveau<TEssai>(false);
    IPtr<IEssai> i(o);
    o->Free();
    EXPECT_EQ(i->Valeur(), 42);
    i.reset();
    EXPECT_EQ(g_detruits, 4);
  }
}

TEST(Objet, QueryInterfaceAndAggregation)
{
  IPtr<IEssai> e = NouvelleInterface<IEssai, TEssai>(true);
  EXPECT_TRUE(Supports<IInterface>(e));
  EXPECT_FALSE(Supports<IAutre>(e));
  void* p = nullptr;
  EXPECT_EQ(e->QueryInterface(IAutre::IID, &p), E_NOINTERFACE_);

  auto* hote = Nouveau<TEssai>(false);
  auto* agrege = Nouveau<TExtension>(false);
  IPtr<IAutre> a1(agrege), a2(agrege), a3(agrege);
  EXPECT_TRUE(agrege->AffecterConteneur(hote->AsIInterface()));
  EXPECT_EQ(hote->CompteurReferences(), 3);
  EXPECT_EQ(agrege->CompteurReferences(), 0);
  auto* autre = Nouveau<TEssai>(false);
  EXPECT_FALSE(agrege->AffecterConteneur(autre->AsIInterface()));
  EXPECT_EQ(agrege->Conteneur(), hote->AsIInterface());
  // Queries go to the controlling object.
  EXPECT_TRUE(Supports<IEssai>(a1));
  a1.reset();
  a2.reset();
  a3.reset();
  EXPECT_EQ(hote->CompteurReferences(), 0);
  agrege->Free();
  hote->Free();
  autre->Free();
}

TEST(Objet, Extensions)
{
  g_detruits = 0;
  auto* hote = Nouveau<TObjetInterfacableExtensible>(false);
  {
    IPtr<IAutre> ext = NouvelleInterface<IAutre, TExtension>(true);
    EXPECT_FALSE(hote->AjouterExtension(IEssai::IID, ext.get())); // not implemented by the extension
    EXPECT_TRUE(hote->AjouterExtension(IAutre::IID, ext.get()));
    IPtr<IAutre> ext2 = NouvelleInterface<IAutre, TExtension>(true);
    EXPECT_FALSE(hote->AjouterExtension(IAutre::IID, ext2.get())); // GUID already attached
  }
  EXPECT_EQ(g_detruits, 1); // the refused one
  IPtr<IAutre> via = Supports<IAutre>(static_cast<IInterface*>(hote->AsIInterface()));
  ASSERT_TRUE(via);
  EXPECT_EQ(hote->CompteurReferences(), 1);
  EXPECT_FALSE(Supports<IEssai>(via));
  via.reset();
  hote->Free();
  EXPECT_EQ(g_detruits, 2); // the attached extension goes with its host
}

namespace {
std::vector<int> g_ordre;
struct TS1 {
  ~TS1() { g_ordre.push_back(1); }
};
struct TS2 {
  ~TS2()
  {
    g_ordre.push_back(2);
    TSingleton<TS1>::Instance();
  }
};
} // namespace

TEST(Singleton, FreedInReverseOrderAndRegisteredAgainDuringFinalisation)
{
  // A private run of FinaliserClasses over two holders of our own; the program's singletons stay registered.
  auto programme = DetacherClassesFinalisables();
  TSingleton<TS1>::Instance();
  TSingleton<TS2>::Instance();
  RecenserFinalisable([] { throw 1; });
  FinaliserClasses();
  EXPECT_EQ(g_ordre, (std::vector<int>{2, 1}));
  EXPECT_FALSE(TSingleton<TS2>::Existe());
  // TS1 was used again while TS2 was finalised: it was freed next, then made again.
  EXPECT_FALSE(TSingleton<TS1>::Existe());
  RestaurerClassesFinalisables(std::move(programme));
}

TEST(Singleton, EndlessRegrowthStops)
{
  auto programme = DetacherClassesFinalisables();
  static int appels = 0;
  appels = 0;
  struct R {
    static void F()
    {
      ++appels;
      RecenserFinalisable(&F);
    }
  };
  RecenserFinalisable(&R::F);
  FinaliserClasses();
  EXPECT_EQ(appels, 101);
  EXPECT_EQ(NombreClassesFinalisables(), 0);
  RestaurerClassesFinalisables(std::move(programme));
}
