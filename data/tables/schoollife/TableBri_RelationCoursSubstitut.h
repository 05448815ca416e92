#pragma once
// Substitute courses: a substitute course replaces a normal course in a set of weeks.
#include "core/serial/Domaine.h"
#include "data/tables/TableBri.h"

namespace kol {

class TXiCours;

struct TypeRelationCoursSubstitut {
  uint32_t Ident = 0;
  uint32_t NumeroCoursNormal = 0;    // never 0
  uint32_t NumeroCoursSubstitut = 0; // never 0
  TypeDomaine Domaine;               // the weeks replaced
};
KOL_DECRIRE_ENREGISTREMENT(TypeRelationCoursSubstitut, (Ident)(NumeroCoursNormal)(NumeroCoursSubstitut)(Domaine))
KOL_TABLE_BRI_EXTERNE(TypeRelationCoursSubstitut)

class TXiRelationCoursSubstitut_Base : public TXiBri<TypeRelationCoursSubstitut> {
  KOL_CLASSE(TXiRelationCoursSubstitut_Base, TXiClientServeur_)
  explicit TXiRelationCoursSubstitut_Base(TXiCours* ACours);
  void DeclarerReferencements() override;

  TIndexComparaison<TypeRelationCoursSubstitut>* TriNormalSubstitut;
  TIndexComparaison<TypeRelationCoursSubstitut>* TriSubstitutNormal;

protected:
  TXiCours* FCours;
};

class TXiRelationCoursSubstitut : public TXiRelationCoursSubstitut_Base {
  KOL_CLASSE(TXiRelationCoursSubstitut, TXiRelationCoursSubstitut_Base)
  using TXiRelationCoursSubstitut_Base::TXiRelationCoursSubstitut_Base;

  // 0 when none.
  uint32_t NumeroSubstitution(uint32_t ACoursNormal, uint32_t ACoursSubstitut) const;
  std::vector<uint32_t> NumerosSubstitutionsDuCours(uint32_t ACoursNormal) const;
  std::vector<uint32_t> NumerosSubstitutionsDuSubstitut(uint32_t ACoursSubstitut) const;
  std::vector<uint32_t> CoursNormauxDuSubstitut(uint32_t ACoursSubstitut) const;
  // The substitutes of the course's relations that meet the weeks, by substitute course.
  std::vector<uint32_t> SubstitutsDuCoursDansDomaine(uint32_t ACoursNormal, const TypeDomaine& ASemaines) const;
  // The first relation naming the course as substitute; 0 when none.
  uint32_t RelationDuSubstitut(uint32_t ACoursSubstitut) const;
  // A replacement course that no relation names as substitute.
  bool EstRemplacementSansRelation(uint32_t ACours) const;
  TypeDomaine DomaineSubstitue(uint32_t ACoursNormal) const;
  // The domain of its first relation; empty when none.
  TypeDomaine DomaineDuSubstitut(uint32_t ACoursSubstitut) const;
};

} // namespace kol
