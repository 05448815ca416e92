// The client's TCP data module on its own: the version rule, the messages of socket errors, login answers and
// server-decided disconnections, the pending messages, the loading of the base when it fails, the file check and
// "Client.cfg".
#include "app/client/FicheNetClient.h"
#include "app/testing/EssaisApplication.h"
#include "app/client/FicheNetClientEssai.h"
#include "core/object/Sources.h"
#include "net/client/VhClient.h"
#include "net/format/BinaryFormatter.h"
#include "net/testing/BaseMonoFichierEssai.h"
#include "net/testing/UtilisateurConnecteEssai.h"
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QBuffer>
#include <gtest/gtest.h>

using namespace kol;
using kol::essai::TFicheNetClientEssai;

namespace {

TypeVersion V(uint8_t a, uint8_t b, uint8_t c, uint8_t d)
{
  return TypeVersion::Creer({a, b, c, d});
}

const QString TexteInaccessible = QStringLiteral(
    "Le serveur n'est plus accessible (erreur n° 104).\r\nVérifiez :\r\n- le fonctionnement du réseau\r\n- le "
    "fonctionnement du serveur");

} // namespace

TEST(FicheNetClient, RegleDesVersions)
{
  using D = TypeDecisionVersion;
  struct Cas {
    TypeVersion serveur;
    bool surDisque;
    D attendue;
  };
  const Cas cas[] = {
      {V(21, 0, 0, 15), false, D::Acceptee},
      {V(21, 0, 0, 0), false, D::Acceptee},
      {V(21, 0, 0, 16), false, D::AcceptableApresMiseAJour},
      {V(21, 0, 1, 0), false, D::RefuseeApresMiseAJour},
      {V(21, 0, 255, 255), false, D::RefuseeApresMiseAJour},
      {V(20, 9, 0, 0), false, D::Incompatible},
      {V(21, 1, 0, 0), false, D::Incompatible},
      {V(22, 0, 0, 0), false, D::Incompatible},
      {V(21, 0, 0, 16), true, D::Acceptee},
      {V(21, 0, 1, 0), true, D::Refusee},
      {V(20, 9, 0, 0), true, D::Refusee},
  };
  for (const Cas& c : cas)
    EXPECT_EQ(DecisionVersion(V(21, 0, 0, 15), c.serveur, c.surDisque), c.attendue)
        << c.serveur.EnChaine().toStdString() << " " << c.surDisque;
}

TEST(FicheNetClient, VersionDuServeurMessagesEtMiseAJour)
{
  essai::TInformationApplicationEnregistree info;
  struct Cas {
    TypeVersion serveur;
    bool miseAJour;
    bool acceptee;
    bool message;
    bool essaiMiseAJour;
  };
  const Cas cas[] = {
      {V(21, 0, 0, 15), false, true, false, false}, {V(21, 0, 0, 16), false, true, false, false},
      {V(21, 0, 0, 16), true, true, false, true},   {V(21, 0, 1, 0), false, false, false, false},
      {V(21, 0, 1, 0), true, false, false, true},   {V(20, 9, 0, 0), true, false, true, false},
  };
  for (const Cas& c : cas) {
    TReglagesFicheNetClient r;
    r.MiseAJourAutomatique = c.miseAJour;
    TFicheNetClientEssai e(r);
    const std::string nom = c.serveur.EnChaine().toStdString();
    EXPECT_EQ(e.Fiche->VerifierVersionServeur(c.serveur), c.acceptee) << nom;
    EXPECT_EQ(e.Journal.Contient(QStringLiteral("MiseAJour ") + c.serveur.EnChaine()), c.essaiMiseAJour) << nom;
    const QStringList attendus{QStringLiteral("Versions du client et du serveur incompatibles :|Version du client : "
                                              "21.0.0.15\r\nVersion du serveur : 20.9.0.0")};
    EXPECT_EQ(e.Messages, c.message ? attendus : QStringList()) << nom;
  }
}

