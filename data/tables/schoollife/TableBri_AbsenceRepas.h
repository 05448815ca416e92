#pragma once
// Canteen absences: a half-board pupil away from the canteen on one day, with a set of states (forecast, actual,
// validated) for lunch and one for dinner, its settlement and the letter or SMS to send about it. One absence per
// pupil and day; days are compared as the stored values.
#include "core/object/DateTime.h"
#include "data/tables/TableBri.h"
#include "data/values/Type_GenreRepasEleve.h"
#include <vector>

namespace kol {

class TXiEleve;
class TXiLettreType;
class TXiSMSType;

KOL_ENUMERATION(TypeEtatAbsenceRepas, uint8_t, (EAR_Prevue)(EAR_Effective)(EAR_Validee))
using TypeSetEtatAbsenceRepas = TEnsemble<TypeEtatAbsenceRepas>;
using TypeGenreAbsenceRepas = TTableauEnum<TypeGenreRepasEleve, TypeSetEtatAbsenceRepas>;
KOL_ENUMERATION(TypeGenreActionEtatAbsenceRepas, uint8_t, (tGEAR_Change)(tGEAR_Enleve)(tGEAR_Ajoute))

struct TypeAbsenceRepas {
  uint32_t Ident = 0;
  uint32_t NumeroEleve = 0;
  TDateTime DateRepas;
  TypeGenreAbsenceRepas GenreAbsenceRepas;
  bool Reglee = false;
  uint32_t NumeroLettreType = 0; // 0: none
  TDateTime DateEcheance;
  bool EnvoyerLettre = false;
  uint32_t NumeroSMSType = 0; // 0: none
  bool EnvoyerSMS = false;
};
KOL_DECRIRE_ENREGISTREMENT(
    TypeAbsenceRepas,
    (Ident)(NumeroEleve)(DateRepas)(GenreAbsenceRepas)(Reglee)(NumeroLettreType)(DateEcheance)(EnvoyerLettre)(NumeroSMSType)(EnvoyerSMS))
KOL_TABLE_BRI_EXTERNE(TypeAbsenceRepas)

class TXiAbsenceRepas_Base : public TXiBri<TypeAbsenceRepas> {
  KOL_CLASSE(TXiAbsenceRepas_Base, TXiClientServeur_)
  TXiAbsenceRepas_Base(TXiEleve* AEleves, TXiLettreType* ALettresTypes, TXiSMSType* ASMSTypes);
  void DeclarerReferencements() override;

  // 0 when none.
  uint32_t NumeroAbsence(uint32_t AEleve, TDateTime AJour);
  // By day.
  std::vector<uint32_t> AbsencesDeLEleve(uint32_t AEleve);
  std::vector<uint32_t> AbsencesDeLaLettreType(uint32_t ALettreType);
  std::vector<uint32_t> AbsencesDuSMSType(uint32_t ASMSType);

  TIndexComparaison<TypeAbsenceRepas>* TriEleveDate;
  TIndexComparaison<TypeAbsenceRepas>* TriDate;
  TIndexComparaison<TypeAbsenceRepas>* TriLettreType;
  TIndexComparaison<TypeAbsenceRepas>* TriSMSType;

protected:
  TXiEleve* FEleves;
  TXiLettreType* FLettresTypes;
  TXiSMSType* FSMSTypes;
};

class TXiAbsenceRepas : public TXiAbsenceRepas_Base {
  KOL_CLASSE(TXiAbsenceRepas, TXiAbsenceRepas_Base)
  using TXiAbsenceRepas_Base::TXiAbsenceRepas_Base;

  std::vector<uint32_t> AbsencesDeLaDate(TDateTime AJour);
  // False for a meal out of range.
  bool EstPrevue(uint32_t AEleve, TypeGenreRepasEleve ARepas, TDateTime AJour);
  bool EstValidee(uint32_t ANumero) const;
  bool MidiPrevu(uint32_t ANumero) const;
  bool SoirPrevu(uint32_t ANumero) const;
  // The pupil's absences on or after AJour forecast for lunch or dinner, by day.
  std::vector<uint32_t> AbsencesPrevuesDepuis(uint32_t AEleve, TDateTime AJour);
  // Those forecast for that meal; none for a meal out of range.
  std::vector<uint32_t> AbsencesPrevuesDepuisPourRepas(uint32_t AEleve, TypeGenreRepasEleve ARepas, TDateTime AJour);

private:
  bool EtatDuRepas(uint32_t ANumero, TypeGenreRepasEleve ARepas, TypeEtatAbsenceRepas AEtat) const;
};

} // namespace kol
