#include "net/base/NetDatabaseFormatter.h"
#include "core/serial/ExceptionsReseau.h"
#include "net/testing/BaseEssai.h"
#include "net/testing/SqueletteEssai.h"
#include "net/testing/Fichiers.h"
#include "core/testing/Essais.h"
#include <QFile>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>

using namespace kol;
using namespace kol::essai;
using netfichier_essai::TDonneeEssai;

namespace {

class TListeEssai : public TListeNetFormatterClass {
protected:
  void Remplir() override
  {
    FClasseEcriture = ClasseNetFormatter<TFormatterBaseEssai>();
    FClassesLecture = {ClasseNetFormatter<TFormatterBaseEssai>()};
  }
};

class TNetBaseEssai : public netfichier_essai::TNetBaseEssai {
public:
  TNetBaseEssai() { Programme = TypeVersion::Creer({11, 0, 2, 7}, QStringLiteral("KOLVANE")); }
};

struct Monde {
  QTemporaryDir dossier;
  TNetBaseEssai base;
  TDonneeEssai eleves{QStringLiteral("ELEVES"), QStringLiteral("Dupré")};
  TDonneeEssai classes{QStringLiteral("CLASSES"), QStringLiteral("6e A")};
  Possede<TNetFichier> fichier;

  Monde()
  {
    fichier.reset(Nouveau<TNetFichierParametres>(&base, ClasseFormatter<TBinaryFormatter>(), QStringLiteral(".kol")));
    fichier->SetListeFormatterClass(NouvelleInterface<IListeNetFormatterClass, TListeEssai>());
    fichier->SetNomFichier(dossier.filePath(QStringLiteral("base")));
    fichier->AjouterNetDonnee(&eleves);
    fichier->AjouterNetDonnee(&classes);
  }
  QByteArray Contenu() const { return essai::Contenu(fichier->GetNomFichier()); }
  void Remplacer(const QByteArray& octets)
  {
    fichier->Fermer();
    QFile f(fichier->GetNomFichier());
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(octets);
    f.close();
    IPtr<IResultat> erreur;
    fichier->Ouvrir(2, false, erreur);
    ASSERT_FALSE(erreur);
  }
};

// A data block's body as TDonneeEssai writes it.
QByteArray Corps(const QString& valeur)
{
  auto f = FormatterMemoire();
  f->Write(valeur);
  return OctetsMemoire(*f);
}

bool Contient(IResultat* r, const QString& texte)
{
  if (r->Message() == texte) return true;
  for (const auto& s : r->TousLesSousResultats())
    if (s->Message() == texte) return true;
  return false;
}

QString MessageDe(const std::function<void()>& faire)
{
  try {
    faire();
  } catch (const Exception& e) {
    return e.Message();
  }
  return QStringLiteral("(rien)");
}

} // namespace

