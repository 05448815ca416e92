#include "data/tables/assessment/TableBri_RelationDevoirService.h"
#include "data/tables/assessment/TableBri_Devoir.h"
#include "data/tables/assessment/TableBri_PeriodeNotation.h"
#include "data/tables/assessment/TableBri_Service.h"

namespace kol {

KOL_TABLE_BRI_INSTANCIEE(TypeRelationDevoirService)

TXiRelationDevoirService_Base::TXiRelationDevoirService_Base(TXiDevoir* ADevoirs, TXiPeriodeNotation* APeriodes,
                                                             TXiService* AServices)
    : FDevoirs(ADevoirs), FPeriodes(APeriodes), FServices(AServices)
{
  TriDevoirService = DeclarerIndex(true, {"NumeroDevoir", "NumeroService"});
  TriServiceDevoir = DeclarerIndex(false, {"NumeroService", "NumeroDevoir"});
  TriServicePeriodePrincipale = DeclarerIndex(false, {"NumeroService", "NumeroPeriodeNotationPrincipale"});
  TriServicePeriodeSecondaire = DeclarerIndex(false, {"NumeroService", "NumeroPeriodeNotationSecondaire"});
  TriPeriodePrincipale = DeclarerIndex(false, {"NumeroPeriodeNotationPrincipale"});
  TriPeriodeSecondaire = DeclarerIndex(false, {"NumeroPeriodeNotationSecondaire"});
}

void TXiRelationDevoirService_Base::DeclarerReferencements()
{
  DeclarerReference("NumeroDevoir", FDevoirs, false);
  DeclarerReference("NumeroPeriodeNotationPrincipale", FPeriodes, false);
  DeclarerReference("NumeroPeriodeNotationSecondaire", FPeriodes, true);
  DeclarerReference("NumeroService", FServices, false);
}

void TXiRelationDevoirService::InitialiserEnregistrementType(TypeRelationDevoirService& AEnregistrement)
{
  TXiRelationDevoirService_Base::InitialiserEnregistrementType(AEnregistrement);
  AEnregistrement.NumeroPeriodeNotationPrincipale =
      FPeriodes->NumeroPeriodeParGenre(TypeGenrePeriodeNotation::pnTrimestre1);
}

uint32_t TXiRelationDevoirService::NumeroRelation(uint32_t ADevoir, uint32_t AService) const
{
  TypeRelationDevoirService clef;
  clef.NumeroDevoir = ADevoir;
  clef.NumeroService = AService;
  return TriDevoirService->Chercher(clef, 2);
}

std::vector<uint32_t> TXiRelationDevoirService::RelationsDuDevoir(uint32_t ADevoir) const
{
  TypeRelationDevoirService clef;
  clef.NumeroDevoir = ADevoir;
  return TriDevoirService->ListeNumerosCle(clef, 1);
}

std::vector<uint32_t> TXiRelationDevoirService::RelationsDePeriodePrincipale(uint32_t APeriode) const
{
  TypeRelationDevoirService clef;
  clef.NumeroPeriodeNotationPrincipale = APeriode;
  return TriPeriodePrincipale->ListeNumerosCle(clef, 1);
}

std::vector<uint32_t> TXiRelationDevoirService::RelationsDePeriodeSecondaire(uint32_t APeriode) const
{
  TypeRelationDevoirService clef;
  clef.NumeroPeriodeNotationSecondaire = APeriode;
  return TriPeriodeSecondaire->ListeNumerosCle(clef, 1);
}

std::vector<uint32_t> TXiRelationDevoirService::RelationsDuService(uint32_t AService) const
{
  TypeRelationDevoirService clef;
  clef.NumeroService = AService;
  return TriServicePeriodeSecondaire->ListeNumerosCle(clef, 1);
}

std::vector<uint32_t> TXiRelationDevoirService::ServicesDuDevoir(uint32_t ADevoir) const
{
  std::vector<uint32_t> r = RelationsDuDevoir(ADevoir);
  for (uint32_t& n : r) n = EnregistrementType(n)->NumeroService;
  return r;
}

uint32_t TXiRelationDevoirService::PremierServiceDuDevoir(uint32_t ADevoir) const
{
  TypeRelationDevoirService clef;
  clef.NumeroDevoir = ADevoir;
  const uint32_t n = TriDevoirService->Chercher(clef, 1);
  return n ? EnregistrementType(n)->NumeroService : 0;
}

} // namespace kol
