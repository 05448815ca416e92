#include "data/tables/TableBri_PilierDeCompetence.h"
#include <gtest/gtest.h>

namespace kol::data_test {

using enum TypeOrigineCreationPilier;

class Piliers : public ::testing::Test {
protected:
  uint32_t Creer(const QString& ACode, int32_t AOrdre, TypeOrigineCreationPilier AOrigine = OCPIL_Utilisateur,
                 const QString& ALibelle = {})
  {
    TypePilierDeCompetence p;
    p.Code = ACode;
    p.Ordre = AOrdre;
    p.OrigineCreation = AOrigine;
    p.Libelle = ALibelle;
    return piliers.CreerArticle(p);
  }
  TXiPilierDeCompetence piliers;
};

TEST_F(Piliers, UniciteEtOrdres)
{
  EXPECT_EQ(piliers.OrdreMax(), 0);
  const uint32_t a = Creer("A", 7, OCPIL_Utilisateur, "Même");
  const uint32_t b = Creer("B", 3, OCPIL_Utilisateur, "Même");
  EXPECT_THROW(Creer("A", 9), EExceptionCreationImpossible);
  EXPECT_THROW(Creer("C", 3), EExceptionCreationImpossible);
  EXPECT_EQ(piliers.OrdreMax(), 7);
  EXPECT_EQ(piliers.NumeroParOrdre(3), b);
  EXPECT_EQ(piliers.OrdreDuPilier(a), 7);
  EXPECT_EQ(piliers.OrdreDuPilier(0), 0);
  std::vector<uint32_t> liste;
  piliers.PiliersOrdonnes(liste);
  EXPECT_EQ(liste, (std::vector<uint32_t>{b, a}));
  EXPECT_TRUE(piliers.ArticleSupprimable(a));
  QString t;
  piliers.LibelleNouveauPilier(t);
  EXPECT_EQ(t, "Pilier3");
}

TEST_F(Piliers, PiliersPredefinisParLeurCode)
{
  // no "CSCT" pillar: with or without it, the same list, and 0 is the "CSCT" pillar
  const uint32_t math = Creer("MATH", 3, OCPIL_MATH);
  const uint32_t infcom = Creer("Infcom ", 4, OCPIL_INFCOM);
  const uint32_t francais = Creer("LANGFRANC", 1, OCPIL_LANGFRANC);
  const uint32_t perso = Creer("Sciences", 10);
  const uint32_t autre = Creer("XYZ", 11, OCPIL_HUMAN);
  std::vector<uint32_t> sans, avec;
  piliers.PiliersPredefinis(false, sans);
  piliers.PiliersPredefinis(true, avec);
  EXPECT_EQ(sans, avec);
  EXPECT_EQ(sans, (std::vector<uint32_t>{francais, math, infcom, autre}));
  EXPECT_EQ(piliers.NombrePiliersPredefinis(true), 4);
  EXPECT_TRUE(piliers.EstPilierCSCT(0));
  EXPECT_FALSE(piliers.EstPilierCSCT(math));
  const uint32_t csct = Creer("CSCT", 20, OCPIL_CSCT);
  piliers.PiliersPredefinis(false, sans);
  piliers.PiliersPredefinis(true, avec);
  EXPECT_EQ(sans.size() + 1, avec.size());
  EXPECT_EQ(avec.back(), csct);

  // found ignoring case, accents and the blanks at both ends; an exact search is exact
  EXPECT_EQ(piliers.NumeroPilierINFCOM(), infcom);
  EXPECT_EQ(piliers.NumeroPilierParCode("INFCOM", false), 0u);
  EXPECT_EQ(piliers.NumeroPilierParCode("Infcom ", false), infcom);
  EXPECT_EQ(piliers.NumeroPilierParCode("lângfranc", true), francais);
  EXPECT_EQ(piliers.NumeroPilierParCode("HUMAN", true), 0u);
  EXPECT_EQ(piliers.NumeroPilierHUMAN(), 0u);

  std::vector<uint32_t> socle, b2i;
  piliers.PiliersDuSocle(socle);
  EXPECT_EQ(socle, (std::vector<uint32_t>{francais, math, infcom}));
  piliers.PiliersB2i(b2i);
  EXPECT_EQ(b2i, std::vector<uint32_t>{infcom});

  struct Cas {
    const char* nom;
    uint32_t numero;
    const char* cle;
    const char* lettre;
    int32_t pilier, element;
    bool utilisateur;
  };
  const Cas cas[] = {
      {"math", math, "Competence_3", "M", 50, 0, false},
      {"csct", csct, "Competence_3", "T", 50, 0, false},
      {"infcom", infcom, "Competence_4", "C", 80, 50, false},
      {"francais", francais, "Competence_1", "F", 50, 0, false},
      {"perso", perso, "Competence", "", 50, 0, true},
      {"predefini d'un autre code", autre, "", "", 50, 0, false},
      {"zero", 0, "", "", 50, 0, false},
      {"absent", 99, "", "", 50, 0, false},
  };
  for (const Cas& k : cas) {
    SCOPED_TRACE(k.nom);
    QString t;
    piliers.CleCompetence(k.numero, t);
    EXPECT_EQ(t, k.cle);
    piliers.CodeLettre(k.numero, t);
    EXPECT_EQ(t, k.lettre);
    EXPECT_EQ(piliers.PourcentageValidationPilier(k.numero), k.pilier);
    EXPECT_EQ(piliers.PourcentageValidationElement(k.numero), k.element);
    EXPECT_EQ(piliers.EstPilierUtilisateur(k.numero), k.utilisateur);
  }
  std::vector<uint32_t> utilisateurs;
  piliers.PiliersUtilisateur(utilisateurs);
  EXPECT_EQ(utilisateurs, std::vector<uint32_t>{perso});

  // the user's codes compare case-sensitively
  EXPECT_TRUE(piliers.EstCodeUtilisateur(perso));
  EXPECT_FALSE(piliers.EstCodeUtilisateur(math));
  EXPECT_THROW(piliers.EstCodeUtilisateur(99), EExceptionArticleInexistant);
  TXiPilierDeCompetence autres;
  TypePilierDeCompetence p;
  p.Code = "Math";
  EXPECT_TRUE(autres.EstCodeUtilisateur(autres.CreerArticle(p)));
}

TEST(Piliers_, OrigineDepuisCode)
{
  struct Cas {
    const char* code;
    TypeOrigineCreationPilier attendu;
  };
  for (const Cas& k : {Cas{"LVE-A2", OCPIL_LVE_A2}, Cas{"B2I Collège", OCPIL_INFCOM}, Cas{"B2I Lycée", OCPIL_INFCOM},
                       Cas{"CSCT", OCPIL_CSCT}, Cas{"AUTOINI", OCPIL_AUTOINI}, Cas{"math", OCPIL_Utilisateur},
                       Cas{"", OCPIL_Utilisateur}}) {
    SCOPED_TRACE(k.code);
    EXPECT_EQ(TXiPilierDeCompetence::OrigineDepuisCode(QString::fromUtf8(k.code)), k.attendu);
  }
}

} // namespace kol::data_test
