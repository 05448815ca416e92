// The course contents and homework attached to workbook entries, in order, and where they came from.
#include "data/base/BaseXiKol.h"
#include "data/tables/TableBri_CahierDeTexte.h"
#include "data/tables/TableBri_ContenuDeCours.h"
#include "data/tables/TableBri_Cours.h"
#include "data/tables/TableBri_DossierProgression.h"
#include "data/tables/TableBri_Matiere.h"
#include "data/tables/TableBri_Niveau.h"
#include "data/tables/TableBri_Progression.h"
#include "data/tables/TableBri_RelationCahierDeTexteElement.h"
#include "data/tables/TableBri_RelationDossierProgressionElement.h"
#include "data/tables/TableBri_TravailAFaire.h"
#include "data/testing/NouvelleBaseEssai.h"
#include <gtest/gtest.h>

namespace kol::data_test {

namespace {

using enum TypeGenreElementCDT;
using enum TypeGenreTravailAFaire;
using TNumerosCDT = std::vector<uint32_t>;

// Two entries of one course, and a progression folder to take elements from.
class ElementsCahierDeTexte : public ::testing::Test {
protected:
  uint32_t Attacher(uint32_t ACahier, TypeGenreElementCDT AGenre, uint32_t AElement, int32_t AOrdre,
                    uint32_t ARelationDossier = 0)
  {
    return elements.CreerArticle(
        TypeRelationCahierDeTexteElement{0, ACahier, AGenre, AElement, AOrdre, ARelationDossier});
  }
  uint32_t Contenu(const QString& ATitre)
  {
    TypeContenuDeCours c;
    c.Titre = ATitre;
    return base->XiContenuDeCours->CreerArticle(c);
  }
  uint32_t Travail(TypeGenreTravailAFaire AGenre)
  {
    TypeTravailAFaire t;
    t.Titre = QStringLiteral("Exercices");
    t.GenreTAF = AGenre;
    return base->XiTravailAFaire->CreerArticle(t);
  }
  uint32_t Cahier()
  {
    TypeCahierDeTexte c;
    c.NumeroCours = cours;
    c.Domaine.Inclure(semaine++);
    return base->XiCahierDeTexte->CreerArticle(c);
  }
  uint32_t RelationDossier(TypeGenreElementCDT AGenre, uint32_t AElement, int32_t AOrdre)
  {
    return base->XiRelationDossierProgressionElement->CreerArticle(
        TypeRelationDossierProgressionElement{0, dossier, AGenre, AElement, AOrdre, false});
  }

