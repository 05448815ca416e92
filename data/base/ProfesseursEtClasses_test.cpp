// The teachers and the classes in a school base: their built-in articles, new records, references and the
// operations that differ from the pattern.
#include "core/testing/Essais.h"
#include "core/values/InformationApplication.h"
#include "core/object/Extensions.h"
#include "data/base/BaseXiKol.h"
#include "data/parameters/ParametresAnnee.h"
#include "data/tables/TableBri_Authentifiant.h"
#include "data/tables/TableBri_AutorisationProfesseur.h"
#include "data/tables/TableBri_Classe.h"
#include "data/tables/TableBri_ContraintesClasse.h"
#include "data/tables/TableBri_ContraintesProfesseur.h"
#include "data/tables/TableBri_Coordonnees.h"
#include "data/tables/TableBri_Entete.h"
#include "data/tables/TableBri_Etablissement.h"
#include "data/tables/TableBri_EtablissementBase.h"
#include "data/tables/TableBri_MaquetteReleve.h"
#include "data/tables/TableBri_Matiere.h"
#include "data/tables/TableBri_Niveau.h"
#include "data/tables/TableBri_Personnel.h"
#include "data/tables/TableBri_Professeur.h"
#include "data/tables/TableBri_Statut.h"
#include "data/tables/TableBri_Ville.h"
#include "data/tables/TableCP_ReriRuz.h"
#include "data/values/Type_GenreGenerationAutomatiquePartie.h"
#include "data/testing/NouvelleBaseEssai.h"
#include <gtest/gtest.h>
#include <algorithm>

namespace kol::data_test {

namespace {

// The product the program runs as, for the managers that make articles of one product's bases only.
class TInformationProduit : public TInformationApplication {
public:
  explicit TInformationProduit(TypeProduitVarnholt AProduit)
      : TInformationApplication(QStringLiteral("Essai"), TypeVersion::Creer({21, 0, 0, 15}))
  {
    FProduit = AProduit;
  }
};

class ProduitEssai {
public:
  explicit ProduitEssai(TypeProduitVarnholt AProduit)
      : FInfo(NouvelleInterface<IInformationApplication, TInformationProduit>(AProduit))
  {
    TSingletonDictionnaireExtensions::AjouterExtension(IInformationApplication::IID, FInfo.get());
  }
  ~ProduitEssai() { TSingletonDictionnaireExtensions::SupprimerExtension(IInformationApplication::IID); }

private:
  IPtr<IInformationApplication> FInfo;
};

class ProfesseursEtClasses : public ::testing::Test {
protected:
  uint32_t Professeur(const QString& ANom, const QString& APrenom, bool AExtrait = false, uint32_t ACoordonnees = 0)
  {
    TypeProfesseur p = NouveauProfesseur(ANom, APrenom);
    p.EstExtrait = AExtrait;
    p.NumeroCoordonnees = ACoordonnees;
    return profs->CreerArticle(p);
  }
  // Its own constraints and logins, as the teacher service gives them.
  TypeProfesseur NouveauProfesseur(const QString& ANom, const QString& APrenom)
  {
    TypeProfesseur p;
    profs->InitialiserEnregistrementType(p);
    p.Nom = ANom;
    p.Prenom = APrenom;
    TypeContraintesProfesseur c;
    base->XiContraintesProfesseur->InitialiserEnregistrementType(c);
    p.NumeroContraintes = base->XiContraintesProfesseur->CreerArticle(c);
    for (auto [champ, genre] :
         {std::pair{&TypeProfesseur::NumeroAuthentifiant, TypeGenreAuthentifiant::GAut_Brivel},
          std::pair{&TypeProfesseur::NumeroAuthentifiantENT, TypeGenreAuthentifiant::GAut_ENT},
          std::pair{&TypeProfesseur::NumeroAuthentifiantMarvik, TypeGenreAuthentifiant::GAut_Marvik}}) {
      TypeAuthentifiant a;
      base->XiAuthentifiant->InitialiserAuthentifiant(TypeGenreConnexion::GConnex_PersonnelProfs, genre, a);
      a.Login = EcrireLoginCrypte(QString("%1.%2.%3").arg(ANom, APrenom).arg(int(genre)));
      p.*champ = base->XiAuthentifiant->CreerArticle(a);
    }
    return p;
  }
  TypeClasse NouvelleClasse(const QString& ANom) { return data_test::NouvelleClasseEssai(*base, ANom); }
  uint32_t Classe(const QString& ANom, uint32_t ANiveau = 0, bool AVisible = true, bool AExtraite = false)
  {
    TypeClasse c = NouvelleClasse(ANom);
    c.NumeroNiveau = ANiveau;
    c.Visible = AVisible;
    c.EstExtrait = AExtraite;
    return classes->CreerArticle(c);
  }
  uint32_t Coordonnees(uint32_t AVille, const QString& AEmail, bool AEmailAutorise)
  {
    TypeCoordonnees c;
    base->XiCoordonnees->InitialiserEnregistrementType(c);
    c.NumeroVille = AVille;
    c.Email = AEmail;
    c.EmailAutorise = AEmailAutorise;
    return base->XiCoordonnees->CreerArticle(c);
  }

