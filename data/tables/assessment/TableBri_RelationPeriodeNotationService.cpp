#include "data/tables/assessment/TableBri_RelationPeriodeNotationService.h"
#include "core/object/Format.h"
#include "core/values/Arithmetique.h"
#include "data/tables/assessment/TableBri_PeriodeNotation.h"
#include "data/tables/assessment/TableBri_Service.h"
#include <algorithm>

namespace kol {

KOL_TABLE_BRI_INSTANCIEE(TypeRelationPeriodeNotationService)

TXiRelationPeriodeNotationService_Base::TXiRelationPeriodeNotationService_Base(TXiPeriodeNotation* APeriodes,
                                                                               TXiService* AServices)
    : FPeriodes(APeriodes), FServices(AServices)
{
  TriPeriodeService = DeclarerIndex(true, {"NumeroPeriodeNotation", "NumeroService"});
  TriServicePeriode = DeclarerIndex(false, {"NumeroService", "NumeroPeriodeNotation"});
}

void TXiRelationPeriodeNotationService_Base::DeclarerReferencements()
{
  DeclarerReference("NumeroPeriodeNotation", FPeriodes, true);
  DeclarerReference("NumeroService", FServices, false);
}

uint32_t TXiRelationPeriodeNotationService_Base::NumeroRelation(uint32_t APeriode, uint32_t AService) const
{
  TypeRelationPeriodeNotationService clef;
  clef.NumeroPeriodeNotation = APeriode;
  clef.NumeroService = AService;
  return TriPeriodeService->Chercher(clef, 2);
}

void TXiRelationPeriodeNotationService::InitialiserEnregistrementType(
    TypeRelationPeriodeNotationService& AEnregistrement)
{
  TXiRelationPeriodeNotationService_Base::InitialiserEnregistrementType(AEnregistrement);
  AEnregistrement.PeriodeActive = true;
  AEnregistrement.CoefficientService = cNoteUn;
  AEnregistrement.CoefficientNoteHaute = cNoteUn;
  AEnregistrement.CoefficientNoteBasse = cNoteUn;
}

std::vector<uint32_t> TXiRelationPeriodeNotationService::RelationsDeLaPeriode(uint32_t APeriode) const
{
  TypeRelationPeriodeNotationService clef;
  clef.NumeroPeriodeNotation = APeriode;
  return TriPeriodeService->ListeNumerosCle(clef, 1);
}

std::vector<uint32_t> TXiRelationPeriodeNotationService::RelationsDuService(uint32_t AService) const
{
  TypeRelationPeriodeNotationService clef;
  clef.NumeroService = AService;
  return TriServicePeriode->ListeNumerosCle(clef, 1);
}

std::vector<uint32_t> TXiRelationPeriodeNotationService::PeriodesDuService(uint32_t AService) const
{
  std::vector<uint32_t> r = RelationsDuService(AService);
  for (uint32_t& n : r) n = EnregistrementType(n)->NumeroPeriodeNotation;
  std::sort(r.begin(), r.end());
  return r;
}

uint32_t TXiRelationPeriodeNotationService::NumeroRelationDuService(uint32_t APeriode, uint32_t AService) const
{
  if (FServices->EstServiceClasseEtGroupe(AService)) AService = FServices->ServiceDeGroupeCorrespondant(AService);
  return NumeroRelation(APeriode, AService);
}

int32_t TXiRelationPeriodeNotationService::NombreECTS(uint32_t APeriode, uint32_t AService) const
{
  if (APeriode == 0) return 0;
  const uint32_t n = NumeroRelationDuService(APeriode, AService);
  return n ? EnregistrementType(n)->NombreECTS : 0;
}

double TXiRelationPeriodeNotationService::ECTSEnReel(int32_t AValeur)
{
  return double((long double)AValeur / 1000.0L);
}

QString TXiRelationPeriodeNotationService::ECTSEnTexte(int32_t AValeur)
{
  QString texte = FormaterFixe(ECTSEnReel(AValeur), 3);
  const qsizetype virgule = texte.indexOf(FormatSettings().DecimalSeparator);
  if (virgule < 0) return texte;
  qsizetype fin = texte.size();
  while (fin > virgule + 1 && texte[fin - 1] == u'0') --fin;
  if (fin == virgule + 1) --fin;
  texte.truncate(fin);
  return texte;
}

int32_t TXiRelationPeriodeNotationService::ECTSDepuisReel(double AReel)
{
  return Round32((long double)AReel * 1000.0L);
}

} // namespace kol
