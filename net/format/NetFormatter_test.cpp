#include "net/format/NetFormatter.h"
#include "net/format/NetFichierObjet.h"
#include "net/format/ChaineCourte.h"
#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace kol;

namespace {

// Files of the trial layout: the word "KL", then the version's three numbers (a short header is unreadable).
class TNetFormatterEssai : public TNetFormatter {
  KOL_CLASSE(TNetFormatterEssai, TNetFormatter)
  using TNetFormatter::TNetFormatter;
  static bool FormatReconnu(uint16_t mot, const QString& extension, IFormatter*)
  {
    return mot == 0x4C4B && extension == QLatin1String(".kol");
  }
  static TypeProduitVarnholt GenreProduit() { return TypeProduitVarnholt::PVH_KOLVANE; }
  int32_t LireVersionFichier(TypeVersion& version, TypeProduitVarnholt& produit) override
  {
    try {
      Flux()->seek(0);
      uint16_t mot = 0;
      uint8_t n[3];
      Read(mot);
      Read(n, 3);
      version = TypeVersion::Creer({n[0], n[1], n[2]});
      produit = GenreProduit();
      return 1;
    } catch (const EReadError&) {
      return -1;
    }
  }
};

// Recognises anything under ".vide" whose first word is 0, and fails with an error that is not a read error.
class TNetFormatterVide : public TNetFormatter {
  KOL_CLASSE(TNetFormatterVide, TNetFormatter)
  using TNetFormatter::TNetFormatter;
  static bool FormatReconnu(uint16_t mot, const QString& extension, IFormatter*)
  {
    return mot == 0 && extension == QLatin1String(".vide");
  }
  static TEncodage EncodageParDefaut() { return TEncodage::Ansi; }
  static TypeProduitVarnholt GenreProduit() { return TypeProduitVarnholt::PVH_ZRT; }
  int32_t LireVersionFichier(TypeVersion&, TypeProduitVarnholt&) override
  {
    Flux()->seek(Flux()->size());
    throw Exception(QStringLiteral("en-tête illisible"));
  }
};

// The product's main-file header: word 0xFF00, file version and sub-version bytes, then the base's version record
// at offset 4; the position is put back after reading.
class TNetFormatterEnteteProduit : public TNetFormatter {
  KOL_CLASSE(TNetFormatterEnteteProduit, TNetFormatter)
  using TNetFormatter::TNetFormatter;
  static bool FormatReconnu(uint16_t mot, const QString&, IFormatter*) { return mot == 0xFF00; }
  static TEncodage EncodageParDefaut() { return TEncodage::Ansi; }
  static TypeProduitVarnholt GenreProduit() { return TypeProduitVarnholt::PVH_KOLVANE; }
  int32_t LireVersionFichier(TypeVersion& version, TypeProduitVarnholt& produit) override
  {
    produit = GenreProduit();
    const qint64 position = Flux()->pos();
    QByteArray entete(276, '\0');
    const bool lu = Flux()->seek(0) && Flux()->read(entete.data(), 276) == 276;
    Flux()->seek(position);
    if (!lu) return -1;
    version = TypeNetVersion::DepuisOctets(QByteArrayView(entete).sliced(4)).VersVersion();
    return 1;
  }
};

class TListeEssai : public TListeNetFormatterClass {
protected:
  void Remplir() override
  {
    FClasseEcriture = ClasseNetFormatter<TNetFormatterEssai>();
    FClassesLecture = {ClasseNetFormatter<TNetFormatterEnteteProduit>(), ClasseNetFormatter<TNetFormatterVide>(),
                       ClasseNetFormatter<TNetFormatterEssai>()};
  }
};

// A main file of the product written by version 11.0.2.3 of "Kolvane".
QByteArray EnteteProduit(int taille = 316)
{
  QByteArray e(316, '\0');
  e[0] = '\x00';
  e[1] = '\xFF';
  e[2] = 1;
  e.replace(4, TypeNetVersion::TailleOctets,
            TypeNetVersion::DepuisVersion(TypeVersion::Creer({11, 0, 2, 3}, QStringLiteral("Kolvane"))).EnOctets());
  return e.left(taille);
}

Possede<TBinaryFormatter> FormatterSur(const QByteArray& octets)
{
  Possede<TBinaryFormatter> f(Nouveau<TBinaryFormatter>(TEncodage::UTF8, true));
  f->Flux()->write(octets);
  return f;
}

const QByteArray FichierKol("KL\x03\x02\x01", 5);

TEST(NetFormatter, ClasseLecturePourFluxSelonMotEtExtension)
{
  IPtr<IListeNetFormatterClass> liste = NouvelleInterface<IListeNetFormatterClass, TListeEssai>();
  EXPECT_EQ(liste->ClasseEcriture(), ClasseNetFormatter<TNetFormatterEssai>());
  struct Cas {
    const char* nom;
    QByteArray octets;
    const char* extension;
    TypeClasseNetFormatter attendue;
  };
  const Cas cas[] = {
      {"vide", {}, ".vide", ClasseNetFormatter<TNetFormatterVide>()},
      // One byte gives the word 0, whatever it is.
      {"un octet", QByteArray("K"), ".vide", ClasseNetFormatter<TNetFormatterVide>()},
      {"mot KL", FichierKol, ".kol", ClasseNetFormatter<TNetFormatterEssai>()},
      {"mot KL, autre extension", FichierKol, ".vide", nullptr},
      {"autre mot", QByteArray("LK\x03", 3), ".kol", nullptr},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    auto f = FormatterSur(c.octets);
    const qint64 position = c.octets.size() > 1 ? 1 : c.octets.size();
    f->Flux()->seek(position);
    EXPECT_EQ(liste->ClasseLecturePourFlux(f.get(), QLatin1String(c.extension)), c.attendue);
    EXPECT_EQ(f->Flux()->pos(), position);
  }
}

TEST(NetFormatter, LireVersionFluxGardeLaPosition)
{
  IPtr<IListeNetFormatterClass> liste = NouvelleInterface<IListeNetFormatterClass, TListeEssai>();
  auto f = FormatterSur(FichierKol);
  f->Flux()->seek(2);
  TypeProduitVarnholt produit = TypeProduitVarnholt::PVH_NONASSIGNE;
  TypeVersion version;
  TypeClasseNetFormatter classe = nullptr;
  EXPECT_EQ(liste->LireVersionFlux(f.get(), QStringLiteral(".kol"), produit, version, classe), 1);
  EXPECT_EQ(version.EnChaine(), QStringLiteral("3.2.1"));
  EXPECT_EQ(produit, TypeProduitVarnholt::PVH_KOLVANE);
  EXPECT_EQ(classe, ClasseNetFormatter<TNetFormatterEssai>());
  EXPECT_EQ(f->Flux()->pos(), 2);

  // The reading class's error goes on, and the position is still restored.
  auto vide = FormatterSur(QByteArray());
  EXPECT_THROW(liste->LireVersionFlux(vide.get(), QStringLiteral(".vide"), produit, version, classe), Exception);
  EXPECT_EQ(vide->Flux()->pos(), 0);
}

TEST(NetFormatter, LireVersionDUnFichier)
{
  QTemporaryDir dossier;
  ASSERT_TRUE(dossier.isValid());
  auto ecrire = [&](const QString& nom, const QByteArray& octets) {
    QFile f(dossier.filePath(nom));
    EXPECT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(octets);
    return f.fileName();
  };
  const TypeClasseNetFormatter essai = ClasseNetFormatter<TNetFormatterEssai>();
  const TypeClasseNetFormatter vide = ClasseNetFormatter<TNetFormatterVide>();
  const TypeClasseNetFormatter entete = ClasseNetFormatter<TNetFormatterEnteteProduit>();
  struct Cas {
    const char* nom;
    QString chemin;
    int32_t resultat;
    const char* version;
    TypeClasseNetFormatter classe;
  };
  const Cas cas[] = {
      {"lu", ecrire(QStringLiteral("base.kol"), FichierKol), 1, "3.2.1", essai},
      {"en-tête du produit", ecrire(QStringLiteral("produit.bin"), EnteteProduit()), 1, "11.0.2.3", entete},
      {"en-tête du produit tronqué", ecrire(QStringLiteral("tronque.bin"), EnteteProduit(275)), -1, "", entete},
      {"inconnu", ecrire(QStringLiteral("base.txt"), FichierKol), -1, "", nullptr},
      {"en-tête court", ecrire(QStringLiteral("court.kol"), QByteArray("KL\x03", 3)), -1, "", essai},
      {"erreur", ecrire(QStringLiteral("erreur.vide"), QByteArray()), -2, "", vide},
      {"dossier", dossier.path(), -2, "", nullptr},
      {"absent", dossier.filePath(QStringLiteral("absent.kol")), -3, "", nullptr},
  };
  IPtr<IListeNetFormatterClass> liste = NouvelleInterface<IListeNetFormatterClass, TListeEssai>();
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    TypeClasseNetFormatter classe = vide;
    TypeProduitVarnholt produit = TypeProduitVarnholt::PVH_NONASSIGNE;
    TypeVersion version = TypeVersion::Creer({9, 9});
    EXPECT_EQ(liste->LireVersion(c.chemin, classe, produit, version), c.resultat);
    EXPECT_EQ(version.EnChaine(), QLatin1String(c.version));
    EXPECT_EQ(classe, c.classe);
  }

