#include "data/parameters/ParametresMarvik.h"
#include "data/parameters/ModificationParametres.h"

namespace kol {

TParametresMarvik::TParametresMarvik()
    : TParametresBase(false), FCompteurIdentBaseDOrigine(Nouveau<TCompteurIdentBaseDOrigine>(false))
{}

void TParametresMarvik::InitialiserValeursParDefaut()
{
  FCompteurIdentBaseDOrigine->ViderCompteurs();
  FArticlesSupprimes.Vider();
}

void TParametresMarvik::AppliquerModification(int32_t code, const TDictionnaireParametres& parametres)
{
  TLectureModification(*this, code, parametres).ProprieteInconnue();
}

} // namespace kol
