// The two test automata: closed gates, attempts counted down to the quit command, the login status, the timed test
// orders, and the texts of their traces.
#include "app/client/AutomatesTestConnexion.h"
#include "app/client/InformationsConnexion.h"
#include "core/object/Extensions.h"
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <map>

using namespace kol;

namespace {

// Every value an automaton reads, as a test run would give them.
struct TMondeAutomate {
  TMondeAutomate()
  {
    TSingletonDictionnaireExtensions::AjouterExtension(IInformationsConnexion::IID, Infos.get());
    Parametres.Valeur = [this](const QString& n) { return Valeurs.count(n) ? Valeurs.at(n) : QString(); };
    Parametres.MotDePasse = [](const QString& n) { return n == u"MdP" ? QStringLiteral("s3cret") : QString(); };
    Parametres.Quitter = [this] { ++Quitte; };
    Parametres.SetStatutDemande = [this](TypeStatutConnection s) { Statuts.push_back(s); };
  }
  ~TMondeAutomate() { TSingletonDictionnaireExtensions::SupprimerExtension(IInformationsConnexion::IID); }
  TMondeAutomate(const TMondeAutomate&) = delete;
  TMondeAutomate& operator=(const TMondeAutomate&) = delete;

  IPtr<IInformationsConnexion> Infos{NouvelleInterface<IInformationsConnexion, TInformationsConnexion>()};
  std::map<QString, QString> Valeurs{{QStringLiteral("Adresse"), QStringLiteral("127.0.0.1")},
                                     {QStringLiteral("Port"), QStringLiteral("49300")},
                                     {QStringLiteral("Login"), QStringLiteral("dupont")},
                                     {QStringLiteral("NbCnx"), QStringLiteral("2")},
                                     {QStringLiteral("NbLogin"), QStringLiteral("1")}};
  TParametresAutomateTest Parametres;
  int Quitte = 0;
  std::vector<TypeStatutConnection> Statuts;
};

} // namespace

// Nothing a test run could pass opens a gate: no automaton is ever registered.
TEST(AutomatesTestConnexion, PortesFermees)
{
  TMondeAutomate m;
  m.Valeurs[QStringLiteral("Trace")] = QStringLiteral("/nonexistent/trace");
  EXPECT_FALSE(PorteAutomateTestConnexion());
  EXPECT_FALSE(PorteAutomateTestLenteursReseau());
  EnregistrerAutomatesTest(m.Parametres);
  EXPECT_FALSE(GetExtensionDe<IAutomateClient>());
  RetirerAutomatesTest();
  EXPECT_FALSE(GetExtensionDe<IAutomateClient>());
}

// Each attempt takes one from the count and fills the connection information; none left quits at once.
TEST(AutomatesTestConnexion, EssaisDecomptesPuisArret)
{
  TMondeAutomate m;
  TAutomateTestConnexionClient a(m.Parametres);
  EXPECT_TRUE(a.EssaiConnexion());
  EXPECT_EQ(m.Infos->GetAdresseIP(), QStringLiteral("127.0.0.1"));
  EXPECT_EQ(m.Infos->GetPortTCP(), QStringLiteral("49300"));
  EXPECT_TRUE(a.EssaiConnexion());
  EXPECT_EQ(m.Quitte, 0);
  EXPECT_TRUE(a.EssaiConnexion());
  EXPECT_EQ(m.Quitte, 1);
  EXPECT_EQ(a.NbCnx(), 0);

  m.Infos->SetModeDeLogin(2);
  EXPECT_TRUE(a.EssaiLogin());
  EXPECT_EQ(m.Infos->GetModeDeLogin(), 0);
  // Login blocks hold the login without regard to case.
  EXPECT_EQ(LireLoginCrypte(m.Infos->GetLogin()), QStringLiteral("DUPONT"));
  EXPECT_NE(m.Infos->GetMotDePasse().FValeurCryptee, TypeMotDePasseCrypte{}.FValeurCryptee);
  EXPECT_EQ(m.Statuts, std::vector<TypeStatutConnection>{TypeStatutConnection::DemandeModif});
  EXPECT_TRUE(a.EssaiLogin());
  EXPECT_EQ(m.Quitte, 2);

  // Loaded: the quit command once, the idle calls after it do nothing.
  EXPECT_FALSE(a.TraiterBaseChargee());
  EXPECT_FALSE(a.TraiterBaseChargee());
  EXPECT_EQ(m.Quitte, 3);
}

TEST(AutomatesTestConnexion, ConnexionSansEssaiArreteDesLaPremiereRecherche)
{
  TMondeAutomate m;
  m.Valeurs[QStringLiteral("NbCnx")] = QStringLiteral("0");
  TAutomateTestConnexionClient a(m.Parametres);
  EXPECT_TRUE(a.EssaiConnexion());
  EXPECT_EQ(m.Quitte, 1);
  EXPECT_TRUE(m.Infos->GetAdresseIP().isEmpty());
}

