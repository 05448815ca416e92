// The connection road end to end against the stand-in server on 127.0.0.1: the services registered as the program
// registers them, the state machine stepped from the idle calls of the event loop, from the connection to a loaded
// base and back.
#include "app/client/ServicesConnexionClient.h"
#include "app/client/ControleurActiviteUtilisateur.h"
#include "app/client/InformationsConnexion.h"
#include "app/client/MachineAEtatsKolvaneClient.h"
#include "app/client/NetBaseClientEssai.h"
#include "app/testing/EssaisApplication.h"
#include "core/object/ListeNetBases.h"
#include "core/testing/Essais.h"
#include "net/base/OrdresStreamBase.h"
#include "net/client/VhClient.h"
#include "net/format/BinaryFormatter.h"
#include "net/testing/BaseEssai.h"
#include "net/testing/SqueletteEssai.h"
#include "net/transport/MessagesAvecDelai.h"
#include "platform/paths/Chemins.h"
#include "server/serveur/BasesServeur.h"
#include "server/serveur/ServeurKolvane.h"
#include <QBuffer>
#include <QDir>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QFileInfo>
#include <gtest/gtest.h>

using namespace kol;

namespace {

using netbase_test::TBaseEssai;

// Bases in the container layout, which a stream from the server is read in.
class TPersonnalisationRouteEssai : public netbase_test::TPersonnalisationEssai {
public:
  TPersonnalisationRouteEssai()
  {
    Identificateur = NouvelleInterface<IIdentificateurFichiers, TIdentificateurFichiers>(
        NouvelleInterface<IListeNetFormatterClass, essai::TListeFormatterBaseEssai>(),
        TypeProduitVarnholt::PVH_KOLVANE);
  }
};

// Keeps the fixture's school base when the list of open bases gives it the one the instanciator made.
class TNetBaseRouteEssai : public essai::TNetBaseClientEssai {
  KOL_CLASSE(TNetBaseRouteEssai, essai::TNetBaseClientEssai)
  using essai::TNetBaseClientEssai::TNetBaseClientEssai;
  void SetBaseXi(TBaseXi* ABaseXi) override
  {
    if (!BaseXi() || dynamic_cast<TBaseEssai*>(ABaseXi)) essai::TNetBaseClientEssai::SetBaseXi(ABaseXi);
  }
};

Possede<TNetBaseRouteEssai> NetBaseRoute(int32_t numero, TBaseXi* baseXi)
{
  return Possede<TNetBaseRouteEssai>(Nouveau<TNetBaseRouteEssai>(
      numero, nullptr, ClasseNetFichier<netbase_test::TFichierParametresEssai>(), nullptr,
      IPtr<IPersonnalisationNetBase>(static_cast<IPersonnalisationNetBase*>(Nouveau<TPersonnalisationRouteEssai>())),
      nullptr, 0u, baseXi));
}

// The base the server publishes: two records in its table, as the net base writes it without its first 4 bytes.
QByteArray BasePubliee(const QString& chemin)
{
  auto baseXi = TBaseXi::Creer<TBaseEssai>(7);
  Possede<essai::TNetBaseClientEssai> source = NetBaseRoute(7, baseXi.get());
  IPtr<IResultat> e;
  source->CreerNouvelleBase(chemin, {}, e, nullptr, 0, 0, nullptr, TRappelInitialisationBase::Fonction([](TNetBase* b) {
                              auto* x = static_cast<TBaseEssai*>(b->BaseXi());
                              uint32_t ident = 0;
                              for (const char16_t* nom : {u"Dupré", u"Léa"}) {
                                netxi_test::TypeFicheEssai f;
                                f.Ident = ++ident;
                                f.Valeur = int32_t(ident);
                                f.Nom = QString::fromUtf16(nom);
                                x->Fiches->Creer(&f);
                              }
                            }));
  EXPECT_FALSE(e) << (e ? e->Message().toStdString() : "");
  QBuffer flux;
  flux.open(QIODevice::ReadWrite);
  EcrireStreamBase(source.get(), {}, &flux);
  source->FermerBase();
  flux.seek(0);
  Possede<TBinaryFormatterWithSize> f(Nouveau<TBinaryFormatterWithSize>(TEncodage::UTF8, true, &flux, false));
  QString nom;
  f->Read(nom);
  QBuffer fichier;
  fichier.open(QIODevice::ReadWrite);
  f->Read(&fichier);
  return fichier.data();
}

// The server with one user and a published base, and the client's services over the fixture's net bases.
class TRouteConnexionEssai {
public:
  TRouteConnexionEssai()
  {
    QDir(platform::RepertoireCache() + QStringLiteral("/KOLVANE-21-0")).removeRecursively();
    GestionnaireMessageAvecDelai = [this](TGenreBoiteMessage, const QString& aTexte, const QString& aTitre,
                                          TBoutonsMessage, uint32_t) {
      Messages.append(aTitre + u'|' + aTexte);
      return bmOui;
    };
    GestionnaireMessageTemporise = [this](const QString& aTexte, const QString& aTitre, uint32_t, TGenreBoiteMessage,
                                          TBoutonsMessage, int32_t, bool) { Messages.append(aTitre + u'|' + aTexte); };
    serveur::TUtilisateursServeur u;
    u.Ajouter(QStringLiteral("dupont"), QStringLiteral("s3cret"));
    serveur::TOptionsServeur o;
    o.Version = TypeVersion::Creer({21, 0, 0, 15});
    Serveur = std::make_unique<serveur::TServeurKolvane>(o, std::move(u));
    Serveur->Bases().PublierBase(QStringLiteral("Ecole"), BasePubliee(FDossier.filePath(QStringLiteral("source.kol"))),
                                 NouvelleInterface<IListeNetFormatterClass, essai::TListeFormatterBaseEssai>());
    Serveur->Demarrer();

    CreerServices();
  }
  // The program's services, as at each start.
  void CreerServices()
  {
    TParametresServicesConnexion p;
    p.Emplacements.RepertoireProgramme = FDossier.path();
    p.Emplacements.RepertoirePoste = FDossier.path();
    p.Emplacements.LireValeurClient = [](const QString&) { return QString(); };
    p.Formatters = NouvelleInterface<IListeNetFormatterClass, essai::TListeFormatterBaseEssai>();
    p.FabriqueNetBase = [this](int32_t numero, TBaseXiKol*, TInstanciateurBaseClient&) -> Possede<TNetBase> {
      BasesXi.push_back(TBaseXi::Creer<TBaseEssai>(numero));
      return Possede<TNetBase>(NetBaseRoute(numero, BasesXi.back().get()).release());
    };
    Services = std::make_unique<TServicesConnexionClient>(std::move(p));
    Services->Informations().SetAdresseIP(QStringLiteral("127.0.0.1"));
    Services->Informations().SetPortTCP(QString::number(Serveur->Port()));
  }
  // Stops the program: the base goes while its net-base cache and the server are still there.
  void Arreter()
  {
    if (listenetbases::EstNetBaseAssignee(0)) listenetbases::LibererNetBase(0);
    Services.reset();
  }
  ~TRouteConnexionEssai()
  {
    Arreter();
    Serveur.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    GestionnaireMessageAvecDelai = nullptr;
    GestionnaireMessageTemporise = nullptr;
  }
  TRouteConnexionEssai(const TRouteConnexionEssai&) = delete;
  TRouteConnexionEssai& operator=(const TRouteConnexionEssai&) = delete;

