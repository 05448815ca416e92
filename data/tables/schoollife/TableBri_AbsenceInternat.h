#pragma once
// Boarding absences: nights or days a boarder spends away from the boarding house, from a start to an end moment,
// with a motive of the pupil absences, its settlement and the letter or SMS to send. Two absences of a boarder
// cannot start at the same moment.
#include "core/object/DateTime.h"
#include "data/tables/TableBri.h"
#include <vector>

namespace kol {

class TXiEleve;
class TXiLettreType;
class TXiMotifAbsenceEleve;
class TXiSMSType;

struct TypeAbsenceInternat {
  uint32_t Ident = 0;
  uint32_t NumeroEleve = 0;
  uint32_t NumeroMotif = 0; // 0: none
  TDateTime DateDebut;
  TDateTime DateFin;
  bool Reglee = false;
  uint32_t NumeroLettreType = 0; // 0: none
  TDateTime DateEcheance;
  bool EnvoyerLettre = false;
  uint32_t NumeroSMSType = 0; // 0: none
  bool EnvoyerSMS = false;
};
KOL_DECRIRE_ENREGISTREMENT(
    TypeAbsenceInternat,
    (Ident)(NumeroEleve)(NumeroMotif)(DateDebut)(DateFin)(Reglee)(NumeroLettreType)(DateEcheance)(EnvoyerLettre)(NumeroSMSType)(EnvoyerSMS))
KOL_TABLE_BRI_EXTERNE(TypeAbsenceInternat)

class TXiAbsenceInternat_Base : public TXiBri<TypeAbsenceInternat> {
  KOL_CLASSE(TXiAbsenceInternat_Base, TXiClientServeur_)
  TXiAbsenceInternat_Base(TXiEleve* AEleves, TXiMotifAbsenceEleve* AMotifs, TXiLettreType* ALettresTypes,
                          TXiSMSType* ASMSTypes);
  void DeclarerReferencements() override;

  // By end date.
  std::vector<uint32_t> AbsencesDeLEleve(uint32_t AEleve);
  std::vector<uint32_t> AbsencesDeLaLettreType(uint32_t ALettreType);
  std::vector<uint32_t> AbsencesDuMotif(uint32_t AMotif);
  std::vector<uint32_t> AbsencesDuSMSType(uint32_t ASMSType);

  TIndexComparaison<TypeAbsenceInternat>* TriEleveDebut; // (NumeroEleve, DateDebut)
  TIndexComparaison<TypeAbsenceInternat>* TriEleveFin;   // (NumeroEleve, DateFin)
  TIndexComparaison<TypeAbsenceInternat>* TriLettreType;
  TIndexComparaison<TypeAbsenceInternat>* TriMotif;
  TIndexComparaison<TypeAbsenceInternat>* TriSMSType;

protected:
  TXiEleve* FEleves;
  TXiMotifAbsenceEleve* FMotifs;
  TXiLettreType* FLettresTypes;
  TXiSMSType* FSMSTypes;
};

class TXiAbsenceInternat : public TXiAbsenceInternat_Base {
  KOL_CLASSE(TXiAbsenceInternat, TXiAbsenceInternat_Base)
  using TXiAbsenceInternat_Base::TXiAbsenceInternat_Base;
  // The pupil's absences that meet [ADebut, AFin], bounds included, by start date.
  void AbsencesDeLElevePendant(uint32_t AEleve, std::vector<uint32_t>& ANumeros, TDateTime ADebut, TDateTime AFin);
};

} // namespace kol
