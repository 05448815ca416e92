#include "data/tables/assessment/TableBri_RelationNiveauPeriodeNotation.h"
#include "data/tables/TableBri_Niveau.h"
#include "data/tables/assessment/TableBri_PeriodeNotation.h"
#include <QStringList>
#include <algorithm>

namespace kol {

KOL_TABLE_BRI_INSTANCIEE(TypeRelationNiveauPeriodeNotation)

using enum TypeOrigineCreationRelationNiveauperiodeNotation;

// Named: the units of a batch share one translation unit.
namespace relationniveauperiode {

TypeModeIndexation FiltreOrigine(const void* ATable, const void* AEnregistrement)
{
  return static_cast<const TXiRelationNiveauPeriodeNotation_Base*>(ATable)->FiltreOrigineExemple(
             *static_cast<const TypeRelationNiveauPeriodeNotation*>(AEnregistrement))
             ? TypeModeIndexation::modeUnique
             : TypeModeIndexation::modeNonIndexe;
}

} // namespace relationniveauperiode

TXiRelationNiveauPeriodeNotation_Base::TXiRelationNiveauPeriodeNotation_Base(TXiNiveau* ANiveaux,
                                                                             TXiPeriodeNotation* APeriodes)
    : FNiveaux(ANiveaux), FPeriodes(APeriodes)
{
  TriPeriodeNiveau = DeclarerIndex(true, {"NumeroPeriodeNotation", "NumeroNiveau"});
  TriNiveauPeriode = DeclarerIndex(false, {"NumeroNiveau", "NumeroPeriodeNotation"});
  DeclarerOrigineCreation(TFiltreIndex{&relationniveauperiode::FiltreOrigine, this});
}

void TXiRelationNiveauPeriodeNotation_Base::DeclarerReferencements()
{
  DeclarerReference("NumeroNiveau", FNiveaux, false);
  DeclarerReference("NumeroPeriodeNotation", FPeriodes, false);
}

bool TXiRelationNiveauPeriodeNotation::FiltreOrigineExemple(
    const TypeRelationNiveauPeriodeNotation& AEnregistrement) const
{
  return AEnregistrement.OrigineCreation == OCRNPN_Expl_3iemeBrevetBlanc ||
         AEnregistrement.OrigineCreation == OCRNPN_Expl_TerminaleBacBlanc;
}

uint32_t TXiRelationNiveauPeriodeNotation::NumeroRelation(uint32_t APeriode, uint32_t ANiveau) const
{
  TypeRelationNiveauPeriodeNotation clef;
  clef.NumeroPeriodeNotation = APeriode;
  clef.NumeroNiveau = ANiveau;
  return TriPeriodeNiveau->Chercher(clef, 2);
}

std::vector<uint32_t> TXiRelationNiveauPeriodeNotation::RelationsDuNiveau(uint32_t ANiveau) const
{
  TypeRelationNiveauPeriodeNotation clef;
  clef.NumeroNiveau = ANiveau;
  return TriNiveauPeriode->ListeNumerosCle(clef, 1);
}

std::vector<uint32_t> TXiRelationNiveauPeriodeNotation::RelationsDeLaPeriode(uint32_t APeriode) const
{
  TypeRelationNiveauPeriodeNotation clef;
  clef.NumeroPeriodeNotation = APeriode;
  return TriPeriodeNiveau->ListeNumerosCle(clef, 1);
}

std::vector<uint32_t> TXiRelationNiveauPeriodeNotation::NiveauxDeLaPeriode(uint32_t APeriode) const
{
  std::vector<uint32_t> r = RelationsDeLaPeriode(APeriode);
  for (uint32_t& n : r) n = EnregistrementType(n)->NumeroNiveau;
  std::sort(r.begin(), r.end());
  return r;
}

QString TXiRelationNiveauPeriodeNotation::LibellesNiveauxDeLaPeriode(uint32_t APeriode) const
{
  QStringList libelles;
  for (uint32_t niveau : NiveauxDeLaPeriode(APeriode)) {
    QString libelle;
    FNiveaux->LibelleNiveau(niveau, false, libelle);
    libelles << libelle;
  }
  return libelles.join(u',');
}

TypeOrigineCreationRelationNiveauperiodeNotation
TXiRelationNiveauPeriodeNotation::OrigineCreationPour(TypeOrigineCreationNiveau ANiveau,
                                                      TypeOrigineCreationPeriodeNotation APeriode)
{
  if (ANiveau == TypeOrigineCreationNiveau::OCN_Pre_3EME &&
      APeriode == TypeOrigineCreationPeriodeNotation::OCPN_Expl_BrevetBlanc)
    return OCRNPN_Expl_3iemeBrevetBlanc;
  if (ANiveau == TypeOrigineCreationNiveau::OCN_Pre_TERMINALE &&
      APeriode == TypeOrigineCreationPeriodeNotation::OCPN_Expl_BacBlanc)
    return OCRNPN_Expl_TerminaleBacBlanc;
  return OCRNPN_Utilisateur;
}

} // namespace kol
