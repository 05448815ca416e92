// Letters sent and communications with families in a school's base: recipients and targets in the table of their
// kind, the dated look-ups, and the predefined media a new base receives.
#include "core/testing/Essais.h"
#include "data/tables/TableBri_Personnel.h"
#include "data/tables/TableBri_Professeur.h"
#include "data/tables/TableBri_Statut.h"
#include "data/tables/TableCP_FichierExterne.h"
#include "data/tables/schoollife/TableBri_Communication.h"
#include "data/tables/schoollife/TableBri_LettreEnvoyee.h"
#include "data/tables/schoollife/TableBri_Media.h"
#include "data/tables/schoollife/TableBri_SMSType.h"
#include "data/testing/ElevesEssai.h"
#include <gtest/gtest.h>
#include <functional>

namespace kol::data_test {

namespace {

using enum TypeGenreIndividuMessage;

class LettresEnvoyees : public ::testing::Test {
protected:
  void SetUp() override
  {
    // a pupil with the number of a teacher, the built-in one (made once the definitive status exists)
    TypeStatut statut;
    base.XiStatut->InitialiserEnregistrementType(statut);
    statut.Libelle = QStringLiteral("Définitif");
    statut.OrigineCreation = TypeOrigineCreationStatutProfesseur::OCST_Pre_Definitif;
    base.XiStatut->CreerArticle(statut);
    base.GererArticlesInitiaux(TXiProfesseur::Classe(), false);
    const uint32_t professeur = base.XiProfesseur->ProfesseurVide();
    ASSERT_NE(professeur, 0u);
    for (int i = 0; eleve < professeur; ++i) eleve = essai.Creer("Martin", "Léa" + QString::number(i));
    ASSERT_EQ(eleve, professeur);
    TypeFichierExterne f;
    f.Genre = 2;
    f.CheminRelatif = "convocation.rtf";
    TypeLettreTypeCP l;
    l.Libelle = "Convocation";
    l.NumeroFichierExterne = base.XiFichierExterne->CreerArticle(f);
    lettreType = base.XiLettreType->CreerArticle(l);
  }
  uint32_t Envoyer(TypeGenreIndividuMessage AGenre, uint32_t ADestinataire, double AJour,
                   const std::function<void(TypeLettreEnvoyeeCP&)>& AChanger = {})
  {
    TypeLettreEnvoyeeCP l;
    l._GenreDestinataire = GenreIndividuMessageVersOrdinal(AGenre);
    l.NumeroDestinataire = ADestinataire;
    l._GenreCible = GenreIndividuMessageVersOrdinal(GIM_Eleve);
    l.NumeroCible = eleve;
    l.DateEnvoi = TDateTime(AJour);
    l.NumeroLettreType = lettreType;
    l.ProduitEnvoyeur = TypeProduitMessage::PVH_KOLVANE;
    if (AChanger) AChanger(l);
    return base.XiLettreEnvoyee->CreerArticle(l);
  }

