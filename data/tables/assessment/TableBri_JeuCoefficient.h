#pragma once
// The coefficient sets: named sets of subject weights of a class for one marking period.
#include "data/tables/TableBri.h"
#include <vector>

namespace kol {

class TXiClasse;
class TXiPeriodeNotation;

struct TypeJeuCoefficient {
  uint32_t Ident = 0;
  uint32_t NumeroClasse = 0;
  uint32_t NumeroPeriodeNotation = 0;
  QString Libelle;
};
KOL_DECRIRE_ENREGISTREMENT(TypeJeuCoefficient, (Ident)(NumeroClasse)(NumeroPeriodeNotation)(Libelle))
KOL_TABLE_BRI_EXTERNE(TypeJeuCoefficient)

class TXiJeuCoefficient_Base : public TXiBri<TypeJeuCoefficient> {
  KOL_CLASSE(TXiJeuCoefficient_Base, TXiClientServeur_)
  TXiJeuCoefficient_Base(TXiClasse* AClasses, TXiPeriodeNotation* APeriodes);
  void DeclarerReferencements() override;
  TIndexComparaison<TypeJeuCoefficient>* TriClassePeriodeLibelle;
  TIndexComparaison<TypeJeuCoefficient>* TriPeriode;

private:
  TXiClasse* FClasses;
  TXiPeriodeNotation* FPeriodes;
};

class TXiJeuCoefficient : public TXiJeuCoefficient_Base {
  KOL_CLASSE(TXiJeuCoefficient, TXiJeuCoefficient_Base)
  using TXiJeuCoefficient_Base::TXiJeuCoefficient_Base;
  // By period, then name.
  std::vector<uint32_t> JeuxDeLaClasse(uint32_t AClasse) const;
  std::vector<uint32_t> JeuxDeLaPeriode(uint32_t APeriode) const;
};

} // namespace kol
