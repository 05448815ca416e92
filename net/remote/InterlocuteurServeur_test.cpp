#include "net/remote/InterlocuteurServeur.h"
#include "core/testing/Essais.h"
#include "net/remote/NetInvocateurService.h"
#include "net/remote/OrdreInvocationService.h"
#include "net/testing/ServiceEssai.h"
#include <QCoreApplication>
#include <QScopeGuard>
#include <QtEndian>
#include <gtest/gtest.h>

using namespace kol;
using namespace kol::essai;

namespace {

QByteArray Entier(int32_t v)
{
  QByteArray b(4, '\0');
  qToLittleEndian(v, b.data());
  return b;
}

void Signaler(TConnexionEssai& c, TypeEvenementCommunicationClient e, ICommuniquantReseau* canal, int32_t local,
              int32_t ident)
{
  c.Evenements.Event<TEvenementCommunicationClient>()(canal, e, local, ident);
}

} // namespace

TEST(AppelDistant, ServiceAppeleAuTraversDuCanal)
{
  TConnexionEssai c;
  IPtr<IServiceEssai> s = c.ServiceDistant();
  ASSERT_TRUE(s);
  // The proxies came from the server: one request, for every client kind.
  EXPECT_EQ(c.GestionProxies->Appels, 1);
  ASSERT_EQ(c.Canal->Envois.size(), 1u);
  EXPECT_EQ(c.Canal->Envois[0].Classe, QStringLiteral("TOrdreInvocationService"));
  EXPECT_EQ(c.Client->ListeProxies()->Nombre(), 2);

  EXPECT_EQ(s->Ajouter(20, 22), 42);
  QString texte = QStringLiteral("été");
  int32_t longueur = 0;
  s->Echanger(texte, longueur);
  EXPECT_EQ(texte, QStringLiteral("ÉTÉ"));
  EXPECT_EQ(longueur, 3);
  TypeFiche copie;
  EXPECT_TRUE(s->Fiche(TypeFiche{1, QStringLiteral("a"), {3}}, copie));
  EXPECT_EQ(copie.Notes, (std::vector<int32_t>{3, 20}));
  TObjetEssai objet(QStringLiteral("o"));
  TObjetEssai* recu = nullptr;
  EXPECT_EQ(s->Decrire(&objet, recu), QStringLiteral("o"));
  ASSERT_NE(recu, nullptr);
  EXPECT_EQ(recu->Texte, QStringLiteral("o!"));
  recu->Free();
  EXPECT_DOUBLE_EQ(s->Moyenne({1, 2}), 1.5);
  EXPECT_EQ(c.Implementation->Journal, (QStringList{QStringLiteral("Ajouter 20 22"), QStringLiteral("Echanger été")}));
  // Every call is a synchronous order addressed to the client's own connection.
  Signaler(c, TypeEvenementCommunicationClient::ECC_CommunicationPrete, c.Canal, 0, 31);
  s->Notifier(1);
  EXPECT_TRUE(c.Canal->Envois.back().Synchrone);
  EXPECT_EQ(c.Canal->Envois.back().Infos, (TypeInfosEchange{31, TypeGenreEchange::GE_Unique}));
}

TEST(AppelDistant, DonneesAnnexesEtTransactions)
{
  struct Cas {
    const char* nom;
    bool simulation;
    bool echec;
    QStringList journal;
  };
  const Cas cas[] = {
      {"appel réussi", false, false, {QStringLiteral("debut"), QStringLiteral("commit")}},
      {"appel en échec", false, true, {QStringLiteral("debut"), QStringLiteral("rollback")}},
      {"simulation réussie", true, false, {QStringLiteral("debut simulation"), QStringLiteral("rollback")}},
      {"simulation en échec", true, true, {QStringLiteral("debut simulation"), QStringLiteral("rollback")}},
  };
  for (const Cas& x : cas) {
    TConnexionEssai c;
    IPtr<IServiceEssai> s = c.ServiceDistant();
    ASSERT_TRUE(s) << x.nom;
    c.BaseClient.Simulation = x.simulation;
    c.BaseServeur.Journal.clear();
    if (x.echec)
      EXPECT_EQ(MessageDe([&] { s->Echouer(QStringLiteral("non")); }), QStringLiteral("non")) << x.nom;
    else
      s->Notifier(2);
    EXPECT_EQ(c.BaseServeur.Journal, x.journal) << x.nom;
    // The request's last field: the annex bytes.
    const QByteArray requete = c.Canal->Envois.back().Requete;
    const QByteArray annexes = x.simulation ? Entier(10) + QByteArrayLiteral("SIMULATION") : Entier(0);
    EXPECT_TRUE(requete.endsWith(annexes)) << x.nom;
  }
}

