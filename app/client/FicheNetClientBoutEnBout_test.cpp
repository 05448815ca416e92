// The client's TCP data module against the stand-in server on 127.0.0.1: the version rules, login accepted and
// refused, exclusive use taken, announced to another client and left, logout, a disconnection decided by the server.
#include "app/client/FicheNetClient.h"
#include "app/testing/EssaisApplication.h"
#include "app/client/FicheNetClientEssai.h"
#include "core/object/Sources.h"
#include "core/testing/Essais.h"
#include "net/client/UtilisateurConnecte.h"
#include "net/client/VhClient.h"
#include "net/remote/InterlocuteurServeur.h"
#include "net/testing/DoublesClientServeur.h"
#include "server/serveur/ServeurKolvane.h"
#include <gtest/gtest.h>

using namespace kol;
using kol::essai::Attendre;
using kol::essai::TFicheNetClientEssai;

namespace {

// The server of that version with two users, and the data module with its link's interlocutors 1 and 8.
class TFicheServeurEssai {
public:
  explicit TFicheServeurEssai(const TypeVersion& aVersion, const QString& aScript = {})
  {
    FBase = IPtr<IInterface>(Nouveau<doubles_cs::TBaseUtilisateursEssai>()->AsIInterface());
    TSingletonDictionnaireExtensions::AjouterExtension(
        {IGestionNetBaseUtilisateurs::IID, IGestionUtilisateurConnecte::IID}, FBase.get());
    serveur::TUtilisateursServeur u;
    u.Ajouter(QStringLiteral("dupont"), QStringLiteral("s3cret"));
    u.Ajouter(QStringLiteral("martin"), QStringLiteral("m0tdepasse"));
    serveur::TOptionsServeur o;
    o.Version = aVersion;
    o.DureeSuspension = 1;
    Serveur = std::make_unique<serveur::TServeurKolvane>(o, std::move(u));
    if (!aScript.isEmpty()) Serveur->Script = serveur::TScriptServeur::DepuisTexte(aScript);
    Serveur->Demarrer();
    FInterlocuteurs = InstallerGestionnaireInterlocuteurs();
    Lien()->GestionnaireEvenements = &Evenements;
    for (int32_t n : {1, InterlocuteurBaseUtilisateurs}) {
      IPtr<IInterlocuteur> i;
      CreerInterlocuteurServeur(n, {IPtr<ICommuniquantReseau>(static_cast<ICommuniquantReseau*>(Lien()))}, i,
                                &Evenements, 0);
      FInterlocuteurs->Ajouter({n}, i.get());
    }
  }
  ~TFicheServeurEssai()
  {
    RetirerGestionnaireInterlocuteurs();
    Fiche.Fiche.reset();
    Serveur.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    TSingletonDictionnaireExtensions::SupprimerExtension(IGestionNetBaseUtilisateurs::IID);
  }
  TFicheServeurEssai(const TFicheServeurEssai&) = delete;
  TFicheServeurEssai& operator=(const TFicheServeurEssai&) = delete;

  TVhClientDonnees* Lien() { return Fiche.Fiche->ClientDonnees(); }
  bool Etat(const char* aEtat) const { return Fiche.Journal.Contient(QString::fromUtf8(aEtat)); }

  // Connects; true once the host record was taken (the machine told "connecté").
  bool Connecter()
  {
    Lien()->ConnecterA(QStringLiteral("127.0.0.1"), QString::number(Serveur->Port()));
    return Attendre([&] { return Etat("PasserConnecte") || Etat("PasserDeconnecte"); }) && Etat("PasserConnecte");
  }
  void Identifier(const QString& aLogin, const QString& aMotDePasse)
  {
    Lien()->StatutDemande = TypeStatutConnection::DemandeModif;
    Lien()->Identifier(Lien()->IdentConnexion(), TypeModeDeLogin::ML_ModeAdministratif, EcrireLoginCrypte(aLogin),
                       EcrireMotDePasseCrypte(aMotDePasse), EcrireLoginCrypte({}), EcrireMotDePasseCrypte({}));
  }
  bool Loguer()
  {
    Identifier(QStringLiteral("dupont"), QStringLiteral("s3cret"));
    return Attendre([&] { return Etat("PasserLogue"); });
  }

