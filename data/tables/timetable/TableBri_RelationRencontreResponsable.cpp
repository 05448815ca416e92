#include "data/tables/timetable/TableBri_RelationRencontreResponsable.h"
#include "data/tables/schoollife/TableBri_Responsable.h"
#include "data/tables/timetable/TableBri_Rencontre.h"

namespace kol {

KOL_TABLE_BRI_INSTANCIEE(TypeRelationRencontreResponsable)

TXiRelationRencontreResponsable_Base::TXiRelationRencontreResponsable_Base(TXiRencontre* ARencontres,
                                                                           TXiResponsable* AResponsables)
    : FRencontres(ARencontres), FResponsables(AResponsables)
{
  TriRencontreResponsable = DeclarerIndex(true, {"NumeroRencontre", "NumeroResponsable"});
  TriResponsableRencontre = DeclarerIndex(false, {"NumeroResponsable", "NumeroRencontre"});
}

void TXiRelationRencontreResponsable_Base::DeclarerReferencements()
{
  DeclarerReference("NumeroRencontre", FRencontres, false);
  DeclarerReference("NumeroResponsable", FResponsables, false);
}

uint32_t TXiRelationRencontreResponsable::NumeroRelation(uint32_t ARencontre, uint32_t AResponsable) const
{
  return TriRencontreResponsable->Chercher(TypeRelationRencontreResponsable{0, ARencontre, AResponsable}, 2);
}

std::vector<uint32_t> TXiRelationRencontreResponsable::RelationsDeLaRencontre(uint32_t ARencontre) const
{
  return TriRencontreResponsable->ListeNumerosCle(TypeRelationRencontreResponsable{0, ARencontre, 0}, 1);
}

std::vector<uint32_t> TXiRelationRencontreResponsable::RelationsDuResponsable(uint32_t AResponsable) const
{
  return TriResponsableRencontre->ListeNumerosCle(TypeRelationRencontreResponsable{0, 0, AResponsable}, 1);
}

std::vector<uint32_t> TXiRelationRencontreResponsable::ResponsablesDeLaRencontre(uint32_t ARencontre) const
{
  std::vector<uint32_t> r;
  for (uint32_t n : RelationsDeLaRencontre(ARencontre)) r.push_back(EnregistrementType(n)->NumeroResponsable);
  return r;
}

std::vector<uint32_t> TXiRelationRencontreResponsable::RencontresDuResponsable(uint32_t AResponsable) const
{
  std::vector<uint32_t> r;
  for (uint32_t n : RelationsDuResponsable(AResponsable)) r.push_back(EnregistrementType(n)->NumeroRencontre);
  return r;
}

bool TXiRelationRencontreResponsable::EstResponsableDeLaRencontre(uint32_t ARencontre, uint32_t AResponsable) const
{
  return NumeroRelation(ARencontre, AResponsable) != 0;
}

std::vector<uint32_t> TXiRelationRencontreResponsable::RencontresDuResponsablePourLEleve(uint32_t AResponsable,
                                                                                         uint32_t AEleve,
                                                                                         uint32_t ASession) const
{
  std::vector<uint32_t> r;
  for (uint32_t n : RelationsDuResponsable(AResponsable)) {
    const uint32_t rencontre = EnregistrementType(n)->NumeroRencontre;
    TypeRencontre t;
    FRencontres->LireArticleExistant(rencontre, t);
    if (t.NumeroEleve == AEleve && t.NumeroSessionRencontre == ASession) r.push_back(rencontre);
  }
  return r;
}

} // namespace kol
