#include "core/object/Assertions.h"
#include "core/object/Exception.h"
#include "core/object/OptionsLibrairies.h"
#include <QCoreApplication>
#include <gtest/gtest.h>
#include <deque>
#include <vector>

using namespace kol;

namespace {

struct TBoiteVue {
  QString caption, texte;
  uint32_t style;
  TypeNomsBoutons noms;
  bool avecNoms;
};

// A scripted user: answers in order, records every box; an empty script answers No, then OK.
std::deque<int32_t> g_reponses;
std::vector<TBoiteVue> g_boites;
bool g_debugger = false;
int g_pointsArret = 0;
std::vector<QString> g_sortie;

int32_t BoiteScriptee(const QString& caption, const QString& texte, uint32_t style, const TypeNomsBoutons* noms)
{
  g_boites.push_back({caption, texte, style, noms ? *noms : TypeNomsBoutons(), noms != nullptr});
  if (g_reponses.empty()) return (style & MB_TYPEMASK) == MB_OK ? IDOK : IDNO;
  const int32_t r = g_reponses.front();
  g_reponses.pop_front();
  return r;
}

class Assertions : public ::testing::Test {
protected:
  void SetUp() override
  {
    g_reponses.clear();
    g_boites.clear();
    g_debugger = false;
    g_pointsArret = 0;
    g_sortie.clear();
    m_boite = DefinirBoiteMessage(&BoiteScriptee);
    m_dbg = DefinirDebugger(
        {[] { return g_debugger; }, [] { ++g_pointsArret; }, [](const QString& l) { g_sortie.push_back(l); }});
    m_options = OptionsLibrairies();
  }
  void TearDown() override
  {
    RetirerGestionnaireAssertion();
    DefinirGestionnaireAssertion(nullptr);
    DefinirBoiteMessage(m_boite);
    DefinirDebugger(m_dbg);
    OptionsLibrairies() = m_options;
  }
  static void Mode(TypeOptionAssert m) { OptionsLibrairies().assertions.asm_int_3 = m; }

