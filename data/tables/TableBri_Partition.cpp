#include "data/tables/TableBri_Partition.h"
#include "data/tables/TableBri_Classe.h"

namespace kol {

KOL_TABLE_BRI_INSTANCIEE(TypePartition)

TXiPartition_Base::TXiPartition_Base(TXiClasse* AClasses) : FClasses(AClasses)
{
  TriClasseNom = DeclarerIndex(true, {"NumeroClasse", "Nom"});
  TriGenerationAutomatique = DeclarerIndex(false, {"GenerationAutomatique"});
}

void TXiPartition_Base::DeclarerReferencements()
{
  DeclarerReference("NumeroClasse", FClasses, false);
}

void TXiPartition_Base::DeclarerValeursInterdites()
{
  if (const uint32_t vide = FClasses->ClasseVide()) DeclarerValeurInterdite("NumeroClasse", vide);
}

void TXiPartition::InitialiserEnregistrementType(TypePartition& AEnregistrement)
{
  TXiPartition_Base::InitialiserEnregistrementType(AEnregistrement);
  AEnregistrement.NumeroClasse = FClasses->ClasseVide();
}

std::vector<uint32_t> TXiPartition::PartitionsDeLaClasse(uint32_t AClasse)
{
  TypePartition clef;
  clef.NumeroClasse = AClasse;
  return TriClasseNom->ListeNumerosCle(clef, 1);
}

uint32_t TXiPartition::ClasseDeLaPartition(uint32_t APartition) const
{
  const TypePartition* p = EnregistrementType(APartition);
  return p ? p->NumeroClasse : 0;
}

bool TXiPartition::EstGaev(uint32_t APartition) const
{
  const TypePartition* p = EnregistrementType(APartition);
  return p && p->Gaev;
}

} // namespace kol
