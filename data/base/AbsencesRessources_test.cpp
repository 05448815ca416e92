// Resource absences and what they cause: the predefined motives kept by origin, absences by resource and place, the
// teachers of a class's absence, course cancellations by cause and week, substitute courses, replacement requests;
// and the exemptions of pupils.
#include "core/testing/Essais.h"
#include "core/xi/XiClientServeur.h"
#include "data/tables/TableBri_Cours.h"
#include "data/tables/TableBri_PartieDeClasse.h"
#include "data/tables/schoollife/TableBri_AbsenceRessource.h"
#include "data/tables/schoollife/TableBri_AnnulationCours.h"
#include "data/tables/schoollife/TableBri_Dispense.h"
#include "data/tables/schoollife/TableBri_InfosDemandeRemplacement.h"
#include "data/tables/schoollife/TableBri_MotifAbsenceRessource.h"
#include "data/tables/schoollife/TableBri_RelationAbsenceRessourceProf.h"
#include "data/tables/schoollife/TableBri_RelationCoursSubstitut.h"
#include "data/testing/ElevesEssai.h"
#include "data/testing/EvaluationEssai.h"
#include <gtest/gtest.h>

namespace kol::data_test {

using enum TypeGenreRessource;
using enum TypeOrigineCreationMotifAbsenceRessource;
using enum TypeCauseAnnulationCours;
using NumerosAbsences = std::vector<uint32_t>;

namespace {

TypeDomaine SemainesAbsence(std::initializer_list<int32_t> ASemaines)
{
  TypeDomaine d;
  for (const int32_t s : ASemaines) d.Inclure(s);
  return d;
}

} // namespace

// A new school with two teachers, two classes and courses of a subject.
class AbsencesRessources : public ::testing::Test {
protected:
  void SetUp() override
  {
    maths = essai.Matiere("MATHS");
    dupont = essai.Professeur("DUPONT");
    martin = essai.Professeur("MARTIN");
    classe = essai.Classe("2A");
    autreClasse = essai.Classe("2B");
    maladie = motifs.NumeroMotifPredefini(OCMAR_Pre_Maladie);
    sortie = motifs.NumeroMotifPredefini(OCMAR_Pre_SortiePedagogique);
  }
  uint32_t Absence(TypeGenreRessource AGenre, uint32_t ARessource, uint32_t AMotif, uint32_t ADebut, uint32_t AFin)
  {
    TypeAbsenceRessource a;
    absences.InitialiserEnregistrementType(a);
    a.GenreRessource = AGenre;
    a.NumeroRessource = ARessource;
    a.NumeroMotif = AMotif;
    a.PlaceDebut = ADebut;
    a.PlaceFin = AFin;
    return absences.CreerArticle(a);
  }
  uint32_t Cours(TypeStatutCours AStatut = TypeStatutCours::EnseignementNormal)
  {
    TypeCours c;
    Base->XiCours->InitialiserEnregistrementType(c);
    c.NumeroMatiere = maths;
    c.Place = ++places;
    c.Duree = 1;
    c.StatutCours = AStatut;
    return Base->XiCours->CreerArticle(c);
  }
  uint32_t Annulation(uint32_t ACours, TypeCauseAnnulationCours AGenre, uint32_t ACause,
                      std::initializer_list<int32_t> ASemaines)
  {
    return annulations.CreerArticle(TypeAnnulationCours{0, ACours, AGenre, ACause, SemainesAbsence(ASemaines)});
  }

