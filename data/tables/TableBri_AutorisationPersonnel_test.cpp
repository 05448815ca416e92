#include "data/tables/TableBri_AutorisationPersonnel.h"
#include <gtest/gtest.h>

namespace kol::data_test {
namespace {

using enum TypeModeConnectionPersonnel;

// A new profile lets enter absences, meal absences and the roll call in the desktop client, only the roll call on
// the web space, and read news in both; nothing else.
TEST(AutorisationPersonnel, NouveauProfil)
{
  TXiAutorisationPersonnel profils;
  TypeAutorisationPersonnel p;
  profils.InitialiserEnregistrementType(p);
  TypeRubriqueAutorisation kolvane, net;
  kolvane.SaisieAutorisee = net.SaisieAutorisee = true;
  kolvane.AutVieEtablissement.ConsulterActualites = net.AutVieEtablissement.ConsulterActualites = true;
  kolvane.AutAbsence.AutoriserSaisie_FeuilleAppel = net.AutAbsence.AutoriserSaisie_FeuilleAppel = true;
  kolvane.AutAbsence.AutoriserSaisie_Absence = kolvane.AutAbsence.AutoriserSaisie_AbsenceRepas = true;
  EXPECT_EQ(p.Autorisations[MCP_Kolvane], kolvane);
  EXPECT_EQ(p.Autorisations[MCP_Net], net);
  EXPECT_EQ(p.OrigineCreation, TypeOrigineCreationAutorisationPersonnel::OCAPe_Utilisateur);
  EXPECT_EQ(TXiAutorisationPersonnel::ModeConnexionCourant(), MCP_Kolvane);
}

TEST(AutorisationPersonnel, LibellesEtProtection)
{
  TXiAutorisationPersonnel profils;
  auto creer = [&](const QString& ALibelle) {
    TypeAutorisationPersonnel p;
    profils.InitialiserEnregistrementType(p);
    p.Libelle = ALibelle;
    return profils.CreerArticle(p);
  };
  const uint32_t vie = creer("Vie scolaire"), admin = creer("Administration");
  EXPECT_THROW(creer("administration"), EExceptionCreationImpossible);
  EXPECT_EQ(profils.NumeroParLibelle("Vie scolaire"), vie);
  EXPECT_EQ(profils.ProfilsTriesParLibelle(), (std::vector<uint32_t>{admin, vie}));
  EXPECT_EQ(profils.LibelleDuProfil(admin), "Administration");
  EXPECT_EQ(profils.LibelleDuProfil(0), QString());

  // a user's "Profil 1" becomes the predefined one, kept from changes
  const uint32_t p1 = creer("Profil 1");
  TGestionnaireArticlesInitiauxAutorisationPersonnel(&profils).GererArticlesFixes(false);
  EXPECT_EQ(profils.NombreArticles(), 3u);
  EXPECT_EQ(profils.ProfilInitial(), p1);
  TypeAutorisationPersonnel p;
  profils.LireArticle(p1, p);
  EXPECT_EQ(p.OrigineCreation, TypeOrigineCreationAutorisationPersonnel::OCAPe_Pre_Profil1);
  EXPECT_FALSE(profils.ArticleModifiable(p1));
  EXPECT_FALSE(profils.ArticleSupprimable(p1));
  EXPECT_TRUE(profils.ArticleModifiable(vie));
  profils.Vider();
  EXPECT_EQ(profils.ProfilInitial(), 0u);
  EXPECT_TRUE(profils.ArticleSupprimable(p1));
}

// The sections of older layouts: each flag to its namesake, the others False.
TEST(AutorisationPersonnel, ConversionsDesAnciennesRubriques)
{
  TypeNETRubriqueAutorisationAvant21 a21;
  a21.SaisieAutorisee = true;
  a21.AutAbsence.AutoriserSaisie_FeuilleAppel = true;
  a21.AutAbsence.AutoriserEnvoi_SMS = true;
  a21.AutVieEtablissement.ConsulterMenus = true;
  a21.AutCompetence.AccesPilier7 = true;
  TypeRubriqueAutorisation attendue;
  attendue.SaisieAutorisee = true;
  attendue.AutAbsence.AutoriserSaisie_FeuilleAppel = true;
  attendue.AutAbsence.AutoriserEnvoi_SMS = true;
  attendue.AutVieEtablissement.ConsulterMenus = true;
  attendue.AutCompetence.AccesPilier7 = true;
  EXPECT_EQ(ConvertirRubriqueAutorisationAvant21(a21), attendue);

  TypeNetRubriqueAutorisationAvantBrivel ab;
  ab.AutAbsence.ModifierMotifs_Absence = true;
  ab.AutVieEtablissement.ConsulterAgenda = true;
  TypeRubriqueAutorisation attendueB;
  attendueB.AutAbsence.ModifierMotifs_Absence = true;
  attendueB.AutVieEtablissement.ConsulterAgenda = true;
  EXPECT_EQ(ConvertirRubriqueAutorisationAvantBrivel(ab), attendueB);
}

} // namespace
} // namespace kol::data_test