TEST(FicheNetClient, NomBaseSansSuffixe)
{
  const std::pair<const char*, const char*> cas[] = {
      {"Collège - Dupont.vkm", "Collège.vkm"},
      {"A - B - C.VKM", "A - B.vkm"},
      {" - Dupont.vkm", " - Dupont.vkm"},
      {"Collège.vkm", "Collège.vkm"},
      {"Collège - Dupont.kvb", "Collège - Dupont.kvb"},
      {"", ""},
  };
  for (const auto& [nom, attendu] : cas)
    EXPECT_EQ(NomBaseSansSuffixe(QString::fromUtf8(nom)), QString::fromUtf8(attendu)) << nom;
}

TEST(FicheNetClient, ErreursDeSocket)
{
  essai::TInformationApplicationEnregistree info;
  struct Cas {
    TErrorEvent genre;
    const char* titre;
    QString texte;
  };
  const Cas cas[] = {
      {TErrorEvent::eeConnect, "Connexion impossible",
       QStringLiteral("Le serveur est introuvable (erreur n° 104).\r\nVérifiez :\r\n- les paramètres de "
                      "connexion\r\n- l'état du serveur\r\n- la configuration du  réseau")},
      {TErrorEvent::eeLookup, "Connexion impossible",
       QStringLiteral("Adresse de connexion inconnue (erreur n° 104).\r\nVérifiez :\r\n- les paramètres saisis.")},
      {TErrorEvent::eeGeneral, "Erreur réseau", TexteInaccessible},
      {TErrorEvent::eeAccept, "Erreur réseau", TexteInaccessible},
      {TErrorEvent::eeSend, "Connexion interrompue", TexteInaccessible},
      {TErrorEvent::eeReceive, "Connexion interrompue", TexteInaccessible},
      {TErrorEvent::eeDisconnect, "Connexion interrompue", TexteInaccessible},
  };
  for (const Cas& c : cas) {
    TFicheNetClientEssai e;
    int32_t code = 104;
    e.Fiche->ClientDonnees()->SurErreurSocketTcp()(nullptr, nullptr, c.genre, code);
    EXPECT_EQ(code, 0);
    EXPECT_EQ(e.Fiche->TitreErreur(), QString::fromUtf8(c.titre));
    EXPECT_EQ(e.Fiche->TexteErreur(), c.texte);
    // Shown once by the disconnected state, then gone.
    e.Fiche->AfficherErreurEnAttente();
    e.Fiche->AfficherErreurEnAttente();
    EXPECT_EQ(e.Messages, QStringList{QString::fromUtf8(c.titre) + QStringLiteral("|") + c.texte});
    EXPECT_TRUE(e.Fiche->TexteErreur().isEmpty());
  }
}

TEST(FicheNetClient, ReponsesAuLogin)
{
  using R = TypeResultatReponseLogin;
  const QString incorrect = QStringLiteral(
      "Accès à la base impossible !|Votre identifiant ou votre mot de passe est incorrect.\rVeuillez recommencer.");
  struct Cas {
    R resultat;
    QString message;
    const char* etat;
  };
  const Cas cas[] = {
      {R::LoginOk, {}, "PasserLogue"},
      {R::UtilisateurDejaLogue, QStringLiteral("|Le superviseur est déjà connecté sur un autre poste."),
       "PasserConnecte"},
      {R::MotDePasseIncorrect, incorrect, "PasserConnecte"},
      {R::LoginInconnu, incorrect, "PasserConnecte"},
      {R::ConnexionInternetInterdite,
       QStringLiteral("|Vous n'êtes pas autorisé à vous connecter en modification par Internet !"), "PasserConnecte"},
      {R::ConnexionRefusee, QStringLiteral("|Vous n'avez pas l'autorisation de vous connecter dans ce mode ! "),
       "PasserConnecte"},
      {R::LoginDejaConnecte, {}, "PasserConnecte"},
      {R::GroupeInconnu, {}, "PasserConnecte"},
  };
  for (const Cas& c : cas) {
    TFicheNetClientEssai e;
    e.Fiche->ClientDonnees()->SurReponseLogin(7, 1, 42, 43, TypeStatutConnection::AutoriseConsult, c.resultat);
    EXPECT_EQ(e.Messages, c.message.isEmpty() ? QStringList() : QStringList{c.message}) << int(c.resultat);
    EXPECT_EQ(e.Journal.Appels, QStringList{QString::fromUtf8(c.etat)}) << int(c.resultat);
    EXPECT_EQ(e.Fiche->ResultatModalOk(), c.resultat == R::LoginOk);
  }
}

