// Pupils' subjects and the history side of a school base: past classes, teachers' off-line bases and the marks
// history with its parent records.
#include "data/tables/TableBri_Classe.h"
#include "data/tables/TableBri_Matiere.h"
#include "data/tables/TableBri_Niveau.h"
#include "data/tables/TableBri_Professeur.h"
#include "data/tables/publishing/TableBri_BasesProfesseurs.h"
#include "data/tables/publishing/TableBri_ClasseHistorique.h"
#include "data/tables/publishing/TableBri_EleveHistorique.h"
#include "data/tables/publishing/TableBri_Historique.h"
#include "data/tables/publishing/TableBri_RelationMatiereEleve.h"
#include "data/testing/ElevesEssai.h"
#include "data/testing/NouvelleBaseEssai.h"
#include <gtest/gtest.h>

namespace kol::data_test {
namespace {

using enum TypeGenreAnnee;

class MatieresDesEleves : public ::testing::Test {
protected:
  void SetUp() override { essai.Base->DeclarerValeursInterditesTables(); }
  uint32_t Matiere(const QString& ACode)
  {
    TypeMatiere m;
    essai.Base->XiMatiere->InitialiserEnregistrementType(m);
    m.Code = ACode;
    m.Libelle = ACode;
    return essai.Base->XiMatiere->CreerArticle(m);
  }
  uint32_t Relation(TypeGenreAnnee AAnnee, uint32_t AEleve, uint32_t AMatiere, uint32_t AOrdre)
  {
    TypeRelationMatiereEleve r;
    r.GenreAnnee = AAnnee;
    r.NumeroEleve = AEleve;
    r.NumeroMatiere = AMatiere;
    r.Ordre = AOrdre;
    return relations.CreerArticle(r);
  }
  TElevesEssai essai;
  TXiRelationMatiereEleve& relations = *essai.Base->XiRelationMatiereEleve;
};

TEST_F(MatieresDesEleves, UneMatiereUneFoisParRangEtParAnnee)
{
  const uint32_t e = essai.Creer("Durand", "Paul");
  const uint32_t f = essai.Creer("Petit", "Zoé");
  const uint32_t m[] = {Matiere("FR"), Matiere("MA"), Matiere("HG"), Matiere("AN")};
  const uint32_t r1 = Relation(IA_EnCours, e, m[0], 1);
  const uint32_t r2 = Relation(IA_EnCours, e, m[1], 2);
  const uint32_t r4 = Relation(IA_EnCours, e, m[2], 4);
  const uint32_t r5 = Relation(IA_EnCours, e, m[3], 5);
  EXPECT_THROW(Relation(IA_EnCours, e, m[0], 3), EExceptionCreationImpossible);
  EXPECT_THROW(Relation(IA_EnCours, e, m[0], 3), EExceptionCreationImpossible);
  EXPECT_THROW(Relation(IA_EnCours, e, m[1], 4), EExceptionCreationImpossible);
  const uint32_t p1 = Relation(IA_Precedente, e, m[0], 1);
  const uint32_t g1 = Relation(IA_EnCours, f, m[0], 1);

  EXPECT_EQ(relations.RelationsAPartirDuRang(e, IA_EnCours, 3), (std::vector<uint32_t>{r4, r5}));
  EXPECT_EQ(relations.RelationsAPartirDuRang(e, IA_Precedente, 0), std::vector<uint32_t>{p1});
  EXPECT_EQ(relations.RelationsAPartirDuRang(e, IA_EnCours, 6), std::vector<uint32_t>{});
  EXPECT_EQ(relations.NumeroRelation(IA_EnCours, e, m[2]), r4);
  EXPECT_EQ(relations.NumeroRelation(IA_Precedente, e, m[2]), 0u);
  EXPECT_EQ(relations.NumeroParOrdre(IA_EnCours, e, 2), r2);
  EXPECT_EQ(relations.RelationsDeLaMatiere(m[0]), (std::vector<uint32_t>{r1, g1, p1}));
  EXPECT_EQ(relations.RelationsDeLEleve(e), (std::vector<uint32_t>{r1, r2, r4, r5, p1}));

  EXPECT_EQ(relations.MatiereDeLaRelation(r2), m[1]);
  relations.SupprimerArticle(r2);
  EXPECT_EQ(relations.MatiereDeLaRelation(r2), 0u);
}

// The reserved subject and the empty pupil or subject never stand in a pupil's list.
TEST_F(MatieresDesEleves, References)
{
  const uint32_t e = essai.Creer("Durand", "Paul");
  const uint32_t vide = essai.Base->XiMatiere->MatiereVide();
  ASSERT_NE(vide, 0u);
  EXPECT_THROW(Relation(IA_EnCours, e, vide, 1), EExceptionReferencementInvalide);
  EXPECT_THROW(Relation(IA_EnCours, e, 0, 1), EExceptionReferencementInvalide);
  EXPECT_THROW(Relation(IA_EnCours, 0, Matiere("FR"), 1), EExceptionReferencementInvalide);
  Relation(IA_EnCours, e, Matiere("MA"), 1);
  EXPECT_THROW(essai.Eleves.SupprimerArticle(e), EExceptionReferencementArticleSurSuppression);
}

TEST_F(MatieresDesEleves, ClassesHistoriques)
{
  TXiClasseHistorique& classes = *essai.Base->XiClasseHistorique;
  const uint32_t niveau = essai.Base->XiNiveau->Numero3eme();
  ASSERT_NE(niveau, 0u);
  auto classe = [&](const QString& ANom, uint32_t ANiveau) {
    TypeClasseHistorique c;
    c.Nom = ANom;
    c.NumeroNiveau = ANiveau;
    return classes.CreerArticle(c);
  };
  const uint32_t a = classe("3ème A", niveau);
  const uint32_t b = classe("3ème B", niveau);
  classe("4ème A", essai.Base->XiNiveau->Numero4eme());
  EXPECT_THROW(classe("3ÈME A", niveau), EExceptionCreationImpossible);
  EXPECT_THROW(classe("Sans niveau", 0), EExceptionReferencementInvalide);
  EXPECT_EQ(classes.NumeroParNom("3eme a", true), a);
  EXPECT_EQ(classes.NumeroParNom("3eme a", false), 0u);
  EXPECT_EQ(classes.NumeroParNom("3ème a", false), a);
  EXPECT_EQ(classes.NumeroParNom("3eme c", true), 0u);
  EXPECT_EQ(classes.ClassesDuNiveau(niveau), (std::vector<uint32_t>{a, b}));
}

// A teacher's off-line bases: one per generation and export date, the most recent import first.
TEST(BasesDesProfesseurs, GenerationsEtEchanges)
{
  const auto base = NouvelleBaseEcole();
  TXiBasesProfesseurs& bases = *base->XiBasesProfesseurs;
  const uint32_t prof = base->XiProfesseur->ProfesseurVide();
  auto exporter = [&](uint32_t AGeneration, double AExport, double AImport) {
    TypeBasesProfesseurs b;
    b.NumeroProfesseur = prof;
    b.NoGeneration = AGeneration;
    b.InfosRecuperees[TypeGenreImportExport::ExportBaseProfesseur].Date = TDateTime(AExport);
    b.InfosRecuperees[TypeGenreImportExport::ImportBaseProfesseur].Date = TDateTime(AImport);
    return bases.CreerArticle(b);
  };
  const uint32_t x = exporter(1, 41000, 41010);
  const uint32_t y = exporter(2, 41000, 41030);
  EXPECT_THROW(exporter(1, 41000, 41050), EExceptionCreationImpossible);
  const uint32_t z = exporter(1, 41100, 41020);
  EXPECT_EQ(bases.BasesDuProfesseur(prof), (std::vector<uint32_t>{x, y, z}));
  EXPECT_EQ(bases.TriProfesseurImport->ListeNumeros(), (std::vector<uint32_t>{y, z, x}));
  TypeBasesProfesseurs sans;
  EXPECT_THROW(bases.CreerArticle(sans), EExceptionReferencementInvalide);
}

// The marks history of a base: pupils of the base or of the history, classes of the base or of the history.
class HistoriqueDesNotes : public MatieresDesEleves {
protected:
  void SetUp() override
  {
    MatieresDesEleves::SetUp();
    eleve = essai.Creer("Durand", "Paul");
    TypeEleveHistorique e;
    e.Nom = "Ancien";
    e.Prenom = "Élève";
    ancien = essai.Base->XiEleveHistorique->CreerArticle(e);
    TypeClasseHistorique c;
    c.Nom = "3ème A";
    c.NumeroNiveau = essai.Base->XiNiveau->Numero3eme();
    classeAncienne = essai.Base->XiClasseHistorique->CreerArticle(c);
    classe = essai.Base->XiClasse->ClasseVide();
  }
  TypeHistorique Nouveau(uint32_t AAnnee, TypeGenreEleveHistorique AGenre, uint32_t AEleve, bool AEstPere = true)
  {
    TypeHistorique h;
    h.Annee = AAnnee;
    h.GenreEleveHistorique = AGenre;
    h.NumeroEleve = AEleve;
    h.EstPere = AEstPere;
    return h;
  }
  uint32_t Creer(TypeHistorique AHistorique) { return historique.CreerArticle(AHistorique); }
  TXiHistorique& historique = *essai.Base->XiHistorique;
  uint32_t eleve = 0, ancien = 0, classe = 0, classeAncienne = 0;
};

TEST_F(HistoriqueDesNotes, ReferencesEtCles)
{
  using enum TypeGenreEleveHistorique;
  const uint32_t a = Creer(Nouveau(2012, EH_Eleve, eleve));
  EXPECT_THROW(Creer(Nouveau(2012, EH_Eleve, eleve)), EExceptionCreationImpossible);
  // the same year as a pupil of the history
  const uint32_t b = Creer(Nouveau(2012, EH_EleveHistorique, ancien));
  EXPECT_NE(a, b);
  EXPECT_THROW(Creer(Nouveau(2012, EH_Eleve, 0)), EExceptionReferencementInvalide);
  // the number is looked up in the table of its genre
  EXPECT_THROW(Creer(Nouveau(2013, EH_EleveHistorique, 77)), EExceptionReferencementInvalide);
  TypeHistorique h = Nouveau(2013, EH_Eleve, eleve);
  h.NumeroClasse = 0;
  Creer(h);
  h = Nouveau(2014, EH_Eleve, eleve);
  h.GenreClasseHistorique = TypeGenreClasseHistorique::CH_ClasseHistorique;
  h.NumeroClasse = classeAncienne;
  Creer(h);
  h.Annee = 2015;
  h.NumeroClasse = 50; // no class of the history
  EXPECT_THROW(Creer(h), EExceptionReferencementInvalide);
  h.GenreClasseHistorique = TypeGenreClasseHistorique::CH_Classe;
  h.NumeroClasse = classe;
  Creer(h);
  h.Annee = 2016;
  h.IdentHistoriquePere = 999;
  EXPECT_THROW(Creer(h), EExceptionReferencementInvalide);
  EXPECT_THROW(essai.Base->XiEleveHistorique->SupprimerArticle(ancien), EExceptionReferencementArticleSurSuppression);
  EXPECT_EQ(historique.NumeroParCle(2012, 0, EH_EleveHistorique, ancien, 0, 0,
                                    TypeGenreProfesseurHistorique::PH_Professeur, 0,
                                    TypeGenreClasseHistorique::CH_Classe, 0),
            b);
}

TEST_F(HistoriqueDesNotes, ListesParAnnee)
{
  using enum TypeGenreEleveHistorique;
  auto creer = [&](uint32_t AAnnee, TypeGenreEleveHistorique AGenre, uint32_t AEleve, uint32_t APere,
                   uint32_t AMatiere = 0, uint32_t AClasse = 0) {
    TypeHistorique h = Nouveau(AAnnee, AGenre, AEleve, APere == 0);
    h.IdentHistoriquePere = APere ? historique.IdentParNumero(APere) : 0;
    h.NumeroMatiere = AMatiere;
    h.GenreClasseHistorique = TypeGenreClasseHistorique::CH_ClasseHistorique;
    h.NumeroClasse = AClasse;
    return Creer(h);
  };
  const uint32_t fr = Matiere("FR"), ma = Matiere("MA");
  const uint32_t p13 = creer(2013, EH_Eleve, eleve, 0, 0, classeAncienne);
  const uint32_t p11 = creer(2011, EH_Eleve, eleve, 0, 0, classeAncienne);
  const uint32_t f13ma = creer(2013, EH_Eleve, eleve, p13, ma, classeAncienne);
  const uint32_t f13fr = creer(2013, EH_Eleve, eleve, p13, fr, classeAncienne);
  const uint32_t a12 = creer(2012, EH_EleveHistorique, ancien, 0, 0, classeAncienne);
  const uint32_t a12fr = creer(2012, EH_EleveHistorique, ancien, a12, fr);

  EXPECT_EQ(historique.HistoriquesDeLEleve(eleve, EH_Eleve).front(), p13);
  EXPECT_EQ(historique.HistoriquesDeLEleve(eleve, EH_Eleve).back(), p11);
  EXPECT_EQ(historique.HistoriquesDeLaClasse(classeAncienne, TypeGenreClasseHistorique::CH_ClasseHistorique).front(),
            p11);
  EXPECT_EQ(historique.Fils(p13), (std::vector<uint32_t>{f13ma, f13fr}));
  EXPECT_EQ(historique.Fils(p11), std::vector<uint32_t>{});
  EXPECT_EQ(historique.Fils(0), std::vector<uint32_t>{});
  EXPECT_EQ(historique.HistoriquesDeLAnnee(TXiHistorique::cToutesAnnees, false),
            (std::vector<uint32_t>{p11, a12, p13}));
  EXPECT_EQ(historique.HistoriquesDeLAnnee(2013, true).size(), 3u);
  EXPECT_EQ(historique.HistoriquesDeLAnnee(2014, true), std::vector<uint32_t>{});
  EXPECT_EQ(historique.HistoriquesDeLAnnee(-5, true), std::vector<uint32_t>{});
  EXPECT_EQ(historique.HistoriquesDeLEleveParAnnee(EH_Eleve, eleve, TXiHistorique::cToutesAnnees, false),
            (std::vector<uint32_t>{p13, p11}));
  EXPECT_EQ(historique.HistoriquesDeLEleveParAnnee(EH_Eleve, eleve, 2013, true).size(), 3u);
  EXPECT_EQ(historique.HistoriquesDeLEleveParAnnee(EH_EleveHistorique, eleve, 2013, true), std::vector<uint32_t>{});
  const auto ch = TypeGenreClasseHistorique::CH_ClasseHistorique;
  EXPECT_EQ(historique.HistoriquesDeLaClasseParAnnee(ch, classeAncienne, TXiHistorique::cToutesAnnees, false),
            (std::vector<uint32_t>{p11, a12, p13}));
  EXPECT_EQ(historique.HistoriquesDeLaClasseParAnnee(ch, classeAncienne, 2012, true), std::vector<uint32_t>{a12});
  EXPECT_EQ(historique.HistoriquesDuNiveauParAnnee(0, 2013, false), std::vector<uint32_t>{p13});
  EXPECT_EQ(historique.HistoriquesDuNiveauParAnnee(0, TXiHistorique::cToutesAnnees, true).size(), 6u);
  EXPECT_EQ(historique.AnneesDeLaClasse(ch, classeAncienne), (std::vector<uint32_t>{2011, 2012, 2013}));
  EXPECT_EQ(historique.NombreAnnees(), 3u);
  EXPECT_EQ(historique.HistoriquesDeLaMatiere(fr), (std::vector<uint32_t>{f13fr, a12fr}));
}

// A record that names itself as parent is no child of its own, and the pupil's records as a history pupil come
// before those as a pupil of the base.
TEST_F(HistoriqueDesNotes, FilsEtEleveEtMatiere)
{
  using enum TypeGenreEleveHistorique;
  const uint32_t soi = Creer(Nouveau(2013, EH_Eleve, eleve, false));
  TypeHistorique h;
  historique.LireArticle(soi, h);
  h.IdentHistoriquePere = h.Ident;
  historique.ModifierArticle(soi, h);
  EXPECT_EQ(historique.Fils(soi), std::vector<uint32_t>{});
  // and it can still be deleted: a self-reference holds nothing back
  historique.SupprimerArticle(soi);

  const uint32_t fr = Matiere("FR");
  auto creer = [&](TypeGenreEleveHistorique AGenre, uint32_t AEleve, uint32_t AMatiere, uint32_t AClasse) {
    TypeHistorique x = Nouveau(2013, AGenre, AEleve);
    x.NumeroMatiere = AMatiere;
    x.GenreClasseHistorique = TypeGenreClasseHistorique::CH_ClasseHistorique;
    x.NumeroClasse = AClasse;
    return Creer(x);
  };
  // the same number in both pupil tables
  TypeEleveHistorique e;
  e.Nom = "Autre";
  uint32_t homonyme = ancien;
  while (homonyme < eleve) {
    e.Nom += u'x';
    homonyme = essai.Base->XiEleveHistorique->CreerArticle(e);
  }
  ASSERT_EQ(homonyme, eleve);
  const uint32_t deBase = creer(EH_Eleve, eleve, fr, 0);
  const uint32_t deBase2 = creer(EH_Eleve, eleve, fr, classeAncienne);
  const uint32_t historiqueSeul = creer(EH_EleveHistorique, eleve, fr, 0);
  creer(EH_EleveHistorique, eleve, 0, 0);
  EXPECT_EQ(historique.HistoriquesDeLEleveEtMatiere(2013, 0, eleve, 0, fr),
            (std::vector<uint32_t>{historiqueSeul, deBase, deBase2}));
}

} // namespace
} // namespace kol::data_test
