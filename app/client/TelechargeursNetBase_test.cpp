// The base downloaders against the stand-in server over 127.0.0.1: the published base whole, then from the cache
// with the blocks that changed, then whole again when the cache or the minimal stream fails; a previous year's base
// and its sealed copy; archives and backups; a previous year's base sent to the server.
#include "app/client/GestionBasesAnneesPrecedentesClient.h"
#include "app/client/GestionCacheNetBaseClient.h"
#include "app/client/GestionnaireTransfertFluxClient.h"
#include "app/client/KolNetBaseClient.h"
#include "app/client/ServiceTransfertFlux.h"
#include "app/client/TelechargeursNetBase.h"
#include "app/client/UtilitairesTransfertBase.h"
#include "app/testing/ClientServeurEssai.h"
#include "app/testing/EssaisApplication.h"
#include "app/client/NetBaseClientEssai.h"
#include "core/object/Extensions.h"
#include "core/testing/Essais.h"
#include "core/values/InformationApplication.h"
#include "net/testing/BaseMonoFichierEssai.h"
#include "net/testing/ProgressionEssai.h"
#include "net/testing/SqueletteEssai.h"
#include "net/transfert/CompressionFlux.h"
#include "net/transfert/FluxBase.h"
#include "net/transfert/InfosFluxParametresUtilisateur.h"
#include "net/transport/EnveloppeEchange.h"
#include "platform/paths/Chemins.h"
#include "server/serveur/BasesServeur.h"
#include <QBuffer>
#include <QDir>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QFile>
#include <QFileInfo>
#include <QIODevice>
#include <sys/stat.h>
#include <gtest/gtest.h>

using namespace kol;
using namespace kol::essai;

namespace {

TFichierBaseEssai BaseEcole(uint8_t retouche = 0)
{
  TFichierBaseEssai b;
  b.Donnees = {{QStringLiteral("ELEVES"), OctetsEssai(3 * TailleBlocCacheNetBase + 10, 1)},
               {QStringLiteral("LETTREENVOYEE"), OctetsEssai(700, 3)},
               {QStringLiteral("CLASSES"), OctetsEssai(500, 7)}};
  b.Donnees[0].second[TailleBlocCacheNetBase + 5] = char(b.Donnees[0].second[TailleBlocCacheNetBase + 5] ^ retouche);
  return b;
}

int DroitsDe(const QString& chemin)
{
  struct stat s {};
  return ::stat(QFile::encodeName(chemin).constData(), &s) == 0 ? int(s.st_mode & 0777) : -1;
}

QByteArray Tout(const std::unique_ptr<QIODevice>& flux)
{
  return flux ? flux->readAll() : QByteArray();
}

void Abimer(const QString& chemin, qsizetype depuisFin)
{
  QFile f(chemin);
  ASSERT_TRUE(f.open(QIODevice::ReadWrite));
  QByteArray o = f.readAll();
  o[o.size() - depuisFin] = char(o[o.size() - depuisFin] ^ 0x33);
  f.seek(0);
  f.write(o);
}

// One logged-in client with the stream-transfer service and manager, the server serving its bases.
class TelechargeursNetBase : public ::testing::Test {
protected:
  void SetUp() override
  {
    // Each case starts without copies.
    QDir(platform::RepertoireCache() + QStringLiteral("/KOLVANE-21-0")).removeRecursively();
    FService = Nouveau<TServiceTransfertFlux>();
    FService->DelaiMaxReponse = 5000;
    FTransfert = IPtr<IGestionnaireTransfertFluxClient>(Nouveau<TGestionnaireTransfertFluxClient>());
    FGarde = IPtr<IInterface>(FService->AsIInterface());
    TSingletonDictionnaireExtensions::AjouterExtension(IServiceTransfertFlux::IID, FService->AsIInterface());
    TSingletonDictionnaireExtensions::AjouterExtension(IGestionnaireTransfertFluxClient::IID, FTransfert.get());
    ASSERT_TRUE(FMonde.Connecter());
  }
  void TearDown() override
  {
    for (const TGUID& g : {IServiceTransfertFlux::IID, IGestionnaireTransfertFluxClient::IID})
      TSingletonDictionnaireExtensions::SupprimerExtension(g);
  }

  IPtr<IInformationApplication> Information() const { return GetInformationApplication(); }

