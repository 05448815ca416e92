// The manager's own rules, over a sender that answers what the test tells it.
#include "app/client/GestionnaireTransfertFluxClient.h"
#include "app/client/ServiceTransfertFlux.h"
#include "core/object/Extensions.h"
#include "core/testing/Essais.h"
#include <QBuffer>
#include <QStringList>
#include <gtest/gtest.h>

using namespace kol;
using kol::essai::MessageDe;

namespace {

class TServiceEssai : public TObjetInterfacable, public virtual IServiceTransfertFlux {
  KOL_CLASSE(TServiceEssai, TObjetInterfacable)
  KOL_INTERFACES(TObjetInterfacable, IServiceTransfertFlux)
public:
  TServiceEssai() : TObjetInterfacable(true) {}
  void DemanderInfosFlux(TInfosFlux*, int32_t, uint32_t, Possede<TInfosFlux>&, TypeInfosTransfert& t) override
  {
    Journal << u"infos"_qs;
    t = {7, Taille};
  }
  void DemanderFlux(int32_t, uint32_t, int32_t, int32_t, QIODevice*) override
  {
    Journal << u"morceau"_qs;
    throw Exception(u"lien perdu"_qs);
  }
  void EnvoyerInfosFlux(TInfosFlux*, int32_t, uint32_t, TypeInfosTransfert& t) override
  {
    Journal << QStringLiteral("envoi %1").arg(t.Taille);
    t.IdentTransfert = 8;
  }
  void EnvoyerFlux(int32_t, uint32_t, int32_t, int32_t, QIODevice* flux) override
  {
    Journal << u"morceau"_qs;
    flux->read(10);
    throw Exception(u"lien perdu"_qs);
  }
  void SignalerFinTransfert(int32_t, uint32_t, int32_t ident, bool succes) override
  {
    Journal << QStringLiteral("fin %1 %2").arg(ident).arg(succes);
    throw Exception(u"lien perdu aussi"_qs);
  }
  int64_t Taille = 0;
  QStringList Journal;
};

class GestionnaireTransfertFluxClient : public ::testing::Test {
protected:
  void SetUp() override
  {
    FService = Nouveau<TServiceEssai>();
    FGarde = IPtr<IInterface>(FService->AsIInterface());
    TSingletonDictionnaireExtensions::AjouterExtension(IServiceTransfertFlux::IID, FGarde.get());
    FBrut.SetFluxBrut(true);
  }
  void TearDown() override { TSingletonDictionnaireExtensions::SupprimerExtension(IServiceTransfertFlux::IID); }
  QString Recevoir()
  {
    Possede<TInfosFlux> reponse;
    QByteArray octets;
    return MessageDe([&] { FGestionnaire.RecevoirFlux(&FBrut, 1, 0, nullptr, reponse, octets); });
  }
  TServiceEssai* FService = nullptr;
  IPtr<IInterface> FGarde;
  TGestionnaireTransfertFluxClient FGestionnaire{false};
  TInfosFlux FBrut;
};

TEST_F(GestionnaireTransfertFluxClient, TailleAnnonceeHorsLimites)
{
  // Refused before any piece or any memory for it; the server is told.
  for (int64_t taille : {int64_t(-1), TailleMaxFluxTransfere + 1, int64_t(1) << 40}) {
    FService->Journal.clear();
    FService->Taille = taille;
    EXPECT_EQ(Recevoir(), QStringLiteral("Taille de flux hors limites : %1 octets").arg(taille));
    EXPECT_EQ(FService->Journal, (QStringList{u"infos"_qs, u"fin 7 0"_qs}));
  }
}

TEST_F(GestionnaireTransfertFluxClient, LaPremiereErreurSeule)
{
  // The failure to tell the server does not hide the failure that ended the transfer.
  FService->Taille = 100;
  EXPECT_EQ(Recevoir(), u"lien perdu"_qs);
  EXPECT_EQ(FService->Journal, (QStringList{u"infos"_qs, u"morceau"_qs, u"fin 7 0"_qs}));
  FService->Journal.clear();
  QBuffer flux;
  flux.setData(QByteArray(100, 'a'));
  flux.open(QIODevice::ReadOnly);
  EXPECT_EQ(MessageDe([&] { FGestionnaire.EmettreFlux(&FBrut, 1, 0, nullptr, &flux); }), u"lien perdu"_qs);
  EXPECT_EQ(FService->Journal, (QStringList{u"envoi 100"_qs, u"morceau"_qs, u"fin 8 0"_qs}));
}

} // namespace