TEST(FicheNetClient, LoginAccepteRetientLaPersonneSelonLeMode)
{
  for (const bool vieScolaire : {false, true}) {
    TFicheNetClientEssai e;
    TVhClientDonnees* c = e.Fiche->ClientDonnees();
    c->StatutDemande = vieScolaire ? TypeStatutConnection::DemandeModifRestreinte : TypeStatutConnection::DemandeModif;
    // The user of the users base (1001) is not the person (42).
    c->SurReponseLogin(7, 1, 1001, 42, TypeStatutConnection::AutoriseModifRestreinte,
                       TypeResultatReponseLogin::LoginOk);
    EXPECT_EQ(e.Fiche->IdentPersonnelCourant(), vieScolaire ? 42u : 0u);
    EXPECT_EQ(e.Fiche->IdentProfesseurCourant(), vieScolaire ? 0u : 42u);
    EXPECT_EQ(e.Fiche->AccesConnexion(), TypeStatutConnection::AutoriseModifRestreinte);
  }
}

TEST(FicheNetClient, DeconnexionsDecideesParLeServeur)
{
  using M = TypeModeDeconnexionApplicatif;
  const QString administrateur = QStringLiteral("Votre connexion a été interrompue par l'administrateur système");
  struct Cas {
    M cause;
    QString titre;
    QString texte;
  };
  const Cas cas[] = {
      {M::MDA_DeconnexionParAdministrateur, {}, administrateur},
      {M::MDA_ArretFonctionServeur, {}, administrateur},
      {M::MDA_AdresseIpInterdite, QStringLiteral("Accès à la base interdit !"),
       QStringLiteral(
           "La connexion à la base n'est pas autorisée à partir de ce poste. Son adresse IP est interdite.")},
      {M::MDA_AdresseIpInterditeACeTypeDeClient,
       {},
       QStringLiteral("Vous n'êtes pas autorisé à lancer KOLVANE Client depuis cette machine.")},
      {M::MDA_AdresseIpBlacklistee, QStringLiteral("Accès à la base suspendu !"),
       QStringLiteral("Vous avez dépassé le nombre de mauvaises identifications autorisées. Votre accès à la base est "
                      "momentanément suspendu.\r\nVeuillez patienter avant de vous reconnecter.")},
      {M::MDA_Silencieux, {}, {}},
      {M::MDA_VersionsIncompatibles, {}, {}},
      {M::MDA_DeconnexionParAdministrateurAvantRedemarrage, {}, {}},
  };
  for (const Cas& c : cas) {
    TFicheNetClientEssai e;
    e.Ecrans->SaisieOuverte = 1;
    e.Fiche->ClientDonnees()->DeconnexionApplicatif(nullptr, 7, c.cause, 1.0);
    EXPECT_EQ(e.Fiche->TitreErreur(), c.titre) << int(c.cause);
    EXPECT_EQ(e.Fiche->TexteErreur(), c.texte) << int(c.cause);
    // The entry under way was ended first.
    EXPECT_EQ(e.Ecrans->SaisieOuverte, 0);
    EXPECT_EQ(e.Fiche->FinSuspension().Valeur != 0, c.cause == M::MDA_AdresseIpBlacklistee);
  }
}

TEST(FicheNetClient, SuspensionDUnJourEtDureesAberrantes)
{
  struct Cas {
    double duree;
    double attendue;
  };
  const Cas cas[] = {{1.0, 1.0}, {-5.0, 0.0}, {1e300, 366.0}, {std::numeric_limits<double>::quiet_NaN(), 0.0}};
  for (const Cas& c : cas) {
    TFicheNetClientEssai e;
    const double avant = Maintenant().Valeur;
    e.Fiche->ClientDonnees()->DeconnexionApplicatif(nullptr, 7, TypeModeDeconnexionApplicatif::MDA_AdresseIpBlacklistee,
                                                    c.duree);
    const double apres = Maintenant().Valeur;
    EXPECT_GE(e.Fiche->FinSuspension().Valeur, avant + c.attendue) << c.duree;
    EXPECT_LE(e.Fiche->FinSuspension().Valeur, apres + c.attendue) << c.duree;
  }
}

