// The course-resource relation: a new relation's defaults and refusals, who and what takes part in a course, the
// courses of a resource by status, parentage and weeks, and the occupation of a room, a class and a teacher per
// place of the week.
#include "core/xi/XiClientServeur.h"
#include "data/base/BaseXiKol.h"
#include "data/tables/TableBri_Alternance.h"
#include "data/tables/TableBri_Classe.h"
#include "data/tables/TableBri_ContraintesClasse.h"
#include "data/tables/TableBri_Cours.h"
#include "data/tables/TableBri_Groupe.h"
#include "data/tables/TableBri_Matiere.h"
#include "data/tables/TableBri_Professeur.h"
#include "data/tables/assessment/TableBri_RelationCoursRessource.h"
#include "data/tables/assessment/TableBri_Salle.h"
#include "data/testing/NouvelleBaseEssai.h"
#include "data/values/Type_ListeGenreRessourceEtNumero.h"
#include "data/values/TypesParcours.h"
#include <gtest/gtest.h>

namespace kol::data_test {

using enum TypeGenreRessource;
using enum TypeParenteCours;
using enum TypeStatutCours;
using Numeros = std::vector<uint32_t>;

namespace {

TypeDomaine Semaines(int32_t APremiere, int32_t ADerniere)
{
  TypeDomaine d;
  d.InclureIntervalle(APremiere, ADerniere);
  return d;
}

const TypeDomaine cAnnee = Semaines(1, 52);
const TypeStatutsCours cNormal{EnseignementNormal};

} // namespace

// A new school with a subject, two classes, a group, two rooms and the two built-in teachers.
class RelationsCoursRessources : public ::testing::Test {
protected:
  void SetUp() override
  {
    maths = CreerMatiere("MATHS");
    physique = CreerMatiere("PHYS");
    classeA = CreerClasse("2A", true);
    classeB = CreerClasse("2B", false);
    TypeGroupe g;
    base->XiGroupe->InitialiserEnregistrementType(g);
    g.NomKOLVANE = g.NomZRT = "Latin";
    groupe = base->XiGroupe->CreerArticle(g);
    TypeSalle s;
    base->XiSalle->InitialiserEnregistrementType(s);
    s.Nom = "B12";
    salle = base->XiSalle->CreerArticle(s);
    s.Nom = "Labo";
    labo = base->XiSalle->CreerArticle(s);
    prof1 = base->XiProfesseur->ProfesseurVide();
    // a teacher of the user's with the built-in one's logins and constraints, which is all a course needs of it
    TypeProfesseur p;
    base->XiProfesseur->LireArticle(prof1, p);
    p.Ident = 0;
    p.Nom = "Martin";
    prof2 = base->XiProfesseur->CreerArticle(p);
    ASSERT_NE(prof1, 0u);
  }
  uint32_t CreerMatiere(const QString& ACode)
  {
    TypeMatiere m;
    base->XiMatiere->InitialiserEnregistrementType(m);
    m.Code = m.Libelle = ACode;
    return base->XiMatiere->CreerArticle(m);
  }
  uint32_t CreerClasse(const QString& ANom, bool AVisible)
  {
    return data_test::CreerClasseEssai(*base, ANom, AVisible);
  }
  uint32_t Cours(uint32_t APlace, uint32_t ADuree, const TypeDomaine& ASemaines = cAnnee,
                 TypeParenteCours AParente = CoursSimple, uint32_t APere = 0,
                 TypeStatutCours AStatut = EnseignementNormal)
  {
    TypeCours c;
    base->XiCours->InitialiserEnregistrementType(c);
    c.NumeroMatiere = maths;
    c.Place = APlace;
    c.Duree = ADuree;
    c.DomaineCours = ASemaines;
    c.Parente = AParente;
    c.NumeroCoursPere = APere;
    c.StatutCours = AStatut;
    c.Etat = TypeEtatCours::Pose;
    return base->XiCours->CreerArticle(c);
  }
  uint32_t Relier(uint32_t ACours, TypeGenreRessource AGenre, uint32_t ARessource,
                  const TypeDomaine& ASemaines = cAnnee, const QString& ANomGroupe = {}, uint32_t AMatiere = 0)
  {
    TypeRelationCoursRessource r;
    relations.InitialiserEnregistrementType(r);
    r.NumeroCours = ACours;
    r.GenreRessource = AGenre;
    r.NumeroRessource = ARessource;
    r.DomaineRelation = ASemaines;
    r.NomGroupe = ANomGroupe;
    if (AMatiere) r.NumeroMatiere = AMatiere;
    return relations.CreerArticle(r);
  }

