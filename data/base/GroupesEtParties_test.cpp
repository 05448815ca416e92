// Partitions, parts of classes, groups and their composition in a school base: the reserved articles, sisters and
// sets, free names, and what a group is made of.
#include "data/base/BaseXiKol.h"
#include "data/parameters/ParametresNotation.h"
#include "data/tables/TableBri_Contrat.h"
#include "data/tables/TableBri_Classe.h"
#include "data/tables/TableBri_ContraintesClasse.h"
#include "data/tables/TableBri_Entete.h"
#include "data/tables/TableBri_Etablissement.h"
#include "data/tables/TableBri_EtablissementBase.h"
#include "data/tables/TableBri_Groupe.h"
#include "data/tables/TableBri_Matiere.h"
#include "data/tables/TableBri_PartieDeClasse.h"
#include "data/tables/TableBri_Partition.h"
#include "data/tables/TableBri_RelationGroupeComposante.h"
#include "data/testing/NouvelleBaseEssai.h"
#include <gtest/gtest.h>

namespace kol::data_test {

namespace {

using enum TypeGenreRessource;
using TNumeros = std::vector<uint32_t>;

class GroupesEtParties : public ::testing::Test {
protected:
  uint32_t CreerClasse(const QString& ANom) { return data_test::CreerClasseEssai(*base, ANom); }
  uint32_t CreerPartition(uint32_t AClasse, const QString& ANom, bool AGaev = false)
  {
    TypePartition p;
    partitions->InitialiserEnregistrementType(p);
    p.NumeroClasse = AClasse;
    p.Nom = ANom;
    p.Gaev = AGaev;
    return partitions->CreerArticle(p);
  }
  TypePartieDeClasse NouvellePartie(uint32_t AClasse, uint32_t APartition, const QString& ANom)
  {
    TypePartieDeClasse p;
    parties->InitialiserEnregistrementType(p);
    p.NumeroClasse = AClasse;
    p.NumeroPartition = APartition;
    p.Nom = ANom;
    return p;
  }
  uint32_t CreerPartie(uint32_t AClasse, uint32_t APartition, const QString& ANom)
  {
    return parties->CreerArticle(NouvellePartie(AClasse, APartition, ANom));
  }
  uint32_t CreerMatiere(const QString& ACode)
  {
    TypeMatiere m;
    base->XiMatiere->InitialiserEnregistrementType(m);
    m.Code = ACode;
    m.Libelle = ACode;
    return base->XiMatiere->CreerArticle(m);
  }
  uint32_t CreerGroupe(const QString& ANomKOLVANE, const QString& ANomZRT = {})
  {
    TypeGroupe g;
    groupes->InitialiserEnregistrementType(g);
    g.NomKOLVANE = ANomKOLVANE;
    g.NomZRT = ANomZRT.isEmpty() ? u'z' + ANomKOLVANE : ANomZRT;
    return groupes->CreerArticle(g);
  }
  uint32_t CreerComposante(uint32_t AGroupe, TypeGenreRessource AGenre, uint32_t ANumero)
  {
    TypeRelationGroupeComposante r;
    r.NumeroGroupe = AGroupe;
    r.GenreComposante = AGenre;
    r.NumeroComposante = ANumero;
    return composition->CreerArticle(r);
  }

