#include "data/tables/TableBri_MaquetteReleve.h"
#include "data/tables/TableBri_Entete.h"
#include <gtest/gtest.h>

namespace kol {
namespace {

using enum TypeOrigineCreationMaquetteReleve;

class MaquetteReleve : public ::testing::Test {
protected:
  void SetUp() override
  {
    maquettes.DeclarerReferencements();
    TypeEnteteCP e;
    entetes.InitialiserEnregistrementType(e);
    e.Libelle = "Principal";
    e.OrigineCreation = TypeOrigineCreationEntete::OCE_Pre_Principal;
    principale = entetes.CreerArticle(e);
    entetes.FixerEnteteParDefaut(principale);
  }
  uint32_t Creer(const QString& ALibelle, TypeOrigineCreationMaquetteReleve AOrigine = OCMR_Utilisateur)
  {
    TypeMaquetteReleve m;
    maquettes.InitialiserEnregistrementType(m);
    m.Libelle = ALibelle;
    m.OrigineCreation = AOrigine;
    return maquettes.CreerArticle(m);
  }
  TXiEntete entetes;
  TXiMaquetteReleve maquettes{&entetes};
  uint32_t principale = 0;
};

TEST_F(MaquetteReleve, NouvelleMaquette)
{
  TypeMaquetteReleve m;
  maquettes.InitialiserEnregistrementType(m);
  EXPECT_EQ(m.OrigineCreation, OCMR_Utilisateur);
  EXPECT_EQ(m.TitreReleve, "Relevé du <<Période>>");
  EXPECT_EQ(m.NomEntete, "VARNHOLT");
  EXPECT_EQ(m.NomSignataire, "Le Chef d'établissement");
  EXPECT_EQ(m.NomCoSignataire, "Le Chef d'Etablissement-Adjoint");
  EXPECT_FALSE(m.AfficherNomSignataire || m.AfficherNomCoSignataire || m.AfficherSignature || m.AfficherCoSignature);
  EXPECT_TRUE(m.OrientationPortrait);
  EXPECT_EQ(m.AfficherDestinataire, TypeAffichageDestinataire::AD_AfficherAdresse);
  EXPECT_TRUE(m.AfficherEnteteEtablissement && m.AfficherNaissance && m.AfficherEffectif && m.AfficherAbsence &&
              m.AfficherRetard && m.AfficherCommentaire && m.AfficherCoefficients);
  EXPECT_FALSE(m.AfficherAppreciations || m.AfficherRegime || m.AfficherCompetences);
  for (TypeBlocsPiedDeReleve b : {TypeBlocsPiedDeReleve::BPR_VieScolaire, TypeBlocsPiedDeReleve::BPR_Appreciation}) {
    EXPECT_FALSE(m.EsthetiqueReleve[b].AvecCadre);
    EXPECT_EQ(m.EsthetiqueReleve[b].CouleurFond, 16777215);
  }
  EXPECT_EQ(m.NumeroEntete, principale);
}

TEST_F(MaquetteReleve, StandardEtProtections)
{
  const uint32_t standard = Creer("Standard", OCMR_Pre_Standard);
  maquettes.FixerMaquetteStandard(standard);
  const uint32_t perso = Creer("Perso");
  EXPECT_THROW(Creer("Perso"), EExceptionCreationImpossible);
  EXPECT_THROW(Creer("Autre standard", OCMR_Pre_Standard), EExceptionCreationImpossible);
  TypeMaquetteReleve m;
  maquettes.InitialiserEnregistrementType(m);
  m.Libelle = "Sans entête";
  m.NumeroEntete = 0;
  EXPECT_THROW(maquettes.CreerArticle(m), EExceptionReferencementInvalide);

  EXPECT_FALSE(maquettes.ArticleModifiable(standard));
  EXPECT_FALSE(maquettes.ArticleSupprimable(standard));
  EXPECT_TRUE(maquettes.ArticleModifiable(perso));
  EXPECT_FALSE(maquettes.ArticleSupprimable(0));
  EXPECT_EQ(maquettes.MaquettesDeLEntete(principale), (std::vector<uint32_t>{standard, perso}));

  maquettes.LireArticle(perso, m);
  m.AfficherAppreciations = true;
  maquettes.ModifierArticle(perso, m);
  EXPECT_TRUE(maquettes.AvecAppreciations(perso));
  EXPECT_FALSE(maquettes.AvecAppreciations(standard));
  EXPECT_FALSE(maquettes.AvecAppreciations(0));
  EXPECT_FALSE(maquettes.AvecAppreciationPiedDeReleve(0));

  maquettes.Vider();
  EXPECT_EQ(maquettes.MaquetteStandard(), standard) << "emptying keeps it";
}

TEST(MaquetteReleveLibelle, EstLibelleStandard)
{
  const struct {
    const char* libelle;
    bool standard;
  } cas[] = {{"Standard", true},    {"standard", true},   {"STANDARD", true}, {"  Standard\t", true},
             {"Standard 2", false}, {"Standards", false}, {"", false},        {"Stándard", false}};
  for (const auto& c : cas) EXPECT_EQ(TXiMaquetteReleve::EstLibelleStandard(c.libelle), c.standard) << c.libelle;
}

} // namespace
} // namespace kol
