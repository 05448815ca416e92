#include "data/tables/forecast/TableBri_RelationCoursServiceGEP.h"
#include "data/tables/ListeParChamp.h"
#include "data/tables/TableBri_Cours.h"
#include "data/tables/forecast/TableBri_ServiceGEP.h"

namespace kol {

KOL_TABLE_BRI_INSTANCIEE(TypeRelationCoursServiceGEP)

TXiRelationCoursServiceGEP_Base::TXiRelationCoursServiceGEP_Base(TXiCours* ACours, TXiServiceGEP* AServices)
    : FCours(ACours), FServices(AServices)
{
  TriCoursService = DeclarerIndex(true, {"NumeroCoursZrt", "NumeroServiceGEP"});
  TriServiceCours = DeclarerIndex(false, {"NumeroServiceGEP", "NumeroCoursZrt"});
}

void TXiRelationCoursServiceGEP_Base::DeclarerReferencements()
{
  DeclarerReference("NumeroCoursZrt", FCours, false);
  DeclarerReference("NumeroServiceGEP", FServices, false);
}

std::vector<uint32_t> TXiRelationCoursServiceGEP::RelationsDuCours(uint32_t ACours) const
{
  return ListeNumerosChamp(TriCoursService, &TypeRelationCoursServiceGEP::NumeroCoursZrt, ACours);
}

std::vector<uint32_t> TXiRelationCoursServiceGEP::RelationsDuService(uint32_t AService) const
{
  return ListeNumerosChamp(TriServiceCours, &TypeRelationCoursServiceGEP::NumeroServiceGEP, AService);
}

} // namespace kol
