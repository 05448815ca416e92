#pragma once
// The workbook entries: what was done in a course, one entry per course and set of weeks.
#include "core/serial/Domaine.h"
#include "data/tables/TableBri.h"
#include <vector>

namespace kol {

class TXiCours;

struct TypeCahierDeTexte {
  uint32_t Ident = 0;
  uint32_t NumeroCours = 0;
  TypeDomaine Domaine; // the weeks the entry covers
  bool Publie = false;
  QString CommentairePrive;
};
KOL_DECRIRE_ENREGISTREMENT(TypeCahierDeTexte, (Ident)(NumeroCours)(Domaine)(Publie)(CommentairePrive))
KOL_TABLE_BRI_EXTERNE(TypeCahierDeTexte)

class TXiCahierDeTexte_Base : public TXiBri<TypeCahierDeTexte> {
  KOL_CLASSE(TXiCahierDeTexte_Base, TXiClientServeur_)
  explicit TXiCahierDeTexte_Base(TXiCours* ACours);
  void DeclarerReferencements() override;

  // Two domains have a week in common.
  static bool DomainesSeRencontrent(const TypeDomaine& A, const TypeDomaine& B) { return !(A * B).EstVide(); }

  void CahiersDeTexteDuCours(uint32_t ACours, std::vector<uint32_t>& ANumeros);
  // 0, resp. the empty domain, when the entry is not live.
  uint32_t CoursDuCahierDeTexte(uint32_t ANumero) const;
  void DomaineDuCahierDeTexte(uint32_t ANumero, TypeDomaine& ADomaine) const;
  bool CahierDeTexteRencontreDomaine(uint32_t ANumero, const TypeDomaine& ADomaine) const;
  // The first entry of the course with exactly those weeks; 0 when none.
  uint32_t CahierDeTexteDuCoursEtDomaine(uint32_t ACours, const TypeDomaine& ADomaine);
  // The course's entries with a week in common with ADomaine, in index order.
  void CahiersDeTexteDuCoursSurDomaine(uint32_t ACours, const TypeDomaine& ADomaine, std::vector<uint32_t>& ANumeros);

  TIndexComparaison<TypeCahierDeTexte>* TriCoursDomaine;

protected:
  TXiCours* FCours;
};

class TXiCahierDeTexte : public TXiCahierDeTexte_Base {
  KOL_CLASSE(TXiCahierDeTexte, TXiCahierDeTexte_Base)
  using TXiCahierDeTexte_Base::TXiCahierDeTexte_Base;
};

} // namespace kol
