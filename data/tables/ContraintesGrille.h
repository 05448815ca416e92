#pragma once
// The defaults that a new timetable-constraints record of a class or of a teacher takes from the grid.
#include "data/parameters/ParametresGrille.h"

namespace kol {

template <class T>
void InitialiserContraintesDepuisGrille(T& AEnregistrement, const TParametresGrille& AGrille)
{
  AEnregistrement.MaxMatinsTravailles = 8;
  AEnregistrement.MaxApresMidisTravailles = 8;
  AEnregistrement.NombreHeuresEcourteesAuPlusTot = AGrille.PlacesParSequence();
  AEnregistrement.NombreHeuresEcourteesAuPlusTard = AGrille.PlacesParSequence();
  AEnregistrement.JoursConcernesDemiPension = AGrille.JoursConcernesDemiPensionEnEnsemble();
}

} // namespace kol
