#include "core/xi/ArticlesInitiaux.h"
#include "core/object/Exception.h"
#include <QStringList>
#include <gtest/gtest.h>
#include <map>

namespace kol {
namespace {

// Two table classes and a base that lists them in order.
class TTableGrades : public TObject {
  KOL_CLASSE(TTableGrades, TObject)
};
class TTableClasses : public TObject {
  KOL_CLASSE(TTableClasses, TObject)
};

struct BaseTest : ITablesArticlesInitiaux {
  std::vector<TClasse> ordre;
  std::map<TClasse, QStringList> articles;
  int32_t NombreTables() const override { return int32_t(ordre.size()); }
  TClasse ClasseTable(int32_t i) const override { return ordre[std::size_t(i)]; }
  int32_t NombreArticlesTable(TClasse c) const override
  {
    auto it = articles.find(c);
    return it == articles.end() ? -1 : int32_t(it->second.size());
  }
};

// A table's manager as the table units write them: standard articles created by name when missing, a fixed default
// article whose number the table keeps, and default articles for an empty table only.
class TGestionnaireGrades : public TGestionnaireArticlesInitiaux {
  KOL_CLASSE(TGestionnaireGrades, TGestionnaireArticlesInitiaux)
  TGestionnaireGrades(QStringList& table, QStringList& journal) : FTable(table), FJournal(journal) {}
  int32_t NumeroDefaut = 0;

  void GererArticlesFixes(bool indicateur) override
  {
    FJournal << QStringLiteral("fixes ") + QString::number(indicateur);
    NumeroDefaut = int32_t(FTable.indexOf(QStringLiteral("Certifié"))) + 1;
  }
  void GererArticlesStandards(bool indicateur) override
  {
    FJournal << QStringLiteral("standards ") + QString::number(indicateur);
    if (indicateur) return; // lookup only
    for (const QString& nom : {QStringLiteral("Agrégé"), QStringLiteral("Certifié")})
      if (!FTable.contains(nom)) FTable << nom;
  }
  void CreerArticlesSiTableVide(int32_t nombreArticles) override
  {
    FJournal << QStringLiteral("vide ") + QString::number(nombreArticles);
    if (nombreArticles != 0) return;
    FTable << QStringLiteral("Contractuel");
  }

private:
  QStringList& FTable;
  QStringList& FJournal;
};

class Lanceur : public TGestionnaireArticlesInitiaux {
  KOL_CLASSE(Lanceur, TGestionnaireArticlesInitiaux)
  explicit Lanceur(QStringList& journal) : FJournal(journal) {}
  void GererArticlesFixes(bool) override
  {
    FJournal << QStringLiteral("lanceur");
    throw EConvertError(QStringLiteral("panne"));
  }
  void CreerArticlesSiTableVide(int32_t) override { FJournal << QStringLiteral("jamais"); }

private:
  QStringList& FJournal;
};

class ArticlesInitiaux : public testing::Test {
protected:
  void SetUp() override
  {
    base.ordre = {TTableClasses::Classe(), TTableGrades::Classe()};
    base.articles[TTableGrades::Classe()];
    base.articles[TTableClasses::Classe()] = {QStringLiteral("6A")};
    grades = Nouveau<TGestionnaireGrades>(base.articles[TTableGrades::Classe()], journal);
    gestionnaires.DeclarerGestionnaireArticlesInitiaux(TTableGrades::Classe(),
                                                       IPtr<IGestionnaireArticlesInitiaux>(grades));
  }
  BaseTest base;
  QStringList journal;
  TGestionnaireGrades* grades = nullptr;
  TGestionnairesArticlesInitiaux gestionnaires;
};

TEST_F(ArticlesInitiaux, TableVideALaLecture)
{
  gestionnaires.GererArticlesInitiaux(base, TTableGrades::Classe(), false);
  // The count is taken before the pass: the standard articles do not stop the defaults of an empty table.
  EXPECT_EQ(journal, (QStringList{QStringLiteral("fixes 0"), QStringLiteral("standards 0"), QStringLiteral("vide 0")}));
  EXPECT_EQ(base.articles[TTableGrades::Classe()],
            (QStringList{QStringLiteral("Agrégé"), QStringLiteral("Certifié"), QStringLiteral("Contractuel")}));
  EXPECT_EQ(grades->NumeroDefaut, 0); // looked up before the standard articles were made

  journal.clear();
  gestionnaires.GererArticlesInitiaux(base, TTableGrades::Classe(), false);
  EXPECT_EQ(journal.last(), QStringLiteral("vide 3"));
  EXPECT_EQ(base.articles[TTableGrades::Classe()].size(), 3);
  EXPECT_EQ(grades->NumeroDefaut, 2);
}

TEST_F(ArticlesInitiaux, RechercheSeule)
{
  gestionnaires.GererArticlesInitiaux(base, TTableGrades::Classe(), true);
  EXPECT_EQ(journal, (QStringList{QStringLiteral("fixes 1"), QStringLiteral("standards 1")}));
  EXPECT_TRUE(base.articles[TTableGrades::Classe()].isEmpty());
}

TEST_F(ArticlesInitiaux, ToutesLesTablesEtExceptions)
{
  // No manager for the classes' table: nothing; the thrower's exception is swallowed and the next table runs.
  gestionnaires.GererArticlesInitiaux(base, TTableClasses::Classe(), false);
  EXPECT_TRUE(journal.isEmpty());
  gestionnaires.DeclarerGestionnaireArticlesInitiaux(
      TTableClasses::Classe(), NouvelleInterface<IGestionnaireArticlesInitiaux, Lanceur>(journal));
  EXPECT_NO_THROW(gestionnaires.GererArticlesInitiaux(base, nullptr, false));
  EXPECT_EQ(journal, (QStringList{QStringLiteral("lanceur"), QStringLiteral("fixes 0"), QStringLiteral("standards 0"),
                                  QStringLiteral("vide 0")}));

  // A manager registered again replaces the former one; a class without table is skipped.
  journal.clear();
  gestionnaires.DeclarerGestionnaireArticlesInitiaux(
      TTableGrades::Classe(), NouvelleInterface<IGestionnaireArticlesInitiaux, Lanceur>(journal));
  base.articles.erase(TTableClasses::Classe());
  gestionnaires.GererArticlesInitiaux(base, nullptr, true);
  EXPECT_EQ(journal, QStringList{QStringLiteral("lanceur")});
}

} // namespace
} // namespace kol
