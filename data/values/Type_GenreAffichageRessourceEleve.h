#pragma once
// How the pupils of a resource are listed, and the closed weeks that the configuration of a base keeps: a domain of
// weeks that no change may touch any more, and whether the weeks gone by join it by themselves.
#include "core/object/DateTime.h"
#include "core/serial/Description.h"
#include "core/serial/Domaine.h"

namespace kol {

KOL_ENUMERATION(TypeGenreAffichageRessourceEleve, uint8_t,
                (grePersonnalise)(greElevesDeClasse)(greElevesDeGroupe)(greElevesDeNiveau))

struct TypeSemainesCloturees {
  TypeDomaine Domaine;
  bool Automatique = false;
  friend bool operator==(const TypeSemainesCloturees&, const TypeSemainesCloturees&) = default;
};

// No week closed, and none closing by itself.
void InitialiserSemainesCloturees(TypeSemainesCloturees& ASemaines);
// The weeks already over, counted from APremiereDate, as of today or of ADateFin when today is past it; none before
// ADateDebut.
void SemainesEcoulees(TypeDomaine& ADomaine, TDateTime ADateFin, TDateTime ADateDebut, TDateTime APremiereDate);

} // namespace kol
