// The net-base cache on disk: written, read back and reused; unusable files deleted and reported; names from the
// server that cannot name one of our files; the copy written when a base with a version is closed.
#include "app/client/GestionCacheNetBaseClient.h"
#include "core/object/Extensions.h"
#include "core/object/Journaux.h"
#include "core/testing/Essais.h"
#include "core/values/InformationApplication.h"
#include "core/xi/BaseXi.h"
#include "net/base/NetBase.h"
#include "net/format/NetFormatter.h"
#include "net/testing/BaseMonoFichierEssai.h"
#include "net/testing/CacheNetBaseEssai.h"
#include "net/transport/EnveloppeEchange.h"
#include "platform/paths/Chemins.h"
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <sys/stat.h>
#include <gtest/gtest.h>

using namespace kol;
using namespace kol::essai;

namespace {

class TInfoCache : public TInformationApplication {
public:
  explicit TInfoCache(const TypeVersion& v) : TInformationApplication(QStringLiteral("KOLVANE"), v)
  {
    FNomProduit = QStringLiteral("KOLVANE");
  }
};

// The stream as the net base writes it: a 32-bit size, then the file.
QByteArray Flux(const QByteArray& fichier)
{
  return QByteArray(4, '\0') + fichier;
}

int Droits(const QString& chemin)
{
  struct stat s{};
  return ::stat(QFile::encodeName(chemin).constData(), &s) == 0 ? int(s.st_mode & 0777) : -1;
}

class GestionCacheNetBaseClient : public ::testing::Test {
protected:
  void SetUp() override
  {
    FJournaux->OuvrirJournaux();
    TSingletonDictionnaireExtensions::AjouterExtension(IJournauxEvenements::IID, FRefJournaux.get());
  }
  void TearDown() override { TSingletonDictionnaireExtensions::SupprimerExtension(IJournauxEvenements::IID); }

  Possede<TGestionCacheNetBaseClient> Cache(const TypeVersion& v = TypeVersion::Creer({21, 0, 0, 15}))
  {
    return Possede<TGestionCacheNetBaseClient>(Nouveau<TGestionCacheNetBaseClient>(
        NouvelleInterface<IInformationApplication, TInfoCache>(v),
        NouvelleInterface<IListeNetFormatterClass, TListeFormatterBaseEssai>(), [this] { return FMode; }));
  }
  bool Lire(TGestionCacheNetBaseClient& c, const QString& nom)
  {
    FEmpreintes.clear();
    FSquelette.reset();
    FFormatter.reset();
    return c.LireCache(nom, FEmpreintes, FSquelette, FFormatter);
  }
  // What the system journal received.
  std::vector<TEntreeJournal> Signales()
  {
    IPtr<IJournalEvenements> j;
    FJournaux->GetJournal(TypeGenreJournalEvenement::GJE_Windows, j);
    return dynamic_cast<TJournalEvenementsMemoire*>(j.get())->Entrees();
  }
  static QString Dossier() { return platform::RepertoireCache() + QStringLiteral("/KOLVANE-21-0"); }

  uint8_t FMode = 0;
  QByteArray FEmpreintes;
  std::unique_ptr<TSqueletteNetFichier> FSquelette;
  Possede<TBinaryFormatter> FFormatter;
  TJournaux* FJournaux = Nouveau<TJournaux>();
  IPtr<IJournauxEvenements> FRefJournaux{FJournaux};
};

} // namespace

TEST_F(GestionCacheNetBaseClient, EcritReluEtReutilise)
{
  auto c = Cache();
  const QByteArray ancien = BaseCacheEssai(1).Octets();
  TFichierBaseEssai modifiee = BaseCacheEssai(1);
  modifiee.Donnees[0].second[TailleBlocCacheNetBase + 5] ^= 0x5A;
  const QByteArray nouveau = modifiee.Octets();

  ASSERT_TRUE(c->EcrireFlux(QStringLiteral("Ecole"), Flux(ancien)));
  const QString fichier = Dossier() + QStringLiteral("/Ecole_00.cnb");
  EXPECT_EQ(c->NomFichierCache(QStringLiteral("Ecole")), fichier);
  ASSERT_TRUE(QFile::exists(fichier));
  EXPECT_EQ(Droits(fichier), 0600);
  EXPECT_EQ(Droits(Dossier()), 0700);
  // Sealed: neither the base nor its compressed form shows.
  const QByteArray disque = Contenu(fichier);
  EXPECT_FALSE(disque.contains(ancien.mid(100, 64)));
  EXPECT_EQ(DecompresserFlux(OuvrirEnveloppe(disque)), ancien);

  ASSERT_TRUE(Lire(*c, QStringLiteral("Ecole")));
  ASSERT_TRUE(FSquelette && FFormatter);
  EXPECT_FALSE(FEmpreintes.isEmpty());
  const QByteArray minimal = FluxMinimal(nouveau, FEmpreintes);
  EXPECT_LT(minimal.size(), TailleBlocCacheNetBase + 1024);
  QByteArray complet;
  c->ReconstituerFlux(minimal, FFormatter.get(), *FSquelette, complet);
  EXPECT_EQ(complet, nouveau);
  EXPECT_TRUE(QFile::exists(fichier));
  EXPECT_TRUE(Signales().empty());

  // Another login mode, or another version of the program, has its own file.
  FMode = 1;
  EXPECT_EQ(c->NomFichierCache(QStringLiteral("Ecole")), Dossier() + QStringLiteral("/Ecole_01.cnb"));
  EXPECT_FALSE(Lire(*c, QStringLiteral("Ecole")));
  FMode = 0x2A;
  EXPECT_TRUE(c->NomFichierCache(QStringLiteral("Ecole")).endsWith(QStringLiteral("/Ecole_2a.cnb")));
  FMode = 0;
  auto autre = Cache(TypeVersion::Creer({22, 1, 0, 0}));
  EXPECT_EQ(autre->NomFichierCache(QStringLiteral("Ecole")),
            platform::RepertoireCache() + QStringLiteral("/KOLVANE-22-1/Ecole_00.cnb"));
  EXPECT_FALSE(Lire(*autre, QStringLiteral("Ecole")));
  EXPECT_TRUE(QFile::exists(fichier));
}

