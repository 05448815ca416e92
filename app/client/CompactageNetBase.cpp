#include "app/client/CompactageNetBase.h"
#include "core/object/Format.h"
#include "core/serial/ExceptionsReseau.h"
#include "core/values/InformationApplication.h"
#include "net/base/NetBase.h"

namespace kol {

KOL_RS(ImplCompactageNetBase_RS_OuvertureImpossible, u"Ouverture impossible");

namespace {

QString LibelleVersion(const TypeVersion& AVersion, int32_t ANombre)
{
  QString texte;
  if (IPtr<IInformationApplication> info = GetInformationApplication())
    info->LibelleVersion(AVersion, ANombre, QString(), texte);
  else
    texte = TypeVersion::CopierTronque(AVersion, ANombre).EnChaine();
  return texte;
}

} // namespace

bool TCompactageNetBase::ReessayerApresConversion(const QString&, TypeProduitVarnholt, IProgressionNetBase*,
                                                  const TypeVersion& AVersion)
{
  TypeVersion programme;
  if (IPtr<IInformationApplication> info = GetInformationApplication()) info->GetVersion(programme);
  EExceptionAbandonLecture e(TypeCauseAbandonLecture::CommandeSurConversion,
                             NouvelleErreur(Format(NetBase_RS_RefusBaseMalCompactee,
                                                   {LibelleVersion(AVersion, 1), LibelleVersion(programme, 4)})));
  e.SetTitre(ChargerChaineRessource(ImplCompactageNetBase_RS_OuvertureImpossible));
  throw e;
}

} // namespace kol
