// The declarations of the base information journal against its description, and the settings blocks of the base
// made and put to their defaults with it.
#include "data/base/BaseXiKol.h"
#include "data/parameters/ParametresGrille.h"
#include "data/parameters/ParametresMarvik.h"
#include "data/parameters/ParametresMonoposte.h"
#include "data/parameters/ParametresPropriete.h"
#include "data/parameters/ParametresSite.h"
#include "data/parameters/ParametresTachesAuto.h"
#include "data/tables/publishing/TableBri_InformationBase.h"
#include "data/testing/DeclarationsTable.h"
#include "data/testing/NouvelleBaseEssai.h"
#include <gtest/gtest.h>

namespace kol::data_test {

namespace {

// clang-format off
const TypeDeclarationsTable cAttenduesJournal[] = {
    {"TXiInformationBase",
     {"Ident:Cardinal", "Date:TDateTime", "Operation:TypeInfoBaseOperation",
      "ResultatOperation:TypeInfoBaseResultatOperation", "ComplementInfo:string",
      "ApplicationInfo:TypeInfoBaseApplication", "BaseInfo:TypeInfoBaseVersion"},
     {"unique [Ident]", "[!Date, Operation, ResultatOperation]"},
     {}},
};
// clang-format on

TEST(DeclarationsJournal, Tables)
{
  VerifierDeclarations(cAttenduesJournal);
}

TEST(DeclarationsJournal, BlocsDeLaBase)
{
  const auto base = NouvelleBaseEcole();
  base->InitialiserParametres();
  ASSERT_NE(base->ParametresMonoposte, nullptr);
  ASSERT_NE(base->ParametresMarvik, nullptr);
  ASSERT_NE(base->ParametresPropriete, nullptr);
  ASSERT_NE(base->ParametresTachesAuto, nullptr);
  ASSERT_NE(base->XiInformationBase, nullptr);
  // The sites follow the places of a day of the base's grid, not the block's own defaults.
  const TParametresGrille& grille = *base->ParametresGrille;
  const uint32_t places = grille.PlacesParSequence() * grille.SequencesParJour();
  TParametresSite attendu;
  attendu.InitialiserSelonPlaces(places);
  for (int32_t pause = 1; pause <= 3; ++pause)
    EXPECT_EQ(base->ParametresSite->PositionPause(pause), attendu.PositionPause(pause)) << places;
  EXPECT_LE(base->ParametresPropriete->IdentificateurBase(), 65534u);
  EXPECT_TRUE(base->ParametresTachesAuto->SauvegardeKolvane().SauvegardeActive);
}

} // namespace

} // namespace kol::data_test
