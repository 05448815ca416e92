// The web publication tables in a new school's base: news and questionnaires (predefined categories kept, answers
// one per pupil and item, audiences, the page text escaped), menus, agenda events, school documents and statistics.
#include "core/object/Sources.h"
#include "core/values/Calendrier.h"
#include "data/tables/TableBri_Eleve.h"
#include "data/tables/publishing/TableBri_InternetCategorie.h"
#include "data/tables/publishing/TableBri_InternetEnumere.h"
#include "data/tables/publishing/TableBri_InternetInfosDiverses.h"
#include "data/tables/publishing/TableBri_InternetListeReponse.h"
#include "data/tables/publishing/TableBri_InternetRelationActualitePublic.h"
#include "data/tables/publishing/TableBri_InternetReponseQuest.h"
#include "data/testing/ElevesEssai.h"
#include "data/values/HttpChaine.h"
#include "data/testing/EvaluationEssai.h"
#include "data/tables/TableBri_Professeur.h"
#include "data/tables/TableCP_FichierExterne.h"
#include "data/tables/publishing/TableBri_DocJointEtablissement.h"
#include "data/tables/publishing/TableBri_InternetAliment.h"
#include "data/tables/publishing/TableBri_InternetEvenement.h"
#include "data/tables/publishing/TableBri_InternetRelationEvenementPublic.h"
#include "data/tables/publishing/TableBri_InternetRelationRepasAliment.h"
#include "data/tables/publishing/TableBri_InternetRepas.h"
#include "data/tables/publishing/TableBri_StatsUtilisateurInternet.h"
#include <QDir>
#include <QFile>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace kol::data_test {