TEST_F(GestionCacheNetBaseClient, CacheInutilisableSupprimeEtSignale)
{
  const QByteArray valide = BaseCacheEssai(3).Octets();
  struct Cas {
    const char* nom;
    std::function<QByteArray()> contenu;
    int64_t tailleMaxFichier = TailleMaxFichierCacheNetBase;
    int64_t tailleMaxFlux = TailleMaxFluxDecompresse;
  };
  const Cas cas[] = {
      {"octets quelconques", [] { return OctetsEssai(5000, 9); }},
      {"fichier vide", [] { return QByteArray(); }},
      {"enveloppe coupée",
       [&] {
         const QByteArray e = ScellerEnveloppe(CompresserFlux(valide));
         return e.left(e.size() - 100);
       }},
      {"bloc de clé altéré",
       [&] {
         QByteArray e = ScellerEnveloppe(CompresserFlux(valide));
         e[3] = char(e[3] ^ 0x10);
         return e;
       }},
      {"pas du zlib", [&] { return ScellerEnveloppe(valide); }},
      {"format inconnu", [] { return ScellerEnveloppe(CompresserFlux(QByteArray(400, 'x'))); }},
      {"fichier au-delà de la borne", [&] { return ScellerEnveloppe(CompresserFlux(valide)); }, 1000},
      {"décompression au-delà de la borne", [&] { return ScellerEnveloppe(CompresserFlux(valide)); },
       TailleMaxFichierCacheNetBase, 4096},
  };
  for (const Cas& t : cas) {
    auto c = Cache();
    c->TailleMaxFichier = t.tailleMaxFichier;
    c->TailleMaxFlux = t.tailleMaxFlux;
    const QString fichier = c->NomFichierCache(QStringLiteral("Ecole"));
    ASSERT_TRUE(QDir().mkpath(QFileInfo(fichier).path()));
    QFile f(fichier);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(t.contenu());
    f.close();
    FJournaux->OuvrirJournaux();

    EXPECT_FALSE(Lire(*c, QStringLiteral("Ecole"))) << t.nom;
    EXPECT_TRUE(FEmpreintes.isEmpty() && !FSquelette && !FFormatter) << t.nom;
    EXPECT_FALSE(QFile::exists(fichier)) << t.nom;
    const auto signales = Signales();
    ASSERT_FALSE(signales.empty()) << t.nom;
    EXPECT_EQ(signales.back().Information, QStringLiteral("Cache de base supprimé")) << t.nom;
    EXPECT_TRUE(signales.back().Detail.contains(fichier)) << t.nom;
  }
}

TEST_F(GestionCacheNetBaseClient, CopieQuiNeReconstituePasSupprimee)
{
  auto c = Cache();
  ASSERT_TRUE(c->EcrireFlux(QStringLiteral("Ecole"), Flux(BaseCacheEssai(1).Octets())));
  ASSERT_TRUE(Lire(*c, QStringLiteral("Ecole")));
  const QByteArray minimal = FluxMinimal(BaseCacheEssai(2).Octets(), FEmpreintes);
  QByteArray complet("ancien");
  c->ReconstituerFlux(minimal.left(minimal.size() / 2), FFormatter.get(), *FSquelette, complet);
  EXPECT_TRUE(complet.isEmpty());
  EXPECT_FALSE(QFile::exists(c->NomFichierCache(QStringLiteral("Ecole"))));
  ASSERT_FALSE(Signales().empty());
  EXPECT_TRUE(Signales().back().Detail.contains(QStringLiteral("reconstituer")));
}

