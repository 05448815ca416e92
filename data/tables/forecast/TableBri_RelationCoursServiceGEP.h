#pragma once
// Which timetable course corresponds to which imported service.
#include "data/tables/TableBri.h"
#include <vector>

namespace kol {

class TXiCours;
class TXiServiceGEP;

struct TypeRelationCoursServiceGEP {
  uint32_t Ident = 0;
  uint32_t NumeroCoursZrt = 0;
  uint32_t NumeroServiceGEP = 0;
};
KOL_DECRIRE_ENREGISTREMENT(TypeRelationCoursServiceGEP, (Ident)(NumeroCoursZrt)(NumeroServiceGEP))
KOL_TABLE_BRI_EXTERNE(TypeRelationCoursServiceGEP)

class TXiRelationCoursServiceGEP_Base : public TXiBri<TypeRelationCoursServiceGEP> {
  KOL_CLASSE(TXiRelationCoursServiceGEP_Base, TXiClientServeur_)
  TXiRelationCoursServiceGEP_Base(TXiCours* ACours, TXiServiceGEP* AServices);
  void DeclarerReferencements() override;
  TIndexComparaison<TypeRelationCoursServiceGEP>* TriCoursService;
  TIndexComparaison<TypeRelationCoursServiceGEP>* TriServiceCours;

protected:
  TXiCours* FCours;
  TXiServiceGEP* FServices;
};

class TXiRelationCoursServiceGEP : public TXiRelationCoursServiceGEP_Base {
  KOL_CLASSE(TXiRelationCoursServiceGEP, TXiRelationCoursServiceGEP_Base)
  using TXiRelationCoursServiceGEP_Base::TXiRelationCoursServiceGEP_Base;
  std::vector<uint32_t> RelationsDuCours(uint32_t ACours) const;
  std::vector<uint32_t> RelationsDuService(uint32_t AService) const;
};

} // namespace kol
