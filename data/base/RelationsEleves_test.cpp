// A pupil's classes, groups and parts of classes over periods: both ends of a period included, open ends, a move
// from one class to another on a given day, leaving and coming back.
#include "core/object/DateFinOuverte.h"
#include "data/base/BaseXiKol.h"
#include "data/tables/TableBri_Classe.h"
#include "data/tables/TableBri_ContraintesClasse.h"
#include "data/tables/TableBri_Groupe.h"
#include "data/tables/TableBri_PartieDeClasse.h"
#include "data/tables/TableBri_Partition.h"
#include "data/tables/TableBri_RelationRessourceEleve.h"
#include "data/testing/ElevesEssai.h"
#include "data/testing/NouvelleBaseEssai.h"
#include <algorithm>
#include <gtest/gtest.h>

namespace kol::data_test {

namespace {

using enum TypeGenreRessource;
using TNumerosRelations = std::vector<uint32_t>;

TDateTime JourRelation(int AAnnee, int AMois, int AJour)
{
  return TElevesEssai::Date(AAnnee, AMois, AJour);
}

class RelationsEleves : public ::testing::Test {
protected:
  uint32_t CreerClasse(const QString& ANom) { return data_test::CreerClasseEssai(base, ANom); }
  uint32_t CreerGroupe(const QString& ANom)
  {
    TypeGroupe g;
    base.XiGroupe->InitialiserEnregistrementType(g);
    g.NomKOLVANE = ANom;
    g.NomZRT = u'z' + ANom;
    return base.XiGroupe->CreerArticle(g);
  }
  uint32_t CreerPartie(uint32_t AClasse, const QString& ANom)
  {
    TypePartition p;
    base.XiPartition->InitialiserEnregistrementType(p);
    p.NumeroClasse = AClasse;
    p.Nom = QStringLiteral("Partition ") + ANom;
    TypePartieDeClasse d;
    base.XiPartieDeClasse->InitialiserEnregistrementType(d);
    d.NumeroClasse = AClasse;
    d.NumeroPartition = base.XiPartition->CreerArticle(p);
    d.Nom = ANom;
    return base.XiPartieDeClasse->CreerArticle(d);
  }
  uint32_t Lier(uint32_t AEleve, TypeGenreRessource AGenre, uint32_t ARessource, TDateTime ADebut,
                TDateTime AFin = DateFinOuverte)
  {
    TypeRelationRessourceEleve r;
    relations.InitialiserEnregistrementType(r);
    r.GenreRessource = AGenre;
    r.NumeroRessource = ARessource;
    r.NumeroEleve = AEleve;
    r.DateDebut = ADebut;
    r.DateFin = AFin;
    return relations.CreerArticle(r);
  }

