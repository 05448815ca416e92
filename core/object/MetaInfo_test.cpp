#include "core/object/MetaInfo.h"
#include <gtest/gtest.h>
#include <thread>
#include <vector>

using namespace kol;

namespace {

class TNiveau1 : public TObject {
  KOL_CLASSE(TNiveau1, TObject)
};
class TNiveau2 : public TNiveau1 {
  KOL_CLASSE(TNiveau2, TNiveau1)
};
class TNiveau3 : public TNiveau2 {
  KOL_CLASSE(TNiveau3, TNiveau2)
};

namespace uniteA {
class TDoublonMeta : public TObject {
  KOL_CLASSE(TDoublonMeta, TObject)
};
} // namespace uniteA
namespace uniteB {
class TDoublonMeta : public TObject {
  KOL_CLASSE(TDoublonMeta, TObject)
};
} // namespace uniteB

class TClasseAGuid : public TObject {
  KOL_CLASSE(TClasseAGuid, TObject)
};

} // namespace

TEST(MetaInfo, UnGuidDonneToujoursLeMemeObjetEtSonPremierNom)
{
  const TGUID g = GuidDe("{0A1B2C3D-0000-4000-8000-000000000001}");
  IPtr<IMetaInfo> a = TSingletonMetaInfo::GetMetaInfo(g, QStringLiteral("EssaiPremierNom"));
  IPtr<IMetaInfo> b = TSingletonMetaInfo::GetMetaInfo(g, QStringLiteral("EssaiSecondNom"));
  ASSERT_TRUE(a);
  EXPECT_TRUE(a == b);
  EXPECT_EQ(b->GetNom(), QStringLiteral("EssaiPremierNom")); // case kept
  EXPECT_FALSE(TSingletonMetaInfo::GetMetaInfoParNom(QStringLiteral("EssaiSecondNom")));
  EXPECT_TRUE(TSingletonMetaInfo::GetMetaInfoParNom(QStringLiteral("essaipremiernom")) == a);
  EXPECT_EQ(TSingletonMetaInfo::GetGuidMetaInfo(a), g);
}

TEST(MetaInfo, UnAliasEnMinusculesTrouveLeType)
{
  const TGUID g = GuidDe("{0A1B2C3D-0000-4000-8000-000000000002}");
  IPtr<IMetaInfo> c = TSingletonMetaInfo::GetMetaInfo(g, QStringLiteral("CARDINALESSAI"),
                                                      {QStringLiteral("LONGWORDESSAI"), QStringLiteral("UINT32ESSAI")});
  EXPECT_TRUE(TSingletonMetaInfo::GetMetaInfoParNom(QStringLiteral("longwordessai")) == c);
  EXPECT_TRUE(TSingletonMetaInfo::GetMetaInfoParNom(QStringLiteral("Uint32Essai")) == c);
  EXPECT_FALSE(TSingletonMetaInfo::GetMetaInfoParNom(QStringLiteral("LONGCARDESSAI")));
}

TEST(MetaInfo, DeuxClassesDeMemeNomSontAmbiguesParNomMaisPasParClasse)
{
  IPtr<IMetaInfoClasse> a = TSingletonMetaInfo::GetMetaInfoClasse(uniteA::TDoublonMeta::Classe());
  IPtr<IMetaInfoClasse> b = TSingletonMetaInfo::GetMetaInfoClasse(uniteB::TDoublonMeta::Classe());
  ASSERT_TRUE(a && b);
  EXPECT_FALSE(a == b);
  EXPECT_EQ(a->GetClasse(), uniteA::TDoublonMeta::Classe());
  EXPECT_EQ(b->GetClasse(), uniteB::TDoublonMeta::Classe());
  EXPECT_FALSE(TSingletonMetaInfo::GetMetaInfoParNom(QStringLiteral("TDoublonMeta")));
  EXPECT_TRUE(TSingletonMetaInfo::GetMetaInfoClasse(uniteA::TDoublonMeta::Classe()) == a);
}

