// Single sign-on: which addresses are opened, the account state of the connected person, the server's commands on
// the client, and the whole road against the stand-in server.
#include "app/client/GestionReriRuzClient.h"
#include "app/application/FenetresMessages.h"
#include "app/testing/ClientServeurEssai.h"
#include "net/format/BinaryFormatter.h"
#include "server/serveur/ReriRuzServeur.h"
#include <QUrl>
#include <gtest/gtest.h>

using namespace kol;
using kol::essai::Attendre;

namespace {

const QString Echec = QStringLiteral("Echec Live@Edu\r\n\r\nDétails :\r\n");

struct TReriRuzEssai {
  TReriRuzEssai()
  {
    Gestion->OuvrirAdresse = [this](const QString& a) { Ouvertes.append(a); };
    ViderFenetresAffichees();
  }
  TGestionReriRuzClientKV* Gestion = Nouveau<TGestionReriRuzClientKV>(TAccesEtatReriRuz{});
  IPtr<IGestionReriRuzClient> Ref{Gestion};
  QStringList Ouvertes;
};

QStringList TextesAffiches()
{
  QStringList r;
  for (const TFenetreAffichee& f : FenetresAffichees()) r.append(f.Texte);
  return r;
}

} // namespace

TEST(GestionReriRuzClient, SeulesLesAdressesHttpsSontOuvertes)
{
  struct Cas {
    const char* url;
    bool ouverte;
  };
  const Cas cas[] = {
      {"https://portail.reriruz.fr/sso?jeton=a%20b", true},
      {"HTTPS://portail.reriruz.fr/", true},
      {"http://portail.reriruz.fr/", false},
      {"file:///etc/passwd", false},
      {"javascript:alert(1)", false},
      {"mailto:direction@college.fr", false},
      {"ftp://portail.reriruz.fr/", false},
      {"https:///sans-hote", false},
      {"--help", false},
      {"https://portail reriruz.fr/", false},
  };
  for (const Cas& t : cas) {
    TReriRuzEssai e;
    e.Gestion->TraiterUrlConnexion(QString::fromUtf8(t.url), QStringLiteral("ignorée"));
    EXPECT_EQ(e.Ouvertes.size(), t.ouverte ? 1 : 0) << t.url;
    if (t.ouverte) {
      EXPECT_TRUE(TextesAffiches().isEmpty()) << t.url;
      EXPECT_TRUE(e.Ouvertes[0].startsWith(QLatin1String("https://"), Qt::CaseInsensitive)) << t.url;
    } else {
      EXPECT_EQ(TextesAffiches(),
                QStringList{Echec + QStringLiteral("Adresse de connexion refusée : ") + QString::fromUtf8(t.url)})
          << t.url;
    }
  }
}

TEST(GestionReriRuzClient, ErreurOuRien)
{
  TReriRuzEssai e;
  e.Gestion->TraiterUrlConnexion({}, {});
  EXPECT_TRUE(TextesAffiches().isEmpty());
  e.Gestion->TraiterUrlConnexion({}, QStringLiteral("compte suspendu"));
  EXPECT_TRUE(e.Ouvertes.isEmpty());
  ASSERT_EQ(FenetresAffichees().size(), 1u);
  EXPECT_EQ(FenetresAffichees()[0].Texte, Echec + QStringLiteral("compte suspendu"));
  EXPECT_EQ(FenetresAffichees()[0].Icone, IconeErreur);
}

TEST(GestionReriRuzClient, EtatDuCompteDeLaPersonneConnectee)
{
  // Users 1 and teachers 2 and staff 3 hold the account of their ident + 100; account n is in state n % 7, except
  // 104, which is not a live article.
  uint8_t mode = 0;
  const auto numero = [](uint32_t ident) { return ident + 100; };
  const auto etat = [](uint32_t n) { return n == 104 ? -1 : int32_t(n % 7); };
  TAccesEtatReriRuz acces;
  acces.UtilisateurConnecte = [&](uint8_t& m, uint32_t& i) {
    m = mode;
    i = 1 + mode;
  };
  acces.NumeroReriRuzUtilisateur = numero;
  acces.NumeroReriRuzProfesseur = [](uint32_t i) { return i == 2 ? 104u : 0u; };
  acces.NumeroReriRuzPersonnel = numero;
  acces.EtatCompteUtilisateurs = [](uint32_t n) { return int32_t(n % 7) + 10; };
  acces.EtatCompteEcole = etat;
  IPtr<IGestionReriRuzClient> g(Nouveau<TGestionReriRuzClientKV>(acces));
  struct Cas {
    uint8_t mode;
    uint8_t attendu;
  };
  // 101 % 7 + 10 from the users base; the teacher's account is not live; 103 % 7 from the school base.
  for (const Cas& t : {Cas{0, 13}, Cas{1, 0}, Cas{2, 5}, Cas{3, 5}, Cas{200, 5}}) {
    mode = t.mode;
    EXPECT_EQ(g->GetEtatReriRuz(), t.attendu) << int(t.mode);
  }
  IPtr<IGestionReriRuzClient> sans(Nouveau<TGestionReriRuzClientKV>(TAccesEtatReriRuz{}));
  EXPECT_EQ(sans->GetEtatReriRuz(), 0);
}

