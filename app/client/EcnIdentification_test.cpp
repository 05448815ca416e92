// The login dialog through its recording view: the layout by access mode, the previous years, the login each choice
// sends to the machine's check, the refusal of an empty password, the keys, and the order of the console's questions.
#include "app/client/EcnIdentification.h"
#include "app/testing/VuesEnregistreesConnexion.h"
#include "core/object/Format.h"
#include "net/client/VhClient.h"
#include <gtest/gtest.h>

using namespace kol;

namespace {

using M = TypeModeDeLogin;
using S = TypeStatutConnection;
using C = TypeModeConnexionIdentification;

// The machine's check: answers the stored mode and the previous years, records the logins and cancellations.
class TVerificationIdentificationEssai : public TObjetInterfacable, public virtual IGestionVerificationMDPAvecMode {
  KOL_CLASSE(TVerificationIdentificationEssai, TObjetInterfacable)
  KOL_INTERFACES(TObjetInterfacable, IGestionVerificationMDPAvecMode)
public:
  TVerificationIdentificationEssai() : TObjetInterfacable(true) {}
  void InformationsIdentification(uint8_t& aModeAcces, QString& aIdentifiantBase,
                                  TArrayInfosBaseAnneePrecedente& aBases) override
  {
    aModeAcces = ModeStocke;
    aIdentifiantBase = IdentifiantBase;
    aBases = Annees;
  }
  bool Identifier(const QString& aLogin, const QString& aMotDePasse, const QString& aLoginPersonne,
                  const QString& aMotDePassePersonne, uint8_t aGenreBase, const QString& aIdentifiantBase,
                  uint8_t aReserve, uint8_t aModeAcces, TypeStatutConnection aStatut) override
  {
    EXPECT_EQ(aReserve, 0);
    Logins.push_back(
        {aLogin, aMotDePasse, aLoginPersonne, aMotDePassePersonne, aStatut, aModeAcces, aGenreBase, aIdentifiantBase});
    return true;
  }
  void AnnulerIdentification() override { ++Annulations; }

  uint8_t ModeStocke = 0;
  QString IdentifiantBase = QStringLiteral("BASE-SERVEUR");
  TArrayInfosBaseAnneePrecedente Annees;
  std::vector<TypeLoginIdentification> Logins;
  int Annulations = 0;
};

TypeInfosBaseAnneePrecedente AnneeEssai(const char* aIdentifiant, const char* aNom)
{
  TypeInfosBaseAnneePrecedente b;
  b.Identifiant = QString::fromUtf8(aIdentifiant);
  b.Nom = QString::fromUtf8(aNom);
  return b;
}

// The dialog over a recording view and a check with two previous years, shown as the state "connecté" shows it.
struct TIdentificationEssai {
  explicit TIdentificationEssai(bool aAvecAnnees = true, uint8_t aModeStocke = 0)
      : Verification(Nouveau<TVerificationIdentificationEssai>())
  {
    Verification->ModeStocke = aModeStocke;
    if (aAvecAnnees) Verification->Annees = {AnneeEssai("id-2023", "2023-2024"), AnneeEssai("id-2022", "2022-2023")};
    Ecran.SetVerification(IPtr<IGestionVerificationMDPAvecMode>(Verification));
    Ecran.Activer(true);
    Ecran.Afficher();
    Ecran.ActiverValider(true);
  }
  TVerificationIdentificationEssai* Verification;
  essai::TVueEnregistreeIdentification Vue;
  TEcranIdentification Ecran{Vue};
  // Keeps the check alive.
  IPtr<IInterface> Garde{Verification->AsIInterface()};
};

bool MemeLogin(const TypeLoginIdentification& a, const TypeLoginIdentification& b)
{
  return a.Login == b.Login && a.MotDePasse == b.MotDePasse && a.LoginPersonne == b.LoginPersonne &&
         a.MotDePassePersonne == b.MotDePassePersonne && a.Statut == b.Statut && a.ModeAcces == b.ModeAcces &&
         a.GenreBase == b.GenreBase && a.IdentifiantBase == b.IdentifiantBase;
}

} // namespace

