#include "data/tables/publishing/TableBri_Appreciation.h"
#include "data/tables/TableBri_Classe.h"
#include "data/tables/TableBri_Eleve.h"
#include "data/tables/assessment/TableBri_PeriodeNotation.h"
#include "data/tables/assessment/TableBri_Service.h"
#include <algorithm>

namespace kol {

KOL_TABLE_BRI_INSTANCIEE(TypeAppreciation)

TXiAppreciation_Base::TXiAppreciation_Base(TXiClasse* AClasses, TXiEleve* AEleves, TXiPeriodeNotation* APeriodes,
                                           TXiService* AServices)
    : FClasses(AClasses), FEleves(AEleves), FPeriodes(APeriodes), FServices(AServices)
{
  TriCle = DeclarerIndex(true, {"NumeroEleve", "NumeroClasse", "NumeroService", "NumeroPeriodeNotation", "Rang"});
  TriService = DeclarerIndex(false, {"NumeroService"});
  TriEleveService = DeclarerIndex(false, {"NumeroEleve", "NumeroService"});
  TriPeriode = DeclarerIndex(false, {"NumeroPeriodeNotation"});
  TriClassePeriodeRang = DeclarerIndex(false, {"NumeroClasse", "NumeroPeriodeNotation", "Rang"});
}

void TXiAppreciation_Base::DeclarerReferencements()
{
  DeclarerReference("NumeroClasse", FClasses, false);
  DeclarerReference("NumeroEleve", FEleves, true);
  DeclarerReference("NumeroPeriodeNotation", FPeriodes, true);
  DeclarerReference("NumeroService", FServices, true);
}

uint32_t TXiAppreciation::NumeroAppreciation(uint32_t AEleve, uint32_t AClasse, uint32_t AService, uint32_t APeriode,
                                             uint32_t ARang) const
{
  TypeAppreciation clef;
  clef.NumeroEleve = AEleve;
  clef.NumeroClasse = AClasse;
  clef.NumeroService = AService;
  clef.NumeroPeriodeNotation = APeriode;
  clef.Rang = ARang;
  return TriCle->Chercher(clef);
}

void TXiAppreciation::AppreciationsDeLaClasse(uint32_t AClasse, std::vector<uint32_t>& ANumeros) const
{
  TypeAppreciation clef;
  clef.NumeroClasse = AClasse;
  ANumeros = TriClassePeriodeRang->ListeNumerosCle(clef, 1);
}

void TXiAppreciation::AppreciationsDeLEleve(uint32_t AEleve, std::vector<uint32_t>& ANumeros) const
{
  TypeAppreciation clef;
  clef.NumeroEleve = AEleve;
  ANumeros = TriEleveService->ListeNumerosCle(clef, 1);
}

void TXiAppreciation::AppreciationsDeLaPeriode(uint32_t APeriode, std::vector<uint32_t>& ANumeros) const
{
  TypeAppreciation clef;
  clef.NumeroPeriodeNotation = APeriode;
  ANumeros = TriPeriode->ListeNumerosCle(clef, 1);
}

void TXiAppreciation::AppreciationsDuService(uint32_t AService, std::vector<uint32_t>& ANumeros) const
{
  TypeAppreciation clef;
  clef.NumeroService = AService;
  ANumeros = TriService->ListeNumerosCle(clef, 1);
}

template <class F>
int32_t TXiAppreciation::LongueurMax(F AChoisir) const
{
  qsizetype r = 0;
  TypeParcoursArticles parcours;
  InitialiserParcoursArticles(this, parcours);
  while (AvancerParcoursArticles(parcours)) {
    const TypeAppreciation& a = *EnregistrementType(parcours.Numero);
    if (AChoisir(a)) r = std::max(r, a.Intitule.size());
  }
  return int32_t(r);
}

int32_t TXiAppreciation::LongueurMaxGeneralesRangs1a6() const
{
  return LongueurMax([](const TypeAppreciation& a) { return a.NumeroService == 0 && a.Rang >= 1 && a.Rang <= 6; });
}

int32_t TXiAppreciation::LongueurMaxGeneralesRang7() const
{
  return LongueurMax([](const TypeAppreciation& a) { return a.NumeroService == 0 && a.Rang == 7; });
}

int32_t TXiAppreciation::LongueurMaxGeneralesRang0() const
{
  return LongueurMax([](const TypeAppreciation& a) { return a.NumeroService == 0 && a.Rang == 0; });
}

int32_t TXiAppreciation::LongueurMaxServicesRangNonNul() const
{
  return LongueurMax([](const TypeAppreciation& a) { return a.NumeroService != 0 && a.Rang != 0; });
}

int32_t TXiAppreciation::LongueurMaxServicesRang0() const
{
  return LongueurMax([](const TypeAppreciation& a) { return a.NumeroService != 0 && a.Rang == 0; });
}

} // namespace kol
