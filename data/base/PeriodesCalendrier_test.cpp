// Calendar periods and which alternations stand for them, per calendar, in a new school's base.
#include "data/tables/TableBri_Alternance.h"
#include "data/tables/TableBri_Calendrier.h"
#include "data/tables/assessment/TableBri_PeriodeCalendrier.h"
#include "data/tables/assessment/TableBri_RelationAlternancePeriodeCalendrierCalendrier.h"
#include "data/testing/NouvelleBaseEssai.h"
#include <gtest/gtest.h>

namespace kol::data_test {
namespace {

class PeriodesCalendrier : public ::testing::Test {
protected:
  uint32_t Periode(const QString& ALibelle, int32_t APremiere, int32_t ADerniere)
  {
    TypePeriodeCalendrier p;
    periodes.InitialiserEnregistrementType(p);
    p.Libelle = ALibelle;
    p.DomainePeriode.InclureIntervalle(APremiere, ADerniere);
    return periodes.CreerArticle(p);
  }
  uint32_t Alternance(const QString& ACode)
  {
    TypeAlternance a;
    base->XiAlternance->InitialiserEnregistrementType(a);
    a.Code = ACode;
    return base->XiAlternance->CreerArticle(a);
  }
  uint32_t Calendrier(const QString& ALibelle, uint32_t ARang)
  {
    TypeCalendrier c;
    c.Libelle = ALibelle;
    c.Rang = ARang;
    return base->XiCalendrier->CreerArticle(c);
  }
  uint32_t Lien(uint32_t AAlternance, uint32_t APeriode, uint32_t ACalendrier)
  {
    TypeRelationAlternancePeriodeCalendrierCalendrier r;
    liens.InitialiserEnregistrementType(r);
    r.NumeroAlternance = AAlternance;
    r.NumeroPeriodeCalendrier = APeriode;
    r.NumeroCalendrier = ACalendrier;
    return liens.CreerArticle(r);
  }

