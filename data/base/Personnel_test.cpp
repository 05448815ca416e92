// The staff, their charge of classes and levels, and the workbook entries with their categories and visas, in a
// school base: built-in members and categories, references by kind, and the operations that differ from the pattern.
#include "data/tables/TableBri_AutorisationPersonnel.h"
#include "data/tables/TableBri_CahierDeTexte.h"
#include "data/tables/TableBri_CategorieCahierDeTexte.h"
#include "data/tables/TableBri_Classe.h"
#include "data/tables/TableBri_ContenuDeCours.h"
#include "data/tables/TableBri_ContraintesClasse.h"
#include "data/tables/TableBri_Coordonnees.h"
#include "data/tables/TableBri_Cours.h"
#include "data/tables/TableBri_FonctionPersonnel.h"
#include "data/tables/TableBri_InspecteurPedagogique.h"
#include "data/tables/TableBri_Niveau.h"
#include "data/tables/TableBri_Personnel.h"
#include "data/tables/TableBri_Professeur.h"
#include "data/tables/TableBri_RelationPersonnelRessource.h"
#include "data/tables/TableBri_VisaCahierDeTexte.h"
#include "data/testing/ElevesEssai.h"
#include "data/testing/NouvelleBaseEssai.h"
#include <gtest/gtest.h>

namespace kol::data_test {

namespace {

using enum TypeOrigineCreationPersonnel;

class PersonnelEtCahier : public ::testing::Test {
protected:
  TypePersonnel Nouveau(const QString& ANom, const QString& APrenom, uint32_t AFonction = 0)
  {
    TypePersonnel p;
    staff.InitialiserEnregistrementType(p);
    p.Nom = ANom;
    p.Prenom = APrenom;
    p.NumeroFonction = AFonction;
    p.NumeroAuthentifiant = essai.Login();
    p.NumeroAuthentifiantENT = essai.Login();
    return p;
  }
  uint32_t Membre(const QString& ANom, const QString& APrenom, uint32_t AFonction = 0, bool AExtrait = false)
  {
    TypePersonnel p = Nouveau(ANom, APrenom, AFonction);
    p.EstExtrait = AExtrait;
    return staff.CreerArticle(p);
  }
  uint32_t Fonction(TypeOrigineCreationFonctionPersonnel AOrigine)
  {
    return base.XiFonctionPersonnel->FonctionParOrigine(AOrigine);
  }
  uint32_t Niveau(const QString& ALibelle)
  {
    TypeNiveau n;
    base.XiNiveau->InitialiserEnregistrementType(n);
    n.Libelle = ALibelle;
    return base.XiNiveau->CreerArticle(n);
  }
  uint32_t Classe(const QString& ANom, uint32_t ANiveau)
  {
    return data_test::CreerClasseEssai(base, ANom, true, ANiveau);
  }
  uint32_t Relation(uint32_t APersonnel, TypeGenreRessource AGenre, uint32_t ARessource)
  {
    return relations.CreerArticle(TypeRelationPersonnelRessource{0, APersonnel, AGenre, ARessource});
  }
  uint32_t Cours()
  {
    TypeCours c;
    base.XiCours->InitialiserEnregistrementType(c);
    return base.XiCours->CreerArticle(c);
  }
  uint32_t Entree(uint32_t ACours, int32_t APremiere, int32_t ADerniere)
  {
    TypeCahierDeTexte e;
    cahiers.InitialiserEnregistrementType(e);
    e.NumeroCours = ACours;
    if (APremiere > 0) e.Domaine.InclureIntervalle(APremiere, ADerniere);
    return cahiers.CreerArticle(e);
  }
  uint32_t Visa(uint32_t AEntree, TypeGenreIndividu AGenre, uint32_t AIndividu)
  {
    TypeVisaCahierDeTexte v;
    visas.InitialiserEnregistrementType(v);
    v.NumeroCahierDeTexte = AEntree;
    v.GenreIndividu = AGenre;
    v.NumeroIndividu = AIndividu;
    return visas.CreerArticle(v);
  }
  uint32_t Inspecteur(const QString& ANom)
  {
    TypeInspecteurPedagogique i;
    base.XiInspecteurPedagogique->InitialiserEnregistrementType(i);
    i.Nom = ANom;
    i.NumeroAuthentifiant = essai.Login();
    i.NumeroAuthentifiantENT = essai.Login();
    return base.XiInspecteurPedagogique->CreerArticle(i);
  }

