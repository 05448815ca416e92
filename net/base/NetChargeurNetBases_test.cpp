// Net bases side by side under names: numbering from 0, the current base, closing in the order of the names.
#include "net/base/NetChargeurNetBases.h"
#include "core/object/ListeNetBases.h"
#include "net/base/NetBase.h"
#include "net/base/OrdresStreamBase.h"
#include <gtest/gtest.h>

using namespace kol;

namespace {

// Records each closing with the base's number and the current number at that time.
class TPersonnalisationJournal : public TCustomInstanciateurBase {
public:
  void AvantFermeture(TNetBase* ANetBase) override
  {
    Fermetures.emplace_back(ANetBase->NumeroBase(), GetNumeroBaseCourante());
  }
  std::vector<std::pair<int32_t, int32_t>> Fermetures;
};

TEST(NetChargeurNetBases, NumerotationBaseCouranteEtFermeture)
{
  TListeNetBases* liste = TSingletonListeNetBases::GetListeNetBases();
  for (int32_t n = 0; n < 4; ++n) liste->FreeNetBase(n);
  auto* perso = Nouveau<TPersonnalisationJournal>();
  IPtr<IPersonnalisationNetBase> persoRef(static_cast<IPersonnalisationNetBase*>(perso));
  std::vector<int32_t> fabriquees;
  SetFabriqueNetBase([&](int32_t numero) {
    fabriquees.push_back(numero);
    return Nouveau<TNetBase>(numero, nullptr, nullptr, nullptr, persoRef, nullptr, 0u, nullptr);
  });
  // Base 1 is already open: it is filed, not made again.
  auto* une = Nouveau<TNetBase>(1, nullptr, nullptr, nullptr, persoRef, nullptr, 0u, nullptr);
  liste->AssignerNetBase(1, une);
  SetNumeroBaseCourante(3);
  {
    TNetChargeurNetBases chargeur(QStringLiteral("référence"));
    EXPECT_EQ(GetNumeroBaseCourante(), 0);
    chargeur.AjouterNetBase(QStringLiteral("copie"));
    chargeur.AjouterNetBase(QStringLiteral("autre"));
    EXPECT_EQ(chargeur.DernierRangBase(), 2);
    EXPECT_EQ(fabriquees, (std::vector<int32_t>{0, 2}));

    TNetBase* copie = chargeur.ChoisirNetBase(QStringLiteral("copie"));
    EXPECT_EQ(copie, une);
    EXPECT_EQ(GetNumeroBaseCourante(), 1);
    TNetBase* autre = chargeur.ChoisirNetBase(QStringLiteral("autre"));
    ASSERT_NE(autre, nullptr);
    EXPECT_EQ(autre->NumeroBase(), 2);
    EXPECT_EQ(autre, liste->NetBaseNumero(2));
    EXPECT_EQ(GetNumeroBaseCourante(), 2);
    // An unknown name changes nothing.
    EXPECT_EQ(chargeur.ChoisirNetBase(QStringLiteral("inconnue")), nullptr);
    EXPECT_EQ(GetNumeroBaseCourante(), 2);

    chargeur.RetirerNetBase(QStringLiteral("copie"));
    EXPECT_EQ(chargeur.ChoisirNetBase(QStringLiteral("copie")), nullptr);
    EXPECT_TRUE(liste->NetBaseAssignee(1));

    chargeur.FermerNetBases();
    // "autre" before "référence"; each current while it closes.
    EXPECT_EQ(perso->Fermetures, (std::vector<std::pair<int32_t, int32_t>>{{2, 2}, {0, 0}}));
  }
  EXPECT_EQ(GetNumeroBaseCourante(), 0);
  // The bases stay in the list of net bases.
  EXPECT_TRUE(liste->NetBaseAssignee(0) && liste->NetBaseAssignee(1) && liste->NetBaseAssignee(2));
  SetFabriqueNetBase(nullptr);
  for (int32_t n = 0; n < 4; ++n) liste->FreeNetBase(n);
}

TEST(NetChargeurNetBases, SansFabriqueNiBaseRienDeClasse)
{
  TListeNetBases* liste = TSingletonListeNetBases::GetListeNetBases();
  for (int32_t n = 0; n < 2; ++n) liste->FreeNetBase(n);
  SetFabriqueNetBase(nullptr);
  TNetChargeurNetBases chargeur(QStringLiteral("référence"));
  chargeur.AjouterNetBase(QStringLiteral("copie"));
  EXPECT_EQ(chargeur.ChoisirNetBase(QStringLiteral("référence")), nullptr);
  EXPECT_EQ(chargeur.ChoisirNetBase(QStringLiteral("copie")), nullptr);
  chargeur.FermerNetBases();
  EXPECT_EQ(liste->Nombre(), 0);
}

} // namespace