namespace {

using enum TypeOrigineCreationInternetCategorie;
using enum TypeGenreInternetPublic;

class TPublicationWebEssai : public TEvaluationEssai {
public:
  uint32_t Categorie(const QString& ANom, TypeOrigineCreationInternetCategorie AOrigine = OCIC_Utilisateur)
  {
    TypeInternetCategorie c;
    Base->XiInternetCategorie->InitialiserEnregistrementType(c);
    c.Nom = ANom;
    c.OrigineCreation = AOrigine;
    return Base->XiInternetCategorie->CreerArticle(c);
  }
  TypeInternetInfosDiverses NouvelleActualite(const QString& ATitre)
  {
    if (!FCategorie) FCategorie = Categorie(QStringLiteral("Vie du lycée"));
    TypeInternetInfosDiverses i;
    Base->XiInternetInfosDiverses->InitialiserEnregistrementType(i);
    i.NumeroCategorie = FCategorie;
    i.Titre = ATitre;
    return i;
  }
  uint32_t Actualite(const QString& ATitre, bool APubliee = true, double ADebut = 0, double AFin = 0)
  {
    TypeInternetInfosDiverses i = NouvelleActualite(ATitre);
    i.InfoPubliee = APubliee;
    i.DateDePublicationDebut = TDateTime(ADebut);
    i.DateDePublicationFin = TDateTime(AFin);
    return Base->XiInternetInfosDiverses->CreerArticle(i);
  }
  uint32_t Eleve(const QString& ANom)
  {
    TypeEleve e;
    Base->XiEleve->InitialiserEnregistrementType(e);
    e.Nom = ANom;
    e.Prenom = QStringLiteral("Essai");
    e.NumeroAuthentifiant = CreerLoginEleve(*Base, ANom + QStringLiteral(".web1"));
    e.NumeroAuthentifiantENT = CreerLoginEleve(*Base, ANom + QStringLiteral(".web2"));
    return Base->XiEleve->CreerArticle(e);
  }
  uint32_t Reponse(uint32_t AActualite, uint32_t AEleve, std::initializer_list<uint32_t> AChoix = {})
  {
    TypeInternetReponseQuest r;
    r.NumeroInternetInfosDiverses = AActualite;
    r.NumeroEleve = AEleve;
    for (uint32_t c : AChoix) r.ReponseEnumere.Inclure(c);
    if (AChoix.size() == 0) r.TexteReponse = QStringLiteral("Oui, volontiers");
    return Base->XiInternetReponseQuest->CreerArticle(r);
  }
  uint32_t Public(uint32_t AActualite, TypeGenreInternetPublic AGenre, uint32_t ANumero)
  {
    TypeInternetRelationActualitePublic r;
    r.NumeroInternetActualite = AActualite;
    r.GenrePublic = AGenre;
    r.NumeroPublic = ANumero;
    return Base->XiInternetRelationActualitePublic->CreerArticle(r);
  }

private:
  uint32_t FCategorie = 0;
};

TEST(ActualitesWeb, CategoriesPredefiniesUniquesEtIntouchables)
{
  TPublicationWebEssai e;
  TXiInternetCategorie& categories = *e.Base->XiInternetCategorie;
  const uint32_t sorties = e.Categorie(QStringLiteral("Sorties"), OCIC_Pre_Sorties);
  EXPECT_THROW(e.Categorie(QStringLiteral("Autres sorties"), OCIC_Pre_Sorties), EExceptionCreationImpossible);
  const uint32_t a = e.Categorie(QStringLiteral("Club théâtre"));
  const uint32_t b = e.Categorie(QStringLiteral("Club échecs"));
  EXPECT_EQ(categories.ArticleDOrigine(OCIC_Pre_Sorties), sorties);

  // the predicates the services ask before a change
  EXPECT_FALSE(categories.ArticleModifiable(sorties));
  EXPECT_FALSE(categories.ArticleSupprimable(sorties));
  EXPECT_TRUE(categories.ArticleModifiable(a));
  EXPECT_TRUE(categories.ArticleSupprimable(a));
  categories.SupprimerArticle(b);
  EXPECT_FALSE(categories.ArticleModifiable(b)); // no longer live
  EXPECT_FALSE(categories.ArticleSupprimable(999));

  TypeInternetCategorie c;
  // a new record is a user's whatever the buffer held
  c.OrigineCreation = OCIC_Pre_Divers;
  categories.InitialiserEnregistrementType(c);
  EXPECT_EQ(c.OrigineCreation, OCIC_Utilisateur);
}

TEST(ActualitesWeb, ListesDeReponsesEtReponsesDonnees)
{
  TPublicationWebEssai e;
  TypeInternetEnumere liste1{0, QStringLiteral("Oui/Non/Peut-être"), false};
  TypeInternetEnumere liste2{0, QStringLiteral("Jours"), true};
  const uint32_t l1 = e.Base->XiInternetEnumere->CreerArticle(liste1);
  const uint32_t l2 = e.Base->XiInternetEnumere->CreerArticle(liste2);
  TXiInternetListeReponse& reponses = *e.Base->XiInternetListeReponse;
  const auto possible = [&](uint32_t AListe, uint32_t ARang, const QString& ATexte) {
    TypeInternetListeReponse r{0, AListe, ARang, ATexte};
    return reponses.CreerArticle(r);
  };
  const uint32_t peutEtre = possible(l1, 3, QStringLiteral("Peut-être"));
  const uint32_t oui = possible(l1, 1, QStringLiteral("Oui"));
  EXPECT_THROW(possible(l1, 2, QStringLiteral("Oui")), EExceptionCreationImpossible);
  EXPECT_NO_THROW(possible(l2, 1, QStringLiteral("Oui")));
  EXPECT_EQ(reponses.ReponsesParRang(l1), (std::vector<uint32_t>{oui, peutEtre}));
  EXPECT_EQ(reponses.ReponsesParTexte(l1), (std::vector<uint32_t>{oui, peutEtre}));

  const uint32_t sortie = e.Actualite(QStringLiteral("Sortie au musée"));
  const uint32_t autre = e.Actualite(QStringLiteral("Kermesse"));
  const uint32_t alice = e.Eleve(QStringLiteral("Alice"));
  const uint32_t bruno = e.Eleve(QStringLiteral("Bruno"));
  EXPECT_FALSE(e.Base->XiInternetReponseQuest->AUneReponse(sortie));
  const uint32_t ra = e.Reponse(sortie, alice, {1, 3});
  EXPECT_THROW(e.Reponse(sortie, alice), EExceptionCreationImpossible);
  e.Reponse(sortie, bruno); // a free text
  e.Reponse(autre, alice, {55});
  TXiInternetReponseQuest& donnees = *e.Base->XiInternetReponseQuest;
  uint32_t n = 0;
  EXPECT_TRUE(donnees.ReponseDeLEleve(sortie, alice, n));
  EXPECT_EQ(n, ra);
  EXPECT_TRUE(donnees.AUneReponse(sortie));
  EXPECT_EQ(donnees.NombreReponsesEnumere(sortie), 1u);
  EXPECT_EQ(donnees.ReponsesDeLEleve(alice).size(), 2u);
  EXPECT_EQ(donnees.ReponsesDeLActualite(sortie).size(), 2u);
  EXPECT_EQ(donnees.NumeroReponse(autre, bruno), 0u);
}

TEST(ActualitesWeb, PublicsEtActualitesPublieesDuJour)
{
  TPublicationWebEssai e;
  const TDateTime jour = TMethodesCalendrier::EncoderDate(2026, 3, 10);
  DefinirSourceHorloge([&] { return TDateTime(jour.Valeur + 0.6).VersQDateTime(); });
  const auto horloge = qScopeGuard([] { DefinirSourceHorloge({}); });

  const uint32_t classe = e.Classe(QStringLiteral("2A"));
  const uint32_t groupe = e.Groupe(QStringLiteral("Latin"));
  const double j = jour.Valeur;
  const uint32_t finieHier = e.Actualite(QStringLiteral("Finie hier"), true, j - 10, j - 1);
  const uint32_t finitAujourdhui = e.Actualite(QStringLiteral("Finit ce jour"), true, j - 10, j);
  const uint32_t aVenir = e.Actualite(QStringLiteral("Demain"), true, j + 1, j + 5);
  const uint32_t brouillon = e.Actualite(QStringLiteral("Brouillon"), false, j - 1, j + 1);
  for (uint32_t a : {finieHier, finitAujourdhui, aVenir, brouillon}) e.Public(a, InternetPublic_Classe, classe);
  e.Public(finieHier, InternetPublic_Groupe, groupe);
  EXPECT_THROW(e.Public(aVenir, InternetPublic_Classe, classe), EExceptionCreationImpossible);
  EXPECT_THROW(e.Public(aVenir, InternetPublic_Classe, 999), EExceptionReferencementInvalide);

  TXiInternetRelationActualitePublic& publics = *e.Base->XiInternetRelationActualitePublic;
  EXPECT_EQ(publics.ActualitesPublieesDuPublic(classe, InternetPublic_Classe, true),
            std::vector<uint32_t>{finitAujourdhui});
  EXPECT_EQ(publics.ActualitesPublieesDuPublic(classe, InternetPublic_Classe, false).size(), 3u);
  EXPECT_EQ(publics.ActualitesDuPublic(classe, InternetPublic_Classe).size(), 4u);
  // the same number in another audience kind is another member
  EXPECT_EQ(publics.ActualitesDuPublic(groupe, InternetPublic_Groupe), std::vector<uint32_t>{finieHier});
  EXPECT_EQ(publics.PublicsDeLActualite(finieHier, InternetPublic_Groupe), std::vector<uint32_t>{groupe});
  EXPECT_EQ(publics.RelationsDeLActualite(finieHier).size(), 2u);
  EXPECT_EQ(publics.RelationsDuGenre(InternetPublic_Groupe).size(), 1u);
  EXPECT_NE(publics.NumeroRelation(finieHier, InternetPublic_Groupe, groupe), 0u);
}

TEST(ActualitesWeb, TexteHTMLEchappeCeQueLesUtilisateursOntSaisi)
{
  TPublicationWebEssai e;
  struct Cas {
    QString Titre, Corps, Signataire, Html;
  };
  const Cas cas[] = {
      {"Rentrée", "", "", "<DIV> <B>Rentrée</B></DIV>"},
      {"", "", "Le proviseur", "<DIV><Br><B>Le proviseur</B></DIV>"},
      {"Titre", "Corps", "", "<DIV> <B>Titre</B></DIV><BR>Corps"},
      {"<script>alert(1)</script>", "a < b && c > d", "\"Moi\" & co",
       "<DIV> <B>&lt;script&gt;alert(1)&lt;/script&gt;</B></DIV><BR>a &lt; b &amp;&amp; c &gt; d"
       "<DIV><Br><B>&quot;Moi&quot; &amp; co</B></DIV>"},
      {"</B></DIV><img src=x onerror=alert(1)>", "&lt;déjà&gt;", "",
       "<DIV> <B>&lt;/B&gt;&lt;/DIV&gt;&lt;img src=x onerror=alert(1)&gt;</B></DIV><BR>&amp;lt;déjà&amp;gt;"},
  };
  for (const Cas& c : cas) {
    TypeInternetInfosDiverses i = e.NouvelleActualite(c.Titre);
    i.TexteQuestion = c.Corps;
    i.Signataire = c.Signataire;
    const uint32_t n = e.Base->XiInternetInfosDiverses->CreerArticle(i);
    EXPECT_EQ(e.Base->XiInternetInfosDiverses->TexteHTML(n), c.Html) << c.Titre.toStdString();
    e.Base->XiInternetInfosDiverses->SupprimerArticle(n);
  }
  EXPECT_EQ(e.Base->XiInternetInfosDiverses->TexteHTML(999), "");
}

TEST(MenusWeb, AlimentsRepasEtLignesDuMenu)
{
  TPublicationWebEssai e;
  TXiInternetAliment& aliments = *e.Base->XiInternetAliment;
  const uint32_t carottes =
      aliments.CreerArticle(TypeInternetAliment{0, QStringLiteral("Carottes râpées"), TypeGenrePlat::Entree});
  const uint32_t brie = aliments.CreerArticle(TypeInternetAliment{0, QStringLiteral("Brie"), TypeGenrePlat::Fromage});
  EXPECT_THROW(aliments.CreerArticle(TypeInternetAliment{0, QStringLiteral("Brie"), TypeGenrePlat::Dessert}),
               EExceptionCreationImpossible);
  EXPECT_EQ(aliments.NumeroParNom(QStringLiteral("Brie")), brie);

  TXiInternetRepas& repas = *e.Base->XiInternetRepas;
  const TDateTime lundi = TMethodesCalendrier::EncoderDate(2026, 3, 9);
  const uint32_t midi = repas.CreerArticle(TypeInternetRepas{0, lundi, QStringLiteral("Déjeuner"), true});
  EXPECT_THROW(repas.CreerArticle(TypeInternetRepas{0, lundi, QStringLiteral("Autre"), true}),
               EExceptionCreationImpossible);
  const uint32_t mardi = repas.CreerArticle(TypeInternetRepas{0, TDateTime(lundi.Valeur + 1), {}, false});
  EXPECT_EQ(repas.NumeroParDate(lundi), midi);
  EXPECT_EQ(repas.NumeroParDate(TDateTime(lundi.Valeur + 0.5)), 0u);

  TXiInternetRelationRepasAliment& contenus = *e.Base->XiInternetRelationRepasAliment;
  const auto servir = [&](uint32_t ARepas, uint32_t AAliment) {
    return contenus.CreerArticle(TypeInternetRelationRepasAliment{0, ARepas, AAliment});
  };
  const uint32_t r1 = servir(midi, brie);
  const uint32_t r2 = servir(midi, carottes);
  servir(mardi, brie);
  EXPECT_THROW(servir(midi, brie), EExceptionCreationImpossible);
  EXPECT_EQ(contenus.NumeroRelation(midi, carottes), r2);
  EXPECT_EQ(contenus.RelationsDeLAliment(brie).size(), 2u);
  // in food-item order: carrots were made first
  EXPECT_EQ(contenus.RelationsDuRepas(midi), (std::vector<uint32_t>{r2, r1}));
  EXPECT_THROW(aliments.SupprimerArticle(brie), EExceptionReferencementArticleSurSuppression);

  const TypeGenrePlat lignes[] = {TypeGenrePlat::Entree,         TypeGenrePlat::Entree,  TypeGenrePlat::PlatPrincipal,
                                  TypeGenrePlat::Accompagnement, TypeGenrePlat::Boisson, TypeGenrePlat::Fromage,
                                  TypeGenrePlat::Dessert,        TypeGenrePlat::Entree};
  for (int32_t l = 0; l < 8; ++l) EXPECT_EQ(TXiInternetAliment::GenrePlatDeLigne(l), lignes[l]) << l;
  EXPECT_EQ(LibelleGenrePlat(TypeGenrePlat::PlatPrincipal), "Plat principal");
}

TEST(AgendaWeb, EvenementsEtLeursPublics)
{
  TPublicationWebEssai e;
  TXiInternetEvenement& evenements = *e.Base->XiInternetEvenement;
  TypeInternetEvenement ev;
  ev.Genre = TypeGenreInternetEvenement::GIE_ConseilDeClasse;
  ev.IdentZRTSession = 12;
  evenements.InitialiserEnregistrementType(ev);
  EXPECT_EQ(ev.Genre, TypeGenreInternetEvenement::GIE_Autres);
  EXPECT_EQ(ev.IdentZRTSession, 0u);

  const TDateTime jour = TMethodesCalendrier::EncoderDate(2026, 3, 9);
  const uint32_t prof = e.Professeur(QStringLiteral("Durand"));
  ev.Titre = QStringLiteral("Sortie");
  ev.DateDeDebut = jour;
  ev.GenreIndividu = TypeGenreIndividu::tGI_Professeur;
  ev.NumeroIndividu = prof;
  const uint32_t sortie = evenements.CreerArticle(ev);
  ev.Titre = TXiInternetEvenement::TitreConseilDeClasse();
  ev.Genre = TypeGenreInternetEvenement::GIE_ConseilDeClasse;
  ev.Couleur = TXiInternetEvenement::CouleurConseilDeClasse();
  ev.IdentZRTSession = 7;
  ev.NumeroIndividu = 0;
  ev.GenreIndividu = TypeGenreIndividu::tGI_Administratif;
  const uint32_t conseil = evenements.CreerArticle(ev); // same start date: both kept
  EXPECT_EQ(ev.Titre, "Conseil de classe");
  EXPECT_EQ(_THttpChaine::TColorToString(ev.Couleur), "#FFA0AC");
  EXPECT_TRUE(evenements.EstUnConseilDeClasse(conseil));
  EXPECT_FALSE(evenements.EstUnConseilDeClasse(sortie));
  EXPECT_FALSE(evenements.EstUnConseilDeClasse(999));
  EXPECT_TRUE(evenements.EstDeLAuteur(sortie, TypeGenreIndividu::tGI_Professeur, prof));
  EXPECT_EQ(evenements.EvenementsDeLAuteur(prof, TypeGenreIndividu::tGI_Professeur), std::vector<uint32_t>{sortie});
  EXPECT_EQ(evenements.ConseilsDeClasse(), std::vector<uint32_t>{conseil});
  EXPECT_EQ(evenements.EvenementsDeLaSession(7), std::vector<uint32_t>{conseil});

  TXiInternetRelationEvenementPublic& publics = *e.Base->XiInternetRelationEvenementPublic;
  const auto adresser = [&](uint32_t AEvenement, TypeGenreInternetPublic AGenre, uint32_t ANumero) {
    return publics.CreerArticle(TypeInternetRelationEvenementPublic{0, AEvenement, ANumero, AGenre});
  };
  const uint32_t c2 = e.Classe(QStringLiteral("2B"));
  const uint32_t c1 = e.Classe(QStringLiteral("2A"));
  const uint32_t g = e.Groupe(QStringLiteral("Chorale"));
  adresser(conseil, InternetPublic_Classe, c2);
  adresser(conseil, InternetPublic_Classe, c1);
  const uint32_t rg = adresser(conseil, InternetPublic_Groupe, g);
  EXPECT_THROW(adresser(conseil, InternetPublic_Classe, c1), EExceptionCreationImpossible);
  std::vector<uint32_t> classes{c1, c2};
  std::sort(classes.begin(), classes.end());
  EXPECT_EQ(publics.ClassesDeLEvenement(conseil), classes);
  EXPECT_EQ(publics.NombreRelationsDeLEvenementParGenre(conseil, InternetPublic_Classe), 2u);
  EXPECT_EQ(publics.NumeroPublicDeLaRelation(rg), g);
  EXPECT_EQ(publics.EvenementsDuPublic(g, InternetPublic_Groupe), std::vector<uint32_t>{conseil});
  EXPECT_TRUE(publics.ClassesDeLEvenement(sortie).empty());
}

TEST(DocumentsWeb, LibellesUniquesEtStatistiquesParEspace)
{
  TPublicationWebEssai e;
  TXiDocJointEtablissement& documents = *e.Base->XiDocJointEtablissement;
  TypeDocJointEtablissement d;
  d.LienExterne.NatureDocument = TypeNatureLienExterne::DJ_URL;
  d.LienExterne.LibellePublie = QStringLiteral("Règlement intérieur");
  d.LienExterne.AdressePhysique = QStringLiteral("https://lycee.fr/reglement.pdf");
  const uint32_t lien = documents.CreerArticle(d); // a link with no stored file
  d.LienExterne.NatureDocument = TypeNatureLienExterne::DJ_Fichier;
  EXPECT_THROW(documents.CreerArticle(d), EExceptionCreationImpossible);
  EXPECT_EQ(documents.NumeroParLibelle(QStringLiteral("Règlement intérieur")), lien);
  d.LienExterne.NumeroFichierExterne = 999;
  d.LienExterne.LibellePublie = QStringLiteral("Menu");
  EXPECT_THROW(documents.CreerArticle(d), EExceptionReferencementInvalide);

  TXiStatsUtilisateurInternet& stats = *e.Base->XiStatsUtilisateurInternet;
  const uint32_t prof = e.Professeur(QStringLiteral("Martin"));
  const uint32_t eleve = e.Eleve(QStringLiteral("Zoé"));
  const auto statistique = [&](TypeGenreEspace AEspace, uint32_t AUtilisateur, uint32_t ARang) {
    TypeStatsUtilisateurInternet s;
    s.Espace = AEspace;
    s.NumeroUtilisateur = AUtilisateur;
    s.RangUtilisateur = ARang;
    s.Connexion.AjouterJour(9, 1);
    return stats.CreerArticle(s);
  };
  const uint32_t sp = statistique(TypeGenreEspace::Espace_Professeur, prof, 0);
  const uint32_t sp2 = statistique(TypeGenreEspace::Espace_Professeur, prof, 1);
  const uint32_t se = statistique(TypeGenreEspace::Espace_Eleve, eleve, 0);
  EXPECT_THROW(statistique(TypeGenreEspace::Espace_Professeur, prof, 1), EExceptionCreationImpossible);
  EXPECT_THROW(statistique(TypeGenreEspace::Espace_Eleve, 999, 0), EExceptionReferencementInvalide);
  EXPECT_EQ(stats.StatistiquesDeLUtilisateur(TypeGenreEspace::Espace_Professeur, prof),
            (std::vector<uint32_t>{sp, sp2}));
  EXPECT_EQ(stats.StatistiquesDeLEspace(TypeGenreEspace::Espace_Eleve), std::vector<uint32_t>{se});
  EXPECT_EQ(stats.NombreStatistiquesDeLEspace(TypeGenreEspace::Espace_Professeur), 2u);
  EXPECT_TRUE(stats.StatistiquesDeLUtilisateur(TypeGenreEspace::Espace_Parent, prof).empty());
  EXPECT_TRUE(stats.EnregistrementType(se)->Connexion.ContientJour(9, 1));
}

TEST(DocumentsWeb, CheminsConfinesALaRacine)
{
  TPublicationWebEssai e;
  QTemporaryDir dossier;
  ASSERT_TRUE(dossier.isValid());
  const QString racine = dossier.filePath(QStringLiteral("racine"));
  const QString dehors = dossier.filePath(QStringLiteral("dehors"));
  ASSERT_TRUE(QDir().mkpath(racine + QStringLiteral("/sous")) && QDir().mkpath(dehors));
  for (const QString& f : {racine + QStringLiteral("/plan.pdf"), racine + QStringLiteral("/sous/menu.pdf"),
                           dehors + QStringLiteral("/secret.txt")}) {
    QFile fichier(f);
    ASSERT_TRUE(fichier.open(QIODevice::WriteOnly));
  }
  ASSERT_TRUE(QFile::link(dehors, racine + QStringLiteral("/lien")));
  ASSERT_TRUE(QFile::link(racine + QStringLiteral("/sous"), racine + QStringLiteral("/raccourci")));

  TXiDocJointEtablissement& documents = *e.Base->XiDocJointEtablissement;
  struct Cas {
    QString Adresse;
    QString Attendu; // under the root, empty when refused
    TypeNatureLienExterne Nature = TypeNatureLienExterne::DJ_Fichier;
  };
  const Cas cas[] = {
      {"plan.pdf", "/plan.pdf"},
      {"sous\\menu.pdf", "/sous/menu.pdf"},
      {"raccourci\\menu.pdf", "/sous/menu.pdf"}, // a link that stays inside
      {"nouveau.pdf", "/nouveau.pdf"},           // not there yet
      {"..\\dehors\\secret.txt", ""},
      {"sous\\..\\..\\dehors\\secret.txt", ""},
      {"lien\\secret.txt", ""},
      {"/etc/passwd", ""},
      {"C:\\Windows\\win.ini", ""},
      {"", ""},
      {"plan.pdf", "", TypeNatureLienExterne::DJ_URL},
  };
  const QString racineReelle = QFileInfo(racine).canonicalFilePath();
  int i = 0;
  for (const Cas& c : cas) {
    TypeDocJointEtablissement d;
    d.LienExterne.NatureDocument = c.Nature;
    d.LienExterne.LibellePublie = QString::number(++i);
    d.LienExterne.AdressePhysique = c.Adresse;
    const uint32_t n = documents.CreerArticle(d);
    const QString chemin = documents.CheminDisqueDocument(n, racine);
    if (c.Attendu.isEmpty())
      EXPECT_EQ(chemin, "") << c.Adresse.toStdString();
    else
      EXPECT_EQ(QFileInfo(chemin).absoluteFilePath(), racineReelle + c.Attendu) << c.Adresse.toStdString();
  }
  EXPECT_EQ(documents.CheminDisqueDocument(999, racine), "");
}

} // namespace

} // namespace kol::data_test
