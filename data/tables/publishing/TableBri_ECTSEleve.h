#pragma once
// The ECTS credits a pupil obtains in a service for a marking period, one record per pupil and service-period
// relation.
#include "data/tables/TableBri.h"
#include <vector>

namespace kol {

class TXiEleve;
class TXiRelationPeriodeNotationService;

struct TypeECTSEleve {
  uint32_t Ident = 0;
  uint32_t NumeroEleve = 0;
  uint32_t NumeroRelationPeriodeNotationService = 0;
  int32_t NbECTS = 0; // in thousandths: 2500 is 2.5 credits
};
KOL_DECRIRE_ENREGISTREMENT(TypeECTSEleve, (Ident)(NumeroEleve)(NumeroRelationPeriodeNotationService)(NbECTS))
KOL_TABLE_BRI_EXTERNE(TypeECTSEleve)

class TXiECTSEleve_Base : public TXiBri<TypeECTSEleve> {
  KOL_CLASSE(TXiECTSEleve_Base, TXiClientServeur_)
  TXiECTSEleve_Base(TXiEleve* AEleves, TXiRelationPeriodeNotationService* ARelationsService);
  void DeclarerReferencements() override;
  TIndexComparaison<TypeECTSEleve>* TriEleveRelationService;
  TIndexComparaison<TypeECTSEleve>* TriRelationService;

private:
  TXiEleve* FEleves;
  TXiRelationPeriodeNotationService* FRelationsService;
};

class TXiECTSEleve : public TXiECTSEleve_Base {
  KOL_CLASSE(TXiECTSEleve, TXiECTSEleve_Base)
  using TXiECTSEleve_Base::TXiECTSEleve_Base;
  // 0 when none.
  uint32_t NumeroECTS(uint32_t AEleve, uint32_t ARelationService) const;
  std::vector<uint32_t> ECTSDeLaRelationService(uint32_t ARelationService) const;
};

} // namespace kol
