#include "core/text/Traduction.h"
#include "core/object/Exception.h"
#include "core/text/ChangementDeLangue.h"
#include "platform/resources/ModulesRessources.h"
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace kol {
namespace {

QString Message(const std::function<void()>& f)
{
  try {
    f();
  } catch (const Exception& e) {
    return e.Message();
  }
  return QStringLiteral("(rien)");
}

// A program folder of its own, with its language file and modules; the French texts come back afterwards.
class Langue : public ::testing::Test {
protected:
  void SetUp() override
  {
    ASSERT_TRUE(FDossier.isValid());
    TChangementDeLangue::DefinirDossierProgramme(FDossier.path());
    TChangementDeLangue::OublierFichierLangue();
    Revenir();
  }
  void TearDown() override
  {
    Revenir();
    TChangementDeLangue::DefinirDossierProgramme(QString());
    TChangementDeLangue::OublierFichierLangue();
  }
  static void Revenir()
  {
    TSingletonDictionnaireTraductions::Reinitialiser();
    const platform::HModule m = platform::ModuleRessourcesDe(platform::HModuleProgramme);
    if (m) platform::LibererModule(m);
    platform::DefinirModuleRessources(platform::HModuleProgramme, 0);
  }
  void EcrireLangue(const QByteArray& texte)
  {
    QFile f(FDossier.filePath(QStringLiteral("Config.lng")));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(texte);
    f.close();
    TChangementDeLangue::OublierFichierLangue();
  }
  QString EcrireModule(const QString& nom, const QByteArray& chaines)
  {
    platform::TContenuModuleRessources c;
    c.Donnees.insert(QStringLiteral("CHAINES"), chaines);
    QFile f(FDossier.filePath(nom));
    EXPECT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(platform::EcrireConteneurRessources(c));
    return f.fileName();
  }
  QString Chemin(const QString& nom) const { return FDossier.path() + QLatin1Char('/') + nom; }
  QTemporaryDir FDossier;
};

// --- Config.lng ---

TEST_F(Langue, ModuleParLocale)
{
  EcrireModule(QStringLiteral("Present.kres"), "x");
  struct Cas {
    const char* nom;
    QByteArray fichier;
    uint32_t locale;
    bool verif;
    QString attendu; // empty: no module; "!": raises
  };
  const Cas cas[] = {
      {"premiere ligne gagne", "Defaut=Defaut.kres\r\nfr=Fr.kres\r\n", 1036, false, "Defaut.kres"},
      {"etiquette complete", "fr-FR=FrFR.kres\r\nDefaut=D.kres\r\n", 1036, false, "FrFR.kres"},
      {"langue seule", "en=En.kres\r\nfr=Fr.kres\r\n", 3084, false, "Fr.kres"},
      {"cles sensibles a la casse", "defaut=d.kres\r\nFR=F.kres\r\n", 1036, false, "!"},
      {"locale nulle: Defaut seul", "fr=Fr.kres\r\nDefaut=D.kres", 0, false, "D.kres"},
      {"ligne sans egal ignoree", "Defaut\r\nDefaut=D.kres", 0, false, "D.kres"},
      {"absent saute a la verification", "fr=Absent.kres\r\nfr=Present.kres\r\n", 1036, true, "Present.kres"},
      {"absent garde avec mise a jour", "Entete\r\nCheminMiseAJour=http://127.0.0.1:1/maj/\r\nfr=Absent.kres\r\n", 1036,
       true, "Absent.kres"},
      {"CheminMiseAJour en tete ignore", "CheminMiseAJour=http://127.0.0.1:1/maj/\r\nfr=Absent.kres\r\n", 1036, true,
       "!"},
      {"nom hors du dossier refuse", "fr=../dehors.kres\r\nfr=/etc/passwd\r\nDefaut=D.kres", 1036, false, "D.kres"},
      {"barres inverses", "Defaut=sous\\M.kres", 0, false, "sous/M.kres"},
      {"lignes LF seules: une ligne", "en=E.kres\nfr=F.kres", 1036, false, "!"},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    EcrireLangue(c.fichier);
    if (c.attendu == QStringLiteral("!")) {
      EXPECT_EQ(Message([&] { TChangementDeLangue::NomModulePourLaLocale(c.locale, c.verif); }),
                QStringLiteral("Fichier Config.lng incorrect"));
    } else {
      EXPECT_EQ(TChangementDeLangue::NomModulePourLaLocale(c.locale, c.verif), Chemin(c.attendu));
    }
  }
}

TEST_F(Langue, SansFichierDeLangue)
{
  EXPECT_EQ(TChangementDeLangue::NomModulePourLaLocale(1036, true), QString());
  EXPECT_FALSE(TChangementDeLangue::ChargerModuleDeRessources(1036u, nullptr));
  EXPECT_FALSE(TChangementDeLangue::MenuChangementDeLangueAutorise());
}

TEST_F(Langue, LignesSpeciales)
{
  EcrireLangue("MenuChangementDeLangue=Visible\r\nDefaut=D.kres\r\n");
  EXPECT_FALSE(TChangementDeLangue::MenuChangementDeLangueAutorise());
  EXPECT_EQ(TChangementDeLangue::CheminMiseAJour(), QString());
  EcrireLangue("Defaut=D.kres\r\nMenuChangementDeLangue=Visible\r\nCheminMiseAJour=https://maj.exemple/l/\r\nfr=x");
  EXPECT_TRUE(TChangementDeLangue::MenuChangementDeLangueAutorise());
  EXPECT_EQ(TChangementDeLangue::CheminMiseAJour(), QStringLiteral("https://maj.exemple/l/"));
}

TEST_F(Langue, FichierLuUneFoisParExecution)
{
  EcrireLangue("Defaut=A.kres");
  EXPECT_EQ(TChangementDeLangue::NomModulePourLaLocale(0, false), Chemin(QStringLiteral("A.kres")));
  QFile f(FDossier.filePath(QStringLiteral("Config.lng")));
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.write("Defaut=B.kres");
  f.close();
  EXPECT_EQ(TChangementDeLangue::NomModulePourLaLocale(0, false), Chemin(QStringLiteral("A.kres")));
}

// --- "CHAINES" ---

TEST(ChargerChaines, Regles)
{
  TTableTraductions t;
  ChargerChainesOctets(t, "<chaines>"
                          "<chaine cle=\"Unite_RS_Un\">First</chaine>"
                          "<chaine cle=\"unite_rs_UN\">Second</chaine>"
                          "<chaine cle=\"A&amp;B\">x &lt; y\nz</chaine>"
                          "<chaine cle=\"Mal\">&inconnue;</chaine>"
                          "<chaine cle=\"Accent\">\xC3\xA9t\xC3\xA9</chaine>"
                          "<chaine cle=\"Coupee\">sans fin");
  EXPECT_EQ(t.NombreArticles(), 3);
  ASSERT_TRUE(t.ChercherTraduction(QStringLiteral("UNITE_RS_UN")));
  EXPECT_EQ(t.ChercherTraduction(QStringLiteral("UNITE_RS_UN"))->Valeur(), QStringLiteral("First"));
  EXPECT_EQ(t.ChercherTraduction(QStringLiteral("a&b"))->Valeur(), QStringLiteral("x < y\r\nz"));
  EXPECT_EQ(t.ChercherTraduction(QStringLiteral("Accent"))->Valeur(), QStringLiteral("été"));
  EXPECT_EQ(t.ChercherTraduction(QStringLiteral("Mal")), nullptr);
  EXPECT_EQ(t.ChercherTraduction(0, 0), nullptr); // names alone have no identifier
}

// --- resource-string lists ---

const char* const ListeEssai = "/* liste */\r\n"
                               "#define Unite_RS_Un 12345\r\n"
                               "#define Unite_RS_Deux 4000000000\r\n"
                               "#define Unite_RS_Vide 7\r\n"
                               "STRINGTABLE\r\nBEGIN\r\n"
                               "\tUnite_RS_Un,\t\"Un \\\"cité\\\"\\r\\nfin\"\r\n"
                               "\tUnite_RS_Deux,\t\"Deux\\\\\\x\\nsuite\"\r\n"
                               "\tUnite_RS_Vide,\t\"\"\r\n"
                               "END\r\n";

TEST(ListeChaines, ChainesNonTraduitesGardentLeFrancais)
{
  TTableTraductions t;
  ChargerChainesOctets(t, "<chaine cle=\"Unite_RS_Deux\">Two</chaine>");
  LireListeChainesRessource(t, QString::fromUtf8(ListeEssai), 1);
  EXPECT_EQ(t.NombreArticles(), 2); // the empty text is not added
  const TTraduction* un = t.ChercherTraduction(12345, 1);
  ASSERT_TRUE(un);
  EXPECT_EQ(un->Valeur(), QStringLiteral("Un \"cité\"\r\nfin"));
  const TTraduction* deux = t.ChercherTraduction(4000000000u, 1);
  ASSERT_TRUE(deux);
  EXPECT_EQ(deux->Valeur(), QStringLiteral("Two"));
  EXPECT_EQ(t.ChercherTraduction(12345, 2), nullptr);
  EXPECT_EQ(t.ChercherTraduction(7, 1), nullptr);
}

TEST(ListeChaines, Echappements)
{
  TTableTraductions t;
  LireListeChainesRessource(t, QString::fromUtf8(ListeEssai), 1);
  EXPECT_EQ(t.ChercherTraduction(4000000000u, 1)->Valeur(), QStringLiteral("Deux\\x\r\nsuite"));
}

TEST(ListeChaines, Erreurs)
{
  {
    TTableTraductions t;
    LireListeChainesRessource(t, QString::fromUtf8(ListeEssai), 1);
    EXPECT_EQ(Message([&] { LireListeChainesRessource(t, QString::fromUtf8(ListeEssai), 1); }),
              QStringLiteral("Chaîne de ressource dupliquée Unite_RS_Un"));
  }
  const char* const malformees[] = {"#define A 12x45\r\n",       "#define A \r\n",           "#define A",
                                    "#define A 99999999999\r\n", "#define A 4294967296\r\n", "#define A +12\r\n"};
  for (const char* liste : malformees) {
    SCOPED_TRACE(liste);
    TTableTraductions t;
    EXPECT_THROW(LireListeChainesRessource(t, QString::fromUtf8(liste), 1), EConvertError);
  }
}

TEST(ListeChaines, ListeDuProgramme)
{
  const QString liste = GenererListeChainesRessource();
  const uint32_t id = ChangementDeLangue_RS_FichierConfigIncorrect.Identifiant;
  EXPECT_TRUE(liste.contains(QStringLiteral("#define ChangementDeLangue_RS_FichierConfigIncorrect ") +
                             QString::number(id) + QStringLiteral("\r\n")));
  TTableTraductions t;
  LireListeChainesRessource(t, liste, platform::HModuleProgramme);
  for (const TChaineRessource* rs : {&Traduction_RS_InstallationIncorrecte, &Traduction_RS_ChaineRessourceDupliquee}) {
    const TTraduction* tr = t.ChercherTraduction(rs->Identifiant, platform::HModuleProgramme);
    ASSERT_TRUE(tr) << rs->Nom;
    EXPECT_EQ(tr->Valeur(), QString::fromUtf16(rs->Texte));
  }
}

// --- language change ---

const QByteArray ChainesAnglaises = "<chaines>"
                                    "<chaine cle=\"ChangementDeLangue_RS_FichierConfigIncorrect\">Bad Config.lng "
                                    "file</chaine>"
                                    "<chaine cle=\"ChangementDeLangue_RS_LocaleModuleDeRessources\">1033</chaine>"
                                    "</chaines>";

TEST_F(Langue, ChangementDeLangueRechargeLesMessages)
{
  EXPECT_EQ(ChargerChaineRessource(ChangementDeLangue_RS_FichierConfigIncorrect),
            QStringLiteral("Fichier Config.lng incorrect"));
  EXPECT_EQ(Message(VerifierInstallationLangue),
            QStringLiteral("Installation incorrecte : impossible de charger le module de ressources."));
  const QString module = EcrireModule(QStringLiteral("En.kres"), ChainesAnglaises);
  ASSERT_TRUE(TChangementDeLangue::ChargerModuleDeRessources(module, nullptr));
  EXPECT_EQ(ChargerChaineRessource(ChangementDeLangue_RS_FichierConfigIncorrect),
            QStringLiteral("Bad Config.lng file"));
  // A message the module does not translate keeps its French text from the program's list.
  EXPECT_EQ(ChargerChaineRessource(Traduction_RS_ChaineRessourceDupliquee),
            QStringLiteral("Chaîne de ressource dupliquée "));
  EXPECT_EQ(TSingletonDictionnaireTraductions::GetDictionnaire()->TraductionParCle(
                QStringLiteral("changementdelangue_rs_localemodulederessources")),
            QStringLiteral("1033"));
  EXPECT_NO_THROW(VerifierInstallationLangue());
  // Messages raised afterwards are in the new language.
  EcrireLangue("en=x");
  EXPECT_EQ(Message([] { TChangementDeLangue::NomModulePourLaLocale(1036, false); }),
            QStringLiteral("Bad Config.lng file"));
}

TEST_F(Langue, ModuleVideOuIllisibleRefuse)
{
  TSingletonDictionnaireTraductions::GetDictionnaire(); // the dictionary is what refuses
  const QString anglais = EcrireModule(QStringLiteral("En.kres"), ChainesAnglaises);
  ASSERT_TRUE(TChangementDeLangue::ChargerModuleDeRessources(anglais, nullptr));
  const QString vide = EcrireModule(QStringLiteral("Vide.kres"), "<chaines></chaines>");
  EXPECT_FALSE(TChangementDeLangue::ChargerModuleDeRessources(vide, nullptr));
  QFile f(FDossier.filePath(QStringLiteral("Abime.kres")));
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.write("KOLRSRC1\xff\xff\xff\x7f");
  f.close();
  EXPECT_FALSE(TChangementDeLangue::ChargerModuleDeRessources(f.fileName(), nullptr));
  EXPECT_FALSE(TChangementDeLangue::ChargerModuleDeRessources(Chemin(QStringLiteral("Absent.kres")), nullptr));
  EXPECT_EQ(ChargerChaineRessource(ChangementDeLangue_RS_FichierConfigIncorrect),
            QStringLiteral("Bad Config.lng file"));
}

// A notifiable that refuses stops the change before the modules are touched.
class Refus : public TObjetInterfacable, public virtual INotifiableChangementDeLangue {
  KOL_INTERFACES(TObjetInterfacable, INotifiableChangementDeLangue)
public:
  Refus() : TObjetInterfacable(true) {}
  bool PreparerChangementDeLangue(HModuleRessources) override
  {
    ++Preparations;
    return false;
  }
  void AppliquerChangementDeLangue(HModuleRessources) override { ++Applications; }
  int Preparations = 0;
  int Applications = 0;
};

TEST_F(Langue, NotifiableQuiRefuse)
{
  TSingletonDictionnaireTraductions::GetDictionnaire(); // registered first
  IPtr<INotifiableChangementDeLangue> n = NouvelleInterface<INotifiableChangementDeLangue, Refus>();
  EXPECT_TRUE(TChangementDeLangue::EnregistrerNotifiable(n.get()));
  EXPECT_FALSE(TChangementDeLangue::EnregistrerNotifiable(n.get()));
  const QString module = EcrireModule(QStringLiteral("En.kres"), ChainesAnglaises);
  EXPECT_FALSE(TChangementDeLangue::ChargerModuleDeRessources(module, nullptr));
  auto* r = dynamic_cast<Refus*>(n.get());
  EXPECT_EQ(r->Preparations, 1);
  EXPECT_EQ(r->Applications, 0);
  EXPECT_EQ(platform::ModuleRessourcesDe(platform::HModuleProgramme), 0u);
  EXPECT_EQ(ChargerChaineRessource(ChangementDeLangue_RS_FichierConfigIncorrect),
            QStringLiteral("Fichier Config.lng incorrect"));
  EXPECT_TRUE(TChangementDeLangue::DesenregistrerNotifiable(n.get()));
  EXPECT_FALSE(TChangementDeLangue::DesenregistrerNotifiable(n.get()));
}

TEST_F(Langue, ChargementParLocale)
{
  EcrireModule(QStringLiteral("En.kres"), ChainesAnglaises);
  EcrireLangue("Defaut=Fr.kres\r\nen=En.kres\r\n");
  EXPECT_TRUE(TChangementDeLangue::ChargerModuleDeRessources(1033u, nullptr));
  EXPECT_EQ(ChargerChaineRessource(ChangementDeLangue_RS_FichierConfigIncorrect),
            QStringLiteral("Bad Config.lng file"));
}

TEST_F(Langue, PersonnalisationDesTraductions)
{
  struct Majuscules : TObjetInterfacable, virtual IPersonnalisationTraductions {
    KOL_INTERFACES(TObjetInterfacable, IPersonnalisationTraductions)
    Majuscules() : TObjetInterfacable(true) {}
    void PersonnaliserTraduction(QString& texte) override { texte = texte.toUpper(); }
  };
  IPtr<IPersonnalisationTraductions> p = NouvelleInterface<IPersonnalisationTraductions, Majuscules>();
  TSingletonDictionnaireTraductions::GetDictionnaire()->PersonnaliserTraductions(p.get());
  EXPECT_EQ(ChargerChaineRessource(ChangementDeLangue_RS_FichierConfigIncorrect),
            QStringLiteral("FICHIER CONFIG.LNG INCORRECT"));
}

TEST_F(Langue, AutresFilsAvantLeDictionnaire)
{
  QString texte;
  std::thread([&] { texte = ChargerChaineRessource(ChangementDeLangue_RS_FichierConfigIncorrect); }).join();
  EXPECT_EQ(texte, QStringLiteral("Fichier Config.lng incorrect"));
}

} // namespace
} // namespace kol