  std::unique_ptr<TBaseXiKol> base = NouvelleBaseEcole();
  TXiRelationCahierDeTexteElement& elements = *base->XiRelationCahierDeTexteElement;
  const uint32_t matiere = [this] {
    TypeMatiere m;
    base->XiMatiere->InitialiserEnregistrementType(m);
    m.Code = QStringLiteral("PHYS");
    m.Libelle = QStringLiteral("Physique-chimie");
    return base->XiMatiere->CreerArticle(m);
  }();
  const uint32_t cours = [this] {
    TypeCours c;
    base->XiCours->InitialiserEnregistrementType(c);
    c.NumeroMatiere = matiere;
    return base->XiCours->CreerArticle(c);
  }();
  const uint32_t dossier = [this] {
    TypeNiveau n;
    base->XiNiveau->InitialiserEnregistrementType(n);
    n.Libelle = QStringLiteral("Première");
    TypeProgression p;
    base->XiProgression->InitialiserEnregistrementType(p);
    p.Titre = QStringLiteral("Énergie");
    p.NumeroNiveau = base->XiNiveau->CreerArticle(n);
    p.NumeroMatiere = matiere;
    return base->XiDossierProgression->CreerArticle(
        TypeDossierProgression{0, base->XiProgression->CreerArticle(p), QStringLiteral("Chapitre 1"), 0});
  }();
  int32_t semaine = 1;
  const uint32_t cahier = Cahier();
  const uint32_t autreCahier = Cahier();
};

TEST_F(ElementsCahierDeTexte, RefusDesRelationsInvalidesEtDesSuppressionsReferencees)
{
  const uint32_t c = Contenu("Ohm"), t = Travail(G2_AFaire);
  const uint32_t rd = RelationDossier(tGECDT_ContenuDeCours, c, 0);
  ASSERT_NE(Attacher(cahier, tGECDT_ContenuDeCours, c, 0, rd), 0u);
  ASSERT_NE(Attacher(cahier, tGECDT_TravailAFaire, t, 0), 0u);       // typed in directly
  EXPECT_NE(Attacher(autreCahier, tGECDT_ContenuDeCours, c, 0), 0u); // one element, several entries

  EXPECT_ANY_THROW(Attacher(0, tGECDT_ContenuDeCours, Contenu("Sans cahier"), 0));
  EXPECT_ANY_THROW(Attacher(cahier + 100, tGECDT_ContenuDeCours, Contenu("Cahier mort"), 0));
  EXPECT_ANY_THROW(Attacher(cahier, tGECDT_ContenuDeCours, 0, 1));
  // The element is checked in the table of its kind: a content's number is no homework.
  EXPECT_ANY_THROW(Attacher(cahier, tGECDT_TravailAFaire, t + 100, 1));
  EXPECT_ANY_THROW(Attacher(cahier, tGECDT_ContenuDeCours, Contenu("Dossier mort"), 1, rd + 100));
  EXPECT_THROW(Attacher(cahier, tGECDT_ContenuDeCours, c, 5), EExceptionCreationImpossible);
  EXPECT_EQ(elements.NombreElements(cahier), 2u);

  EXPECT_ANY_THROW(base->XiCahierDeTexte->SupprimerArticle(cahier));
  EXPECT_ANY_THROW(base->XiContenuDeCours->SupprimerArticle(c));
  EXPECT_ANY_THROW(base->XiTravailAFaire->SupprimerArticle(t));
  EXPECT_ANY_THROW(base->XiRelationDossierProgressionElement->SupprimerArticle(rd));
}

TEST_F(ElementsCahierDeTexte, ContenusPuisTravauxParOrdre)
{
  EXPECT_EQ(elements.DernierOrdre(cahier, tGECDT_TravailAFaire), -1);
  EXPECT_FALSE(elements.AContenus(cahier));
  EXPECT_EQ(elements.PremierContenu(cahier), 0u);

  const uint32_t c1 = Contenu("Loi d'Ohm"), c2 = Contenu("Puissance"), c3 = Contenu("Énergie");
  const uint32_t t1 = Travail(G1_AApprendre), t2 = Travail(G2_AFaire), t3 = Travail(G0_Tous);
  const uint32_t rt2 = Attacher(cahier, tGECDT_TravailAFaire, t2, 0);
  const uint32_t rc2 = Attacher(cahier, tGECDT_ContenuDeCours, c2, 3);
  const uint32_t rt1 = Attacher(cahier, tGECDT_TravailAFaire, t1, 1);
  const uint32_t rc1 = Attacher(cahier, tGECDT_ContenuDeCours, c1, 1);
  const uint32_t rc3 = Attacher(cahier, tGECDT_ContenuDeCours, c3, 3); // shares its rank with c2
  const uint32_t rt3 = Attacher(cahier, tGECDT_TravailAFaire, t3, 2);

  EXPECT_EQ(elements.RelationsDuCahierDeTexte(cahier), (TNumerosCDT{rc1, rc2, rc3, rt2, rt1, rt3}));
  EXPECT_EQ(elements.RelationsDuCahierDeTexteEtGenre(cahier, tGECDT_TravailAFaire), (TNumerosCDT{rt2, rt1, rt3}));
  TNumerosCDT contenus;
  elements.ElementsDuCahierDeTexte(cahier, tGECDT_ContenuDeCours, contenus);
  EXPECT_EQ(contenus, (TNumerosCDT{c1, c2, c3}));
  EXPECT_EQ(elements.PremierContenu(cahier), c1);
  EXPECT_EQ(elements.DernierOrdre(cahier, tGECDT_ContenuDeCours), 3);
  EXPECT_EQ(elements.DernierOrdre(cahier, tGECDT_TravailAFaire), 2);
  EXPECT_EQ(elements.NombreElements(cahier), 6u);
  EXPECT_EQ(elements.NombreElementsDuGenre(cahier, tGECDT_ContenuDeCours), 3u);
  EXPECT_TRUE(elements.AContenus(cahier));
  EXPECT_TRUE(elements.ATravaux(cahier));
  EXPECT_FALSE(elements.ATravaux(autreCahier));

  // Homework for everyone is neither to learn nor to do.
  EXPECT_EQ(elements.TravauxAApprendre(cahier), (TNumerosCDT{t1}));
  EXPECT_EQ(elements.TravauxAFaire(cahier), (TNumerosCDT{t2}));
  EXPECT_EQ(elements.NombreTravauxAApprendre(cahier), 1u);
  EXPECT_EQ(elements.NombreTravauxAFaire(autreCahier), 0u);

  EXPECT_EQ(elements.ChercherElement(cahier, tGECDT_TravailAFaire, t1), rt1);
  EXPECT_EQ(elements.ChercherElement(autreCahier, tGECDT_TravailAFaire, t1), 0u);
  EXPECT_EQ(elements.OrdreDeLaRelation(rc2), 3);
  EXPECT_EQ(elements.ElementDeLaRelation(rc2), c2);
  EXPECT_EQ(elements.CahierDeTexteDeLaRelation(rc2), cahier);
  EXPECT_EQ(elements.OrdreDeLaRelation(rt3 + 100), 0);
  EXPECT_EQ(elements.CahierDeTexteDeLaRelation(0), 0u);
}

TEST_F(ElementsCahierDeTexte, ElementsRepris)
{
  const uint32_t c = Contenu("Ohm"), t = Travail(G2_AFaire), direct = Contenu("Tapé à la main");
  const uint32_t rdc = RelationDossier(tGECDT_ContenuDeCours, c, 0);
  const uint32_t rdt = RelationDossier(tGECDT_TravailAFaire, t, 1);

  Attacher(cahier, tGECDT_ContenuDeCours, direct, 0);
  EXPECT_TRUE(elements.RelationsDossierDuCahierDeTexte(cahier).empty());
  EXPECT_EQ(elements.RelationDuCahierDeTexteVenantDe(cahier, 0), 0u);
  EXPECT_TRUE(elements.CahiersDeTexteDeLaRelationDossier(0).empty());

  const uint32_t rc = Attacher(cahier, tGECDT_ContenuDeCours, c, 1, rdc);
  Attacher(cahier, tGECDT_TravailAFaire, t, 0, rdt);
  const uint32_t autre = Attacher(autreCahier, tGECDT_ContenuDeCours, c, 0, rdc);

  const TNumerosCDT attendues = rdc < rdt ? TNumerosCDT{rdc, rdt} : TNumerosCDT{rdt, rdc};
  EXPECT_EQ(elements.RelationsDossierDuCahierDeTexte(cahier), attendues);
  EXPECT_EQ(elements.RelationsDossierDuCahierDeTexte(autreCahier), (TNumerosCDT{rdc}));
  EXPECT_EQ(elements.RelationsDossierDesCahiersDeTexte({autreCahier, cahier, autreCahier}), attendues);
  const TNumerosCDT cahiers =
      cahier < autreCahier ? TNumerosCDT{cahier, autreCahier} : TNumerosCDT{autreCahier, cahier};
  EXPECT_EQ(elements.CahiersDeTexteDeLaRelationDossier(rdc), cahiers);
  EXPECT_EQ(elements.RelationDuCahierDeTexteVenantDe(cahier, rdc), rc);
  EXPECT_EQ(elements.RelationDuCahierDeTexteVenantDe(autreCahier, rdc), autre);
  EXPECT_EQ(elements.RelationDuCahierDeTexteVenantDe(autreCahier, rdt), 0u);
  EXPECT_EQ(elements.RelationDossierDeLaRelation(rc), rdc);
  EXPECT_EQ(elements.RelationsDeLaRelationDossier(rdt).size(), 1u);

  EXPECT_EQ(elements.RelationsDeLElement(c, tGECDT_ContenuDeCours).size(), 2u);
  EXPECT_NE(elements.CahierDeTexteDeLElement(c, tGECDT_ContenuDeCours), 0u);
  EXPECT_EQ(elements.CahierDeTexteDeLElement(t, tGECDT_TravailAFaire), cahier);
  EXPECT_EQ(elements.CahierDeTexteDeLElement(Contenu("Nulle part"), tGECDT_ContenuDeCours), 0u);
}

} // namespace

} // namespace kol::data_test
