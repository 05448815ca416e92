// Base results: their messages, the exception Lever raises, and what survives a trip over the wire.
#include "net/files/NetResultat.h"
#include "core/testing/XiEssai.h"
#include "net/format/BinaryFormatter.h"
#include "net/format/NetDonnee.h"
#include <QBuffer>
#include <functional>
#include <gtest/gtest.h>

using namespace kol;

namespace {

// A data object that only gives its name.
class TDonneeNommee : public TCustomNetDonnee {
public:
  explicit TDonneeNommee(const QString& nom) : TCustomNetDonnee(nullptr, nom) {}
  void LireEnteteDonnee(IFormatter*, IPtr<IResultat>& e) override { e.reset(); }
  void LireDonnee(IFormatter*, IPtr<IResultat>& e) override { e.reset(); }
  void EcrireEnteteDonnee(IFormatter*, IPtr<IResultat>& e) override { e.reset(); }
  void EcrireDonnee(IFormatter*, IPtr<IResultat>& e) override { e.reset(); }
};

IPtr<IResultat> ParLeFil(IInterface* resultat)
{
  Possede<TBinaryFormatter> f{Nouveau<TBinaryFormatter>(TEncodage::UTF8, true)};
  f->EcrireObjet(resultat, TFSComplet::Classe());
  f->Flux()->seek(0);
  IPtr<IInterface> lu;
  f->LireObjet(TFSComplet::Classe(), lu, TResultat::Classe());
  EXPECT_EQ(f->OctetsRestants(), 0);
  return Supports<IResultat>(lu);
}

enum class Levee { Resultat, Annulation };

Levee Lever(IResultat* r)
{
  try {
    r->Lever();
  } catch (const EResultatAnnulation& e) {
    EXPECT_EQ(e.Message(), r->Message());
    return Levee::Annulation;
  } catch (const EResultat& e) {
    EXPECT_EQ(e.Message(), r->Message());
    return Levee::Resultat;
  }
  ADD_FAILURE() << "Lever returned";
  return Levee::Resultat;
}

} // namespace

TEST(NetResultat, RefusDeCreationEtDeModification)
{
  TDonneeNommee table(QStringLiteral("Eleves"));
  struct Cas {
    const char* nom;
    std::function<TResultatBaseInfosIndex*()> creer;
    QString infos;
    bool avecTable;
    QString message;
    Levee levee;
  };
  const auto creation = [] { return Nouveau<TResultatBaseCreationImpossible>(); };
  const auto modification = [] { return Nouveau<TResultatBaseModificationImpossible>(); };
  const Cas cas[] = {
      {"creation par index", creation, QStringLiteral("IndexNom"), true,
       QStringLiteral("Cet article existe déjà: IndexNom (Eleves)"), Levee::Annulation},
      {"creation sans index", creation, QString(), true, QStringLiteral("Cet article existe déjà"), Levee::Resultat},
      {"creation sans table", creation, QStringLiteral("IndexNom"), false,
       QStringLiteral("Cet article existe déjà: IndexNom (\?\?\?)"), Levee::Annulation},
      {"modification par index", modification, QStringLiteral("IndexRang"), true,
       QStringLiteral("Modification impossible: IndexRang (Eleves)"), Levee::Annulation},
      {"modification sans index", modification, QString(), true, QStringLiteral("Modification impossible"),
       Levee::Resultat},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    TResultatBaseInfosIndex* r = c.creer();
    IPtr<IResultat> garde(r);
    r->SetInfosIndex(c.infos);
    if (c.avecTable) r->SetNetXi(&table);
    EXPECT_EQ(r->Message(), c.message);
    EXPECT_TRUE(r->EstErreur());
    EXPECT_EQ(r->EstAnnulation(), !c.infos.isEmpty());
    EXPECT_EQ(Lever(r), c.levee);
  }
}

TEST(NetResultat, MessagesFixes)
{
  const std::pair<IPtr<IResultat>, QString> cas[] = {
      {IPtr<IResultat>(Nouveau<TResultatBaseArticleInexistant>()), QStringLiteral("Article Inexistant")},
      {IPtr<IResultat>(Nouveau<TResultatBaseSuppressionImpossible>()), QStringLiteral("Suppression impossible")},
      {IPtr<IResultat>(Nouveau<TResultatBaseArticleParDefaut>()),
       QStringLiteral("Le traitement n'est pas autorisé sur un article par défaut")},
      {IPtr<IResultat>(Nouveau<TResultatBase>()), QString()},
  };
  for (const auto& [r, message] : cas) {
    EXPECT_EQ(r->Message(), message);
    EXPECT_TRUE(r->EstErreur());
    EXPECT_FALSE(r->EstAnnulation());
    EXPECT_EQ(Lever(r.get()), Levee::Resultat);
  }
}

TEST(NetResultat, ApresLeFilLesTablesSontPerduesMaisPasLIndex)
{
  TDonneeNommee table(QStringLiteral("Profs"));
  auto* r = Nouveau<TResultatBaseCreationImpossible>();
  IPtr<IResultat> garde(r);
  r->SetNetXi(&table);
  xi_test::TXiFiche xi;
  r->SetXi(&xi);
  r->SetInfosIndex(QStringLiteral("IndexCode"));
  r->AjouterSousResultat(Nouveau<TErreur>(QStringLiteral("detail"))->AsIInterface());
  EXPECT_EQ(r->Message(), QStringLiteral("Cet article existe déjà: IndexCode (Profs)"));

  IPtr<IResultat> lu = ParLeFil(r->AsIInterface());
  auto* recu = dynamic_cast<TResultatBaseCreationImpossible*>(lu.get());
  ASSERT_TRUE(recu);
  EXPECT_EQ(recu->NetXi(), nullptr);
  EXPECT_EQ(recu->Xi(), nullptr);
  EXPECT_EQ(recu->InfosIndex(), QStringLiteral("IndexCode"));
  EXPECT_EQ(recu->Message(), QStringLiteral("Cet article existe déjà: IndexCode (\?\?\?)"));
  EXPECT_TRUE(recu->EstAnnulation());
  ASSERT_EQ(recu->NombreSousResultats(), 1);
  EXPECT_EQ(recu->SousResultats()[0]->Message(), QStringLiteral("detail"));
}

TEST(NetResultat, ArticleInexistantReconnuParSonInterface)
{
  // Recognised by its marker whatever the language of its message, also once received.
  IPtr<IResultat> lu = ParLeFil(Nouveau<TResultatBaseArticleInexistant>()->AsIInterface());
  ASSERT_TRUE(lu);
  EXPECT_TRUE(Supports<IBaseArticleInexistant>(lu));
  EXPECT_FALSE(
      Supports<IBaseArticleInexistant>(ParLeFil(Nouveau<TResultatBaseSuppressionImpossible>()->AsIInterface())));
  try {
    lu->Lever();
  } catch (EResultat& e) {
    EXPECT_TRUE(Supports<IBaseArticleInexistant>(e.GetResultat()));
  }
}
