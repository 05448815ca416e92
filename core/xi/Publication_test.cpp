#include "core/xi/Publication.h"
#include "core/object/Format.h"
#include <gtest/gtest.h>

namespace kol {
namespace {

// Records every call: who was called, with which part of the path.
struct Abonne {
  QString nom;
  QStringList* journal;
  void Recevoir(TPublisher*, const TypeCheminEvenement& evenement, void* arg)
  {
    QString ligne = nom + u':' + evenement.join(u'/');
    if (arg) ligne += u'=' + QString::number(*static_cast<int*>(arg));
    journal->append(ligne);
  }
  TypeCallbackNotification Callback() { return TypeCallbackNotification(this, &Abonne::Recevoir); }
};

class PublisherTest : public TPublisherParametresBase {
public:
  bool Bloque = false;
  bool NotificationsBloquees() override { return Bloque; }
};

TypeCheminEvenement Chemin(const char* texte)
{
  return QString::fromLatin1(texte).split(u'/', Qt::SkipEmptyParts);
}

class Publication : public testing::Test {
protected:
  QStringList journal;
  Abonne xics{QStringLiteral("xics"), &journal}, table{QStringLiteral("table"), &journal},
      complet{QStringLiteral("complet"), &journal}, tout{QStringLiteral("tout"), &journal},
      autre{QStringLiteral("autre"), &journal};
  PublisherTest pub;
};

TEST_F(Publication, LesPlusProfondsDAbord)
{
  ASSERT_TRUE(pub.AbonnerATout(tout.Callback()));
  ASSERT_TRUE(pub.Abonner(Chemin("XICS"), xics.Callback()));
  ASSERT_TRUE(pub.Abonner(Chemin("XICS/TXiEleve"), table.Callback()));
  ASSERT_TRUE(pub.Abonner(Chemin("XICS/TXiEleve/ApresCreation/12"), complet.Callback()));
  ASSERT_TRUE(pub.Abonner(Chemin("XICS/TXiClasse"), autre.Callback()));

  const TypeCheminEvenement chemin{TVHEvent::Xics, QStringLiteral("TXiEleve"),
                                   TVHEvent::ToEvent(TypeOperation::cNotifApresCreation), QStringLiteral("12")};
  int arg = 5;
  pub.Notifier(chemin, &arg);
  EXPECT_EQ(journal, (QStringList{QStringLiteral("complet:=5"), QStringLiteral("table:ApresCreation/12=5"),
                                  QStringLiteral("xics:TXiEleve/ApresCreation/12=5"),
                                  QStringLiteral("tout:XICS/TXiEleve/ApresCreation/12=5")}));

  // A path deeper than any node reaches the deepest matching prefix.
  journal.clear();
  pub.Notifier(Chemin("XICS/TXiEleve/ApresSuppression"));
  EXPECT_EQ(journal,
            (QStringList{QStringLiteral("table:ApresSuppression"), QStringLiteral("xics:TXiEleve/ApresSuppression"),
                         QStringLiteral("tout:XICS/TXiEleve/ApresSuppression")}));
}

TEST_F(Publication, AbonnementsEtDesabonnements)
{
  EXPECT_TRUE(pub.Abonner(Chemin("API/Cours"), table.Callback()));
  EXPECT_FALSE(pub.Abonner(Chemin("API/Cours"), table.Callback()));
  // Another object with the same method is another subscriber.
  EXPECT_TRUE(pub.Abonner(Chemin("API/Cours"), autre.Callback()));
  pub.Notifier(Chemin("API/Cours"));
  EXPECT_EQ(journal, (QStringList{QStringLiteral("table:"), QStringLiteral("autre:")}));

  EXPECT_FALSE(pub.Desabonner(Chemin("API"), table.Callback()));
  EXPECT_FALSE(pub.Desabonner(Chemin("API/Cours/1"), table.Callback()));
  EXPECT_TRUE(pub.Desabonner(Chemin("API/Cours"), table.Callback()));
  EXPECT_TRUE(pub.Desabonner(Chemin("API/Cours"), autre.Callback()));
  // Nodes left with nothing are freed.
  EXPECT_TRUE(pub.Racine()->FSuffixes.empty());

  pub.AbonnerOuDesabonner(true, Chemin("BASE"), xics.Callback());
  pub.ViderAbonnes();
  journal.clear();
  pub.Notifier(Chemin("BASE"));
  EXPECT_TRUE(journal.isEmpty());
  EXPECT_EQ(pub.Racine()->FSuffixes.size(), 1u); // the nodes stay
}

TEST_F(Publication, Desactivation)
{
  pub.AbonnerATout(tout.Callback());
  pub.Abonner(Chemin("API/Cours"), table.Callback());
  pub.ActivationEvenement(Chemin("API"), false);
  pub.ActivationEvenement(Chemin("API"), false);
  pub.Notifier(Chemin("API/Cours/3"));
  pub.Notifier(Chemin("API"));
  EXPECT_TRUE(journal.isEmpty());
  pub.Notifier(Chemin("XICS"));
  EXPECT_EQ(journal, QStringList{QStringLiteral("tout:XICS")});

  journal.clear();
  pub.ActivationEvenement(Chemin("API"), true);
  pub.Notifier(Chemin("API/Cours"));
  EXPECT_TRUE(journal.isEmpty()); // still disabled once
  pub.ActivationEvenement(Chemin("API"), true);
  pub.Notifier(Chemin("API/Cours"));
  EXPECT_EQ(journal, (QStringList{QStringLiteral("table:"), QStringLiteral("tout:API/Cours")}));

  // Display inhibition is counted and disables "API" once.
  journal.clear();
  pub.InhiberAffichage();
  pub.InhiberAffichage();
  pub.DesinhiberAffichage();
  pub.NotifierApi(QStringLiteral("Cours"), TypeOperation::cNotifGenerique, nullptr);
  EXPECT_TRUE(journal.isEmpty());
  pub.DesinhiberAffichage();
  pub.DesinhiberAffichage(); // at 0: nothing
  pub.NotifierApi(QStringLiteral("Cours"), TypeOperation::cNotifGenerique, nullptr);
  EXPECT_EQ(journal.size(), 2);

  // A disabled node survives the removal of its last subscriber, and goes with its last enabling.
  pub.ActivationEvenement(Chemin("HEBDO"), false);
  EXPECT_EQ(pub.Racine()->FSuffixes.size(), 2u);
  pub.ActivationEvenement(Chemin("HEBDO"), true);
  EXPECT_EQ(pub.Racine()->FSuffixes.size(), 1u);
}

TEST_F(Publication, UnAbonneSeRetirePendantLaNotification)
{
  struct SeRetire {
    TPublisher* pub;
    int appels = 0;
    void Recevoir(TPublisher*, const TypeCheminEvenement&, void*)
    {
      ++appels;
      pub->Desabonner(Chemin("XICS/TXiEleve"), TypeCallbackNotification(this, &SeRetire::Recevoir));
    }
  } r{&pub};
  pub.Abonner(Chemin("XICS/TXiEleve"), TypeCallbackNotification(&r, &SeRetire::Recevoir));
  pub.Abonner(Chemin("XICS"), xics.Callback());
  pub.Notifier(Chemin("XICS/TXiEleve/ApresModification/4"));
  pub.Notifier(Chemin("XICS/TXiEleve/ApresModification/4"));
  EXPECT_EQ(r.appels, 1);
  EXPECT_EQ(journal.size(), 2);
}

TEST(PublisherStd, CheminsEtLecture)
{
  struct Cas {
    TypeCheminEvenement chemin;
    const char* attendu;
  };
  const TParametresBase* bloc = nullptr;
  const Cas cas[] = {
      {TPublisherStd::EvenementApi(QStringLiteral("Cours"), TypeOperation::cNotifGenerique), "API/Cours"},
      {TPublisherStd::EvenementApi(QStringLiteral("Cours"), TypeOperation::cNotifGenerique, 4),
       "API/Cours/NotifGenerique/4"},
      {TPublisherStd::EvenementApi(QStringLiteral("Cours"), TypeOperation::cNotifAvantSuppression),
       "API/Cours/AvantSuppression"},
      {TPublisherStd::EvenementApi(QStringList{QStringLiteral("a"), QStringLiteral("b")}), "API/a/b"},
      {TPublisherStd::EvenementApiHebdo(TypeOperationAPIHebdo::cNotifAnnulationCours, 0), "HEBDO/NotifAnnulation"},
      {TPublisherStd::EvenementApiHebdo(TypeOperationAPIHebdo::cNotifApresSupprSubst, 3, 0),
       "HEBDO/NotifApSupprSubst/3/0"},
      {TPublisherParametresBase::CheminParametreBase(bloc, TypeOperation::cNotifGenerique, QStringLiteral("x")),
       "PARAMBASE/"},
  };
  for (const Cas& c : cas) EXPECT_EQ(c.chemin.join(u'/'), QString::fromLatin1(c.attendu));

  EXPECT_EQ(TPublisherStd::QuelleOperation(QStringLiteral("ApresModification")),
            TypeOperation::cNotifApresModification);
  EXPECT_EQ(TPublisherStd::QuelleOperation(QStringLiteral("apresmodification")), TypeOperation::cNotifGenerique);
  EXPECT_EQ(TPublisherStd::QuelArticle(QStringLiteral("12a")), 0);
  EXPECT_EQ(TPublisherStd::Article({}), 0);
  int32_t numero = -1;
  QString table;
  EXPECT_EQ(TPublisherStd::NetXiOpEtArticle(Chemin("TXiEleve/AvantCreation/12"), numero, table),
            TypeOperation::cNotifAvantCreation);
  EXPECT_EQ(numero, 12);
  EXPECT_EQ(table, QStringLiteral("TXiEleve"));
  EXPECT_EQ(TPublisherStd::OpEtArticle(Chemin("ApresSuppression"), numero), TypeOperation::cNotifApresSuppression);
  EXPECT_EQ(numero, 0);
  QString nom;
  EXPECT_EQ(TPublisherStd::OpEtParametre(Chemin("ApresModification/Jours"), nom),
            TypeOperation::cNotifApresModification);
  EXPECT_EQ(nom, QStringLiteral("Jours"));
}

TEST(NoeudEvenement, Hachage)
{
  EXPECT_EQ(TNoeudEvenement::Hacher(QStringLiteral("A")), (1u << 24) + u'A');
  EXPECT_EQ(TNoeudEvenement::Hacher(QString()), 0u);
  EXPECT_EQ(TNoeudEvenement::Hacher(QStringLiteral("XICS")),
            (4u << 24) + (uint32_t(u'I') << 16) + (uint32_t(u'C') << 8) + u'S');
  // Equal hashes, different contents: both nodes are told apart by their text.
  TPublisher pub;
  QStringList journal;
  Abonne a{QStringLiteral("a"), &journal}, b{QStringLiteral("b"), &journal};
  pub.Abonner(Chemin("xABC"), a.Callback());
  pub.Abonner(Chemin("yABC"), b.Callback());
  pub.Notifier(Chemin("yABC"));
  EXPECT_EQ(journal, QStringList{QStringLiteral("b:")});
}

// A settings block following the life of a change.
class TParametresTest : public TParametresBase {
  KOL_CLASSE(TParametresTest, TParametresBase)
  int32_t Jours = 5;
  QString Nom;
  void InitialiserValeursParDefaut() override { Jours = 5; }
  void AppliquerModification(int32_t, const TDictionnaireParametres& p) override
  {
    p.TryGetInteger(QStringLiteral("Jours"), Jours);
  }
  void SetJours(int32_t v)
  {
    if (v == Jours) return;
    TTableauParametres tableau;
    int32_t compte = 0;
    AjouterParametre(tableau, ParametreInteger(QStringLiteral("Jours"), v), compte);
    PreparerModification();
    Jours = v;
    if (!SansEnregistrement()) EnregistrerModification(1, tableau, false, compte);
    if (Publisher())
      Publisher()->NotifierParametreBase(this, TypeOperation::cNotifApresModification, nullptr,
                                         QStringLiteral("Jours"));
  }
};

class TPersistanceTest : public TObjetInterfacable, public virtual IPersistanceParametresBase {
  KOL_CLASSE(TPersistanceTest, TObjetInterfacable)
  KOL_INTERFACES(TObjetInterfacable, IPersistanceParametresBase)
  TPersistanceTest() : TObjetInterfacable(true) {}
  QStringList* journal = nullptr;
  bool locale = false;
  void AvantModification() override { journal->append(QStringLiteral("avant")); }
  void NotifierModification(int32_t numero, const TTableauParametres& v, bool, int32_t nombre) override
  {
    journal->append(Format(QStringLiteral("modif %d %s %d %d"), {numero, v[0]->GetNom(), nombre, int(v.size())}));
  }
  bool ModificationLocale() override { return locale; }
  int32_t NumeroBase() override { return 0; }
  QString NomFichierBase() override { return {}; }
  bool BaseChargee() override { return false; }
};

TEST(ParametresBase, VieDUneModification)
{
  QStringList journal;
  PublisherTest pub;
  Abonne abonne{QStringLiteral("bloc"), &journal};
  TParametresTest bloc;
  bloc.SetPublisher(&pub);
  pub.GestionAbonnementParametreBase(true, &bloc, TypeOperation::cNotifApresModification, QString(), abonne.Callback());
  auto* persistance = Nouveau<TPersistanceTest>();
  persistance->journal = &journal;
  bloc.SetPersistance(IPtr<IPersistanceParametresBase>(persistance));

  bloc.SetJours(6);
  EXPECT_EQ(journal,
            (QStringList{QStringLiteral("avant"), QStringLiteral("modif 1 Jours 1 10"), QStringLiteral("bloc:Jours")}));
  EXPECT_EQ(TPublisherParametresBase::CheminParametreBase(&bloc, TypeOperation::cNotifApresModification,
                                                          QStringLiteral("Jours")),
            (QStringList{QStringLiteral("PARAMBASE"), QStringLiteral("TParametresTest"),
                         QStringLiteral("ApresModification"), QStringLiteral("Jours")}));

  // A local change is not recorded; withheld notifications publish nothing.
  journal.clear();
  persistance->locale = true;
  pub.Bloque = true;
  bloc.SetJours(7);
  EXPECT_EQ(journal, QStringList{QStringLiteral("avant")});

  // Without persistence nothing is recorded.
  journal.clear();
  pub.Bloque = false;
  bloc.SetPersistance({});
  EXPECT_TRUE(bloc.SansEnregistrement());
  bloc.SetJours(8);
  EXPECT_EQ(journal, QStringList{QStringLiteral("bloc:Jours")});

  TDictionnaireParametres d;
  d.Add(QStringLiteral("Jours"), TParametresBase::ParametreInteger(QStringLiteral("Jours"), 3));
  bloc.AppliquerModification(1, d);
  EXPECT_EQ(bloc.Jours, 3);
}

TEST(ParametresBase, TableauQuiGranditParDix)
{
  TTableauParametres tableau;
  int32_t compte = 0;
  for (int i = 0; i < 11; ++i)
    TParametresBase::AjouterParametre(tableau, TParametresBase::ParametreBooleen({}, true), compte);
  EXPECT_EQ(compte, 11);
  EXPECT_EQ(tableau.size(), 20u);
  EXPECT_FALSE(tableau[11]);
}

} // namespace
} // namespace kol