  TMachineAEtatsKolvaneClient& Machine() const { return Services->Machine(); }
  template <class E>
  bool En() const
  {
    return dynamic_cast<E*>(Machine().EtatCourant()) != nullptr;
  }
  // Idle calls between the events, until the condition holds; false when it did not in time.
  bool Avancer(const std::function<bool()>& aCondition, int aDelai = 10000)
  {
    return essai::Attendre(
        [&] {
          bool fini = false;
          Machine().Traiter(fini);
          return aCondition();
        },
        aDelai);
  }
  template <class E>
  bool AvancerJusquA()
  {
    return Avancer([&] { return En<E>(); });
  }

  // Logged in, the published base loaded.
  bool Charger()
  {
    if (!Connecter()) return false;
    Identifier(QStringLiteral("s3cret"));
    return AvancerJusquA<TEtatKolvaneClientBaseChargee>();
  }
  bool MessageContient(const char* aTexte) const { return Messages.join(u'\n').contains(QString::fromUtf8(aTexte)); }

  // From the start to "connecté", through the address and port.
  bool Connecter()
  {
    Services->Demarrer();
    if (!Avancer([&] { return Machine().EtatCourant() != nullptr; })) return false;
    if (!Machine().SeConnecter()) return false;
    return AvancerJusquA<TEtatKolvaneClientConnecte>();
  }
  // Through the login dialog's check, asking for the published base.
  void Identifier(const QString& aMotDePasse)
  {
    IGestionVerificationMDPAvecMode& verification = Machine();
    uint8_t mode = 0;
    QString identifiant;
    TArrayInfosBaseAnneePrecedente precedentes;
    verification.InformationsIdentification(mode, identifiant, precedentes);
    verification.Identifier(QStringLiteral("dupont"), aMotDePasse, {}, {},
                            uint8_t(TypeGenreBaseDemandee::GBD_BasePubliee), identifiant, 0,
                            uint8_t(TypeModeDeLogin::ML_ModeAdministratif), TypeStatutConnection::DemandeModif);
  }
  // The names in the table of the loaded base of number 0.
  QStringList NomsLus() const
  {
    auto* base = dynamic_cast<TNetBase*>(listenetbases::NetBaseNumero(0));
    auto* xi = base ? dynamic_cast<TBaseEssai*>(base->BaseXi()) : nullptr;
    QStringList noms;
    if (!xi || !base->EstChargee()) return noms;
    for (uint32_t n : xi->Fiches->ListeNumeros())
      noms << static_cast<const netxi_test::TypeFicheEssai*>(xi->Fiches->EnregistrementDe(n))->Nom;
    return noms;
  }

