#include "core/serial/Parametres.h"

namespace kol {

void TParametreObject::Affecter(TCustomParametre* autre)
{
  TParametreDe::Affecter(autre);
  if (autre && autre != this) SetProprietaire(false);
}

void DeclarerClassesParametres()
{
  TVerrouMetaInfo verrou;
  TParametreCardinal::DeclarerMetaInfoClasse();
  TParametreInteger::DeclarerMetaInfoClasse();
  TParametreInt64::DeclarerMetaInfoClasse();
  TParametreBooleen::DeclarerMetaInfoClasse();
  TParametreSingle::DeclarerMetaInfoClasse();
  TParametreReal::DeclarerMetaInfoClasse();
  TParametreDuree::DeclarerMetaInfoClasse();
  TParametreString::DeclarerMetaInfoClasse();
  TParametreDateTime::DeclarerMetaInfoClasse();
  TParametreObject::DeclarerMetaInfoClasse();
  TParametreInterface::DeclarerMetaInfoClasse();
}

void InitialiserParametres()
{
  DeclarerClassesParametres();
}

} // namespace kol
