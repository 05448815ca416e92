#pragma once
// French names for the demo school: family names with accents, hyphens and particles, given names of both sexes,
// towns and streets. Drawn from short lists on purpose, so that homonyms occur as in a real school.
#include <QString>
#include <span>

namespace kol::demo {

class TAleaDemo;

std::span<const char16_t* const> NomsDeFamille();
std::span<const char16_t* const> PrenomsFeminins();
std::span<const char16_t* const> PrenomsMasculins();
std::span<const char16_t* const> Villes();
std::span<const char16_t* const> Voies();

QString NomDeFamille(TAleaDemo& AAlea);
// Sexe 1 male, 2 female (the pupils' and staff's convention).
QString Prenom(TAleaDemo& AAlea, uint8_t ASexe);

} // namespace kol::demo
