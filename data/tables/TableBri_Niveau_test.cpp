#include "data/tables/TableBri_Filiere.h"
#include "data/tables/TableBri_Niveau.h"
#include <gtest/gtest.h>

namespace kol::data_test {

using enum TypeOrigineCreationNiveau;

class Niveaux : public ::testing::Test {
protected:
  uint32_t Creer(const QString& ALibelle, TypeOrigineCreationNiveau AOrigine = OCN_Utilisateur)
  {
    TypeNiveau n;
    niveaux.InitialiserEnregistrementType(n);
    n.Libelle = ALibelle;
    n.OrigineCreation = AOrigine;
    return niveaux.CreerArticle(n);
  }
  // The seven built-in levels, made and remembered as the manager does on a new base.
  void CreerPredefinis() { TGestionnaireArticlesInitiauxNiveau(&niveaux).GererArticlesFixes(false); }
  TXiNiveau niveaux;
};

TEST_F(Niveaux, OrdreDesNiveaux)
{
  const uint32_t b = Creer("bts");
  const uint32_t a = Creer("Atelier");
  CreerPredefinis();
  const uint32_t c = Creer("CAP");
  std::vector<uint32_t> attendu;
  for (uint32_t rang = 1; rang <= 7; ++rang)
    attendu.push_back(niveaux.NumeroNiveauPredefini(TypeOrigineCreationNiveau(rang)));
  // user levels by name, whatever the case
  attendu.insert(attendu.end(), {a, b, c});
  EXPECT_EQ(niveaux.TriOrdreNiveau->ListeNumeros(), attendu);
  EXPECT_FALSE(niveaux.TriOrdreNiveau->EstIndexUnique());
}

TEST_F(Niveaux, NiveauDUnNomDeClasse)
{
  CreerPredefinis();
  struct Cas {
    const char* nom;
    uint32_t attendu;
  };
  const Cas cas[] = {
      {"3A", niveaux.Numero3eme()},
      {"TS1", niveaux.NumeroTerminale()},
      {"ts2", niveaux.NumeroTerminale()},
      {"Seconde B", niveaux.Numero2nde()},
      {"sec", niveaux.Numero2nde()},
      {"2nde C", niveaux.Numero2nde()},
      {"1S", niveaux.Numero1ere()},
      {"6B", niveaux.Numero6eme()},
      {"", 0},
      {"B2", 0},
      {"Se", 0},
  };
  for (const Cas& k : cas) {
    SCOPED_TRACE(k.nom);
    EXPECT_EQ(niveaux.NiveauDeNomDeClasse(k.nom), k.attendu);
  }
  // built-in levels whose numbers were not remembered give nothing
  TXiNiveau autre;
  TypeNiveau n;
  autre.InitialiserEnregistrementType(n);
  n.Libelle = "3EME";
  n.OrigineCreation = OCN_Pre_3EME;
  autre.CreerArticle(n);
  EXPECT_NE(autre.Numero3eme(), 0u);
  EXPECT_EQ(autre.NiveauDeNomDeClasse("3A"), 0u);
}

TEST_F(Niveaux, NiveauxRetenusEtLibelles)
{
  const uint32_t troisieme = Creer("3EME", OCN_Pre_3EME);
  const uint32_t cap = Creer("CAP");
  EXPECT_EQ(niveaux.RangPredefini(troisieme), 0u);
  niveaux.MemoriserNiveauPredefini(4, troisieme);
  niveaux.MemoriserNiveauPredefini(8, cap); // no such rank
  EXPECT_EQ(niveaux.RangPredefini(troisieme), 4u);
  EXPECT_EQ(niveaux.RangPredefini(cap), 0u);
  // 0 is no level, though the other ranks hold 0
  EXPECT_EQ(niveaux.RangPredefini(0), 0u);
  QString t = "reste";
  niveaux.LibelleNiveau(troisieme, true, t);
  EXPECT_EQ(t, "3EME (4)");
  niveaux.LibelleNiveau(troisieme, false, t);
  EXPECT_EQ(t, "3EME");
  niveaux.LibelleNiveau(cap, true, t);
  EXPECT_EQ(t, "CAP");
  niveaux.LibelleNiveau(99, true, t);
  EXPECT_EQ(t, "");

  // the remembered numbers follow the transactions, a copy of the state, and are forgotten when emptied
  niveaux.InitTransaction();
  niveaux.MemoriserNiveauPredefini(4, cap);
  EXPECT_EQ(niveaux.NiveauDeNomDeClasse("3B"), cap);
  niveaux.Rollback();
  EXPECT_EQ(niveaux.NiveauDeNomDeClasse("3B"), troisieme);
  TXiNiveau copie;
  copie.CopierEtat(*niveaux.CreerEtat());
  EXPECT_EQ(copie.NiveauDeNomDeClasse("3B"), troisieme);
  niveaux.Vider();
  EXPECT_EQ(niveaux.NiveauDeNomDeClasse("3B"), 0u);
}

TEST_F(Niveaux, RecherchesEtProtection)
{
  CreerPredefinis();
  const uint32_t vide = Creer("");
  const uint32_t cap = Creer("CAP");
  EXPECT_EQ(niveaux.NumeroParLibelle("CAP"), cap);
  EXPECT_EQ(niveaux.NumeroParLibelle("cap"), cap);
  EXPECT_EQ(niveaux.NumeroSansLibelle(), vide);
  EXPECT_EQ(niveaux.NumeroParLibelleNonVide(""), 0u);
  EXPECT_EQ(niveaux.NumeroParLibelle("BTS"), 0u);
  // same name, or a second built-in level of an origin: refused
  EXPECT_THROW(Creer("CAP"), EExceptionCreationImpossible);
  EXPECT_THROW(Creer("Troisième", OCN_Pre_3EME), EExceptionCreationImpossible);
  EXPECT_EQ(niveaux.NumeroNiveauPredefini(OCN_Utilisateur), 0u);

  EXPECT_TRUE(niveaux.EstNiveauCollege(niveaux.Numero4eme()));
  EXPECT_FALSE(niveaux.EstNiveauCollege(niveaux.Numero2nde()));
  EXPECT_TRUE(niveaux.EstNiveauLycee(niveaux.NumeroTerminale()));
  EXPECT_FALSE(niveaux.EstNiveauLycee(cap));
  const uint32_t sixieme = niveaux.Numero6eme();
  EXPECT_FALSE(niveaux.ArticleModifiable(sixieme));
  EXPECT_FALSE(niveaux.ArticleSupprimable(sixieme));
  EXPECT_TRUE(niveaux.ArticleModifiable(cap));
  EXPECT_TRUE(niveaux.ArticleSupprimable(cap));
  EXPECT_FALSE(niveaux.ArticleSupprimable(99));
  // a built-in level missing: 0 is still no lower-secondary level
  niveaux.SupprimerArticle(sixieme);
  EXPECT_EQ(niveaux.Numero6eme(), 0u);
  EXPECT_FALSE(niveaux.EstNiveauCollege(0));

  TypeNiveau n;
  niveaux.InitialiserEnregistrementType(n);
  EXPECT_EQ(n.OptionsDemandeFamille.Octets[0], 11);
  EXPECT_EQ(n.OptionsDecisionOrientation.Octets[0], 15);
  std::vector<uint32_t> liste;
  niveaux.NiveauxParLibelle(liste);
  EXPECT_EQ(liste.front(), vide);
  EXPECT_EQ(liste.size(), 8u);
}

using enum TypeOrigineCreationFiliere;

TEST(Filieres, LibellesMinisterielsGenresEtProtection)
{
  struct Cas {
    const char* libelle;
    TypeOrigineCreationFiliere attendu;
  };
  const Cas cas[] = {
      {" \t1ère s \r\n", OCF_Pre_Lycee_1ereS},
      {"6ème", OCF_Pre_College_6eme},
      {"Autres niveaux de second cycle professionnel", OCF_Pre_Pro_AutresPro},
      {"1ère", OCF_Utilisateur},
      {"", OCF_Utilisateur},
  };
  for (const Cas& k : cas) {
    SCOPED_TRACE(k.libelle);
    EXPECT_EQ(TXiFiliere::OrigineDeLibelleMinisteriel(QString::fromUtf8(k.libelle)), k.attendu);
  }
  QString texte;
  TTypeGenreFiliere::EnumToChaine(TypeGenreFiliere::Professionnel, texte);
  EXPECT_EQ(texte, "Lycée professionnel");
  TTypeGenreFiliere::EnumToChaine(TypeGenreFiliere(3), texte);
  EXPECT_EQ(texte, "");

  TXiFiliere filieres;
  TGestionnaireArticlesInitiauxFiliere(&filieres).GererArticlesFixes(false);
  EXPECT_EQ(filieres.NombreArticles(), 40u);
  auto creer = [&](TypeGenreFiliere AGenre, const QString& ALibelle) {
    TypeFiliere f;
    filieres.InitialiserEnregistrementType(f);
    f.Genre = AGenre;
    f.LibelleCourt = ALibelle;
    return filieres.CreerArticle(f);
  };
  const uint32_t a = creer(TypeGenreFiliere::College, "ULIS");
  EXPECT_THROW(creer(TypeGenreFiliere::College, "ULIS"), EExceptionCreationImpossible);
  const uint32_t b = creer(TypeGenreFiliere::Lycee, "ULIS");
  std::vector<uint32_t> college;
  filieres.FilieresDuGenre(TypeGenreFiliere::College, college);
  ASSERT_EQ(college.size(), 7u);
  EXPECT_EQ(college.back(), a);
  EXPECT_EQ(filieres.LibelleCourtDeFiliere(b), "ULIS");
  EXPECT_EQ(filieres.LibelleCourtDeFiliere(0), "");
  const uint32_t premiere = filieres.ArticleDOrigine(OCF_Pre_Lycee_1ereS);
  EXPECT_EQ(filieres.LibelleCourtDeFiliere(premiere), "1ère S");
  EXPECT_FALSE(filieres.ArticleModifiable(premiere));
  EXPECT_FALSE(filieres.ArticleSupprimable(premiere));
  EXPECT_TRUE(filieres.ArticleSupprimable(a));
  EXPECT_FALSE(filieres.ArticleSupprimable(999));
}

} // namespace kol::data_test
