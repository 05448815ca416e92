#include "app/configuration/JournalEvenements.h"
#include "app/testing/EssaisApplication.h"
#include "core/object/ApplicationVarnholt.h"
#include "core/object/Sources.h"
#include "platform/paths/Chemins.h"
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QThread>
#include <gtest/gtest.h>
#include <vector>

namespace kol {
namespace {

using JournalEvenements::EchapperValeur;
using JournalEvenements::TEventLogger;
using JournalEvenements::TJournalEvenementsHTML;
using JournalEvenements::TJournalEvenementsWindows;

// The bytes as text, a byte-order mark kept as a character.
QString Decoder(const QByteArray& octets)
{
  if (octets.startsWith("\xEF\xBB\xBF")) return QChar(0xFEFF) + QString::fromUtf8(octets.mid(3));
  return QString::fromUtf8(octets);
}

const QDateTime MomentFixe(QDate(2012, 3, 5), QTime(14, 7, 9, 123));

struct TMessageSysteme {
  TEventLogger::TypeEvenement Type;
  QString Message;
  uint32_t Numero;
};

class Journaux : public ::testing::Test {
protected:
  void SetUp() override
  {
    DefinirSourceHorloge([] { return MomentFixe; });
    TEventLogger::DefinirEcrivain([this](TEventLogger::TypeEvenement t, const QString&, const QString& m, uint32_t n) {
      systeme.push_back({t, m, n});
    });
  }
  void TearDown() override
  {
    DefinirSourceHorloge({});
    TEventLogger::DefinirEcrivain({});
  }
  IPtr<TJournalEvenementsHTML> Html()
  {
    auto* j = Nouveau<TJournalEvenementsHTML>(dossier.path() + QStringLiteral("/JournalEvenements"));
    j->FRepertoireAffichage = affichage.path();
    j->FOuvrirDocument = [this](const QString& chemin) { ouverts.push_back(chemin); };
    return IPtr<TJournalEvenementsHTML>(j);
  }
  QString Contenu(TJournalEvenementsHTML& j)
  {
    QString nom;
    j.GetNomFichier(nom);
    QFile f(nom);
    return f.open(QIODevice::ReadOnly) ? Decoder(f.readAll()) : QString();
  }
  static QString Ligne(const char* categorie, const char* priorite, const QString& info, const QString& detail)
  {
    return QStringLiteral("<SCRIPT>AjouterEvenement (\"%1\", \"%2\", \"%3\", \"%4\", \"%5\", \"05/03/2012\", "
                          "\"14:07:09:123\");</SCRIPT>\r\n")
        .arg(QCoreApplication::applicationPid())
        .arg(QLatin1String(categorie), QLatin1String(priorite), info, detail);
  }

