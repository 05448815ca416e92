// The data of the ministry's exchange kept beside the school's own: imported subjects and services with the keys each
// refuses twice, services given to a division or to a group of the same number, links of groups and divisions, and
// absences in the ministry's format read by kind of reason.
#include "data/tables/TableBri_Contrat.h"
#include "data/tables/TableBri_DivisionGEP.h"
#include "data/tables/TableBri_Etablissement.h"
#include "data/tables/TableBri_GroupeGEP.h"
#include "data/tables/TableBri_ModaliteGEP.h"
#include "data/tables/forecast/TableBri_AHE.h"
#include "data/tables/forecast/TableBri_AbsenceFormatGEP.h"
#include "data/tables/forecast/TableBri_AlternanceGEP.h"
#include "data/tables/forecast/TableBri_MatiereGEP.h"
#include "data/tables/forecast/TableBri_RelationGroupeDivisionGEP.h"
#include "data/tables/forecast/TableBri_ServiceGEP.h"
#include "data/tables/schoollife/TableBri_MotifAbsenceEleve.h"
#include "data/tables/schoollife/TableBri_MotifRetard.h"
#include "data/testing/ElevesEssai.h"
#include <gtest/gtest.h>

namespace kol::data_test {

namespace {

using TNumerosGEP = std::vector<uint32_t>;

class ImportsGEP : public ::testing::Test, protected TElevesEssai {
protected:
  uint32_t MatiereGEP(const QString& ACode, uint32_t AEtablissement = 0)
  {
    TypeMatiereGEP m;
    Base->XiMatiereGEP->InitialiserEnregistrementType(m);
    m.Code = ACode;
    m.Matricule = u'M' + ACode;
    if (AEtablissement) m.NumeroEtablissementBase = AEtablissement;
    return Base->XiMatiereGEP->CreerArticle(m);
  }
  uint32_t Division(const QString& ANom)
  {
    TypeDivisionGEP d;
    Base->XiDivisionGEP->InitialiserEnregistrementType(d);
    d.Nom = ANom;
    return Base->XiDivisionGEP->CreerArticle(d);
  }
  uint32_t GroupeGEP(const QString& ANom)
  {
    TypeGroupeGEP g;
    Base->XiGroupeGEP->InitialiserEnregistrementType(g);
    g.Nom = ANom;
    return Base->XiGroupeGEP->CreerArticle(g);
  }
  uint32_t Modalite(const QString& ACode)
  {
    TypeModaliteGEP m;
    m.Code = ACode;
    return Base->XiModaliteGEP->CreerArticle(m);
  }
  TypeServiceGEP NouveauServiceGEP(uint32_t AMatiere, uint32_t AModalite, TypeGenreGroupeServiceGEP AGenre,
                                   uint32_t AGroupe, const QString& AMatricule)
  {
    TypeServiceGEP s;
    Base->XiServiceGEP->InitialiserEnregistrementType(s);
    s.NumeroMatiere = AMatiere;
    s.NumeroModalite = AModalite;
    AffecterGenreGroupe(s, AGenre);
    s.NumeroGroupe = AGroupe;
    s.Matricule = AMatricule;
    s.NumeroEtablissement = Principal;
    return s;
  }
};

TEST_F(ImportsGEP, MatieresUniquesParEtablissement)
{
  const uint32_t maths = MatiereGEP("061300");
  EXPECT_EQ(Base->XiMatiereGEP->EnregistrementType(maths)->NumeroEtablissementBase, Principal);
  EXPECT_THROW(MatiereGEP("061300"), EExceptionCreationImpossible);
  TypeEtablissementBase secondaire;
  Base->XiEtablissementBase->LireArticle(Principal, secondaire);
  secondaire.Rang = TypeRangEtablissement::Et_Secondaire;
  const uint32_t annexe = Base->XiEtablissementBase->CreerArticle(secondaire);
  const uint32_t mathsAnnexe = MatiereGEP("061300", annexe);
  EXPECT_EQ(Base->XiMatiereGEP->NumeroParCode(annexe, "061300"), mathsAnnexe);
  EXPECT_EQ(Base->XiMatiereGEP->NumeroParMatricule(Principal, "M061300"), maths);
  EXPECT_EQ(Base->XiMatiereGEP->NumeroParCode(Principal, "999999"), 0u);
}

// A division and a group of the same article number: each service goes to the table its kind names.
TEST_F(ImportsGEP, ServicesDeDivisionOuDeGroupe)
{
  const uint32_t groupe = GroupeGEP("G1");
  ASSERT_EQ(Division("2NDE1"), groupe);
  const uint32_t autreDivision = Division("2NDE2");
  const uint32_t matiere = MatiereGEP("030201"), modalite = Modalite("S");
  TXiServiceGEP& services = *Base->XiServiceGEP;

  const uint32_t deLaDivision = services.CreerArticle(
      NouveauServiceGEP(matiere, modalite, TypeGenreGroupeServiceGEP::EstUneDivisionGEP, groupe, "1"));
  const uint32_t duGroupe = services.CreerArticle(
      NouveauServiceGEP(matiere, modalite, TypeGenreGroupeServiceGEP::EstUnGroupeGEP, groupe, "2"));
  EXPECT_EQ(services.ServicesDeLaDivision(groupe), TNumerosGEP{deLaDivision});
  EXPECT_EQ(services.ServicesDuGroupe(groupe), TNumerosGEP{duGroupe});
  EXPECT_EQ(services.ServicesDuGroupe(autreDivision), TNumerosGEP{});

  // the same key without a teacher, and the same registration number, are refused
  EXPECT_THROW(services.CreerArticle(
                   NouveauServiceGEP(matiere, modalite, TypeGenreGroupeServiceGEP::EstUnGroupeGEP, groupe, "3")),
               EExceptionCreationImpossible);
  EXPECT_THROW(services.CreerArticle(NouveauServiceGEP(matiere, modalite, TypeGenreGroupeServiceGEP::EstUneDivisionGEP,
                                                       autreDivision, "2")),
               EExceptionCreationImpossible);
  // a group number that no group has
  EXPECT_THROW(services.CreerArticle(
                   NouveauServiceGEP(matiere, modalite, TypeGenreGroupeServiceGEP::EstUnGroupeGEP, groupe + 50, "4")),
               EExceptionReferencementInvalide);
  EXPECT_EQ(services.DisciplineDeLaMatiere(matiere), 0u);
  EXPECT_EQ(services.DisciplineDeLaMatiere(MatiereGEP("999")), 0u);
  EXPECT_EQ(services.ServicesDeLaMatiere(matiere), (TNumerosGEP{deLaDivision, duGroupe}));
}

TEST_F(ImportsGEP, PartiesDeClasseEtComposantes)
{
  TXiRelationGroupeDivisionGEP& liens = *Base->XiRelationGroupeDivisionGEP;
  const uint32_t d1 = Division("1A"), d2 = Division("1B"), partie = Division("1A-G1"), groupe = GroupeGEP("LV2");
  using enum TypeGenreRelationRessourceGEP;
  liens.CreerArticle({0, tgr_ClassePartie, partie, d1});
  liens.CreerArticle({0, tgr_GroupeComposante, groupe, d1});
  liens.CreerArticle({0, tgr_GroupeComposante, groupe, d2});
  EXPECT_THROW(liens.CreerArticle({0, tgr_GroupeComposante, groupe, d2}), EExceptionCreationImpossible);
  EXPECT_EQ(liens.DivisionsDeLaPartieDeClasse(partie), TNumerosGEP{d1});
  EXPECT_EQ(liens.PartieDeClasseDeLaDivision(d1), partie);
  EXPECT_EQ(liens.PartieDeClasseDeLaDivision(d2), 0u);
  EXPECT_EQ(liens.RelationsDuGroupe(groupe, tgr_GroupeComposante).size(), 2u);
  EXPECT_EQ(liens.RelationsDeLaDivision(d1).size(), 2u);
}

TEST_F(ImportsGEP, AbsencesParGenreDeMotif)
{
  TXiAbsenceFormatGEP& absences = *Base->XiAbsenceFormatGEP;
  EXPECT_EQ(absences.NombreDAbsences(), 0);
  EXPECT_EQ(absences.NombreDeRetards(), 0);
  const uint32_t eleve = Creer("DURAND", "Léa");
  // a number both tables hold, each for its own reason
  uint32_t motif = 1;
  while (!Base->XiMotifAbsenceEleve->EnregistrementType(motif) || !Base->XiMotifRetard->EnregistrementType(motif))
    ASSERT_LT(++motif, 100u);
  TypeAbsenceFormatGEP a;
  a.NumeroEleve = eleve;
  a.NumeroMotif = motif;
  const uint32_t absence = absences.CreerArticle(a);
  a.Genre = TypeGenreAbsence::T_Retard;
  a.NbRetards = 2;
  const uint32_t retard = absences.CreerArticle(a);
  a.NumeroMotif = 0;
  absences.CreerArticle(a);
  EXPECT_EQ(absences.AbsencesDuMotif(motif, TypeGenreAbsence::T_Retard), TNumerosGEP{retard});
  EXPECT_EQ(absences.AbsencesDuMotif(motif, TypeGenreAbsence::T_Absence), TNumerosGEP{absence});
  EXPECT_EQ(absences.NombreDAbsences(), 1);
  EXPECT_EQ(absences.NombreDeRetards(), 2);
  EXPECT_EQ(absences.AbsencesDeLEleve(eleve).size(), 3u);
}

TEST_F(ImportsGEP, CodesUniques)
{
  TXiAHE& ahe = *Base->XiAHE;
  ahe.CreerArticle(TypeAHE{0, "HSA", "Heures sup", "", TypeGenreAHE::Etablissement, false});
  ahe.CreerArticle(TypeAHE{0, "HSA", "Heures sup. année", "", TypeGenreAHE::Academie, true});
  EXPECT_THROW(ahe.CreerArticle(TypeAHE{0, "HSA", "Heures sup", "", TypeGenreAHE::Academie, false}),
               EExceptionCreationImpossible);
  TXiAlternanceGEP& alternances = *Base->XiAlternanceGEP;
  alternances.CreerArticle(TypeAlternanceGEP{0, "Q1", 2, "", "Sem. A", ""});
  EXPECT_THROW(alternances.CreerArticle(TypeAlternanceGEP{0, "Q1", 1, "", "", ""}), EExceptionCreationImpossible);
}

} // namespace

} // namespace kol::data_test