  essai::TInformationApplicationEnregistree Information;
  // The message boxes shown, "title|text".
  QStringList Messages;
  std::vector<std::unique_ptr<TBaseEssai>> BasesXi;
  std::unique_ptr<serveur::TServeurKolvane> Serveur;
  std::unique_ptr<TServicesConnexionClient> Services;

private:
  QTemporaryDir FDossier;
};

} // namespace

TEST(ServicesConnexionClient, DuDemarrageALaBaseChargee)
{
  TRouteConnexionEssai r;
  ASSERT_TRUE(r.Connecter());
  r.Identifier(QStringLiteral("s3cret"));
  ASSERT_TRUE(r.AvancerJusquA<TEtatKolvaneClientBaseChargee>()) << r.Messages.join(u'\n').toStdString();
  EXPECT_EQ(r.NomsLus(), (QStringList{QStringLiteral("Dupré"), QStringLiteral("Léa")}));
}

// Logging out closes the base and goes back to "connecté", from where the next login loads it again.
TEST(ServicesConnexionClient, DeconnexionRetourAConnecte)
{
  TRouteConnexionEssai r;
  ASSERT_TRUE(r.Charger()) << r.Messages.join(u'\n').toStdString();
  ASSERT_TRUE(r.Machine().SeDeloguer());
  ASSERT_TRUE(r.AvancerJusquA<TEtatKolvaneClientConnecte>());
  EXPECT_FALSE(listenetbases::EstNetBaseAssignee(0));
  r.Identifier(QStringLiteral("s3cret"));
  ASSERT_TRUE(r.AvancerJusquA<TEtatKolvaneClientBaseChargee>());
  EXPECT_EQ(r.NomsLus(), (QStringList{QStringLiteral("Dupré"), QStringLiteral("Léa")}));
}

