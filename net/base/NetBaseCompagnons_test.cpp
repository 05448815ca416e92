// Companion files of a base: their names, the list that travels with the base, copies written elsewhere, the move of
// a base to new files, deletion, zips, and the user parameter files and streams.
#include "net/base/NetBase.h"
#include "net/testing/BaseCompagnonsEssai.h"
#include "net/format/BinaryFormatter.h"
#include "core/testing/Essais.h"
#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtEndian>
#include <gtest/gtest.h>

using namespace kol;
using kol::essai::Contenu;
using namespace kol::compagnons_test;

namespace {

class TZipEssai : public TCompresseurZip {
public:
  void DefinirNomFichierZip(const QString&) override {}
  bool AjouterFichier(const QString& nom, bool avecBase, const QString& disque) override
  {
    Entrees.append(QStringLiteral("%1|%2|%3").arg(nom).arg(int(avecBase)).arg(disque));
    return QFileInfo::exists(nom);
  }
  bool AjouterFichierDepuisStream(const QString& nom, QIODevice*, bool) override
  {
    Flux.append(nom);
    return true;
  }
  QStringList Entrees, Flux;
};

// As the application's receiver does: when no mode is left, the opening fails.
class TReceveurLevant : public TObjetInterfacable, public virtual IGestionnaireResultatVerrouillage {
  KOL_CLASSE(TReceveurLevant, TObjetInterfacable)
  KOL_INTERFACES(TObjetInterfacable, IGestionnaireResultatVerrouillage)
  TReceveurLevant() : TObjetInterfacable(false) {}
  void EchecOuverture(TNetBase*, TypeModeOuvertureFichier, const QStringList& echecs,
                      TypeModeOuvertureFichier suivant) override
  {
    if (suivant == TypeModeOuvertureFichier::GOF_Aucun)
      throw EExceptionVerrouillageFichier(NouvelleErreur(echecs.join(u',')));
  }
  void OuvertureReussie(TNetBase*, TypeModeOuvertureFichier) override {}
};

class TProgressionEssai : public IProgressionNetBase {
public:
  void Total(int32_t) override {}
  void Avancer(int32_t) override {}
  void SetTitre(const QString& t) override { Titres.append(t); }
  void SetPosition(int32_t) override {}
  void Terminer() override { ++Fins; }
  QStringList Titres;
  int Fins = 0;
};

void Ecrire(const QString& chemin, const QByteArray& octets)
{
  QDir().mkpath(QFileInfo(chemin).absolutePath());
  QFile f(chemin);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate)) << chemin.toStdString();
  f.write(octets);
}

std::vector<QString> Noms(TXi* table)
{
  std::vector<QString> r;
  for (uint32_t n : table->ListeNumeros())
    r.push_back(static_cast<const TypeFicheEssai*>(table->EnregistrementDe(n))->Nom);
  return r;
}

QString Texte(const IPtr<IResultat>& e)
{
  return e ? e->Message() : QString();
}

QStringList Exclues()
{
  QStringList l;
  TNetBase::ExtensionsExclues(l);
  return l;
}

class Compagnons : public ::testing::Test {
protected:
  netbase_test::TProgrammeEssai Programme;

  struct Monde {
    std::unique_ptr<TBaseEssai> baseXi = TBaseXi::Creer<TBaseEssai>(0);
    IPtr<IPersonnalisationNetBase> perso = NouvelleInterface<IPersonnalisationNetBase, TPersonnalisationEssai>();
    Possede<TNetBaseCompagnons> net{Nouveau<TNetBaseCompagnons>(0, nullptr, ClasseNetFichier<TFichierParametresEssai>(),
                                                                nullptr, perso, nullptr, 0u, baseXi.get())};

    void Ouvrir(const QString& chemin)
    {
      IPtr<IResultat> e;
      net->OuvrirBase(chemin, {}, e, nullptr, 5, 47, nullptr);
      EXPECT_FALSE(e) << Texte(e).toStdString();
    }
    void AjouterFiche(uint32_t ident, const QString& nom)
    {
      TypeFicheEssai f;
      f.Ident = ident;
      f.Nom = nom;
      baseXi->Fiches->Creer(&f);
    }
  };

