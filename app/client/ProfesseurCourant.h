#pragma once
// The teacher of the connection, for the whole process: its ident in the school base, given at login (0 when the
// connected person is no teacher), and its article in the teachers table of the base of number 0 (0 when none).
#include <cstdint>

namespace kol::professeur_courant {

uint32_t Ident();
void DefinirIdent(uint32_t AIdent);
uint32_t Numero();
void DefinirNumero(uint32_t ANumero);

} // namespace kol::professeur_courant
