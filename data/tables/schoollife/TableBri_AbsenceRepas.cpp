#include "data/tables/schoollife/TableBri_AbsenceRepas.h"
#include "data/tables/TableBri_Eleve.h"
#include "data/tables/schoollife/TableBri_LettreType.h"
#include "data/tables/schoollife/TableBri_SMSType.h"

namespace kol {

KOL_TABLE_BRI_INSTANCIEE(TypeAbsenceRepas)

TXiAbsenceRepas_Base::TXiAbsenceRepas_Base(TXiEleve* AEleves, TXiLettreType* ALettresTypes, TXiSMSType* ASMSTypes)
    : FEleves(AEleves), FLettresTypes(ALettresTypes), FSMSTypes(ASMSTypes)
{
  TriEleveDate = DeclarerIndex(true, {"NumeroEleve", "DateRepas"});
  TriDate = DeclarerIndex(false, {"DateRepas"});
  TriLettreType = DeclarerIndex(false, {"NumeroLettreType"});
  TriSMSType = DeclarerIndex(false, {"NumeroSMSType"});
}

void TXiAbsenceRepas_Base::DeclarerReferencements()
{
  DeclarerReference("NumeroEleve", FEleves, false);
  DeclarerReference("NumeroLettreType", FLettresTypes, true);
  DeclarerReference("NumeroSMSType", FSMSTypes, true);
}

uint32_t TXiAbsenceRepas_Base::NumeroAbsence(uint32_t AEleve, TDateTime AJour)
{
  TypeAbsenceRepas clef;
  clef.NumeroEleve = AEleve;
  clef.DateRepas = AJour;
  return TriEleveDate->Chercher(clef, 2);
}

std::vector<uint32_t> TXiAbsenceRepas_Base::AbsencesDeLEleve(uint32_t AEleve)
{
  TypeAbsenceRepas clef;
  clef.NumeroEleve = AEleve;
  return TriEleveDate->ListeNumerosCle(clef, 1);
}

std::vector<uint32_t> TXiAbsenceRepas_Base::AbsencesDeLaLettreType(uint32_t ALettreType)
{
  TypeAbsenceRepas clef;
  clef.NumeroLettreType = ALettreType;
  return TriLettreType->ListeNumerosCle(clef, 1);
}

std::vector<uint32_t> TXiAbsenceRepas_Base::AbsencesDuSMSType(uint32_t ASMSType)
{
  TypeAbsenceRepas clef;
  clef.NumeroSMSType = ASMSType;
  return TriSMSType->ListeNumerosCle(clef, 1);
}

std::vector<uint32_t> TXiAbsenceRepas::AbsencesDeLaDate(TDateTime AJour)
{
  TypeAbsenceRepas clef;
  clef.DateRepas = AJour;
  return TriDate->ListeNumerosCle(clef, 1);
}

bool TXiAbsenceRepas::EtatDuRepas(uint32_t ANumero, TypeGenreRepasEleve ARepas, TypeEtatAbsenceRepas AEtat) const
{
  const TypeAbsenceRepas* a = EnregistrementType(ANumero);
  return a && EstGenreRepasValide(ARepas) && a->GenreAbsenceRepas[ARepas].Contient(AEtat);
}

bool TXiAbsenceRepas::EstPrevue(uint32_t AEleve, TypeGenreRepasEleve ARepas, TDateTime AJour)
{
  return EtatDuRepas(NumeroAbsence(AEleve, AJour), ARepas, TypeEtatAbsenceRepas::EAR_Prevue);
}

bool TXiAbsenceRepas::EstValidee(uint32_t ANumero) const
{
  return EtatDuRepas(ANumero, TypeGenreRepasEleve::RepasMidi, TypeEtatAbsenceRepas::EAR_Validee) ||
         EtatDuRepas(ANumero, TypeGenreRepasEleve::RepasSoir, TypeEtatAbsenceRepas::EAR_Validee);
}

bool TXiAbsenceRepas::MidiPrevu(uint32_t ANumero) const
{
  return EtatDuRepas(ANumero, TypeGenreRepasEleve::RepasMidi, TypeEtatAbsenceRepas::EAR_Prevue);
}

bool TXiAbsenceRepas::SoirPrevu(uint32_t ANumero) const
{
  return EtatDuRepas(ANumero, TypeGenreRepasEleve::RepasSoir, TypeEtatAbsenceRepas::EAR_Prevue);
}

std::vector<uint32_t> TXiAbsenceRepas::AbsencesPrevuesDepuis(uint32_t AEleve, TDateTime AJour)
{
  std::vector<uint32_t> r;
  TypeAbsenceRepas clef;
  clef.NumeroEleve = AEleve;
  clef.DateRepas = AJour;
  TypeParcoursIndex parcours;
  InitialiserParcoursCle(parcours, TriEleveDate, &clef, 2);
  while (AvancerParcoursIndex(parcours)) {
    const TypeAbsenceRepas& a = Contenu(parcours.Article);
    if (a.NumeroEleve != AEleve) break;
    if (a.GenreAbsenceRepas[TypeGenreRepasEleve::RepasMidi].Contient(TypeEtatAbsenceRepas::EAR_Prevue) ||
        a.GenreAbsenceRepas[TypeGenreRepasEleve::RepasSoir].Contient(TypeEtatAbsenceRepas::EAR_Prevue))
      r.push_back(parcours.Numero);
  }
  return r;
}

std::vector<uint32_t> TXiAbsenceRepas::AbsencesPrevuesDepuisPourRepas(uint32_t AEleve, TypeGenreRepasEleve ARepas,
                                                                      TDateTime AJour)
{
  std::vector<uint32_t> r;
  if (!EstGenreRepasValide(ARepas)) return r;
  for (const uint32_t n : AbsencesPrevuesDepuis(AEleve, AJour))
    if (EtatDuRepas(n, ARepas, TypeEtatAbsenceRepas::EAR_Prevue)) r.push_back(n);
  return r;
}

} // namespace kol
