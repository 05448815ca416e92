// The real client link against the stand-in server, both in this process, over 127.0.0.1.
#include "core/object/Extensions.h"
#include "core/values/InformationApplication.h"
#include "core/object/ListeNetBases.h"
#include "core/xi/BaseXi.h"
#include "net/testing/BaseMonoFichierEssai.h"
#include "net/base/OrdresStreamBase.h"
#include "net/testing/DoublesClientServeur.h"
#include "net/client/ModuleConnexionClient.h"
#include "core/testing/Essais.h"
#include "net/client/UtilisateurConnecte.h"
#include "net/client/VhClient.h"
#include "net/format/CommandeModification.h"
#include "net/platform/Cryptage.h"
#include "net/remote/InterlocuteurServeur.h"
#include "net/testing/ServiceEssai.h"
#include "server/serveur/ServeurKolvane.h"
#include <QBuffer>
#include <QCoreApplication>
#include <QTemporaryDir>
#include <QTimer>
#include <gtest/gtest.h>

using namespace kol;
using kol::essai::Attendre;
using kol::essai::MessageDe;
using kol::essai::Pomper;
using S = TypeStatutConnection;
using R = TypeResultatReponseLogin;
using namespace kol::doubles_cs;

namespace {

struct TReponseLogin {
  S Statut;
  R Resultat;
  uint32_t IdentUtilisateur;
};

const TypeVersion VersionServeur = TypeVersion::Creer({2, 3, 4, 0});

class BoutEnBout : public ::testing::Test {
protected:
  void SetUp() override
  {
    DefinirAdresseDiffusionUdp(QStringLiteral("127.255.255.255"));
    TCommandeValeurEssai::DeclarerMetaInfoClasse();
    TOrdreCalcul::DeclarerMetaInfoClasse();
    TCommandeValeurEssai::Appliquees().clear();
    FBase = Nouveau<TBaseUtilisateursEssai>();
    FGardeBase = IPtr<IInterface>(FBase->AsIInterface());
    TSingletonDictionnaireExtensions::AjouterExtension(
        {IGestionNetBaseUtilisateurs::IID, IGestionUtilisateurConnecte::IID}, FBase->AsIInterface());
    serveur::TUtilisateursServeur u;
    u.Ajouter(QStringLiteral("dupont"), QStringLiteral("s3cret"));
    u.Ajouter(QStringLiteral("martin"), QStringLiteral("autre"));
    serveur::TOptionsServeur o;
    o.Version = VersionServeur;
    o.IdentifiantBase = QStringLiteral("base-1");
    o.IdentProfilServeur = 5;
    FServeur = std::make_unique<serveur::TServeurKolvane>(o, std::move(u));
    FServeur->Journal = [this](const QString& l) { FJournal.push_back(l); };
    FServeur->Demarrer();
    FGestionnaire = InstallerGestionnaireInterlocuteurs();
    FContexte = NouvelleInterface<IContexteSerialisation, TContexteSerialisation>();
    FContexte->EnregistrerObjet(FCible.Nom(), &FCible);
  }
  void TearDown() override
  {
    RetirerGestionnaireInterlocuteurs();
    FClients.clear();
    FServeur.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    FEvenements.clear();
    TSingletonDictionnaireExtensions::SupprimerExtension(IGestionNetBaseUtilisateurs::IID);
    FGardeBase.reset();
  }

