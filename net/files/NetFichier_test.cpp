#include "net/files/NetFichier.h"
#include "core/serial/ExceptionsReseau.h"
#include "net/testing/Fichiers.h"
#include "core/testing/Essais.h"
#include <QBuffer>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace kol;
using namespace kol::netfichier_essai;

namespace {

// The same, with commands after the data objects.
class TFormatterAvecCommandes : public TFormatterEssai {
  KOL_CLASSE(TFormatterAvecCommandes, TFormatterEssai)
  using TFormatterEssai::TFormatterEssai;
  bool CommandeSuivante() override { return true; }
};

class TListeEssai : public TListeNetFormatterClass {
public:
  bool AvecEcriture = true;
  bool AvecCommandes = false;

protected:
  void Remplir() override
  {
    FClasseEcriture = AvecEcriture ? ClasseNetFormatter<TFormatterEssai>() : nullptr;
    FClassesLecture = {AvecCommandes ? ClasseNetFormatter<TFormatterAvecCommandes>()
                                     : ClasseNetFormatter<TFormatterEssai>()};
  }
};

struct Monde {
  QTemporaryDir dossier;
  TNetBaseEssai base;
  TDonneeEssai eleves{QStringLiteral("ELEVES"), QStringLiteral("Dupré")};
  TDonneeEssai classes{QStringLiteral("CLASSES"), QStringLiteral("6e A")};
  TListeEssai* liste = nullptr;
  Possede<TNetFichier> fichier;

  Monde()
  {
    fichier.reset(Nouveau<TNetFichier>(&base, ClasseFormatter<TBinaryFormatter>(), QStringLiteral(".kol")));
    liste = Nouveau<TListeEssai>();
    fichier->SetListeFormatterClass(IPtr<IListeNetFormatterClass>(static_cast<IListeNetFormatterClass*>(liste)));
    fichier->SetVersion(TypeVersion::Creer({11, 0, 0}));
    fichier->SetNomFichier(dossier.filePath(QStringLiteral("base")));
    fichier->AjouterNetDonnee(&eleves);
    fichier->AjouterNetDonnee(&classes);
  }
  QByteArray Contenu() const { return essai::Contenu(fichier->GetNomFichier()); }
  void Ecrire(const QByteArray& octets) const
  {
    QFile f(fichier->GetNomFichier());
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(octets);
  }
};

// The bytes the trial layout gives for the two objects.
QByteArray Attendu()
{
  QBuffer b;
  b.open(QIODevice::ReadWrite);
  TBinaryFormatter f(TEncodage::UTF8, true, &b, false);
  f.Write(uint16_t(0x4C4B));
  for (auto [nom, valeur] : {std::pair{u"ELEVES", u"Dupré"}, std::pair{u"CLASSES", u"6e A"}}) {
    f.Write(uint8_t(1));
    f.Write(QString::fromUtf16(nom));
    f.Write(QString::fromUtf16(valeur));
  }
  return b.data();
}

} // namespace

TEST(NetFichier, NomEtExtension)
{
  struct Cas {
    const char* nom;
    bool prendre;
    const char* fichier;
    const char* extension;
  } cas[] = {
      {"/d/base", false, "/d/base.kol", ".kol"},    {"/d/base.sav", false, "/d/base.kol", ".kol"},
      {"/d/base.sav", true, "/d/base.sav", ".sav"}, {"/d/base", true, "/d/base.kol", ".kol"},
      {"/d.x/base", true, "/d.x/base.kol", ".kol"},
  };
  for (const auto& c : cas) {
    TNetFichier f(nullptr, ClasseFormatter<TBinaryFormatter>(), QStringLiteral(".kol"));
    f.SetNomFichier(QString::fromUtf8(c.nom), c.prendre);
    EXPECT_EQ(f.GetNomFichier(), QString::fromUtf8(c.fichier)) << c.nom;
    EXPECT_EQ(f.GetExtension(), QString::fromUtf8(c.extension)) << c.nom;
  }
  TNetFichier f(nullptr, ClasseFormatter<TBinaryFormatter>(), QStringLiteral(".kol"));
  f.SetNomFichier(QStringLiteral("/d/base"));
  f.SetExtension(QStringLiteral(".bak"));
  EXPECT_EQ(f.GetNomFichier(), QStringLiteral("/d/base.bak"));
}