  // The base École.kol (and École.tab) with two articles and its settings, its same-name files and one user's
  // parameter file.
  void CreerEcole(Monde& m)
  {
    IPtr<IResultat> e;
    const auto remplir = TRappelInitialisationBase::Fonction([](TNetBase* b) {
      auto* x = static_cast<TBaseEssai*>(b->BaseXi());
      TypeFicheEssai a, c;
      a.Ident = 1;
      a.Nom = QStringLiteral("Dupré");
      a.Valeur = 12;
      c.Ident = 2;
      c.Valeur = 15;
      c.Nom = QStringLiteral("Léa");
      x->Fiches->Creer(&a);
      x->Fiches->Creer(&c);
      static_cast<TNetBaseEssai*>(b)->Parametres()->Texte = QStringLiteral("Collège Jean Moulin");
    });
    m.net->CreerNouvelleBase(Ecole(), {}, e, nullptr, 5, 47, nullptr, remplir);
    ASSERT_FALSE(e) << Texte(e).toStdString();
    // Creating the base saved its user's parameters: the users folder is made again with another user only.
    QDir(Chemin("École")).removeRecursively();
    Ecrire(Chemin("École.bak"), "sauvegarde");
    Ecrire(Chemin("École.txt"), "notes");
    Ecrire(Chemin("École/UTILISATEURS/07_00000001.util"), "autre utilisateur");
  }

  QString Chemin(const char* relatif) const { return Dossier.filePath(QString::fromUtf8(relatif)); }
  QString Ecole() const { return Chemin("École.kol"); }
  QString Utilisateurs(const char* nom) const
  {
    return Dossier.path() + QStringLiteral("/École\\UTILISATEURS\\") + QString::fromUtf8(nom);
  }

  QTemporaryDir Dossier;
};

// ---- names ----

TEST(CompagnonsNoms, ExtensionsExcluesDansLOrdre)
{
  EXPECT_EQ(Exclues(), (QStringList{".sem", ".bak", ".tmp", ".zip", ".sav", ".ivb", ".arch", ".cfg"}));
}

TEST(CompagnonsNoms, DossierAnnexesDuNomSansBlancsNiControles)
{
  const struct {
    QString base, annexes;
  } cas[] = {
      {"/b/École.kol", "/b/École"},
      {"/b/ \tÉcole \x01.kol", "/b/École"},
      {"C:\\Bases\\Ecole.v2.kol", "C:\\Bases\\Ecole.v2"},
      {"/b c/École", "/b c/École"},
      // Nothing that could name a folder inside the base's own.
      {"/b/ .kol", ""},
      {"/b/..kol", ""},
      {"/b/...kol", ""},
      {"", ""},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(c.base.toStdString());
    EXPECT_EQ(TNetBase::DossierAnnexes(c.base), c.annexes);
    EXPECT_EQ(TNetBase::DossierUtilisateurs(c.base), c.annexes.isEmpty() ? QString() : c.annexes + "\\UTILISATEURS");
  }
}

TEST_F(Compagnons, FichiersDeParametresDUnUtilisateur)
{
  Monde m;
  QString chemin;
  m.net->CheminParametresUtilisateur(5, 47, chemin);
  EXPECT_TRUE(chemin.isEmpty()); // a base without file has none
  m.net->SetNomFichier(Chemin(" École .kol"), true);
  const struct {
    int32_t genre;
    uint32_t ident;
    const char* util;
  } cas[] = {{5, 47, "05_0000002F"}, {0, 0, "00_00000000"}, {255, 0xFFFFFFFFu, "FF_FFFFFFFF"}};
  for (const auto& c : cas) {
    m.net->CheminParametresUtilisateur(c.genre, c.ident, chemin);
    EXPECT_EQ(chemin, Utilisateurs(c.util) + ".util");
    m.net->CheminParametresImpression(c.genre, c.ident, chemin);
    EXPECT_EQ(chemin, Utilisateurs(c.util) + ".imp");
  }
}

TEST(CompagnonsNoms, TextesDeRefus)
{
  const struct {
    int32_t code;
    bool donne;
    QString texte;
  } cas[] = {
      {3, true, QStringLiteral("Cette base est illisible car enregistrée avec une version ultérieure !")},
      {10, true,
       QStringLiteral("La base n'est pas correctement compactée.\r\nVeuillez l'enregistrer à nouveau avec la dernière "
                      "version de %s pour pouvoir l'ouvrir dans %s.")},
      {0, false, QString()},
      {4, false, QString()},
  };
  auto baseXi = TBaseXi::Creer<TBaseEssai>(0);
  Possede<TNetBase> net(Nouveau<TNetBase>(0, nullptr, ClasseNetFichier<TFichierParametresEssai>(), nullptr, nullptr,
                                          nullptr, 0u, baseXi.get()));
  for (const auto& c : cas) {
    QString texte = "x", detail = "y";
    EXPECT_EQ(net->MessageRefusLecture(c.code, 0, texte, detail), c.donne) << c.code;
    EXPECT_EQ(texte, c.texte);
    EXPECT_TRUE(detail.isEmpty());
  }
}