TEST(AppelDistant, DonneesAnnexesDansUnFormatInconnu)
{
  TBaseEssai base;
  IPtr<IGestionDonneesAnnexes> g =
      NouvelleInterface<IGestionDonneesAnnexes, TGestionDonneesAnnexesBaseXi>(static_cast<IBaseTrans*>(&base));
  for (const QByteArray& octets :
       {QByteArrayLiteral("SIMULATIO"), QByteArrayLiteral("simulation"), QByteArrayLiteral("SIMULATION!")}) {
    IPtr<IInterface> contexte;
    EXPECT_EQ(MessageDe([&] { g->DebuterInvocation(octets, contexte); }),
              QStringLiteral("Le serveur a reçu des données dans un format inconnu"));
    EXPECT_FALSE(contexte);
  }
  EXPECT_TRUE(base.Journal.isEmpty());
}

TEST(AppelDistant, FormeDeLaRequeteEtDeLaReponse)
{
  TOrdreInvocationService ordre(nullptr);
  ordre.GUIDService = IServiceEssai::IID;
  ordre.NumeroMethode = 11;
  auto f = FormatterMemoire({}, nullptr);
  f->EcrireObjet(static_cast<TObject*>(&ordre), TFSModeRequete::Classe());
  const QByteArray requete = OctetsMemoire(*f);
  const QByteArray nom = QByteArrayLiteral("TORDREINVOCATIONSERVICE");
  EXPECT_TRUE(requete.startsWith(Entier(int32_t(nom.size())) + nom + QByteArray(1, '\0') + QByteArray(16, '\0')));
  // Empty parameter and annex bytes: two Integers 0 and nothing after them.
  EXPECT_TRUE(requete.endsWith(Entier(11) + Entier(0) + Entier(0)));
  EXPECT_EQ(requete.size(), 4 + nom.size() + 1 + 16 + 16 + 4 + 4 + 4);

  // Read back, then answered with result bytes.
  auto l = FormatterMemoire(requete, nullptr);
  Possede<TObject> lu(l->LireObjet(TFSModeRequete::Classe(), TOrdreReseau::Classe()));
  auto* o = dynamic_cast<TOrdreInvocationService*>(lu.get());
  ASSERT_NE(o, nullptr);
  EXPECT_EQ(o->GUIDService, IServiceEssai::IID);
  EXPECT_EQ(o->NumeroMethode, 11);
  o->OctetsResultat = QByteArrayLiteral("xyz");
  auto r = FormatterMemoire({}, nullptr);
  r->EcrireObjet(static_cast<TObject*>(o), TFSModeReponse::Classe());
  EXPECT_TRUE(OctetsMemoire(*r).endsWith(Entier(3) + QByteArrayLiteral("xyz")));

  // A byte count beyond what the stream holds is a read error, not an allocation.
  QByteArray tronque = requete.left(requete.size() - 8) + Entier(0x7FFFFFF0) + Entier(0);
  auto t = FormatterMemoire(tronque, nullptr);
  EXPECT_EQ(MessageDe([&] { Possede<TObject> x(t->LireObjet(TFSModeRequete::Classe(), TOrdreReseau::Classe())); }),
            QStringLiteral("Erreur de lecture du flux"));
}

