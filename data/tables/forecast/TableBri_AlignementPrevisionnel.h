#pragma once
// The alignments of the forecast: forecast services given at the same time, named after a subject.
#include "data/tables/TableBri.h"
#include <vector>

namespace kol {

class TXiMatiere;

struct TypeAlignementPrevisionnel {
  uint32_t Ident = 0;
  uint32_t NumeroMatiere = 0;
  int32_t Couleur = 0x1FFFFFFF; // 0x00BBGGRR; 0x1FFFFFFF: none
};
KOL_DECRIRE_ENREGISTREMENT(TypeAlignementPrevisionnel, (Ident)(NumeroMatiere)(Couleur))
KOL_TABLE_BRI_EXTERNE(TypeAlignementPrevisionnel)

class TXiAlignementPrevisionnel_Base : public TXiBri<TypeAlignementPrevisionnel> {
  KOL_CLASSE(TXiAlignementPrevisionnel_Base, TXiClientServeur_)
  explicit TXiAlignementPrevisionnel_Base(TXiMatiere* AMatieres);
  void DeclarerReferencements() override;
  TIndexComparaison<TypeAlignementPrevisionnel>* TriMatiere;

protected:
  TXiMatiere* FMatieres;
};

class TXiAlignementPrevisionnel : public TXiAlignementPrevisionnel_Base {
  KOL_CLASSE(TXiAlignementPrevisionnel, TXiAlignementPrevisionnel_Base)
  using TXiAlignementPrevisionnel_Base::TXiAlignementPrevisionnel_Base;
  std::vector<uint32_t> AlignementsDeLaMatiere(uint32_t AMatiere) const;
  static constexpr int32_t CouleurIndefinie() { return 0x1FFFFFFF; }
};

} // namespace kol
