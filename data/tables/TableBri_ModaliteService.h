#pragma once
// How a teacher's service is shared (full time, shared, half time ...).
#include "data/tables/TableBri.h"
#include "data/values/Type_OrigineCreationModaliteService.h"

namespace kol {

struct TypeModaliteService {
  uint32_t Ident = 0;
  TypeOrigineCreationModaliteService OrigineCreation = TypeOrigineCreationModaliteService{};
  QString Libelle;
  friend bool operator==(const TypeModaliteService&, const TypeModaliteService&) = default;
};
KOL_DECRIRE_ENREGISTREMENT(TypeModaliteService, (Ident)(OrigineCreation)(Libelle))
KOL_TABLE_BRI_EXTERNE(TypeModaliteService)

class TXiModaliteService_Base : public TXiBri<TypeModaliteService> {
  KOL_CLASSE(TXiModaliteService_Base, TXiClientServeur_)
  TXiModaliteService_Base();
  TIndexComparaison<TypeModaliteService>* TriLibelle;
};

class TXiModaliteService : public TXiModaliteService_Base {
  KOL_CLASSE(TXiModaliteService, TXiModaliteService_Base)
  // Exact search in TriLibelle; 0 when none.
  uint32_t NumeroParLibelle(const QString& ALibelle);
  bool EstModaliteServicePredefinie(uint32_t ANumero) const { return EstArticleIntegre(ANumero); }
};

} // namespace kol