TEST(NetDatabaseFormatter, EcritureRelectureParLeFichier)
{
  Monde m;
  IPtr<IResultat> erreur;
  m.fichier->Creer(3, erreur);
  ASSERT_FALSE(erreur);
  m.classes.Echec = true;
  {
    Possede<TFormatterBaseEssai> f(
        Nouveau<TFormatterBaseEssai>(static_cast<INetFichier*>(m.fichier.get()), TEncodage::UTF8));
    f->EcrireEnteteFichier(erreur);
    EXPECT_FALSE(erreur);
    f->EcrireNetDonnee(&m.eleves, erreur);
    EXPECT_FALSE(erreur);
    // A failing body is reported, and its length still written.
    f->EcrireNetDonnee(&m.classes, erreur);
    EXPECT_TRUE(erreur);
  }
  QIODevice* flux = m.fichier->GetFichierReseau()->Formatter()->Flux();
  flux->seek(0);
  const QByteArray o = flux->readAll();
  ASSERT_GT(o.size(), 320);
  EXPECT_EQ(o.left(4), QByteArray::fromHex("564b0101"));
  const auto entete = TypeEnteteNetFichier::DepuisOctets(o.left(276));
  EXPECT_TRUE(entete.VersionBase.VersVersion() == TypeVersion::Creer({11, 0, 2, 7}, QStringLiteral("KOLVANE")));
  EXPECT_EQ(TypeEnteteNetBase::DepuisOctets(o.mid(276, 44)).NombreNetDonnees, 2);
  // The empty parameters section, then the data blocks.
  EXPECT_EQ(o.mid(320, 13), QByteArray::fromHex("05000000") + "PARAM" + QByteArray::fromHex("00000000"));
  TFichierBaseEssai attendu;
  attendu.Parametres.clear();
  attendu.Donnees = {{QStringLiteral("ELEVES"), Corps(QStringLiteral("Dupré"))},
                     {QStringLiteral("CLASSES"), Corps(QStringLiteral("6e A"))}};
  QByteArray a = attendu.Octets().mid(320);
  a.replace(QByteArray::fromHex("09000000") + "TNetEssai", QByteArray::fromHex("10000000") + "TCustomNetDonnee");
  EXPECT_EQ(o.mid(320), a);

  m.eleves.Valeur.clear();
  m.classes.Valeur.clear();
  QStringList noms;
  flux->seek(0);
  m.fichier->Lire(&noms, nullptr, erreur);
  EXPECT_FALSE(erreur);
  EXPECT_EQ(noms, (QStringList{QStringLiteral("ELEVES"), QStringLiteral("CLASSES")}));
  EXPECT_EQ(m.eleves.Valeur, QStringLiteral("Dupré"));
  EXPECT_EQ(m.classes.Valeur, QStringLiteral("6e A"));

  const auto s = SqueletteDe(o);
  ASSERT_EQ(s->GetNombreElements(), 3);
  EXPECT_EQ(s->GetElement(1)->FNom, QStringLiteral("ELEVES"));
  EXPECT_EQ(s->GetElement(2)->Fin(), o.size());
}

TEST(NetDatabaseFormatter, DonneeInconnueSauteeParSaLongueur)
{
  Monde m;
  TFichierBaseEssai b;
  b.Parametres.clear();
  b.Donnees = {{QStringLiteral("ELEVES"), Corps(QStringLiteral("Martin"))},
               {QStringLiteral("ANCIENNE"), Corps(QStringLiteral("oubliée"))},
               {QStringLiteral("CLASSES"), Corps(QStringLiteral("5e B"))}};
  m.Remplacer(b.Octets());
  IPtr<IResultat> erreur;
  QStringList noms;
  m.fichier->Lire(&noms, nullptr, erreur);
  ASSERT_TRUE(erreur);
  EXPECT_TRUE(Contient(erreur.get(), QStringLiteral("La netdonnee ANCIENNE est écrite dans le fichier mais n'est "
                                                    "plus connue (peut-être normal)")));
  EXPECT_EQ(m.eleves.Valeur, QStringLiteral("Martin"));
  EXPECT_EQ(m.classes.Valeur, QStringLiteral("5e B"));
}

TEST(NetDatabaseFormatter, EnteteDeFormat10)
{
  TFichierBaseEssai b;
  b.SousVersion = 0;
  b.Donnees = {{QStringLiteral("ELEVES"), "x"}};
  const QByteArray o = b.Octets();
  EXPECT_EQ(o.mid(280, 9), QByteArray::fromHex("05000000") + "PARAM");
  const auto s = SqueletteDe(o);
  EXPECT_EQ(s->GetElement(0)->FDebut, 280);
  EXPECT_EQ(s->FEnteteNetBase.NombreNetDonnees, 1);
  EXPECT_EQ(s->FEnteteNetBase.IdentifiantBase.VersChaine(), QString());
}