TEST(NetFichier, EcritureRelectureEtOctets)
{
  Monde m;
  IPtr<IResultat> erreur;
  m.fichier->Creer(3, erreur);
  ASSERT_FALSE(erreur);
  m.fichier->Ecrire(nullptr, nullptr, erreur);
  EXPECT_FALSE(erreur);
  EXPECT_EQ(m.Contenu(), Attendu());
  // Still open after the file was replaced on disk.
  ASSERT_NE(m.fichier->GetFichierReseau(), nullptr);
  EXPECT_TRUE(m.fichier->GetFichierReseau()->FichierReseauEstValide());

  m.eleves.Valeur.clear();
  m.classes.Valeur.clear();
  QStringList noms;
  m.fichier->Lire(&noms, nullptr, erreur);
  EXPECT_FALSE(erreur);
  EXPECT_EQ(noms, (QStringList{QStringLiteral("ELEVES"), QStringLiteral("CLASSES")}));
  EXPECT_EQ(m.eleves.Valeur, QStringLiteral("Dupré"));
  EXPECT_EQ(m.classes.Valeur, QStringLiteral("6e A"));
  EXPECT_EQ(m.base.Courant, nullptr);

  // A writing formatter of its own: the stream value is the whole file.
  QBuffer b;
  b.open(QIODevice::ReadWrite);
  TBinaryFormatter dest(TEncodage::UTF8, true, &b, false);
  m.fichier->Ecrire(&dest, nullptr, erreur);
  EXPECT_TRUE(b.data().endsWith(Attendu()));
}

TEST(NetFichier, Messages)
{
  Monde m;
  IPtr<IResultat> erreur;
  const QString nom = m.fichier->GetNomFichier();

  m.fichier->Ouvrir(2, false, erreur);
  ASSERT_TRUE(erreur);
  EXPECT_EQ(erreur->Message(), QStringLiteral("Le fichier %1 n'existe pas").arg(nom));

  m.Ecrire(Attendu());
  {
    TFichierReseau tenu(nom, false, false, false, ClasseFormatter<TBinaryFormatter>(), 3);
    m.fichier->Ouvrir(2, false, erreur);
    ASSERT_TRUE(erreur);
    EXPECT_EQ(erreur->Message(), QStringLiteral("Impossible d'ouvrir le fichier %1").arg(nom));
  }

  m.eleves.SetVersion(TypeVersion::Creer({12, 0, 0}), 3);
  m.classes.SetVersion(TypeVersion::Creer({11, 0, 3}), 3);
  m.fichier->Ouvrir(2, false, erreur);
  ASSERT_FALSE(erreur);
  m.eleves.Valeur.clear();
  m.fichier->Lire(nullptr, nullptr, erreur);
  ASSERT_TRUE(erreur);
  EXPECT_EQ(erreur->Message(), QStringLiteral("Le fichier %1 n'est pas à lire dans la version 11.0.2").arg(nom));
  EXPECT_TRUE(m.eleves.Valeur.isEmpty());

  m.liste->AvecEcriture = false;
  m.fichier->Ecrire(nullptr, nullptr, erreur);
  ASSERT_TRUE(erreur);
  EXPECT_EQ(erreur->Message(), QStringLiteral("TNetFichier.Ecrire : Aucune classe d'écriture trouvée"));
  EXPECT_EQ(m.Contenu(), Attendu());
}

TEST(NetFichier, FichiersCourtsOuCorrompus)
{
  struct Cas {
    const char* nom;
    QByteArray octets;
    bool formatInconnu;
  } cas[] = {
      {"mot inconnu", QByteArray("XY\x01", 3), true},
      {"vide", QByteArray(), true},
      {"objet coupé", Attendu().left(Attendu().size() - 3), false},
      {"objet inconnu", QByteArray("KL\x01\x00\x00\x00\x00", 7), false},
  };
  for (const auto& c : cas) {
    Monde m;
    m.Ecrire(c.octets);
    IPtr<IResultat> erreur;
    m.fichier->Ouvrir(2, false, erreur);
    ASSERT_FALSE(erreur) << c.nom;
    const QString entete = QStringLiteral("TNetFichier.Lire : Erreur de lecture %1").arg(m.fichier->GetNomFichier());
    try {
      m.fichier->Lire(nullptr, nullptr, erreur);
      ADD_FAILURE() << c.nom;
    } catch (const EExceptionFormatFichierInconnu&) {
      EXPECT_TRUE(c.formatInconnu) << c.nom;
      ASSERT_TRUE(erreur) << c.nom;
      EXPECT_EQ(erreur->Message(), entete);
    } catch (EExceptionLectureFichier& e) {
      EXPECT_FALSE(c.formatInconnu) << c.nom;
      EXPECT_EQ(e.Message(), entete) << c.nom;
      // The data step's heading, once, above the cause.
      auto sous = e.GetResultat()->SousResultats();
      ASSERT_EQ(sous.size(), 1u) << c.nom;
      EXPECT_EQ(sous[0]->Message(), QStringLiteral("Erreur de lecture donnees")) << c.nom;
    }
    EXPECT_EQ(m.base.Courant, nullptr) << c.nom;
  }
}

