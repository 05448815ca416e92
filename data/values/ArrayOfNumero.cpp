#include "data/values/ArrayOfNumero.h"

namespace kol {

Possede<TArrayOfNumero> TArrayOfNumero::CreateAvecOptions(bool AAvecDoublons, bool ATrie)
{
  Possede<TArrayOfNumero> r(Nouveau<TArrayOfNumero>());
  r->SetAvecDoublons(AAvecDoublons);
  r->SetToujoursTrie(ATrie);
  return r;
}

void TArrayOfNumero::LierSansRetour(IMetaInfoClasse* metaInfo)
{
  const IPtr<IMetaInfo> type = MetaInfoTypeElements();
  if (!type) return;
  metaInfo->AjouterExtension(IAvecMetaInfoTypeElements::IID,
                             Nouveau<TAvecMetaInfoTypeElements>(type.get(), metaInfo)->AsIInterface());
}

void InitialiserArrayOfNumero()
{
  TArrayOfNumero::DeclarerMetaInfoClasse();
}

} // namespace kol