  TInformationApplicationEnregistree FInfo;
  TClientServeurEssai FMonde;
  serveur::TBasesServeur& FBases = FMonde.Serveur->Bases();
  TServiceTransfertFlux* FService = nullptr;
  IPtr<IInterface> FGarde;
  IPtr<IGestionnaireTransfertFluxClient> FTransfert;
};

// ---- published base ----

class BasePubliee : public TelechargeursNetBase {
protected:
  void SetUp() override
  {
    TelechargeursNetBase::SetUp();
    FCache = IPtr<IGestionCacheNetBase>(Nouveau<TGestionCacheNetBaseClient>(
        Information(), NouvelleInterface<IListeNetFormatterClass, TListeFormatterBaseEssai>(), [] { return 0; }));
  }
  void Publier(const QByteArray& octets)
  {
    FBases.PublierBase(QStringLiteral("Ecole"), octets,
                       NouvelleInterface<IListeNetFormatterClass, TListeFormatterBaseEssai>());
  }
  // What the closing of the client's net base leaves in the cache.
  void Garder(const QByteArray& octets)
  {
    ASSERT_TRUE(Client()->EcrireFlux(QStringLiteral("Ecole"), QByteArray(4, '\0') + octets));
  }
  TGestionCacheNetBaseClient* Client() const { return dynamic_cast<TGestionCacheNetBaseClient*>(FCache.get()); }
  QByteArray Telecharger(const QStringList& tablesAPart = {})
  {
    auto t = NouvelleInterface<ITelechargeurNetBase, TTelechargeurNetBaseServeurPublie>(FCache, QStringLiteral("Ecole"),
                                                                                        tablesAPart);
    std::unique_ptr<QIODevice> base, parametres;
    QString titre = QStringLiteral("x");
    t->Telecharger(nullptr, 0, 7, 0, base, parametres, titre);
    EXPECT_TRUE(titre.isEmpty());
    EXPECT_TRUE(parametres);
    return Tout(base);
  }