  // A client that accepts the server's version unless told otherwise; its first one holds interlocutors 1 and 8.
  TVhClientDonnees& Client(bool versionAcceptee = true)
  {
    FEvenements.push_back(std::make_unique<TMulticastEventsManager>());
    FClients.push_back(std::make_unique<TVhClientDonnees>());
    FReponses.emplace_back();
    TVhClientDonnees& c = *FClients.back();
    const size_t n = FClients.size() - 1;
    c.GestionnaireEvenements = FEvenements.back().get();
    c.OnVerifierVersionServeur = TVhClient::TVerifierVersion::Fonction(
        [versionAcceptee](const TypeVersion& v) { return versionAcceptee && v == VersionServeur; });
    c.SurReponseLogin =
        TVhClient::TTraitementReponseLogin::Fonction([this, n](int32_t, uint8_t, uint32_t u, uint32_t, S s, R r) {
          FReponses[n].push_back({s, r, u});
        });
    if (n == 0)
      for (int32_t i : {1, InterlocuteurBaseUtilisateurs}) {
        IPtr<IInterlocuteur> interlocuteur;
        CreerInterlocuteurServeur(i, {IPtr<ICommuniquantReseau>(static_cast<ICommuniquantReseau*>(&c))}, interlocuteur,
                                  FEvenements.back().get(), 0);
        interlocuteur->SetContexte(FContexte.get());
        FGestionnaire->Ajouter({i}, interlocuteur.get());
      }
    return c;
  }
  bool Connecter(TVhClientDonnees& c)
  {
    c.ConnecterA(QStringLiteral("127.0.0.1"), QString::number(FServeur->Port()));
    return Attendre(
        [&] { return c.ConnecteEnTcp() && c.IdentConnexion() != 0 && !c.VersionServeur().Numeros.empty(); });
  }
  void Identifier(TVhClientDonnees& c, const QString& login, const QString& motDePasse)
  {
    c.StatutDemande = S::DemandeModif;
    c.Identifier(c.IdentConnexion(), TypeModeDeLogin::ML_ModeAdministratif, EcrireLoginCrypte(login),
                 EcrireMotDePasseCrypte(motDePasse), EcrireLoginCrypte({}), EcrireMotDePasseCrypte({}));
  }
  std::vector<TReponseLogin>& Reponses(size_t n = 0) { return FReponses[n]; }
  bool Logue(TVhClientDonnees& c, const QString& login = QStringLiteral("dupont"),
             const QString& motDePasse = QStringLiteral("s3cret"))
  {
    const size_t n = IndexDe(c);
    if (!Connecter(c)) return false;
    Identifier(c, login, motDePasse);
    return Attendre([&] { return !Reponses(n).empty(); }) && Reponses(n).back().Resultat == R::LoginOk;
  }
  size_t IndexDe(const TVhClientDonnees& c) const
  {
    for (size_t i = 0; i < FClients.size(); ++i)
      if (FClients[i].get() == &c) return i;
    return 0;
  }
  IInterlocuteur* Interlocuteur(int32_t n = 1)
  {
    IPtr<IInterlocuteur> i;
    FGestionnaire->Chercher(n, i);
    return i.get();
  }