TEST(MetaInfo, ClasseSansGuidJusquaLaDemande)
{
  IPtr<IMetaInfoClasse> mc = TSingletonMetaInfo::GetMetaInfoClasse(TClasseAGuid::Classe());
  ASSERT_TRUE(mc);
  EXPECT_EQ(mc->GetNom(), QStringLiteral("TCLASSEAGUID"));
  auto cache = Supports<ICacheGuid>(mc);
  ASSERT_TRUE(cache);
  EXPECT_TRUE(cache->GetGuid().isNull());
  EXPECT_FALSE(cache->GetGuidDefini());
  const TGUID g = TSingletonMetaInfo::GetGuidMetaInfo(IPtr<IMetaInfo>(mc));
  EXPECT_FALSE(g.isNull());
  EXPECT_TRUE(cache->GetGuidDefini());
  EXPECT_EQ(TSingletonMetaInfo::GetGuidMetaInfo(IPtr<IMetaInfo>(mc)), g); // never changes
  EXPECT_TRUE(TSingletonMetaInfo::GetMetaInfo(g, QStringLiteral("autre")) == mc);
}

TEST(MetaInfo, LesAncetresSontCreesUneFoisEtRemontentALaRacine)
{
  EXPECT_FALSE(TSingletonMetaInfo::GetMetaInfoClasse(nullptr));
  IPtr<IMetaInfoClasse> m3 = TSingletonMetaInfo::GetMetaInfoClasse(TNiveau3::Classe());
  ASSERT_TRUE(m3);
  EXPECT_TRUE(TSingletonMetaInfo::GetMetaInfoClasse(TNiveau3::Classe()) == m3);
  std::vector<QString> noms;
  for (IPtr<IMetaInfoClasse> m = m3; m; m = m->GetParent()) noms.push_back(m->GetNom());
  EXPECT_EQ(noms, (std::vector<QString>{"TNIVEAU3", "TNIVEAU2", "TNIVEAU1", "TOBJECT"}));
  EXPECT_TRUE(m3->GetParent() == TSingletonMetaInfo::GetMetaInfoClasse(TNiveau2::Classe()));
  EXPECT_TRUE(TSingletonMetaInfo::GetMetaInfoClasse(TObject::Classe())->GetParent() == nullptr);
}

TEST(MetaInfo, UneMetaInfoConnaitLaMetaInfoDeSaClasse)
{
  IPtr<IMetaInfo> m = TSingletonMetaInfo::GetMetaInfo(GuidDe("{0A1B2C3D-0000-4000-8000-000000000003}"), "EssaiClasse");
  IPtr<IMetaInfoClasse> mc = Supports<IAvecMetaInfoClasse>(m)->GetMetaInfoClasse();
  ASSERT_TRUE(mc);
  EXPECT_EQ(mc->GetClasse(), TMetaInfo::Classe());
}

TEST(MetaInfo, LaSectionCritiqueProtegeLesDeclarationsConcurrentes)
{
  std::vector<std::thread> fils;
  std::vector<IPtr<IMetaInfo>> trouves(4);
  for (int t = 0; t < 4; ++t)
    fils.emplace_back([t, &trouves] {
      for (int i = 0; i < 200; ++i) {
        TVerrouMetaInfo verrou;
        const TGUID g(0x0B000000u + uint(i), 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
        IPtr<IMetaInfo> m = TSingletonMetaInfo::GetMetaInfo(g, QStringLiteral("Concurrent") + QString::number(i));
        if (i == 7) trouves[std::size_t(t)] = m;
      }
    });
  for (auto& f : fils) f.join();
  for (auto& m : trouves) EXPECT_TRUE(m == trouves[0]);
  TVerrouMetaInfo verrou;
  EXPECT_TRUE(TSingletonMetaInfo::GetMetaInfoParNom(QStringLiteral("CONCURRENT7")) == trouves[0]);
}