// Each access mode and connection mode sends its own login; identifier and password travel upper-cased, as the
// connection's or as the person's.
TEST(EcnIdentification, LoginSelonLesChoix)
{
  const struct {
    const char* cas;
    M mode;
    C connexion;
    bool anneePrecedente;
    TypeLoginIdentification attendu;
  } cas[] = {
      {"administratif, année précédente",
       M::ML_ModeAdministratif,
       C::Modification,
       true,
       {"DUPONT", "S3CRET", "", "", S::DemandeConsult, 0, 2, "id-2022"}},
      {"administratif, automatique",
       M::ML_ModeAdministratif,
       C::Automatique,
       false,
       {"DUPONT", "S3CRET", "", "", S::DemandeAutomatique, 0, 1, "BASE-SERVEUR"}},
      {"administratif, modification",
       M::ML_ModeAdministratif,
       C::Modification,
       false,
       {"DUPONT", "S3CRET", "", "", S::DemandeModif, 0, 1, "BASE-SERVEUR"}},
      {"administratif, consultation",
       M::ML_ModeAdministratif,
       C::Consultation,
       false,
       {"DUPONT", "S3CRET", "", "", S::DemandeConsult, 0, 1, "BASE-SERVEUR"}},
      {"enseignant",
       M::ML_ModeEnseignant,
       C::Modification,
       false,
       {"INV", "", "DUPONT", "S3CRET", S::DemandeInvite, 1, 1, "BASE-SERVEUR"}},
      {"vie scolaire",
       M::ML_VieScolaire,
       C::Consultation,
       false,
       {"INV", "", "DUPONT", "S3CRET", S::DemandeModifRestreinte, 2, 1, "BASE-SERVEUR"}},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(c.cas);
    TIdentificationEssai e;
    e.Ecran.ChoisirModeAcces(c.mode);
    e.Ecran.ChoisirModeConnexion(c.connexion);
    if (c.anneePrecedente) {
      e.Ecran.CocherAnneePrecedente(true);
      e.Ecran.ChoisirAnnee(1);
    }
    e.Ecran.SaisirIdentifiant(QStringLiteral("dupont"));
    e.Ecran.SaisirMotDePasse(QStringLiteral("s3cret"));
    ASSERT_TRUE(e.Ecran.Valider());
    ASSERT_EQ(e.Verification->Logins.size(), 1u);
    EXPECT_TRUE(MemeLogin(e.Verification->Logins[0], c.attendu));
    // Waits for the server's answer, the password forgotten.
    EXPECT_FALSE(e.Ecran.PeutValider());
    EXPECT_FALSE(e.Vue.Affichage.Actif);
    EXPECT_FALSE(e.Vue.Affichage.ValiderActif);
    EXPECT_EQ(e.Ecran.Affichage().LongueurMotDePasse, 0);
    EXPECT_TRUE(e.Ecran.Login().MotDePasse.isEmpty());
  }
}

TEST(EcnIdentification, MotDePasseObligatoire)
{
  TIdentificationEssai e;
  e.Ecran.SaisirIdentifiant(QStringLiteral("dupont"));
  EXPECT_FALSE(e.Ecran.Valider());
  EXPECT_TRUE(e.Verification->Logins.empty());
  EXPECT_EQ(e.Vue.Messages,
            QStringList{QStringLiteral("Choix du mode d'accès|La saisie du mot de passe est obligatoire pour se "
                                       "connecter au serveur")});
  // Still open for another try.
  EXPECT_TRUE(e.Ecran.PeutValider());
}

// The stored access mode chooses the radio button; a value beyond the three leaves it as it was.
TEST(EcnIdentification, ModeStockeAuxAffichages)
{
  for (const auto& [stocke, attendu] : std::vector<std::pair<uint8_t, M>>{
           {0, M::ML_ModeAdministratif}, {1, M::ML_ModeEnseignant}, {2, M::ML_VieScolaire}, {7, M::ML_VieScolaire}}) {
    SCOPED_TRACE(int(stocke));
    TIdentificationEssai e(true, 2);
    e.Verification->ModeStocke = stocke;
    e.Ecran.SaisirIdentifiant(QStringLiteral("x"));
    e.Ecran.SaisirMotDePasse(QStringLiteral("y"));
    e.Ecran.Afficher();
    EXPECT_EQ(e.Vue.Affichage.ModeAcces, attendu);
    EXPECT_TRUE(e.Vue.Affichage.Identifiant.isEmpty());
    EXPECT_EQ(e.Vue.Affichage.LongueurMotDePasse, 0);
    EXPECT_EQ(e.Vue.Affichage.ModeConnexion, C::Modification);
    EXPECT_EQ(e.Vue.Affichage.Focus, TypeChampIdentification::Identifiant);
  }
}