  TBaseUtilisateursEssai* FBase = nullptr;
  IPtr<IInterface> FGardeBase;
  std::unique_ptr<serveur::TServeurKolvane> FServeur;
  std::vector<std::unique_ptr<TMulticastEventsManager>> FEvenements;
  std::vector<std::unique_ptr<TVhClientDonnees>> FClients;
  std::vector<std::vector<TReponseLogin>> FReponses;
  std::vector<QString> FJournal;
  TGestionnaireInterlocuteurs* FGestionnaire = nullptr;
  TCibleEssai FCible{QStringLiteral("ELEVES")};
  IPtr<IContexteSerialisation> FContexte;
};

TEST_F(BoutEnBout, DecouverteEtConnexion)
{
  // The server found over UDP is joined over TCP at once: numbered, host records exchanged, version and profile taken.
  TVhClientDonnees& c = Client();
  c.SetPortUdpServeur(QString::number(FServeur->Port()));
  c.Udp()->DelaiPresence = 200;
  ASSERT_TRUE(c.Activer(TVhClientServeur::TransportUdp));
  ASSERT_TRUE(
      Attendre([&] { return c.ConnecteEnTcp() && c.IdentConnexion() != 0 && !c.VersionServeur().Numeros.empty(); }));
  EXPECT_FALSE(c.UdpActif());
  EXPECT_EQ(c.Tcp()->PortServeur, QString::number(FServeur->Port()));
  EXPECT_EQ(FServeur->Connexions(), std::vector<int32_t>{c.IdentConnexion()});
  EXPECT_EQ(c.VersionServeur(), VersionServeur);
  EXPECT_EQ(c.NumeroProfilServeur(), 5u);
  ASSERT_TRUE(Attendre([&] { return FServeur->Connexion(c.IdentConnexion())->HostRecu; }));
}

TEST_F(BoutEnBout, VersionRefusee)
{
  TVhClientDonnees& c = Client(false);
  c.ConnecterA(QStringLiteral("127.0.0.1"), QString::number(FServeur->Port()));
  // The client stops and tells the server why; the server drops the connection.
  ASSERT_TRUE(Attendre([&] { return !c.TcpActif() && FServeur->Connexions().empty(); }));
  const QString cause = QStringLiteral("Déconnexion de la connexion n° 1, cause %1")
                            .arg(int(TypeModeDeconnexionApplicatif::MDA_VersionsIncompatibles));
  EXPECT_NE(std::find(FJournal.begin(), FJournal.end(), cause), FJournal.end());
}

TEST_F(BoutEnBout, Login)
{
  struct Cas {
    const char* nom;
    const char* login;
    const char* motDePasse;
    S statut;
    R resultat;
    uint32_t ident = 0;
  };
  const Cas cas[] = {
      {"bon mot de passe", "dupont", "s3cret", S::AutoriseModif, R::LoginOk, 1},
      {"mauvais mot de passe", "dupont", "faux", S::NonAutorise, R::MotDePasseIncorrect},
      {"login inconnu", "personne", "s3cret", S::NonAutorise, R::LoginInconnu},
      // Logins are kept trimmed and upper-cased, passwords upper-cased, on both sides.
      {"autre casse, blancs autour", "  MarTin ", "AuTRE", S::AutoriseModif, R::LoginOk, 2},
  };
  for (const Cas& x : cas) {
    TVhClientDonnees& c = Client();
    const size_t n = FClients.size() - 1;
    ASSERT_TRUE(Connecter(c)) << x.nom;
    Identifier(c, QString::fromUtf8(x.login), QString::fromUtf8(x.motDePasse));
    ASSERT_TRUE(Attendre([&] { return !Reponses(n).empty(); })) << x.nom;
    EXPECT_EQ(Reponses(n)[0].Resultat, x.resultat) << x.nom;
    EXPECT_EQ(Reponses(n)[0].Statut, x.statut) << x.nom;
    // The reply to a wrong password does not open: the client ends the exchange and the server forgets it.
    const int32_t ident = c.IdentConnexion();
    if (x.resultat == R::MotDePasseIncorrect)
      EXPECT_TRUE(Attendre([&] { return !c.TcpActif() && !FServeur->Connexion(ident); })) << x.nom;
    else
      EXPECT_EQ(FServeur->Connexion(ident)->Logue, x.resultat == R::LoginOk) << x.nom;
    if (x.resultat == R::LoginOk) {
      EXPECT_EQ(Reponses(n)[0].IdentUtilisateur, x.ident) << x.nom;
      // Both ends changed to the same enciphered channel, over which the users base came.
      for (const TypeContexteCanal& k : c.Tcp()->ContextesCanal) EXPECT_EQ(k.Format, 2);
      ASSERT_TRUE(Attendre([&] {
        return FServeur->BaseUtilisateurs() &&
               FBase->Journal.contains(QString::fromLatin1(FServeur->BaseUtilisateurs()->Flux()));
      }));
    }
  }
}

TEST_F(BoutEnBout, ReidentificationSurDemande)
{
  TVhClientDonnees& c = Client();
  ASSERT_TRUE(Logue(c));
  FServeur->DemanderReconnexion(c.IdentConnexion());
  ASSERT_TRUE(Attendre([&] { return Reponses().size() == 2; }));
  EXPECT_EQ(Reponses()[1].Resultat, R::LoginOk);
  EXPECT_TRUE(FServeur->Connexion(c.IdentConnexion())->Logue);
}

TEST_F(BoutEnBout, OrdresEtServices)
{
  essai::TServiceEssai* service = Nouveau<essai::TServiceEssai>();
  IPtr<essai::IServiceEssai> ref(static_cast<essai::IServiceEssai*>(service));
  RecenserInterfaceDistante(essai::IServiceEssai::DeclarationDistante());
  RecenserProxy(FServeur->Proxies(), essai::IServiceEssai::IID,
                TProxyAutoServiceInvocable::Pour<essai::IServiceEssai>(), service->AsIInterface(), 0xFFFFFFFFu);
  TVhClientDonnees& c = Client();
  ASSERT_TRUE(Logue(c));

  for (uint32_t taille : {0u, 70000u}) {
    TCommandeTestConnexion test(Interlocuteur());
    test.SetTaille(taille);
    IPtr<IResultat> r;
    test.Executer(nullptr, 0, r);
    EXPECT_FALSE(r) << taille;
  }

  TOrdreCalcul ordre(Interlocuteur());
  ordre.SetParametreCardinal(1, 21);
  IPtr<IResultat> r;
  ordre.Executer(nullptr, 0, r);
  EXPECT_FALSE(r);
  EXPECT_EQ(ordre.GetParametreCardinal(1), 210u);

  TListeProxiesServicesInvocables* liste = Interlocuteur()->ListeProxies();
  ASSERT_NE(liste, nullptr);
  IPtr<essai::IServiceEssai> distant = ServiceDe<essai::IServiceEssai>(*liste);
  ASSERT_TRUE(distant);
  EXPECT_EQ(distant->Ajouter(20, 22), 42);
  EXPECT_EQ(MessageDe([&] { distant->Echouer(QStringLiteral("refusé")); }), QStringLiteral("refusé"));
  EXPECT_EQ(service->Journal, QStringList{QStringLiteral("Ajouter 20 22")});
  distant.reset();
  dynamic_cast<TInterlocuteurServeur*>(Interlocuteur())->OublierProxiesDistants();
  FServeur->Proxies().Vider();
}

TEST_F(BoutEnBout, CommandePousseeEtModeExclusif)
{
  TVhClientDonnees& a = Client();
  TVhClientDonnees& b = Client();
  ASSERT_TRUE(Logue(a));
  ASSERT_TRUE(Logue(b, QStringLiteral("martin"), QStringLiteral("autre")));

  TCommandeValeurEssai commande;
  commande.SetCible(&FCible);
  commande.Valeur = 12;
  ASSERT_TRUE(FServeur->PousserOrdre(&commande, {a.IdentConnexion(), TypeGenreEchange::GE_Unique}, 1));
  ASSERT_TRUE(Attendre([] { return TCommandeValeurEssai::Appliquees() == std::vector<int32_t>{12}; }));

  // A command for every logged-in client but one reaches the others only.
  TCommandeValeurEssai relayee;
  relayee.SetCible(&FCible);
  relayee.Valeur = 13;
  ASSERT_TRUE(FServeur->PousserOrdre(&relayee, {a.IdentConnexion(), TypeGenreEchange::GE_TousLoguesSauf}, 1));
  ASSERT_TRUE(Attendre([] { return TCommandeValeurEssai::Appliquees().size() == 2; }));
  EXPECT_EQ(TCommandeValeurEssai::Appliquees()[1], 13);
  Pomper(50);
  EXPECT_EQ(TCommandeValeurEssai::Appliquees().size(), 2u);

  std::vector<bool> reponses;
  a.SurReponseDemandeModeExclusif =
      TVhClient::TOnReponseModeExclusif::Fonction([&](TObject*, bool r) { reponses.push_back(r); });
  b.SurReponseDemandeModeExclusif =
      TVhClient::TOnReponseModeExclusif::Fonction([&](TObject*, bool r) { reponses.push_back(r); });
  a.DemanderModeExclusif(4);
  ASSERT_TRUE(Attendre([&] { return reponses.size() == 1; }));
  EXPECT_TRUE(reponses[0]);
  EXPECT_EQ(FServeur->DetenteurModeExclusif(), a.IdentConnexion());
  // The holder's own flag is set; the other client sees the server taken and locked, and its request is refused.
  ASSERT_TRUE(Attendre([&] { return a.ModeExclusifEnCours() && b.Tcp()->ModeExclusifServeurActif(); }));
  EXPECT_FALSE(b.ModeExclusifEnCours());
  EXPECT_TRUE(b.VerrouModeExclusifActif());
  b.DemanderModeExclusif(4);
  ASSERT_TRUE(Attendre([&] { return reponses.size() == 2; }));
  EXPECT_FALSE(reponses[1]);

  EXPECT_TRUE(a.LibererModeExclusif(1, 4, true));
  EXPECT_EQ(FServeur->DetenteurModeExclusif(), 0);
  ASSERT_TRUE(Attendre([&] { return !a.ModeExclusifEnCours() && !b.Tcp()->ModeExclusifServeurActif(); }));
}

TEST_F(BoutEnBout, ArretDuServeur)
{
  TVhClientDonnees& c = Client();
  ASSERT_TRUE(Logue(c));
  std::vector<TypeModeDeconnexionApplicatif> causes;
  c.DeconnexionApplicatif = TCommunicationTcp::TSurDeconnexionApplicatif::Fonction(
      [&](TObject*, int32_t, TypeModeDeconnexionApplicatif cause, double) { causes.push_back(cause); });
  FServeur->Arreter();
  ASSERT_TRUE(Attendre([&] { return !c.TcpActif(); }));
  EXPECT_EQ(causes,
            std::vector<TypeModeDeconnexionApplicatif>{TypeModeDeconnexionApplicatif::MDA_ArretFonctionServeur});
}

// ---- a misbehaving server, seen from the client ----

TEST_F(BoutEnBout, ServeurFautif)
{
  using M = serveur::TypeMalfacon;
  struct Cas {
    const char* nom;
    M malfacon;
    const char* message; // none: no exception
    uint32_t valeur;     // the order's value afterwards
  };
  const Cas cas[] = {
      {"fermeture pendant l'attente", M::Fermer, "Erreur réseau : probablement dûe à une perte de connexion", 4},
      // A readable answer of another class is executed in its place: the order keeps its value.
      {"réponse d'une autre classe", M::AutreClasse, nullptr, 4},
      {"trame en clair après le passage", M::Clair, "Erreur réseau : probablement dûe à une perte de connexion", 4},
  };
  for (const Cas& x : cas) {
    TVhClientDonnees& c = Client();
    ASSERT_TRUE(Logue(c)) << x.nom;
    serveur::TMalfacon m;
    m.Genre = x.malfacon;
    FServeur->Script.Ajouter(m);
    {
      TOrdreCalcul ordre(Interlocuteur());
      ordre.SetParametreCardinal(1, 4);
      IPtr<IResultat> r;
      EXPECT_EQ(MessageDe([&] { ordre.Executer(nullptr, 0, r); }),
                x.message ? QString::fromUtf8(x.message) : QStringLiteral("pas d'exception"))
          << x.nom;
      EXPECT_EQ(ordre.GetParametreCardinal(1), x.valeur) << x.nom;
    }
    RetirerGestionnaireInterlocuteurs();
    FGestionnaire = InstallerGestionnaireInterlocuteurs();
    FClients.clear();
    FReponses.clear();
  }
}

TEST_F(BoutEnBout, AuthentificationIndechiffrable)
{
  serveur::TMalfacon m;
  m.Genre = serveur::TypeMalfacon::AuthentificationIndechiffrable;
  FServeur->Script.Ajouter(m);
  TVhClientDonnees& c = Client();
  ASSERT_TRUE(Connecter(c));
  Identifier(c, QStringLiteral("dupont"), QStringLiteral("s3cret"));
  ASSERT_TRUE(Attendre([&] { return !Reponses().empty(); }));
  EXPECT_EQ(Reponses()[0].Statut, S::NonAutorise);
  EXPECT_EQ(Reponses()[0].Resultat, R::MotDePasseIncorrect);
  EXPECT_FALSE(c.TcpActif());
  for (const TypeContexteCanal& k : c.Tcp()->ContextesCanal) EXPECT_EQ(k.Format, 1);
  Pomper(100);
  EXPECT_FALSE(FServeur->Connexion(c.IdentConnexion()) && FServeur->Connexion(c.IdentConnexion())->Logue);
}

// ---- the download of a base ----

using namespace kol::monofichier_test;

TypeFicheEssai FicheBout(uint32_t ident, const QString& nom, int32_t valeur)
{
  TypeFicheEssai f;
  f.Ident = ident;
  f.Nom = nom;
  f.Valeur = valeur;
  return f;
}

// Each article of the first table as ident, name and value.
QStringList ContenuFiches(TBaseEssai& base)
{
  QStringList r;
  for (uint32_t n : base.Fiches->ListeNumeros()) {
    const auto* f = static_cast<const TypeFicheEssai*>(base.Fiches->EnregistrementDe(n));
    r << QStringLiteral("%1 %2 %3").arg(f->Ident).arg(f->Nom).arg(f->Valeur);
  }
  return r;
}

// The server's single-file base, filed in the process's list under its number, and the client's empty base of the
// same layout.
class TelechargementBout : public BoutEnBout {
protected:
  static constexpr int32_t NumeroServeur = 3;