TEST_F(GestionCacheNetBaseClient, NomsVenusDuServeurRefuses)
{
  auto c = Cache();
  const QString racine = platform::RepertoireCache();
  for (const char* nom : {"", ".", "..", "../Ecole", "a/b", "a\\b", "/etc/Ecole", "Ecole\x01", "Ecole\n", "x..y",
                          "Ecole\x7f"}) {
    const QString n = QString::fromUtf8(nom);
    EXPECT_FALSE(NomFichierAcceptable(n)) << nom;
    EXPECT_TRUE(c->NomFichierCache(n).isEmpty()) << nom;
    EXPECT_FALSE(c->EcrireFlux(n, Flux(BaseCacheEssai(1).Octets()))) << nom;
    EXPECT_FALSE(Lire(*c, n)) << nom;
  }
  for (const char* nom : {"Ecole", "Lycée Jean-Moulin 2026", "base.v2"}) {
    EXPECT_TRUE(NomFichierAcceptable(QString::fromUtf8(nom))) << nom;
    EXPECT_TRUE(c->NomFichierCache(QString::fromUtf8(nom)).startsWith(Dossier() + u'/')) << nom;
  }
  // Nothing was written anywhere but in the product's folder.
  QDirIterator it(QDir(racine).absolutePath(), QDir::Files | QDir::Hidden | QDir::System,
                  QDirIterator::Subdirectories);
  while (it.hasNext()) EXPECT_TRUE(it.next().startsWith(QDir(Dossier()).absolutePath())) << it.filePath().toStdString();
}

// ---- the copy of a net base ----

namespace {

using namespace kol::monofichier_test;

struct MondeBase {
  netbase_test::TProgrammeEssai programme;
  std::unique_ptr<TBaseEssai> baseXi = TBaseXi::Creer<TBaseEssai>(0);
  IPtr<IPersonnalisationNetBase> perso{static_cast<IPersonnalisationNetBase*>(Nouveau<TPersonnalisationMonoEssai>())};
  Possede<TNetBaseEcoleEssai> net{Nouveau<TNetBaseEcoleEssai>(0, nullptr, ClasseNetFichier<TFichierParametresEssai>(),
                                                              nullptr, perso, nullptr, 0, baseXi.get())};
  void Creer(const QString& chemin)
  {
    IPtr<IResultat> e;
    const auto remplir = TRappelInitialisationBase::Fonction([](TNetBase* b) {
      auto* x = static_cast<TBaseEssai*>(b->BaseXi());
      TypeFicheEssai a = netxi_test::Fiche(1, QStringLiteral("Dupré"), 12);
      x->Fiches->Creer(&a);
    });
    net->CreerNouvelleBase(chemin, {}, e, nullptr, 0, 0, nullptr, remplir);
    EXPECT_FALSE(e) << (e ? e->Message().toStdString() : "");
  }
  void Annoncer() { net->EvenementNetBase()(net.get(), TypeEvenementNetBase::evt_ChargementBaseChange); }
};

} // namespace

TEST_F(GestionCacheNetBaseClient, CopieEcriteALaFermetureDUneBaseVersionnee)
{
  QTemporaryDir dossier;
  const QString chemin = dossier.filePath(QStringLiteral("Ecole.kol"));
  MondeBase m;
  m.Creer(chemin);
  auto c = Cache();
  c->SurveillerNetBase(m.net.get());
  const QString fichier = c->GetNomFichierCache(m.net.get());
  EXPECT_EQ(fichier, Dossier() + QStringLiteral("/Ecole_00.cnb"));

  // Loaded: nothing is written.
  m.net->ActiverEtat(cEtatNetBaseChargee);
  m.Annoncer();
  EXPECT_FALSE(QFile::exists(fichier));
  // Closed without a version: nothing either.
  m.net->DesactiverEtat(cEtatNetBaseChargee);
  const TypeVersion version = m.net->GetVersion();
  m.net->SetVersion(TypeVersion::Creer({0, 0, 0, 0}), false);
  m.Annoncer();
  EXPECT_FALSE(QFile::exists(fichier));
  // Closed with its version: the file of the base, as the base writes it.
  m.net->SetVersion(version, false);
  m.Annoncer();
  ASSERT_TRUE(QFile::exists(fichier));
  EXPECT_EQ(Droits(fichier), 0600);
  EXPECT_EQ(DecompresserFlux(OuvrirEnveloppe(Contenu(fichier))), Contenu(chemin));
  EXPECT_FALSE(m.net->Etat(cEtatNetBaseGarderSession));
}

TEST_F(GestionCacheNetBaseClient, BaseFermeeMiseEnCache)
{
  QTemporaryDir dossier;
  const QString chemin = dossier.filePath(QStringLiteral("Ecole.kol"));
  MondeBase m;
  m.Creer(chemin);
  auto c = Cache();
  c->SurveillerNetBase(m.net.get());
  c->SurveillerNetBase(m.net.get());
  const QString fichier = c->GetNomFichierCache(m.net.get());
  const QByteArray disque = Contenu(chemin);
  m.net->FermerBase();
  ASSERT_TRUE(QFile::exists(fichier));
  EXPECT_EQ(DecompresserFlux(OuvrirEnveloppe(Contenu(fichier))), disque);
}