TEST(AppelDistant, ListeCibleDuCoteAppele)
{
  TConnexionEssai c;
  // A second list, registered under its identity, holds another implementation.
  auto* autre = Nouveau<TServiceEssai>();
  IPtr<IServiceEssai> refAutre(static_cast<IServiceEssai*>(autre));
  TListeProxiesServicesInvocables seconde;
  RecenserProxy(seconde, IServiceEssai::IID, TProxyAutoServiceInvocable::Pour<IServiceEssai>(), autre->AsIInterface(),
                0xFFFFFFFFu);
  c.Serveur->AjouterListeProxies(&seconde);
  struct Cas {
    const char* nom;
    TGUID liste;
    TServiceEssai* appele;
    const char* message;
  };
  const Cas cas[] = {
      {"liste propre", TGUID(), c.Implementation, nullptr},
      {"liste par identité", seconde.IdentifiantReseau(), autre, nullptr},
      {"liste inconnue", GuidDe("{0BADC0DE-0000-0000-0000-000000000001}"), nullptr,
       "Liste proxies non recensée {0BADC0DE-0000-0000-0000-000000000001}"},
  };
  for (const Cas& x : cas) {
    TListeProxiesServicesInvocables liste;
    IPtr<IInvocateurService> invocateur = CreerInvocateurService(c.Client.get(), x.liste, 1);
    RecenserProxy(liste, IServiceEssai::IID, TProxyAutoServiceInvocable::Pour<IServiceEssai>(), nullptr, 1);
    IPtr<IProxyServiceInvocable> p;
    liste.Proxy(IServiceEssai::IID, p);
    p->SetInvocateur(invocateur.get());
    IPtr<IServiceEssai> s = Supports<IServiceEssai>(p);
    const QString m = MessageDe([&] { s->Notifier(5); });
    if (x.message) {
      EXPECT_EQ(m, QString::fromUtf8(x.message)) << x.nom;
    } else {
      EXPECT_EQ(m, QStringLiteral("pas d'exception")) << x.nom;
      EXPECT_EQ(x.appele->Journal.last(), QStringLiteral("Notifier 5")) << x.nom;
    }
    liste.Vider();
  }
  c.Serveur->RetirerListeProxies(&seconde);
  seconde.Vider();
}

TEST(AppelDistant, AutorisationsDeLInvocateurEtOptionsDeLaMethode)
{
  TConnexionEssai c;
  IPtr<IServiceEssai> s = c.ServiceDistant();
  ASSERT_TRUE(s);
  IPtr<IProxyServiceInvocable> p;
  c.Client->ListeProxies()->Proxy(IServiceEssai::IID, p);
  IPtr<IInvocateurService> invocateur;
  p->GetInvocateur(invocateur);
  invocateur->SetAutorisationsSpeciales(0x0101);
  dynamic_cast<TProxyGeneriqueServiceInvocable*>(p.get())->MethodeParNom(QStringLiteral("Notifier"))->Option = 0x1010;
  s->Notifier(3);
  EXPECT_EQ(c.Canal->Envois.back().Autorisations, 0x1111u);
  s->Ajouter(1, 1);
  EXPECT_EQ(c.Canal->Envois.back().Autorisations, 0x0101u);
}

TEST(AppelDistant, ProxiesRedemandesApresDeconnexion)
{
  TConnexionEssai c;
  ASSERT_NE(c.Client->ListeProxies(), nullptr);
  EXPECT_EQ(c.Client->ListeProxies(), c.Client->ListeProxies());
  EXPECT_EQ(c.GestionProxies->Appels, 1);
  Signaler(c, TypeEvenementCommunicationClient::ECC_CommunicationPrete, c.Canal, 0, 12);
  EXPECT_EQ(c.InterlocuteurClient().GetIdentConnexion(), 12);
  // Another channel's events and a local ident other than 0 change nothing.
  auto* etranger = Nouveau<TCanalEssai>();
  IPtr<ICommuniquantReseau> refEtranger(static_cast<ICommuniquantReseau*>(etranger));
  Signaler(c, TypeEvenementCommunicationClient::ECC_DeconnexionTCP, etranger, 0, 0);
  Signaler(c, TypeEvenementCommunicationClient::ECC_CommunicationPrete, c.Canal, 4, 99);
  EXPECT_EQ(c.InterlocuteurClient().GetIdentConnexion(), 12);
  EXPECT_NE(c.Client->ListeProxies(), nullptr);
  EXPECT_EQ(c.GestionProxies->Appels, 1);

  Signaler(c, TypeEvenementCommunicationClient::ECC_DeconnexionTCP, c.Canal, 0, 0);
  EXPECT_EQ(c.InterlocuteurClient().GetIdentConnexion(), 0);
  ASSERT_NE(c.Client->ListeProxies(), nullptr);
  EXPECT_EQ(c.GestionProxies->Appels, 2);

  // Without a channel whose TCP is active: no list, and the service is not registered.
  Signaler(c, TypeEvenementCommunicationClient::ECC_DeconnexionTCP, c.Canal, 0, 0);
  c.Canal->Tcp = false;
  EXPECT_EQ(c.Client->ListeProxies(), nullptr);
  EXPECT_EQ(c.GestionProxies->Appels, 2);
}