  essai::TInformationApplicationEnregistree Information;
  std::unique_ptr<serveur::TServeurKolvane> Serveur;
  TMulticastEventsManager Evenements;
  TFicheNetClientEssai Fiche;

private:
  IPtr<IInterface> FBase;
  TGestionnaireInterlocuteurs* FInterlocuteurs = nullptr;
};

TypeVersion VersionServeur(uint8_t a, uint8_t b, uint8_t c, uint8_t d)
{
  return TypeVersion::Creer({a, b, c, d});
}

} // namespace

TEST(FicheNetClientBoutEnBout, VersionsDuServeur)
{
  struct Cas {
    TypeVersion version;
    bool connecte;
    bool message;
  };
  const Cas cas[] = {
      {VersionServeur(21, 0, 0, 15), true, false},
      {VersionServeur(21, 0, 0, 16), true, false},
      {VersionServeur(21, 0, 1, 0), false, false},
      {VersionServeur(20, 9, 0, 0), false, true},
  };
  for (const Cas& c : cas) {
    TFicheServeurEssai e(c.version);
    const std::string nom = c.version.EnChaine().toStdString();
    EXPECT_EQ(e.Connecter(), c.connecte) << nom;
    if (!c.connecte) {
      // Refused: the link goes down, the machine back to the search.
      EXPECT_TRUE(Attendre([&] { return !e.Lien()->ConnecteEnTcp(); })) << nom;
      EXPECT_TRUE(e.Etat("PasserDeconnecte")) << nom;
    }
    EXPECT_EQ(e.Fiche.Messages.filter(QStringLiteral("Versions du client et du serveur incompatibles")).size(),
              c.message ? 1 : 0)
        << nom;
    if (c.connecte) {
      EXPECT_EQ(e.Fiche.Fiche->NomFichierServeur(), QStringLiteral("Kolvane")) << nom;
    }
  }
}

TEST(FicheNetClientBoutEnBout, LoginAccepteEtRefuse)
{
  {
    TFicheServeurEssai e(VersionServeur(21, 0, 0, 15));
    ASSERT_TRUE(e.Connecter());
    ASSERT_TRUE(e.Loguer());
    EXPECT_TRUE(e.Fiche.Fiche->ResultatModalOk());
    EXPECT_TRUE(e.Fiche.Messages.isEmpty());
  }
  {
    TFicheServeurEssai e(VersionServeur(21, 0, 0, 15));
    ASSERT_TRUE(e.Connecter());
    e.Fiche.Journal.Vider();
    e.Identifier(QStringLiteral("dupont"), QStringLiteral("faux"));
    ASSERT_TRUE(Attendre([&] { return !e.Fiche.Messages.isEmpty(); }));
    EXPECT_EQ(e.Fiche.Messages.first(), QStringLiteral("Accès à la base impossible !|Votre identifiant ou votre mot "
                                                       "de passe est incorrect.\rVeuillez recommencer."));
    EXPECT_TRUE(e.Etat("PasserConnecte"));
    EXPECT_FALSE(e.Etat("PasserLogue"));
  }
  {
    // A refusal the server decides on: the dialog shows again with the message of that answer.
    TFicheServeurEssai e(VersionServeur(21, 0, 0, 15), QStringLiteral("resultat-login 8"));
    ASSERT_TRUE(e.Connecter());
    e.Fiche.Journal.Vider();
    e.Identifier(QStringLiteral("dupont"), QStringLiteral("s3cret"));
    ASSERT_TRUE(Attendre([&] { return e.Etat("PasserConnecte"); }));
    EXPECT_EQ(e.Fiche.Messages,
              QStringList{QStringLiteral("|Vous n'avez pas l'autorisation de vous connecter dans ce mode ! ")});
    EXPECT_FALSE(e.Etat("PasserLogue"));
  }
}

