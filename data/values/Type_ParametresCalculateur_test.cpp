#include "data/values/Type_ParametresCalculateur.h"
#include "data/values/Type_FrequencePlace.h"
#include "data/values/Type_JoursSemaine.h"
#include "data/values/Type_VacancesScolaires.h"
#include <gtest/gtest.h>

namespace kol {
namespace {

TEST(ParametresSelonPays, France)
{
  const TypeParametresSelonPays p = ParametresSelonPaysParDefaut();
  EXPECT_EQ(p.OptionsCalculDef[TypeGenreOption::DemiHeureStupide], -200);
  EXPECT_EQ(p.OptionsCalculDef[TypeGenreOption::TrouQuinzaine], -30);
  EXPECT_EQ(p.NombreSemainesParDefaut, 36);
  EXPECT_EQ(p.IndicatifTelephoniqueDef, QStringLiteral("+33"));
  EXPECT_EQ(p.OptionsSecondairesEtalementCours.JourneeLibre, -50);
  const struct {
    TypeInfoBasePaysDistribution pays;
    const char* code;
  } codes[] = {{TypeInfoBasePaysDistribution::IBP_PAYSBAS, "ne"},
               {TypeInfoBasePaysDistribution::IBP_ALLEMAGNE, "al"},
               {TypeInfoBasePaysDistribution::IBP_MAROC, "ar"},
               {TypeInfoBasePaysDistribution(8), ""}};
  for (const auto& c : codes) EXPECT_EQ(CodePaysDistribution(c.pays), QLatin1String(c.code));
}

TEST(ParametresSelonPays, EnsemblesEnCardinaux)
{
  using M = TMethodesSetOf<TypeOptionCalculQuinzaines>;
  EXPECT_TRUE(M::CheckValue(0x0F));
  EXPECT_FALSE(M::CheckValue(0x10));
  const auto e = M::CardinalEnEnsemble(0x1F5);
  EXPECT_TRUE(e.Contient(TypeOptionCalculQuinzaines::oqRepartirQuinzaineMemeMatiere));
  EXPECT_FALSE(e.Contient(TypeOptionCalculQuinzaines::oqMaxHoraireMatiereStrictChaqueQuinzaine));
  EXPECT_EQ(M::EnsembleEnCardinal(e), 0x05u);
  EXPECT_EQ(TMethodesSetOf<TypeElementRegroupementRencontre>::EnsembleEnCardinal(
                TypeRegroupementRencontre{TypeElementRegroupementRencontre::rrResponsables}),
            2u);
  EXPECT_EQ(TMethodesJoursSemaine::CardinalEnEnsemble(0x1FF).Octet, 0x7F);
  EXPECT_TRUE(TMethodesJoursSemaine::CardinalEnEnsemble(0x40).Contient(6));
}

TEST(FrequencePlace, Indices)
{
  for (TypeFrequencePlace f : {TypeFrequencePlace::H, TypeFrequencePlace::QZ1, TypeFrequencePlace::QZ2})
    EXPECT_EQ(IndiceEnFrequencePlace(FrequencePlaceEnIndice(f)), f);
  EXPECT_EQ(IndiceEnFrequencePlace(7), TypeFrequencePlace::H);
  EXPECT_EQ(LibelleZoneDeVacances(TypeZoneDeVacances::ZoneReunion), QStringLiteral("Réunion"));
  EXPECT_EQ(LibelleZoneDeVacances(TypeZoneDeVacances::ZoneNulle), QString());
}

} // namespace
} // namespace kol
