// Courses placed in the grid: their real places, weeks, parentage and the lookups screens make.
#include "core/testing/Essais.h"
#include "data/base/BaseXiKol.h"
#include "data/tables/TableBri_Cours.h"
#include "data/tables/TableBri_Matiere.h"
#include "data/tables/TableBri_Ponderation.h"
#include "data/tables/TableBri_Site.h"
#include <gtest/gtest.h>

namespace kol::data_test {

using enum TypeEtatCours;
using enum TypeParenteCours;
using enum TypeGenrePeriode;

// A new base with its predefined articles and one subject.
class CoursGrille : public ::testing::Test {
protected:
  void SetUp() override
  {
    base->GererArticlesInitiaux(nullptr, false);
    TypeMatiere m;
    base->XiMatiere->InitialiserEnregistrementType(m);
    m.Code = "MATH";
    m.Libelle = "Mathématiques";
    maths = base->XiMatiere->CreerArticle(m);
  }
  TypeCours Cours(uint32_t APlace, uint32_t ADuree, TypeEtatCours AEtat, TypeParenteCours AParente = CoursSimple,
                  uint32_t APere = 0, TypeGenrePeriode APeriode = SemaineAB)
  {
    TypeCours c;
    cours.InitialiserEnregistrementType(c);
    c.NumeroMatiere = maths;
    c.Place = APlace;
    c.Duree = ADuree;
    c.Etat = AEtat;
    c.Parente = AParente;
    c.NumeroCoursPere = APere;
    c.Periode = APeriode;
    return c;
  }
  uint32_t Creer(TypeCours AEnregistrement) { return cours.CreerArticle(AEnregistrement); }

