#include "data/tables/TableBri_DocumentJoint.h"
#include "data/tables/TableBri_Professeur.h"
#include "data/tables/TableCP_FichierExterne.h"
#include <gtest/gtest.h>

namespace kol::data_test {

namespace {

class DocumentsJoints : public ::testing::Test {
protected:
  uint32_t Professeur(uint32_t AIdent, const QString& ANom)
  {
    TypeProfesseur p;
    profs.FixerCompteurIdent(AIdent - 1);
    p.Nom = ANom;
    return profs.CreerArticle(p);
  }
  uint32_t Document(uint32_t AProfesseur, const QString& ALibelle, uint32_t AFichier)
  {
    TypeDocumentJoint d;
    if (AFichier) {
      InitialiserLienExterne(d.LienExterne);
      d.LienExterne.NumeroFichierExterne = AFichier;
    } else
      d.LienExterne.AdressePhysique = "https://exemple.fr/" + ALibelle;
    d.LienExterne.LibellePublie = ALibelle;
    d.NumeroProfesseur = AProfesseur;
    return documents.CreerArticle(d);
  }
  TXiProfesseur profs{nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                      nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr};
  TXiFichierExterne fichiers;
  TXiDocumentJoint documents{&fichiers, &profs};
};

} // namespace

TEST(LienExterne, Nature)
{
  TypeLienExterne lien;
  lien.LibellePublie = "x";
  InitialiserLienExterne(lien);
  EXPECT_TRUE(EstLienFichier(lien));
  EXPECT_FALSE(EstLienURL(lien));
  EXPECT_EQ(lien.LibellePublie, "");
  EXPECT_EQ(lien.NumeroFichierExterne, 0u);
}

TEST_F(DocumentsJoints, ParProfesseurEtParNom)
{
  const uint32_t dupont = Professeur(42, "Dupont"), durand = Professeur(43, "Durand");
  TypeFichierExterne f;
  f.Genre = 8;
  f.CheminRelatif = "42\\cours.pdf";
  const uint32_t fichier = fichiers.CreerArticle(f);

  const uint32_t cours = Document(dupont, "Cours", fichier);
  const uint32_t annexe = Document(dupont, "Annexe", 0);
  EXPECT_NE(Document(durand, "Cours", 0), 0u);
  EXPECT_THROW(Document(dupont, "Cours", 0), EExceptionCreationImpossible);

  std::vector<uint32_t> liste;
  documents.DocumentsDuProfesseur(dupont, liste);
  EXPECT_EQ(liste, (std::vector<uint32_t>{annexe, cours}));
  EXPECT_TRUE(documents.DocumentEstFichier(cours));
  EXPECT_FALSE(documents.DocumentEstURL(cours));
  EXPECT_TRUE(documents.DocumentEstURL(annexe));
  EXPECT_EQ(documents.TriFichierExterne->ListeNumerosCle(documents.EnregistrementType(cours), 1),
            (std::vector<uint32_t>{cours}));

  QString dossier;
  documents.DossierDuProfesseur(dupont, dossier);
  EXPECT_EQ(dossier, "42\\");
  EXPECT_THROW(documents.DossierDuProfesseur(999, dossier), EExceptionArticleInexistant);
}

TEST_F(DocumentsJoints, DocumentSupprime)
{
  const uint32_t n = Document(Professeur(7, "Martin"), "Fiche", 0);
  TypeLienExterne lien;
  documents.LienDuDocument(n, lien);
  EXPECT_EQ(lien.AdressePhysique, "https://exemple.fr/Fiche");
  documents.SupprimerArticle(n);
  documents.LienDuDocument(n, lien);
  EXPECT_TRUE(EstLienURL(lien));
  EXPECT_EQ(lien.LibellePublie, "");
  EXPECT_EQ(lien.AdressePhysique, "");
  EXPECT_EQ(lien.NumeroFichierExterne, 0u);
  EXPECT_FALSE(documents.DocumentEstFichier(n));
  EXPECT_FALSE(documents.DocumentEstURL(n));
}

} // namespace kol::data_test
