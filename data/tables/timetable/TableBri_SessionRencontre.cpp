#include "data/tables/timetable/TableBri_SessionRencontre.h"
#include "core/object/Sources.h"
#include "core/values/Arithmetique.h"
#include "data/parameters/ParametresAnnee.h"
#include "data/tables/assessment/TableBri_PeriodeCalendrier.h"

namespace kol {

KOL_TABLE_BRI_INSTANCIEE(TypeSessionRencontre)

TXiSessionRencontre_Base::TXiSessionRencontre_Base(TParametresAnnee* AAnnee, TXiPeriodeCalendrier* APeriodesCalendrier)
    : FAnnee(AAnnee), FPeriodesCalendrier(APeriodesCalendrier)
{
  TriLibelle = DeclarerIndex(true, {"Libelle"});
  TriPeriodeCalendrier = DeclarerIndex(false, {"NumeroPeriodeCalendrier"});
}

void TXiSessionRencontre_Base::DeclarerReferencements()
{
  DeclarerReference("NumeroPeriodeCalendrier", FPeriodesCalendrier, false);
}

void TXiSessionRencontre::InitialiserEnregistrementType(TypeSessionRencontre& AEnregistrement)
{
  TXiSessionRencontre_Base::InitialiserEnregistrementType(AEnregistrement);
  AEnregistrement.Jour = FAnnee->DateDansLAnnee(TDateTime(double(Trunc(Maintenant().Valeur))));
  AEnregistrement.DebutSession = cDebutParDefaut;
  AEnregistrement.Duree = 120;
  AEnregistrement.DureeRencontreParDefaut = 5;
  AEnregistrement.NumeroPeriodeCalendrier = FPeriodesCalendrier->NumeroPeriodeAnneeComplete();
}

std::vector<uint32_t> TXiSessionRencontre::SessionsDeLaPeriode(uint32_t APeriode) const
{
  TypeSessionRencontre clef;
  clef.NumeroPeriodeCalendrier = APeriode;
  return TriPeriodeCalendrier->ListeNumerosCle(clef, 1);
}

TDateTime TXiSessionRencontre::JourDeLaSession(uint32_t ASession) const
{
  TypeSessionRencontre s;
  LireArticleExistant(ASession, s);
  return s.Jour;
}

} // namespace kol
