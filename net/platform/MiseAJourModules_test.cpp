#include "net/platform/MiseAJourModules.h"
#include "net/testing/ServeurHttpEssai.h"
#include "core/object/Exception.h"
#include "core/object/Traceur.h"
#include "net/platform/Hachage.h"
#include <QBuffer>
#include <QFile>
#include <QTemporaryDir>
#include <atomic>
#include <gtest/gtest.h>
#include <vector>

namespace kol {
namespace {

using essai::Reponse;
using essai::ServeurEssai;

class MiseAJourModule : public ::testing::Test {
protected:
  QString Fichier() const { return FDossier.filePath(QStringLiteral("En.kres")); }
  void Ecrire(const QByteArray& octets)
  {
    QFile f(Fichier());
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(octets);
  }
  QByteArray Lire() const
  {
    QFile f(Fichier());
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("(absent)");
  }
  QString Chemin(const ServeurEssai& s, const char* identifiants = "") const
  {
    return QStringLiteral("http://") + QLatin1String(identifiants) + QStringLiteral("127.0.0.1:") +
           QString::number(s.Port()) + QStringLiteral("/maj/");
  }
  QTemporaryDir FDossier;
};

QByteArray Md5(const QByteArray& o)
{
  return MD5EnHexa(CalculerMD5Octets(o)).toLatin1();
}

TEST_F(MiseAJourModule, EmpreinteEgaleRienATelecharger)
{
  Ecrire("ancien");
  ServeurEssai serveur({Reponse("200 OK", Md5("ancien").toLower())});
  TTraceurTexte traceur;
  EXPECT_TRUE(MettreAJourModuleDeRessources(Fichier(), Chemin(serveur, "lecteur:secret@"), &traceur));
  ASSERT_EQ(serveur.Requetes.size(), 1u);
  EXPECT_TRUE(serveur.Requetes[0].startsWith("GET /maj/En.kres.md5 HTTP/1.1"));
  EXPECT_TRUE(serveur.Requetes[0].contains("Authorization: Basic bGVjdGV1cjpzZWNyZXQ="));
  EXPECT_EQ(Lire(), QByteArray("ancien"));
  QBuffer* trace = static_cast<QBuffer*>(traceur.Stream());
  const QString texte = QString::fromUtf8(trace->data());
  EXPECT_TRUE(texte.contains(QStringLiteral(" MD5 OK, pas de MAJ"))) << texte.toStdString();
  EXPECT_TRUE(texte.contains(QStringLiteral(" est à jour")));
  // The address is traced without its user and password.
  EXPECT_FALSE(texte.contains(QStringLiteral("secret")));
  EXPECT_FALSE(texte.contains(QStringLiteral("lecteur")));
}

TEST_F(MiseAJourModule, Telechargements)
{
  const QByteArray nouveau = "nouveau module";
  struct Cas {
    const char* nom;
    bool local;
    std::vector<QByteArray> reponses;
    bool aJour;
    QByteArray contenu;
    size_t requetes;
  };
  const Cas cas[] = {
      {"empreinte differente", true, {Reponse("200 OK", Md5(nouveau)), Reponse("200 OK", nouveau)}, true, nouveau, 2},
      {"saut de ligne: toujours telecharge",
       true,
       {Reponse("200 OK", Md5("ancien") + "\r\n"), Reponse("200 OK", "ancien")},
       true,
       "ancien",
       2},
      {"pas d'empreinte", true, {Reponse("404 Not Found", ""), Reponse("200 OK", nouveau)}, true, nouveau, 2},
      {"corps non conforme a l'empreinte",
       true,
       {Reponse("200 OK", Md5(nouveau)), Reponse("200 OK", "module abime")},
       false,
       "ancien",
       2},
      {"module absent du serveur",
       true,
       {Reponse("200 OK", Md5(nouveau)), Reponse("404 Not Found", "")},
       false,
       "ancien",
       2},
      {"pas de fichier local", false, {Reponse("200 OK", nouveau)}, true, nouveau, 1},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    QFile::remove(Fichier());
    if (c.local) Ecrire("ancien");
    ServeurEssai serveur(c.reponses);
    EXPECT_EQ(MettreAJourModuleDeRessources(Fichier(), Chemin(serveur), nullptr), c.aJour);
    EXPECT_EQ(Lire(), c.contenu);
    EXPECT_EQ(serveur.Requetes.size(), c.requetes);
    EXPECT_TRUE(serveur.Requetes.back().startsWith("GET /maj/En.kres HTTP/1.1"));
  }
}

TEST_F(MiseAJourModule, AdresseMalformeeLeve)
{
  EXPECT_THROW(MettreAJourModuleDeRessources(Fichier(), QStringLiteral("pas une adresse/"), nullptr), Exception);
  EXPECT_EQ(AdresseSansIdentifiants(QStringLiteral("https://u:p@h.exemple:8443/a/b?x=1")),
            QStringLiteral("https://h.exemple:8443/a/b?x=1"));
}

} // namespace
} // namespace kol
