#include "data/tables/forecast/TableBri_StructurePRV.h"
#include "data/tables/ListeParChamp.h"
#include "data/tables/TableBri_Discipline.h"
#include "data/tables/TableBri_Matiere.h"
#include "data/tables/TableBri_Niveau.h"
#include "data/tables/TableBri_Ponderation.h"

namespace kol {

KOL_TABLE_BRI_INSTANCIEE(TypeStructurePRV)

TXiStructurePRV_Base::TXiStructurePRV_Base(TXiDiscipline* ADisciplines, TXiMatiere* AMatieres, TXiNiveau* ANiveaux,
                                           TXiPonderation* APonderations)
    : FDisciplines(ADisciplines), FMatieres(AMatieres), FNiveaux(ANiveaux), FPonderations(APonderations)
{
  TriCombinaison = DeclarerIndex(true, {"NumeroNiveau", "NumeroMatiere", "Modalite", "NumeroSousMatiere",
                                        "NumeroDiscipline", "GenreDuree", "DureeMEF", "NumeroPonderation"});
  TriMatiere = DeclarerIndex(false, {"NumeroMatiere"});
  TriDiscipline = DeclarerIndex(false, {"NumeroDiscipline"});
  TriSousMatiere = DeclarerIndex(false, {"NumeroSousMatiere"});
  TriPonderation = DeclarerIndex(false, {"NumeroPonderation"});
}

void TXiStructurePRV_Base::DeclarerReferencements()
{
  DeclarerReference("NumeroDiscipline", FDisciplines, true);
  DeclarerReference("NumeroMatiere", FMatieres, false);
  DeclarerReference("NumeroSousMatiere", FMatieres, false);
  DeclarerReference("NumeroNiveau", FNiveaux, true);
  DeclarerReference("NumeroPonderation", FPonderations, false);
}

void TXiStructurePRV_Base::DeclarerValeursInterdites()
{
  if (const uint32_t vide = FMatieres->MatiereVide()) {
    DeclarerValeurInterdite("NumeroMatiere", vide);
    DeclarerValeurInterdite("NumeroSousMatiere", vide);
  }
}

std::vector<uint32_t> TXiStructurePRV::StructuresDuNiveau(uint32_t ANiveau) const
{
  return ListeNumerosChamp(TriCombinaison, &TypeStructurePRV::NumeroNiveau, ANiveau);
}

std::vector<uint32_t> TXiStructurePRV::StructuresDeLaMatiere(uint32_t AMatiere) const
{
  return ListeNumerosChamp(TriMatiere, &TypeStructurePRV::NumeroMatiere, AMatiere);
}

std::vector<uint32_t> TXiStructurePRV::StructuresDeLaDiscipline(uint32_t ADiscipline) const
{
  return ListeNumerosChamp(TriDiscipline, &TypeStructurePRV::NumeroDiscipline, ADiscipline);
}

std::vector<uint32_t> TXiStructurePRV::StructuresDeLaSousMatiere(uint32_t ASousMatiere) const
{
  return ListeNumerosChamp(TriSousMatiere, &TypeStructurePRV::NumeroSousMatiere, ASousMatiere);
}

std::vector<uint32_t> TXiStructurePRV::StructuresDeLaPonderation(uint32_t APonderation) const
{
  return ListeNumerosChamp(TriPonderation, &TypeStructurePRV::NumeroPonderation, APonderation);
}

uint32_t TXiStructurePRV::NombreClassesOuGroupes(uint32_t AStructure, bool AGroupes) const
{
  const TypeStructurePRV* s = EnregistrementType(AStructure);
  if (!s) return 0;
  return AGroupes ? s->NombreGroupes : s->NombreClasses;
}

} // namespace kol