TEST(FicheNetClientBoutEnBout, UsageExclusifPrisAnnonceEtQuitte)
{
  TFicheServeurEssai e(VersionServeur(21, 0, 0, 15));
  ASSERT_TRUE(e.Connecter());
  ASSERT_TRUE(e.Loguer());
  // Another client, logged in too.
  TVhClientDonnees autre;
  autre.OnVerifierVersionServeur = TVhClient::TVerifierVersion::Fonction([](const TypeVersion&) { return true; });
  bool autreLogue = false;
  autre.SurReponseLogin = TVhClient::TTraitementReponseLogin::Fonction(
      [&](int32_t, uint8_t, uint32_t, uint32_t, TypeStatutConnection, TypeResultatReponseLogin r) {
        autreLogue = r == TypeResultatReponseLogin::LoginOk;
      });
  autre.ConnecterA(QStringLiteral("127.0.0.1"), QString::number(e.Serveur->Port()));
  ASSERT_TRUE(Attendre([&] { return autre.ConnecteEnTcp() && autre.IdentConnexion() != 0; }));
  autre.StatutDemande = TypeStatutConnection::DemandeModif;
  autre.Identifier(autre.IdentConnexion(), TypeModeDeLogin::ML_ModeAdministratif,
                   EcrireLoginCrypte(QStringLiteral("martin")), EcrireMotDePasseCrypte(QStringLiteral("m0tdepasse")),
                   EcrireLoginCrypte({}), EcrireMotDePasseCrypte({}));
  ASSERT_TRUE(Attendre([&] { return autreLogue; }));

  // Taken by this client: asked, confirmed, waited for, granted; the inactivity watch stops.
  e.Fiche.Journal.Vider();
  e.Fiche.Messages.clear();
  EXPECT_TRUE(e.Fiche.Fiche->ChangerModeExclusif(false, 1, false));
  EXPECT_TRUE(Attendre([&] { return e.Lien()->ModeExclusifEnCours(); }));
  EXPECT_EQ(e.Serveur->DetenteurModeExclusif(), e.Lien()->IdentConnexion());
  EXPECT_TRUE(e.Etat("Attente Veuillez patienter ..."));
  EXPECT_TRUE(e.Etat("Attente fermée"));
  EXPECT_TRUE(Attendre([&] { return e.Etat("Inactivite.Arreter"); }));
  ASSERT_GE(e.Fiche.Messages.size(), 2);
  EXPECT_TRUE(
      e.Fiche.Messages[0].startsWith(QStringLiteral("USAGE EXCLUSIF|Vous allez passer en mode usage exclusif")));
  EXPECT_EQ(e.Fiche.Messages[1], QStringLiteral("|Vous êtes en mode à usage exclusif !"));
  // The other one cannot have it meanwhile.
  EXPECT_TRUE(Attendre([&] { return autre.VerrouModeExclusifActif(); }));

  // Left with the changes saved: the base is sent, the watch starts again.
  e.Fiche.Journal.Vider();
  EXPECT_TRUE(e.Fiche.Fiche->QuitterModeExclusif(1));
  EXPECT_FALSE(e.Lien()->ModeExclusifEnCours());
  EXPECT_EQ(e.Serveur->DetenteurModeExclusif(), 0);
  EXPECT_TRUE(e.Etat("EnregistrerLaBaseCourante"));
  EXPECT_TRUE(Attendre([&] { return e.Etat("Inactivite.Demarrer"); }));

  // Taken by the other one, while an entry is open here: handled once the entry has ended.
  e.Fiche.Journal.Vider();
  e.Fiche.Messages.clear();
  e.Fiche.Ecrans->SaisieOuverte = 2;
  autre.DemanderModeExclusif(1);
  ASSERT_TRUE(Attendre([&] { return e.Fiche.Fiche->ChangementExclusifEnAttente(); }));
  ASSERT_TRUE(Attendre([&] { return !e.Fiche.Fiche->ChangementExclusifEnAttente(); }));
  EXPECT_EQ(e.Fiche.Messages,
            QStringList{QStringLiteral("USAGE EXCLUSIF|Des opérations doivent être effectuées sur la base de données. "
                                       "Vous êtes temporairement mis en mode consultation.|5000")});
  EXPECT_TRUE(e.Etat("RafraichirAffichages"));
  // Asking now is refused at once: the server's lock is up.
  e.Fiche.Messages.clear();
  EXPECT_FALSE(e.Fiche.Fiche->ChangerModeExclusif(false, 1, true));
  EXPECT_EQ(e.Fiche.Messages, QStringList{QStringLiteral("|Cette action nécessite de passer en mode exclusif.\r\nCe "
                                                         "mode étant momentanément indisponible, veuillez patienter "
                                                         "quelques minutes ...")});

  // Left by the other one with validation: the base is loaded again.
  e.Fiche.Journal.Vider();
  e.Fiche.Messages.clear();
  EXPECT_TRUE(autre.LibererModeExclusif(1, 1, true));
  ASSERT_TRUE(Attendre([&] { return e.Etat("PasserLogue"); }));
  EXPECT_EQ(e.Fiche.Messages, QStringList{QStringLiteral("|USAGE EXCLUSIF\r\nL'administrateur a terminé ses opérations "
                                                         "sur la base. Cette dernière va être mise à jour et vous "
                                                         "allez retrouver vos droits.|5000")});
}

