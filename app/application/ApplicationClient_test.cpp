// The run of the application object through its levels: what each level sets up, in which order, what it takes
// back at shutdown, and the main loop with its idle services.
#include "app/application/ApplicationClient.h"
#include "app/application/FenetresMessages.h"
#include "app/application/GestionCacheImages.h"
#include "app/configuration/JournalEvenements.h"
#include "app/configuration/ParametresApplicatif.h"
#include "app/testing/EssaisApplication.h"
#include "core/object/Assertions.h"
#include "core/object/Exception.h"
#include "core/object/Extensions.h"
#include "core/object/Journaux.h"
#include "core/testing/Essais.h"
#include "core/object/ServicesApplication.h"
#include "net/base/ServiceVerifiables.h"
#include "net/remote/InterlocuteurReseau.h"
#include <QDir>
#include <QFile>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>

namespace kol::application_client_test {

// Records the template's calls at the level it derives from, and ends the loop after a few passes.
template <class Base>
class TEnregistreur : public Base {
public:
  template <class... A>
  explicit TEnregistreur(QStringList& AJournal, A&&... a) : Base(std::forward<A>(a)...), Journal(AJournal)
  {}
  bool ExecuterCommandesService() override
  {
    Journal << QStringLiteral("commandes");
    return Base::ExecuterCommandesService();
  }
  void InitialiserServices() override
  {
    Base::InitialiserServices();
    Journal << QStringLiteral("services");
    if (EchecServices) EchecServices();
  }
  void InitialiserIHM() override
  {
    Base::InitialiserIHM();
    Journal << QStringLiteral("ihm");
  }
  void BouclePrincipale() override
  {
    Journal << QStringLiteral("boucle");
    QTimer::singleShot(0, &Contexte, [this] { this->Terminer(); });
    Base::BouclePrincipale();
  }
  void Finaliser() override
  {
    Journal << QStringLiteral("finaliser");
    Base::Finaliser();
  }
  void AfficherErreur(const QString& ATitre, const QString& AMessage) override
  {
    Journal << QStringLiteral("erreur:") + ATitre + u':' + AMessage;
  }