TEST(GestionReriRuzClient, CommandesDuServeur)
{
  // The settings travel as Actif (one byte), then the domain, the thumbprint and the site code.
  TCommandeChangementsInfosReriRuz changements;
  changements.Infos = {true, QStringLiteral("site"), QStringLiteral("empreinte"), QStringLiteral("domaine")};
  auto ecrit = FormatterMemoire();
  changements.SerialiserRequete(ecrit.get(), nullptr);
  auto attendu = FormatterMemoire();
  attendu->Write(uint8_t(1));
  for (const char* s : {"domaine", "empreinte", "site"}) attendu->Write(QString::fromLatin1(s));
  EXPECT_TRUE(OctetsMemoire(*ecrit).endsWith(OctetsMemoire(*attendu)));

  auto lu = FormatterMemoire(OctetsMemoire(*ecrit));
  TCommandeChangementsInfosReriRuz relue;
  relue.DeserialiserRequete(lu.get(), nullptr);
  EXPECT_TRUE(relue.Infos.Actif);
  EXPECT_EQ(relue.Infos.CodeSiteID, QStringLiteral("site"));
  EXPECT_EQ(relue.Infos.NomDomaine, QStringLiteral("domaine"));

  // Without a registered service the commands do nothing; with one they reach it.
  IPtr<IResultat> r;
  relue.Traiter(r);
  TCommandeEnvoiUrlConnexionReriRuz url;
  url.Url = QStringLiteral("https://portail.reriruz.fr/");
  url.Traiter(r);
  EXPECT_FALSE(r);

  TReriRuzEssai e;
  IPtr<IInfosReriRuz> infos(Nouveau<TInfosReriRuz>());
  TSingletonDictionnaireExtensions::AjouterExtension(IGestionReriRuzClient::IID, e.Ref.get());
  TSingletonDictionnaireExtensions::AjouterExtension(IInfosReriRuz::IID, infos.get());
  url.Traiter(r);
  relue.Traiter(r);
  TSingletonDictionnaireExtensions::SupprimerExtension(IGestionReriRuzClient::IID);
  TSingletonDictionnaireExtensions::SupprimerExtension(IInfosReriRuz::IID);
  EXPECT_EQ(e.Ouvertes, QStringList{url.Url});
  TypeInfosReriRuz recues;
  infos->GetInfos(recues);
  EXPECT_EQ(recues.EmpreinteCertificat, QStringLiteral("empreinte"));
}

// ---- against the stand-in server ----

namespace {

class ReriRuzBoutEnBout : public ::testing::Test {
protected:
  void SetUp() override
  {
    ASSERT_TRUE(Monde.Connecter());
    Service = Nouveau<serveur::TServiceReriRuzServeur>(*Monde.Serveur);
    FRefService = IPtr<IServiceReriRuzServeur>(Service);
    Service->Offrir();
    Service->Infos = {true, QStringLiteral("0421"), QStringLiteral("AB12"), QStringLiteral("college-moulin.reriruz.fr")};
    TSingletonDictionnaireExtensions::AjouterExtension(IGestionReriRuzClient::IID, Client.Ref.get());
    TSingletonDictionnaireExtensions::AjouterExtension(IInfosReriRuz::IID, FRefInfos.get());
  }
  void TearDown() override
  {
    TSingletonDictionnaireExtensions::SupprimerExtension(IGestionReriRuzClient::IID);
    TSingletonDictionnaireExtensions::SupprimerExtension(IInfosReriRuz::IID);
    Monde.Serveur->Proxies().Vider();
  }

