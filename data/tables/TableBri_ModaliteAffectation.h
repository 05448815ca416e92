#pragma once
// How a teacher is assigned to the school (permanent post, replacement ...).
#include "data/tables/TableBri.h"
#include "data/values/Type_OrigineCreationModaliteAffectation.h"

namespace kol {

struct TypeModaliteAffectation {
  uint32_t Ident = 0;
  TypeOrigineCreationModaliteAffectation OrigineCreation = TypeOrigineCreationModaliteAffectation{};
  QString Libelle;
  friend bool operator==(const TypeModaliteAffectation&, const TypeModaliteAffectation&) = default;
};
KOL_DECRIRE_ENREGISTREMENT(TypeModaliteAffectation, (Ident)(OrigineCreation)(Libelle))
KOL_TABLE_BRI_EXTERNE(TypeModaliteAffectation)

class TXiModaliteAffectation_Base : public TXiBri<TypeModaliteAffectation> {
  KOL_CLASSE(TXiModaliteAffectation_Base, TXiClientServeur_)
  TXiModaliteAffectation_Base();
  TIndexComparaison<TypeModaliteAffectation>* TriLibelle;
};

class TXiModaliteAffectation : public TXiModaliteAffectation_Base {
  KOL_CLASSE(TXiModaliteAffectation, TXiModaliteAffectation_Base)
  // Exact search in TriLibelle; 0 when none.
  uint32_t NumeroParLibelle(const QString& ALibelle);
  bool EstModaliteAffectationPredefinie(uint32_t ANumero) const { return EstArticleIntegre(ANumero); }
};

} // namespace kol