TEST(NetDatabaseFormatter, FichiersMalFormes)
{
  const QString chargement = QStringLiteral("LireEnteteFichier  : Erreur chargement");
  const QString nombre = QStringLiteral("Nombre de tables lues inférieur au nombre de tables écrites");
  TFichierBaseEssai b;
  b.Donnees = {{QStringLiteral("ELEVES"), "abc"}, {QStringLiteral("CLASSES"), "de"}};
  const QByteArray bon = b.Octets();
  const auto avec = [&](auto changer) {
    TFichierBaseEssai c = b;
    changer(c);
    return c.Octets();
  };
  const qsizetype longueurParametres = 320 + 9;
  const struct {
    const char* nom;
    QByteArray octets;
    QString message;
  } cas[] = {
      {"en-tête court", bon.left(275), chargement},
      {"en-tête de base court", bon.left(300), chargement},
      {"sans PARAM", bon.left(320) + bon.mid(333), chargement},
      {"paramètres au-delà du flux",
       bon.left(longueurParametres) + QByteArray::fromHex("ffffff00") + bon.mid(longueurParametres + 4), chargement},
      {"moins de données qu'annoncé", avec([](TFichierBaseEssai& c) { c.NombreAnnonce = 3; }), nombre},
      {"plus de données qu'annoncé", avec([](TFichierBaseEssai& c) { c.NombreAnnonce = 1; }), nombre},
      {"donnée au-delà du flux", bon.left(bon.size() - 1),
       QStringLiteral("Différence de taille écrite et lue de la netdonnee CLASSES")},
      {"commande au-delà du flux", bon + QByteArray::fromHex("03000000") + "CMD" + QByteArray::fromHex("05000000"),
       QStringLiteral("LireCommande  : Erreur chargement")},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(c.nom);
    EXPECT_EQ(MessageDe([&] { SqueletteDe(c.octets); }), c.message);
  }
  // No command section: the end of the stream is not an error.
  EXPECT_EQ(SqueletteDe(bon)->GetNombreElements(), 3);
}

TEST(NetDatabaseFormatter, VersionDuFichier)
{
  TFichierBaseEssai b;
  const QByteArray o = b.Octets();
  auto memoire = FormatterMemoire(o);
  Possede<TFormatterBaseEssai> f(Nouveau<TFormatterBaseEssai>(static_cast<IFormatter*>(memoire.get())));
  f->Flux()->seek(17);
  TypeVersion version;
  TypeProduitVarnholt produit = TypeProduitVarnholt::PVH_NONASSIGNE;
  EXPECT_EQ(f->LireVersionFichier(version, produit), 1);
  EXPECT_EQ(version, TypeVersion::Creer({11, 0, 2, 3}, QStringLiteral("KOLVANE")));
  EXPECT_EQ(produit, TypeProduitVarnholt::PVH_KOLVANE);
  EXPECT_EQ(f->Flux()->pos(), 17);

  auto court = FormatterMemoire(o.left(100));
  Possede<TFormatterBaseEssai> g(Nouveau<TFormatterBaseEssai>(static_cast<IFormatter*>(court.get())));
  EXPECT_EQ(g->LireVersionFichier(version, produit), -1);

  IPtr<IListeNetFormatterClass> liste = NouvelleInterface<IListeNetFormatterClass, TListeEssai>();
  TypeClasseNetFormatter classe = nullptr;
  EXPECT_EQ(liste->LireVersionFlux(memoire.get(), QStringLiteral(".kol"), produit, version, classe), 1);
  EXPECT_EQ(classe, ClasseNetFormatter<TFormatterBaseEssai>());
}

TEST(NetDatabaseFormatter, FichierEcritParLeFichierReseauEtReluParSonSquelette)
{
  Monde m;
  IPtr<IResultat> erreur;
  m.fichier->Creer(3, erreur);
  ASSERT_FALSE(erreur);
  m.fichier->Ecrire(nullptr, nullptr, erreur, false);
  ASSERT_FALSE(erreur) << erreur->Message().toStdString();
  const QByteArray o = m.Contenu();
  // The formatter saw the file: the base's version, the count of data objects and the parameters section.
  ASSERT_GT(o.size(), 333);
  EXPECT_TRUE(TypeEnteteNetFichier::DepuisOctets(o.left(276)).VersionBase.VersVersion() ==
              TypeVersion::Creer({11, 0, 2, 7}, QStringLiteral("KOLVANE")));
  EXPECT_EQ(TypeEnteteNetBase::DepuisOctets(o.mid(276, 44)).NombreNetDonnees, 2);
  EXPECT_EQ(o.mid(324, 5), QByteArray("PARAM"));

  const auto s = SqueletteDe(o);
  ASSERT_EQ(s->GetNombreElements(), 3);
  EXPECT_EQ(s->GetElement(0)->FNom, QStringLiteral("PARAMETRES"));
  EXPECT_EQ(s->GetElement(1)->FNom, QStringLiteral("ELEVES"));
  EXPECT_EQ(s->GetElement(2)->FNom, QStringLiteral("CLASSES"));
  EXPECT_EQ(s->GetElement(2)->Fin(), o.size());

  m.eleves.Valeur.clear();
  m.classes.Valeur.clear();
  m.fichier->Lire(nullptr, nullptr, erreur);
  EXPECT_FALSE(erreur);
  EXPECT_EQ(m.eleves.Valeur, QStringLiteral("Dupré"));
  EXPECT_EQ(m.classes.Valeur, QStringLiteral("6e A"));
}

