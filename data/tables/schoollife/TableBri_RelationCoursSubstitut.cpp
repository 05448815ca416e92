#include "data/tables/schoollife/TableBri_RelationCoursSubstitut.h"
#include "data/tables/TableBri_Cours.h"

namespace kol {

KOL_TABLE_BRI_INSTANCIEE(TypeRelationCoursSubstitut)

TXiRelationCoursSubstitut_Base::TXiRelationCoursSubstitut_Base(TXiCours* ACours) : FCours(ACours)
{
  TriNormalSubstitut = DeclarerIndex(true, {"NumeroCoursNormal", "NumeroCoursSubstitut"});
  TriSubstitutNormal = DeclarerIndex(false, {"NumeroCoursSubstitut", "NumeroCoursNormal"});
}

void TXiRelationCoursSubstitut_Base::DeclarerReferencements()
{
  DeclarerReference("NumeroCoursNormal", FCours, false);
  DeclarerReference("NumeroCoursSubstitut", FCours, false);
}

uint32_t TXiRelationCoursSubstitut::NumeroSubstitution(uint32_t ACoursNormal, uint32_t ACoursSubstitut) const
{
  TypeRelationCoursSubstitut clef;
  clef.NumeroCoursNormal = ACoursNormal;
  clef.NumeroCoursSubstitut = ACoursSubstitut;
  return TriNormalSubstitut->Chercher(clef);
}

std::vector<uint32_t> TXiRelationCoursSubstitut::NumerosSubstitutionsDuCours(uint32_t ACoursNormal) const
{
  TypeRelationCoursSubstitut clef;
  clef.NumeroCoursNormal = ACoursNormal;
  return TriNormalSubstitut->ListeNumerosCle(clef, 1);
}

std::vector<uint32_t> TXiRelationCoursSubstitut::NumerosSubstitutionsDuSubstitut(uint32_t ACoursSubstitut) const
{
  TypeRelationCoursSubstitut clef;
  clef.NumeroCoursSubstitut = ACoursSubstitut;
  return TriSubstitutNormal->ListeNumerosCle(clef, 1);
}

std::vector<uint32_t> TXiRelationCoursSubstitut::CoursNormauxDuSubstitut(uint32_t ACoursSubstitut) const
{
  std::vector<uint32_t> r;
  for (const uint32_t n : NumerosSubstitutionsDuSubstitut(ACoursSubstitut))
    r.push_back(EnregistrementType(n)->NumeroCoursNormal);
  return r;
}

std::vector<uint32_t> TXiRelationCoursSubstitut::SubstitutsDuCoursDansDomaine(uint32_t ACoursNormal,
                                                                              const TypeDomaine& ASemaines) const
{
  std::vector<uint32_t> r;
  for (const uint32_t n : NumerosSubstitutionsDuCours(ACoursNormal)) {
    const TypeRelationCoursSubstitut* s = EnregistrementType(n);
    if (!(s->Domaine * ASemaines).EstVide()) r.push_back(s->NumeroCoursSubstitut);
  }
  return r;
}

uint32_t TXiRelationCoursSubstitut::RelationDuSubstitut(uint32_t ACoursSubstitut) const
{
  TypeRelationCoursSubstitut clef;
  clef.NumeroCoursSubstitut = ACoursSubstitut;
  return TriSubstitutNormal->Chercher(clef, 1);
}

bool TXiRelationCoursSubstitut::EstRemplacementSansRelation(uint32_t ACours) const
{
  return FCours->StatutDuCours(ACours) == TypeStatutCours::EnseignementRemplacement && RelationDuSubstitut(ACours) == 0;
}

TypeDomaine TXiRelationCoursSubstitut::DomaineSubstitue(uint32_t ACoursNormal) const
{
  TypeDomaine r;
  for (const uint32_t n : NumerosSubstitutionsDuCours(ACoursNormal)) r = r + EnregistrementType(n)->Domaine;
  return r;
}

TypeDomaine TXiRelationCoursSubstitut::DomaineDuSubstitut(uint32_t ACoursSubstitut) const
{
  const TypeRelationCoursSubstitut* s = EnregistrementType(RelationDuSubstitut(ACoursSubstitut));
  return s ? s->Domaine : TypeDomaine{};
}

} // namespace kol
