// The infirmary in a school base: the built-in symptoms and medical information and their protection, and the
// pupils' visits with their overlap with a period.
#include "data/tables/care/TableBri_ActeMedical.h"
#include "data/tables/care/TableBri_InfoMedicale.h"
#include "data/tables/care/TableBri_PassageInfirmerie.h"
#include "data/tables/care/TableBri_SymptomeMedical.h"
#include "data/testing/ElevesEssai.h"
#include <gtest/gtest.h>

namespace kol::data_test {

namespace {

TEST(Infirmerie, SymptomesIntegres)
{
  TElevesEssai essai;
  TXiSymptomeMedical& symptomes = *essai.Base->XiSymptomeMedical;
  EXPECT_EQ(symptomes.NombreArticles(), 7u);
  const uint32_t fievre = symptomes.ArticleDOrigine(TypeOrigineCreationSymptomeMedical::OCSM_Pre_Fievre);
  EXPECT_EQ(symptomes.EnregistrementType(fievre)->Libelle, QStringLiteral("Fièvre"));
  TypeSymptomeMedical s;
  s.OrigineCreation = TypeOrigineCreationSymptomeMedical::OCSM_Pre_Fievre;
  s.Libelle = QStringLiteral("Température");
  EXPECT_THROW(symptomes.CreerArticle(s), EExceptionCreationImpossible);
  s.OrigineCreation = TypeOrigineCreationSymptomeMedical::OCSM_Utilisateur;
  const uint32_t utilisateur = symptomes.CreerArticle(s);
  EXPECT_FALSE(symptomes.ArticleModifiable(fievre));
  EXPECT_FALSE(symptomes.ArticleSupprimable(fievre));
  EXPECT_TRUE(symptomes.ArticleModifiable(utilisateur));
  EXPECT_FALSE(symptomes.ArticleModifiable(999));

  struct Cas {
    const char16_t* Libelle;
    TypeOrigineCreationSymptomeMedical Attendue;
  };
  using enum TypeOrigineCreationSymptomeMedical;
  const Cas cas[] = {{u"FIÈVRE", OCSM_Pre_Fievre},
                     {u"maux de tête", OCSM_Pre_MauxDeTete},
                     {u"Membre cassé", OCSM_Pre_MembreCasse},
                     {u"Fievre", OCSM_Utilisateur},
                     {u"Toux", OCSM_Utilisateur}};
  for (const Cas& x : cas) EXPECT_EQ(TXiSymptomeMedical::OrigineParLibelle(QString::fromUtf16(x.Libelle)), x.Attendue);
}

TEST(Infirmerie, InformationsMedicalesProtegees)
{
  TElevesEssai essai;
  TXiInfoMedicale& infos = *essai.Base->XiInfoMedicale;
  EXPECT_EQ(infos.NombreArticles(), 23u);
  EXPECT_EQ(infos.ArticlesProteges().Count(), 23);
  const uint32_t arachide = infos.ArticleDOrigine(TypeOrigineCreationInfoMedicale::OCIFM_Pre_Allergene_Arachide);
  ASSERT_NE(arachide, 0u);
  EXPECT_TRUE(infos.EnregistrementType(arachide)->Alimentaire);
  EXPECT_FALSE(infos.ArticleModifiable(arachide));
  EXPECT_FALSE(infos.ArticleSupprimable(arachide));

  // the same label is accepted under another kind; a user's allergen may change
  TypeInfoMedicale m;
  m.Libelle = QStringLiteral("Arachide");
  m.TypeInfo = TypeGenreInfoMedicale::IFM_Restriction;
  const uint32_t restriction = infos.CreerArticle(m);
  m.TypeInfo = TypeGenreInfoMedicale::IFM_Allergie;
  EXPECT_THROW(infos.CreerArticle(m), EExceptionCreationImpossible);
  EXPECT_TRUE(infos.ArticleModifiable(restriction));

  infos.Vider();
  EXPECT_EQ(infos.ArticlesProteges().Count(), 0);
}

TEST(Infirmerie, PassagesDesEleves)
{
  TElevesEssai essai;
  TXiPassageInfirmerie& passages = *essai.Base->XiPassageInfirmerie;
  TypeActeMedical acte;
  acte.Libelle = QStringLiteral("Pansement");
  const uint32_t pansement = essai.Base->XiActeMedical->CreerArticle(acte);
  const uint32_t zoe = essai.Creer("Martin", "Zoé");
  const uint32_t leo = essai.Creer("Roux", "Léo");
  const double jour = TElevesEssai::Date(2026, 3, 16).Valeur;
  auto heure = [&](int AHeure) { return TDateTime(jour + AHeure / 24.0); };
  auto passage = [&](uint32_t AEleve, int ADepart, int ARetour, uint32_t AAccompagnateur = 0) {
    TypePassageInfirmerie p;
    passages.InitialiserEnregistrementType(p);
    p.NumeroEleve = AEleve;
    p.HeureDepart = heure(ADepart);
    p.HeureRetour = heure(ARetour);
    p.NumeroAccompagnateur = AAccompagnateur;
    p.NumeroActeMedical = pansement;
    return passages.CreerArticle(p);
  };
  const uint32_t matin = passage(zoe, 9, 10, leo);
  const uint32_t midi = passage(zoe, 12, 13);
  const uint32_t apresMidi = passage(zoe, 14, 16);
  passage(leo, 9, 10); // another pupil may leave at the same moment
  EXPECT_THROW(passage(zoe, 9, 11), EExceptionCreationImpossible);
  EXPECT_THROW(passage(0, 8, 9), EExceptionReferencementInvalide);

  EXPECT_EQ(passages.PassagesDeLEleve(zoe), (std::vector<uint32_t>{matin, midi, apresMidi}));
  EXPECT_EQ(passages.PassagesDeLAccompagnateur(leo), std::vector<uint32_t>{matin});
  EXPECT_EQ(passages.PassagesDeLActe(pansement).size(), 4u);

  struct Cas {
    int Debut, Fin;
    std::vector<uint32_t> Attendus;
  };
  const Cas cas[] = {
      {10, 12, {}}, // ends exactly at the start, starts exactly at the end
      {9, 13, {matin, midi}},
      {15, 18, {apresMidi}},
      {0, 24, {matin, midi, apresMidi}},
  };
  for (const Cas& x : cas) {
    SCOPED_TRACE(testing::Message() << x.Debut << "-" << x.Fin);
    EXPECT_EQ(passages.PassagesDeLElevePendant(zoe, heure(x.Debut), heure(x.Fin)), x.Attendus);
  }
  EXPECT_THROW(essai.Base->XiActeMedical->SupprimerArticle(pansement), EExceptionReferencementArticleSurSuppression);
}

} // namespace

} // namespace kol::data_test
