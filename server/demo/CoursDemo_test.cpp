// The demo school's rooms and the resources of its weekly courses.
#include "data/base/BaseXiKol.h"
#include "data/tables/TableBri_Cours.h"
#include "data/tables/TableBri_Matiere.h"
#include "data/tables/assessment/TableBri_RelationCoursRessource.h"
#include "data/tables/assessment/TableBri_RelationSalles.h"
#include "data/tables/assessment/TableBri_Salle.h"
#include "server/demo/EcoleDemo.h"
#include "server/testing/LyceeDemoPartage.h"
#include <gtest/gtest.h>

namespace kol::demo {

namespace {

using enum TypeGenreRessource;

// A parent course has its class alone; every other weekly course one teacher, one room and one audience (its class, a
// part of it or a group), and physical education is in a sports room.
TEST(CoursDemo, ChaqueCoursAvecSesRessources)
{
  for (TypeEcoleDemo e : {TypeEcoleDemo::Minimale, TypeEcoleDemo::Lycee}) {
    SCOPED_TRACE(NomEcoleDemo(e).toStdString());
    const std::unique_ptr<TBaseXiKol> propre = e == TypeEcoleDemo::Lycee ? nullptr : CreerEcoleDemo(e, 7);
    TBaseXiKol* base = propre ? propre.get() : &LyceeDemoPartage();
    TXiCours& cours = *base->XiCours;
    TXiRelationCoursRessource& relations = *base->XiRelationCoursRessource;
    TXiSalle& salles = *base->XiSalle;
    if (e == TypeEcoleDemo::Lycee) {
      EXPECT_GE(salles.NombreArticles(), 40u);
      EXPECT_LE(salles.NombreArticles(), 80u);
      const uint32_t labos = salles.NumeroParNom(QStringLiteral("Laboratoires"));
      ASSERT_NE(labos, 0u);
      const std::vector<uint32_t> membres =
          base->XiRelationSalles->SallesDuGroupe(labos, TXiRelationSalles::cMembresSimples);
      EXPECT_GE(membres.size(), 2u);
      for (uint32_t m : membres) EXPECT_TRUE(salles.EnregistrementType(m)->Nom.startsWith(u"Laboratoire ")) << m;
    }
    const uint32_t eps = base->XiMatiere->NumeroParLibelleCode("Éducation physique et sportive", "EPS");
    int32_t fils = 0, groupes = 0, enSport = 0;
    for (uint32_t n : cours.ListeNumeros()) {
      const TypeCours& c = *cours.EnregistrementType(n);
      if (c.StatutCours == TypeStatutCours::ConseilDeClasse) continue;
      const size_t publics = relations.RessourcesDuCoursDeGenre(n, Classe).size() +
                             relations.RessourcesDuCoursDeGenre(n, Groupe).size() +
                             relations.RessourcesDuCoursDeGenre(n, PartieDivision).size();
      ASSERT_EQ(publics, 1u) << n;
      if (c.Parente == TypeParenteCours::CoursPere) {
        EXPECT_EQ(relations.RelationsDuCours(n).size(), 1u);
        continue;
      }
      fils += c.Parente == TypeParenteCours::CoursFils;
      groupes += relations.GroupeDuCours(n) != 0;
      EXPECT_EQ(relations.ProfesseursDuCours(n).size(), 1u);
      const std::vector<uint32_t> sesSalles = relations.RessourcesDuCoursDeGenre(n, Salle);
      ASSERT_EQ(sesSalles.size(), 1u);
      EXPECT_FALSE(relations.NomSalleDuCours(n).isEmpty());
      if (c.NumeroMatiere == eps) {
        ++enSport;
        const QString nom = salles.EnregistrementType(sesSalles[0])->Nom;
        EXPECT_TRUE(nom == "Gymnase" || nom == "Plateau sportif") << nom.toStdString();
      }
    }
    EXPECT_GT(fils, 0);
    // the small school's few groups may hold none of its language parts
    if (e == TypeEcoleDemo::Lycee) {
      EXPECT_GT(groupes, 0);
    }
    EXPECT_GT(enSport, 0);
  }
}

} // namespace

} // namespace kol::demo
