#include "data/values/InfoTypeGuid.h"
#include "core/serial/InfosChamps.h"

namespace kol {

const TInfoType* TraitsInfoType<TGUID, void>::Info()
{
  static const TExtensionInfoType ext = [] {
    TExtensionInfoType x;
    x.Comparateur = &TBaseComparer::ComparerTGUID;
    x.Serialiseur = &TBaseSerialiseur::SerialiserGUID;
    x.TailleOriginale = 16;
    x.AlignementOriginal = 4;
    return x;
  }();
  static const TInfoType info = [] {
    TInfoType t;
    t.Genre = TGenreType::tkRecord;
    t.Nom = "TGUID";
    t.Taille = sizeof(TGUID);
    t.Extension = &ext;
    return t;
  }();
  return &info;
}

} // namespace kol
