#include "data/tables/forecast/TableBri_RelationGroupeDivisionGEP.h"
#include "data/tables/ListeParChamp.h"
#include "data/tables/TableBri_DivisionGEP.h"
#include "data/tables/TableBri_GroupeGEP.h"

namespace kol {

KOL_TABLE_BRI_INSTANCIEE(TypeRelationGroupeDivisionGEP)

TXiRelationGroupeDivisionGEP_Base::TXiRelationGroupeDivisionGEP_Base(TXiDivisionGEP* ADivisions, TXiGroupeGEP* AGroupes)
    : FDivisions(ADivisions), FGroupes(AGroupes)
{
  TriGenreGroupeDivision = DeclarerIndex(true, {"GenreRelationRessourceGEP", "NumeroGroupe", "NumeroDivision"});
  TriGenreDivisionGroupe = DeclarerIndex(false, {"GenreRelationRessourceGEP", "NumeroDivision", "NumeroGroupe"});
  TriDivision = DeclarerIndex(false, {"NumeroDivision"});
}

void TXiRelationGroupeDivisionGEP_Base::DeclarerReferencements()
{
  DeclarerReference("NumeroDivision", FDivisions, false);
  DeclarerReferenceParGenre<TypeGenreRelationRessourceGEP>(false, false, "GenreRelationRessourceGEP", "NumeroGroupe");
}

uint32_t TXiRelationGroupeDivisionGEP_Base::PartieDeClasseDeLaDivision(uint32_t ADivision) const
{
  TypeRelationGroupeDivisionGEP clef;
  clef.GenreRelationRessourceGEP = TypeGenreRelationRessourceGEP::tgr_ClassePartie;
  clef.NumeroDivision = ADivision;
  const std::vector<uint32_t> liens = TriGenreDivisionGroupe->ListeNumerosCle(clef, 2);
  return liens.empty() ? 0 : EnregistrementType(liens.front())->NumeroGroupe;
}

std::vector<uint32_t> TXiRelationGroupeDivisionGEP::RelationsDeLaDivision(uint32_t ADivision) const
{
  return ListeNumerosChamp(TriDivision, &TypeRelationGroupeDivisionGEP::NumeroDivision, ADivision);
}

std::vector<uint32_t> TXiRelationGroupeDivisionGEP::RelationsDuGroupe(uint32_t AGroupe,
                                                                      TypeGenreRelationRessourceGEP AGenre) const
{
  TypeRelationGroupeDivisionGEP clef;
  clef.GenreRelationRessourceGEP = AGenre;
  clef.NumeroGroupe = AGroupe;
  return TriGenreGroupeDivision->ListeNumerosCle(clef, 2);
}

std::vector<uint32_t> TXiRelationGroupeDivisionGEP::DivisionsDeLaPartieDeClasse(uint32_t AGroupe) const
{
  std::vector<uint32_t> r = RelationsDuGroupe(AGroupe, TypeGenreRelationRessourceGEP::tgr_ClassePartie);
  for (uint32_t& n : r) n = EnregistrementType(n)->NumeroDivision;
  return r;
}

} // namespace kol
