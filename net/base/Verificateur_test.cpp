#include "net/base/Verificateur.h"
#include "core/object/Assertions.h"
#include "core/object/Exception.h"
#include "core/object/OptionsLibrairies.h"
#include "core/object/ServicesApplication.h"
#include "core/xi/BaseXi.h"
#include "net/base/VerificateurBaseCP.h"
#include <QRegularExpression>
#include <QStringList>
#include <functional>
#include <gtest/gtest.h>
#include <ostream>
#include <thread>

namespace kol::verif_test {

using O = TypeOptionVerification;
const TypeOptionsVerification cVerification{O::OV_AvecMessage, O::OV_InvocationManuelle};                     // 12
const TypeOptionsVerification cCorrection{O::OV_AvecCorrection, O::OV_AvecMessage, O::OV_InvocationManuelle}; // 13
const TypeOptionsVerification cArret{O::OV_ArretSurErreur, O::OV_AvecMessage, O::OV_InvocationManuelle};

// ---- a base of rooms and courses ----

struct TypeSalleV {
  uint32_t Ident = 0;
  QString Nom;
};
KOL_DECRIRE_ENREGISTREMENT(TypeSalleV, (Ident)(Nom))

// A course: its room (required), a spare room (optional), a rank that must not be negative.
struct TypeCoursV {
  uint32_t Ident = 0;
  int32_t Rang = 0;
  uint32_t Salle = 0;
  uint32_t Secours = 0;
};
KOL_DECRIRE_ENREGISTREMENT(TypeCoursV, (Ident)(Rang)(Salle)(Secours))

class TXiSalleV : public TXiClientServeur<TypeSalleV> {
  KOL_CLASSE(TXiSalleV, TXiClientServeur_)
};

class TXiCoursV : public TXiClientServeur<TypeCoursV> {
  KOL_CLASSE(TXiCoursV, TXiClientServeur_)
  explicit TXiCoursV(TXiSalleV* ASalles) : FSalles(ASalles) {}
  void DeclarerReferencements() override
  {
    DeclarerReference("Salle", FSalles, false);
    DeclarerReference("Secours", FSalles, true);
  }
  TXiSalleV* FSalles;
};

class TBaseVerif : public TBaseXi {
  KOL_CLASSE(TBaseVerif, TBaseXi)
  TBaseVerif() : TBaseXi(0) {}
  void CreerTables() override
  {
    Salles = AjouterTable(new TXiSalleV);
    Cours = AjouterTable(new TXiCoursV(Salles));
  }
  TXiSalleV* Salles = nullptr;
  TXiCoursV* Cours = nullptr;
};

// ---- the checkers of that base ----

// A negative rank is set to 0.
class TVerificationRangPositif : public TVerificationArticle {
  KOL_CLASSE(TVerificationRangPositif, TVerificationArticle)
  IPtr<IErreur> Tester(uint32_t ANumero, TOptionsVerificationArticle*) override
  {
    const auto* c = static_cast<const TypeCoursV*>(FXiObj->EnregistrementDe(ANumero));
    return c->Rang < 0 ? GenerationErreurStandard(QStringLiteral("Rang négatif"), ANumero) : IPtr<IErreur>();
  }
  IPtr<IErreur> Corriger(uint32_t ANumero, TOptionsVerificationArticle*) override
  {
    TypeCoursV c = *static_cast<const TypeCoursV*>(FXiObj->EnregistrementDe(ANumero));
    c.Rang = 0;
    return ModificationArticle(ANumero, &c);
  }
};

// A room without a name is deleted.
class TVerificationNomSalle : public TVerificationArticle {
  KOL_CLASSE(TVerificationNomSalle, TVerificationArticle)
  IPtr<IErreur> Tester(uint32_t ANumero, TOptionsVerificationArticle*) override
  {
    const auto* s = static_cast<const TypeSalleV*>(FXiObj->EnregistrementDe(ANumero));
    return s->Nom.isEmpty() ? GenerationErreurStandard(QStringLiteral("Salle sans nom"), ANumero) : IPtr<IErreur>();
  }
  IPtr<IErreur> Corriger(uint32_t ANumero, TOptionsVerificationArticle*) override
  {
    return SuppressionArticle(ANumero);
  }
};

class TVerificateurCoursV : public TVerificateurTable {
  KOL_CLASSE(TVerificateurCoursV, TVerificateurTable)
  using TVerificateurTable::TVerificateurTable;
  void Initialiser() override
  {
    TVerificateurTable::Initialiser();
    DeclarerCorrecteurReference(NouvelleInterface<ICorrecteurArticle, TCorrecteurSuppression>(QStringLiteral("Salle")));
    DeclarerCorrecteurReference(
        NouvelleInterface<ICorrecteurArticle, TCorrecteurModification>(QStringLiteral("Secours"), 0u));
    AjouterVerificationArticle(new TVerificationRangPositif);
  }
};

class TVerificateurSalleV : public TVerificateurTable {
  KOL_CLASSE(TVerificateurSalleV, TVerificateurTable)
  using TVerificateurTable::TVerificateurTable;
  void Initialiser() override
  {
    TVerificateurTable::Initialiser();
    AjouterVerificationArticle(new TVerificationNomSalle);
  }
};

class TVerificateurBaseVerif : public TVerificateurBaseCP {
  KOL_CLASSE(TVerificateurBaseVerif, TVerificateurBaseCP)
  TVerificateurBaseVerif(TBaseVerif* ABase, const TypeOptionsVerification& AOptions)
      : TVerificateurBaseCP(ABase, AOptions), FBase(ABase)
  {}
  void AjouterVerificateursTables() override
  {
    TVerificateurBaseCP::AjouterVerificateursTables();
    AjouterVerificateurTable<TVerificateurSalleV>(FBase->Salles);
    AjouterVerificateurTable<TVerificateurCoursV>(FBase->Cours);
  }
  TBaseVerif* FBase;
};

// A check whose behaviour each test gives.
class TVerificationEssai : public TVerificationArticle {
  KOL_CLASSE(TVerificationEssai, TVerificationArticle)
  using TFonction = std::function<IPtr<IErreur>(TVerificationEssai*, uint32_t, TOptionsVerificationArticle*)>;
  TVerificationEssai(TFonction ATester, TFonction ACorriger = nullptr)
      : FTester(std::move(ATester)), FCorriger(std::move(ACorriger))
  {}
  IPtr<IErreur> Tester(uint32_t ANumero, TOptionsVerificationArticle* AOptions) override
  {
    Testes.push_back(ANumero);
    return FTester ? FTester(this, ANumero, AOptions) : IPtr<IErreur>();
  }
  IPtr<IErreur> Corriger(uint32_t ANumero, TOptionsVerificationArticle* AOptions) override
  {
    Corriges.push_back(ANumero);
    return FCorriger ? FCorriger(this, ANumero, AOptions) : TVerificationArticle::Corriger(ANumero, AOptions);
  }
  std::vector<uint32_t> Testes, Corriges;

private:
  TFonction FTester, FCorriger;
};

class TVerificationTableEssai : public TVerificationTable {
  KOL_CLASSE(TVerificationTableEssai, TVerificationTable)
  IPtr<IErreur> Tester(TOptionsVerificationArticle*) override
  {
    ++Tests;
    return Echecs-- > 0 ? GenerationErreurStandard(QStringLiteral("Table incohérente"), 0) : IPtr<IErreur>();
  }
  int Tests = 0;
  int Echecs = 0;
};

IPtr<IErreur> Erreur(const QString& AMessage)
{
  return NouvelleInterface<IErreur, TErreur>(AMessage);
}

QString Texte(const IPtr<IErreur>& AErreur)
{
  return AErreur ? AErreur->Message() : QString();
}

// Texts compared as UTF-8, so that failures read.
#define EXPECT_TEXTE(a, b) EXPECT_EQ(QString(a).toStdString(), QString(b).toStdString())

const QString cEntete =
    QStringLiteral("---------------------------\r\nTABLE TXiCoursV\r\n---------------------------\r\n");

class Verificateur : public ::testing::Test {
protected:
  void SetUp() override
  {
    base = TBaseXi::Creer<TBaseVerif>();
    salles = base->Salles;
    cours = base->Cours;
    s1 = salles->CreerArticle(TypeSalleV{0, QStringLiteral("A")});
    s2 = salles->CreerArticle(TypeSalleV{0, QStringLiteral("B")});
    for (int i = 0; i < 4; ++i) cours->CreerArticle(TypeCoursV{0, i, s1, 0});
  }
  void TearDown() override { SetSaisieEnAttente(false); }

