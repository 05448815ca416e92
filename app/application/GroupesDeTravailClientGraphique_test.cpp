#include "app/application/GroupesDeTravailClientGraphique.h"
#include <gtest/gtest.h>

namespace kol::groupes_de_travail_test {

TEST(GroupesDeTravailClientGraphique, QuatorzeGroupesDansLeurOrdre)
{
  TGroupesDeTravailClientGraphique groupes(nullptr);
  groupes.Init();
  const struct {
    const char* cle;
    const char* classe;
    uint8_t genre;
  } attendus[] = {
      {"DONNEES", "TGroupeDeTravailDonnees", 1},
      {"CAHIERDETEXTES", "TGroupeDeTravailCahierDeTextes", 2},
      {"NOTES", "TGroupeDeTravailNotes", 3},
      {"COMPETENCES", "TGroupeDeTravailCompetences", 14},
      {"BULLETINS", "TGroupeDeTravailBulletins", 4},
      {"RESULTATS", "TGroupeDeTravailResultats", 5},
      {"ABSENCES", "TGroupeDeTravailAbsences", 6},
      {"SANCTIONS", "TGroupeDeTravailSanctions", 7},
      {"STAGES", "TGroupeDeTravailStages", 8},
      {"INTERNET", "TGroupeDeTravailInternet", 9},
      {"COURRIERS", "TGroupeDeTravailCourriers", 10},
      {"STATISTIQUES", "TGroupeDeTravailStatistiques", 11},
      {"CONSEILDECLASSE", "TGroupeDeTravailConseilDeClasse", 13},
      {"INFIRMERIE", "TGroupeDeTravailInfirmerie", 12},
  };
  ASSERT_EQ(groupes.Nombre(), 14);
  for (int32_t i = 0; i < groupes.Nombre(); ++i) {
    SCOPED_TRACE(attendus[i].cle);
    auto* g = dynamic_cast<TGroupeDeTravailClientGraphique*>(groupes.Groupe(i));
    ASSERT_NE(g, nullptr);
    EXPECT_EQ(g->Cle(), QString::fromLatin1(attendus[i].cle));
    EXPECT_EQ(g->ClassName(), QString::fromLatin1(attendus[i].classe));
    EXPECT_EQ(g->Genre(), attendus[i].genre);
  }
}

TEST(GroupesDeTravailClientGraphique, SeuleLActivationParLUtilisateurEstRetenue)
{
  TGroupesDeTravailClientGraphique groupes(nullptr);
  groupes.Init();
  SetGenreDernierGroupeDeTravailActive(0);
  groupes.OnActiverGroupeDeTravail(groupes.GroupeDeCle(QStringLiteral("NOTES")), true, nullptr);
  EXPECT_EQ(GenreDernierGroupeDeTravailActive(), 3);
  groupes.OnActiverGroupeDeTravail(groupes.GroupeDeCle(QStringLiteral("ABSENCES")), false, nullptr);
  EXPECT_EQ(GenreDernierGroupeDeTravailActive(), 3);
  SetGenreDernierGroupeDeTravailActive(0);

  EXPECT_EQ(TCompositionAffichageParametre().GenresAffichage(), 1285);
  TCompositionAffichageClientServeur c;
  c.PremierGenre = 2;
  c.SecondGenre = 1;
  EXPECT_EQ(c.GenresAffichage(), 0x0102);
}

} // namespace kol::groupes_de_travail_test
