// Families and sub-families of the school's resources, import reports, and the correspondences with the timetabling
// product and the digital workspace, in a new school's base.
#include "core/testing/Essais.h"
#include "data/tables/TableBri_Classe.h"
#include "data/tables/TableBri_Matiere.h"
#include "data/tables/TableBri_Professeur.h"
#include "data/tables/TableCP_FichierExterne.h"
#include "data/tables/forecast/TableBri_Correspondance.h"
#include "data/tables/forecast/TableBri_CorrespondanceENT.h"
#include "data/tables/forecast/TableBri_Famille.h"
#include "data/tables/forecast/TableBri_RelationFamille.h"
#include "data/tables/forecast/TableBri_SousFamille.h"
#include "data/tables/forecast/TableCP_RapportDImport.h"
#include "data/testing/EvaluationEssai.h"
#include <gtest/gtest.h>

namespace kol::data_test {

namespace {

using enum TypeGenreFamille;
using enum TypeCorrespondanceRessourceZrt;
using NumerosFamilles = std::vector<uint32_t>;

class TFamillesEssai : public TEvaluationEssai, public ::testing::Test {
public:
  uint32_t Famille(const QString& ANom, TypeGenresFamille AGenres)
  {
    return Base->XiFamille->CreerArticle(TypeFamille{0, ANom, AGenres});
  }
  uint32_t SousFamille(uint32_t AFamille, const QString& ANom)
  {
    return Base->XiSousFamille->CreerArticle(TypeSousFamille{0, ANom, AFamille});
  }
  uint32_t Classer(uint32_t ASousFamille, uint32_t AElement, TypeGenreFamille AGenre)
  {
    const uint32_t famille = Base->XiSousFamille->FamilleDeLaSousFamille(ASousFamille);
    return Base->XiRelationFamille->CreerArticle(TypeRelationFamille{0, AElement, famille, ASousFamille, AGenre});
  }
  uint32_t Correspondance(TypeCorrespondanceRessourceZrt AGenre, uint32_t AIdent, const QString& A1,
                          const QString& A2 = {})
  {
    return Base->XiCorrespondance->CreerArticle(TypeCorrespondance{0, AIdent, A1, A2, AGenre});
  }
  TXiRelationFamille& Relations() { return *Base->XiRelationFamille; }
};

TEST_F(TFamillesEssai, FamillesEtClassement)
{
  const uint32_t filieres = Famille("Filières", {FAM_Classe, FAM_Matiere});
  const uint32_t batiments = Famille("Bâtiments", {FAM_Salle});
  EXPECT_THROW(Famille("FILIÈRES", {}), EExceptionCreationImpossible);
  const uint32_t generale = SousFamille(filieres, "Générale");
  const uint32_t techno = SousFamille(filieres, "Technologique");
  EXPECT_NE(SousFamille(batiments, "Générale"), 0u);
  EXPECT_THROW(SousFamille(filieres, "générale"), EExceptionCreationImpossible);
  EXPECT_THROW(SousFamille(0, "Orpheline"), EExceptionReferencementInvalide);

  EXPECT_EQ(Base->XiFamille->GenresDeLaFamille(99), TypeGenresFamille{FAM_Aucun});
  EXPECT_TRUE(Base->XiFamille->FamilleAppliqueeAuGenre(filieres, FAM_Matiere));
  EXPECT_FALSE(Base->XiFamille->FamilleAppliqueeAuGenre(filieres, FAM_Salle));
  EXPECT_EQ(Base->XiFamille->FamillesDuGenre(FAM_Salle), NumerosFamilles{batiments});
  EXPECT_EQ(Base->XiFamille->FamillesDuGenre(FAM_Classe), NumerosFamilles{filieres});
  EXPECT_EQ(Base->XiFamille->NumeroParNom("Bâtiments"), batiments);
  EXPECT_EQ(Base->XiSousFamille->SousFamillesDeLaFamille(filieres), (NumerosFamilles{generale, techno}));

  const uint32_t seconde = Classe("2A"), premiere = Classe("1A");
  const uint32_t r1 = Classer(generale, seconde, FAM_Classe);
  const uint32_t r2 = Classer(techno, seconde, FAM_Classe);
  Classer(generale, premiere, FAM_Classe);
  // an element once per sub-family; the element must exist in the table of its kind
  EXPECT_THROW(Classer(generale, seconde, FAM_Classe), EExceptionCreationImpossible);
  EXPECT_THROW(Classer(techno, 999, FAM_Classe), EExceptionReferencementInvalide);
  EXPECT_EQ(Base->TableDeGenreFamille(FAM_Classe), Base->XiClasse);

  EXPECT_EQ(Relations().NumeroRelation(techno, seconde, FAM_Classe), r2);
  EXPECT_EQ(Relations().RelationsDeLElement(seconde, FAM_Classe), (NumerosFamilles{r1, r2}));
  EXPECT_EQ(Relations().RelationsDeLaSousFamille(generale).size(), 2u);
  EXPECT_EQ(Relations().RelationsDeLaFamille(filieres).size(), 3u);
  EXPECT_EQ(Relations().ElementsDeLaSousFamille(generale, FAM_Classe), (NumerosFamilles{seconde, premiere}));
  EXPECT_EQ(Relations().ElementsDeLaSousFamille(generale, FAM_Matiere), NumerosFamilles{});
  EXPECT_EQ(Relations().RelationsDeLElementDansLaFamille(filieres, seconde, FAM_Classe), (NumerosFamilles{r1, r2}));
  // once per filing; a family that no longer applies to the kind is left out
  EXPECT_EQ(Relations().FamillesDeLElement(seconde, FAM_Classe), (NumerosFamilles{filieres, filieres}));
  Base->XiFamille->ModifierArticle(filieres, TypeFamille{1, "Filières", {FAM_Matiere}});
  EXPECT_EQ(Relations().FamillesDeLElement(seconde, FAM_Classe), NumerosFamilles{});
}

TEST_F(TFamillesEssai, CorrespondancesEmploiDuTemps)
{
  const uint32_t prof = Professeur("Durand");
  const uint32_t classe = Classe("2A");
  const uint32_t identProf = Base->XiProfesseur->IdentParNumero(prof);
  const uint32_t identClasse = Base->XiClasse->IdentParNumero(classe);

  const uint32_t c1 = Correspondance(ProfZrt, identProf, "DURAND", "Paul");
  // the same labels once per kind
  const uint32_t c3 = Correspondance(ClasseZrt, identClasse, "DURAND", "Paul");
  EXPECT_THROW(Correspondance(ProfZrt, identProf, "DURAND", "Paul"), EExceptionCreationImpossible);
  const uint32_t c2 = Correspondance(ProfZrt, identProf, "DURAND P.");
  // the resource is named by its ident, never 0
  EXPECT_THROW(Correspondance(ProfZrt, 0, "X"), EExceptionReferencementInvalide);
  EXPECT_THROW(Correspondance(MatiereZrt, identProf + 1000, "X"), EExceptionReferencementInvalide);
  EXPECT_EQ(Base->XiCorrespondance->CorrespondancesDeLaRessource(ProfZrt, identProf), (NumerosFamilles{c1, c2}));
  EXPECT_EQ(Base->XiCorrespondance->CorrespondancesDeLaRessource(ClasseZrt, identClasse), NumerosFamilles{c3});
  EXPECT_EQ(Base->XiCorrespondance->CorrespondancesDeLaRessource(MatiereZrt, identProf), NumerosFamilles{});
  EXPECT_THROW(Base->XiProfesseur->SupprimerArticle(prof), EExceptionReferencementArticleSurSuppression);

  // the screen's own write skips the reference checks, not the unique labels
  TypeCorrespondance r;
  Base->XiCorrespondance->LireArticle(c2, r);
  r.IdentKOL = 0;
  EXPECT_TRUE(Base->XiCorrespondance->ModifierCorrespondance(c2, r));
  EXPECT_EQ(Base->XiCorrespondance->CorrespondancesDeLaRessource(ProfZrt, 0), NumerosFamilles{c2});
  r.Libelle1Zrt = "DURAND";
  r.Libelle2Zrt = "Paul";
  EXPECT_FALSE(Base->XiCorrespondance->ModifierCorrespondance(c2, r));
  EXPECT_FALSE(Base->XiCorrespondance->ModifierCorrespondance(99, r));
  // the guarded write still checks them
  Base->XiCorrespondance->LireArticle(c1, r);
  r.IdentKOL = 0;
  EXPECT_THROW(Base->XiCorrespondance->ModifierArticle(c1, r), EExceptionReferencementInvalide);
}

TEST_F(TFamillesEssai, CorrespondancesENT)
{
  using enum TypeGenreRessourceCorrespondanceENT;
  auto& ent = *Base->XiCorrespondanceENT;
  auto creer = [&](TypeGenreRessourceCorrespondanceENT AGenre, const QString& ALogin, const QString& AIdentENT) {
    return ent.CreerArticle(TypeCorrespondanceENT{0, EcrireLoginCrypte(ALogin), AGenre, AIdentENT});
  };
  creer(GRCE_Professeur, "pdurand", "ent-1");
  // several identifiers for one user; one identifier for two kinds of user
  EXPECT_NE(creer(GRCE_Professeur, "pdurand", "ent-2"), 0u);
  EXPECT_NE(creer(GRCE_Responsable, "pdurand", "ent-1"), 0u);
  // the same login, whatever its enciphering head and case
  EXPECT_THROW(creer(GRCE_Professeur, "PDurand", "ent-1"), EExceptionCreationImpossible);
}

TEST_F(TFamillesEssai, RapportsDImport)
{
  auto& rapports = *Base->XiRapportDImport;
  auto& fichiers = *Base->XiFichierExterne;
  TypeFichierExterne f;
  f.Genre = cGenreFichierExterneRapportDImport;
  f.CheminRelatif = "Import EDT.xml";
  const uint32_t fichier = fichiers.CreerArticle(f);
  const uint32_t recent = rapports.CreerArticle(TypeRapportDImport{0, "Import EDT", TDateTime(45000), 0, fichier, {}});
  const uint32_t ancien = rapports.CreerArticle(TypeRapportDImport{0, "Import EDT", TDateTime(44000), 0, 0, {}});
  EXPECT_EQ(rapports.NumeroParLibelle("Import EDT"), ancien);
  EXPECT_EQ(rapports.NumeroParLibelle("Autre"), 0u);
  EXPECT_TRUE(rapports.FichierRapportPresent(recent));
  EXPECT_FALSE(rapports.FichierRapportPresent(ancien));
  const TypeRapportDImport sansFichier{0, "X", TDateTime(1), 0, 99, {}};
  EXPECT_THROW(rapports.VerifierReferences(&sansFichier), EExceptionReferencementInvalide);
  TypeRapportDImport r;
  rapports.LireArticle(recent, r);
  r.NumeroFichierExterne = 0;
  rapports.ModifierArticle(recent, r);
  fichiers.SupprimerArticle(fichier);
  EXPECT_FALSE(rapports.FichierRapportPresent(recent));

  struct Cas {
    const char* titre;
    const char* attendu;
  };
  for (const Cas& k : {Cas{"", ".xml"}, Cas{"Import EDT", "Import EDT.xml"}, Cas{"..\\..\\config", ".._.._config.xml"},
                       Cas{"a/b:c", "a_b_c.xml"}}) {
    SCOPED_TRACE(k.titre);
    EXPECT_EQ(TXiRapportDImport::NomFichierRapport(k.titre), k.attendu);
  }
}

} // namespace

} // namespace kol::data_test