  // A file that another opener holds exclusively cannot be read.
  const QString tenu = ecrire(QStringLiteral("tenu.kol"), FichierKol);
  {
    TFichierReseau exclusif(tenu, false, false, false, ClasseFormatter<TBinaryFormatter>(), 3);
    TypeClasseNetFormatter classe = nullptr;
    TypeProduitVarnholt produit = TypeProduitVarnholt::PVH_NONASSIGNE;
    TypeVersion version;
    EXPECT_EQ(liste->LireVersion(tenu, classe, produit, version), -2);
  }
}

TEST(NetFormatter, ExtensionDUnNom)
{
  const std::pair<const char*, const char*> cas[] = {
      {"C:\\Bases\\base.kol", ".kol"}, {"C:\\Bases.v2\\base", ""}, {"D:base", ""},
      {"/tmp/x.y/base", ""},           {"archive.tar.gz", ".gz"},  {"sans", ""},
  };
  for (const auto& [nom, extension] : cas)
    EXPECT_EQ(TListeNetFormatterClass::ExtensionDe(QLatin1String(nom)), QLatin1String(extension)) << nom;
}

TEST(NetFormatter, FormatterDeBaseNeLitNiNEcritRien)
{
  auto base = FormatterSur(QByteArray());
  base->SetEncodage(TEncodage::Ansi);
  Possede<TNetFormatterEssai> f(Nouveau<TNetFormatterEssai>(static_cast<IFormatter*>(base.get())));
  EXPECT_EQ(f->Flux(), base->Flux());
  EXPECT_EQ(f->GetEncodage(), TEncodage::Ansi);
  EXPECT_TRUE(f->GetLeverExceptions());
  EXPECT_FALSE(f->GetContexte());
  EXPECT_EQ(f->Fichier(), nullptr);
  IPtr<IResultat> erreur;
  TCustomNetDonnee* donnee = reinterpret_cast<TCustomNetDonnee*>(1);
  TCommandeModification* commande = reinterpret_cast<TCommandeModification*>(1);
  f->LireEnteteFichier(erreur);
  EXPECT_FALSE(f->DonneeSuivante());
  f->LireNetDonnee(donnee, erreur);
  EXPECT_FALSE(f->CommandeSuivante());
  f->LireCommande(commande, erreur);
  EXPECT_EQ(donnee, nullptr);
  EXPECT_EQ(commande, nullptr);
  EXPECT_FALSE(erreur);
  EXPECT_EQ(f->TailleEnteteFichier(), 0);
  for (auto v : {TypeVersion(), TypeVersion::Creer({1, 0}), TypeVersion::Creer({9, 9, 9})}) {
    QString traduit;
    f->TraduireNomNetDonnee(QStringLiteral("Eleves"), v, traduit);
    EXPECT_EQ(traduit, QStringLiteral("Eleves"));
  }
  EXPECT_EQ(TNetFormatter::EncodageParDefaut(), TEncodage::UTF8);
  EXPECT_EQ(ClasseNetFormatter<TNetFormatterVide>()->EncodageParDefaut(), TEncodage::Ansi);
}

