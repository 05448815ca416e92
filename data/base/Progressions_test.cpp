// Progressions, their ordered folders and the course contents and homework the folders hold.
#include "data/base/BaseXiKol.h"
#include "data/tables/TableBri_ContenuDeCours.h"
#include "data/tables/TableBri_DossierProgression.h"
#include "data/tables/TableBri_Matiere.h"
#include "data/tables/TableBri_Niveau.h"
#include "data/tables/TableBri_Progression.h"
#include "data/tables/TableBri_RelationDossierProgressionElement.h"
#include "data/tables/TableBri_TravailAFaire.h"
#include "data/testing/NouvelleBaseEssai.h"
#include <gtest/gtest.h>

namespace kol::data_test {

namespace {

using enum TypeGenreElementCDT;
using TNumerosProgression = std::vector<uint32_t>;

class Progressions : public ::testing::Test {
protected:
  uint32_t CreerProgression(const QString& ATitre, uint32_t AMatiere = 0)
  {
    TypeProgression p;
    progressions.InitialiserEnregistrementType(p);
    p.Titre = ATitre;
    p.NumeroNiveau = niveau;
    p.NumeroMatiere = AMatiere ? AMatiere : matiere;
    return progressions.CreerArticle(p);
  }
  uint32_t CreerDossier(uint32_t AProgression, int32_t AOrdre)
  {
    return dossiers.CreerArticle(TypeDossierProgression{0, AProgression, QStringLiteral("Chapitre"), AOrdre});
  }
  uint32_t Ranger(uint32_t ADossier, TypeGenreElementCDT AGenre, uint32_t AElement, int32_t AOrdre)
  {
    return elements.CreerArticle(TypeRelationDossierProgressionElement{0, ADossier, AGenre, AElement, AOrdre, false});
  }
  uint32_t CreerContenu(const QString& ATitre)
  {
    TypeContenuDeCours c;
    c.Titre = ATitre;
    return base->XiContenuDeCours->CreerArticle(c);
  }
  uint32_t CreerTravail(const QString& ATitre)
  {
    TypeTravailAFaire t;
    t.Titre = ATitre;
    return base->XiTravailAFaire->CreerArticle(t);
  }