  TElevesEssai essai;
  TBaseXiKol& base = *essai.Base;
  TXiRelationRessourceEleve& relations = *base.XiRelationRessourceEleve;
  const uint32_t eleve = essai.Creer("Lefèvre", "Chloé");
};

TEST_F(RelationsEleves, PeriodesBornesIncluses)
{
  const uint32_t classe = CreerClasse("2nde A");
  const uint32_t rel = Lier(eleve, Classe, classe, JourRelation(2025, 9, 1), JourRelation(2025, 12, 31));
  struct Cas {
    const char* nom;
    TDateTime debut, fin;
    bool rencontre;
  };
  const Cas cas[] = {
      {"les dates se touchent en fin", JourRelation(2025, 12, 31), JourRelation(2026, 1, 5), true},
      {"les dates se touchent au début", JourRelation(2025, 8, 1), JourRelation(2025, 9, 1), true},
      {"le jour même du début", JourRelation(2025, 9, 1), JourRelation(2025, 9, 1), true},
      {"contenue", JourRelation(2025, 10, 1), JourRelation(2025, 10, 31), true},
      {"englobante", JourRelation(2025, 1, 1), DateFinOuverte, true},
      {"après", JourRelation(2026, 1, 1), JourRelation(2026, 1, 31), false},
      {"avant", JourRelation(2025, 8, 1), JourRelation(2025, 8, 31), false},
  };
  for (const Cas& k : cas) {
    SCOPED_TRACE(k.nom);
    const TNumerosRelations attendues = k.rencontre ? TNumerosRelations{rel} : TNumerosRelations{};
    const TNumerosRelations eleves = k.rencontre ? TNumerosRelations{eleve} : TNumerosRelations{};
    const TNumerosRelations classes = k.rencontre ? TNumerosRelations{classe} : TNumerosRelations{};
    EXPECT_EQ(relations.ExisteRelationSurPeriode(eleve, Classe, classe, k.debut, k.fin), k.rencontre);
    EXPECT_EQ(relations.RelationsDeLaRessourceSurPeriode(Classe, classe, k.debut, k.fin), attendues);
    EXPECT_EQ(relations.RelationsDeLEleveSurPeriode(Classe, eleve, k.debut, k.fin), attendues);
    EXPECT_EQ(relations.RelationsDeLEleve(eleve, Classe, k.debut, k.fin), attendues);
    EXPECT_EQ(relations.RelationsDuGenreSurPeriode(Classe, k.debut, k.fin), attendues);
    EXPECT_EQ(relations.NombreRelationsDuGenreSurPeriode(Classe, k.debut, k.fin), k.rencontre ? 1 : 0);
    EXPECT_EQ(relations.ElevesDeLaRessource(classe, Classe, k.debut, k.fin), eleves);
    EXPECT_EQ(relations.RessourcesDeLEleve(Classe, eleve, k.debut, k.fin), classes);
    EXPECT_EQ(relations.DerniereRelationEleveRessource(eleve, Classe, classe, k.debut, k.fin), k.rencontre ? rel : 0u);
  }
  // the same pupil as a group member is another kind
  EXPECT_TRUE(relations.RessourcesDeLEleve(Groupe, eleve, TDateTime(0), DateFinOuverte).empty());
}

TEST_F(RelationsEleves, FinOuverte)
{
  const uint32_t classe = CreerClasse("1re B");
  TypeRelationRessourceEleve defaut;
  relations.InitialiserEnregistrementType(defaut);
  EXPECT_EQ(defaut.GenreRessource, Classe);
  EXPECT_EQ(defaut.DateFin, DateFinOuverte);
  EXPECT_EQ(defaut.DateDebut, TDateTime(0));

  const uint32_t rel = Lier(eleve, Classe, classe, JourRelation(2025, 9, 1));
  EXPECT_EQ(relations.ChercherRelation(Classe, classe, eleve, DateFinOuverte), rel);
  for (TDateTime jour : {JourRelation(2025, 9, 1), JourRelation(2099, 7, 14), DateFinOuverte})
    EXPECT_EQ(relations.RessourcesDeLEleveALaDate(Classe, eleve, jour), TNumerosRelations{classe});
  EXPECT_TRUE(relations.RessourcesDeLEleveALaDate(Classe, eleve, JourRelation(2025, 8, 31)).empty());
  EXPECT_EQ(relations.TousLesElevesDeLaRessource(classe, Classe), TNumerosRelations{eleve});
  EXPECT_TRUE(relations.RelationsIncoherentes(Classe).empty());
}

TEST_F(RelationsEleves, ChangementDeClasseLeMemeJour)
{
  const uint32_t a = CreerClasse("3e A"), b = CreerClasse("3e B");
  const TDateTime jour = JourRelation(2026, 1, 12);
  Lier(eleve, Classe, a, JourRelation(2025, 9, 1), jour);
  Lier(eleve, Classe, b, jour);
  EXPECT_EQ(relations.RessourcesDeLEleveALaDate(Classe, eleve, jour), (TNumerosRelations{a, b}));
  EXPECT_EQ(relations.RessourcesDeLEleveALaDate(Classe, eleve, JourRelation(2026, 1, 11)), TNumerosRelations{a});
  EXPECT_EQ(relations.RessourcesDeLEleveALaDate(Classe, eleve, JourRelation(2026, 1, 13)), TNumerosRelations{b});
  EXPECT_EQ(relations.ElevesDeLaRessource(a, Classe, JourRelation(2026, 1, 13), DateFinOuverte), TNumerosRelations{});
  EXPECT_EQ(relations.ElevesDeLaRessource(b, Classe, jour, jour), TNumerosRelations{eleve});
  EXPECT_EQ(relations.RelationsGenreEleve(Classe, eleve).size(), 2u);
  EXPECT_NE(relations.PremiereRelationGenreEleve(Classe, eleve), 0u);
  EXPECT_EQ(relations.PremiereRelationGenreEleve(Groupe, eleve), 0u);
}

TEST_F(RelationsEleves, DepartEtRetour)
{
  const uint32_t classe = CreerClasse("Tle C");
  const uint32_t premiere = Lier(eleve, Classe, classe, JourRelation(2025, 9, 1), JourRelation(2025, 11, 30));
  const uint32_t retour = Lier(eleve, Classe, classe, JourRelation(2026, 3, 1), JourRelation(2026, 7, 4));
  const TDateTime annee = JourRelation(2025, 9, 1), finAnnee = JourRelation(2026, 7, 4);
  EXPECT_EQ(relations.DerniereRelationEleveRessource(eleve, Classe, classe, annee, finAnnee), retour);
  EXPECT_EQ(relations.DerniereRelationEleveRessource(eleve, Classe, classe, annee, JourRelation(2026, 2, 1)), premiere);
  EXPECT_EQ(relations.RelationsEleveRessourceSurPeriode(eleve, Classe, classe, annee, finAnnee),
            (TNumerosRelations{premiere, retour}));
  EXPECT_EQ(relations.RelationsEleveGenreRessource(eleve, Classe, classe), (TNumerosRelations{premiere, retour}));
  // away in between
  EXPECT_FALSE(
      relations.ExisteRelationSurPeriode(eleve, Classe, classe, JourRelation(2025, 12, 1), JourRelation(2026, 2, 28)));
  EXPECT_TRUE(
      relations.ElevesDeLaRessource(classe, Classe, JourRelation(2025, 12, 1), JourRelation(2026, 2, 28)).empty());
}

TEST_F(RelationsEleves, GroupesEtPartiesDeLEleve)
{
  const uint32_t classe = CreerClasse("2nde B");
  const uint32_t latin = CreerGroupe("Latin"), grec = CreerGroupe("Grec");
  const uint32_t demi = CreerPartie(classe, "Demi 1");
  const uint32_t autre = essai.Creer("Lefèvre", "Chloé", JourRelation(2010, 3, 3)); // a namesake
  Lier(eleve, Classe, classe, JourRelation(2025, 9, 1));
  Lier(eleve, Groupe, grec, JourRelation(2025, 9, 1), JourRelation(2026, 1, 31));
  Lier(eleve, Groupe, latin, JourRelation(2026, 2, 1));
  Lier(eleve, PartieDivision, demi, JourRelation(2025, 9, 1), JourRelation(2026, 7, 4));
  Lier(autre, Groupe, latin, JourRelation(2025, 9, 1));

  EXPECT_EQ(relations.RessourcesDeLEleve(Groupe, eleve, JourRelation(2025, 9, 1), JourRelation(2026, 7, 4)),
            (TNumerosRelations{std::min(latin, grec), std::max(latin, grec)}));
  EXPECT_EQ(relations.RessourcesDeLEleveALaDate(Groupe, eleve, JourRelation(2026, 1, 31)), TNumerosRelations{grec});
  EXPECT_EQ(relations.RessourcesDeLEleveALaDate(Groupe, eleve, JourRelation(2026, 2, 1)), TNumerosRelations{latin});
  EXPECT_EQ(relations.RessourcesDeLEleveALaDate(PartieDivision, eleve, JourRelation(2026, 7, 4)),
            TNumerosRelations{demi});
  EXPECT_TRUE(relations.RessourcesDeLEleveALaDate(PartieDivision, eleve, JourRelation(2026, 7, 5)).empty());
  EXPECT_EQ(relations.ElevesDeLaRessource(latin, Groupe, JourRelation(2025, 10, 1), JourRelation(2025, 10, 1)),
            TNumerosRelations{autre});
  EXPECT_EQ(relations.TousLesElevesDeLaRessource(latin, Groupe), (TNumerosRelations{eleve, autre}));
  EXPECT_EQ(relations.RelationsDeLEleveToutes(eleve).size(), 4u);
  EXPECT_EQ(relations.RelationsDeLaRessource(latin, Groupe).size(), 2u);
}

TEST_F(RelationsEleves, CreationsRefusees)
{
  const uint32_t classe = CreerClasse("4e A");
  const TDateTime debut = JourRelation(2025, 9, 1), fin = JourRelation(2026, 7, 4);
  Lier(eleve, Classe, classe, debut, fin);
  EXPECT_THROW(Lier(eleve, Classe, classe, JourRelation(2025, 10, 1), fin), EExceptionCreationImpossible);
  EXPECT_NE(Lier(eleve, Classe, classe, debut, JourRelation(2026, 7, 3)), 0u);
  EXPECT_THROW(Lier(0, Classe, classe, debut, fin), EExceptionReferencementInvalide);
  // the resource is looked for in the table of its kind
  const uint32_t groupe = CreerGroupe("Chorale");
  EXPECT_THROW(Lier(eleve, Classe, groupe + 100, debut, fin), EExceptionReferencementInvalide);
  EXPECT_THROW(Lier(eleve, Groupe, groupe + 100, debut, fin), EExceptionReferencementInvalide);
  EXPECT_NE(Lier(eleve, Groupe, groupe, debut, fin), 0u);
}

TEST_F(RelationsEleves, RelationsIncoherentes)
{
  const uint32_t classe = CreerClasse("5e A");
  const TDateTime jour = JourRelation(2025, 9, 1);
  Lier(eleve, Classe, classe, jour, jour);
  const uint32_t inversee = Lier(eleve, Classe, classe, JourRelation(2025, 9, 2), JourRelation(2025, 8, 31));
  EXPECT_EQ(relations.RelationsIncoherentes(Classe), TNumerosRelations{inversee});
  EXPECT_TRUE(relations.RelationsIncoherentes(Groupe).empty());
}

} // namespace

} // namespace kol::data_test
