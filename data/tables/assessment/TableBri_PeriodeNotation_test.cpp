#include "data/tables/assessment/TableBri_PeriodeNotation.h"
#include "data/parameters/ParametresAnnee.h"
#include "data/parameters/ParametresGrille.h"
#include "data/testing/CycleParametres.h"
#include <gtest/gtest.h>

namespace kol::data_test {

namespace {

using enum TypeGenrePeriodeNotation;
using enum TypeOrigineCreationPeriodeNotation;
using TPN = TypePeriodeNotationOfficielle;

// A year from 2 September 2013 to 4 July 2014, with its term and semester limits, and its marking periods.
class PeriodesNotation : public ::testing::Test {
protected:
  void SetUp() override
  {
    annee.ModifierPremiereEtDerniereDate(false, Date(2013, 9, 2), Date(2014, 7, 4));
    annee.ModifierDateFinPeriodeNotationOfficielle(TPN::PremierTrimestre, Date(2013, 12, 2));
    annee.ModifierDateFinPeriodeNotationOfficielle(TPN::SecondTrimestre, Date(2014, 3, 10));
    annee.ModifierDateFinPeriodeNotationOfficielle(TPN::TroisiemeTrimestre, Date(2014, 6, 27));
    annee.ModifierDateFinPeriodeNotationOfficielle(TPN::PremierSemestre, Date(2014, 2, 3));
    annee.ModifierDateFinPeriodeNotationOfficielle(TPN::SecondSemestre, Date(2014, 6, 20));
    annee.ModifierDateFinPeriodeNotationOfficielle(TPN::PeriodeContinue, Date(2014, 7, 4));
  }
  // The initial articles of a new base (ATelechargee: of a base read from the server).
  void ArticlesInitiaux(bool ATelechargee)
  {
    TGestionnaireArticlesInitiauxPeriodeNotation g(&periodes);
    const auto nombre = int32_t(periodes.NombreArticles());
    g.GererArticlesFixes(ATelechargee);
    if (!ATelechargee) g.CreerArticlesSiTableVide(nombre);
  }
  uint32_t Creer(const QString& ALibelle, TypeOrigineCreationPeriodeNotation AOrigine = OCPN_Utilisateur)
  {
    TypePeriodeNotation p;
    periodes.InitialiserEnregistrementType(p);
    p.Libelle = ALibelle;
    p.OrigineCreation = AOrigine;
    p.Modifiable = true;
    p.DateDebut = Date(2014, 5, 12);
    p.DateFin = Date(2014, 5, 16);
    return periodes.CreerArticle(p);
  }
  TParametresGrille grille;
  TParametresAnnee annee{&grille};
  TXiPeriodeNotation periodes{&annee};
};

TEST_F(PeriodesNotation, PeriodesPredefiniesEtExemplesDUneNouvelleBase)
{
  ArticlesInitiaux(false);
  ASSERT_EQ(periodes.NombreArticles(), 9u);
  const uint32_t t1 = periodes.NumeroPeriodeParGenre(pnTrimestre1);
  const uint32_t s2 = periodes.NumeroPeriodeParGenre(pnSemestre2);
  const uint32_t annuelle = periodes.NumeroPeriodeParGenre(pnAnnuelle);
  const uint32_t bac = periodes.ArticleDOrigine(OCPN_Expl_BacBlanc);
  ASSERT_NE(bac, 0u);
  EXPECT_EQ(periodes.EnregistrementType(annuelle)->Libelle, "Année continue");
  EXPECT_EQ(periodes.EnregistrementType(annuelle)->Abreviation, "AC");
  EXPECT_FALSE(periodes.EnregistrementType(s2)->Modifiable);
  EXPECT_TRUE(periodes.EnregistrementType(bac)->Modifiable);
  EXPECT_EQ(periodes.EnregistrementType(periodes.ArticleDOrigine(OCPN_Expl_HorsPeriode))->Libelle, "Hors période");
  const uint32_t utilisateur = Creer("Stage");

  struct Cas {
    const char* nom;
    uint32_t numero;
    TypeGenrePeriodeNotation genre, genreStandard;
    bool utilisateur, protegee;
    uint32_t reference;
  };
  for (const Cas& k : {Cas{"premier trimestre", t1, pnTrimestre1, pnTrimestre1, false, true, t1},
                       Cas{"second semestre", s2, pnSemestre2, pnSemestre2, false, true, t1},
                       Cas{"annee", annuelle, pnAnnuelle, pnAnnuelle, false, true, t1},
                       Cas{"exemple", bac, pnUtilisateur, pnAnnuelle, true, false, bac},
                       Cas{"utilisateur", utilisateur, pnUtilisateur, pnAnnuelle, true, false, utilisateur},
                       Cas{"aucune", 0, pnUtilisateur, pnAnnuelle, false, false, t1},
                       Cas{"au-dela", 40, pnUtilisateur, pnAnnuelle, false, false, 40}}) {
    SCOPED_TRACE(k.nom);
    EXPECT_EQ(periodes.GenrePeriode(k.numero), k.genre);
    EXPECT_EQ(periodes.GenreStandardDeLaPeriode(k.numero), k.genreStandard);
    EXPECT_EQ(periodes.EstPeriodeUtilisateur(k.numero), k.utilisateur);
    EXPECT_EQ(periodes.ArticleModifiable(k.numero), !k.protegee);
    EXPECT_EQ(periodes.ArticleSupprimable(k.numero), !k.protegee);
    uint32_t n = k.numero;
    periodes.PeriodeDeReference(n);
    EXPECT_EQ(n, k.reference);
  }
  EXPECT_EQ(periodes.NumerosPeriodesParGenres({pnAnnuelle, pnTrimestre1}), (std::vector<uint32_t>{annuelle, t1}));
  EXPECT_EQ(periodes.PremierePeriodeDuGenreNotation(TypeGenreNotation::Semestrielle),
            periodes.NumeroPeriodeParGenre(pnSemestre1));
  EXPECT_EQ(periodes.PremierePeriodeDuGenreNotation(TypeGenreNotation::Multiple), t1);
  EXPECT_EQ(periodes.PeriodesPredefiniesDuGenreNotation(TypeGenreNotation::Trimestrielle),
            periodes.NumerosPeriodesParGenres({pnTrimestre1, pnTrimestre2, pnTrimestre3}));
  EXPECT_EQ(periodes.PeriodesNonPredefinies(), (std::vector<uint32_t>{7, 8, 9, utilisateur}));
  EXPECT_EQ(periodes.GenreNotationDeLaPeriode(s2), TypeGenreNotation::Semestrielle);
  EXPECT_EQ(periodes.GenreNotationDeLaPeriode(0), TypeGenreNotation::Aucun);
  EXPECT_EQ(periodes.NumeroParLibelle("trimestre 1"), t1);

  // a second pass makes nothing more
  ArticlesInitiaux(false);
  EXPECT_EQ(periodes.NombreArticles(), 10u);

  // emptying forgets the protection, not which number stood for which kind
  periodes.Vider();
  EXPECT_TRUE(periodes.ArticleModifiable(t1));
  EXPECT_TRUE(periodes.ArticleSupprimable(s2));
  EXPECT_EQ(periodes.NumeroPeriodeParGenre(pnSemestre2), s2);
  EXPECT_EQ(periodes.GenrePeriode(t1), pnUtilisateur);
}

TEST_F(PeriodesNotation, RefusDesDoublons)
{
  ArticlesInitiaux(false);
  // a label once, in any case; a predefined or example origin once
  EXPECT_THROW(Creer("Trimestre 2"), EExceptionCreationImpossible);
  EXPECT_THROW(Creer("BAC BLANC"), EExceptionCreationImpossible);
  EXPECT_THROW(Creer("Autre semestre", OCPN_Pre_Semestre1), EExceptionCreationImpossible);
  EXPECT_THROW(Creer("Autre bac", OCPN_Expl_BacBlanc), EExceptionCreationImpossible);
  Creer("Stage");
  Creer("Visite");
  EXPECT_EQ(periodes.TriOrigine->NombreArticles(), 9);
  // the fixed periods first, then by label; the other way round
  EXPECT_EQ(periodes.EnregistrementType(periodes.TriFixesPuisLibelle->NumeroDeRang(1))->Libelle, "Année continue");
  EXPECT_EQ(periodes.EnregistrementType(periodes.TriModifiablesPuisLibelle->NumeroDeRang(1))->Libelle, "Bac blanc");
  TypePeriodeNotation clef;
  clef.InfosPeriodeNotation = {TypeGenreNotation::Semestrielle, TypeNotationTrimestrielle::Trimestre1,
                               TypeNotationSemestrielle::Semestre2};
  EXPECT_EQ(periodes.TriInfosPeriodeNotation->ListeNumerosCle(clef),
            std::vector<uint32_t>{periodes.NumeroPeriodeParGenre(pnSemestre2)});
}

// A base read from the server: nothing made, the periods it holds found by origin or by label and registered.
TEST_F(PeriodesNotation, BaseLue)
{
  ArticlesInitiaux(true);
  EXPECT_EQ(periodes.NombreArticles(), 0u);
  for (uint8_t g = 0; g < cNombreGenresPeriodeNotationStd; ++g)
    EXPECT_EQ(periodes.NumeroPeriodeParGenre(TypeGenrePeriodeNotation(g)), 0u);
  uint32_t n = 0;
  periodes.PeriodeDeReference(n);
  EXPECT_EQ(n, 0u);
  const uint32_t utilisateur = Creer("Stage");
  periodes.PeriodeDeReference(n = utilisateur);
  EXPECT_EQ(n, utilisateur);

  const uint32_t t2 = Creer("Trimestre 2");
  const uint32_t s1 = Creer("Premier semestre", OCPN_Pre_Semestre1);
  ArticlesInitiaux(true);
  EXPECT_EQ(periodes.NombreArticles(), 3u);
  EXPECT_EQ(periodes.NumeroPeriodeParGenre(pnTrimestre2), t2);
  EXPECT_EQ(periodes.NumeroPeriodeParGenre(pnSemestre1), s1);
  EXPECT_EQ(periodes.NumeroPeriodeParGenre(pnTrimestre1), 0u);
  EXPECT_FALSE(periodes.ArticleSupprimable(t2));
  EXPECT_TRUE(periodes.ArticleSupprimable(utilisateur));

  periodes.SupprimerArticle(utilisateur);
  EXPECT_EQ(periodes.GenrePeriode(utilisateur), pnUtilisateur);
  EXPECT_FALSE(periodes.EstPeriodeUtilisateur(utilisateur));
}

// The predefined periods take their dates from the year, the others keep their own.
TEST_F(PeriodesNotation, Dates)
{
  ArticlesInitiaux(false);
  struct Cas {
    TypeGenrePeriodeNotation genre;
    TDateTime debut, fin;
  };
  for (const Cas& k :
       {Cas{pnTrimestre1, Date(2013, 9, 2), Date(2013, 12, 1)}, Cas{pnTrimestre2, Date(2013, 12, 2), Date(2014, 3, 9)},
        Cas{pnTrimestre3, Date(2014, 3, 10), Date(2014, 6, 27)}, Cas{pnSemestre1, Date(2013, 9, 2), Date(2014, 2, 2)},
        Cas{pnSemestre2, Date(2014, 2, 3), Date(2014, 6, 20)}, Cas{pnAnnuelle, Date(2013, 9, 2), Date(2014, 7, 4)}}) {
    SCOPED_TRACE(int(k.genre));
    const uint32_t n = periodes.NumeroPeriodeParGenre(k.genre);
    EXPECT_EQ(periodes.DateDebutPeriode(n), k.debut);
    EXPECT_EQ(periodes.DateFinPeriode(n), k.fin);
  }
  // an example period has no dates of its own until a user gives them
  const uint32_t bac = periodes.ArticleDOrigine(OCPN_Expl_BacBlanc);
  EXPECT_EQ(periodes.DateDebutPeriode(bac), TDateTime());
  const uint32_t u = Creer("Stage");
  EXPECT_EQ(periodes.DateDebutPeriode(u), Date(2014, 5, 12));
  EXPECT_EQ(periodes.DateFinPeriode(u), Date(2014, 5, 16));
  EXPECT_EQ(periodes.DateDebutPeriode(0), TDateTime());
  EXPECT_EQ(periodes.DateFinPeriode(99), TDateTime());
}

} // namespace

} // namespace kol::data_test