namespace {

class TListeConteneur : public TListeNetFormatterClass {
protected:
  void Remplir() override
  {
    FClasseEcriture = ClasseNetFormatter<TFormatterBaseEssai>();
    FClassesLecture = {ClasseNetFormatter<TFormatterBaseEssai>()};
  }
};

class TPersonnalisationConteneur : public TCustomInstanciateurBase {
public:
  void GetIdentificateurFichiers(IPtr<IIdentificateurFichiers>& i) override
  {
    i = NouvelleInterface<IIdentificateurFichiers, TIdentificateurFichiers>(
        NouvelleInterface<IListeNetFormatterClass, TListeConteneur>(), TypeProduitVarnholt::PVH_KOLVANE);
  }
};

struct BaseConteneur {
  std::unique_ptr<netbase_test::TBaseEssai> xi = TBaseXi::Creer<netbase_test::TBaseEssai>(0);
  Possede<netbase_test::TNetBaseEssai> net{Nouveau<netbase_test::TNetBaseEssai>(
      0, nullptr, ClasseNetFichier<netbase_test::TFichierParametresEssai>(), nullptr,
      IPtr<IPersonnalisationNetBase>(static_cast<IPersonnalisationNetBase*>(Nouveau<TPersonnalisationConteneur>())),
      nullptr, 0, xi.get())};
};

} // namespace

// A whole base in the container's layout: its identifier travels in the parameter file, empty when the base is
// written as a stranger to the original.
TEST(NetDatabaseFormatter, IdentifiantDeLaBaseEcritEtRelu)
{
  netbase_test::TProgrammeEssai programme;
  QTemporaryDir dossier;
  const QString chemin = dossier.filePath(QStringLiteral("college.kol"));
  auto nouvelle = [](std::unique_ptr<netbase_test::TBaseEssai>& xi) {
    xi = TBaseXi::Creer<netbase_test::TBaseEssai>(0);
    IPtr<IPersonnalisationNetBase> perso(static_cast<IPersonnalisationNetBase*>(Nouveau<TPersonnalisationConteneur>()));
    return Possede<netbase_test::TNetBaseEssai>(Nouveau<netbase_test::TNetBaseEssai>(
        0, nullptr, ClasseNetFichier<netbase_test::TFichierParametresEssai>(), nullptr, perso, nullptr, 0, xi.get()));
  };
  std::unique_ptr<netbase_test::TBaseEssai> xi1, xi2;
  auto source = nouvelle(xi1);
  IPtr<IResultat> e;
  source->CreerNouvelleBase(chemin, {}, e, nullptr, 0, 0, nullptr);
  ASSERT_FALSE(e) << e->Message().toStdString();
  const QString identifiant = source->IdentifiantBase();
  ASSERT_FALSE(identifiant.isEmpty());
  QFile f(chemin);
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  EXPECT_EQ(TypeEnteteNetBase::DepuisOctets(f.readAll().mid(276, 44)).IdentifiantBase.VersChaine(), identifiant);
  f.close();
  source.reset();

  auto relue = nouvelle(xi2);
  relue->OuvrirBase(chemin, {}, e, nullptr, 0, 0, nullptr);
  ASSERT_FALSE(e) << e->Message().toStdString();
  EXPECT_EQ(relue->IdentifiantBase(), identifiant);

  Possede<TBinaryFormatter> flux(Nouveau<TBinaryFormatter>(TEncodage::UTF8, true));
  relue->ActiverEtat(cEtatNetBaseSansIdentifiantCopie);
  relue->Ecrire(flux.get(), nullptr, e, nullptr);
  relue->DesactiverEtat(cEtatNetBaseSansIdentifiantCopie);
  const QByteArray o = OctetsMemoire(*flux);
  // The first stream value is the parameter file.
  ASSERT_GT(o.size(), 4 + 320);
  EXPECT_TRUE(TypeEnteteNetBase::DepuisOctets(o.mid(4 + 276, 44)).IdentifiantBase.VersChaine().isEmpty());
}