  essai::TRuchesTemporaires ruches;
  QTemporaryDir dossier, affichage;
  std::vector<TMessageSysteme> systeme;
  std::vector<QString> ouverts;
};

TEST(EchappementJournal, HtmlPuisChaineDeScript)
{
  const struct {
    const char16_t* valeur;
    const char16_t* attendu;
  } cas[] = {
      {u"texte simple é", u"texte simple é"},
      {u"il dit \"oui\"\r\nligne 2", u"il dit &quot;oui&quot;\\nligne 2"},
      {u"l'apostrophe", u"l&#39;apostrophe"},
      {u"C:\\Bases\\x.kol", u"C:\\\\Bases\\\\x.kol"},
      {u"</SCRIPT><script>alert(1)</script>", u"&lt;/SCRIPT&gt;&lt;script&gt;alert(1)&lt;/script&gt;"},
      {u"a\nb\rc", u"a\\nb\\nc"},
      {u"fin\u2028de ligne\x01", u"fin\\u2028de ligne\\u0001"},
      {u"a & b", u"a &amp; b"},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(QString::fromUtf16(c.valeur).toStdString());
    EXPECT_EQ(EchapperValeur(QString::fromUtf16(c.valeur)), QString::fromUtf16(c.attendu));
  }
}

TEST_F(Journaux, PageEtLignesDEvenements)
{
  auto j = Html();
  j->DeclarerCategorie(QStringLiteral("Base"), QStringLiteral("Base <b>"), QStringLiteral("d"), false, 3, 2);
  j->EcrireEvenement(QStringLiteral("Base"), QStringLiteral("Informations"), QStringLiteral("il dit \"oui\"\r\nfin"),
                     QStringLiteral("détail"), 2);
  const QString texte = Contenu(*j);
  ASSERT_TRUE(texte.startsWith(QChar(0xFEFF) + QStringLiteral("<!DOCTYPE html>\r\n"))) << "the byte-order mark first";
  EXPECT_TRUE(texte.contains(QStringLiteral("<body onload=\"Initialisation()\">")));
  EXPECT_TRUE(
      texte.contains(QStringLiteral("Pour afficher le journal d'évènements vous devez activer le Javascript.")));
  for (const char* id : {"DescriptionFiltres", "TabReq", "DescriptionAffichage", "Page"})
    EXPECT_TRUE(texte.contains(QStringLiteral("<div id=\"%1\">").arg(QLatin1String(id)))) << id;
  EXPECT_TRUE(texte.endsWith(Ligne("Base &lt;b&gt;", "Informations", QStringLiteral("il dit &quot;oui&quot;\\nfin"),
                                   QStringLiteral("détail"))))
      << texte.right(200).toStdString();
  // The folder and the file are the user's alone.
  QString nom;
  j->GetNomFichier(nom);
  const auto autres = QFile::ReadGroup | QFile::WriteGroup | QFile::ReadOther | QFile::WriteOther;
  EXPECT_EQ(QFile::permissions(nom) & autres, QFile::Permissions());
  EXPECT_EQ(QFile::permissions(QFileInfo(nom).path()) & (QFile::ReadGroup | QFile::ReadOther | QFile::ExeOther),
            QFile::Permissions());
  EXPECT_NE(j->GetFlux(), nullptr) << "kept open after the first event";
}

TEST_F(Journaux, NiveauxDActivation)
{
  auto html = Html();
  auto systemeJ = NouvelleInterface<IJournalEvenements, TJournalEvenementsWindows>();
  IPtr<IJournalEvenements> journaux[] = {IPtr<IJournalEvenements>(html.get()), systemeJ};
  for (auto& j : journaux)
    j->DeclarerCategorie(QStringLiteral("Analyse"), QStringLiteral("Analyse"), QString(), false, 3, 1);
  struct Cas {
    const char* categorie;
    uint32_t niveau;
    bool html;
  };
  const Cas cas[] = {{"Analyse", 1, true}, {"Analyse", 2, false}, {"Inconnue", 0, false}};
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.categorie + std::to_string(c.niveau));
    const size_t avant = Contenu(*html).size(), avantSysteme = systeme.size();
    for (auto& j : journaux)
      j->EcrireEvenement(QLatin1String(c.categorie), PrioriteJournal::Informations(), QStringLiteral("i"),
                         QStringLiteral("d"), c.niveau);
    EXPECT_EQ(size_t(Contenu(*html).size()) > avant, c.html);
    EXPECT_EQ(systeme.size(), avantSysteme + 1) << "the system log does not filter";
  }
  html->SetNiveauActivation(QStringLiteral("Analyse"), 2);
  const auto avant = Contenu(*html).size();
  html->EcrireEvenement(QStringLiteral("Analyse"), PrioriteJournal::Informations(), QStringLiteral("i"),
                        QStringLiteral("d"), 2);
  EXPECT_GT(Contenu(*html).size(), avant);
}

