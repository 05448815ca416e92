#include "data/tables/publishing/TableBri_InternetAliment.h"

namespace kol {

KOL_TABLE_BRI_INSTANCIEE(TypeInternetAliment)

TXiInternetAliment::TXiInternetAliment()
{
  TriNom = DeclarerIndex(true, {"Nom"});
}

uint32_t TXiInternetAliment::NumeroParNom(const QString& ANom) const
{
  TypeInternetAliment clef;
  clef.Nom = ANom;
  return TriNom->Chercher(clef);
}

TypeGenrePlat TXiInternetAliment::GenrePlatDeLigne(int32_t ALigne)
{
  switch (ALigne) {
  case 2: return TypeGenrePlat::PlatPrincipal;
  case 3: return TypeGenrePlat::Accompagnement;
  case 4: return TypeGenrePlat::Boisson;
  case 5: return TypeGenrePlat::Fromage;
  case 6: return TypeGenrePlat::Dessert;
  default: return TypeGenrePlat::Entree;
  }
}

} // namespace kol
