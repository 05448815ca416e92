// Punishments and sanctions: the predefined natures made on a new base and kept from changes, the look-ups by
// reference field, the schedulings of a punishment and its postponements.
#include "core/testing/Essais.h"
#include "core/xi/XiClientServeur.h"
#include "data/tables/TableBri_Matiere.h"
#include "data/tables/schoollife/TableBri_NaturePunition.h"
#include "data/tables/schoollife/TableBri_NatureSanction.h"
#include "data/tables/schoollife/TableBri_ObjetDossier.h"
#include "data/tables/schoollife/TableBri_ProgrammationPunition.h"
#include "data/tables/schoollife/TableBri_Punition.h"
#include "data/tables/schoollife/TableBri_ReportPunition.h"
#include "data/tables/schoollife/TableBri_Sanction.h"
#include "data/testing/ElevesEssai.h"
#include <gtest/gtest.h>

namespace kol::data_test {

using enum TypeGenrePunition;
using enum TypeOrigineCreationNaturePunition;
using enum TypeOrigineCreationNatureSanction;
using NumerosPunitions = std::vector<uint32_t>;

// A new school with two pupils and a subject.
class PunitionsEtSanctions : public ::testing::Test, protected TElevesEssai {
protected:
  void SetUp() override
  {
    Base->DeclarerValeursInterditesTables();
    paul = Creer("DURAND", "Paul");
    lea = Creer("MARTIN", "Léa");
    TypeMatiere m;
    Base->XiMatiere->InitialiserEnregistrementType(m);
    m.Code = m.Libelle = "MATHS";
    maths = Base->XiMatiere->CreerArticle(m);
  }
  uint32_t Nature(const QString& ALibelle, TypeGenrePunition AGenre)
  {
    TypeNaturePunition n;
    natures.InitialiserEnregistrementType(n);
    n.Libelle = ALibelle;
    n.GenrePunition = AGenre;
    return natures.CreerArticle(n);
  }
  uint32_t Punition(uint32_t AEleve, uint32_t ANature, int AJour, uint32_t APlace = 0)
  {
    TypePunition p;
    punitions.InitialiserEnregistrementType(p);
    p.NumeroEleve = AEleve;
    p.NumeroNaturePunition = ANature;
    p.DateDemande = Date(2026, 10, AJour);
    p.PlaceExclusion = APlace;
    return punitions.CreerArticle(p);
  }
  uint32_t Objet(const QString& ALibelle, bool ADossierObligatoire)
  {
    TypeObjetDossier o;
    Base->XiObjetDossier->InitialiserEnregistrementType(o);
    o.Libelle = ALibelle;
    o.DossierObligatoire = ADossierObligatoire;
    return Base->XiObjetDossier->CreerArticle(o);
  }
  uint32_t Programmation(uint32_t APunition, int AJour, uint32_t APlace, uint32_t AReport = 0)
  {
    TypeProgrammationPunition p;
    programmations.InitialiserEnregistrementType(p);
    p.NumeroPunition = APunition;
    p.DateExecution = Date(2026, 11, AJour);
    p.PlaceExecution = APlace;
    p.NumeroReportPunition = AReport;
    return programmations.CreerArticle(p);
  }