  IPtr<IGestionCacheNetBase> FCache;
};

TEST_F(BasePubliee, EntiereSansCopiePuisBlocsChangesDepuisLaCopie)
{
  const QByteArray v1 = BaseEcole().Octets(), v2 = BaseEcole(0x5A).Octets();
  Publier(v1);
  EXPECT_EQ(Telecharger(), FluxBaseNomme(QStringLiteral("Ecole"), v1));
  EXPECT_TRUE(FBases.DernieresEmpreintes.isEmpty());
  EXPECT_FALSE(FBases.DernierFluxMinimal);

  Garder(v1);
  Publier(v2);
  EXPECT_EQ(Telecharger(), FluxBaseNomme(QStringLiteral("Ecole"), v2));
  EXPECT_FALSE(FBases.DernieresEmpreintes.isEmpty());
  EXPECT_TRUE(FBases.DernierFluxMinimal);
}

TEST_F(BasePubliee, RienDePublie)
{
  EXPECT_EQ(MessageDe([&] { Telecharger(); }), u"Aucune base publiée"_qs);
}

// The tables kept apart for the connection mode never come back from the copy.
TEST_F(BasePubliee, TablesAPartAbsentesDeLaBaseReconstituee)
{
  const QByteArray v1 = BaseEcole().Octets();
  Publier(v1);
  Garder(v1);
  TFichierBaseEssai sans = BaseEcole();
  sans.Donnees.erase(sans.Donnees.begin() + 1);
  sans.NombreAnnonce = 3;
  EXPECT_EQ(Telecharger({QStringLiteral("LETTREENVOYEE")}), FluxBaseNomme(QStringLiteral("Ecole"), sans.Octets()));
  EXPECT_EQ(FBases.DernieresTablesOmises, QStringList{QStringLiteral("LETTREENVOYEE")});
  EXPECT_TRUE(FBases.DernierFluxMinimal);
}

// A copy that fails, on disk or when rebuilt, is dropped and the whole base comes instead.
TEST_F(BasePubliee, CopieEnEchecSupprimeeEtBaseEntiere)
{
  const QByteArray v1 = BaseEcole().Octets(), v2 = BaseEcole(0x5A).Octets();
  const QString fichier = Client()->NomFichierCache(QStringLiteral("Ecole"));
  struct TCas {
    const char* Nom;
    std::function<void()> Abimer;
  };
  const TCas cas[] = {
      {"minimal stream spoilt by the server",
       [&] { FMonde.Serveur->Script.Ajouter({serveur::TypeMalfacon::EmpreinteCorrompue}); }},
      {"envelope of the cache file spoilt", [&] { Abimer(fichier, 3); }},
  };
  for (const TCas& c : cas) {
    SCOPED_TRACE(c.Nom);
    Publier(v1);
    Garder(v1);
    Publier(v2);
    c.Abimer();
    EXPECT_EQ(Telecharger(), FluxBaseNomme(QStringLiteral("Ecole"), v2));
    EXPECT_TRUE(FBases.DernieresEmpreintes.isEmpty());
    EXPECT_FALSE(FBases.DernierFluxMinimal);
    EXPECT_FALSE(QFile::exists(fichier));
  }
}

// ---- previous year ----

class BaseAnneePrecedente : public TelechargeursNetBase {
protected:
  void SetUp() override
  {
    TelechargeursNetBase::SetUp();
    FBases.AjouterBaseAnneePrecedente(
        QStringLiteral("B2024"),
        {QStringLiteral("Ecole 2024"), QStringLiteral("2024-2025"), QStringLiteral("m1"), OctetsEssai(200000, 11)});
  }
  Possede<TTelechargeurNetBaseAnneePrecedente> Telechargeur(const QString& id = QStringLiteral("B2024"))
  {
    return Possede<TTelechargeurNetBaseAnneePrecedente>(
        Nouveau<TTelechargeurNetBaseAnneePrecedente>(FTransfert, id, Information(), 0));
  }
  QByteArray Telecharger(QString& titre, const QString& id = QStringLiteral("B2024"))
  {
    auto t = Telechargeur(id);
    std::unique_ptr<QIODevice> base, parametres;
    t->Telecharger(nullptr, 0, 7, 0, base, parametres, titre);
    EXPECT_TRUE(parametres);
    return Tout(base);
  }
  const QByteArray FAttendu = FluxBaseNomme(QStringLiteral("Ecole 2024"), OctetsEssai(200000, 11));
};

TEST_F(BaseAnneePrecedente, CopieGardeeScelleePuisReprise)
{
  const QString fichier = Telechargeur()->NomFichierCache();
  EXPECT_EQ(fichier, platform::RepertoireCache() + QStringLiteral("/KOLVANE-21-0/B2024.cbap"));
  QString titre;
  EXPECT_EQ(Telecharger(titre), FAttendu);
  EXPECT_EQ(titre, QStringLiteral("Année 2024-2025"));
  ASSERT_TRUE(QFile::exists(fichier));
  EXPECT_EQ(DroitsDe(fichier), 0600);
  EXPECT_EQ(DroitsDe(QFileInfo(fichier).path()), 0700);
  EXPECT_FALSE(essai::Contenu(fichier).contains(OctetsEssai(200000, 11).mid(1000, 64)));

  // The server says the copy is current and sends nothing: the copy is the base.
  EXPECT_EQ(Telecharger(titre), FAttendu);
  EXPECT_EQ(FBases.MarquesRecues, (std::vector<QString>{QString(), QStringLiteral("m1")}));
}

TEST_F(BaseAnneePrecedente, EnveloppeIllisibleTelechargeeEtCopieReecrite)
{
  QString titre;
  Telecharger(titre);
  const QString fichier = Telechargeur()->NomFichierCache();
  Abimer(fichier, 5);
  EXPECT_EQ(Telecharger(titre), FAttendu);
  EXPECT_EQ(FBases.MarquesRecues, (std::vector<QString>{QString(), QStringLiteral("m1"), QString()}));
  // Rewritten: the next download takes it again.
  EXPECT_EQ(Telecharger(titre), FAttendu);
  EXPECT_EQ(FBases.MarquesRecues.back(), QStringLiteral("m1"));
}

// Identifiers the server gives never name a file outside the cache folder; the base still comes.
TEST_F(BaseAnneePrecedente, IdentifiantSansFichier)
{
  for (const char* id : {"../B2024", "a/b", "..", "", "x\ny"}) {
    SCOPED_TRACE(id);
    EXPECT_TRUE(Telechargeur(QString::fromUtf8(id))->NomFichierCache().isEmpty());
  }
  FBases.AjouterBaseAnneePrecedente(QStringLiteral("../B2024"), {QStringLiteral("E"), QStringLiteral("L"),
                                                                 QStringLiteral("m"), QByteArrayLiteral("abc")});
  QString titre;
  EXPECT_EQ(Telecharger(titre, QStringLiteral("../B2024")), FluxBaseNomme(QStringLiteral("E"), "abc"));
  EXPECT_FALSE(QFile::exists(platform::RepertoireCache() + QStringLiteral("/B2024.cbap")));
}

// A copy's file is outside bytes: every fault is an exception, never a read past its end or a huge allocation.
TEST(CopieAnneePrecedente, FichiersAbimes)
{
  const auto fichier = [](const QString& marque, int64_t taille, const QByteArray& octets) {
    auto f = FormatterMemoire();
    f->Write(marque);
    f->Write(taille);
    f->Write(octets.constData(), int32_t(octets.size()));
    return OctetsMemoire(*f);
  };
  const QByteArray base = OctetsEssai(5000, 2);
  const QByteArray scelle = ScellerEnveloppe(CompresserFlux(base));
  const QByteArray bon = fichier(QStringLiteral("m1"), scelle.size(), scelle);
  EXPECT_EQ(TTelechargeurNetBaseAnneePrecedente::MarqueCopie(bon), QStringLiteral("m1"));
  EXPECT_EQ(TTelechargeurNetBaseAnneePrecedente::BaseCopie(bon), base);
  struct TCas {
    const char* Nom;
    QByteArray Octets;
  };
  const TCas cas[] = {
      {"empty", {}},
      {"mark only", fichier(QStringLiteral("m1"), 0, {}).left(10)},
      {"cut", bon.left(bon.size() - 1)},
      {"negative length", fichier(QStringLiteral("m1"), -1, scelle)},
      {"length beyond the file", fichier(QStringLiteral("m1"), int64_t(1) << 40, scelle)},
      {"envelope not zlib", fichier(QStringLiteral("m1"), 0, {}) + ScellerEnveloppe(base)},
      {"plain base", fichier(QStringLiteral("m1"), base.size(), base)},
  };
  for (const TCas& c : cas) {
    SCOPED_TRACE(c.Nom);
    EXPECT_THROW(TTelechargeurNetBaseAnneePrecedente::BaseCopie(c.Octets), std::exception);
  }
  // Decompression stops at the bound.
  EXPECT_THROW(TTelechargeurNetBaseAnneePrecedente::BaseCopie(bon, 4999), std::exception);
  EXPECT_TRUE(TTelechargeurNetBaseAnneePrecedente::MarqueCopie(QByteArray("\xff\xff\xff\x7f")).isEmpty());
}

// ---- archives and backups ----

TEST_F(TelechargeursNetBase, ArchivesEtSauvegardes)
{
  FBases.AjouterArchive(QStringLiteral("A1"), TypeGenreBaseDemandee::GBD_BaseArchive,
                        {QStringLiteral("Ecole"), QStringLiteral("12/01/2025"), {}, QByteArrayLiteral("archive")});
  FBases.AjouterArchive(QStringLiteral("A1"), TypeGenreBaseDemandee::GBD_BaseSauvegarde,
                        {QStringLiteral("Ecole"), QStringLiteral("13/01/2025"), {}, QByteArrayLiteral("sauvegarde")});
  struct TCas {
    const char* Identifiant;
    TypeGenreBaseDemandee Genre;
    const char* Titre;
    QByteArray Octets;
  };
  const TCas cas[] = {
      {"A1", TypeGenreBaseDemandee::GBD_BaseArchive, "Archive du 12/01/2025", "archive"},
      {"A1", TypeGenreBaseDemandee::GBD_BaseSauvegarde, "Sauvegarde du 13/01/2025", "sauvegarde"},
      {"A2", TypeGenreBaseDemandee::GBD_BaseArchive, "", {}},
  };
  for (const TCas& c : cas) {
    SCOPED_TRACE(c.Titre);
    auto t = NouvelleInterface<ITelechargeurNetBase, TTelechargeurNetBaseArchivee>(
        FTransfert, QString::fromUtf8(c.Identifiant), c.Genre);
    std::unique_ptr<QIODevice> base, parametres;
    QString titre = QStringLiteral("x");
    t->Telecharger(nullptr, 0, 7, 0, base, parametres, titre);
    EXPECT_EQ(titre, QString::fromUtf8(c.Titre));
    if (c.Octets.isEmpty())
      EXPECT_FALSE(base);
    else
      EXPECT_EQ(Tout(base), FluxBaseNomme(QStringLiteral("Ecole"), c.Octets));
    EXPECT_EQ(Tout(parametres), QByteArray(4, '\0'));
  }
}

// ---- closing the client's net base ----

// A published or previous year's base sends the user's parameters when it closes; the other kinds do not.
TEST_F(TelechargeursNetBase, FermetureRenvoieLesParametres)
{
  using namespace netbase_test;
  QTemporaryDir dossier;
  struct TCas {
    TypeGenreBaseDemandee Genre;
    bool Envoi;
  };
  const TCas cas[] = {{TypeGenreBaseDemandee::GBD_BasePubliee, true},
                      {TypeGenreBaseDemandee::GBD_BaseAnneePrecedente, true},
                      {TypeGenreBaseDemandee::GBD_BaseArchive, false},
                      {TypeGenreBaseDemandee::GBD_BaseSauvegarde, false}};
  for (const TCas& c : cas) {
    SCOPED_TRACE(int(c.Genre));
    auto baseXi = TBaseXi::Creer<netbase_test::TBaseEssai>(0);
    Possede<TNetBaseClientEssai> base = NouvelleNetBaseClient(5, baseXi.get());
    base->GenreBase = c.Genre;
    base->SetNomAffichage(QStringLiteral("T%1").arg(int(c.Genre)));
    IPtr<IResultat> e;
    base->CreerNouvelleBase(dossier.filePath(QStringLiteral("b%1.kol").arg(int(c.Genre))), {}, e, nullptr, 0, 0,
                            nullptr);
    ASSERT_FALSE(e) << e->Message().toStdString();
    ASSERT_TRUE(base->EstChargee());
    QBuffer attendu;
    attendu.open(QIODevice::ReadWrite);
    base->EcrireInfosUtilisateurDansStream(&attendu, false, e);
    // What the server held before for that user and base, replaced only by a closing that sends.
    Possede<TInfosFluxParametresUtilisateur> infos(Nouveau<TInfosFluxParametresUtilisateur>());
    infos->GenreBaseDemandee = c.Genre;
    infos->IdentifiantBase = base->NomAffichage();
    QBuffer ancien;
    ancien.setData("ANCIENS");
    ancien.open(QIODevice::ReadOnly);
    FTransfert->EmettreFlux(infos.get(), LienTransfertBase, 0, nullptr, &ancien);

    base->Fermer(false, 0, nullptr, 0);
    EXPECT_FALSE(base->EstChargee());
    std::unique_ptr<QIODevice> parametres;
    TUtilitairesTransfertBase::RecupererParametresUtilisateur(nullptr, 0, 0, 0, c.Genre, base->NomAffichage(),
                                                              parametres);
    EXPECT_EQ(Tout(parametres), c.Envoi ? attendu.data() : QByteArray("ANCIENS"));
  }
}

// The users-base link is the first of the two whose TCP transport is up; the session starts only while it is busy.
TEST_F(TelechargeursNetBase, LienDeLaBaseUtilisateurs)
{
  TVhClientDonnees horsLigne;
  const auto remettre = qScopeGuard([] {
    ClientBaseUtilisateur::SetClientPrimaire(nullptr);
    ClientBaseUtilisateur::SetClientSecondaire(nullptr);
  });
  EXPECT_EQ(ClientBaseUtilisateur::GetClient(), nullptr);
  ClientBaseUtilisateur::SetClientPrimaire(&horsLigne);
  EXPECT_EQ(ClientBaseUtilisateur::GetClient(), nullptr);
  ClientBaseUtilisateur::SetClientSecondaire(FMonde.Client.get());
  EXPECT_EQ(ClientBaseUtilisateur::GetClient(), FMonde.Client.get());
  ClientBaseUtilisateur::SetClientPrimaire(FMonde.Client.get());
  ClientBaseUtilisateur::SetClientSecondaire(&horsLigne);
  EXPECT_EQ(ClientBaseUtilisateur::GetClient(), FMonde.Client.get());

  Possede<TKolSessionDeTravailClient> session(Nouveau<TKolSessionDeTravailClient>(nullptr, nullptr, nullptr));
  EXPECT_FALSE(session->PeutDemarrer());
  FMonde.Client->FonctionOccupe = [] { return true; };
  EXPECT_TRUE(session->PeutDemarrer());
  FMonde.Client->FonctionOccupe = nullptr;
}

// ---- the previous-years service ----

class TServiceAnneesEssai : public TObjetInterfacable, public virtual IServiceBasesAnneesPrecedentesServeur {
  KOL_CLASSE(TServiceAnneesEssai, TObjetInterfacable)
  KOL_INTERFACES(TObjetInterfacable, IServiceBasesAnneesPrecedentesServeur)
  TServiceAnneesEssai() : TObjetInterfacable(true) {}
  void ListeBasesAnneesPrecedentes(TArrayInfosBaseAnneePrecedente& aListe) override
  {
    aListe.push_back({});
    aListe.back().Identifiant = QStringLiteral("B2024");
    if (Echec) throw Exception(QStringLiteral("hors service"));
  }
  bool Echec = false;
};

TEST_F(TelechargeursNetBase, ServiceDesAnneesPrecedentes)
{
  auto* service = Nouveau<TServiceAnneesEssai>();
  IPtr<IServiceBasesAnneesPrecedentesServeur> refService(service);
  bool joignable = false;
  IPtr<IInstanciateurBase> instanciateur;
  auto* objet = Nouveau<TGestionBasesAnneesPrecedentesClient>(FTransfert, instanciateur, Information(), [&] {
    return joignable ? refService : IPtr<IServiceBasesAnneesPrecedentesServeur>();
  });
  IPtr<IGestionBasesAnneesPrecedentesClient> gestion(objet);
  TArrayInfosBaseAnneePrecedente liste(2);
  gestion->ListeBasesAnneesPrecedentes(liste);
  EXPECT_EQ(liste.size(), 2u);
  joignable = true;
  liste.clear();
  gestion->ListeBasesAnneesPrecedentes(liste);
  ASSERT_EQ(liste.size(), 1u);
  EXPECT_EQ(liste[0].Identifiant, QStringLiteral("B2024"));
  service->Echec = true;
  gestion->ListeBasesAnneesPrecedentes(liste);
  EXPECT_TRUE(liste.empty());

  IPtr<ITelechargeurNetBase> telechargeur;
  gestion->CreerTelechargeur(QStringLiteral("B2024"), 1, instanciateur, telechargeur);
  ASSERT_TRUE(telechargeur);
  EXPECT_TRUE(dynamic_cast<TTelechargeurNetBaseAnneePrecedente*>(telechargeur.get()));

  auto* fenetre = Nouveau<TProgressionEssai>();
  IPtr<IProgression> refFenetre(fenetre);
  int genre = 0;
  objet->FabriqueFenetreAttente = [&](int32_t g) {
    genre = g;
    return refFenetre;
  };
  TypeDonneesBaseAnneePrecedente donnees;
  donnees.Octets = OctetsEssai(70000, 5);
  donnees.Valeur1 = 1;
  donnees.Valeur2 = 2;
  donnees.Valeur3 = 3;
  donnees.Valeur4 = 0xFFFFFFFF;
  gestion->EnvoyerBaseAnneePrecedente(QStringLiteral("Ecole 2023"), QStringLiteral("texte"), donnees);
  ASSERT_EQ(FBases.BasesRecues.size(), 1u);
  const auto& recue = FBases.BasesRecues[0];
  EXPECT_EQ(recue.Nom, QStringLiteral("Ecole 2023"));
  EXPECT_EQ(recue.Texte, QStringLiteral("texte"));
  EXPECT_EQ(recue.Valeur1, int64_t(0x0000000200000001));
  EXPECT_EQ(uint64_t(recue.Valeur2), uint64_t(0xFFFFFFFF00000003));
  EXPECT_EQ(recue.Octets, donnees.Octets);
  EXPECT_EQ(genre, 32);
  EXPECT_EQ(fenetre->Affichages, 1);
  EXPECT_EQ(fenetre->Fermetures, 1);
}

} // namespace
