#include "data/tables/schoollife/TableBri_MailType.h"
#include "data/tables/schoollife/TableBri_SMSType.h"
#include "core/testing/Essais.h"
#include <gtest/gtest.h>

namespace kol::data_test {

namespace {

using enum TypeGenreIndividuMessage;
using enum TypeCategorieMessage;

uint32_t CreerSMSEssai(TXiSMSType& ATable, TypeGenreIndividuMessage AGenre, TypeCategorieMessage ACategorie,
                       const QString& ALibelle)
{
  TypeSMSTypeCP s;
  s._GenreDestinataire = GenreIndividuMessageVersOrdinal(AGenre);
  s._Categorie = CategorieMessageVersOrdinal(ACategorie);
  s.Libelle = ALibelle;
  s.Texte = "Votre enfant " + ALibelle;
  return ATable.CreerArticle(s);
}

} // namespace

// A label is unique per recipient kind and per category.
TEST(SMSTypes, UnicitesEtRecherches)
{
  TXiSMSType sms;
  const uint32_t a = CreerSMSEssai(sms, GIM_Responsable, CM_Absence, "Absence");
  EXPECT_THROW(CreerSMSEssai(sms, GIM_Eleve, CM_Absence, "Absence"), EExceptionCreationImpossible);
  EXPECT_THROW(CreerSMSEssai(sms, GIM_Responsable, CM_Retard, "Absence"), EExceptionCreationImpossible);
  const uint32_t b = CreerSMSEssai(sms, GIM_Eleve, CM_Retard, "Absence");
  const uint32_t c = CreerSMSEssai(sms, GIM_Responsable, CM_Absence, "Absence longue");
  EXPECT_EQ(sms.NumerosParGenreEtCategorie(GIM_Responsable, CM_Absence), (std::vector<uint32_t>{a, c}));
  EXPECT_EQ(sms.NumerosSMSParGenreEtLibelle(GIM_Eleve, "absence"), std::vector<uint32_t>{b});

  TypeSMSTypeCP cherche;
  cherche._GenreDestinataire = GenreIndividuMessageVersOrdinal(GIM_Eleve);
  cherche.Libelle = "ABSENCE";
  EXPECT_EQ(sms.NumeroSMSParLibelle(cherche), b);
  cherche._GenreDestinataire = GenreIndividuMessageVersOrdinal(GIM_Professeur);
  EXPECT_EQ(sms.NumeroSMSParLibelle(cherche), 0u);
  EXPECT_EQ(sms.LibelleDuSMS(c), "Absence longue");
  EXPECT_EQ(sms.LibelleDuSMS(0), "");

  TypeSMSTypeCP lu;
  sms.LireArticle(b, lu);
  EXPECT_EQ(TXiSMSType::CategorieDuSMS(lu), CM_Retard);
  EXPECT_EQ(TXiSMSType::GenreDestinataireDuSMS(lu), GIM_Eleve);
  lu._Categorie = 40;
  EXPECT_THROW(TXiSMSType::CategorieDuSMS(lu), ERangeError);
  EXPECT_THROW(sms.NumerosParGenreEtCategorie(GIM_Eleve, TypeCategorieMessage(23)), ERangeError);
}

TEST(SMSTypes, SMSProteges)
{
  TXiSMSType sms;
  const uint32_t a = CreerSMSEssai(sms, GIM_Responsable, CM_Absence, "Absence");
  const uint32_t b = CreerSMSEssai(sms, GIM_Responsable, CM_Retard, "Retard");
  sms.ProtegerSMS(a);
  EXPECT_FALSE(sms.ArticleModifiable(a));
  EXPECT_FALSE(sms.ArticleSupprimable(a));
  EXPECT_TRUE(sms.ArticleModifiable(b));
  EXPECT_TRUE(sms.ArticleSupprimable(b));
  sms.Vider();
  EXPECT_TRUE(sms.ArticleSupprimable(a));
}

TEST(MailsTypes, UnLibelleParCategorie)
{
  using enum TypeCategorieModeleMail;
  TXiMailType mails;
  EXPECT_EQ(mails.NumerosMailsParCategorie(CMM_Divers), std::vector<uint32_t>{});
  TypeMailTypeCP m;
  m._Categorie = CategorieModeleMailVersOrdinal(CMM_Divers);
  m.Libelle = "Rentrée";
  m.Objet = "La rentrée";
  const uint32_t a = mails.CreerArticle(m);
  EXPECT_THROW(mails.CreerArticle(m), EExceptionCreationImpossible);
  m._Categorie = CategorieModeleMailVersOrdinal(CMM_FicheCours);
  const uint32_t b = mails.CreerArticle(m);
  m.Libelle = "Absence";
  const uint32_t c = mails.CreerArticle(m);
  EXPECT_EQ(mails.NumerosMailsParCategorie(CMM_Divers), std::vector<uint32_t>{a});
  EXPECT_EQ(mails.NumerosMailsParCategorie(CMM_FicheCours), (std::vector<uint32_t>{c, b}));
  EXPECT_EQ(essai::ClasseEtMessage([&] { mails.NumerosMailsParCategorie(TypeCategorieModeleMail(4)); }),
            "ERangeError|Valeur hors limites");
}

} // namespace kol::data_test
