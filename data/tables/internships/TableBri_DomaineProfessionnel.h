#pragma once
// The professional domains that companies taking trainees are filed under.
#include "data/tables/TableBri.h"

namespace kol {

struct TypeDomaineProfessionnel {
  uint32_t Ident = 0;
  QString Libelle;
};
KOL_DECRIRE_ENREGISTREMENT(TypeDomaineProfessionnel, (Ident)(Libelle))
KOL_TABLE_BRI_EXTERNE(TypeDomaineProfessionnel)

class TXiDomaineProfessionnel_Base : public TXiBri<TypeDomaineProfessionnel> {
  KOL_CLASSE(TXiDomaineProfessionnel_Base, TXiClientServeur_)
  TXiDomaineProfessionnel_Base();
  TIndexComparaison<TypeDomaineProfessionnel>* TriLibelle;
};

class TXiDomaineProfessionnel : public TXiDomaineProfessionnel_Base {
  KOL_CLASSE(TXiDomaineProfessionnel, TXiDomaineProfessionnel_Base)
};

} // namespace kol