// The previous-years panel shows only in the administrative mode and only with some bases; the connection-mode
// group is enabled only in the administrative mode.
TEST(EcnIdentification, AnneesPrecedentesSelonLeMode)
{
  const struct {
    bool annees;
    M mode;
    bool panneau;
    bool groupe;
  } cas[] = {
      {true, M::ML_ModeAdministratif, true, true}, {true, M::ML_ModeEnseignant, false, false},
      {true, M::ML_VieScolaire, false, false},     {false, M::ML_ModeAdministratif, false, true},
      {false, M::ML_ModeEnseignant, false, false},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(::testing::Message() << c.annees << ' ' << int(c.mode));
    TIdentificationEssai e(c.annees);
    e.Ecran.SaisirIdentifiant(QStringLiteral("dupont"));
    e.Ecran.ChoisirModeAcces(c.mode);
    EXPECT_EQ(e.Vue.Affichage.AnneesPrecedentesVisibles, c.panneau);
    EXPECT_EQ(e.Vue.Affichage.GroupeModeConnexionActif, c.groupe);
    // Clicking an access mode empties the identifier.
    EXPECT_TRUE(e.Vue.Affichage.Identifiant.isEmpty());
  }
  TIdentificationEssai e;
  EXPECT_EQ(e.Vue.Affichage.Annees,
            (QStringList{QStringLiteral("Année 2023-2024"), QStringLiteral("Année 2022-2023")}));
  EXPECT_EQ(e.Vue.Affichage.AnneeChoisie, 0);
  EXPECT_FALSE(e.Vue.Affichage.ComboAnneesActif);
  e.Ecran.CocherAnneePrecedente(true);
  EXPECT_TRUE(e.Vue.Affichage.ComboAnneesActif);
  EXPECT_FALSE(e.Vue.Affichage.GroupeModeConnexionActif);
  e.Ecran.CocherAnneePrecedente(false);
  EXPECT_FALSE(e.Vue.Affichage.ComboAnneesActif);
  EXPECT_TRUE(e.Vue.Affichage.GroupeModeConnexionActif);
}

// Checked but with no base to consult, the box does not make the login a previous year's.
TEST(EcnIdentification, AnneeCocheeSansBase)
{
  TIdentificationEssai e(false);
  e.Ecran.CocherAnneePrecedente(true);
  e.Ecran.SaisirIdentifiant(QStringLiteral("dupont"));
  e.Ecran.SaisirMotDePasse(QStringLiteral("s3cret"));
  ASSERT_TRUE(e.Ecran.Valider());
  EXPECT_EQ(e.Verification->Logins.at(0).GenreBase, 1);
  EXPECT_EQ(e.Verification->Logins.at(0).Statut, S::DemandeModif);
}

TEST(EcnIdentification, Touches)
{
  TIdentificationEssai e;
  e.Ecran.SaisirIdentifiant(QStringLiteral("dupont"));
  e.Ecran.ToucheEntree();
  EXPECT_EQ(e.Vue.Affichage.Focus, TypeChampIdentification::MotDePasse);
  EXPECT_EQ(e.Vue.Affichage.Identifiant, QStringLiteral("DUPONT"));
  e.Ecran.SaisirMotDePasse(QStringLiteral("s3cret"));
  e.Ecran.ToucheEntree();
  EXPECT_EQ(e.Vue.Affichage.Focus, TypeChampIdentification::Valider);
  e.Ecran.ToucheEntree();
  // Enter twice reaches "Valider" without submitting.
  EXPECT_TRUE(e.Verification->Logins.empty());

  const struct {
    M depart;
    bool gauche;
    M arrivee;
  } fleches[] = {
      {M::ML_ModeAdministratif, true, M::ML_VieScolaire}, {M::ML_ModeEnseignant, true, M::ML_ModeAdministratif},
      {M::ML_VieScolaire, true, M::ML_ModeEnseignant},    {M::ML_ModeAdministratif, false, M::ML_ModeEnseignant},
      {M::ML_ModeEnseignant, false, M::ML_VieScolaire},   {M::ML_VieScolaire, false, M::ML_ModeAdministratif},
  };
  for (const auto& f : fleches) {
    e.Ecran.ChoisirModeAcces(f.depart);
    e.Ecran.ToucheFleche(f.gauche);
    EXPECT_EQ(e.Vue.Affichage.ModeAcces, f.arrivee) << int(f.depart) << f.gauche;
  }
}

