#include "data/tables/internships/TableBri_OffreDeStage.h"
#include "data/tables/internships/TableBri_Entreprise.h"
#include "data/tables/internships/TableBri_SujetDeStage.h"
#include "data/tables/internships/TableBri_TypeDeStage.h"

namespace kol {

KOL_TABLE_BRI_INSTANCIEE(TypeOffreDeStage)

TXiOffreDeStage_Base::TXiOffreDeStage_Base(TXiEntreprise* AEntreprises, TXiTypeDeStage* ATypes,
                                           TXiSujetDeStage* ASujets)
    : FEntreprises(AEntreprises), FTypes(ATypes), FSujets(ASujets)
{
  TriEntrepriseType = DeclarerIndex(false, {"NumeroEntreprise", "NumeroTypeDeStage"});
  TriTypeEntreprise = DeclarerIndex(false, {"NumeroTypeDeStage", "NumeroEntreprise"});
  TriSujet = DeclarerIndex(false, {"NumeroSujetDeStage"});
}

void TXiOffreDeStage_Base::DeclarerReferencements()
{
  DeclarerReference("NumeroEntreprise", FEntreprises, false);
  DeclarerReference("NumeroSujetDeStage", FSujets, false);
  DeclarerReference("NumeroTypeDeStage", FTypes, false);
}

std::vector<uint32_t> TXiOffreDeStage_Base::OffresDuType(uint32_t AType) const
{
  TypeOffreDeStage clef;
  clef.NumeroTypeDeStage = AType;
  return TriTypeEntreprise->ListeNumerosCle(&clef, 1);
}

std::vector<uint32_t> TXiOffreDeStage::OffresDeLEntreprise(uint32_t AEntreprise) const
{
  TypeOffreDeStage clef;
  clef.NumeroEntreprise = AEntreprise;
  return TriEntrepriseType->ListeNumerosCle(&clef, 1);
}

std::vector<uint32_t> TXiOffreDeStage::OffresDuSujet(uint32_t ASujet) const
{
  TypeOffreDeStage clef;
  clef.NumeroSujetDeStage = ASujet;
  return TriSujet->ListeNumerosCle(&clef, 1);
}

} // namespace kol
