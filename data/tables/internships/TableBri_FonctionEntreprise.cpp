#include "data/tables/internships/TableBri_FonctionEntreprise.h"

namespace kol {

KOL_TABLE_BRI_INSTANCIEE(TypeFonctionEntreprise)

TXiFonctionEntreprise_Base::TXiFonctionEntreprise_Base()
{
  TriNom = DeclarerIndex(true, {"Nom"});
}

uint32_t TXiFonctionEntreprise::NumeroParNom(const QString& ANom) const
{
  TypeFonctionEntreprise clef;
  clef.Nom = ANom;
  return TriNom->Chercher(&clef, 1);
}

} // namespace kol