  void SetUp() override
  {
    BoutEnBout::SetUp();
    Info = NouvelleInterface<IInformationApplication, TInformationApplication>(QStringLiteral("Kolvane"),
                                                                               TypeVersion::Creer({11, 0, 0, 0}));
    TSingletonDictionnaireExtensions::AjouterExtension(IInformationApplication::IID, Info.get());
    BaseServeur = Nouvelle(NumeroServeur, BaseXiServeur);
    TSingletonListeNetBases::GetListeNetBases()->AssignerNetBase(NumeroServeur, BaseServeur);
    IPtr<IResultat> e;
    BaseServeur->CreerNouvelleBase(Dossier.filePath(QStringLiteral("ecole.kol")), {}, e, nullptr, 0, 0, nullptr,
                                   TRappelInitialisationBase::Fonction([](TNetBase* b) {
                                     auto* x = static_cast<TBaseEssai*>(b->BaseXi());
                                     TypeFicheEssai a = FicheBout(1, QStringLiteral("Dupré"), 12),
                                                    c = FicheBout(5, QStringLiteral("Léa"), 15);
                                     x->Fiches->Creer(&a);
                                     x->Fiches->Creer(&c);
                                     x->Fiches->FixerCompteurIdent(5);
                                     static_cast<TNetBaseEcoleEssai*>(b)->Parametres()->Nombre = 2026;
                                   }));
    ASSERT_FALSE(e) << e->Message().toStdString();
    BaseClient.reset(Nouvelle(0, BaseXiClient));
    BaseClient->InitialiserBaseVide({}, false, e);
    BaseXiClient->Vider();
  }
  void TearDown() override
  {
    TSingletonListeNetBases::GetListeNetBases()->FreeNetBase(NumeroServeur);
    BaseClient.reset();
    BoutEnBout::TearDown();
    TSingletonDictionnaireExtensions::SupprimerExtension(IInformationApplication::IID);
  }
  TNetBaseEcoleEssai* Nouvelle(int32_t numero, std::unique_ptr<TBaseEssai>& baseXi)
  {
    baseXi = TBaseXi::Creer<TBaseEssai>(0);
    return Nouveau<TNetBaseEcoleEssai>(
        numero, nullptr, ClasseNetFichier<TFichierParametresEssai>(), nullptr,
        IPtr<IPersonnalisationNetBase>(static_cast<IPersonnalisationNetBase*>(Nouveau<TPersonnalisationMonoEssai>())),
        nullptr, 0, baseXi.get());
  }
  // A logged-in client whose commands of the first interlocutor name objects of its own base.
  TVhClientDonnees& ClientDeLaBase()
  {
    TVhClientDonnees& c = Client();
    EXPECT_TRUE(Logue(c));
    Interlocuteur(1)->SetContexte(BaseClient->ContexteSerialisation().get());
    return c;
  }
  // A command of the server's base, applied there, then sent to that client.
  void PousserCommande(int32_t ident, TypeNetCommande genre, const TypeFicheEssai& fiche)
  {
    TNetXi* fiches = BaseServeur->TableParNom(QStringLiteral("FICHES"));
    TCommandeModificationArticle commande(fiches, genre, new TArticleNetXiSerialise(fiches, &fiche));
    IPtr<IResultat> r;
    commande.Traiter(r);
    EXPECT_FALSE(r && r->EstErreur()) << r->Message().toStdString();
    EXPECT_TRUE(FServeur->PousserOrdre(&commande, {ident, TypeGenreEchange::GE_Unique}, 1));
  }

