#include "data/tables/TableBri_ExamenScolaire.h"
#include <gtest/gtest.h>

namespace kol::data_test {

using enum TypeBrevet;
using M = TypeEnumereMetaMatiereBrevet;
using enum TypeOrigineCreationExamenScolaire;

TEST(DefinitionBrevet, EpreuvesDesSeries)
{
  TypeTableauEpreuveBrevet t;
  // what the caller gave the two last series stays
  t[M::Francais][BrevetSCLV2_HISTOIRE_DES_ARTS].Code = "999";
  t[M::Francais][BrevetSCLV2_HISTOIRE_DES_ARTS].Coefficient = 7;
  t[M::SVT][BrevetSP_LV1].Code = "reste";
  TUtilitaireDefinitionBrevet::InitialiserEpreuvesBrevets(t);
  struct Cas {
    M meta;
    TypeBrevet serie;
    uint32_t ordre;
    const char* code;
    uint16_t coefficient;
    bool facultatif, nonCalculee, dansSocle;
  };
  const Cas cas[] = {
      {M::Francais, BrevetSCLV2_LATIN, 1, "101", 256, false, false, false},
      {M::SVT, BrevetSP_LV1, 0, "", 256, false, false, false},
      {M::Technologie, BrevetSP_LV1, 7, "108", 768, false, false, false},
      {M::LV2, BrevetSCDPRO_LV2, 12, "113", 256, true, false, false},
      {M::Decouverte_Professionnelle_6h, BrevetSPDPRO_SCP, 8, "111", 768, false, false, false},
      {M::Histoire_Geographie, BrevetSCDPRO_GREC, 13, "121", 256, false, true, false},
      {M::Socle_Niveau_A2_Langue_Regionale, BrevetSTDPRO, 12, "130", 256, false, true, true},
      {M::Socle_B2I, BrevetST, 0, "", 256, false, false, false},
      {M::Francais, BrevetSCLV2_HISTOIRE_DES_ARTS, 0, "999", 7, false, false, false},
      {M::LV1, BrevetSCDPRO_HISTOIRE_DES_ARTS, 0, "", 0, false, false, false},
  };
  for (const Cas& k : cas) {
    SCOPED_TRACE(testing::Message() << NomValeur(k.meta) << " " << NomValeur(k.serie));
    const TypeDonneesEpreuve& e = t[k.meta][k.serie];
    EXPECT_EQ(e.Ordre, k.ordre);
    EXPECT_EQ(e.Code, k.code);
    EXPECT_EQ(e.Coefficient, k.coefficient);
    EXPECT_EQ(e.Facultatif, k.facultatif);
    EXPECT_EQ(e.NonCalculee, k.nonCalculee);
    EXPECT_EQ(e.DansSocle, k.dansSocle);
  }
  // each series numbers its tests from 1 without a gap, no two on one code
  for (int32_t s = 0; s <= int32_t(BrevetSTDPRO); ++s) {
    SCOPED_TRACE(s);
    std::vector<uint32_t> ordres;
    QStringList codes;
    for (const auto& ligne : t.Elements)
      if (!ligne.Elements[size_t(s)].Code.isEmpty()) {
        ordres.push_back(ligne.Elements[size_t(s)].Ordre);
        codes << ligne.Elements[size_t(s)].Code;
      }
    std::sort(ordres.begin(), ordres.end());
    for (size_t i = 0; i < ordres.size(); ++i) EXPECT_EQ(ordres[i], i + 1);
    codes.removeDuplicates();
    EXPECT_EQ(size_t(codes.size()), ordres.size());
  }
  EXPECT_EQ(QString::fromUtf16(ExamensPredefinis()[size_t(BrevetSP_LV1)].LibelleLong),
            "professionnelle LV1 sans option ");
  EXPECT_EQ(MetaMatieresPredefinies()[size_t(M::Prevention_Sante_Environnement)].Origine,
            TypeOrigineCreationMetaMatiere::OCMM_Pre_VieSocialeEtPprofessionnelle);
}

class Examens : public ::testing::Test {
protected:
  uint32_t Creer(const QString& AAbreviation, const QString& ALibelleLong,
                 TypeOrigineCreationExamenScolaire AOrigine = OCES_Utilisateur)
  {
    TypeExamenScolaire e;
    examens.InitialiserEnregistrementType(e);
    e.Abreviation = AAbreviation;
    e.LibelleLong = ALibelleLong;
    e.OrigineCreation = AOrigine;
    return examens.CreerArticle(e);
  }
  TXiExamenScolaire examens;
};

TEST_F(Examens, UniciteEtSeriesPredefinies)
{
  const uint32_t a = Creer("CAP", "Certificat");
  Creer("CAP", "Autre");
  EXPECT_THROW(Creer("CAP", "Certificat"), EExceptionCreationImpossible);
  Creer("X", "x");
  EXPECT_EQ(examens.NumeroExamenPredefini(OCES_Utilisateur), 0u);
  EXPECT_EQ(examens.NumeroExamenHistoireDesArtsLV2(), 0u);

  TGestionnaireArticlesInitiauxExamenScolaire(&examens).GererArticlesFixes(false);
  EXPECT_EQ(examens.NombreArticles(), 23u);
  EXPECT_THROW(Creer("SC", "second", OCES_Pre_BrevetSPA), EExceptionCreationImpossible);
  const uint32_t grec = examens.NumeroExamenPredefini(OCES_Pre_BrevetSCLV2_GREC);
  TypeExamenScolaire e;
  ASSERT_TRUE(examens.LireArticle(grec, e));
  EXPECT_EQ(e.LibelleOption, "Option facultative Grec");
  EXPECT_EQ(examens.NumeroExamenHistoireDesArtsDPro(),
            examens.NumeroExamenPredefini(OCES_Pre_BrevetSCDPRO_HISTOIRE_DES_ARTS));

  struct Cas {
    TypeOrigineCreationExamenScolaire origine;
    bool grecOuDPro, scp, histoireDesArts;
  };
  const Cas cas[] = {
      {OCES_Pre_BrevetSCLV2_GREC, true, false, false},
      {OCES_Pre_BrevetSCLV2_DECOUVERTE_PROFESSIONNELLE, true, false, false},
      {OCES_Pre_BrevetSCDPRO_GREC, true, false, false},
      {OCES_Pre_BrevetSP_SCP, false, true, false},
      {OCES_Pre_BrevetSPDPRO_SCP, false, true, false},
      {OCES_Pre_BrevetSCLV2_HISTOIRE_DES_ARTS, false, false, true},
      {OCES_Pre_BrevetSCDPRO_HISTOIRE_DES_ARTS, false, false, true},
      {OCES_Pre_BrevetSCLV2_LATIN, false, false, false},
  };
  for (const Cas& k : cas) {
    SCOPED_TRACE(NomValeur(k.origine));
    const uint32_t n = examens.NumeroExamenPredefini(k.origine);
    ASSERT_NE(n, 0u);
    EXPECT_EQ(examens.EstSerieGrecOuDecouvertePro(n), k.grecOuDPro);
    EXPECT_EQ(examens.EstSerieProfessionnelleSCP(n), k.scp);
    EXPECT_EQ(examens.EstSerieHistoireDesArts(n), k.histoireDesArts);
  }
  EXPECT_FALSE(examens.EstSerieGrecOuDecouvertePro(a));
  EXPECT_FALSE(examens.EstSerieGrecOuDecouvertePro(999));
}

// Built-in exams are kept by their protection, not by their origin; emptying the table lifts it.
TEST_F(Examens, Protection)
{
  const uint32_t integre = Creer("SP", "pro", OCES_Pre_BrevetSP_SCP);
  const uint32_t utilisateur = Creer("CAP", "c");
  EXPECT_TRUE(examens.ArticleModifiable(integre));
  examens.ProtegerExamen(integre);
  examens.ProtegerExamen(utilisateur);
  EXPECT_FALSE(examens.ArticleModifiable(integre));
  EXPECT_FALSE(examens.ArticleSupprimable(utilisateur));
  examens.Vider();
  EXPECT_TRUE(examens.ArticleModifiable(integre));
  EXPECT_TRUE(examens.ArticleSupprimable(utilisateur));
  // a downloaded base: the manager creates nothing, but protects what it finds
  Creer("SPA", "agricole", OCES_Pre_BrevetSPA);
  TGestionnaireArticlesInitiauxExamenScolaire(&examens).GererArticlesFixes(true);
  EXPECT_EQ(examens.NombreArticles(), 1u);
  EXPECT_FALSE(examens.ArticleSupprimable(examens.NumeroExamenPredefini(OCES_Pre_BrevetSPA)));
}

} // namespace kol::data_test