  std::unique_ptr<TBaseXiKol> base = NouvelleBaseEcole();
  TXiPeriodeCalendrier& periodes = *base->XiPeriodeCalendrier;
  TXiRelationAlternancePeriodeCalendrierCalendrier& liens = *base->XiRelationAlternancePeriodeCalendrierCalendrier;
  const uint32_t annee = periodes.NumeroPeriodeAnneeComplete();
};

// A new base has the whole year and the empty alternation's link to it, both kept from deletion; only the whole
// year is kept from changes. A downloaded base gets neither made.
TEST_F(PeriodesCalendrier, ArticlesInitiaux)
{
  ASSERT_NE(annee, 0u);
  const TypePeriodeCalendrier& a = *periodes.EnregistrementType(annee);
  EXPECT_EQ(a.Libelle, "  Année Complète");
  EXPECT_EQ(a.Abreviation, "AC");
  EXPECT_EQ(a.LibelleRacine, "AC");
  EXPECT_FALSE(periodes.ArticleModifiable(annee));
  EXPECT_FALSE(periodes.ArticleSupprimable(annee));

  const uint32_t initiale = liens.NumeroRelationInitiale();
  ASSERT_NE(initiale, 0u);
  EXPECT_EQ(liens.NumeroParOrigine(TypeOrigineCreationRAPCC::OCRAPCC_Vide), initiale);
  const uint32_t vide = base->XiAlternance->NumeroParOrigine(TypeOrigineCreationAlternance::OCA_Vide);
  EXPECT_EQ(liens.ChercherRelation(vide, 0, annee), initiale);
  EXPECT_TRUE(liens.ArticleModifiable(initiale));
  EXPECT_FALSE(liens.ArticleSupprimable(initiale));

  // an example period stays the user's to change, unlike the built-in articles of other tables
  TypePeriodeCalendrier t;
  periodes.InitialiserEnregistrementType(t);
  EXPECT_EQ(t.Couleur, 0x0066CC);
  EXPECT_FALSE(t.EstCloturee);
  t.OrigineCreation = TypeOrigineCreationPeriodeCalendrier::OCPC_Expl_Trimestriel;
  t.Libelle = QStringLiteral("T1");
  const uint32_t t1 = periodes.CreerArticle(t);
  t.Libelle = QStringLiteral("T2");
  periodes.CreerArticle(t);
  EXPECT_TRUE(periodes.ArticleModifiable(t1));
  EXPECT_TRUE(periodes.ArticleSupprimable(t1));
  // the whole year once, and one period per weeks and label
  t.OrigineCreation = TypeOrigineCreationPeriodeCalendrier::OCPC_Pre_AnneeComplete;
  t.Libelle = QStringLiteral("Autre année");
  EXPECT_THROW(periodes.CreerArticle(t), Exception);
  t.OrigineCreation = TypeOrigineCreationPeriodeCalendrier::OCPC_Utilisateur;
  t.Libelle = QStringLiteral("T1");
  EXPECT_THROW(periodes.CreerArticle(t), Exception);
  EXPECT_EQ(periodes.NumeroParDomaineEtLibelle(t.DomainePeriode, "T1"), t1);
  EXPECT_EQ(periodes.NumeroParDomaineEtLibelle(t.DomainePeriode, "T3"), 0u);

  const auto lue = NouvelleBaseEcole(true);
  EXPECT_EQ(lue->XiPeriodeCalendrier->NombreArticles(), 0u);
  EXPECT_EQ(lue->XiPeriodeCalendrier->NumeroPeriodeAnneeComplete(), 0u);
  EXPECT_EQ(lue->XiRelationAlternancePeriodeCalendrierCalendrier->NumeroRelationInitiale(), 0u);
}

TEST_F(PeriodesCalendrier, DomainesDesPeriodes)
{
  const uint32_t t1 = Periode("T1", 1, 12);
  const uint32_t t2 = Periode("T2", 13, 24);
  EXPECT_TRUE(periodes.DomaineDesPeriodes({}).EstVide());
  TypeDomaine attendu;
  attendu.InclureIntervalle(1, 24);
  const uint32_t deux[] = {t2, t1};
  EXPECT_EQ(periodes.DomaineDesPeriodes(deux), attendu);
  periodes.SupprimerArticle(t2);
  EXPECT_THROW(periodes.DomaineDesPeriodes(deux), EExceptionArticleInexistant);

  // the alternation's weeks gather its periods of every calendar
  const uint32_t a = Alternance("A");
  const uint32_t t3 = Periode("T3", 30, 31);
  Lien(a, t1, 0);
  Lien(a, t3, Calendrier("Trimestres", 1));
  TypeDomaine d = periodes.EnregistrementType(t1)->DomainePeriode + periodes.EnregistrementType(t3)->DomainePeriode;
  EXPECT_EQ(liens.DomaineDeLAlternance(a), d);
  EXPECT_TRUE(liens.DomaineDeLAlternance(Alternance("B")).EstVide());
  // one link per alternation, calendar and period
  EXPECT_THROW(Lien(a, t1, 0), Exception);
}

// Each row: the periods a calendar is linked to, then what PeriodesDuCalendrier answers in each mode.
TEST_F(PeriodesCalendrier, PeriodesDuCalendrier)
{
  using enum TypeRetraitAnneeComplete;
  const uint32_t alternance = Alternance("A");
  const uint32_t t1 = Periode("T1", 1, 12);
  const uint32_t t2 = Periode("T2", 13, 24);
  struct Cas {
    std::vector<uint32_t> Liees;
    TypeRetraitAnneeComplete Mode;
    TypeEnsembleCardinal Attendues;
  };
  const Cas cas[] = {
      {{annee}, SiAutresPeriodes, {annee}},
      {{annee}, Toujours, {}},
      {{annee}, Jamais, {annee}},
      {{annee, t1}, SiAutresPeriodes, {t1}},
      {{annee, t1}, Toujours, {t1}},
      {{annee, t1}, Jamais, {annee, t1}},
      {{t2, t1}, SiAutresPeriodes, {t1, t2}},
  };
  uint32_t rang = 0;
  std::vector<uint32_t> calendriers;
  for (const Cas& c : cas) {
    ++rang;
    const uint32_t calendrier = Calendrier(QString::number(rang), rang);
    calendriers.push_back(calendrier);
    for (uint32_t p : c.Liees) Lien(alternance, p, calendrier);
    EXPECT_EQ(liens.PeriodesDuCalendrier(calendrier, c.Mode), c.Attendues) << rang;
    EXPECT_EQ(liens.NombrePeriodesDuCalendrier(calendrier, c.Mode), c.Attendues.Count()) << rang;
  }
  // t1 is shared by the last four calendars, t2 belongs to the last alone
  const uint32_t dernier = calendriers.back();
  EXPECT_EQ(liens.PeriodesPropresAuCalendrier(dernier), (TypeEnsembleCardinal{t2}));
  EXPECT_EQ(liens.CalendriersDeLaPeriode(t2), (TypeEnsembleCardinal{dernier}));
  EXPECT_EQ(liens.CalendriersDeLaPeriode(t1).Count(), 4);
  EXPECT_TRUE(liens.ExisteRelation(t2, dernier));
  EXPECT_FALSE(liens.ExisteRelation(t2, calendriers.front()));
}

TEST_F(PeriodesCalendrier, AlternanceDeLaPeriode)
{
  const uint32_t calendrier = Calendrier("Trimestres", 1);
  const uint32_t t1 = Periode("T1", 1, 12);
  const uint32_t t2 = Periode("T2", 13, 24);
  const uint32_t a1 = Alternance("A1");
  const uint32_t a2 = Alternance("A2");
  const uint32_t a3 = Alternance("A3");
  // a1 stands for t1 alone; a2 and a3 both cover t2
  Lien(a1, t1, calendrier);
  Lien(a2, t2, calendrier);
  Lien(a3, t2, calendrier);
  EXPECT_EQ(liens.AlternanceDeLaPeriode(t1, calendrier), a1);
  EXPECT_EQ(liens.AlternancesPropresALaPeriode(t2, calendrier), (std::vector<uint32_t>{a2, a3}));
  EXPECT_EQ(liens.AlternanceDeLaPeriode(t2, calendrier),
            TXiRelationAlternancePeriodeCalendrierCalendrier::cAucuneAlternanceUnique);
  // an alternation with a second link in the calendar is no longer proper to t2
  Lien(a3, t1, calendrier);
  EXPECT_EQ(liens.AlternanceDeLaPeriode(t2, calendrier), a2);
  // no proper alternation for t3 while the whole year has the empty one: none stands for it
  const uint32_t t3 = Periode("T3", 25, 30);
  EXPECT_EQ(liens.AlternanceDeLaPeriode(t3, calendrier),
            TXiRelationAlternancePeriodeCalendrierCalendrier::cAucuneAlternanceUnique);
  // the same alternations as the whole year's without calendar: the every-week one
  const uint32_t vide = base->XiAlternance->NumeroParOrigine(TypeOrigineCreationAlternance::OCA_Vide);
  const uint32_t a4 = Alternance("A4");
  Lien(a4, annee, 0);
  Lien(vide, t3, calendrier);
  Lien(a4, t3, calendrier);
  EXPECT_EQ(liens.AlternanceDeLaPeriode(t3, calendrier),
            base->XiAlternance->NumeroParOrigine(TypeOrigineCreationAlternance::OCA_Pre_H));
}

} // namespace
} // namespace kol::data_test
