#pragma once
// The timetable constraints of classes, one article per class: limits of lesson time per day and half-day, worked
// mornings and afternoons, days ending early or starting late, days of the midday break. Counts are in places.
#include "data/tables/TableBri.h"
#include "data/values/Type_JoursSemaine.h"

namespace kol {

class TParametresGrille;

struct TypeContraintesClasse {
  uint32_t Ident = 0;
  bool TravailEnDemiJournee = false;
  uint32_t MaxHeuresParJour = 0;
  uint32_t MaxHeuresMatin = 0;
  uint32_t MaxHeuresApresMidi = 0;
  uint32_t MaxMatinsTravailles = 0;
  uint32_t MaxApresMidisTravailles = 0;
  uint32_t JoursEcourtesAuPlusTotGarantis = 0;
  uint32_t NombreHeuresEcourteesAuPlusTot = 0;
  uint32_t JoursEcourtesAuPlusTardGarantis = 0;
  uint32_t NombreHeuresEcourteesAuPlusTard = 0;
  TypeJoursSemaine JoursConcernesDemiPension;
};
KOL_DECRIRE_ENREGISTREMENT(
    TypeContraintesClasse,
    (Ident)(TravailEnDemiJournee)(MaxHeuresParJour)(MaxHeuresMatin)(MaxHeuresApresMidi)(MaxMatinsTravailles)(MaxApresMidisTravailles)(JoursEcourtesAuPlusTotGarantis)(NombreHeuresEcourteesAuPlusTot)(JoursEcourtesAuPlusTardGarantis)(NombreHeuresEcourteesAuPlusTard)(JoursConcernesDemiPension))
KOL_TABLE_BRI_EXTERNE(TypeContraintesClasse)

class TXiContraintesClasse_Base : public TXiBri<TypeContraintesClasse> {
  KOL_CLASSE(TXiContraintesClasse_Base, TXiClientServeur_)
  explicit TXiContraintesClasse_Base(TParametresGrille* AParametresGrille) : FParametresGrille(AParametresGrille) {}

protected:
  TParametresGrille* FParametresGrille;
};

class TXiContraintesClasse : public TXiContraintesClasse_Base {
  KOL_CLASSE(TXiContraintesClasse, TXiContraintesClasse_Base)
  using TXiContraintesClasse_Base::TXiContraintesClasse_Base;
  // The defaults read from the grid now: 8 worked mornings and afternoons (more than a week has days), the
  // grid's places of a sequence as both shortenings, its canteen days.
  void InitialiserEnregistrementType(TypeContraintesClasse& AEnregistrement) override;
};

} // namespace kol
