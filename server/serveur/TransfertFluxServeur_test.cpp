#include "server/serveur/TransfertFluxServeur.h"
#include "core/testing/Essais.h"
#include "net/files/InfosTransfert.h"
#include "net/transfert/CompressionFlux.h"
#include <gtest/gtest.h>

using namespace kol;
using namespace kol::serveur;
using kol::essai::MessageDe;

namespace {

class TransfertFluxServeur : public ::testing::Test {
protected:
  void SetUp() override
  {
    FGestionnaire = Nouveau<TGestionnaireTransfertFluxServeur>(FScript);
    FGarde = IPtr<IInterface>(FGestionnaire->AsIInterface());
    FGestionnaire->DeclarerProducteur(TInfosFlux::Classe(), [](const TInfosFlux&, int32_t, QByteArray& o,
                                                               Possede<TInfosFlux>&) { o = QByteArray(100000, 'a'); });
    FGestionnaire->DeclarerConsommateur(TInfosFlux::Classe(),
                                        [this](const TInfosFlux&, int32_t c, const QByteArray& o) {
                                          FRecus.push_back({c, o});
                                        });
  }
  TScriptServeur FScript;
  TGestionnaireTransfertFluxServeur* FGestionnaire = nullptr;
  IPtr<IInterface> FGarde;
  std::vector<std::pair<int32_t, QByteArray>> FRecus;
};

TEST_F(TransfertFluxServeur, UnTransfertAppartientASaConnexion)
{
  TInfosFlux brut;
  brut.SetFluxBrut(true);
  TypeInfosTransfert t;
  Possede<TInfosFlux> reponse;
  FGestionnaire->PreparerLecture(&brut, 3, t, reponse);
  EXPECT_EQ(t.Taille, 100000);
  QByteArray o;
  // Another connection cannot read it, nor end it.
  EXPECT_EQ(MessageDe([&] { FGestionnaire->CopierFlux(t.IdentTransfert, 4, 0, 10, o); }),
            QStringLiteral("Transfert de flux %1 inconnu").arg(t.IdentTransfert));
  EXPECT_EQ(MessageDe([&] { FGestionnaire->TerminerTransfert(t.IdentTransfert, 4, true); }),
            QStringLiteral("Transfert de flux %1 inconnu").arg(t.IdentTransfert));
  // At most 64 KiB a piece, whatever is asked.
  FGestionnaire->CopierFlux(t.IdentTransfert, 3, 0, 100000, o);
  EXPECT_EQ(o.size(), 65536);
  FGestionnaire->CopierFlux(t.IdentTransfert, 3, 65536, 65536, o);
  EXPECT_EQ(o.size(), 100000 - 65536);
  EXPECT_EQ(MessageDe([&] { FGestionnaire->CopierFlux(t.IdentTransfert, 3, 100001, 1, o); }),
            QStringLiteral("Morceau hors du flux : 1 octets en position 100001 d'un flux de 100000 octets"));
  // The connection's transfers go with it, the others stay.
  FGestionnaire->PreparerLecture(&brut, 5, t, reponse);
  FGestionnaire->ConnexionFermee(3);
  EXPECT_EQ(FGestionnaire->NombreTransferts(), 1);
}

TEST_F(TransfertFluxServeur, EnvoiRecuParMorceaux)
{
  TInfosFlux infos;
  const QByteArray clair(70000, 'z');
  const QByteArray z = CompresserFlux(clair);
  int32_t ident = 0;
  FGestionnaire->PreparerEcriture(&infos, z.size(), 7, ident);
  // A piece sent again over what came is taken; a gap is not.
  FGestionnaire->StockerFlux(ident, 7, 0, z.left(10));
  FGestionnaire->StockerFlux(ident, 7, 5, z.mid(5, 10));
  EXPECT_EQ(MessageDe([&] { FGestionnaire->StockerFlux(ident, 7, 16, z.mid(16)); }),
            QStringLiteral("Morceau hors du flux : %1 octets en position 16 d'un flux de %2 octets")
                .arg(z.size() - 16)
                .arg(z.size()));
  FGestionnaire->StockerFlux(ident, 7, 15, z.mid(15));
  EXPECT_TRUE(FRecus.empty());
  FGestionnaire->TerminerTransfert(ident, 7, true);
  ASSERT_EQ(FRecus.size(), 1u);
  EXPECT_EQ(FRecus[0].first, 7);
  EXPECT_EQ(FRecus[0].second, clair);
  EXPECT_EQ(FGestionnaire->NombreTransferts(), 0);
}

TEST_F(TransfertFluxServeur, EnvoiEchoueNonTransmis)
{
  TInfosFlux brut;
  brut.SetFluxBrut(true);
  int32_t ident = 0;
  FGestionnaire->PreparerEcriture(&brut, 3, 7, ident);
  FGestionnaire->StockerFlux(ident, 7, 0, QByteArray("abc"));
  // The client says it failed: what came is dropped, even whole.
  FGestionnaire->TerminerTransfert(ident, 7, false);
  EXPECT_TRUE(FRecus.empty());
  EXPECT_EQ(FGestionnaire->NombreTransferts(), 0);
}

} // namespace