TEST(NetFichier, CommandesSurFichierFerme)
{
  Monde m;
  IPtr<IResultat> erreur;
  try {
    m.fichier->EcrireCommandes({}, erreur);
    FAIL();
  } catch (const EExceptionEcritureFichier& e) {
    EXPECT_EQ(e.Message(), QStringLiteral("TNetFichier.EcrireCommandes : Erreur sur écriture commandes %1")
                               .arg(m.fichier->GetNomFichier()));
  }
  EXPECT_FALSE(m.fichier->GetEcrit());
}

TEST(NetFichier, ListeDesDonneesEtDestruction)
{
  Monde m;
  {
    TDonneeEssai passagere(QStringLiteral("TEMP"), QString());
    m.fichier->AjouterNetDonnee(&passagere);
    m.fichier->AjouterNetDonnee(&passagere);
    EXPECT_EQ(m.fichier->NombreNetDonnees(), 3);
    m.fichier->SetEnvoiPartiel(true);
    EXPECT_TRUE(passagere.GetEnvoiPartiel());
  }
  ASSERT_EQ(m.fichier->NombreNetDonnees(), 2);
  EXPECT_EQ(m.fichier->GetNetDonnee(1), &m.classes);
  EXPECT_EQ(m.fichier->GetNetDonnee(2), nullptr);
  m.fichier.reset();
  EXPECT_EQ(m.base.Detruits, 1);
}

TEST(NetFichier, CommandesSurBaseConvertie)
{
  Monde m;
  m.liste->AvecCommandes = true;
  m.base.Programme = TypeVersion::Creer({11, 0, 3, 1});
  m.Ecrire(Attendu());
  IPtr<IResultat> erreur;
  m.fichier->Ouvrir(2, false, erreur);
  ASSERT_FALSE(erreur);
  m.eleves.Valeur.clear();
  EXPECT_THROW(m.fichier->Lire(nullptr, nullptr, erreur), EExceptionLectureCommandesSurConversion);
  // The data objects were read before the commands were met.
  EXPECT_EQ(m.eleves.Valeur, QStringLiteral("Dupré"));
  EXPECT_EQ(m.base.Courant, nullptr);
}

TEST(NetFichier, Copie)
{
  Monde m;
  m.Ecrire(Attendu());
  const QString cible = m.dossier.filePath(QStringLiteral("copie.tmp"));
  const QString relative = m.dossier.filePath(QStringLiteral("copie.kol"));

  // On disk, the extension taken when relative.
  m.fichier->Copier(cible, 1, true);
  QFile f(relative);
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  EXPECT_EQ(f.readAll(), Attendu());

  // From the open stream.
  IPtr<IResultat> erreur;
  m.fichier->Ouvrir(2, false, erreur);
  ASSERT_FALSE(erreur);
  m.fichier->Copier(cible, 0, false);
  QFile g(cible);
  ASSERT_TRUE(g.open(QIODevice::ReadOnly));
  EXPECT_EQ(g.readAll(), Attendu());

  // Mode 0 on a closed file is no copy.
  m.fichier->Fermer();
  try {
    m.fichier->Copier(cible, 0, false);
    FAIL();
  } catch (const Exception& e) {
    EXPECT_EQ(e.Message(),
              QStringLiteral("Impossible de copier le fichier %1 en %2").arg(m.fichier->GetNomFichier(), cible));
  }
}

