#include "data/tables/internships/TableBri_RelationEntrepriseMetier.h"
#include "data/tables/internships/TableBri_Entreprise.h"
#include "data/tables/internships/TableBri_Metier.h"

namespace kol {

KOL_TABLE_BRI_INSTANCIEE(TypeRelationEntrepriseMetier)

TXiRelationEntrepriseMetier_Base::TXiRelationEntrepriseMetier_Base(TXiEntreprise* AEntreprises, TXiMetier* AMetiers)
    : FEntreprises(AEntreprises), FMetiers(AMetiers)
{
  TriEntrepriseMetier = DeclarerIndex(true, {"NumeroEntreprise", "NumeroMetier"});
  TriMetier = DeclarerIndex(false, {"NumeroMetier"});
}

void TXiRelationEntrepriseMetier_Base::DeclarerReferencements()
{
  DeclarerReference("NumeroEntreprise", FEntreprises, false);
  DeclarerReference("NumeroMetier", FMetiers, false);
}

std::vector<uint32_t> TXiRelationEntrepriseMetier_Base::RelationsDeLEntreprise(uint32_t AEntreprise) const
{
  TypeRelationEntrepriseMetier clef;
  clef.NumeroEntreprise = AEntreprise;
  return TriEntrepriseMetier->ListeNumerosCle(&clef, 1);
}

std::vector<uint32_t> TXiRelationEntrepriseMetier_Base::MetiersDeLEntreprise(uint32_t AEntreprise) const
{
  std::vector<uint32_t> r = RelationsDeLEntreprise(AEntreprise);
  for (uint32_t& n : r) n = EnregistrementType(n)->NumeroMetier;
  return r;
}

std::vector<uint32_t> TXiRelationEntrepriseMetier_Base::RelationsDuMetier(uint32_t AMetier) const
{
  TypeRelationEntrepriseMetier clef;
  clef.NumeroMetier = AMetier;
  return TriMetier->ListeNumerosCle(&clef, 1);
}

std::vector<uint32_t> TXiRelationEntrepriseMetier_Base::EntreprisesDuMetier(uint32_t AMetier) const
{
  std::vector<uint32_t> r = RelationsDuMetier(AMetier);
  for (uint32_t& n : r) n = EnregistrementType(n)->NumeroEntreprise;
  return r;
}

} // namespace kol
