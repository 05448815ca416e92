// The demo school's punishments and sanctions: as many as its size asks, those to serve scheduled (in several
// sessions when they are multiple), the others not.
#include "server/demo/PunitionsDemo.h"
#include "data/base/BaseXiKol.h"
#include "data/tables/schoollife/TableBri_NaturePunition.h"
#include "data/tables/schoollife/TableBri_ProgrammationPunition.h"
#include "data/tables/schoollife/TableBri_Punition.h"
#include "data/tables/schoollife/TableBri_Sanction.h"
#include "server/demo/EcoleDemo.h"
#include <gtest/gtest.h>

namespace kol::demo {

namespace {

TEST(PunitionsDemo, ProgrammeesQuandEllesSontAServir)
{
  const auto base = CreerEcoleDemo(TypeEcoleDemo::Minimale, 5);
  const TypeEffectifsDemo& effectifs = EffectifsDemo(TypeEcoleDemo::Minimale);
  TXiPunition& punitions = *base->XiPunition;
  TXiProgrammationPunition& programmations = *base->XiProgrammationPunition;
  EXPECT_EQ(int32_t(punitions.NombreArticles()), effectifs.Eleves * 5 / 4);
  EXPECT_EQ(int32_t(base->XiSanction->NombreArticles()), effectifs.Eleves / 8);
  size_t programmees = 0;
  for (const uint32_t n : punitions.ListeNumeros()) {
    const TypePunition& p = *punitions.EnregistrementType(n);
    const TypeGenrePunition genre = punitions.GenreDeLaPunition(n);
    const size_t seances = programmations.ProgrammationsDeLaPunition(n).size();
    programmees += seances;
    if (genre != TypeGenrePunition::GP_Retenues && genre != TypeGenrePunition::GP_TIG)
      EXPECT_EQ(seances, 0u);
    else if (p.RetenueMultiple)
      EXPECT_GE(seances, 2u);
    else
      EXPECT_EQ(seances, 1u);
  }
  EXPECT_GT(programmees, 0u);
  EXPECT_EQ(programmees, programmations.NombreArticles());
}

} // namespace

} // namespace kol::demo