TEST(FicheNetClient, MessageDInactivite)
{
  TFicheNetClientEssai e;
  e.Fiche->DefinirMessageInactivite();
  e.Fiche->AfficherMessageDeconnexionEnAttente();
  e.Fiche->AfficherMessageDeconnexionEnAttente();
  EXPECT_EQ(e.Messages, QStringList{QStringLiteral(
                            "Déconnexion automatique|Vous avez été déconnecté suite à une inactivité prolongée.")});
}

TEST(FicheNetClient, EvenementsDuLienVersLaMachine)
{
  essai::TInformationApplicationEnregistree info;
  TFicheNetClientEssai e;
  TVhClientDonnees* c = e.Fiche->ClientDonnees();
  c->SurActivationTcp(c->Tcp());
  ASSERT_NE(e.Fiche->Progression(), nullptr);
  c->SurConnexionServeur(c->Tcp(), 3, 0);
  EXPECT_EQ(e.Fiche->Progression(), nullptr);
  TypeEnvoiHostServeur h;
  h.NomFichier = QStringLiteral("College");
  h.IdentifiantBase = QStringLiteral("B-1");
  EXPECT_TRUE(c->SurReceptionHostServeur(c->Tcp(), 3, h));
  EXPECT_EQ(e.Fiche->NomFichierServeur(), QStringLiteral("College"));
  EXPECT_EQ(e.Fiche->IdentifiantBase(), QStringLiteral("B-1"));
  // Another transport's record changes nothing.
  EXPECT_TRUE(c->SurReceptionHostServeur(c->Udp(), 3, TypeEnvoiHostServeur{}));
  EXPECT_EQ(e.Fiche->NomFichierServeur(), QStringLiteral("College"));
  c->SurDeconnexionServeur(c->Tcp(), 3, 0);
  c->SurDesactivationTcp(c->Tcp());
  EXPECT_EQ(e.Journal.Appels,
            (QStringList{QStringLiteral("Progression 2"), QStringLiteral("Texte Connexion en cours ..."),
                         QStringLiteral("Progression fermée"), QStringLiteral("PasserConnecte"),
                         QStringLiteral("PasserDeconnecte"), QStringLiteral("PasserDeconnecte")}));
  e.Journal.Vider();
  c->SurChangementUtilisateurs(1, 2);
  c->SurChangementAffectationsUtilisateurs(1, 2);
  EXPECT_EQ(e.Journal.Appels.count(QStringLiteral("RafraichirAdministration")), 2);
  c->SurMauvaisFormatEchangeDonnees(TypeAdresseDistant{}, QString(), QString());
  EXPECT_EQ(e.Fiche->TitreErreur(), QStringLiteral("Connexion impossible"));
  EXPECT_EQ(e.Fiche->TexteErreur(), QStringLiteral("Le serveur choisi n'est pas compatible avec un client 21.0.0.15."));
}

TEST(FicheNetClient, SansConnexionRienNeChange)
{
  TFicheNetClientEssai e;
  EXPECT_TRUE(e.Fiche->ChangerModeExclusif(false, 1, false));
  EXPECT_TRUE(e.Fiche->QuitterModeExclusif(1));
  e.Fiche->Deloguer();
  EXPECT_TRUE(e.Messages.isEmpty());
  EXPECT_TRUE(e.Journal.Appels.isEmpty());
}

