#pragma once
// Follow-ups of absences, lateness, canteen and boarding absences with the family: what was sent through which
// medium, and the answer. The record followed is an article of the table that the base associates with the kind.
// Two follow-ups that agree on all thirteen fields of their key are one too many; a record's follow-ups are read in
// that key's order (sending medium first), so a follow-up without sending medium comes first.
#include "core/object/DateTime.h"
#include "data/tables/TableBri.h"
#include <vector>

namespace kol {

class TXiLettreType;
class TXiMedia;
class TXiPersonnel;
class TXiSMSType;

KOL_ENUMERATION(TypeGenreAbsenceRetard, uint8_t, (GAR_Absence)(GAR_Retard)(GAR_AbsenceRepas)(GAR_AbsenceInternat))

// One direction of an exchange with the family.
struct TypeEchange {
  uint32_t NumeroMedia = 0;     // 0: none
  uint32_t NumeroPersonnel = 0; // 0: none
  TDateTime Date;
  QString Interlocuteur;
  friend bool operator==(const TypeEchange&, const TypeEchange&) = default;
};
KOL_DECRIRE_ENREGISTREMENT(TypeEchange, (NumeroMedia)(NumeroPersonnel)(Date)(Interlocuteur))

struct TypeSuiviAbsenceRetard {
  uint32_t Ident = 0;
  TypeGenreAbsenceRetard GenreAbsenceRetard = TypeGenreAbsenceRetard::GAR_Absence;
  uint32_t NumeroElement = 0;
  uint32_t NumeroLettreType = 0; // 0: none
  uint32_t NumeroSMSType = 0;    // 0: none
  QString Commentaire;
  bool Deploye = false;
  bool PublicationWeb = false;
  TypeEchange Envoi;
  TypeEchange Reponse;
};
KOL_DECRIRE_ENREGISTREMENT(
    TypeSuiviAbsenceRetard,
    (Ident)(GenreAbsenceRetard)(NumeroElement)(NumeroLettreType)(NumeroSMSType)(Commentaire)(Deploye)(PublicationWeb)(Envoi)(Reponse))
KOL_TABLE_BRI_EXTERNE(TypeSuiviAbsenceRetard)

class TXiSuiviAbsenceRetard_Base : public TXiBri<TypeSuiviAbsenceRetard> {
  KOL_CLASSE(TXiSuiviAbsenceRetard_Base, TXiClientServeur_)
  TXiSuiviAbsenceRetard_Base(TXiPersonnel* APersonnels, TXiMedia* AMedias, TXiLettreType* ALettresTypes,
                             TXiSMSType* ASMSTypes);
  void DeclarerReferencements() override;

  // In the order of the thirteen-field key.
  std::vector<uint32_t> SuivisDeLElement(uint32_t AElement, TypeGenreAbsenceRetard AGenre);
  std::vector<uint32_t> SuivisDeLaLettreType(uint32_t ALettreType);
  std::vector<uint32_t> SuivisDuPersonnelEnvoi(uint32_t APersonnel);
  std::vector<uint32_t> SuivisDuPersonnelReponse(uint32_t APersonnel);
  std::vector<uint32_t> SuivisDuSMSType(uint32_t ASMSType);

  TIndexComparaison<TypeSuiviAbsenceRetard>* TriCle; // the thirteen fields, unique
  TIndexComparaison<TypeSuiviAbsenceRetard>* TriDateEnvoi;
  TIndexComparaison<TypeSuiviAbsenceRetard>* TriLettreType;
  TIndexComparaison<TypeSuiviAbsenceRetard>* TriMediaEnvoi;
  TIndexComparaison<TypeSuiviAbsenceRetard>* TriMediaReponse;
  TIndexComparaison<TypeSuiviAbsenceRetard>* TriPersonnelEnvoi;
  TIndexComparaison<TypeSuiviAbsenceRetard>* TriPersonnelReponse;
  TIndexComparaison<TypeSuiviAbsenceRetard>* TriSMSType;

protected:
  TXiPersonnel* FPersonnels;
  TXiMedia* FMedias;
  TXiLettreType* FLettresTypes;
  TXiSMSType* FSMSTypes;
};

class TXiSuiviAbsenceRetard : public TXiSuiviAbsenceRetard_Base {
  KOL_CLASSE(TXiSuiviAbsenceRetard, TXiSuiviAbsenceRetard_Base)
  using TXiSuiviAbsenceRetard_Base::TXiSuiviAbsenceRetard_Base;
  // In number order.
  std::vector<uint32_t> SuivisDuMediaEnvoi(uint32_t AMedia) const;
  std::vector<uint32_t> SuivisDuMediaReponse(uint32_t AMedia) const;
  // The record has a follow-up without sending medium (the one made with it).
  bool PossedeSuiviInitial(uint32_t AElement, TypeGenreAbsenceRetard AGenre);
};

} // namespace kol
