#include "data/parameters/ParametresImpression.h"
#include "data/testing/CycleParametres.h"
#include <gtest/gtest.h>
#include <memory>

namespace kol {
namespace {

using namespace data_test;
using PM = TParametresImpression;
using MR = TMethodesOptionsImpressionServiceReleve;
using MB = TMethodesOptionsImpressionServiceBulletin;

TEST(ParametresImpression, EnsemblesEnCardinal)
{
  TypeOptionsImpressionServiceBulletin toutes;
  for (uint8_t o = 0; o < NombreValeurs<TypeOptionImpressionServiceBulletin>; ++o)
    toutes.Inclure(TypeOptionImpressionServiceBulletin(o));
  EXPECT_EQ(MB::EnsembleEnCardinal(toutes), 511u);
  EXPECT_TRUE(MB::CardinalEnEnsemble(65536).EstVide());
  EXPECT_EQ(MB::CardinalEnEnsemble(256),
            TypeOptionsImpressionServiceBulletin{TypeOptionImpressionServiceBulletin::OISB_SansAppreciation});
  EXPECT_TRUE(MR::CardinalEnEnsemble(256).EstVide());
  EXPECT_EQ(MR::EnsembleEnCardinal(MR::CardinalEnEnsemble(0x1A5)), 0xA5u);
}

TEST(ParametresImpression, Defauts)
{
  PM p;
  EXPECT_TRUE(p.ImprimerMoyenneGenerale());
  EXPECT_FALSE(p.ImpressionAlarmeSurNombrePages());
  EXPECT_EQ(p.ImpressionSeuilAlarmeSurNombrePages(), 100u);
  EXPECT_EQ(PM::Compacter(p.ParamImpServicesReleve()), 0x1FFFFu);
  EXPECT_TRUE(p.ParamImpBulletin().ImprimerAnnotation);
  EXPECT_EQ(MB::EnsembleEnCardinal(p.ParamImpBulletin().OptionsService), 511u);
  EXPECT_EQ(MB::EnsembleEnCardinal(p.ParamImpBulletin().OptionsSousService), 511u);
}

TEST(ParametresImpression, Vocabulaire)
{
  const QStringList v{QString()};
  using enum TypeOptionImpressionServiceBulletin;
  VerifierVocabulaire<PM>(
      {
          {{"ImprimerMoyenneGenerale", [](PM& p) { p.ModifierImprimerMoyenneGenerale(false); }, 0, v},
           {"|Booleen|False"}},
          {{"ImpressionAlarmeSurNombrePages", [](PM& p) { p.ModifierImpressionAlarmeSurNombrePages(true); }, 1, v},
           {"|Booleen|True"}},
          {{"ImpressionSeuilAlarmeSurNombrePages", [](PM& p) { p.ModifierImpressionSeuilAlarmeSurNombrePages(250); }, 2,
            v},
           {"|Cardinal|250"}},
          // only the sub-services' options of the statements changed
          {{"Releve ROISS seul", [](PM& p) { p.ModifierParamImpServicesReleve(0x1F0FFu); }, 3, {"ROISS"}},
           {"ROISS|Cardinal|240"}},
          {{"Releve entier", [](PM& p) { p.ModifierParamImpServicesReleve(0x00102u); }, 3, {"RIA", "ROIS", "ROISS"}},
           {"RIA|Booleen|False", "ROIS|Cardinal|2", "ROISS|Cardinal|1"}},
          {{"Bulletin",
            [](PM& p) {
              p.ModifierParamImpBulletin({false, {OISB_SansAppreciation, OISB_Absent}, MB::CardinalEnEnsemble(511)});
            },
            4,
            {"BIA", "BOIS"}},
           {"BIA|Booleen|False", "BOIS|Cardinal|257"}},
      },
      [] { return std::make_unique<PM>(); });
}

TEST(ParametresImpression, ModificationsRecues)
{
  using B = TParametresBase;
  PM p;
  p.AppliquerModification(4, Valeurs({B::ParametreCardinal("BOISS", 3)}));
  EXPECT_EQ(MB::EnsembleEnCardinal(p.ParamImpBulletin().OptionsSousService), 3u);
  EXPECT_EQ(MB::EnsembleEnCardinal(p.ParamImpBulletin().OptionsService), 511u);
  p.AppliquerModification(3, Valeurs({B::ParametreBooleen("RIA", false)}));
  EXPECT_EQ(PM::Compacter(p.ParamImpServicesReleve()), 0xFFFFu);

  const TCasRefus cas[] = {
      {"option de releve inconnue", 3, Valeurs({B::ParametreCardinal("ROIS", 256)}),
       "Valeur \"ROIS\" hors limites dans la modification 3 des paramètres TParametresImpression"},
      {"option de bulletin inconnue", 4, Valeurs({B::ParametreCardinal("BOISS", 512)})},
      {"annotation d'un autre type", 4, Valeurs({B::ParametreCardinal("BIA", 1)})},
      {"seuil absent", 2, {}},
      {"propriete inconnue", 5, Valeurs({B::ParametreBooleen({}, true)})},
  };
  for (const auto& c : cas) VerifierRefus(c, p, [](const PM& x) { return data_test::Etat(x); });
}

} // namespace
} // namespace kol
