#include "data/tables/schoollife/TableBri_AbsenceInternat.h"
#include "data/tables/ListeParChamp.h"
#include "data/tables/TableBri_Eleve.h"
#include "data/tables/schoollife/TableBri_LettreType.h"
#include "data/tables/schoollife/TableBri_MotifAbsenceEleve.h"
#include "data/tables/schoollife/TableBri_SMSType.h"

namespace kol {

KOL_TABLE_BRI_INSTANCIEE(TypeAbsenceInternat)

TXiAbsenceInternat_Base::TXiAbsenceInternat_Base(TXiEleve* AEleves, TXiMotifAbsenceEleve* AMotifs,
                                                 TXiLettreType* ALettresTypes, TXiSMSType* ASMSTypes)
    : FEleves(AEleves), FMotifs(AMotifs), FLettresTypes(ALettresTypes), FSMSTypes(ASMSTypes)
{
  TriEleveDebut = DeclarerIndex(true, {"NumeroEleve", "DateDebut"});
  TriEleveFin = DeclarerIndex(false, {"NumeroEleve", "DateFin"});
  TriLettreType = DeclarerIndex(false, {"NumeroLettreType"});
  TriMotif = DeclarerIndex(false, {"NumeroMotif"});
  TriSMSType = DeclarerIndex(false, {"NumeroSMSType"});
}

void TXiAbsenceInternat_Base::DeclarerReferencements()
{
  DeclarerReference("NumeroEleve", FEleves, false);
  DeclarerReference("NumeroLettreType", FLettresTypes, true);
  DeclarerReference("NumeroMotif", FMotifs, true);
  DeclarerReference("NumeroSMSType", FSMSTypes, true);
}

std::vector<uint32_t> TXiAbsenceInternat_Base::AbsencesDeLEleve(uint32_t AEleve)
{
  return ListeNumerosChamp(TriEleveFin, &TypeAbsenceInternat::NumeroEleve, AEleve);
}

std::vector<uint32_t> TXiAbsenceInternat_Base::AbsencesDeLaLettreType(uint32_t ALettreType)
{
  return ListeNumerosChamp(TriLettreType, &TypeAbsenceInternat::NumeroLettreType, ALettreType);
}

std::vector<uint32_t> TXiAbsenceInternat_Base::AbsencesDuMotif(uint32_t AMotif)
{
  return ListeNumerosChamp(TriMotif, &TypeAbsenceInternat::NumeroMotif, AMotif);
}

std::vector<uint32_t> TXiAbsenceInternat_Base::AbsencesDuSMSType(uint32_t ASMSType)
{
  return ListeNumerosChamp(TriSMSType, &TypeAbsenceInternat::NumeroSMSType, ASMSType);
}

void TXiAbsenceInternat::AbsencesDeLElevePendant(uint32_t AEleve, std::vector<uint32_t>& ANumeros, TDateTime ADebut,
                                                 TDateTime AFin)
{
  ANumeros.clear();
  TypeAbsenceInternat clef;
  clef.NumeroEleve = AEleve;
  TypeParcoursIndex parcours;
  InitialiserParcoursCle(parcours, TriEleveDebut, &clef, 1);
  while (AvancerParcoursIndex(parcours)) {
    const TypeAbsenceInternat& a = Contenu(parcours.Article);
    if (a.NumeroEleve != AEleve || a.DateDebut > AFin) break;
    if (a.DateFin >= ADebut) ANumeros.push_back(parcours.Numero);
  }
}

} // namespace kol