// The base kept at logout serves the next start: the server then sends only what changed.
TEST(ServicesConnexionClient, SecondDemarrageDepuisLeCache)
{
  TRouteConnexionEssai r;
  ASSERT_TRUE(r.Charger()) << r.Messages.join(u'\n').toStdString();
  EXPECT_FALSE(r.Serveur->Bases().DernierFluxMinimal);
  ASSERT_TRUE(r.Machine().SeDeloguer());
  ASSERT_TRUE(r.AvancerJusquA<TEtatKolvaneClientConnecte>());
  EXPECT_TRUE(QFileInfo::exists(platform::RepertoireCache() + QStringLiteral("/KOLVANE-21-0/Ecole_00.cnb")));
  r.Arreter();
  r.CreerServices();
  ASSERT_TRUE(r.Charger()) << r.Messages.join(u'\n').toStdString();
  EXPECT_TRUE(r.Serveur->Bases().DernierFluxMinimal);
  EXPECT_EQ(r.NomsLus(), (QStringList{QStringLiteral("Dupré"), QStringLiteral("Léa")}));
}

// A wrong password shows why; the reply sealed under another password closes the channel, so the client goes back to
// the server choice, from where it connects and logs in again.
TEST(ServicesConnexionClient, IdentificationRefusee)
{
  TRouteConnexionEssai r;
  ASSERT_TRUE(r.Connecter());
  r.Identifier(QStringLiteral("faux"));
  ASSERT_TRUE(r.Avancer([&] {
    return !r.Messages.isEmpty() &&
           (r.En<TEtatKolvaneClientDeconnecte>() || r.En<TEtatKolvaneClientEnRechercheDeServeurs>());
  }));
  EXPECT_TRUE(r.MessageContient("Votre identifiant ou votre mot de passe est incorrect"));
  EXPECT_FALSE(listenetbases::EstNetBaseAssignee(0));
  ASSERT_TRUE(r.Machine().SeConnecter());
  ASSERT_TRUE(r.AvancerJusquA<TEtatKolvaneClientConnecte>());
  r.Identifier(QStringLiteral("s3cret"));
  EXPECT_TRUE(r.AvancerJusquA<TEtatKolvaneClientBaseChargee>()) << r.Messages.join(u'\n').toStdString();
}

// Disconnected by the server: the base closes, the cause is shown and the search for servers starts again.
TEST(ServicesConnexionClient, DeconnexionDecideeParLeServeur)
{
  TRouteConnexionEssai r;
  ASSERT_TRUE(r.Charger());
  r.Serveur->Deconnecter(r.Services->Fiche().ClientDonnees()->IdentConnexion(),
                         TypeModeDeconnexionApplicatif::MDA_DeconnexionParAdministrateur);
  ASSERT_TRUE(r.AvancerJusquA<TEtatKolvaneClientEnRechercheDeServeurs>());
  EXPECT_TRUE(r.MessageContient("Votre connexion a été interrompue par l'administrateur système"));
  EXPECT_FALSE(listenetbases::EstNetBaseAssignee(0));
}

// The delay of the base's automatic disconnection passes without input: the user is logged out, told why.
TEST(ServicesConnexionClient, DeconnexionPourInactivite)
{
  TControleurActiviteUtilisateurClient::DefinirLectureParametres([] {
    return TControleurActiviteUtilisateurClient::TypeDeconnexionAutomatique{true, 60};
  });
  const auto retirer = qScopeGuard([] { TControleurActiviteUtilisateurClient::DefinirLectureParametres({}); });
  TRouteConnexionEssai r;
  ASSERT_TRUE(r.Charger());
  ASSERT_TRUE(r.Services->ControleurActivite().EstActif());
  r.Messages.clear();
  // The watch's timer runs out.
  r.Services->ControleurActivite().SurTimer();
  ASSERT_TRUE(r.AvancerJusquA<TEtatKolvaneClientConnecte>());
  EXPECT_FALSE(listenetbases::EstNetBaseAssignee(0));
  EXPECT_TRUE(r.MessageContient(qPrintable(ChargerChaineRessource(FicheNetClient_RS_InactiviteTexte))))
      << r.Messages.join(u'\n').toStdString();
}