// A connection lost while the exclusive mode is asked for ends the wait: no answer can come any more.
TEST(FicheNetClientBoutEnBout, UsageExclusifConnexionPerdueEnAttente)
{
  TFicheServeurEssai e(VersionServeur(21, 0, 0, 15));
  ASSERT_TRUE(e.Connecter());
  ASSERT_TRUE(e.Loguer());
  e.Fiche.Journal.Vider();
  e.Fiche.Ecrans->PendantAttente = [&] { e.Lien()->SurDesactivationTcp(e.Lien()->Tcp()); };
  EXPECT_FALSE(e.Fiche.Fiche->ChangerModeExclusif(false, 1, true));
  EXPECT_TRUE(e.Etat("Attente fermée"));
  EXPECT_TRUE(e.Etat("PasserDeconnecte"));
  // The server's grant, come late, finds no wait to close.
  e.Fiche.Ecrans->PendantAttente = nullptr;
}

TEST(FicheNetClientBoutEnBout, DeconnexionDemandeeParLeClient)
{
  TFicheServeurEssai e(VersionServeur(21, 0, 0, 15));
  ASSERT_TRUE(e.Connecter());
  ASSERT_TRUE(e.Loguer());
  const int32_t ident = e.Lien()->IdentConnexion();
  e.Fiche.Journal.Vider();
  e.Fiche.Fiche->Deloguer();
  EXPECT_EQ(e.Fiche.Journal.Appels,
            (QStringList{QStringLiteral("FermerBaseDansInterface"), QStringLiteral("PasserDelogue"),
                         QStringLiteral("RestaurerFenetrePrincipale")}));
  ASSERT_TRUE(Attendre([&] {
    const serveur::TConnexionServeur* c = e.Serveur->Connexion(ident);
    return c && !c->Logue;
  }));
  // Still connected: a new login goes through.
  EXPECT_TRUE(e.Lien()->ConnecteEnTcp());
  e.Fiche.Journal.Vider();
  EXPECT_TRUE(e.Loguer());
}