namespace {

// A downloader that fails, or hands over the given bytes as the base.
class TTelechargeurEssai : public TObjetInterfacable, public virtual ITelechargeurNetBase {
  KOL_CLASSE(TTelechargeurEssai, TObjetInterfacable)
  KOL_INTERFACES(TObjetInterfacable, ITelechargeurNetBase)
public:
  TTelechargeurEssai() : TObjetInterfacable(true) {}
  void Telecharger(IProgression*, uint8_t, uint32_t, uint32_t, std::unique_ptr<QIODevice>& aFluxBase,
                   std::unique_ptr<QIODevice>& aFluxParametres, QString& aTitre) override
  {
    aFluxBase.reset();
    aFluxParametres.reset();
    aTitre.clear();
    if (!Erreur.isEmpty()) throw Exception(Erreur);
    auto b = std::make_unique<QBuffer>();
    b->setData(Octets);
    aFluxBase = std::move(b);
    aTitre = Titre;
  }
  QString Erreur;
  QByteArray Octets;
  QString Titre;
};

} // namespace

TEST(FicheNetClient, ChargementDeBaseEnEchec)
{
  struct Cas {
    const char* nom;
    QString erreur;
    QByteArray octets;
    QString message;
  };
  const Cas cas[] = {
      {"téléchargement",
       QStringLiteral("Base 3 absente"),
       {},
       QStringLiteral("Impossible de charger la base|Base 3 absente")},
      {"flux vide", {}, {}, QStringLiteral("|Erreur lors du chargement de la base|5000")},
  };
  for (const Cas& c : cas) {
    TFicheNetClientEssai e;
    auto* t = Nouveau<TTelechargeurEssai>();
    IPtr<ITelechargeurNetBase> ref(t);
    t->Erreur = c.erreur;
    t->Octets = c.octets;
    TNetBase* base = nullptr;
    // Another year's base: no version to match.
    EXPECT_FALSE(e.Fiche->ChargerBase(base, t, 3)) << c.nom;
    EXPECT_EQ(base, nullptr);
    EXPECT_EQ(e.Messages, QStringList{c.message}) << c.nom;
    EXPECT_TRUE(e.Journal.Contient(QStringLiteral("Progression 32"))) << c.nom;
    EXPECT_EQ(e.Journal.Appels.back(), QStringLiteral("SeDeloguer")) << c.nom;
    EXPECT_FALSE(e.Journal.Contient(QStringLiteral("PasserBaseChargee")));
    EXPECT_EQ(e.Fiche->Progression(), nullptr);
    EXPECT_FALSE(ChargementBaseEnCours());
    EXPECT_FALSE(e.Fiche->ClientDonnees()->RequeteEnCours());
  }
}

TEST(FicheNetClient, ControleDesFichiersEtMotDePasseFictif)
{
  struct Cas {
    const char* nom;
    QString reglage;
    uint32_t reference;
    QString stocke;
    bool ecrit;
  };
  const Cas cas[] = {
      {"différent", QStringLiteral("fictif"), 12, QStringLiteral("autre"), true},
      {"identique", QStringLiteral("fictif"), 12, QStringLiteral("fictif"), false},
      {"sans référent", QStringLiteral("fictif"), 0, QStringLiteral("autre"), false},
      {"sans réglage", {}, 12, QStringLiteral("autre"), false},
  };
  for (const Cas& c : cas) {
    TReglagesFicheNetClient r;
    r.MotDePasseFictifProfesseur = c.reglage;
    TFicheNetClientEssai e(r);
    e.Services->Reference = c.reference;
    e.Services->MotDePasse = c.stocke;
    e.Fiche->ControlerFichiersApresChargement(V(21, 0, 0, 15), nullptr, true);
    EXPECT_TRUE(e.Journal.Contient(QStringLiteral("ControlerFichiers 21.0.0.15"))) << c.nom;
    EXPECT_EQ(e.Journal.Contient(QStringLiteral("StockerMotDePasse 12")), c.ecrit) << c.nom;
    EXPECT_EQ(e.Journal.Appels.first(), QStringLiteral("Progression 0"));
    EXPECT_EQ(e.Journal.Appels.last(), QStringLiteral("Progression fermée"));
  }
}