  QTemporaryDir Dossier;
  IPtr<IInformationApplication> Info;
  std::unique_ptr<TBaseEssai> BaseXiServeur, BaseXiClient;
  TNetBaseEcoleEssai* BaseServeur = nullptr; // owned by the list of net bases
  Possede<TNetBaseEcoleEssai> BaseClient;
};

TEST_F(TelechargementBout, CommandesPousseesPendantLeTelechargementAppliqueesApres)
{
  TVhClientDonnees& c = ClientDeLaBase();
  // A new article, then a change of it: applied out of order, the change would find nothing to change.
  FServeur->PendantTelechargementBase = [&](int32_t ident, int32_t numero) {
    EXPECT_EQ(numero, NumeroServeur);
    PousserCommande(ident, TypeNetCommande::C, FicheBout(9, QStringLiteral("Noé"), 20));
    PousserCommande(ident, TypeNetCommande::M, FicheBout(9, QStringLiteral("Noé"), 21));
  };
  auto* telechargement = Nouveau<TTelechargementNetBase>(BaseClient.get(), NumeroServeur);
  IPtr<ITelechargementBaseClient> garde(telechargement);
  TelechargerBaseEnRequete(c, *telechargement);

  EXPECT_EQ(telechargement->NomBaseServeur(), BaseServeur->NomFichier());
  EXPECT_FALSE(c.RequeteEnCours());
  EXPECT_EQ(c.CommandesEnAttente(), nullptr);
  const QStringList attendu{QStringLiteral("1 Dupré 12"), QStringLiteral("5 Léa 15"), QStringLiteral("9 Noé 21")};
  EXPECT_EQ(ContenuFiches(*BaseXiServeur), attendu);
  EXPECT_EQ(ContenuFiches(*BaseXiClient), attendu);
  EXPECT_EQ(BaseClient->Parametres()->Nombre, 2026);
  EXPECT_EQ(BaseXiClient->Fiches->CompteurIdent(), BaseXiServeur->Fiches->CompteurIdent());
}

TEST_F(TelechargementBout, ServeurCoupeAuMilieu)
{
  TVhClientDonnees& c = ClientDeLaBase();
  FServeur->PendantTelechargementBase = [&](int32_t ident, int32_t) {
    PousserCommande(ident, TypeNetCommande::C, FicheBout(9, QStringLiteral("Noé"), 20));
    serveur::TMalfacon m;
    m.Genre = serveur::TypeMalfacon::Fermer;
    FServeur->Script.Ajouter(m);
  };
  IPtr<ITelechargementBaseClient> telechargement(Nouveau<TTelechargementNetBase>(BaseClient.get(), NumeroServeur));
  EXPECT_EQ(MessageDe([&] { TelechargerBaseEnRequete(c, *telechargement); }),
            QStringLiteral("Erreur réseau : probablement dûe à une perte de connexion"));
  EXPECT_FALSE(c.RequeteEnCours());
  EXPECT_EQ(c.CommandesEnAttente(), nullptr);
  Pomper(50);
  EXPECT_TRUE(ContenuFiches(*BaseXiClient).isEmpty());
}

TEST_F(TelechargementBout, BaseInconnueDuServeur)
{
  // The commands held during a download that fails are dropped with it.
  TVhClientDonnees& c = ClientDeLaBase();
  FServeur->PendantTelechargementBase = [&](int32_t ident, int32_t) {
    PousserCommande(ident, TypeNetCommande::C, FicheBout(9, QStringLiteral("Noé"), 20));
  };
  IPtr<ITelechargementBaseClient> telechargement(Nouveau<TTelechargementNetBase>(BaseClient.get(), 42));
  EXPECT_EQ(MessageDe([&] { TelechargerBaseEnRequete(c, *telechargement); }),
            QStringLiteral("La base 42 n'a pas été reçue du serveur"));
  EXPECT_FALSE(c.RequeteEnCours());
  Pomper(50);
  EXPECT_TRUE(ContenuFiches(*BaseXiClient).isEmpty());
}

TEST_F(TelechargementBout, BaseVideCreeeParLeServeur)
{
  TVhClientDonnees& c = ClientDeLaBase();
  // The empty base goes in the application's temporary folder: this test's own.
  const QByteArray tmpdir = qgetenv("TMPDIR");
  qputenv("TMPDIR", Dossier.path().toUtf8());
  SetFabriqueNetBase([this](int32_t numero) -> TNetBase* { return BaseServeur = Nouvelle(numero, BaseXiServeur); });
  {
    Possede<TOrdreCreerBaseVide> ordre(TOrdreCreerBaseVide::Creer(NumeroServeur, false));
    IPtr<IResultat> r;
    ordre->Executer(TComportementSynchrone::Classe(), 0, r);
    EXPECT_FALSE(r && r->EstErreur()) << r->Message().toStdString();
  }
  SetFabriqueNetBase(nullptr);
  if (tmpdir.isEmpty())
    qunsetenv("TMPDIR");
  else
    qputenv("TMPDIR", tmpdir);
  EXPECT_EQ(TSingletonListeNetBases::GetListeNetBases()->NetBaseNumero(NumeroServeur), BaseServeur);
  EXPECT_TRUE(BaseServeur->NomFichier().endsWith(QStringLiteral("/BaseVideTests.kol")));

  IPtr<ITelechargementBaseClient> telechargement(Nouveau<TTelechargementNetBase>(BaseClient.get(), NumeroServeur));
  TelechargerBaseEnRequete(c, *telechargement);
  EXPECT_TRUE(BaseClient->EstChargee());
  EXPECT_TRUE(ContenuFiches(*BaseXiClient).isEmpty());
}

} // namespace
