// The single-file base: its one file written, read back and identical byte for byte; modification commands written
// through that file and applied when the base is read again; the first file's extension taken from another base.
#include "net/base/NetBaseMonoFichier.h"
#include "core/values/InformationApplication.h"
#include "core/xi/BaseXi.h"
#include "net/testing/BaseMonoFichierEssai.h"
#include "net/files/NetFichier.h"
#include "core/testing/Essais.h"
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <csignal>
#include <gtest/gtest.h>
#include <sys/resource.h>

using namespace kol;
using kol::essai::Contenu;
using namespace kol::monofichier_test;

namespace {

QStringList Noms(TXi* table)
{
  QStringList r;
  for (uint32_t n : table->ListeNumeros())
    r.append(static_cast<const TypeFicheEssai*>(table->EnregistrementDe(n))->Nom);
  return r;
}

class NetBaseMonoFichier : public ::testing::Test {
protected:
  netbase_test::TProgrammeEssai Programme;

  struct Monde {
    std::unique_ptr<TBaseEssai> baseXi = TBaseXi::Creer<TBaseEssai>(0);
    IPtr<IPersonnalisationNetBase> perso{static_cast<IPersonnalisationNetBase*>(Nouveau<TPersonnalisationMonoEssai>())};
    Possede<TNetBaseEcoleEssai> net{Nouveau<TNetBaseEcoleEssai>(0, nullptr, ClasseNetFichier<TFichierParametresEssai>(),
                                                                nullptr, perso, nullptr, 0, baseXi.get())};
    TNetXi* Table(const char* nom) const { return net->TableParNom(QString::fromLatin1(nom)); }
  };

  // Two articles in the first table, the last ident given being 5; one in the second; the settings block.
  void CreerFixture(Monde& m, const QString& chemin)
  {
    IPtr<IResultat> e;
    const auto remplir = TRappelInitialisationBase::Fonction([](TNetBase* b) {
      auto* x = static_cast<TBaseEssai*>(b->BaseXi());
      TypeFicheEssai a = Fiche(1, QStringLiteral("Dupré"), 12), c = Fiche(5, QStringLiteral("Léa"), 15),
                     d = Fiche(1, QStringLiteral("salle B"), 3);
      x->Fiches->Creer(&a);
      x->Fiches->Creer(&c);
      x->Fiches->FixerCompteurIdent(5);
      if (x->Autres) x->Autres->Creer(&d);
      auto* p = static_cast<TNetBaseEcoleEssai*>(b)->Parametres();
      p->Texte = QStringLiteral("Collège Jean Moulin");
      p->Nombre = 2026;
    });
    m.net->CreerNouvelleBase(chemin, {}, e, nullptr, 0, 0, nullptr, remplir);
    EXPECT_FALSE(e) << (e ? e->Message().toStdString() : "");
  }

  QTemporaryDir Dossier;
  QString Chemin(const char* nom) const { return Dossier.filePath(QString::fromLatin1(nom)); }
};

} // namespace

TEST_F(NetBaseMonoFichier, UnSeulFichierEcritRelueEtIdentique)
{
  const QString chemin = Chemin("ecole.kol");
  QByteArray octets;
  {
    Monde m;
    CreerFixture(m, chemin);
    ASSERT_EQ(m.net->NombreFichiers(), 1);
    EXPECT_EQ(m.net->CanalCommandes(), m.net->Fichier(0));
    EXPECT_EQ(m.net->ExtensionFichierPrincipal(), QStringLiteral(".kol"));
    EXPECT_EQ(m.net->Fichier(0)->NombreNetDonnees(), 3);
    octets = Contenu(chemin);
    // The first table's header follows its name: last ident 5, two entries.
    auto nom = FormatterMemoire();
    nom->Write(QStringLiteral("FICHES"));
    const QByteArray entete = QByteArray("\x01", 1) + OctetsMemoire(*nom) + QByteArray("\x05\0\0\0\x02\0\0\0", 8);
    EXPECT_TRUE(octets.contains(entete));
  }
  EXPECT_EQ(QDir(Dossier.path()).entryList(QDir::Files), QStringList{"ecole.kol"});

  Monde m;
  IPtr<IResultat> e;
  m.net->OuvrirBase(chemin, {}, e, nullptr, 0, 0, nullptr);
  ASSERT_FALSE(e) << e->Message().toStdString();
  EXPECT_EQ(Noms(m.baseXi->Fiches), (QStringList{"Dupré", "Léa"}));
  EXPECT_EQ(Noms(m.baseXi->Autres), QStringList{"salle B"});
  EXPECT_EQ(m.net->Parametres()->Texte, QStringLiteral("Collège Jean Moulin"));
  EXPECT_EQ(m.baseXi->Fiches->CompteurIdent(), 5u);

  m.net->Enregistrer(0, 0, e, nullptr, 1, nullptr);
  EXPECT_FALSE(e);
  EXPECT_EQ(Contenu(chemin), octets);
}

