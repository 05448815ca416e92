#include "data/tables/schoollife/TableBri_RelationAbsenceRessourceProf.h"
#include "data/tables/TableBri_Professeur.h"
#include "data/tables/schoollife/TableBri_AbsenceRessource.h"

namespace kol {

KOL_TABLE_BRI_INSTANCIEE(TypeRelationAbsenceRessourceProf)

TXiRelationAbsenceRessourceProf_Base::TXiRelationAbsenceRessourceProf_Base(TXiAbsenceRessource* AAbsences,
                                                                           TXiProfesseur* AProfesseurs)
    : FAbsences(AAbsences), FProfesseurs(AProfesseurs)
{
  TriAbsenceProf = DeclarerIndex(true, {"NumeroAbsenceRessource", "NumeroProf"});
  TriProfAbsence = DeclarerIndex(true, {"NumeroProf", "NumeroAbsenceRessource"});
}

void TXiRelationAbsenceRessourceProf_Base::DeclarerReferencements()
{
  DeclarerReference("NumeroAbsenceRessource", FAbsences, false);
  DeclarerReference("NumeroProf", FProfesseurs, false);
}

uint32_t TXiRelationAbsenceRessourceProf::NumeroRelation(uint32_t AAbsence, uint32_t AProfesseur) const
{
  TypeRelationAbsenceRessourceProf clef;
  clef.NumeroAbsenceRessource = AAbsence;
  clef.NumeroProf = AProfesseur;
  return TriAbsenceProf->Chercher(clef);
}

std::vector<uint32_t> TXiRelationAbsenceRessourceProf::RelationsDeLAbsence(uint32_t AAbsence) const
{
  TypeRelationAbsenceRessourceProf clef;
  clef.NumeroAbsenceRessource = AAbsence;
  return TriAbsenceProf->ListeNumerosCle(clef, 1);
}

std::vector<uint32_t> TXiRelationAbsenceRessourceProf::RelationsDuProfesseur(uint32_t AProfesseur) const
{
  TypeRelationAbsenceRessourceProf clef;
  clef.NumeroProf = AProfesseur;
  return TriProfAbsence->ListeNumerosCle(clef, 1);
}

void TXiRelationAbsenceRessourceProf::ProfesseursDeLAbsence(uint32_t AAbsence,
                                                            std::vector<uint32_t>& AProfesseurs) const
{
  using enum TypeGenreRessource;
  AProfesseurs.clear();
  TypeAbsenceRessource absence;
  FAbsences->LireArticleExistant(AAbsence, absence);
  if (absence.GenreRessource != Groupe && absence.GenreRessource != Classe && absence.GenreRessource != PartieDivision)
    return;
  for (const uint32_t n : RelationsDeLAbsence(AAbsence)) AProfesseurs.push_back(EnregistrementType(n)->NumeroProf);
}

} // namespace kol
