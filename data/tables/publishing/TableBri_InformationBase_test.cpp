#include "data/tables/publishing/TableBri_InformationBase.h"
#include "core/object/Extensions.h"
#include "core/object/Sources.h"
#include "data/testing/CycleParametres.h"
#include <QScopeGuard>
#include <gtest/gtest.h>

namespace kol::data_test {
namespace {

class TInformationJournal : public TInformationApplication {
public:
  TInformationJournal() : TInformationApplication(QStringLiteral("KOLVANE"), TypeVersion::Creer({21, 0, 3, 15, 9}))
  {
    FGenreApplication = TypeInfoBaseTypeApplication::IBTA_Serveur;
    FNomProduit = QStringLiteral("KV");
    FNomApplication = QStringLiteral("Kolvane Serveur");
  }
};

TEST(TableInformationBase, NouvelleEntree)
{
  DefinirSourceHorloge([] { return QDateTime(QDate(2011, 9, 5), QTime(12, 0)); });
  auto horloge = qScopeGuard([] { DefinirSourceHorloge({}); });
  TXiInformationBase journal;
  TypeInformationBase sans;
  sans.ComplementInfo = QStringLiteral("reste");
  journal.InitialiserEnregistrementType(sans);
  EXPECT_EQ(sans.ApplicationInfo.TypeAppli, TypeInfoBaseTypeApplication::IBTA_NonDefini);
  EXPECT_EQ(sans.ApplicationInfo.Version, TypeInfoBaseVersion{});
  EXPECT_EQ(sans.ApplicationInfo.PaysDistribution, TypeInfoBasePaysDistribution::IBP_FRANCE);
  EXPECT_EQ(sans.ResultatOperation, TypeInfoBaseResultatOperation::IBR_Ok);
  EXPECT_EQ(sans.Date, TDateTime(Date(2011, 9, 5).Valeur + 0.5));
  EXPECT_TRUE(sans.ComplementInfo.isEmpty());

  IPtr<IInformationApplication> info(static_cast<IInformationApplication*>(Nouveau<TInformationJournal>()));
  TSingletonDictionnaireExtensions::AjouterExtension(IInformationApplication::IID, info.get());
  auto retirer =
      qScopeGuard([] { TSingletonDictionnaireExtensions::SupprimerExtension(IInformationApplication::IID); });
  TypeInformationBase avec;
  journal.InitialiserEnregistrementType(avec);
  EXPECT_EQ(avec.ApplicationInfo.TypeAppli, TypeInfoBaseTypeApplication::IBTA_Serveur);
  EXPECT_EQ(avec.ApplicationInfo.Version, (TypeInfoBaseVersion{QString(), 21, 0, 3, 15}));
  EXPECT_EQ(avec.ApplicationInfo.IDNomProduit, QStringLiteral("KV"));
  EXPECT_EQ(avec.ApplicationInfo.TitreApplication, QStringLiteral("Kolvane Serveur"));
  EXPECT_EQ(avec.BaseInfo, TypeInfoBaseVersion{});
}

TEST(TableInformationBase, PlusAncienneOperation)
{
  TXiInformationBase journal;
  EXPECT_EQ(journal.DatePremiereOperation(), TDateTime());
  for (int annee : {2009, 2011, 2010}) {
    TypeInformationBase e;
    e.Date = Date(annee, 3, 1);
    e.Operation = annee == 2011 ? TypeInfoBaseOperation::IBO_ImportVXAuto : TypeInfoBaseOperation::IBO_Creation;
    journal.CreerArticle(e);
  }
  EXPECT_EQ(journal.DatePremiereOperation(), Date(2009, 3, 1));
  // newest first
  EXPECT_EQ(journal.EnregistrementType(journal.TriDateOperationResultat->NumeroDeRang(1))->Date, Date(2011, 3, 1));
  int automatiques = 0;
  for (uint32_t n : journal.ListeNumeros())
    automatiques += TXiInformationBase::EstOperationAutomatique(*journal.EnregistrementType(n));
  EXPECT_EQ(automatiques, 1);
}

TEST(TableInformationBase, ConversionsDesValeurs)
{
  const struct {
    int32_t Valeur;
    TypeInfoBasePaysDistribution Pays;
    TypeInfoBaseTypeApplication Type;
  } cas[] = {
      {-1, TypeInfoBasePaysDistribution::IBP_FRANCE, TypeInfoBaseTypeApplication::IBTA_NonDefini},
      {0, TypeInfoBasePaysDistribution::IBP_FRANCE, TypeInfoBaseTypeApplication::IBTA_Monoposte},
      {1, TypeInfoBasePaysDistribution::IBP_ITALIE, TypeInfoBaseTypeApplication::IBTA_Client},
      {7, TypeInfoBasePaysDistribution::IBP_MAROC, TypeInfoBaseTypeApplication::IBTA_ClientAdministration},
      {8, TypeInfoBasePaysDistribution::IBP_FRANCE, TypeInfoBaseTypeApplication::IBTA_Marvik},
      {9, TypeInfoBasePaysDistribution::IBP_FRANCE, TypeInfoBaseTypeApplication::IBTA_NonDefini},
      {300, TypeInfoBasePaysDistribution::IBP_FRANCE, TypeInfoBaseTypeApplication::IBTA_NonDefini},
  };
  for (const auto& c : cas) {
    EXPECT_EQ(PaysDistributionDepuisApplication(c.Valeur), c.Pays) << c.Valeur;
    EXPECT_EQ(TypeApplicationDepuisApplication(c.Valeur), c.Type) << c.Valeur;
  }

  const TypeInfoBaseVersion info{QStringLiteral("KOLVANE"), 21, 1, 0, 15};
  TypeInfoBaseVersion retour;
  InfoBaseDepuisVersion(VersionDepuisInfoBase(info), retour);
  EXPECT_EQ(retour, info);
  // A shorter version is completed with zeros, a longer one cut to four numbers.
  InfoBaseDepuisVersion(TypeVersion::Creer({3}), retour);
  EXPECT_EQ(retour, (TypeInfoBaseVersion{QString(), 3, 0, 0, 0}));
  InfoBaseDepuisVersion(TypeVersion::Creer({1, 2, 3, 4, 5}), retour);
  EXPECT_EQ(retour, (TypeInfoBaseVersion{QString(), 1, 2, 3, 4}));
}

} // namespace
} // namespace kol::data_test
