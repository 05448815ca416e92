#include "data/tables/assessment/TableBri_RelationProgressionProfesseur.h"
#include "data/tables/ListeParChamp.h"
#include "data/tables/TableBri_Professeur.h"
#include "data/tables/TableBri_Progression.h"

namespace kol {

KOL_TABLE_BRI_INSTANCIEE(TypeRelationProgressionProfesseur)

TXiRelationProgressionProfesseur_Base::TXiRelationProgressionProfesseur_Base(TXiProfesseur* AProfesseurs,
                                                                             TXiProgression* AProgressions)
    : FProfesseurs(AProfesseurs), FProgressions(AProgressions)
{
  TriProgressionProfesseur = DeclarerIndex(true, {"NumeroProgression", "NumeroProfesseur"});
  TriProfesseur = DeclarerIndex(false, {"NumeroProfesseur"});
}

void TXiRelationProgressionProfesseur_Base::DeclarerReferencements()
{
  DeclarerReference("NumeroProfesseur", FProfesseurs, false);
  DeclarerReference("NumeroProgression", FProgressions, false);
}

void TXiRelationProgressionProfesseur_Base::DeclarerValeursInterdites()
{
  if (const uint32_t vide = FProfesseurs->ProfesseurVide()) DeclarerValeurInterdite("NumeroProfesseur", vide);
}

std::vector<uint32_t> TXiRelationProgressionProfesseur::RelationsDuProfesseur(uint32_t AProfesseur)
{
  return ListeNumerosChamp(TriProfesseur, &TypeRelationProgressionProfesseur::NumeroProfesseur, AProfesseur);
}

std::vector<uint32_t> TXiRelationProgressionProfesseur::RelationsDeLaProgression(uint32_t AProgression)
{
  return ListeNumerosChamp(TriProgressionProfesseur, &TypeRelationProgressionProfesseur::NumeroProgression,
                           AProgression);
}

std::vector<uint32_t> TXiRelationProgressionProfesseur::ProfesseursDeLaProgression(uint32_t AProgression)
{
  std::vector<uint32_t> r = RelationsDeLaProgression(AProgression);
  for (uint32_t& n : r) n = EnregistrementType(n)->NumeroProfesseur;
  return r;
}

std::vector<uint32_t> TXiRelationProgressionProfesseur::ProgressionsDuProfesseur(uint32_t AProfesseur)
{
  std::vector<uint32_t> r = RelationsDuProfesseur(AProfesseur);
  for (uint32_t& n : r) n = EnregistrementType(n)->NumeroProgression;
  return r;
}

uint32_t TXiRelationProgressionProfesseur::ProgressionDeLaRelation(uint32_t ARelation) const
{
  const TypeRelationProgressionProfesseur* r = EnregistrementType(ARelation);
  return r ? r->NumeroProgression : 0;
}

bool TXiRelationProgressionProfesseur::EstProgressionDuProfesseur(uint32_t AProgression, uint32_t AProfesseur)
{
  if (AProgression == 0 || AProfesseur == 0) return false;
  TypeRelationProgressionProfesseur clef;
  clef.NumeroProgression = AProgression;
  clef.NumeroProfesseur = AProfesseur;
  return TriProgressionProfesseur->Chercher(clef, 2) != 0;
}

std::vector<uint32_t> TXiRelationProgressionProfesseur::ProgressionsDuProfesseurParTitre(uint32_t AProfesseur)
{
  std::vector<uint32_t> r;
  for (const uint32_t p : FProgressions->TriTitreNiveauMatiere->ListeNumeros())
    if (EstProgressionDuProfesseur(p, AProfesseur)) r.push_back(p);
  return r;
}

std::vector<uint32_t>
TXiRelationProgressionProfesseur::ProgressionsDuProfesseurPourNiveauEtMatiere(uint32_t AProfesseur, uint32_t ANiveau,
                                                                              uint32_t AMatiere)
{
  TypeProgression clef;
  clef.NumeroNiveau = ANiveau;
  clef.NumeroMatiere = AMatiere;
  std::vector<uint32_t> r;
  for (const uint32_t p : FProgressions->TriNiveauMatiere->ListeNumerosCle(clef, 2))
    if (EstProgressionDuProfesseur(p, AProfesseur)) r.push_back(p);
  return r;
}

bool TXiRelationProgressionProfesseur::EstProgressionPartagee(uint32_t AProgression)
{
  TypeRelationProgressionProfesseur clef;
  clef.NumeroProgression = AProgression;
  return TriProgressionProfesseur->NombreArticlesCle(&clef, 1) > 1;
}

bool TXiRelationProgressionProfesseur::ProfesseurAProgressionPartagee(uint32_t AProfesseur)
{
  if (AProfesseur == 0) return false;
  for (const uint32_t p : ProgressionsDuProfesseur(AProfesseur))
    if (EstProgressionPartagee(p)) return true;
  return false;
}

} // namespace kol
