#include "data/tables/TableBri_AutorisationProfesseur.h"
#include "core/testing/Essais.h"
#include <gtest/gtest.h>

namespace kol::data_test {
namespace {

using enum TypeOrigineCreationAutorisationProfesseur;

uint32_t Creer(TXiAutorisationProfesseur& ATable, const QString& ALibelle,
               TypeOrigineCreationAutorisationProfesseur AOrigine = OCAPr_Utilisateur)
{
  TypeAutorisationProfesseur p;
  ATable.InitialiserEnregistrementType(p);
  p.Libelle = ALibelle;
  p.OrigineCreation = AOrigine;
  return ATable.CreerArticle(p);
}

TEST(AutorisationProfesseur, NouveauProfil)
{
  TXiAutorisationProfesseur t;
  TypeAutorisationProfesseur p;
  p.Libelle = "reste";
  p.AutZrt = {1, 2};
  p.AutInternet.AccesSimulation = true;
  t.InitialiserEnregistrement(&p);
  EXPECT_EQ(p.Libelle, "");
  EXPECT_TRUE(p.AutZrt.empty());
  EXPECT_TRUE(p.DeconnexionAuto);
  EXPECT_EQ(p.DelaiDeconnexion, 1800u);
  EXPECT_TRUE(p.OngletsPublies.EstVide());

  TypeAutorisationMarvik marvik;
  marvik.SaisieNotes = marvik.CreationSousService = marvik.AccesAssistantSaisie = true;
  marvik.AccesCorrecteurOrthographique = true;
  EXPECT_EQ(p.AutMarvik, marvik);

  // what both teacher-mode records grant; the client's mode grants a few more
  TypeAutorisationModeEnseignant internet;
  internet.SaisieNotes = internet.AccesAssistantSaisie = internet.AccesNotesEtDevoirs = true;
  internet.ModifierFicheService = true;
  internet.AutCahierDeTexte = {true, false, true, 5000};
  internet.AutCompetence = {true, true, true, true, true, true, true, true, true, false, false, true};
  EXPECT_EQ(p.AutInternet, internet);
  TypeAutorisationModeEnseignant mode = internet;
  mode.CreationSousService = mode.AccesPhotoEleve = mode.AccesCorrecteurOrthographique = true;
  mode.AutProfPrincipal.ModifPhotoEleve = true;
  EXPECT_EQ(p.AutModeEnseignant, mode);
}

TEST(AutorisationProfesseur, ProfilsPredefinis)
{
  TXiAutorisationProfesseur t;
  EXPECT_EQ(t.Profil1(), 0u);
  const uint32_t perso = Creer(t, "Remplaçants");
  EXPECT_THROW(Creer(t, "Remplaçants"), EExceptionCreationImpossible);
  EXPECT_EQ(t.NumeroParLibelle("Remplaçants"), perso);
  EXPECT_EQ(t.NumeroParLibelle("Profil 1"), 0u);

  TGestionnaireArticlesInitiauxAutorisationProfesseur gestionnaire(&t);
  // a downloaded base is only looked at
  gestionnaire.GererArticlesFixes(true);
  EXPECT_EQ(t.NombreArticles(), 1u);
  gestionnaire.GererArticlesFixes(false);
  ASSERT_EQ(t.NombreArticles(), 3u);
  const uint32_t p1 = t.Profil1();
  const uint32_t p2 = t.Profil2();
  EXPECT_EQ(t.NumeroParLibelle("Profil 1"), p1);
  EXPECT_EQ(t.NumeroParLibelle("Profil 2"), p2);
  EXPECT_EQ(t.ProfilPredefini(OCAPr_Pre_Profil2), p2);
  EXPECT_EQ(t.ProfilPredefini(OCAPr_Utilisateur), 0u);
  EXPECT_EQ(t.ProfilPredefini(TypeOrigineCreationAutorisationProfesseur(3)), 0u);
  EXPECT_EQ(t.EnregistrementType(p1)->DelaiDeconnexion, 1800u);
  gestionnaire.GererArticlesFixes(false);
  EXPECT_EQ(t.NombreArticles(), 3u);

  struct Cas {
    const char* nom;
    uint32_t numero;
    bool modifiable;
  };
  for (const Cas& k : {Cas{"profil 1", p1, false}, Cas{"profil 2", p2, false}, Cas{"utilisateur", perso, true},
                       Cas{"zero", 0, false}, Cas{"absent", 9, false}}) {
    SCOPED_TRACE(k.nom);
    EXPECT_EQ(t.ArticleModifiable(k.numero), k.modifiable);
    EXPECT_EQ(t.ArticleSupprimable(k.numero), k.modifiable);
  }
}

// A user's profile named like a built-in one becomes it, with its rights.
TEST(AutorisationProfesseur, HomonymeDUnProfilPredefini)
{
  TXiAutorisationProfesseur t;
  TypeAutorisationProfesseur p;
  p.Libelle = "Profil 2";
  p.DelaiDeconnexion = 60;
  const uint32_t homonyme = t.CreerArticle(p);
  TGestionnaireArticlesInitiauxAutorisationProfesseur(&t).GererArticlesFixes(false);
  EXPECT_EQ(t.Profil2(), homonyme);
  EXPECT_EQ(t.EnregistrementType(homonyme)->DelaiDeconnexion, 60u);
  EXPECT_FALSE(t.ArticleModifiable(homonyme));
  EXPECT_NE(t.Profil1(), 0u);
}

TEST(AutorisationProfesseur, OrigineDepuisLibelle)
{
  EXPECT_EQ(TXiAutorisationProfesseur::OrigineDepuisLibelle("PROFIL 1"), OCAPr_Pre_Profil1);
  EXPECT_EQ(TXiAutorisationProfesseur::OrigineDepuisLibelle("profil 2"), OCAPr_Pre_Profil2);
  EXPECT_EQ(TXiAutorisationProfesseur::OrigineDepuisLibelle("Profil 3"), OCAPr_Utilisateur);
  TypeAutorisationCompetence c;
  c.SaisirPilierPerso = c.SaisirPilier4 = c.CreerGrille = true;
  TXiAutorisationProfesseur::EffacerSaisiesPiliers(c);
  TypeAutorisationCompetence attendu;
  attendu.CreerGrille = true;
  EXPECT_EQ(c, attendu);
}

// Each row: a profile of an older version, whole, and what comes of it; a block of the timetable rights of another
// size is refused and nothing of the profile is applied.
TEST(AutorisationProfesseur, ProfilDUneVersionPrecedente)
{
  TXiAutorisationProfesseur t;
  TypeAutorisationProfesseur depart;
  t.InitialiserEnregistrementType(depart);
  depart.Ident = 4;
  depart.OngletsPublies.Inclure(TypeGenreOngletInternet::Onglet_Agenda);

  TypeNetAutorisationModeEnseignantKOLAvant11 mode;
  mode.SaisirB2i = true;
  TypeNetAutorisationModeEnseignantKOLAvant11 internet;
  internet.AutAbsence.SaisirAbsenceDuJour = true;
  TypeProfilProfesseurAncien ancien;
  ancien.Libelle = "PROFIL 1";
  ancien.AutMarvik.SaisirB2i = true;

  TypeAutorisationProfesseur p = depart;
  TXiAutorisationProfesseur::ConvertirProfilAncien(ancien, mode, internet, p);
  EXPECT_EQ(p.Ident, 4u);
  EXPECT_EQ(p.Libelle, "PROFIL 1");
  EXPECT_EQ(p.OrigineCreation, OCAPr_Pre_Profil1);
  EXPECT_EQ(p.AutMarvik, ancien.AutMarvik);
  EXPECT_TRUE(p.AutModeEnseignant.AutCompetence.SaisirPilier4);
  EXPECT_TRUE(p.AutInternet.AutAbsence.AutoriserSaisie);
  EXPECT_TRUE(p.AutModeEnseignant.AccesExportICAL);
  EXPECT_TRUE(p.AutInternet.AccesExportICAL);
  EXPECT_TRUE(p.DeconnexionAuto);
  EXPECT_EQ(p.DelaiDeconnexion, 1800u);
  EXPECT_TRUE(p.OngletsPublies.EstVide());

  TypeNetAutorisationModeEnseignantZRTAvant20 zrt;
  ancien.Libelle = "Vie scolaire";
  ancien.AutZrt = QByteArray(72, '\x01');
  ancien.DeconnexionAuto = false;
  ancien.DelaiDeconnexion = 600;
  p = depart;
  TXiAutorisationProfesseur::ConvertirProfilAncien(ancien, zrt, zrt, p);
  EXPECT_EQ(p.OrigineCreation, OCAPr_Utilisateur);
  EXPECT_EQ(p.AutZrt, std::vector<uint8_t>(72, 1));
  EXPECT_FALSE(p.DeconnexionAuto);
  EXPECT_EQ(p.DelaiDeconnexion, 600u);
  EXPECT_TRUE(p.AutModeEnseignant.AccesExportICAL);

  for (qsizetype taille : {1, 71, 73, 100000}) {
    SCOPED_TRACE(taille);
    ancien.AutZrt = QByteArray(taille, '\0');
    p = depart;
    EXPECT_EQ(essai::ClasseEtMessage([&] { TXiAutorisationProfesseur::ConvertirProfilAncien(ancien, zrt, zrt, p); }),
              "EExceptionProfilNonConverti|Le profil d'autorisation \"Vie scolaire\" d'une version précédente n'a pas "
              "pu être converti : le bloc des droits d'emploi du temps compte " +
                  std::to_string(taille) + " octets.");
    EXPECT_EQ(p, depart);
  }
}

} // namespace
} // namespace kol::data_test
