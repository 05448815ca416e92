#include "data/tables/publishing/TableBri_InformationBase.h"
#include "core/object/Sources.h"

namespace kol {

KOL_TABLE_BRI_INSTANCIEE(TypeInformationBase)

TXiInformationBase_Base::TXiInformationBase_Base()
{
  TriDateOperationResultat = DeclarerIndex(false, {"!Date", "Operation", "ResultatOperation"});
}

void TXiInformationBase::InitialiserEnregistrementType(TypeInformationBase& AEnregistrement)
{
  AEnregistrement = {};
  AEnregistrement.ResultatOperation = TypeInfoBaseResultatOperation::IBR_Ok;
  TypeInfoBaseApplication& a = AEnregistrement.ApplicationInfo;
  if (const auto information = GetInformationApplication()) {
    TypeVersion version;
    information->GetVersion(version);
    InfoBaseDepuisVersion(version, a.Version);
    information->GetNomProduit(a.IDNomProduit);
    a.TypeAppli = TypeApplicationDepuisApplication(int32_t(information->GetGenreApplication()));
    information->GetNomApplication(a.TitreApplication);
  } else {
    a.TypeAppli = TypeInfoBaseTypeApplication::IBTA_NonDefini;
  }
  a.PaysDistribution = PaysDistributionDepuisApplication(int32_t(PaysDistribution));
  AEnregistrement.Date = Maintenant();
}

TDateTime TXiInformationBase::DatePremiereOperation() const
{
  const TypeInformationBase* e = EnregistrementType(TriDateOperationResultat->NumeroDeRang(NombreArticles()));
  return e ? e->Date : TDateTime();
}

bool TXiInformationBase::EstOperationAutomatique(const TypeInformationBase& AInfo)
{
  return AInfo.Operation == TypeInfoBaseOperation::IBO_ImportZRTAuto ||
         AInfo.Operation == TypeInfoBaseOperation::IBO_ImportVXAuto;
}

} // namespace kol