TEST_F(Journaux, RotationAuDelaDeLaTailleMaximale)
{
  auto j = Html();
  j->DeclarerCategorie(QStringLiteral("Base"), QStringLiteral("Base"), QString(), false, 1, 1);
  const QString rep = dossier.path() + QStringLiteral("/JournalEvenements/");
  QDir().mkpath(rep);
  // Ten backups already, the oldest first; a name in another case counts too.
  for (int i = 0; i < 10; ++i) {
    QFile f(rep + (i == 0 ? QStringLiteral("BACKUP_plus_ancienne.log") : QStringLiteral("Backup_%1.log").arg(i)));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.close();
    QThread::msleep(15);
  }
  j->EcrireEvenement(QStringLiteral("Base"), PrioriteJournal::Avertissement(), QStringLiteral("premier"), QString(), 1);
  QString nom;
  j->GetNomFichier(nom);
  j->FTailleMax = QFileInfo(nom).size() - 1;
  j->EcrireEvenement(QStringLiteral("Base"), PrioriteJournal::Avertissement(), QStringLiteral("second"), QString(), 1);
  const QString sauvegarde = rep + QStringLiteral("Backup_05_03_12__14_07_09_123.log");
  ASSERT_TRUE(QFile::exists(sauvegarde));
  EXPECT_EQ(QFile::permissions(sauvegarde) & (QFile::ReadGroup | QFile::ReadOther), QFile::Permissions());
  EXPECT_FALSE(QFile::exists(rep + QStringLiteral("BACKUP_plus_ancienne.log")));
  EXPECT_EQ(QDir(rep).entryList({QStringLiteral("Backup*")}, QDir::Files).size(), 10);
  QFile copie(sauvegarde);
  ASSERT_TRUE(copie.open(QIODevice::ReadOnly));
  const QString sauvee = Decoder(copie.readAll());
  EXPECT_TRUE(sauvee.endsWith(Ligne("Base", "Avertissement", QStringLiteral("premier"), {})))
      << sauvee.right(300).toStdString();
  const QString texte = Contenu(*j);
  EXPECT_TRUE(texte.startsWith(QChar(0xFEFF) + QStringLiteral("<!DOCTYPE html>")));
  const QString attendu = Ligne("Interne", "Informations", QStringLiteral("Taille maximale atteinte"),
                                QStringLiteral("Sauvegarde dans le fichier : ") + sauvegarde) +
                          Ligne("Base", "Avertissement", QStringLiteral("second"), {});
  EXPECT_TRUE(texte.endsWith(attendu)) << texte.right(400).toStdString();
  EXPECT_FALSE(texte.contains(QStringLiteral("premier")));

  // A second rotation in the same millisecond cannot copy: the file is kept whole rather than emptied.
  j->FTailleMax = 1;
  j->EcrireEvenement(QStringLiteral("Base"), PrioriteJournal::Avertissement(), QStringLiteral("troisième"), QString(),
                     1);
  EXPECT_TRUE(Contenu(*j).contains(QStringLiteral("second")));
  EXPECT_TRUE(Contenu(*j).endsWith(Ligne("Base", "Avertissement", QStringLiteral("troisième"), {})));
}

TEST_F(Journaux, AffichageParUneCopie)
{
  auto j = Html();
  j->AfficherJournal();
  ASSERT_EQ(ouverts.size(), 1u);
  EXPECT_EQ(ouverts[0], QDir::cleanPath(affichage.path() + QStringLiteral("/Journal.html")));
  QFile f(ouverts[0]);
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  EXPECT_EQ(Decoder(f.readAll()), Contenu(*j));
}

