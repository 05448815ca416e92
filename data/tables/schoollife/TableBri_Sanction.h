#pragma once
// The sanctions decided about pupils: a nature, a reason from the pupil-file objects, a staff member behind it, the
// first half-day and the duration of application, the letter and SMS that follow.
#include "data/tables/TableBri.h"
#include "data/values/Type_ParametresCalculateur.h"

namespace kol {

class TXiEleve;
class TXiLettreType;
class TXiNatureSanction;
class TXiObjetDossier;
class TXiPersonnel;
class TXiSMSType;

KOL_ENUMERATION(TypeGenreDureeSanction, uint8_t, (DS_Jour)(DS_Semaine)(DS_Mois))

struct TypeSanction {
  uint32_t Ident = 0;
  TDateTime DateDemande;
  uint32_t NumeroObjetDossier = 0;   // the reason; never 0
  uint32_t NumeroNatureSanction = 0; // never 0
  uint32_t NumeroEleve = 0;
  uint32_t NumeroPersonnel = 0;
  TDateTime DateDebut;
  TDateTime DateFin;
  QString Commentaire;
  float Duree = 0; // in the unit of GenreDuree
  TypeGenreDureeSanction GenreDuree = TypeGenreDureeSanction::DS_Jour;
  TypeDemiJournee DemiJourneeDebut = TypeDemiJournee::Matin;
  uint32_t NumeroLettreType = 0;
  uint32_t NumeroSMSType = 0;
  bool LettreEnvoyee = false;
  bool SMSEnvoye = false;
};
KOL_DECRIRE_ENREGISTREMENT(
    TypeSanction,
    (Ident)(DateDemande)(NumeroObjetDossier)(NumeroNatureSanction)(NumeroEleve)(NumeroPersonnel)(DateDebut)(DateFin)(Commentaire)(Duree)(GenreDuree)(DemiJourneeDebut)(NumeroLettreType)(NumeroSMSType)(LettreEnvoyee)(SMSEnvoye))
KOL_TABLE_BRI_EXTERNE(TypeSanction)

class TXiSanction_Base : public TXiBri<TypeSanction> {
  KOL_CLASSE(TXiSanction_Base, TXiClientServeur_)
  TXiSanction_Base(TXiEleve* AEleves, TXiPersonnel* APersonnels, TXiNatureSanction* ANatures,
                   TXiObjetDossier* AObjetsDossier, TXiLettreType* ALettresTypes, TXiSMSType* ASMSTypes);
  void DeclarerReferencements() override;

  // Each list: the sanctions whose field holds the value, in the order of the index used.
  std::vector<uint32_t> SanctionsDeLEleve(uint32_t AEleve) const; // by nature
  std::vector<uint32_t> SanctionsDeLaLettreType(uint32_t ALettreType) const;
  std::vector<uint32_t> SanctionsDeLaNature(uint32_t ANature) const;
  std::vector<uint32_t> SanctionsDeLObjetDossier(uint32_t AObjetDossier) const;
  std::vector<uint32_t> SanctionsDuPersonnel(uint32_t APersonnel) const;
  std::vector<uint32_t> SanctionsDuSMSType(uint32_t ASMSType) const;

  TIndexComparaison<TypeSanction>* TriEleveDateDemande;
  TIndexComparaison<TypeSanction>* TriEleveNature;
  TIndexComparaison<TypeSanction>* TriLettreType;
  TIndexComparaison<TypeSanction>* TriNature;
  TIndexComparaison<TypeSanction>* TriObjetDossier;
  TIndexComparaison<TypeSanction>* TriPersonnel;
  TIndexComparaison<TypeSanction>* TriSMSType;

protected:
  TXiEleve* FEleves;
  TXiPersonnel* FPersonnels;
  TXiNatureSanction* FNatures;
  TXiObjetDossier* FObjetsDossier;
  TXiLettreType* FLettresTypes;
  TXiSMSType* FSMSTypes;
};

class TXiSanction : public TXiSanction_Base {
  KOL_CLASSE(TXiSanction, TXiSanction_Base)
  using TXiSanction_Base::TXiSanction_Base;
  // The sanction and its nature are live, and the nature is of the temporary-exclusion kind.
  bool EstExclusionTemporaire(uint32_t ANumero) const;
  // A month counts 30 days; 0 for a kind out of range.
  static float DureeEnJours(TypeGenreDureeSanction AGenreDuree, float ADuree);
};

} // namespace kol
