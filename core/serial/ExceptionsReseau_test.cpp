#include "core/serial/ExceptionsReseau.h"
#include <gtest/gtest.h>

using namespace kol;

TEST(ExceptionsReseau, Hierarchie)
{
  IPtr<IResultat> erreur(Nouveau<TErreur>(QStringLiteral("Écriture impossible")));
  try {
    throw EExceptionEcritureFichierPhysique(erreur);
  } catch (const EExceptionEcritureFichier& e) {
    EXPECT_EQ(e.Message(), QStringLiteral("Écriture impossible"));
  }
  try {
    throw EExceptionEcritureFichierPhysique(erreur);
  } catch (const EExceptionNet& e) {
    EXPECT_STREQ(e.ClassType()->Nom, "EExceptionEcritureFichierPhysique");
  }
  // Raised again from a base reference, it keeps its class.
  try {
    try {
      throw EExceptionFichierManquant(erreur);
    } catch (const Exception& e) {
      e.Relancer();
    }
  } catch (const EExceptionFichierManquant& e) {
    EXPECT_EQ(const_cast<EExceptionFichierManquant&>(e).GetResultat(), erreur);
  }
}

TEST(ExceptionsReseau, ArretServeurNecessaire)
{
  EExceptionArretServeurNecessaire arret(IPtr<IResultat>{});
  EXPECT_TRUE(Supports<IArretServeurNecessaire>(arret.AsIInterface()));
  EXPECT_TRUE(Supports<IExceptionAvecResultat>(arret.AsIInterface()));
  EExceptionLectureStream lecture(IPtr<IResultat>{});
  EXPECT_FALSE(Supports<IArretServeurNecessaire>(lecture.AsIInterface()));
  EExceptionAbandonLecture abandon(TypeCauseAbandonLecture::VersionUlterieure, IPtr<IResultat>{});
  EXPECT_EQ(abandon.Cause(), TypeCauseAbandonLecture::VersionUlterieure);
  EXPECT_EQ(uint8_t(TypeCauseAbandonLecture::CommandeSurConversion), 10);
}
