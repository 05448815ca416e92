// Article numbers as service parameters: idents travel, each end sees the numbers of its own base.
#include "net/base/SerialisateurNumeroArticle.h"
#include "core/serial/FSComplet.h"
#include "core/testing/FormatterJournal.h"
#include "core/testing/Essais.h"
#include "net/testing/NetXiEssai.h"
#include "net/base/SerialisateurArticle.h"
#include "net/remote/NetInvocateurService.h"
#include "net/testing/ServiceEssai.h"
#include <gtest/gtest.h>

namespace kol::numeros_essai {

KOL_INTERFACE_DISTANTE(IServiceNumerosEssai, "{6D0F7B52-3C1E-4A8F-9B27-5E4D1A0C8F63}",
                       ((stdcall, QString, Nommer, (valeur, uint32_t, ANumero)))(
                           (stdcall, void, Trouver, (constante, QString, ANom), (out, uint32_t, ANumeroTrouve)))(
                           (stdcall, QString, Designer, (valeur, uint32_t, ANumeroArticle),
                            (valeur, uint8_t, AGenreArticle)))((stdcall, uint32_t, Compter,
                                                                (constante, TTableauOuvert<uint32_t>, ANumeros))))

class TServiceNumerosEssai : public TObjetInterfacable, public virtual IServiceNumerosEssai {
  KOL_CLASSE(TServiceNumerosEssai, TObjetInterfacable)
  KOL_INTERFACES(TObjetInterfacable, IServiceNumerosEssai)
  explicit TServiceNumerosEssai(netxi_test::TXiFicheEssai& table) : TObjetInterfacable(true), FTable(table) {}

  QString Nommer(uint32_t ANumero) override
  {
    Recus.push_back(ANumero);
    const auto* e = static_cast<const netxi_test::TypeFicheEssai*>(FTable.EnregistrementDe(ANumero));
    return e ? e->Nom : QStringLiteral("aucun");
  }
  void Trouver(const QString& ANom, uint32_t& ANumeroTrouve) override
  {
    ANumeroTrouve = 0;
    for (uint32_t n = 1; n <= FTable.NumeroMaximum(); ++n) {
      const auto* e = static_cast<const netxi_test::TypeFicheEssai*>(FTable.EnregistrementDe(n));
      if (e && e->Nom == ANom) ANumeroTrouve = n;
    }
  }
  QString Designer(uint32_t ANumeroArticle, uint8_t AGenreArticle) override
  {
    return QStringLiteral("%1:%2").arg(AGenreArticle).arg(ANumeroArticle);
  }
  uint32_t Compter(const TTableauOuvert<uint32_t>& ANumeros) override
  {
    for (uint32_t n : ANumeros) Recus.push_back(n);
    return uint32_t(ANumeros.Longueur());
  }

  std::vector<uint32_t> Recus;

private:
  netxi_test::TXiFicheEssai& FTable;
};

} // namespace kol::numeros_essai

using namespace kol;
using namespace kol::essai;
using namespace kol::netxi_test;
using namespace kol::numeros_essai;

namespace {

// One base's table: articles created in the order given, each (ident, name).
struct TBaseFiches {
  explicit TBaseFiches(std::initializer_list<std::pair<uint32_t, const char*>> articles)
  {
    for (auto [ident, nom] : articles) {
      TypeFicheEssai a;
      a.Ident = ident;
      a.Nom = QString::fromUtf8(nom);
      a.Valeur = int32_t(ident);
      table.Creer(&a);
    }
    netXi.reset(Nouveau<TNetXiFiche>(nullptr, &table));
    contexte->EnregistrerObjet(netXi->Nom(), netXi.get());
  }
  TXiFicheEssai table;
  Possede<TNetXiFiche> netXi;
  IPtr<IContexteSerialisation> contexte = NouvelleInterface<IContexteSerialisation, TContexteSerialisation>();
};

// Binds the article parameters of the fixture interface to a base's table; genre 1 is the table's, genre 0 has none.
void Lier(TProxyAutoServiceInvocable* proxy, TXiClientServeur_* table)
{
  LierParametreNumeroArticle(proxy, QStringLiteral("Nommer"), QStringLiteral("ANumero"), table);
  LierParametreNumeroArticle(proxy, QStringLiteral("Trouver"), QStringLiteral("ANumeroTrouve"), table);
  LierParametreNumeroEtGenreArticle(proxy, QStringLiteral("Designer"), QStringLiteral("ANumeroArticle"),
                                    {nullptr, table}, QStringLiteral("AGenreArticle"));
  // Binding names in another case than the declaration's.
  LierParametreNumeroArticle(proxy, QStringLiteral("compter"), QStringLiteral("anumeros.elements"), table);
}

// The server holds its own numbering of the same articles; the client calls through the in-process channel.
struct TAppelsNumeros {
  TAppelsNumeros()
  {
    RecenserInterfaceDistante(IServiceNumerosEssai::DeclarationDistante());
    implementation = Nouveau<TServiceNumerosEssai>(serveur.table);
    refImplementation = IPtr<IServiceNumerosEssai>(static_cast<IServiceNumerosEssai*>(implementation));
    auto* proxyServeur = TProxyAutoServiceInvocable::Pour<IServiceNumerosEssai>();
    Lier(proxyServeur, &serveur.table);
    RecenserProxy(connexion.Serveur->Liste(), IServiceNumerosEssai::IID, proxyServeur, implementation->AsIInterface(),
                  0xFFFFFFFFu);

    auto* proxyClient = TProxyAutoServiceInvocable::Pour<IServiceNumerosEssai>();
    Lier(proxyClient, &client.table);
    RecenserProxy(listeClient, IServiceNumerosEssai::IID, proxyClient, nullptr, 1);
    IPtr<IProxyServiceInvocable> p;
    listeClient.Proxy(IServiceNumerosEssai::IID, p);
    invocateur = CreerInvocateurService(connexion.Client.get(), TGUID(), 1);
    p->SetInvocateur(invocateur.get());
    service = Supports<IServiceNumerosEssai>(p);
  }
  ~TAppelsNumeros()
  {
    service.reset();
    listeClient.Vider();
  }

