#include "app/client/ProfesseurCourant.h"

namespace kol::professeur_courant {

namespace {
uint32_t IdentCourant = 0;
uint32_t NumeroCourant = 0;
} // namespace

uint32_t Ident()
{
  return IdentCourant;
}

void DefinirIdent(uint32_t AIdent)
{
  IdentCourant = AIdent;
}

uint32_t Numero()
{
  return NumeroCourant;
}

void DefinirNumero(uint32_t ANumero)
{
  NumeroCourant = ANumero;
}

} // namespace kol::professeur_courant