  std::unique_ptr<TBaseXiKol> base = NouvelleBaseEcole();
  TXiRelationCoursRessource& relations = *base->XiRelationCoursRessource;
  uint32_t maths = 0, physique = 0, classeA = 0, classeB = 0, groupe = 0, salle = 0, labo = 0, prof1 = 0, prof2 = 0;
};

TEST_F(RelationsCoursRessources, NouvelleRelationEtRefus)
{
  TypeRelationCoursRessource r;
  relations.InitialiserEnregistrementType(r);
  EXPECT_EQ(r.DomaineRelation.NombreSemaines(), 52);
  EXPECT_TRUE(r.RessourceObligatoire);
  EXPECT_EQ(r.GenreRessource, Professeur);
  EXPECT_EQ(r.NumeroAlternance, base->XiAlternance->NumeroParOrigine(TypeOrigineCreationAlternance::OCA_Vide));
  EXPECT_NE(r.NumeroAlternance, 0u);
  EXPECT_EQ(r.NumeroMatiere, base->XiMatiere->MatiereVide());
  EXPECT_EQ(r.NumeroPonderation, 0u);

  const uint32_t cours = Cours(10, 2);
  EXPECT_NE(Relier(cours, Salle, salle), 0u);
  // the resource must be live in the table of its own kind
  const struct {
    TypeGenreRessource Genre;
    uint32_t Numero;
  } refusees[] = {{Salle, 0}, {Salle, 999}, {Classe, salle + classeA + classeB}, {Professeur, 0}};
  for (const auto& c : refusees) {
    SCOPED_TRACE(c.Numero);
    EXPECT_THROW(Relier(cours, c.Genre, c.Numero), EExceptionReferencementInvalide);
  }
  EXPECT_THROW(Relier(999, Salle, salle), EExceptionReferencementInvalide);
  // a room that a course uses stays
  EXPECT_THROW(base->XiSalle->SupprimerArticle(salle), EExceptionReferencementArticleSurSuppression);
}

// A room, a class and a teacher, each over courses that the slot's places and weeks meet or miss.
TEST_F(RelationsCoursRessources, OccupationParPlace)
{
  const uint32_t a = Cours(10, 2, Semaines(1, 10));
  const uint32_t pere = Cours(20, 4, cAnnee, CoursPere);
  const uint32_t fils = Cours(2, 2, cAnnee, CoursFils, pere); // places 22 and 23
  const uint32_t c = Cours(14, 1, Semaines(11, 20));
  const uint32_t annule = Cours(30, 1, cAnnee, CoursSimple, 0, EnseignementAnnule);
  const uint32_t tardif = Cours(10, 2);
  for (uint32_t n : {a, pere, fils, c, annule}) Relier(n, Salle, salle);
  Relier(tardif, Salle, salle, Semaines(30, 31));
  Relier(a, Classe, classeA, Semaines(1, 5));
  Relier(c, Classe, classeA);
  Relier(fils, Professeur, prof1);
  Relier(c, Professeur, prof1);

  const TypeStatutsCours normalEtAnnule{EnseignementNormal, EnseignementAnnule};
  const struct {
    const char* Cas;
    TypeGenreRessource Genre;
    uint32_t Ressource;
    TypeStatutsCours Statuts;
    uint32_t Place, Duree;
    TypeDomaine Semaines;
    Numeros Attendus;
  } cas[] = {
      {"first place of a, weeks of a and of tardif", Salle, salle, cNormal, 10, 1, cAnnee, {a, tardif}},
      {"last place of a", Salle, salle, cNormal, 11, 3, cAnnee, {a, tardif}},
      {"just before", Salle, salle, cNormal, 9, 1, cAnnee, {}},
      {"just after", Salle, salle, cNormal, 12, 2, cAnnee, {}},
      {"places of a, weeks of neither", Salle, salle, cNormal, 11, 1, Semaines(21, 29), {}},
      {"tardif's relation weeks only", Salle, salle, cNormal, 10, 1, Semaines(30, 30), {tardif}},
      {"parent's places, not the child's", Salle, salle, cNormal, 20, 2, cAnnee, {}},
      {"child's real place", Salle, salle, cNormal, 23, 1, cAnnee, {fils}},
      {"cancelled left out", Salle, salle, cNormal, 30, 1, cAnnee, {}},
      {"cancelled asked for", Salle, salle, normalEtAnnule, 30, 1, cAnnee, {annule}},
      {"class: course weeks meet, relation weeks miss", Classe, classeA, cNormal, 10, 1, Semaines(6, 10), {}},
      {"class: all three meet", Classe, classeA, cNormal, 10, 1, Semaines(5, 6), {a}},
      {"class: the whole day", Classe, classeA, cNormal, 0, 20, cAnnee, {a, c}},
      {"teacher", Professeur, prof1, cNormal, 14, 1, Semaines(15, 15), {c}},
      {"teacher's child course", Professeur, prof1, cNormal, 22, 1, Semaines(1, 1), {fils}},
      {"other teacher", Professeur, prof2, cNormal, 0, 100, cAnnee, {}},
  };
  for (const auto& k : cas) {
    SCOPED_TRACE(k.Cas);
    const TypePlaceEtDuree creneau = ConstruirePlaceEtDuree(k.Place, k.Duree, TypeGenrePeriode::SemaineAB, k.Semaines);
    EXPECT_EQ(relations.CoursOccupantLaRessource(k.Genre, k.Ressource, k.Statuts, creneau), k.Attendus);
  }
}

// The walk of a resource's relations: statuses, weeks (or all), parentage.
TEST_F(RelationsCoursRessources, CoursDUneRessourceSelonStatuts)
{
  const uint32_t pere = Cours(20, 4, cAnnee, CoursPere);
  const uint32_t fils = Cours(2, 2, cAnnee, CoursFils, pere);
  const uint32_t annule = Cours(30, 1, cAnnee, CoursSimple, 0, EnseignementAnnule);
  const uint32_t printemps = Cours(10, 2);
  const uint32_t rPere = Relier(pere, Salle, salle);
  const uint32_t rFils = Relier(fils, Salle, salle);
  Relier(annule, Salle, salle);
  const uint32_t rPrintemps = Relier(printemps, Salle, salle, Semaines(30, 40));
  const uint32_t rVide = Relier(printemps, Salle, salle, TypeDomaine{});

  const struct {
    const char* Cas;
    TypeDomaine Semaines;
    TypeParentesCours Exclues;
    bool Toutes;
    Numeros Cours;
  } cas[] = {
      {"year", cAnnee, {}, false, {pere, fils, printemps}},
      {"parents left out", cAnnee, {CoursPere}, false, {fils, printemps}},
      {"autumn", Semaines(1, 10), {}, false, {pere, fils}},
      {"no weeks, all weeks", TypeDomaine{}, {CoursPere, CoursFils}, true, {printemps}},
  };
  for (const auto& k : cas) {
    SCOPED_TRACE(k.Cas);
    EXPECT_EQ(relations.CoursDeLaRessourceSelonStatuts(Salle, salle, cNormal, k.Semaines, k.Exclues, k.Toutes),
              k.Cours);
  }
  EXPECT_EQ(relations.RelationsDeLaRessourceSelonStatuts(Salle, salle, cNormal, cAnnee, true),
            (Numeros{rPere, rFils, rPrintemps, rVide}));
  EXPECT_EQ(relations.CoursDeLaRessource(salle, Salle), (Numeros{pere, fils, annule, printemps}));
  EXPECT_TRUE(relations.CoursDeLaRessource(labo, Salle).empty());

  TypeListeNumerosEtDomaines liste;
  liste.Ajouter(77, cAnnee, 3);
  relations.CoursEtDomainesDeLaRessource(Salle, salle, cNormal, Semaines(35, 35), liste);
  // added after what the list held
  ASSERT_EQ(liste.Count(), 4);
  EXPECT_EQ(liste[0].Numero, 77u);
  EXPECT_EQ(liste[3].Numero, printemps);
  EXPECT_EQ(liste[3].Domaine, Semaines(30, 40));
  EXPECT_EQ(liste[3].NbOccurrences, 0);
  EXPECT_EQ(relations.DomaineDeLaRessourceDansLeCours(Salle, salle, printemps, Semaines(38, 45)), Semaines(38, 40));
  EXPECT_TRUE(relations.DomaineDeLaRessourceDansLeCours(Salle, labo, printemps, cAnnee).EstVide());
}

// Who and what takes part in one course.
TEST_F(RelationsCoursRessources, RessourcesDUnCours)
{
  const uint32_t cours = Cours(10, 2);
  // created in reverse so that the smallest class is not the first related
  Relier(cours, Classe, classeB, Semaines(11, 20));
  Relier(cours, Classe, classeA, Semaines(11, 20));
  Relier(cours, Salle, base->XiSalle->NumeroSalleInitiale());
  Relier(cours, Salle, labo, Semaines(1, 10));
  Relier(cours, Salle, labo, Semaines(30, 30));
  Relier(cours, Groupe, groupe, TypeDomaine{});

  EXPECT_EQ(relations.ClasseDuCours(cours), classeA);
  EXPECT_EQ(relations.GroupeDuCours(cours), groupe);
  EXPECT_EQ(relations.ClasseDuCours(Cours(12, 1)), 0u);
  EXPECT_EQ(relations.RessourcesDuCoursDeGenre(cours, Classe), (Numeros{classeA, classeB}));
  EXPECT_EQ(relations.RessourcesDuCoursDeGenreSurDomaine(cours, Salle, Semaines(1, 40)),
            (Numeros{base->XiSalle->NumeroSalleInitiale(), labo}));
  EXPECT_EQ(relations.NombreRessourcesDuCoursDeGenre(cours, Classe, Semaines(1, 10)), 0);
  // the initial room has no name
  EXPECT_EQ(relations.NomSalleDuCours(cours), "Labo");
  EXPECT_EQ(relations.CoursDeLaClasse(classeA), Numeros{cours});

  using P = TypeGenreRessourceEtNumero;
  const uint32_t initiale = base->XiSalle->NumeroSalleInitiale();
  const struct {
    bool Toutes, Vides, Doublons;
    std::vector<P> Attendues;
  } cas[] = {
      {false, false, false, {{Salle, initiale}, {Salle, labo}}},
      {false, true, false, {{Groupe, groupe}, {Salle, initiale}, {Salle, labo}}},
      {true, false, false, {{Groupe, groupe}, {Classe, classeA}, {Classe, classeB}, {Salle, initiale}, {Salle, labo}}},
      {false, false, true, {{Salle, initiale}, {Salle, labo}}},
      {true,
       false,
       true,
       {{Groupe, groupe}, {Classe, classeA}, {Classe, classeB}, {Salle, initiale}, {Salle, labo}, {Salle, labo}}},
  };
  TypeListeGenreRessourceEtNumero liste;
  liste.Ajouter({Professeur, 99});
  for (const auto& k : cas) {
    SCOPED_TRACE(testing::Message() << k.Toutes << k.Vides << k.Doublons);
    relations.RessourcesDuCours(cours, k.Toutes, k.Vides, k.Doublons, Semaines(1, 5), liste);
    EXPECT_EQ(liste.VersTableau(), k.Attendues);
  }
  TypeEnsemblesParGenreRessource ensembles;
  ensembles[Professeur].Ajouter(99);
  relations.EnsemblesRessourcesDuCours(cours, Semaines(15, 15), false, true, ensembles);
  EXPECT_TRUE(ensembles[Professeur].EstVide());
  EXPECT_EQ(ensembles[Classe], (TypeEnsembleCardinal{classeA, classeB}));
  EXPECT_EQ(ensembles[Groupe], TypeEnsembleCardinal{groupe});
  EXPECT_EQ(ensembles[Salle], TypeEnsembleCardinal{initiale});
  TypeListesParGenreRessource listes;
  relations.ListesRessourcesDuCoursParGenre(cours, Semaines(1, 40), listes);
  EXPECT_EQ(listes[Salle], (TypeListeCardinal{initiale, labo, labo}));
}

TEST_F(RelationsCoursRessources, VisibiliteDuCours)
{
  const uint32_t cours = Cours(10, 2);
  EXPECT_FALSE(relations.CoursVisiblePourGenre(cours, Classe));
  EXPECT_FALSE(relations.CoursVisiblePourGenre(cours, Groupe));
  EXPECT_TRUE(relations.CoursVisiblePourGenre(cours, Salle));
  Relier(cours, Classe, classeB);
  EXPECT_FALSE(relations.CoursVisiblePourGenre(cours, Classe));
  Relier(cours, Classe, classeA);
  EXPECT_TRUE(relations.CoursVisiblePourGenre(cours, Classe));
}

// Teachers of a course: their group names, their own subjects, their rank among identical relations.
TEST_F(RelationsCoursRessources, ProfesseursDUnCours)
{
  const uint32_t a = Cours(10, 2), b = Cours(20, 2), c = Cours(30, 2);
  const uint32_t a1 = Relier(a, Professeur, prof1, Semaines(1, 10), "G1");
  EXPECT_EQ(relations.NomGroupeDuProfesseurDuCours(a, cAnnee), "G1");
  Relier(a, Professeur, prof2, Semaines(11, 20), "G2");
  EXPECT_EQ(relations.NomGroupeDuProfesseurDuCours(a, cAnnee), "");
  EXPECT_EQ(relations.NomGroupeDuProfesseurDuCours(a, Semaines(15, 16)), "G2");
  EXPECT_EQ(relations.ProfesseursDuCours(a), (Numeros{prof1, prof2}));
  EXPECT_TRUE(relations.EstProfesseurDuCours(prof2, a));
  EXPECT_FALSE(relations.EstProfesseurDuCours(prof2, b));

  TypeEnsembleCardinal memeNom;
  EXPECT_FALSE(relations.RelationsDeMemeNomGroupe(a, memeNom));
  const uint32_t salleG1 = Relier(a, Salle, salle, cAnnee, "G1");
  Relier(a, Classe, classeA);
  EXPECT_TRUE(relations.RelationsDeMemeNomGroupe(a, memeNom));
  EXPECT_EQ(memeNom, (TypeEnsembleCardinal{a1, salleG1}));

  // the second of two identical relations in a answers the second in b, none in c
  const uint32_t a2 = Relier(a, Professeur, prof1, Semaines(30, 31));
  const uint32_t b1 = Relier(b, Professeur, prof1);
  const uint32_t b2 = Relier(b, Professeur, prof1);
  const uint32_t c1 = Relier(c, Professeur, prof1);
  EXPECT_EQ(relations.RelationHomologue(a2, b), b2);
  EXPECT_EQ(relations.RelationHomologue(a1, b), b1);
  EXPECT_EQ(relations.RelationHomologue(a1, c), c1);
  EXPECT_EQ(relations.RelationHomologue(a2, c), 0u);
  EXPECT_THROW(relations.RelationHomologue(999, c), EExceptionArticleInexistant);
  EXPECT_EQ(relations.CoursDeLaRelation(b2), b);
  EXPECT_EQ(relations.CoursDeLaRelation(999), 0u);
}

TEST_F(RelationsCoursRessources, MatieresDesProfesseurs)
{
  const uint32_t a = Cours(10, 2), b = Cours(20, 2), c = Cours(30, 2);
  const uint32_t ra = Relier(a, Professeur, prof1);
  Relier(b, Professeur, prof1);
  const uint32_t rc = Relier(c, Professeur, prof1, cAnnee, {}, physique);
  const uint32_t salleC = Relier(c, Salle, salle, cAnnee, {}, physique);
  Relier(a, Classe, classeA);
  Relier(b, Classe, classeB);
  Relier(c, Classe, classeA);
  Relier(c, Groupe, groupe);

  EXPECT_EQ(relations.MatiereDeLaRelation(ra), maths);
  EXPECT_EQ(relations.MatiereDeLaRelation(rc), physique);
  // only a teacher's own subject counts
  EXPECT_EQ(relations.MatiereDeLaRelation(salleC), maths);
  EXPECT_THROW(relations.MatiereDeLaRelation(999), EExceptionArticleInexistant);
  EXPECT_EQ(relations.MatieresDuProfesseur(prof1, cNormal, cAnnee, false), (Numeros{maths, physique}));

  const struct {
    uint32_t Professeur, Matiere, Classe, Groupe;
    Numeros ParClasse, ParGroupe;
  } cas[] = {
      {prof1, maths, classeA, groupe, {a}, {}}, {prof1, physique, classeA, groupe, {c}, {c}},
      {prof1, maths, classeB, groupe, {b}, {}}, {prof1, maths, 0, 0, {}, {}},
      {0, maths, classeA, groupe, {}, {}},      {prof2, maths, classeA, groupe, {}, {}},
  };
  for (const auto& k : cas) {
    SCOPED_TRACE(testing::Message() << k.Professeur << ' ' << k.Matiere << ' ' << k.Classe);
    EXPECT_EQ(relations.CoursDuProfesseurPourMatiereEtClasse(k.Professeur, k.Matiere, k.Classe, cNormal, cAnnee, false),
              k.ParClasse);
    EXPECT_EQ(relations.CoursDuProfesseurPourMatiereEtGroupe(k.Professeur, k.Matiere, k.Groupe, cNormal, cAnnee, false),
              k.ParGroupe);
  }

  TypeCours modele;
  base->XiCours->LireArticle(a, modele);
  const uint32_t jumeau = Cours(10, 2);
  Relier(jumeau, Classe, classeA);
  EXPECT_EQ(relations.CoursSemblables(modele, classeA, 0), (Numeros{a, jumeau}));
  EXPECT_EQ(relations.CoursSemblables(modele, 0, groupe), Numeros{});
  modele.StatutCours = EnseignementAnnule;
  EXPECT_EQ(relations.CoursSemblables(modele, classeA, groupe), (Numeros{a, jumeau}));
  EXPECT_TRUE(relations.CoursSemblablesAvecStatut(modele, classeA, groupe).empty());
}

TEST(RelationsCoursRessourcesParGenre, DifferenceEtVidage)
{
  TypeEnsemblesParGenreRessource e, retirer;
  e[Salle].AjouterTableau({1, 2, 3});
  e[Classe].AjouterTableau({4});
  retirer[Salle].AjouterTableau({2, 9});
  retirer[Professeur].AjouterTableau({4});
  DifferenceEnsemblesParGenreRessource(e, retirer);
  EXPECT_EQ(e[Salle], (TypeEnsembleCardinal{1, 3}));
  EXPECT_EQ(e[Classe], TypeEnsembleCardinal{4});
  ViderEnsemblesParGenreRessource(e);
  EXPECT_TRUE(e[Salle].EstVide() && e[Classe].EstVide());
}

} // namespace kol::data_test
