#include "core/object/OptionsLibrairies.h"
#include "core/xi/Transactions.h"
#include "core/testing/XiEssai.h"
#include <gtest/gtest.h>
#include <map>
#include <random>
#include <set>

namespace kol::xi_test {
namespace {

std::vector<uint32_t> Libres(const TXi& t)
{
  return t.NumerosLibres().Items();
}

// A hook that refuses what it is told to and counts what it is told.
class THookTemoin : public THookXi {
public:
  using THookXi::THookXi;
  bool AvantCreation(uint32_t, const void*) override { return !FRefuserCreation; }
  bool AvantSuppression(uint32_t, const void*) override { return !FRefuserSuppression; }
  void ApresSuppression(uint32_t) override { ++FSuppressions; }
  std::unique_ptr<TObject> InitTransaction() override { return nullptr; }
  void Rollback(TObject*) override {}
  void Commit(TObject*) override {}
  bool FRefuserCreation = false;
  bool FRefuserSuppression = false;
  int FSuppressions = 0;
};

TEST(Xi, NumerosLibresReutilisesDuPlusBas)
{
  TXiFiche t;
  for (int i = 1; i <= 5; ++i) ASSERT_EQ(t.Creer(Fiche(i)), uint32_t(i));
  ASSERT_TRUE(t.Supprimer(2));
  ASSERT_TRUE(t.Supprimer(4));
  EXPECT_EQ(Libres(t), (std::vector<uint32_t>{2, 4}));
  // deleting the highest takes the free numbers just below it along
  ASSERT_TRUE(t.Supprimer(5));
  EXPECT_EQ(Libres(t), (std::vector<uint32_t>{2}));
  EXPECT_EQ(t.NumeroMaximum(), 3u);
  EXPECT_EQ(t.ListeNumeros(), (std::vector<uint32_t>{1, 3}));
  EXPECT_EQ(t.Creer(Fiche(20)), 2u);
  EXPECT_EQ(t.Creer(Fiche(40)), 4u);
  EXPECT_TRUE(Libres(t).empty());
}

TEST(Xi, SupprimerLeSeulArticleVideLesNumerosLibres)
{
  TXiFiche t;
  for (int i = 1; i <= 4; ++i) t.Creer(Fiche(i));
  for (uint32_t n : {1u, 2u, 3u}) t.Supprimer(n);
  EXPECT_EQ(Libres(t), (std::vector<uint32_t>{1, 2, 3}));
  t.Supprimer(4);
  EXPECT_TRUE(Libres(t).empty());
  EXPECT_EQ(t.Creer(Fiche(9)), 1u);
}

// A released article object carries the -1 tag, whichever way it was released; a reused one starts untouched.
TEST(Xi, ArticleLibereMarqueMoinsUn)
{
  TXiFiche t;
  for (int i = 1; i <= 3; ++i) t.Creer(Fiche(i));
  TArticleXi_* supprime = t.ArticleParNumero(3, cAbsentNil);
  t.Supprimer(3);
  EXPECT_EQ(supprime->FTransaction, -1);

  t.InitTransaction();
  TArticleXi_* creeSupprime = t.ArticleParNumero(t.Creer(Fiche(7)), cAbsentNil);
  TArticleXi_* creeAnnule = t.ArticleParNumero(t.Creer(Fiche(8)), cAbsentNil);
  t.Supprimer(creeSupprime->FNumero);
  EXPECT_EQ(creeSupprime->FTransaction, -1);
  TArticleXi_* garde = t.ArticleParNumero(1, cAbsentNil);
  t.Supprimer(1);
  EXPECT_NE(garde->FTransaction, -1); // kept alive for a rollback
  t.Rollback();
  EXPECT_EQ(creeAnnule->FTransaction, -1);
  EXPECT_EQ(t.ArticleParNumero(1, cAbsentNil), garde);
  EXPECT_EQ(garde->FTransaction, 0);

  const uint32_t n = t.Creer(Fiche(9));
  EXPECT_EQ(t.ArticleParNumero(n, cAbsentNil)->FTransaction, 0);
  EXPECT_EQ(t.EnregistrementType(n)->Rang, 9);
}

TEST(Xi, DecrireTypeDonneLaDescriptionDeLaTable)
{
  TypeDescriptionArticle d;
  TArticle<TypeFiche>::DecrireType(d);
  TXiFiche t;
  EXPECT_EQ(d.TypeInfo, t.Description().TypeInfo);
  EXPECT_TRUE(d.AvecFinalisation); // a string field
  EXPECT_FALSE(d.DestructeurNecessaire);
  EXPECT_EQ(d.Taille, int32_t(sizeof(TypeFiche)));
  EXPECT_EQ(d.Decalage, t.Description().Decalage);
  TypeFiche a = Fiche(4, 2, true, QStringLiteral("Élise")), b;
  d.Copier(&a, &b);
  EXPECT_EQ(a, b);
  d.Finaliser(&b, true);
  EXPECT_EQ(b, TypeFiche{});
}

TEST(Xi, ValiditeEtLecture)
{
  TXiFiche t;
  t.Creer(Fiche(1, 0, false, "un"));
  t.Creer(Fiche(2));
  t.Creer(Fiche(3));
  t.Supprimer(2);
  struct Cas {
    uint32_t numero;
    bool valide;
  };
  for (const Cas& c : {Cas{0, false}, Cas{1, true}, Cas{2, false}, Cas{3, true}, Cas{4, false}}) {
    SCOPED_TRACE(c.numero);
    EXPECT_EQ(t.NumeroValide(c.numero), c.valide);
    TypeFiche lu = Fiche(77, 7, true, "x");
    EXPECT_EQ(t.LireArticle(c.numero, lu), c.valide);
    if (!c.valide) {
      EXPECT_EQ(lu, TypeFiche{}); // the default record
    }
    EXPECT_EQ(t.ArticleParNumero(c.numero, cAbsentNil) != nullptr, c.valide);
    if (!c.valide) {
      EXPECT_THROW(t.ArticleParNumero(c.numero, cAbsentException), EExceptionArticleInexistant);
      for (int32_t mode : {cAbsentDefaut, cAbsentDefautLecture}) {
        const TArticleXi_* d = t.ArticleParNumero(c.numero, mode);
        EXPECT_EQ(d, t.ArticleParDefaut());
        EXPECT_EQ(d->FNumero, 0u);
        EXPECT_EQ(TXiFiche::Contenu(d), TypeFiche{});
      }
    }
  }
  EXPECT_NO_THROW(t.VerifierNumero(0, true));
  EXPECT_THROW(t.VerifierNumero(0, false), EExceptionArticleInexistant);
  EXPECT_THROW(TXi::VerifierNumero(nullptr, 1, true), EExceptionArticleInexistant);
  EXPECT_EQ(TXi::NombreArticles(nullptr), 0u);
}

TEST(Xi, MessageArticleInexistantAvecOptionDebug)
{
  TXiFiche t;
  try {
    t.ArticleParNumero(3, cAbsentException);
    FAIL();
  } catch (const EExceptionArticleInexistant& e) {
    EXPECT_EQ(e.Message(), u"Article inexistant");
    EXPECT_EQ(e.Numero(), 3u);
  }
  OptionsLibrairies().debug = true;
  EXPECT_EQ(EExceptionArticleInexistant(&t, 3).Message(), u"TXiCourant Article inexistant");
  OptionsLibrairies().debug = false;
}

TEST(Xi, StatutsEtRefusDesHooks)
{
  TXiFiche t;
  auto* hook = new THookTemoin(&t);
  t.AjouterHook(hook);
  ASSERT_EQ(t.Creer(Fiche(1)), 1u);
  EXPECT_EQ(t.Statut(), cStatutXiCree);

  hook->FRefuserCreation = true;
  EXPECT_EQ(t.Creer(Fiche(2)), 0u);
  EXPECT_EQ(t.Statut(), cStatutXiCreationRefusee);
  EXPECT_EQ(t.HookRefus(), hook);
  EXPECT_EQ(t.NombreArticles(), 1u);
  const TypeFiche doublon = Fiche(1);
  EXPECT_EQ(t.HooksRefusantCreation(&doublon), (std::vector<THookXi*>{t.FIndexRang, hook}));
  hook->FRefuserCreation = false;

  // the unique index refuses an equal key, and names itself
  EXPECT_EQ(t.Creer(Fiche(1)), 0u);
  EXPECT_EQ(t.HookRefus(), t.FIndexRang);
  t.Creer(Fiche(2));
  EXPECT_FALSE(t.Modifier(2, Fiche(1)));
  EXPECT_EQ(t.Statut(), cStatutXiModificationRefusee);
  EXPECT_TRUE(t.Modifier(2, Fiche(2, 5))); // same key: accepted
  EXPECT_EQ(t.Statut(), cStatutXiFait);
  EXPECT_FALSE(t.Modifier(9, Fiche(9)));
  EXPECT_EQ(t.Statut(), cStatutXiModificationInexistant);
  EXPECT_FALSE(t.Supprimer(9));
  EXPECT_EQ(t.Statut(), cStatutXiSuppressionInexistant);
}

// A stopped deletion is a failure: the article is still there, and the table names the hook.
TEST(Xi, SuppressionRefuseeEstUnEchec)
{
  TXiFiche t;
  auto* hook = new THookTemoin(&t);
  t.AjouterHook(hook);
  t.Creer(Fiche(1));
  t.Creer(Fiche(2));
  hook->FRefuserSuppression = true;
  EXPECT_FALSE(t.Supprimer(2));
  EXPECT_EQ(t.Statut(), cStatutXiSuppressionRefusee);
  EXPECT_EQ(t.HookRefus(), hook);
  EXPECT_TRUE(t.NumeroValide(2));
  EXPECT_EQ(t.NombreArticles(), 2u);
  EXPECT_EQ(hook->FSuppressions, 0);
  EXPECT_EQ(t.FIndexRang->ListeNumeros(), (std::vector<uint32_t>{1, 2}));
}

// A hook that removes itself while told: the step goes on over its copy of the hooks.
TEST(Xi, HookQuiSeRetirePendantUneEtape)
{
  struct THookRetire : THookXi {
    using THookXi::THookXi;
    void ApresCreation(uint32_t) override
    {
      FTable->RetirerHook(this);
      ++vus;
    }
    std::unique_ptr<TObject> InitTransaction() override { return nullptr; }
    void Rollback(TObject*) override {}
    void Commit(TObject*) override {}
    int vus = 0;
  };
  TXiFiche t;
  auto hook = std::make_unique<THookRetire>(&t);
  t.AjouterHook(hook.get());
  auto* temoin = new THookTemoin(&t);
  t.AjouterHook(temoin);
  t.Creer(Fiche(1));
  t.Creer(Fiche(2));
  EXPECT_EQ(hook->vus, 1);
  EXPECT_EQ(t.FIndexRang->NombreArticles(), 2); // the hooks after it were still told
}

TEST(Xi, ParcoursArticlesSauteLesNumerosLibres)
{
  TXiFiche t;
  for (int i = 1; i <= 6; ++i) t.Creer(Fiche(i));
  t.Supprimer(2);
  t.Supprimer(5);
  TypeParcoursArticles p;
  TXi::InitialiserParcoursArticles(&t, p);
  std::vector<uint32_t> vus;
  while (TXi::AvancerParcoursArticles(p)) vus.push_back(p.Numero);
  EXPECT_EQ(vus, (std::vector<uint32_t>{1, 3, 4, 6}));
  EXPECT_EQ(t.NumerosValides(std::vector<uint32_t>{0, 1, 2, 6, 7}), (std::vector<uint32_t>{1, 6}));
}

TEST(Xi, ViderPuisRecreerDepuisUn)
{
  TXiFiche t;
  for (int i = 1; i <= 30; ++i) t.Creer(Fiche(i, i % 3, i % 2 == 0, "n"));
  t.Supprimer(4);
  t.Vider();
  EXPECT_EQ(t.NombreArticles(), 0u);
  EXPECT_TRUE(Libres(t).empty());
  EXPECT_EQ(t.FIndexGroupe->NombreArticles(), 0);
  EXPECT_EQ(t.Creer(Fiche(1)), 1u);
}

TEST(Xi, ComparerContenusDonneLesChampsDifferents)
{
  TXiFiche t;
  const TypeFiche a = Fiche(1, 2, true, "a"), b = Fiche(1, 3, true, "b");
  QStringList noms;
  for (const TInfoChamp* c : t.ComparerContenus(&a, &b)) noms << c->FNomChamp;
  EXPECT_EQ(noms, QStringList({"Nom", "Groupe"}));
}

// ---- random sequences against a plain model ----

struct TModele {
  std::map<uint32_t, TypeFiche> articles;
  std::set<uint32_t> libres;
  uint32_t Maximum() const { return articles.empty() ? 0 : articles.rbegin()->first; }
};

class TVerificateur {
public:
  static void Verifier(TXiFiche& t, const TModele& m)
  {
    ASSERT_EQ(t.NombreArticles(), m.articles.size());
    std::vector<uint32_t> numeros;
    for (const auto& [n, f] : m.articles) {
      numeros.push_back(n);
      const TypeFiche* r = t.EnregistrementType(n);
      ASSERT_NE(r, nullptr) << n;
      ASSERT_EQ(*r, f) << n;
    }
    ASSERT_EQ(t.ListeNumeros(), numeros);
    ASSERT_EQ(Libres(t), std::vector<uint32_t>(m.libres.begin(), m.libres.end()));
    ASSERT_EQ(t.NumeroMaximum(), m.Maximum());
    // each index in (key, number) order
    auto ordre = [&](auto cle, auto garde) {
      std::multiset<std::pair<decltype(cle(TypeFiche{})), uint32_t>> s;
      for (const auto& [n, f] : m.articles)
        if (garde(f)) s.insert({cle(f), n});
      std::vector<uint32_t> r;
      for (const auto& e : s) r.push_back(e.second);
      return r;
    };
    const auto tous = [](const TypeFiche&) { return true; };
    ASSERT_EQ(t.FIndexRang->ListeNumeros(), ordre([](const TypeFiche& f) { return f.Rang; }, tous));
    ASSERT_EQ(t.FIndexGroupe->ListeNumeros(), ordre([](const TypeFiche& f) { return f.Groupe; }, tous));
    const auto actifs = ordre([](const TypeFiche& f) { return std::pair(f.Groupe, f.Rang); },
                              [](const TypeFiche& f) { return f.Actif; });
    ASSERT_EQ(t.FIndexActifs->ListeNumeros(), actifs);
    // ranks and numbers agree both ways
    for (uint32_t r = 1; r <= actifs.size(); ++r) {
      ASSERT_EQ(t.FIndexActifs->NumeroDeRang(r), actifs[r - 1]);
      ASSERT_EQ(t.FIndexActifs->RangDeNumero(actifs[r - 1]), r);
    }
    for (uint32_t r = 1; r <= numeros.size(); ++r) {
      ASSERT_EQ(t.IndexCreation()->NumeroDeRang(r), numeros[r - 1]);
      ASSERT_EQ(t.IndexCreation()->RangDeNumero(numeros[r - 1]), r);
    }
  }
};

void SupprimerDuModele(TModele& m, uint32_t n)
{
  const uint32_t max = m.Maximum();
  m.articles.erase(n);
  if (n < max) {
    m.libres.insert(n);
  } else {
    const uint32_t nouveauMax = m.Maximum();
    while (!m.libres.empty() && *m.libres.rbegin() > nouveauMax) m.libres.erase(std::prev(m.libres.end()));
  }
}

class XiAleatoire : public ::testing::TestWithParam<uint32_t> {};

TEST_P(XiAleatoire, SuitLeModeleAChaquePas)
{
  OptionsLibrairies().xi.verifindexes = true;
  std::mt19937 alea(GetParam());
  auto tirage = [&](int a, int b) { return std::uniform_int_distribution<int>(a, b)(alea); };
  TXiFiche t;
  TModele m;
  std::vector<TModele> pile; // the model when each begin was made
  for (int pas = 0; pas < 1500; ++pas) {
    SCOPED_TRACE(pas);
    const int op = tirage(0, 99);
    const TypeFiche f = Fiche(tirage(0, 60), tirage(0, 4), tirage(0, 1) == 1, tirage(0, 3) ? "" : "nom");
    const bool rangPris =
        std::any_of(m.articles.begin(), m.articles.end(), [&](const auto& e) { return e.second.Rang == f.Rang; });
    if (op < 35) {
      const uint32_t attendu = m.libres.empty() ? uint32_t(m.articles.size() + 1) : *m.libres.begin();
      const uint32_t n = t.Creer(f);
      if (rangPris) {
        ASSERT_EQ(n, 0u);
      } else {
        ASSERT_EQ(n, attendu);
        m.libres.erase(n);
        m.articles[n] = f;
      }
    } else if (op < 60 && !m.articles.empty()) {
      auto it = std::next(m.articles.begin(), tirage(0, int(m.articles.size()) - 1));
      const bool refus = f.Rang != it->second.Rang && rangPris;
      ASSERT_EQ(t.Modifier(it->first, f), !refus);
      if (!refus) it->second = f;
    } else if (op < 80 && !m.articles.empty()) {
      const uint32_t n = uint32_t(tirage(1, int(m.Maximum())));
      ASSERT_EQ(t.Supprimer(n), m.articles.count(n) == 1);
      if (m.articles.count(n)) SupprimerDuModele(m, n);
    } else if (op < 88) {
      t.InitTransaction();
      pile.push_back(m);
    } else if (op < 93 && !pile.empty()) {
      t.Commit();
      pile.pop_back();
    } else if (op < 99 && !pile.empty()) {
      t.Rollback();
      m = pile.back();
      pile.pop_back();
    } else if (op == 99) {
      t.Vider();
      m = TModele{};
    }
    ASSERT_NO_FATAL_FAILURE(TVerificateur::Verifier(t, m));
  }
  while (!pile.empty()) {
    t.Rollback();
    m = pile.back();
    pile.pop_back();
    ASSERT_NO_FATAL_FAILURE(TVerificateur::Verifier(t, m));
  }
  EXPECT_FALSE(t.EnTransaction());
  OptionsLibrairies().xi.verifindexes = false;
}

INSTANTIATE_TEST_SUITE_P(Graines, XiAleatoire, ::testing::Values(1u, 7u, 42u, 2024u));

// A table destroyed inside transactions rolls every level back and frees every article (checked under ASan).
TEST(Xi, DestructionEnTransaction)
{
  auto t = std::make_unique<TXiFiche>();
  t->Creer(Fiche(1, 0, false, "gardé"));
  t->InitTransaction();
  t->Modifier(1, Fiche(1, 1, false, "modifié"));
  t->InitTransaction();
  t->Creer(Fiche(2, 0, false, "créé"));
  t->Supprimer(1);
  EXPECT_EQ(t->NiveauTransaction(), 2);
  t.reset();
}

} // namespace
} // namespace kol::xi_test

namespace kol::xi_test {
namespace {

TEST(Xi, DumpDebug)
{
  TXiFiche t;
  t.Creer(Fiche(1, 0, false, "a"));
  t.Creer(Fiche(2, 0, false, "b"));
  t.Supprimer(1);
  const QByteArray champs = TDbgXi::DumpChamps(&t);
  ASSERT_GE(champs.size(), 8);
  EXPECT_EQ(uint8_t(champs[0]), 0xEF);
  EXPECT_EQ(uint8_t(champs[3]), 0xDE);
  const QStringList noms = TDebugStream::Decoder(champs.mid(8));
  EXPECT_TRUE(noms.contains(QStringLiteral("Rang")) || noms.join(QChar(u' ')).contains(QStringLiteral("Rang")))
      << noms.join(QChar(u'|')).toStdString();
  const QStringList articles = TDebugStream::Decoder(TDbgXi::DumpArticles(&t, nullptr, 2, 1).mid(8));
  ASSERT_FALSE(articles.isEmpty());
  EXPECT_EQ(articles.first(), QStringLiteral("2"));
  EXPECT_TRUE(TDbgXi::DumpArticles(&t, nullptr, 0, 1).mid(8).isEmpty());
}

} // namespace
} // namespace kol::xi_test
