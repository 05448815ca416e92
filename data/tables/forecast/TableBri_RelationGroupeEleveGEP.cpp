#include "data/tables/forecast/TableBri_RelationGroupeEleveGEP.h"
#include "data/tables/ListeParChamp.h"
#include "data/tables/TableBri_EleveGEP.h"
#include "data/tables/TableBri_GroupeGEP.h"

namespace kol {

KOL_TABLE_BRI_INSTANCIEE(TypeRelationGroupeEleveGEP)

TXiRelationGroupeEleveGEP_Base::TXiRelationGroupeEleveGEP_Base(TXiEleveGEP* AEleves, TXiGroupeGEP* AGroupes)
    : FEleves(AEleves), FGroupes(AGroupes)
{
  TriEleveGroupe = DeclarerIndex(true, {"NumeroEleveGEP", "NumeroGroupeGEP"});
  TriGroupeEleve = DeclarerIndex(false, {"NumeroGroupeGEP", "NumeroEleveGEP"});
}

void TXiRelationGroupeEleveGEP_Base::DeclarerReferencements()
{
  DeclarerReference("NumeroEleveGEP", FEleves, false);
  DeclarerReference("NumeroGroupeGEP", FGroupes, false);
}

std::vector<uint32_t> TXiRelationGroupeEleveGEP::RelationsDeLEleve(uint32_t AEleve) const
{
  return ListeNumerosChamp(TriEleveGroupe, &TypeRelationGroupeEleveGEP::NumeroEleveGEP, AEleve);
}

std::vector<uint32_t> TXiRelationGroupeEleveGEP::RelationsDuGroupe(uint32_t AGroupe) const
{
  return ListeNumerosChamp(TriGroupeEleve, &TypeRelationGroupeEleveGEP::NumeroGroupeGEP, AGroupe);
}

} // namespace kol