// An extended login asks for the guest status; the slowness test leaves the login mode as it is. A count that is
// not a number takes its default.
TEST(AutomatesTestConnexion, LoginEtenduEtValeursParDefaut)
{
  TMondeAutomate m;
  m.Valeurs[QStringLiteral("LoginEx")] = QStringLiteral("invite");
  m.Valeurs[QStringLiteral("NbLogin")] = QStringLiteral("trois");
  m.Infos->SetModeDeLogin(2);
  TAutomateTestLenteursReseau a(m.Parametres);
  EXPECT_EQ(a.NbLogin(), 3);
  EXPECT_TRUE(a.EssaiLogin());
  EXPECT_EQ(m.Infos->GetModeDeLogin(), 2);
  EXPECT_EQ(m.Statuts, std::vector<TypeStatutConnection>{TypeStatutConnection::DemandeInvite});
}

// The test orders go one per idle call once the delay has passed since the last, then the quit command.
TEST(AutomatesTestConnexion, EnvoisChronometres)
{
  TMondeAutomate m;
  m.Valeurs[QStringLiteral("NbEnvois")] = QStringLiteral("2");
  m.Valeurs[QStringLiteral("TailleEnvois")] = QStringLiteral("64");
  m.Valeurs[QStringLiteral("Delai")] = QStringLiteral("500");
  const double ms = 1.0 / 86400000.0;
  double maintenant = 45000;
  std::vector<int32_t> tailles;
  m.Parametres.Maintenant = [&] { return TDateTime(maintenant); };
  m.Parametres.EnvoyerTest = [&](int32_t taille) {
    tailles.push_back(taille);
    const TDateTime debut(maintenant);
    maintenant += 20 * ms;
    return debut;
  };
  TAutomateTestLenteursReseau a(m.Parametres);
  a.TraiterBaseChargee();
  EXPECT_EQ(a.NbEnvoisFaits(), 1);
  EXPECT_EQ(a.Etape(), 1);
  maintenant += 100 * ms;
  a.TraiterBaseChargee();
  EXPECT_EQ(a.NbEnvoisFaits(), 1);
  maintenant += 500 * ms;
  a.TraiterBaseChargee();
  EXPECT_EQ(a.NbEnvoisFaits(), 2);
  EXPECT_EQ(tailles, (std::vector<int32_t>{64, 64}));
  maintenant += 600 * ms;
  a.TraiterBaseChargee();
  EXPECT_EQ(a.Etape(), 3);
  EXPECT_EQ(m.Quitte, 1);
  a.TraiterBaseChargee();
  EXPECT_EQ(m.Quitte, 1);
}

TEST(AutomatesTestConnexion, TexteDesDurees)
{
  const double ms = 1.0 / 86400000.0;
  const struct {
    double jours;
    const char* texte;
  } cas[] = {
      {-ms, "?????????????????"},
      {0, "<1ms"},
      {1 * ms, "<1ms"},
      {20 * ms, "20 ms"},
      {1500 * ms, "1 s 500 ms"},
      {(2 * 60 + 5) * 1000 * ms, "2 min. 5 s"},
      {(3 * 3600 + 7 * 60) * 1000 * ms, "3 heure(s) et 7 min."},
      {2.25, "2 jour(s) et 6 heure(s)"},
  };
  for (const auto& c : cas) EXPECT_EQ(TexteDureeTest(c.jours), QString::fromUtf8(c.texte)) << c.texte;
}

TEST(AutomatesTestConnexion, NomsDesReponsesDeLogin)
{
  EXPECT_EQ(NomReponseLogin(3), QStringLiteral("MotDePasseIncorrect"));
  EXPECT_EQ(NomReponseLogin(0x84), QStringLiteral("LoginInconnu"));
  EXPECT_EQ(NomReponseLogin(8), QStringLiteral("ConnexionRefusee"));
  EXPECT_TRUE(NomReponseLogin(10).isEmpty());
}

// The trace opens with its start line and ends with its stop line; the password never reaches it.
TEST(AutomatesTestConnexion, Trace)
{
  QTemporaryDir dossier;
  TMondeAutomate m;
  const QString chemin = dossier.filePath(QStringLiteral("test.traces"));
  m.Valeurs[QStringLiteral("Trace")] = chemin;
  {
    TAutomateTestConnexionClient a(m.Parametres);
    a.EssaiLogin();
    a.ReponseLogin(TypeResultatReponseLogin::MotDePasseIncorrect);
  }
  QFile f(chemin);
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  const QString texte = QString::fromUtf8(f.readAll());
  EXPECT_LT(texte.indexOf(QStringLiteral("Démarrage ...")),
            texte.indexOf(QStringLiteral("Login au Serveur sur le compte DUPONT")));
  EXPECT_TRUE(texte.contains(QStringLiteral("Erreur de login. Le Serveur a répondu : \"MotDePasseIncorrect\".")));
  EXPECT_TRUE(texte.contains(QStringLiteral("Arrêt ...")));
  EXPECT_FALSE(texte.contains(QStringLiteral("s3cret")));
}