  essai::TClientServeurEssai Monde;
  serveur::TServiceReriRuzServeur* Service = nullptr;
  IPtr<IServiceReriRuzServeur> FRefService;
  TReriRuzEssai Client;
  TInfosReriRuzClient* Infos =
      Nouveau<TInfosReriRuzClient>(&Monde.Evenements, static_cast<ICommuniquantReseau*>(Monde.Client.get()));
  IPtr<IInfosReriRuz> FRefInfos{Infos};
};

} // namespace

TEST_F(ReriRuzBoutEnBout, AdresseDeConnexionDemandeeEtOuverte)
{
  ASSERT_TRUE(Client.Gestion->DemanderUrlConnexion(2));
  ASSERT_TRUE(Attendre([&] { return !Client.Ouvertes.isEmpty(); }));
  EXPECT_EQ(Client.Ouvertes, QStringList{QStringLiteral("https://college-moulin.reriruz.fr/connexion?cible=2")});
  ASSERT_EQ(Service->Demandes.size(), 1u);
  EXPECT_EQ(Service->Demandes[0].first, Monde.Client->IdentConnexion());
  EXPECT_EQ(Service->Demandes[0].second, 2);

  // An address of another scheme from the server is shown as refused, never opened.
  Service->FabriquerUrl = [](int32_t, uint8_t) { return QStringLiteral("file:///home/dupont/.ssh/id_rsa"); };
  ASSERT_TRUE(Client.Gestion->DemanderUrlConnexion(1));
  ASSERT_TRUE(Attendre([&] { return !FenetresAffichees().empty(); }));
  EXPECT_EQ(Client.Ouvertes.size(), 1);
  EXPECT_TRUE(FenetresAffichees()[0].Texte.startsWith(Echec + QStringLiteral("Adresse de connexion refusée")));

  // The service off: the server's error is shown.
  ViderFenetresAffichees();
  Service->Infos.Actif = false;
  ASSERT_TRUE(Client.Gestion->DemanderUrlConnexion(1));
  ASSERT_TRUE(Attendre([&] { return !FenetresAffichees().empty(); }));
  EXPECT_EQ(FenetresAffichees()[0].Texte,
            Echec + QStringLiteral("Le service ReriRuz n'est pas activé pour cet établissement"));
}

TEST_F(ReriRuzBoutEnBout, ReglagesLusUneFoisPuisPoussesEtOubliesALaDeconnexion)
{
  TypeInfosReriRuz lues;
  Infos->GetInfos(lues);
  EXPECT_TRUE(Infos->InfosChargees());
  EXPECT_TRUE(lues.Actif);
  EXPECT_EQ(lues.NomDomaine, QStringLiteral("college-moulin.reriruz.fr"));
  EXPECT_EQ(lues.CodeSiteID, QStringLiteral("0421"));

  // Kept: a change on the server reaches the client only when pushed.
  Service->Infos.CodeSiteID = QStringLiteral("9999");
  Infos->GetInfos(lues);
  EXPECT_EQ(lues.CodeSiteID, QStringLiteral("0421"));
  Service->ChangerInfos({false, QStringLiteral("0422"), QStringLiteral("CD34"), QStringLiteral("autre.reriruz.fr")});
  ASSERT_TRUE(Attendre([&] {
    Infos->GetInfos(lues);
    return lues.CodeSiteID == QStringLiteral("0422");
  }));
  EXPECT_FALSE(lues.Actif);

  // Another link's disconnection changes nothing; this link's empties the settings until the next read.
  Monde.Evenements.Event<TEvenementCommunicationClient>()(nullptr, TypeEvenementCommunicationClient::ECC_DeconnexionTCP,
                                                          0, 0);
  EXPECT_TRUE(Infos->InfosChargees());
  Monde.Evenements.Event<TEvenementCommunicationClient>()(static_cast<ICommuniquantReseau*>(Monde.Client.get()),
                                                          TypeEvenementCommunicationClient::ECC_DeconnexionTCP, 0, 0);
  EXPECT_FALSE(Infos->InfosChargees());
  Infos->GetInfos(lues);
  EXPECT_TRUE(Infos->InfosChargees());
  EXPECT_EQ(lues.CodeSiteID, QStringLiteral("0422"));
}
