#include "data/tables/TableBri_RegimeEleve.h"

namespace kol {

KOL_TABLE_BRI_INSTANCIEE(TypeRegimeEleve)

TXiRegimeEleve_Base::TXiRegimeEleve_Base()
{
  TriLibelleLong = DeclarerIndex(true, {"LibelleLong"});
  TriCodeSconet = DeclarerIndex(false, {"CodeSconet"});
}

uint32_t TXiRegimeEleve::NumeroParLibelle(const QString& ALibelle)
{
  TypeRegimeEleve clef;
  clef.LibelleLong = ALibelle;
  return TriLibelleLong->Chercher(clef, 1);
}

bool TXiRegimeEleve::EstInternat(uint32_t ARegime) const
{
  const TypeRegimeEleve* r = EnregistrementType(ARegime);
  return r && r->Internat;
}

bool TXiRegimeEleve::AvecRepas(uint32_t ARegime, TypeGenreRepasEleve ARepas) const
{
  const TypeRegimeEleve* r = EnregistrementType(ARegime);
  return r && r->GenreRegime.Contient(ARepas);
}

} // namespace kol
