#include "core/object/Exception.h"
#include "core/object/Extensions.h"
#include <gtest/gtest.h>

using namespace kol;

namespace {
constexpr TGUID G1 = GuidDe("{11111111-0000-0000-0000-000000000001}");
constexpr TGUID G2 = GuidDe("{11111111-0000-0000-0000-000000000002}");
constexpr TGUID G3 = GuidDe("{11111111-0000-0000-0000-000000000003}");
constexpr TGUID G4 = GuidDe("{11111111-0000-0000-0000-000000000004}");

struct Compte {
  int detruits = 0;
};
class TExtensionEssai : public TObjetInterfacable {
  KOL_CLASSE(TExtensionEssai, TObjetInterfacable)
  explicit TExtensionEssai(Compte* c) : TObjetInterfacable(true), m_c(c) {}
  ~TExtensionEssai() override { ++m_c->detruits; }

private:
  Compte* m_c;
};
} // namespace

TEST(DictionnaireExtensions, EnregistrerChercherSupprimer)
{
  Compte c;
  {
    TDictionnaireExtensions d;
    auto a = NouvelleInterface<IInterface, TExtensionEssai>(&c);
    auto b = NouvelleInterface<IInterface, TExtensionEssai>(&c);
    d.AjouterExtension({G1, G2, G3}, a.get());
    d.AjouterExtension(G4, b.get());
    EXPECT_EQ(d.GetExtension(G2), a);
    EXPECT_FALSE(d.GetExtension(GuidDe("{11111111-0000-0000-0000-000000000009}")));
    // A duplicate raises and replaces nothing.
    EXPECT_THROW(d.AjouterExtension(G1, b.get()), EListError);
    try {
      d.AjouterExtension(G1, b.get());
    } catch (const EListError& e) {
      EXPECT_EQ(e.Message(), QStringLiteral("Doublons non autorisés"));
    }
    EXPECT_EQ(d.GetExtension(G1), a);
    // Removing one GUID removes every GUID of the same object.
    d.SupprimerExtension(G2);
    EXPECT_FALSE(d.GetExtension(G1));
    EXPECT_FALSE(d.GetExtension(G3));
    EXPECT_EQ(d.GetExtension(G4), b);
    d.SupprimerExtension(G2); // absent: nothing
    EXPECT_EQ(d.Nombre(), 1);
    a.reset();
    EXPECT_EQ(c.detruits, 1);
    b.reset();
    EXPECT_EQ(c.detruits, 1); // still referenced by the registry
  }
  EXPECT_EQ(c.detruits, 2);
}

TEST(DictionnaireExtensions, RegistreDuProcessus)
{
  Compte c;
  constexpr TGUID G = GuidDe("{22222222-0000-0000-0000-000000000001}");
  EXPECT_FALSE(TSingletonDictionnaireExtensions::GetExtension(G));
  EXPECT_FALSE(GetExtensionDe<IAvecConteneur>(G));
  TSingletonDictionnaireExtensions::AjouterExtension(G, NouvelleInterface<IInterface, TExtensionEssai>(&c).get());
  EXPECT_TRUE(GetExtensionDe<IAvecConteneur>(G));
  TSingletonDictionnaireExtensions::SupprimerExtension(G);
  EXPECT_EQ(c.detruits, 1);
}

namespace {
class TObjetInstancie : public TObjetInterfacable {
  KOL_CLASSE(TObjetInstancie, TObjetInterfacable)
  using TObjetInterfacable::TObjetInterfacable;
};
class TInstanciateurEssai : public TCustomInstanciateur {
  KOL_CLASSE(TInstanciateurEssai, TCustomInstanciateur)
  using TCustomInstanciateur::TCustomInstanciateur;
  TObject* Instancier() override { return m_rien ? nullptr : ClasseInstanciee()->Creer(true); }
  bool m_rien = false;
};
} // namespace

TEST(Instanciateur, InstancierInterface)
{
  auto* inst = Nouveau<TInstanciateurEssai>(TObjetInstancie::Classe());
  IPtr<IInstanciateur> i(inst);
  IPtr<IInterface> o = i->InstancierInterface();
  ASSERT_TRUE(o);
  auto* objet = dynamic_cast<TObjetInstancie*>(o.get());
  ASSERT_NE(objet, nullptr);
  objet->ApresConstruction();
  inst->m_rien = true;
  EXPECT_FALSE(i->InstancierInterface());
}
