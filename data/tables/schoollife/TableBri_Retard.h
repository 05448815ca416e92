#pragma once
// Lateness: a pupil who arrived late at a place of the grid, with a motive, how late, and the letters and SMS to
// send about it. A pupil has at most one lateness per place.
#include "core/object/DateTime.h"
#include "data/tables/TableBri.h"
#include <vector>

namespace kol {

class TXiEleve;
class TXiLettreType;
class TXiMotifRetard;
class TXiProfesseur;
class TXiSMSType;

struct TypeRetard {
  uint32_t Ident = 0;
  uint32_t Place = 0;
  uint32_t NumeroEleve = 0;
  uint32_t NumeroMotif = 0; // 0: none
  bool Regle = false;
  uint32_t NumeroLettreType = 0; // 0: none
  bool EnvoyerLettre = false;
  uint32_t NumeroLettreTypeEntreprise = 0; // 0: none
  bool EnvoyerLettreEntreprise = false;
  TDateTime DateEcheance;
  uint32_t NumeroSMSType = 0; // 0: none
  bool EnvoyerSMS = false;
  uint32_t Duree = 0;
  uint32_t NumeroProfesseur = 0; // 0: none
};
KOL_DECRIRE_ENREGISTREMENT(
    TypeRetard,
    (Ident)(Place)(NumeroEleve)(NumeroMotif)(Regle)(NumeroLettreType)(EnvoyerLettre)(NumeroLettreTypeEntreprise)(EnvoyerLettreEntreprise)(DateEcheance)(NumeroSMSType)(EnvoyerSMS)(Duree)(NumeroProfesseur))
KOL_TABLE_BRI_EXTERNE(TypeRetard)

class TXiRetard_Base : public TXiBri<TypeRetard> {
  KOL_CLASSE(TXiRetard_Base, TXiClientServeur_)
  TXiRetard_Base(TXiEleve* AEleves, TXiProfesseur* AProfesseurs, TXiMotifRetard* AMotifs, TXiLettreType* ALettresTypes,
                 TXiSMSType* ASMSTypes);
  void DeclarerReferencements() override;

  // By place.
  std::vector<uint32_t> RetardsDeLEleve(uint32_t AEleve);
  std::vector<uint32_t> RetardsDeLaLettreType(uint32_t ALettreType);
  std::vector<uint32_t> RetardsDeLaLettreTypeEntreprise(uint32_t ALettreType);
  std::vector<uint32_t> RetardsDuMotif(uint32_t AMotif);
  std::vector<uint32_t> RetardsDuProfesseur(uint32_t AProfesseur);
  std::vector<uint32_t> RetardsDuSMSType(uint32_t ASMSType);

  TIndexComparaison<TypeRetard>* TriEleve; // (NumeroEleve, Place)
  TIndexComparaison<TypeRetard>* TriPlace;
  TIndexComparaison<TypeRetard>* TriLettreType;
  TIndexComparaison<TypeRetard>* TriLettreTypeEntreprise;
  TIndexComparaison<TypeRetard>* TriMotif;
  TIndexComparaison<TypeRetard>* TriProfesseur;
  TIndexComparaison<TypeRetard>* TriSMSType;

protected:
  TXiEleve* FEleves;
  TXiProfesseur* FProfesseurs;
  TXiMotifRetard* FMotifs;
  TXiLettreType* FLettresTypes;
  TXiSMSType* FSMSTypes;
};

class TXiRetard : public TXiRetard_Base {
  KOL_CLASSE(TXiRetard, TXiRetard_Base)
  using TXiRetard_Base::TXiRetard_Base;
  // The lateness is live and its motive, live, leaves it out of the pupil's count.
  bool MotifEstDispense(uint32_t ANumero) const;
};

} // namespace kol
