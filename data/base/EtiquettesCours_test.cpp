// Course labels: the predefined labels made on a new base, editable but kept from deletion, the look-ups by reason
// (exact or approximate) and by origin; and the labels put on a course for a week.
#include "core/xi/XiClientServeur.h"
#include "data/tables/TableBri_Cours.h"
#include "data/tables/TableBri_Matiere.h"
#include "data/tables/schoollife/TableBri_EtiquetteCours.h"
#include "data/tables/schoollife/TableBri_RelationCoursEtiquette.h"
#include "data/testing/NouvelleBaseEssai.h"
#include <gtest/gtest.h>

namespace kol::data_test {

using enum TypeOrigineCreationEtiquetteCours;

class EtiquettesCours : public ::testing::Test {
protected:
  uint32_t Etiquette(const QString& ARaison)
  {
    TypeEtiquetteCours e;
    etiquettes.InitialiserEnregistrementType(e);
    e.Raison = ARaison;
    return etiquettes.CreerArticle(e);
  }

  std::unique_ptr<TBaseXiKol> base = NouvelleBaseEcole();
  TXiEtiquetteCours& etiquettes = *base->XiEtiquetteCours;
};

TEST_F(EtiquettesCours, PredefiniesSurUneBaseNeuve)
{
  EXPECT_EQ(etiquettes.NombreArticles(), 17u);
  // each row: a predefined origin and its texts
  const struct {
    TypeOrigineCreationEtiquetteCours Origine;
    const char16_t *Raison, *Professeur, *Classe, *Code;
  } cas[] = {{OCEC_Pre_AbsProfMotifAdmn, u"motif administratif", u"Abs administrative", u"Prof. absent", u"AB"},
             {OCEC_Pre_Annule, u"Annulation de séance", u"Cours annulé", u"Cours annulé", u"CA"},
             {OCEC_Pre_ATraiter, u"Autres", u"?", u"?", u"?"},
             {OCEC_Pre_ChangementSalle, u"Changement de salle", u"Changement de salle", u"Changement de salle", u"CS"}};
  for (const auto& k : cas) {
    SCOPED_TRACE(QString::fromUtf16(k.Raison).toStdString());
    const uint32_t n = etiquettes.NumeroParOrigine(k.Origine);
    ASSERT_NE(n, 0u);
    EXPECT_EQ(etiquettes.NumeroPredefini(k.Origine), n);
    EXPECT_EQ(etiquettes.RaisonPredefinie(k.Origine), QString::fromUtf16(k.Raison));
    EXPECT_EQ(etiquettes.LibellePredefiniParGenre(k.Origine, TypeGenreRessource::Professeur),
              QString::fromUtf16(k.Professeur));
    EXPECT_EQ(etiquettes.LibelleParGenre(n, TypeGenreRessource::Classe), QString::fromUtf16(k.Classe));
    EXPECT_EQ(etiquettes.LibelleParGenre(n, TypeGenreRessource::Groupe), "");
    TypeEtiquetteCours e;
    etiquettes.LireArticle(n, e);
    EXPECT_EQ(e.Code, QString::fromUtf16(k.Code));
    EXPECT_TRUE(etiquettes.ArticleModifiable(n));
    EXPECT_FALSE(etiquettes.ArticleSupprimable(n));
  }
  EXPECT_EQ(etiquettes.NumeroParOrigine(OCEC_Utilisateur), 0u);
  EXPECT_EQ(etiquettes.RaisonPredefinie(OCEC_Utilisateur), "");
  EXPECT_EQ(etiquettes.LibellePredefiniParGenre(OCEC_Utilisateur, TypeGenreRessource::Salle), "");
  EXPECT_EQ(etiquettes.OriginesPredefinies().Contient(OCEC_Utilisateur), false);
  EXPECT_EQ(etiquettes.OriginesPredefinies().Contient(OCEC_Pre_ChangementSalle), true);

  // a predefined label edited by a user gets its reason back at the next pass, and stays protected
  const uint32_t annule = etiquettes.NumeroParOrigine(OCEC_Pre_Annule);
  TypeEtiquetteCours e;
  etiquettes.LireArticle(annule, e);
  e.Raison = "Séance supprimée";
  e.Code = "SS";
  etiquettes.ModifierArticle(annule, e);
  base->GererArticlesInitiaux(TXiEtiquetteCours::Classe(), false);
  EXPECT_EQ(etiquettes.NombreArticles(), 17u);
  etiquettes.LireArticle(annule, e);
  EXPECT_EQ(e.Raison, "Annulation de séance");
  EXPECT_EQ(e.Code, "SS");

  // a user's label: refused when its reason is a predefined one up to case; else deletable
  EXPECT_THROW(Etiquette("ANNULATION DE SÉANCE"), EExceptionCreationImpossible);
  const uint32_t sortie = Etiquette("Sortie au musée");
  EXPECT_TRUE(etiquettes.ArticleSupprimable(sortie));
  TypeEtiquetteCours deuxieme;
  etiquettes.InitialiserEnregistrementType(deuxieme);
  deuxieme.Raison = "Autre annulation";
  deuxieme.OrigineCreation = OCEC_Pre_Annule;
  EXPECT_THROW(etiquettes.CreerArticle(deuxieme), EExceptionCreationImpossible);
}

TEST_F(EtiquettesCours, ProtectionSuitLesTransactions)
{
  const uint32_t sortie = Etiquette("Sortie");
  etiquettes.InitTransaction();
  etiquettes.ProtegerArticle(sortie);
  EXPECT_FALSE(etiquettes.ArticleSupprimable(sortie));
  etiquettes.Rollback();
  EXPECT_TRUE(etiquettes.ArticleSupprimable(sortie));
}

// Each row: a searched text, whether the search is approximate, and whether it finds the label "Réunion d'équipe".
TEST_F(EtiquettesCours, RechercheParRaison)
{
  const uint32_t reunion = Etiquette("Réunion d'équipe");
  const struct {
    const char16_t* Texte;
    bool Approchee;
    bool Trouvee;
  } cas[] = {{u"Réunion d'équipe", false, true},
             {u"RÉUNION D'ÉQUIPE", false, true},
             {u"Reunion d'equipe", false, false},
             {u"Reunion d'equipe", true, true},
             {u"  réunion d'EQUIPE ", true, false},
             {u"réunion d'EQUIPE", true, true},
             {u"Réunion", true, false},
             {u"", true, false}};
  for (const auto& k : cas) {
    SCOPED_TRACE(QString::fromUtf16(k.Texte).toStdString() + (k.Approchee ? " approchee" : ""));
    EXPECT_EQ(etiquettes.NumeroParRaisonApprochee(QString::fromUtf16(k.Texte), k.Approchee), k.Trouvee ? reunion : 0u);
  }
}

// Each row: a motive's status, and the predefined label that stands for it.
TEST(EtiquettesCoursStatuts, OrigineDuStatutMotif)
{
  const struct {
    TypeStatutMotif Statut;
    TypeOrigineCreationEtiquetteCours Origine;
  } cas[] = {{TypeStatutMotif::Administratif, OCEC_Pre_AbsProfMotifAdmn},
             {TypeStatutMotif::Personnel, OCEC_Pre_AbsProfMotifPerso},
             {TypeStatutMotif::Accompagnateur, OCEC_Pre_AbsProfMotifAcc},
             {TypeStatutMotif::AbsEleve, OCEC_Pre_AbsenceClasse},
             {TypeStatutMotif::SMAucun, OCEC_Pre_ATraiter},
             {TypeStatutMotif(12), OCEC_Pre_ATraiter}};
  for (const auto& k : cas) EXPECT_EQ(TXiEtiquetteCours::OrigineDuStatutMotif(k.Statut), k.Origine);
}

TEST_F(EtiquettesCours, EtiquettesDesCoursParSemaine)
{
  TXiRelationCoursEtiquette& relations = *base->XiRelationCoursEtiquette;
  TypeMatiere m;
  base->XiMatiere->InitialiserEnregistrementType(m);
  m.Code = m.Libelle = "MATHS";
  TypeCours c;
  base->XiCours->InitialiserEnregistrementType(c);
  c.NumeroMatiere = base->XiMatiere->CreerArticle(m);
  c.Duree = 1;
  const uint32_t cours = base->XiCours->CreerArticle(c);
  const uint32_t annule = etiquettes.NumeroParOrigine(OCEC_Pre_Annule);
  const uint32_t deplace = etiquettes.NumeroParOrigine(OCEC_Pre_Deplace);
  const auto etiqueter = [&](uint32_t AEtiquette, uint32_t ASemaine) {
    return relations.CreerArticle(TypeRelationCoursEtiquette{0, cours, AEtiquette, ASemaine});
  };
  const uint32_t s4 = etiqueter(annule, 4);
  const uint32_t s3 = etiqueter(annule, 3);
  EXPECT_THROW(etiqueter(deplace, 3), EExceptionCreationImpossible);
  EXPECT_THROW(etiqueter(0, 9), EExceptionReferencementInvalide);
  const uint32_t s6 = etiqueter(deplace, 6);
  EXPECT_EQ(relations.NumeroRelation(cours, 4), s4);
  EXPECT_EQ(relations.EtiquetteDuCours(cours, 6), deplace);
  EXPECT_EQ(relations.EtiquetteDuCours(cours, 5), 0u);
  EXPECT_EQ(relations.RelationsDuCours(cours), (std::vector<uint32_t>{s3, s4, s6}));
  EXPECT_EQ(relations.RelationsDeLEtiquette(annule), (std::vector<uint32_t>{s3, s4}));

  // each row: weeks of the domain, and the label they all carry (0: none, or not the same)
  const struct {
    std::vector<int32_t> Semaines;
    bool Unique;
    uint32_t Etiquette;
  } cas[] = {{{3, 4}, true, annule}, {{6}, true, deplace}, {{3, 4, 6}, false, 0}, {{4, 5}, false, 0}, {{}, false, 0}};
  for (const auto& k : cas) {
    TypeDomaine d;
    for (const int32_t s : k.Semaines) d.Inclure(s);
    uint32_t etiquette = 99;
    EXPECT_EQ(relations.EtiquetteUniqueSurDomaine(cours, d, etiquette), k.Unique);
    EXPECT_EQ(etiquette, k.Etiquette);
  }
  // a label that courses carry stays
  EXPECT_THROW(etiquettes.SupprimerArticle(deplace), EExceptionReferencementArticleSurSuppression);
}

} // namespace kol::data_test