  TConnexionEssai connexion;
  TBaseFiches serveur{{20, "vingt"}, {10, "dix"}, {30, "trente"}};
  TBaseFiches client{{10, "dix"}, {20, "vingt"}, {40, "quarante"}};
  TServiceNumerosEssai* implementation = nullptr;
  IPtr<IServiceNumerosEssai> refImplementation;
  TListeProxiesServicesInvocables listeClient;
  IPtr<IInvocateurService> invocateur;
  IPtr<IServiceNumerosEssai> service;
};

QByteArray U32(uint32_t v)
{
  QByteArray b;
  for (int i = 0; i < 4; ++i) b.append(char(v >> (8 * i)));
  return b;
}

} // namespace

TEST(SerialisateurNumeroArticle, NumerosDeChaqueBaseAuxDeuxBouts)
{
  TAppelsNumeros a;
  ASSERT_TRUE(a.service);
  // Client number 1 is ident 10, the server's number 2.
  EXPECT_EQ(a.service->Nommer(1), QStringLiteral("dix"));
  EXPECT_EQ(a.service->Nommer(2), QStringLiteral("vingt"));
  EXPECT_EQ(a.implementation->Recus, (std::vector<uint32_t>{2, 1}));
  // 0 travels as 0.
  EXPECT_EQ(a.service->Nommer(0), QStringLiteral("aucun"));
  EXPECT_EQ(a.implementation->Recus.back(), 0u);

  // An output number comes back in the client's numbering.
  uint32_t trouve = 99;
  a.service->Trouver(QStringLiteral("vingt"), trouve);
  EXPECT_EQ(trouve, 2u);
  a.service->Trouver(QStringLiteral("personne"), trouve);
  EXPECT_EQ(trouve, 0u);

  // Elements of an open array, bound by a dotted path.
  a.implementation->Recus.clear();
  const uint32_t numeros[] = {2, 1, 0};
  EXPECT_EQ(a.service->Compter(TTableauOuvert<uint32_t>(numeros, 3)), 3u);
  EXPECT_EQ(a.implementation->Recus, (std::vector<uint32_t>{1, 2, 0}));
}

TEST(SerialisateurNumeroArticle, GenreAvecOuSansTable)
{
  TAppelsNumeros a;
  struct Cas {
    const char* nom;
    uint32_t numero;
    uint8_t genre;
    const char* recu;
  } cas[] = {
      {"genre de la table", 1, 1, "1:2"},
      {"genre sans table", 77, 0, "0:77"},
      {"genre au-delà des tables", 5, 9, "9:5"},
      {"numéro nul", 0, 1, "1:0"},
  };
  for (const Cas& c : cas) EXPECT_EQ(a.service->Designer(c.numero, c.genre), QString::fromUtf8(c.recu)) << c.nom;
}

TEST(SerialisateurNumeroArticle, ArticlesInconnus)
{
  TAppelsNumeros a;
  const size_t envois = a.connexion.Canal->Envois.size();
  // A number of no article of the client's base: refused before anything is sent.
  EXPECT_THROW(a.service->Nommer(9), EExceptionArticleInexistant);
  EXPECT_THROW(a.service->Designer(9, 1), EExceptionArticleInexistant);
  EXPECT_EQ(a.connexion.Canal->Envois.size(), envois);
  // Client number 3 is ident 40, which the server does not know: refused there, nothing executed.
  EXPECT_NE(MessageDe([&] { a.service->Nommer(3); }), QStringLiteral("pas d'exception"));
  EXPECT_GT(a.connexion.Canal->Envois.size(), envois);
  EXPECT_TRUE(a.implementation->Recus.empty());
}