  std::unique_ptr<TBaseXiKol> base = NouvelleBaseEcole();
  TXiProgression& progressions = *base->XiProgression;
  TXiDossierProgression& dossiers = *base->XiDossierProgression;
  TXiRelationDossierProgressionElement& elements = *base->XiRelationDossierProgressionElement;
  const uint32_t niveau = [this] {
    TypeNiveau n;
    base->XiNiveau->InitialiserEnregistrementType(n);
    n.Libelle = QStringLiteral("Seconde");
    return base->XiNiveau->CreerArticle(n);
  }();
  const uint32_t matiere = [this] {
    TypeMatiere m;
    base->XiMatiere->InitialiserEnregistrementType(m);
    m.Code = QStringLiteral("HIST");
    m.Libelle = QStringLiteral("Histoire");
    return base->XiMatiere->CreerArticle(m);
  }();
};

TEST_F(Progressions, TitresEtReferences)
{
  const uint32_t a = CreerProgression("Révolution"), b = CreerProgression("révolution industrielle");
  const uint32_t homonyme = CreerProgression("Révolution"); // no unique title
  EXPECT_NE(homonyme, 0u);
  TNumerosProgression ensemble;
  progressions.ProgressionsCommencantPar(niveau, matiere, "", ensemble);
  EXPECT_EQ(ensemble, (TNumerosProgression{a, b, homonyme}));
  progressions.ProgressionsCommencantPar(niveau, matiere, "Rév", ensemble);
  EXPECT_EQ(ensemble, (TNumerosProgression{a, homonyme}));
  progressions.ProgressionsCommencantPar(niveau, matiere, "Révolution industrielle et", ensemble);
  EXPECT_TRUE(ensemble.empty());
  EXPECT_EQ(progressions.ProgressionsDuNiveauEtMatiere(niveau, matiere).size(), 3u);
  EXPECT_EQ(progressions.MatiereDeLaProgression(a), matiere);
  EXPECT_EQ(progressions.NiveauDeLaProgression(999), 0u);

  EXPECT_THROW(CreerProgression("Sans niveau", 0xFFFF), EExceptionReferencementInvalide);
  const uint32_t vide = base->XiMatiere->MatiereVide();
  ASSERT_NE(vide, 0u);
  EXPECT_ANY_THROW(CreerProgression("Sur la matière vide", vide));
}

TEST_F(Progressions, DossiersOrdonnes)
{
  const uint32_t p = CreerProgression("Géographie");
  const uint32_t seule = CreerProgression("Une seule");
  EXPECT_EQ(dossiers.DernierOrdreDossier(p), 0);
  const uint32_t deux = CreerDossier(p, 2), zero = CreerDossier(p, 0), un = CreerDossier(p, 1);
  const uint32_t negatif = CreerDossier(seule, -2);
  EXPECT_EQ(dossiers.DossiersDeLaProgression(p), (TNumerosProgression{zero, un, deux}));
  EXPECT_EQ(dossiers.DossiersOrdonnes(p), (TNumerosProgression{un, deux}));
  EXPECT_EQ(dossiers.DossiersAPartirDe(p, 2), TNumerosProgression{deux});
  EXPECT_EQ(dossiers.DossiersAPartirDe(p, -5), (TNumerosProgression{un, deux}));
  EXPECT_EQ(dossiers.DernierOrdreDossier(p), 2);
  EXPECT_EQ(dossiers.DernierOrdreDossier(seule), -2);
  EXPECT_EQ(dossiers.ProgressionDuDossier(negatif), seule);
  // a progression with folders stays
  EXPECT_ANY_THROW(progressions.SupprimerArticle(p));
}

TEST_F(Progressions, ElementsDesDossiers)
{
  const uint32_t p = CreerProgression("Moyen Âge");
  const uint32_t d = CreerDossier(p, 1);
  const uint32_t c1 = CreerContenu("Les châteaux"), c2 = CreerContenu("Les abbayes");
  const uint32_t t1 = CreerTravail("Frise");
  const uint32_t r3 = Ranger(d, tGECDT_ContenuDeCours, c1, 3);
  const uint32_t r1 = Ranger(d, tGECDT_TravailAFaire, t1, 1);
  const uint32_t r2 = Ranger(d, tGECDT_ContenuDeCours, c2, 2);
  EXPECT_EQ(elements.RelationsDuDossier(d), (TNumerosProgression{r1, r2, r3}));
  EXPECT_EQ(elements.RelationsDuDossierAPartirDe(d, 2), (TNumerosProgression{r2, r3}));
  EXPECT_EQ(elements.DernierOrdre(d), 3);
  EXPECT_EQ(elements.ContenusDuDossier(d), (TNumerosProgression{c2, c1}));
  EXPECT_EQ(elements.TravauxDuDossier(d), TNumerosProgression{t1});
  EXPECT_EQ(elements.ContenusDesRelations({r3, 999, r1, r2}), (TNumerosProgression{c1, c2}));
  EXPECT_EQ(elements.TravauxDesRelations({r3, r1}), TNumerosProgression{t1});
  EXPECT_TRUE(elements.EstTravail(r1));
  EXPECT_FALSE(elements.EstContenu(r1));
  EXPECT_FALSE(elements.EstContenu(999));
  EXPECT_EQ(elements.ChercherElementDossier(d, tGECDT_ContenuDeCours, c1), r3);
  EXPECT_EQ(elements.ChercherElementDossier(d, tGECDT_TravailAFaire, t1 + 100), 0u);
  EXPECT_EQ(elements.ProgressionDeLElement(c1, tGECDT_ContenuDeCours), p);
  EXPECT_EQ(elements.DossierDeLElement(t1, tGECDT_TravailAFaire), d);
  EXPECT_EQ(elements.ProgressionDeLElement(CreerContenu("Hors dossier"), tGECDT_ContenuDeCours), 0u);

  EXPECT_THROW(Ranger(d, tGECDT_ContenuDeCours, c1, 4), EExceptionCreationImpossible);
  EXPECT_THROW(Ranger(d, tGECDT_TravailAFaire, t1 + 100, 4), EExceptionReferencementInvalide);
  // a folder or an element still named stays
  EXPECT_ANY_THROW(dossiers.SupprimerArticle(d));
  EXPECT_ANY_THROW(base->XiContenuDeCours->SupprimerArticle(c1));
}

} // namespace

} // namespace kol::data_test
