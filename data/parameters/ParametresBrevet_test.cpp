#include "data/parameters/ParametresBrevet.h"
#include "data/testing/CycleParametres.h"
#include <gtest/gtest.h>
#include <memory>

namespace kol {
namespace {

using namespace data_test;
using PB = TParametresBrevet;
using enum TypeGenreAffectationAuto;

TEST(ParametresBrevet, Defauts)
{
  PB p;
  p.ModifierArrondiGeneral(type_arrondi::TypeArrondi::PasDArrondi);
  p.ModifierSeuilAffectationMaitrise(Aff_Auto_Avis, 1);
  p.InitialiserValeursParDefaut();
  EXPECT_EQ(p.ArrondiGeneral(), type_arrondi::TypeArrondi::DemiPointSuperieur);
  EXPECT_EQ(p.SeuilAffectationMaitrise(Aff_Auto_MaitriseA2), 2560); // 10.00
  EXPECT_EQ(p.SeuilAffectationMaitrise(Aff_Auto_Avis), 28160);      // 110.00
  EXPECT_FALSE(p.MasquerMatiereHistoireDesArts());
  EXPECT_THROW(p.SeuilAffectationMaitrise(TypeGenreAffectationAuto(2)), EModificationParametresIncorrecte);
}

TEST(ParametresBrevet, Vocabulaire)
{
  const QStringList v{QString()};
  VerifierVocabulaire<PB>(
      {
          {{"ArrondiGeneral",
            [](PB& p) { p.ModifierArrondiGeneral(type_arrondi::TypeArrondi::DixiemePointLePlusProche); }, 0, v},
           {"|Cardinal|6"}},
          // the genre and the threshold always travel together
          {{"SeuilAffectationMaitrise",
            [](PB& p) { p.ModifierSeuilAffectationMaitrise(Aff_Auto_Avis, 28000); },
            1,
            {"GSAM", "SAM"}},
           {"GSAM|Cardinal|1", "SAM|Cardinal|28000"}},
          // a negative threshold keeps its bits
          {{"Seuil negatif",
            [](PB& p) { p.ModifierSeuilAffectationMaitrise(Aff_Auto_MaitriseA2, -256); },
            1,
            {"GSAM", "SAM"}},
           {"GSAM|Cardinal|0", "SAM|Cardinal|4294967040"}},
          {{"MasquerMatiereHistoireDesArts", [](PB& p) { p.ModifierMasquerMatiereHistoireDesArts(true); }, 2, v},
           {"|Booleen|True"}},
      },
      [] { return std::make_unique<PB>(); });

  PB p;
  TPersistanceParametresEnregistree envoi(&p);
  p.ModifierSeuilAffectationMaitrise(Aff_Auto_Avis, 28160);
  EXPECT_EQ(envoi.AvantModifications, 0);
  EXPECT_TRUE(envoi.Modifications.empty());
}

TEST(ParametresBrevet, ModificationsRecuesIncorrectes)
{
  using B = TParametresBase;
  const TCasRefus cas[] = {
      {"propriete inconnue", 3, {}, "Propriété 3 inconnue dans une modification des paramètres TParametresBrevet"},
      {"seuil sans genre", 1, Valeurs({B::ParametreCardinal("SAM", 5)}),
       "Valeur \"GSAM\" absente de la modification 1 des paramètres TParametresBrevet"},
      {"genre sans seuil", 1, Valeurs({B::ParametreCardinal("GSAM", 0)}),
       "Valeur \"SAM\" absente de la modification 1 des paramètres TParametresBrevet"},
      {"genre hors limites", 1, Valeurs({B::ParametreCardinal("GSAM", 2), B::ParametreCardinal("SAM", 5)}),
       "Valeur \"GSAM\" hors limites dans la modification 1 des paramètres TParametresBrevet"},
      {"arrondi hors limites", 0, Valeurs({B::ParametreCardinal({}, 7)}),
       "Valeur \"\" hors limites dans la modification 0 des paramètres TParametresBrevet"},
      {"arrondi d'un autre type", 0, Valeurs({B::ParametreInteger({}, 1)})},
  };
  PB p;
  for (const auto& c : cas) VerifierRefus(c, p, [](const PB& x) { return data_test::Etat(x); });
}

} // namespace
} // namespace kol