TEST(FicheNetClientBoutEnBout, DeconnexionsDecideesParLeServeur)
{
  using M = TypeModeDeconnexionApplicatif;
  struct Cas {
    M cause;
    const char* texte;
  };
  const Cas cas[] = {
      {M::MDA_DeconnexionParAdministrateur, "Votre connexion a été interrompue par l'administrateur système"},
      {M::MDA_AdresseIpBlacklistee, "Vous avez dépassé le nombre de mauvaises identifications autorisées."},
  };
  for (const Cas& c : cas) {
    // Armed by the login order: the server answers it, then sends the cause.
    TFicheServeurEssai e(VersionServeur(21, 0, 0, 15), QStringLiteral("deconnexion %1 apres 40001").arg(int(c.cause)));
    ASSERT_TRUE(e.Connecter());
    e.Fiche.Journal.Vider();
    e.Identifier(QStringLiteral("dupont"), QStringLiteral("s3cret"));
    ASSERT_TRUE(Attendre([&] { return e.Etat("PasserDeconnecte"); })) << int(c.cause);
    EXPECT_TRUE(e.Fiche.Fiche->TexteErreur().startsWith(QString::fromUtf8(c.texte))) << int(c.cause);
    const double fin = e.Fiche.Fiche->FinSuspension().Valeur;
    EXPECT_NEAR(fin == 0 ? 0.0 : fin - Maintenant().Valeur, c.cause == M::MDA_AdresseIpBlacklistee ? 1.0 : 0.0, 0.01);
    // The disconnected state shows it.
    e.Fiche.Fiche->AfficherErreurEnAttente();
    EXPECT_EQ(e.Fiche.Messages.size(), 1);
  }
}

TEST(FicheNetClientBoutEnBout, SortieDuModeExclusifSelonLaReponse)
{
  struct Cas {
    const char* nom;
    TBoutonMessage reponse;
    uint8_t process;
    bool resultat;
    bool exclusif;
    bool enregistre;
    bool recharge;
  };
  const Cas cas[] = {
      {"annulée", bmAnnuler, 1, false, true, false, false},
      {"enregistrée", bmOui, 2, true, false, true, false},
      {"sans enregistrer", bmNon, 2, true, false, false, true},
      {"sans enregistrer, processus 1", bmNon, 1, true, false, false, false},
  };
  for (const Cas& c : cas) {
    TFicheServeurEssai e(VersionServeur(21, 0, 0, 15));
    ASSERT_TRUE(e.Connecter());
    ASSERT_TRUE(e.Loguer());
    ASSERT_TRUE(e.Fiche.Fiche->ChangerModeExclusif(false, c.process, true));
    ASSERT_TRUE(Attendre([&] { return e.Lien()->ModeExclusifEnCours(); }));
    int avant = 0;
    e.Fiche.Fiche->AvantSortieModeExclusif = [&] { ++avant; };
    e.Fiche.Journal.Vider();
    e.Fiche.Reponse = c.reponse;
    EXPECT_EQ(e.Fiche.Fiche->QuitterModeExclusif(c.process), c.resultat) << c.nom;
    EXPECT_EQ(e.Lien()->ModeExclusifEnCours(), c.exclusif) << c.nom;
    EXPECT_EQ(e.Serveur->DetenteurModeExclusif() != 0, c.exclusif) << c.nom;
    EXPECT_EQ(avant, c.reponse == bmAnnuler ? 0 : 1) << c.nom;
    EXPECT_EQ(e.Etat("EnregistrerLaBaseCourante"), c.enregistre) << c.nom;
    EXPECT_EQ(e.Etat("PasserLogue"), c.recharge) << c.nom;
  }
}

TEST(FicheNetClientBoutEnBout, ErreursDeSocketSurUneConnexionOuverte)
{
  for (const TErrorEvent genre : {TErrorEvent::eeSend, TErrorEvent::eeReceive}) {
    TFicheServeurEssai e(VersionServeur(21, 0, 0, 15));
    ASSERT_TRUE(e.Connecter());
    int32_t code = 32;
    e.Lien()->SurErreurSocketTcp()(e.Lien()->Tcp(), nullptr, genre, code);
    EXPECT_EQ(e.Fiche.Fiche->TitreErreur(), QStringLiteral("Connexion interrompue"));
    // A failed send leaves the socket as it is; anything else closes it, and the machine hears of it.
    EXPECT_EQ(e.Lien()->ConnecteEnTcp(), genre == TErrorEvent::eeSend);
    EXPECT_EQ(e.Etat("PasserDeconnecte"), genre != TErrorEvent::eeSend);
  }
}