// The console's turn: the questions in the dialog's order, each mode asking only what it uses.
TEST(EcnIdentification, OrdreDesQuestions)
{
  {
    TIdentificationEssai e;
    e.Vue.Repondre({QStringLiteral("Mode administratif"), QStringLiteral("o"), QStringLiteral("2022-2023"),
                    QStringLiteral("dupont"), QStringLiteral("s3cret")});
    e.Ecran.Dialoguer();
    EXPECT_EQ(e.Vue.Questions,
              (QStringList{QStringLiteral("Choix du mode d'accès"), QStringLiteral("Consulter une année précédente"),
                           QStringLiteral("Bases années précédentes"), QStringLiteral("Identifiant de connexion"),
                           QStringLiteral("Mot de passe :")}));
    ASSERT_EQ(e.Verification->Logins.size(), 1u);
    EXPECT_TRUE(MemeLogin(e.Verification->Logins[0], {"DUPONT", "S3CRET", "", "", S::DemandeConsult, 0, 2, "id-2022"}));
  }
  {
    TIdentificationEssai e;
    e.Vue.Repondre({QStringLiteral("1"), QStringLiteral("n"), QStringLiteral("Consultation"), QStringLiteral("dupont"),
                    QStringLiteral("s3cret")});
    e.Ecran.Dialoguer();
    EXPECT_EQ(e.Vue.Questions.at(2), QStringLiteral("Mode de connexion"));
    EXPECT_EQ(e.Vue.Choix.at(1), (QStringList{QStringLiteral("Modification"), QStringLiteral("Consultation")}));
    ASSERT_EQ(e.Verification->Logins.size(), 1u);
    EXPECT_EQ(e.Verification->Logins[0].Statut, S::DemandeConsult);
    EXPECT_EQ(e.Verification->Logins[0].GenreBase, 1);
  }
  {
    TIdentificationEssai e;
    e.Vue.Repondre({QStringLiteral("Mode enseignant"), QStringLiteral("martin"), QStringLiteral("pw")});
    e.Ecran.Dialoguer();
    EXPECT_EQ(e.Vue.Questions,
              (QStringList{QStringLiteral("Choix du mode d'accès"), QStringLiteral("Identifiant de connexion"),
                           QStringLiteral("Mot de passe :")}));
    ASSERT_EQ(e.Verification->Logins.size(), 1u);
    EXPECT_TRUE(
        MemeLogin(e.Verification->Logins[0], {"INV", "", "MARTIN", "PW", S::DemandeInvite, 1, 1, "BASE-SERVEUR"}));
    // Waiting for the answer: no second turn.
    e.Ecran.Dialoguer();
    EXPECT_EQ(e.Vue.Questions.size(), 3);
  }
}

// Giving up at any question cancels the login; an empty password asks again at the next turn.
TEST(EcnIdentification, AbandonEtRefus)
{
  for (int reponses = 0; reponses < 4; ++reponses) {
    SCOPED_TRACE(reponses);
    TIdentificationEssai e(false);
    const QStringList script{QStringLiteral("1"), QStringLiteral("1"), QStringLiteral("dupont"), QStringLiteral("s")};
    e.Vue.Repondre(script.mid(0, reponses));
    e.Ecran.Dialoguer();
    EXPECT_EQ(e.Verification->Annulations, 1);
    EXPECT_TRUE(e.Verification->Logins.empty());
  }
  TIdentificationEssai e(false);
  e.Vue.Repondre({QStringLiteral("1"), QStringLiteral("1"), QStringLiteral("dupont"), QString()});
  e.Ecran.Dialoguer();
  EXPECT_EQ(e.Verification->Annulations, 0);
  EXPECT_EQ(e.Vue.Messages.size(), 1);
  EXPECT_TRUE(e.Ecran.PeutValider());
}

TEST(EcnIdentification, ResolutionEcran)
{
  EXPECT_EQ(VerifierResolutionEcran(639, 479), Format(EcnIdentification_RS_Resolution_DD, {640, 480}));
  EXPECT_TRUE(VerifierResolutionEcran(639, 479).contains(QStringLiteral("(640x480)")));
  EXPECT_TRUE(VerifierResolutionEcran(640, 479).isEmpty());
  EXPECT_TRUE(VerifierResolutionEcran(639, 480).isEmpty());
  EXPECT_TRUE(VerifierResolutionEcran(1920, 1080).isEmpty());
}