// A parameter file over a memory stream: its parameter section is one string.
class TFichierParametresEssai : public TObjetInterfacable, public virtual INetFichierParametres {
  KOL_CLASSE(TFichierParametresEssai, TObjetInterfacable)
  KOL_INTERFACES(TObjetInterfacable, INetFichier, INetFichierParametres)
  explicit TFichierParametresEssai(const QByteArray& octets) : TObjetInterfacable(true)
  {
    auto* flux = new QBuffer;
    flux->setData(octets);
    flux->open(QIODevice::ReadWrite);
    ouvert.reset(Nouveau<TFichierReseau>(flux, ClasseFormatter<TBinaryFormatter>(), true));
  }
  QString GetExtension() override { return QStringLiteral(".kol"); }
  TFichierReseau* GetFichierReseau() override { return ouvert.get(); }
  void LireSectionParametres(IFormatter* formatter, IPtr<IResultat>& erreur) override
  {
    erreur.reset();
    formatter->Read(parametres);
  }
  void EcrireSectionParametres(IFormatter* formatter, IPtr<IResultat>& erreur) override
  {
    erreur.reset();
    formatter->Write(parametres);
  }
  Possede<TFichierReseau> ouvert;
  QString parametres;
};

// A layout whose header is its word then the parameter section of the owner file.
class TNetFormatterEntete : public TNetFormatterEssai {
  KOL_CLASSE(TNetFormatterEntete, TNetFormatterEssai)
  using TNetFormatterEssai::TNetFormatterEssai;
  static TEncodage EncodageParDefaut() { return TEncodage::Ansi; }
  void LireEnteteFichier(IPtr<IResultat>& erreur) override
  {
    uint16_t mot = 0;
    Read(mot);
    erreur.reset();
    if (auto p = Supports<INetFichierParametres>(Fichier())) p->LireSectionParametres(this, erreur);
  }
  void EcrireEnteteFichier(IPtr<IResultat>& erreur) override
  {
    Write(uint16_t(0x4C4B));
    erreur.reset();
    if (auto p = Supports<INetFichierParametres>(Fichier())) p->EcrireSectionParametres(this, erreur);
  }
};

