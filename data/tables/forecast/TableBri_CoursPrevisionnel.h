#pragma once
// The forecast courses: one per forecast service or one per alignment, each with its list of compositions.
#include "data/tables/TableBri.h"
#include "data/values/Type_GenreDureePrev.h"
#include <vector>

namespace kol {

class TXiAlignementPrevisionnel;
class TXiNiveau;
class TXiServicePrevisionnel;

struct TypeCoursPrevisionnel {
  uint32_t Ident = 0;
  uint32_t NumeroNiveau = 0;         // 0: none
  uint32_t NumeroServicePrev = 0;    // 0: a course of an alignment
  uint32_t NumeroAlignementPrev = 0; // 0: a course of a service
  TypeListeCompositionCoursPrev ListeCompositions;
};
KOL_DECRIRE_ENREGISTREMENT(TypeCoursPrevisionnel,
                           (Ident)(NumeroNiveau)(NumeroServicePrev)(NumeroAlignementPrev)(ListeCompositions))
KOL_TABLE_BRI_EXTERNE(TypeCoursPrevisionnel)

// The course's list emptied, then each composition of the three lists added in order.
void FusionnerCompositions(const TypeListeCompositionCoursPrev& AL1, const TypeListeCompositionCoursPrev& AL2,
                           const TypeListeCompositionCoursPrev& AL3, TypeCoursPrevisionnel& ACours);
// A composition of no course or no duration is left out (False); one like an entry adds its count to it.
bool AjouterComposition(TypeCoursPrevisionnel& ACours, const TypeCompositionCoursPrev& AComposition);
// -1 when none.
int32_t IndiceCompositionSemblable(const TypeCoursPrevisionnel& ACours, const TypeCompositionCoursPrev& AComposition);

class TXiCoursPrevisionnel_Base : public TXiBri<TypeCoursPrevisionnel> {
  KOL_CLASSE(TXiCoursPrevisionnel_Base, TXiClientServeur_)
  TXiCoursPrevisionnel_Base(TXiAlignementPrevisionnel* AAlignements, TXiNiveau* ANiveaux,
                            TXiServicePrevisionnel* AServices);
  void DeclarerReferencements() override;

  // 0 when absent.
  uint32_t NumeroCours(uint32_t AServicePrev, uint32_t AAlignementPrev) const;
  uint32_t CoursUniqueDeLAlignement(uint32_t AAlignementPrev) const { return NumeroCours(0, AAlignementPrev); }
  std::vector<uint32_t> CoursDuService(uint32_t AServicePrev) const;
  // An alignment's course: its services in ascending order; a service's course: that service. Raises
  // EExceptionArticleInexistant when the course does not exist.
  std::vector<uint32_t> ServicesDuCours(uint32_t ACours) const;
  // The weighting of the course's service, or of the first service of its alignment; 0 when none.
  uint32_t PonderationDuCours(const TypeCoursPrevisionnel& ACours) const;

  TIndexComparaison<TypeCoursPrevisionnel>* TriServiceAlignement;
  TIndexComparaison<TypeCoursPrevisionnel>* TriAlignementService;
  TIndexComparaison<TypeCoursPrevisionnel>* TriNiveau;

protected:
  TXiAlignementPrevisionnel* FAlignements;
  TXiNiveau* FNiveaux;
  TXiServicePrevisionnel* FServices;
};

class TXiCoursPrevisionnel : public TXiCoursPrevisionnel_Base {
  KOL_CLASSE(TXiCoursPrevisionnel, TXiCoursPrevisionnel_Base)
  using TXiCoursPrevisionnel_Base::TXiCoursPrevisionnel_Base;
  std::vector<uint32_t> CoursDeLAlignement(uint32_t AAlignementPrev) const;
  std::vector<uint32_t> CoursDuNiveau(uint32_t ANiveau) const;
};

} // namespace kol
