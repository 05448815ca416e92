#include "data/tables/assessment/TableBri_EvaluationHistorique.h"
#include "data/tables/ListeParChamp.h"
#include "data/tables/TableBri_Matiere.h"
#include "data/tables/TableBri_Niveau.h"
#include "data/tables/assessment/ExtractionEvaluations.h"

namespace kol {

KOL_TABLE_BRI_INSTANCIEE(TypeEvaluationHistorique)

using TEvaluationPassee = TypeEvaluationHistorique;

TXiEvaluationHistorique_Base::TXiEvaluationHistorique_Base(TXiMatiere* AMatieres,
                                                           TXiProfesseurHistorique* AProfesseursHistoriques,
                                                           TXiProfesseur* AProfesseurs, TXiPersonnel* APersonnels,
                                                           TXiNiveau* ANiveaux)
    : FMatieres(AMatieres), FProfesseursHistoriques(AProfesseursHistoriques), FProfesseurs(AProfesseurs),
      FPersonnels(APersonnels), FNiveaux(ANiveaux)
{
  TriGUID = DeclarerIndex(true, {"IdentifiantGUID"});
  TriIndividuLibelle = DeclarerIndex(false, {"GenreIndividu", "NumeroIndividu", "Libelle"});
  TriExtraitLibelle = DeclarerIndex(false, {"!EstExtrait", "Libelle"});
  TriMatiere = DeclarerIndex(false, {"NumeroMatiere"});
  TriMatiereLVE = DeclarerIndex(false, {"NumeroMatiereLVE"});
  TriNiveau = DeclarerIndex(false, {"NumeroNiveau"});
}

void TXiEvaluationHistorique_Base::DeclarerReferencements()
{
  DeclarerReference("NumeroMatiere", FMatieres, false);
  DeclarerReference("NumeroMatiereLVE", FMatieres, true);
  DeclarerReference("NumeroNiveau", FNiveaux, false);
  DeclarerReferenceParGenre<TypeGenreIndividu>(false, false, "GenreIndividu", "NumeroIndividu");
}

std::vector<uint32_t> TXiEvaluationHistorique::EvaluationsDeLIndividu(uint32_t AIndividu,
                                                                      TypeGenreIndividu AGenre) const
{
  TEvaluationPassee clef;
  clef.GenreIndividu = AGenre;
  clef.NumeroIndividu = AIndividu;
  return TriIndividuLibelle->ListeNumerosCle(clef, 2);
}

std::vector<uint32_t> TXiEvaluationHistorique::EvaluationsDeLaMatiere(uint32_t AMatiere) const
{
  return ListeNumerosChamp(TriMatiere, &TEvaluationPassee::NumeroMatiere, AMatiere);
}

std::vector<uint32_t> TXiEvaluationHistorique::EvaluationsDeLaMatiereLVE(uint32_t AMatiere) const
{
  return ListeNumerosChamp(TriMatiereLVE, &TEvaluationPassee::NumeroMatiereLVE, AMatiere);
}

std::vector<uint32_t> TXiEvaluationHistorique::EvaluationsDuNiveau(uint32_t ANiveau) const
{
  return ListeNumerosChamp(TriNiveau, &TEvaluationPassee::NumeroNiveau, ANiveau);
}

uint32_t TXiEvaluationHistorique::MatiereDeLEvaluation(uint32_t AEvaluation) const
{
  const TEvaluationPassee* e = EnregistrementType(AEvaluation);
  return e ? e->NumeroMatiere : 0;
}

uint32_t TXiEvaluationHistorique::NiveauDeLEvaluation(uint32_t AEvaluation) const
{
  const TEvaluationPassee* e = EnregistrementType(AEvaluation);
  return e ? e->NumeroNiveau : 0;
}

TDateTime TXiEvaluationHistorique::DateValidationDeLEvaluation(uint32_t AEvaluation) const
{
  const TEvaluationPassee* e = EnregistrementType(AEvaluation);
  return e ? e->DateValidation : TDateTime();
}

bool TXiEvaluationHistorique::EstExtraite(uint32_t AEvaluation) const
{
  const TEvaluationPassee* e = EnregistrementType(AEvaluation);
  return e && e->EstExtrait;
}

bool TXiEvaluationHistorique::EstDuPersonnel(uint32_t AEvaluation) const
{
  const TEvaluationPassee* e = EnregistrementType(AEvaluation);
  return e && e->GenreIndividu == TypeGenreIndividu::tGI_Personnel;
}

bool TXiEvaluationHistorique::EstDeLIndividu(uint32_t AEvaluation, TypeGenreIndividu AGenre, uint32_t AIndividu) const
{
  const TEvaluationPassee* e = EnregistrementType(AEvaluation);
  return e && e->GenreIndividu == AGenre && e->NumeroIndividu == AIndividu;
}

std::vector<uint32_t> TXiEvaluationHistorique::EvaluationsValideesEntre(TDateTime ADebut, TDateTime AFin) const
{
  return extractionevaluations::ValideesEntre(*this, ListeNumeros(), ADebut, AFin);
}

bool TXiEvaluationHistorique::ModifierExtrait(uint32_t AEvaluation, bool AValeur)
{
  return extractionevaluations::ModifierExtrait(*this, AEvaluation, AValeur);
}

bool TXiEvaluationHistorique::ModifierExtraitTous(bool AValeur)
{
  return extractionevaluations::ModifierExtraitTous(*this, TriExtraitLibelle, AValeur);
}

bool TXiEvaluationHistorique::ModifierExtraitListe(std::span<const uint32_t> AEvaluations, bool AValeur)
{
  return extractionevaluations::ModifierExtraitListe(*this, TriExtraitLibelle, AEvaluations, AValeur);
}

} // namespace kol