TEST(NetFichier, CopieSurCibleVidee)
{
  Monde m;
  m.Ecrire(Attendu());
  const QString cible = m.dossier.filePath(QStringLiteral("ancienne.kol"));
  auto remplir = [&] {
    QFile f(cible);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("ancien contenu plus long que la base, qui ne doit pas survivre");
  };
  auto lire = [&] {
    QFile f(cible);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("absent");
  };
  remplir();
  m.fichier->Copier(cible, 1, false, true);
  EXPECT_EQ(lire(), Attendu());

  // A copy that cannot be made leaves the emptied target, never the stale one.
  remplir();
  EXPECT_THROW(m.fichier->Copier(cible, 0, false, true), EStreamError);
  EXPECT_EQ(lire(), QByteArray());
}

namespace {

class TZipEssai : public TCompresseurZip {
public:
  void DefinirNomFichierZip(const QString&) override {}
  bool AjouterFichier(const QString&, bool, const QString&) override { return false; }
  bool AjouterFichierDepuisStream(const QString& nom, QIODevice* flux, bool avecBase) override
  {
    Entrees.append(nom);
    Contenus.append(flux->readAll());
    AvecBase = avecBase;
    return true;
  }
  QStringList Entrees;
  QList<QByteArray> Contenus;
  bool AvecBase = true;
};

} // namespace

TEST(NetFichier, AjoutAZip)
{
  Monde m;
  TZipEssai zip;
  // Missing, then closed: nothing added.
  EXPECT_FALSE(m.fichier->AjouterAZip(&zip));
  m.Ecrire(Attendu());
  EXPECT_FALSE(m.fichier->AjouterAZip(&zip));
  EXPECT_TRUE(zip.Entrees.isEmpty());

  IPtr<IResultat> erreur;
  m.fichier->Ouvrir(2, false, erreur);
  ASSERT_FALSE(erreur);
  // From the first byte, whatever the stream's position, which is kept.
  QIODevice* flux = m.fichier->GetFichierReseau()->Formatter()->Flux();
  flux->seek(3);
  EXPECT_TRUE(m.fichier->AjouterAZip(&zip));
  EXPECT_EQ(flux->pos(), 3);
  ASSERT_EQ(zip.Entrees.size(), 1);
  EXPECT_EQ(zip.Entrees[0], m.fichier->GetNomFichier());
  EXPECT_EQ(zip.Contenus[0], Attendu());
  EXPECT_FALSE(zip.AvecBase);
}

TEST(NetFichier, TailleCommeValeurDeFlux)
{
  // The size of the file written as one stream value into a formatter of its class.
  struct Cas {
    const char* nom;
    TypeClasseFormatter classe;
    int64_t surcout;
  } cas[] = {
      {"binaire", ClasseFormatter<TBinaryFormatter>(), 4},
      {"binaire avec tailles", ClasseFormatter<TBinaryFormatterWithSize>(), 8},
  };
  for (const Cas& c : cas) {
    QTemporaryDir dossier;
    TNetFichier f(nullptr, c.classe, QStringLiteral(".kol"));
    f.SetNomFichier(dossier.filePath(QStringLiteral("base")));
    {
      QFile disque(f.GetNomFichier());
      ASSERT_TRUE(disque.open(QIODevice::WriteOnly));
      disque.write(Attendu());
    }
    const int64_t attendu = Attendu().size() + c.surcout;
    EXPECT_EQ(f.Taille(), attendu) << c.nom;
    IPtr<IResultat> erreur;
    f.Ouvrir(2, false, erreur);
    ASSERT_FALSE(erreur) << c.nom;
    EXPECT_EQ(f.Taille(), attendu) << c.nom;
  }
}

// A command reader that says a command follows but neither reads one nor moves on ends the commands instead of
// looping for ever.
TEST(NetFichier, LecteurDeCommandesSansProgres)
{
  Monde m;
  m.liste->AvecCommandes = true;
  m.Ecrire(Attendu());
  IPtr<IResultat> erreur;
  m.fichier->Ouvrir(2, false, erreur);
  ASSERT_FALSE(erreur);
  m.eleves.Valeur.clear();
  m.fichier->Lire(nullptr, nullptr, erreur);
  EXPECT_FALSE(erreur);
  EXPECT_EQ(m.eleves.Valeur, QStringLiteral("Dupré"));
}
