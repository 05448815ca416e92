#include "data/tables/TableBri_Professeur.h"
#include "data/tables/publishing/TableBri_AppreciationGenerique.h"
#include "data/tables/publishing/TableBri_FamilleGenerique.h"
#include "data/testing/NouvelleBaseEssai.h"
#include <gtest/gtest.h>

namespace kol::data_test {
namespace {

using enum TypeGenreFamilleGenerique;

// Families and texts of two teachers of a new base (its two built-in teachers) and common ones.
class AppreciationsGeneriques : public ::testing::Test {
protected:
  uint32_t Famille(TypeGenreFamilleGenerique AGenre, const QString& ALibelle, uint32_t AProfesseur = 0)
  {
    TypeFamilleGenerique f;
    f.Genre = AGenre;
    f.Libelle = ALibelle;
    f.NumeroProfesseur = AProfesseur;
    return familles.CreerArticle(f);
  }
  uint32_t Texte(uint32_t AFamille, const QString& ALibelle, uint32_t AProfesseur = 0)
  {
    TypeAppreciationGenerique a;
    a.NumeroFamilleGenerique = AFamille;
    a.Libelle = ALibelle;
    a.NumeroProfesseur = AProfesseur;
    return textes.CreerArticle(a);
  }
  // A second teacher, without the logins and constraints these tests do not need.
  static uint32_t AutreProfesseur(TXiProfesseur& AProfesseurs)
  {
    AProfesseurs.AutoriserReferencesNulles(true);
    TypeProfesseur p;
    AProfesseurs.InitialiserEnregistrementType(p);
    p.Nom = QStringLiteral("Martin");
    return AProfesseurs.CreerArticle(p);
  }
  std::unique_ptr<TBaseXiKol> base = NouvelleBaseEcole();
  TXiFamilleGenerique& familles = *base->XiFamilleGenerique;
  TXiAppreciationGenerique& textes = *base->XiAppreciationGenerique;
  const uint32_t prof = base->XiProfesseur->ProfesseurVide();
  const uint32_t autre = AutreProfesseur(*base->XiProfesseur);
};

TEST_F(AppreciationsGeneriques, FamillesEtReferences)
{
  ASSERT_NE(prof, 0u);
  ASSERT_NE(autre, 0u);
  const uint32_t f = Famille(Comportement, "Attitude", prof);
  EXPECT_THROW(Famille(Comportement, "ATTITUDE", prof), EExceptionCreationImpossible);
  const uint32_t g = Famille(Globale, "Attitude", prof);
  const uint32_t commune = Famille(Comportement, "Attitude");
  EXPECT_EQ(familles.FamillesDuProfesseur(prof), (std::vector<uint32_t>{f, g}));
  EXPECT_EQ(familles.FamillesDuProfesseur(0), std::vector<uint32_t>{commune});

  EXPECT_THROW(Texte(0, "Sans famille"), EExceptionReferencementInvalide);
  EXPECT_THROW(Texte(99, "Famille absente"), EExceptionReferencementInvalide);
  const uint32_t t = Texte(f, "Bon élève");
  EXPECT_THROW(Texte(f, "BON ÉLÈVE"), EExceptionCreationImpossible);
  EXPECT_THROW(familles.SupprimerArticle(f), EExceptionReferencementArticleSurSuppression);
  textes.SupprimerArticle(t);
  familles.SupprimerArticle(f);
}

TEST_F(AppreciationsGeneriques, TextesDUneFamille)
{
  const uint32_t f = Famille(Progression, "Progrès");
  const uint32_t b = Texte(f, "Bons progrès", prof);
  const uint32_t a = Texte(f, "Assez bien", prof);
  const uint32_t c = Texte(f, "Courage");
  const uint32_t d = Texte(f, "Des efforts", autre);
  EXPECT_EQ(textes.AppreciationsDeLaFamilleEtDuProfesseur(f, prof, false), (std::vector<uint32_t>{a, b}));
  EXPECT_EQ(textes.AppreciationsDeLaFamilleEtDuProfesseur(f, prof, true), (std::vector<uint32_t>{a, b, c}));
  EXPECT_EQ(textes.AppreciationsDeLaFamille(f).size(), 4u);
  EXPECT_EQ(textes.AppreciationsDeLaFamille(f).front(), c);
  EXPECT_EQ(textes.AppreciationsDuProfesseur(prof), (std::vector<uint32_t>{b, a}));
  EXPECT_EQ(textes.NumeroParFamilleProfesseurLibelle(f, autre, "des EFFORTS"), d);
  EXPECT_EQ(textes.NumeroParFamilleProfesseurLibelle(f, prof, "Des efforts"), 0u);
}

// Each row: a label looked up for a family and teacher, approximately or not, and the text found.
TEST_F(AppreciationsGeneriques, RechercheApprochee)
{
  const uint32_t f = Famille(Conseil, "Conseils");
  const uint32_t e = Texte(f, "Élève sérieux", prof);
  Texte(f, "Très bien", autre);
  struct Cas {
    const char* libelle;
    uint32_t professeur;
    bool approche;
    uint32_t attendu;
  };
  for (const Cas& k :
       {Cas{"ELEVE SERIEUX", prof, true, e}, Cas{"élève sérieux", prof, true, e}, Cas{"ELEVE SERIEUX", prof, false, 0},
        Cas{"Élève sérieux", prof, false, e}, Cas{"TRES BIEN", prof, true, 0}, Cas{"Élève sérieux ", prof, true, 0},
        Cas{"ELEVE SERIEUX", autre, true, 0}}) {
    SCOPED_TRACE(k.libelle);
    EXPECT_EQ(
        textes.NumeroParFamilleProfesseurLibelleApproche(f, k.professeur, QString::fromUtf8(k.libelle), k.approche),
        k.attendu);
  }
}

TEST_F(AppreciationsGeneriques, LongueursMaximales)
{
  auto longueurs = [&] {
    return std::vector<int32_t>{textes.LongueurMaxFamillesServices(), textes.LongueurMaxFamillesGenerales(),
                                textes.LongueurMaxFamillesCPE(), textes.LongueurMaxFamillesAnnuelles()};
  };
  EXPECT_EQ(longueurs(), (std::vector<int32_t>{0, 0, 0, 0}));
  Texte(Famille(Comportement, "Comportement"), "Calme");
  Texte(Famille(Conseil, "Conseil"), "Travailler davantage");
  Texte(Famille(Decision, "Décision"), "Passage");
  Texte(Famille(CPE, "Vie scolaire"), "Assidu");
  // counted in UTF-16 units: "é" is one
  Texte(Famille(FG_Annuelle, "Année"), "Année réussie");
  EXPECT_EQ(longueurs(), (std::vector<int32_t>{20, 7, 6, 13}));
}

} // namespace
} // namespace kol::data_test
