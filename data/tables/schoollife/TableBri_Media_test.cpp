#include "data/tables/schoollife/TableBri_Media.h"
#include <gtest/gtest.h>

namespace kol::data_test {

namespace {

using enum TypeOrigineCreationMedia;

uint32_t CreerMediaEssai(TXiMedia& ATable, const QString& ALibelle, bool AEnvoi,
                         TypeOrigineCreationMedia AOrigine = OCM_Utilisateur)
{
  TypeMedia m;
  ATable.InitialiserEnregistrementType(m);
  m.Libelle = ALibelle;
  m.Envoi = AEnvoi;
  m.OrigineCreation = AOrigine;
  return ATable.CreerArticle(m);
}

} // namespace

TEST(Medias, UnNomParSens)
{
  TXiMedia medias;
  const uint32_t envoye = CreerMediaEssai(medias, "Visio", true);
  const uint32_t recu = CreerMediaEssai(medias, "Visio", false);
  EXPECT_THROW(CreerMediaEssai(medias, "VISIO", true), EExceptionCreationImpossible);
  EXPECT_EQ(medias.NumeroParLibelle("visio", true), envoye);
  EXPECT_EQ(medias.NumeroParLibelle("Visio", false), recu);
  EXPECT_EQ(medias.NumeroParLibelle("Courrier", false), 0u);
  EXPECT_TRUE(medias.EstEnvoi(envoye));
  EXPECT_FALSE(medias.EstEnvoi(recu));
  EXPECT_FALSE(medias.EstEnvoi(0));
  EXPECT_EQ(medias.LibelleDuMedia(recu), "Visio");
  EXPECT_EQ(medias.LibelleDuMedia(9), "");
}

// A predefined medium once per origin and direction; kept from changes, and found as such.
TEST(Medias, MediasPredefinis)
{
  TXiMedia medias;
  const uint32_t utilisateur = CreerMediaEssai(medias, "Visio", true);
  const uint32_t tel = CreerMediaEssai(medias, "Téléphone", false, OCM_Pre_Telephone);
  const uint32_t lettre = CreerMediaEssai(medias, "Courrier", true, OCM_Pre_Lettre);
  EXPECT_THROW(CreerMediaEssai(medias, "Courrier 2", true, OCM_Pre_Lettre), EExceptionCreationImpossible);
  const uint32_t lettreRecue = CreerMediaEssai(medias, "Courrier", false, OCM_Pre_Lettre);
  EXPECT_EQ(medias.MediaLettreEnvoyee(), lettre);
  EXPECT_EQ(medias.NumeroPredefini(OCM_Pre_Lettre, false), lettreRecue);
  EXPECT_EQ(medias.MediaSMSEnvoye(), 0u);
  EXPECT_EQ(medias.NumeroPredefini(OCM_Utilisateur, true), 0u);
  EXPECT_EQ(medias.NumeroPredefini(TypeOrigineCreationMedia(7), true), 0u);
  EXPECT_FALSE(medias.ArticleModifiable(tel));
  EXPECT_FALSE(medias.ArticleSupprimable(lettre));
  EXPECT_TRUE(medias.ArticleModifiable(utilisateur));
  EXPECT_TRUE(medias.ArticleSupprimable(utilisateur));
  EXPECT_FALSE(medias.ArticleSupprimable(0));
  EXPECT_FALSE(medias.ArticleModifiable(9));

  EXPECT_EQ(medias.CleNature(tel), "NatureTelephoneReception");
  EXPECT_EQ(medias.CleNature(lettre), "NatureCourrier");
  EXPECT_EQ(medias.CleNature(utilisateur), "");
  EXPECT_EQ(medias.CleNature(0), "");
  TypeMedia m;
  medias.LireArticle(tel, m);
  EXPECT_TRUE(TXiMedia::EstMediaTelephone(m));
  EXPECT_FALSE(TXiMedia::EstMediaLettre(m));
}

TEST(Medias, OrigineDuLibelle)
{
  struct Cas {
    const char* texte;
    TypeOrigineCreationMedia origine;
  };
  for (const Cas& k : {Cas{"Téléphone", OCM_Pre_Telephone}, Cas{"courrier", OCM_Pre_Lettre}, Cas{"e-mail", OCM_Pre_Mail},
                       Cas{"Email", OCM_Utilisateur}, Cas{"ENTRETIEN", OCM_Pre_Entretien}, Cas{"SMS", OCM_Pre_SMS},
                       Cas{"", OCM_Utilisateur}}) {
    SCOPED_TRACE(k.texte);
    EXPECT_EQ(TXiMedia::OrigineDuLibelle(QString::fromUtf8(k.texte)), k.origine);
  }
}

} // namespace kol::data_test
