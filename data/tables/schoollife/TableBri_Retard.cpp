#include "data/tables/schoollife/TableBri_Retard.h"
#include "data/tables/ListeParChamp.h"
#include "data/tables/TableBri_Eleve.h"
#include "data/tables/TableBri_Professeur.h"
#include "data/tables/schoollife/TableBri_LettreType.h"
#include "data/tables/schoollife/TableBri_MotifRetard.h"
#include "data/tables/schoollife/TableBri_SMSType.h"

namespace kol {

KOL_TABLE_BRI_INSTANCIEE(TypeRetard)

TXiRetard_Base::TXiRetard_Base(TXiEleve* AEleves, TXiProfesseur* AProfesseurs, TXiMotifRetard* AMotifs,
                               TXiLettreType* ALettresTypes, TXiSMSType* ASMSTypes)
    : FEleves(AEleves), FProfesseurs(AProfesseurs), FMotifs(AMotifs), FLettresTypes(ALettresTypes), FSMSTypes(ASMSTypes)
{
  TriEleve = DeclarerIndex(true, {"NumeroEleve", "Place"});
  TriPlace = DeclarerIndex(false, {"Place"});
  TriLettreType = DeclarerIndex(false, {"NumeroLettreType"});
  TriLettreTypeEntreprise = DeclarerIndex(false, {"NumeroLettreTypeEntreprise"});
  TriMotif = DeclarerIndex(false, {"NumeroMotif"});
  TriProfesseur = DeclarerIndex(false, {"NumeroProfesseur"});
  TriSMSType = DeclarerIndex(false, {"NumeroSMSType"});
}

void TXiRetard_Base::DeclarerReferencements()
{
  DeclarerReference("NumeroEleve", FEleves, false);
  DeclarerReference("NumeroLettreType", FLettresTypes, true);
  DeclarerReference("NumeroLettreTypeEntreprise", FLettresTypes, true);
  DeclarerReference("NumeroMotif", FMotifs, true);
  DeclarerReference("NumeroProfesseur", FProfesseurs, true);
  DeclarerReference("NumeroSMSType", FSMSTypes, true);
}

std::vector<uint32_t> TXiRetard_Base::RetardsDeLEleve(uint32_t AEleve)
{
  return ListeNumerosChamp(TriEleve, &TypeRetard::NumeroEleve, AEleve);
}

std::vector<uint32_t> TXiRetard_Base::RetardsDeLaLettreType(uint32_t ALettreType)
{
  return ListeNumerosChamp(TriLettreType, &TypeRetard::NumeroLettreType, ALettreType);
}

std::vector<uint32_t> TXiRetard_Base::RetardsDeLaLettreTypeEntreprise(uint32_t ALettreType)
{
  return ListeNumerosChamp(TriLettreTypeEntreprise, &TypeRetard::NumeroLettreTypeEntreprise, ALettreType);
}

std::vector<uint32_t> TXiRetard_Base::RetardsDuMotif(uint32_t AMotif)
{
  return ListeNumerosChamp(TriMotif, &TypeRetard::NumeroMotif, AMotif);
}

std::vector<uint32_t> TXiRetard_Base::RetardsDuProfesseur(uint32_t AProfesseur)
{
  return ListeNumerosChamp(TriProfesseur, &TypeRetard::NumeroProfesseur, AProfesseur);
}

std::vector<uint32_t> TXiRetard_Base::RetardsDuSMSType(uint32_t ASMSType)
{
  return ListeNumerosChamp(TriSMSType, &TypeRetard::NumeroSMSType, ASMSType);
}

bool TXiRetard::MotifEstDispense(uint32_t ANumero) const
{
  const TypeRetard* r = EnregistrementType(ANumero);
  return r && FMotifs->EstDispense(r->NumeroMotif);
}

} // namespace kol
