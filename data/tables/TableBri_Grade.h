#pragma once
// The teachers' grades: the built-in ones and those the school adds.
#include "data/tables/TableBri.h"
#include "data/values/Type_OrigineCreationGrade.h"

namespace kol {

struct TypeGrade {
  uint32_t Ident = 0;
  TypeOrigineCreationGrade OrigineCreation = TypeOrigineCreationGrade{};
  QString Libelle;
  friend bool operator==(const TypeGrade&, const TypeGrade&) = default;
};
KOL_DECRIRE_ENREGISTREMENT(TypeGrade, (Ident)(OrigineCreation)(Libelle))
KOL_TABLE_BRI_EXTERNE(TypeGrade)

class TXiGrade_Base : public TXiBri<TypeGrade> {
  KOL_CLASSE(TXiGrade_Base, TXiClientServeur_)
  TXiGrade_Base();
  TIndexComparaison<TypeGrade>* TriLibelle;
};

class TXiGrade : public TXiGrade_Base {
  KOL_CLASSE(TXiGrade, TXiGrade_Base)
  // Exact search in TriLibelle; 0 when none.
  uint32_t NumeroParLibelle(const QString& ALibelle);
  // A live built-in grade.
  bool EstGradePredefini(uint32_t ANumero) const { return EstArticleIntegre(ANumero); }
};

} // namespace kol
