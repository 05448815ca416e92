#include "data/values/Type_Evolution.h"

namespace kol {

TypeEvolution EvolutionDepuisTexte(const QString& ATexte)
{
  if (ATexte == u"=") return TypeEvolution::sTable;
  if (ATexte == u"+") return TypeEvolution::Hausse;
  if (ATexte == u"-") return TypeEvolution::Baisse;
  return TypeEvolution::Vide;
}

QString EvolutionVersTexte(TypeEvolution AEvolution)
{
  switch (AEvolution) {
  case TypeEvolution::Hausse: return QStringLiteral("+");
  case TypeEvolution::sTable: return QStringLiteral("=");
  case TypeEvolution::Baisse: return QStringLiteral("-");
  default: return {};
  }
}

} // namespace kol
