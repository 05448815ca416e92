#pragma once
// The timetable constraints of teachers, one article per teacher: limits of lesson time per day and half-day, worked
// mornings and afternoons, guaranteed free days and half-days, days ending early or starting late, days of the
// midday break. Counts are in places.
#include "data/tables/TableBri.h"
#include "data/values/Type_JoursSemaine.h"

namespace kol {

class TParametresGrille;

struct TypeContraintesProfesseur {
  uint32_t Ident = 0;
  bool TravailEnDemiJournee = false;
  uint32_t MaxHeuresParJour = 0;
  uint32_t MaxHeuresMatin = 0;
  uint32_t MaxHeuresApresMidi = 0;
  uint32_t MaxMatinsTravailles = 0;
  uint32_t MaxApresMidisTravailles = 0;
  uint32_t JoursLibresGarantis = 0;
  uint32_t DemiJoursLibresGarantis = 0;
  uint32_t JoursEcourtesAuPlusTotGarantis = 0;
  uint32_t NombreHeuresEcourteesAuPlusTot = 0;
  uint32_t JoursEcourtesAuPlusTardGarantis = 0;
  uint32_t NombreHeuresEcourteesAuPlusTard = 0;
  TypeJoursSemaine JoursConcernesDemiPension;
  friend bool operator==(const TypeContraintesProfesseur&, const TypeContraintesProfesseur&) = default;
};
KOL_DECRIRE_ENREGISTREMENT(
    TypeContraintesProfesseur,
    (Ident)(TravailEnDemiJournee)(MaxHeuresParJour)(MaxHeuresMatin)(MaxHeuresApresMidi)(MaxMatinsTravailles)(MaxApresMidisTravailles)(JoursLibresGarantis)(DemiJoursLibresGarantis)(JoursEcourtesAuPlusTotGarantis)(NombreHeuresEcourteesAuPlusTot)(JoursEcourtesAuPlusTardGarantis)(NombreHeuresEcourteesAuPlusTard)(JoursConcernesDemiPension))
KOL_TABLE_BRI_EXTERNE(TypeContraintesProfesseur)

class TXiContraintesProfesseur_Base : public TXiBri<TypeContraintesProfesseur> {
  KOL_CLASSE(TXiContraintesProfesseur_Base, TXiClientServeur_)
  explicit TXiContraintesProfesseur_Base(TParametresGrille* AParametresGrille) : FParametresGrille(AParametresGrille) {}

protected:
  TParametresGrille* FParametresGrille;
};

class TXiContraintesProfesseur : public TXiContraintesProfesseur_Base {
  KOL_CLASSE(TXiContraintesProfesseur, TXiContraintesProfesseur_Base)
  using TXiContraintesProfesseur_Base::TXiContraintesProfesseur_Base;
  // The defaults read from the grid now: 8 worked mornings and afternoons, the grid's places of a sequence as both
  // shortenings, its canteen days.
  void InitialiserEnregistrementType(TypeContraintesProfesseur& AEnregistrement) override;
};

} // namespace kol
