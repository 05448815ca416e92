#include "data/tables/publishing/Type_InformationBase.h"

namespace kol {

TypeVersion VersionDepuisInfoBase(const TypeInfoBaseVersion& AInfoVersion)
{
  return TypeVersion::Creer({uint8_t(AInfoVersion.NoVersion), uint8_t(AInfoVersion.NoSousVersion),
                             uint8_t(AInfoVersion.NoRelease), uint8_t(AInfoVersion.NoSousRelease)},
                            AInfoVersion.NomApplication);
}

void InfoBaseDepuisVersion(const TypeVersion& AVersion, TypeInfoBaseVersion& AInfoVersion)
{
  const TypeVersion v = TypeVersion::CopierTronque(AVersion, 4);
  AInfoVersion.NomApplication = v.NomApplication;
  AInfoVersion.NoVersion = v.Numeros[0];
  AInfoVersion.NoSousVersion = v.Numeros[1];
  AInfoVersion.NoRelease = v.Numeros[2];
  AInfoVersion.NoSousRelease = v.Numeros[3];
}

TypeInfoBasePaysDistribution PaysDistributionDepuisApplication(int32_t APays)
{
  return APays >= 1 && APays <= 7 ? TypeInfoBasePaysDistribution(APays) : TypeInfoBasePaysDistribution::IBP_FRANCE;
}

TypeInfoBaseTypeApplication TypeApplicationDepuisApplication(int32_t AType)
{
  return AType >= 0 && AType <= 8 ? TypeInfoBaseTypeApplication(AType) : TypeInfoBaseTypeApplication::IBTA_NonDefini;
}

} // namespace kol
