#include "data/tables/forecast/TableBri_ProfesseurPrevisionnel.h"
#include "data/tables/ListeParChamp.h"
#include "data/tables/TableBri_Discipline.h"
#include "data/tables/TableBri_Professeur.h"
#include "data/tables/forecast/TableBri_AlignementMatierePrevisionnel.h"

namespace kol {

KOL_TABLE_BRI_INSTANCIEE(TypeProfesseurPrevisionnel)

void ReinitialiserRepartition(TypeProfesseurPrevisionnel& AChoix)
{
  AChoix.EtatService = TypeEtatServiceRepart::NonAttribue;
  AChoix.CauseEchec = TypeCauseEchecRepart::ceInconnu;
  AChoix.EstRattache = false;
}

TXiProfesseurPrevisionnel_Base::TXiProfesseurPrevisionnel_Base(TXiAlignementMatierePrevisionnel* AAlignementsMatieres,
                                                               TXiDiscipline* ADisciplines, TXiProfesseur* AProfesseurs)
    : FAlignementsMatieres(AAlignementsMatieres), FDisciplines(ADisciplines), FProfesseurs(AProfesseurs)
{
  TriDesactiveAlignementMatiere = DeclarerIndex(false, {"!Desactive", "NumeroAlignementMatiere"});
  TriAlignementMatiere = DeclarerIndex(false, {"NumeroAlignementMatiere"});
  TriSouhaiteProposeAlignement =
      DeclarerIndex(false, {"NumeroProfSouhaite", "NumeroProfPropose", "NumeroAlignementMatiere"});
  TriProposeSouhaiteAlignement =
      DeclarerIndex(false, {"NumeroProfPropose", "NumeroProfSouhaite", "NumeroAlignementMatiere"});
  TriDisciplineSouhaitePropose = DeclarerIndex(false, {"NumeroDiscipline", "NumeroProfSouhaite", "NumeroProfPropose"});
  TriEtatRattache = DeclarerIndex(false, {"EtatService", "EstRattache"});
}

void TXiProfesseurPrevisionnel_Base::DeclarerReferencements()
{
  DeclarerReference("NumeroAlignementMatiere", FAlignementsMatieres, true);
  DeclarerReference("NumeroDiscipline", FDisciplines, true);
  DeclarerReference("NumeroProfPropose", FProfesseurs, true);
  DeclarerReference("NumeroProfSouhaite", FProfesseurs, true);
}

std::vector<uint32_t> TXiProfesseurPrevisionnel_Base::ChoixDeLAlignementMatiere(uint32_t AAlignementMatiere) const
{
  return ListeNumerosChamp(TriAlignementMatiere, &TypeProfesseurPrevisionnel::NumeroAlignementMatiere,
                           AAlignementMatiere);
}

std::vector<uint32_t> TXiProfesseurPrevisionnel::ChoixDeLaDiscipline(uint32_t ADiscipline) const
{
  return ListeNumerosChamp(TriDisciplineSouhaitePropose, &TypeProfesseurPrevisionnel::NumeroDiscipline, ADiscipline);
}

uint32_t TXiProfesseurPrevisionnel::AlignementMatiereDuChoix(uint32_t AChoix) const
{
  const TypeProfesseurPrevisionnel* c = EnregistrementType(AChoix);
  return c ? c->NumeroAlignementMatiere : 0;
}

uint32_t TXiProfesseurPrevisionnel::MatiereDuChoix(uint32_t AChoix) const
{
  const uint32_t am = AlignementMatiereDuChoix(AChoix);
  const TypeAlignementMatierePrevisionnel* a = am ? FAlignementsMatieres->EnregistrementType(am) : nullptr;
  return a ? a->NumeroMatiere : 0;
}

} // namespace kol
