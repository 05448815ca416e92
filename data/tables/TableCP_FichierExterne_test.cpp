#include "data/tables/TableCP_FichierExterne.h"
#include "data/testing/FichiersExternesEssai.h"
#include "data/values/AssociationCardinalObjet.h"
#include "data/values/FluxSerialisable.h"
#include "data/values/Type_GestionFichiersExternes.h"
#include "net/platform/Hachage.h"
#include <QDir>
#include <functional>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace kol::data_test {

namespace {

using TInstanciateurEssai = TInstanciateurFichiersExternesEssai;

class FichiersExternes : public ::testing::Test {
protected:
  void SetUp() override
  {
    ASSERT_TRUE(dossier.isValid());
    racine = dossier.filePath("Base");
    ASSERT_TRUE(QDir().mkpath(racine + "/Courrier/Lettres"));
    instanciateur = Nouveau<TInstanciateurEssai>(racine);
    fichiers.SetInstanciateurConfiguration(IPtr<IInstanciateurConfigurationFichierExterne>(instanciateur));
    fichiers.Configurer(nullptr);
  }
  // The file on disk and its article; AChecksum replaces the digest of the content when given.
  uint32_t Fichier(const QString& ARelatif, const QByteArray& AContenu, QString AChecksum = QString(),
                   int64_t ATaille = -1)
  {
    QFile f(racine + "/Courrier/" + QString(ARelatif).replace('\\', '/'));
    if (f.open(QIODevice::WriteOnly)) f.write(AContenu);
    return Article(ARelatif, ATaille < 0 ? AContenu.size() : ATaille,
                   AChecksum.isNull() ? MD5EnHexa(CalculerMD5Octets(AContenu)) : AChecksum);
  }
  uint32_t Article(const QString& ARelatif, int64_t ATaille, const QString& AChecksum, uint32_t AGenre = 3)
  {
    TypeFichierExterne f;
    f.Genre = AGenre;
    f.CheminRelatif = ARelatif;
    f.Taille = ATaille;
    f.Checksum = AChecksum;
    return fichiers.CreerArticle(f);
  }
  static uint8_t CodeLeve(const std::function<void()>& AAction)
  {
    try {
      AAction();
    } catch (EResultat& e) {
      auto r = Supports<IResultatFichierExterne>(e.GetResultat());
      return r ? r->CodeResultat() : 255;
    }
    return 0;
  }

  QTemporaryDir dossier;
  QString racine;
  TInstanciateurEssai* instanciateur = nullptr;
  TXiFichierExterne fichiers;
};

} // namespace

TEST_F(FichiersExternes, ConfigurationEtRepertoires)
{
  EXPECT_EQ(instanciateur->Creations, 1);
  IPtr<IConfigurationFichierExterne> c1, c2;
  fichiers.Configuration(c1);
  fichiers.Configuration(c2);
  EXPECT_EQ(c1.get(), c2.get());
  EXPECT_EQ(instanciateur->Creations, 1);
  EXPECT_EQ(fichiers.GenresFichiersExternes()->NombreCouples(), 1);

  EXPECT_EQ(fichiers.SousRepertoireDuGenre(3), "Courrier");
  EXPECT_EQ(fichiers.RepertoireRacinePrincipalDuGenre(3), racine);
  EXPECT_EQ(fichiers.SousRepertoireOriginauxDuGenre(3), "Originaux");
  EXPECT_EQ(fichiers.RepertoireRacineDuGenre(3), racine + "/Courrier");
  EXPECT_EQ(fichiers.RepertoireOriginauxDuGenre(3), racine + "/Originaux");
  for (uint32_t inconnu : {0u, 4u}) {
    EXPECT_EQ(fichiers.RepertoireRacineDuGenre(inconnu), "");
    EXPECT_EQ(fichiers.RepertoireOriginauxDuGenre(inconnu), "");
  }
  QString general;
  fichiers.RepertoireGeneral(general);
  EXPECT_EQ(general, racine);

  TXiFichierExterne sansInstanciateur;
  IPtr<IConfigurationFichierExterne> aucune;
  sansInstanciateur.Configuration(aucune);
  EXPECT_FALSE(aucune);
  EXPECT_EQ(sansInstanciateur.RepertoireRacineDuGenre(3), "");
}