  // Breaks references behind the guarded operations' back.
  void ModifierBrut(uint32_t ANumero, const std::function<void(TypeCoursV&)>& AChangement)
  {
    TypeCoursV c = *static_cast<const TypeCoursV*>(cours->EnregistrementDe(ANumero));
    AChangement(c);
    ASSERT_TRUE(cours->Modifier(ANumero, &c));
  }
  const TypeCoursV& Cours(uint32_t ANumero)
  {
    return *static_cast<const TypeCoursV*>(cours->EnregistrementDe(ANumero));
  }
  Possede<TVerificateurTable> VerificateurVide()
  {
    return TVerificateurTable::Creer<TVerificateurTable>(base.get(), true, cours);
  }

  std::unique_ptr<TBaseVerif> base;
  TXiSalleV* salles = nullptr;
  TXiCoursV* cours = nullptr;
  uint32_t s1 = 0, s2 = 0;
};

// ---- option texts ----

TEST(VerificationOptions, TextesDesOptions)
{
  const struct {
    TypeOptionsVerification Options;
    const char* Texte;
  } cas[] = {
      {{}, "[]"},
      {{O::OV_AvecMessage}, "[OV_AvecMessage]"},
      {{O::OV_AvecCorrection, O::OV_ArretSurErreur, O::OV_AvecMessage}, "[OV_AvecCorrection..OV_AvecMessage]"},
      {{O::OV_AvecCorrection, O::OV_AvecMessage}, "[OV_AvecCorrection,OV_AvecMessage]"},
      {{O::OV_AvecCorrection, O::OV_ArretSurErreur}, "[OV_AvecCorrection..OV_ArretSurErreur]"},
      {cCorrection, "[OV_AvecCorrection,OV_AvecMessage..OV_InvocationManuelle]"},
      {cCorrection + cArret, "[OV_AvecCorrection..OV_InvocationManuelle]"},
  };
  for (const auto& c : cas)
    EXPECT_EQ(TChaineVerification::StrOptionsVerification(c.Options), QString::fromLatin1(c.Texte)) << c.Texte;
  EXPECT_EQ(TChaineVerification::StrOptionVerification(O::OV_ArretSurErreur), QStringLiteral("OV_ArretSurErreur"));
  EXPECT_EQ(TChaineVerification::StrOptionVerification(TypeOptionVerification(9)), QStringLiteral("Inconnu"));
  // the byte forms the callers use
  EXPECT_EQ(cVerification.Octets[0], 12);
  EXPECT_EQ(cCorrection.Octets[0], 13);
}

TEST(VerificationOptions, ObjetsOptions)
{
  const IPtr<IOptionsVerification> o = TImplOptionsVerification::Creer(cVerification);
  EXPECT_EQ(o->Options(), cVerification);
  EXPECT_FALSE(o->ArretDemande());
  EXPECT_EQ(o->SetArret(true), o.get());
  EXPECT_TRUE(o->ArretDemande());
  TOptionsVerificationArticle a(cVerification);
  EXPECT_TRUE(a.Retester);
  EXPECT_TRUE(a.ContinuerTable);
  EXPECT_EQ(a.NombreCorrections, 0);
}

// ---- unit helpers ----

TEST_F(Verificateur, ErreursStandardEtChainage)
{
  TVerificationTable t;
  t.Init(base.get(), cours);
  EXPECT_TEXTE(Texte(t.GenerationErreurStandard(QStringLiteral("x"), 3)),
               QStringLiteral("x (Table TXiCoursV ArticleNumero 3)"));
  EXPECT_TEXTE(Texte(t.GenerationErreurStandard(QStringLiteral("x"), 0)), QStringLiteral("x (Table TXiCoursV)"));
  TVerificationArticle a;
  a.Init(base.get(), cours);
  EXPECT_FALSE(a.GenerationErreurStandard(QStringLiteral("x"), 0));
  EXPECT_TEXTE(Texte(a.GenerationErreurStandard(QStringLiteral("x"), 2)),
               QStringLiteral("x (Table TXiCoursV ArticleNumero 2)"));

  QString rapport;
  IPtr<IErreur> vide;
  TVerificationUnitaire::ChainerErreurEtDetruireErreurFille(rapport, vide);
  EXPECT_TRUE(rapport.isEmpty());
  IPtr<IErreur> fille = Erreur(QStringLiteral("mère"));
  IPtr<IErreur> petite = Erreur(QStringLiteral("fille"));
  petite->AjouterSousResultat(Erreur(QStringLiteral("petite-fille")).identite());
  fille->AjouterSousResultat(petite.identite());
  fille->AjouterSousResultat(Erreur(QStringLiteral("cadette")).identite());
  TVerificationUnitaire::ChainerErreurEtDetruireErreurFille(rapport, fille);
  EXPECT_FALSE(fille);
  IPtr<IErreur> autre = Erreur(QStringLiteral("suite"));
  TVerificationUnitaire::ChainerErreurEtDetruireErreurFille(rapport, autre);
  // children one level down only
  EXPECT_TEXTE(rapport, QStringLiteral("mère\r\nfille\r\ncadette\r\nsuite"));
}

TEST_F(Verificateur, SuppressionEtModificationParLaTable)
{
  TVerificationUnitaire u;
  u.Init(base.get(), salles);
  // a room still used by courses is kept
  EXPECT_TRUE(Texte(u.SuppressionArticle(s1)).startsWith(QStringLiteral("Suppression article impossible (")));
  EXPECT_TRUE(salles->NumeroValide(s1));
  EXPECT_TEXTE(Texte(u.SuppressionArticle(s2)), QStringLiteral("Suppression article effectuée"));
  EXPECT_FALSE(salles->NumeroValide(s2));

  u.Init(base.get(), cours);
  TypeCoursV c = Cours(1);
  c.Salle = 999;
  EXPECT_TRUE(Texte(u.ModificationArticle(1, &c)).startsWith(QStringLiteral("Modification article impossible (")));
  EXPECT_EQ(Cours(1).Salle, s1);
  c.Salle = s1;
  c.Rang = 42;
  EXPECT_TEXTE(Texte(u.ModificationArticle(1, &c)), QStringLiteral("Modification article effectuée"));
  EXPECT_EQ(Cours(1).Rang, 42);
}

// ---- correctors ----

TEST_F(Verificateur, CorrecteursGardesSeulementSurUnChampCardinal)
{
  const struct {
    const char* Champ;
    bool Garde;
  } cas[] = {{"Salle", true}, {"secours", true}, {"Rang", false}, {"Inconnu", false}, {"Ident", true}};
  for (const auto& c : cas) {
    const IPtr<ICorrecteurArticle> k =
        NouvelleInterface<ICorrecteurArticle, TCorrecteurModification>(QString::fromLatin1(c.Champ), 0u);
    EXPECT_EQ(k->Init(base.get(), cours), c.Garde) << c.Champ;
    auto v = VerificateurVide();
    v->DeclarerCorrecteurReference(k);
    EXPECT_EQ(v->NombreCorrecteurs(), c.Garde ? 1 : 0) << c.Champ;
  }
}

TEST_F(Verificateur, CorrecteurModification)
{
  const IPtr<ICorrecteurArticle> k =
      NouvelleInterface<ICorrecteurArticle, TCorrecteurModification>(QStringLiteral("Secours"), s2);
  ASSERT_TRUE(k->Init(base.get(), cours));
  EXPECT_TEXTE(Texte(k->Corriger(77)), QStringLiteral("Modification article impossible - Numero invalide"));
  EXPECT_TEXTE(Texte(k->Corriger(2)), QStringLiteral("Modification article effectuée"));
  EXPECT_EQ(Cours(2).Secours, s2);
  EXPECT_EQ(Cours(2).Rang, 1); // the rest of the record is kept
  // a value that is itself a broken reference is refused by the table
  const IPtr<ICorrecteurArticle> mauvais =
      NouvelleInterface<ICorrecteurArticle, TCorrecteurModification>(QStringLiteral("Salle"), 555u);
  ASSERT_TRUE(mauvais->Init(base.get(), cours));
  EXPECT_TRUE(Texte(mauvais->Corriger(2)).startsWith(QStringLiteral("Modification article impossible (")));
  EXPECT_EQ(Cours(2).Salle, s1);
}

// ---- references of a table ----

TEST_F(Verificateur, ReferencesSignaleesSansCorrection)
{
  ModifierBrut(2, [](TypeCoursV& c) { c.Salle = 99; });
  ModifierBrut(4, [](TypeCoursV& c) {
    c.Salle = 0;
    c.Secours = 98;
  });
  auto v = TVerificateurTable::Creer<TVerificateurCoursV>(base.get(), true, cours);
  TArticlesEnErreur enErreur;
  IPtr<IErreur> e;
  const IPtr<IOptionsVerification> o = TImplOptionsVerification::Creer(cVerification);
  v->VerifierReferencements(o.get(), &enErreur, e);
  EXPECT_TEXTE(Texte(e), cEntete + QStringLiteral("Article numéro 2 :  TXiCoursV : Salle -> TXiSalleV\r\n"
                                                  "Article numéro 4 :  TXiCoursV : Salle -> TXiSalleV, "
                                                  "TXiCoursV : (null_ok) Secours -> TXiSalleV\r\n"));
  ASSERT_EQ(enErreur.size(), 1u);
  EXPECT_EQ(enErreur[QStringLiteral("TXiCoursV")], (std::vector<uint32_t>{2, 4}));
  EXPECT_EQ(cours->NombreArticles(), 4u);
  EXPECT_FALSE(o->ArretDemande());

  // nothing wrong: no error, no entry
  TArticlesEnErreur rien;
  auto vs = TVerificateurTable::Creer<TVerificateurSalleV>(base.get(), true, salles);
  vs->VerifierReferencements(o.get(), &rien, e);
  EXPECT_FALSE(e);
  EXPECT_TRUE(rien.empty());
}

TEST_F(Verificateur, ReferencesArretSurErreur)
{
  ModifierBrut(2, [](TypeCoursV& c) { c.Salle = 99; });
  ModifierBrut(3, [](TypeCoursV& c) { c.Salle = 99; });
  auto v = TVerificateurTable::Creer<TVerificateurCoursV>(base.get(), true, cours);
  IPtr<IErreur> e;
  const IPtr<IOptionsVerification> o = TImplOptionsVerification::Creer(cArret + cCorrection);
  v->VerifierReferencements(o.get(), nullptr, e);
  EXPECT_TEXTE(Texte(e), cEntete + QStringLiteral("Article numéro 2 :  TXiCoursV : Salle -> TXiSalleV\r\n"));
  EXPECT_TRUE(o->ArretDemande());
  EXPECT_EQ(cours->NombreArticles(), 4u); // the stop comes before any correction
}

TEST_F(Verificateur, ReferencesCorrigees)
{
  ModifierBrut(1, [](TypeCoursV& c) { c.Secours = 50; }); // corrected by modification
  ModifierBrut(2, [](TypeCoursV& c) {                     // deleted: its second reference is left alone
    c.Salle = 60;
    c.Secours = 61;
  });
  auto v = TVerificateurTable::Creer<TVerificateurCoursV>(base.get(), true, cours);
  IPtr<IErreur> e;
  TArticlesEnErreur enErreur;
  v->VerifierReferencements(TImplOptionsVerification::Creer(cCorrection).get(), &enErreur, e);
  EXPECT_TEXTE(Texte(e),
               cEntete + QStringLiteral("Article numéro 1 :  TXiCoursV : (null_ok) Secours -> TXiSalleV\r\n"
                                        "   TXiCoursV : (null_ok) Secours -> TXiSalleV - "
                                        "Modification article effectuée\r\n"
                                        "Article numéro 2 :  TXiCoursV : Salle -> TXiSalleV, "
                                        "TXiCoursV : (null_ok) Secours -> TXiSalleV\r\n"
                                        "   TXiCoursV : Salle -> TXiSalleV - Suppression article effectuée\r\n"));
  EXPECT_EQ(Cours(1).Secours, 0u);
  EXPECT_FALSE(cours->NumeroValide(2));
  EXPECT_EQ(enErreur[QStringLiteral("TXiCoursV")], (std::vector<uint32_t>{1, 2}));
  // once repaired, nothing is left to report
  v->VerifierReferencements(TImplOptionsVerification::Creer(cCorrection).get(), nullptr, e);
  EXPECT_FALSE(e);
}

// A corrector that raises.
class TCorrecteurRate : public TCorrecteurArticle {
  KOL_CLASSE(TCorrecteurRate, TCorrecteurArticle)
  using TCorrecteurArticle::TCorrecteurArticle;
  IPtr<IErreur> Corriger(uint32_t) override { throw Exception(QStringLiteral("panne")); }
};

TEST_F(Verificateur, ExceptionDUnCorrecteurRapportee)
{
  ModifierBrut(3, [](TypeCoursV& c) { c.Salle = 70; });
  auto v = VerificateurVide();
  v->DeclarerCorrecteurReference(NouvelleInterface<ICorrecteurArticle, TCorrecteurRate>(QStringLiteral("Salle")));
  IPtr<IErreur> e;
  v->VerifierReferencements(TImplOptionsVerification::Creer(cCorrection).get(), nullptr, e);
  EXPECT_TEXTE(Texte(e), cEntete + QStringLiteral("Article numéro 3 :  TXiCoursV : Salle -> TXiSalleV\r\n"
                                                  "   TXiCoursV : Salle -> TXiSalleV - "
                                                  "Exception sur correction = panne\r\n"));
  EXPECT_TRUE(cours->NumeroValide(3));
}

// ---- specific checks of a table ----

TEST_F(Verificateur, ChecksSautesPourLesArticlesEnErreur)
{
  auto v = VerificateurVide();
  auto* k = new TVerificationEssai(nullptr);
  v->AjouterVerificationArticle(k);
  EXPECT_EQ(k->XiObj(), cours); // bound when added
  IPtr<IErreur> e;
  v->VerifierSpecifiques(TImplOptionsVerification::Creer(cVerification).get(), {3, 1}, e);
  EXPECT_TEXTE(Texte(e),
               QStringLiteral("TVerificateurTable - Article n°1 non vérifié à cause d'erreurs de référencements\r\n"
                              "TVerificateurTable - Article n°3 non vérifié à cause d'erreurs de référencements\r\n"));
  EXPECT_EQ(k->Testes, (std::vector<uint32_t>{2, 4}));
}

TEST_F(Verificateur, ChecksSansOptionsOuSansChecks)
{
  auto v = VerificateurVide();
  auto* k = new TVerificationEssai([](auto*, uint32_t, auto*) { return Erreur(QStringLiteral("faux")); });
  IPtr<IErreur> e;
  v->VerifierSpecifiques(TImplOptionsVerification::Creer(cVerification).get(), {1}, e);
  EXPECT_FALSE(e); // no checks: not even the skipped lines
  v->AjouterVerificationArticle(k);
  v->VerifierSpecifiques(nullptr, {}, e);
  EXPECT_FALSE(e);
  v->VerifierSpecifiques(TImplOptionsVerification::Creer({}).get(), {}, e);
  EXPECT_FALSE(e);
  EXPECT_TRUE(k->Testes.empty());
}

// Fails until corrected ACorrectionsNecessaires times.
TVerificationEssai* Tenace(std::map<uint32_t, int>& AEtat, int ACorrectionsNecessaires)
{
  return new TVerificationEssai(
      [&AEtat, ACorrectionsNecessaires](TVerificationEssai*, uint32_t n, auto*) {
        return AEtat[n] < ACorrectionsNecessaires ? Erreur(QStringLiteral("défaut %1").arg(n)) : IPtr<IErreur>();
      },
      [&AEtat](TVerificationEssai*, uint32_t n, TOptionsVerificationArticle* o) {
        ++AEtat[n];
        return Erreur(QStringLiteral("correction %1/%2").arg(n).arg(o->NombreCorrections));
      });
}

TEST_F(Verificateur, BoucleTestEtCorrection)
{
  const struct {
    TypeOptionsVerification Options;
    int CorrectionsNecessaires;
    const char* Rapport;
    int Tests;
  } cas[] = {
      // without correction: reported once, no retest
      {cVerification, 1, "défaut 1", 1},
      // one correction, then the retest passes
      {cCorrection, 1, "défaut 1\r\ncorrection 1/1", 2},
      // a correction that does not repair keeps the loop going; the count grows
      {cCorrection, 2, "défaut 1\r\ncorrection 1/1\r\ndéfaut 1\r\ncorrection 1/2", 3},
      // stop at the first error, nothing corrected
      {cCorrection + cArret, 2, "défaut 1", 1},
  };
  for (const auto& c : cas) {
    std::map<uint32_t, int> etat;
    TVerificationEssai* k = Tenace(etat, c.CorrectionsNecessaires);
    k->Init(base.get(), cours);
    Possede<TVerificationEssai> garde(k);
    TOptionsVerificationArticle o(c.Options);
    QString rapport;
    TVerificationArticles::VerifierLArticleNumero(k, 1, rapport, &o);
    EXPECT_TEXTE(rapport, QString::fromUtf8(c.Rapport)) << c.Rapport;
    EXPECT_EQ(int(k->Testes.size()), c.Tests) << c.Rapport;
    EXPECT_EQ(o.ArretDemande(), c.Options.Contient(O::OV_ArretSurErreur)) << c.Rapport;
  }
}

TEST_F(Verificateur, BoucleFinitQuandLArticleDisparait)
{
  auto* k = new TVerificationEssai(
      [](auto* x, uint32_t n, auto*) { return x->GenerationErreurStandard(QStringLiteral("mauvais"), n); },
      [](auto* x, uint32_t n, auto*) { return x->SuppressionArticle(n); });
  auto v = VerificateurVide();
  v->AjouterVerificationArticle(k);
  IPtr<IErreur> e;
  v->VerifierSpecifiques(TImplOptionsVerification::Creer(cCorrection).get(), {}, e);
  EXPECT_EQ(cours->NombreArticles(), 0u);
  EXPECT_EQ(k->Testes, (std::vector<uint32_t>{1, 2, 3, 4}));
  EXPECT_TRUE(Texte(e).startsWith(QStringLiteral("mauvais (Table TXiCoursV ArticleNumero 1)\r\n"
                                                 "Suppression article effectuée\r\n"
                                                 "mauvais (Table TXiCoursV ArticleNumero 2)")));
}

TEST_F(Verificateur, ArretsEtSuiteDesArticles)
{
  // article 2 fails the first check; what runs after depends on the options and the flags the check leaves
  const struct {
    const char* Nom;
    TypeOptionsVerification Options;
    bool Arret;                    // the failing check asks a stop
    bool FinTable;                 // the failing check clears ContinuerTable
    std::vector<uint32_t> Seconds; // articles seen by the second check
    int TestsTable;
  } cas[] = {
      {"tout", cVerification, false, false, {1, 2, 3, 4}, 1},
      {"arret de l'article", cCorrection, true, false, {1, 3, 4}, 1},
      {"arret sur erreur", cArret, false, false, {1}, 0},
      {"fin de table", cCorrection, false, true, {1, 2}, 1},
  };
  for (const auto& c : cas) {
    auto v = VerificateurVide();
    const bool arret = c.Arret, finTable = c.FinTable;
    v->AjouterVerificationArticle(new TVerificationEssai(
        [](auto*, uint32_t n, auto*) { return n == 2 ? Erreur(QStringLiteral("deux")) : IPtr<IErreur>(); },
        [arret, finTable](auto*, uint32_t, TOptionsVerificationArticle* o) {
          if (arret) o->SetArret(true);
          if (finTable) o->ContinuerTable = false;
          o->Retester = false;
          return IPtr<IErreur>();
        }));
    auto* seconde = new TVerificationEssai(nullptr);
    v->AjouterVerificationArticle(seconde);
    auto* table = new TVerificationTableEssai;
    v->AjouterVerificationTable(table);
    IPtr<IErreur> e;
    v->VerifierSpecifiques(TImplOptionsVerification::Creer(c.Options).get(), {}, e);
    EXPECT_EQ(seconde->Testes, c.Seconds) << c.Nom;
    EXPECT_EQ(table->Tests, c.TestsTable) << c.Nom;
    EXPECT_TEXTE(Texte(e), QStringLiteral("deux")) << c.Nom; // the report survives an early end
  }
}

TEST_F(Verificateur, ChecksDeTable)
{
  auto v = VerificateurVide();
  auto* t1 = new TVerificationTableEssai;
  t1->Echecs = 1;
  auto* t2 = new TVerificationTableEssai;
  t2->Echecs = 1;
  v->AjouterVerificationUnitaire(t1);
  v->AjouterVerificationUnitaire(t2);
  EXPECT_EQ(v->NombreVerificationsTables(), 2);
  EXPECT_EQ(v->NombreVerificationsArticles(), 0);
  IPtr<IErreur> e;
  v->VerifierSpecifiques(TImplOptionsVerification::Creer(cVerification).get(), {}, e);
  EXPECT_TEXTE(Texte(e), QStringLiteral("Table incohérente (Table TXiCoursV)\r\nTable incohérente (Table TXiCoursV)"));
  // with a stop on error the first failing table check ends them
  t1->Echecs = t2->Echecs = 1;
  t1->Tests = t2->Tests = 0;
  v->VerifierSpecifiques(TImplOptionsVerification::Creer(cArret).get(), {}, e);
  EXPECT_EQ(t1->Tests, 1);
  EXPECT_EQ(t2->Tests, 0);
}

TEST_F(Verificateur, ChecksCedentALUtilisateurTousLes150Articles)
{
  for (int i = 0; i < 300; ++i) cours->CreerArticle(TypeCoursV{0, 10 + i, s1, 0});
  const struct {
    TypeOptionsVerification Options;
    size_t Vus;
  } cas[] = {{{O::OV_AvecMessage}, 149}, {cVerification, 304}, {{O::OV_AvecCorrection}, 304}};
  for (const auto& c : cas) {
    auto v = VerificateurVide();
    auto* k = new TVerificationEssai([](auto*, uint32_t n, auto*) {
      if (n == 100) SetSaisieEnAttente(true);
      return IPtr<IErreur>();
    });
    v->AjouterVerificationArticle(k);
    auto* table = new TVerificationTableEssai;
    v->AjouterVerificationTable(table);
    IPtr<IErreur> e;
    v->VerifierSpecifiques(TImplOptionsVerification::Creer(c.Options).get(), {}, e);
    SetSaisieEnAttente(false);
    EXPECT_EQ(k->Testes.size(), c.Vus);
    EXPECT_EQ(table->Tests, 1); // the table checks still run
  }
}

TEST_F(Verificateur, CorrigerUnitaire)
{
  ModifierBrut(2, [](TypeCoursV& c) { c.Rang = -5; });
  IPtr<IErreur> appelant;
  TVerificateurTable::CorrigerUnitaire<TVerificateurCoursV>(base.get(), cours, appelant);
  ASSERT_TRUE(appelant);
  EXPECT_TEXTE(appelant->Message(), QStringLiteral("RÉSUMÉ CORRECTIONS"));
  ASSERT_EQ(appelant->NombreSousResultats(), 1);
  EXPECT_TEXTE(appelant->SousResultats()[0]->Message(),
               QStringLiteral("Rang négatif (Table TXiCoursV ArticleNumero 2)\r\nModification article effectuée"));
  EXPECT_EQ(Cours(2).Rang, 0);

  // references and specifics: the specifics go under a heading inside the reference report
  ModifierBrut(1, [](TypeCoursV& c) { c.Secours = 90; });
  ModifierBrut(3, [](TypeCoursV& c) { c.Rang = -1; });
  IPtr<IErreur> second;
  TVerificateurTable::CorrigerUnitaire<TVerificateurCoursV>(base.get(), cours, second);
  ASSERT_TRUE(second);
  const IPtr<IResultat> refs = second->SousResultats()[0];
  EXPECT_TRUE(refs->Message().startsWith(cEntete + QStringLiteral("Article numéro 1 : ")));
  ASSERT_EQ(refs->NombreSousResultats(), 1);
  EXPECT_TEXTE(refs->SousResultats()[0]->Message(), QStringLiteral("Rang négatif (Table TXiCoursV ArticleNumero 3)\r\n"
                                                                   "Modification article effectuée"));

  // given checks replace the checker's own
  ModifierBrut(4, [](TypeCoursV& c) { c.Rang = -1; });
  auto* k = new TVerificationEssai(nullptr);
  IPtr<IErreur> troisieme;
  TVerificateurTable::CorrigerUnitaire<TVerificateurCoursV>(base.get(), cours, troisieme, {k});
  EXPECT_FALSE(troisieme);
  EXPECT_EQ(Cours(4).Rang, -1);
}

TEST_F(Verificateur, CoutMaximum)
{
  auto v = VerificateurVide();
  const uint32_t couts[] = {5, 9, 9, 2};
  for (uint32_t c : couts) {
    auto* k = new TVerificationEssai(nullptr);
    k->FTickCount = c;
    v->AjouterVerificationArticle(k);
  }
  const struct {
    uint32_t Max;
    int32_t Rang;
    uint32_t MaxApres;
  } cas[] = {{0, 1, 9}, {8, 1, 9}, {9, -1, 9}, {4, 1, 9}, {20, -1, 20}};
  for (const auto& c : cas) {
    TVerificationArticle* trouve = nullptr;
    uint32_t max = c.Max;
    int32_t rang = -1;
    v->ChercherCoutMaximum(trouve, max, rang);
    EXPECT_EQ(rang, c.Rang) << c.Max;
    EXPECT_EQ(max, c.MaxApres) << c.Max;
    EXPECT_EQ(trouve, c.Rang < 0 ? nullptr : v->VerificationArticle(c.Rang)) << c.Max;
  }
}

// ---- base checker ----

class VerificateurBase : public Verificateur {
protected:
  void SetUp() override
  {
    Verificateur::SetUp();
    verif = TVerificateurBase::Creer<TVerificateurBaseVerif>(base.get(), TypeOptionsVerification{O::OV_AvecMessage});
    verif->SetOnChangementActivite(TNotifChangementActivite::Fonction(
        [this](IVerifiable* v) { changements.push_back(v->GetVerificationActive()); }));
  }
  IPtr<IErreur> Verifier(const TypeOptionsVerification& AOptions)
  {
    IPtr<IErreur> e;
    verif->Verifier(TImplOptionsVerification::Creer(AOptions).get(), e);
    return e;
  }
  Possede<TVerificateurBaseVerif> verif;
  std::vector<bool> changements;
};

TEST_F(VerificateurBase, BaseSaine)
{
  EXPECT_FALSE(Verifier(cVerification));
  EXPECT_FALSE(Verifier(cCorrection));
  IPtr<IErreur> e;
  verif->Verifier(nullptr, e);
  EXPECT_FALSE(e);
  EXPECT_TRUE(verif->GetVerificationActive());
  EXPECT_TRUE(changements.empty());
  EXPECT_NE(verif->VerificateurTable(QStringLiteral("TXiCoursV")), nullptr);
  EXPECT_EQ(verif->VerificateurTable(QStringLiteral("TXiAutre")), nullptr);
}

TEST_F(VerificateurBase, LesDeuxPassesEtLaMiseHorsService)
{
  ModifierBrut(2, [](TypeCoursV& c) { c.Salle = 99; });
  ModifierBrut(2, [](TypeCoursV& c) { c.Rang = -3; }); // not checked: its references are wrong
  ModifierBrut(3, [](TypeCoursV& c) { c.Rang = -3; });
  const IPtr<IErreur> e = Verifier(cVerification);
  ASSERT_TRUE(e);
  EXPECT_TEXTE(e->Message(), QStringLiteral("DETECTION PROBLEMES !!"));
  const auto enfants = e->SousResultats();
  ASSERT_EQ(enfants.size(), 2u);
  EXPECT_TEXTE(enfants[0]->Message(), QStringLiteral("DETECTION DE PROBLEMES DE REFERENCEMENTS"));
  ASSERT_EQ(enfants[0]->NombreSousResultats(), 1);
  EXPECT_TEXTE(enfants[0]->SousResultats()[0]->Message(),
               cEntete + QStringLiteral("Article numéro 2 :  TXiCoursV : Salle -> TXiSalleV\r\n"));
  EXPECT_TEXTE(enfants[1]->Message(),
               QStringLiteral("DETECTION PROBLEMES VERIFICATIONS METIERS (TVerificateurCoursV)"));
  ASSERT_EQ(enfants[1]->NombreSousResultats(), 1);
  EXPECT_TEXTE(enfants[1]->SousResultats()[0]->Message(),
               QStringLiteral("TVerificateurCoursV - Article n°2 non vérifié à cause d'erreurs de référencements\r\n"
                              "\r\nRang négatif (Table TXiCoursV ArticleNumero 3)"));
  EXPECT_FALSE(verif->GetVerificationActive());
  EXPECT_EQ(changements, std::vector<bool>{false});

  // switched off: the automatic run does nothing, a run by hand still runs
  IPtr<IErreur> auto_;
  verif->Verifier(nullptr, auto_);
  EXPECT_FALSE(auto_);
  EXPECT_FALSE(Verifier({O::OV_AvecMessage}));
  EXPECT_TRUE(Verifier(cVerification));

  // correction: every article still live goes through the checks, the reference corrector deletes article 2
  const IPtr<IErreur> c = Verifier(cCorrection);
  ASSERT_TRUE(c);
  EXPECT_TEXTE(c->Message(), QStringLiteral("DETECTION PROBLEMES !!"));
  EXPECT_FALSE(cours->NumeroValide(2));
  EXPECT_EQ(Cours(3).Rang, 0);
  EXPECT_EQ(changements, std::vector<bool>{false}); // already off
  EXPECT_FALSE(Verifier(cCorrection));
}

TEST_F(VerificateurBase, RapportsMetiersDeDeuxTablesSousUnTitre)
{
  salles->CreerArticle(TypeSalleV{0, QString()});
  ModifierBrut(1, [](TypeCoursV& c) { c.Rang = -1; });
  const IPtr<IErreur> e = Verifier(cVerification);
  ASSERT_TRUE(e);
  EXPECT_TEXTE(e->Message(), QStringLiteral("DETECTION PROBLEMES VERIFICATIONS METIERS (TVerificateurSalleV)"));
  ASSERT_EQ(e->NombreSousResultats(), 2);
  EXPECT_TEXTE(e->SousResultats()[0]->Message(), QStringLiteral("Salle sans nom (Table TXiSalleV ArticleNumero 3)"));
  EXPECT_TEXTE(e->SousResultats()[1]->Message(), QStringLiteral("Rang négatif (Table TXiCoursV ArticleNumero 1)"));
  // with a stop on error, the first table that reports ends the pass
  const IPtr<IErreur> a = Verifier(cArret);
  ASSERT_TRUE(a);
  EXPECT_EQ(a->NombreSousResultats(), 1);
}

TEST_F(VerificateurBase, ArretSurErreurDansLesReferences)
{
  ModifierBrut(1, [](TypeCoursV& c) { c.Salle = 99; });
  ModifierBrut(3, [](TypeCoursV& c) { c.Rang = -1; });
  const IPtr<IErreur> e = Verifier(cArret);
  ASSERT_TRUE(e);
  EXPECT_TEXTE(e->Message(), QStringLiteral("DETECTION DE PROBLEMES DE REFERENCEMENTS"));
}

TEST_F(VerificateurBase, OptionsEtActivite)
{
  auto vide = TVerificateurBase::Creer<TVerificateurBaseVerif>(base.get(), TypeOptionsVerification{});
  ModifierBrut(1, [](TypeCoursV& c) { c.Rang = -1; });
  IPtr<IErreur> e;
  vide->Verifier(nullptr, e); // no options of its own: nothing
  EXPECT_FALSE(e);
  vide->SetVerificationActive(false);
  vide->Verifier(TImplOptionsVerification::Creer({O::OV_AvecMessage}).get(), e);
  EXPECT_FALSE(e);
  vide->Verifier(TImplOptionsVerification::Creer(cVerification).get(), e);
  EXPECT_TRUE(e);

  verif->Desactiver();
  verif->Desactiver();
  verif->SetVerificationActive(true);
  EXPECT_EQ(changements, (std::vector<bool>{false, true}));
}

TEST_F(VerificateurBase, CedeALUtilisateurEntreLesTables)
{
  // a room check that finds the user waiting: the pass stops after the rooms unless correcting or run by hand
  auto* k = new TVerificationEssai([](auto*, uint32_t, auto*) {
    SetSaisieEnAttente(true);
    return IPtr<IErreur>();
  });
  verif->VerificateurTable(QStringLiteral("TXiSalleV"))->AjouterVerificationArticle(k);
  ModifierBrut(1, [](TypeCoursV& c) { c.Rang = -1; });
  const struct {
    TypeOptionsVerification Options;
    bool CoursVerifies;
  } cas[] = {{{O::OV_AvecMessage}, false}, {cVerification, true}, {{O::OV_AvecCorrection}, true}};
  for (const auto& c : cas) {
    SetSaisieEnAttente(false);
    verif->SetVerificationActive(true);
    const IPtr<IErreur> e = Verifier(c.Options);
    EXPECT_EQ(bool(e), c.CoursVerifies) << TChaineVerification::StrOptionsVerification(c.Options).toStdString();
  }
}

TEST_F(VerificateurBase, DeuxVerificateursPourUneTable)
{
  EXPECT_THROW(verif->AjouterVerificateurTable<TVerificateurCoursV>(cours), EListError);
  // a table without a checker is skipped
  auto seul = TVerificateurBase::Creer<TVerificateurBaseCP>(base.get(), TypeOptionsVerification{O::OV_AvecMessage});
  ModifierBrut(1, [](TypeCoursV& c) { c.Salle = 99; });
  IPtr<IErreur> e;
  seul->Verifier(nullptr, e);
  EXPECT_FALSE(e);
}

// The courses' checks without any reference corrector.
class TVerificateurCoursSansCorrecteur : public TVerificateurTable {
  KOL_CLASSE(TVerificateurCoursSansCorrecteur, TVerificateurTable)
  using TVerificateurTable::TVerificateurTable;
  void Initialiser() override
  {
    TVerificateurTable::Initialiser();
    AjouterVerificationArticle(new TVerificationRangPositif);
  }
};

class TVerificateurBaseSansCorrecteur : public TVerificateurBaseCP {
  KOL_CLASSE(TVerificateurBaseSansCorrecteur, TVerificateurBaseCP)
  TVerificateurBaseSansCorrecteur(TBaseVerif* ABase, const TypeOptionsVerification& AOptions)
      : TVerificateurBaseCP(ABase, AOptions), FBase(ABase)
  {}
  void AjouterVerificateursTables() override
  {
    AjouterVerificateurTable<TVerificateurCoursSansCorrecteur>(FBase->Cours);
  }
  TBaseVerif* FBase;
};

TEST_F(VerificateurBase, EnCorrectionAucunArticleNEstSaute)
{
  auto v =
      TVerificateurBase::Creer<TVerificateurBaseSansCorrecteur>(base.get(), TypeOptionsVerification{O::OV_AvecMessage});
  ModifierBrut(2, [](TypeCoursV& c) {
    c.Salle = 99;
    c.Rang = -1;
  });
  IPtr<IErreur> e;
  v->Verifier(TImplOptionsVerification::Creer(cCorrection).get(), e);
  ASSERT_TRUE(e);
  EXPECT_TEXTE(e->Message(), QStringLiteral("DETECTION PROBLEMES !!"));
  EXPECT_TRUE(cours->NumeroValide(2));
  EXPECT_EQ(Cours(2).Rang, 0); // checked and repaired although its reference is still wrong
  EXPECT_EQ(Cours(2).Salle, 99u);
  EXPECT_TEXTE(e->SousResultats()[1]->SousResultats()[0]->Message(),
               QStringLiteral("Rang négatif (Table TXiCoursV ArticleNumero 2)\r\nModification article effectuée"));
}

TEST_F(VerificateurBase, RapportDesCouts)
{
  QStringList sortie;
  static QStringList* s_sortie = nullptr;
  s_sortie = &sortie;
  const TDebugger avant = DefinirDebugger({nullptr, nullptr, [](const QString& l) { s_sortie->append(l); }});
  OptionsLibrairies().database.coutVerificateurs = true;
  auto* lent = new TVerificationEssai([](auto*, uint32_t n, auto*) {
    if (n == 1) std::this_thread::sleep_for(std::chrono::milliseconds(30));
    return IPtr<IErreur>();
  });
  verif->VerificateurTable(QStringLiteral("TXiCoursV"))->AjouterVerificationArticle(lent);
  Verifier(cVerification);
  OptionsLibrairies().database.coutVerificateurs = false;
  DefinirDebugger(avant);
  ASSERT_GE(sortie.size(), 2);
  EXPECT_TRUE(QRegularExpression(QStringLiteral("^TOP 10 des durées de vérificateurs \\(total = \\d+ ms\\) :$"))
                  .match(sortie[0])
                  .hasMatch())
      << sortie[0].toStdString();
  EXPECT_TRUE(QRegularExpression(QStringLiteral("^   1 : \\d+ ms pour le vérificateur n°2 de la table TXiCoursV$"))
                  .match(sortie[1])
                  .hasMatch())
      << sortie[1].toStdString();
  EXPECT_EQ(lent->FTickCount, 0u); // reset once reported
}

TEST_F(VerificateurBase, Trace)
{
  TTraceurTexte traceur;
  const QString t = verif->Tracer(true, &traceur);
  EXPECT_TRUE(t.contains(QStringLiteral("TVerificateurBaseVerif")));
  EXPECT_TRUE(t.contains(QStringLiteral("VerificationActive")));
  EXPECT_TRUE(t.contains(QStringLiteral("True")));
  EXPECT_TRUE(t.contains(QStringLiteral("[OV_AvecMessage]")));
  verif->SetTracable(false);
  EXPECT_TRUE(verif->Tracer(true, &traceur).isEmpty());
}

} // namespace kol::verif_test