TEST(NetFormatter, FormatterDUnFichierEtSectionParametres)
{
  IPtr<INetFichierParametres> fichier = NouvelleInterface<INetFichierParametres, TFichierParametresEssai>(FichierKol);
  auto* essai = dynamic_cast<TFichierParametresEssai*>(fichier.get());
  IPtr<IListeNetFormatterClass> liste = NouvelleInterface<IListeNetFormatterClass, TListeEssai>();
  EXPECT_EQ(liste->ClasseLecturePourFichier(fichier.get()), ClasseNetFormatter<TNetFormatterEssai>());

  TCustomFormatter* ouvert = essai->ouvert->Formatter();
  {
    Possede<TNetFormatter> f(ClasseNetFormatter<TNetFormatterEntete>()->CreerSurFichier(fichier.get()));
    // Over the open file's stream, which stays the file's; the class's encoding is given to both.
    EXPECT_EQ(f->Flux(), ouvert->Flux());
    EXPECT_EQ(f->GetEncodage(), TEncodage::Ansi);
    EXPECT_EQ(ouvert->GetEncodage(), TEncodage::Ansi);
    EXPECT_EQ(f->Fichier(), static_cast<INetFichier*>(fichier.get()));
    f->Flux()->seek(0);
    essai->parametres = QStringLiteral("Lycée");
    IPtr<IResultat> erreur;
    f->EcrireEnteteFichier(erreur);
    EXPECT_FALSE(erreur);
    essai->parametres.clear();
    f->Flux()->seek(0);
    f->LireEnteteFichier(erreur);
    EXPECT_EQ(essai->parametres, QStringLiteral("Lycée"));
  }
  EXPECT_TRUE(ouvert->Flux()->isOpen());
}

TEST(NetFormatter, ContexteParNomExact)
{
  IPtr<IContexteSerialisation> c = NouvelleInterface<IContexteSerialisation, TContexteSerialisation>();
  TObject a, b;
  c->EnregistrerObjet(QStringLiteral("Eleves"), &a);
  EXPECT_EQ(c->ObjetParNom(QStringLiteral("Eleves")), &a);
  c->EnregistrerObjet(QStringLiteral("Eleves"), &b);
  EXPECT_EQ(c->ObjetParNom(QStringLiteral("Eleves")), &b);

  IPtr<IContexteSerialisation> autre = NouvelleInterface<IContexteSerialisation, TContexteSerialisation>();
  c->EnregistrerInterface(QStringLiteral("Base"), autre.get());
  EXPECT_EQ(c->InterfaceParNom(QStringLiteral("Base")).identite(), autre.identite());

  const auto introuvable = [](auto&& appel) {
    try {
      appel();
    } catch (const EListError& e) {
      return e.Message();
    }
    return QString();
  };
  const QString message = QStringLiteral("Elément introuvable");
  EXPECT_EQ(introuvable([&] { c->ObjetParNom(QStringLiteral("ELEVES")); }), message);
  EXPECT_EQ(introuvable([&] { c->InterfaceParNom(QStringLiteral("base")); }), message);
  c->EnregistrerObjet(QStringLiteral("Eleves"), nullptr);
  c->EnregistrerInterface(QStringLiteral("Base"), nullptr);
  EXPECT_EQ(introuvable([&] { c->ObjetParNom(QStringLiteral("Eleves")); }), message);
  EXPECT_EQ(introuvable([&] { c->InterfaceParNom(QStringLiteral("Base")); }), message);
}

} // namespace
