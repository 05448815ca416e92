// Documents attached to workbook elements, the tree of progression folders and progressions shared with teachers,
// in a new school's base.
#include "core/testing/Essais.h"
#include "data/tables/TableBri_ContenuDeCours.h"
#include "data/tables/TableBri_DocumentJoint.h"
#include "data/tables/TableBri_DossierProgression.h"
#include "data/tables/TableBri_Niveau.h"
#include "data/tables/TableBri_Professeur.h"
#include "data/tables/TableBri_Progression.h"
#include "data/tables/TableBri_TravailAFaire.h"
#include "data/tables/assessment/TableBri_RelationDocumentJointTAF.h"
#include "data/tables/assessment/TableBri_RelationDossierProgression.h"
#include "data/tables/assessment/TableBri_RelationProgressionProfesseur.h"
#include "data/testing/EvaluationEssai.h"
#include <gtest/gtest.h>

namespace kol::data_test {

namespace {

using enum TypeGenreElementCDT;
using NumerosTAF = std::vector<uint32_t>;

class TDossiersTAFEssai : public TEvaluationEssai, public ::testing::Test {
public:
  uint32_t Document(TypeNatureLienExterne ANature, const QString& ALibelle)
  {
    TypeDocumentJoint d;
    Base->XiDocumentJoint->InitialiserEnregistrementType(d);
    d.LienExterne.NatureDocument = ANature;
    d.LienExterne.LibellePublie = ALibelle;
    d.NumeroProfesseur = Prof;
    return Base->XiDocumentJoint->CreerArticle(d);
  }
  uint32_t Joindre(uint32_t ADocument, TypeGenreElementCDT AGenre, uint32_t AElement)
  {
    return Base->XiRelationDocumentJointTAF->CreerArticle(TypeRelationDocumentJointTAF{0, ADocument, AGenre, AElement});
  }
  uint32_t Travail(const QString& ATitre)
  {
    TypeTravailAFaire t;
    t.Titre = ATitre;
    return Base->XiTravailAFaire->CreerArticle(t);
  }
  uint32_t Contenu(const QString& ATitre)
  {
    TypeContenuDeCours c;
    c.Titre = ATitre;
    return Base->XiContenuDeCours->CreerArticle(c);
  }
  uint32_t Progression(const QString& ATitre, uint32_t AMatiere)
  {
    TypeProgression p;
    Base->XiProgression->InitialiserEnregistrementType(p);
    p.Titre = ATitre;
    p.NumeroNiveau = Niveau;
    p.NumeroMatiere = AMatiere;
    return Base->XiProgression->CreerArticle(p);
  }
  uint32_t Dossier(const QString& ATitre)
  {
    return Base->XiDossierProgression->CreerArticle(TypeDossierProgression{0, ProgressionHist, ATitre, 0});
  }
  uint32_t Ranger(uint32_t APere, uint32_t AFils, int32_t AOrdre)
  {
    return Arbre().CreerArticle(TypeRelationDossierProgression{0, APere, AFils, AOrdre});
  }
  uint32_t Partager(uint32_t AProgression, uint32_t AProfesseur)
  {
    return Partages().CreerArticle(TypeRelationProgressionProfesseur{0, AProgression, AProfesseur});
  }
  TXiRelationDossierProgression& Arbre() { return *Base->XiRelationDossierProgression; }
  TXiRelationProgressionProfesseur& Partages() { return *Base->XiRelationProgressionProfesseur; }

