#pragma once
// The labels put on a course for one week: at most one label per course and week.
#include "data/tables/TableBri.h"

namespace kol {

class TXiCours;
class TXiEtiquetteCours;
struct TypeDomaine;

struct TypeRelationCoursEtiquette {
  uint32_t Ident = 0;
  uint32_t NumeroCours = 0;
  uint32_t NumeroEtiquetteCours = 0;
  uint32_t Semaine = 0; // a week of the year, as in a domain
};
KOL_DECRIRE_ENREGISTREMENT(TypeRelationCoursEtiquette, (Ident)(NumeroCours)(NumeroEtiquetteCours)(Semaine))
KOL_TABLE_BRI_EXTERNE(TypeRelationCoursEtiquette)

class TXiRelationCoursEtiquette_Base : public TXiBri<TypeRelationCoursEtiquette> {
  KOL_CLASSE(TXiRelationCoursEtiquette_Base, TXiClientServeur_)
  TXiRelationCoursEtiquette_Base(TXiCours* ACours, TXiEtiquetteCours* AEtiquettes);
  void DeclarerReferencements() override;

  TIndexComparaison<TypeRelationCoursEtiquette>* TriCoursEtiquetteSemaine;
  TIndexComparaison<TypeRelationCoursEtiquette>* TriEtiquetteCoursSemaine;
  TIndexComparaison<TypeRelationCoursEtiquette>* TriCoursSemaine;

protected:
  TXiCours* FCours;
  TXiEtiquetteCours* FEtiquettes;
};

class TXiRelationCoursEtiquette : public TXiRelationCoursEtiquette_Base {
  KOL_CLASSE(TXiRelationCoursEtiquette, TXiRelationCoursEtiquette_Base)
  using TXiRelationCoursEtiquette_Base::TXiRelationCoursEtiquette_Base;
  // 0 when none.
  uint32_t NumeroRelation(uint32_t ACours, uint32_t ASemaine) const;
  uint32_t EtiquetteDuCours(uint32_t ACours, uint32_t ASemaine) const;
  std::vector<uint32_t> RelationsDuCours(uint32_t ACours) const;          // by week
  std::vector<uint32_t> RelationsDeLEtiquette(uint32_t AEtiquette) const; // by course, then week
  // True when the domain has weeks and each carries the same label on the course, given in AEtiquette (else 0).
  bool EtiquetteUniqueSurDomaine(uint32_t ACours, const TypeDomaine& ADomaine, uint32_t& AEtiquette) const;
};

} // namespace kol
