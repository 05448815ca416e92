#include "data/base/NetBaseUtilisateurs.h"
#include "core/testing/Essais.h"
#include "data/base/ArticlesInitiauxUtilisateurs.h"
#include "data/base/BaseXiUtilisateurs.h"
#include "data/testing/BaseUtilisateursEssai.h"
#include <QBuffer>
#include <gtest/gtest.h>

using namespace kol;

namespace {

std::unique_ptr<TBaseXiUtilisateurs> BaseRemplie()
{
  auto b = data_test::BaseUtilisateursEssai();
  const uint32_t reri = data_test::CreerReriRuz(*b, QStringLiteral("cpe@college.fr"));
  const uint32_t profil = data_test::CreerProfil(*b, QStringLiteral("MonoProfil"), QStringLiteral("49500"));
  const uint32_t u = data_test::CreerUtilisateur(*b, QStringLiteral("Léa Martin"), QStringLiteral("lmartin"),
                                                 TypeGenreUtilisateur::GU_Standard, reri);
  const uint32_t g = data_test::CreerGroupe(*b, QStringLiteral("Vie scolaire"), TypeGenreAutorisation::GA_Modif);
  data_test::CreerAffectation(*b, profil, g, u);
  return b;
}

QByteArray Ecrit(TBaseXiUtilisateurs& ABase)
{
  QBuffer flux;
  flux.open(QIODevice::ReadWrite);
  EcrireFluxBaseUtilisateurs(ABase, &flux);
  return flux.data();
}

std::unique_ptr<TBaseXiUtilisateurs> Lu(QByteArray AOctets)
{
  auto b = data_test::BaseUtilisateursEssai();
  QBuffer flux(&AOctets);
  flux.open(QIODevice::ReadOnly);
  LireFluxBaseUtilisateurs(*b, &flux);
  return b;
}

} // namespace

TEST(NetBaseUtilisateurs, FluxEcritEtRelu)
{
  auto source = BaseRemplie();
  const QByteArray octets = Ecrit(*source);
  ASSERT_GE(octets.size(), 2);
  EXPECT_EQ(qFromLittleEndian<uint16_t>(octets.constData() + 4), 341); // after the stream's own size
  auto lue = Lu(octets);
  for (int i = 0; i < source->NombreTables(); ++i)
    EXPECT_EQ(lue->GetTableParIndice(i)->NombreArticles(), source->GetTableParIndice(i)->NombreArticles()) << i;
  const TXiUtilisateur& u = *lue->XiUtilisateur();
  const uint32_t n = u.NumeroParLogin(EcrireLoginCrypte(u"LMARTIN"));
  ASSERT_NE(n, 0u);
  EXPECT_EQ(u.EnregistrementType(n)->NomUtilisateur, QStringLiteral("Léa Martin"));
  EXPECT_NE(u.EnregistrementType(n)->NumeroReriRuz, 0u);
  EXPECT_TRUE(u.EnregistrementType(n)->Synchronise);
}