TEST(SerialisateurNumeroArticle, FormeDesValeurs)
{
  TBaseFiches base{{10, "dix"}, {20, "vingt"}};
  Possede<TInfoParametreServiceInvocable> genre(Nouveau<TInfoParametreServiceInvocable>());
  genre->Nom = genre->NomComplet = QStringLiteral("AGenreArticle");
  genre->Mode = ModeEntree;
  genre->Serialisateur = IPtr<ISerialisateurParametre>(Nouveau<TSerialisateurParametreRaw>(1));
  IPtr<ISerialisateurParametre> numero(Nouveau<TSerialisateurNumeroArticle>(&base.table));
  IPtr<ISerialisateurParametre> numeroEtGenre(Nouveau<TSerialisateurNumeroEtGenreArticle>(
      genre.get(), 1, std::vector<TXiClientServeur_*>{nullptr, &base.table}));

  TGestionnaireConteneurs gestionnaire;
  TConteneurParametre* cn = numero->CreerConteneur(&gestionnaire, QStringLiteral("ANumero"));
  TConteneurParametre* cg = numeroEtGenre->CreerConteneur(&gestionnaire, QStringLiteral("ANumeroArticle"));
  // The genre's container is the call's own.
  EXPECT_EQ(static_cast<TConteneurNumeroEtGenreArticle*>(cg)->FConteneurGenreArticle,
            gestionnaire.GetOrCreate(genre.get()));

  TSerialisateurParametreCardinal::AffecterValeurConteneur(cn, 2);
  uint32_t valeurNumero = 2;
  uint8_t valeurGenre = 1;
  void* pile[] = {&valeurNumero, &valeurGenre};
  numeroEtGenre->PreparerEnvoi(pile, 8, cg);
  numeroEtGenre->CopierValeur(&valeurNumero, cg->FAdresseValeur, false);
  auto f = FormatterEcriture();
  numero->EcrireValeur(cn, f.get(), false);
  numeroEtGenre->EcrireValeur(cg, f.get(), false);
  EXPECT_EQ(Octets(*f).toHex(' '), (U32(20) + QByteArray(1, '\x01') + U32(20)).toHex(' '));

  // Read back: idents become numbers; a container of another class is refused.
  QByteArray octets = Octets(*f);
  QBuffer flux(&octets);
  flux.open(QIODevice::ReadOnly);
  Possede<TBinaryFormatter> l(Nouveau<TBinaryFormatter>(TEncodage::UTF8, true, &flux, false));
  TSerialisateurParametreCardinal::AffecterValeurConteneur(cn, 0);
  numero->LireValeur(cn, l.get(), false);
  EXPECT_EQ(TSerialisateurParametreCardinal::ValeurConteneur(cn), 2u);
  TConteneurParametre autre(QStringLiteral("X"), IPtr<ISerialisateurParametre>());
  EXPECT_THROW(numeroEtGenre->LireValeur(&autre, l.get(), false), EInvalidCast);
}