  std::unique_ptr<TBaseXiKol> base = NouvelleBaseEcole();
  TXiPartition* partitions = base->XiPartition;
  TXiPartieDeClasse* parties = base->XiPartieDeClasse;
  TXiGroupe* groupes = base->XiGroupe;
  TXiRelationGroupeComposante* composition = base->XiRelationGroupeComposante;
};

// ---- reserved articles ----

TEST_F(GroupesEtParties, ArticlesReserves)
{
  const uint32_t partieVide = parties->PartieVide(), groupeVide = groupes->GroupeVide();
  ASSERT_NE(partieVide, 0u);
  ASSERT_NE(groupeVide, 0u);
  TypePartieDeClasse p;
  parties->LireArticle(partieVide, p);
  EXPECT_EQ(p.Nom, "");
  EXPECT_EQ(p.NumeroPartition, 0u);
  EXPECT_EQ(p.NumeroClasse, base->XiClasse->ClasseVide());
  TypeGroupe g;
  groupes->LireArticle(groupeVide, g);
  EXPECT_EQ(g.OrigineCreation, TypeOrigineCreationGroupe::OCGr_Vide);
  EXPECT_EQ(g.NomZRT, "");
  EXPECT_EQ(g.NomKOLVANE, "");
  for (TXiClientServeur_* t : {static_cast<TXiClientServeur_*>(parties), static_cast<TXiClientServeur_*>(groupes)}) {
    const uint32_t n = t == parties ? partieVide : groupeVide;
    EXPECT_FALSE(t->ArticleModifiable(n));
    EXPECT_FALSE(t->ArticleSupprimable(n));
  }
  // left out of lists and counts
  EXPECT_TRUE(parties->PartiesDeLaClasse(base->XiClasse->ClasseVide()).empty());
  EXPECT_EQ(groupes->NombreGroupes(), 0);
  CreerGroupe("Anglais 1");
  EXPECT_EQ(groupes->NombreGroupes(), 1);
  EXPECT_TRUE(groupes->GroupesDuContrat(g.NumeroContrat).size() == 1);
  EXPECT_EQ(groupes->GroupeParOrigine(TypeOrigineCreationGroupe::OCGr_Vide), groupeVide);
  EXPECT_EQ(groupes->GroupeParOrigine(TypeOrigineCreationGroupe::OCGr_Utilisateur), 0u);
  // nothing is put in the reserved group
  EXPECT_THROW(CreerComposante(groupeVide, Classe, CreerClasse("2nde A")), EExceptionReferencementInvalide);
  // emptied, they are forgotten
  parties->Vider();
  groupes->Vider();
  EXPECT_EQ(parties->PartieVide(), 0u);
  EXPECT_EQ(groupes->GroupeVide(), 0u);
}

TEST(GroupeVide, TrouveOuCree)
{
  {
    SCOPED_TRACE("base telechargee");
    const auto base = NouvelleBaseEcole(true);
    EXPECT_EQ(base->XiGroupe->GroupeVide(), 0u);
    EXPECT_EQ(base->XiPartieDeClasse->PartieVide(), 0u);
    EXPECT_EQ(base->XiGroupe->NombreArticles(), 0u);
  }
  {
    SCOPED_TRACE("un groupe sans nom devient le groupe vide");
    const auto base = NouvelleBaseEcole(true);
    TypeGroupe g;
    base->XiGroupe->InitialiserEnregistrementType(g);
    g.NomZRT = "ancien";
    const uint32_t sansNom = base->XiGroupe->CreerArticle(g);
    base->GererArticlesInitiaux(TXiGroupe::Classe(), false);
    EXPECT_EQ(base->XiGroupe->GroupeVide(), sansNom);
    base->XiGroupe->LireArticle(sansNom, g);
    EXPECT_EQ(g.OrigineCreation, TypeOrigineCreationGroupe::OCGr_Vide);
    EXPECT_EQ(g.NomZRT, "");
    EXPECT_EQ(base->XiGroupe->NombreArticles(), 1u);
  }
  EXPECT_EQ(TXiGroupe::OrigineCreationDepuisNom(""), TypeOrigineCreationGroupe::OCGr_Vide);
  EXPECT_EQ(TXiGroupe::OrigineCreationDepuisNom("G1"), TypeOrigineCreationGroupe::OCGr_Utilisateur);
}

// ---- partitions and parts ----

TEST_F(GroupesEtParties, PartitionDUneClasseReelle)
{
  TypePartition p;
  partitions->InitialiserEnregistrementType(p);
  p.Nom = "Demi-groupes";
  EXPECT_EQ(p.NumeroClasse, base->XiClasse->ClasseVide());
  EXPECT_THROW(partitions->CreerArticle(p), EExceptionReferencementInvalide);
  p.NumeroClasse = 0;
  EXPECT_THROW(partitions->CreerArticle(p), EExceptionReferencementInvalide);
  const uint32_t a = CreerClasse("2nde A"), b = CreerClasse("2nde B");
  const uint32_t pa = CreerPartition(a, "Demi-groupes");
  EXPECT_THROW(CreerPartition(a, "Demi-groupes"), EExceptionCreationImpossible);
  const uint32_t pb = CreerPartition(b, "Demi-groupes", true);
  const uint32_t pa2 = CreerPartition(a, "Allemand");
  EXPECT_EQ(partitions->PartitionsDeLaClasse(a), (TNumeros{pa2, pa}));
  EXPECT_EQ(partitions->ClasseDeLaPartition(pb), b);
  EXPECT_EQ(partitions->ClasseDeLaPartition(99), 0u);
  EXPECT_TRUE(partitions->EstGaev(pb));
  EXPECT_FALSE(partitions->EstGaev(99));
}

TEST_F(GroupesEtParties, SoeursEtEnsembles)
{
  const uint32_t a = CreerClasse("2nde A"), b = CreerClasse("2nde B");
  const uint32_t demi = CreerPartition(a, "Demi-groupes"), ap = CreerPartition(a, "AP", true),
                 seule = CreerPartition(b, "Seule");
  const uint32_t g1 = CreerPartie(a, demi, "G1"), g2 = CreerPartie(a, demi, "G2"), g3 = CreerPartie(a, demi, "G3");
  const uint32_t ap1 = CreerPartie(a, ap, "AP1"), ap2 = CreerPartie(a, ap, "AP2");
  const uint32_t libre1 = CreerPartie(a, 0, "L1"), libre2 = CreerPartie(b, 0, "L2");
  const uint32_t unique = CreerPartie(b, seule, "Toute");
  EXPECT_THROW(CreerPartie(a, demi, "G2"), EExceptionCreationImpossible);

  EXPECT_EQ(parties->PartiesSoeurs(g2), (TNumeros{g1, g3}));
  EXPECT_TRUE(parties->SontSoeurs(g1, g3));
  EXPECT_FALSE(parties->SontSoeurs(g1, g1));
  EXPECT_FALSE(parties->SontSoeurs(g1, ap1));
  EXPECT_TRUE(parties->PartiesSoeurs(unique).empty());
  // without partition: the other parts without one, of any class, never the reserved part
  EXPECT_EQ(parties->PartiesSoeurs(libre1), (TNumeros{libre2}));
  EXPECT_TRUE(parties->PartiesSoeurs(99).empty());

  EXPECT_EQ(parties->PartiesDeLaPartition(demi), (TNumeros{g1, g2, g3}));
  EXPECT_EQ(parties->AutresPartiesDeLaClasse(g1), (TNumeros{g2, g3, ap1, ap2, libre1}));
  EXPECT_EQ(parties->PartiesDeLaClasseHorsPartition(a, demi), (TNumeros{ap1, ap2, libre1}));
  EXPECT_EQ(parties->PartiesGaevDeLaClasse(a), (TNumeros{ap1, ap2}));
  EXPECT_TRUE(parties->EstPartieGaev(ap2));
  EXPECT_FALSE(parties->EstPartieGaev(libre1));
  EXPECT_FALSE(parties->EstPartieGaev(99));
  EXPECT_EQ(parties->ClasseDeLaPartie(unique), b);
  EXPECT_EQ(parties->PartitionDeLaPartie(g3), demi);
  EXPECT_EQ(parties->ClasseDeLaPartie(99), 0u);
}

// Only a part generated for a subject refers to one; a value of another kind is no subject.
TEST_F(GroupesEtParties, PartiesGenereesPourUneMatiere)
{
  const uint32_t a = CreerClasse("1ère S");
  const uint32_t math = CreerMatiere("MATHS"), svt = CreerMatiere("SVT");
  const uint32_t langues = CreerPartition(a, "Langues");
  TypePartieDeClasse p = NouvellePartie(a, langues, "Maths");
  p.GenerationAutomatique = TypeGenreGenerationAutomatiquePartie::GAPMatiere;
  p.ValeurGeneration = math;
  const uint32_t pMath = parties->CreerArticle(p);
  p.Nom = "Rien";
  p.ValeurGeneration = 0;
  EXPECT_THROW(parties->CreerArticle(p), EExceptionReferencementInvalide);
  p.ValeurGeneration = 999;
  EXPECT_THROW(parties->CreerArticle(p), EExceptionReferencementInvalide);
  p.Nom = "Moitié";
  p.GenerationAutomatique = TypeGenreGenerationAutomatiquePartie::GAPDedoublement;
  p.ValeurGeneration = math;
  const uint32_t moitie = parties->CreerArticle(p);
  EXPECT_NE(moitie, 0u);
  EXPECT_EQ(parties->PartiesDeLaMatiere(math), (TNumeros{pMath}));
  EXPECT_TRUE(parties->PartiesDeLaMatiere(svt).empty());
  EXPECT_THROW(base->XiMatiere->SupprimerArticle(math), EExceptionReferencementArticleSurSuppression);
}

// ---- groups: free names ----

TEST_F(GroupesEtParties, NomZRTUnique)
{
  const uint32_t g = CreerGroupe("Latin", "LAT"), h = CreerGroupe("Grec", "_LAT");
  EXPECT_EQ(groupes->NomZRTUnique("LAT", g), "LAT");
  EXPECT_EQ(groupes->NomZRTUnique("LAT", h), "_LAT");
  EXPECT_EQ(groupes->NomZRTUnique("LAT", 0), "__LAT");
  EXPECT_EQ(groupes->NomZRTUnique("GREC", 0), "GREC");
}

TEST_F(GroupesEtParties, NomKOLVANEUnique)
{
  const QString long20 = "ABCDEFGHIJKLMNOPQRST";
  EXPECT_EQ(groupes->NomKOLVANEUnique(long20, 0), "ABCDEFGHIJKLMNOP");
  const uint32_t g = CreerGroupe("ABCDEFGHIJKLMNOP");
  EXPECT_EQ(groupes->NomKOLVANEUnique(long20, g), "ABCDEFGHIJKLMNOP");
  EXPECT_EQ(groupes->NomKOLVANEUnique(long20, 0), "_ABCDEFGHIJKLMNO");
  CreerGroupe("_ABCDEFGHIJKLMNO");
  EXPECT_EQ(groupes->NomKOLVANEUnique(long20, 0), "__ABCDEFGHIJKLMN");
  // a short name of its own group stays as it is
  const uint32_t court = CreerGroupe("LV2");
  EXPECT_EQ(groupes->NomKOLVANEUnique("LV2", court), "LV2");
  EXPECT_EQ(groupes->NomKOLVANEUnique("LV2", 0), "_LV2");
}

// Every slide of the plain name and of the first suffix taken, down to the name of fill characters only: the
// search goes on with the next suffix instead of sliding for ever.
TEST_F(GroupesEtParties, NomKOLVANEUniqueBorne)
{
  QString c = "abc";
  for (int i = 0; i <= 16; ++i, c = u'_' + c.left(15)) CreerGroupe(c);
  EXPECT_EQ(groupes->NomKOLVANEUnique("abc", 0), "1abc");
  c = "1abc";
  for (int i = 0; i < 16; ++i, c = u'_' + c.left(15)) CreerGroupe(c);
  EXPECT_EQ(c, QString(16, u'_'));
  EXPECT_EQ(groupes->NomKOLVANEUnique("abc", 0), "2abc");
  // every slide of every suffix under both fill characters taken: the last candidate built, though taken
  for (QChar remplissage : {QChar(u'_'), QChar(u'-')})
    for (const QString& suffixe : {QString(), QString("1"), QString("2"), QString("3"), QString("4"), QString("5"),
                                   QString("6"), QString("7"), QString("8"), QString("9")}) {
      c = suffixe + "abc";
      for (int i = 0; i <= 16; ++i, c = remplissage + c.left(15))
        if (groupes->NumeroParNomKOLVANE(c) == 0) CreerGroupe(c);
    }
  EXPECT_EQ(groupes->NomKOLVANEUnique("abc", 0), QString(16, u'-'));
  EXPECT_NE(groupes->NumeroParNomKOLVANE(QString(16, u'-')), 0u);
}

// ---- groups: fields and modifiers ----

TEST_F(GroupesEtParties, VisibiliteEtExtraction)
{
  TypeGroupe n;
  groupes->InitialiserEnregistrementType(n);
  EXPECT_TRUE(n.Visible);
  EXPECT_EQ(n.NumeroContrat, base->XiContrat->ContratParDefaut());
  EXPECT_EQ(n.GenreNotation, base->ParametresNotation->NotationParDefaut());
  const uint32_t b = CreerGroupe("B"), a = CreerGroupe("A"), c = CreerGroupe("C");
  EXPECT_TRUE(groupes->GroupesVisiblesExtraits().empty());
  groupes->MarquerTousExtraits(true);
  EXPECT_FALSE(groupes->GroupeEstExtrait(groupes->GroupeVide()));
  EXPECT_TRUE(groupes->ModifierVisibilite(c, false));
  EXPECT_FALSE(groupes->ModifierVisibilite(99, false));
  EXPECT_EQ(groupes->GroupesVisiblesExtraits(), (TNumeros{a, b}));
  EXPECT_FALSE(groupes->GroupeEstVisible(c));
  EXPECT_TRUE(groupes->ModifierVisibiliteListe({a, c}, false));
  EXPECT_FALSE(groupes->ModifierVisibiliteListe({b, 99, a}, true));
  EXPECT_TRUE(groupes->GroupeEstVisible(b));
  EXPECT_FALSE(groupes->GroupeEstVisible(a));
  EXPECT_FALSE(groupes->ExisteGroupeMAJAutoDepuisZRT());
  TypeGroupe g;
  groupes->LireArticle(b, g);
  g.MAJAutoDepuisZRT = true;
  groupes->ModifierArticle(b, g);
  EXPECT_TRUE(groupes->ExisteGroupeMAJAutoDepuisZRT());
  EXPECT_TRUE(groupes->MAJAutoDepuisZRTDeGroupe(b));
  EXPECT_FALSE(groupes->MAJAutoDepuisZRTDeGroupe(99));
}

// ---- composition ----

TEST_F(GroupesEtParties, Composition)
{
  const uint32_t a = CreerClasse("2nde A"), b = CreerClasse("2nde B");
  const uint32_t demi = CreerPartition(a, "Demi-groupes");
  const uint32_t a1 = CreerPartie(a, demi, "G1"), a2 = CreerPartie(a, demi, "G2");
  const uint32_t allemand = CreerGroupe("Allemand"), espagnol = CreerGroupe("Espagnol"), latin = CreerGroupe("Latin");
  CreerComposante(allemand, PartieDivision, a1);
  CreerComposante(allemand, PartieDivision, a2);
  CreerComposante(allemand, Classe, b);
  CreerComposante(espagnol, PartieDivision, a2);
  CreerComposante(latin, PartieDivision, a1);
  EXPECT_THROW(CreerComposante(latin, PartieDivision, a1), EExceptionCreationImpossible);
  EXPECT_THROW(CreerComposante(latin, Classe, 99), EExceptionReferencementInvalide);
  EXPECT_THROW(CreerComposante(latin, Classe, 0), EExceptionReferencementInvalide);
  EXPECT_THROW(CreerComposante(0, Classe, a), EExceptionReferencementInvalide);

  // by kind (Classe before PartieDivision), then number
  const TGenreRessourceEtNumeroDynArray attendues{{Classe, b}, {PartieDivision, a1}, {PartieDivision, a2}};
  EXPECT_EQ(composition->ComposantesDuGroupe(allemand).VersTableau(), attendues);
  EXPECT_EQ(composition->ComposantesDuGroupeEnsemble(allemand).VersTableau(), attendues);
  EXPECT_EQ(composition->PartiesDuGroupe(allemand), (TNumeros{a1, a2}));
  EXPECT_EQ(composition->ClassesComposantesDuGroupe(allemand), (TNumeros{b}));
  EXPECT_EQ(composition->ClassesDuGroupe(allemand), (TNumeros{a, b}));
  // two parts of one class: that class once
  CreerComposante(espagnol, PartieDivision, a1);
  EXPECT_EQ(composition->ClassesDuGroupe(espagnol), (TNumeros{a}));

  EXPECT_EQ(composition->GroupesContenantLaComposante(PartieDivision, a1), (TNumeros{allemand, espagnol, latin}));
  EXPECT_EQ(composition->GroupesDeLaComposante(Classe, b).VersTableau(),
            (TGenreRessourceEtNumeroDynArray{{Groupe, allemand}}));
  EXPECT_EQ(composition->RelationsDeLaComposante(a2, PartieDivision).size(), 2u);
  EXPECT_NE(composition->RelationParGroupeEtComposante(latin, PartieDivision, a1), 0u);
  EXPECT_EQ(composition->RelationParGroupeEtComposante(latin, Classe, a1), 0u);

  EXPECT_TRUE(composition->GroupesOntComposanteCommune(allemand, latin));
  // a class shared only through different parts of it is no common component
  const uint32_t g1Seul = CreerGroupe("G1 seul"), g2Seul = CreerGroupe("G2 seul");
  CreerComposante(g1Seul, PartieDivision, a1);
  CreerComposante(g2Seul, PartieDivision, a2);
  EXPECT_FALSE(composition->GroupesOntComposanteCommune(g1Seul, g2Seul));
  EXPECT_FALSE(composition->GroupesOntComposanteCommune(g1Seul, 99));
  // a part still in a group cannot go
  EXPECT_THROW(parties->SupprimerArticle(a1), EExceptionReferencementArticleSurSuppression);
}

} // namespace

} // namespace kol::data_test