TEST_F(FichiersExternes, CheminsEtNoms)
{
  const uint32_t n = Article("a\\b\\c.pdf", 1, "");
  const uint32_t seul = Article("lettre.odt", 1, "");
  EXPECT_EQ(fichiers.NomDuFichier(n), "c.pdf");
  EXPECT_EQ(fichiers.NomDuFichier(seul), "lettre.odt");
  EXPECT_EQ(fichiers.NomDuFichier(Article("D:lettre.odt", 1, "", 5)), "lettre.odt");
  EXPECT_EQ(fichiers.NomDuFichier(Article("a\\b/../../x.odt", 1, "", 5)), "x.odt");
  EXPECT_EQ(fichiers.NomDuFichier(Article("a\\..", 1, "", 5)), "");
  // made a full path, in disk form
  EXPECT_EQ(fichiers.CheminComplet(n), racine + "/Courrier/a/b/c.pdf");
  EXPECT_EQ(fichiers.CheminDansRacine(n, true), "Courrier\\a\\b\\c.pdf");
  EXPECT_EQ(fichiers.CheminDansRacine(n, false), "a\\b\\c.pdf");
  EXPECT_EQ(TXiFichierExterne::CheminRelatifDepuisRacine("D:\\Base\\Courrier\\x.doc", "D:\\Base"), "Courrier\\x.doc");
  EXPECT_EQ(TXiFichierExterne::CheminRelatifDepuisRacine("D:\\Base\\Courrier\\x.doc", "D:\\Base\\"), "Courrier\\x.doc");

  EXPECT_THROW(Article("a\\b\\c.pdf", 2, ""), EExceptionCreationImpossible);
  const uint32_t autreGenre = Article("a\\b\\c.pdf", 2, "", 4);
  EXPECT_TRUE(fichiers.CheminUtilise(3, "a\\b\\c.pdf"));
  EXPECT_FALSE(fichiers.CheminUtilise(3, "a\\b\\d.pdf"));
  std::vector<uint32_t> liste;
  fichiers.FichiersDuGenre(3, liste);
  EXPECT_EQ(liste, (std::vector<uint32_t>{n, seul}));
  fichiers.FichiersDuGenre(4, liste);
  EXPECT_EQ(liste, (std::vector<uint32_t>{autreGenre}));
  fichiers.SupprimerArticle(n);
  EXPECT_EQ(fichiers.CheminComplet(n), "");
  EXPECT_EQ(fichiers.NomDuFichier(n), "");
}

TEST_F(FichiersExternes, LectureVerifiee)
{
  const QByteArray contenu = "Madame, Monsieur,";
  const QString md5 = MD5EnHexa(CalculerMD5Octets(contenu));
  const uint32_t juste = Fichier("Lettres\\juste.txt", contenu);
  const uint32_t minuscules = Fichier("Lettres\\minuscules.txt", contenu, md5.toLower());
  const uint32_t autreDigest = Fichier("Lettres\\digest.txt", contenu, QString(32, '0'));
  const uint32_t autreTaille = Fichier("Lettres\\taille.txt", contenu, md5, contenu.size() + 1);
  const uint32_t absent = Article("Lettres\\absent.txt", 3, md5);

  for (uint32_t n : {juste, minuscules}) {
    Possede<TFluxSerialisable> flux = fichiers.LireFichier(n);
    ASSERT_TRUE(flux);
    EXPECT_EQ(flux->Contenu(), contenu);
    EXPECT_EQ(flux->Position(), 0);
    bool enSynchro = false;
    EXPECT_TRUE(fichiers.VerifierFichier(n, enSynchro));
    EXPECT_TRUE(enSynchro);
  }
  const struct {
    uint32_t Numero;
    uint8_t Code;
  } echecs[] = {{autreDigest, RFE_FichierDesynchronise},
                {autreTaille, RFE_FichierDesynchronise},
                {absent, RFE_ErreurCopieFlux},
                {999, RFE_ArticleInexistant}};
  for (const auto& e : echecs) {
    EXPECT_EQ(CodeLeve([&] { fichiers.LireFichier(e.Numero); }), e.Code) << e.Numero;
    bool enSynchro = true;
    EXPECT_TRUE(fichiers.VerifierFichier(e.Numero, enSynchro)) << e.Numero;
    EXPECT_FALSE(enSynchro) << e.Numero;
  }
}

TEST_F(FichiersExternes, CheminsConfinesALaRacine)
{
  const QByteArray secret = "hors de la base";
  const QString md5 = MD5EnHexa(CalculerMD5Octets(secret));
  QFile dehors(dossier.filePath("secret.txt"));
  ASSERT_TRUE(dehors.open(QIODevice::WriteOnly));
  dehors.write(secret);
  dehors.close();
  ASSERT_TRUE(QFile::link(dossier.filePath("secret.txt"), racine + "/Courrier/lien.txt"));
  ASSERT_TRUE(QFile::link(dossier.path(), racine + "/Courrier/Dossier"));

  const QString chemins[] = {"..\\..\\secret.txt",
                             "Lettres\\..\\..\\..\\secret.txt",
                             "..",
                             dossier.filePath("secret.txt"),
                             "\\secret.txt",
                             "C:\\secret.txt",
                             "lien.txt",
                             "Dossier\\secret.txt",
                             ""};
  for (const QString& chemin : chemins) {
    SCOPED_TRACE(chemin.toStdString());
    const uint32_t n = Article(chemin, secret.size(), md5);
    EXPECT_EQ(CodeLeve([&] { fichiers.LireFichier(n); }), RFE_ErreurCopieFlux);
    bool enSynchro = true;
    fichiers.VerifierFichier(n, enSynchro);
    EXPECT_FALSE(enSynchro);
    if (!chemin.startsWith("lien") && !chemin.startsWith("Dossier")) {
      EXPECT_EQ(fichiers.CheminComplet(n), "");
    }
    fichiers.SupprimerArticle(n);
  }
  // a link that stays inside the root is followed
  QFile dedans(racine + "/Courrier/Lettres/vrai.txt");
  ASSERT_TRUE(dedans.open(QIODevice::WriteOnly));
  dedans.write(secret);
  dedans.close();
  ASSERT_TRUE(QFile::link(racine + "/Courrier/Lettres/vrai.txt", racine + "/Courrier/alias.txt"));
  EXPECT_EQ(fichiers.LireFichier(Article("alias.txt", secret.size(), md5))->Contenu(), secret);
}

} // namespace kol::data_test
