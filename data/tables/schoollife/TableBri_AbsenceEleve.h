#pragma once
// Pupil absences: a pupil away from a first to a last place of the grid (an open absence has no last place yet),
// for a motive, with the letters and SMS to send about it and whether it is settled. A pupil has at most one
// absence starting at a place; a pupil's absences are read in the order of their first place.
#include "core/object/DateTime.h"
#include "data/tables/TableBri.h"
#include <vector>

namespace kol {

class TXiEleve;
class TXiLettreType;
class TXiMotifAbsenceEleve;
class TXiProfesseur;
class TXiSMSType;

// The last place of an absence that has no end yet.
inline constexpr uint32_t cPlaceFinAbsenceOuverte = 0xFFFFFFFFu;

struct TypeAbsenceEleve {
  uint32_t Ident = 0;
  uint32_t PlaceDebut = 0;
  uint32_t PlaceFin = 0;
  uint32_t NumeroEleve = 0;
  uint32_t NumeroMotif = 0; // 0: none
  int32_t DemiJourneesBulletin = 0;
  bool CauseSante = false;
  bool MotifRecevable = false;
  bool HorsEtablissement = false;
  bool Reglee = false;
  uint32_t NumeroLettreType = 0;           // 0: none
  uint32_t NumeroLettreTypeEntreprise = 0; // 0: none
  TDateTime DateEcheance;
  bool EnvoyerLettre = false;
  bool EnvoyerLettreEntreprise = false;
  uint32_t NumeroSMSType = 0; // 0: none
  bool EnvoyerSMS = false;
  uint32_t NumeroProfesseur = 0; // 0: none
};
KOL_DECRIRE_ENREGISTREMENT(
    TypeAbsenceEleve,
    (Ident)(PlaceDebut)(PlaceFin)(NumeroEleve)(NumeroMotif)(DemiJourneesBulletin)(CauseSante)(MotifRecevable)(HorsEtablissement)(Reglee)(NumeroLettreType)(NumeroLettreTypeEntreprise)(DateEcheance)(EnvoyerLettre)(EnvoyerLettreEntreprise)(NumeroSMSType)(EnvoyerSMS)(NumeroProfesseur))
KOL_TABLE_BRI_EXTERNE(TypeAbsenceEleve)

class TXiAbsenceEleve_Base : public TXiBri<TypeAbsenceEleve> {
  KOL_CLASSE(TXiAbsenceEleve_Base, TXiClientServeur_)
  TXiAbsenceEleve_Base(TXiEleve* AEleves, TXiProfesseur* AProfesseurs, TXiMotifAbsenceEleve* AMotifs,
                       TXiLettreType* ALettresTypes, TXiSMSType* ASMSTypes);
  void DeclarerReferencements() override;
  void InitialiserEnregistrementType(TypeAbsenceEleve& AEnregistrement) override;

  TIndexComparaison<TypeAbsenceEleve>* TriEleve; // (NumeroEleve, PlaceDebut)
  TIndexComparaison<TypeAbsenceEleve>* TriPlaceFin;
  TIndexComparaison<TypeAbsenceEleve>* TriLettreType;
  TIndexComparaison<TypeAbsenceEleve>* TriLettreTypeEntreprise;
  TIndexComparaison<TypeAbsenceEleve>* TriMotif;
  TIndexComparaison<TypeAbsenceEleve>* TriProfesseur;
  TIndexComparaison<TypeAbsenceEleve>* TriSMSType;

protected:
  TXiEleve* FEleves;
  TXiProfesseur* FProfesseurs;
  TXiMotifAbsenceEleve* FMotifs;
  TXiLettreType* FLettresTypes;
  TXiSMSType* FSMSTypes;
};

class TXiAbsenceEleve : public TXiAbsenceEleve_Base {
  KOL_CLASSE(TXiAbsenceEleve, TXiAbsenceEleve_Base)
  using TXiAbsenceEleve_Base::TXiAbsenceEleve_Base;

  // In PlaceDebut order.
  std::vector<uint32_t> NumerosAbsencesDeLEleve(uint32_t AEleve);
  std::vector<uint32_t> NumerosAbsencesParLettreType(uint32_t ALettreType);
  std::vector<uint32_t> NumerosAbsencesParLettreTypeEntreprise(uint32_t ALettreType);
  std::vector<uint32_t> NumerosAbsencesParMotif(uint32_t AMotif);
  std::vector<uint32_t> NumerosAbsencesParProfesseur(uint32_t AProfesseur);
  std::vector<uint32_t> NumerosAbsencesParSMSType(uint32_t ASMSType);
  // Those ending at a place in [APremiere, ADerniere]: the pupil's absences that meet those places (an open one as
  // soon as it starts at or before ADerniere), in PlaceDebut order.
  std::vector<uint32_t> NumerosAbsencesDeLElevePendant(uint32_t AEleve, uint32_t APremiere, uint32_t ADerniere);
  // The absences of an admissible motive, or admissible themselves; with ANonRegleesSeules, only the unsettled
  // ones. Ascending.
  std::vector<uint32_t> NumerosAbsencesRecevables(bool ANonRegleesSeules);
  bool EstAbsenceOuverte(uint32_t ANumero) const;
};

} // namespace kol