  TXiNaturePunition& natures = *Base->XiNaturePunition;
  TXiPunition& punitions = *Base->XiPunition;
  TXiProgrammationPunition& programmations = *Base->XiProgrammationPunition;
  TXiReportPunition& reports = *Base->XiReportPunition;
  TXiNatureSanction& naturesSanction = *Base->XiNatureSanction;
  TXiSanction& sanctions = *Base->XiSanction;
  uint32_t paul = 0, lea = 0, maths = 0;
};

TEST_F(PunitionsEtSanctions, NaturesPredefiniesFigees)
{
  const struct {
    TypeOrigineCreationNaturePunition Origine;
    const char16_t* Libelle;
    TypeGenrePunition Genre;
  } attendues[] = {{OCNP_Pre_ExclusionCours, u"Exclusion de cours", GP_ExclusionCours},
                   {OCNP_Pre_Retenue, u"Retenue", GP_Retenues},
                   {OCNP_Pre_TIG, u"TIG", GP_TIG},
                   {OCNP_Pre_DevoirsSupp, u"Devoirs supplémentaires", GP_Devoir}};
  for (const auto& a : attendues) {
    SCOPED_TRACE(QString::fromUtf16(a.Libelle).toStdString());
    const uint32_t n = natures.NumeroParOrigine(a.Origine);
    TypeNaturePunition r;
    ASSERT_TRUE(natures.LireArticle(n, r));
    EXPECT_EQ(r.Libelle, QString::fromUtf16(a.Libelle));
    EXPECT_EQ(r.GenrePunition, a.Genre);
    EXPECT_EQ(natures.GenreDeLaNature(n), a.Genre);
    EXPECT_FALSE(natures.ArticleModifiable(n));
    EXPECT_FALSE(natures.ArticleSupprimable(n));
  }
  EXPECT_EQ(natures.NombreArticles(), 4u);
  EXPECT_EQ(natures.NumeroNatureExclusionCours(), natures.NumeroParOrigine(OCNP_Pre_ExclusionCours));
  EXPECT_EQ(natures.NumeroParOrigine(OCNP_Utilisateur), 0u);
  // a second pass finds them all
  Base->GererArticlesInitiaux(TXiNaturePunition::Classe(), false);
  EXPECT_EQ(natures.NombreArticles(), 4u);

  // one nature per predefined origin; any number of the user's, but labels stay unique whatever the kind
  TypeNaturePunition n;
  natures.InitialiserEnregistrementType(n);
  EXPECT_EQ(n.GenrePunition, GP_Autre);
  n.Libelle = "Retenue du mercredi";
  n.OrigineCreation = OCNP_Pre_Retenue;
  EXPECT_THROW(natures.CreerArticle(n), EExceptionCreationImpossible);
  const uint32_t a = Nature("Retenue du mercredi", GP_Retenues);
  const uint32_t b = Nature("Retenue du samedi", GP_Retenues);
  EXPECT_THROW(Nature("Retenue du samedi", GP_TIG), EExceptionCreationImpossible);
  EXPECT_THROW(Nature("retenue", GP_Autre), EExceptionCreationImpossible);
  EXPECT_TRUE(natures.ArticleModifiable(a));
  EXPECT_TRUE(natures.ArticleSupprimable(b));
  EXPECT_FALSE(natures.ArticleSupprimable(99));

  natures.SupprimerArticle(b);
  EXPECT_EQ(natures.GenreDeLaNature(b), GP_Autre);
  EXPECT_EQ(natures.GenreDeLaNature(0), GP_Autre);
}

// Each row: a label an older base wrote, and the origin it names.
TEST(NaturesPunition, OrigineDesLibellesAnciens)
{
  const struct {
    const char16_t* Libelle;
    TypeOrigineCreationNaturePunition Origine;
  } cas[] = {{u"Exclusion de cours", OCNP_Pre_ExclusionCours},
             {u"RETENUE", OCNP_Pre_Retenue},
             {u"retenue", OCNP_Pre_Retenue},
             {u"Retenues", OCNP_Utilisateur},
             {u"tig", OCNP_Pre_TIG},
             {u"Devoir supplémentaires", OCNP_Pre_DevoirsSupp},
             {u"Devoirs supplémentaires", OCNP_Utilisateur},
             {u"", OCNP_Utilisateur}};
  for (const auto& k : cas) {
    SCOPED_TRACE(QString::fromUtf16(k.Libelle).toStdString());
    EXPECT_EQ(TXiNaturePunition::OrigineParLibelle(QString::fromUtf16(k.Libelle)), k.Origine);
  }
}

TEST_F(PunitionsEtSanctions, PunitionsParChamp)
{
  const uint32_t retenue = natures.NumeroParOrigine(OCNP_Pre_Retenue);
  const uint32_t exclusion = natures.NumeroNatureExclusionCours();
  // the nature is required, the pupil is not
  EXPECT_EQ(essai::ClasseEtMessage([&] { Punition(paul, 0, 1); }),
            "EExceptionReferencementInvalide|Erreur de référencement : TXiPunition : "
            "NumeroNaturePunition -> TXiNaturePunition");
  EXPECT_THROW(Punition(paul, 99, 1), EExceptionReferencementInvalide);
  const uint32_t sansEleve = Punition(0, retenue, 1);

  const uint32_t p1 = Punition(paul, retenue, 12);
  const uint32_t p2 = Punition(paul, exclusion, 3, 7);
  const uint32_t p3 = Punition(paul, exclusion, 20, 2);
  const uint32_t p4 = Punition(lea, retenue, 5);
  // by nature, then exclusion place; by request date, then pupil
  ASSERT_LT(exclusion, retenue);
  EXPECT_EQ(punitions.PunitionsDeLEleve(paul), (NumerosPunitions{p3, p2, p1}));
  EXPECT_EQ(punitions.PunitionsDeLaNature(retenue), (NumerosPunitions{sansEleve, p4, p1}));
  EXPECT_EQ(punitions.PunitionsDeLEleve(0), NumerosPunitions{sansEleve});
  EXPECT_EQ(punitions.PunitionsDeLaMatiere(maths), NumerosPunitions{});

  TypePunition p;
  punitions.LireArticle(p4, p);
  p.NumeroMatiere = maths;
  punitions.ModifierArticle(p4, p);
  EXPECT_EQ(punitions.PunitionsDeLaMatiere(maths), NumerosPunitions{p4});
  EXPECT_THROW(Base->XiMatiere->SupprimerArticle(maths), EExceptionReferencementArticleSurSuppression);
  EXPECT_THROW(natures.SupprimerArticle(retenue), EExceptionReferencementArticleSurSuppression);

  EXPECT_EQ(punitions.GenreDeLaPunition(p2), GP_ExclusionCours);
  EXPECT_EQ(punitions.GenreDeLEnregistrement(p), GP_Retenues);
  EXPECT_EQ(punitions.EleveDeLaPunition(p4), lea);
  punitions.SupprimerArticle(p4);
  EXPECT_EQ(punitions.EleveDeLaPunition(p4), 0u);
  EXPECT_THROW(punitions.GenreDeLaPunition(p4), EExceptionArticleInexistant);
  EXPECT_THROW(punitions.GenreDeLaPunition(0), EExceptionArticleInexistant);
}

// Each row: the punishment's reason, and whether the punishment then needs a pupil file.
TEST_F(PunitionsEtSanctions, DossierObligatoireSelonLObjet)
{
  const uint32_t retenue = natures.NumeroParOrigine(OCNP_Pre_Retenue);
  const struct {
    const char* Cas;
    uint32_t Objet;
    bool Obligatoire;
  } cas[] = {{"sans objet", 0, false},
             {"objet sans dossier", Objet("Bavardage", false), false},
             {"objet avec dossier", Objet("Violence", true), true}};
  for (const auto& k : cas) {
    SCOPED_TRACE(k.Cas);
    const uint32_t p = Punition(paul, retenue, 2);
    TypePunition r;
    punitions.LireArticle(p, r);
    r.NumeroObjetDossier = k.Objet;
    punitions.ModifierArticle(p, r);
    EXPECT_EQ(punitions.DossierObligatoire(p), k.Obligatoire);
    punitions.SupprimerArticle(p);
    EXPECT_FALSE(punitions.DossierObligatoire(p));
  }
  // a reason that is no file object is refused
  TypePunition r;
  punitions.InitialiserEnregistrementType(r);
  r.NumeroNaturePunition = retenue;
  r.NumeroObjetDossier = 99;
  EXPECT_THROW(punitions.CreerArticle(r), EExceptionReferencementInvalide);
}

TEST_F(PunitionsEtSanctions, ProgrammationsEtReports)
{
  const uint32_t retenue = natures.NumeroParOrigine(OCNP_Pre_Retenue);
  const uint32_t aucune = Punition(paul, retenue, 1);
  const uint32_t une = Punition(paul, retenue, 2);
  const uint32_t trois = Punition(lea, retenue, 3);

  EXPECT_THROW(Programmation(0, 4, 1), EExceptionReferencementInvalide);
  const uint32_t seule = Programmation(une, 4, 1);
  const uint32_t tard = Programmation(trois, 20, 3);
  const uint32_t tot = Programmation(trois, 6, 5);
  // the same day and place twice: no unique key
  const uint32_t double_ = Programmation(trois, 6, 5);
  EXPECT_EQ(programmations.ProgrammationsDeLaPunition(trois), (NumerosPunitions{tot, double_, tard}));

  // each row: a punishment, and the only scheduling with the flag for several
  const struct {
    uint32_t Punition, Unique;
    bool Plusieurs;
  } cas[] = {{aucune, 0, false}, {une, seule, false}, {trois, 0, true}};
  for (const auto& k : cas) {
    bool plusieurs = !k.Plusieurs;
    EXPECT_EQ(programmations.ProgrammationUnique(k.Punition, plusieurs), k.Unique);
    EXPECT_EQ(plusieurs, k.Plusieurs);
  }

  TypeReportPunition r;
  reports.InitialiserEnregistrementType(r);
  EXPECT_EQ(r.Etat, TypeEtatPunition::EP_NonDetermine);
  r.DateReport = Date(2026, 12, 2);
  r.PlaceReport = 4;
  const uint32_t report = reports.CreerArticle(r);
  EXPECT_EQ(reports.DateDuReport(report), Date(2026, 12, 2));
  EXPECT_FALSE(programmations.EstReportee(tard));
  TypeProgrammationPunition p;
  programmations.LireArticle(tard, p);
  p.NumeroReportPunition = report;
  programmations.ModifierArticle(tard, p);
  EXPECT_TRUE(programmations.EstReportee(tard));
  EXPECT_FALSE(programmations.EstReportee(0));
  EXPECT_EQ(programmations.ProgrammationsDuReport(report), NumerosPunitions{tard});
  // a postponement that executions point to stays; once free it goes, and its date reads as none
  EXPECT_THROW(reports.SupprimerArticle(report), EExceptionReferencementArticleSurSuppression);
  EXPECT_THROW(punitions.SupprimerArticle(trois), EExceptionReferencementArticleSurSuppression);
  p.NumeroReportPunition = 0;
  programmations.ModifierArticle(tard, p);
  reports.SupprimerArticle(report);
  EXPECT_EQ(reports.DateDuReport(report), TDateTime());
}

TEST_F(PunitionsEtSanctions, Sanctions)
{
  using enum TypeGenreSanction;
  const struct {
    TypeOrigineCreationNatureSanction Origine;
    const char16_t* Libelle;
    TypeGenreSanction Genre;
  } attendues[] = {{OCNS_Pre_Avertissement, u"Avertissement", GS_Avertissement},
                   {OCNS_Pre_Blame, u"Blâme", GS_Blame},
                   {OCNS_Pre_ExclusionTemporaire, u"Exclusion temporaire", GS_ExclusionTemporaire},
                   {OCNS_Pre_ExclusionDefinitive, u"Exclusion définitive", GS_ExclusionDefinitive},
                   {OCNS_Pre_ExclusionInternat, u"Exclusion Internat", GS_ExclusionInternat},
                   {OCNS_Pre_ExclusionDP, u"Exclusion DP", GS_ExclusionDP}};
  for (const auto& a : attendues) {
    const uint32_t n = naturesSanction.NumeroParOrigine(a.Origine);
    TypeNatureSanction r;
    ASSERT_TRUE(naturesSanction.LireArticle(n, r));
    EXPECT_EQ(r.Libelle, QString::fromUtf16(a.Libelle));
    EXPECT_EQ(r.GenreSanction, a.Genre);
    EXPECT_FALSE(naturesSanction.ArticleSupprimable(n));
    EXPECT_EQ(TXiNatureSanction::OrigineParLibelle(r.Libelle.toUpper()), a.Origine);
  }
  // case is ignored, accents are not
  EXPECT_EQ(TXiNatureSanction::OrigineParLibelle("Blame"), OCNS_Utilisateur);

  TypeNatureSanction n;
  naturesSanction.InitialiserEnregistrementType(n);
  n.OrigineCreation = OCNS_Pre_Blame;
  n.Libelle = "Blâme du conseil";
  EXPECT_THROW(naturesSanction.CreerArticle(n), EExceptionCreationImpossible);
  n.OrigineCreation = OCNS_Utilisateur;
  n.GenreSanction = GS_Autre_Exclusion;
  const uint32_t autre = naturesSanction.CreerArticle(n);
  n.Libelle = "Exclusion de la cantine";
  naturesSanction.CreerArticle(n);
  QString libelle = "reste";
  naturesSanction.LibelleDeLaNature(autre, libelle);
  EXPECT_EQ(libelle, "Blâme du conseil");
  naturesSanction.LibelleDeLaNature(0, libelle);
  EXPECT_EQ(libelle, "");

  TypeSanction s;
  sanctions.InitialiserEnregistrementType(s);
  s.NumeroEleve = paul;
  EXPECT_THROW(sanctions.CreerArticle(s), EExceptionReferencementInvalide);
  s.NumeroNatureSanction = naturesSanction.NumeroParOrigine(OCNS_Pre_ExclusionTemporaire);
  // the reason is required as well
  EXPECT_EQ(essai::ClasseEtMessage([&] { sanctions.CreerArticle(s); }),
            "EExceptionReferencementInvalide|Erreur de référencement : TXiSanction : "
            "NumeroObjetDossier -> TXiObjetDossier");
  s.NumeroObjetDossier = Objet("Insolence", false);
  const uint32_t temporaire = sanctions.CreerArticle(s);
  s.NumeroNatureSanction = autre;
  const uint32_t autreExclusion = sanctions.CreerArticle(s);
  EXPECT_TRUE(sanctions.EstExclusionTemporaire(temporaire));
  EXPECT_FALSE(sanctions.EstExclusionTemporaire(autreExclusion));
  EXPECT_FALSE(sanctions.EstExclusionTemporaire(0));
  EXPECT_EQ(sanctions.SanctionsDeLaNature(autre), NumerosPunitions{autreExclusion});
  EXPECT_EQ(sanctions.SanctionsDeLEleve(lea), NumerosPunitions{});
  EXPECT_EQ(sanctions.SanctionsDeLEleve(paul).size(), 2u);
}

// Each row: a duration and its unit, and the days it makes (a month counts 30).
TEST(Sanctions, DureeEnJours)
{
  using enum TypeGenreDureeSanction;
  const struct {
    TypeGenreDureeSanction Genre;
    float Duree, Jours;
  } cas[] = {{DS_Jour, 3, 3}, {DS_Semaine, 1.5f, 10.5f}, {DS_Mois, 2, 60}, {TypeGenreDureeSanction(7), 4, 0}};
  for (const auto& k : cas) EXPECT_FLOAT_EQ(TXiSanction::DureeEnJours(k.Genre, k.Duree), k.Jours);
}

} // namespace kol::data_test
