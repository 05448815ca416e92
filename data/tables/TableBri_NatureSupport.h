#pragma once
// The natures of the teachers' posts.
#include "data/tables/TableBri.h"
#include "data/values/Type_OrigineCreationNatureSupport.h"

namespace kol {

struct TypeNatureSupport {
  uint32_t Ident = 0;
  TypeOrigineCreationNatureSupport OrigineCreation = TypeOrigineCreationNatureSupport{};
  QString Libelle;
  friend bool operator==(const TypeNatureSupport&, const TypeNatureSupport&) = default;
};
KOL_DECRIRE_ENREGISTREMENT(TypeNatureSupport, (Ident)(OrigineCreation)(Libelle))
KOL_TABLE_BRI_EXTERNE(TypeNatureSupport)

class TXiNatureSupport_Base : public TXiBri<TypeNatureSupport> {
  KOL_CLASSE(TXiNatureSupport_Base, TXiClientServeur_)
  TXiNatureSupport_Base();
  TIndexComparaison<TypeNatureSupport>* TriLibelle;
};

class TXiNatureSupport : public TXiNatureSupport_Base {
  KOL_CLASSE(TXiNatureSupport, TXiNatureSupport_Base)
  bool EstNatureSupportPredefinie(uint32_t ANumero) const { return EstArticleIntegre(ANumero); }
};

} // namespace kol
