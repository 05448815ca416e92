// The demo school's class councils and parent-teacher meetings.
#include "data/base/BaseXiKol.h"
#include "data/tables/TableBri_Classe.h"
#include "data/tables/TableBri_Cours.h"
#include "data/tables/assessment/TableBri_ConseilDeClasse.h"
#include "data/tables/assessment/TableBri_ConvocationConseil.h"
#include "data/tables/assessment/TableBri_RelationCoursRessource.h"
#include "data/tables/assessment/TableBri_SessionConseil.h"
#include "data/tables/schoollife/TableBri_RelationEleveResponsable.h"
#include "data/tables/timetable/TableBri_DisponibiliteRencontre.h"
#include "data/tables/timetable/TableBri_IndisponibiliteParticipantConseil.h"
#include "data/tables/timetable/TableBri_RelationRencontreResponsable.h"
#include "data/tables/timetable/TableBri_Rencontre.h"
#include "data/tables/timetable/TableBri_SessionRencontre.h"
#include "server/demo/EcoleDemo.h"
#include <algorithm>
#include <gtest/gtest.h>
#include <map>
#include <set>

namespace kol::demo {

namespace {

// Every class has a council in each term's session, whose course holds the class and its teachers; each council
// has a president; some participants cannot attend for a span of their session's places.
TEST(ConseilsDemo, UnConseilParClasseEtParTrimestre)
{
  const auto base = CreerEcoleDemo(TypeEcoleDemo::Minimale, 2026);
  TXiSessionConseil& sessions = *base->XiSessionConseil;
  TXiConseilDeClasse& conseils = *base->XiConseilDeClasse;
  TXiRelationCoursRessource& relations = *base->XiRelationCoursRessource;
  ASSERT_EQ(sessions.NombreArticles(), 3u);
  const size_t classes = size_t(EffectifsDemo(TypeEcoleDemo::Minimale).Classes);
  for (uint32_t session : sessions.ListeNumeros()) {
    const TypeSessionConseil& s = *sessions.EnregistrementType(session);
    const std::vector<uint32_t> sesConseils = conseils.ConseilsDeLaSession(session);
    ASSERT_EQ(sesConseils.size(), classes);
    std::set<uint32_t> sesClasses;
    for (uint32_t conseil : sesConseils) {
      const uint32_t cours = conseils.EnregistrementType(conseil)->NumeroCours;
      const TypeCours& c = *base->XiCours->EnregistrementType(cours);
      EXPECT_EQ(c.StatutCours, TypeStatutCours::ConseilDeClasse);
      EXPECT_LE(c.Place + c.Duree, s.PlacesDansSession);
      const std::vector<uint32_t> classe = relations.RessourcesDuCoursDeGenre(cours, TypeGenreRessource::Classe);
      ASSERT_EQ(classe.size(), 1u);
      sesClasses.insert(classe[0]);
      EXPECT_FALSE(relations.ProfesseursDuCours(cours).empty());
      EXPECT_EQ(
          base->XiConvocationConseil->ConvocationsDuConseilParGenre(conseil, TypeGenreConvocationConseil::GCC_President)
              .size(),
          1u);
    }
    EXPECT_EQ(sesClasses.size(), classes);
    const std::vector<uint32_t> absents =
        base->XiIndisponibiliteParticipantConseil->IndisponibilitesDeLaSession(session);
    for (uint32_t n : absents) {
      const TypeIndisponibiliteParticipantConseil& i =
          *base->XiIndisponibiliteParticipantConseil->EnregistrementType(n);
      EXPECT_LE(i.PlaceDebut, i.PlaceFin);
      EXPECT_LT(i.PlaceFin, s.PlacesDansSession);
    }
  }
  EXPECT_GT(base->XiIndisponibiliteParticipantConseil->NombreArticles(), 0u);
}

// In each meeting session, a teacher's placed meetings follow one another inside the session's span; the guardians
// who come are the pupil's; the teachers kept away have meetings.
TEST(ConseilsDemo, RencontresPlaceesEtDisponibilites)
{
  const auto base = CreerEcoleDemo(TypeEcoleDemo::Minimale, 2026);
  TXiSessionRencontre& sessions = *base->XiSessionRencontre;
  TXiRencontre& rencontres = *base->XiRencontre;
  ASSERT_EQ(sessions.NombreArticles(), 2u);
  int32_t posees = 0;
  for (uint32_t session : sessions.ListeNumeros()) {
    const TypeSessionRencontre& s = *sessions.EnregistrementType(session);
    std::map<uint32_t, std::set<uint32_t>> placesDuProfesseur;
    for (uint32_t n : rencontres.RencontresDeLaSession(session)) {
      const TypeRencontre& r = *rencontres.EnregistrementType(n);
      EXPECT_FALSE(rencontres.EstHorsPlage(n, s.DebutSession, s.DebutSession + s.Duree)) << n;
      if (r.Etat == TypeEtatCours::Pose) {
        ++posees;
        EXPECT_TRUE(placesDuProfesseur[r.NumeroProfesseur].insert(r.Place).second) << n;
      }
      const std::vector<uint32_t> siens = base->XiRelationEleveResponsable->ResponsablesDeLEleve(r.NumeroEleve);
      for (uint32_t resp : base->XiRelationRencontreResponsable->ResponsablesDeLaRencontre(n))
        EXPECT_NE(std::find(siens.begin(), siens.end(), resp), siens.end()) << n;
    }
    TXiDisponibiliteRencontre& dispos = *base->XiDisponibiliteRencontre;
    EXPECT_NE(dispos.NumeroDisponibilite(session, TypeGenreRencontre::GR_Session, session), 0u);
    for (uint32_t n : dispos.DisponibilitesDeLaSession(session)) {
      const TypeDisponibiliteRencontre& d = *dispos.EnregistrementType(n);
      if (d.GenreElement != TypeGenreRencontre::GR_Professeur) continue;
      const std::vector<uint32_t> siennes = rencontres.RencontresDuProfesseur(d.NumeroElement);
      EXPECT_TRUE(std::any_of(siennes.begin(), siennes.end(), [&](uint32_t r) {
        return rencontres.EnregistrementType(r)->NumeroSessionRencontre == session;
      })) << n;
    }
  }
  EXPECT_GT(posees, 0);
}

} // namespace

} // namespace kol::demo