// ---- the list of companions ----

TEST_F(Compagnons, ListeDesFichiersQuiVontAvecLaBase)
{
  Monde m;
  CreerEcole(m);
  // Not companions: another stem, a longer stem, a folder, links.
  Ecrire(Chemin("Écoles.txt"), "x");
  Ecrire(Chemin("École.old.txt"), "x");
  QDir().mkpath(Chemin("École.d"));
  QFile::link(Chemin("Écoles.txt"), Chemin("École.lnk"));
  QFile::link(Chemin("Écoles.txt"), Chemin("École/UTILISATEURS/lien.util"));
  QDir().mkpath(Chemin("École/UTILISATEURS/archives"));

  const std::vector<TNetFichier*> fichiers = m.net->ListeFichiers();
  const QString txt = Chemin("École.txt"), util = Utilisateurs("07_00000001.util");
  EXPECT_EQ(TNetBase::ListerFichiersAnnexes(Ecole(), Exclues(), &fichiers, false, true), QStringList{txt});
  EXPECT_EQ(TNetBase::ListerFichiersAnnexes(Ecole(), Exclues(), &fichiers, true, true), (QStringList{txt, util}));
  // Without the base's files, its own files are companions like the others.
  QStringList sansFichiers = TNetBase::ListerFichiersAnnexes(Ecole(), Exclues(), nullptr, false, true);
  sansFichiers.sort();
  EXPECT_EQ(sansFichiers, (QStringList{Ecole(), Chemin("École.tab"), txt}));
  // Inclusion mode: only the extensions given, whatever their case.
  EXPECT_EQ(TNetBase::ListerFichiersAnnexes(Ecole(), {".BAK"}, &fichiers, false, false),
            QStringList{Chemin("École.bak")});
  EXPECT_EQ(TNetBase::ListerFichiersAnnexes(Ecole(), {}, &fichiers, true, false), QStringList{util});
}

TEST_F(Compagnons, DossierUtilisateursAtteintParUnLienNonListe)
{
  Monde m;
  CreerEcole(m);
  Ecrire(Chemin("ailleurs/secret.util"), "secret");
  ASSERT_TRUE(QDir(Chemin("École")).removeRecursively());
  QDir().mkpath(Chemin("École"));
  ASSERT_TRUE(QFile::link(Chemin("ailleurs"), Chemin("École/UTILISATEURS")));
  EXPECT_TRUE(TNetBase::ListerFichiersAnnexes(Ecole(), {}, nullptr, true, false).isEmpty());
}

// ---- copies ----

TEST_F(Compagnons, CopieEcriteAilleursAvecSesAnnexesEtRelue)
{
  Monde m;
  CreerEcole(m);
  const QString copie = Chemin("copies/Copie.kol");
  Ecrire(Chemin("copies/Copie/UTILISATEURS/ancien.util"), "périmé");
  IPtr<IResultat> e;
  m.net->EnregistrerUneCopieSous(copie, Exclues(), e, true, true, true);
  EXPECT_FALSE(e) << Texte(e).toStdString();

  // The base itself stays where it was, open.
  EXPECT_EQ(m.net->NomFichier(), Ecole());
  EXPECT_TRUE(m.net->PremierFichierOuvert());
  EXPECT_EQ(Contenu(Chemin("copies/Copie.txt")), "notes");
  EXPECT_EQ(Contenu(Chemin("copies/Copie/UTILISATEURS/07_00000001.util")), "autre utilisateur");
  EXPECT_FALSE(QFileInfo::exists(Chemin("copies/Copie.bak")));
  // Deleting same-name files first took the former users' files too.
  EXPECT_FALSE(QFileInfo::exists(Chemin("copies/Copie/UTILISATEURS/ancien.util")));

  Monde relue;
  relue.Ouvrir(copie);
  EXPECT_EQ(Noms(relue.baseXi->Fiches), (std::vector<QString>{"Dupré", "Léa"}));
  EXPECT_EQ(relue.net->Parametres()->Texte, QStringLiteral("Collège Jean Moulin"));
}