  TBoiteMessage m_boite;
  TDebugger m_dbg;
  TypeOptionsLibrairies m_options;
};

TEST_F(Assertions, DialogueBoutonsEtContinuer)
{
  g_reponses = {IDNO};
  EXPECT_EQ(DialogueAssertion("T", "texte", "question"), 0);
  ASSERT_EQ(g_boites.size(), 1u);
  const TBoiteVue& b = g_boites[0];
  EXPECT_EQ(b.caption, "T");
  EXPECT_EQ(b.texte, "texte");
  EXPECT_EQ(b.style & MB_TYPEMASK, MB_YESNOCANCEL);
  EXPECT_EQ(b.style & 0xF0, MB_ICONHAND);
  EXPECT_EQ(b.noms.Nom[IDYES], QStringLiteral("Arrêter (INT3)"));
  EXPECT_EQ(b.noms.Nom[IDNO], "Continuer");
  EXPECT_EQ(b.noms.Nom[IDCANCEL], "Tjs ignorer");
  EXPECT_TRUE(b.noms.Nom[IDOK].isEmpty());
}

TEST_F(Assertions, IgnorerDemandeConfirmation)
{
  g_reponses = {IDCANCEL, IDNO, IDCANCEL, IDYES};
  EXPECT_EQ(DialogueAssertion("T", "texte", "question"), 2);
  ASSERT_EQ(g_boites.size(), 4u);
  EXPECT_EQ(g_boites[1].caption, "Confirmation");
  EXPECT_EQ(g_boites[1].texte,
            QStringLiteral("question\r\n\r\n(Cliquez sur \"Non\" pour revenir à l'écran précédent)"));
  EXPECT_EQ(g_boites[1].style & 0xFF, MB_YESNO | MB_ICONQUESTION);
  EXPECT_FALSE(g_boites[1].avecNoms);
  EXPECT_EQ(g_boites[2].caption, "T"); // "Non" brought the first box back
}

TEST_F(Assertions, ArreterSansDebuggerPuisAvec)
{
  g_reponses = {IDYES, IDOK, IDNO};
  EXPECT_EQ(DialogueAssertion("T", "texte", "question"), 0);
  ASSERT_EQ(g_boites.size(), 3u);
  EXPECT_EQ(g_boites[1].caption, QStringLiteral("Opération impossible"));
  EXPECT_TRUE(g_boites[1].texte.startsWith(QStringLiteral(
      "Aucun débugger n'a été détecté.\r\nVeuiller attacher un debugger au processus actuel.\r\n\r\n/")));
  EXPECT_TRUE(
      g_boites[1].texte.endsWith(QStringLiteral(" (") + QString::number(QCoreApplication::applicationPid()) + ")"));
  EXPECT_EQ(g_boites[2].caption, "T");

  g_debugger = true;
  g_reponses = {IDYES};
  EXPECT_EQ(DialogueAssertion("T", "texte", "question"), 1);
}

TEST_F(Assertions, BoiteSansEcranLaisseContinuer)
{
  DefinirBoiteMessage(nullptr);
  EXPECT_EQ(DialogueAssertion("T", "texte", "question"), 0);
  EXPECT_EQ(MessageSimple("T", "x", MB_OK), IDOK);
  EXPECT_EQ(MessageSimple("T", "x", MB_ABORTRETRYIGNORE), IDIGNORE);
}

TEST_F(Assertions, GestionnaireStandardLeve)
{
  const int ligne = __LINE__ + 2;
  try {
    KOL_ASSERT(1 + 1 == 3);
    FAIL();
  } catch (const EAssertionFailed& e) {
    EXPECT_EQ(e.Message(), QStringLiteral("Echec de l'assertion (") + QString::fromUtf8(__FILE__) +
                               QStringLiteral(", ligne ") + QString::number(ligne) + ")");
  }
  try {
    KOL_ASSERT_MSG(false, u"liste vide");
    FAIL();
  } catch (const EAssertionFailed& e) {
    EXPECT_TRUE(e.Message().startsWith("liste vide ("));
  }
  KOL_ASSERT(true);
}

TEST_F(Assertions, AdresseParFichierEtLigne)
{
  static_assert(AdresseAssertion("a.cpp", 12) != AdresseAssertion("a.cpp", 21));
  static_assert(AdresseAssertion("a.cpp", 12) != AdresseAssertion("b.cpp", 12));
  static_assert(AdresseAssertion("a.cpp", 12) == AdresseAssertion("a.cpp", 12));
}

TEST_F(Assertions, ModeStandardPasseAuGestionnairePrecedent)
{
  InstallerGestionnaireAssertion();
  EXPECT_EQ(GestionnaireAssertion(), &RapporterAssertion);
  Mode(TypeOptionAssert::cAssertStd);
  EXPECT_THROW(KOL_ASSERT(false), EAssertionFailed);
  EXPECT_TRUE(g_boites.empty());
}

TEST_F(Assertions, ModePointArret)
{
  InstallerGestionnaireAssertion();
  Mode(TypeOptionAssert::cAssertAsmInt3);
  KOL_ASSERT(false); // no debugger: no effect
  EXPECT_EQ(g_pointsArret, 0);
  g_debugger = true;
  KOL_ASSERT(false);
  EXPECT_EQ(g_pointsArret, 1);
  EXPECT_TRUE(g_boites.empty());
}

struct CasTitre {
  const char16_t* message;
  const char16_t* titre;
  const char16_t* texteMessage;
};

TEST_F(Assertions, ModeDialogueTitreEtTexte)
{
  InstallerGestionnaireAssertion();
  Mode(TypeOptionAssert::cAssertDialogue);
  const CasTitre cas[] = {
      {u"", u"Assertion non valide : Unite.cpp (ligne 42)", u"(Aucun message)"},
      {u"  ", u"Assertion non valide :   ", u"(Aucun message)"},
      {u"Echec de l'assertion", u"Echec de l'assertion", u"Echec de l'assertion"},
      {u"index négatif", u"Assertion non valide : index négatif", u"index négatif"},
  };
  for (const CasTitre& c : cas) {
    g_boites.clear();
    g_reponses = {IDCANCEL, IDNO, IDNO};
    const QString message = QString::fromUtf16(c.message);
    RapporterAssertion(message, "/src/core/Unite.cpp", 42, 7);
    ASSERT_EQ(g_boites.size(), 3u);
    EXPECT_EQ(g_boites[0].caption, QString::fromUtf16(c.titre)) << message.toStdString();
    EXPECT_EQ(g_boites[0].texte, QStringLiteral("Unite.cpp (ligne 42)\r\n\r\n") + QString::fromUtf16(c.texteMessage));
    EXPECT_TRUE(g_boites[1].texte.startsWith(QStringLiteral("Etes vous certains de vouloir désactiver cette assertion "
                                                            "?\r\n\r\n/src/core/Unite.cpp\r\nLigne : 42\r\n\r\n")));
  }
  EXPECT_TRUE(g_sortie.empty());
  g_debugger = true;
  g_reponses = {IDNO};
  RapporterAssertion("m", "/src/core/Unite.cpp", 42, 7);
  ASSERT_EQ(g_sortie.size(), 1u);
  EXPECT_EQ(g_sortie[0], "Assertion non valide /src/core/Unite.cpp(42) :m");
  EXPECT_EQ(g_pointsArret, 0);
  g_reponses = {IDYES};
  RapporterAssertion("m", "/src/core/Unite.cpp", 42, 7);
  EXPECT_EQ(g_pointsArret, 1);
}

TEST_F(Assertions, AssertionIgnoreeJusquAuRetrait)
{
  InstallerGestionnaireAssertion();
  Mode(TypeOptionAssert::cAssertDialogue);
  auto echouer = [] { KOL_ASSERT_MSG(false, u"toujours"); };
  g_reponses = {IDCANCEL, IDYES};
  echouer();
  EXPECT_EQ(g_boites.size(), 2u);
  echouer();
  echouer();
  EXPECT_EQ(g_boites.size(), 2u);     // silent now
  KOL_ASSERT_MSG(false, u"ailleurs"); // another assertion is still shown
  EXPECT_EQ(g_boites.size(), 3u);

  RetirerGestionnaireAssertion();
  InstallerGestionnaireAssertion();
  echouer();
  EXPECT_EQ(g_boites.size(), 4u);
}

TEST_F(Assertions, InstallationEtRetrait)
{
  auto autre = +[](const QString&, const QString&, int32_t, uint32_t) {};
  DefinirGestionnaireAssertion(autre);
  InstallerGestionnaireAssertion();
  InstallerGestionnaireAssertion(); // twice: the kept handler is still the first one
  EXPECT_EQ(GestionnaireAssertionPrecedent(), autre);
  IgnorerAssertion(5);
  RetirerGestionnaireAssertion();
  EXPECT_EQ(GestionnaireAssertion(), autre);
  EXPECT_FALSE(AssertionIgnoree(5));

  // Replaced by somebody else meanwhile: removing leaves that handler in place.
  InstallerGestionnaireAssertion();
  auto tiers = +[](const QString&, const QString&, int32_t, uint32_t) {};
  DefinirGestionnaireAssertion(tiers);
  RetirerGestionnaireAssertion();
  EXPECT_EQ(GestionnaireAssertion(), tiers);
}

TEST(OptionsLibrairies, ValeursDeDepart)
{
  const TypeOptionsLibrairies o;
  EXPECT_FALSE(o.debug);
  EXPECT_TRUE(o.xi.IgnoreCheckCurrent);
  EXPECT_FALSE(o.xi.verifindexes);
  EXPECT_EQ(o.assertions.asm_int_3, TypeOptionAssert::cAssertStd);
  EXPECT_EQ(o.resultatbase.profondeurpileappels, -1);
  EXPECT_EQ(o.reseau.TaillePaquetsFlux, 64u);
  EXPECT_EQ(o.reseau.TraceChargementBase, 0u);
  EXPECT_EQ(DeclOptionsLibrairies().size(), 17u);
  EXPECT_EQ(QString::fromUtf16(DeclOptionsLibrairies()[6].Descr),
            QStringLiteral("ignore interdiction usage article \"courant\""));
}

} // namespace
