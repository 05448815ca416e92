// Next year's forecast in a new school's base: the forecast class kept for "none", the trees of forecast services and
// of teacher choices (walks that end on a cycle planted in a bad base), alignments and courses with their
// compositions, the subjects of the training schemes, the structures.
#include "core/values/EnsembleCardinal.h"
#include "data/parameters/ParametresPrevisionnel.h"
#include "data/tables/TableBri_Discipline.h"
#include "data/tables/TableBri_MEF.h"
#include "data/tables/TableBri_Niveau.h"
#include "data/tables/TableBri_Ponderation.h"
#include "data/tables/forecast/TableBri_AlignementMatierePrevisionnel.h"
#include "data/tables/forecast/TableBri_AlignementPrevisionnel.h"
#include "data/tables/forecast/TableBri_ClassePrev.h"
#include "data/tables/forecast/TableBri_CoursPrevisionnel.h"
#include "data/tables/forecast/TableBri_ProfesseurPrevisionnel.h"
#include "data/tables/forecast/TableBri_RelationClassePrevMEF.h"
#include "data/tables/forecast/TableBri_RelationMatiereMEF.h"
#include "data/tables/forecast/TableBri_RelationProfesseurPrevisionnel.h"
#include "data/tables/forecast/TableBri_RelationRelationsMatiereMEF.h"
#include "data/tables/forecast/TableBri_RelationServicePrevisionnelMatiereMEF.h"
#include "data/tables/forecast/TableBri_RelationStructureMatiereMEF.h"
#include "data/tables/forecast/TableBri_RelationStructureServiceClassePrev.h"
#include "data/tables/forecast/TableBri_ServicePrevisionnel.h"
#include "data/tables/forecast/TableBri_StructureClassePrev.h"
#include "data/tables/forecast/TableBri_StructurePRV.h"
#include "data/testing/EvaluationEssai.h"
#include <gtest/gtest.h>

namespace kol::data_test {

namespace {

using TNumerosPrev = std::vector<uint32_t>;

TypeDuree HeuresPrev(double AHeures)
{
  return TypeDuree::De(24, AHeures);
}

TNumerosPrev EnListe(const TypeEnsembleCardinal& AEnsemble)
{
  return {AEnsemble.begin(), AEnsemble.end()};
}

class Prevision : public ::testing::Test, protected TEvaluationEssai {
protected:
  TXiClassePrev& classes = *Base->XiClassePrev;
  TXiServicePrevisionnel& services = *Base->XiServicePrevisionnel;

  void SetUp() override { Base->DeclarerValeursInterditesTables(); }