  const uint32_t Prof = Professeur("Durand");
  const uint32_t Hist = Matiere("HIST");
  const uint32_t Geo = Matiere("GEO");
  const uint32_t Niveau = [this] {
    TypeNiveau n;
    Base->XiNiveau->InitialiserEnregistrementType(n);
    n.Libelle = QStringLiteral("Seconde");
    return Base->XiNiveau->CreerArticle(n);
  }();
  const uint32_t ProgressionHist = Progression("Révolution", Hist);
};

TEST_F(TDossiersTAFEssai, DocumentsJoints)
{
  using enum TypeNatureLienExterne;
  const uint32_t fichier = Document(DJ_Fichier, "Carte");
  const uint32_t lien = Document(DJ_URL, "Site");
  const uint32_t perdu = Document(DJ_Fichier, "Perdu");
  const uint32_t taf = Travail("Exercices"), autre = Travail("Lecture");
  const uint32_t contenu = Contenu("Cours");

  Joindre(lien, tGECDT_TravailAFaire, taf);
  const uint32_t r = Joindre(fichier, tGECDT_TravailAFaire, taf);
  Joindre(perdu, tGECDT_TravailAFaire, taf);
  // the same document once per element, but on a homework and a course content of the same number
  EXPECT_THROW(Joindre(fichier, tGECDT_TravailAFaire, taf), EExceptionCreationImpossible);
  Joindre(fichier, tGECDT_ContenuDeCours, contenu);
  Joindre(fichier, tGECDT_TravailAFaire, autre);
  // the element must exist in the table of its kind
  EXPECT_THROW(Joindre(fichier, tGECDT_ContenuDeCours, 99), EExceptionReferencementInvalide);

  auto& relations = *Base->XiRelationDocumentJointTAF;
  EXPECT_EQ(relations.ChercherRelation(fichier, tGECDT_TravailAFaire, taf), r);
  EXPECT_EQ(relations.ChercherRelation(lien, tGECDT_ContenuDeCours, contenu), 0u);
  EXPECT_EQ(relations.NombreRelationsDuTravailAFaire(taf), 3);
  EXPECT_EQ(relations.NombreRelationsDuContenuDeCours(contenu), 1);
  EXPECT_EQ(relations.NombreRelationsDuDocument(fichier), 3);
  EXPECT_EQ(relations.DocumentDeLaRelation(r), fichier);
  EXPECT_EQ(relations.DocumentDeLaRelation(99), 0u);
  EXPECT_EQ(relations.DocumentsDuTravailAFaire(taf), (NumerosTAF{lien, fichier, perdu}));

  // a document that no longer exists is left out, as is a link among files
  relations.SupprimerArticle(relations.ChercherRelation(perdu, tGECDT_TravailAFaire, taf));
  Base->XiDocumentJoint->SupprimerArticle(perdu);
  EXPECT_EQ(relations.FichiersDuTravailAFaire(taf), NumerosTAF{fichier});
  EXPECT_EQ(relations.LiensDuTravailAFaire(taf), NumerosTAF{lien});
  EXPECT_EQ(relations.FichiersDeLElement(contenu, tGECDT_ContenuDeCours), NumerosTAF{fichier});
  EXPECT_EQ(relations.LiensDeLElement(contenu, tGECDT_ContenuDeCours), NumerosTAF{});
}

TEST_F(TDossiersTAFEssai, ArbreDesDossiers)
{
  const uint32_t racine = Dossier("Racine"), a = Dossier("A"), b = Dossier("B"), c = Dossier("C");
  const uint32_t b1 = Dossier("B1");
  const uint32_t lienB = Ranger(racine, b, 1);
  const uint32_t lienA = Ranger(racine, a, 2);
  Ranger(racine, c, 2);
  Ranger(b, b1, 1);
  // one parent per folder
  EXPECT_THROW(Ranger(a, b1, 1), EExceptionCreationImpossible);

  EXPECT_EQ(Arbre().ChercherRelation(racine, a), lienA);
  EXPECT_EQ(Arbre().RelationDuFils(b), lienB);
  EXPECT_EQ(Arbre().FilsDuPere(racine), (NumerosTAF{a, b, c}));
  EXPECT_EQ(Arbre().FilsDuPereParOrdre(racine), (NumerosTAF{b, a, c}));
  EXPECT_EQ(Arbre().RelationsDuPereAPartirDe(racine, 2).size(), 2u);
  EXPECT_EQ(Arbre().OrdreMaxDesFils(racine), 2);
  EXPECT_EQ(Arbre().OrdreMaxDesFils(c), 0);
  EXPECT_TRUE(Arbre().EstRacine(racine));
  EXPECT_FALSE(Arbre().EstRacine(b1));
  EXPECT_EQ(Arbre().PereDuDossier(b1), b);
  EXPECT_EQ(Arbre().PereDuDossier(racine), 0u);

  struct Cas {
    const char* nom;
    uint32_t dossier, ancetre;
    bool attendu;
  };
  for (const Cas& k : {Cas{"parent", b1, b, true}, Cas{"grand-parent", b1, racine, true}, Cas{"lui-meme", b, b, false},
                       Cas{"frere", a, b, false}, Cas{"descendant", racine, b1, false}, Cas{"zero", 0, racine, false},
                       Cas{"vers zero", b1, 0, false}}) {
    SCOPED_TRACE(k.nom);
    EXPECT_EQ(Arbre().EstDansLeDossier(k.dossier, k.ancetre), k.attendu);
  }
}

// A base received from outside may hold a cycle of folders: the walks up the tree end on it.
TEST_F(TDossiersTAFEssai, CycleDeDossiersDansUneBaseRecue)
{
  const uint32_t x = Dossier("X"), y = Dossier("Y"), z = Dossier("Z"), ailleurs = Dossier("Ailleurs");
  Ranger(x, y, 1);
  Ranger(y, z, 1);
  Ranger(z, x, 1);
  EXPECT_FALSE(Arbre().EstDansLeDossier(x, ailleurs));
  EXPECT_TRUE(Arbre().EstDansLeDossier(x, y));
  // a link that makes a folder its own parent
  const uint32_t seul = Dossier("Seul");
  Ranger(seul, seul, 1);
  EXPECT_TRUE(Arbre().EstDansLeDossier(seul, seul));
  EXPECT_FALSE(Arbre().EstDansLeDossier(seul, ailleurs));
}

TEST_F(TDossiersTAFEssai, ProgressionsPartagees)
{
  const uint32_t autreProf = Professeur("Leroy");
  const uint32_t geo = Progression("Atlas", Geo);
  const uint32_t hist2 = Progression("Empire", Hist);
  Partager(hist2, Prof);
  Partager(ProgressionHist, Prof);
  Partager(geo, Prof);
  EXPECT_THROW(Partager(geo, Prof), EExceptionCreationImpossible);
  EXPECT_FALSE(Partages().EstProgressionPartagee(ProgressionHist));
  EXPECT_FALSE(Partages().ProfesseurAProgressionPartagee(Prof));
  Partager(ProgressionHist, autreProf);
  EXPECT_TRUE(Partages().EstProgressionPartagee(ProgressionHist));
  EXPECT_TRUE(Partages().ProfesseurAProgressionPartagee(autreProf));
  EXPECT_FALSE(Partages().ProfesseurAProgressionPartagee(0));

  EXPECT_EQ(Partages().ProgressionsDuProfesseurParTitre(Prof), (NumerosTAF{geo, hist2, ProgressionHist}));
  EXPECT_EQ(Partages().ProgressionsDuProfesseurPourNiveauEtMatiere(Prof, Niveau, Hist).size(), 2u);
  EXPECT_EQ(Partages().ProfesseursDeLaProgression(ProgressionHist), (NumerosTAF{Prof, autreProf}));
  EXPECT_TRUE(Partages().EstProgressionDuProfesseur(geo, Prof));
  EXPECT_FALSE(Partages().EstProgressionDuProfesseur(geo, 0));
  // the empty teacher shares nothing
  EXPECT_THROW(Partager(geo, Base->XiProfesseur->ProfesseurVide()), EExceptionReferencementInvalide);
}

} // namespace

} // namespace kol::data_test