TEST_F(Journaux, JournalSystemeNumeroteLesCategories)
{
  TJournalEvenementsWindows j(false);
  EXPECT_EQ(j.NumeroCategorie(QStringLiteral("Divers")), 1u);
  EXPECT_EQ(j.NumeroCategorie(QStringLiteral("Export")), 8u);
  j.DeclarerCategorie(QStringLiteral("Sécurité"), QStringLiteral("Sécurité"), {}, false, 1, 1);
  j.DeclarerCategorie(QStringLiteral("SansNom"), QString(), {}, false, 1, 1);
  j.DeclarerCategorie(QStringLiteral("Base"), QStringLiteral("Base"), {}, false, 1, 1);
  EXPECT_EQ(j.NumeroCategorie(QStringLiteral("Sécurité")), 9u);
  EXPECT_EQ(j.NumeroCategorie(QStringLiteral("SansNom")), 0u);
  EXPECT_EQ(j.NumeroCategorie(QStringLiteral("Base")), 2u);
  using T = TEventLogger::TypeEvenement;
  const struct {
    QString priorite;
    T type;
  } cas[] = {{PrioriteJournal::Informations(), T::Information}, {PrioriteJournal::Avertissement(), T::Avertissement},
             {PrioriteJournal::Anomalie(), T::Erreur},          {PrioriteJournal::SuccesSecurite(), T::SuccesAudit},
             {PrioriteJournal::EchecSecurite(), T::EchecAudit}, {QStringLiteral("autre"), T::Erreur}};
  for (const auto& c : cas) {
    systeme.clear();
    j.EcrireEvenement(QStringLiteral("Sécurité"), c.priorite, QStringLiteral("info"), QStringLiteral("détail"), 5);
    ASSERT_EQ(systeme.size(), 1u);
    EXPECT_EQ(systeme[0].Type, c.type);
    EXPECT_EQ(systeme[0].Numero, 9u);
    EXPECT_EQ(systeme[0].Message, QStringLiteral("Sécurité\r\ninfo\r\ndétail\r\n"));
  }
  // The source's key, once.
  TValeurRegistre v;
  const QString cle = QStringLiteral("SYSTEM\\CurrentControlSet\\Services\\EventLog\\Application\\") +
                      QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName() + u' ';
  ASSERT_EQ(RegistreFichiers::LireValeur(RucheRegistre::Machine, cle, QStringLiteral("TypesSupported"), v), 0);
  EXPECT_EQ(v.Entier, 7u);
}

TEST_F(Journaux, DossierParDefautCeluiDeLApplication)
{
  QString nom;
  TJournalEvenementsHTML(QString(), false).GetNomFichier(nom);
  EXPECT_EQ(nom, platform::RepertoireDonneesApplication() + QStringLiteral("/JournalEvenements/Journal.log"));
  const auto sansInstance = qScopeGuard([] { LibererInstanceApplication(); });
  ASSERT_TRUE(EnregistrerInstanceApplication(
      std::make_unique<TApplicationVarnholt>(QStringLiteral("X"), TypeVersion::Creer({21, 0}))));
  TJournalEvenementsHTML(QString(), false).GetNomFichier(nom);
  EXPECT_EQ(nom,
            GetInstanceApplication()->RepertoireDonneesUtilisateur() + QStringLiteral("JournalEvenements/Journal.log"));
}

TEST_F(Journaux, EnsembleDesDeuxJournaux)
{
  auto j = NouvelleInterface<IJournauxEvenements, JournalEvenements::TJournaux>(dossier.path());
  j->OuvrirJournaux();
  j->DeclarerCategorie(QStringLiteral("Export"), QStringLiteral("Export"), {}, false, 1, 1);
  j->SetJournalActif(TypeGenreJournalEvenement::GJE_Windows, false);
  j->EcrireEvenement(QStringLiteral("Export"), PrioriteJournal::Informations(), QStringLiteral("i"), {}, 1);
  EXPECT_TRUE(systeme.empty()) << "an inactive kind is not written";
  QString nom;
  j->GetNomFichierJournal(TypeGenreJournalEvenement::GJE_HTML, nom);
  EXPECT_EQ(nom, dossier.path() + QStringLiteral("/Journal.log"));
  EXPECT_NE(j->GetFluxJournal(TypeGenreJournalEvenement::GJE_HTML), nullptr);
  j->GetNomFichierJournal(TypeGenreJournalEvenement::GJE_Windows, nom);
  EXPECT_TRUE(nom.isEmpty());
  EXPECT_EQ(j->GetFluxJournal(TypeGenreJournalEvenement::GJE_Windows), nullptr);
}

} // namespace
} // namespace kol
