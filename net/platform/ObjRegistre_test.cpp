#include "net/platform/ObjRegistre.h"
#include "core/object/Extensions.h"
#include "platform/registry/RegistreFichiers.h"
#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace kol {
namespace {

const QString Session = QStringLiteral("Software\\Varnholt\\KOLVANE\\21.0\\Session");

class ObjRegistreTest : public ::testing::Test {
protected:
  void SetUp() override
  {
    RegistreFichiers::DefinirCheminRuche(RucheRegistre::Machine, dossier.filePath(QStringLiteral("m/R.json")));
    RegistreFichiers::DefinirCheminRuche(RucheRegistre::Utilisateur, dossier.filePath(QStringLiteral("u/R.json")));
    InitialiserRegistre(TypeVersion::Creer({21, 0, 0, 15}, QStringLiteral("KOLVANE")), 10);
  }
  void TearDown() override
  {
    FinaliserRegistre();
    RegistreFichiers::DefinirCheminRuche(RucheRegistre::Machine, {});
    RegistreFichiers::DefinirCheminRuche(RucheRegistre::Utilisateur, {});
  }
  static QString Brut(const QString& cle, const QString& nom)
  {
    TValeurRegistre v;
    return RegistreFichiers::LireValeur(RucheRegistre::Utilisateur, cle, nom, v) == 0 ? v.Chaine
                                                                                      : QStringLiteral("<absent>");
  }
  QTemporaryDir dossier;
};

TEST_F(ObjRegistreTest, CheminsDeLaZoneDuProgramme)
{
  EXPECT_EQ(CheminBaseRegistre(), QStringLiteral("Software\\Varnholt\\KOLVANE\\21.0\\"));
  // First start: half of the default count is written.
  EXPECT_EQ(Brut(Session, QStringLiteral("NombreBasesMemorisees")), QStringLiteral("5"));
  EXPECT_EQ(LireNombreBasesMemorisees(10), 5);
  EcrireNombreBasesMemorisees(7);
  EXPECT_EQ(LireNombreBasesMemorisees(10), 7);

  EcrireValeurSession(QStringLiteral("BaseProfesseurSurDisquette"), QStringLiteral("/x/p.kol"));
  EcrireValeurClient(QStringLiteral("Option"), QStringLiteral("1"));
  EXPECT_EQ(Brut(Session, QStringLiteral("BaseProfesseurSurDisquette")), QStringLiteral("/x/p.kol"));
  EXPECT_EQ(Brut(QStringLiteral("Software\\Varnholt\\KOLVANE\\21.0\\Client"), QStringLiteral("Option")),
            QStringLiteral("1"));
  QString v = QStringLiteral("reste");
  LireValeurSession(QStringLiteral("Absente"), v);
  EXPECT_TRUE(v.isEmpty());
}

TEST_F(ObjRegistreTest, MessagesDErreurDuRegistre)
{
  ObjRegistre::TRegistre& r = *Registre();
  QString v;
  r.LireUserClef(QStringLiteral("Software\\Nulle"), QStringLiteral("v"), v);
  EXPECT_TRUE(r.fWasError);
  EXPECT_EQ(r.fErrorMessage, QStringLiteral("OpenKey failed for path \"Software\\Nulle\""));
  r.LireUserClef(Session, QStringLiteral("v"), v);
  EXPECT_EQ(r.fErrorMessage, QStringLiteral("Key \"v\" not found in path \"") + Session + u'"');
  r.EcrireClef(QStringLiteral("Software\\M"), QStringLiteral("v"), QStringLiteral("x"));
  EXPECT_FALSE(r.fWasError);
  r.LireClef(QStringLiteral("Software\\M"), QStringLiteral("V"), v);
  EXPECT_FALSE(r.fWasError);
  EXPECT_EQ(v, QStringLiteral("x"));
  // A hive that cannot be created.
  RegistreFichiers::DefinirCheminRuche(RucheRegistre::Machine, QStringLiteral("/dev/null/x/R.json"));
  r.EcrireClef(QStringLiteral("Software\\M"), QStringLiteral("v"), QStringLiteral("x"));
  EXPECT_TRUE(r.fWasError);
  EXPECT_EQ(r.fErrorMessage, QStringLiteral("CreateKey failed for path \"Software\\M\""));
  // Values longer than the read buffer fail; text stops at its first null.
  RegistreFichiers::EcrireValeur(RucheRegistre::Utilisateur, Session, QStringLiteral("Long"),
                                 TValeurRegistre::DeChaine(QString(8191, u'a')));
  r.LireUserClef(Session, QStringLiteral("Long"), v);
  EXPECT_TRUE(r.fWasError);
  RegistreFichiers::EcrireValeur(RucheRegistre::Utilisateur, Session, QStringLiteral("Long"),
                                 TValeurRegistre::DeChaine(QString(8190, u'a')));
  r.LireUserClef(Session, QStringLiteral("Long"), v);
  EXPECT_FALSE(r.fWasError);
  RegistreFichiers::EcrireValeur(RucheRegistre::Utilisateur, Session, QStringLiteral("Nul"),
                                 TValeurRegistre::DeChaine(QStringLiteral("ab") + QChar(0) + QStringLiteral("cd")));
  r.LireUserClef(Session, QStringLiteral("Nul"), v);
  EXPECT_EQ(v, QStringLiteral("ab"));
}

TEST_F(ObjRegistreTest, BasesMemorisees)
{
  auto remplir = [](int n) {
    for (int r = 1; r <= n; ++r)
      EcrireValeurSession(QStringLiteral("Base ") + QString::number(r), QStringLiteral("/b/") + QString::number(r));
  };
  auto liste = [] {
    QStringList l;
    for (int r = 1; r <= NombreMaxBasesMemorisees; ++r) l << LireBaseMemorisee(r);
    return l;
  };
  remplir(20);
  QStringList attendu = liste();
  MemoriserBase(QStringLiteral("/B/3"));
  attendu.move(2, 0);
  attendu[0] = QStringLiteral("/B/3");
  EXPECT_EQ(liste(), attendu);

  // Absent from a full list: the last one is dropped.
  MemoriserBase(QStringLiteral("/nouvelle"));
  attendu.prepend(QStringLiteral("/nouvelle"));
  attendu.removeLast();
  EXPECT_EQ(liste(), attendu);

  // A short list grows by one.
  RegistreFichiers::SupprimerCle(RucheRegistre::Utilisateur, Session);
  remplir(2);
  MemoriserBase(QStringLiteral("/c"));
  EXPECT_EQ(liste().mid(0, 4),
            (QStringList{QStringLiteral("/c"), QStringLiteral("/b/1"), QStringLiteral("/b/2"), QString()}));
}

TEST_F(ObjRegistreTest, FichiersProposesALOuverture)
{
  QDir().mkpath(dossier.filePath(QStringLiteral("bases")));
  const QString existant = dossier.filePath(QStringLiteral("bases/e.kol"));
  QFile(existant).open(QIODevice::WriteOnly);
  const QString prog = GetNomExecutable();
  EXPECT_TRUE(prog.endsWith(u'/'));

  EXPECT_EQ(DerniereBase(QStringLiteral("kol"), QString(), false), prog + QStringLiteral("*.kol"));
  EXPECT_EQ(DerniereBase(QStringLiteral("kol"), QString(), true), QString());
  EcrireValeurSession(QStringLiteral("Base 1"), existant);
  EXPECT_EQ(DerniereBase(QStringLiteral(".KOL"), QString(), true), existant);
  // Another extension is offered only when the file has gone.
  EXPECT_EQ(DerniereBase(QStringLiteral(".xml"), QString(), false), existant);
  EcrireValeurSession(QStringLiteral("Base 1"), dossier.filePath(QStringLiteral("bases/partie.kol")));
  EXPECT_EQ(DerniereBase(QStringLiteral(".xml"), QString(), false), dossier.filePath(QStringLiteral("bases/*.xml")));
  EcrireValeurSession(QStringLiteral("Base 1"), QStringLiteral("/nulle/part/b.kol"));
  EXPECT_EQ(DerniereBase(QStringLiteral(".kol"), QString(), false), QStringLiteral("*.kol"));
  EXPECT_EQ(DerniereBase(QStringLiteral(".kol"), QString(), true), QString());

  EcrireValeurSession(QStringLiteral("BaseProfesseurSurDisquette"), existant);
  EXPECT_EQ(CheminBaseProfesseur(QStringLiteral(".kol"), QString()), existant);
  EcrireValeurSession(QStringLiteral("BaseProfesseurSurDisquette"), dossier.filePath(QStringLiteral("bases/p.xx")));
  EXPECT_EQ(CheminBaseProfesseur(QStringLiteral(".kol"), QString()), dossier.filePath(QStringLiteral("bases/*.kol")));
}

TEST_F(ObjRegistreTest, FichiersParUtilisateur)
{
  const QString base = QStringLiteral("C:\\Bases\\Ecole.kol");
  EXPECT_EQ(FichierUtilisateurBase(base, 1, 300), QStringLiteral("C:\\Bases\\Ecole\\UTILISATEURS\\01_0000012C.util"));
  EXPECT_EQ(FichierImpressionBase(base, 0xAB, 0xFFFFFFFFu),
            QStringLiteral("C:\\Bases\\Ecole\\UTILISATEURS\\AB_FFFFFFFF.imp"));
  EXPECT_EQ(DossierUtilisateursBase(QStringLiteral(" C:\\Bases.v2\\Ecole ")),
            QStringLiteral("C:\\Bases.v2\\Ecole\\UTILISATEURS\\*.*"));
  EXPECT_EQ(SoucheBase(QStringLiteral("C:\\Bases\\\tEcole \x01.kol")), QStringLiteral("C:\\Bases\\Ecole"));
  // A name that would make the stem the base's folder or the one above names no per-user file.
  for (const char* nom : {"C:\\Bases\\ .kol", "C:\\Bases\\...kol", "C:\\Bases\\.kol"}) {
    EXPECT_TRUE(FichierUtilisateurBase(QString::fromLatin1(nom), 1, 2).isEmpty()) << nom;
    EXPECT_TRUE(DossierUtilisateursBase(QString::fromLatin1(nom)).isEmpty()) << nom;
  }
}

// A form standing in for the visual kit's.
struct FormeEssai : IFenetreRegistre {
  QString Classe = QStringLiteral("TFormEssai");
  TRectFenetre B{100, 50, 500, 350};
  bool Max = false;
  bool PlacementLisible = true;
  const IFenetreRegistre* Principale = nullptr;
  QString NomClasse() const override { return Classe; }
  TRectFenetre Bornes() const override { return B; }
  void DefinirBornes(const TRectFenetre& r) override { B = r; }
  bool EstMaximisee() const override { return Max; }
  void DefinirMaximisee(bool m) override { Max = m; }
  bool LirePlacement(TPlacementFenetre& p) const override
  {
    p.Maximisee = Max;
    p.PositionNormale = B;
    return PlacementLisible;
  }
  void AppliquerPlacement(const TPlacementFenetre& p) override
  {
    Max = p.Maximisee;
    B = p.PositionNormale;
  }
  TRectFenetre Ecran() const override { return {0, 0, 1920, 1080}; }
  TRectFenetre Bureau() const override { return {0, 0, 1920, 1040}; }
  const IFenetreRegistre* FormePrincipale() const override { return Principale; }
  const IFenetreRegistre* FormeProprietaire() const override { return nullptr; }
};

TEST_F(ObjRegistreTest, FenetrePrincipale)
{
  const QString cle = QStringLiteral("Software\\Varnholt\\KOLVANE\\21.0\\Main Window");
  FormeEssai f;
  RestaurerFenetrePrincipale(f); // first start
  EXPECT_TRUE(f.Max);
  EXPECT_EQ(f.B.Left, 100);
  EXPECT_EQ(f.B.Right, 500);

  f.Max = false;
  f.B = {10, 20, 810, 620};
  SauverFenetrePrincipale(f);
  EXPECT_EQ(Brut(cle, QStringLiteral("FullSize")), QStringLiteral("0"));
  EXPECT_EQ(Brut(cle, QStringLiteral("Left")), QStringLiteral("10"));
  EXPECT_EQ(Brut(cle, QStringLiteral("Top")), QStringLiteral("20"));
  EXPECT_EQ(Brut(cle, QStringLiteral("Width")), QStringLiteral("800"));
  EXPECT_EQ(Brut(cle, QStringLiteral("Height")), QStringLiteral("600"));
  FormeEssai g;
  RestaurerFenetrePrincipale(g);
  EXPECT_FALSE(g.Max);
  EXPECT_EQ(g.B.Left, 10);
  EXPECT_EQ(g.B.Bottom, 620);

  // A damaged value is ignored, the others still apply.
  RegistreFichiers::EcrireValeur(RucheRegistre::Utilisateur, cle, QStringLiteral("Left"),
                                 TValeurRegistre::DeChaine(QStringLiteral("abc")));
  FormeEssai h;
  RestaurerFenetrePrincipale(h);
  EXPECT_EQ(h.B.Left, 100);
  EXPECT_EQ(h.B.Top, 20);
  EXPECT_EQ(h.B.Right, 900);

  // Maximized: only FullSize is written.
  h.Max = true;
  h.B = {1, 2, 3, 4};
  SauverFenetrePrincipale(h);
  EXPECT_EQ(Brut(cle, QStringLiteral("FullSize")), QStringLiteral("1"));
  EXPECT_EQ(Brut(cle, QStringLiteral("Top")), QStringLiteral("20"));
}

TEST_F(ObjRegistreTest, PlacementsDeFenetres)
{
  const QString cle = QStringLiteral("Software\\Varnholt\\KOLVANE\\21.0\\Windows\\Notes\\Saisie");
  const QStringList chemins{QStringLiteral("Notes"), QStringLiteral("Saisie")};
  FormeEssai f;
  f.B = {20, 10, 220, 110};
  SauverPlacementFenetre(f, chemins, QStringLiteral("_1"));
  EXPECT_EQ(Brut(cle, QStringLiteral("TFormEssai_1")), QStringLiteral("0;10;20;110;220"));
  FormeEssai g;
  EXPECT_TRUE(RestaurerPlacementFenetre(g, TPositionDefaut::poScreenCenter, chemins, QStringLiteral("_1")));
  EXPECT_EQ(g.B.Left, 20);
  EXPECT_EQ(g.B.Bottom, 110);

  struct Cas {
    const char* valeur;
    bool applique;
  } cas[] = {
      {"0;10;20;110;220", true},
      {"1;-50;-50;5000;5000", true},
      {"0;-50;-50;5000;5000", false},
      {"0;10;20;110", false},
      {"0;10;20;110;220;0", false},
      {"0;10;x;110;220", false},
      {"", false},
  };
  for (const Cas& c : cas) {
    RegistreFichiers::EcrireValeur(RucheRegistre::Utilisateur, cle, QStringLiteral("TFormEssai"),
                                   TValeurRegistre::DeChaine(QString::fromLatin1(c.valeur)));
    FormeEssai h; // 400 x 300
    EXPECT_EQ(RestaurerPlacementFenetre(h, TPositionDefaut::poScreenCenter, chemins, QString()), c.applique)
        << c.valeur;
    if (!c.applique) {
      EXPECT_EQ(h.B.Left, 760) << c.valeur;
      EXPECT_EQ(h.B.Top, 390) << c.valeur;
    }
  }
  // Other default positions.
  RegistreFichiers::SupprimerCle(RucheRegistre::Utilisateur, cle);
  FormeEssai grande;
  grande.B = {0, 0, 3000, 2000};
  RestaurerPlacementFenetre(grande, TPositionDefaut::poScreenCenter, chemins, QString());
  EXPECT_EQ(grande.B.Left, 0); // not left of or above the desktop
  EXPECT_EQ(grande.B.Top, 0);
  FormeEssai principale;
  principale.B = {1000, 500, 1400, 900};
  FormeEssai fille;
  fille.B = {0, 0, 200, 100};
  fille.Principale = &principale;
  RestaurerPlacementFenetre(fille, TPositionDefaut::poMainFormCenter, chemins, QString());
  EXPECT_EQ(fille.B.Left, 1100);
  EXPECT_EQ(fille.B.Top, 650);
  FormeEssai defaut;
  RestaurerPlacementFenetre(defaut, TPositionDefaut::poDefault, chemins, QString());
  EXPECT_EQ(defaut.B.Left, 0);
  EXPECT_EQ(defaut.B.Right, 400);
  FormeEssai concue;
  RestaurerPlacementFenetre(concue, TPositionDefaut::poDesigned, chemins, QString());
  EXPECT_EQ(concue.B.Left, 100);
}

TEST_F(ObjRegistreTest, JournauxDuRegistreDExtensions)
{
  EXPECT_FALSE(GetJournauxEvenements());
  auto* journaux = Nouveau<TJournaux>();
  IPtr<IJournauxEvenements> tenu(journaux);
  journaux->OuvrirJournaux();
  TSingletonDictionnaireExtensions::AjouterExtension(IJournauxEvenements::IID, tenu.get());
  IPtr<IJournauxEvenements> j = GetJournauxEvenements();
  ASSERT_TRUE(j);
  j->DeclarerCategorie(QStringLiteral("Base"), QStringLiteral("Base"), QString(), false, 2, 1);
  j->EcrireEvenement(QStringLiteral("Base"), PrioriteJournal::Anomalie(), QStringLiteral("i"), QStringLiteral("d"), 1);
  j->EcrireEvenement(QStringLiteral("Base"), PrioriteJournal::Anomalie(), QStringLiteral("i2"), QString(), 2);
  j->SetJournalActif(TypeGenreJournalEvenement::GJE_Windows, false);
  j->EcrireEvenement(QStringLiteral("Inconnue"), PrioriteJournal::Informations(), QStringLiteral("i3"), QString(), 0);
  IPtr<IJournalEvenements> html, systeme;
  j->GetJournal(TypeGenreJournalEvenement::GJE_HTML, html);
  j->GetJournal(TypeGenreJournalEvenement::GJE_Windows, systeme);
  auto* h = dynamic_cast<TJournalEvenementsMemoire*>(html.get());
  auto* s = dynamic_cast<TJournalEvenementsMemoire*>(systeme.get());
  ASSERT_TRUE(h && s);
  // The level filters the file journal only; an undeclared category is not kept there.
  ASSERT_EQ(h->Entrees().size(), 1u);
  EXPECT_EQ(h->Entrees()[0].Information, QStringLiteral("i"));
  ASSERT_EQ(s->Entrees().size(), 2u);
  EXPECT_EQ(s->Entrees()[1].Information, QStringLiteral("i2"));
  QString nom = QStringLiteral("x");
  j->GetNomFichierJournal(TypeGenreJournalEvenement::GJE_HTML, nom);
  EXPECT_TRUE(nom.isEmpty());
  TSingletonDictionnaireExtensions::SupprimerExtension(IJournauxEvenements::IID);
  EXPECT_FALSE(GetJournauxEvenements());
}

} // namespace
} // namespace kol