TEST_F(NetBaseMonoFichier, CommandesEcritesSurLeFichierEtAppliqueesALaRelecture)
{
  const QString chemin = Chemin("ecole.kol");
  QByteArray avant;
  {
    Monde m;
    CreerFixture(m, chemin);
    avant = Contenu(chemin);
    TNetXi* fiches = m.Table("FICHES");
    ASSERT_TRUE(fiches);
    const TypeFicheEssai nouvelle = Fiche(9, QStringLiteral("Noé"), 20);
    const uint32_t lea = m.baseXi->Fiches->NumeroParIdent(5);
    TListeCommandesModif commandes;
    commandes.emplace_back(Nouveau<TCommandeModificationArticle>(fiches, TypeNetCommande::C,
                                                                 new TArticleNetXiSerialise(fiches, &nouvelle)));
    commandes.emplace_back(
        Nouveau<TCommandeModificationArticle>(fiches, TypeNetCommande::S, new TArticleNetXiSerialise(fiches, lea)));
    m.net->CommitCommandes(commandes, false, true);
  }
  const QByteArray apres = Contenu(chemin);
  ASSERT_TRUE(apres.startsWith(avant));
  // Each command follows its marker under its alias.
  auto alias = FormatterMemoire();
  alias->Write(QStringLiteral("MA"));
  alias->Write(QStringLiteral("FICHES"));
  EXPECT_EQ(apres.mid(avant.size(), 1 + OctetsMemoire(*alias).size()), QByteArray("\x02", 1) + OctetsMemoire(*alias));

  Monde m;
  IPtr<IResultat> e;
  m.net->OuvrirBase(chemin, {}, e, nullptr, 0, 0, nullptr);
  ASSERT_FALSE(e) << e->Message().toStdString();
  EXPECT_EQ(Noms(m.baseXi->Fiches), (QStringList{"Dupré", "Noé"}));
  EXPECT_EQ(m.baseXi->Fiches->CompteurIdent(), 9u);
}

TEST_F(NetBaseMonoFichier, TablesSelonLaVersion)
{
  Programme.Version(TypeVersion::Creer({10, 0, 0, 0}));
  Monde m;
  CreerFixture(m, Chemin("ancienne.kol"));
  EXPECT_TRUE(m.Table("FICHES"));
  EXPECT_FALSE(m.Table("AUTRES"));
}

TEST_F(NetBaseMonoFichier, ExtensionDuPremierFichierPriseDeLAutreBase)
{
  Monde m, autre;
  m.net->AjouterNetDonneeAuFichier(QStringLiteral(".tab"), nullptr);
  autre.net->Fichier(0)->SetExtension(QStringLiteral(".klx"));
  m.net->CopierParametres(autre.net.get());
  EXPECT_EQ(m.net->ExtensionFichierPrincipal(), QStringLiteral(".klx"));
  EXPECT_EQ(m.net->Fichier(1)->GetExtension(), QStringLiteral(".tab"));
}

namespace {

void Ecrire(const QString& chemin, const QByteArray& octets)
{
  QFile f(chemin);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
  ASSERT_EQ(f.write(octets), octets.size());
}

QStringList Messages(const IPtr<IResultat>& r)
{
  QStringList m{r->Message()};
  for (const auto& s : r->TousLesSousResultats()) m.append(s->Message());
  return m;
}

void CreerFiche(TNetBaseEcoleEssai* net, uint32_t ident, const QString& nom)
{
  TNetXi* fiches = net->TableParNom(QStringLiteral("FICHES"));
  const TypeFicheEssai fiche = Fiche(ident, nom, int32_t(ident));
  TListeCommandesModif commandes;
  commandes.emplace_back(
      Nouveau<TCommandeModificationArticle>(fiches, TypeNetCommande::C, new TArticleNetXiSerialise(fiches, &fiche)));
  net->CommitCommandes(commandes, false, true);
}

// Appends fail once the file would pass the given size, as on a full disk; the signal that goes with it is ignored.
class TLimiteTailleFichier {
public:
  explicit TLimiteTailleFichier(rlim_t taille)
  {
    getrlimit(RLIMIT_FSIZE, &FAvant);
    FSignal = std::signal(SIGXFSZ, SIG_IGN);
    rlimit limite = FAvant;
    limite.rlim_cur = taille;
    setrlimit(RLIMIT_FSIZE, &limite);
  }
  ~TLimiteTailleFichier()
  {
    setrlimit(RLIMIT_FSIZE, &FAvant);
    std::signal(SIGXFSZ, FSignal);
  }

private:
  rlimit FAvant{};
  void (*FSignal)(int) = nullptr;
};

} // namespace

