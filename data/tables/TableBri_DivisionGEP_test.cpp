#include "data/tables/TableBri_DivisionGEP.h"
#include "data/tables/GestionnairesArticlesInitiaux_Structure.h"
#include "data/tables/TableBri_Contrat.h"
#include "data/tables/TableBri_DisciplineGEP.h"
#include "data/tables/TableBri_MEFGEP.h"
#include "data/tables/TableBri_MEFStat4GEP.h"
#include "data/tables/TableBri_ProfesseurGEP.h"
#include "data/testing/EtablissementsEssai.h"
#include <gtest/gtest.h>

namespace kol {
namespace {

// The ministry's nomenclatures over a base of two establishments (a principal and a secondary one).
class NomenclaturesGEP : public ::testing::Test, protected essai::TTablesEtablissementsEssai {
protected:
  void SetUp() override
  {
    DeclarerReferencements({&professeurs, &divisions, &mef});
    TypeEnteteCP e;
    entetes.InitialiserEnregistrementType(e);
    e.Libelle = "Principal";
    entetes.FixerEnteteParDefaut(entetes.CreerArticle(e));
    TypeEtablissement et;
    const uint32_t e1 = etablissements.CreerArticle(et);
    const uint32_t e2 = etablissements.CreerArticle(et);
    TypeEtablissementBase b;
    base.InitialiserEnregistrementType(b);
    b.NumeroEtablissement = e1;
    principal = base.CreerArticle(b);
    b.NumeroEtablissement = e2;
    b.Rang = TypeRangEtablissement::Et_Secondaire;
    secondaire = base.CreerArticle(b);
    TGestionnaireArticlesInitiauxContrat(&contrats).GererArticlesFixes(false);
  }
  uint32_t Division(const QString& ANom, bool APartie, uint32_t AEtablissementBase)
  {
    TypeDivisionGEP d;
    divisions.InitialiserEnregistrementType(d);
    d.Nom = ANom;
    d.Partie = APartie;
    d.NumeroEtablissementBase = AEtablissementBase;
    return divisions.CreerArticle(d);
  }
  uint32_t Professeur(const QString& AIndividu, uint32_t AEtablissementBase)
  {
    TypeProfesseurGEP p;
    professeurs.InitialiserEnregistrementType(p);
    p.NumeroIndividu = AIndividu;
    p.NumeroEtablissementBase = AEtablissementBase;
    return professeurs.CreerArticle(p);
  }
  TXiContrat contrats;
  TXiDisciplineGEP disciplines;
  TXiProfesseurGEP professeurs{&disciplines, &base};
  TXiDivisionGEP divisions{&contrats, &professeurs, &base};
  TXiMEFStat4GEP mefStat4;
  TXiMEFGEP mef{&mefStat4};
  uint32_t principal = 0, secondaire = 0;
};

TEST_F(NomenclaturesGEP, Divisions)
{
  const uint32_t vide = contrats.ContratParDefaut();
  ASSERT_NE(vide, 0u);
  EXPECT_EQ(contrats.NumeroParCode(""), vide);
  EXPECT_FALSE(contrats.ArticleSupprimable(vide));

  const uint32_t classe = Division("3A", false, principal);
  const uint32_t partie = Division("3A", true, principal);
  EXPECT_THROW(Division("3A", true, principal), EExceptionCreationImpossible);
  const uint32_t ailleurs = Division("4B", false, secondaire);
  const TypeDivisionGEP* d = divisions.EnregistrementType(classe);
  EXPECT_EQ(d->NumeroEtablissementBase, principal);
  EXPECT_EQ(d->NumeroContrat, vide);

  EXPECT_EQ(divisions.NumeroParNom(principal, true, "3A"), partie);
  EXPECT_EQ(divisions.NumeroParNom(secondaire, false, "3A"), 0u);
  EXPECT_EQ(divisions.PremiereDivisionParNom("4B", false), ailleurs);
  EXPECT_EQ(divisions.PremiereDivisionParNom("4B", true), 0u);
  EXPECT_EQ(divisions.DivisionsDuContrat(vide), (std::vector<uint32_t>{classe, partie, ailleurs}));
  EXPECT_THROW(contrats.SupprimerArticle(vide), EExceptionReferencementArticleSurSuppression);

  TypeDivisionGEP sansContrat;
  divisions.InitialiserEnregistrementType(sansContrat);
  sansContrat.Nom = "5C";
  sansContrat.NumeroContrat = 0;
  EXPECT_THROW(divisions.CreerArticle(sansContrat), EExceptionReferencementInvalide);

  contrats.Vider();
  EXPECT_EQ(contrats.ContratParDefaut(), 0u);
}

TEST_F(NomenclaturesGEP, ProfesseursEtMEF)
{
  const uint32_t p = Professeur("0042", principal);
  EXPECT_THROW(Professeur("0042", principal), EExceptionCreationImpossible);
  const uint32_t q = Professeur("0042", secondaire);
  const TypeProfesseurGEP* r = professeurs.EnregistrementType(p);
  EXPECT_EQ(r->NumeroDiscipline, 0u) << "no discipline is accepted";
  EXPECT_EQ(r->TypeRessourceProf, TypeRessourceProfesseur::RP_Epp);
  EXPECT_EQ(professeurs.NumeroParIndividu(secondaire, "0042"), q);
  EXPECT_EQ(professeurs.NumeroParIndividu(principal, "0043"), 0u);
  EXPECT_EQ(professeurs.ProfesseursDeLaDiscipline(0), (std::vector<uint32_t>{p, q}));
  TypeProfesseurGEP nouveau;
  professeurs.InitialiserEnregistrementType(nouveau);
  EXPECT_EQ(nouveau.NumeroEtablissementBase, principal);

  TypeMEFStat4GEP s;
  s.Code = "2111";
  const uint32_t stat = mefStat4.CreerArticle(s);
  uint32_t trouve = 9;
  EXPECT_TRUE(mefStat4.ChercherParCode("2111", trouve));
  EXPECT_EQ(trouve, stat);
  EXPECT_FALSE(mefStat4.ChercherParCode("9999", trouve));
  EXPECT_EQ(trouve, 0u);
  TypeMEFGEP m;
  m.Code = "10010012110";
  m.Code2 = "A";
  m.NumeroMEFStat4 = stat;
  const uint32_t m1 = mef.CreerArticle(m);
  m.Code2 = "B";
  const uint32_t m2 = mef.CreerArticle(m);
  EXPECT_THROW(mef.CreerArticle(m), EExceptionCreationImpossible);
  EXPECT_EQ(mef.NumeroParCodes("10010012110", "B"), m2);
  EXPECT_EQ(mef.NumeroParCodes("10010012110", "C"), 0u);
  EXPECT_EQ(mef.MEFDuMEFStat4(stat), (std::vector<uint32_t>{m1, m2}));
}

} // namespace
} // namespace kol