TEST(AppelDistant, DeconnexionApresRetraitDuGestionnaire)
{
  // A logged-in client's interlocutors, each with its remote proxies, then the manager removed: only the proxies
  // hold them when the connection goes.
  TConnexionEssai c;
  auto* gestionnaire = InstallerGestionnaireInterlocuteurs();
  auto retirer = qScopeGuard([] { RetirerGestionnaireInterlocuteurs(); });
  IPtr<IInterlocuteur> second;
  CreerInterlocuteurServeur(8, {c.RefCanal}, second, &c.Evenements, 0);
  gestionnaire->Ajouter({2}, c.Client.get());
  gestionnaire->Ajouter({8}, second.get());
  ASSERT_NE(c.Client->ListeProxies(), nullptr);
  ASSERT_NE(second->ListeProxies(), nullptr);
  auto& evenement = c.Evenements.Event<TEvenementCommunicationClient>();
  int suivant = 0;
  evenement.Add([&](ICommuniquantReseau*, TypeEvenementCommunicationClient, int32_t, int32_t) { ++suivant; });
  c.Client.reset();
  second.reset();
  RetirerGestionnaireInterlocuteurs();

  // Every handler is reached, and the interlocutors go after the event, not inside their own handler.
  EXPECT_NO_THROW(Signaler(c, TypeEvenementCommunicationClient::ECC_DeconnexionTCP, c.Canal, 0, 0));
  EXPECT_EQ(suivant, 1);
  EXPECT_EQ(evenement.Count(), 3);
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_EQ(evenement.Count(), 1);
}

TEST(AppelDistant, EchecsSansConnexion)
{
  TConnexionEssai c;
  IPtr<IServiceEssai> s = c.ServiceDistant();
  ASSERT_TRUE(s);
  // Connection closed after the proxies came: the call gets no bytes, and a method with outputs cannot read them.
  c.Canal->Tcp = false;
  EXPECT_EQ(MessageDe([&] { s->Notifier(1); }), QStringLiteral("pas d'exception"));
  EXPECT_EQ(MessageDe([&] { s->Ajouter(1, 2); }), QStringLiteral("Erreur de lecture du flux"));
  // A failure while asking for the proxies is swallowed: no list.
  TConnexionEssai d;
  d.Serveur->Liste().Recenser(IServiceGestionProxies::IID, nullptr);
  EXPECT_EQ(d.Client->ListeProxies(), nullptr);
  TListeProxiesServicesInvocables vide;
  EXPECT_EQ(MessageDe([&] { ServiceDe<IServiceEssai>(vide); }),
            QStringLiteral("Service non recensé {CE33CC90-B3FC-4606-AA6E-FEB981830851}"));
}

TEST(AppelDistant, DonneesAnnexesLuesSansBase)
{
  // Read back with no context, or a context without "BaseXi": no base, no annex bytes, no transaction.
  TBaseEssai base;
  IPtr<IGestionDonneesAnnexes> source =
      NouvelleInterface<IGestionDonneesAnnexes, TGestionDonneesAnnexesBaseXi>(static_cast<IBaseTrans*>(&base));
  auto ecrit = FormatterMemoire({}, nullptr);
  ecrit->EcrireObjet(source.identite(), TFSComplet::Classe());
  auto sansBase = NouvelleInterface<IContexteSerialisation, TContexteSerialisation>();
  for (IInterface* contexte : {static_cast<IInterface*>(nullptr), sansBase.identite()}) {
    auto f = FormatterMemoire(OctetsMemoire(*ecrit), contexte);
    IPtr<IInterface> lu;
    f->LireObjet(TFSComplet::Classe(), lu, TObject::Classe());
    IPtr<IGestionDonneesAnnexes> g = Supports<IGestionDonneesAnnexes>(lu);
    ASSERT_TRUE(g);
    QByteArray annexes = QByteArrayLiteral("x");
    g->DonneesAnnexes(annexes);
    EXPECT_TRUE(annexes.isEmpty());
    IPtr<IInterface> transaction;
    g->DebuterInvocation(QByteArrayLiteral("SIMULATION"), transaction);
    EXPECT_FALSE(transaction);
    g->TerminerInvocation(nullptr, true);
  }
  EXPECT_TRUE(base.Journal.isEmpty());
}