TEST(SerialisateurNumeroArticle, DescriptionsEcritesEtRelues)
{
  TBaseFiches serveur{{10, "dix"}};
  TBaseFiches client{{10, "dix"}};
  Possede<TInfoParametreServiceInvocable> genre(Nouveau<TInfoParametreServiceInvocable>());
  genre->Nom = genre->NomComplet = QStringLiteral("AGenreArticle");
  struct Cas {
    const char* nom;
    IPtr<ISerialisateurParametre> serialisateur;
    const char* trace;
  } cas[] = {
      {"numéro", IPtr<ISerialisateurParametre>(Nouveau<TSerialisateurNumeroArticle>(&serveur.table)),
       "<:Classe s:TSerialisateurNumeroArticle >: <:NomTable s:FICHE >:"},
      {"numéro et genre",
       IPtr<ISerialisateurParametre>(Nouveau<TSerialisateurNumeroEtGenreArticle>(
           genre.get(), 1, std::vector<TXiClientServeur_*>{nullptr, &serveur.table})),
       "<:Classe s:TSerialisateurNumeroEtGenreArticle >: <:InfoParametreGenre s:AGenreArticle >: "
       "<:Tables <:Table s:NIL >: <:Table s:FICHE >: >:"},
      {"article", IPtr<ISerialisateurParametre>(Nouveau<TSerialisateurArticle>(&serveur.table, nullptr)),
       "<:Classe s:TSerialisateurArticle >: <:Taille s:%1 >: <:NomNetTable s:FICHE >:"},
  };
  for (Cas& c : cas) {
    test::TFormatterJournal trace;
    Supports<IFSTraceInfoInvocation>(c.serialisateur.identite())
        ->TracerInfoInvocation(&trace, TFSTraceInfoInvocation::Classe());
    EXPECT_EQ(trace.Journal().join(QLatin1Char(' ')),
              QString::fromUtf8(c.trace).replace(QStringLiteral("%1"), QString::number(sizeof(TypeFicheEssai))))
        << c.nom;

    auto ecriture = FormatterMemoire({}, serveur.contexte.get());
    ecriture->EcrireObjet(c.serialisateur.identite(), TFSComplet::Classe());
    // Read on the other side: the client's table of the same network name.
    auto lecture = FormatterMemoire(OctetsMemoire(*ecriture), client.contexte.get());
    IPtr<IInterface> o;
    lecture->LireObjet(TFSComplet::Classe(), o, TSerialisateurParametre::Classe());
    ASSERT_TRUE(o) << c.nom;
    if (auto* n = dynamic_cast<TSerialisateurNumeroArticle*>(o.get())) {
      EXPECT_EQ(n->Table(), &client.table);
    }
    if (auto* g = dynamic_cast<TSerialisateurNumeroEtGenreArticle*>(o.get())) {
      EXPECT_EQ(g->Tables(), (std::vector<TXiClientServeur_*>{nullptr, &client.table}));
      EXPECT_EQ(g->NomCompletGenre(), QStringLiteral("AGenreArticle"));
      // The genre's description is found again by its full name.
      TInfosParametresParNomComplet dictionnaire;
      dictionnaire.EnregistrerParametre(genre.get());
      g->ResoudreLiens(dictionnaire);
      EXPECT_EQ(g->InfoGenre(), genre.get());
    }
    if (auto* a = dynamic_cast<TSerialisateurArticle*>(o.get())) {
      EXPECT_EQ(a->Table(), &client.table);
      EXPECT_EQ(a->NetXi(), client.netXi.get());
      EXPECT_EQ(a->TailleMemoire(), int32_t(sizeof(TypeFicheEssai)));
    }

    // Without the table in the reader's context, or without a context: refused.
    TBaseFiches vide{};
    vide.contexte->EnregistrerObjet(QStringLiteral("FICHE"), nullptr);
    auto sansTable = FormatterMemoire(OctetsMemoire(*ecriture), vide.contexte.get());
    EXPECT_THROW(sansTable->LireObjet(TFSComplet::Classe(), o, TSerialisateurParametre::Classe()), EListError) << c.nom;
    auto sansContexte = FormatterMemoire(OctetsMemoire(*ecriture));
    EXPECT_THROW(sansContexte->LireObjet(TFSComplet::Classe(), o, TSerialisateurParametre::Classe()), EInvalidCast)
        << c.nom;
  }
}

TEST(SerialisateurNumeroArticle, NombreDeTablesLuBorne)
{
  TBaseFiches base{{10, "dix"}};
  struct Cas {
    const char* nom;
    int32_t nombre;
  } cas[] = {{"négatif", -1}, {"au-delà d'un octet de genre", 257}, {"au-delà des octets restants", 3}};
  for (const Cas& c : cas) {
    auto ecriture = FormatterMemoire({}, base.contexte.get());
    ecriture->Write(QStringLiteral("AGenre"));
    ecriture->Write(c.nombre);
    ecriture->Write(QStringLiteral("FICHE"));
    TSerialisateurNumeroEtGenreArticle s;
    auto lecture = FormatterMemoire(OctetsMemoire(*ecriture), base.contexte.get());
    EXPECT_THROW(s.Deserialiser(lecture.get(), TFSComplet::Classe()), EReadError) << c.nom;
    EXPECT_TRUE(s.Tables().empty()) << c.nom;
  }
}

TEST(SerialisateurNumeroArticle, LiaisonANomsInconnus)
{
  TBaseFiches base{{10, "dix"}};
  IPtr<IProxyServiceInvocable> p(TProxyAutoServiceInvocable::Pour<IServiceNumerosEssai>());
  auto* proxy = dynamic_cast<TProxyAutoServiceInvocable*>(p.get());
  ASSERT_TRUE(proxy);
  EXPECT_EQ(MessageDe([&] {
              LierParametreNumeroArticle(proxy, QStringLiteral("Nommer"), QStringLiteral("AAutre"), &base.table);
            }),
            QStringLiteral("Le paramètre AAutre de la méthode Nommer n'existe pas"));
  EXPECT_THROW(LierParametreNumeroEtGenreArticle(proxy, QStringLiteral("Designer"), QStringLiteral("ANumeroArticle"),
                                                 {&base.table}, QStringLiteral("AGenreInconnu")),
               EListError);
  EXPECT_THROW(LierParametreNumeroArticle(proxy, QStringLiteral("Inconnue"), QStringLiteral("ANumero"), &base.table),
               EListError);
}