  TEvaluationEssai essai;
  std::unique_ptr<TBaseXiKol>& Base = essai.Base;
  TXiMotifAbsenceRessource& motifs = *Base->XiMotifAbsenceRessource;
  TXiAbsenceRessource& absences = *Base->XiAbsenceRessource;
  TXiAnnulationCours& annulations = *Base->XiAnnulationCours;
  uint32_t maths = 0, dupont = 0, martin = 0, classe = 0, autreClasse = 0, maladie = 0, sortie = 0, places = 0;
};

TEST_F(AbsencesRessources, MotifsPredefinisParOrigine)
{
  EXPECT_EQ(motifs.NombreArticles(), 15u);
  // each row: a predefined origin, its label, colour and the statuses for a teacher and a class
  const struct {
    TypeOrigineCreationMotifAbsenceRessource Origine;
    const char16_t* Libelle;
    int32_t Couleur;
    TypeStatutMotif Professeur, Classe;
  } cas[] = {{OCMAR_Pre_Maladie, u"Maladie", 0x00FFFF, TypeStatutMotif::Personnel, TypeStatutMotif::SMAucun},
             {OCMAR_Pre_Syndicat, u"Syndicat", 0x808040, TypeStatutMotif::Administratif, TypeStatutMotif::SMAucun},
             {OCMAR_Pre_Metierama, u"Métiérama", 0x000080, TypeStatutMotif::Accompagnateur, TypeStatutMotif::AbsEleve},
             {OCMAR_Pre_Stage, u"Stage", 0xFF00FF, TypeStatutMotif::SMAucun, TypeStatutMotif::AbsEleve}};
  for (const auto& k : cas) {
    SCOPED_TRACE(QString::fromUtf16(k.Libelle).toStdString());
    const uint32_t n = motifs.NumeroMotifPredefini(k.Origine);
    EXPECT_EQ(motifs.ArticleDOrigine(k.Origine), n);
    EXPECT_EQ(motifs.LibelleDuMotif(n), QString::fromUtf16(k.Libelle));
    EXPECT_EQ(motifs.CouleurDuMotif(n), k.Couleur);
    EXPECT_EQ(motifs.StatutMotifPour(n, Professeur), k.Professeur);
    EXPECT_EQ(motifs.StatutMotifPour(n, Classe), k.Classe);
    EXPECT_EQ(motifs.StatutMotifPour(n, Salle), TypeStatutMotif::SMAucun);
    EXPECT_TRUE(motifs.EstMotifPredefini(n));
    EXPECT_TRUE(motifs.ArticleModifiable(n));
    EXPECT_FALSE(motifs.ArticleSupprimable(n));
  }
  EXPECT_EQ(motifs.LibelleStatutMotif(sortie, Professeur), "Accompagnateur");
  EXPECT_EQ(motifs.LibelleStatutMotif(sortie, Groupe), "Classe");

  // nothing of a number that is no motive, nor of an origin or a kind out of range
  EXPECT_EQ(motifs.CouleurDuMotif(0), 0xFFFFFF);
  EXPECT_EQ(motifs.LibelleDuMotif(99), "");
  EXPECT_EQ(motifs.LibelleStatutMotif(0, Professeur), "Aucun");
  EXPECT_EQ(motifs.StatutMotifPour(maladie, TypeGenreRessource(9)), TypeStatutMotif::SMAucun);
  EXPECT_EQ(motifs.NumeroMotifPredefini(TypeOrigineCreationMotifAbsenceRessource(16)), 0u);
  EXPECT_EQ(motifs.NumeroMotifPredefini(TypeOrigineCreationMotifAbsenceRessource(200)), 0u);
  motifs.DefinirNumeroMotifPredefini(TypeOrigineCreationMotifAbsenceRessource(200), maladie);
  EXPECT_EQ(motifs.NumeroMotifPredefini(TypeOrigineCreationMotifAbsenceRessource(200)), 0u);

  TypeMotifAbsenceRessource m;
  motifs.InitialiserEnregistrementType(m);
  m.Libelle = "Jury";
  const uint32_t jury = motifs.CreerArticle(m);
  EXPECT_FALSE(motifs.EstMotifPredefini(jury));
  EXPECT_TRUE(motifs.ArticleSupprimable(jury));
  m.Libelle = "Maladie ordinaire";
  m.OrigineCreation = OCMAR_Pre_Maladie;
  EXPECT_THROW(motifs.CreerArticle(m), EExceptionCreationImpossible);

  // the kept numbers follow the table's state: emptied, then found again by the next pass
  motifs.Vider();
  EXPECT_EQ(motifs.NumeroMotifPredefini(OCMAR_Pre_Maladie), 0u);
  Base->GererArticlesInitiaux(TXiMotifAbsenceRessource::Classe(), true);
  EXPECT_EQ(motifs.NombreArticles(), 0u);
  Base->GererArticlesInitiaux(TXiMotifAbsenceRessource::Classe(), false);
  EXPECT_EQ(motifs.NombreArticles(), 15u);
  EXPECT_NE(motifs.NumeroMotifPredefini(OCMAR_Pre_Autres), 0u);
}

TEST_F(AbsencesRessources, AbsencesParRessourceEtPlace)
{
  const uint32_t a = Absence(Professeur, dupont, maladie, 10, 14);
  const uint32_t b = Absence(Professeur, dupont, sortie, 2, 20);
  // the same teacher, motive and first place: refused; another motive: accepted
  EXPECT_THROW(Absence(Professeur, dupont, maladie, 10, 11), EExceptionCreationImpossible);
  const uint32_t c = Absence(Professeur, dupont, sortie, 10, 11);
  EXPECT_EQ(absences.NumeroAbsenceRessource(Professeur, dupont, sortie, 10), c);
  EXPECT_EQ(absences.NumeroAbsenceRessource(Professeur, martin, sortie, 10), 0u);

  // each row: a creation refused by the references
  const std::string refus = "EExceptionReferencementInvalide|Erreur de référencement : TXiAbsenceRessource : ";
  const struct {
    const char* Nom;
    TypeGenreRessource Genre;
    uint32_t Ressource, Motif;
    std::string Attendu;
  } refusees[] = {
      {"sans motif", Professeur, martin, 0, refus + "NumeroMotif -> TXiMotifAbsenceRessource"},
      {"sans ressource", Classe, 0, maladie, refus + "NumeroRessource -> Table du genre GenreRessource"},
      {"ressource d'un autre genre", Classe, 99, maladie, refus + "NumeroRessource -> Table du genre GenreRessource"},
      {"classe reservee", Classe, Base->XiClasse->ClasseVide(), maladie,
       refus + "NumeroRessource -> Table du genre GenreRessource"},
      {"professeur reserve", Professeur, Base->XiProfesseur->ProfesseurVide(), maladie,
       refus + "NumeroRessource -> Table du genre GenreRessource"},
  };
  for (const auto& k : refusees) {
    SCOPED_TRACE(k.Nom);
    EXPECT_EQ(essai::ClasseEtMessage([&] { Absence(k.Genre, k.Ressource, k.Motif, 1, 2); }), k.Attendu);
  }

  EXPECT_EQ(absences.NumerosAbsencesDeLaRessource(dupont, Professeur), (NumerosAbsences{c, a, b}));
  EXPECT_EQ(absences.NumerosAbsencesDeLaRessourceParDebut(dupont, Professeur), (NumerosAbsences{b, a, c}));
  const uint32_t d = Absence(Classe, classe, sortie, 5, 6);
  EXPECT_EQ(absences.NumerosAbsencesDuGenre(Professeur), (NumerosAbsences{b, a, c}));
  EXPECT_EQ(absences.NumerosAbsencesDuGenre(Classe), NumerosAbsences{d});
  EXPECT_EQ(absences.NumerosAbsencesParMotif(sortie), (NumerosAbsences{b, c, d}));

  // a place inside a span, at its last place, after it
  uint32_t trouvee = 9;
  EXPECT_TRUE(absences.AbsenceDeLaRessourceALaPlace(Professeur, dupont, trouvee, 11));
  EXPECT_EQ(trouvee, c);
  EXPECT_TRUE(absences.AbsenceDeLaRessourceALaPlaceAvecMotif(Professeur, dupont, trouvee, 11, maladie));
  EXPECT_EQ(trouvee, a);
  EXPECT_TRUE(absences.AbsenceDeLaRessourceALaPlace(Classe, classe, trouvee, 6));
  EXPECT_EQ(trouvee, d);
  EXPECT_FALSE(absences.AbsenceDeLaRessourceALaPlace(Classe, classe, trouvee, 7));
  EXPECT_EQ(trouvee, 0u);
  EXPECT_FALSE(absences.AbsenceDeLaRessourceALaPlaceAvecMotif(Professeur, dupont, trouvee, 16, maladie));

  EXPECT_TRUE(absences.CouvrePlage(b, 2, 20));
  EXPECT_FALSE(absences.CouvrePlage(a, 9, 12));
  EXPECT_TRUE(absences.ChevauchePlage(a, 14, 30));
  EXPECT_FALSE(absences.ChevauchePlage(a, 15, 30));
  EXPECT_THROW(absences.CouvrePlage(99, 1, 2), EExceptionArticleInexistant);

  EXPECT_TRUE(absences.MemeMotif({a}, 0));
  EXPECT_TRUE(absences.MemeMotif({b, c, d}, 2));
  EXPECT_FALSE(absences.MemeMotif({b, a, c}, 2));
  EXPECT_TRUE(absences.MemeMotif({b, c, a}, 1));
  EXPECT_FALSE(absences.MemeMotif({}, -1));

  // with accompanying teachers: a class away for a motive whose teachers' status is to accompany it
  EXPECT_TRUE(absences.EstAbsenceAvecAccompagnateurs(d));
  EXPECT_FALSE(absences.EstAbsenceAvecAccompagnateurs(b));
  EXPECT_FALSE(absences.EstAbsenceAvecAccompagnateurs(Absence(Classe, autreClasse, maladie, 1, 2)));
  EXPECT_THROW(motifs.SupprimerArticle(maladie), EExceptionReferencementArticleSurSuppression);
}

TEST_F(AbsencesRessources, ProfesseursDeLAbsence)
{
  TXiRelationAbsenceRessourceProf& relations = *Base->XiRelationAbsenceRessourceProf;
  const uint32_t deLaClasse = Absence(Classe, classe, sortie, 1, 8);
  const uint32_t duProfesseur = Absence(Professeur, martin, maladie, 1, 8);
  for (const uint32_t absence : {deLaClasse, duProfesseur})
    for (const uint32_t prof : {martin, dupont})
      relations.CreerArticle(TypeRelationAbsenceRessourceProf{0, absence, prof});
  EXPECT_THROW(relations.CreerArticle(TypeRelationAbsenceRessourceProf{0, deLaClasse, dupont}),
               EExceptionCreationImpossible);
  EXPECT_THROW(relations.CreerArticle(TypeRelationAbsenceRessourceProf{0, deLaClasse, 0}),
               EExceptionReferencementInvalide);

  std::vector<uint32_t> profs{42};
  relations.ProfesseursDeLAbsence(deLaClasse, profs);
  ASSERT_LT(dupont, martin);
  EXPECT_EQ(profs, (NumerosAbsences{dupont, martin}));
  relations.ProfesseursDeLAbsence(duProfesseur, profs);
  EXPECT_EQ(profs, NumerosAbsences{});
  EXPECT_THROW(relations.ProfesseursDeLAbsence(99, profs), EExceptionArticleInexistant);
  EXPECT_EQ(relations.RelationsDuProfesseur(dupont).size(), 2u);
  EXPECT_NE(relations.NumeroRelation(deLaClasse, martin), 0u);
  // an absence that still has teachers stays
  EXPECT_THROW(absences.SupprimerArticle(deLaClasse), EExceptionReferencementArticleSurSuppression);
}

TEST_F(AbsencesRessources, AnnulationsParCauseEtSemaines)
{
  const uint32_t cours = Cours();
  const uint32_t autreCours = Cours();
  const uint32_t duProf = Absence(Professeur, dupont, maladie, 1, 50);
  const uint32_t deLaClasse = Absence(Classe, classe, sortie, 1, 50);
  const uint32_t parProf = Annulation(cours, cacAbsence, duProf, {3, 4});
  const uint32_t manuelle = Annulation(cours, cacManuelle, 0, {5});
  const uint32_t parClasse = Annulation(cours, cacAbsence, deLaClasse, {4, 6});
  const uint32_t ferie = Annulation(cours, cacJourFerie, 0, {10});
  const uint32_t ailleurs = Annulation(autreCours, cacAbsence, duProf, {3});
  // one cancellation per course and cause; the cause must be there when its kind has a table
  EXPECT_THROW(Annulation(cours, cacAbsence, duProf, {7}), EExceptionCreationImpossible);
  EXPECT_THROW(Annulation(cours, cacAbsence, 0, {7}), EExceptionReferencementInvalide);
  EXPECT_THROW(Annulation(0, cacManuelle, 0, {7}), EExceptionReferencementInvalide);

  EXPECT_EQ(annulations.NumeroAnnulation(cours, cacManuelle, 0), manuelle);
  EXPECT_EQ(annulations.NumerosAnnulationsDuCours(cours), (NumerosAbsences{parProf, parClasse, manuelle, ferie}));
  EXPECT_EQ(annulations.NumerosAnnulationsDeLAbsence(duProf), (NumerosAbsences{parProf, ailleurs}));
  EXPECT_EQ(annulations.NumerosAnnulationsDeLAbsenceParParcours(duProf), (NumerosAbsences{parProf, ailleurs}));
  EXPECT_TRUE(annulations.EstAnnulationPourAbsence(parClasse));
  EXPECT_FALSE(annulations.EstAnnulationPourAbsence(manuelle));
  EXPECT_EQ(annulations.DomaineDeLAnnulation(99), TypeDomaine{});

  EXPECT_EQ(annulations.AnnulationsDuCoursDansDomaine(cours, SemainesAbsence({4})),
            (NumerosAbsences{parProf, parClasse}));
  EXPECT_EQ(annulations.AnnulationsDansDomaine(SemainesAbsence({3, 10})), (NumerosAbsences{parProf, ferie, ailleurs}));
  EXPECT_TRUE(annulations.CoursAnnuleParAbsence(cours, SemainesAbsence({6}), deLaClasse));
  EXPECT_FALSE(annulations.CoursAnnuleParAbsence(cours, SemainesAbsence({3}), deLaClasse));

  // each row: a mask of kinds of cause, and the weeks they cancel
  const struct {
    uint8_t Genres;
    TypeDomaine Semaines;
  } masques[] = {{0, {}},
                 {1, SemainesAbsence({3, 4, 6})},
                 {2, SemainesAbsence({5})},
                 {3, SemainesAbsence({3, 4, 5, 6})},
                 {0xFF, SemainesAbsence({3, 4, 5, 6})}};
  for (const auto& k : masques) {
    SCOPED_TRACE(int(k.Genres));
    EXPECT_EQ(annulations.DomaineAnnuleDuCours(cours, k.Genres), k.Semaines);
  }

  NumerosAbsences parAbsences{99};
  TypeDomaine semaines = SemainesAbsence({1});
  annulations.AbsencesAnnulantLeCours(cours, SemainesAbsence({4, 5, 6}), {Professeur, Classe}, parAbsences, semaines);
  EXPECT_EQ(parAbsences, (NumerosAbsences{duProf, deLaClasse}));
  EXPECT_EQ(semaines, SemainesAbsence({4, 6}));
  annulations.AbsencesAnnulantLeCours(cours, SemainesAbsence({20}), {Professeur, Classe}, parAbsences, semaines);
  EXPECT_EQ(parAbsences, NumerosAbsences{});
  EXPECT_TRUE(semaines.EstVide());
  EXPECT_EQ(annulations.AbsencesAnnulantLeCoursPourRessource(cours, SemainesAbsence({3, 6}), 0, Classe),
            NumerosAbsences{deLaClasse});
  EXPECT_EQ(annulations.AbsencesAnnulantLeCoursPourRessource(cours, SemainesAbsence({3, 6}), autreClasse, Classe),
            NumerosAbsences{});
  EXPECT_EQ(annulations.AnnulationsParAbsencesDeRessources(SemainesAbsence({3}), Professeur, 0, dupont),
            (NumerosAbsences{parProf, ailleurs}));
  EXPECT_EQ(annulations.AnnulationsParAbsencesDeRessources(SemainesAbsence({3}), Professeur, autreCours, 0),
            NumerosAbsences{ailleurs});
  EXPECT_EQ(annulations.AnnulationsParAbsencesDeRessources(SemainesAbsence({3}), Professeur, 0, martin),
            NumerosAbsences{});
  EXPECT_THROW(absences.SupprimerArticle(duProf), EExceptionReferencementArticleSurSuppression);
}

TEST_F(AbsencesRessources, CoursSubstitues)
{
  TXiRelationCoursSubstitut& substituts = *Base->XiRelationCoursSubstitut;
  const uint32_t normal = Cours();
  const uint32_t neuf = Cours(TypeStatutCours::EnseignementRemplacement);
  const uint32_t onze = Cours(TypeStatutCours::EnseignementRemplacement);
  EXPECT_TRUE(substituts.EstRemplacementSansRelation(neuf));
  EXPECT_FALSE(substituts.EstRemplacementSansRelation(normal));
  EXPECT_EQ(substituts.DomaineSubstitue(normal), TypeDomaine{});

  const uint32_t r9 = substituts.CreerArticle(TypeRelationCoursSubstitut{0, normal, neuf, SemainesAbsence({3})});
  substituts.CreerArticle(TypeRelationCoursSubstitut{0, normal, onze, SemainesAbsence({5})});
  EXPECT_THROW(substituts.CreerArticle(TypeRelationCoursSubstitut{0, normal, neuf, SemainesAbsence({8})}),
               EExceptionCreationImpossible);
  EXPECT_THROW(substituts.CreerArticle(TypeRelationCoursSubstitut{0, normal, 0, SemainesAbsence({8})}),
               EExceptionReferencementInvalide);

  EXPECT_EQ(substituts.DomaineSubstitue(normal), SemainesAbsence({3, 5}));
  EXPECT_EQ(substituts.SubstitutsDuCoursDansDomaine(normal, SemainesAbsence({5})), NumerosAbsences{onze});
  EXPECT_EQ(substituts.SubstitutsDuCoursDansDomaine(normal, SemainesAbsence({3, 5})), (NumerosAbsences{neuf, onze}));
  EXPECT_EQ(substituts.NumeroSubstitution(normal, neuf), r9);
  EXPECT_EQ(substituts.RelationDuSubstitut(neuf), r9);
  EXPECT_EQ(substituts.CoursNormauxDuSubstitut(onze), NumerosAbsences{normal});
  EXPECT_EQ(substituts.DomaineDuSubstitut(onze), SemainesAbsence({5}));
  EXPECT_EQ(substituts.DomaineDuSubstitut(normal), TypeDomaine{});
  EXPECT_FALSE(substituts.EstRemplacementSansRelation(neuf));
}

TEST_F(AbsencesRessources, DemandesDeRemplacement)
{
  TXiInfosDemandeRemplacement& demandes = *Base->XiInfosDemandeRemplacement;
  const uint32_t cours = Cours();
  const uint32_t annulation = Annulation(cours, cacAbsence, Absence(Professeur, dupont, maladie, 1, 9), {3, 4});
  const auto demander = [&](uint32_t ASemaine, uint32_t AProfesseur) {
    return demandes.CreerArticle(TypeInfosDemandeRemplacement{0, annulation, ASemaine, AProfesseur, false, 0});
  };
  const uint32_t s4 = demander(4, martin);
  const uint32_t s3 = demander(3, martin);
  EXPECT_THROW(demander(4, martin), EExceptionCreationImpossible);
  EXPECT_THROW(demander(4, 0), EExceptionReferencementInvalide);
  const uint32_t hors = demander(60, martin);

  EXPECT_EQ(demandes.NumerosDemandesDeLAnnulation(annulation), (NumerosAbsences{s3, s4, hors}));
  EXPECT_EQ(demandes.NumerosDemandesDuProfesseur(martin), (NumerosAbsences{s4, s3, hors}));
  EXPECT_EQ(demandes.NumerosDemandesParLettreEnvoyee(0), (NumerosAbsences{s4, s3, hors}));
  EXPECT_EQ(demandes.DemandesDeLAnnulationDansDomaine(annulation, SemainesAbsence({4, 7})), NumerosAbsences{s4});
  EXPECT_EQ(demandes.DemandesDeLAnnulationDansDomaine(annulation, TypeDomaine{}), NumerosAbsences{});
  EXPECT_THROW(annulations.SupprimerArticle(annulation), EExceptionReferencementArticleSurSuppression);
}

TEST(Dispenses, ParEleveEtParMatiere)
{
  TElevesEssai essai;
  TXiDispense& dispenses = *essai.Base->XiDispense;
  const uint32_t eleve = essai.Creer("DURAND", "Paul");
  TypeMatiere m;
  essai.Base->XiMatiere->InitialiserEnregistrementType(m);
  m.Code = m.Libelle = "EPS";
  const uint32_t eps = essai.Base->XiMatiere->CreerArticle(m);
  m.Code = m.Libelle = "ARTS";
  const uint32_t arts = essai.Base->XiMatiere->CreerArticle(m);
  const auto dispenser = [&](uint32_t AEleve, uint32_t AMatiere, int AMoisDebut, int AMoisFin) {
    return dispenses.CreerArticle(TypeDispense{0, AEleve, AMatiere, TElevesEssai::Date(2026, AMoisDebut, 1),
                                               TElevesEssai::Date(2026, AMoisFin, 28), "certificat"});
  };
  EXPECT_EQ(dispenses.DispensesDeLEleve(eleve), NumerosAbsences{});
  const uint32_t tard = dispenser(eleve, eps, 10, 11);
  const uint32_t tot = dispenser(eleve, eps, 9, 12);
  const uint32_t dessin = dispenser(eleve, arts, 9, 9);
  EXPECT_THROW(dispenser(eleve, eps, 9, 12), EExceptionCreationImpossible);
  EXPECT_THROW(dispenser(0, eps, 1, 2), EExceptionReferencementInvalide);
  EXPECT_THROW(dispenser(eleve, 0, 1, 2), EExceptionReferencementInvalide);
  ASSERT_LT(eps, arts);
  EXPECT_EQ(dispenses.DispensesDeLEleve(eleve), (NumerosAbsences{tot, tard, dessin}));
  EXPECT_EQ(dispenses.DispensesDeLaMatiere(eps), (NumerosAbsences{tard, tot}));

  // only the comment changes: the key stays
  TypeDispense d;
  dispenses.LireArticle(tot, d);
  d.Commentaire = "prolongée";
  dispenses.ModifierArticle(tot, d);
  QString commentaire;
  dispenses.LireCommentaire(tot, commentaire);
  EXPECT_EQ(commentaire, "prolongée");
  dispenses.LireCommentaire(0, commentaire);
  EXPECT_EQ(commentaire, "");
}

} // namespace kol::data_test