TEST(FicheNetClient, ModeDAccesGardeDansClientCfg)
{
  QString dossier;
  TEmplacementsParametresClient emplacements;
  {
    TFicheNetClientEssai e;
    emplacements = e.Emplacements;
    e.Fiche->SetModeAcces(2);
    e.Fiche->SauverParametresConnexion();
    TReglagesFicheNetClient r;
    Possede<TFicheNetClient> relue(
        Nouveau<TFicheNetClient>(emplacements, IPtr<IEcransFicheNetClient>(), IPtr<IServicesFicheNetClient>(), r));
    EXPECT_EQ(relue->GetModeAcces(), 2);
    EXPECT_EQ(relue->ClientDonnees()->PortTcpServeur(), QStringLiteral("49200"));
    EXPECT_EQ(relue->ClientDonnees()->PortUdpServeur(), QStringLiteral("55000"));
  }
}

namespace {

using monofichier_test::TNetBaseEcoleEssai;
using monofichier_test::TPersonnalisationMonoEssai;
using netbase_test::TBaseEssai;
using netbase_test::TFichierParametresEssai;
using netxi_test::TypeFicheEssai;

// A base of the small fixture with one article, made while the program is at that version, and written as the server
// sends it: its name, then its files.
class TBasesChargementEssai {
public:
  explicit TBasesChargementEssai(const TypeVersion& aVersionCreation)
  {
    essai::TInformationApplicationEnregistree info(aVersionCreation);
    Possede<TNetBaseEcoleEssai> source(Nouvelle(FXiSource));
    IPtr<IResultat> e;
    source->CreerNouvelleBase(FDossier.filePath(QStringLiteral("ecole.kol")), {}, e, nullptr, 0, 0, nullptr,
                              TRappelInitialisationBase::Fonction([](TNetBase* b) {
                                TypeFicheEssai f;
                                f.Ident = 1;
                                f.Nom = QStringLiteral("Dupré");
                                static_cast<TBaseEssai*>(b->BaseXi())->Fiches->Creer(&f);
                              }));
    EXPECT_FALSE(e) << e->Message().toStdString();
    QBuffer b(&Flux);
    b.open(QIODevice::WriteOnly);
    Possede<TBinaryFormatterWithSize> f(Nouveau<TBinaryFormatterWithSize>(TEncodage::UTF8, true, &b, false));
    f->Write(source->NomFichier());
    source->EcrireDansFormatter(f.get(), false);
  }
  // The client's empty base of the same layout.
  Possede<TNetBaseEcoleEssai> Cible()
  {
    Possede<TNetBaseEcoleEssai> c(Nouvelle(FXiCible));
    IPtr<IResultat> e;
    c->InitialiserBaseVide({}, false, e);
    FXiCible->Vider();
    return c;
  }
  uint32_t ArticlesLus() const { return FXiCible->Fiches->NombreArticles(); }
  QByteArray Flux;

private:
  TNetBaseEcoleEssai* Nouvelle(std::unique_ptr<TBaseEssai>& aXi)
  {
    aXi = TBaseXi::Creer<TBaseEssai>(0);
    return Nouveau<TNetBaseEcoleEssai>(
        0, nullptr, ClasseNetFichier<TFichierParametresEssai>(), nullptr,
        IPtr<IPersonnalisationNetBase>(static_cast<IPersonnalisationNetBase*>(Nouveau<TPersonnalisationMonoEssai>())),
        nullptr, 0, aXi.get());
  }
  QTemporaryDir FDossier;
  std::unique_ptr<TBaseEssai> FXiSource, FXiCible;
};

} // namespace