  TElevesEssai essai;
  TBaseXiKol& base = *essai.Base;
  uint32_t eleve = 0;
  uint32_t lettreType = 0;
};

} // namespace

TEST_F(LettresEnvoyees, ParGenreEntreDeuxDates)
{
  const uint32_t a = Envoyer(GIM_Eleve, eleve, 100.5);
  const uint32_t b = Envoyer(GIM_Eleve, eleve, 100.0);
  const uint32_t c = Envoyer(GIM_Eleve, eleve, 102.0);
  Envoyer(GIM_Eleve, eleve, 102.25);
  Envoyer(GIM_Eleve, eleve, 99.9);
  // another kind of recipient on a date that fits
  Envoyer(GIM_Professeur, eleve, 101.0);
  auto& lettres = *base.XiLettreEnvoyee;
  EXPECT_EQ(lettres.LettresDuGenre(GIM_Eleve, TDateTime(100.0), TDateTime(102.0)), (std::vector<uint32_t>{a, b, c}));
  EXPECT_EQ(lettres.LettresDuGenre(GIM_Personnel, TDateTime(0), TDateTime(1e6)), std::vector<uint32_t>{});
  EXPECT_EQ(lettres.LettresDuGenre(GIM_Eleve, TDateTime(103.0), TDateTime(100.0)), std::vector<uint32_t>{});
  EXPECT_THROW(lettres.LettresDuGenre(TypeGenreIndividuMessage(7), TDateTime(0), TDateTime(1)), ERangeError);
}

// A teacher and a pupil of the same number are different recipients.
TEST_F(LettresEnvoyees, DestinatairesEtCiblesParGenre)
{
  const uint32_t aLEleve = Envoyer(GIM_Eleve, eleve, 1);
  const uint32_t auProf = Envoyer(GIM_Professeur, eleve, 2);
  auto& lettres = *base.XiLettreEnvoyee;
  EXPECT_EQ(lettres.LettresDuDestinataireDeGenre(eleve, GIM_Eleve), std::vector<uint32_t>{aLEleve});
  EXPECT_EQ(lettres.LettresDuDestinataireDeGenre(eleve, GIM_Professeur), std::vector<uint32_t>{auProf});
  EXPECT_EQ(lettres.LettresDeLaCibleDeGenre(eleve, GIM_Eleve), (std::vector<uint32_t>{aLEleve, auProf}));
  EXPECT_EQ(lettres.LettresDeLaLettreType(lettreType).size(), 2u);
  EXPECT_EQ(lettres.NumeroLettreTypeDe(auProf), lettreType);
  EXPECT_EQ(lettres.GenreDestinataireDe(auProf), 0);
  EXPECT_EQ(lettres.NumeroLettreTypeDe(99), 0u);
  EXPECT_EQ(lettres.LibelleLettreTypeDe(99), "");
  TypeLettreEnvoyeeCP l;
  lettres.LireArticle(auProf, l);
  EXPECT_EQ(TXiLettreEnvoyee::GenreDestinataireDuRecord(l), GIM_Professeur);
  EXPECT_EQ(TXiLettreEnvoyee::GenreCibleDuRecord(l), GIM_Eleve);
  l._GenreCible = 200;
  EXPECT_THROW(TXiLettreEnvoyee::GenreCibleDuRecord(l), ERangeError);
}

// Each row: a change to a valid letter, and what its creation raises.
TEST_F(LettresEnvoyees, References)
{
  struct Cas {
    const char* nom;
    std::function<void(TypeLettreEnvoyeeCP&)> changer;
    std::string attendu;
  };
  const std::string refus = "EExceptionReferencementInvalide|Erreur de référencement : TXiLettreEnvoyee : ";
  const std::vector<Cas> cas = {
      {"valide", [](TypeLettreEnvoyeeCP&) {}, ""},
      {"sans entete ni modele ni fichier",
       [](TypeLettreEnvoyeeCP& l) { l.NumeroEntete = l.NumeroLettreType = l.NumeroFichierExterne = 0; }, ""},
      {"entete absente", [](TypeLettreEnvoyeeCP& l) { l.NumeroEntete = 99; },
       refus + "(null_ok) NumeroEntete -> TXiEntete"},
      {"eleve absent", [](TypeLettreEnvoyeeCP& l) { l.NumeroDestinataire = 99; },
       refus + "(null_ok) NumeroDestinataire -> Table du genre _GenreDestinataire"},
      {"cible absente", [](TypeLettreEnvoyeeCP& l) { l.NumeroCible = 99; },
       refus + "(null_ok) NumeroCible -> Table du genre _GenreCible"},
      {"sans destinataire", [](TypeLettreEnvoyeeCP& l) { l.NumeroDestinataire = 0; }, ""},
  };
  for (const Cas& k : cas) {
    SCOPED_TRACE(k.nom);
    EXPECT_EQ(essai::ClasseEtMessage([&] { Envoyer(GIM_Eleve, eleve, 1, k.changer); }), k.attendu);
  }
  // the template that sent letters name stays
  EXPECT_THROW(base.XiLettreType->SupprimerArticle(lettreType), EExceptionReferencementArticleSurSuppression);
}

TEST(LettresEnvoyeesNoms, NomDuFichierDUneLettre)
{
  struct Cas {
    const char* nom;
    const char* attendu;
  };
  for (const Cas& k : {Cas{"Lettres\\2026\\convocation.rtf", "Lettres\\2026\\convocation.rtf"},
                       Cas{"..\\..\\etc\\passwd", ""}, Cas{"/etc/passwd", ""}, Cas{"C:\\x.rtf", ""}}) {
    SCOPED_TRACE(k.nom);
    EXPECT_EQ(TXiLettreEnvoyeeCP_Base::NomFichierLettre(k.nom), k.attendu);
  }
}

TEST_F(LettresEnvoyees, CommunicationsDesFamilles)
{
  auto& medias = *base.XiMedia;
  auto& communications = *base.XiCommunication;
  const uint32_t courrier = medias.MediaLettreEnvoyee();
  const uint32_t telephoneRecu = medias.NumeroPredefini(TypeOrigineCreationMedia::OCM_Pre_Telephone, false);
  ASSERT_NE(courrier, 0u);
  ASSERT_NE(telephoneRecu, 0u);
  const uint32_t lettre = Envoyer(GIM_Eleve, eleve, 10);
  auto creer = [&](double AJour, uint32_t AMedia, uint32_t ALettre) {
    TypeCommunication c;
    c.NumeroEleve = eleve;
    c.Date = TDateTime(AJour);
    c.NumeroMedia = AMedia;
    c.NumeroLettreEnvoyee = ALettre;
    return communications.CreerArticle(c);
  };
  const uint32_t parLettre = creer(10, courrier, lettre);
  const uint32_t appelTardif = creer(12, telephoneRecu, 0);
  const uint32_t appel = creer(11, telephoneRecu, 0);
  const uint32_t sansMedia = creer(9, 0, 0);
  // by sent letter, then date
  EXPECT_EQ(communications.CommunicationsDeLEleve(eleve),
            (std::vector<uint32_t>{sansMedia, appel, appelTardif, parLettre}));
  EXPECT_EQ(communications.CommunicationsDeLaLettre(lettre), std::vector<uint32_t>{parLettre});
  EXPECT_EQ(communications.CommunicationsDuMedia(telephoneRecu), (std::vector<uint32_t>{appelTardif, appel}));
  EXPECT_TRUE(communications.EstRecue(appel));
  EXPECT_FALSE(communications.EstRecue(parLettre));
  EXPECT_FALSE(communications.EstRecue(sansMedia));
  EXPECT_FALSE(communications.EstRecue(99));
  // the pupil is required; a medium in use stays
  TypeCommunication orpheline;
  EXPECT_THROW(communications.CreerArticle(orpheline), EExceptionReferencementInvalide);
  EXPECT_THROW(base.XiLettreEnvoyee->SupprimerArticle(lettre), EExceptionReferencementArticleSurSuppression);
}

// A new base gets each predefined medium sent and received; a downloaded one makes none.
TEST(MediasInitiaux, NouvelleEtTelechargee)
{
  for (bool telechargee : {false, true}) {
    SCOPED_TRACE(telechargee);
    auto base = TBaseXi::Creer<TBaseXiKol>(0);
    base->GererArticlesInitiaux(nullptr, telechargee);
    auto& medias = *base->XiMedia;
    EXPECT_EQ(medias.NombreArticles(), telechargee ? 0u : 12u);
    if (telechargee) continue;
    for (uint8_t o = 1; o <= 6; ++o)
      for (bool envoi : {true, false}) {
        const uint32_t n = medias.NumeroPredefini(TypeOrigineCreationMedia(o), envoi);
        ASSERT_NE(n, 0u);
        EXPECT_EQ(medias.EstEnvoi(n), envoi);
        EXPECT_EQ(TXiMedia::OrigineDuLibelle(medias.LibelleDuMedia(n)), TypeOrigineCreationMedia(o));
      }
    // made once: a second pass finds them
    base->GererArticlesInitiaux(nullptr, false);
    EXPECT_EQ(medias.NombreArticles(), 12u);
  }
}

// The predefined templates a base holds are protected when it is read, downloaded or not; the users' are not.
TEST(LettresTypesInitiales, ProtegeesALaLecture)
{
  auto base = TBaseXi::Creer<TBaseXiKol>(0);
  auto creer = [&](const QString& ALibelle, TypeOrigineCreationLettreType AOrigine) {
    TypeFichierExterne f;
    f.Genre = 2;
    f.CheminRelatif = ALibelle + ".rtf";
    TypeLettreTypeCP l;
    l.Libelle = ALibelle;
    l._OrigineCreation = OrigineCreationLettreTypeVersOrdinal(AOrigine);
    l.NumeroFichierExterne = base->XiFichierExterne->CreerArticle(f);
    return base->XiLettreType->CreerArticle(l);
  };
  const uint32_t predefinie = creer("Absence", TypeOrigineCreationLettreType::OCLT_Pre_RespAbsenceEleve1erEnvoi);
  const uint32_t utilisateur = creer("Mot", TypeOrigineCreationLettreType::OCLT_Utilisateur);
  EXPECT_TRUE(base->XiLettreType->ArticleSupprimable(predefinie));
  base->GererArticlesInitiaux(TXiLettreType::Classe(), true);
  EXPECT_FALSE(base->XiLettreType->ArticleSupprimable(predefinie));
  EXPECT_TRUE(base->XiLettreType->ArticleSupprimable(utilisateur));
  EXPECT_EQ(base->XiLettreType->NombreArticles(), 2u);
}

} // namespace kol::data_test