  std::unique_ptr<TBaseXiKol> base = TBaseXi::Creer<TBaseXiKol>(0);
  TXiCours& cours = *base->XiCours;
  uint32_t maths = 0;
};

TEST_F(CoursGrille, EnregistrementParDefautEtReferences)
{
  TypeCours c;
  cours.InitialiserEnregistrementType(c);
  EXPECT_EQ(c.NumeroMatiere, base->XiMatiere->MatiereVide());
  EXPECT_NE(c.NumeroAlternance, 0u);
  EXPECT_NE(c.NumeroModalite, 0u);
  EXPECT_NE(c.NumeroPonderation, 0u);
  EXPECT_EQ(c.NumeroSite, 0u);
  EXPECT_EQ(c.Periode, SemaineA);
  // no site is fine; no subject is refused
  const uint32_t n = Creer(c);
  EXPECT_NE(n, 0u);
  c.NumeroMatiere = 0;
  EXPECT_THROW(Creer(c), EExceptionReferencementInvalide);
  c.NumeroMatiere = maths;
  c.NumeroCoursPere = 999;
  EXPECT_THROW(Creer(c), EExceptionReferencementInvalide);
}

// A placed parent's place plus the child's offset; an unplaced parent's place alone.
TEST_F(CoursGrille, PlacesReelles)
{
  const uint32_t pere = Creer(Cours(10, 4, Pose, CoursPere));
  const uint32_t fils = Creer(Cours(2, 1, Pose, CoursFils, pere));
  EXPECT_EQ(cours.PlaceReelle(fils), 12u);
  EXPECT_EQ(cours.PlaceReelle(pere), 10u);
  TypePlaceEtDuree pd;
  cours.PlaceEtDureeDuCours(fils, pd);
  EXPECT_EQ(pd.Place, 12u);
  EXPECT_EQ(pd.Duree, 1u);
  TypeCours p;
  cours.LireCoursPere(fils, p);
  EXPECT_EQ(p.Place, 10u);
  EXPECT_THROW(cours.LireCoursPere(pere, p), EExceptionArticleInexistant);

  for (TypeEtatCours etat : {APoser, EnEchec}) {
    TypeCours r = Cours(10, 4, etat, CoursPere);
    r.Ident = cours.IdentParNumero(pere);
    cours.ModifierArticle(pere, r);
    EXPECT_EQ(cours.PlaceReelle(fils), 10u);
  }
  // a child whose parent is gone
  TypeCours orphelin = Cours(2, 1, Pose, CoursFils, 0);
  EXPECT_THROW(cours.PlaceReelleDeLEnregistrement(orphelin), EExceptionArticleInexistant);

  const uint32_t seul = Creer(Cours(7, 2, Pose));
  cours.SupprimerArticle(seul);
  cours.PlaceEtDureeDuCours(seul, pd);
  EXPECT_EQ(pd.Place, 0u);
  EXPECT_EQ(pd.Duree, 0u);
  EXPECT_EQ(pd.Periode, SemaineAB);
  EXPECT_TRUE(pd.Domaine.EstVide());
  EXPECT_EQ(cours.PlaceReelle(seul), 0u);
}

// A child's state is its ancestor's; a chain that loops gives "failed" instead of walking forever.
TEST_F(CoursGrille, EtatLeLongDesParents)
{
  const uint32_t pere = Creer(Cours(10, 4, Impose, CoursPere));
  const uint32_t fils = Creer(Cours(0, 2, EnEchec, CoursFils, pere));
  const uint32_t petitFils = Creer(Cours(0, 1, APoser, CoursFils, fils));
  EXPECT_EQ(cours.EtatDuCours(petitFils), Impose);
  EXPECT_EQ(cours.EtatDuCours(0), EnEchec);

  TypeCours r;
  cours.LireArticle(pere, r);
  r.Parente = CoursFils;
  r.NumeroCoursPere = petitFils;
  cours.ModifierArticle(pere, r);
  EXPECT_EQ(cours.EtatDuCours(petitFils), EnEchec);
  EXPECT_EQ(cours.EtatDuCours(pere), EnEchec);
}

TEST_F(CoursGrille, SurLeDomaine)
{
  TypeDomaine semaines;
  semaines.InclureIntervalle(1, 10);
  TypeCours c = Cours(3, 2, Pose);
  c.DomaineCours = semaines;
  const uint32_t place = Creer(c);
  c.Etat = EnEchec;
  const uint32_t echec = Creer(c);
  c.Etat = Impose;
  c.Parente = CoursPere;
  const uint32_t pere = Creer(c);

  TypeDomaine vide, dedans, dehors;
  dedans.InclureIntervalle(2, 5);
  dehors.InclureIntervalle(9, 12);
  // only the weeks count, not the byte carried beside them
  dedans.FEmpty = 1;
  EXPECT_TRUE(cours.EstPlaceSurDomaine(place, vide));
  EXPECT_TRUE(cours.EstPlaceSurDomaine(place, dedans));
  EXPECT_FALSE(cours.EstPlaceSurDomaine(place, dehors));
  for (uint32_t n : {echec, pere, 0u}) {
    EXPECT_FALSE(cours.EstPlaceSurDomaine(n, vide));
    EXPECT_FALSE(cours.EstPlaceSurDomaine(n, dedans));
  }
  TypeDomaine lu;
  cours.DomaineDuCours(place, lu);
  EXPECT_EQ(lu.Semaines(), semaines.Semaines());
  cours.DomaineDuCours(0, lu);
  EXPECT_TRUE(lu.EstVide());
}

// Siblings meet when their places meet and their weeks can coincide (A and B never do; AB meets both).
TEST_F(CoursGrille, FreresChevauchants)
{
  const uint32_t pere = Creer(Cours(20, 6, Pose, CoursPere));
  const uint32_t a = Creer(Cours(0, 2, Pose, CoursFils, pere, SemaineA));
  const uint32_t b = Creer(Cours(0, 2, Pose, CoursFils, pere, SemaineB));
  const uint32_t ab = Creer(Cours(1, 2, Pose, CoursFils, pere, SemaineAB));
  const uint32_t loin = Creer(Cours(4, 1, Pose, CoursFils, pere, SemaineA));
  std::vector<uint32_t> r;
  cours.CoursFils(pere, r);
  EXPECT_EQ(r, (std::vector<uint32_t>{a, b, ab, loin}));
  cours.CoursFreresChevauchants(a, r);
  EXPECT_EQ(r, std::vector<uint32_t>{ab});
  cours.CoursFreresChevauchants(ab, r);
  EXPECT_EQ(r, (std::vector<uint32_t>{a, b}));
  cours.CoursFreresChevauchants(loin, r);
  EXPECT_TRUE(r.empty());
  cours.CoursFreresChevauchants(pere, r);
  EXPECT_TRUE(r.empty());

  EXPECT_TRUE(cours.EstCoursPere(pere));
  EXPECT_TRUE(cours.EstCoursFils(a));
  EXPECT_FALSE(cours.EstCoursFils(0));
  EXPECT_EQ(cours.CoursPereDe(ab), pere);
  // the parent and one other course are not children
  Creer(Cours(30, 1, Pose));
  EXPECT_EQ(cours.NombreCoursHorsFils(TypeStatutCours::EnseignementNormal), 2);
  EXPECT_EQ(cours.NombreCoursHorsFils(TypeStatutCours::ConseilDeClasse), 0);
}

TEST_F(CoursGrille, RecherchesParIndex)
{
  const uint32_t tot = Creer(Cours(3, 1, Pose));
  const uint32_t tard = Creer(Cours(40, 1, Pose));
  const uint32_t milieu = Creer(Cours(20, 1, Pose));
  std::vector<uint32_t> r;
  cours.CoursDeLaMatiere(maths, r);
  EXPECT_EQ(r, (std::vector<uint32_t>{tard, milieu, tot}));
  cours.CoursDuSite(0, r);
  EXPECT_EQ(r.size(), 3u);
  cours.CoursDeLaPonderation(base->XiPonderation->PonderationNeutre(), r);
  EXPECT_EQ(r.size(), 3u);

  // the extracted ones come first among ordinary teaching, once marked
  TypeCours c;
  cours.LireArticle(milieu, c);
  c.EstExtrait = true;
  cours.ModifierArticle(milieu, c);
  cours.CoursEnseignementNormal(r);
  EXPECT_EQ(r.front(), milieu);
  cours.MarquerTousExtraits(true);
  for (uint32_t n : {tot, tard, milieu}) {
    cours.LireArticle(n, c);
    EXPECT_TRUE(c.EstExtrait);
  }
}

TEST_F(CoursGrille, Identifiants)
{
  cours.NoterIdentifiantCours(7);
  cours.NoterIdentifiantCours(3);
  EXPECT_EQ(cours.NouvelIdentifiantCours(), 8u);
  cours.Vider();
  EXPECT_EQ(cours.NouvelIdentifiantCours(), 9u);

  TypeCours c = Cours(1, 1, Pose);
  c.IdentifiantCours = 9;
  const uint32_t a = Creer(c);
  const uint32_t b = Creer(c);
  EXPECT_TRUE(cours.IdentifiantRetrouvable(a));
  EXPECT_TRUE(cours.IdentifiantRetrouvable(b));
  std::vector<uint32_t> r;
  cours.CoursDeLIdentifiant(9, r);
  EXPECT_EQ(r, (std::vector<uint32_t>{a, b}));
  EXPECT_THROW(cours.IdentifiantRetrouvable(0), EExceptionArticleInexistant);
}

TEST(Cours, ChampsModifies)
{
  TypeCours a;
  a.DomaineCours.Inclure(3);
  TypeCours b = a;
  TypeChampsModifiesCours champs = 1;
  b.DomaineCours.FEmpty = 1;
  b.NumeroCoursPere = 4; // not compared
  TXiCours::ChampsModifies(a, b, champs);
  EXPECT_EQ(champs, 0u);
  struct Cas {
    void (*Changer)(TypeCours&);
    int Bit;
  };
  const Cas cas[] = {
      {[](TypeCours& c) { c.Ident = 1; }, 0},
      {[](TypeCours& c) { c.DomaineCours.Inclure(9); }, 3},
      {[](TypeCours& c) { c.NumeroLibelle = 2; }, 7},
      {[](TypeCours& c) { c.DerniereModif = TDateTime(1.5); }, 18},
      {[](TypeCours& c) { c.NumeroSite = 2; }, 22},
      {[](TypeCours& c) { c.ImpressionMonoBloc.Inclure(TypeImpMonoBloc::TISC_Parties); }, 31},
      {[](TypeCours& c) { c.VerrouJaune = true; }, 33},
  };
  for (const Cas& x : cas) {
    SCOPED_TRACE(x.Bit);
    b = a;
    x.Changer(b);
    TXiCours::ChampsModifies(a, b, champs);
    EXPECT_EQ(champs, TypeChampsModifiesCours(1) << x.Bit);
  }
}

TEST(Cours, LibellesDesModalitesDElection)
{
  QString t;
  LibelleModaliteDElection(TypeModaliteDElection::Obligatoire, t);
  EXPECT_EQ(t, "Obligatoire ");
  LibelleModaliteDElection(TypeModaliteDElection::SansModalite, t);
  EXPECT_EQ(t, "Sans modalité");
  LibelleModaliteDElection(TypeModaliteDElection(6), t);
  EXPECT_EQ(t, "Sans modalité");
}

} // namespace kol::data_test
