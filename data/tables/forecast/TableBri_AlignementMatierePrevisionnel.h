#pragma once
// The subjects of a forecast alignment, each once; a forecast service joins the alignment through one of them.
#include "data/tables/TableBri.h"
#include <vector>

namespace kol {

class TXiAlignementPrevisionnel;
class TXiMatiere;

struct TypeAlignementMatierePrevisionnel {
  uint32_t Ident = 0;
  uint32_t NumeroMatiere = 0;
  uint32_t NumeroAlignementPrev = 0;
};
KOL_DECRIRE_ENREGISTREMENT(TypeAlignementMatierePrevisionnel, (Ident)(NumeroMatiere)(NumeroAlignementPrev))
KOL_TABLE_BRI_EXTERNE(TypeAlignementMatierePrevisionnel)

class TXiAlignementMatierePrevisionnel_Base : public TXiBri<TypeAlignementMatierePrevisionnel> {
  KOL_CLASSE(TXiAlignementMatierePrevisionnel_Base, TXiClientServeur_)
  TXiAlignementMatierePrevisionnel_Base(TXiAlignementPrevisionnel* AAlignements, TXiMatiere* AMatieres);
  void DeclarerReferencements() override;
  // The subjects table's empty subject.
  void DeclarerValeursInterdites() override;
  TIndexComparaison<TypeAlignementMatierePrevisionnel>* TriMatiereAlignement;
  TIndexComparaison<TypeAlignementMatierePrevisionnel>* TriAlignementMatiere;

protected:
  TXiAlignementPrevisionnel* FAlignements;
  TXiMatiere* FMatieres;
};

class TXiAlignementMatierePrevisionnel : public TXiAlignementMatierePrevisionnel_Base {
  KOL_CLASSE(TXiAlignementMatierePrevisionnel, TXiAlignementMatierePrevisionnel_Base)
  using TXiAlignementMatierePrevisionnel_Base::TXiAlignementMatierePrevisionnel_Base;
  std::vector<uint32_t> RelationsDeLAlignement(uint32_t AAlignement) const;
  std::vector<uint32_t> RelationsDeLaMatiere(uint32_t AMatiere) const;
  // 0 when absent.
  uint32_t NumeroRelation(uint32_t AMatiere, uint32_t AAlignement) const;
};

} // namespace kol