// A base whose last command was cut short at any byte reads every earlier command, says where the cut tail begins,
// keeps the file as it is, and takes the next command in place of the incomplete one.
TEST_F(NetBaseMonoFichier, DerniereCommandeCoupeeAChaqueOctet)
{
  const QString chemin = Chemin("ecole.kol");
  QByteArray uneCommande, deuxCommandes;
  {
    Monde m;
    CreerFixture(m, chemin);
    CreerFiche(m.net.get(), 9, QStringLiteral("Noé"));
    uneCommande = Contenu(chemin);
    CreerFiche(m.net.get(), 10, QStringLiteral("Zoé"));
    deuxCommandes = Contenu(chemin);
  }
  ASSERT_GT(deuxCommandes.size(), uneCommande.size() + 1);
  for (qsizetype taille = uneCommande.size() + 1; taille < deuxCommandes.size(); ++taille) {
    const QByteArray coupe = deuxCommandes.left(taille);
    Ecrire(chemin, coupe);
    {
      Monde m;
      IPtr<IResultat> e;
      ASSERT_NO_THROW(m.net->OuvrirBase(chemin, {}, e, nullptr, 0, 0, nullptr)) << taille;
      EXPECT_EQ(Noms(m.baseXi->Fiches), (QStringList{"Dupré", "Léa", "Noé"})) << taille;
      ASSERT_TRUE(e) << taille;
      const QString attendu = QStringLiteral("Commande incomplète en fin du fichier %1 : %2 octets ignorés à partir "
                                             "de la position %3")
                                  .arg(chemin)
                                  .arg(taille - uneCommande.size())
                                  .arg(uneCommande.size());
      EXPECT_TRUE(Messages(e).contains(attendu)) << taille << Messages(e).join(QLatin1Char('|')).toStdString();
      EXPECT_EQ(Contenu(chemin), coupe) << taille;
      CreerFiche(m.net.get(), 10, QStringLiteral("Éva"));
    }
    Monde m;
    IPtr<IResultat> e;
    m.net->OuvrirBase(chemin, {}, e, nullptr, 0, 0, nullptr);
    EXPECT_FALSE(e) << taille << (e ? Messages(e).join(QLatin1Char('|')).toStdString() : "");
    EXPECT_EQ(Noms(m.baseXi->Fiches), (QStringList{"Dupré", "Léa", "Noé", "Éva"})) << taille;
  }
}

// An append that fails half way (here the file may not grow past a size) leaves the file as it was, says the
// system's cause, and a later append goes in whole.
TEST_F(NetBaseMonoFichier, AjoutEnEchecToutOuRien)
{
  const QString chemin = Chemin("ecole.kol");
  {
    Monde m;
    CreerFixture(m, chemin);
    const QByteArray avant = Contenu(chemin);
    try {
      TLimiteTailleFichier limite(rlim_t(avant.size() + 5));
      CreerFiche(m.net.get(), 9, QStringLiteral("Noé"));
      ADD_FAILURE();
    } catch (const EExceptionEcritureFichier& x) {
      EXPECT_TRUE(x.Message().contains(qt_error_string(EFBIG))) << x.Message().toStdString();
    }
    EXPECT_EQ(Contenu(chemin), avant);
    CreerFiche(m.net.get(), 10, QStringLiteral("Zoé"));
  }

  Monde relue;
  IPtr<IResultat> e;
  relue.net->OuvrirBase(chemin, {}, e, nullptr, 0, 0, nullptr);
  EXPECT_FALSE(e);
  EXPECT_EQ(Noms(relue.baseXi->Fiches), (QStringList{"Dupré", "Léa", "Zoé"}));
}

// The temporary files that an interrupted write left beside a base go when the base is opened for writing, and
// nothing else does.
TEST_F(NetBaseMonoFichier, TemporairesDUneEcritureInterrompueRetires)
{
  const QString chemin = Chemin("ecole.kol");
  {
    Monde m;
    CreerFixture(m, chemin);
  }
  const QStringList restants{"ecole.kol", "ecole.kol.backup", "ecole.kol.~abc12", "ecole.kol.~abc1234",
                             "lien.kol.~abc123"};
  for (const char* nom :
       {"ecole.kol.~abc123", "ecole.kol.~Z9Z9Z9", "ecole.kol.backup", "ecole.kol.~abc12", "ecole.kol.~abc1234"})
    Ecrire(Chemin(nom), "reste");
  ASSERT_TRUE(QFile::link(Chemin("ecole.kol.backup"), Chemin("lien.kol.~abc123")));
  ASSERT_TRUE(QFile::link(Chemin("ecole.kol.backup"), Chemin("ecole.kol.~lien00")));
  Monde m;
  IPtr<IResultat> e;
  m.net->OuvrirBase(chemin, {}, e, nullptr, 0, 0, nullptr);
  EXPECT_FALSE(e);
  QStringList attendus = restants;
  attendus.append(QStringLiteral("ecole.kol.~lien00"));
  attendus.sort();
  QStringList presents = QDir(Dossier.path()).entryList(QDir::Files | QDir::System | QDir::Hidden);
  presents.sort();
  EXPECT_EQ(presents, attendus);
}
