#include "data/tables/internships/TableBri_RelationStageProfesseur.h"
#include "data/tables/TableBri_Professeur.h"
#include "data/tables/internships/TableBri_Stage.h"
#include <algorithm>

namespace kol {

KOL_TABLE_BRI_INSTANCIEE(TypeRelationStageProfesseur)

TXiRelationStageProfesseur_Base::TXiRelationStageProfesseur_Base(TXiProfesseur* AProfesseurs, TXiStage_Base* AStages)
    : FProfesseurs(AProfesseurs), FStages(AStages)
{
  TriStageProfesseur = DeclarerIndex(true, {"NumeroStage", "NumeroProfesseur"});
  TriStageOrdre = DeclarerIndex(false, {"NumeroStage", "OrdreHierarchique"});
  TriProfesseurStage = DeclarerIndex(false, {"NumeroProfesseur", "NumeroStage"});
}

void TXiRelationStageProfesseur_Base::DeclarerReferencements()
{
  DeclarerReference("NumeroProfesseur", FProfesseurs, false);
  DeclarerReference("NumeroStage", FStages, false);
}

uint32_t TXiRelationStageProfesseur_Base::NumeroRelation(uint32_t AStage, uint32_t AProfesseur) const
{
  TypeRelationStageProfesseur clef;
  clef.NumeroStage = AStage;
  clef.NumeroProfesseur = AProfesseur;
  return TriStageProfesseur->Chercher(&clef, 2);
}

bool TXiRelationStageProfesseur_Base::EstProfesseurDuStage(uint32_t AStage, uint32_t AProfesseur) const
{
  return NumeroRelation(AStage, AProfesseur) != 0;
}

QString TXiRelationStageProfesseur_Base::AppreciationDuProfesseur(uint32_t AStage, uint32_t AProfesseur) const
{
  const TypeRelationStageProfesseur* r = EnregistrementType(NumeroRelation(AStage, AProfesseur));
  return r ? r->Appreciation : QString();
}

std::vector<uint32_t> TXiRelationStageProfesseur_Base::RelationsDuStage(uint32_t AStage) const
{
  TypeRelationStageProfesseur clef;
  clef.NumeroStage = AStage;
  return TriStageOrdre->ListeNumerosCle(&clef, 1);
}

std::vector<uint32_t> TXiRelationStageProfesseur_Base::ProfesseursDuStage(uint32_t AStage) const
{
  TypeRelationStageProfesseur clef;
  clef.NumeroStage = AStage;
  std::vector<uint32_t> r = TriStageProfesseur->ListeNumerosCle(&clef, 1);
  for (uint32_t& n : r) n = EnregistrementType(n)->NumeroProfesseur;
  return r;
}

std::vector<uint32_t> TXiRelationStageProfesseur_Base::ProfesseursDuStageParOrdre(uint32_t AStage) const
{
  std::vector<uint32_t> r = RelationsDuStage(AStage);
  for (uint32_t& n : r) n = EnregistrementType(n)->NumeroProfesseur;
  return r;
}

std::vector<uint32_t> TXiRelationStageProfesseur_Base::StagesDuProfesseur(uint32_t AProfesseur) const
{
  TypeRelationStageProfesseur clef;
  clef.NumeroProfesseur = AProfesseur;
  std::vector<uint32_t> r = TriProfesseurStage->ListeNumerosCle(&clef, 1);
  for (uint32_t& n : r) n = EnregistrementType(n)->NumeroStage;
  return r;
}

std::vector<uint32_t> TXiRelationStageProfesseur::RelationsDuProfesseur(uint32_t AProfesseur) const
{
  TypeRelationStageProfesseur clef;
  clef.NumeroProfesseur = AProfesseur;
  return TriProfesseurStage->ListeNumerosCle(&clef, 1);
}

std::vector<uint32_t> TXiRelationStageProfesseur::ProfesseursAvecStages() const
{
  std::vector<uint32_t> r;
  TypeParcoursIndex parcours;
  InitialiserParcoursIndex(parcours, TriProfesseurStage);
  while (AvancerParcoursIndex(parcours)) {
    const uint32_t p = EnregistrementType(parcours.Numero)->NumeroProfesseur;
    if ((r.empty() || r.back() != p) && !FProfesseurs->EstArticleRetenu(p)) r.push_back(p);
  }
  return r;
}

std::vector<uint32_t> TXiRelationStageProfesseur::ProfesseursExtraitsAvecStages() const
{
  std::vector<uint32_t> r = ProfesseursAvecStages();
  std::vector<uint32_t> extraits = FProfesseurs->ProfesseursExtraits();
  std::sort(extraits.begin(), extraits.end());
  std::erase_if(r, [&](uint32_t p) { return !std::binary_search(extraits.begin(), extraits.end(), p); });
  return r;
}

} // namespace kol