TEST(FicheNetClient, ChargementDeBaseEtVersions)
{
  // The version the server announced with its base.
  const QString incompatibles = QStringLiteral(
      "|Les versions du serveur et du client sont incompatibles : veuillez vérifier vos installations.|5000");
  const QString erreur = QStringLiteral("|Erreur lors du chargement de la base|5000");
  struct Cas {
    const char* nom;
    TypeVersion serveur;
    uint8_t genre;
    bool lue;
    QString message;
    bool tronque = false;
  };
  const Cas cas[] = {
      {"même version", V(21, 0, 0, 15), 0, true, {}},
      {"mêmes trois nombres", V(21, 0, 0, 16), 0, true, {}},
      {"autre version", V(21, 0, 1, 0), 0, false, incompatibles},
      {"aucune version", TypeVersion(), 0, false, incompatibles},
      {"année précédente", V(21, 0, 1, 0), 3, true, {}},
      {"archive", V(20, 0, 0, 0), 4, true, {}},
      {"flux tronqué", V(21, 0, 0, 15), 0, false, erreur, true},
  };
  for (const Cas& c : cas) {
    TBasesChargementEssai bases(V(21, 0, 0, 15));
    essai::TInformationApplicationEnregistree info;
    TFicheNetClientEssai e;
    e.Fiche->ClientDonnees()->VerifierVersionServeur(c.serveur);
    e.Messages.clear();
    auto* t = Nouveau<TTelechargeurEssai>();
    IPtr<ITelechargeurNetBase> ref(t);
    t->Octets = c.tronque ? bases.Flux.left(bases.Flux.size() / 2) : bases.Flux;
    t->Titre = QStringLiteral("Année 2024-2025");
    Possede<TNetBaseEcoleEssai> cible = bases.Cible();
    TNetBase* base = cible.get();
    EXPECT_EQ(e.Fiche->ChargerBase(base, t, c.genre), c.lue) << c.nom;
    EXPECT_EQ(e.Journal.Contient(QStringLiteral("PasserBaseChargee")), c.lue) << c.nom;
    EXPECT_EQ(e.Journal.Contient(QStringLiteral("SeDeloguer")), !c.lue) << c.nom;
    EXPECT_EQ(e.Journal.Contient(QStringLiteral("Texte Lecture de la base...")), true) << c.nom;
    if (c.lue) {
      EXPECT_EQ(base, cible.get()) << c.nom;
      EXPECT_EQ(base->NomAffichage(), QStringLiteral("Année 2024-2025")) << c.nom;
      EXPECT_EQ(bases.ArticlesLus(), 1u) << c.nom;
      EXPECT_TRUE(e.Messages.isEmpty()) << c.nom;
    } else {
      EXPECT_EQ(base, nullptr) << c.nom;
      EXPECT_EQ(e.Messages, QStringList{c.message}) << c.nom;
    }
  }
}

namespace {

class TUtilisateurConnecteEssai : public TObjetInterfacable, public essai::TUtilisateurConnecteValeurs {
  KOL_CLASSE(TUtilisateurConnecteEssai, TObjetInterfacable)
  KOL_INTERFACES(TObjetInterfacable, IGestionUtilisateurConnecte)
public:
  TUtilisateurConnecteEssai() : TObjetInterfacable(true) {}
  bool EstAdministrateur(uint32_t) override { return Administrateur; }
  bool Administrateur = false;
};

} // namespace

TEST(FicheNetClient, VisibiliteSelonLaPersonneConnectee)
{
  struct Cas {
    const char* nom;
    uint8_t mode;
    bool administrateur;
    bool classesVisibles;
    QStringList appels;
  };
  const Cas cas[] = {
      {"administratif", 0, false, false, {}},
      {"administrateur du profil", 1, true, true, {}},
      {"vie scolaire", 2, false, false, {QStringLiteral("Personnel 77")}},
      {"professeur à classes visibles", 1, false, true, {QStringLiteral("Professeur 77 groupes=1 force=1")}},
      {"autre professeur", 1, false, false, {QStringLiteral("Professeur 77 groupes=0 force=1")}},
  };
  for (const Cas& c : cas) {
    auto* u = Nouveau<TUtilisateurConnecteEssai>();
    IPtr<IGestionUtilisateurConnecte> ref(u);
    u->ModeDeLogin = c.mode;
    u->Ident = 5;
    u->IdentEtendu = 77;
    u->Administrateur = c.administrateur;
    TSingletonDictionnaireExtensions::AjouterExtension(IGestionUtilisateurConnecte::IID, u);
    const auto retirer =
        qScopeGuard([] { TSingletonDictionnaireExtensions::SupprimerExtension(IGestionUtilisateurConnecte::IID); });
    TFicheNetClientEssai e;
    e.Services->ClassesVisibles = c.classesVisibles;
    e.Fiche->MettreAJourVisibiliteSelonUtilisateur(true);
    EXPECT_EQ(e.Journal.Appels, c.appels) << c.nom;
  }
}
