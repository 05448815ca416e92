#include "data/tables/TableBri_PartieDeClasse.h"
#include "data/tables/TableBri_Classe.h"
#include "data/tables/TableBri_DivisionGEP.h"
#include "data/tables/TableBri_Matiere.h"
#include "data/tables/TableBri_Partition.h"
#include <algorithm>

namespace kol {

KOL_TABLE_BRI_INSTANCIEE(TypePartieDeClasse)

TXiPartieDeClasse_Base::TXiPartieDeClasse_Base(TXiClasse* AClasses, TXiPartition* APartitions, TXiMatiere* AMatieres,
                                               TXiDivisionGEP* ADivisionsGEP)
    : FClasses(AClasses), FPartitions(APartitions), FMatieres(AMatieres), FDivisionsGEP(ADivisionsGEP)
{
  TriPartitionNom = DeclarerIndex(true, {"NumeroPartition", "Nom"});
  TriClasse = DeclarerIndex(false, {"NumeroClasse"});
  TriDivisionGEP = DeclarerIndex(false, {"NumeroDivisionGEP"});
  TriGeneration = DeclarerIndex(false, {"GenerationAutomatique", "ValeurGeneration"});
}

void TXiPartieDeClasse_Base::DeclarerReferencements()
{
  DeclarerReference("NumeroClasse", FClasses, false);
  DeclarerReference("NumeroDivisionGEP", FDivisionsGEP, true);
  DeclarerReference("NumeroPartition", FPartitions, true);
  // only a part generated for a subject refers through its value
  DeclarerReferenceParGenre<TypeGenreGenerationAutomatiquePartie>(false, false, "GenerationAutomatique",
                                                                  "ValeurGeneration");
}

// ---- lists ----

std::vector<uint32_t> TXiPartieDeClasse::SansPartieVide(std::vector<uint32_t> ANumeros) const
{
  if (const uint32_t vide = PartieVide()) std::erase(ANumeros, vide);
  return ANumeros;
}

std::vector<uint32_t> TXiPartieDeClasse::EnEnsemble(std::vector<uint32_t> ANumeros, uint32_t ASauf)
{
  std::erase(ANumeros, ASauf);
  std::sort(ANumeros.begin(), ANumeros.end());
  ANumeros.erase(std::unique(ANumeros.begin(), ANumeros.end()), ANumeros.end());
  return ANumeros;
}

std::vector<uint32_t> TXiPartieDeClasse::PartiesDeLaClasse(uint32_t AClasse)
{
  TypePartieDeClasse clef;
  clef.NumeroClasse = AClasse;
  return SansPartieVide(TriClasse->ListeNumerosCle(clef, 1));
}

std::vector<uint32_t> TXiPartieDeClasse::PartiesDeLaDivisionGEP(uint32_t ADivision)
{
  TypePartieDeClasse clef;
  clef.NumeroDivisionGEP = ADivision;
  return SansPartieVide(TriDivisionGEP->ListeNumerosCle(clef, 1));
}

std::vector<uint32_t> TXiPartieDeClasse::PartiesDeLaMatiere(uint32_t AMatiere)
{
  TypePartieDeClasse clef;
  clef.GenerationAutomatique = TypeGenreGenerationAutomatiquePartie::GAPMatiere;
  clef.ValeurGeneration = AMatiere;
  return SansPartieVide(TriGeneration->ListeNumerosCle(clef, 2));
}

std::vector<uint32_t> TXiPartieDeClasse::PartiesDeLaPartition(uint32_t APartition)
{
  TypePartieDeClasse clef;
  clef.NumeroPartition = APartition;
  return SansPartieVide(TriPartitionNom->ListeNumerosCle(clef, 1));
}

std::vector<uint32_t> TXiPartieDeClasse::PartiesDeLaClasseHorsPartition(uint32_t AClasse, uint32_t APartition)
{
  std::vector<uint32_t> r = PartiesDeLaClasse(AClasse);
  std::erase_if(r, [&](uint32_t p) { return EnregistrementType(p)->NumeroPartition == APartition; });
  return r;
}

std::vector<uint32_t> TXiPartieDeClasse::AutresPartiesDeLaClasse(uint32_t APartie)
{
  const TypePartieDeClasse* p = EnregistrementType(APartie);
  return p ? EnEnsemble(PartiesDeLaClasse(p->NumeroClasse), APartie) : std::vector<uint32_t>{};
}

std::vector<uint32_t> TXiPartieDeClasse::PartiesSoeurs(uint32_t APartie)
{
  const TypePartieDeClasse* p = EnregistrementType(APartie);
  return p ? EnEnsemble(PartiesDeLaPartition(p->NumeroPartition), APartie) : std::vector<uint32_t>{};
}

bool TXiPartieDeClasse::SontSoeurs(uint32_t APartie, uint32_t AAutre)
{
  const std::vector<uint32_t> soeurs = PartiesSoeurs(APartie);
  return std::binary_search(soeurs.begin(), soeurs.end(), AAutre);
}

std::vector<uint32_t> TXiPartieDeClasse::PartiesGaevDeLaClasse(uint32_t AClasse)
{
  std::vector<uint32_t> r = PartiesDeLaClasse(AClasse);
  std::erase_if(r, [this](uint32_t p) { return !EstPartieGaev(p); });
  return EnEnsemble(std::move(r), 0);
}

// ---- fields of a part ----

uint32_t TXiPartieDeClasse::ClasseDeLaPartie(uint32_t APartie) const
{
  const TypePartieDeClasse* p = EnregistrementType(APartie);
  return p ? p->NumeroClasse : 0;
}

uint32_t TXiPartieDeClasse::PartitionDeLaPartie(uint32_t APartie) const
{
  const TypePartieDeClasse* p = EnregistrementType(APartie);
  return p ? p->NumeroPartition : 0;
}

bool TXiPartieDeClasse::EstPartieGaev(uint32_t APartie) const
{
  return FPartitions->EstGaev(PartitionDeLaPartie(APartie));
}

// ---- initial articles ----

void TGestionnaireArticlesInitiauxPartieDeClasse::GererArticlesFixes(bool ASansCreation)
{
  TypePartieDeClasse clef; // no partition, an empty name
  uint32_t numero = FTable->TriPartitionNom->Chercher(clef);
  if (numero == 0 && !ASansCreation) {
    TypePartieDeClasse p;
    FTable->InitialiserEnregistrementType(p);
    p.NumeroClasse = FTable->FClasses->ClasseVide();
    numero = FTable->CreerArticle(p);
  }
  FTable->FixerPartieVide(numero);
}

} // namespace kol
