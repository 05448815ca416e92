#include "core/values/InformationApplication.h"
#include "core/object/Extensions.h"

namespace kol {

IPtr<IInformationApplication> GetInformationApplication()
{
  return GetExtensionDe<IInformationApplication>();
}

TInformationApplication::TInformationApplication(const QString& nomProduitBase, const TypeVersion& version,
                                                 const QString& codePays, bool liberationAutomatique)
    : TObjetInterfacable(liberationAutomatique), FVersion(version), FNomProduitBase(nomProduitBase), FCodePays(codePays)
{}

void TInformationApplication::LibelleVersion(const TypeVersion& version, int32_t nombre, const QString& complement,
                                             QString& texte)
{
  texte.clear();
  if (!version.NomApplication.isEmpty()) {
    texte = version.NomApplication + u' ';
    if (!complement.isEmpty()) texte += complement + u' ';
  }
  texte += TypeVersion::CopierTronque(version, std::max(nombre, 0)).EnChaine();
}

} // namespace kol
