#include "data/values/Type_GenreAffichageRessourceEleve.h"
#include "core/object/Sources.h"
#include "core/values/Calendrier.h"
#include <algorithm>

namespace kol {

void InitialiserSemainesCloturees(TypeSemainesCloturees& ASemaines)
{
  ASemaines.Domaine = TypeDomaine();
  ASemaines.Automatique = false;
}

void SemainesEcoulees(TypeDomaine& ADomaine, TDateTime ADateFin, TDateTime ADateDebut, TDateTime APremiereDate)
{
  ADomaine = TypeDomaine();
  const TDateTime aujourdhui = TDateTime::DepuisQDate(MaintenantQ().date());
  if (aujourdhui < ADateDebut) return;
  const TDateTime jour = aujourdhui > ADateFin ? ADateFin : aujourdhui;
  const int32_t semaine = TMethodesCalendrier::NumeroSemaine(false, APremiereDate, jour);
  if (semaine < 2) return;
  // weeks 1 to semaine - 1; a domain holds no week past the last one
  const int32_t derniere = std::min(semaine - 1, TypeDomaine::NombreSemainesMax);
  ADomaine = TypeDomaine::DepuisSemaines(((uint64_t(1) << (derniere + 1)) - 1) & TypeDomaine::MasqueSemaines);
}

} // namespace kol