  TElevesEssai essai;
  TBaseXiKol& base = *essai.Base;
  TXiPersonnel& staff = *base.XiPersonnel;
  TXiRelationPersonnelRessource& relations = *base.XiRelationPersonnelRessource;
  TXiCahierDeTexte& cahiers = *base.XiCahierDeTexte;
  TXiVisaCahierDeTexte& visas = *base.XiVisaCahierDeTexte;
};

TEST_F(PersonnelEtCahier, MembresPredefinisSurUneBaseNeuveSeulement)
{
  const struct {
    TypeOrigineCreationPersonnel Origine;
    const char16_t* Nom;
    TypeOrigineCreationFonctionPersonnel Fonction;
  } cas[] = {
      {OCPe_Expl_ChefDEtab, u"Chef d'établissement", TypeOrigineCreationFonctionPersonnel::OCFP_Proviseur},
      {OCPe_Expl_CPE, u"CPE", TypeOrigineCreationFonctionPersonnel::OCFP_CPE},
      {OCPe_Expl_AssSociale, u"Ass. sociale", TypeOrigineCreationFonctionPersonnel::OCFP_AssistanteSociale},
      {OCPe_Expl_Surveillant, u"Surveillant", TypeOrigineCreationFonctionPersonnel::OCFP_Surveillant},
      {OCPe_Expl_ConseilDiscipline, u"Conseil de discipline", TypeOrigineCreationFonctionPersonnel::OCFP_Utilisateur},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(QString::fromUtf16(c.Nom).toStdString());
    const uint32_t n = staff.PersonnelParOrigine(c.Origine);
    ASSERT_NE(n, 0u);
    EXPECT_EQ(staff.NumeroParNomPrenom(QString::fromUtf16(c.Nom), QString()), n);
    // no function for the disciplinary council (FonctionParOrigine of the user's origin is 0)
    EXPECT_EQ(staff.EnregistrementType(n)->NumeroFonction, Fonction(c.Fonction));
    EXPECT_FALSE(staff.ArticleModifiable(n));
    EXPECT_FALSE(staff.ArticleSupprimable(n));
  }
  EXPECT_EQ(staff.NombreArticles(), 5u);
  // run again: nothing new
  base.GererArticlesInitiaux(TXiPersonnel::Classe(), false);
  EXPECT_EQ(staff.NombreArticles(), 5u);

  // a downloaded base gets none; a member named as a predefined one takes its origin on a new base
  auto lue = TBaseXi::Creer<TBaseXiKol>(0);
  lue->GererArticlesInitiaux(nullptr, true);
  EXPECT_EQ(lue->XiPersonnel->NombreArticles(), 0u);
  auto neuve = TBaseXi::Creer<TBaseXiKol>(0);
  neuve->GererArticlesInitiaux(TXiAutorisationPersonnel::Classe(), false);
  neuve->GererArticlesInitiaux(TXiFonctionPersonnel::Classe(), false);
  TypePersonnel p;
  neuve->XiPersonnel->InitialiserEnregistrementType(p);
  p.Nom = "CPE";
  TypeAuthentifiant a;
  neuve->XiAuthentifiant->InitialiserAuthentifiant(TypeGenreConnexion::GConnex_PersonnelProfs,
                                                   TypeGenreAuthentifiant::GAut_Brivel, a);
  p.NumeroAuthentifiant = p.NumeroAuthentifiantENT = neuve->XiAuthentifiant->CreerArticle(a);
  const uint32_t homonyme = neuve->XiPersonnel->CreerArticle(p);
  neuve->GererArticlesInitiaux(TXiPersonnel::Classe(), false);
  EXPECT_EQ(neuve->XiPersonnel->PersonnelParOrigine(OCPe_Expl_CPE), homonyme);
  EXPECT_EQ(neuve->XiPersonnel->NombreArticles(), 5u);
}

TEST_F(PersonnelEtCahier, NouveauMembreEtRefus)
{
  TypePersonnel p = Nouveau("Durand", "Léa");
  EXPECT_EQ(p.NumeroAutorisation, base.XiAutorisationPersonnel->ProfilInitial());
  EXPECT_EQ(base.XiAutorisationPersonnel->LibelleDuProfil(p.NumeroAutorisation), "Profil 1");
  EXPECT_TRUE(p.DestinataireInfosGenerales);
  EXPECT_FALSE(p.DestinataireInfosParent);
  EXPECT_EQ(p.EtatLienUtilisateur, TypeEtatLienUtilisateur::ELU_NonDetermine);
  staff.CreerArticle(p);
  // the same names, a login of 0, a second member of a predefined origin
  EXPECT_THROW(staff.CreerArticle(Nouveau("Durand", "Léa")), EExceptionCreationImpossible);
  TypePersonnel sansLogin = Nouveau("Petit", "Marc");
  sansLogin.NumeroAuthentifiantENT = 0;
  EXPECT_THROW(staff.CreerArticle(sansLogin), EExceptionReferencementInvalide);
  TypePersonnel second = Nouveau("Autre", "CPE");
  second.OrigineCreation = OCPe_Expl_CPE;
  EXPECT_THROW(staff.CreerArticle(second), EExceptionCreationImpossible);
}

TEST_F(PersonnelEtCahier, FonctionsExtractionEtDroits)
{
  const uint32_t cpe = Fonction(TypeOrigineCreationFonctionPersonnel::OCFP_CPE);
  const uint32_t surveillant = Fonction(TypeOrigineCreationFonctionPersonnel::OCFP_Surveillant);
  const uint32_t b = Membre("Bernard", "Anne", cpe, true);
  const uint32_t a = Membre("Arnaud", "Luc", cpe);
  const uint32_t s = Membre("Simon", "Éric", surveillant, true);
  // predefined "CPE" (no first name) sorts before the others of its function
  const uint32_t predefini = staff.PersonnelParOrigine(OCPe_Expl_CPE);
  EXPECT_EQ(staff.PersonnelsDeLaFonction(cpe), (std::vector<uint32_t>{a, b, predefini}));
  EXPECT_EQ(staff.PersonnelDeLaFonction(cpe, 1), a);
  EXPECT_EQ(staff.PersonnelDeLaFonction(cpe, 3), predefini);
  EXPECT_EQ(staff.PersonnelDeLaFonction(cpe, 0), 0u);
  EXPECT_EQ(staff.PersonnelDeLaFonction(cpe, 4), 0u);
  for (uint32_t rang = 1; rang <= staff.NombreArticles(); ++rang) {
    const uint32_t n = staff.TriFonctionNomPrenom->NumeroDeRang(rang);
    EXPECT_EQ(
        staff.PersonnelDeLaFonction(staff.EnregistrementType(n)->NumeroFonction, staff.PositionDansLaFonction(rang)),
        n);
  }
  EXPECT_EQ(staff.PositionDansLaFonction(0), 0u);
  EXPECT_EQ(staff.PositionDansLaFonction(staff.NombreArticles() + 1), 0u);

  // the extracted member nearest a name: himself, else the last extracted one before him
  EXPECT_EQ(staff.PersonnelsExtraits(), (std::vector<uint32_t>{b, s}));
  EXPECT_EQ(staff.PersonnelExtraitLePlusProche("Bernard"), b);
  EXPECT_EQ(staff.PersonnelExtraitLePlusProche("C"), s);
  EXPECT_EQ(staff.PersonnelExtraitLePlusProche("Z"), s);
  staff.AppliquerExtraction({a}, false);
  EXPECT_EQ(staff.NombrePersonnelsExtraits(), 2);
  staff.AppliquerExtraction({b}, false);
  EXPECT_EQ(staff.PersonnelsExtraits(), std::vector<uint32_t>{s});
  staff.AppliquerExtraction({a}, true);
  EXPECT_EQ(staff.PersonnelsExtraits(), std::vector<uint32_t>{a});
  staff.MarquerTousExtraits();
  EXPECT_EQ(staff.NombrePersonnelsExtraits(), int32_t(staff.NombreArticles()));
  staff.AppliquerExtraction({}, true);
  EXPECT_EQ(staff.NombrePersonnelsExtraits(), 0);

  // mailings: the parents' information never reaches supervision
  TypeCoordonnees c;
  base.XiCoordonnees->InitialiserEnregistrementType(c);
  c.Email = "  vie.scolaire@college.fr ";
  c.EmailAutorise = true;
  for (uint32_t n : {a, s}) {
    TypePersonnel p;
    staff.LireArticle(n, p);
    p.NumeroCoordonnees = base.XiCoordonnees->CreerArticle(c);
    p.DestinataireInfosGenerales = p.DestinataireInfosParent = true;
    staff.ModifierArticle(n, p);
  }
  EXPECT_TRUE(staff.RecoitInfosParentsParEmail(a));
  EXPECT_FALSE(staff.RecoitInfosParentsParEmail(s));
  EXPECT_TRUE(staff.RecoitInfosGeneralesParEmail(s));
  EXPECT_TRUE(staff.AEmail(s));
  EXPECT_FALSE(staff.APortable(s));
  EXPECT_TRUE(staff.UnPersonnelJoignableParEmail({0, b, s}));
  EXPECT_FALSE(staff.UnPersonnelJoignableParEmail({0, b}));

  // rights: the current mode's section of the profile; none without profile
  TypeAutorisationPersonnel profil;
  base.XiAutorisationPersonnel->InitialiserEnregistrementType(profil);
  profil.Libelle = "Vie scolaire";
  profil.Autorisations[TypeModeConnectionPersonnel::MCP_Kolvane].AutAbsence.ConsulterAbsence = true;
  profil.Autorisations[TypeModeConnectionPersonnel::MCP_Net].AutAbsence.ConsulterDispense = true;
  TypePersonnel p;
  staff.LireArticle(b, p);
  p.NumeroAutorisation = base.XiAutorisationPersonnel->CreerArticle(profil);
  staff.ModifierArticle(b, p);
  EXPECT_TRUE(staff.PeutConsulterAbsences(b));
  EXPECT_FALSE(staff.PeutConsulterDispenses(b));
  p.NumeroAutorisation = 0;
  staff.ModifierArticle(b, p);
  EXPECT_FALSE(staff.PeutConsulterAbsences(b));
  EXPECT_FALSE(staff.PeutConsulterAbsences(0));
}

TEST_F(PersonnelEtCahier, RechercheSansAccents)
{
  const uint32_t n = Membre("Lefèvre", "Zoé");
  const uint32_t sansAccent = Membre("Lefevre", "Zoe");
  // the exact search tells accents apart
  EXPECT_EQ(staff.PersonnelParNom("Lefèvre", "Zoé", false), n);
  EXPECT_EQ(staff.PersonnelParNom("Lefevre", "Zoe", false), sansAccent);
  EXPECT_EQ(staff.PersonnelParNom("Lefevre", "Zoé", false), 0u);
  // through the ASCII form, the first one not sorting before it, kept when equal ignoring case and accents
  const uint32_t trouve = staff.PersonnelParNom("LEFÈVRE", "zoé", true);
  EXPECT_NE(trouve, 0u);
  EXPECT_EQ(staff.PersonnelParNom("Lefèvre", "Chloé", true), 0u);
}

TEST_F(PersonnelEtCahier, RelationsEtNiveauxComplets)
{
  const uint32_t sixieme = Niveau("6ème"), cinquieme = Niveau("5ème");
  const uint32_t a6 = Classe("6A", sixieme), b6 = Classe("6B", sixieme);
  const uint32_t a5 = Classe("5A", cinquieme);
  Classe("5B", cinquieme);
  const uint32_t m = Membre("Moreau", "Inès");
  Relation(m, TypeGenreRessource::Classe, a6);
  Relation(m, TypeGenreRessource::Classe, b6);
  const uint32_t r5 = Relation(m, TypeGenreRessource::Classe, a5);
  const uint32_t prof = base.XiProfesseur->ProfesseurVide();
  if (prof) Relation(m, TypeGenreRessource::Professeur, prof);

  EXPECT_TRUE(relations.PersonnelSuitLaClasse(m, a5));
  EXPECT_EQ(relations.RelationParPersonnelEtRessource(m, TypeGenreRessource::Classe, a5), r5);
  EXPECT_EQ(relations.RessourcesDuPersonnel(m, TypeGenreRessource::Classe), (std::vector<uint32_t>{a6, b6, a5}));
  EXPECT_EQ(relations.PersonnelsDeLaRessource(a5, TypeGenreRessource::Classe), std::vector<uint32_t>{m});
  std::vector<uint32_t> niveaux, classes;
  relations.NiveauxEtClassesDuPersonnel(m, niveaux, classes);
  EXPECT_EQ(niveaux, std::vector<uint32_t>{sixieme});
  EXPECT_EQ(classes, std::vector<uint32_t>{a5});
  // the classes without a level stay classes, even when the member has them all
  const uint32_t sansNiveau = Classe("Atelier", 0);
  Relation(m, TypeGenreRessource::Classe, sansNiveau);
  relations.NiveauxEtClassesDuPersonnel(m, niveaux, classes);
  EXPECT_EQ(niveaux, std::vector<uint32_t>{sixieme});
  EXPECT_EQ(classes, (std::vector<uint32_t>{a5, sansNiveau}));
  EXPECT_EQ(relations.NiveauxCompletsDuPersonnel(m), std::vector<uint32_t>{sixieme});

  // the same triple twice, a resource 0 or not live of its kind, a member 0
  EXPECT_THROW(Relation(m, TypeGenreRessource::Classe, a6), EExceptionCreationImpossible);
  EXPECT_THROW(Relation(m, TypeGenreRessource::Classe, 0), EExceptionReferencementInvalide);
  EXPECT_THROW(Relation(m, TypeGenreRessource::Classe, m + 1000), EExceptionReferencementInvalide);
  EXPECT_THROW(Relation(0, TypeGenreRessource::Classe, a5), EExceptionReferencementInvalide);
}

TEST_F(PersonnelEtCahier, CategoriesPredefiniesProtegees)
{
  using enum TypeOrigineCreationCategorieCahierDeTexte;
  const struct {
    const char16_t* Libelle;
    TypeOrigineCreationCategorieCahierDeTexte Origine;
  } cas[] = {
      {u"  TRAVAUX DIRIGÉS \t", OCCCDT_Pre_TD},
      {u"Travaux", OCCCDT_Utilisateur},
      {u"devoir sur table", OCCCDT_Pre_Devoir},
      {u"Cours", OCCCDT_Pre_Cours},
      {u"", OCCCDT_Utilisateur},
  };
  for (const auto& c : cas)
    EXPECT_EQ(TXiCategorieCahierDeTexte::OrigineDuLibelle(QString::fromUtf16(c.Libelle)), c.Origine)
        << QString::fromUtf16(c.Libelle).toStdString();

  TXiCategorieCahierDeTexte& categories = *base.XiCategorieCahierDeTexte;
  const uint32_t td = categories.CreerArticle(TypeCategorieCahierDeTexte{0, OCCCDT_Pre_TD, "Travaux dirigés"});
  const uint32_t libre = categories.CreerArticle(TypeCategorieCahierDeTexte{0, OCCCDT_Utilisateur, "Sortie"});
  EXPECT_FALSE(categories.ArticleModifiable(td));
  EXPECT_FALSE(categories.ArticleSupprimable(td));
  EXPECT_TRUE(categories.ArticleModifiable(libre));
  EXPECT_FALSE(categories.ArticleModifiable(libre + 1000));
  EXPECT_THROW(categories.CreerArticle(TypeCategorieCahierDeTexte{0, OCCCDT_Pre_TD, "TD"}),
               EExceptionCreationImpossible);
  EXPECT_THROW(categories.CreerArticle(TypeCategorieCahierDeTexte{0, OCCCDT_Utilisateur, "Sortie"}),
               EExceptionCreationImpossible);
  TypeContenuDeCours contenu{0, libre, "Sortie au musée", "Visite"};
  const uint32_t n = base.XiContenuDeCours->CreerArticle(contenu);
  std::vector<uint32_t> contenus;
  base.XiContenuDeCours->ContenusDeLaCategorie(libre, contenus);
  EXPECT_EQ(contenus, std::vector<uint32_t>{n});
  EXPECT_EQ(base.XiContenuDeCours->CategorieDuContenu(n), libre);
}

TEST_F(PersonnelEtCahier, EntreesEtSemaines)
{
  const uint32_t cours = Cours();
  const uint32_t vide = Entree(cours, 0, 0);
  const uint32_t automne = Entree(cours, 1, 10);
  const uint32_t hiver = Entree(cours, 11, 20);
  TypeDomaine annee, aucune, octobre;
  annee.InclureIntervalle(1, 52);
  octobre.InclureIntervalle(5, 8);
  const struct {
    uint32_t Entree;
    const TypeDomaine& Domaine;
    bool Rencontre;
  } cas[] = {
      {automne, aucune, false}, {automne, annee, true},   {vide, annee, false},
      {hiver, octobre, false},  {automne, octobre, true}, {0, annee, false},
  };
  for (const auto& c : cas) EXPECT_EQ(cahiers.CahierDeTexteRencontreDomaine(c.Entree, c.Domaine), c.Rencontre);

  std::vector<uint32_t> entrees;
  cahiers.CahiersDeTexteDuCoursSurDomaine(cours, octobre, entrees);
  EXPECT_EQ(entrees, std::vector<uint32_t>{automne});
  cahiers.CahiersDeTexteDuCours(cours, entrees);
  EXPECT_EQ(entrees.size(), 3u);
  TypeDomaine d;
  cahiers.DomaineDuCahierDeTexte(hiver, d);
  EXPECT_EQ(cahiers.CahierDeTexteDuCoursEtDomaine(cours, d), hiver);
  EXPECT_EQ(cahiers.CahierDeTexteDuCoursEtDomaine(cours, octobre), 0u);

  // an entry needs a live course; a course with entries cannot go
  EXPECT_THROW(Entree(0, 1, 2), EExceptionReferencementInvalide);
  EXPECT_THROW(base.XiCours->SupprimerArticle(cours), Exception);
  EXPECT_TRUE(base.XiCours->NumeroValide(cours));
}

TEST_F(PersonnelEtCahier, VisasParGenreDIndividu)
{
  const uint32_t cours = Cours();
  const uint32_t e1 = Entree(cours, 1, 4), e2 = Entree(cours, 5, 8), e3 = Entree(cours, 9, 12);
  const uint32_t ipr = Inspecteur("Roux");
  const uint32_t cpe = staff.PersonnelParOrigine(OCPe_Expl_CPE);
  Visa(e1, TypeGenreIndividu::tGI_Inspecteur, ipr);
  EXPECT_EQ(visas.PremierVisaHorsInspecteur(e1), 0u);
  const uint32_t vCpe = Visa(e1, TypeGenreIndividu::tGI_Personnel, cpe);
  EXPECT_EQ(visas.PremierVisaHorsInspecteur(e1), vCpe);
  EXPECT_EQ(visas.PersonnelDuVisa(vCpe), cpe);
  // the administration has no table: any number passes
  const uint32_t vAdmin = Visa(e2, TypeGenreIndividu::tGI_Administratif, 4242);
  EXPECT_EQ(visas.PersonnelDuVisa(vAdmin), 0u);
  EXPECT_TRUE(visas.EstVise(e2));
  EXPECT_FALSE(visas.EstVise(e3));
  std::vector<uint32_t> n;
  visas.VisasHorsInspecteur({e3, e2, e1, e2}, n);
  EXPECT_EQ(n, (std::vector<uint32_t>{std::min(vCpe, vAdmin), std::max(vCpe, vAdmin)}));
  visas.VisasDeLIndividu(cpe, TypeGenreIndividu::tGI_Personnel, n);
  EXPECT_EQ(n, std::vector<uint32_t>{vCpe});

  // the same person twice on an entry; a person not live in the table of its kind; an entry 0
  EXPECT_THROW(Visa(e1, TypeGenreIndividu::tGI_Personnel, cpe), EExceptionCreationImpossible);
  EXPECT_THROW(Visa(e3, TypeGenreIndividu::tGI_Personnel, ipr + cpe + 1000), EExceptionReferencementInvalide);
  EXPECT_THROW(Visa(0, TypeGenreIndividu::tGI_Personnel, cpe), EExceptionReferencementInvalide);
}

} // namespace

} // namespace kol::data_test