  uint32_t Niveau(const QString& ALibelle)
  {
    TypeNiveau n;
    Base->XiNiveau->InitialiserEnregistrementType(n);
    n.Libelle = ALibelle;
    return Base->XiNiveau->CreerArticle(n);
  }
  uint32_t ClassePrev(const QString& ANom, uint32_t ANiveau = 0)
  {
    TypeClassePrev c;
    classes.InitialiserEnregistrementType(c);
    c.Nom = ANom;
    c.NumeroNiveau = ANiveau;
    return classes.CreerArticle(c);
  }
  uint32_t Discipline(const QString& ANom)
  {
    TypeDiscipline d;
    Base->XiDiscipline->InitialiserEnregistrementType(d);
    d.Nom = ANom;
    return Base->XiDiscipline->CreerArticle(d);
  }
  uint32_t MEF(const QString& ACode)
  {
    TypeMEF m;
    Base->XiMEF->InitialiserEnregistrementType(m);
    m.Code = ACode;
    return Base->XiMEF->CreerArticle(m);
  }
  TypeServicePrevisionnel NouveauServicePrev(uint32_t AClasse, uint32_t AMatiere, double AHeuresClasse = 1)
  {
    TypeServicePrevisionnel s;
    services.InitialiserEnregistrementType(s);
    s.NumeroClassePrev = AClasse;
    s.NumeroMatiere = AMatiere;
    s.DureeClasse = HeuresPrev(AHeuresClasse);
    return s;
  }
  // A root: its own father.
  uint32_t ServicePrev(const TypeServicePrevisionnel& AService)
  {
    TypeServicePrevisionnel s = AService;
    const uint32_t n = services.CreerArticle(s);
    if (s.NumeroServicePere == 0) {
      s.NumeroServicePere = n;
      services.ModifierArticle(n, s);
    }
    return n;
  }
  void ChangerPere(uint32_t AService, uint32_t APere)
  {
    TypeServicePrevisionnel s;
    services.LireArticle(AService, s);
    s.NumeroServicePere = APere;
    s.EstPere = APere == AService;
    services.ModifierArticle(AService, s);
  }
  uint32_t Alignement(uint32_t AMatiere)
  {
    TypeAlignementPrevisionnel a;
    Base->XiAlignementPrevisionnel->InitialiserEnregistrementType(a);
    a.NumeroMatiere = AMatiere;
    return Base->XiAlignementPrevisionnel->CreerArticle(a);
  }
  uint32_t AlignementMatiere(uint32_t AAlignement, uint32_t AMatiere)
  {
    TypeAlignementMatierePrevisionnel a;
    a.NumeroAlignementPrev = AAlignement;
    a.NumeroMatiere = AMatiere;
    return Base->XiAlignementMatierePrevisionnel->CreerArticle(a);
  }
};

TEST_F(Prevision, ClasseInitialeGardeeEtNomsUniques)
{
  const uint32_t initiale = classes.NumeroClassePrevInitiale();
  ASSERT_NE(initiale, 0u);
  EXPECT_EQ(classes.NumeroParNom(""), initiale);
  TypeClassePrev c;
  classes.LireArticle(initiale, c);
  EXPECT_FALSE(classes.ArticleModifiable(initiale));
  EXPECT_FALSE(classes.ArticleSupprimable(initiale));

  const uint32_t seconde = Niveau("Seconde");
  const uint32_t a = ClassePrev("2nde A", seconde);
  EXPECT_THROW(ClassePrev("2nde A"), EExceptionCreationImpossible);
  EXPECT_TRUE(classes.ArticleModifiable(a));
  EXPECT_TRUE(classes.ArticleSupprimable(a));
  classes.LireArticle(a, c);
  c.Nom = "2nde B";
  classes.ModifierArticle(a, c);
  EXPECT_EQ(classes.NumeroParNom("2nde B"), a);
  EXPECT_EQ(classes.NiveauDeLaClasse(a), seconde);
  EXPECT_EQ(classes.ClassesDuNiveau(seconde), TNumerosPrev{a});
  EXPECT_THROW(classes.NiveauDeLaClasse(999), EExceptionArticleInexistant);

  // a downloaded base brings its own: none is made
  EXPECT_EQ(NouvelleBaseEcole(true)->XiClassePrev->NumeroClassePrevInitiale(), 0u);
}

TEST_F(Prevision, AlignementSansLaMatiereVide)
{
  const uint32_t maths = Matiere("MATH");
  const uint32_t a = Alignement(maths);
  EXPECT_EQ(Base->XiAlignementPrevisionnel->EnregistrementType(a)->Couleur,
            TXiAlignementPrevisionnel::CouleurIndefinie());
  const uint32_t am = AlignementMatiere(a, maths);
  EXPECT_ANY_THROW(AlignementMatiere(a, Base->XiMatiere->MatiereVide()));
  EXPECT_THROW(AlignementMatiere(a, maths), EExceptionCreationImpossible);
  EXPECT_EQ(Base->XiAlignementMatierePrevisionnel->NumeroRelation(maths, a), am);
  EXPECT_EQ(Base->XiAlignementMatierePrevisionnel->NumeroRelation(maths, a + 1), 0u);
}

// Roots, chains, a father deleted, a cycle of fathers: each look-up ends.
TEST_F(Prevision, ArbreDesServices)
{
  const uint32_t classe = ClassePrev("1ere A"), maths = Matiere("MATH");
  const uint32_t racine = ServicePrev(NouveauServicePrev(classe, maths));
  TypeServicePrevisionnel f = NouveauServicePrev(classe, maths);
  f.EstPere = false;
  f.NumeroServicePere = racine;
  const uint32_t fils = ServicePrev(f);
  f.NumeroServicePere = fils;
  const uint32_t petitFils = ServicePrev(f);

  EXPECT_EQ(services.RacineDuService(racine), racine);
  EXPECT_TRUE(services.EstRacine(racine));
  EXPECT_EQ(services.RacineDuService(petitFils), racine);
  EXPECT_FALSE(services.EstRacine(fils));
  EXPECT_EQ(services.RacineDuService(999), 0u);
  EXPECT_EQ(services.ServicesDeLaClasse(classe, true), TNumerosPrev{racine});
  EXPECT_EQ(services.ServicesDeLaClasse(classe, false), (TNumerosPrev{racine, fils, petitFils}));

  // a cycle of fathers without a root, as a bad base may bring
  ChangerPere(racine, petitFils);
  EXPECT_EQ(services.RacineDuService(petitFils), 0u);
  EXPECT_EQ(services.RacineDuService(racine), 0u);
  EXPECT_FALSE(services.EstRacine(racine));
}

TEST_F(Prevision, PereSupprimeEtDurees)
{
  const uint32_t classe = ClassePrev("1ere A"), maths = Matiere("MATH");
  const uint32_t pere = ServicePrev(NouveauServicePrev(classe, maths));
  TypeServicePrevisionnel f = NouveauServicePrev(classe, maths);
  f.EstPere = false;
  f.NumeroServicePere = pere;
  f.DureeReduite = HeuresPrev(0.5);
  const uint32_t fils = ServicePrev(f);
  // written without the reference checks, as a faulty base would hold it
  services.LireArticle(fils, f);
  f.NumeroServicePere = fils + 100;
  services.Modifier(fils, f);
  EXPECT_EQ(services.RacineDuService(fils), 0u);

  EXPECT_EQ(services.DureeDuService(TypeGenreDureePrev::gdpReduite, fils), HeuresPrev(0.5));
  EXPECT_EQ(services.DureeDuService(TypeGenreDureePrev::gdpReduite, 999), TypeDuree{});
  EXPECT_EQ(services.DureeTotaleDuService(fils), HeuresPrev(1.5));
  EXPECT_TRUE(services.EstServicePereActifAvecDuree(pere));
  EXPECT_FALSE(services.EstServicePereActifAvecDuree(fils));
  EXPECT_TRUE(EstFilsActifAvecDuree(*services.EnregistrementType(fils)));
  TypeServicePrevisionnel vide = NouveauServicePrev(classe, maths, 0);
  EXPECT_FALSE(EstPereActifAvecDuree(vide));
  EXPECT_EQ(vide.NumeroPonderation, Base->XiPonderation->PonderationNeutre());
}

TEST_F(Prevision, ServicesAlignesEtCours)
{
  const uint32_t a1 = ClassePrev("2nde 1"), a2 = ClassePrev("2nde 2");
  const uint32_t ang = Matiere("ANG"), all = Matiere("ALL"), maths = Matiere("MATH");
  const uint32_t alignement = Alignement(ang);
  const uint32_t amAng = AlignementMatiere(alignement, ang), amAll = AlignementMatiere(alignement, all);
  TypeServicePrevisionnel s = NouveauServicePrev(a1, ang);
  s.NumeroAlignementMatiere = amAng;
  const uint32_t s1 = ServicePrev(s);
  s.NumeroClassePrev = a2;
  const uint32_t s2 = ServicePrev(s);
  s.NumeroMatiere = all;
  s.NumeroAlignementMatiere = amAll;
  const uint32_t s3 = ServicePrev(s);
  const uint32_t seul = ServicePrev(NouveauServicePrev(a1, maths));

  EXPECT_EQ(EnListe(services.ServicesDeLAlignement(alignement)), (TNumerosPrev{s1, s2, s3}));
  EXPECT_EQ(EnListe(services.ServicesAlignes(s3)), (TNumerosPrev{s1, s2, s3}));
  EXPECT_EQ(EnListe(services.ServicesAlignes(seul)), TNumerosPrev{seul});
  EXPECT_TRUE(services.ServicesAlignes(999).EstVide());
  EXPECT_EQ(services.AlignementDuService(s2), alignement);
  EXPECT_EQ(services.AlignementDuService(seul), 0u);
  EXPECT_EQ(services.NombreDeServicesDeLAlignementMatiere(amAng), 2);

  TXiCoursPrevisionnel& cours = *Base->XiCoursPrevisionnel;
  TypeCoursPrevisionnel c;
  c.NumeroServicePrev = seul;
  const uint32_t duService = cours.CreerArticle(c);
  EXPECT_THROW(cours.CreerArticle(c), EExceptionCreationImpossible);
  c.NumeroServicePrev = 0;
  c.NumeroAlignementPrev = alignement;
  const uint32_t deLAlignement = cours.CreerArticle(c);
  EXPECT_EQ(cours.CoursUniqueDeLAlignement(alignement), deLAlignement);
  EXPECT_EQ(cours.ServicesDuCours(deLAlignement), (TNumerosPrev{s1, s2, s3}));
  EXPECT_EQ(cours.ServicesDuCours(duService), TNumerosPrev{seul});
  EXPECT_THROW(cours.ServicesDuCours(999), EExceptionArticleInexistant);
  EXPECT_EQ(cours.PonderationDuCours(c), Base->XiPonderation->PonderationNeutre());
  c.NumeroAlignementPrev = Alignement(maths);
  EXPECT_EQ(cours.PonderationDuCours(c), 0u);
}

TEST(CompositionsPrev, FusionDesListes)
{
  auto composition = [](uint32_t ANombre, double AHeures, bool AQuinzaine = false) {
    return TypeCompositionCoursPrev{ANombre, HeuresPrev(AHeures), AQuinzaine, false};
  };
  TypeListeCompositionCoursPrev l1, l2, l3;
  l1.Ajouter(composition(2, 1));
  l1.Ajouter(composition(0, 1));
  l2.Ajouter(composition(1, 1));
  l2.Ajouter(composition(4, 0));
  l3.Ajouter(composition(1, 1, true));
  TypeCoursPrevisionnel c;
  c.ListeCompositions.Ajouter(composition(7, 3));
  FusionnerCompositions(l1, l2, l3, c);
  EXPECT_EQ(c.ListeCompositions.VersTableau(),
            (std::vector<TypeCompositionCoursPrev>{composition(3, 1), composition(1, 1, true)}));
  // the course's own list as one of the three
  FusionnerCompositions(c.ListeCompositions, c.ListeCompositions, {}, c);
  EXPECT_EQ(c.ListeCompositions.VersTableau(),
            (std::vector<TypeCompositionCoursPrev>{composition(6, 1), composition(2, 1, true)}));
}

TEST_F(Prevision, ChoixDesProfesseursEnArbre)
{
  TXiProfesseurPrevisionnel& choix = *Base->XiProfesseurPrevisionnel;
  TXiRelationProfesseurPrevisionnel& liens = *Base->XiRelationProfesseurPrevisionnel;
  const uint32_t prof = Professeur("MARTIN");
  const uint32_t maths = Matiere("MATH");
  const uint32_t am = AlignementMatiere(Alignement(maths), maths);
  TypeProfesseurPrevisionnel p;
  choix.InitialiserEnregistrementType(p);
  p.NumeroProfSouhaite = prof;
  p.NumeroAlignementMatiere = am;
  const uint32_t pere = choix.CreerArticle(p), c1 = choix.CreerArticle(p), c2 = choix.CreerArticle(p);
  auto lier = [&](uint32_t APere, uint32_t AFils) {
    TypeRelationProfesseurPrevisionnel r;
    r.NumeroPere = APere;
    r.NumeroFils = AFils;
    return liens.CreerArticle(r);
  };
  EXPECT_TRUE(EnListe(liens.DescendantsDe(pere)).empty());
  const uint32_t l1 = lier(pere, c1), l2 = lier(c1, c2);
  EXPECT_THROW(lier(pere, c2), EExceptionCreationImpossible);
  EXPECT_EQ(EnListe(liens.DescendantsDe(pere)), (TNumerosPrev{c1, c2}));
  EXPECT_EQ(EnListe(liens.RelationsDescendantes(pere)), (TNumerosPrev{l1, l2}));
  EXPECT_EQ(liens.PereOuSoiMeme(c2), c1);
  EXPECT_EQ(liens.PereOuSoiMeme(pere), pere);
  EXPECT_EQ(liens.ChoixDuProfSouhaite(prof, false), TNumerosPrev{pere});
  EXPECT_EQ(liens.ChoixDuProfSouhaite(prof, true), (TNumerosPrev{pere, c1, c2}));
  EXPECT_EQ(choix.MatiereDuChoix(c1), maths);

  // a cycle of fathers ends the walks
  lier(c2, pere);
  EXPECT_EQ(EnListe(liens.DescendantsDe(pere)), (TNumerosPrev{c1, c2}));
  EXPECT_EQ(EnListe(liens.DescendantsDe(c2)), (TNumerosPrev{pere, c1}));
  EXPECT_EQ(liens.RelationsDescendantes(c1).Count(), 3);
}

TEST_F(Prevision, MatieresDesMEFEtServicePourLaRelation)
{
  TXiRelationMatiereMEF& relations = *Base->XiRelationMatiereMEF;
  TXiRelationRelationsMatiereMEF& meres = *Base->XiRelationRelationsMatiereMEF;
  TXiRelationServicePrevisionnelMatiereMEF& liens = *Base->XiRelationServicePrevisionnelMatiereMEF;
  const uint32_t classe = ClassePrev("2nde 1"), maths = Matiere("MATH"), mef = MEF("20010018110");
  auto relation = [&](bool ADesactivee = false) {
    TypeRelationMatiereMEF r;
    relations.InitialiserEnregistrementType(r);
    r.NumeroMatiere = maths;
    r.NumeroMEF = mef;
    r.DureeClasseEtablissement = HeuresPrev(4);
    r.Desactivee = ADesactivee;
    const uint32_t n = relations.CreerArticle(r);
    r.NumeroRelationMere = n;
    relations.ModifierArticle(n, r);
    return n;
  };
  const uint32_t mere = relation(), fille = relation(), desactivee = relation(true);
  EXPECT_EQ(relations.EnregistrementType(mere)->EffectifParGroupe,
            Base->ParametresPrevisionnel->NombreElevesParGroupeParDefaut());
  EXPECT_TRUE(meres.EstRelationSimple(mere));
  TypeRelationRelationsMatiereMEF lien;
  lien.NumeroRelationMere = mere;
  lien.NumeroRelationFille = fille;
  meres.CreerArticle(lien);
  TypeRelationMatiereMEF r;
  relations.LireArticle(fille, r);
  r.NumeroRelationMere = mere;
  relations.ModifierArticle(fille, r);
  EXPECT_THROW(meres.CreerArticle(lien), EExceptionCreationImpossible);
  EXPECT_FALSE(meres.EstRelationSimple(mere));
  EXPECT_EQ(meres.NombreDeFilles(mere), 1);

  TypeEnsembleCardinal s;
  meres.RelationsMatiereDuMEF(mef, false, false, s);
  EXPECT_EQ(EnListe(s), TNumerosPrev{fille});
  meres.RelationsMatiereDuMEF(mef, true, true, s);
  EXPECT_EQ(EnListe(s), (TNumerosPrev{mere, fille, desactivee}));

  // the service that carries a relation: a root like it, already linked to its mother, else without its scheme
  TypeServicePrevisionnel modele = NouveauServicePrev(classe, maths, 4);
  const uint32_t sansLien = ServicePrev(modele), avecMere = ServicePrev(modele);
  TypeRelationServicePrevisionnelMatiereMEF l;
  l.NumeroServicePrev = avecMere;
  l.NumeroRelationMatiereMEF = mere;
  liens.CreerArticle(l);
  EXPECT_EQ(liens.ServicePourLaRelation(classe, fille), avecMere);
  EXPECT_EQ(liens.ServicePourLaRelation(classe, desactivee), sansLien);
  EXPECT_EQ(EnListe(liens.MEFDuService(avecMere)), TNumerosPrev{mef});
  modele.NumeroDiscipline = Discipline("Lettres");
  const uint32_t autreClasse = ClassePrev("2nde 2");
  modele.NumeroClassePrev = autreClasse;
  ServicePrev(modele);
  EXPECT_EQ(liens.ServicePourLaRelation(autreClasse, fille), 0u);

  uint32_t matiereMere = 1, matiere = 1;
  relations.MatieresDeLaRelation(999, matiereMere, matiere);
  EXPECT_EQ(matiereMere + matiere, 0u);
}

TEST_F(Prevision, StructuresEtStructuresDeClasse)
{
  TXiStructurePRV& structures = *Base->XiStructurePRV;
  const uint32_t maths = Matiere("MATH");
  TypeStructurePRV s;
  structures.InitialiserEnregistrementType(s);
  s.NumeroMatiere = s.NumeroSousMatiere = maths;
  s.NumeroPonderation = Base->XiPonderation->PonderationNeutre();
  s.DureeMEF = HeuresPrev(3);
  s.NombreClasses = 4;
  s.NombreGroupes = 6;
  const uint32_t n = structures.CreerArticle(s);
  EXPECT_THROW(structures.CreerArticle(s), EExceptionCreationImpossible);
  s.DureeMEF = HeuresPrev(2);
  structures.CreerArticle(s);
  s.NumeroSousMatiere = Base->XiMatiere->MatiereVide();
  EXPECT_ANY_THROW(structures.CreerArticle(s));
  EXPECT_EQ(structures.NombreClassesOuGroupes(n, true), 6u);
  EXPECT_EQ(structures.NombreClassesOuGroupes(n, false), 4u);
  EXPECT_EQ(structures.NombreClassesOuGroupes(999, true), 0u);

  TXiStructureClassePrev& deClasse = *Base->XiStructureClassePrev;
  TypeStructureClassePrev c;
  deClasse.InitialiserEnregistrementType(c);
  EXPECT_EQ(c.Effectif, -1);
  EXPECT_EQ(c.NombreStructures, 4294967195u);
  const uint32_t k1 = deClasse.CreerArticle(c), k2 = deClasse.CreerArticle(c);
  c.GenreDuree = TypeGenreDureePrev::gdpReduite;
  const uint32_t k3 = deClasse.CreerArticle(c);
  const uint32_t service = ServicePrev(NouveauServicePrev(ClassePrev("T1"), maths));
  TXiRelationStructureServiceClassePrev& liens = *Base->XiRelationStructureServiceClassePrev;
  for (uint32_t k : {k2, k1, k3}) liens.CreerArticle({0, k, service});
  EXPECT_EQ(liens.StructureDuServiceParGenre(service, TypeGenreDureePrev::gdpClasse), k2);
  EXPECT_EQ(liens.StructureDuServiceParGenre(service, TypeGenreDureePrev::gdpDedoublee), 0u);
  EXPECT_EQ(liens.StructuresDuServiceDeLaDiscipline(service, 0), (TNumerosPrev{k1, k2, k3}));
}

TEST_F(Prevision, StructureDeDeuxRelationsDuMemeMEF)
{
  const uint32_t maths = Matiere("MATH"), mef = MEF("2001");
  TypeStructurePRV s;
  Base->XiStructurePRV->InitialiserEnregistrementType(s);
  s.NumeroMatiere = s.NumeroSousMatiere = maths;
  s.NumeroPonderation = Base->XiPonderation->PonderationNeutre();
  const uint32_t structure = Base->XiStructurePRV->CreerArticle(s);
  TXiRelationStructureMatiereMEF& liens = *Base->XiRelationStructureMatiereMEF;
  EXPECT_FALSE(liens.AUnSeulMEF(structure));
  for (int i = 0; i < 2; ++i) {
    TypeRelationMatiereMEF r;
    Base->XiRelationMatiereMEF->InitialiserEnregistrementType(r);
    r.NumeroMatiere = maths;
    r.NumeroMEF = mef;
    liens.CreerArticle({0, structure, Base->XiRelationMatiereMEF->CreerArticle(r)});
    EXPECT_EQ(liens.AUnSeulMEF(structure), i == 0);
  }
  EXPECT_EQ(liens.MEFDeLaStructure(structure), (TNumerosPrev{mef, mef}));
}

TEST_F(Prevision, EffectifsDesMEFDeLaClasse)
{
  TXiRelationClassePrevMEF& liens = *Base->XiRelationClassePrevMEF;
  const uint32_t classe = ClassePrev("2nde 1"), m1 = MEF("1"), m2 = MEF("2");
  liens.CreerArticle({0, classe, m1, 20});
  liens.CreerArticle({0, classe, m2, 12});
  EXPECT_THROW(liens.CreerArticle({0, classe, m2, 1}), EExceptionCreationImpossible);
  EXPECT_EQ(liens.EffectifDeLaClasse(classe), 32u);
  EXPECT_EQ(liens.EffectifDuMEF(classe, 999), 0u);
  EXPECT_EQ(liens.EffectifDeLaClasse(ClassePrev("Vide")), 0u);
  EXPECT_EQ(liens.ClassesDuMEF(m2), TNumerosPrev{classe});
}

} // namespace

} // namespace kol::data_test