TEST(AppelDistant, PremierCanalActif)
{
  auto* a = Nouveau<TCanalEssai>();
  auto* b = Nouveau<TCanalEssai>();
  IPtr<ICommuniquantReseau> ra(static_cast<ICommuniquantReseau*>(a)), rb(static_cast<ICommuniquantReseau*>(b));
  IPtr<IInterlocuteur> i;
  CreerInterlocuteurServeur(4, {ra, rb}, i, nullptr, 0);
  auto serveur = Supports<IInterlocuteurServeur>(i);
  ASSERT_TRUE(serveur);
  EXPECT_EQ(serveur->GetNumero(), 4);
  EXPECT_EQ(serveur->GetProtocole(), 1);
  EXPECT_EQ(serveur->GetComportement(), TComportementSynchrone::Classe());
  struct Cas {
    bool tcpA, tcpB;
    ICommuniquantReseau* attendu;
  };
  const Cas cas[] = {{true, true, a}, {false, true, b}, {false, false, nullptr}};
  for (const Cas& c : cas) {
    a->Tcp = c.tcpA;
    b->Tcp = c.tcpB;
    EXPECT_EQ(serveur->ObjetCommuniquant().get(), c.attendu);
    EXPECT_EQ(serveur->ConnexionActive(), c.attendu != nullptr);
  }
  EXPECT_EQ(i->ListeProxies(), nullptr);
}

namespace {
class TBaseSimulee : public TObjetInterfacable, public virtual IBaseDeDonnees {
  KOL_CLASSE(TBaseSimulee, TObjetInterfacable)
  KOL_INTERFACES(TObjetInterfacable, IBaseDeDonnees)
  TBaseSimulee() : TObjetInterfacable(true) {}
  bool EstEnSimulation() override { return Simulation; }
  bool EnTransaction() override { return false; }
  void DebuterTraitementReseau() override {}
  void TerminerTraitementReseau() override {}
  bool Simulation = false;
};

class TRequeteEssai : public TRequeteReseau {
  KOL_SERIALISABLE(TRequeteEssai, TRequeteReseau)
  explicit TRequeteEssai(bool a = false) : TRequeteReseau(a) {}
  explicit TRequeteEssai(IInterlocuteur* i) : TRequeteReseau(i) {}
  IPtr<IBaseDeDonnees> GetBaseDeDonnees() override { return Base; }
  void Traiter(IPtr<IResultat>& r) override
  {
    ++Traitements;
    r.reset();
  }
  IPtr<IBaseDeDonnees> Base;
  int Traitements = 0;
};
} // namespace

TEST(AppelDistant, RequeteSurUneBaseEnSimulationTraiteeSurPlace)
{
  TRequeteEssai::DeclarerMetaInfoClasse();
  auto* canal = Nouveau<TCanalEssai>();
  IPtr<ICommuniquantReseau> garde(static_cast<ICommuniquantReseau*>(canal));
  IPtr<IInterlocuteur> client;
  CreerInterlocuteurServeur(1, {garde}, client, nullptr, 0);
  auto* base = Nouveau<TBaseSimulee>();
  IPtr<IBaseDeDonnees> refBase(static_cast<IBaseDeDonnees*>(base));
  struct Cas {
    bool avecBase, simulation;
    TypeClasseComportementCS comportement;
    bool envoyee;
  };
  const Cas cas[] = {{false, false, nullptr, true},
                     {true, false, nullptr, true},
                     {true, true, nullptr, false},
                     // A behaviour given by the caller is kept.
                     {true, true, TComportementSynchrone::Classe(), true}};
  for (const Cas& c : cas) {
    canal->Envois.clear();
    base->Simulation = c.simulation;
    TRequeteEssai requete(client.get());
    if (c.avecBase) requete.Base = refBase;
    IPtr<IResultat> r;
    requete.Executer(c.comportement, 0, r);
    EXPECT_EQ(canal->Envois.size(), c.envoyee ? 1u : 0u) << c.avecBase << c.simulation;
    EXPECT_EQ(requete.Traitements, c.envoyee ? 0 : 1) << c.avecBase << c.simulation;
  }
}
