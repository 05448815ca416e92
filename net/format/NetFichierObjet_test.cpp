#include "net/format/NetFichierObjet.h"
#include "platform/files/FichierPartage.h"
#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace kol;

namespace {

// Formatters that fail to be made while the count lasts, as an open refused by another process would.
int echecsRestants = 0;
const TClasseFormatter ClasseCapricieuse{
    TBinaryFormatter::Classe(),
    [](TEncodage e, bool lever, QIODevice* flux, bool possede, IInterface* conteneur) -> TCustomFormatter* {
      if (echecsRestants > 0) {
        --echecsRestants;
        throw EFOpenError(QStringLiteral("occupé"));
      }
      return Nouveau<TBinaryFormatter>(e, lever, flux, possede, conteneur);
    }};

QByteArray Contenu(const QString& chemin)
{
  QFile f(chemin);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<absent>");
}

void Ecrire(const QString& chemin, const QByteArray& octets)
{
  QFile f(chemin);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.write(octets);
}

class NetFichierObjet : public ::testing::Test {
protected:
  QString Chemin(const char* nom) const { return dossier.filePath(QLatin1String(nom)); }
  QStringList Entrees() const { return QDir(dossier.path()).entryList(QDir::Files | QDir::NoDotAndDotDot); }
  void TearDown() override { echecsRestants = 0; }
  QTemporaryDir dossier;
};

TEST_F(NetFichierObjet, FichierEnMemoireRepondAuxInterfacesDuFormatter)
{
  auto* tampon = new QBuffer;
  tampon->open(QIODevice::ReadWrite);
  Possede<TFichierReseau> f(Nouveau<TFichierReseau>(tampon, ClasseFormatter<TBinaryFormatter>(), true));
  EXPECT_FALSE(f->FichierReseauEstValide());
  auto formatter = Supports<IFormatter>(f->AsIInterface());
  ASSERT_TRUE(formatter);
  EXPECT_EQ(formatter->Flux(), tampon);
  EXPECT_EQ(formatter->GetEncodage(), TEncodage::UTF8);
  EXPECT_TRUE(formatter->GetLeverExceptions());
  EXPECT_TRUE(Supports<IBinaryFormatter>(f->AsIInterface()));
  EXPECT_TRUE(f->BinaryFormatterDuFichier());
  // The formatter's references count on the file object.
  EXPECT_GT(f->CompteurReferences(), 0);
}

TEST_F(NetFichierObjet, FichierAbsentSansCreation)
{
  for (int32_t type : {0, 1, 2, 3}) {
    SCOPED_TRACE(type);
    try {
      TFichierReseau f(Chemin("absent.bin"), false, false, false, ClasseFormatter<TBinaryFormatter>(), type);
      ADD_FAILURE() << "ouvert";
    } catch (const EFCreateError& e) {
      EXPECT_EQ(e.Message(), QStringLiteral("Impossible de créer le fichier ") + Chemin("absent.bin"));
    }
    EXPECT_FALSE(QFile::exists(Chemin("absent.bin")));
  }
  // A folder is no file, whatever the flags.
  EXPECT_THROW(TFichierReseau(dossier.path(), true, false, true, ClasseFormatter<TBinaryFormatter>(), 1),
               EFCreateError);
  EXPECT_TRUE(QFileInfo(dossier.path()).isDir());
}

TEST_F(NetFichierObjet, CreationEcritureEtPartage)
{
  const QString chemin = Chemin("base.bin");
  {
    Possede<TFichierReseau> f(
        Nouveau<TFichierReseau>(chemin, false, false, true, ClasseFormatter<TBinaryFormatter>(), 3));
    EXPECT_TRUE(f->FichierReseauEstValide());
    f->Formatter()->Write(uint32_t(0x04030201));
    // Exclusive: nobody else opens it, even for reading.
    EXPECT_THROW(TFichierReseau(chemin, false, false, false, ClasseFormatter<TBinaryFormatter>(), 1), EFCreateError);
  }
  EXPECT_EQ(Contenu(chemin), QByteArray("\x01\x02\x03\x04", 4));
  // Kind 1 lets others read and write; the default kind denies them writing.
  Possede<TFichierReseau> lecteur(
      Nouveau<TFichierReseau>(chemin, false, false, false, ClasseFormatter<TBinaryFormatter>(), 1));
  Possede<TFichierReseau> autre(
      Nouveau<TFichierReseau>(chemin, false, false, false, ClasseFormatter<TBinaryFormatter>(), 7));
  uint32_t v = 0;
  autre->Formatter()->Read(v);
  EXPECT_EQ(v, 0x04030201u);
  EXPECT_THROW(TFichierReseau(chemin, false, false, false, ClasseFormatter<TBinaryFormatter>(), 2), EFCreateError);
}

TEST_F(NetFichierObjet, RemplacementSansResteEtRestaurationSurEchec)
{
  const QString chemin = Chemin("base.bin");
  Ecrire(chemin, "ancien");
  {
    TFichierReseau f(chemin, false, true, false, ClasseFormatter<TBinaryFormatter>(), 3);
    EXPECT_EQ(f.Formatter()->Flux()->size(), 0);
  }
  EXPECT_EQ(Contenu(chemin), QByteArray());
  EXPECT_EQ(Entrees(), QStringList{"base.bin"});

  Ecrire(chemin, "ancien");
  echecsRestants = 1;
  EXPECT_THROW(TFichierReseau(chemin, false, true, false, &ClasseCapricieuse, 3), EFOpenError);
  EXPECT_EQ(Contenu(chemin), QByteArray("ancien"));
  EXPECT_EQ(Entrees(), QStringList{"base.bin"});
}

TEST_F(NetFichierObjet, NouvelEssaiJusquALOuverture)
{
  const QString chemin = Chemin("base.bin");
  Ecrire(chemin, "ancien");
  echecsRestants = 2;
  {
    TFichierReseau f(chemin, true, true, false, &ClasseCapricieuse, 3);
    EXPECT_TRUE(f.FichierReseauEstValide());
  }
  EXPECT_EQ(echecsRestants, 0);
  EXPECT_EQ(Entrees(), QStringList{"base.bin"});

  // Attempts are bounded: a file that never opens ends in the error, the previous file put back.
  echecsRestants = TFichierReseau::TentativesOuverture;
  Ecrire(chemin, "ancien");
  const auto debut = std::chrono::steady_clock::now();
  EXPECT_THROW(TFichierReseau(chemin, true, true, false, &ClasseCapricieuse, 3), EFOpenError);
  EXPECT_LT(std::chrono::steady_clock::now() - debut, std::chrono::seconds(30));
  EXPECT_EQ(Contenu(chemin), QByteArray("ancien"));
}

TEST_F(NetFichierObjet, CopieDepuisUnAutreFichier)
{
  struct Cas {
    const char* nom;
    QByteArray source;
  };
  const Cas cas[] = {{"pleine", QByteArray("abc\0def", 7)}, {"vide", QByteArray()}};
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    auto* tampon = new QBuffer;
    tampon->setData(c.source);
    tampon->open(QIODevice::ReadWrite);
    tampon->seek(tampon->size());
    TFichierReseau source(tampon, ClasseFormatter<TBinaryFormatter>(), true);
    const QString chemin = Chemin(c.nom);
    {
      TFichierReseau copie(&source, nullptr, false, false, true, 3, chemin);
      EXPECT_EQ(copie.ClasseDuFormatter(), ClasseFormatter<TBinaryFormatter>());
    }
    EXPECT_EQ(Contenu(chemin), c.source);
  }
}

TEST_F(NetFichierObjet, CopierFichier)
{
  Ecrire(Chemin("a"), "source");
  Ecrire(Chemin("b"), "destination");
  EXPECT_FALSE(CopierFichier(Chemin("a"), Chemin("b"), false));
  EXPECT_EQ(Contenu(Chemin("b")), QByteArray("destination"));
  EXPECT_TRUE(CopierFichier(Chemin("a"), Chemin("b"), true));
  EXPECT_EQ(Contenu(Chemin("b")), QByteArray("source"));
  EXPECT_TRUE(CopierFichier(Chemin("a"), Chemin("c"), false));
  EXPECT_EQ(Contenu(Chemin("c")), QByteArray("source"));
  EXPECT_FALSE(CopierFichier(Chemin("absent"), Chemin("d"), true));
  EXPECT_FALSE(QFile::exists(Chemin("d")));
}

} // namespace