  QStringList& Journal;
  std::function<void()> EchecServices;
  QObject Contexte; // a timer left by a loop that did not turn goes with the object
};

struct TEnregistreurCommune : TEnregistreur<TApplicationCommuneVarnholt> {
  explicit TEnregistreurCommune(QStringList& j)
      : TEnregistreur(j, QStringLiteral("COMMUNE"), TypeVersion::Creer({1, 0}))
  {}
};
struct TEnregistreurNote : TEnregistreur<TApplicationNote> {
  explicit TEnregistreurNote(QStringList& j) : TEnregistreur(j, QStringLiteral("NOTE"), TypeVersion::Creer({1, 0})) {}
};
struct TEnregistreurNoteBase : TEnregistreur<TApplicationNoteBase> {
  explicit TEnregistreurNoteBase(QStringList& j)
      : TEnregistreur(j, QStringLiteral("NOTEBASE"), TypeVersion::Creer({1, 0}))
  {}
};
struct TEnregistreurClient : TEnregistreur<TApplicationClient> {
  explicit TEnregistreurClient(QStringList& j) : TEnregistreur(j) {}
};

bool Enregistre(const TGUID& iid)
{
  return bool(TSingletonDictionnaireExtensions::GetExtension(iid));
}

class ApplicationClient : public ::testing::Test {
protected:
  void SetUp() override { ViderFenetresAffichees(); }
  void TearDown() override { ViderFenetresAffichees(); }
};

TEST_F(ApplicationClient, ChaqueNiveauPrendPuisRendSesServices)
{
  const std::vector<TGUID> communs = {IGestionnaireInterlocuteurs::IID, IModeCommit::IID};
  const std::vector<TGUID> note = {IJournauxEvenements::IID};
  const std::vector<TGUID> noteBase = {IMonsieurFiche::IID, IGestionCacheImages::IID,
                                       IPersistanceParametresApplicatif::IID};
  const struct {
    const char* niveau;
    std::function<std::unique_ptr<TApplicationVarnholt>(QStringList&)> creer;
    std::vector<TGUID> presents, absents;
  } cas[] = {
      {"commune",
       [](QStringList& j) { return std::make_unique<TEnregistreurCommune>(j); },
       communs,
       {IJournauxEvenements::IID, IMonsieurFiche::IID}},
      {"note",
       [](QStringList& j) { return std::make_unique<TEnregistreurNote>(j); },
       note,
       {IMonsieurFiche::IID, IGestionCacheImages::IID, IPersistanceParametresApplicatif::IID}},
      {"notebase", [](QStringList& j) { return std::make_unique<TEnregistreurNoteBase>(j); }, noteBase, {}},
      {"client", [](QStringList& j) { return std::make_unique<TEnregistreurClient>(j); }, noteBase, {}},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(c.niveau);
    QStringList journal;
    std::unique_ptr<TApplicationVarnholt> application = c.creer(journal);
    std::vector<bool> pendantLaBoucle, aLaFermeture;
    application->EvenementPremierMessage().Add([&](TObject*) {
      for (const TGUID& g : communs) pendantLaBoucle.push_back(Enregistre(g));
      for (const TGUID& g : c.presents) pendantLaBoucle.push_back(Enregistre(g));
      for (const TGUID& g : c.absents) pendantLaBoucle.push_back(!Enregistre(g));
    });
    // the base shutdown runs last: every level above the root has taken its services back by then
    application->Evenements().Event<TNotifFermetureApplication>().Add([&](TObject*) {
      for (const TGUID& g : communs) aLaFermeture.push_back(Enregistre(g));
      for (const TGUID& g : c.presents) aLaFermeture.push_back(Enregistre(g));
    });
    application->Executer();
    EXPECT_EQ(journal, (QStringList{"commandes", "services", "ihm", "boucle", "finaliser"}));
    EXPECT_EQ(pendantLaBoucle, std::vector<bool>(pendantLaBoucle.size(), true));
    EXPECT_FALSE(pendantLaBoucle.empty());
    EXPECT_EQ(aLaFermeture, std::vector<bool>(aLaFermeture.size(), false));
    EXPECT_EQ(application->ProfondeurInitialisation(), 0);
  }
}

// Also records when the journals are made and when the parameters are set up and taken back, with which of the two
// are registered at that moment.
struct TEnregistreurConfiguration : TEnregistreurClient {
  using TEnregistreurClient::TEnregistreurClient;
  static QString Enregistres()
  {
    QString r;
    if (Enregistre(IJournauxEvenements::IID)) r += QStringLiteral(" journaux");
    if (Enregistre(IPersistanceParametresApplicatif::IID)) r += QStringLiteral(" parametres");
    return r;
  }
  IPtr<IJournauxEvenements> CreerJournaux() override
  {
    Journal << QStringLiteral("journaux") + Enregistres();
    return TEnregistreurClient::CreerJournaux();
  }
  void InitialiserConfiguration() override
  {
    Journal << QStringLiteral("configuration") + Enregistres();
    TEnregistreurClient::InitialiserConfiguration();
  }
  void FinaliserConfiguration() override
  {
    TEnregistreurClient::FinaliserConfiguration();
    Journal << QStringLiteral("fin configuration") + Enregistres();
  }
};

TEST_F(ApplicationClient, JournauxEtParametresDansLeDossierDeLUtilisateur)
{
  const essai::TInformationApplicationEnregistree information;
  const essai::TRuchesTemporaires ruches;
  int messagesSysteme = 0;
  JournalEvenements::TEventLogger::DefinirEcrivain([&](JournalEvenements::TEventLogger::TypeEvenement, const QString&,
                                                       const QString&, uint32_t) { ++messagesSysteme; });
  const auto fin = qScopeGuard([] { JournalEvenements::TEventLogger::DefinirEcrivain({}); });
  // the copy that an earlier version left
  QString copies;
  TRecuperateurConfiguration().RepertoireConfigurations(copies);
  ASSERT_TRUE(QDir().mkpath(copies));
  const QString copie = copies + QStringLiteral("20-10.mxcfg");
  {
    QFile f(copie);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(R"(<?xml version="1.0" encoding="UTF-8"?><ROOT VERSION="20.10"><Grille VERSION="3"/></ROOT>)");
  }
  const auto sansCopie = qScopeGuard([&] { QFile::remove(copie); });

  QStringList journal;
  TEnregistreurConfiguration application(journal);
  QString fichierJournal, contenu;
  bool groupe = false, precedente = false;
  int32_t version = 0;
  application.EvenementPremierMessage().Add([&](TObject*) {
    const IPtr<IJournauxEvenements> journaux = GetExtensionDe<IJournauxEvenements>();
    journaux->EcrireEvenement(QStringLiteral("Sauvegarde"), PrioriteJournal::Informations(),
                              QStringLiteral("Sauvegarde terminée"), QString(), 1);
    journaux->GetNomFichierJournal(TypeGenreJournalEvenement::GJE_HTML, fichierJournal);
    QFile f(fichierJournal);
    if (f.open(QIODevice::ReadOnly)) contenu = QString::fromUtf8(f.readAll());
    NoeudXml noeud;
    groupe = GetPersistanceParametresApplicatif()->LireGroupe(QStringLiteral("Grille"), noeud, precedente, version);
  });
  application.Evenements().Event<TNotifFermetureApplication>().Add(
      [&](TObject*) { journal << QStringLiteral("fermeture") + TEnregistreurConfiguration::Enregistres(); });
  application.Executer();

  // the parameters come after the journals and go before them
  EXPECT_EQ(journal, (QStringList{"commandes", "journaux", "configuration journaux", "services", "ihm", "boucle",
                                  "finaliser", "fin configuration journaux", "fermeture"}));
  // the HTML journal, opened in the user's data folder of the test world, with the application's categories
  EXPECT_EQ(fichierJournal,
            application.RepertoireDonneesUtilisateur() + QStringLiteral("JournalEvenements/Journal.log"));
  EXPECT_TRUE(fichierJournal.startsWith(QFile::decodeName(qgetenv("XDG_DATA_HOME")) + u'/'));
  EXPECT_TRUE(contenu.contains(QStringLiteral("Sauvegarde terminée"))) << contenu.right(300).toStdString();
  EXPECT_EQ(messagesSysteme, 1); // and the system log
  // the parameters of the earlier version are taken back
  EXPECT_TRUE(groupe);
  EXPECT_TRUE(precedente);
  EXPECT_EQ(version, 3);
}

TEST_F(ApplicationClient, UneMiseEnPlaceQuiEchoueEstMontreeUneFoisPuisLaFermetureSuit)
{
  const struct {
    const char* cas;
    std::function<void()> echec;
    QStringList attendu;
  } cas[] = {
      // the loop only takes the quit request
      {"abandon", [] { throw EAbort(QStringLiteral("abandon")); }, {"commandes", "services", "boucle", "finaliser"}},
      {"message vide", [] { throw Exception(QString()); }, {"commandes", "services", "boucle", "finaliser"}},
      {"message",
       [] { throw Exception(QStringLiteral("Disque plein")); },
       {"commandes", "services", "erreur::Disque plein", "boucle", "finaliser"}},
      // not one of ours: no message, no loop, the shutdown all the same
      {"autre", [] { throw 42; }, {"commandes", "services", "finaliser"}},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(c.cas);
    QStringList journal;
    TEnregistreurClient application(journal);
    application.EchecServices = c.echec;
    int passes = 0;
    application.EvenementPremierMessage().Add([&](TObject*) { ++passes; });
    EXPECT_NO_THROW(application.Executer());
    EXPECT_EQ(journal, c.attendu);
    EXPECT_EQ(passes, 0); // the loop ends before its first pass
    EXPECT_FALSE(Enregistre(IJournauxEvenements::IID));
  }
}

TEST_F(ApplicationClient, PremierMessageUneSeuleFoisMemeSiSonGestionnaireEchoue)
{
  QStringList journal;
  TEnregistreurClient application(journal);
  int appels = 0, passes = 0;
  application.EvenementPremierMessage().Add([&](TObject*) {
    ++appels;
    throw Exception(QStringLiteral("gestionnaire"));
  });
  application.GestionnaireIdleSupplementaire = TIdleEvent::Fonction([&](TObject*, bool& fini) {
    fini = false; // never wait: each pass comes back at once
    if (++passes == 50) application.Terminer();
  });
  application.InitialiserServices();
  application.TApplicationClient::BouclePrincipale();
  application.Finaliser();
  EXPECT_EQ(appels, 1);
  EXPECT_EQ(passes, 50);
  // the handler's failure went to the loop's exception handler, which went on
  EXPECT_TRUE(journal.contains(QStringLiteral("erreur::gestionnaire")));
}

TEST_F(ApplicationClient, UneExceptionDUnEvenementNeTraversePasLaBoucle)
{
  QStringList journal;
  TEnregistreurClient application(journal);
  QObject contexte;
  bool apres = false;
  QTimer::singleShot(0, &contexte, [] { throw Exception(QStringLiteral("minuterie")); });
  QTimer::singleShot(5, &contexte, [&] {
    apres = true;
    application.Terminer();
  });
  application.InitialiserServices();
  application.TApplicationClient::BouclePrincipale();
  application.Finaliser();
  EXPECT_TRUE(journal.contains(QStringLiteral("erreur::minuterie")));
  EXPECT_TRUE(apres); // the loop went on
  // outside the loop, an event's exception passes through as before
  QTimer::singleShot(0, &contexte, [] { throw Exception(QStringLiteral("dehors")); });
  EXPECT_EQ(essai::MessageDe([] {
              for (int i = 0; i < 100; ++i) QCoreApplication::processEvents();
            }),
            QStringLiteral("dehors"));
}

class TServiceCompteur : public TServiceApplication {
  KOL_CLASSE(TServiceCompteur, TServiceApplication)
  using TServiceApplication::TServiceApplication;
  void Executer() override
  {
    ++Appels;
    if (Action) Action();
  }
  int Appels = 0;
  std::function<void()> Action;
};

TEST_F(ApplicationClient, ServicesAuReposParGenreUnPasParAppel)
{
  QStringList journal;
  TEnregistreurClient application(journal);
  TServiceCompteur defaut(QStringLiteral("defaut")), repos(QStringLiteral("repos"));
  TServicesApplication::Instance().Ajouter(&defaut, TypeService::S_Defaut, true, TypePrioriteService::PS_2);
  TServicesApplication::Instance().Ajouter(&repos, TypeService::S_OnIdle, true, TypePrioriteService::PS_1);
  int etapes = 0;
  application.GestionnaireIdleSupplementaire = TIdleEvent::Fonction([&](TObject*, bool& fini) {
    ++etapes;
    fini = false;
  });
  application.InitialiserServices();
  // what the test world left waiting goes first
  while (etapes == 0) application.GererMessage();

  // each pass over an empty queue: one S_Defaut run, one idle step
  for (int i = 2; i <= 4; ++i) {
    application.GererMessage();
    EXPECT_EQ(defaut.Appels, i);
    EXPECT_EQ(repos.Appels, i);
    EXPECT_EQ(etapes, i);
  }
  // a pass that has events to handle runs no idle work
  bool traite = false;
  QTimer::singleShot(0, [&] { traite = true; });
  while (!traite) application.GererMessage();
  const int apres = defaut.Appels;

  // during a synchronous exchange the idle hook does nothing; the empty-queue services still run
  application.SetServicesAuReposActifs(false);
  QTimer::singleShot(10, [] {}); // the pass waits for it: nothing cleared Done
  application.GererMessage();
  EXPECT_EQ(repos.Appels, 4);
  EXPECT_EQ(etapes, 4);
  EXPECT_EQ(defaut.Appels, apres + 1);
  application.SetServicesAuReposActifs(true);

  // the loop's end runs S_Defaut once more, then every service is switched off
  QTimer::singleShot(0, [&] { application.Terminer(); });
  application.TApplicationClient::BouclePrincipale();
  EXPECT_FALSE(defaut.Actif());
  EXPECT_FALSE(repos.Actif());
  application.Finaliser();
}

TEST_F(ApplicationClient, MisesEnPlaceImbriqueesUnSeulCrochet)
{
  TApplicationVarnholt application(QStringLiteral("X"), TypeVersion::Creer({1}));
  int precedent = 0;
  application.OnIdle = TIdleEvent::Fonction([&](TObject*, bool& fini) {
    ++precedent;
    fini = false;
  });
  const TGestionnaireAssertion avant = GestionnaireAssertion();
  application.InitialiserServices();
  application.InitialiserServices();
  EXPECT_EQ(GestionnaireAssertion(), &RapporterAssertion);
  EXPECT_EQ(application.ProfondeurInitialisation(), 2);
  while (precedent == 0) application.GererMessage();
  application.GererMessage();
  EXPECT_EQ(precedent, 2); // the hook calls the former handler once a pass, never itself
  application.Finaliser();
  EXPECT_TRUE(bool(application.OnIdle)); // the inner shutdown leaves the hook
  EXPECT_EQ(GestionnaireAssertion(), &RapporterAssertion);
  application.Finaliser();
  EXPECT_EQ(GestionnaireAssertion(), avant);
  EXPECT_FALSE(bool(application.OnIdle));
  EXPECT_EQ(application.ProfondeurInitialisation(), 0);
}

TEST_F(ApplicationClient, InstanceEtNiveauCommun)
{
  LibererInstanceApplication();
  EXPECT_EQ(essai::MessageDe([] { GetInstanceApplication(); }),
            QStringLiteral("Varnholt : Application non initialisée"));
  EXPECT_TRUE(EnregistrerInstanceApplication(std::make_unique<TApplicationClient>()));
  EXPECT_FALSE(EnregistrerInstanceApplication(std::make_unique<TApplicationClient>())); // the first one stays
  EXPECT_EQ(GetApplicationCommune()->ClassName(), QStringLiteral("TApplicationClient"));
  LibererInstanceApplication();
  EnregistrerInstanceApplication(std::make_unique<TApplicationVarnholt>(QStringLiteral("X"), TypeVersion()));
  EXPECT_EQ(essai::ClasseEtMessage([] { GetApplicationCommune(); }),
            "EInvalidCast|Transtypage incorrect : TApplicationVarnholt");
  LibererInstanceApplication();
}

TEST_F(ApplicationClient, ModeCommitDejaEnregistreGarde)
{
  QStringList journal;
  TEnregistreurClient application(journal);
  IPtr<IModeCommit> propre = NouvelleInterface<IModeCommit, TModeCommitApplication>(true);
  TSingletonDictionnaireExtensions::AjouterExtension(IModeCommit::IID, propre.identite());
  application.InitialiserServices();
  application.InitialiserIHM();
  EXPECT_EQ(GetModeCommit(), propre);
  EXPECT_FALSE(GetModeCommit()->CommitDiffere());
  application.Finaliser();
  EXPECT_FALSE(GetModeCommit());
}

TEST_F(ApplicationClient, FenetresDuNiveauCommun)
{
  TApplicationClient application;
  application.AfficherErreur(QStringLiteral("Titre"), QStringLiteral("Texte"));
  application.AfficherInformation(QStringLiteral("Sauvegarde"), QStringLiteral("Terminée"));
  ASSERT_EQ(FenetresAffichees().size(), 2u);
  EXPECT_EQ(FenetresAffichees()[0].Icone, IconeErreur);
  EXPECT_EQ(FenetresAffichees()[0].Titre, QStringLiteral("Titre"));
  const TFenetreAffichee& patience = FenetresAffichees()[1];
  EXPECT_EQ(patience.Genre, TypeFenetreAffichee::Patience);
  EXPECT_EQ(patience.Legende, QStringLiteral("KOLVANE"));
  EXPECT_EQ(patience.Titre, QStringLiteral("Sauvegarde"));
  EXPECT_EQ(patience.Texte, QStringLiteral("Terminée\nFin de traitement\n"));
  EXPECT_EQ(patience.Bouton, QStringLiteral("&Fermer"));

  // what the checks find is shown with the texts of its results
  ViderFenetresAffichees();
  IPtr<IErreur> erreur = NouvelleInterface<IErreur, TErreur>(QStringLiteral("TServiceVerifiables.Verifier"));
  erreur->AjouterSousResultat(NouvelleInterface<IResultat, TErreur>(QStringLiteral("Élève 12 sans classe")).identite());
  MulticastEventsManager()->Event<TErreurVerificationEvent>()(erreur);
  ASSERT_EQ(FenetresAffichees().size(), 1u);
  EXPECT_EQ(FenetresAffichees()[0].Titre, QStringLiteral("Erreur Base de données"));
  EXPECT_EQ(FenetresAffichees()[0].Texte,
            QStringLiteral("TServiceVerifiables.Verifier\r\nÉlève 12 sans classe\nFin de traitement\n"));
}

} // namespace kol::application_client_test
