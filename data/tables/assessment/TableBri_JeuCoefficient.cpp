#include "data/tables/assessment/TableBri_JeuCoefficient.h"
#include "data/tables/TableBri_Classe.h"
#include "data/tables/assessment/TableBri_PeriodeNotation.h"

namespace kol {

KOL_TABLE_BRI_INSTANCIEE(TypeJeuCoefficient)

TXiJeuCoefficient_Base::TXiJeuCoefficient_Base(TXiClasse* AClasses, TXiPeriodeNotation* APeriodes)
    : FClasses(AClasses), FPeriodes(APeriodes)
{
  TriClassePeriodeLibelle = DeclarerIndex(true, {"NumeroClasse", "NumeroPeriodeNotation", "Libelle"});
  TriPeriode = DeclarerIndex(false, {"NumeroPeriodeNotation"});
}

void TXiJeuCoefficient_Base::DeclarerReferencements()
{
  DeclarerReference("NumeroClasse", FClasses, false);
  DeclarerReference("NumeroPeriodeNotation", FPeriodes, false);
}

std::vector<uint32_t> TXiJeuCoefficient::JeuxDeLaClasse(uint32_t AClasse) const
{
  TypeJeuCoefficient clef;
  clef.NumeroClasse = AClasse;
  return TriClassePeriodeLibelle->ListeNumerosCle(clef, 1);
}

std::vector<uint32_t> TXiJeuCoefficient::JeuxDeLaPeriode(uint32_t APeriode) const
{
  TypeJeuCoefficient clef;
  clef.NumeroPeriodeNotation = APeriode;
  return TriPeriode->ListeNumerosCle(clef, 1);
}

} // namespace kol