TEST_F(Compagnons, CopieRefusee)
{
  Monde m;
  CreerEcole(m);
  const QStringList avant = QDir(Dossier.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
  const QByteArray kol = Contenu(Ecole());

  IPtr<IResultat> e;
  for (const QString& cible : {Ecole(), Chemin("ÉCOLE.KOL"), Dossier.path() + "/./École.kol"}) {
    m.net->EnregistrerUneCopieSous(cible, true, e);
    EXPECT_EQ(Texte(e), QStringLiteral("Appel EnregistrerUneCopieSous avec même fichier que la base source"));
  }
  EXPECT_EQ(Contenu(Ecole()), kol);
  EXPECT_EQ(QDir(Dossier.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), avant);

  // A folder where a file of the copy goes cannot be deleted.
  QDir().mkpath(Chemin("copies/Copie.tab/x"));
  m.net->EnregistrerUneCopieSous(Chemin("copies/Copie.kol"), true, e);
  EXPECT_EQ(Texte(e), QStringLiteral("Impossible de supprimer les fichiers de meme nom avant écriture"));
  EXPECT_FALSE(QFileInfo::exists(Chemin("copies/Copie.kol")));
}

TEST_F(Compagnons, CopieDesFichiersDeLaBase)
{
  Monde m;
  CreerEcole(m);
  QDir().mkpath(Chemin("copies"));
  IPtr<IResultat> e;
  m.net->CopierFichiers(Chemin("copies/Double.kol"), e);
  EXPECT_FALSE(e) << Texte(e).toStdString();
  EXPECT_EQ(Contenu(Chemin("copies/Double.kol")), Contenu(Ecole()));
  EXPECT_EQ(Contenu(Chemin("copies/Double.tab")), Contenu(Chemin("École.tab")));
  // Onto itself: the check of the targets would empty the base; refused, the base intact.
  const QByteArray tab = Contenu(Chemin("École.tab"));
  m.net->CopierFichiers(Ecole(), e);
  EXPECT_TRUE(e);
  EXPECT_EQ(Contenu(Chemin("École.tab")), tab);
}

TEST_F(Compagnons, CopieDesAnnexesSansSuivreDeLien)
{
  Monde m;
  CreerEcole(m);
  Ecrire(Chemin("ailleurs/secret.util"), "secret");
  QFile::link(Chemin("ailleurs/secret.util"), Chemin("École/UTILISATEURS/lien.util"));
  const QStringList annexes{Chemin("École.txt"), Utilisateurs("07_00000001.util"), Utilisateurs("lien.util"),
                            Chemin("ailleurs/secret.util"), Dossier.path() + "/École\\..\\ailleurs\\secret.util"};
  IPtr<IResultat> e;
  TNetBase::CopierFichiersAnnexes(Ecole(), Chemin("copies/Copie.kol"), e, true, &annexes, nullptr);
  EXPECT_FALSE(e) << Texte(e).toStdString();
  EXPECT_EQ(Contenu(Chemin("copies/Copie.txt")), "notes");
  EXPECT_EQ(Contenu(Chemin("copies/Copie/UTILISATEURS/07_00000001.util")), "autre utilisateur");
  EXPECT_EQ(QDir(Chemin("copies")).entryList(QDir::Files), QStringList{"Copie.txt"});
  EXPECT_EQ(QDir(Chemin("copies/Copie/UTILISATEURS")).entryList(QDir::Files), QStringList{"07_00000001.util"});

  // A target users folder that leads elsewhere is not written through.
  QDir().mkpath(Chemin("liee/Lien"));
  ASSERT_TRUE(QFile::link(Chemin("ailleurs"), Chemin("liee/Lien/UTILISATEURS")));
  TNetBase::CopierFichiersAnnexes(Ecole(), Chemin("liee/Lien.kol"), e, true, &annexes, nullptr);
  EXPECT_EQ(Texte(e),
            QStringLiteral("Erreur de copie du fichier %1 en %2")
                .arg(Utilisateurs("07_00000001.util"), Chemin("liee/Lien") + "\\UTILISATEURS\\07_00000001.util"));
  EXPECT_EQ(QDir(Chemin("ailleurs")).entryList(QDir::Files), QStringList{"secret.util"});
}

// ---- save as ----

TEST_F(Compagnons, EnregistrerSousSonPropreNomEcritSurPlace)
{
  Monde m;
  CreerEcole(m);
  m.AjouterFiche(3, QStringLiteral("Noé"));
  m.net->Memorisations = 0;
  const TypeCibleEnregistrerSous cible{0, QString(), Ecole(), true};
  IPtr<IResultat> e;
  TProgressionEssai progression;
  m.net->EnregistrerSous({}, &progression, e, nullptr, &cible, true, true, Exclues(), 47, 5);
  EXPECT_FALSE(e) << Texte(e).toStdString();
  EXPECT_EQ(m.net->NomFichier(), Ecole());
  EXPECT_EQ(m.net->Memorisations, 0);
  EXPECT_TRUE(m.net->Anciens.isEmpty());
  EXPECT_EQ(progression.Fins, 1);
  EXPECT_FALSE(m.net->Etat(cEtatNetBaseDeplacement));
  // Same-name files were not deleted, nothing else was made.
  EXPECT_EQ(Contenu(Chemin("École.txt")), "notes");
  EXPECT_EQ(QDir(Dossier.path()).entryList(QDir::Files).size(), 4);

  m.net->FermerFichiers();
  Monde relue;
  relue.Ouvrir(Ecole());
  EXPECT_EQ(Noms(relue.baseXi->Fiches), (std::vector<QString>{"Dupré", "Léa", "Noé"}));
}

TEST_F(Compagnons, EnregistrerSousUnAutreNomDeplaceLaBase)
{
  Monde m;
  CreerEcole(m);
  // The user's former parameters, then newer ones in memory.
  m.net->Theme = QStringLiteral("ancien");
  m.net->EnregistrerParametresUtilisateurDe(5, 47, nullptr);
  m.net->Theme = QStringLiteral("sombre");
  QStringList evenements;
  auto h = m.net->EvenementNetBase().Add([&](TNetBase* b, TypeEvenementNetBase ev) {
    if (ev == TypeEvenementNetBase::evt_NomBaseChange) evenements.append(b->NomFichier());
  });
  const QString nouveau = Chemin("autres/Lycée.kol");
  QDir().mkpath(Chemin("autres"));
  m.net->Memorisations = 0;
  const TypeCibleEnregistrerSous cible{0, QString(), nouveau, false};
  IPtr<IResultat> e;
  m.net->EnregistrerSous({}, nullptr, e, nullptr, &cible, true, true, Exclues(), 47, 5);
  m.net->EvenementNetBase().Remove(h);
  EXPECT_FALSE(e) << Texte(e).toStdString();

  EXPECT_EQ(m.net->NomFichier(), nouveau);
  EXPECT_EQ(evenements, QStringList{nouveau});
  EXPECT_EQ(m.net->Anciens, QStringList{Ecole()});
  EXPECT_EQ(m.net->Memorisations, 1);
  EXPECT_TRUE(m.net->PremierFichierOuvert());
  EXPECT_FALSE(m.net->Etat(cEtatNetBaseDeplacement));
  // Companions followed, except the user's parameter file, written anew from memory.
  EXPECT_EQ(Contenu(Chemin("autres/Lycée.txt")), "notes");
  EXPECT_FALSE(QFileInfo::exists(Chemin("autres/Lycée.bak")));
  EXPECT_EQ(Contenu(Chemin("autres/Lycée/UTILISATEURS/07_00000001.util")), "autre utilisateur");
  // The former files stay.
  EXPECT_TRUE(QFileInfo::exists(Ecole()));

  m.net->FermerFichiers();
  Monde relue;
  relue.Ouvrir(nouveau);
  EXPECT_EQ(Noms(relue.baseXi->Fiches), (std::vector<QString>{"Dupré", "Léa"}));
  EXPECT_EQ(relue.net->Theme, QStringLiteral("sombre"));
}

TEST_F(Compagnons, EnregistrerSousApresUneConversion)
{
  // Moved elsewhere: the files of the former version are no companions.
  {
    Monde m;
    CreerEcole(m);
    Ecrire(Chemin("École.anc"), "ancienne version");
    m.net->FixerFichiersAvantConversion({Chemin("École.anc")});
    QDir().mkpath(Chemin("autres"));
    const TypeCibleEnregistrerSous cible{0, QString(), Chemin("autres/Lycée.kol"), false};
    IPtr<IResultat> e;
    m.net->EnregistrerSous({}, nullptr, e, nullptr, &cible, true, true, Exclues(), 47, 5);
    EXPECT_FALSE(e) << Texte(e).toStdString();
    EXPECT_EQ(m.net->FichiersAvantConversion(), nullptr);
    EXPECT_EQ(Contenu(Chemin("autres/Lycée.txt")), "notes");
    EXPECT_FALSE(QFileInfo::exists(Chemin("autres/Lycée.anc")));
    EXPECT_TRUE(QFileInfo::exists(Chemin("École.anc")));
    m.net->FermerFichiers();
  }
  // Only the extension changes: the former first file goes with the former version's files at the write.
  QDir(Dossier.path()).removeRecursively();
  QDir().mkpath(Dossier.path());
  Monde m;
  CreerEcole(m);
  Ecrire(Chemin("École.anc"), "ancienne version");
  m.net->FixerFichiersAvantConversion({Chemin("École.anc")});
  // The files whose names stay would be refused to the copy while the base holds them.
  m.net->FermerFichiers();
  const TypeCibleEnregistrerSous cible{0, QString(), Chemin("École.kv"), false};
  IPtr<IResultat> e;
  m.net->EnregistrerSous({}, nullptr, e, nullptr, &cible, true, true, Exclues(), 47, 5);
  EXPECT_FALSE(e) << Texte(e).toStdString();
  EXPECT_EQ(m.net->NomFichier(), Chemin("École.kv"));
  EXPECT_TRUE(QFileInfo::exists(Chemin("École.kv")));
  EXPECT_TRUE(QFileInfo::exists(Chemin("École.tab")));
  EXPECT_FALSE(QFileInfo::exists(Ecole()));
  EXPECT_FALSE(QFileInfo::exists(Chemin("École.anc")));
  EXPECT_EQ(Contenu(Chemin("École.txt")), "notes");
}

TEST_F(Compagnons, EnregistrerSousDemandeLeNom)
{
  Monde m;
  CreerEcole(m);
  IPtr<IResultat> e;
  // Refused: nothing moves.
  EXPECT_THROW(m.net->EnregistrerSous({}, nullptr, e, nullptr, nullptr, false, true, Exclues(), 47, 5),
               EExceptionAbandonUtilisateur);
  EXPECT_EQ(m.net->Proposes, QStringList{Ecole()});
  EXPECT_EQ(m.net->NomFichier(), Ecole());
  EXPECT_TRUE(m.net->PremierFichierOuvert());

  // Mode 1 asks again when the chosen files cannot be opened; the second choice is taken.
  const QString impossible = Chemin("absent/sous/X.kol");
  Ecrire(Chemin("absent"), "un fichier, pas un dossier");
  m.net->Proposes.clear();
  m.net->Choix = {impossible, Chemin("bon/Y.kol")};
  QDir().mkpath(Chemin("bon"));
  const TypeCibleEnregistrerSous redemande{1, QStringLiteral("proposé.kol"), QString(), false};
  TReceveurLevant receveur;
  m.net->EnregistrerSous({}, nullptr, e, &receveur, &redemande, false, true, Exclues(), 47, 5);
  EXPECT_FALSE(e) << Texte(e).toStdString();
  EXPECT_EQ(m.net->Proposes, (QStringList{"proposé.kol", "proposé.kol"}));
  EXPECT_EQ(m.net->NomFichier(), Chemin("bon/Y.kol"));

  // Another mode lets the failure go up, the base staying as it was.
  m.net->Choix = {impossible};
  const TypeCibleEnregistrerSous uneFois{2, QString(), QString(), false};
  EXPECT_THROW(m.net->EnregistrerSous({}, nullptr, e, &receveur, &uneFois, false, true, Exclues(), 47, 5),
               EExceptionVerrouillageFichier);
  EXPECT_EQ(m.net->NomFichier(), Chemin("bon/Y.kol"));
  EXPECT_TRUE(m.net->PremierFichierOuvert());
}

// ---- deletion and zips ----

TEST_F(Compagnons, SuppressionDeLaBaseEtDeSesUtilisateurs)
{
  Monde m;
  CreerEcole(m);
  Ecrire(Chemin("ailleurs/garde.util"), "à garder");
  QDir().mkpath(Chemin("ailleurs/dossier"));
  QFile::link(Chemin("ailleurs/dossier"), Chemin("École/UTILISATEURS/lien"));
  m.net->FermerFichiers();
  EXPECT_TRUE(m.net->SupprimerBase());
  EXPECT_FALSE(QFileInfo::exists(Ecole()));
  EXPECT_FALSE(QFileInfo::exists(Chemin("École.tab")));
  EXPECT_TRUE(QDir(Chemin("École/UTILISATEURS")).isEmpty(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System));
  EXPECT_TRUE(QFileInfo::exists(Chemin("ailleurs/dossier")));
  // Not a companion: same-name files stay.
  EXPECT_TRUE(QFileInfo::exists(Chemin("École.txt")));
}

TEST_F(Compagnons, SuppressionArreteeOuBorneeAuDossierDeLaBase)
{
  Monde m;
  CreerEcole(m);
  m.net->FermerFichiers();
  // A file that cannot go: the users stay.
  ASSERT_TRUE(QFile::remove(Chemin("École.tab")));
  QDir().mkpath(Chemin("École.tab/x"));
  EXPECT_FALSE(m.net->SupprimerBase());
  EXPECT_TRUE(QFileInfo::exists(Chemin("École/UTILISATEURS/07_00000001.util")));

  // A users folder that is a link to another folder: that folder is left alone.
  QDir(Chemin("École.tab")).removeRecursively();
  Ecrire(Chemin("ailleurs/garde.util"), "à garder");
  QDir(Chemin("École")).removeRecursively();
  QDir().mkpath(Chemin("École"));
  ASSERT_TRUE(QFile::link(Chemin("ailleurs"), Chemin("École/UTILISATEURS")));
  EXPECT_TRUE(m.net->SupprimerBase());
  EXPECT_EQ(Contenu(Chemin("ailleurs/garde.util")), "à garder");
}

TEST_F(Compagnons, AjoutsAUnZip)
{
  Monde m;
  CreerEcole(m);
  TZipEssai zip;
  EXPECT_TRUE(m.net->AjouterAZip(&zip, Exclues(), true, true));
  EXPECT_EQ(zip.Flux, (QStringList{Ecole(), Chemin("École.tab")}));
  const QString util = Chemin("École/UTILISATEURS/07_00000001.util");
  EXPECT_EQ(zip.Entrees, (QStringList{Chemin("École.txt") + "|1|", util + "|1|"}));

  TZipEssai seul;
  EXPECT_TRUE(TNetBase::AjouterFichiersBaseAZip(Ecole(), &seul, false, false, {".bak"}));
  EXPECT_TRUE(seul.Flux.isEmpty());
  EXPECT_EQ(seul.Entrees, QStringList{Chemin("École.bak") + "|1|"});

  // One file missing: every other one is still added, the answer False.
  TZipEssai manque;
  const QStringList annexes{Chemin("absent.txt"), Chemin("École.txt")};
  EXPECT_FALSE(TNetBase::AjouterFichiersAZip(Ecole(), &manque, &annexes, nullptr));
  EXPECT_EQ(manque.Entrees.size(), 2);
}

// ---- user parameters ----

TEST_F(Compagnons, ParametresUtilisateurSauvesEtRecharges)
{
  Monde m;
  CreerEcole(m);
  m.net->Theme = QStringLiteral("sombre");
  m.net->Zoom = 125;
  TProgressionEssai progression;
  m.net->EnregistrerParametresUtilisateurDe(5, 47, &progression);
  EXPECT_EQ(progression.Titres, QStringList{"Enregistrement des paramètres utilisateurs"});
  const QString fichier = Chemin("École/UTILISATEURS/05_0000002F.util");
  ASSERT_TRUE(QFileInfo::exists(fichier));

  int fins = 0;
  auto h = m.net->EvenementNetBase().Add([&](TNetBase*, TypeEvenementNetBase ev) {
    if (ev == TypeEvenementNetBase::evt_FinLectureParametresUtilisateurs) ++fins;
  });
  m.net->Theme.clear();
  m.net->Zoom = 0;
  const int defauts = m.net->Defauts, apres = m.net->Apres;
  m.net->ChargerParametresUtilisateur(5, 47, &progression);
  EXPECT_EQ(progression.Titres.last(), QStringLiteral("Chargement des paramètres utilisateur"));
  EXPECT_EQ(m.net->Theme, QStringLiteral("sombre"));
  EXPECT_EQ(m.net->Zoom, 125);
  EXPECT_EQ(m.net->Defauts, defauts);
  EXPECT_EQ(m.net->Apres, apres + 1);

  // Another user has no file: the defaults.
  m.net->ChargerParametresUtilisateur(5, 48, nullptr);
  EXPECT_EQ(m.net->Theme, QStringLiteral("clair"));
  EXPECT_EQ(m.net->Defauts, defauts + 1);

  // An unreadable file leaves the values alone, the read is over all the same.
  Ecrire(fichier, "\x05");
  m.net->Theme = QStringLiteral("inchangé");
  m.net->ChargerParametresUtilisateur(5, 47, nullptr);
  EXPECT_EQ(m.net->Theme, QStringLiteral("inchangé"));
  EXPECT_EQ(m.net->Apres, apres + 3);
  m.net->EvenementNetBase().Remove(h);
  EXPECT_EQ(fins, 1 + 1 + 1 + 1); // the file read raises it once more
}

TEST_F(Compagnons, ParametresUtilisateurJamaisHorsDuDossierDeLaBase)
{
  Monde m;
  CreerEcole(m);
  Ecrire(Chemin("ailleurs/05_0000002F.util"), "étranger");
  QDir(Chemin("École")).removeRecursively();
  QDir().mkpath(Chemin("École"));
  ASSERT_TRUE(QFile::link(Chemin("ailleurs"), Chemin("École/UTILISATEURS")));
  m.net->Theme = QStringLiteral("sombre");
  m.net->EnregistrerParametresUtilisateurDe(5, 47, nullptr);
  EXPECT_EQ(Contenu(Chemin("ailleurs/05_0000002F.util")), "étranger");
  const int defauts = m.net->Defauts;
  m.net->ChargerParametresUtilisateur(5, 47, nullptr);
  EXPECT_EQ(m.net->Defauts, defauts + 1);

  // A base whose name leaves no companion folder has no user file.
  Monde point;
  point.net->SetNomFichier(Chemin("..kol"), true);
  QString chemin;
  point.net->CheminParametresUtilisateur(5, 47, chemin);
  EXPECT_TRUE(chemin.isEmpty());
  point.net->ChargerParametresUtilisateur(5, 47, nullptr);
  EXPECT_EQ(point.net->Defauts, 1);
}

TEST_F(Compagnons, ParametresUtilisateurPortesParUnFlux)
{
  Monde source;
  source.net->Theme = QStringLiteral("contraste élevé");
  source.net->Zoom = 150;
  QBuffer avecTaille, brut;
  avecTaille.open(QIODevice::ReadWrite);
  brut.open(QIODevice::ReadWrite);
  IPtr<IResultat> e;
  source.net->EcrireInfosUtilisateurDansStream(&avecTaille, true, e);
  EXPECT_FALSE(e);
  source.net->EcrireInfosUtilisateurDansStream(&brut, false, e);
  EXPECT_FALSE(e);
  // The sized form is one stream value around the bare bytes.
  EXPECT_EQ(avecTaille.data().mid(4), brut.data());
  EXPECT_EQ(qFromLittleEndian<uint32_t>(avecTaille.data().constData()), uint32_t(brut.size()));

  Monde cible;
  avecTaille.seek(0);
  cible.net->LireInfosUtilisateurDansStream(&avecTaille, nullptr, e);
  EXPECT_FALSE(e) << Texte(e).toStdString();
  EXPECT_EQ(cible.net->Theme, QStringLiteral("contraste élevé"));
  EXPECT_EQ(cible.net->Zoom, 150);
  EXPECT_EQ(cible.net->Defauts, 0);
  EXPECT_EQ(cible.net->Apres, 1);
}

TEST_F(Compagnons, FluxDeParametresUtilisateurVideOuFautif)
{
  const QString entete = QStringLiteral("TNetBase.LireInfosUtilisateurDansStream");
  const struct {
    const char* nom;
    QByteArray octets;
    QString detail; // empty: no error
  } cas[] = {
      {"valeur vide", QByteArray(4, '\0'), {}},
      {"valeur plus longue que le flux", QByteArray::fromHex("64000000616263"),
       "Exception (%1) en lisant le flux des paramètres utilisateurs."},
      {"flux sans valeur", QByteArray(), "Exception (%1) en lisant le flux des paramètres utilisateurs."},
      {"paramètres tronqués", QByteArray::fromHex("020000000500"),
       "Exception (%1) en lisant les paramètres utilisateurs."},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(c.nom);
    Monde m;
    m.net->Theme = QStringLiteral("avant");
    QByteArray octets = c.octets;
    QBuffer flux(&octets);
    flux.open(QIODevice::ReadOnly);
    IPtr<IResultat> e;
    m.net->LireInfosUtilisateurDansStream(&flux, nullptr, e);
    EXPECT_EQ(m.net->Theme, QStringLiteral("clair"));
    EXPECT_EQ(m.net->Defauts, 1);
    EXPECT_EQ(m.net->Apres, 1);
    if (c.detail.isEmpty()) {
      EXPECT_FALSE(e) << Texte(e).toStdString();
      continue;
    }
    ASSERT_TRUE(e);
    EXPECT_EQ(e->Message(), entete);
    ASSERT_EQ(e->NombreSousResultats(), 1);
    const QString detail = e->SousResultats()[0]->Message();
    EXPECT_TRUE(detail.startsWith(c.detail.section(QStringLiteral("%1"), 0, 0))) << detail.toStdString();
    EXPECT_TRUE(detail.endsWith(c.detail.section(QStringLiteral("%1"), 1))) << detail.toStdString();
  }
}

} // namespace
