// The client's instanciator: the school base of each number, and the split of a base's services between the client
// and the server by kind of base.
#include "app/client/InstanciateurBaseClient.h"
#include "app/client/ProxiesServicesKol.h"
#include "app/client/GestionCacheNetBaseClient.h"
#include "app/client/CompactageNetBase.h"
#include "app/client/ConfigurationFichierExterneKol.h"
#include "app/client/KolNetBaseClient.h"
#include "app/client/ServiceFichierExterneKolPourNettoyage.h"
#include "app/client/ServicesLocauxKol.h"
#include "app/client/VerificateurBaseKol.h"
#include "core/serial/ExceptionsReseau.h"
#include "data/tables/TableCP_FichierExterne.h"
#include "app/testing/EssaisApplication.h"
#include "app/client/NetBaseClientEssai.h"
#include "platform/paths/Chemins.h"
#include <QDir>
#include <QFile>
#include <QScopeGuard>
#include <QTemporaryDir>
#include "core/object/Extensions.h"
#include "core/serial/ProxyServiceInvocable.h"
#include "core/testing/Essais.h"
#include "data/base/BaseXiKol.h"
#include "net/testing/BaseEssai.h"
#include <gtest/gtest.h>

using namespace kol;

namespace {

// A proxy that only stands for its service.
class TProxyEssai : public TProxyServiceInvocable {
  KOL_CLASSE(TProxyEssai, TProxyServiceInvocable)
  TProxyEssai() = default;
  void Invoquer(int32_t, IInterface*, QByteArray&, const QByteArray&) override {}
};

constexpr TGUID ServiceLocalOrdinaire = GuidDe("{0B9E4C11-7A52-4D3E-9F60-2C8A1B7D5E43}");

struct TListes {
  std::unique_ptr<TListeProxiesServicesInvocables> Locaux = std::make_unique<TListeProxiesServicesInvocables>();
  std::unique_ptr<TListeProxiesServicesInvocables> Distants = std::make_unique<TListeProxiesServicesInvocables>();
  std::map<TGUID, IProxyServiceInvocable*> ProxiesDistants, ProxiesLocaux;
};

IProxyServiceInvocable* Recenser(TListeProxiesServicesInvocables& liste, const TGUID& service)
{
  auto* p = Nouveau<TProxyEssai>();
  liste.Recenser(service, p);
  return p;
}

TListes Listes()
{
  TListes l;
  for (const TGUID& s : ServicesServeurKolvane()) {
    l.ProxiesDistants[s] = Recenser(*l.Distants, s);
    Recenser(*l.Locaux, s); // a local stand-in the server's must replace
  }
  for (const TGUID& s : ServicesLocauxSurListeDistante()) l.ProxiesLocaux[s] = Recenser(*l.Locaux, s);
  l.ProxiesLocaux[ServiceLocalOrdinaire] = Recenser(*l.Locaux, ServiceLocalOrdinaire);
  return l;
}

IProxyServiceInvocable* ProxyDe(TListeProxiesServicesInvocables* liste, const TGUID& service)
{
  if (!liste || !liste->ProxyRecense(service)) return nullptr;
  IPtr<IProxyServiceInvocable> p;
  liste->Proxy(service, p);
  return p.get();
}

class InstanciateurBaseClient : public ::testing::TestWithParam<TypeGenreBaseDemandee> {
protected:
  Possede<TNetBase> NetBase(int32_t numero)
  {
    using namespace netbase_test;
    FBaseXi = TBaseXi::Creer<TBaseEssai>(numero);
    return Possede<TNetBase>(Nouveau<TNetBaseEssai>(
        numero, nullptr, ClasseNetFichier<TFichierParametresEssai>(), nullptr,
        IPtr<IPersonnalisationNetBase>(static_cast<IPersonnalisationNetBase*>(Nouveau<TPersonnalisationEssai>())),
        nullptr, 0u, FBaseXi.get()));
  }
  std::unique_ptr<netbase_test::TBaseEssai> FBaseXi;
};

TEST_P(InstanciateurBaseClient, ServicesSelonLeGenreDeBase)
{
  const TypeGenreBaseDemandee genre = GetParam();
  TListes l = Listes();
  auto proxiesLocaux = l.ProxiesLocaux;
  const auto proxiesDistants = l.ProxiesDistants;
  auto* locaux = l.Locaux.get();
  auto* distants = l.Distants.get();
  auto* instanciateur = Nouveau<TInstanciateurBaseClient>(
      genre, nullptr, [&](TNetBase*) { return std::move(l.Locaux); }, [&](TNetBase*) { return std::move(l.Distants); });
  IPtr<IInstanciateurBase> garde(instanciateur);
  Possede<TNetBase> base = NetBase(3);
  instanciateur->Services(base.get());
  ASSERT_EQ(base->ProxiesLocaux(), locaux);
  for (const auto& [s, p] : proxiesLocaux) EXPECT_EQ(ProxyDe(locaux, s), p);
  if (genre == TypeGenreBaseDemandee::GBD_BasePubliee) {
    ASSERT_EQ(base->ProxiesClients(), distants);
    // The server services run on the server, the three local ones on the client through either list.
    for (const auto& [s, p] : proxiesDistants) EXPECT_EQ(ProxyDe(locaux, s), p);
    for (const TGUID& s : ServicesLocauxSurListeDistante()) EXPECT_EQ(ProxyDe(distants, s), proxiesLocaux[s]);
    EXPECT_EQ(ProxyDe(distants, ServiceLocalOrdinaire), nullptr);
  } else {
    EXPECT_EQ(base->ProxiesClients(), nullptr);
    for (const TGUID& s : ServicesServeurKolvane()) EXPECT_FALSE(locaux->ProxyRecense(s));
  }
}

TEST_P(InstanciateurBaseClient, ListeLocaleApresLesTables)
{
  for (int32_t numero : {0, 3}) {
    SCOPED_TRACE(numero);
    TListeProxiesServicesInvocables* faite = nullptr;
    auto* instanciateur = Nouveau<TInstanciateurBaseClient>(
        GetParam(), nullptr,
        [&](TNetBase*) {
          auto l = std::make_unique<TListeProxiesServicesInvocables>();
          faite = l.get();
          return l;
        },
        nullptr);
    IPtr<IInstanciateurBase> garde(instanciateur);
    Possede<TNetBase> base = NetBase(numero);
    instanciateur->TablesCreees(base.get());
    const bool nouvelle = numero != 0 || GetParam() != TypeGenreBaseDemandee::GBD_BasePubliee;
    EXPECT_EQ(faite != nullptr, nouvelle);
    EXPECT_EQ(base->ProxiesLocaux(), faite);
  }
}

INSTANTIATE_TEST_SUITE_P(Genres, InstanciateurBaseClient,
                         ::testing::Values(TypeGenreBaseDemandee::GBD_BasePubliee,
                                           TypeGenreBaseDemandee::GBD_BaseAnneePrecedente,
                                           TypeGenreBaseDemandee::GBD_BaseArchive,
                                           TypeGenreBaseDemandee::GBD_BaseSauvegarde));

// The published base of number 0 is kept in the net-base cache when it closes; no other number or kind is.
TEST(InstanciateurBaseClientBases, BasePublieeGardeeEnCache)
{
  essai::TInformationApplicationEnregistree info;
  QDir(platform::RepertoireCache() + QStringLiteral("/KOLVANE-21-0")).removeRecursively();
  auto* cache = Nouveau<TGestionCacheNetBaseClient>(
      GetInformationApplication(), NouvelleInterface<IListeNetFormatterClass, monofichier_test::TListeMonoEssai>(),
      [] { return uint8_t(0); });
  TSingletonDictionnaireExtensions::AjouterExtension(IGestionCacheNetBase::IID, cache->AsIInterface());
  const auto retirer =
      qScopeGuard([] { TSingletonDictionnaireExtensions::SupprimerExtension(IGestionCacheNetBase::IID); });
  QTemporaryDir dossier;
  struct TCas {
    TypeGenreBaseDemandee Genre;
    int32_t Numero;
    bool Garde;
  };
  const TCas cas[] = {{TypeGenreBaseDemandee::GBD_BasePubliee, 0, true},
                      {TypeGenreBaseDemandee::GBD_BasePubliee, 2, false},
                      {TypeGenreBaseDemandee::GBD_BaseAnneePrecedente, 0, false}};
  int n = 0;
  for (const TCas& c : cas) {
    SCOPED_TRACE(n);
    auto baseXi = TBaseXi::Creer<netbase_test::TBaseEssai>(0);
    IPtr<IInstanciateurBase> instanciateur(Nouveau<TInstanciateurBaseClient>(
        c.Genre,
        [&](int32_t numero, TBaseXiKol*, TInstanciateurBaseClient&) -> Possede<TNetBase> {
          return Possede<TNetBase>(essai::NouvelleNetBaseClient(numero, baseXi.get()).release());
        },
        nullptr, [](TNetBase*) { return std::make_unique<TListeProxiesServicesInvocables>(); }));
    Possede<TObject> xi, net;
    instanciateur->Instancier(c.Numero, xi, net);
    auto* base = dynamic_cast<TKolNetBaseClient*>(net.get());
    ASSERT_TRUE(base);
    EXPECT_EQ(base->GenreBase, c.Genre);
    IPtr<IResultat> e;
    base->CreerNouvelleBase(dossier.filePath(QStringLiteral("ecole%1.kol").arg(n++)), {}, e, nullptr, 0, 0, nullptr);
    ASSERT_FALSE(e) << e->Message().toStdString();
    const QString fichier = cache->GetNomFichierCache(base);
    ASSERT_FALSE(fichier.isEmpty());
    base->FermerBase();
    EXPECT_EQ(QFile::exists(fichier), c.Garde);
  }
}

TEST(InstanciateurBaseClientBases, BaseScolaireDuNumero)
{
  IPtr<IInstanciateurBase> instanciateur(
      Nouveau<TInstanciateurBaseClient>(TypeGenreBaseDemandee::GBD_BaseArchive, nullptr, nullptr, nullptr));
  Possede<TObject> baseXi, netBase;
  instanciateur->Instancier(4, baseXi, netBase);
  auto* base = dynamic_cast<TBaseXiKol*>(baseXi.get());
  ASSERT_TRUE(base);
  EXPECT_EQ(base->Numero(), 4);
  EXPECT_GT(base->NombreTables(), 0);
  EXPECT_EQ(instanciateur->GetNetBasePubliee(), nullptr);
  // The client's own net base, with the product's local services and no server.
  auto* net = dynamic_cast<TKolNetBaseClient*>(netBase.get());
  ASSERT_TRUE(net);
  EXPECT_EQ(net->GenreBase, TypeGenreBaseDemandee::GBD_BaseArchive);
  EXPECT_TRUE(dynamic_cast<TProxiesServicesLocauxKol*>(net->ProxiesLocaux()));
  EXPECT_TRUE(net->ProxiesLocaux()->ProxyRecense(IServiceVille::IID));
  EXPECT_FALSE(net->ProxiesClients());
  IPtr<IConfigurationFichierExterne> configuration;
  base->XiFichierExterne->Configuration(configuration);
  EXPECT_TRUE(dynamic_cast<TConfigurationFichierExterneKol*>(configuration.get()));

  // Appended commands of an older version are never converted here: the base is refused as not compacted.
  ASSERT_TRUE(dynamic_cast<TCompactageNetBase*>(net->Compactage().get()));
  try {
    net->Compactage()->ReessayerApresConversion(QStringLiteral("ecole.kol"), TypeProduitVarnholt::PVH_KOLVANE, nullptr,
                                                TypeVersion::Creer({20, 0, 0, 3}));
    ADD_FAILURE() << "converted";
  } catch (const EExceptionAbandonLecture& e) {
    EXPECT_EQ(e.Cause(), TypeCauseAbandonLecture::CommandeSurConversion);
    EXPECT_EQ(e.Titre(), QStringLiteral("Ouverture impossible"));
    EXPECT_TRUE(e.Message().startsWith(QStringLiteral("La base n'est pas correctement compactée")))
        << e.Message().toStdString();
  }

  // Read data get a fresh checker of the school base, reporting with a message.
  net->SurEvenementNetBase(net, TypeEvenementNetBase::evt_FinLectureDonnees);
  const IPtr<IVerifiable> premier = net->GetVerificateur();
  auto* verificateur = dynamic_cast<TVerificateurBaseKol*>(premier.get());
  ASSERT_TRUE(verificateur);
  EXPECT_EQ(verificateur->Options(), TypeOptionsVerification{TypeOptionVerification::OV_AvecMessage});
  EXPECT_EQ(verificateur->BaseXi(), base);
  net->SurEvenementNetBase(net, TypeEvenementNetBase::evt_FinLectureDonnees);
  EXPECT_NE(net->GetVerificateur().get(), premier.get());
}

// Only the published base of number 0 cleans its external files on the client.
TEST(InstanciateurBaseClientBases, NettoyageDesFichiersExternes)
{
  struct TCas {
    TypeGenreBaseDemandee Genre;
    int32_t Numero;
    bool Nettoyage;
  };
  const TCas cas[] = {{TypeGenreBaseDemandee::GBD_BasePubliee, 0, true},
                      {TypeGenreBaseDemandee::GBD_BasePubliee, 2, false},
                      {TypeGenreBaseDemandee::GBD_BaseAnneePrecedente, 0, false}};
  for (const TCas& c : cas) {
    SCOPED_TRACE(c.Numero);
    IPtr<IInstanciateurBase> instanciateur(Nouveau<TInstanciateurBaseClient>(
        c.Genre, nullptr, nullptr, [](TNetBase*) { return std::make_unique<TListeProxiesServicesInvocables>(); }));
    Possede<TObject> baseXi, netBase;
    instanciateur->Instancier(c.Numero, baseXi, netBase);
    auto* net = dynamic_cast<TKolNetBaseClient*>(netBase.get());
    ASSERT_TRUE(net);
    EXPECT_EQ(net->ProxiesLocaux()->ProxyRecense(IServiceFichierExterne::IID), c.Nettoyage);
  }
}

TEST(InstanciateurBaseClientBases, TablesAPartParMode)
{
  EXPECT_EQ(TKolNetBaseClient::NomsTablesAPart(1),
            (QStringList{QStringLiteral("LETTREENVOYEE"), QStringLiteral("SMSENVOYE"),
                         QStringLiteral("SUIVIABSENCERETARD")}));
  for (uint8_t mode : {0, 2, 3}) EXPECT_TRUE(TKolNetBaseClient::NomsTablesAPart(mode).isEmpty());
}

} // namespace