namespace {

std::vector<QString> NomsFiches(TXi* table)
{
  std::vector<QString> r;
  for (uint32_t n : table->ListeNumeros())
    r.push_back(static_cast<const netxi_test::TypeFicheEssai*>(table->EnregistrementDe(n))->Nom);
  return r;
}

QStringList Extensions(TNetBase& base)
{
  QStringList r;
  for (TNetFichier* f : base.ListeFichiers()) r.append(f->GetExtension());
  return r;
}

} // namespace

// A base read from a stream learns the stream's version from the parameter file's header and reads every file of
// that version, whatever files it held before: none, the same ones, fewer or more.
TEST(NetDatabaseFormatter, BaseLueDepuisUnFluxALaVersionDuFlux)
{
  struct Cas {
    uint8_t source;
    uint8_t cible; // 0: a net base that never had a version
  };
  const Cas cas[] = {{11, 0}, {11, 11}, {10, 11}, {11, 10}, {10, 10}};
  for (const Cas& c : cas) {
    SCOPED_TRACE(testing::Message() << "flux " << int(c.source) << ", base " << int(c.cible));
    netbase_test::TProgrammeEssai programme;
    programme.Version(TypeVersion::Creer({uint8_t(c.source), 0, 0, 0}));
    BaseConteneur source;
    IPtr<IResultat> e;
    const auto remplir = TRappelInitialisationBase::Fonction([](TNetBase* b) {
      auto* x = static_cast<netbase_test::TBaseEssai*>(b->BaseXi());
      netxi_test::TypeFicheEssai f;
      f.Ident = 1;
      f.Nom = QStringLiteral("Dupré");
      x->Fiches->Creer(&f);
      f.Nom = QStringLiteral("salle B");
      x->Autres->Creer(&f);
      static_cast<netbase_test::TNetBaseEssai*>(b)->Parametres()->Nombre = 2026;
      if (auto* ancien = dynamic_cast<netbase_test::TParametresEssai*>(b->NetDonnee(QStringLiteral("ANCIEN"))))
        ancien->Texte = QStringLiteral("ancien bloc");
    });
    source.net->InitialiserBaseVide(remplir, false, e);
    ASSERT_FALSE(e);
    auto flux = FormatterMemoire();
    source.net->Ecrire(flux.get(), nullptr, e, nullptr);
    ASSERT_FALSE(e);
    flux->Flux()->seek(0);

    BaseConteneur cible;
    if (c.cible) {
      programme.Version(TypeVersion::Creer({uint8_t(c.cible), 0, 0, 0}));
      cible.net->InitialiserBaseVide({}, false, e);
      ASSERT_FALSE(e);
    }
    programme.Version(TypeVersion::Creer({11, 0, 0, 0}));
    cible.net->LireDepuisFluxAgglomere(flux.get(), nullptr, e);
    if (e)
      for (const auto& x : e->TousLesSousResultats()) ADD_FAILURE() << x->Message().toStdString();
    EXPECT_FALSE(e) << (e ? e->Message().toStdString() : "");
    EXPECT_EQ(cible.net->GetVersion().Numeros, (std::vector<uint8_t>{c.source, 0, 0, 0}));
    EXPECT_EQ(cible.net->GetVersionOrigine().Numeros, (std::vector<uint8_t>{c.source, 0, 0, 0}));
    EXPECT_EQ(cible.net->Etat(cEtatNetBaseConversionDue), c.source < 11);
    EXPECT_EQ(Extensions(*cible.net),
              c.source < 11 ? QStringList({".kol", ".tab", ".anc"}) : QStringList({".kol", ".tab"}));
    EXPECT_EQ(cible.net->Parametres()->Nombre, 2026);
    EXPECT_EQ(NomsFiches(cible.xi->Fiches), std::vector<QString>{QStringLiteral("Dupré")});
    // The second table is stored from version 11 only.
    EXPECT_EQ(NomsFiches(cible.xi->Autres),
              c.source < 11 ? std::vector<QString>{} : std::vector<QString>{QStringLiteral("salle B")});
    auto* ancien = dynamic_cast<netbase_test::TParametresEssai*>(cible.net->NetDonnee(QStringLiteral("ANCIEN")));
    EXPECT_EQ(ancien ? ancien->Texte : QStringLiteral("(aucun)"),
              c.source < 11 ? QStringLiteral("ancien bloc") : QStringLiteral("(aucun)"));
    // Every stream value was read.
    EXPECT_EQ(flux->OctetsRestants(), 0);
  }
}