  std::unique_ptr<TBaseXiKol> base = NouvelleBaseEcole();
  TXiProfesseur* profs = base->XiProfesseur;
  TXiClasse* classes = base->XiClasse;
};

// ---- teachers ----

TEST_F(ProfesseursEtClasses, NouveauProfesseur)
{
  TypeProfesseur p;
  p.Nom = "reste";
  p.Support = TypeSupport::Gele;
  profs->InitialiserEnregistrementType(p);
  EXPECT_EQ(p.Nom, "");
  EXPECT_EQ(p.NombreDOccurences, 1);
  // the country defaults: 18 hours a week
  EXPECT_DOUBLE_EQ(p.QuotiteService.EnUnites(24), 18);
  EXPECT_DOUBLE_EQ(p.MaxHeuresServices.EnUnites(24), 1);
  EXPECT_NE(p.NumeroStatut, 0u);
  EXPECT_EQ(p.NumeroStatut, base->XiStatut->StatutDefinitif());
  EXPECT_NE(p.NumeroMatierePref, 0u);
  EXPECT_EQ(p.NumeroMatierePref, base->XiMatiere->MatiereVide());
  EXPECT_EQ(p.NumeroAutorisation, base->XiAutorisationProfesseur->Profil1());
  EXPECT_TRUE(p.DestinataireInfosGenerales);
  EXPECT_FALSE(p.DestinataireInfosParent);
  EXPECT_EQ(p.Support, TypeSupport::Principal);
  EXPECT_EQ(p.NumeroContraintes, 0u);
  EXPECT_EQ(p.NumeroAuthentifiant, 0u);
}

// Each row: a reference set to 0, and whether the teacher is still accepted.
TEST_F(ProfesseursEtClasses, ReferencesNullesDesProfesseurs)
{
  struct Cas {
    uint32_t TypeProfesseur::*champ;
    const char* nom;
    bool accepte;
  };
  const Cas cas[] = {
      {&TypeProfesseur::NumeroStatut, "NumeroStatut", false},
      {&TypeProfesseur::NumeroMatierePref, "NumeroMatierePref", false},
      {&TypeProfesseur::NumeroAutorisation, "NumeroAutorisation", false},
      {&TypeProfesseur::NumeroContraintes, "NumeroContraintes", false},
      {&TypeProfesseur::NumeroAuthentifiant, "NumeroAuthentifiant", false},
      {&TypeProfesseur::NumeroAuthentifiantENT, "NumeroAuthentifiantENT", false},
      {&TypeProfesseur::NumeroAuthentifiantMarvik, "NumeroAuthentifiantMarvik", false},
      {&TypeProfesseur::NumeroAuthentifiantCAS, "NumeroAuthentifiantCAS", true},
      {&TypeProfesseur::NumeroCivilite, "NumeroCivilite", true},
      {&TypeProfesseur::NumeroInspecteur, "NumeroInspecteur", true},
      {&TypeProfesseur::NumeroVilleNaissance, "NumeroVilleNaissance", true},
  };
  int32_t i = 0;
  for (const Cas& k : cas) {
    SCOPED_TRACE(k.nom);
    TypeProfesseur p = NouveauProfesseur("Martin", QString::number(++i));
    p.*k.champ = 0;
    if (k.accepte)
      EXPECT_NE(profs->CreerArticle(p), 0u);
    else
      EXPECT_THROW(profs->CreerArticle(p), EExceptionReferencementInvalide);
  }
  // the same surname again is accepted, the same surname and first name not
  EXPECT_THROW(profs->CreerArticle(NouveauProfesseur("Martin", "8")), EExceptionCreationImpossible);
}

// Built-in teachers: made on a new base (the placeholder only in the timetabling product's bases), never on a
// downloaded one; kept from changes and left out of lists and counts.
TEST(ProfesseursIntegres, SelonLaBaseEtLeProduit)
{
  struct Cas {
    const char* nom;
    TypeProduitVarnholt produit;
    bool telechargee;
    bool vide, nonDesigne;
  };
  const Cas cas[] = {
      {"nouvelle", TypeProduitVarnholt::PVH_KOLVANE, false, true, false},
      {"telechargee", TypeProduitVarnholt::PVH_KOLVANE, true, false, false},
      {"emploi du temps", TypeProduitVarnholt::PVH_ZRT, false, true, true},
      {"emploi du temps telechargee", TypeProduitVarnholt::PVH_ZRT, true, false, false},
  };
  for (const Cas& k : cas) {
    SCOPED_TRACE(k.nom);
    ProduitEssai produit(k.produit);
    const auto base = NouvelleBaseEcole(k.telechargee);
    TXiProfesseur* profs = base->XiProfesseur;
    EXPECT_EQ(profs->ProfesseurVide() != 0, k.vide);
    EXPECT_EQ(profs->ProfesseurNonDesigne() != 0, k.nonDesigne);
    EXPECT_EQ(profs->NombreArticles(), uint32_t(k.vide) + uint32_t(k.nonDesigne));
    EXPECT_EQ(profs->NombreProfesseurs(), 0);
    if (k.nonDesigne) {
      EXPECT_EQ(profs->NumeroParNomPrenom("- Non encore désigné -", ""), profs->ProfesseurNonDesigne());
    }
    for (uint32_t n : {profs->ProfesseurVide(), profs->ProfesseurNonDesigne()}) {
      if (n == 0) continue;
      EXPECT_FALSE(profs->ArticleModifiable(n));
      EXPECT_FALSE(profs->ArticleSupprimable(n));
      EXPECT_FALSE(profs->EstProfesseurReel(n));
    }
    // a second pass finds them and makes no other
    base->GererArticlesInitiaux(nullptr, k.telechargee);
    EXPECT_EQ(profs->NombreArticles(), uint32_t(k.vide) + uint32_t(k.nonDesigne));
  }
}

// Without the definitive status a new teacher is refused: the empty teacher is not made, and neither the constraints
// nor the logins made for it are left behind.
TEST(ProfesseursIntegres, RienDeResteQuandLeProfesseurVideEstRefuse)
{
  const auto base = TBaseXi::Creer<TBaseXiKol>(0);
  base->GererArticlesInitiaux(nullptr, false);
  EXPECT_EQ(base->XiProfesseur->ProfesseurVide(), 0u);
  EXPECT_EQ(base->XiProfesseur->NombreArticles(), 0u);
  EXPECT_EQ(base->XiContraintesProfesseur->NombreArticles(), 0u);
  // the only logins left are the predefined staff's
  for (uint32_t n : base->XiAuthentifiant->ListeNumeros())
    EXPECT_FALSE(base->XiPersonnel->PersonnelsDeLAuthentifiant(n).empty() &&
                 base->XiPersonnel->PersonnelsDeLAuthentifiantENT(n).empty());
  // the same for the reserved class without the school's establishment
  EXPECT_EQ(base->XiClasse->ClasseVide(), 0u);
  EXPECT_EQ(base->XiContraintesClasse->NombreArticles(), 0u);
}

TEST_F(ProfesseursEtClasses, ProfesseursIntegresHorsDesListes)
{
  ProduitEssai produit(TypeProduitVarnholt::PVH_ZRT);
  base->GererArticlesInitiaux(TXiProfesseur::Classe(), false);
  const uint32_t vide = profs->ProfesseurVide(), nonDesigne = profs->ProfesseurNonDesigne();
  ASSERT_NE(nonDesigne, 0u);
  const uint32_t b = Professeur("Bernard", "Luc", true);
  const uint32_t a = Professeur("Arnaud", "Zoé");
  EXPECT_TRUE(profs->ArticleModifiable(a));
  EXPECT_EQ(profs->NombreProfesseurs(), 2);
  EXPECT_EQ(profs->ProfesseursParNom(), (std::vector<uint32_t>{a, b}));
  EXPECT_EQ(profs->ProfesseursExtraits(), std::vector<uint32_t>{b});
  profs->MarquerTousExtraits(true);
  EXPECT_EQ(profs->ProfesseursExtraits(), (std::vector<uint32_t>{std::min(a, b), std::max(a, b)}));
  TypeProfesseur p;
  profs->LireArticle(vide, p);
  EXPECT_FALSE(p.EstExtrait);
  profs->LireArticle(nonDesigne, p);
  EXPECT_FALSE(p.EstExtrait);
  profs->MarquerTousExtraits(false);
  EXPECT_TRUE(profs->ProfesseursExtraits().empty());

  // the placeholder follows the transactions, and both are forgotten when the table is emptied
  profs->InitTransaction();
  profs->FixerProfesseurNonDesigne(a);
  EXPECT_FALSE(profs->ArticleSupprimable(a));
  profs->Rollback();
  EXPECT_EQ(profs->ProfesseurNonDesigne(), nonDesigne);
  EXPECT_TRUE(profs->ArticleSupprimable(a));
  const std::unique_ptr<TEtatXi> etat = profs->CreerEtat();
  profs->Vider();
  EXPECT_EQ(profs->ProfesseurVide(), 0u);
  EXPECT_EQ(profs->ProfesseurNonDesigne(), 0u);
  // a copied state brings both back
  profs->CopierEtat(*etat);
  EXPECT_EQ(profs->ProfesseurVide(), vide);
  EXPECT_EQ(profs->ProfesseurNonDesigne(), nonDesigne);
  EXPECT_EQ(profs->NombreProfesseurs(), 2);
}

// Each row: a name searched through its ASCII form; only the first teacher at or after that key is looked at.
TEST_F(ProfesseursEtClasses, ProfesseurParIdentiteSansAccents)
{
  const uint32_t helene = Professeur("Lefèvre", "Hélène");
  const uint32_t homonyme = Professeur("Lefèvre", "Héloïse");
  EXPECT_EQ(profs->NumeroParNomPrenom("Lefèvre", "Héloïse"), homonyme);
  const uint32_t anne = Professeur("Lefevre", "Anne");
  struct Cas {
    const char* nom;
    const char* prenom;
    uint32_t attendu;
  };
  const Cas cas[] = {
      {"Lefèvre", "Hélène", helene},
      {"LEFEVRE", "helene", helene},
      // the ASCII key "Lefevre Heloise" lands on "Lefèvre Hélène" first: the homonym further on is not looked at
      {"Lefèvre", "Héloïse", 0},
      {"Lefèvre", "Anne", anne},
      {"Lefèvre", "Hélèn", 0},
  };
  for (const Cas& k : cas) {
    SCOPED_TRACE(k.prenom);
    EXPECT_EQ(profs->ProfesseurParIdentite(k.nom, k.prenom, true), k.attendu);
  }
  EXPECT_EQ(profs->ProfesseurParIdentite("Lefèvre", "Hélène", false), helene);
  EXPECT_EQ(profs->ProfesseurParIdentite("Lefevre", "Helene", false), 0u);
}

TEST_F(ProfesseursEtClasses, LecturesDuProfesseur)
{
  TypeAutorisationProfesseur a, nouvelle;
  a.Libelle = "reste";
  profs->AutorisationDuProfesseur(0, a);
  base->XiAutorisationProfesseur->InitialiserEnregistrementType(nouvelle);
  EXPECT_EQ(a, nouvelle);
  profs->AutorisationDuProfesseur(profs->ProfesseurVide(), a);
  EXPECT_EQ(a.Libelle, "Profil 1");
  EXPECT_EQ(profs->NumeroAutorisationDuProfesseur(0), base->XiAutorisationProfesseur->Profil1());

  TypeVille v;
  base->XiVille->InitialiserEnregistrementType(v);
  v.Libelle = "Lyon";
  const uint32_t lyon = base->XiVille->CreerArticle(v);
  const uint32_t avec = Professeur("Avec", "Courriel", false, Coordonnees(lyon, " a@b.fr ", true));
  TypeProfesseur p;
  profs->LireArticle(avec, p);
  p.DestinataireInfosGenerales = false;
  p.DestinataireInfosParent = true;
  profs->ModifierArticle(avec, p);
  const uint32_t sans = Professeur("Sans", "Courriel", false, Coordonnees(lyon, "  ", false));
  const uint32_t ailleurs = Professeur("Sans", "Coordonnees");
  EXPECT_FALSE(profs->EmailInfosGeneralesAutorise(avec));
  EXPECT_TRUE(profs->EmailInfosParentAutorise(avec));
  EXPECT_TRUE(profs->AEmail(avec));
  EXPECT_FALSE(profs->AEmail(sans));
  EXPECT_FALSE(profs->AEmail(ailleurs));
  EXPECT_FALSE(profs->EmailAutoriseDeProfesseur(0));
  EXPECT_EQ(profs->VilleDeProfesseur(sans), lyon);
  EXPECT_EQ(profs->VilleDeProfesseur(0), 0u);
  EXPECT_EQ(profs->ProfesseursDeLaVille(lyon), (std::vector<uint32_t>{avec, sans}));
  EXPECT_EQ(profs->NombreProfesseursDeLaVille(lyon), 2);
  // without contact details, no town
  const std::vector<uint32_t> sansVille = profs->ProfesseursDeLaVille(0);
  EXPECT_NE(std::find(sansVille.begin(), sansVille.end(), ailleurs), sansVille.end());
  EXPECT_FALSE(profs->DestinataireInfosGeneralesDe(0));
  EXPECT_FALSE(profs->EstRemplacantPotentiel(99));

  // a teacher without an account reads the empty password, never a block of zeros
  TypeMotDePasseCrypte bloc;
  profs->MotDePasseReriRuz(99, bloc);
  EXPECT_NE(bloc.FValeurCryptee, TypeMotDePasseCrypte{}.FValeurCryptee);
  EXPECT_EQ(LireMotDePasseCrypte(bloc), "");
  QString email = "reste";
  profs->EmailReriRuz(99, email);
  EXPECT_EQ(email, "");
  EXPECT_EQ(profs->EtatReriRuz(99), TypeEtatReriRuz::ELE_DemandeCreation);
}

// ---- classes ----

TEST_F(ProfesseursEtClasses, NouvelleClasse)
{
  TypeClasse c;
  c.Visible = false;
  c.Nom = "reste";
  classes->InitialiserEnregistrementType(c);
  EXPECT_EQ(c.Nom, "");
  EXPECT_EQ(c.OrigineCreation, TypeOrigineCreationClasse::OCCL_Utilisateur);
  EXPECT_TRUE(c.Visible);
  EXPECT_TRUE(c.PublierBrevet);
  EXPECT_TRUE(c.PublierCompetence);
  EXPECT_FALSE(c.EstExtrait);
  EXPECT_EQ(c.Couleur, 0x99FFFF);
  EXPECT_EQ(c.GenreNotation, TypeGenreNotation::Trimestrielle);
  EXPECT_NE(c.NumeroMaquetteReleve, 0u);
  EXPECT_EQ(c.NumeroMaquetteReleve, base->XiMaquetteReleve->MaquetteStandard());
  EXPECT_NE(c.NumeroEtablissementBase, 0u);
  EXPECT_EQ(c.NumeroEtablissementBase, base->XiEtablissementBase->NumeroEtablissementPrincipal());
  // the constraints are still to be given
  EXPECT_EQ(c.NumeroContraintes, 0u);
  EXPECT_THROW(classes->CreerArticle(c), EExceptionReferencementInvalide);
}

TEST_F(ProfesseursEtClasses, ClasseVide)
{
  const uint32_t vide = classes->ClasseVide();
  ASSERT_NE(vide, 0u);
  EXPECT_EQ(classes->ArticleDOrigine(TypeOrigineCreationClasse::OCCL_Vide), vide);
  EXPECT_FALSE(classes->ArticleModifiable(vide));
  EXPECT_FALSE(classes->ArticleSupprimable(vide));
  EXPECT_EQ(classes->NombreClasses(), 0);
  EXPECT_TRUE(classes->ClassesVisibles().empty());
  EXPECT_TRUE(classes->ClassesTrieesParNom().empty());
  EXPECT_TRUE(classes->ClassesDeLaMaquetteReleve(base->XiMaquetteReleve->MaquetteStandard()).empty());
  EXPECT_EQ(classes->PremiereClasseAPartirDe("", false), 0u);
  // a second reserved class is refused
  TypeClasse c = NouvelleClasse("Autre");
  c.OrigineCreation = TypeOrigineCreationClasse::OCCL_Vide;
  EXPECT_THROW(classes->CreerArticle(c), EExceptionCreationImpossible);
  // its visibility "changes" without a write
  EXPECT_TRUE(classes->ModifierVisibilite(vide, false));
  EXPECT_TRUE(classes->EstVisible(vide));
  EXPECT_FALSE(classes->ModifierVisibilite(99, false));
  classes->Vider();
  EXPECT_EQ(classes->ClasseVide(), 0u);
}

// Each row: what the base holds before the initial articles, and the reserved class they give.
TEST(ClasseVide, TrouveeOuCreee)
{
  {
    SCOPED_TRACE("base telechargee");
    const auto base = NouvelleBaseEcole(true);
    EXPECT_EQ(base->XiClasse->ClasseVide(), 0u);
    EXPECT_EQ(base->XiClasse->NombreArticles(), 0u);
  }
  {
    SCOPED_TRACE("une classe sans nom devient la classe vide");
    const auto premiere = NouvelleBaseEcole();
    // the reserved class of a first base is an ordinary class without name in another one once its origin is gone
    TypeClasse c;
    premiere->XiClasse->LireArticle(premiere->XiClasse->ClasseVide(), c);
    EXPECT_EQ(c.Nom, "");
    c.OrigineCreation = TypeOrigineCreationClasse::OCCL_Utilisateur;
    premiere->XiClasse->FixerClasseVide(0);
    premiere->XiClasse->ModifierArticle(premiere->XiClasse->ArticleDOrigine(TypeOrigineCreationClasse::OCCL_Vide), c);
    const uint32_t sansNom = premiere->XiClasse->NumeroParNom("");
    ASSERT_NE(sansNom, 0u);
    premiere->GererArticlesInitiaux(TXiClasse::Classe(), false);
    EXPECT_EQ(premiere->XiClasse->ClasseVide(), sansNom);
    EXPECT_EQ(premiere->XiClasse->ArticleDOrigine(TypeOrigineCreationClasse::OCCL_Vide), sansNom);
    EXPECT_EQ(premiere->XiClasse->NombreArticles(), 1u);
  }
}

TEST_F(ProfesseursEtClasses, ProfesseursPrincipaux)
{
  const uint32_t p1 = Professeur("Durand", "Paul"), p2 = Professeur("Petit", "Léa");
  TypeClasse c = NouvelleClasse("6A");
  c.NumeroProfPrincipal = p1;
  c.NumeroProfPrincipal2 = p2;
  const uint32_t a = classes->CreerArticle(c);
  c = NouvelleClasse("5B");
  c.NumeroProfPrincipal = p2;
  const uint32_t b = classes->CreerArticle(c);
  const uint32_t sans = Classe("4C");

  struct Cas {
    uint32_t classe, prof;
    int32_t genre;
    bool attendu;
  };
  for (const Cas& k : {Cas{a, p1, 0, true}, Cas{a, p2, 0, true}, Cas{a, p2, 1, false}, Cas{a, p2, 2, true},
                       Cas{a, p1, 2, false}, Cas{b, p2, 1, true}, Cas{sans, 0, 0, false}, Cas{99, p1, 0, false}}) {
    SCOPED_TRACE(testing::Message() << k.classe << " " << k.prof << " " << k.genre);
    EXPECT_EQ(classes->EstProfesseurPrincipal(k.classe, k.prof, k.genre), k.attendu);
  }
  EXPECT_EQ(classes->ProfsPrincipauxDeClasse(a), (std::vector<uint32_t>{p1, p2}));
  EXPECT_EQ(classes->ProfsPrincipauxDeClasse(sans), std::vector<uint32_t>{});
  EXPECT_EQ(classes->NombreProfsPrincipaux(b), 1);
  EXPECT_EQ(classes->ClassesDuProfesseurPrincipal(p2), (std::vector<uint32_t>{std::min(a, b), std::max(a, b)}));
  EXPECT_EQ(classes->ClassesDuProfesseurPrincipalTriees(p2), (std::vector<uint32_t>{b, a}));
  EXPECT_EQ(classes->ClassesDuProfPrincipal2(p2), std::vector<uint32_t>{a});
  // "no principal teacher" is no teacher's
  EXPECT_TRUE(classes->ClassesDuProfesseurPrincipal(0).empty());

  // the empty teacher is never a principal teacher; a teacher who is one cannot be deleted
  c = NouvelleClasse("3D");
  c.NumeroProfPrincipal2 = profs->ProfesseurVide();
  EXPECT_THROW(classes->CreerArticle(c), EExceptionReferencementInvalide);
  EXPECT_THROW(profs->SupprimerArticle(p1), EExceptionReferencementArticleSurSuppression);
}

TEST_F(ProfesseursEtClasses, RecherchesParNom)
{
  const uint32_t terminale = Classe("Tle É1", 0, true, false);
  Classe("Tle E2", 0, true, true);
  const uint32_t seconde = Classe("2nde A");
  EXPECT_EQ(classes->ClasseParNom("TLE é1", true), terminale);
  EXPECT_EQ(classes->ClasseParNom("Tle É1", false), terminale);
  EXPECT_EQ(classes->ClasseParNom("Tle E1", false), 0u);
  EXPECT_EQ(classes->ClasseParNom("Tle Ê1", true), terminale);
  EXPECT_EQ(classes->ClasseParNom("Tle É3", true), 0u);
  EXPECT_EQ(classes->PremiereClasseAPartirDe("2", false), seconde);
  EXPECT_EQ(classes->PremiereClasseAPartirDe("Tle", false), terminale);
  EXPECT_EQ(classes->PremiereClasseAPartirDe("2", true), classes->NumeroParNom("Tle E2"));
  EXPECT_EQ(classes->PremiereClasseAPartirDe("Z", false), 0u);
}

TEST_F(ProfesseursEtClasses, ListesEtComptesDesClasses)
{
  const uint32_t troisieme = base->XiNiveau->Numero3eme(), seconde = base->XiNiveau->Numero2nde();
  ASSERT_NE(troisieme, 0u);
  const uint32_t b = Classe("3B", troisieme, true, false);
  const uint32_t a = Classe("3A", troisieme, true, true);
  const uint32_t cachee = Classe("2C", seconde, false, true);
  const uint32_t d = Classe("2D", seconde, true, true);
  // extracted ones first, then by name
  EXPECT_EQ(classes->ClassesVisibles(), (std::vector<uint32_t>{d, a, b}));
  EXPECT_EQ(classes->ClassesVisiblesExtraites(), (std::vector<uint32_t>{d, a}));
  EXPECT_EQ(classes->ClassesTrieesParNom(), (std::vector<uint32_t>{cachee, d, a, b}));
  EXPECT_EQ(classes->ClassesNommeesDe3eme(), (std::vector<uint32_t>{std::min(a, b), std::max(a, b)}));
  EXPECT_EQ(classes->NombreClasses(), 4);
  EXPECT_EQ(classes->NombreClassesDeGenreNotation(TypeGenreNotation::Trimestrielle), 4);
  EXPECT_EQ(classes->NombreClassesAvecFiliere(), 0);
  EXPECT_TRUE(classes->ExisteClasseDe3eme());
  EXPECT_FALSE(classes->ExisteClasseDe1ereOuTerminale());
  EXPECT_TRUE(classes->EstClasseDe3eme(a));
  EXPECT_TRUE(classes->EstClasseDeCollege(a));
  EXPECT_FALSE(classes->EstClasseDeLycee(a));
  EXPECT_TRUE(classes->EstClasseDeLycee(d));
  EXPECT_FALSE(classes->EstClasseDeCollege(99));
  EXPECT_EQ(classes->NiveauCommun({a, b}), troisieme);
  EXPECT_EQ(classes->NiveauCommun({a, d}), 0u);
  EXPECT_EQ(classes->NiveauCommun({}), 0u);
  EXPECT_EQ(classes->CouleurCommune({}), 0x99FFFF);
  EXPECT_EQ(classes->CouleurCommune({a, b}), 0x99FFFF);
  EXPECT_EQ(classes->CouleurDeClasse(99), 0x99FFFF);
  EXPECT_EQ(classes->EtablissementDeClasse(a), base->XiEtablissement->ListeNumeros().front());
  EXPECT_EQ(classes->EtablissementDeClasse(99), 0u);
  EXPECT_FALSE(classes->UneClasseAvecAppreciationsSurReleve({a, b}));

  EXPECT_TRUE(classes->ModifierVisibiliteListe({cachee, d}, false));
  EXPECT_EQ(classes->ClassesVisibles(), (std::vector<uint32_t>{a, b}));
  EXPECT_FALSE(classes->ModifierVisibiliteListe({a, 99, b}, false));
  EXPECT_EQ(classes->ClassesVisibles(), std::vector<uint32_t>{b});
  classes->MarquerToutesExtraites(true);
  EXPECT_FALSE(classes->EstExtraite(classes->ClasseVide()));
  EXPECT_TRUE(classes->EstExtraite(b));
}

// Each row: a marking scheme and the first day of its last period.
TEST_F(ProfesseursEtClasses, DateDebutDernierePeriode)
{
  TParametresAnnee* annee = base->ParametresAnnee;
  annee->ModifierPremiereEtDerniereDate(true, TDateTime(45170), TDateTime(45480));
  annee->ModifierDateFinPeriodeNotationOfficielle(TypePeriodeNotationOfficielle::SecondTrimestre, TDateTime(45360));
  annee->ModifierDateFinPeriodeNotationOfficielle(TypePeriodeNotationOfficielle::PremierSemestre, TDateTime(45320));
  struct Cas {
    TypeGenreNotation genre;
    double attendu;
  };
  for (const Cas& k : {Cas{TypeGenreNotation::Trimestrielle, 45361}, Cas{TypeGenreNotation::Semestrielle, 45321},
                       Cas{TypeGenreNotation::Annuelle, annee->PremiereDate().Valeur},
                       Cas{TypeGenreNotation::Multiple, 0}, Cas{TypeGenreNotation::Aucun, 0}}) {
    SCOPED_TRACE(NomValeur(k.genre));
    TypeClasse c;
    c.GenreNotation = k.genre;
    EXPECT_EQ(classes->DateDebutDernierePeriode(c).Valeur, k.attendu);
  }
}

// Parts of classes generated from a subject lead to the subjects; the other ways of generating them to no table.
TEST(AssociationsGenre, GenerationAutomatiquePartie)
{
  const auto base = TBaseXi::Creer<TBaseXiKol>(0);
  for (TypeGenreGenerationAutomatiquePartie g : DescriptionDe<TypeGenreGenerationAutomatiquePartie>::Liste) {
    SCOPED_TRACE(NomValeur(g));
    const TXiClientServeur_* attendue = g == TypeGenreGenerationAutomatiquePartie::GAPMatiere
                                            ? static_cast<TXiClientServeur_*>(base->XiMatiere)
                                            : nullptr;
    EXPECT_EQ(base->TableDuGenre(g), attendue);
  }
}

} // namespace

} // namespace kol::data_test
