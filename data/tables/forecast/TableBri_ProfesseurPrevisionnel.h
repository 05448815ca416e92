#pragma once
// The forecast teacher choices of an alignment subject: the teacher wished, the one the automatic distribution
// proposes, the discipline, the duration to cover, and the state of the distribution.
#include "core/serial/Duree.h"
#include "data/tables/TableBri.h"
#include "data/values/Type_CauseEchecRepart.h"
#include "data/values/Type_EtatServiceRepart.h"
#include <vector>

namespace kol {

class TXiAlignementMatierePrevisionnel;
class TXiDiscipline;
class TXiProfesseur;

struct TypeProfesseurPrevisionnel {
  uint32_t Ident = 0;
  uint32_t NumeroAlignementMatiere = 0; // 0: none
  uint32_t NumeroProfSouhaite = 0;      // 0: none
  uint32_t NumeroProfPropose = 0;       // 0: none
  uint32_t NumeroDiscipline = 0;
  bool ProfDeLaDiscipline = false;
  TypeDuree Duree;
  TypeEtatServiceRepart EtatService = TypeEtatServiceRepart::NonAttribue;
  TypeCauseEchecRepart CauseEchec = TypeCauseEchecRepart::ceInconnu;
  bool EstRattache = false;
  bool Desactive = false;
};
KOL_DECRIRE_ENREGISTREMENT(
    TypeProfesseurPrevisionnel,
    (Ident)(NumeroAlignementMatiere)(NumeroProfSouhaite)(NumeroProfPropose)(NumeroDiscipline)(ProfDeLaDiscipline)(Duree)(EtatService)(CauseEchec)(EstRattache)(Desactive))
KOL_TABLE_BRI_EXTERNE(TypeProfesseurPrevisionnel)

// Back to not distributed: state, cause and attachment; the rest kept.
void ReinitialiserRepartition(TypeProfesseurPrevisionnel& AChoix);
inline bool EstSansAlignementMatiere(const TypeProfesseurPrevisionnel& AChoix)
{
  return AChoix.NumeroAlignementMatiere == 0;
}

class TXiProfesseurPrevisionnel_Base : public TXiBri<TypeProfesseurPrevisionnel> {
  KOL_CLASSE(TXiProfesseurPrevisionnel_Base, TXiClientServeur_)
  TXiProfesseurPrevisionnel_Base(TXiAlignementMatierePrevisionnel* AAlignementsMatieres, TXiDiscipline* ADisciplines,
                                 TXiProfesseur* AProfesseurs);
  void DeclarerReferencements() override;
  std::vector<uint32_t> ChoixDeLAlignementMatiere(uint32_t AAlignementMatiere) const;
  TIndexComparaison<TypeProfesseurPrevisionnel>* TriDesactiveAlignementMatiere;
  TIndexComparaison<TypeProfesseurPrevisionnel>* TriAlignementMatiere;
  TIndexComparaison<TypeProfesseurPrevisionnel>* TriSouhaiteProposeAlignement;
  TIndexComparaison<TypeProfesseurPrevisionnel>* TriProposeSouhaiteAlignement;
  TIndexComparaison<TypeProfesseurPrevisionnel>* TriDisciplineSouhaitePropose;
  TIndexComparaison<TypeProfesseurPrevisionnel>* TriEtatRattache;

protected:
  TXiAlignementMatierePrevisionnel* FAlignementsMatieres;
  TXiDiscipline* FDisciplines;
  TXiProfesseur* FProfesseurs;
};

class TXiProfesseurPrevisionnel : public TXiProfesseurPrevisionnel_Base {
  KOL_CLASSE(TXiProfesseurPrevisionnel, TXiProfesseurPrevisionnel_Base)
  using TXiProfesseurPrevisionnel_Base::TXiProfesseurPrevisionnel_Base;
  std::vector<uint32_t> ChoixDeLaDiscipline(uint32_t ADiscipline) const;
  // 0 when the choice has no live article.
  uint32_t AlignementMatiereDuChoix(uint32_t AChoix) const;
  // 0 when the choice has no alignment subject or it is missing.
  uint32_t MatiereDuChoix(uint32_t AChoix) const;
};

} // namespace kol
